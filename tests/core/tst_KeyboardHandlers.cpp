/*
 * Feeds hand-built key events to the keyboard handlers and checks two things each time: the answer
 * they return and which callbacks ran. The handlers and their guards are shared objects fetched by
 * name or through instance(), so bindings and guard state outlive a test function. Tests therefore
 * clear callbacks and reset the guard before they use them, and many tidy up afterwards too. In
 * the table-driven tests a _data function lists the rows and the function of the same name runs
 * once per row: it puts the guard in a state, binds recording callbacks, sends one key and
 * compares the record.
 */
#include "core/keyboard/BackKeyHandler.h"
#include "core/keyboard/HardwareKeyboard.h"
#include "core/keyboard/KeyboardShortcutHandler.h"
#include "core/keyboard/NavigationStateManager.h"
#include "core/keyboard/ScreenShortcutHandler.h"

#include <QWidget>
#include <QtTest>
#include <stdexcept>

using namespace core;

// QTest columns and QFETCH carry values through Qt's meta-type system, so these types have to be
// declared to it, at global scope, before the first addColumn that uses them.
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)
Q_DECLARE_METATYPE(KeyEvent::Kind)

namespace {

// Guard states a key press can meet: nothing going on, an action started and not released, the
// home screen marked as covered, and an action still running although the home screen is marked as
// showing.
enum GuardState { Idle, Running, Covered, RunningOnHome };

// Brings a guard into one of the states. The reset comes first because guards are shared between
// rows, and a state left by the row before would otherwise add to the new one.
void putGuard(NavigationStateManager &g, GuardState state)
{
    g.reset();
    switch (state) {
    case Idle:
        break;
    case Running:
        g.startNavigation(QStringLiteral("busy"));
        break;
    case Covered:
        g.setOnHomeScreen(false);
        break;
    // The action starts before the home mark is set. Rows with this state expect no callback, so
    // marking the home screen must not free a guard whose action has not ended.
    case RunningOnHome:
        g.startNavigation(QStringLiteral("busy"));
        g.setHomeScreenStatus();
        break;
    }
}

// Builds the event a handler would receive. The kind defaults to a first press, so tests name it
// just for repeats and releases.
KeyEvent key(int k, Qt::KeyboardModifiers mods, KeyEvent::Kind kind = KeyEvent::Down)
{
    KeyEvent e;
    e.kind = kind;
    e.key = k;
    e.modifiers = mods;
    return e;
}

// Typed as the flags type, not the single enum value, because QTest checks that each value
// streamed into a row has exactly the type of its column.
const Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
const Qt::KeyboardModifiers CtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

} // namespace

// Stands outside the unnamed namespace because the macro specialises a Qt template, which has to
// happen at global scope, and after the enum it names.
Q_DECLARE_METATYPE(GuardState)

