/*
 * Checks the constant shortcut tables for contradictions and checks that the handler and guard
 * lookups lead back to the rows they came from. Most tests loop over all handler rows, so a new
 * row is checked without touching the tests, while a few lists and counts are pinned by value and
 * must be changed together with the table. Failure messages carry the name from the row, since a
 * loop would otherwise not tell which one broke.
 */
#include "core/keyboard/NavigationStateManager.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/keyboard/ShortcutTable.h"

#include <QtTest>
#include <set>
#include <string>

using namespace core;

namespace {

// Passes the length along because a string_view need not end in a zero byte.
QString str(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The class name of an instance name ("KeyboardCreatePartyShortcutHandler:ChooseVendorActivity").
std::string_view className(std::string_view instance)
{
    // Without a colon find returns npos, and substr then gives the whole name back.
    return instance.substr(0, instance.find(':'));
}

} // namespace

class tst_KeyboardTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // insert reports false in second when the name is already there, which is how duplicates are
    // found. Both screen names of a row go into one set, so a screen cannot be served by two rows
    // in either position.
    void namesAreUnique()
    {
        std::set<std::string_view> screens, handlers, guards;
        for (const ShortcutHandlerRow &row : ShortcutTable::handlerRows()) {
            QVERIFY2(screens.insert(row.screen).second, qPrintable(str(row.screen)));
            if (!row.otherScreen.empty())
                QVERIFY2(screens.insert(row.otherScreen).second, qPrintable(str(row.otherScreen)));
            QVERIFY2(handlers.insert(row.handler).second, qPrintable(str(row.handler)));
            QVERIFY2(guards.insert(row.guard).second, qPrintable(str(row.guard)));
            // The name of the global guard is reserved; a row using it would share its busy state
            // with the global shortcuts.
            QVERIFY(row.guard != ShortcutTable::globalGuard);
        }
        // A set of its own, because a screen may well appear in both the handler table and the
        // intent table.
        std::set<std::string_view> intentScreens;
        for (const IntentRow &row : ShortcutTable::intentRows())
            QVERIFY2(intentScreens.insert(row.screen).second, qPrintable(str(row.screen)));
    }

    void classNamesFollowTheFamily()
    {
        for (const ShortcutHandlerRow &row : ShortcutTable::handlerRows()) {
            const QString handler = str(className(row.handler));
            const QString guard = str(className(row.guard));
            QVERIFY2(handler.startsWith(u"Keyboard") && handler.endsWith(u"ShortcutHandler"), qPrintable(handler));
            QVERIFY2(guard.startsWith(u"Navigation") && guard.endsWith(u"StateManager"), qPrintable(guard));
            // An instance name carries a screen only to tell apart classes of one name, and
            // then the screen is the row's.
            const auto colon = row.handler.find(':');
            if (colon != std::string_view::npos)
                QCOMPARE(str(row.handler.substr(colon + 1)), str(row.screen));
        }
    }

    void namesakes_data()
    {
        QTest::addColumn<QString>("handlerClass");
        QTest::addColumn<int>("instances");
        QTest::newRow("create party") << "KeyboardCreatePartyShortcutHandler" << 4;
        QTest::newRow("save shortage") << "KeyboardSaveShortageShortcutHandler" << 4;
        QTest::newRow("add machine in daily costing and masters")
            << "KeyboardDailyCostingAddMachineShortcutHandler" << 4;
        QTest::newRow("beam stock") << "KeyboardBeamStockShortcutHandler" << 2;
        QTest::newRow("add item, shared by two masters") << "KeyboardAddItemShortcutHandler" << 1;
    }
    // Counts the rows of one class name and collects the addresses of their handlers. Four rows
    // must give four addresses; a lookup that dropped the part after the colon would give one
    // object for all four and mix their bindings.
    void namesakes()
    {
        QFETCH(QString, handlerClass);
        int n = 0;
        std::set<const void *> instances;
        for (const ShortcutHandlerRow &row : ShortcutTable::handlerRows()) {
            if (str(className(row.handler)) != handlerClass)
                continue;
            ++n;
            instances.insert(&ScreenShortcutHandler::instance(row.handler));
        }
        QTEST(n, "instances");
        QCOMPARE(int(instances.size()), n);
    }

