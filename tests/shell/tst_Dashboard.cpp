/*
 * Runs the dashboard shell on a test fixture and checks its tab bar, its two side drawers, its
 * floating info button, its loader, and what it does without a session or on Back. A test starts
 * the fixture, puts a new shell on the fixture's navigator, usually through open(), acts on it
 * with clicks, keys or direct calls, and then reads widgets, the navigator's depth, the stored
 * preferences or the requests the fake server has seen. The fixture and the shell pointer are
 * shared by the tests, so cleanup() resets both in between. Changes that may need further turns of
 * the event loop are awaited with the QTRY macros; the plain checks demand the result at once.
 */
#include "support/ScreenFixture.h"
#include "shell/RecordedScreen.h"
#include "shell/SingleTap.h"

#include "account/LoginPage.h"
#include "core/keyboard/BackKeyHandler.h"
#include "core/keyboard/KeyboardShortcutHandler.h"
#include "core/keyboard/NavigationStateManager.h"
#include "core/nav/Navigator.h"
#include "core/nav/ScreenRegistry.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/lists/PagedListView.h"
#include "core/ui/pages/SideDrawer.h"
#include "core/ui/theme/Theme.h"
#include "shell/DashboardActivity.h"
#include "shell/HomeFragment.h"
#include "shell/MenuActivity.h"
#include "shell/QuickActionsActivity.h"

#include <QApplication>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWindow>

using core::AppPreferences;
using shell::DashboardActivity;

class tst_Dashboard : public QObject
{
    Q_OBJECT

    ScreenFixture f;
    // Set by the tests that keep hold of their shell, and null between tests. The helpers tab()
    // and tap() go through it, so they may be called only after it has been set.
    DashboardActivity *dash = nullptr;

    // Starts the fixture for the given khata and shows a shell as the sole page, with its home tab
    // current. Returns null if the fixture does not start, so callers wrap the call in QVERIFY to
    // stop there.
    DashboardActivity *open(const QString &khata)
    {
        if (!f.start(khata))
            return nullptr;
        // The home reply is laid down before the shell is pushed, so that it is ready whenever the
        // home tab asks.
        f.fake->reply("users", "home", QJsonObject{{"status", 1}});
        dash = new DashboardActivity;
        f.nav->push(dash);
        QCoreApplication::processEvents(); // the session check, queued to run once the shell is on the navigator
        return dash;
    }
    // The buttons are found by object name, "tab_" and the tab's name as it stands, so "Daily
    // Costing" gives "tab_Daily Costing" with its space. An unknown name gives null.
    QToolButton *tab(const QString &name) const { return dash->findChild<QToolButton *>("tab_" + name); }
    // A failed QVERIFY returns from this helper and not from the test that called it: the failure
    // is recorded, but the caller's next lines may still run.
    void tap(const QString &name) { QVERIFY(singleTap(tab(name))); }

private Q_SLOTS:
    // Qt Test calls this once, before the first test. The two handlers are process-wide singletons
    // and the screens and the route are registered for the whole run, so none of it is repeated
    // per test.
    void initTestCase()
    {
        core::KeyboardShortcutHandler::instance().init();
        core::BackKeyHandler::instance().init();
        // These classes are the ones that tabScreens_data() expects in the tabs' bodies, so a new
        // row there with another class needs its name here too.
        for (const char *cls :
             {"OrdersListingActivity", "UnitWarpingFormulaListingActivity", "MainListingActivity",
              "CostingListingActivity", "BookListingFragment", "GetAllExpenses", "DailyCostingActivity"}) {
            addRecordedScreen(QString::fromLatin1(cls));
        }
        // The composition root's login route.
        core::Navigator::registerRoute(QStringLiteral("/loginActivity"), [] { return new account::LoginPage; });
    }
    // Runs after each test function and each data row, also after a failed one. The pointer is
    // cleared so that no later test reaches a shell from an earlier run.
    void cleanup()
    {
        f.stop();
        dash = nullptr;
    }

