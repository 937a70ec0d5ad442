/*
 * Shows the grey stock as a table under two summary tiles, and the stock entries of one item on a
 * page of its own. The khata type picks two or five columns, and headings, cells and captions all
 * ask fiveColumns() so that they agree. The listing widget drives paging and calls back for
 * requests and for row layout, while the reply also fills the tiles. Opening an item or the report
 * shares one flag, so only one page is pushed at a time. The details page sends its own requests
 * and numbers them to ignore late replies.
 */
#include "sales/StockListingActivity.h"

#include "core/ui/theme/LookKinds.h"
#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "core/nav/Navigator.h"
#include "core/nav/ScreenRegistry.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/lists/ListHeader.h"
#include "core/ui/dialogs/ShowInformation.h"
#include "core/ui/pages/EntryLabels.h"
#include "core/ui/pages/LoaderController.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/lists/PermissionText.h"
#include "core/ui/pages/TopBar.h"
#include "core/ui/pages/FormPage.h"
#include "sales/SalesUi.h"
#include "screens/ReportScreens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace sales {

namespace {

// Fifty a page; every request shows the loader, a pull's and a later page's too. Nothing floats
// over the rows.
constexpr core::ui::ListingRow kRow{.pageSize = 50, .loader = {.pull = true}, .emptyOneLine = true, .floating = false};

// Headings and rows both use this, so their padding and wrapping match and the columns line up.
QLabel *cell(const QString &text, const QString &name, QWidget *parent, Qt::Alignment align, bool bold)
{
    auto *l = core::ui::entry::label(text, name, parent, core::ui::entry::LabelLook{.weight = bold ? QFont::Bold : 0});
    l->setWordWrap(true);
    l->setAlignment(align | Qt::AlignVCenter);
    l->setContentsMargins(6, 6, 6, 6);
    return l;
}

} // namespace

// The khata id is read once, so the number of columns can't change while the screen is open.
StockListingActivity::StockListingActivity(QWidget *parent)
    : QWidget(parent)
    , m_khata(core::AppPreferences::getKhataId())
{
    setObjectName(QStringLiteral("StockListingActivity"));
    QVBoxLayout *column = nullptr;
    QHBoxLayout *bar = core::ui::bandTop(this, QStringLiteral("Stock"), &column);
    auto *pdf = core::ui::iconToolButton(QStringLiteral("picture_as_pdf"), QStringLiteral("Grey stock report"),
                                         QStringLiteral("pdfButton"), this, core::ui::colour(core::ui::Colour::OnDark));
    connect(pdf, &QToolButton::clicked, this, &StockListingActivity::openReport);
    bar->addWidget(pdf);

    m_tiles = new QWidget(this);
    m_tiles->setObjectName(QStringLiteral("tiles"));
    auto *tiles = new QHBoxLayout(m_tiles);
    tiles->setContentsMargins(12, 8, 12, 8);
    QWidget *items = ui::tile(QStringLiteral("assets/images/items.png"), QStringLiteral("Total Items"), QString(),
                              QStringLiteral("totalItems"), m_tiles);
    QWidget *value = ui::tile(QStringLiteral("assets/images/bar_chart.png"),
                              fiveColumns() ? QStringLiteral("Total Stock") : QStringLiteral("Total Value"), QString(),
                              QStringLiteral("totalValue"), m_tiles);
    // ui::tile() gives the value label the bare name, so these lookups succeed only while the
    // names match those passed above. The replies write to both pointers without a null check.
    m_totalItems = items->findChild<QLabel *>(QStringLiteral("totalItems"));
    m_totalValue = value->findChild<QLabel *>(QStringLiteral("totalValue"));
    tiles->addWidget(items, 1);
    tiles->addWidget(value, 1);
    column->addWidget(m_tiles);

    // The heading row stands still over the rows, which scroll under it.
    m_header = header();
    column->addWidget(m_header);
    // The row builder passed here returns only a blank widget; the real rows come from
    // layoutTable(), set just below.
    m_listing = std::make_unique<Listing>(
        this, kRow, nullptr, [](const GetStockArrData &, int) { return new QWidget; },
        [this](const Listing::Request &request) { callGetStockDataApiFunction(request); });
    m_listing->paging().setLayout([this](const QList<GetStockArrData> &rows) { return layoutTable(rows); });
    m_listing->place(column);
    core::ui::keepOverRows(m_header, m_listing->list->scrollArea());
    // Tiles and headings appear only together with the rows, so a denied list doesn't leave bare
    // headings behind.
    m_listing->alsoShows = [this](const core::Shown &shown) {
        m_tiles->setVisible(shown.rows);
        m_header->setVisible(shown.rows);
    };
    core::ui::loaderOver(this)->followSharedLoader();
    // The layout and the visibility hook must be set before this point, because the rights and the
    // first page make use of them.
    m_listing->showRights();
    m_listing->reload();
}

