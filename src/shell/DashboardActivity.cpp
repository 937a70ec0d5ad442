#include "shell/DashboardActivity.h"
#include "core/ui/pages/PageFrame.h"

#include "core/ui/pages/RoundedFrame.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/api/Logger.h"
#include "core/keyboard/BackKeyHandler.h"
#include "core/keyboard/NavigationStateManager.h"
#include "core/nav/Navigator.h"
#include "core/nav/ScreenRegistry.h"
#include "core/prefs/AppPreferences.h"
#include "core/platform/PushRegistration.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/pages/LoaderController.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/buttons/FloatingButtons.h"
#include "core/ui/lists/PagedListView.h"
#include "core/ui/pages/SideDrawer.h"
#include "core/ui/buttons/SingleTap.h"
#include "shell/HomeFragment.h"
#include "shell/MenuActivity.h"
#include "shell/QuickActionsActivity.h"
#include "shell/ShellWidgets.h"
#include "screens/BookScreens.h"
#include "screens/DailyCostingScreens.h"
#include "screens/ExpenseScreens.h"
#include "screens/FormulaScreens.h"
#include "screens/StockScreens.h"
#include "screens/WarpingScreens.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>
#include <QSizePolicy>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace shell {

using core::AppPreferences;

namespace {

const QString kHome = QStringLiteral("HomeFragment");
const QString kOrders = QStringLiteral("OrdersFragment");
const QString kFormula = QStringLiteral("FormulaFragment");
const QString kCosting = QStringLiteral("CostingFragment");
const QString kBooks = QStringLiteral("YarnStockFragment");
const QString kExpenses = QStringLiteral("ExpensesFragment");
const QString kDailyCosting = QStringLiteral("Daily Costing");
// The object name of the kit's round add button (core::ui::roundAddButton), on every tab.
const QString kAddButton = QStringLiteral("addButton");

struct TabRow
{
    QString name;
    bool warping;      // shown for khata type "6"
    bool other;        // shown for every other khata type
    const char *icon;  // "<icon>_active.png" / "<icon>_inactive.png"
    const char *label; // the tab's tool tip: the bar shows icons only
};

const QList<TabRow> &tabTable()
{
    static const QList<TabRow> rows{
        {kHome, true, true, "home", "Home"},
        {kOrders, true, false, "order", "Orders"},
        {kFormula, true, true, "formula", "Formula"},
        {kCosting, true, false, "costing", "Costing"},
        {kBooks, false, true, "book", "Books"},
        {kExpenses, false, true, "expenses", "Company Expenses"},
        {kDailyCosting, false, true, "cash", "Daily Costing"},
    };
    return rows;
}

QString asset(const char *icon, bool current)
{
    return QStringLiteral("assets/images/%1_%2.png")
        .arg(QLatin1String(icon), current ? QLatin1String("active") : QLatin1String("inactive"));
}

// The tab's icon, with the dot under it when the tab is current.
QIcon tabIcon(const QString &assetName, bool current)
{
    const QPixmap glyph =
        core::ui::icon(assetName, core::ui::colour(current ? core::ui::Colour::CurrentTab : core::ui::Colour::Ink))
            .pixmap(40, 40);
    QPixmap pm(40, 52);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawPixmap(0, 0, glyph);
    if (current) {
        p.setPen(Qt::NoPen);
        p.setBrush(core::ui::colour(core::ui::Colour::CurrentTab));
        p.drawEllipse(QPointF(20, 47), 3, 3);
    }
    return QIcon(pm);
}

} // namespace

DashboardActivity::DashboardActivity(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DashboardActivity"));
    setAutoFillBackground(true);
    // The shell is never closed by going back.
    core::BackKeyHandler::setRefusesBack(this);

    auto *column = core::ui::pageColumn(this);
    m_body = new QWidget(this);
    m_body->setObjectName(QStringLiteral("body"));
    m_bodyLayout = new QVBoxLayout(m_body);
    m_bodyLayout->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_body, 9);
    m_bar = new QWidget(this);
    m_bar->setObjectName(QStringLiteral("bottomBar"));
    column->addWidget(m_bar, 1);

    // A round button of the dark family, drawn by the kit; it opens the quick actions.
    m_info = new core::ui::RoundedIconButton(core::ui::Colour::Action, 28, 56, this);
    m_info->setObjectName(QStringLiteral("infoButton"));
    m_info->setIcon(core::ui::icon(QStringLiteral("info"), core::ui::colour(core::ui::Colour::OnDark)));
    m_info->setIconSize(QSize(32, 32));
    m_info->setToolTip(QStringLiteral("Quick Actions"));

    connect(m_info, &QToolButton::clicked, this, &DashboardActivity::openEndDrawer);
    m_info->installEventFilter(this);

    m_drawer = new core::ui::SideDrawer(core::ui::SideDrawer::Side::Start, this);
    m_drawer->setPanelFactory([] { return new MenuActivity; }, 65);
    m_drawer->setWidthBasis(core::ui::SideDrawer::Basis::ScreenHeight);
    m_endDrawer = new core::ui::SideDrawer(core::ui::SideDrawer::Side::End, this);
    m_endDrawer->setPanelFactory([] { return new QuickActionsActivity; }, 90);

    m_loader = core::ui::loaderOver(m_body);
    m_bodyLoader = core::ui::LoaderController::makeScope(m_body);
    m_loader->follow(*m_bodyLoader);

    // Start: the session check runs once the shell is on the navigator; the keyboard shortcuts
    // of the home tab stay silent until the home tab turns them on.
    QTimer::singleShot(0, this, &DashboardActivity::validateAuthData);
    core::NavigationStateManager::instance().setOnHomeScreen(false);
    m_khataType = AppPreferences::getKhataId();
    getBottomBar();
    core::platform::getPlayerId();
    addNewScreen(kHome, [this] { return newHome(); });
}

