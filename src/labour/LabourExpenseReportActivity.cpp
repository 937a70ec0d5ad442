/*
 * Shows the expense report as a scrolling list of months, each with its own table of labours. The
 * listing asks callGetAttendanceReportApi for rows, which combines the request's search text with
 * the filter held in the members; the reply brings the rights, applied by updateView, and the
 * months, which monthSection turns into widgets. Search and filter changes both end in a reload,
 * so the members have to be set before it is called. The export takes its data from the months
 * already listed and sends no request of its own.
 */
#include "labour/LabourExpenseReportActivity.h"

#include "core/ui/theme/LookKinds.h"
#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/text/DateText.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/fields/SearchField.h"
#include "core/ui/lists/Listing.h"
#include "core/ui/pages/SideDrawer.h"
#include "core/ui/pages/TopBar.h"
#include "core/ui/lists/ScrollAreas.h"
#include "labour/LabourExpenseFilterDialog.h"
#include "labour/LabourUi.h"
#include "labour/PdfAndExcelReportActivity.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

namespace labour {

namespace {
constexpr int kSearchPause = 300;
// Used both for the table's row height and for the sum in monthSection that fixes the table's
// total height; the two must agree or the last rows would be cut off or followed by a gap.
constexpr int kRowHeight = 34;
constexpr int kScrollToTopMs = 100;

// A day column's heading: "dd/MM/yyyy", or the text itself when it is no date.
QString dayHeading(const QString &date)
{
    const QDate d = core::DateText::readServiceDate(date);
    return d.isValid() ? core::DateText::toDisplayText(d, QStringLiteral("dd/MM/yyyy")) : date;
}

} // namespace

// The order of the steps matters. The search callback names m_listing before it exists, which
// works because it is read when the callback runs, not when it is made. updateView needs the list,
// the search row and the permission line, and the first reload needs the listing with its loader
// setting in place.
LabourExpenseReportActivity::LabourExpenseReportActivity(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LabourExpenseReportActivity"));
    QVBoxLayout *column = nullptr;
    QHBoxLayout *bar = screenFrame(this, QStringLiteral("Labour Expense Report"), &column);
    auto *searchIcon =
        core::ui::iconToolButton(QStringLiteral("search"), QStringLiteral("Search"), QStringLiteral("searchIcon"), this,
                                 core::ui::colour(core::ui::Colour::OnDark));
    auto *filter = core::ui::iconToolButton(QStringLiteral("filter_alt"), QStringLiteral("Filter"),
                                            QStringLiteral("filter"), this, core::ui::colour(core::ui::Colour::OnDark));
    auto *exportIcon =
        core::ui::iconToolButton(QStringLiteral("upload"), QStringLiteral("Export"), QStringLiteral("export"), this,
                                 core::ui::colour(core::ui::Colour::OnDark));
    bar->addWidget(searchIcon);
    bar->addWidget(filter);
    bar->addWidget(exportIcon);
    core::ui::addQuickActionsButton(this, bar, QString());
    connect(searchIcon, &QToolButton::clicked, this, &LabourExpenseReportActivity::toggleSearch);
    connect(filter, &QToolButton::clicked, this, &LabourExpenseReportActivity::openFilter);
    connect(exportIcon, &QToolButton::clicked, this, &LabourExpenseReportActivity::openExport);

    // A search still settling goes on after the clear; the focus stays where it was.
    m_search = core::ui::listingSearch(this,
                                       {.name = "searchRow",
                                        .delayMs = kSearchPause,
                                        .clearCancelsPending = false,
                                        .afterClear = core::ui::ListingSearch::AfterClear::Stays},
                                       [this] { m_listing->reload(m_search->text()); });
    m_search->hide();
    column->addWidget(m_search);
    m_view = new core::ui::PagedListView(this);
    column->addWidget(m_view, 1);
    m_permission = permissionLine(core::AppPreferences::getPermissionMsg(), this);
    column->addWidget(m_permission, 1);
    core::ui::loaderOver(this)->followSharedLoader();

    // The listing works through two callbacks: the first builds the widget of one month, the
    // second sends the request for the rows.
    m_listing = std::make_unique<core::ui::PagedListing<GetAttendanceMainArrData>>(
        m_view, std::numeric_limits<int>::max(),
        [this](const GetAttendanceMainArrData &month, int i) { return monthSection(month, i); },
        [this](const Request &request) { callGetAttendanceReportApi(request); });
    // Every request shows the loader, a pull's too.
    m_listing->setLoader({.pull = true});
    // Run before any reply so that the list and the permission line, which share the same column,
    // are shown or hidden by the initial rights from the start.
    updateView();
    m_listing->reload();
}

// The search text comes from the request, but the labour and the month are read from the members
// at the moment of sending. Empty members mean no filter, as before the first use of the dialog or
// after its "Clear". The success handler takes in the rights of each reply, so a changed right
// takes effect on the next reload.
void LabourExpenseReportActivity::callGetAttendanceReportApi(const Request &request)
{
    GetAttendanceReportRequestModel model{core::Session::fromPreferences(), request.search, m_labourId, m_month};
    core::Road<GetAttendanceReportResponseModel> road;
    road.onSuccess = [this](const GetAttendanceReportResponseModel &m) {
        m_rights.apply(m.arrPermissions);
        updateView();
    };
    core::ui::sendPage<GetAttendanceReportResponseModel, GetAttendanceMainArrData>(
        *m_listing, this, core::Constant::usersEndpoint(), model.getMapData(), request,
        [](const GetAttendanceReportResponseModel &m) { return m.rows; }, road);
}

// Hiding the row neither clears its text nor reloads, so a search already typed stays in force for
// later reloads. The view is updated before the focus is set because a hidden field cannot take
// the keyboard.
void LabourExpenseReportActivity::toggleSearch()
{
    m_searchShown = !m_searchShown;
    updateView();
    if (m_searchShown)
        m_search->edit()->setFocus();
}

void LabourExpenseReportActivity::openFilter()
{
    // The labour in force is passed in so the dialog opens with it; the month is not, and the
    // dialog starts from the current one. The guarded pointer covers an answer that comes after
    // this screen is gone.
    LabourExpenseFilterDialog::open(
        this,
        [self = QPointer<LabourExpenseReportActivity>(this)](const QString &labourId, const QString &labourName,
                                                             const QString &month) {
            if (self)
                self->saveFilter(labourId, labourName, month);
        },
        m_labourName, m_labourId);
}

// Replaces all three values together, so the empty strings of "Clear" remove the former filter.
// They are stored before the reload because the request reads them from the members. The search in
// the field is kept and applies along with the filter.
void LabourExpenseReportActivity::saveFilter(const QString &labourId, const QString &labourName, const QString &month)
{
    m_labourId = labourId;
    m_labourName = labourName;
    m_month = month;
    QScrollBar *bar = m_view->scrollArea()->verticalScrollBar();
    // With no start value set, the animation begins at the bar's present position, for example
    // from 600 down to 0. It deletes itself when it stops, so no pointer to it is kept.
    auto *scroll = new QPropertyAnimation(bar, "value", this);
    scroll->setDuration(kScrollToTopMs);
    scroll->setEndValue(0);
    scroll->start(QAbstractAnimation::DeleteWhenStopped);
    m_listing->reload(m_search->text());
}

// Returns a copy, and an empty month when there are no rows, so the caller can read its labours
// without a check of its own.
GetAttendanceMainArrData LabourExpenseReportActivity::exportedMonth() const
{
    // With a month chosen the report holds that month alone; otherwise the first is written.
    return months().isEmpty() ? GetAttendanceMainArrData{} : months().first();
}

void LabourExpenseReportActivity::openExport()
{
    // A copy, so the export's data does not depend on later reloads of this list. With three
    // months on show, `shown` holds just the first; with none it stays empty instead of holding
    // the blank month.
    const GetAttendanceMainArrData month = exportedMonth();
    QList<GetAttendanceMainArrData> shown;
    if (!months().isEmpty())
        shown << month;
    // The days are taken from the first labour alone, and first() must not be called on an empty
    // list, hence the test.
    const QList<GetAttendanceLaboursAttendanceData> days =
        month.labours.isEmpty() ? QList<GetAttendanceLaboursAttendanceData>{} : month.labours.first().laboursAttendance;
    core::Navigator::of(this)->push(new PdfAndExcelReportActivity(shown, month.labours, days, m_labourId));
}

// The section is made without a parent and returned to the listing that asked for it. A month
// without labours ends early with a line of text, since the columns below are derived from its
// first labour.
QWidget *LabourExpenseReportActivity::monthSection(const GetAttendanceMainArrData &month, int index)
{
    auto *section = new QWidget;
    section->setObjectName(QStringLiteral("month_%1").arg(index));
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(12, 10, 12, 10);
    column->addWidget(
        textLine(month.monthYear, QStringLiteral("monthHeading_%1").arg(index), section, core::ui::TextKind::Heading));
    if (month.labours.isEmpty()) {
        auto *none =
            textLine(QStringLiteral("No labour data available"), QStringLiteral("noLabourText_%1").arg(index), section);
        none->setAlignment(Qt::AlignCenter);
        column->addWidget(none);
        return section;
    }
    // The day columns are the first labour's days; each labour's cells follow those dates.
    const QStringList dates = expenseDayColumns(month.labours.first().laboursAttendance);
    // The order here must match the order of the cells filled in below: the name, the days, then
    // four totals. A month of 31 dates gives 1 + 31 + 4 = 36 columns, and the table takes its
    // column count from this list.
    QStringList headings{QStringLiteral("Name")};
    for (const QString &date : dates)
        headings << dayHeading(date);
    headings << QStringLiteral("Total Attendance") << QStringLiteral("Monthly Salary")
             << QStringLiteral("Per Day Salary") << QStringLiteral("Total Payable Salary");
    auto *table = new QTableWidget(int(month.labours.size()), int(headings.size()), section);
    table->setObjectName(QStringLiteral("monthTable_%1").arg(index));
    table->setHorizontalHeaderLabels(headings);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    core::ui::takeNoFocus(table);
    // The table is made as tall as all its rows, so vertical scrolling is left to the list around
    // it.
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    core::ui::setCellKind(table, core::ui::CellKind::Table);
    table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    for (int r = 0; r < month.labours.size(); ++r) {
        const GetAttendanceLabourData &labour = month.labours.at(r);
        QStringList cells{labour.fullName};
        // Given the same dates as the headings, because cells are placed by position alone: with
        // 30 dates the days fill columns 1 to 30 and the total attendance falls in column 31.
        cells += expenseDayValues(labour, dates);
        cells << labour.tmpTotalAttendance << labour.shownMonthlySalary() << labour.perDaySalary
              << labour.totalPayableSalary;
        for (int c = 0; c < cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cells.at(c));
            item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item.
            table->setItem(r, c, item);
        }
    }
    // The head and the columns are measured in the font and the padding the style sheet draws
    // them in: the head sizes its sections to their contents whenever it is dressed again, and the
    // table's height follows the head as drawn.
    QHeaderView *head = table->horizontalHeader();
    head->setSectionResizeMode(QHeaderView::ResizeToContents);
    // As wide as its columns (scrolling sideways when the screen is narrower), as tall as its rows.
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // Sideways the size hint is the upper limit, so the table may shrink below its columns and
    // scroll; its height is left to `fit`.
    table->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    const int rowsHeight = kRowHeight * int(month.labours.size());
    QScrollBar *sideways = table->horizontalScrollBar();
    // Adds up the head, the rows, the frame above and below, and the sideways bar when there is
    // something to scroll. Five labours under a head of 30 with a frame of 1 give 30 + 170 + 2 =
    // 202, plus the bar's height if shown. The row total is captured by value, as a section's rows
    // do not change once built.
    auto fit = [table, head, sideways, rowsHeight] {
        table->setFixedHeight(head->sizeHint().height() + rowsHeight + 2 * table->frameWidth() +
                              (sideways->maximum() > 0 ? sideways->sizeHint().height() : 0));
    };
    fit();
    // The height is worked out again when the head changes and when the sideways range does;
    // otherwise a bar that appears on a narrower screen would cover the last row. With the table
    // as context, both connections end when it is destroyed.
    connect(head, &QHeaderView::geometriesChanged, table, fit);
    connect(sideways, &QScrollBar::rangeChanged, table, fit);
    // The alignment keeps the layout from stretching the table across the section.
    column->addWidget(table, 0, Qt::AlignLeft);
    return section;
}

// The search row needs both the right and the user's toggle. The toggle is kept apart in
// m_searchShown, so a reply that withdraws the right hides the row without forgetting that it was
// open.
void LabourExpenseReportActivity::updateView()
{
    const core::Shown shown = m_rights.shown(core::RightsRule{.searchNeedsView = true});
    m_view->setVisible(shown.rows);
    m_search->setVisible(shown.search && m_searchShown);
    m_permission->setVisible(shown.permissionMessage);
}

} // namespace labour
