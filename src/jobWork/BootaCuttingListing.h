#pragma once

#include "core/api/ResponseEnvelope.h"
#include "core/ui/PagedListView.h"
#include "jobWork/JobWorkModels.h"
#include "core/ui/ListFrame.h"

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

    using Listing = core::PagedListing<GetBootaCuttingListingArrData>;
    const QList<GetBootaCuttingListingArrData> &rows() const { return m_listing->rows(); }
    Q_INVOKABLE void refresh() {}

private:
    void callGetBootaCuttingListingApiFunction(const Listing::Request &request);
    QWidget *card(const GetBootaCuttingListingArrData &row, int index);
    void openSendForm(const GetBootaCuttingListingArrData &row, const QString &mode);

    core::ui::ListFrame m_frame;
    core::Permissions m_rights;
    std::unique_ptr<Listing> m_listing;
};

} // namespace jobWork
