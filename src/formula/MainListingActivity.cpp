/*
 * Runs the four-page Formula hub: tabs, swipes and shortcuts choose a page, and one header
 * searches the listing in view. Page requests go through changePage to the swipe helper, which
 * reports back to onPageChanged, where the old listing is dropped and the new one built. The
 * search text lives in the header field, so it outlasts the listings. Rights and the tutorial
 * start only once the event loop runs, after the first page is in place.
 */
#include "formula/MainListingActivity.h"

#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/pages/PageFrame.h"
#include "core/ui/theme/Theme.h"

#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "core/app/Durations.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/nav/ScreenRegistry.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/pages/PageSwipe.h"
#include "core/ui/fields/SearchField.h"
#include "core/ui/pages/SideDrawer.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/pages/TutorialOverlay.h"
#include "formula/FormulaListing.h"
#include "formula/FormulaListingModels.h"
#include "screens/FormulaScreens.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace formula {

namespace {

// Both arrays are indexed by page number, 0 to 3, and must keep the same order as the tabs and the
// switch in onPageChanged.
const char *const kMarks[] = {"Single", "Multiple", "RapierFragment", "WarpingFragment"};
const char *const kTabs[] = {"General Machine", "Multiple Yarn Machine", "Rapier", "Warping"};

} // namespace

MainListingActivity::MainListingActivity(const QString &startMark, const QString &originMark, QWidget *parent)
    : QWidget(parent)
    , m_pages(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("MainListingActivity"));
    setAutoFillBackground(true);
    auto *column = core::ui::pageColumn(this);

    m_header =
        ListingHeader::build(this, QStringLiteral("Formula"), originMark == QLatin1String("Quick"), searchDelayMs);
    column->addWidget(m_header.frame);
    // Its own quick actions, where the "Warping" tile only closes the panel.
    core::ui::addQuickActionsButton(this, m_header.row, QStringLiteral("Formula"));
    // A tap on the hub's background takes the focus from the search field.
    core::ui::tapTakesFocusAway(this);

    auto *tabs = new QHBoxLayout;
    tabs->setContentsMargins(8, 8, 8, 8);
    for (int i = 0; i < 4; ++i) {
        auto *tab = core::ui::kindButton(core::ui::ButtonKind::PageTab, QLatin1String(kTabs[i]),
                                         QStringLiteral("tab_") + QString::number(i), this);
        core::ui::setFamily(tab, core::ui::Colour::Action);
        tab->setCheckable(true);
        tab->setFocusPolicy(Qt::NoFocus);
        // The index is captured by value, so each tab keeps its own page number after the loop
        // ends.
        connect(tab, &QPushButton::clicked, this, [this, i] { changePage(i); });
        tabs->addWidget(tab);
        m_tabs << tab;
    }
    column->addLayout(tabs);
    m_pages->setObjectName(QStringLiteral("pages"));
    column->addWidget(m_pages, 1);
    // A swipe over the pages turns them as the tabs do.
    m_swipe = new core::ui::PageSwipe(
        m_pages, 4, [this] { return m_page; }, [this](int index) { onPageChanged(index); });

    connect(m_header.searchButton, &QToolButton::clicked, this, &MainListingActivity::navigateToSearch);
    connect(m_header.cancel, &QPushButton::clicked, this, &MainListingActivity::cancelSearch);
    // Typed text reaches the listing through this signal, while cancelSearch calls runSearch
    // directly.
    connect(m_header.search, &core::ui::SearchField::searchSettled, this, &MainListingActivity::runSearch);

    auto &keys = core::ScreenShortcutHandler::forScreen("MainListingActivity");
    keys.attach(this);
    keys.bind("navigateToGeneral", this, [this] { navigateToGeneral(); });
    keys.bind("navigateToMultiple", this, [this] { navigateToMultiple(); });
    keys.bind("navigateToRapier", this, [this] { navigateToRapier(); });
    keys.bind("navigateToWarping", this, [this] { navigateToWarping(); });
    // Ctrl+Shift+S shows and hides the search field whatever the search icon's right.
    keys.bind("navigateToSearch", this, [this] { navigateToSearch(); });

    // Sets the search controls from the rights as they stand now; the rights reply refreshes them
    // again.
    refreshHeader();
    // Called directly rather than through changePage, so the first page appears without a slide.
    // As m_page is still -1, either index counts as a change and builds a listing.
    onPageChanged(startMark == QLatin1String("Menu") ? 3 : 0);
    // A zero delay runs this from the event loop, after the constructor has returned. If the
    // screen is destroyed before then, Qt drops the call.
    QTimer::singleShot(0, this, [this] {
        callGetModulePermissions();
        initializeData();
    });
}

QString MainListingActivity::currentMark() const
{
    // The guard covers the time before the first page, when m_page is -1 and would read outside
    // the array.
    return m_page >= 0 ? QLatin1String(kMarks[m_page]) : QString();
}

bool MainListingActivity::isSearchShown() const
{
    return m_header.searchShown();
}

void MainListingActivity::refreshHeader()
{
    m_header.refresh(m_searchRights.view() == core::Right::Granted);
}

void MainListingActivity::changePage(int index)
{
    if (index < 0 || index > 3)
        return;
    // A click on a checkable button toggles it, so tapping the selected tab would uncheck it.
    // onPageChanged sets the marks again and returns before it touches the listing.
    if (index == m_page)
        onPageChanged(index); // the tab tapped again stays the selected one
    else
        m_swipe->slideTo(index);
}