    void tabsByKhata_data()
    {
        QTest::addColumn<QString>("khata");
        QTest::addColumn<QStringList>("tabs");
        QTest::newRow("warping") << "6"
                                 << QStringList{"HomeFragment", "OrdersFragment", "FormulaFragment", "CostingFragment"};
        QTest::newRow("other") << "3"
                               << QStringList{"HomeFragment", "FormulaFragment", "YarnStockFragment",
                                              "ExpensesFragment", "Daily Costing"};
    }
    // The lists are compared whole, so the order of the tabs counts as well as their names.
    // FormulaFragment stands in both rows, which lets it serve below as the example of a tab that
    // is not current.
    void tabsByKhata()
    {
        QFETCH(QString, khata);
        QFETCH(QStringList, tabs);
        QVERIFY(open(khata));
        QCOMPARE(dash->shownTabs(), tabs);
        // At start the home tab is current, with the active picture.
        QCOMPARE(dash->currentScreen(), QStringLiteral("HomeFragment"));
        QVERIFY(qobject_cast<shell::HomeFragment *>(dash->widParentScreen()));
        QCOMPARE(tab("HomeFragment")->property("iconAsset").toString(),
                 QStringLiteral("assets/images/home_active.png"));
        QCOMPARE(tab("FormulaFragment")->property("iconAsset").toString(),
                 QStringLiteral("assets/images/formula_inactive.png"));
        // Equal shares of the bar.
        const int width = tab("HomeFragment")->width();
        for (const QString &name : tabs)
            QVERIFY(qAbs(tab(name)->width() - width) <= 1);
        // Rounding may cost each tab up to a pixel, so the sum may miss by the number of tabs.
        // With five tabs on a shell 412 wide, a tab of 82 gives 410, which is 2 off and within 5.
        QVERIFY(qAbs(width * tabs.size() - dash->width()) <= tabs.size());
        QVERIFY2(core::NavigationStateManager::instance().isOnHomeScreen(),
                 "the home tab did not turn its shortcuts on");
    }

    void tabScreens_data()
    {
        QTest::addColumn<QString>("khata");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("body");
        QTest::newRow("orders") << "6"
                                << "OrdersFragment"
                                << "OrdersListingActivity|";
        QTest::newRow("warping formula") << "6"
                                         << "FormulaFragment"
                                         << "UnitWarpingFormulaListingActivity|";
        // The body column is the screen's full object name, so what follows the class name is
        // compared too: this row ends in "|," where the others end in "|".
        QTest::newRow("formula hub") << "3"
                                     << "FormulaFragment"
                                     << "MainListingActivity|,";
        QTest::newRow("costing") << "6"
                                 << "CostingFragment"
                                 << "CostingListingActivity|";
        QTest::newRow("books") << "1"
                               << "YarnStockFragment"
                               << "BookListingFragment|";
        QTest::newRow("expenses") << "1"
                                  << "ExpensesFragment"
                                  << "GetAllExpenses|";
        QTest::newRow("daily costing") << "1"
                                       << "Daily Costing"
                                       << "DailyCostingActivity|";
    }
    // Goes from the home tab to another one and checks both sides of the change: the new screen
    // and its marked button, and the end of the home screen with its shortcuts.
    void tabScreens()
    {
        QFETCH(QString, khata);
        QFETCH(QString, tab);
        QFETCH(QString, body);
        QVERIFY(open(khata));
        // A QPointer turns null when its widget is destroyed, which is how the wait below learns
        // that the old screen has gone, even if its deletion is deferred.
        QPointer<QWidget> home = dash->widParentScreen();
        this->tap(tab);
        QCOMPARE(dash->widParentScreen()->objectName(), body);
        QCOMPARE(dash->currentScreen(), tab);
        // The fetched string named tab hides the method of the same name, hence the this-> here.
        QVERIFY(this->tab(tab)->property("current").toBool());
        QVERIFY(!this->tab("HomeFragment")->property("current").toBool());
        QTRY_VERIFY2(!home, "the home tab kept running under another tab");
        QVERIFY2(!core::NavigationStateManager::instance().isOnHomeScreen(),
                 "the home shortcuts outlived the home tab");
        // Changing tabs swaps the body inside the shell and pushes no page, so the navigator still
        // holds one.
        QCOMPARE(f.nav->depth(), 1);
    }

