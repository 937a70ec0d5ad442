/*
 * Drives key presses through a shown Navigator and checks what they close, save, open or type. A
 * test builds small widget trees, binds shortcuts, intents or raw listeners to them, pushes them,
 * sends keys to the focused field, then compares depth, counters or text. The handlers reached
 * through instance() and forScreen() outlive a single test, so init(), cleanup() and the tests
 * themselves put shared state back. Bound callbacks capture local counters by reference, so a
 * binding may fire only while its test function is still running.
 */
#include "core/keyboard/BackKeyHandler.h"
#include "core/keyboard/GlobalKeyboardListener.h"
#include "core/keyboard/HardwareKeyboard.h"
#include "core/keyboard/IntentMap.h"
#include "core/keyboard/KeyboardShortcutHandler.h"
#include "core/keyboard/NavigationStateManager.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/nav/Navigator.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>
#include <stdexcept>

using namespace core;

// Lets the modifiers travel in a QVariant, which the "mods" data column of enter_data() needs.
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

// Key events sent to the focused widget of a real navigator, through the application's event
// filter, as a user's key presses arrive.
class tst_KeyboardDelivery : public QObject
{
    Q_OBJECT
private:
    // Built by init() and deleted by cleanup() around each test function and each data row, so
    // depth starts from nothing and no route carries over.
    Navigator *m_nav = nullptr;

    // A screen with one text field, which takes the focus when the screen is pushed.
    static QWidget *screen(const QString &name)
    {
        // Returned without a parent; the caller passes it to push() or popup(). The field is named
        // after the screen, so "Listing" holds "ListingField", and tests can tell from the focused
        // widget's name which screen is in front.
        auto *w = new QWidget;
        w->setObjectName(name);
        auto *layout = new QVBoxLayout(w);
        auto *field = new QLineEdit(w);
        field->setObjectName(name + QStringLiteral("Field"));
        layout->addWidget(field);
        return w;
    }

    // Null when no widget of the application has the focus. Tests call it again for each key
    // instead of keeping the result, because a push or pop moves the focus.
    static QWidget *focus() { return QApplication::focusWidget(); }

    // Animation is off because callers check the depth or send keys straight after this call,
    // without waiting in an event loop.
    void popup(QWidget *content)
    {
        Navigator::PopupOptions options;
        options.animate = false;
        m_nav->pushPopup(content, options);
    }

    // Deletions asked for with deleteLater() wait for the event loop, which a test that runs
    // straight through doesn't return to. Sending them by hand, for all receivers, makes the
    // widgets go before the next check.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

private Q_SLOTS:
    // Runs once, before the first test. The handlers are shared by the whole process, so they are
    // set up here and not again for each navigator.
    void initTestCase()
    {
        KeyboardShortcutHandler::instance().init();
        BackKeyHandler::instance().init();
    }

