#pragma once

#include "core/ui/lists/Listing.h"
#include "core/ui/dialogs/ConfirmationDialogs.h"
#include "sales/SalesModels.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QLabel;
class QToolButton;

namespace core::ui {
class SearchField;
} // namespace core::ui

namespace sales {

// "Sales": the total till now, this month's total and the growth against the previous month,
// then the sales fifty a page with the items sold in each. Searches on the server 300 ms after
// the last keystroke, deletes a sale after a confirmation and opens the new sale form (Ctrl+I).
//
// Every change (search, clear, delete, the form's return) reloads page 0 with the search in
// force; later pages keep it and are appended; replies to older requests are dropped.
//
// Object names: "searchButton", "searchBar", "totalSales", "thisMonth", "growthRate",
// "growthSign", "growthIcon", "sale_<i>", "saleDate_<i>", "rates_<i>", "party_<i>",
// "item_<i>_<k>", "serial_<i>_<k>", "meter_<i>_<k>", "delete_<i>", "permissionText", "addButton".
class SalesListingActivity : public QWidget, public core::ui::DeleteItemNameDialogInterface
{
    Q_OBJECT
public:
    explicit SalesListingActivity(QWidget *parent = nullptr);

    using Listing = core::ui::Listing<GetSalesArrData>;
    const QList<GetSalesArrData> &rows() const { return m_listing->rows(); }
    const core::Permissions &rights() const { return m_listing->rights; }

    void addSales();
    void openSearch();
    void reload();
    // DeleteItemNameDialogInterface: the confirmed delete of a sale.
    void deleteRecord(int index, const QString &saleId) override;

private:
    void callGetSalesDataApiFunction(const Listing::Request &request);
    QWidget *saleCard(const GetSalesArrData &row, int index);
    void showTotals(const GetSalesResponseModel &m);

    QToolButton *m_searchButton = nullptr;
    core::ui::SearchField *m_search = nullptr;
    QWidget *m_tiles = nullptr;
    QLabel *m_totalSales = nullptr;
    QLabel *m_thisMonth = nullptr;
    QLabel *m_growth = nullptr;
    QLabel *m_growthSign = nullptr;
    QLabel *m_growthIcon = nullptr;
    std::unique_ptr<Listing> m_listing;
    QPointer<QWidget> m_deleteDialog;
};

} // namespace sales