    // A tap on the current tab must keep the very same widget, while leaving a tab and coming back
    // must build a new one. Both are tried, on the home tab and, for the first part, on a second
    // tab.
    void sameTabKeepsItsScreen()
    {
        QVERIFY(open("1"));
        QPointer<QWidget> home = dash->widParentScreen();
        tap("HomeFragment");
        QCOMPARE(dash->widParentScreen(), home.data());
        tap("YarnStockFragment");
        QWidget *books = dash->widParentScreen();
        tap("YarnStockFragment");
        QCOMPARE(dash->widParentScreen(), books);
        tap("HomeFragment");
        QVERIFY(qobject_cast<shell::HomeFragment *>(dash->widParentScreen()));
        QTRY_VERIFY2(!home, "the first home tab was not replaced");
    }

    // Two clicks in a row on another tab must cancel each other: not even the first may change the
    // tab. They are sent directly and not through tap(), so that nothing waits between them.
    void doubleTapDoesNothing()
    {
        QVERIFY(open("1"));
        QWidget *home = dash->widParentScreen();
        QTest::mouseClick(tab("ExpensesFragment"), Qt::LeftButton);
        QTest::mouseClick(tab("ExpensesFragment"), Qt::LeftButton);
        QTest::qWait(40); // the second tap would change the tab now; nothing else shows that it did not
        QCOMPARE(dash->widParentScreen(), home);
        QCOMPARE(dash->currentScreen(), QStringLiteral("HomeFragment"));
    }

    // The loader covers the tab's body, never the bar; it stays until switched off, and a tab
    // that is left takes it with it.
    void loaderStaysUntilSwitchedOff()
    {
        QVERIFY(open("1"));
        auto *body = dash->findChild<QWidget *>("body");
        // Direct children only, so that a widget named "loader" deeper inside the tab's own screen
        // cannot be taken for the shell's.
        auto *loader = body->findChild<core::ui::LoaderOverlay *>("loader", Qt::FindDirectChildrenOnly);
        QVERIFY(loader);
        QTRY_VERIFY(!loader->isVisible()); // the home tab's figures have come
        dash->isLoaderShow(true);
        QVERIFY(loader->isVisible());
        QCOMPARE(loader->geometry(), body->rect()); // the bar left out
        dash->isLoaderShow(false);
        QVERIFY(!loader->isVisible());
        // Left on deliberately: the tap on another tab has to take it down without a call to
        // isLoaderShow(false).
        dash->isLoaderShow(true);
        tap("ExpensesFragment");
        QVERIFY(!loader->isVisible());
    }

    void infoButtonOpensQuickActions()
    {
        QVERIFY(open("1"));
        tap("ExpensesFragment");
        ScreenFixture::click(dash->findChild<QToolButton *>("infoButton"));
        QVERIFY(dash->endDrawer()->isOpen());
        auto *panel = qobject_cast<shell::QuickActionsActivity *>(dash->endDrawer()->panel());
        QVERIFY(panel);
        QCOMPARE(panel->callerTag(), QString());
        // The key goes to whatever has the focus. Escape must close the drawer and stop there,
        // which the unchanged depth of 1 confirms.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!dash->endDrawer()->isOpen());
        QCOMPARE(f.nav->depth(), 1);
    }

    // The menu left open under a page stays above the info button when the page closes: the
    // tab's add button shows (and moves the info button up) before the drawer shows again.
    void openMenuStaysOverTheInfoButton_data()
    {
        QTest::addColumn<bool>("startSide");
        QTest::newRow("menu") << true;
        QTest::newRow("quick actions") << false;
    }
    // Opens one of the drawers, covers the shell with a page, closes that page and looks at which
    // widget lies uppermost where the info button is.
    void openMenuStaysOverTheInfoButton()
    {
        QFETCH(bool, startSide);
        QVERIFY(open("1"));
        QWidget *tab = dash->widParentScreen();
        auto *add = new QPushButton(tab);
        add->setObjectName("addButton");
        add->setGeometry(tab->width() - 80, tab->height() - 80, 56, 56);
        add->show();
        // A size that really differs is needed for a resize event, and one pixel of height is
        // enough.
        dash->resize(dash->size() + QSize(0, 1)); // the shell watches the add buttons it has seen
        core::ui::SideDrawer *drawer = startSide ? dash->drawer() : dash->endDrawer();
        startSide ? dash->openDrawer() : dash->openEndDrawer();
        QVERIFY(drawer->isOpen());
        f.nav->push(new QWidget);
        QTRY_VERIFY(!dash->isVisible());
        QVERIFY(f.nav->pop());
        QTRY_VERIFY(dash->isVisible());
        auto *info = dash->findChild<QToolButton *>("infoButton");
        // childAt() gives the uppermost visible child at the point, or null. The button's geometry
        // is used as shell coordinates, which holds while it is a direct child of the shell.
        QWidget *top = dash->childAt(info->geometry().center());
        QVERIFY2(top && top != info && !info->isAncestorOf(top), "the info button stands over the open drawer");
    }

