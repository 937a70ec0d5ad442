/*
 * Checks the guard that lets one navigation action run at a time and that must come free again
 * whichever way the action ends. Guards are found by name and shared across the process, so each
 * test that changes one resets it first. One table-driven test replays short scripts of operations
 * and compares the resulting state. The others take the guard through its running forms: work done
 * at once, a release handle that is kept, dropped or stale, a pushed page that is awaited, and an
 * attached screen that is deleted.
 */
#include "core/keyboard/NavigationStateManager.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/nav/Navigator.h"

#include <QWidget>
#include <QtTest>
#include <stdexcept>

using namespace core;

// Guards of the three kinds, by their names in the shortcut table.
static const char *const kCaller = "NavigationBooksStateManager";
static const char *const kFixed = "NavigationSaveMachineStateManager"; // records "addItem"
// Starting or covering this guard changes nothing: it stays idle, on home and open.
static const char *const kInert = "NavigationBeamLoadStateManager";

class tst_NavigationGuard : public QObject
{
    Q_OBJECT
private:
    // Asking for a name twice gives the same object, so without the reset a row would begin in the
    // state the row before it left. The reference is to the shared guard, not to a copy.
    static NavigationStateManager &fresh(const char *name)
    {
        NavigationStateManager &g = NavigationStateManager::instance(name);
        g.reset();
        return g;
    }

private Q_SLOTS:
    // Each row names a guard, a script of operations and the state expected after the last one.
    // The probe is the action put to isOpenFor() at the end. An empty script checks the state
    // right after the reset.
    void stateMachine_data()
    {
        QTest::addColumn<QString>("guard");
        QTest::addColumn<QString>("ops");
        QTest::addColumn<QString>("probe");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("navigating");
        QTest::addColumn<bool>("onHome");
        QTest::addColumn<bool>("open");

        QTest::newRow("idle at creation") << kCaller << ""
                                          << "groups"
                                          << "home" << false << true << true;
        QTest::newRow("running") << kCaller << "start:groups"
                                 << "personal"
                                 << "groups" << true << false << false;
        QTest::newRow("running refuses its own action") << kCaller << "start:groups"
                                                        << "groups"
                                                        << "groups" << true << false << false;
        QTest::newRow("back home") << kCaller << "start:groups,home"
                                   << "groups"
                                   << "home" << false << true << true;
        QTest::newRow("covered") << kCaller << "cover"
                                 << "groups"
                                 << "home" << false << false << false;
        // The status operation alone sets the home flag again: after cover the guard is closed,
        // after status it is open.
        QTest::newRow("covered, then on home") << kCaller << "cover,status"
                                               << "groups"
                                               << "home" << false << true << true;
        QTest::newRow("covered, then home") << kCaller << "cover,home"
                                            << "groups"
                                            << "home" << false << true << true;
        // Open needs both conditions, on home and not navigating. Here both flags are true at
        // once, and the probe is refused because groups still runs.
        QTest::newRow("running marked on home is still refused") << kCaller << "start:groups,status"
                                                                 << "personal"
                                                                 << "groups" << true << true << false;
        // An idle guard reads "home" as its current action, and a probe of that same name is
        // refused although the guard is idle and on home.
        QTest::newRow("idle refuses an action named home") << kCaller << ""
                                                           << "home"
                                                           << "home" << false << true << false;
        // startNavigation() does not ask whether the guard is open; it replaces groups with
        // search. The refusal comes from isOpenFor() and the run calls.
        QTest::newRow("second start overwrites") << kCaller << "start:groups,start:search"
                                                 << "x"
                                                 << "search" << true << false << false;
        QTest::newRow("fixed guard records its own name") << kFixed << "start:saveMachine"
                                                          << "saveMachine"
                                                          << "addItem" << true << false << false;
        QTest::newRow("fixed guard back home") << kFixed << "start:saveMachine,home"
                                               << "saveMachine"
                                               << "home" << false << true << true;
        QTest::newRow("inert guard stays open") << kInert << "start:x,cover"
                                                << "x"
                                                << "home" << false << true << true;
        // After home the guard is idle again, but cover then clears the home flag, so filter is
        // refused with nothing running.
        QTest::newRow("global guard covered") << "NavigationStateManager"
                                              << "start:yarnStock,home,cover"
                                              << "filter"
                                              << "home" << false << false << false;
    }
    void stateMachine()
    {
        QFETCH(QString, guard);
        QFETCH(QString, ops);
        QFETCH(QString, probe);
        NavigationStateManager &g = fresh(guard.toUtf8().constData());
        // Skipping empty parts lets an empty script run no operation; otherwise split() would
        // yield one empty string, which would end in QFAIL.
        for (const QString &op : ops.split(u',', Qt::SkipEmptyParts)) {
            // mid(6) cuts off the six characters of "start:", so start:groups starts groups. An
            // unknown word fails the row, so a misspelt script cannot pass unnoticed.
            if (op.startsWith(u"start:"))
                g.startNavigation(op.mid(6));
            else if (op == u"home")
                g.returnToHome();
            else if (op == u"status")
                g.setHomeScreenStatus();
            else if (op == u"cover")
                g.setOnHomeScreen(false);
            else
                QFAIL(qPrintable(op));
        }
        QTEST(g.currentAction(), "action");
        QTEST(g.isNavigating(), "navigating");
        QTEST(g.isOnHomeScreen(), "onHome");
        QTEST(g.isOpenFor(probe), "open");
    }

