#pragma once

#include "jobWork/JobWorkModels.h"
#include "core/ui/lists/Listing.h"

#include <QWidget>
#include <memory>

class QLabel;

namespace jobWork {

// "Receive": the receipts of one send entry under its total, received and remaining
// quantities. Its add button and a tap on a card open the receive form; "Re-Finished (RF)"
// opens a receipt's re-finished entries. A return with true fetches the list again.
class ReceiveBootaCuttingListing : public QWidget
{
    Q_OBJECT
public:
    explicit ReceiveBootaCuttingListing(const GetBootaCuttingListingArrData &entry, QWidget *parent = nullptr);

    using Listing = core::ui::Listing<GetReceiveBootaCuttingListingArrData>;
    const QList<GetReceiveBootaCuttingListingArrData> &rows() const { return m_listing->rows(); }

private:
    void callGetReceiveBootaCuttingListingApiFunction(const Listing::Request &request);
    QWidget *card(const GetReceiveBootaCuttingListingArrData &row, int index);
    void openForm(QWidget *form);
    void addReceipt();

    GetBootaCuttingListingArrData m_entry;
    QLabel *m_totalQty;
    QLabel *m_totalReceived;
    QLabel *m_remaining;
    QString m_totalQtyText;
    QString m_totalReceivedText;
    std::unique_ptr<Listing> m_listing;
};

} // namespace jobWork
