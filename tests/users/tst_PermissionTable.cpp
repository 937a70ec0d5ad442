/*
 * Checks how ticking rights on modules, column headers and select-all changes a PermissionTable,
 * and the JSON text made from it. The rules test runs from data rows: module() builds the input,
 * load() fills the table, a short change string picks one setter, and state() turns the outcome
 * into text that is compared whole. The other tests cover how reply entries are read, rows that
 * share a module id, and json(). Rights are encoded in reverse: 0 means granted and 1 means
 * denied.
 */
#include "users/PermissionTable.h"

#include <QJsonArray>
#include <QtTest>

using namespace users;
using F = PermissionTable::Flag;

// The tick rules of the role permission screen and the text it sends.
class tst_PermissionTable : public QObject
{
    Q_OBJECT

    // A module whose one permission entry grants the rights in `granted` ("AEDV" letters).
    static GetAllModulesRolesArrData module(const QString &id, const QString &granted)
    {
        // Granted is "0" and denied is "1", as text, so "AV" gives add 0, edit 1, delete 1 and
        // view 0.
        const auto flag = [&](QChar c) { return granted.contains(c) ? QStringLiteral("0") : QStringLiteral("1"); };
        return GetAllModulesRolesArrData::fromMap(
            QJsonObject{{"module_id", id},
                        {"module_name", QString("M" + id)},
                        {"permissions",
                         QJsonArray{QJsonObject{{"add_permission", flag('A')},
                                                {"edit_permission", flag('E')},
                                                {"delete_permission", flag('D')},
                                                {"view_permission", flag('V')}}}}});
    }

    // Every module's rights as "AEDV" letters (a dash where denied), then the headers, then
    // select-all: "A-DV,----|A--V|0".
    static QString state(const PermissionTable &t)
    {
        // Takes a predicate, so the same code spells out a module's row and the header line.
        const auto letters = [](auto has) {
            QString s;
            const char *names = "AEDV";
            // The cast relies on Flag numbering add, edit, delete and view as 0 to 3, in the order
            // of the letters; flagOf in rules() relies on the same order.
            for (int f = 0; f < 4; ++f)
                s += has(F(f)) ? QChar::fromLatin1(names[f]) : QLatin1Char('-');
            return s;
        };
        QStringList modules;
        // Rights are looked up by module id, not by position, so rows that share an id print the
        // same letters.
        for (const auto &row : t.rows())
            modules << letters([&](F f) { return t.flag(row.moduleId, f); });
        // With no modules the part before the first bar is empty.
        return modules.join(',') + '|' + letters([&](F f) { return t.header(f); }) + '|' +
            QString::number(t.selectAll());
    }

private Q_SLOTS:
    void rules_data()
    {
        QTest::addColumn<QStringList>("granted"); // per module, ids "1", "2", ...
        QTest::addColumn<QString>("change");      // "m<i>:<flag>=<0|1>", "h:<flag>=<0|1>", "all=<0|1>"
        QTest::addColumn<QString>("expected");

        const QStringList two{"AV", "E"};
        // Loading takes the rights as they come: Edit without View stays that way. No right is
        // held by both modules, so no header is ticked.
        QTest::newRow("as loaded") << two << ""
                                   << "A--V,-E--|----|0";
        // Module 2 already has View, so once module 1 gains it the View header is ticked too.
        QTest::newRow("module Add ticks its View") << QStringList{"", "V"} << "m0:A=1"
                                                   << "A--V,---V|---V|0";
        QTest::newRow("module Edit unticked keeps View") << QStringList{"EV"} << "m0:E=0"
                                                         << "---V|---V|0";
        // The other three rights cannot stand without View, so removing it removes them.
        QTest::newRow("module View unticked clears the row") << QStringList{"AEDV"} << "m0:V=0"
                                                             << "----|----|0";
        QTest::newRow("module View ticked alone") << QStringList{""} << "m0:V=1"
                                                  << "---V|---V|0";
        // Module 2 keeps its Edit and gains Add and View, but the Edit header stays off because
        // module 1 lacks Edit.
        QTest::newRow("Add header ticks Add and View everywhere") << two << "h:A=1"
                                                                  << "A--V,AE-V|A--V|0";
        // Module 2 is loaded without View yet ends with it: with the Add header on, turning Edit
        // off leaves View ticked in both rows.
        QTest::newRow("Edit header off with Add header on") << QStringList{"AEV", "AE"} << "h:E=0"
                                                            << "A--V,A--V|A--V|0";
        QTest::newRow("View header off clears all") << QStringList{"AEDV", "AEDV"} << "h:V=0"
                                                    << "----,----|----|0";
        // Only View is added; module 2's Edit is neither cleared nor spread.
        QTest::newRow("View header on") << two << "h:V=1"
                                        << "A--V,-E-V|---V|0";
        QTest::newRow("select-all on") << two << "all=1"
                                       << "AEDV,AEDV|AEDV|1";
        QTest::newRow("select-all off") << QStringList{"AEDV", "AEDV"} << "all=0"
                                        << "----,----|----|0";
        // Nothing is changed here, so the headers and select-all must come from load() itself.
        QTest::newRow("everything granted") << QStringList{"AEDV"} << ""
                                            << "AEDV|AEDV|1";
        // A ticked header means that no module lacks the right, which holds for an empty list.
        QTest::newRow("no modules: every header ticked") << QStringList{} << ""
                                                         << "|AEDV|1";
    }
    void rules()
    {
        QFETCH(QStringList, granted);
        QFETCH(QString, change);
        QFETCH(QString, expected);
        QList<GetAllModulesRolesArrData> rows;
        // Ids start at 1 while the index in a change starts at 0, so "m0" addresses the module
        // with id "1".
        for (int i = 0; i < granted.size(); ++i)
            rows << module(QString::number(i + 1), granted.at(i));
        PermissionTable t;
        t.load(rows);
        const auto flagOf = [](QChar c) { return F(QStringLiteral("AEDV").indexOf(c)); };
        // An empty change matches no branch, and the state straight after load() is compared.
        if (change.startsWith('m')) {
            // In "m0:A=1" the colon is at 2, so mid(1, 1) gives "0"; the letter after the colon is
            // the right and the last character its new value.
            const int i = change.mid(1, change.indexOf(':') - 1).toInt();
            t.setModuleFlag(rows.at(i).moduleId, flagOf(change.at(change.indexOf(':') + 1)), change.endsWith('1'));
        } else if (change.startsWith("h:")) {
            t.setHeader(flagOf(change.at(2)), change.endsWith('1'));
        } else if (change.startsWith("all")) {
            t.setSelectAll(change.endsWith('1'));
        }
        QCOMPARE(state(t), expected);
    }