class tst_KeyboardHandlers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void screenBinding_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("mods");
        QTest::addColumn<KeyEvent::Kind>("kind");
        QTest::addColumn<GuardState>("guard");
        QTest::addColumn<bool>("bound");
        QTest::addColumn<int>("fired"); // binding number, 0 for none

        const QString list = QStringLiteral("MenuYarnStockListing"); // I, F, P, Shift+S
        QTest::newRow("ctrl+i") << list << int(Qt::Key_I) << Ctrl << KeyEvent::Down << Idle << true << 1;
        QTest::newRow("ctrl+f") << list << int(Qt::Key_F) << Ctrl << KeyEvent::Down << Idle << true << 2;
        QTest::newRow("ctrl+p") << list << int(Qt::Key_P) << Ctrl << KeyEvent::Down << Idle << true << 3;
        QTest::newRow("ctrl+shift+s") << list << int(Qt::Key_S) << CtrlShift << KeyEvent::Down << Idle << true << 4;
        QTest::newRow("i alone") << list << int(Qt::Key_I) << Qt::KeyboardModifiers() << KeyEvent::Down << Idle << true
                                 << 0;
        QTest::newRow("shift+i") << list << int(Qt::Key_I) << Qt::KeyboardModifiers(Qt::ShiftModifier) << KeyEvent::Down
                                 << Idle << true << 0;
        // Auto-repeat must not fire again, or holding the key would start the same action over and
        // over.
        QTest::newRow("held ctrl+i repeats") << list << int(Qt::Key_I) << Ctrl << KeyEvent::Repeat << Idle << true << 0;
        QTest::newRow("ctrl+i released") << list << int(Qt::Key_I) << Ctrl << KeyEvent::Up << Idle << true << 0;
        QTest::newRow("meta+i is not ctrl+i")
            << list << int(Qt::Key_I) << Qt::KeyboardModifiers(Qt::MetaModifier) << KeyEvent::Down << Idle << true << 0;
        // Meta cannot stand in for Ctrl, as the row above shows, but it does no harm when held in
        // addition to Ctrl.
        QTest::newRow("ctrl+meta+i") << list << int(Qt::Key_I) << (Ctrl | Qt::MetaModifier) << KeyEvent::Down << Idle
                                     << true << 1;
        QTest::newRow("ctrl+shift+i fires ctrl+i")
            << list << int(Qt::Key_I) << CtrlShift << KeyEvent::Down << Idle << true << 1;
        // AltGr is reported as Ctrl+Alt on some platforms. Treating it as Ctrl would swallow
        // characters the user is typing.
        QTest::newRow("altgr (ctrl+alt) types, no shortcut")
            << list << int(Qt::Key_I) << (Ctrl | Qt::AltModifier) << KeyEvent::Down << Idle << true << 0;
        QTest::newRow("ctrl+s is not ctrl+shift+s")
            << list << int(Qt::Key_S) << Ctrl << KeyEvent::Down << Idle << true << 0;
        QTest::newRow("other key") << list << int(Qt::Key_K) << Ctrl << KeyEvent::Down << Idle << true << 0;
        // The key matches and the guard is idle, but no callback is bound, so the handler has to
        // answer that it did not take the key.
        QTest::newRow("unbound") << list << int(Qt::Key_I) << Ctrl << KeyEvent::Down << Idle << false << 0;
        QTest::newRow("guard running") << list << int(Qt::Key_I) << Ctrl << KeyEvent::Down << Running << true << 0;
        QTest::newRow("guard covered") << list << int(Qt::Key_I) << Ctrl << KeyEvent::Down << Covered << true << 0;
        QTest::newRow("guard running, marked on home")
            << list << int(Qt::Key_F) << Ctrl << KeyEvent::Down << RunningOnHome << true << 0;

        const QString form = QStringLiteral("YarnStockListingActivity"); // I, O, S without Shift
        QTest::newRow("form ctrl+o") << form << int(Qt::Key_O) << Ctrl << KeyEvent::Down << Idle << true << 2;
        QTest::newRow("form ctrl+shift+s fires ctrl+s")
            << form << int(Qt::Key_S) << CtrlShift << KeyEvent::Down << Idle << true << 3;

        const QString hub = QStringLiteral("MainListingActivity"); // Shift+G, M, R, W, S, no guard test
        QTest::newRow("hub ctrl+shift+w") << hub << int(Qt::Key_W) << CtrlShift << KeyEvent::Down << Idle << true << 4;
        // The same Running state that blocks the list screen above does not block this one,
        // because its row asks for no guard test.
        QTest::newRow("hub ignores its guard")
            << hub << int(Qt::Key_G) << CtrlShift << KeyEvent::Down << Running << true << 1;
        QTest::newRow("hub ctrl+g without shift")
            << hub << int(Qt::Key_G) << Ctrl << KeyEvent::Down << Idle << true << 0;

        const QString load = QStringLiteral("BeamLoadParentPageActivity");
        QTest::newRow("beam load ctrl+b") << load << int(Qt::Key_B) << Ctrl << KeyEvent::Down << Idle << true << 2;

        const QString codes = QStringLiteral("UpdateCodes");
        QTest::newRow("code series binds nothing")
            << codes << int(Qt::Key_S) << Ctrl << KeyEvent::Down << Idle << true << 0;
    }
    void screenBinding()
    {
        QFETCH(QString, screen);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, mods);
        QFETCH(KeyEvent::Kind, kind);
        QFETCH(GuardState, guard);
        QFETCH(bool, bound);
        QFETCH(int, fired);

        ScreenShortcutHandler &h = ScreenShortcutHandler::forScreen(screen.toStdString());
        // The handler is the same object for each row of a screen. Clearing at the start also
        // covers a previous row that failed, since a failed QCOMPARE returns before the clean-up
        // at the end.
        h.clearCallbacks();
        putGuard(h.guard(), guard);
        QObject context;
        // Records each slot that runs, in order. Comparing the whole list catches a wrong binding
        // as well as two bindings firing on one press.
        QList<int> hits;
        if (bound)
            for (int slot = 1; slot <= int(h.row().bindings.size()); ++slot)
                QVERIFY(h.bind(slot, &context, [&hits, slot] { hits << slot; }));

        // The fetched local named key hides the helper function, hence the leading colons.
        const bool handled = h.handleKeyPress(::key(key, mods, kind));
        // The answer must agree with the effect: true exactly when a callback ran, so that an
        // unused key can go on to whoever else wants it.
        QCOMPARE(handled, fired != 0);
        QCOMPARE(hits, fired ? QList<int>{fired} : QList<int>{});
        h.clearCallbacks();
        h.guard().reset();
    }

    // Binding by method name finds the slot through the row: "addPayment" is slot 3 and answers
    // Ctrl+I. An unknown name is refused with false and leaves slot 1 unbound.
    void bindByMethodName()
    {
        ScreenShortcutHandler &h = ScreenShortcutHandler::forScreen("GetAllPaidPayments");
        h.clearCallbacks();
        h.guard().reset();
        QObject context;
        int payments = 0;
        QVERIFY(h.bind("addPayment", &context, [&] { ++payments; }));
        QVERIFY(!h.bind("noSuchMethod", &context, [] {}));
        QVERIFY(!h.isBound(1));
        QVERIFY(h.isBound(3));
        QVERIFY(h.handleKeyPress(key(Qt::Key_I, Ctrl)));
        QCOMPARE(payments, 1);
        h.clearCallbacks();
    }

    // A callback lives no longer than its context object. The context dies at the end of the inner
    // block, so the press afterwards must run nothing and also report the key as not handled.
    void endedContextNeverFires()
    {
        ScreenShortcutHandler &h = ScreenShortcutHandler::forScreen("ShortageListingActivity");
        h.clearCallbacks();
        h.guard().reset();
        int runs = 0;
        {
            QObject screen;
            h.bind(1, &screen, [&] { ++runs; });
        }
        QVERIFY(!h.handleKeyPress(key(Qt::Key_I, Ctrl)));
        QCOMPARE(runs, 0);
    }

    // The item and yarn masters share one handler and one guard: while both are open, one press
    // runs the master opened last, once; when that one ends, the other master's key works again.
    void sharedHandlerActsOncePerPress()
    {
        ScreenShortcutHandler &h = ScreenShortcutHandler::forScreen("YarnMasterMainActivity");
        QCOMPARE(&h, &ScreenShortcutHandler::forScreen("ItemMasterMainActivity"));
        h.clearCallbacks();
        h.guard().reset();
        // Counted relative to the starting value, so registrations made elsewhere do not disturb
        // the comparison.
        const int before = h.registrations();
        auto *item = new QWidget;
        auto *yarn = new QWidget;
        item->show();
        yarn->show();
        int itemAdds = 0, yarnAdds = 0;
        h.attach(item);
        // Both masters go through the one shared guard. runAtOnce has to leave it free again,
        // since the second dispatch below would otherwise be refused.
        h.bind("addItem", item, [&] { h.guard().runAtOnce("addItem", [&] { ++itemAdds; }); });
        h.attach(yarn);
        h.bind("addItem", yarn, [&] { h.guard().runAtOnce("addItem", [&] { ++yarnAdds; }); });
        QCOMPARE(h.registrations(), before + 2);

        // Sent through HardwareKeyboard and not straight to the handler, because the risk lies in
        // the path between them: the handler is registered twice by now and must still act once
        // for one press.
        KeyEvent press = key(Qt::Key_I, Ctrl);
        QVERIFY(HardwareKeyboard::instance().dispatch(press));
        QCOMPARE(yarnAdds, 1);
        QCOMPARE(itemAdds, 0);

        // Deleting the widget alone has to remove its registration and its callback; no detach is
        // called. The count drops by one and the same key goes back to the item master.
        delete yarn;
        QCOMPARE(h.registrations(), before + 1);
        QVERIFY(HardwareKeyboard::instance().dispatch(press));
        QCOMPARE(itemAdds, 1);
        QCOMPARE(yarnAdds, 1);
        delete item;
        QCOMPARE(h.registrations(), before);
    }

    // The action throws inside the guard's run. The exception must not escape handleKeyPress, the
    // key still counts as handled, and the guard must be idle again, or each later shortcut that
    // tests it would be refused.
    void failingCallbackStaysInTheHandler()
    {
        ScreenShortcutHandler &h = ScreenShortcutHandler::forScreen("RapierListingActivity");
        h.clearCallbacks();
        NavigationStateManager &g = h.guard();
        g.reset();
        QObject context;
        h.bind("addRapier", &context,
               [&] { g.run("addRapier", [](GuardRelease) { throw std::runtime_error("no page"); }); });
        QVERIFY(h.handleKeyPress(key(Qt::Key_I, Ctrl)));
        QVERIFY2(g.isIdle(), "a failed action left the guard busy");
        h.clearCallbacks();
    }

    // Rows use -1 for none because callback numbers start at 0. Ctrl shortcuts ignore an extra
    // Shift and need a free guard, whereas F1 works with or without modifiers and whatever state
    // the guard is in.
    void globalBinding_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("mods");
        QTest::addColumn<GuardState>("guard");
        QTest::addColumn<int>("fired"); // KeyboardShortcutHandler::Callback, -1 for none

        using K = KeyboardShortcutHandler;
        QTest::newRow("ctrl+y") << int(Qt::Key_Y) << Ctrl << Idle << int(K::onYarnStock);
        QTest::newRow("ctrl+b") << int(Qt::Key_B) << Ctrl << Idle << int(K::onBeamStock);
        QTest::newRow("ctrl+l") << int(Qt::Key_L) << Ctrl << Idle << int(K::onBeamLoad);
        QTest::newRow("ctrl+e") << int(Qt::Key_E) << Ctrl << Idle << int(K::onEfficiency);
        QTest::newRow("ctrl+f") << int(Qt::Key_F) << Ctrl << Idle << int(K::onFilter);
        QTest::newRow("ctrl+shift+f") << int(Qt::Key_F) << CtrlShift << Idle << int(K::onFilter);
        QTest::newRow("y alone") << int(Qt::Key_Y) << Qt::KeyboardModifiers() << Idle << -1;
        QTest::newRow("ctrl+y covered") << int(Qt::Key_Y) << Ctrl << Covered << -1;
        QTest::newRow("ctrl+e running") << int(Qt::Key_E) << Ctrl << Running << -1;
        QTest::newRow("ctrl+f running, marked on home") << int(Qt::Key_F) << Ctrl << RunningOnHome << -1;
        QTest::newRow("f1") << int(Qt::Key_F1) << Qt::KeyboardModifiers() << Idle << int(K::onOpenDrawer);
        QTest::newRow("f1 covered") << int(Qt::Key_F1) << Qt::KeyboardModifiers() << Covered << int(K::onOpenDrawer);
        QTest::newRow("ctrl+shift+f1 running") << int(Qt::Key_F1) << CtrlShift << Running << int(K::onOpenDrawer);
    }
    void globalBinding()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, mods);
        QFETCH(GuardState, guard);
        QFETCH(int, fired);
        KeyboardShortcutHandler &h = KeyboardShortcutHandler::instance();
        h.clearCallbacks();
        putGuard(NavigationStateManager::instance(), guard);
        QObject homeTab;
        QList<int> hits;
        // Binds the full range of callbacks, so a key that reaches the wrong one shows up as a
        // wrong number and not as silence.
        for (int c = 0; c < KeyboardShortcutHandler::CallbackCount; ++c)
            h.bind(KeyboardShortcutHandler::Callback(c), &homeTab, [&hits, c] { hits << c; });
        QCOMPARE(h.handleKeyPress(::key(key, mods)), fired >= 0);
        QCOMPARE(hits, fired >= 0 ? QList<int>{fired} : QList<int>{});
        h.clearCallbacks();
        NavigationStateManager::instance().reset();
    }

    // The guard is idle here, so the refusal can come from nothing but the lack of callbacks. F1,
    // which skips the guard, is refused just the same.
    void globalKeysWithoutCallbacks()
    {
        KeyboardShortcutHandler &h = KeyboardShortcutHandler::instance();
        h.clearCallbacks();
        NavigationStateManager::instance().reset();
        QVERIFY(!h.handleKeyPress(key(Qt::Key_Y, Ctrl)));
        QVERIFY(!h.handleKeyPress(key(Qt::Key_F1, {})));
    }

    // Pressing Escape on a covered home screen is taken and puts the home mark back. The release
    // that follows is not taken, so one stroke counts once.
    void escapeIsAlwaysTakenAndUncoversHome()
    {
        KeyboardShortcutHandler &h = KeyboardShortcutHandler::instance();
        NavigationStateManager &g = NavigationStateManager::instance();
        g.reset();
        g.setOnHomeScreen(false);
        QVERIFY(h.handleKeyPress(key(Qt::Key_Escape, {})));
        QVERIFY(g.isOnHomeScreen());
        QVERIFY(!h.handleKeyPress(key(Qt::Key_Escape, {}, KeyEvent::Up)));
    }

    // The closer reports whether it had something to close, and goBack passes that on: true while
    // the snackbar shows, false on the second call when nothing is left.
    void escapeClosesSnackbarFirst()
    {
        KeyboardShortcutHandler &h = KeyboardShortcutHandler::instance();
        bool showing = true;
        h.setSnackbarCloser([&] {
            const bool was = showing;
            showing = false;
            return was;
        });
        QVERIFY(h.goBack(nullptr));
        QVERIFY(!showing);
        QVERIFY(!h.goBack(nullptr));
        // The closer captures a local by reference and the handler outlives this function, so it
        // has to be taken out before returning.
        h.setSnackbarCloser({});
    }

    // The dialogs column is a number of open dialogs. While one is open, Escape is left unhandled
    // so that the dialog can receive it.
    void backKeyAnswer_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<KeyEvent::Kind>("kind");
        QTest::addColumn<int>("dialogs");
        QTest::addColumn<bool>("handled");
        QTest::newRow("escape, no dialog") << int(Qt::Key_Escape) << KeyEvent::Down << 0 << true;
        QTest::newRow("escape, dialog open") << int(Qt::Key_Escape) << KeyEvent::Down << 1 << false;
        QTest::newRow("escape released") << int(Qt::Key_Escape) << KeyEvent::Up << 0 << false;
        QTest::newRow("other key") << int(Qt::Key_A) << KeyEvent::Down << 0 << false;
    }
    void backKeyAnswer()
    {
        QFETCH(int, key);
        QFETCH(KeyEvent::Kind, kind);
        QFETCH(int, dialogs);
        BackKeyHandler &b = BackKeyHandler::instance();
        for (int i = 0; i < dialogs; ++i)
            b.setDialogOpen(true);
        QTEST(b.handleKeyPress(::key(key, {}, kind)), "handled");
        // Closes as many dialogs as were opened, because the count lives in the shared handler and
        // would carry over into the next row.
        for (int i = 0; i < dialogs; ++i)
            b.setDialogOpen(false);
    }

    // The flag is a count underneath: two opens and one close leave 1, still open, and the second
    // close gives 0. A further close must stay at 0; if it went to -1, the next open would reach
    // just 0 and the dialog would go unnoticed.
    void stackedDialogsKeepTheFlag()
    {
        BackKeyHandler &b = BackKeyHandler::instance();
        QVERIFY(!b.isDialogOpen());
        b.setDialogOpen(true);
        b.setDialogOpen(true);
        b.setDialogOpen(false);
        QVERIFY2(b.isDialogOpen(), "closing the upper dialog cleared the flag of the lower one");
        b.setDialogOpen(false);
        QVERIFY(!b.isDialogOpen());
        b.setDialogOpen(false);
        b.setDialogOpen(true);
        QVERIFY(b.isDialogOpen());
        b.setDialogOpen(false);
    }

    // Each init adds a registration and each dispose takes one away, with 0 as the floor. From 0
    // the count runs 1, 2, then 1, 0, and the third dispose leaves it at 0.
    void registrationsCount()
    {
        BackKeyHandler &b = BackKeyHandler::instance();
        const int before = b.registrations();
        b.init();
        b.init();
        QCOMPARE(b.registrations(), before + 2);
        b.dispose();
        b.dispose();
        b.dispose(); // one more than there are: nothing
        QCOMPARE(b.registrations(), 0);
    }
};

QTEST_MAIN(tst_KeyboardHandlers)
#include "tst_KeyboardHandlers.moc"