QStringList DashboardActivity::tabsFor(const QString &khataType)
{
    const bool warping = khataType == QLatin1String("6");
    QStringList names;
    for (const TabRow &row : tabTable())
        if (warping ? row.warping : row.other)
            names << row.name;
    return names;
}

QStringList DashboardActivity::shownTabs() const
{
    QStringList names;
    for (const Tab &tab : m_tabs)
        names << tab.name;
    return names;
}

void DashboardActivity::validateAuthData()
{
    if (!AppPreferences::getSessionToken().isEmpty() && !AppPreferences::getUserId().isEmpty())
        return;
    core::Log::print(QStringLiteral("CRITICAL AUTH DATA MISSING - Redirecting to login"));
    AppPreferences::clearAuthData();
    // Nothing is left to go back to.
    if (core::Navigator *nav = core::Navigator::of(this))
        if (QWidget *login = core::Navigator::buildRoute(QStringLiteral("/loginActivity")))
            nav->pushAndRemoveUntil(login);
}

void DashboardActivity::getBottomBar()
{
    delete m_bar->layout();
    for (Tab &tab : m_tabs)
        delete tab.button;
    m_tabs.clear();
    auto *row = new QHBoxLayout(m_bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (const TabRow &r : tabTable()) {
        if (!(m_khataType == QLatin1String("6") ? r.warping : r.other))
            continue;
        Tab tab;
        tab.name = r.name;
        tab.activeIcon = asset(r.icon, true);
        tab.inactiveIcon = asset(r.icon, false);
        tab.active = tabIcon(tab.activeIcon, true);
        tab.inactive = tabIcon(tab.inactiveIcon, false);
        auto *b = new QToolButton(m_bar);
        b->setObjectName(QStringLiteral("tab_") + r.name);
        b->setToolTip(QString::fromLatin1(r.label));
        b->setAutoRaise(true);
        b->setIconSize(QSize(32, 42));
        // Each cell takes an equal share of the width: a quarter for four tabs, a fifth for five.
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
        const QString name = r.name;
        core::ui::onSingleTap(b, this, [this, name] { tapTab(name); });
        row->addWidget(b, 1);
        tab.button = b;
        m_tabs << tab;
    }
    refreshBar();
}

void DashboardActivity::refreshBar()
{
    for (Tab &tab : m_tabs) {
        const bool current = tab.name == m_currentScreen;
        tab.button->setIcon(current ? tab.active : tab.inactive);
        tab.button->setProperty("iconAsset", current ? tab.activeIcon : tab.inactiveIcon);
        tab.button->setProperty("current", current);
    }
}

QWidget *DashboardActivity::newHome()
{
    auto *home = new HomeFragment(m_body);
    connect(home, &HomeFragment::openDrawerRequested, this, &DashboardActivity::openDrawer);
    return home;
}

void DashboardActivity::tapTab(const QString &name)
{
    using core::ScreenRegistry;
    if (name == kHome) {
        addNewScreen(name, [this] { return newHome(); });
    } else if (name == kOrders) {
        addNewScreen(name,
                     [] { return ScreenRegistry::build(screens::OrdersListingActivity, QStringLiteral("Orders")); });
    } else if (name == kFormula) {
        // The khata type at the moment of the tap decides.
        if (m_khataType == QLatin1String("6"))
            addNewScreen(name, [] {
                return ScreenRegistry::build(screens::UnitWarpingFormulaListingActivity, QStringLiteral("Formula"));
            });
        else
            addNewScreen(name,
                         [] { return ScreenRegistry::build(screens::MainListingActivity, QStringLiteral("Formula")); });
    } else if (name == kCosting) {
        addNewScreen(name,
                     [] { return ScreenRegistry::build(screens::CostingListingActivity, QStringLiteral("Costing")); });
    } else if (name == kBooks) {
        addNewScreen(name, [] { return ScreenRegistry::build(screens::BookListingFragment, QStringLiteral("Books")); });
    } else if (name == kExpenses) {
        addNewScreen(name, [] { return ScreenRegistry::build(screens::GetAllExpenses, QStringLiteral("Expenses")); });
    } else if (name == kDailyCosting) {
        addNewScreen(
            name, [] { return ScreenRegistry::build(screens::DailyCostingActivity, QStringLiteral("Daily Costing")); });
    }
}

void DashboardActivity::addNewScreen(const QString &name, const std::function<QWidget *()> &build)
{
    const bool same = m_widParentScreen && name == m_currentScreen;
    m_currentScreen = name;
    if (!same) {
        QWidget *screen = nullptr;
        {
            const core::ui::LoaderController::Building building(m_bodyLoader);
            screen = build();
        }
        // A stand-in page has no way back of its own inside the body.
        if (QWidget *back = screen->findChild<QWidget *>(QStringLiteral("placeholderBack")))
            back->hide();
        if (QWidget *old = m_widParentScreen) {
            m_bodyLayout->removeWidget(old);
            old->hide();
            old->deleteLater();
            // What the tab that was left still waits for no longer holds the body.
            isLoaderShow(false);
        }
        // A tab body with a menu icon of its own asks for the drawer by this signal.
        if (screen->metaObject()->indexOfSignal("openDrawerRequested()") >= 0)
            connect(screen, SIGNAL(openDrawerRequested()), this, SLOT(openDrawer()));
        screen->setParent(m_body);
        m_bodyLayout->addWidget(screen);
        screen->show();
        m_widParentScreen = screen;
        placeInfoButton();
    }
    refreshBar();
}

void DashboardActivity::isLoaderShow(bool show)
{
    m_isShowLoader = show;
    m_bodyLoader->setLoading(show);
}

void DashboardActivity::openDrawer()
{
    m_endDrawer->close();
    m_drawer->open();
}

void DashboardActivity::openEndDrawer()
{
    m_drawer->close();
    m_endDrawer->open();
}

void DashboardActivity::placeInfoButton()
{
    // The info button floats at the body's lower right, or just above the tab's own round add
    // button where the tab shows one. The add buttons are watched, as they come and go with the
    // tab's rights, and so are the widgets that hold them inside the tab: a page that holds an
    // add button may give way to another with its own (the formula hub's and the books' pages).
    QWidget *add = nullptr;
    if (m_widParentScreen) {
        for (QAbstractButton *button : m_widParentScreen->findChildren<QAbstractButton *>(kAddButton)) {
            button->installEventFilter(this);
            for (QWidget *holder = button->parentWidget(); holder && holder != m_widParentScreen;
                 holder = holder->parentWidget())
                holder->installEventFilter(this);
            if (!add && button->isVisibleTo(this))
                add = button;
        }
    }
    const InfoFloat want = add ? InfoFloat::AboveAdd : InfoFloat::AtFoot;
    if (want != m_infoFloat || add != m_infoBelow) {
        m_infoBelow = add;
        m_infoFloat = want;
        if (add)
            core::ui::floatAbove(m_info, add);
        else
            core::ui::floatAtFoot(m_info, core::ui::kFootMargin, m_body);
    }
    m_info->raise();
    // An open drawer stays above the button, also when the shell is hidden under a page: its
    // children show again (and the add buttons move this one) before the drawer does.
    if (m_drawer->isVisibleTo(this))
        m_drawer->raise();
    if (m_endDrawer->isVisibleTo(this))
        m_endDrawer->raise();
    if (m_isShowLoader)
        m_loader->raise();
    leaveRoomForInfo();
}

void DashboardActivity::leaveRoomForInfo()
{
    // The tab's lists leave room under their last row for the buttons that float over them, so
    // that the last card's icons can be scrolled clear of the info button too.
    if (!m_widParentScreen)
        return;
    const QRect place = m_info->geometry();
    for (core::ui::PagedListView *view : m_widParentScreen->findChildren<core::ui::PagedListView *>()) {
        if (!view->isVisibleTo(this))
            continue;
        const QRect r(view->mapTo(this, QPoint(0, 0)), view->size());
        if (r.left() >= place.right() || r.right() <= place.left() || r.bottom() <= place.top())
            continue;
        const int room = r.bottom() - place.top() + core::ui::kFootMargin;
        if (room > view->bottomSpace())
            view->setBottomSpace(room);
    }
}

bool DashboardActivity::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
        if (watched == m_info)
            leaveRoomForInfo();
        else if (watched->objectName() == kAddButton)
            placeInfoButton();
        break;
    case QEvent::ChildAdded:
    case QEvent::ChildRemoved:
        // A page that comes or goes under a holder of an add button: looked at once it is built.
        if (watched != m_info && !m_lookPending) {
            m_lookPending = true;
            QTimer::singleShot(0, this, [this] {
                m_lookPending = false;
                placeInfoButton();
            });
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void DashboardActivity::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeInfoButton();
}

} // namespace shell
