/*
 * Shows the home tab: a top bar, a carousel of figures, quick action tiles and a chart, filled
 * from one reply of the service. The first load, a new filter, a refresh and a page that returns
 * true all lead to callGetHomeCountsAPI, which stores an accepted reply in m_data; redraw then
 * copies the state into the widgets. A request serial and a filter generation decide which replies
 * may replace the figures. The khata type, read during construction, decides which panels and
 * tiles exist and which shortcuts act.
 */
#include "shell/HomeFragment.h"
#include "core/ui/pages/PageFrame.h"

#include "core/ui/theme/Theme.h"
#include "core/ui/theme/LookKinds.h"
#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "core/app/Durations.h"
#include "core/keyboard/KeyboardShortcutHandler.h"
#include "core/keyboard/NavigationStateManager.h"
#include "core/nav/Navigator.h"
#include "core/nav/ScreenRegistry.h"
#include "core/prefs/AppPreferences.h"
#include "core/text/DateText.h"
#include "core/ui/pages/TopBar.h"
#include "core/ui/dialogs/ShowInformation.h"
#include "core/ui/dialogs/NoInternetDialog.h"
#include "core/ui/pages/SessionEnd.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/pages/LoaderController.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/theme/SizeConfig.h"
#include "core/ui/pages/TutorialOverlay.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/lists/ScrollAreas.h"
#include "shell/BarGraph.h"
#include "shell/HomeCarousel.h"
#include "shell/HomeFilterDialog.h"
#include "shell/HomeIcons.h"
#include "shell/HomePanels.h"
#include "shell/QuickActionsActivity.h"
#include "shell/ShellWidgets.h"
#include "screens/WarpingScreens.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace shell {

using core::KeyboardShortcutHandler;
using core::NavigationStateManager;

namespace {

// Compared as text with the khata id from the preferences. A match leaves the orders panel alone
// in the carousel, drops two tiles and turns two of the navigate methods into no-ops.
const QString kWarpingUnit = QStringLiteral("6");
// The tutorial waits this long once the tab is on screen (the system asks for 200 microseconds).
constexpr int kTutorialDelayMs = 0;

QWidget *card(QWidget *parent, const QString &name)
{
    auto *w = new QFrame(parent);
    w->setObjectName(name);
    w->setFrameShape(QFrame::StyledPanel);
    core::ui::setGround(w, core::ui::Ground::Surface);
    return w;
}

QLabel *centred(const QString &text, QWidget *parent, const QString &name = QString(), bool bold = false)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    if (bold)
        core::ui::setTextKind(l, core::ui::TextKind::Strong);
    return l;
}

} // namespace

