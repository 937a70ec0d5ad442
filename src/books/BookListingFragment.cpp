/*
 * Hosts the two book lists, Groups and Personal, under one bar with a search field, and keeps only
 * the list in view. Tabs and shortcut keys pass through one navigation guard to changePage(),
 * which slides the PageSwipe; the swipe's callback then calls showPage() to replace m_current. A
 * settled search goes to m_current as a load from its first page. The view right from the
 * permission reply decides whether the search icon and Cancel are offered.
 */
#include "books/BookListingFragment.h"

#include "books/BookMasterListing.h"
#include "books/BookModels.h"
#include "core/app/Durations.h"
#include "core/api/Constant.h"
#include "core/api/Logger.h"
#include "core/api/Road.h"
#include "core/keyboard/NavigationStateManager.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/text/LineEditFilter.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/fields/SearchField.h"
#include "core/ui/pages/SideDrawer.h"
#include "core/ui/pages/TopBar.h"
#include "core/ui/pages/TutorialOverlay.h"
#include "core/ui/pages/PageSwipe.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/pages/PageFrame.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace books {

namespace {
// Names the shortcut handler both here and in the constructor; the two must agree, or the buttons
// and the keys would use different guards.
constexpr char kScreen[] = "BookListingFragment";
constexpr int kSearchDelayMs = 300;
constexpr int kMaxSearch = 50;

// Fetched by name on each call, so the tabs, the search icon and the keys of this screen share one
// guard.
core::NavigationStateManager &guard()
{
    return core::ScreenShortcutHandler::forScreen(kScreen).guard();
}
} // namespace

