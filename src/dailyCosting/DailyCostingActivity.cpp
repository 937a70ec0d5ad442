/*
 * Lists the saved costing days, newest first, and leads from them to the create form, the edit
 * form and the filter. A reload makes the listing ask for a page through
 * callGetAllDailyCostingApi(); layoutDays() then sorts all days held into m_order, and dayGroup()
 * builds the widgets for one position of that order. The row lookup and endsMonth() both go
 * through m_order, so it has to match the rows held whenever a group is built. Requests read
 * m_sent while the dialog starts from m_filter, and saveFilter() sets both before it reloads. The
 * two forms report back with a flag, and the list reloads only when that flag is true.
 */
#include "dailyCosting/DailyCostingActivity.h"
#include "core/ui/pages/PageFrame.h"
#include "core/ui/theme/Theme.h"

#include "core/ui/lists/ListHeader.h"
#include "core/ui/fields/ValueCells.h"
#include "core/ui/pages/TopBar.h"
#include "core/ui/pages/SideDrawer.h"
#include "core/app/Durations.h"
#include "core/keyboard/NavigationStateManager.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/text/DateText.h"
#include "core/text/NumberText.h"
#include "core/ui/dialogs/NoInternetDialog.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/pages/TutorialOverlay.h"
#include "dailyCosting/DailyCostingArithmetic.h"
#include "dailyCosting/DailyCostingUi.h"
#include "dailyCosting/EditMultipleCostingActivity.h"
#include "dailyCosting/FilterDialog.h"
#include "dailyCosting/MultipleCostingActivity.h"
#include "core/ui/buttons/TabLeftButton.h"
#include "core/nav/UnitWarpingFormulaListingInterface.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

