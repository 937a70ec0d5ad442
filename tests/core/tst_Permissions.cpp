// The rights a listing keeps and what it shows by them: the values the replies carry, the last
// row winning, an empty list keeping what is known, and each gate a listing can choose.

#include "core/api/Permissions.h"

#include <QJsonObject>
#include <QtTest>

using core::Gate;
using core::Permissions;
using core::PermissionArrData;
using core::Right;
using core::RightsRule;

// QtTest keeps table values in QVariants, so the type has to be declared to the metatype system
// before addColumn and QFETCH use it. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(core::Right)

class tst_Permissions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest pairs the slots by name: the one ending in _data fills the table, then the test runs
    // once for each row.
    void rightOfValue_data();
    void rightOfValue();
    void rowsOfReplies();
    void shown_data();
    void shown();
};

// Text and numbers are read alike. 0 grants, while a value that is neither 0 nor empty denies, as
// the row with 2 shows. Empty, null and absent stay unknown, which the gates treat differently
// from denied.
void tst_Permissions::rightOfValue_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<Right>("right");
    QTest::newRow("text 0 grants") << QJsonValue("0") << Right::Granted;
    QTest::newRow("number 0 grants") << QJsonValue(0) << Right::Granted;
    QTest::newRow("text 1 denies") << QJsonValue("1") << Right::Denied;
    QTest::newRow("number 1 denies") << QJsonValue(1) << Right::Denied;
    QTest::newRow("another value denies") << QJsonValue("2") << Right::Denied;
    QTest::newRow("padded 0 grants") << QJsonValue(" 0 ") << Right::Granted;
    QTest::newRow("empty is unknown") << QJsonValue("") << Right::Unknown;
    QTest::newRow("null is unknown") << QJsonValue(QJsonValue::Null) << Right::Unknown;
    QTest::newRow("absent is unknown") << QJsonValue(QJsonValue::Undefined) << Right::Unknown;
}

void tst_Permissions::rightOfValue()
{
    QFETCH(QJsonValue, value);
    QFETCH(Right, right);
    QJsonObject row{{"add_permission", "1"}, {"edit_permission", "1"}, {"delete_permission", "1"}};
    // The undefined value stands for a key that is missing from the row, so it is left out rather
    // than inserted.
    if (!value.isUndefined())
        row.insert(QStringLiteral("view_permission"), value);
    Permissions p;
    p.apply({PermissionArrData::fromMap(row)});
    QCOMPARE(p.view(), right);
    // The add right comes from its own key and has to stay denied whatever the view value is; a
    // mix-up of the keys would show here.
    QCOMPARE(p.add(), Right::Denied);
}

void tst_Permissions::rowsOfReplies()
{
    Permissions p;
    QCOMPARE(p.view(), Right::Unknown);
    QCOMPARE(p.del(), Right::Unknown);
    // The last row wins, every right of it.
    p.apply({PermissionArrData{"0", "0", "0", "0"}, PermissionArrData{"1", "0", "1", "1"}});
    // The fields stand in the order add, edit, delete, view, so "1", "0", "1", "1" leaves only
    // edit granted.
    QCOMPARE(p.add(), Right::Denied);
    QCOMPARE(p.edit(), Right::Granted);
    QCOMPARE(p.del(), Right::Denied);
    QCOMPARE(p.view(), Right::Denied);
    // A reply without rows keeps what is known.
    p.apply({});
    QCOMPARE(p.view(), Right::Denied);
    // A new row replaces each right, even by unknown: edit was granted until now, and the empty
    // text takes that back.
    p.apply({PermissionArrData{"0", "", "0", "0"}});
    QCOMPARE(p.view(), Right::Granted);
    QCOMPARE(p.edit(), Right::Unknown);
}