// Builds the bar, the tabs and the page host, connects them, then opens the first list. `source`
// decides the left button and is passed on to each list that showPage() creates.
BookListingFragment::BookListingFragment(const QString &source, QWidget *parent)
    : QWidget(parent)
    , m_source(source)
{
    setObjectName(QStringLiteral("BookListingFragment"));
    auto *column = core::ui::pageColumn(this);

    auto *bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("topBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    core::ui::setFamily(bar, core::ui::Colour::Teal);
    core::ui::setBarKind(bar, core::ui::BarKind::Family);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 8, 8, 8);
    auto *left = new QToolButton(bar);
    left->setAutoRaise(true);
    // Opened from "Quick", the hub has a back arrow that leads to the dashboard; otherwise the
    // button is the menu, and its click is passed on as openDrawerRequested for the owner to act
    // on.
    if (source == QLatin1String("Quick")) {
        core::ui::setUpBackArrow(left);
        connect(left, &QToolButton::clicked, this, [this] { core::showDashboardAlone(this); });
    } else {
        left->setObjectName(QStringLiteral("menu"));
        core::ui::setIconButton(left, QStringLiteral("menu"), core::ui::colour(core::ui::Colour::OnDark),
                                QStringLiteral("Menu"));
        core::ui::passOn(left, &QToolButton::clicked, this, &BookListingFragment::openDrawerRequested);
    }
    row->addWidget(left);
    m_title = new QLabel(QStringLiteral("Books"), bar);
    m_title->setObjectName(QStringLiteral("title"));
    core::ui::keepTitleCentred(m_title, bar);
    row->addWidget(m_title, 1);
    m_search = new core::ui::SearchField(kSearchDelayMs, bar);
    m_search->setObjectName(QStringLiteral("searchBar"));
    core::LineEditFilter::setMaxLength(m_search->edit(), kMaxSearch);
    m_search->hide();
    // Same stretch as the title: showSearchControls() shows exactly one of the two, so the field
    // fills the space the title leaves.
    row->addWidget(m_search, 1);
    m_rightPlace = new QWidget(bar);
    // A fixed width keeps the middle of the bar in place when the icon gives way to Cancel, or
    // when neither is offered.
    m_rightPlace->setFixedWidth(64);
    auto *right = new QHBoxLayout(m_rightPlace);
    right->setContentsMargins(0, 0, 0, 0);
    m_searchIcon = new QToolButton(m_rightPlace);
    m_searchIcon->setObjectName(QStringLiteral("searchButton"));
    m_searchIcon->setAutoRaise(true);
    core::ui::setIconButton(m_searchIcon, QStringLiteral("search"), core::ui::colour(core::ui::Colour::OnDark),
                            QStringLiteral("Search"));
    m_cancel = core::ui::kindButton(core::ui::ButtonKind::Text, QStringLiteral("Cancel"),
                                    QStringLiteral("cancelSearch"), m_rightPlace);
    right->addWidget(m_searchIcon);
    right->addWidget(m_cancel);
    row->addWidget(m_rightPlace);
    core::ui::addQuickActionsButton(this, row, QStringLiteral("Books"));
    column->addWidget(bar);

    auto *tabs = new QHBoxLayout;
    tabs->setContentsMargins(12, 10, 12, 6);
    m_groups = core::ui::kindButton(core::ui::ButtonKind::PageTab, QStringLiteral("Groups"),
                                    QStringLiteral("groupsTab"), this);
    m_personal = core::ui::kindButton(core::ui::ButtonKind::PageTab, QStringLiteral("Personal"),
                                      QStringLiteral("personalTab"), this);
    for (QPushButton *tab : {m_groups, m_personal})
        core::ui::setFamily(tab, core::ui::Colour::Teal);
    tabs->addWidget(m_groups);
    tabs->addWidget(m_personal);
    column->addLayout(tabs);
    m_pageHost = new QWidget(this);
    m_pageHost->setObjectName(QStringLiteral("pages"));
    auto *pageLayout = new QVBoxLayout(m_pageHost);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_pageHost, 1);
    // A swipe over the lists turns them as the tabs do.
    m_swipe = new core::ui::PageSwipe(
        m_pageHost, 2, [this] { return currentPage(); },
        [this](int page) {
            // A search still settling was typed for the list being left; without this it would
            // fire after the turn and load the new list with it.
            m_search->cancelPending();
            showPage(page);
        });

    connect(m_groups, &QPushButton::clicked, this, &BookListingFragment::navigateToGroup);
    connect(m_personal, &QPushButton::clicked, this, &BookListingFragment::navigateToPersonal);
    connect(m_searchIcon, &QToolButton::clicked, this, &BookListingFragment::openSearch);
    connect(m_cancel, &QPushButton::clicked, this, &BookListingFragment::cancelSearch);
    connect(m_search->edit(), &QLineEdit::returnPressed, m_search->edit(), [e = m_search->edit()] { e->clearFocus(); });
    // A tap anywhere on the hub outside the field takes the focus from it.
    core::ui::tapTakesFocusAway(this);
    // Runs once typing has paused for kSearchDelayMs. An empty text is not skipped: it loads the
    // full list again, so deleting the text by hand undoes a search.
    connect(m_search, &core::ui::SearchField::searchSettled, this, [this](const QString &text) {
        m_search->setClearVisible(!text.isEmpty());
        core::Log::print(
            text.isEmpty()
                ? QString(QStringLiteral("Clearing search - loading all records on screen: ") + m_tabName)
                : QString(QStringLiteral("Searching for: ") + text + QStringLiteral(" on screen: ") + m_tabName));
        if (m_current)
            m_current->loadFromFirstPage(true, text);
    });
    connect(m_search, &core::ui::SearchField::clearTapped, this, [this] {
        m_search->setClearVisible(false);
        // Drops the waiting search before loading, so that an old text cannot settle afterwards
        // and replace the full list. The load gets an explicit empty string because the field
        // still holds its text until clearText() below.
        m_search->cancelPending();
        if (m_current)
            m_current->loadFromFirstPage(true, QString());
        m_search->clearText();
        m_search->edit()->clearFocus();
    });

    // Opening: the tutorial once, the keys, the rights, then the first page.
    if (core::AppPreferences::getIsShowTutorialForBooks()) {
        core::AppPreferences::setIsShowTutorialForForBooks(false);
        // Deferred until the constructor has returned and the event loop runs, when the tabs can
        // have their places; dropped if the hub is destroyed before that.
        QTimer::singleShot(0, this, [this] {
            core::ui::TutorialOverlay::start(
                this,
                {{m_groups, QStringLiteral("Here, you'll find various books organized into different categories.")},
                 {m_personal,
                  QStringLiteral(
                      "This is your personal space where you can manage and organize your books privately.")}});
        });
    }
    auto &keys = core::ScreenShortcutHandler::forScreen(kScreen);
    keys.attach(this);
    // The keys call the same methods as the buttons, so a key and a click for one action meet the
    // same guard and take the same path.
    keys.bind("navigateToGroup", this, [this] { navigateToGroup(); });
    keys.bind("navigateToPersonal", this, [this] { navigateToPersonal(); });
    keys.bind("openSearch", this, [this] { openSearch(); });
    callGetModulePermissions();
    showPage(0);
    // Sets the bar up from the rights held now; the permission reply calls this again once it has
    // applied the new ones.
    showSearchControls();
}