HomeFragment::HomeFragment(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("HomeFragment"));
    // The sizes are taken before anything is built, because the tile row reads blockSizeHorizontal
    // during its construction.
    core::ui::SizeConfig::init(this);
    // Read once. The layout is built for this value and the navigate methods test the same member,
    // so a later change of the preference does not reach a tab that already exists.
    m_khataType = core::AppPreferences::getKhataId();

    auto *column = core::ui::pageColumn(this);
    column->addWidget(getTopBar());

    m_refreshIndicator = new QProgressBar(this);
    m_refreshIndicator->setObjectName(QStringLiteral("refreshIndicator"));
    // A range from 0 to 0 turns the bar into a busy indicator without a percentage.
    m_refreshIndicator->setRange(0, 0);
    m_refreshIndicator->setTextVisible(false);
    m_refreshIndicator->setMaximumHeight(4);
    m_refreshIndicator->hide();
    column->addWidget(m_refreshIndicator);

    m_scroll = core::ui::plainScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("homeScroll"));
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Wheel events over the list arrive at the viewport, not at the scroll area, so eventFilter
    // has to watch the viewport.
    m_scroll->viewport()->installEventFilter(this);
    auto *body = new QWidget(m_scroll);
    auto *list = new QVBoxLayout(body);
    list->setSpacing(12);

    // The carousel: the counts, four panels and the efficiency table, or for a warping unit
    // the warping orders alone. Only the panels of this unit's carousel are built.
    m_carousel = new HomeCarousel(body);
    // Both cards are built for every khata type, also where the carousel does not take them,
    // because redraw writes to their labels without asking whether they are shown. The carousel
    // must exist first, as the cards start out as its children.
    QWidget *countsPage = getGrid();
    QWidget *efficiency = getAddEfficiency();
    const bool warping = m_khataType == kWarpingUnit;
    // The order matters: m_panels is filled in this order and setPages below picks the panels by
    // index, so index 0 is Beam Stock and index 3 is Bhidan, or index 0 is the orders panel of a
    // warping unit.
    const QList<HomePanel::Kind> kinds = warping
        ? QList<HomePanel::Kind>{HomePanel::Kind::WarpingOrders}
        : QList<HomePanel::Kind>{HomePanel::Kind::BeamStock, HomePanel::Kind::GreyStock, HomePanel::Kind::YarnStock,
                                 HomePanel::Kind::Bhidan};
    for (HomePanel::Kind kind : kinds)
        m_panels.append(new HomePanel(kind, m_carousel));
    if (warping) {
        connect(m_panels.first(), &HomePanel::tapped, this, &HomeFragment::openOrders);
        m_carousel->setPages({m_panels.first()});
    } else {
        m_carousel->setPages({countsPage, m_panels.at(0), m_panels.at(1), m_panels.at(2), m_panels.at(3), efficiency});
    }
    // setPages moves the pages it takes to the carousel's inner strip, so a card whose parent is
    // still the carousel was not taken.
    for (QWidget *w : {countsPage, efficiency})
        w->setVisible(w->parentWidget() != m_carousel); // pages the carousel did not take stay hidden
    list->addWidget(m_carousel);
    list->addWidget(getAddAllModulesLayout());

    // The title and the date range fill the same role above the chart; redraw shows one of them at
    // a time.
    m_chartTitle = centred(QString(), body, QStringLiteral("chartTitle"), true);
    list->addWidget(m_chartTitle);
    m_dateRange = getAddDateLayout();
    list->addWidget(m_dateRange);

    m_graph = new BarGraph(body);
    list->addWidget(m_graph);
    list->addStretch(1);
    m_scroll->setWidget(body);
    column->addWidget(m_scroll, 1);

    // The global shortcuts act while this tab is shown in the front route.
    KeyboardShortcutHandler &keys = KeyboardShortcutHandler::instance();
    keys.bind(KeyboardShortcutHandler::onYarnStock, this, [this] { navigateToYarnStock(); });
    keys.bind(KeyboardShortcutHandler::onBeamStock, this, [this] { navigateToBeamStock(); });
    keys.bind(KeyboardShortcutHandler::onBeamLoad, this, [this] { navigateToBeamLoad(); });
    keys.bind(KeyboardShortcutHandler::onEfficiency, this, [this] { navigateToEfficiency(); });
    keys.bind(KeyboardShortcutHandler::onFilter, this, [this] { navigateToFilter(); });
    keys.bind(KeyboardShortcutHandler::onOpenDrawer, this, [this] { openDrawer(); });
    // The destructor sets this back to false, so the flag covers the lifetime of the tab, not its
    // visibility.
    NavigationStateManager::instance().setOnHomeScreen(true);

    initializeData();
    // Draws once from the empty model, so that the count cells are hidden and the efficiency rows
    // carry their dates and shifts before the first reply arrives.
    redraw();
    applySizes();
    // The first load once the tab stands in its place, so that a dialog it opens lies over it.
    QTimer::singleShot(0, this, [this] { callGetHomeCountsAPI(true, m_filter.isFilter); });
}

HomeFragment::~HomeFragment()
{
    NavigationStateManager::instance().setOnHomeScreen(false);
}

// Returns null when this unit's carousel has no panel of that name. redraw depends on this to skip
// the panels that were not built.
HomePanel *HomeFragment::panel(const QString &objectName) const
{
    for (HomePanel *p : m_panels)
        if (p->objectName() == objectName)
            return p;
    return nullptr;
}