    void listsLeaveRoomForTheInfoButton()
    {
        // A tab's list with its round add button at the lower right: the info button stands above
        // the add button, and the list's room under its last row reaches up past the info button.
        QVERIFY(open("1"));
        QWidget *tab = dash->widParentScreen();
        auto *view = new core::ui::PagedListView(tab);
        view->setGeometry(tab->rect());
        // A starting value too small to clear the info button, so the check at the end passes only
        // if the shell has raised it.
        view->setBottomSpace(88);
        view->show();
        auto *add = new QPushButton(tab);
        add->setObjectName("addButton");
        add->setGeometry(tab->width() - 80, tab->height() - 80, 56, 56);
        add->show();
        dash->resize(dash->size() + QSize(0, 1)); // the shell watches the add buttons it has seen
        auto *info = dash->findChild<QToolButton *>("infoButton");
        const QRect list(view->mapTo(dash, QPoint(0, 0)), view->size());
        QTRY_VERIFY(info->geometry().bottom() < add->mapTo(dash, QPoint(0, 0)).y());
        // Say the list ends at y 599 and the info button starts at 464: the space must exceed 135,
        // so the 88 set above would fail. The comparison is strict because bottom() is the last
        // pixel inside the rectangle.
        QTRY_VERIFY2(view->bottomSpace() > list.bottom() - info->geometry().top(),
                     "the last row can be scrolled clear of the info button");
    }

    void menuOpensFromTheHomeTab()
    {
        QVERIFY(open("1"));
        AppPreferences::setFirstName("Ravi");
        // The cast relies on open() leaving the home tab current. The signal is raised from
        // outside in place of the tab's own control.
        Q_EMIT static_cast<shell::HomeFragment *>(dash->widParentScreen())->openDrawerRequested();
        QVERIFY(dash->drawer()->isOpen());
        QVERIFY(qobject_cast<shell::MenuActivity *>(dash->drawer()->panel()));
        QVERIFY(f.fake->waitForRequest("getMenuDetails"));
        // Each opening is a new menu that asks again.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!dash->drawer()->isOpen());
        // The panel goes some time after the drawer has closed; waiting for it makes sure that the
        // next opening cannot meet the old menu.
        QTRY_VERIFY(!dash->drawer()->panel());
        dash->openDrawer();
        // The count covers the whole test, so 2 means one request from each opening.
        QVERIFY(f.fake->waitForRequest("getMenuDetails", 2));
        QCOMPARE(f.fake->count("getCompanyDetails"), 2);
    }