void tst_Permissions::shown_data()
{
    QTest::addColumn<QString>("flags"); // add, edit, delete, view; "-" for no row yet
    QTest::addColumn<int>("rule");
    QTest::addColumn<bool>("received");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<QString>("shown"); // rows, noData, message, add, search, edit, delete as 0/1

    // Rules: 0 the default; 1 the list and Add unless denied, no-data text without viewing;
    // 2 a chooser (rows and Add always); 3 search with the rows, Add by its right alone; 4 the
    // permission message until viewing is granted.
    QTest::newRow("default, nothing known") << "-" << 0 << false << true << "0000100";
    QTest::newRow("default, reply with no rows, nothing known") << "-" << 0 << true << true << "0000100";
    // Read from the left: rows and no-data text on, message off, then add, search, edit and delete
    // on. The two rows after it lose the no-data text, one because no reply has come yet, the
    // other because there are rows.
    QTest::newRow("default, all granted, empty reply") << "0000" << 0 << true << true << "1101111";
    QTest::newRow("default, all granted, before a reply") << "0000" << 0 << false << true << "1001111";
    QTest::newRow("default, all granted, rows") << "0000" << 0 << true << false << "1001111";
    // Add is granted but hidden, since by default it needs viewing as well. Edit and delete go by
    // their own rights and stay.
    QTest::newRow("default, view denied") << "0001" << 0 << true << true << "0010111";
    QTest::newRow("default, others denied") << "1110" << 0 << true << false << "1000100";
    // With three flags the view text is empty, so viewing is unknown: the rows stay hidden, but
    // without the message that a denial brings.
    QTest::newRow("default, view absent") << "000" << 0 << true << true << "0000111";
    // Edit and delete stay hidden here although rows and Add show, because the rule loosens only
    // the view and add gates.
    QTest::newRow("unless denied, nothing known") << "-" << 1 << true << true << "1101100";
    QTest::newRow("unless denied, view denied") << "0001" << 1 << true << true << "0111111";
    QTest::newRow("unless denied, add denied") << "1000" << 1 << true << false << "1000111";
    QTest::newRow("chooser, nothing known") << "-" << 2 << true << true << "1001100";
    // Add is denied and still shown, as its gate is always open. The no-data text appears because
    // viewing is granted, unlike in the row before.
    QTest::newRow("chooser, view granted, empty reply") << "1110" << 2 << true << true << "1101100";
    QTest::newRow("chooser, all denied") << "1111" << 2 << true << false << "1011100";
    QTest::newRow("search with rows, nothing known") << "-" << 3 << true << true << "0000000";
    QTest::newRow("search with rows, view denied, add granted") << "0001" << 3 << true << true << "0011011";
    QTest::newRow("search with rows, view granted, add denied") << "1000" << 3 << true << false << "1000111";
    QTest::newRow("message until granted, nothing known") << "-" << 4 << true << true << "0010100";
    QTest::newRow("message until granted, view absent") << "000" << 4 << true << true << "0010111";
    QTest::newRow("message until granted, view granted") << "0000" << 4 << true << false << "1001111";
}

void tst_Permissions::shown()
{
    QFETCH(QString, flags);
    QFETCH(int, rule);
    QFETCH(bool, received);
    QFETCH(bool, empty);
    QFETCH(QString, shown);

    Permissions p;
    // mid() past the end gives an empty text, which is how "000" leaves viewing unknown. For "-"
    // nothing is applied at all.
    if (flags != u"-")
        p.apply({PermissionArrData{flags.mid(0, 1), flags.mid(1, 1), flags.mid(2, 1), flags.mid(3, 1)}});
    // Rule 0 is this object as constructed; each branch sets only what differs from it.
    RightsRule r;
    if (rule == 1) {
        r.view = Gate::NotDenied;
        r.add = Gate::NotDenied;
        r.addNeedsView = false;
        r.noDataNeedsView = false;
    } else if (rule == 2) {
        r.view = Gate::Always;
        r.add = Gate::Always;
        r.addNeedsView = false;
    } else if (rule == 3) {
        r.searchNeedsView = true;
        r.addNeedsView = false;
    } else if (rule == 4) {
        r.messageUntilGranted = true;
    }
    const core::Shown s = p.shown(r, received, empty);
    // The order has to match the digits in the last column of the table.
    const bool bits[] = {s.rows, s.noData, s.permissionMessage, s.add, s.search, s.edit, s.del};
    QString got;
    for (bool b : bits)
        got += b ? u'1' : u'0';
    QCOMPARE(got, shown);
}

// Nothing here needs an event loop or a widget, so no application object is created.
QTEST_APPLESS_MAIN(tst_Permissions)
#include "tst_Permissions.moc"