    void readingTheEntries()
    {
        // Any entry granting a right grants it; a number 0 reads as the text "0".
        const auto row = GetAllModulesRolesArrData::fromMap(
            QJsonObject{{"module_id", 7},
                        {"permissions",
                         QJsonArray{QJsonObject{{"add_permission", "1"}, {"view_permission", 0}},
                                    QJsonObject{{"add_permission", "0"}}}}});
        // The id came as a number and is kept as text.
        QCOMPARE(row.moduleId, QStringLiteral("7"));
        QVERIFY(row.getPermissionValue("add_permission"));
        QVERIFY(row.getPermissionValue("view_permission"));
        // A right that no entry mentions is denied, and so is one whose module has no permissions
        // list.
        QVERIFY(!row.getPermissionValue("edit_permission"));
        QVERIFY(
            !GetAllModulesRolesArrData::fromMap(QJsonObject{{"module_id", "8"}}).getPermissionValue("view_permission"));
    }

    // Rows with the same id stay separate rows but share their rights, from loading through to the
    // JSON text.
    void sharedModuleIds()
    {
        PermissionTable t;
        t.load({module("7", ""), module("7", "V")}); // the later row wins
        QCOMPARE(state(t), QStringLiteral("---V,---V|---V|0"));
        // One call by id changes both rows, which is why the Add header is ticked as well.
        t.setModuleFlag("7", F::Add, true);
        QCOMPARE(state(t), QStringLiteral("A--V,A--V|A--V|0"));
        QCOMPARE(t.json(),
                 QStringLiteral("[{\"module_id\":\"7\",\"add_permission\":0,\"edit_permission\":1,"
                                "\"delete_permission\":1,\"view_permission\":0},"
                                "{\"module_id\":\"7\",\"add_permission\":0,\"edit_permission\":1,"
                                "\"delete_permission\":1,\"view_permission\":0}]"));
    }

    // The text is compared whole, so the order of the keys and the bare numbers for the rights
    // count too.
    void jsonText()
    {
        PermissionTable t;
        t.load({module("7", "AV")});
        QCOMPARE(t.json(),
                 QStringLiteral("[{\"module_id\":\"7\",\"add_permission\":0,\"edit_permission\":1,"
                                "\"delete_permission\":1,\"view_permission\":0}]"));
        PermissionTable none;
        none.load({});
        QCOMPARE(none.json(), QStringLiteral("[]"));
        PermissionTable quoted;
        // A quote inside the id must be escaped, or the text would no longer be valid JSON.
        quoted.load({module("a\"b", "")});
        QVERIFY(quoted.json().startsWith(QStringLiteral("[{\"module_id\":\"a\\\"b\",")));
        // A table that was never given rows says so, which tells it apart from one loaded with an
        // empty list.
        QVERIFY(!PermissionTable().loaded());
    }
};

// The table needs no widgets, so a main without a GUI is enough. The moc include below is needed
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(tst_PermissionTable)
#include "tst_PermissionTable.moc"