QWidget *HomeFragment::getTopBar()
{
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("homeTopBar"));
    core::ui::setBarKind(bar, core::ui::BarKind::Family);
    core::ui::setFamily(bar, core::ui::Colour::HomeBand);
    auto *row = new QHBoxLayout(bar);
    m_menuButton = new QToolButton(bar);
    m_menuButton->setObjectName(QStringLiteral("menuButton"));
    m_menuButton->setIcon(HomeIcons::icon(HomeIcons::Kind::Menu, core::ui::colour(core::ui::Colour::OnDark)));
    m_menuButton->setToolTip(QStringLiteral("Menu (F1)"));
    m_filterButton = new QToolButton(bar);
    m_filterButton->setObjectName(QStringLiteral("filterButton"));
    m_filterButton->setIcon(HomeIcons::icon(HomeIcons::Kind::Funnel, core::ui::colour(core::ui::Colour::OnDark)));
    m_filterButton->setToolTip(QStringLiteral("Filter (Ctrl+F)"));
    for (QToolButton *b : {m_menuButton, m_filterButton}) {
        b->setAutoRaise(true);
        b->setIconSize(QSize(24, 24));
        b->setFocusPolicy(Qt::NoFocus);
    }
    auto *title = new QLabel(QStringLiteral("Home"), bar);
    title->setObjectName(QStringLiteral("title"));
    row->addWidget(m_menuButton);
    row->addStretch(1);
    row->addWidget(title);
    row->addStretch(1);
    row->addWidget(m_filterButton);
    core::ui::onSingleTap(m_menuButton, this, [this] { openDrawer(); });
    core::ui::onSingleTap(m_filterButton, this, [this] { navigateToFilter(); });
    core::ui::followWindowHeight(bar, 0.12);
    return bar;
}

// Builds four cells in two rows and keeps their value labels in m_countValues. redraw fills them
// by index, so the order of the labels here must match the order of its list of counts.
QWidget *HomeFragment::getGrid()
{
    // The first row of the reply's counts; the row's own pager never moves, so only it shows.
    auto *page = card(m_carousel, QStringLiteral("countsPage"));
    auto *grid = new QGridLayout(page);
    static const char *const labels[] = {"Total Expense", "Total Expense Till Now", "Total Month Meter Production",
                                         "Total Pick"};
    for (int i = 0; i < 4; ++i) {
        auto *cell = new QWidget(page);
        auto *cellColumn = new QVBoxLayout(cell);
        auto *label = centred(QString::fromLatin1(labels[i]), cell, QStringLiteral("countLabel_%1").arg(i));
        auto *value = centred(QString(), cell, QStringLiteral("countValue_%1").arg(i), true);
        cellColumn->addWidget(label);
        cellColumn->addWidget(value);
        // The row is i / 2 and the column i % 2, so cell 2, the month's meter production, lands in
        // row 1, column 0.
        grid->addWidget(cell, i / 2, i % 2);
        m_countValues.append(value);
    }
    return page;
}

// Builds a header row and four empty rows. The header labels are stored in m_efficiencyCells as
// well, so that its row numbers equal those of the grid.
QWidget *HomeFragment::getAddEfficiency()
{
    auto *page = card(m_carousel, QStringLiteral("efficiencyTable"));
    auto *column = new QVBoxLayout(page);
    column->addWidget(centred(QStringLiteral("Efficiency"), page, QStringLiteral("efficiencyTitle"), true));
    auto *grid = new QGridLayout;
    column->addLayout(grid, 1);
    const QStringList header{QStringLiteral("Date"), QStringLiteral("Shift"), QStringLiteral("Efficiency"),
                             QStringLiteral("Actual Eff.")};
    for (int r = 0; r < 5; ++r) {
        QList<QLabel *> row;
        for (int c = 0; c < 4; ++c) {
            auto *l = centred(r == 0 ? header.at(c) : QString(), page, QStringLiteral("efficiency_%1_%2").arg(r).arg(c),
                              r == 0);
            grid->addWidget(l, r, c);
            row.append(l);
        }
        m_efficiencyCells.append(row);
    }
    return page;
}