    void bindingsAreValid()
    {
        // The QVERIFY2 calls return from the lambda alone, so the loop below has to ask whether
        // the test has failed and stop by itself.
        auto check = [](std::span<const ShortcutBinding> bindings, bool guarded, const QString &where) {
            for (size_t i = 0; i < bindings.size(); ++i) {
                const ShortcutBinding &b = bindings[i];
                const QString at = where + u' ' + QChar(b.key);
                QVERIFY2(b.key >= 'A' && b.key <= 'Z', qPrintable(at));
                QVERIFY2(!b.method.empty(), qPrintable(at));
                QVERIFY2(b.action != "home", qPrintable(at)); // a guard is never open for "home"
                // An action name and a way other than Unguarded go together with the guard test: a
                // guarded row has both on each binding, an unguarded row has neither.
                QVERIFY2(guarded == !b.action.empty(), qPrintable(at));
                QVERIFY2(guarded == (b.way != ActionWay::Unguarded), qPrintable(at));
                // A later binding that an earlier one always takes first can never fire.
                for (size_t j = 0; j < i; ++j) {
                    const ShortcutBinding &a = bindings[j];
                    // An earlier binding wins if it has the same key and either needs no Shift or
                    // the later one needs it too. S followed by Shift+S fails, because S takes
                    // both presses; Shift+S followed by S passes.
                    QVERIFY2(!(a.key == b.key && (!a.shift || b.shift)), qPrintable(at + u" is shadowed"));
                    QVERIFY2(a.method != b.method || a.action == b.action, qPrintable(at));
                }
            }
        };
        for (const ShortcutHandlerRow &row : ShortcutTable::handlerRows()) {
            check(row.bindings, row.guardTest, str(row.handler));
            if (QTest::currentTestFailed())
                return;
            // Fixed guards are exactly the ones with recorded states, checked in both directions.
            QCOMPARE(row.guardKind == GuardKind::Fixed, !row.guardRecords.empty());
            if (row.guardKind == GuardKind::Inert)
                QVERIFY2(!row.guardTest, qPrintable(str(row.handler)));
        }
        // Global bindings count as guarded, so each needs an action and a guarded way.
        check(ShortcutTable::globalBindings(), true, QStringLiteral("global"));
    }

    // Compares addresses, not contents: the screen name and the handler name must reach one and
    // the same object, and that object must point at the table's own row and guard. An unknown
    // screen gives a null row.
    void everyRowHasItsInstances()
    {
        for (const ShortcutHandlerRow &row : ShortcutTable::handlerRows()) {
            ScreenShortcutHandler &h = ScreenShortcutHandler::instance(row.handler);
            QCOMPARE(&ScreenShortcutHandler::forScreen(row.screen), &h);
            QCOMPARE(&h.row(), &row);
            QCOMPARE(&h.guard(), &NavigationStateManager::instance(row.guard));
            QCOMPARE(h.guard().kind(), row.guardKind);
            QCOMPARE(int(h.row().bindings.size()), int(row.bindings.size()));
        }
        QVERIFY(ShortcutTable::rowForScreen("NoSuchScreen") == nullptr);
    }

    // Only screens that wait for what they opened keep their guard busy; the formula hub and
    // the beam load page switch pages whatever their guards say.
    void unguardedRows()
    {
        // Collected in table order, so moving these rows fails the comparison too. Rows without
        // bindings are left out, as they have nothing to guard.
        QStringList unguarded;
        for (const ShortcutHandlerRow &row : ShortcutTable::handlerRows())
            if (!row.guardTest && !row.bindings.empty())
                unguarded << str(row.screen);
        QCOMPARE(unguarded, (QStringList{"MainListingActivity", "BeamLoadParentPageActivity"}));
    }

    // Where a screen has a save-and-create-new entry, it must run the same thing as Enter. The
    // vendor dialog has a row but runs nothing on Enter, and the null test comes first so that a
    // missing row fails instead of crashing.
    void intentRows()
    {
        QStringList saveAndCreateNew;
        for (const IntentRow &row : ShortcutTable::intentRows())
            if (!row.saveAndCreateNewRuns.empty()) {
                saveAndCreateNew << str(row.screen);
                QCOMPARE(str(row.saveAndCreateNewRuns), str(row.enterRuns));
            }
        QCOMPARE(saveAndCreateNew, (QStringList{"YarnStockListingActivity", "EditYarnStockActivity"}));
        const IntentRow *vendor = ShortcutTable::intentRow("AddVendorDialog");
        QVERIFY(vendor && vendor->enterRuns.empty());
        QCOMPARE(ShortcutTable::keyboardListenerScreens().size(), size_t(3));
    }
};

QTEST_MAIN(tst_KeyboardTable)
#include "tst_KeyboardTable.moc"
