/*
 * Checks the paging rules of the list alone, with no widgets or network: the requests it hands out
 * are answered by hand. A table-driven test replays named steps, giving the latest request to the
 * apply or fail that follows, then compares rows, end state and next page. A second test has two
 * requests out at once.
 */
#include "core/ui/lists/PagedList.h"

#include <QtTest>

using List = core::ui::PagedList<int>;

namespace {
QList<int> rows(int from, int count)
{
    QList<int> out;
    for (int i = 0; i < count; ++i)
        out << from + i;
    return out;
}
} // namespace

class tst_PagedList : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each step: an action and what the list holds after it.
    void rules_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<bool>("hasMore");
        QTest::addColumn<int>("nextPage"); // -1: no next page can be asked for
        QTest::newRow("full first page") << QStringList{"reload", "full"} << 3 << true << 1;
        QTest::newRow("append second page") << QStringList{"reload", "full", "next", "full"} << 6 << true << 2;
        // One row is less than the page size of 3, so the list holds 3 + 1 rows and paging ends.
        QTest::newRow("short page ends") << QStringList{"reload", "full", "next", "short"} << 4 << false << -1;
        QTest::newRow("empty page ends") << QStringList{"reload", "full", "next", "empty"} << 3 << false << -1;
        // The failure keeps the three rows and offers page 1 again, not page 2.
        QTest::newRow("failed page is asked again") << QStringList{"reload", "full", "next", "fail"} << 3 << true << 1;
        QTest::newRow("refresh replaces")
            << QStringList{"reload", "full", "next", "full", "refresh", "short"} << 1 << false << -1;
        // More may still come, but no page can be asked for until page 0 is answered.
        QTest::newRow("nothing while in flight") << QStringList{"reload"} << 0 << true << -1;
    }
    void rules()
    {
        QFETCH(QStringList, steps);
        List list(3);
        // Carried from step to step; "next" dereferences the optional unchecked, so a table row
        // may use it only where a next page is due.
        List::Request current;
        for (const QString &s : steps) {
            if (s == "reload")
                current = list.reload("cotton", "f1");
            else if (s == "refresh")
                current = list.refresh();
            else if (s == "next")
                current = *list.nextPage();
            else if (s == "full")
                QVERIFY(list.apply(current, rows(current.page * 3, 3)));
            else if (s == "short")
                QVERIFY(list.apply(current, rows(current.page * 3, 1)));
            else if (s == "empty")
                QVERIFY(list.apply(current, {}));
            else if (s == "fail")
                QVERIFY(list.fail(current));
        }
        QTEST(int(list.rows().size()), "rowCount");
        QTEST(list.hasMore(), "hasMore");
        QFETCH(int, nextPage);
        const auto next = list.nextPage();
        QCOMPARE(next ? next->page : -1, nextPage);
        // Only reload was given the search and filter; later requests must still carry them.
        if (next) {
            QCOMPARE(next->search, QStringLiteral("cotton"));
            QCOMPARE(next->filter, QStringLiteral("f1"));
        }
    }

    void staleRepliesAreDropped()
    {
        List list(3);
        const auto old = list.reload("a");
        const auto fresh = list.reload("ab");
        QVERIFY(!list.apply(old, rows(0, 3)));
        QVERIFY(!list.fail(old));
        QVERIFY(list.rows().isEmpty());
        // Values from 10 on cannot be mistaken for the refused reply's 0 to 2.
        QVERIFY(list.apply(fresh, rows(10, 2)));
        QCOMPARE(list.rows(), rows(10, 2));
        QVERIFY(!list.apply(fresh, rows(20, 3))); // the same reply twice
    }
};

// Runs without an application object, so tests here cannot rely on an event loop.
QTEST_APPLESS_MAIN(tst_PagedList)
#include "tst_PagedList.moc"
