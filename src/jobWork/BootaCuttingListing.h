#pragma once

#include "core/ui/lists/Listing.h"
#include "jobWork/JobWorkModels.h"

#include <QWidget>
#include <memory>

namespace jobWork {

// "Job Work": the paged list of send entries (ten a page, later pages added below). Its add
// button and a tap on a card open the send form; "Receive" opens the entry's receipts.
class BootaCuttingListing : public QWidget
{
    Q_OBJECT
public:
    explicit BootaCuttingListing(QWidget *parent = nullptr);

    using Listing = core::ui::Listing<GetBootaCuttingListingArrData>;
    const QList<GetBootaCuttingListingArrData> &rows() const { return m_listing->rows(); }

private:
    void callGetBootaCuttingListingApiFunction(const Listing::Request &request);
    QWidget *card(const GetBootaCuttingListingArrData &row, int index);
    void openSendForm(const GetBootaCuttingListingArrData &row, const QString &mode);

    std::unique_ptr<Listing> m_listing;
};

} // namespace jobWork
