/*
 * Builds the read-only tables of the home carousel and fills them from the service's rows. A fixed
 * table of texts, chosen by the panel's kind, decides the title, the columns, the empty line and
 * whether there is a totals row. Each fill method turns its row models into lists of strings in
 * header order and hands them to setRows; yarn and beam stock then set totals computed from the
 * same rows. Presses on the panel and on the table's viewport are tracked separately and end in
 * the same tapped signal.
 */
#include "shell/HomePanels.h"

#include "core/ui/theme/LookKinds.h"
#include "core/text/DateText.h"
#include "core/text/NumberText.h"
#include "core/ui/lists/ScrollAreas.h"

#include <QAbstractItemView>
#include <QAbstractTableModel>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>
#include <QWidget>

namespace shell {

namespace {

// The number of headers also fixes the number of columns in the model and, where hasTotals is set,
// the number of total labels.
struct PanelText
{
    const char *objectName;
    const char *title;
    QStringList headers;
    const char *emptyText;
    bool hasTotals;
};

// The kind's numeric value is the index, so the entries must stay in the order of HomePanel::Kind:
// GreyStock is 2 and picks the third entry. A new kind needs its entry at the same position. The
// array is static, so the returned reference stays valid.
const PanelText &textOf(HomePanel::Kind kind)
{
    static const PanelText texts[] = {
        {"bhidanPanel", "Bhiran", {"Machine", "Item Name", "Start Date", "End Date"}, "No bhiran added yet.", false},
        {"yarnStockPanel",
         "Yarn Stock",
         {"Quality", "Stock In", "Stock Out", "Balance"},
         "No Yarn stock added yet.",
         true},
        {"greyStockPanel", "Grey Stock", {"Name", "Stock"}, "No Grey stock added yet.", false},
        {"beamStockPanel",
         "Beam Stock",
         {"Quality", "Stock", "BP", "BR", "BL", "Other"},
         "No Beam stock added yet.",
         true},
        {"warpingOrderPanel",
         "Warping Orders",
         {"Order No", "Party", "Total", "Completed", "Pending"},
         "No Order added yet.",
         false},
    };
    return texts[int(kind)];
}

// A bhidan start date that is not a date in the service's form reads as this.
const QString kNoDate = QStringLiteral("-");

QString whole(double v)
{
    return core::NumberText::toShownFixed(v, 0);
}

} // namespace

// The cells of a panel as texts, centred.
class PanelTableModel : public QAbstractTableModel
{
public:
    PanelTableModel(QStringList headers, QObject *parent)
        : QAbstractTableModel(parent)
        , m_headers(std::move(headers))
    {}

    // Replaces all rows at once. The swap has to sit between the begin and end calls, which make
    // the attached view drop what it knew of the old rows.
    void setRows(const QList<QStringList> &rows)
    {
        beginResetModel();
        m_rows = rows;
        endResetModel();
    }

    // A valid parent would ask for the children of a cell; a flat table has none, hence 0.
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_headers.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_rows.size())
            return {};
        // A row with fewer strings than there are headers gives empty cells, as value() returns an
        // empty string past the end. The tooltip repeats the text, so a cell cut short by a narrow
        // column can still be read.
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
            return m_rows.at(index.row()).value(index.column());
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return m_headers.value(section);
        return QAbstractTableModel::headerData(section, orientation, role);
    }

    const QStringList &headers() const { return m_headers; }

private:
    QStringList m_headers;
    QList<QStringList> m_rows;
};

