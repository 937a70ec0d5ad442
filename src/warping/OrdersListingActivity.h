#pragma once

#include "core/ui/dialogs/ConfirmationDialogs.h"
#include "core/ui/lists/Listing.h"
#include "warping/WarpingModels.h"

#include <QPointer>
#include <QWidget>
#include <memory>

namespace core::ui {
class ConfirmationDialog;
} // namespace core::ui

namespace warping {

// "Orders": the warping unit's orders (getWarpingOrders), ten a page, shown by the rights of the
// last permission row. A card opens the order form for an edit (edit right), the add button for
// a new order (add right), the card's delete icon asks and then deletes (delete right); a saved
// form or a delete reloads from page 0. Opened as the dashboard tab (tag ""), from the home
// tab ("Home": the back arrow closes with true) and from the quick actions ("Quick": the back
// arrow puts a fresh dashboard in place of every route).
//
// Object names: "order_<i>", "delete_<i>", "addButton", "permissionText", "noDataText".
class OrdersListingActivity : public QWidget, public core::ui::DeleteAccountsCustomerDialogInterface
{
    Q_OBJECT
public:
    explicit OrdersListingActivity(const QString &openerTag = QString(), QWidget *parent = nullptr);
    ~OrdersListingActivity() override;

    using Listing = core::ui::Listing<GetWarpingOrdersListingArrData>;
    const QList<GetWarpingOrdersListingArrData> &rows() const { return m_listing->rows(); }

    void openForm(int index);
    // DeleteAccountsCustomerDialogInterface: the confirmed delete of an order.
    void deleteRecord(const QString &orderId) override;

private:
    void callGetOrdersListingApi(const Listing::Request &request);
    QWidget *card(const GetWarpingOrdersListingArrData &row, int index);

    const QString m_openerTag;
    bool m_opening = false;
    QPointer<core::ui::ConfirmationDialog> m_deleteDialog;
    std::unique_ptr<Listing> m_listing;
};

} // namespace warping
