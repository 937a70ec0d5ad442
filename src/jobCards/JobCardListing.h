#pragma once

#include "core/ui/lists/Listing.h"
#include "jobCards/JobCardModels.h"

#include <QWidget>
#include <memory>

namespace jobCards {

// "Job Card": the unit's job cards, ten a page (later pages added below). The unit's job card
// type, known from the reply, chooses the form the add button opens and the details a tap on a
// card opens ("1" item-wise, any other standalone); a form or details screen that changed a
// card brings the list back from its first page. "Generate PDF" has the service build the
// card's PDF and opens it as "Job Card.pdf" from the documents folder.
class JobCardListing : public QWidget
{
    Q_OBJECT
public:
    explicit JobCardListing(QWidget *parent = nullptr);

    using Listing = core::ui::Listing<GetJobCardListingArrData>;
    const QList<GetJobCardListingArrData> &rows() const { return m_listing->rows(); }
    const QString &jobCardType() const { return m_jobCardType; }
    void callGenerateJobCardPDF(const QString &jobCardId);

private:
    void callJobCardListingApi(const Listing::Request &request);
    QWidget *card(const GetJobCardListingArrData &row, int index);
    void openAndReload(QWidget *page);

    QString m_jobCardType;
    std::unique_ptr<Listing> m_listing;
};

} // namespace jobCards
