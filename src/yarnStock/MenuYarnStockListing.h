#pragma once

#include "core/ui/lists/Listing.h"
#include "yarnStock/YarnStockConfirmations.h"
#include "yarnStock/YarnStockModels.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QLabel;
class QPushButton;
class QToolButton;

namespace core::ui {
class SearchField;
} // namespace core::ui

namespace yarnStock {

// The yarn stock: the totals of stock in, stock out and net balance, the count of the entries
// loaded, and the entries under their day headers, newest first, in pages of 10. The search
// settles after 300 ms; later pages keep the search and filter of their first page, a reply to
// an older load is dropped, and every reload from page 0 carries the text the search field
// shows. The red dot on the filter button shows while this list sends a filter. Entries made by
// daily costing are not deleted from here.
class MenuYarnStockListing : public QWidget, public yarnStock::MenuYarnStockListingDeleteDialogInterface
{
    Q_OBJECT
public:
    explicit MenuYarnStockListing(QWidget *parent = nullptr);

    using Listing = core::ui::Listing<GetAllYarnStocksArrData>;
    const QList<GetAllYarnStocksArrData> &rows() const { return m_listing->rows(); }
    const GetArrNetBalanceStock &totals() const { return m_totals; }
    bool filterMarked() const;
    bool searchOpen() const;

    // The header's and the keyboard's actions.
    void openSearch();
    void navigateToFilter();
    void navigateToPdf();
    void navigateToCreateBeamStock();
    // Opens the details of the row at `index`.
    void navigateToEdit(int index);

    // What the filter hub hands over before it closes.
    void sendFilterJson(const QString &json, bool applied);
    // The confirmation's "Ok".
    void deleteRecord(const QString &id) override;
    // Page 0 again with the loader, the search the field shows and the filter in force.
    void reload(core::ui::PageOrigin origin = core::ui::PageOrigin::Search);

private:
    void callGetAllYarnStockApi(const Listing::Request &request);
    QList<core::ui::ListItem> layoutRows(const QList<GetAllYarnStocksArrData> &rows);
    QWidget *entryCard(const GetAllYarnStocksArrData &row, int index);
    QWidget *searchNoData();
    void clearSearch();
    void highlightEditedRecord();

    QString m_userId;
    QString m_filterJson;
    QString m_editedRecordId;
    QString m_noDataMessage;
    QToolButton *m_searchButton;
    QToolButton *m_filter;
    QLabel *m_filterDot;
    QToolButton *m_pdf;
    core::ui::SearchField *m_search;
    QPushButton *m_add;
    GetArrNetBalanceStock m_totals;
    std::unique_ptr<Listing> m_listing;
    QPointer<QWidget> m_confirm;
    bool m_searchOpen = false;
    bool m_searching = false;
};

} // namespace yarnStock