void StockListingActivity::callGetStockDataApiFunction(const Listing::Request &request)
{
    GetStockRequestModel model{core::Session::fromPreferences(), QString::number(request.page)};
    core::Road<GetStockResponseModel> road;
    // Runs for a later page's reply too, so the totals follow the latest answer, while the rows
    // are picked out separately by the function given to send().
    road.onSuccess = [this](const GetStockResponseModel &m) {
        m_totalItems->setText(m.totalItems);
        m_totalValue->setText(fiveColumns() ? m.totalSales : m.totalStock);
    };
    m_listing->send<GetStockResponseModel>(
        request, model.getMapData(), [](const GetStockResponseModel &m) { return m.rows; }, road);
}

// The order here must match the texts in layoutTable(), which pairs them by position. The shares
// are stretch factors: 7 and 3 give about 70% and 30% of the width, five ones about 20% each.
QList<StockListingActivity::Column> StockListingActivity::columns() const
{
    const Qt::Alignment left = Qt::AlignLeft;
    return fiveColumns()
        ? QList<Column>{{QStringLiteral("Item"), 1, left},
                        {QStringLiteral("Stock"), 1, left},
                        {QStringLiteral("Qty\n Send"), 1, left},
                        {QStringLiteral("Rec. Qty"), 1, left},
                        {QStringLiteral("Salable Stock"), 1, Qt::AlignHCenter}}
        : QList<Column>{{QStringLiteral("Item Name"), 7, left}, {QStringLiteral("Stock"), 3, Qt::AlignRight}};
}

QWidget *StockListingActivity::header()
{
    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("header"));
    core::ui::setGround(header, core::ui::Ground::BandShade);
    auto *headLine = new QHBoxLayout(header);
    // The same side margins as in the rows, otherwise headings and cells would be out of line.
    headLine->setContentsMargins(12, 0, 12, 0);
    const QList<Column> heads = columns();
    for (int c = 0; c < heads.size(); ++c)
        headLine->addWidget(
            sales::cell(heads.at(c).head, QStringLiteral("head_%1").arg(c), header, heads.at(c).align, true),
            heads.at(c).share);
    return header;
}

// Makes one item per row, each holding a function that builds the widget when called. The
// functions capture the column list by value, since the local one is gone by then.
QList<core::ui::ListItem> StockListingActivity::layoutTable(const QList<GetStockArrData> &rows)
{
    const bool five = fiveColumns();
    const QList<Column> columns = this->columns();
    QList<core::ui::ListItem> out;
    out.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        out.append({[this, i, five, columns] {
                        // Looked up by index at build time rather than captured, so the widget
                        // shows what the listing holds at that moment.
                        const GetStockArrData &r = m_listing->rows().at(i);
                        auto *row = new core::ui::TapRow([this, i] { openDetails(i); });
                        row->setObjectName(QStringLiteral("row_%1").arg(i));
                        auto *line = new QHBoxLayout(row);
                        line->setContentsMargins(12, 0, 12, 0);
                        // As many texts as columns() has entries: one more would make
                        // columns.at(c) run past the end.
                        const QStringList texts = five
                            ? QStringList{r.name, r.stock, r.qtySend, r.totalReceivedQty, r.saleble}
                            : QStringList{r.name, r.stock};
                        for (int c = 0; c < texts.size(); ++c) {
                            // With five columns the last two, indexes 3 and 4, are bold; with two
                            // it is the stock, index 1.
                            const bool bold = five ? c >= 3 : c == 1;
                            line->addWidget(sales::cell(texts.at(c), QStringLiteral("cell_%1_%2").arg(i).arg(c), row,
                                                        columns.at(c).align, bold),
                                            columns.at(c).share);
                        }
                        return row;
                    },
                    QStringLiteral("row_%1_%2").arg(i).arg(int(five)), i});
    }
    return out;
}

// m_pushed is shared with openReport(), so a quick second tap on a row or the PDF icon opens
// nothing until the first page returns.
void StockListingActivity::openDetails(int index)
{
    if (m_pushed || index < 0 || index >= rows().size())
        return;
    core::Navigator *nav = core::Navigator::of(this);
    if (!nav)
        return;
    const GetStockArrData &r = rows().at(index);
    m_pushed = true;
    // The return only frees the flag; unlike the report's return, it doesn't ask for the list
    // again.
    nav->push(new GreyStockDetailsPage(r), core::guarded(this, [this](const QVariant &) { m_pushed = false; }));
}

void StockListingActivity::openReport()
{
    core::Navigator *nav = core::Navigator::of(this);
    // Checked before the page is built, so no report widget is created that nobody would own.
    if (!nav || m_pushed)
        return;
    m_pushed = true;
    nav->push(core::ScreenRegistry::build(screens::GenerateReportActivity, QStringLiteral("Report"),
                                          screens::GenerateReportArgs{.kind = screens::ReportKind::Grey}),
              core::guarded(this, [this](const QVariant &) {
                  // The flag is cleared before the refresh, so rows can be opened again while the
                  // reply is still on its way.
                  m_pushed = false;
                  m_listing->refresh(core::ui::PageOrigin::Returned);
              }));
}