// `icon` must be the int value of a HomeIcons::Kind, as it is cast back to that type here. The
// tile starts as a child of the tab and moves to the card when its row is added there.
QToolButton *HomeFragment::tile(const QString &name, const QString &label, int icon)
{
    auto *b = new CircleTile(label, 56, this);
    b->setObjectName(name);
    b->setIcon(HomeIcons::icon(HomeIcons::Kind(icon), core::ui::colour(core::ui::Colour::HomeTileInk)));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QWidget *HomeFragment::getAddAllModulesLayout()
{
    auto *box = card(this, QStringLiteral("modulesCard"));
    auto *column = new QVBoxLayout(box);
    auto *heading = new QHBoxLayout;
    auto *quick = new QLabel(QStringLiteral("Quick Actions"), box);
    core::ui::setTextKind(quick, core::ui::TextKind::Strong);
    auto *viewAll = new QPushButton(QStringLiteral("View All"), box);
    viewAll->setObjectName(QStringLiteral("viewAll"));
    core::ui::setButtonKind(viewAll, core::ui::ButtonKind::Text);
    viewAll->setFocusPolicy(Qt::NoFocus);
    heading->addWidget(quick);
    heading->addStretch(1);
    heading->addWidget(viewAll);
    column->addLayout(heading);
    core::ui::onSingleTap(viewAll, this, [this] {
        if (core::Navigator *nav = core::Navigator::of(this))
            nav->push(new QuickActionsActivity(QStringLiteral("Home")));
    });

    auto *tiles = new QHBoxLayout;
    QToolButton *yarn =
        tile(QStringLiteral("yarnStockTile"), QStringLiteral("Yarn Stock"), int(HomeIcons::Kind::YarnStock));
    QToolButton *beam =
        tile(QStringLiteral("beamStockTile"), QStringLiteral("Beam Stock"), int(HomeIcons::Kind::BeamStock));
    // Yarn Stock acts on the plain click, while the other tiles go through onSingleTap; each of
    // them ends in guardedPage.
    connect(yarn, &QToolButton::clicked, this, &HomeFragment::navigateToYarnStock);
    core::ui::onSingleTap(beam, this, [this] { navigateToBeamStock(); });
    if (m_khataType == kWarpingUnit) {
        // A warping unit: Yarn Stock and Beam Stock, centred, with a gap between them.
        tiles->addStretch(1);
        tiles->addWidget(yarn);
        // The gap is worked out once at construction and does not follow later changes of the
        // window size.
        tiles->addSpacing(int(core::ui::SizeConfig::blockSizeHorizontal * 5));
        tiles->addWidget(beam);
        tiles->addStretch(1);
    } else {
        QToolButton *load =
            tile(QStringLiteral("beamLoadTile"), QStringLiteral("Beam Load"), int(HomeIcons::Kind::BeamLoad));
        QToolButton *eff =
            tile(QStringLiteral("efficiencyTile"), QStringLiteral("Efficiency"), int(HomeIcons::Kind::Efficiency));
        core::ui::onSingleTap(load, this, [this] { navigateToBeamLoad(); });
        core::ui::onSingleTap(eff, this, [this] { navigateToEfficiency(); });
        // A stretch before each tile and one after the last share the free width equally: four
        // tiles, five gaps.
        for (QToolButton *t : {yarn, beam, load, eff}) {
            tiles->addStretch(1);
            tiles->addWidget(t);
        }
        tiles->addStretch(1);
    }
    // Adding the row to the card's column gives the tiles the card as their parent.
    column->addLayout(tiles);
    return box;
}

QWidget *HomeFragment::getAddDateLayout()
{
    auto *box = card(this, QStringLiteral("dateRange"));
    auto *row = new QHBoxLayout(box);
    // Adds an icon and a label to the row and returns the label. The two calls stand either side
    // of the stretch, which puts the start date at the left and the end date at the right.
    auto entry = [box, row](const QString &name) {
        auto *icon = new QLabel(box);
        icon->setPixmap(
            HomeIcons::icon(HomeIcons::Kind::Calendar, core::ui::colour(core::ui::Colour::Icon)).pixmap(20, 20));
        auto *text = new QLabel(box);
        text->setObjectName(name);
        row->addWidget(icon);
        row->addWidget(text);
        return text;
    };
    m_rangeStart = entry(QStringLiteral("rangeStart"));
    row->addStretch(1);
    m_rangeEnd = entry(QStringLiteral("rangeEnd"));
    return box;
}

// Writes m_data, m_filter and m_isDataLoaded into the widgets and changes none of them, so it can
// be called again after any change of state. The labels, the panels and the graph must exist,
// which is why the constructor calls it only after building the page.
void HomeFragment::redraw()
{
    const HomeResponseModel &d = m_data;
    // Counts
    const bool hasCounts = !d.arrFinal.isEmpty();
    // Without a row an empty model stands in, so the list still has four entries and counts.at(i)
    // stays in range.
    const GetFinalArrData first = hasCounts ? d.arrFinal.first() : GetFinalArrData();
    const QStringList counts{first.totalExpensesOfCurrentMonth, first.totalExpensesTillNow,
                             first.totalCurrentMonthMeterProduction, first.totalCurrentMonthTotalPick};
    for (int i = 0; i < m_countValues.size(); ++i) {
        m_countValues.at(i)->setText(counts.at(i));
        // The parent of a value label is its cell, so the caption disappears together with the
        // value.
        m_countValues.at(i)->parentWidget()->setVisible(hasCounts);
    }

    // Efficiency: today's shifts, then the month's
    const QString today = core::DateText::toDisplayText(QDate::currentDate());
    // The first two rows carry the local date at the time of drawing; the month's name in the
    // other two comes from the reply.
    const QStringList rows[] = {
        {today, QStringLiteral("Day"), d.totalEfficiencyAverageDay, d.totalActualEfficiencyAverageDay},
        {today, QStringLiteral("Night"), d.totalEfficiencyAverageNight, d.totalActualEfficiencyAverageNight},
        {d.strMonthName, QStringLiteral("Day"), d.totalEfficiencyAverageMonthlyDay,
         d.totalActualEfficiencyAverageMonthlyDay},
        {d.strMonthName, QStringLiteral("Night"), d.totalEfficiencyAverageMonthlyNight,
         d.totalActualEfficiencyAverageMonthlyNight},
    };
    // Row 0 of the cells is the header, hence r + 1: rows[2], the month's day shift, goes to grid
    // row 3.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            m_efficiencyCells.at(r + 1).at(c)->setText(rows[r].at(c));

    // Panels
    if (HomePanel *p = panel(QStringLiteral("beamStockPanel")))
        p->getAddBeamStockDataLayout(d.arrBeamStockReportForHome);
    if (HomePanel *p = panel(QStringLiteral("greyStockPanel")))
        p->getAddGreyStockDataLayout(d.arrGreyStockData);
    if (HomePanel *p = panel(QStringLiteral("yarnStockPanel")))
        p->getAddYarnStockDataLayout(d.arrReportYarnData);
    if (HomePanel *p = panel(QStringLiteral("bhidanPanel")))
        p->getAddBhidanListLayout(d.arrBhidanList);
    if (HomePanel *p = panel(QStringLiteral("warpingOrderPanel")))
        p->getWarpingOrderLayout(d.arrWarpingOrderListing, m_isDataLoaded);

    // Chart heading: the service's title without a filter, the filter's dates with one
    const bool filtered = m_filter.isFilter != QLatin1String("0");
    // The title is set even while a filter hides it, so it is right again as soon as the filter is
    // cleared.
    m_chartTitle->setText(d.chartTitle);
    m_chartTitle->setVisible(!filtered);
    m_dateRange->setVisible(filtered);
    const QString none = QStringLiteral("Select Date");
    // The second argument is the text to show when the filter has no date for that end.
    m_rangeStart->setText(core::DateText::showServiceDate(m_filter.startDate, none));
    m_rangeEnd->setText(core::DateText::showServiceDate(m_filter.endDate, none));

    m_graph->setData(d.arrCharts, d.flagNoData, d.flagNoDataMessage);
}

// Takes the sizes afresh and gives the carousel 32 percent of the height and the chart 38 percent,
// each with a lower limit. A height of 1000 gives 320 and 380; at 500 the shares would be 160 and
// 190, so the limits of 200 and 220 apply.
void HomeFragment::applySizes()
{
    core::ui::SizeConfig::init(this);
    const double h = core::ui::SizeConfig::screenHeight;
    m_carousel->setFixedHeight(std::max(200, int(h * 0.32)));
    m_graph->setFixedHeight(std::max(220, int(h * 0.38)));
}

void HomeFragment::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applySizes();
}