namespace dailyCosting {

namespace {

// Compared with m_openedFrom twice: for the set-up of the left button, and to choose whose loader
// a request shows.
const QString kQuick = QStringLiteral("Quick");
constexpr int kTutorialDelayMs = 1000;
// Rows, the header and Add once granted; Add also needs viewing. A pull-down refresh and a later
// page show no loader. A fifth of the window free under the last day, so that the add button
// covers none of it.
constexpr core::ui::ListingRow kRow{.loader = {.next = false}, .emptyOneLine = true, .bottomShare = 0.20};

// The constructor's bindings and the guards in openFilter() and addDailyCosting() find the handler
// by this one name, so all of them must keep using it.
core::ScreenShortcutHandler &keys()
{
    return core::ScreenShortcutHandler::forScreen("DailyCostingActivity");
}

// "1234.6" for a total, "0.00" for one that is not a number.
QString totalText(const QString &total)
{
    bool ok = false;
    const double v = core::NumberText::parse(total, &ok);
    // The flag decides, not the value: a total that reads as zero gives "0.0", while text that
    // cannot be read gives "0.00".
    return ok ? core::NumberText::toFixed(v, 1) : QStringLiteral("0.00");
}

QLocale english()
{
    // A fixed locale keeps the month names English whatever the system's language is.
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

// A month of a "yyyy-MM-dd" date: its year and month, so the same month of two years differs.
QString monthOf(const QString &date)
{
    // Cuts the text without parsing it: "2024-03-15" gives "2024-03", which differs from
    // "2023-03". Text shorter than seven characters comes back whole, so an empty date has an
    // empty month.
    return date.left(7);
}

} // namespace

QString CostingFilter::sentItemName() const
{
    // The place holder is recognised by its exact text, so the picker's unset state has to be
    // kSelectItemName itself.
    return itemName == kSelectItemName ? QString() : itemName;
}

QString CostingFilter::sentMachineNo() const
{
    return machineNo == kSelectMachineNo ? QString() : machineNo;
}

QString CostingFilter::key() const
{
    // Uses the sent names, so a place holder and an empty name give the same key. The separator
    // keeps neighbouring fields apart: "ab" and "c" do not run into the same key as "a" and "bc".
    // isSingleDate takes no part, since it is not sent either.
    return QStringList{fromDate, toDate, sentItemName(), sentMachineNo()}.join(u'\x1f');
}

DailyCostingActivity::DailyCostingActivity(const QString &openedFrom, QWidget *parent)
    : QWidget(parent)
    , m_openedFrom(openedFrom)
{
    setObjectName(QStringLiteral("DailyCostingActivity"));
    // Read once and kept, because headerRow() and dayGroup() both choose their columns by it and
    // have to agree.
    m_khataType = core::AppPreferences::getKhataId();
    // Only the dialog's filter starts at today. m_sent stays empty, so the first load is not
    // limited to today's date.
    m_filter.fromDate = core::DateText::toServiceText(QDate::currentDate());

    QVBoxLayout *column = core::ui::pageColumn(this);
    QToolButton *left = nullptr;
    core::ui::TopBarLook look;
    look.heightShare = 0.12;
    QHBoxLayout *bar = core::ui::topBar(column, this, QStringLiteral("Daily Costing"), &left, look);
    core::ui::setUpTabLeftButton(left, this, m_openedFrom == kQuick);
    m_filterButton =
        core::ui::iconToolButton(QStringLiteral("assets/images/filter_icon.png"), QStringLiteral("Filter"),
                                 QStringLiteral("filter"), this, core::ui::colour(core::ui::Colour::OnDark));
    connect(m_filterButton, &QToolButton::clicked, this, &DailyCostingActivity::openFilter);
    bar->addWidget(m_filterButton);
    core::ui::addQuickActionsButton(this, bar, QStringLiteral("DailyCosting"));

    // The header sits in a slot of its own above the list, so that it can be hidden without
    // touching the rows.
    m_headerSlot = new QWidget(this);
    auto *headerColumn = new QVBoxLayout(m_headerSlot);
    headerColumn->setContentsMargins(8, 8, 8, 0);
    headerColumn->addWidget(headerRow());
    column->addWidget(m_headerSlot);

    const core::ui::ListingAdd add{QStringLiteral("assets/images/add_icon.png"), QStringLiteral("Add Daily Costing")};
    m_listing = std::make_unique<Listing>(
        this, kRow, &add, [this](const GetAllCostingArrData &day, int i) { return dayGroup(day, i); },
        [this](const Listing::Request &request) { callGetAllDailyCostingApi(request); });
    // The listing shows the days in the order layoutDays() returns, not in the order the pages
    // brought them.
    m_listing->paging().setLayout([this](const QList<GetAllCostingArrData> &days) { return layoutDays(days); });
    m_listing->place(column);
    core::ui::keepOverRows(m_headerSlot, m_listing->list->scrollArea());
    // The filter icon keeps its room while hidden.
    QSizePolicy keep = m_filterButton->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_filterButton->setSizePolicy(keep);
    // The two conditions differ on purpose: the header needs at least one day under it, while the
    // filter icon needs only a first successful reply. A filter that matches nothing therefore
    // hides the header but leaves the icon, so the user can change the filter again.
    m_listing->alsoShows = [this](const core::Shown &shown) {
        m_headerSlot->setVisible(shown.rows && !m_listing->rows().isEmpty());
        m_filterButton->setVisible(shown.rows && m_isDataLoaded);
    };
    connect(m_listing->add, &QPushButton::clicked, this, &DailyCostingActivity::addDailyCosting);

    keys().attach(this);
    // The shortcut asks for the same right that shows the add button; without the test it would
    // open the form while the button is hidden.
    keys().bind("addDailyCosting", this, [this] {
        if (m_listing->shown().add)
            addDailyCosting();
    });
    // Ctrl+F opens the filter whenever the guard allows: also before the first reply and while
    // viewing is denied.
    keys().bind("openFilter", this, [this] { openFilter(); });

    // Applied once before any reply, after alsoShows is set: with no rows and no data loaded yet,
    // both the header and the filter icon start hidden.
    m_listing->showRights();
    if (core::AppPreferences::getIsShowTutorialForDailyCosting()) {
        // Cleared before the tour starts, so a page closed during the delay does not bring the
        // tour up again next time. The timer is bound to this widget and does not fire once it is
        // gone.
        core::AppPreferences::setIsShowTutorialForForDailyCosting(false);
        QTimer::singleShot(core::Durations::ms(kTutorialDelayMs), this, &DailyCostingActivity::startTutorial);
    }
    m_listing->reload();
}

void DailyCostingActivity::startTutorial()
{
    core::ui::TutorialOverlay::start(
        this,
        {{m_filterButton, QStringLiteral("Here, you can refine your expense data to view specific information."),
          core::ui::TutorialStep::Hole::Rectangle},
         {m_listing->add, QStringLiteral("Here, you can easily track your daily costs."),
          core::ui::TutorialStep::Hole::Oval}});
}

// m_sent is read when a request is built, not when the reload is asked for, so a new filter has to
// be stored before reload() is called. The session is likewise read afresh for each page.
void DailyCostingActivity::callGetAllDailyCostingApi(const Listing::Request &request)
{
    // Every page carries the filter in force.
    GetAllDailyCostingRequestModel model{core::Session::fromPreferences(),
                                         QString::number(request.page),
                                         m_sent.fromDate,
                                         m_sent.toDate,
                                         m_sent.sentItemName(),
                                         m_sent.sentMachineNo()};
    core::Road<GetAllDailyCostingResponseModel> road;
    // Under the dashboard its loader shows; as a page of its own, the screen's.
    if (m_openedFrom != kQuick)
        road.setLoading = [this](bool on) { core::showHostLoader(this, on); };
    road.onSuccess = [this](const GetAllDailyCostingResponseModel &) {
        // Set by a successful reply even if it holds no days, and not cleared afterwards.
        m_isDataLoaded = true;
        // Once more when the reply's days are in: the header shows only over days.
        QTimer::singleShot(0, this, [this] { m_listing->showRights(); });
    };
    // A failed load only ends its loader; the same page can be asked for again.
    road.onError = [](const core::FetchDataException &) {};
    // The retry starts the list over under the filter in force instead of repeating only the page
    // that failed.
    road.onOffline = [this] { core::ui::noInternetDialogNew(this, [this] { m_listing->reload(m_sent.key()); }); };
    m_listing->send<GetAllDailyCostingResponseModel>(
        request, model.getMapData(), [](const GetAllDailyCostingResponseModel &m) { return m.rows; }, road);
}

QWidget *DailyCostingActivity::headerRow()
{
    auto *row = new QWidget(this);
    row->setObjectName(QStringLiteral("header"));
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    const bool rapier = m_khataType == QLatin1String("3");
    // These shares have to stay equal to those in dayGroup(), or the headings drift off their
    // columns. Both layouts add up to 94: "Saree" 8 and "Cut" 7 together take the 15 that "Meter
    // Prod." has otherwise.
    QList<std::pair<QString, int>> cells{{"Sr. No", 13}, {"M.No", 10}, {"DCV", 15}, {"Item", 15}};
    if (rapier)
        cells.append({"Saree", 8});
    cells.append({"Pick", 8});
    cells.append(rapier ? std::pair<QString, int>{"Cut", 7} : std::pair<QString, int>{"Meter Prod.", 15});
    cells.append({"Total Pick", 18});
    int i = 0;
    for (const auto &[text, share] : cells)
        line->addWidget(ui::cell(text, QStringLiteral("headerCell_%1").arg(i++), row, true), share);
    return row;
}

// Builds one day: a date line, a row per machine, the day's total and the month's total. `index`
// is the position shown, not the index into rows(); the object names and endsMonth() depend on
// that.
QWidget *DailyCostingActivity::dayGroup(const GetAllCostingArrData &day, int index)
{
    const QString n = QString::number(index);
    const bool rapier = m_khataType == QLatin1String("3");
    auto *group = new QWidget;
    group->setObjectName(QStringLiteral("day_") + n);
    auto *column = new QVBoxLayout(group);
    column->setContentsMargins(8, 8, 8, 4);
    column->setSpacing(0);

    auto *dateLine = new QHBoxLayout;
    const QDate date = core::DateText::readServiceDate(day.dailyCostingDate);
    // "2024-03-05" is shown as "05 March 2024"; a date that cannot be read is shown as it came.
    auto *dateBox =
        ui::cell(date.isValid() ? english().toString(date, QStringLiteral("dd MMMM yyyy")) : day.dailyCostingDate,
                 QStringLiteral("date_") + n, group);
    // The day's item is taken from its first row. The test for an empty list is needed because
    // first() may not be called on one.
    auto *itemBox = ui::cell(day.expenseData.isEmpty() ? QString() : day.expenseData.first().itemName,
                             QStringLiteral("dayItem_") + n, group);
    dateLine->addWidget(dateBox, 20);
    dateLine->addStretch(54);
    dateLine->addWidget(itemBox, 20);
    column->addLayout(dateLine);

    for (int r = 0; r < day.expenseData.size(); ++r) {
        const GetAllDailyCostingArrData &e = day.expenseData.at(r);
        const QString id = n + u'_' + QString::number(r);
        // The day and the row are captured by value, so a tap does not depend on references into a
        // list that a reload may replace.
        auto *row = new core::ui::TapRow([this, day, e] { openDay(day, e); }, group);
        row->setObjectName(QStringLiteral("row_") + id);
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(0);
        // The same order and shares as in headerRow(); a column changed here has to change there
        // too.
        QList<std::pair<QString, int>> cells{
            {e.itemPrefix + e.serialNumber, 13}, {e.machineNo, 10}, {e.finalDcv, 15}, {e.itemName, 15}};
        if (rapier)
            cells.append({e.saree, 8});
        cells.append({e.pick, 8});
        cells.append(rapier ? std::pair<QString, int>{e.cut, 7} : std::pair<QString, int>{e.meterProduction, 15});
        // The total pick is worked out here from the row's own fields, whereas the other cells
        // show the texts as they were received.
        cells.append({core::NumberText::toShortest(DailyCostingArithmetic::listingTotalPick(
                          e.saree, e.cut, e.pick, e.meterProduction, e.wastage, rapier)),
                      18});
        int c = 0;
        for (const auto &[text, share] : cells) {
            // The machine's name takes up to two lines.
            const int lines = c == 1 ? 2 : 0;
            line->addWidget(ui::cell(text, QStringLiteral("cell_%1_%2").arg(id).arg(c++), row, false, lines), share);
        }
        column->addWidget(row);
    }

    // Returns the line so that the caller can hide it, which the month's total needs. `group` and
    // `column` are captured as pointers and used only while the group is being built.
    auto totalLine = [group, column](const QString &label, const QString &value, const QString &name) {
        auto *line = new QWidget(group);
        line->setObjectName(name + QStringLiteral("Line"));
        auto *l = new QHBoxLayout(line);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        // 61 is the sum of the first five columns and 33 that of the remaining ones, in both
        // layouts; for rapier the latter is 8 + 7 + 18.
        l->addWidget(ui::cell(label, name + QStringLiteral("Label"), line, true), 61);
        l->addWidget(ui::cell(value, name, line, true), 33);
        l->addStretch(6);
        column->addWidget(line);
        return line;
    };
    totalLine(QStringLiteral("Total"), totalText(day.dailyTotal), QStringLiteral("dayTotal_") + n);
    // The line is built for every day and only its visibility differs. Without a readable date the
    // label has no month name.
    QWidget *month = totalLine((date.isValid() ? english().toString(date, QStringLiteral("MMMM")) : QString()) +
                                   QStringLiteral(" Total"),
                               totalText(day.monthlyTotal), QStringLiteral("monthTotal_") + n);
    // A group built when it comes into view knows already whether its month ends with it.
    month->setVisible(endsMonth(index));
    return group;
}

QList<core::ui::ListItem> DailyCostingActivity::layoutDays(const QList<GetAllCostingArrData> &days)
{
    // Grouped by their date and newest first over all pages held: a later page's day that is newer
    // than one shown, or that continues a shown day, takes its place among them.
    m_order.resize(days.size());
    std::iota(m_order.begin(), m_order.end(), 0);
    // Comparing the dates as text works because year, month and day come in that order. The sort
    // is stable, so days of equal date keep the order they arrived in: "2024-03-01", "2024-03-05",
    // "2024-03-01" give the order 1, 0, 2.
    std::stable_sort(m_order.begin(), m_order.end(),
                     [&days](int a, int b) { return days.at(a).dailyCostingDate > days.at(b).dailyCostingDate; });
    QList<core::ui::ListItem> items;
    items.reserve(m_order.size());
    // Each builder keeps the position and looks the day up when it runs, so m_order and the rows
    // have to be those of the latest layout by then.
    for (int position = 0; position < m_order.size(); ++position)
        items.append({[this, position] { return dayGroup(m_listing->rows().at(m_order.at(position)), position); },
                      QString(), m_order.at(position)});
    return items;
}

// The last day held counts as the end of its month until a later page brings an older one. With
// 2024-03-05, 2024-03-01 and 2024-02-28 held, positions 1 and 2 end a month. A position outside
// m_order gives false, which also keeps the lookups below in range.
bool DailyCostingActivity::endsMonth(int position) const
{
    const QList<GetAllCostingArrData> &days = m_listing->rows();
    if (position < 0 || position >= m_order.size())
        return false;
    return position + 1 == m_order.size() ||
        monthOf(days.at(m_order.at(position + 1)).dailyCostingDate) !=
        monthOf(days.at(m_order.at(position)).dailyCostingDate);
}

void DailyCostingActivity::refreshList()
{
    // Keeps the filter in force; the Pull origin marks this as the refresh that shows no loader.
    m_listing->reload(m_sent.key(), QString(), core::ui::PageOrigin::Pull);
}

void DailyCostingActivity::saveFilter(const QString &fromDate, const QString &itemName, const QString &machineNo,
                                      const QString &toDate, bool isSingleDate)
{
    // The values follow the field order of CostingFilter, which differs from the parameter order:
    // toDate comes second here. All four are strings, so a mix-up would still compile.
    m_filter = {fromDate, toDate, itemName, machineNo, isSingleDate};
    m_sent = m_filter;
    m_listing->reload(m_sent.key());
}

void DailyCostingActivity::openFilter()
{
    // The icon and the shortcut both arrive here, so the guard covers both ways in.
    keys().guard().runAtOnce(QStringLiteral("filter"), [this] {
        // The dialog gets m_filter with its place holders intact. Its answer may come after this
        // screen is gone, hence the guarded pointer.
        FilterDialog::open(this, m_filter, [self = QPointer<DailyCostingActivity>(this)](const CostingFilter &f) {
            if (self)
                self->saveFilter(f.fromDate, f.itemName, f.machineNo, f.toDate, f.isSingleDate);
        });
    });
}

void DailyCostingActivity::addDailyCosting()
{
    keys().guard().pushAndWait(
        QStringLiteral("addDailyCosting"), this, [] { return new MultipleCostingActivity; },
        [this](const QVariant &v) {
            // A form closed without a result gives an invalid QVariant, which reads as false, so
            // no request is made.
            if (v.toBool())
                m_listing->reload(m_sent.key());
        });
}

void DailyCostingActivity::openDay(const GetAllCostingArrData &day, const GetAllDailyCostingArrData &row)
{
    // One opening at a time.
    if (m_dayOpen)
        return;
    // Looked up before m_dayOpen is set, so that a missing navigator does not leave the flag set
    // and block later taps.
    core::Navigator *nav = core::Navigator::of(this);
    if (!nav)
        return;
    m_dayOpen = true;
    // The date comes from the tapped row but the item from its day; the listing's rights go along
    // for the form's edit and delete permissions.
    nav->push(new EditMultipleCostingActivity({row.dailyCostingDate, m_listing->rights, day.itemId}),
              [self = QPointer<DailyCostingActivity>(this)](const QVariant &v) {
                  if (!self)
                      return;
                  // Released whatever the result is, since otherwise no further day could be
                  // opened.
                  self->m_dayOpen = false;
                  if (v.toBool())
                      self->m_listing->reload(self->m_sent.key());
              });
}

} // namespace dailyCosting