// Keeps only the id and prefix from the row and puts the name straight into a label, so the page
// doesn't depend on the listing's rows, which may be replaced while it is open.
GreyStockDetailsPage::GreyStockDetailsPage(const GetStockArrData &row, QWidget *parent)
    : QWidget(parent)
    , m_itemId(row.itemId)
    , m_itemPrefix(row.itemPrefix)
{
    setObjectName(QStringLiteral("GreyStockDetailsPage"));
    QVBoxLayout *column = nullptr;
    core::ui::bandTop(this, QStringLiteral("Item Stock Summary"), &column);
    auto *name = core::ui::entry::label(row.name, QStringLiteral("itemName"), this);
    core::ui::setTextKind(name, core::ui::TextKind::Title);
    name->setContentsMargins(16, 12, 16, 8);
    column->addWidget(name);
    m_list = new core::ui::PagedListView(this);
    m_list->setEmptyTextOneLine(true);
    column->addWidget(m_list, 1);
    // Starts hidden; showEntries() decides between this text and the list once a reply has brought
    // the rights.
    m_permission = core::ui::permissionText(column, this, core::AppPreferences::getPermissionMsg());
    m_permission->setVisible(false);
    core::ui::loaderOver(this)->followSharedLoader();
    // A pull asks without the loader; the first request below shows it.
    connect(m_list, &core::ui::PagedListView::refreshRequested, this,
            [this] { callGetStockItemEntriesApiFunction(false); });
    callGetStockItemEntriesApiFunction(true);
}

// Each call takes the next number and only the newest one's reply counts. If the user pulls while
// request 1 is running, m_serial becomes 2, and the reply to 1 is dropped whenever it arrives.
void GreyStockDetailsPage::callGetStockItemEntriesApiFunction(bool showLoader)
{
    const quint64 serial = ++m_serial;
    GetStockItemEntriesRequestModel model{core::Session::fromPreferences(), m_itemId};
    core::Road<GetStockItemEntriesResponseModel> road;
    if (!showLoader)
        road.setLoading = core::ui::withoutLoader();
    road.onSuccess = [this, serial](const GetStockItemEntriesResponseModel &m) {
        if (serial != m_serial)
            return;
        m_list->setEmptyText(m.message);
        // Rows and rights must both be stored before showEntries(), which reads them to build the
        // items and choose what is visible.
        m_entries = m.rows;
        m_entryRights.apply(m.arrPermissions);
        m_list->setReceived(true);
        showEntries();
    };
    // A refusal leaves the entries and rights of the last good reply in place and only reports the
    // message.
    road.onRefused = [this, serial](const GetStockItemEntriesResponseModel &m) {
        if (serial != m_serial)
            return;
        m_list->setReceived(true);
        core::ui::showInformationDialog(this, m.message);
    };
    core::send<GetStockItemEntriesResponseModel>(this, core::Constant::usersEndpoint(), model.getMapData(), road);
}

// The item functions index m_entries when they run. The entries are replaced only in the success
// handler, which comes straight here to replace the items too, so the indexes stay in range.
void GreyStockDetailsPage::showEntries()
{
    QList<core::ui::ListItem> items;
    items.reserve(m_entries.size());
    for (int i = 0; i < m_entries.size(); ++i) {
        items.append({[this, i] {
                          const GetStockItemEntriesArrData &e = m_entries.at(i);
                          const QString n = QString::number(i);
                          auto *holder = new QWidget;
                          auto *pad = new QVBoxLayout(holder);
                          pad->setContentsMargins(12, 4, 12, 4);
                          QWidget *card = ui::card(QStringLiteral("entry_") + n, holder);
                          auto *line = new QHBoxLayout(card);
                          line->setContentsMargins(12, 8, 12, 8);
                          // The prefix is put directly before the number, with no separator: "A"
                          // and "12" read "A12".
                          auto *serial = core::ui::entry::label(m_itemPrefix + e.serialNumber,
                                                                QStringLiteral("serial_") + n, card);
                          serial->setWordWrap(true);
                          // Stretch factors, not percentages: 65 and 25 add up to 90, so the
                          // serial gets about 72% of the width and the stock 28%.
                          line->addWidget(serial, 65);
                          auto *stock = core::ui::entry::label(e.stock, QStringLiteral("stock_") + n, card,
                                                               core::ui::entry::LabelLook{.weight = QFont::Medium});
                          stock->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                          line->addWidget(stock, 25);
                          pad->addWidget(card);
                          return holder;
                      },
                      QString(), i});
    }
    m_list->setItems(std::move(items), core::ui::PagedListView::Keep::Nothing);
    // The entries count as viewable until a reply denies it.
    const core::Shown shown = m_entryRights.shown(core::RightsRule{.view = core::Gate::NotDenied});
    m_list->setVisible(shown.rows);
    m_permission->setVisible(shown.permissionMessage);
}

} // namespace sales