    // The wait matters: focusWidget() is null until one of the application's windows is active,
    // and the tests send their keys to that widget.
    void init()
    {
        NavigationStateManager::instance().reset();
        m_nav = new Navigator;
        m_nav->resize(800, 600);
        m_nav->show();
        m_nav->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_nav));
    }

    // Also runs when a check has ended a test early. The navigator goes first so that deletions
    // posted while it is torn down are flushed too; the callbacks are cleared because they refer
    // to locals of a test function that has returned.
    void cleanup()
    {
        delete m_nav;
        m_nav = nullptr;
        flushDeletes();
        KeyboardShortcutHandler::instance().clearCallbacks();
    }

    // "routes" counts the top one, and "after" is the depth once Escape was pressed: 3 becomes 2
    // when the top closes, stays 3 when it refuses, and a lone route stays at 1. Values are
    // matched to columns by position, so a new column needs a value at the same place in each row.
    void escape_data()
    {
        QTest::addColumn<int>("routes");
        QTest::addColumn<bool>("topIsPopup");
        QTest::addColumn<bool>("listener");
        QTest::addColumn<bool>("refusesBack");
        QTest::addColumn<bool>("safeDialog");
        QTest::addColumn<int>("after");

        QTest::newRow("page over page") << 3 << false << false << false << false << 2;
        QTest::newRow("page wrapped in the listener") << 3 << false << true << false << false << 2;
        QTest::newRow("pop-up over page") << 3 << true << false << false << false << 2;
        QTest::newRow("safe dialog") << 3 << true << false << false << true << 2;
        QTest::newRow("pop-up in the listener") << 3 << true << true << false << false << 2;
        QTest::newRow("pop-up refusing back") << 3 << true << false << true << true << 3;
        QTest::newRow("page refusing back, in the listener") << 3 << false << true << true << false << 3;
        QTest::newRow("only route") << 1 << false << false << false << false << 1;
        QTest::newRow("only route, in the listener") << 1 << false << true << false << false << 1;
    }
    void escape()
    {
        QFETCH(int, routes);
        QFETCH(bool, topIsPopup);
        QFETCH(bool, listener);
        QFETCH(bool, refusesBack);
        QFETCH(bool, safeDialog);
        QFETCH(int, after);

        // Lays the plain pages under the top: with routes at 3 it pushes page0 and page1 and the
        // top makes three; with routes at 1 the loop does nothing.
        for (int i = 0; i < routes - 1; ++i)
            m_nav->push(screen(QStringLiteral("page%1").arg(i)));
        QWidget *top = screen(QStringLiteral("top"));
        // The mark goes on the inner screen even when a listener wraps it, so the refusal has to
        // be found below the widget the navigator was given.
        if (refusesBack)
            BackKeyHandler::setRefusesBack(top);
        QWidget *route = listener ? new GlobalKeyboardListener(top) : top;
        if (topIsPopup)
            popup(route);
        else
            m_nav->push(route);
        if (safeDialog)
            BackKeyHandler::instance().setDialogOpen(true);
        // Set to false just before the key, so the later isOnHomeScreen() check can pass only if
        // Escape turned it back on. That is expected in all rows, also where nothing closes.
        NavigationStateManager::instance().setOnHomeScreen(false);

        QVERIFY(focus());
        // Makes sure the key starts inside the top route. The second half is needed because
        // isAncestorOf() is false for a widget and itself.
        QVERIFY(route->isAncestorOf(focus()) || route == focus());
        QTest::keyClick(focus(), Qt::Key_Escape);
        QCOMPARE(m_nav->depth(), after);
        QVERIFY2(NavigationStateManager::instance().isOnHomeScreen(), "Escape left the home guard covered");

        // The flag sits on the shared handler and neither init() nor cleanup() touches it, so it
        // is lowered here for the rows that follow.
        if (safeDialog)
            BackKeyHandler::instance().setDialogOpen(false);
    }

    // Ctrl+F belongs to the yarn stock listing and to the home tab: with the listing in front,
    // only the listing's filter opens; with the home tab in front, only the home tab's.
    void frontScreenTakesASharedKey()
    {
        QWidget *home = screen(QStringLiteral("home"));
        m_nav->push(home);
        int homeFilters = 0, listFilters = 0;
        // The home tab runs its action through the shared manager, while the listing below uses
        // the guard of its own handler. The two counters therefore show which of the two paths
        // took the key.
        KeyboardShortcutHandler::instance().bind(KeyboardShortcutHandler::onFilter, home, [&] {
            NavigationStateManager::instance().runAtOnce("filter", [&] { ++homeFilters; });
        });

        QWidget *list = screen(QStringLiteral("MenuYarnStockListing"));
        ScreenShortcutHandler &keys = ScreenShortcutHandler::forScreen("MenuYarnStockListing");
        // init() resets only the shared manager; a screen handler's own guard has to be reset by
        // the test that uses it.
        keys.guard().reset();
        keys.attach(list);
        keys.bind("navigateToFilter", list, [&] { keys.guard().runAtOnce("filter", [&] { ++listFilters; }); });
        m_nav->push(list);

        QTest::keyClick(focus(), Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(listFilters, 1);
        QCOMPARE(homeFilters, 0);

        // Once the listing has been popped and really deleted, its handler must hold no
        // registrations. The flush has to come before that check. The same Ctrl+F then moves
        // homeFilters from 0 to 1 and leaves listFilters at 1.
        m_nav->pop();
        flushDeletes();
        QCOMPARE(keys.registrations(), 0);
        QTest::keyClick(focus(), Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(homeFilters, 1);
        QCOMPARE(listFilters, 1);
    }

    // A screen's own keys rest while a dialog covers it; the dialog's keys act.
    void coveredScreenIsSilent()
    {
        QWidget *picker = screen(QStringLiteral("ChooseLotNumberActivity"));
        ScreenShortcutHandler &pickerKeys = ScreenShortcutHandler::forScreen("ChooseLotNumberActivity");
        pickerKeys.guard().reset();
        pickerKeys.attach(picker);
        int dialogs = 0, saves = 0;
        m_nav->push(picker);
        // The dialog and its keys are made inside the picker's own callback, so the keys that
        // cover the picker are bound while its shortcut is still being handled.
        pickerKeys.bind("chooseLotAdd", picker, [&] {
            pickerKeys.guard().runAtOnce("chooseLotAdd", [&] {
                ++dialogs;
                QWidget *dialog = screen(QStringLiteral("CreateLotNumberDialog"));
                ScreenShortcutHandler &dialogKeys = ScreenShortcutHandler::forScreen("CreateLotNumberDialog");
                dialogKeys.attach(dialog);
                dialogKeys.bind("addLotNumber", dialog, [&] { ++saves; });
                popup(dialog);
            });
        });

        QTest::keyClick(focus(), Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(dialogs, 1);
        QCOMPARE(m_nav->depth(), 2);
        // The focus is now in the dialog. Were the picker still listening, this press would make
        // dialogs 2 and the depth 3.
        QTest::keyClick(focus(), Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(dialogs, 1);
        QCOMPARE(m_nav->depth(), 2);
        QTest::keyClick(focus(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(saves, 1);
    }

    // Two presses of Ctrl+I on a listing whose add waits for its page open one page; an add
    // that fails returns the guard to idle, so the next press works.
    void awaitedAdd_data()
    {
        // Both rows end with one add page open; the failing row needs a second press to get there.
        QTest::addColumn<bool>("firstFails");
        QTest::newRow("add page opens") << false;
        QTest::newRow("first add fails") << true;
    }
    void awaitedAdd()
    {
        QFETCH(bool, firstFails);
        QWidget *list = screen(QStringLiteral("RapierListingActivity"));
        m_nav->push(list);
        ScreenShortcutHandler &keys = ScreenShortcutHandler::forScreen("RapierListingActivity");
        NavigationStateManager &guard = keys.guard();
        guard.reset();
        keys.attach(list);
        bool fail = firstFails;
        int reloads = 0;
        keys.bind("addRapier", list, [&] {
            // Takes a builder for the page and a callback for its result. The guard counts as
            // navigating from the press until the page is popped, and has to be idle again if the
            // builder throws.
            guard.pushAndWait(
                "addRapier", list,
                [&]() -> QWidget * {
                    // Clears itself before throwing, so only the first attempt fails and the next
                    // press builds the page.
                    if (fail) {
                        fail = false;
                        throw std::runtime_error("form could not be built");
                    }
                    return screen(QStringLiteral("RapierCostFormulaActivity"));
                },
                [&](const QVariant &v) { reloads += v.toBool(); });
        });

        QTest::keyClick(focus(), Qt::Key_I, Qt::ControlModifier);
        if (firstFails) {
            QCOMPARE(m_nav->depth(), 1);
            QVERIFY2(guard.isIdle(), "a failed add left the listing's shortcuts dead");
            QTest::keyClick(focus(), Qt::Key_I, Qt::ControlModifier);
        }
        QCOMPARE(m_nav->depth(), 2);
        QVERIFY(guard.isNavigating());
        QTest::keyClick(focus(), Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(m_nav->depth(), 2);
        m_nav->pop(true);
        QCOMPARE(reloads, 1);
        QVERIFY(guard.isIdle());
    }

    void enter_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("mods");
        QTest::addColumn<QString>("focusOn");
        QTest::addColumn<int>("formSaves");
        QTest::addColumn<int>("cardSaves");

        // Default-built flags mean no modifier. It is a typed variable because a value streamed
        // into a row must have exactly the column's type, which is also why single modifiers are
        // wrapped below.
        const Qt::KeyboardModifiers none;
        QTest::newRow("enter in the form") << int(Qt::Key_Return) << none << "formField" << 1 << 0;
        QTest::newRow("enter in the inner card") << int(Qt::Key_Return) << none << "cardField" << 0 << 1;
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << "formField"
                                      << 0 << 0;
        QTest::newRow("shift+enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "formField"
                                     << 0 << 0;
        QTest::newRow("ctrl+enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier) << "formField"
                                    << 0 << 0;
        QTest::newRow("enter outside the form") << int(Qt::Key_Return) << none << "outsideField" << 0 << 0;
        // The card binds only SaveIntent, so the save-and-create-new intent passes it by and is
        // handled by the form around it. Plain Enter in the same field stops at the card.
        QTest::newRow("ctrl+shift+s in the card reaches the form")
            << int(Qt::Key_S) << (Qt::ControlModifier | Qt::ShiftModifier) << "cardField" << 1 << 0;
        QTest::newRow("ctrl+s maps no intent")
            << int(Qt::Key_S) << Qt::KeyboardModifiers(Qt::ControlModifier) << "formField" << 0 << 0;
    }
    void enter()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, mods);
        QFETCH(QString, focusOn);

        // Builds page > (outside field, form > (form field, card > card field)), so that one key
        // can be tried outside both bindings, inside one, or inside both.
        auto *page = new QWidget;
        auto *pageLayout = new QVBoxLayout(page);
        auto *outside = new QLineEdit(page);
        outside->setObjectName("outsideField");
        auto *form = new QWidget(page);
        auto *formLayout = new QVBoxLayout(form);
        auto *formField = new QLineEdit(form);
        formField->setObjectName("formField");
        auto *card = new QWidget(form);
        auto *cardField = new QLineEdit(card);
        cardField->setObjectName("cardField");
        (new QVBoxLayout(card))->addWidget(cardField);
        formLayout->addWidget(formField);
        formLayout->addWidget(card);
        pageLayout->addWidget(outside);
        pageLayout->addWidget(form);
        int formSaves = 0, cardSaves = 0;
        // Both form intents raise the same counter, so formSaves tells that the form acted, not
        // which intent it was.
        bindIntent(form, Intent::SaveIntent, [&] { ++formSaves; });
        bindIntent(form, Intent::SaveAndCreateNewIntent, [&] { ++formSaves; });
        bindIntent(card, Intent::SaveIntent, [&] { ++cardSaves; });
        m_nav->push(page);

        auto *target = page->findChild<QLineEdit *>(focusOn);
        // Pushing the page may put the focus on another field, so the row's field is focused and
        // checked before the key is sent.
        target->setFocus();
        QCOMPARE(focus(), target);
        QTest::keyClick(target, Qt::Key(key), mods);
        QTEST(formSaves, "formSaves");
        QTEST(cardSaves, "cardSaves");
    }

    // Enter belongs to the dialog in front: a covered form does not save.
    void coveredFormIgnoresEnter()
    {
        QWidget *form = screen(QStringLiteral("form"));
        int saves = 0;
        bindIntent(form, Intent::SaveIntent, [&] { ++saves; });
        m_nav->push(form);
        // Fetched before the pop-up opens, so that the key can later be sent to the covered form's
        // own field.
        QWidget *field = focus();
        popup(screen(QStringLiteral("info")));
        field->setFocus(); // even with the focus left behind
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(saves, 0);
    }

    // On the yarn stock entry form Ctrl+Shift+S reaches both the handler's Ctrl+S and the
    // form's save-and-create-new intent; one press starts one save.
    void yarnStockFormSavesOncePerPress()
    {
        QWidget *form = screen(QStringLiteral("YarnStockListingActivity"));
        ScreenShortcutHandler &keys = ScreenShortcutHandler::forScreen("YarnStockListingActivity");
        keys.guard().reset();
        keys.attach(form);
        int saves = 0;
        auto save = [&] { ++saves; };
        // Only this path goes through the guard by itself; the intents below call save directly. A
        // press that ran both without coordination would count 2.
        keys.bind("saveYarnStock", form, [&] { keys.guard().runAtOnce("save", save); });
        QVERIFY(bindIntents(form, "YarnStockListingActivity", save));
        m_nav->push(form);

        QTest::keyClick(focus(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(saves, 1);
        // A separate press must still save, taking the count from 1 to 2, so the first one may not
        // leave the form blocked.
        QTest::keyClick(focus(), Qt::Key_Return);
        QCOMPARE(saves, 2);
    }

    // A held key arrives as one press followed by presses flagged as auto-repeat, the last
    // constructor argument. They are sent by hand because keyClick() adds a release each time.
    // Three events must give one save.
    void heldKeyActsOnce()
    {
        QWidget *form = screen(QStringLiteral("CreateSalesActivity"));
        int saves = 0;
        QVERIFY(bindIntents(form, "CreateSalesActivity", [&] { ++saves; }));
        m_nav->push(form);
        auto *field = qobject_cast<QLineEdit *>(focus());
        QVERIFY(field);
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
        QApplication::sendEvent(field, &down);
        QApplication::sendEvent(field, &repeat);
        QApplication::sendEvent(field, &repeat);
        QCOMPARE(saves, 1);
    }

    // For this dialog Enter is swallowed: the save callback must not run, and the field must not
    // see the key either, which would show as returnPressed. The last check covers a name without
    // intents, for which bindIntents() returns false.
    void enterDoingNothingIsStillTaken()
    {
        QWidget *dialog = screen(QStringLiteral("AddVendorDialog"));
        QVERIFY(bindIntents(dialog, "AddVendorDialog", [] { QFAIL("Enter saved the vendor"); }));
        m_nav->push(dialog);
        auto *field = qobject_cast<QLineEdit *>(focus());
        QVERIFY(field);
        bool submitted = false;
        connect(field, &QLineEdit::returnPressed, this, [&] { submitted = true; });
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(!submitted);
        QVERIFY(!bindIntents(dialog, "NoSuchDialog", [] {}));
    }

    // Keys no one takes are typed into the field, with handlers and intents in place.
    void typingReachesTheField()
    {
        QWidget *form = screen(QStringLiteral("CreateLabourActivity"));
        ScreenShortcutHandler &keys = ScreenShortcutHandler::forScreen("CreateLabourActivity");
        keys.guard().reset();
        keys.attach(form);
        keys.bind("saveLabour", form, [] {});
        bindIntents(form, "CreateLabourActivity", [] {});
        m_nav->push(form);
        auto *field = qobject_cast<QLineEdit *>(focus());
        QVERIFY(field);
        // The plain s is the letter other tests here press with Ctrl to save; without the modifier
        // it must land in the field like the rest.
        QTest::keyClicks(field, QStringLiteral("Ram s"));
        QCOMPARE(field->text(), QStringLiteral("Ram s"));
    }

    // A screen pushed over one whose field holds the focus: its own filled field takes the focus
    // with the text whole and unselected, so a key typed next adds to it instead of replacing it.
    void aPushedFilledFieldIsNotSelected()
    {
        m_nav->push(screen(QStringLiteral("Listing")));
        QCOMPARE(focus()->objectName(), QStringLiteral("ListingField"));
        QWidget *form = screen(QStringLiteral("Profile"));
        auto *field = form->findChild<QLineEdit *>();
        // Filled before the push, so the text is already there when the field gains the focus. Had
        // it been selected, typing " Mills" would leave only " Mills".
        field->setText(QStringLiteral("Shree Ganesh"));
        m_nav->push(form);
        QCOMPARE(focus(), field);
        QVERIFY(!field->hasSelectedText());
        QTest::keyClicks(field, QStringLiteral(" Mills"));
        QCOMPARE(field->text(), QStringLiteral("Shree Ganesh Mills"));
    }

    // A raw-key listener sees the keys while the focus is anywhere inside its node: the one set
    // last on a node, and none once its node is gone.
    void rawKeyListenerAroundTheFocus()
    {
        QWidget *form = screen(QStringLiteral("Form"));
        auto *inner = new QWidget(form);
        auto *field = new QLineEdit(inner);
        form->layout()->addWidget(inner);
        auto *other = new QLineEdit(form);
        form->layout()->addWidget(other);
        QStringList heard;
        // Makes a listener that notes its name and returns false, leaving the key to go on to
        // outer nodes and the field. It records presses only, since keyClick() also sends a
        // release and would list each name twice. The name is captured by value because the
        // parameter is gone once the listener is returned.
        auto listener = [&heard](const QString &name) {
            return [&heard, name](const KeyEvent &e) {
                if (e.kind == KeyEvent::Down)
                    heard << name;
                return false;
            };
        };
        HardwareKeyboard::setRawKeyListener(form, listener(QStringLiteral("first")));
        // Replaces "first" on the same node, so that name must be missing from the list. The order
        // checked below runs from the innermost node outwards.
        HardwareKeyboard::setRawKeyListener(form, listener(QStringLiteral("form")));
        HardwareKeyboard::setRawKeyListener(inner, listener(QStringLiteral("inner")));
        m_nav->push(form);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_5);
        QCOMPARE(heard, QStringList({QStringLiteral("inner"), QStringLiteral("form")}));
        QCOMPARE(field->text(), QStringLiteral("5"));

        heard.clear();
        // Takes its child field along, so the focus is moved to a field directly in the form. Only
        // the form's listener is left to hear the 7.
        delete inner;
        other->setFocus();
        QTest::keyClick(other, Qt::Key_7);
        QCOMPARE(heard, QStringList({QStringLiteral("form")}));
        QCOMPARE(other->text(), QStringLiteral("7"));
    }
};

// Supplies main() with the application object; the moc include after it is needed because the
// Q_OBJECT class is declared in a source file.
QTEST_MAIN(tst_KeyboardDelivery)
#include "tst_KeyboardDelivery.moc"