void HomeFragment::initializeData()
{
    // Offered once: the flag is cleared as soon as the tutorial is scheduled.
    if (!core::AppPreferences::getIsShowTutorialForHome())
        return;
    core::AppPreferences::setIsShowTutorialForHome(false);
    // Stays set until the tutorial really starts. A tab that is not visible yet, as during
    // construction, schedules nothing here and leaves the start to showEvent.
    m_tutorialPending = true;
    if (isVisible())
        QTimer::singleShot(core::Durations::ms(kTutorialDelayMs), this, &HomeFragment::startTutorial);
}

void HomeFragment::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Scheduled at each show while the tutorial is pending, since the tab may be hidden again
    // before the timer fires.
    if (m_tutorialPending)
        QTimer::singleShot(core::Durations::ms(kTutorialDelayMs), this, &HomeFragment::startTutorial);
}

void HomeFragment::startTutorial()
{
    // More than one timer can be under way. The first to find the tab visible clears the flag and
    // the later ones stop here; if the tab is hidden, the flag stays set for the next show.
    if (!m_tutorialPending || !isVisible())
        return;
    m_tutorialPending = false;
    core::ui::TutorialOverlay::start(
        this,
        {
            {m_menuButton, QStringLiteral("There is our Menu, you can see several things on it")},
            {m_filterButton,
             QStringLiteral("By tapping a filter, you can refine your results and find what you "
                            "need more easily.")},
            {m_graph, QStringLiteral("You can see the last 6 months expenses and meter production on the graph")},
        });
}

