#pragma once

#include "core/ui/lists/Listing.h"
#include "sales/SalesModels.h"

#include <QWidget>
#include <memory>

class QLabel;

namespace sales {

// "Stock": the grey stock of the unit, one row per item, fifty a page, under the total items and
// the total value (khata type "3": the total stock, with five columns in place of two). A row
// opens the item's stock entries; the PDF icon opens the grey stock report, after which page 0
// is asked again. Replies to older requests are dropped.
//
// Object names: "pdfButton", "totalItems", "totalValue", "totalValueLabel", "tiles", "header",
// "head_<c>", "row_<i>", "cell_<i>_<c>", "permissionText".
class StockListingActivity : public QWidget
{
    Q_OBJECT
public:
    explicit StockListingActivity(QWidget *parent = nullptr);

    using Listing = core::ui::Listing<GetStockArrData>;
    const QList<GetStockArrData> &rows() const { return m_listing->rows(); }
    bool fiveColumns() const { return m_khata == QLatin1String("3"); }

    void openReport();
    void openDetails(int index);

private:
    void callGetStockDataApiFunction(const Listing::Request &request);
    struct Column
    {
        QString head;
        int share;
        Qt::Alignment align;
    };
    QList<Column> columns() const;
    QWidget *header();
    QList<core::ui::ListItem> layoutTable(const QList<GetStockArrData> &rows);

    QString m_khata;
    bool m_pushed = false;
    QWidget *m_tiles = nullptr;
    QWidget *m_header = nullptr;
    QLabel *m_totalItems = nullptr;
    QLabel *m_totalValue = nullptr;
    std::unique_ptr<Listing> m_listing;
};

// "Item Stock Summary": the stock entries of one item (its id, name and prefix from the grey
// stock row), each by its serial number with its stock. A denied view shows the stored
// permission message.
//
// Object names: "itemName", "entry_<i>", "serial_<i>", "stock_<i>", "emptyText",
// "permissionText".
class GreyStockDetailsPage : public QWidget
{
    Q_OBJECT
public:
    explicit GreyStockDetailsPage(const GetStockArrData &row, QWidget *parent = nullptr);

    const QList<GetStockItemEntriesArrData> &entries() const { return m_entries; }

    void callGetStockItemEntriesApiFunction(bool showLoader);

private:
    void showEntries();

    QString m_itemId;
    QString m_itemPrefix;
    core::Permissions m_entryRights;
    QList<GetStockItemEntriesArrData> m_entries;
    quint64 m_serial = 0;
    core::ui::PagedListView *m_list = nullptr;
    QLabel *m_permission = nullptr;
};

} // namespace sales