void MainListingActivity::swipe(int direction)
{
    // Any direction above 0 goes forward and any other goes back. The result is held to 0 to 3: on
    // page 3 a forward swipe gives 4, held to 3, so the page stays.
    changePage(qBound(0, m_page + (direction > 0 ? 1 : -1), 3));
}

void MainListingActivity::onPageChanged(int index)
{
    // The marks are set before the early return below, because a repeated tap on the same tab
    // relies on this loop.
    for (int i = 0; i < m_tabs.size(); ++i) {
        m_tabs[i]->setChecked(i == index);
        core::ui::setMarked(m_tabs[i], i == index);
    }
    if (index == m_page)
        return;
    m_page = index;
    // The listing of the page that leaves goes; the new one loads its first page.
    if (m_listing) {
        // Removing a widget from the stack does not delete it. The delayed deletion lets a signal
        // handler of the old listing that is still running finish first.
        m_pages->removeWidget(m_listing);
        m_listing->hide();
        m_listing->deleteLater();
    }
    QWidget *page = nullptr;
    switch (index) {
    case 0:
        // The new listing starts with whatever text the field holds, even if the search delay has
        // not yet run out.
        page = new FormulaListing(FormulaKind::General, m_header.search->edit()->text());
        break;
    case 1: {
        auto *multiple = new FormulaListing(FormulaKind::Multiple, m_header.search->edit()->text());
        // A saved multiple-yarn formula brings its page into view.
        connect(multiple, &FormulaListing::saved, this, [this] { changePage(1); });
        page = multiple;
        break;
    }
    case 2:
        // The rapier area's row of the listing table; it comes without the search text.
        page = core::ScreenRegistry::build(screens::RapierListingActivity, QStringLiteral("Rapier"));
        break;
    // Takes page 3, the last index that changePage lets through.
    default:
        page = new FormulaListing(FormulaKind::Warping, m_header.search->edit()->text());
        break;
    }
    m_listing = page;
    m_pages->addWidget(page);
    m_pages->setCurrentWidget(page);
}

void MainListingActivity::navigateToSearch()
{
    // Toggles the field. Hiding it this way keeps the text and the current results; only
    // cancelSearch clears them.
    const bool show = !isSearchShown();
    m_header.search->setVisible(show);
    if (show)
        m_header.search->edit()->setFocus(Qt::ShortcutFocusReason);
    refreshHeader();
}

void MainListingActivity::cancelSearch()
{
    // A search still waiting for its delay is dropped first, so the old text cannot be searched
    // after the empty one. The empty search then runs at once, without the delay.
    m_header.search->cancelPending();
    m_header.search->hide();
    m_header.search->clearText();
    m_header.search->edit()->clearFocus();
    runSearch(QString());
    // Comes after the field is hidden, because the header picks between the icon and "Cancel" by
    // the field's visibility.
    refreshHeader();
}

void MainListingActivity::runSearch(const QString &text)
{
    // A page of another type, or no page, gives null here and the text is not passed on. It stays
    // in the field and reaches the next FormulaListing when that is built.
    if (auto *listing = qobject_cast<FormulaListing *>(m_listing.data()))
        listing->search(text);
}

void MainListingActivity::callGetModulePermissions()
{
    core::Road<GetModulePermissionResponseModel> road;
    road.setLoading = [](bool) {}; // no loader for the rights
    // The rights must be applied before the refresh, which reads them to decide whether the search
    // controls show.
    road.onSuccess = [this](const GetModulePermissionResponseModel &m) {
        m.applySearch(m_searchRights);
        refreshHeader();
    };
    core::send<GetModulePermissionResponseModel>(
        this, core::Constant::usersEndpoint(),
        modulePermissionForm(core::Session::fromPreferences(), core::AppPreferences::getPushKey()), road);
}

void MainListingActivity::initializeData()
{
    if (!core::AppPreferences::getIsShowTutorialForFormula())
        return;
    // The flag is cleared before the delay, so leaving the screen within that time uses up the
    // tutorial without showing it.
    core::AppPreferences::setIsShowTutorialForFormula(false);
    QTimer::singleShot(core::Durations::ms(1000), this, [this] {
        QList<core::ui::TutorialStep> steps{
            {m_tabs[0],
             QStringLiteral(
                 "In this section, you'll find formulas and settings relevant to standard weaving machines.")},
            {m_tabs[1],
             QStringLiteral("This section is dedicated to advanced weaving techniques that involve multiple yarns or "
                            "colors in a single fabric.")},
            {m_tabs[2],
             QStringLiteral("In this section, you'll discover advanced formulas and controls tailored specifically for "
                            "rapier weaving machines.")},
            {m_tabs[3],
             QStringLiteral(
                 "Here you'll find the warping formulas: the ends, denier and weight of each beam you prepare.")},
        };
        // Checked when the tour starts, not when it is scheduled: the icon may still be waiting
        // for the rights reply, or be replaced by "Cancel", and a step needs a visible target.
        if (m_header.searchButton->isVisible())
            steps.append({m_header.searchButton,
                          QStringLiteral("Use specific keywords or phrases to narrow down your search results and find "
                                         "exactly what you're looking for.")});
        core::ui::TutorialOverlay::start(this, steps);
    });
}

} // namespace formula