HomePanel::HomePanel(Kind kind, QWidget *parent)
    : QFrame(parent)
{
    const PanelText &t = textOf(kind);
    setObjectName(QString::fromLatin1(t.objectName));
    setFrameShape(QFrame::StyledPanel);
    core::ui::setGround(this, core::ui::Ground::Surface);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    m_title = new QLabel(QString::fromLatin1(t.title), this);
    m_title->setObjectName(QStringLiteral("panelTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    core::ui::setTextKind(m_title, core::ui::TextKind::Strong);
    column->addWidget(m_title);

    m_model = new PanelTableModel(t.headers, this);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("panelTable"));
    m_table->setModel(m_model);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    core::ui::takeNoFocus(m_table);
    m_table->setShowGrid(false);
    m_table->verticalHeader()->hide();
    // The columns share the width equally, which the totals row below copies with equal stretch
    // factors.
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->horizontalHeader()->setHighlightSections(false);
    m_table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_table->viewport()->installEventFilter(this);
    column->addWidget(m_table, 1);

    // The label is a child of the viewport and in no layout, so its geometry is set by hand in
    // setRows and on each viewport resize.
    m_empty = new QLabel(QString::fromLatin1(t.emptyText), m_table->viewport());
    m_empty->setObjectName(QStringLiteral("panelEmpty"));
    m_empty->setAlignment(Qt::AlignCenter);
    // Presses on the line go to the viewport beneath, where the event filter looks for taps.
    m_empty->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_empty->hide();

    if (t.hasTotals) {
        auto *totals = new QHBoxLayout;
        totals->setContentsMargins(0, 0, 0, 0);
        // One label per column, also for columns without a total, so that each sum stands under
        // its own header. Yarn stock gets total_0 to total_3.
        for (int i = 0; i < t.headers.size(); ++i) {
            auto *cellLabel = new QLabel(this);
            cellLabel->setObjectName(QStringLiteral("total_%1").arg(i));
            cellLabel->setAlignment(Qt::AlignCenter);
            core::ui::setTextKind(cellLabel, core::ui::TextKind::Strong);
            totals->addWidget(cellLabel, 1);
            m_totals.append(cellLabel);
        }
        column->addLayout(totals);
    }
    // Comes last because it uses the model, the table and the empty label. With false the panel
    // starts blank; the two stock panels below are then filled with no rows, which shows their
    // empty line and gives the totals row its first texts.
    setRows({}, false);
    if (kind == Kind::YarnStock)
        getAddYarnStockDataLayout({});
    if (kind == Kind::BeamStock)
        getAddBeamStockDataLayout({});
}

QString HomePanel::title() const
{
    return m_title->text();
}

QStringList HomePanel::headers() const
{
    return m_model->headers();
}

int HomePanel::rowCount() const
{
    return m_model->rowCount();
}

// A position outside the table gives an invalid index, for which data() returns nothing, so the
// result is an empty string.
QString HomePanel::cell(int row, int column) const
{
    return m_model->data(m_model->index(row, column), Qt::DisplayRole).toString();
}

QStringList HomePanel::totals() const
{
    QStringList out;
    for (const QLabel *l : m_totals)
        out.append(l->text());
    return out;
}

QString HomePanel::emptyTextShown() const
{
    // Asks whether the label would show if the panel did, so the answer holds also while the panel
    // itself is not on screen.
    return m_empty->isVisibleTo(this) ? m_empty->text() : QString();
}

// Common end of the fill methods. The empty line needs both no rows and the caller's consent; the
// label is fitted to the viewport each time.
void HomePanel::setRows(const QList<QStringList> &rows, bool showEmpty)
{
    m_model->setRows(rows);
    m_empty->setVisible(rows.isEmpty() && showEmpty);
    m_empty->setGeometry(m_table->viewport()->rect());
}

void HomePanel::setTotals(const QStringList &values)
{
    // Runs over the labels, not the values: missing values clear their label, extra ones are
    // dropped, and a panel without totals does nothing.
    for (int i = 0; i < m_totals.size(); ++i)
        m_totals.at(i)->setText(values.value(i));
}

void HomePanel::getAddBhidanListLayout(const QList<ArrBhidanListData> &rows)
{
    QList<QStringList> cells;
    // Only the start date is reformatted; the end date is shown as received.
    for (const ArrBhidanListData &r : rows)
        cells.append({r.machine, r.item_name, core::DateText::showServiceDate(r.start_date, kNoDate), r.bhidanEndDate});
    setRows(cells, true);
}

void HomePanel::getAddYarnStockDataLayout(const QList<ArrReportYarnData> &rows)
{
    QList<QStringList> cells;
    // Stock In is shown as received, while Stock Out and Balance go through threeDecimals.
    for (const ArrReportYarnData &r : rows)
        cells.append({r.quality_name, r.cashInAmount, threeDecimals(r.cashOutAmount), threeDecimals(r.balance)});
    setRows(cells, true);
    // Only the balance is summed, with two decimals where the cells have three. The two empty
    // strings keep the sum under the fourth column.
    setTotals(
        {QStringLiteral("Total"), QString(), QString(), core::NumberText::toShownFixed(getTotalBalance(rows), 2)});
}

void HomePanel::getAddGreyStockDataLayout(const QList<ArrGreyStockData> &rows)
{
    QList<QStringList> cells;
    for (const ArrGreyStockData &r : rows)
        cells.append({r.name, r.stock});
    setRows(cells, true);
}

void HomePanel::getAddBeamStockDataLayout(const QList<ArrBeamStockReportForHome> &rows)
{
    QList<QStringList> cells;
    // The order must follow the headers, not the struct: the column titled BL shows bc, after br.
    // The totals below use the same order.
    for (const ArrBeamStockReportForHome &r : rows)
        cells.append({r.item_name, r.stock, r.bp, r.br, r.bc, r.stock_other});
    setRows(cells, true);
    setTotals({QStringLiteral("Total"), whole(getTotalStock(rows)), whole(getTotalBp(rows)), whole(getTotalBr(rows)),
               whole(getTotalBc(rows)), whole(getTotalOtherVal(rows))});
}

void HomePanel::getWarpingOrderLayout(const QList<ArrWarpingOrderListingData> &rows, bool isDataLoaded)
{
    QList<QStringList> cells;
    for (const ArrWarpingOrderListingData &r : rows)
        cells.append({r.order_no, r.customerName, r.pipe_qty, r.completedPipes, r.pendingPipes});
    // An empty list before the first reply leaves the panel blank instead of saying that there are
    // no orders.
    setRows(cells, isDataLoaded);
}

bool HomePanel::eventFilter(QObject *watched, QEvent *event)
{
    // The table's viewport receives its own mouse events, so taps on the rows are caught here. The
    // event is passed on afterwards, and scrolling still works.
    if (watched == m_table->viewport()) {
        if (event->type() == QEvent::Resize)
            m_empty->setGeometry(m_table->viewport()->rect());
        else if (m_viewportTaps.track(event, m_table->viewport()))
            Q_EMIT tapped();
    }
    return QFrame::eventFilter(watched, event);
}

bool HomePanel::event(QEvent *event)
{
    // Covers presses that reach the panel itself, such as those on its margins, with a tracker
    // apart from the viewport's.
    if (m_taps.track(event, this))
        Q_EMIT tapped();
    return QFrame::event(event);
}

} // namespace shell
