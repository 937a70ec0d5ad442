/*
 * Draws a labour report as a table whose columns, widths and request come from a Kind that the two
 * subclasses fill in. The constructor builds the header row, the list view and the permission
 * line, then asks for the report through m_listing. Its request callback picks the model pair for
 * send, and a successful reply updates the rights, the no-data text and m_hasRows before
 * updateView decides what is visible. Header and rows both go through shownColumns and tableRow,
 * which keeps each cell under its title.
 */
#include "labour/LabourReportListing.h"

#include "core/ui/theme/LookKinds.h"
#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/pages/TopBar.h"
#include "labour/LabourUi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

namespace labour {

namespace {
constexpr int kCellHeight = 44;
} // namespace

// The khata type is read once, here, and must be set before the header is built, because the
// columns and shares depend on it. The header is not rebuilt later, so a changed type shows only
// in a newly opened report.
LabourReportListing::LabourReportListing(Kind kind, QWidget *parent)
    : QWidget(parent)
    , m_kind(std::move(kind))
    , m_khataType(core::AppPreferences::getKhataId())
{
    setObjectName(QString::fromLatin1(m_kind.objectName));
    QVBoxLayout *column = nullptr;
    QHBoxLayout *bar = screenFrame(this, QString::fromLatin1(m_kind.title), &column);
    auto *filter = core::ui::iconToolButton(QStringLiteral("filter_alt"), QStringLiteral("Filter"),
                                            QStringLiteral("filter"), this, core::ui::colour(core::ui::Colour::OnDark));
    connect(filter, &QToolButton::clicked, this, [this] { updateView(); });
    bar->addWidget(filter);

    QStringList titles;
    for (const Column &c : shownColumns())
        titles << QString::fromLatin1(c.header);
    m_header = tableRow(titles, true, QStringLiteral("heading"));
    column->addWidget(m_header);
    m_view = new core::ui::PagedListView(this);
    m_view->setEmptyTextOneLine(m_kind.oneLineMessage);
    column->addWidget(m_view, 1);
    m_permission = permissionLine(core::AppPreferences::getPermissionMsg(), this);
    column->addWidget(m_permission, 1);
    core::ui::loaderOver(this)->followSharedLoader();

    // The listing is built after m_view, which it draws into. The first callback turns a row into
    // a widget, the second sends a request.
    m_listing = std::make_unique<core::ui::PagedListing<LabourReportRow>>(
        m_view, std::numeric_limits<int>::max(),
        [this](const LabourReportRow &row, int i) {
            QStringList cells;
            // Each column holds a pointer to a member of LabourReportRow, so this one loop serves
            // both reports.
            for (const Column &c : shownColumns())
                cells << row.*c.cell;
            return tableRow(cells, false, QStringLiteral("row_%1").arg(i));
        },
        [this](const Request &request) {
            if (m_kind.wastage)
                send<GetWastageReportResponseModel, GetWastageReportRequestModel>(request);
            else
                send<GetLabourWiseReportResponseModel, GetLabourWiseReportRequestModel>(request);
        });
    // The shared loader covers the first request where the report shows it, never a refresh.
    if (!m_kind.loaderOnOpen)
        m_listing->setLoader({.open = false});
    // Before any reply m_hasRows is false, so this first call hides the header until a report with
    // rows arrives.
    updateView();
    m_listing->reload();
}

QList<LabourReportListing::Column> LabourReportListing::shownColumns() const
{
    QList<Column> shown;
    for (const Column &c : m_kind.columns) {
        if (!c.khataThreeOnly || m_khataType == QLatin1String("3"))
            shown << c;
    }
    return shown;
}

// The shares must match shownColumns one for one. With khata type "3" the production report has
// five columns of 20; with another type two drop out and otherShares gives 30, 40, 30. A kind with
// khataThreeOnly columns therefore needs otherShares, since the fallback below lists the shares of
// all columns, hidden ones too.
QList<int> LabourReportListing::shownShares() const
{
    if (m_khataType != QLatin1String("3") && !m_kind.otherShares.isEmpty())
        return m_kind.otherShares;
    QList<int> shares;
    for (const Column &c : m_kind.columns)
        shares << c.share;
    return shares;
}

QStringList LabourReportListing::headers() const
{
    QStringList texts;
    // The labels come in the order tableRow created them, which is left to right.
    for (auto *l : m_header->findChildren<QLabel *>())
        texts << l->text();
    return texts;
}

// The row is made without a parent, so the caller must place it in a layout or view that takes it
// over.
QWidget *LabourReportListing::tableRow(const QStringList &cells, bool header, const QString &name)
{
    auto *row = new QWidget;
    row->setObjectName(name);
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    // The columns take their shares of the width and what is left stands in halves at both
    // sides; the stretches count in half percents.
    const QList<int> shares = shownShares();
    int used = 0;
    for (int s : shares)
        used += s;
    // The spare width in percent, never below zero. Four columns of 22 use 88 and leave 12: each
    // side gets stretch 12 and each cell 44, so the total is 2 * 12 + 4 * 44 = 200. Doubling the
    // cells' shares lets each margin be half the spare width without fractions.
    const int margin = qMax(0, 100 - used);
    h->addStretch(margin);
    for (int i = 0; i < cells.size(); ++i) {
        auto *cell = new QLabel(cells.at(i), row);
        cell->setObjectName(QStringLiteral("%1_%2").arg(name).arg(i));
        cell->setAlignment(Qt::AlignCenter);
        cell->setFixedHeight(kCellHeight);
        core::ui::setCellKind(cell, header ? core::ui::CellKind::Heading : core::ui::CellKind::Ruled);
        // A cell without a share of its own counts as 1, which keeps it in the row, though very
        // narrow.
        h->addWidget(cell, 2 * shares.value(i, 1));
    }
    h->addStretch(margin);
    return row;
}

// M is the reply model and RequestModel the matching request; the two reports differ only in this
// pair. M must offer arrPermissions, message and rows.
template <class M, class RequestModel>
void LabourReportListing::send(const Request &request)
{
    core::Road<M> road;
    road.onSuccess = [this](const M &m) {
        // Rights and m_hasRows are set before updateView, which reads both.
        m_rights.apply(m.arrPermissions);
        m_view->setEmptyText(m.message);
        m_hasRows = !m.rows.isEmpty();
        updateView();
    };
    core::ui::sendPage<M, LabourReportRow>(
        *m_listing, this, core::Constant::usersEndpoint(), RequestModel{core::Session::fromPreferences()}.getMapData(),
        request, [](const M &m) { return m.rows; }, road);
}

void LabourReportListing::updateView()
{
    const core::Shown shown = m_rights.shown(core::RightsRule{});
    m_view->setVisible(shown.rows);
    // The header needs rows as well as the view right, so an empty report shows its message
    // without column titles above it.
    m_header->setVisible(shown.rows && m_hasRows);
    m_permission->setVisible(shown.permissionMessage);
}

// The closing flags follow the order of Kind: no loader on opening, a message free to wrap, and
// the production request rather than the wastage one.
LabourWiseReportListing::LabourWiseReportListing(QWidget *parent)
    : LabourReportListing({"LabourWiseReportListing",
                           "Labour Wise Production Report",
                           {{"Sr No", &LabourReportRow::serialNumber, 20, false},
                            {"Labour\nName", &LabourReportRow::labourName, 20, false},
                            {"Saree", &LabourReportRow::saree, 20, true},
                            {"Waste", &LabourReportRow::wastage, 20, true},
                            {"Meter\nProd", &LabourReportRow::meterProduction, 20, false}},
                           {30, 40, 30},
                           false,
                           false,
                           false},
                          parent)
{}

// No column depends on the khata type, so otherShares stays empty and the columns' own shares
// always apply.
WastageReportListing::WastageReportListing(QWidget *parent)
    : LabourReportListing({"WastageReportListing",
                           "Wastage Report",
                           {{"Sr No", &LabourReportRow::serialNumber, 22, false},
                            {"Item Name", &LabourReportRow::itemName, 22, false},
                            {"Saree", &LabourReportRow::saree, 22, false},
                            {"Wastage", &LabourReportRow::wastage, 22, false}},
                           {},
                           true,
                           true,
                           true},
                          parent)
{}

} // namespace labour