    void globalGuardIsOneInstance()
    {
        QCOMPARE(&NavigationStateManager::instance(), &NavigationStateManager::instance("NavigationStateManager"));
        QVERIFY(&NavigationStateManager::instance(kCaller) != &NavigationStateManager::instance());
    }

    // The part after the colon counts as part of the name: starting one guard leaves the other
    // idle. Without an argument, startNavigation() records the guard's own action, here
    // createParty.
    void namesakeGuardsAreSeparate()
    {
        NavigationStateManager &vendor = fresh("NavigationCreatePartyStateManager:ChooseVendorActivity");
        NavigationStateManager &issue = fresh("NavigationCreatePartyStateManager:IssueListingActivity");
        vendor.startNavigation();
        QVERIFY(!vendor.isIdle());
        QVERIFY(issue.isIdle());
        QCOMPARE(vendor.currentAction(), QStringLiteral("createParty"));
    }

    void atOnceFreesTheGuard_data()
    {
        QTest::addColumn<bool>("throws");
        QTest::newRow("work completes") << false;
        QTest::newRow("work fails") << true;
    }
    // The guard must be held while the work runs and be free afterwards on both ways out, by
    // return and by exception. The exception must also reach the caller.
    void atOnceFreesTheGuard()
    {
        QFETCH(bool, throws);
        NavigationStateManager &g = fresh(kCaller);
        // The lambdas only record what they see. A QVERIFY inside one would return from the lambda
        // alone and let the test go on.
        bool runningInside = false;
        bool nestedRan = false;
        bool threw = false;
        try {
            const bool started = g.runAtOnce("search", [&] {
                runningInside = g.isNavigating() && g.currentAction() == u"search";
                g.runAtOnce("groups", [&] { nestedRan = true; });
                if (throws)
                    throw std::runtime_error("save failed");
            });
            QVERIFY(started);
        } catch (const std::runtime_error &) {
            threw = true;
        }
        QCOMPARE(threw, throws);
        QVERIFY(runningInside);
        QVERIFY2(!nestedRan, "a second action started while the first was under way");
        QVERIFY(g.isIdle());
    }

    // A covered guard is idle yet closed, so the work is not called and the guard is not marked as
    // navigating.
    void refusedActionDoesNotRun()
    {
        NavigationStateManager &g = fresh(kCaller);
        g.setOnHomeScreen(false);
        bool ran = false;
        QVERIFY(!g.runAtOnce("groups", [&] { ran = true; }));
        QVERIFY(!ran);
        QVERIFY(!g.isNavigating());
    }

    // run() returns while the action still counts as running, because the copy in kept outlives
    // the lambda's own handle.
    void keptReleaseHoldsUntilReleased()
    {
        NavigationStateManager &g = fresh(kCaller);
        GuardRelease kept;
        QVERIFY(g.run("groups", [&](GuardRelease r) { kept = r; }));
        QVERIFY(g.isNavigating());
        QVERIFY(!g.isOpenFor("personal"));
        kept.release();
        QVERIFY(g.isIdle());
    }