void BookListingFragment::callGetModulePermissions()
{
    core::Road<GetModulePermissionResponseModel> road;
    // An empty handler, so this request shows no loader of its own while the list loads.
    road.setLoading = [](bool) {};
    road.onSuccess = [this](const GetModulePermissionResponseModel &m) {
        // The rights change only in this success handler. Anything else leaves m_booksRights as it
        // was, and with it the search icon.
        m_booksRights.apply(m.arrBooksModulesPermission);
        showSearchControls();
    };
    core::send<GetModulePermissionResponseModel>(
        this, core::Constant::usersEndpoint(),
        GetModulePermissionRequestModel{core::Session::fromPreferences(), core::AppPreferences::getPushKey()}
            .getMapData(),
        road);
}

// The one place that sets the bar's visibility, from the view right and m_searchOpen, so call it
// after changing either. With the right granted, a closed search shows the title and the icon, an
// open one the field and Cancel.
void BookListingFragment::showSearchControls()
{
    const bool offered = m_booksRights.view() == core::Right::Granted;
    m_searchIcon->setVisible(offered && !m_searchOpen);
    m_cancel->setVisible(offered && m_searchOpen);
    m_title->setVisible(!m_searchOpen);
    m_search->setVisible(m_searchOpen);
}

// Marks the tab and puts the page's list in place, unless it is there already. Only 0 and 1 are
// valid pages: 0 is the group list, and the code treats any other number as the private one.
void BookListingFragment::showPage(int page)
{
    m_tabName = page == 0 ? QStringLiteral("Public") : QStringLiteral("Private");
    core::ui::setMarked(m_groups, page == 0);
    core::ui::setMarked(m_personal, page == 1);
    // True when the list in place already belongs to the page. With the group list, page 0 gives
    // true == true and returns early, while page 1 gives true == false and builds the other list.
    // Before the first list m_current is null, so one is always built.
    const bool same = m_current && (m_current->privacy() == Privacy::Group) == (page == 0);
    if (same)
        return;
    // The list out of view is not kept.
    if (m_current)
        m_current->deleteLater();
    // The old list goes through deleteLater(), which waits for the event loop, as this call may
    // come from an event the list is still handling.
    m_current = page == 0 ? PublicBookMasterListingActivity(m_source) : PrivateBookMasterActivity(m_source);
    // The page host now owns the list. Qt hides a widget when its parent changes, hence the show()
    // below.
    m_current->setParent(m_pageHost);
    m_pageHost->layout()->addWidget(m_current);
    m_current->show();
}

// Read by PageSwipe to learn where it stands: -1 before there is a list, 0 for Groups, 1 for
// Personal. It is derived from the list itself, so it cannot drift from what is shown.
int BookListingFragment::currentPage() const
{
    return !m_current ? -1 : m_current->privacy() == Privacy::Group ? 0 : 1;
}

void BookListingFragment::changePage(int page)
{
    // Cancelled before the slide starts, so that the search cannot settle on either list while the
    // pages move.
    m_search->cancelPending();
    m_swipe->slideTo(page);
}

void BookListingFragment::navigateToGroup()
{
    guard().runAtOnce(QStringLiteral("groups"), [this] { changePage(0); });
}

void BookListingFragment::navigateToPersonal()
{
    guard().runAtOnce(QStringLiteral("personal"), [this] { changePage(1); });
}

void BookListingFragment::openSearch()
{
    guard().runAtOnce(QStringLiteral("search"), [this] {
        // A toggle, because the shortcut can also arrive while the field is open: the first call
        // opens it, the next one hides it.
        m_searchOpen = !m_searchOpen;
        showSearchControls();
        if (m_searchOpen) {
            // The field owns the effect once it is set. Setting null when the fade ends deletes
            // it, so the field is painted directly again; the animation deletes itself when it
            // stops.
            auto *fade = new QGraphicsOpacityEffect(m_search);
            m_search->setGraphicsEffect(fade);
            auto *anim = new QPropertyAnimation(fade, "opacity", m_search);
            anim->setDuration(core::Durations::ms(500));
            anim->setStartValue(0.0);
            anim->setEndValue(1.0);
            connect(anim, &QPropertyAnimation::finished, m_search, [s = m_search] { s->setGraphicsEffect(nullptr); });
            anim->start(QAbstractAnimation::DeleteWhenStopped);
            // showSearchControls() has already made the field visible, so it can take the focus
            // and typing can start at once.
            m_search->edit()->setFocus();
        }
    });
}

// Closes the search and brings the full list back. The waiting search is cancelled before the
// load, so it cannot bring the old text back, and the load is given an empty string because the
// field is cleared only after it.
void BookListingFragment::cancelSearch()
{
    m_searchOpen = false;
    showSearchControls();
    m_search->cancelPending();
    if (m_current)
        m_current->loadFromFirstPage(true, QString());
    m_search->clearText();
    m_search->setClearVisible(false);
    m_search->edit()->clearFocus();
}

} // namespace books