void HomeFragment::callGetHomeCountsAPI(bool showLoader, const QString &isFilter)
{
    // The caller's isFilter goes into a copy, so a load does not alter the filter that redraw
    // reads.
    HomeFilter sent = m_filter;
    sent.isFilter = isFilter;
    const GetHomeRequestModel model = GetHomeRequestModel::from(core::Session::fromPreferences(), sent);
    // The serial orders the requests by the time they were sent, and the generation tells under
    // which filter they were made. Both are captured by value, so each reply is judged by its own
    // request.
    const quint64 serial = ++m_loadSerial;
    const quint64 generation = m_filterGeneration;

    core::Road<HomeResponseModel> road;
    // For a quiet load the road's loading callback is replaced; otherwise its default stays in
    // place.
    if (!showLoader)
        road.setLoading = core::ui::withoutLoader();
    road.onOffline = [this] { core::ui::noInternetDialogNew(this); };
    // Whatever the status, the tab has heard from the service; a reply made for another filter,
    // or older than the figures shown, changes nothing.
    auto current = [this, serial, generation] {
        // Set before the reply is judged, so even an outdated one ends the state of not having
        // heard anything, which redraw passes to the warping orders panel.
        m_isDataLoaded = true;
        // If requests 3 and 4 are sent and reply 4 arrives first, m_appliedSerial becomes 4 and
        // reply 3 fails 3 > 4. If the filter changed after sending, the generations differ and the
        // reply is dropped whatever its serial.
        return generation == m_filterGeneration && serial > m_appliedSerial;
    };
    road.onSuccess = [this, current, serial](const HomeResponseModel &m) {
        // An outdated reply still redraws, because current() may just have changed m_isDataLoaded.
        if (!current()) {
            redraw();
            return;
        }
        // Only an applied success moves this on. A refused or failed request therefore does not
        // block an earlier one whose good reply is still to come.
        m_appliedSerial = serial;
        m_data = m;
        core::AppPreferences::setPermissionMsg(m.permissionMessage);
        redraw();
    };
    road.onRefused = [this, current](const HomeResponseModel &m) {
        // The message is shown only when the refusal belongs to the current filter and is newer
        // than the figures; the figures themselves stay.
        if (current())
            core::ui::showInformationDialog(this, m.message);
        redraw();
    };
    road.onOtherStatus = [this, current](const HomeResponseModel &) {
        // Called only for its effect on m_isDataLoaded; the answer is not needed, since no figures
        // are replaced here.
        current();
        redraw();
    };
    road.onSessionEnded = [this](const HomeResponseModel &) {
        m_isDataLoaded = true;
        core::ui::gotoLoginPage(this);
    };
    // A failed load keeps the figures and says nothing.
    road.onError = [](const core::FetchDataException &) {};
    core::send<HomeResponseModel>(this, core::Constant::usersEndpoint(), model.getMapData(), road);
}

// Takes the dates from the filter dialog; two empty texts come from its reset. The generation must
// rise before the load, so that the new request carries the new number and replies still under way
// no longer match. redraw runs first to change the chart heading at once, while the old figures
// stay until the reply.
void HomeFragment::saveFilter(const QString &startDate, const QString &endDate)
{
    m_filter = HomeFilter::of(startDate, endDate);
    ++m_filterGeneration;
    redraw();
    callGetHomeCountsAPI(true, m_filter.isFilter);
}