    // Nobody calls release() here: kept is the last handle, and its destruction at the end of the
    // block frees the guard.
    void droppedReleaseFreesTheGuard()
    {
        NavigationStateManager &g = fresh(kCaller);
        {
            GuardRelease kept;
            g.run("groups", [&](GuardRelease r) { kept = r; });
            QVERIFY(g.isNavigating());
        }
        QVERIFY(g.isIdle());
    }

    // A release belongs to the action it was handed out for. After returnToHome() ended groups,
    // old must not end personal, or a late callback from a closed screen would open the guard in
    // the middle of the next action.
    void staleReleaseLeavesANewerActionRunning()
    {
        NavigationStateManager &g = fresh(kCaller);
        GuardRelease old;
        g.run("groups", [&](GuardRelease r) { old = r; });
        g.returnToHome(); // the screen ended
        GuardRelease current;
        g.run("personal", [&](GuardRelease r) { current = r; });
        old.release();
        QVERIFY(g.isNavigating());
        QCOMPARE(g.currentAction(), QStringLiteral("personal"));
        current.release();
        QVERIFY(g.isIdle());
    }

    void pushAndWait_data()
    {
        QTest::addColumn<bool>("buildFails");
        QTest::addColumn<bool>("openerGoes");
        QTest::newRow("page closes with true") << false << false;
        QTest::newRow("page cannot be built") << true << false;
        QTest::newRow("opener gone before the page closes") << false << true;
    }
    void pushAndWait()
    {
        QFETCH(bool, buildFails);
        QFETCH(bool, openerGoes);
        NavigationStateManager &g = fresh("NavigationAddRapierStateManager");
        Navigator nav;
        auto *opener = new QWidget;
        nav.push(opener);
        QVariant closedWith;
        int closed = 0;
        // Called twice: first to open the page, then to show that the guard refuses a second one
        // while the first is awaited.
        auto open = [&] {
            return g.pushAndWait(
                "addRapier", opener, [&]() -> QWidget * { return buildFails ? nullptr : new QWidget; },
                [&](const QVariant &v) {
                    ++closed;
                    closedWith = v;
                });
        };
        // True even when the factory returns null: the result says that the guard let the action
        // in, not that a page was pushed.
        QVERIFY(open());
        if (buildFails) {
            QCOMPARE(nav.depth(), 1);
            QVERIFY2(g.isIdle(), "a page that could not be opened left the guard busy");
            return;
        }
        QCOMPARE(nav.depth(), 2);
        QVERIFY(g.isNavigating());
        QVERIFY2(!open(), "a second page opened while the first was awaited");
        QCOMPARE(nav.depth(), 2);
        // The opener leaves the navigator before it is deleted. No event loop runs here, so
        // pending deferred deletions are carried out by hand.
        if (openerGoes) {
            nav.close(opener);
            delete opener;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // Closing the page frees the guard in both cases, but the callback runs only while its
        // opener lives: closed is 1 with it and 0 without.
        nav.pop(true);
        QVERIFY(g.isIdle());
        QCOMPARE(closed, openerGoes ? 0 : 1);
        if (!openerGoes)
            QCOMPARE(closedWith, QVariant(true));
    }

    // Deleting the screen must undo its registration and end the running action. The handler is
    // shared by name, so its count is compared with the one taken before.
    void attachedScreenEndFreesGuardAndHandler()
    {
        ScreenShortcutHandler &h = ScreenShortcutHandler::forScreen("RapierListingActivity");
        NavigationStateManager &g = h.guard();
        g.reset();
        const int before = h.registrations();
        auto *screen = new QWidget;
        h.attach(screen);
        QCOMPARE(h.registrations(), before + 1);
        g.startNavigation();
        delete screen;
        QCOMPARE(h.registrations(), before);
        QVERIFY(g.isIdle());
    }
};

QTEST_MAIN(tst_NavigationGuard)
#include "tst_NavigationGuard.moc"