    // The menu's content is made at each opening, so it opens at its top whatever it was scrolled
    // to before; Tab goes round its rows (never to the dimmed page behind), and the row the
    // keyboard is on shows the theme's tint.
    void menuOpensAtItsTopAndKeepsTheKeyboard()
    {
        QVERIFY(open("1"));
        f.fake->reply("users", "getMenuDetails", QJsonObject{{"status", 1}});
        f.fake->reply("users", "getCompanyDetails", QJsonObject{{"status", 1}});
        // The test follows QApplication::focusWidget(), which needs an active window to report the
        // focus.
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        auto *button = dash->findChild<QToolButton *>("menuButton");
        // Waits until nothing covers the menu button at its centre, so that the tap reaches it.
        QTRY_COMPARE(f.window->childAt(button->mapTo(f.window.get(), button->rect().center())), button);
        QVERIFY(singleTap(button));
        QVERIFY(dash->drawer()->isOpen());
        auto *menu = qobject_cast<shell::MenuActivity *>(dash->drawer()->panel());
        QVERIFY(menu);
        auto *scroll = menu->findChild<QScrollArea *>("menuScroll");
        // The content must be taller than the view, or the maximum would be 0 and the later check
        // for a bar at 0 would prove nothing.
        QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 0);
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!dash->drawer()->panel());
        QVERIFY(singleTap(button));
        menu = qobject_cast<shell::MenuActivity *>(dash->drawer()->panel());
        QVERIFY(menu);
        scroll = menu->findChild<QScrollArea *>("menuScroll");
        QCOMPARE(scroll->verticalScrollBar()->value(), 0);

        auto *notifications = menu->findChild<QToolButton *>("menu_notifications");
        QVERIFY(notifications);
        // One point near the row's left edge, at half its height, sampled before and during focus
        // so that the two colours can be compared.
        const QPoint spot(3, notifications->height() / 2);
        const QColor unmarked = notifications->grab().toImage().pixelColor(spot);
        bool marked = false;
        // Thirty steps forward with Tab, then thirty back with Backtab. After each one the focus
        // must be on a widget inside the menu; marked is set afresh whenever the notifications row
        // is reached, so the last visit decides.
        for (int i = 0; i < 60; ++i) {
            QTest::keyClick(QApplication::focusWidget(), i < 30 ? Qt::Key_Tab : Qt::Key_Backtab);
            QWidget *now = QApplication::focusWidget();
            QVERIFY2(
                now && menu->isAncestorOf(now),
                qPrintable(QString("Tab took the focus to ") + (now ? now->metaObject()->className() : "nothing")));
            if (now == notifications)
                marked = notifications->grab().toImage().pixelColor(spot) == core::ui::colour(core::ui::Colour::Chosen);
        }
        QVERIFY2(marked, "the row the keyboard is on looks as the others");
        // Without this, a row that carried the tint from the start would pass the check above.
        QVERIFY(unmarked != core::ui::colour(core::ui::Colour::Chosen));
    }

    void missingSession_data()
    {
        QTest::addColumn<bool>("noToken");
        QTest::newRow("no user id") << false;
        QTest::newRow("no session token") << true;
    }
    // Takes away one half of the session and expects the login page with the rest of the session
    // cleared. open() is not used, because the preference has to go after the fixture starts and
    // before the shell is pushed.
    void missingSession()
    {
        QFETCH(bool, noToken);
        QVERIFY(f.start("1"));
        AppPreferences::setText("completeStatus", "1");
        if (noToken)
            AppPreferences::setSessionToken(QString());
        else
            AppPreferences::remove("userId");
        // A page under the shell, so that a final depth of 1 shows that the login page replaced
        // the whole stack and not just its top.
        f.nav->push(new QWidget);
        f.nav->push(new DashboardActivity);
        QTRY_VERIFY(qobject_cast<account::LoginPage *>(f.nav->top()));
        QCOMPARE(f.nav->depth(), 1);
        QCOMPARE(AppPreferences::getSessionToken(), QString());
        QVERIFY(!AppPreferences::contains("userId"));
        QVERIFY(!AppPreferences::contains("completeStatus"));
        // The unit id must survive: the session's entries are cleared, not all preferences.
        QCOMPARE(AppPreferences::getUnitId(), QStringLiteral("9"));
    }

    // A page lies beneath the shell, so Back would have somewhere to go. Neither the key nor a
    // direct popRoute(), which must return false, may uncover it.
    void backNeverClosesTheShell()
    {
        QVERIFY(f.start("1"));
        f.fake->reply("users", "home", QJsonObject{{"status", 1}});
        f.nav->push(new QWidget);
        dash = new DashboardActivity;
        f.nav->push(dash);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(f.nav->top(), dash);
        QVERIFY(!core::BackKeyHandler::popRoute(f.nav));
    }
};

// Supplies main() with a QApplication. The class with Q_OBJECT is defined in a .cpp, so its moc
// output has to be included after it.
QTEST_MAIN(tst_Dashboard)
#include "tst_Dashboard.moc"