void HomeFragment::refreshList()
{
    // One turn of the wheel can send many events; those that come during the wait are dropped, so
    // they lead to a single load.
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    m_refreshIndicator->show();
    // The indicator covers only this delay: it is hidden before the request is sent, and the load
    // then runs without the loader. Having `this` as context stops the timer from firing once the
    // tab is destroyed.
    QTimer::singleShot(core::Durations::ms(core::Durations::pullToRefresh), this, [this] {
        m_refreshPending = false;
        m_refreshIndicator->hide();
        callGetHomeCountsAPI(false, m_filter.isFilter);
    });
}

void HomeFragment::openDrawer()
{
    // The tab does not hold the drawer itself; it only asks through the signal, for the menu
    // button and the shortcut alike.
    Q_EMIT openDrawerRequested();
}

void HomeFragment::navigateToFilter()
{
    NavigationStateManager::instance().runAtOnce(QStringLiteral("filter"), [this] {
        // The dialog's callback may run after the tab has gone. The QPointer is null by then and
        // the chosen dates are dropped.
        QPointer<HomeFragment> self(this);
        auto *dialog = new HomeFilterDialog(
            [self](const QString &start, const QString &end) {
                if (self)
                    self->saveFilter(start, end);
            },
            m_filter.startDate, m_filter.endDate);
        core::ui::showSafeDialog(this, dialog, false);
    });
}

// Opens a registered page under the name `action` and waits for its result. True makes the tab
// load again, under the filter in force at that moment; other results leave the figures alone. The
// builder captures copies of the class name and title, so it does not depend on the caller's
// arguments.
void HomeFragment::guardedPage(const QString &action, const QString &className, const QString &title)
{
    NavigationStateManager::instance().pushAndWait(
        action, this, [className, title] { return core::ScreenRegistry::build(className, title); },
        [this](const QVariant &v) {
            if (v.toBool())
                callGetHomeCountsAPI(true, m_filter.isFilter);
        });
}

void HomeFragment::navigateToYarnStock()
{
    guardedPage(QStringLiteral("yarnStock"), QStringLiteral("MenuYarnStockListing"), QStringLiteral("Yarn Stock"));
}

void HomeFragment::navigateToBeamStock()
{
    guardedPage(QStringLiteral("beamStock"), QStringLiteral("BeamStockMainActivity"), QStringLiteral("Beam Stock"));
}

void HomeFragment::navigateToBeamLoad()
{
    // A warping unit has no Beam Load tile, and so no shortcut for it either.
    if (m_khataType == kWarpingUnit)
        return;
    guardedPage(QStringLiteral("beamLoad"), QStringLiteral("BeamLoadParentPageActivity"), QStringLiteral("Beam Load"));
}

void HomeFragment::navigateToEfficiency()
{
    // The shortcut is bound for every khata type, so the check has to stand here as well as in the
    // choice of tiles.
    if (m_khataType == kWarpingUnit)
        return;
    guardedPage(QStringLiteral("efficiency"), QStringLiteral("EfficiencyMainActivity"), QStringLiteral("Efficiency"));
}

// Connected to the orders panel, which only a warping unit has. It pushes through the navigator
// directly, not through guardedPage, because the page needs an argument saying that it was opened
// from Home. A true result reloads the figures here too.
void HomeFragment::openOrders()
{
    core::Navigator *nav = core::Navigator::of(this);
    if (!nav)
        return;
    nav->push(core::ScreenRegistry::build(screens::OrdersListingActivity, QStringLiteral("Warping Orders"),
                                          screens::OrdersListingArgs{screens::OpenedFrom::Home}),
              core::guarded(this, [this](const QVariant &v) {
                  if (v.toBool())
                      callGetHomeCountsAPI(true, m_filter.isFilter);
              }));
}

bool HomeFragment::eventFilter(QObject *watched, QEvent *event)
{
    // Scrolling up at the top of the list stands for the pull-down refresh.
    if (watched == m_scroll->viewport() && event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        QScrollBar *bar = m_scroll->verticalScrollBar();
        // A positive y is a turn upwards. When the whole list fits the window, the bar always
        // stands at its minimum, so each upward turn asks for a refresh.
        if (wheel->angleDelta().y() > 0 && bar->value() == bar->minimum())
            refreshList();
    }
    // The wheel event is passed on in either case, so the refresh does not take the scrolling away
    // from the list.
    return QWidget::eventFilter(watched, event);
}

} // namespace shell
