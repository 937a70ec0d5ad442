/*
 * Feeds the costing arithmetic with hand-worked rows and compares the figures, their texts and the
 * JSON built from them. A row's total pick is the base: the day's total adds the rows up, and the
 * expense per pick divides by that sum. General rows multiply pick by meterProduction; rapier rows
 * first round saree less wastage. Inputs arrive as text, so the tables also fix what an empty or
 * unreadable field gives. Further slots cover the continued serial numbers and the reading of the
 * totals.
 */
#include "dailyCosting/DailyCostingArithmetic.h"

#include "core/text/NumberText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <limits>

using namespace dailyCosting;
namespace A = dailyCosting::DailyCostingArithmetic;

// The figures of a day, the serial numbering and the rows' JSON, as tables.
class tst_DailyCostingArithmetic : public QObject
{
    Q_OBJECT

    static CostingRow general(const QString &pick, const QString &meter)
    {
        CostingRow r;
        r.pick = pick;
        r.meterProduction = meter;
        return r;
    }
    static CostingRow rapier(const QString &saree, const QString &wastage, const QString &cut, const QString &pick)
    {
        CostingRow r;
        r.saree = saree;
        r.wastage = wastage;
        r.cut = cut;
        r.pick = pick;
        return r;
    }

private Q_SLOTS:
    void rowTotalPick_data()
    {
        QTest::addColumn<CostingRow>("row");
        QTest::addColumn<bool>("isRapier");
        QTest::addColumn<QString>("total");
        QTest::newRow("general 40 x 5.5") << general("40", "5.5") << false << "220.0";
        // 10 - 2.5 = 7.5 is rounded before the multiplication: 8 x 5.5 x 20 = 880, where the
        // unrounded net would give 825. The next row fixes the direction for halves, away from
        // zero: -2.5 becomes -3, and the negative total is kept.
        QTest::newRow("rapier net 7.5 rounds to 8") << rapier("10", "2.5", "5.5", "20") << true << "880.0";
        QTest::newRow("rapier net -2.5 rounds to -3") << rapier("10", "12.5", "1", "1") << true << "-3.0";
        // An empty wastage makes the whole total 0; it is not read as a wastage of 0, which would
        // give 10 x 5.5 x 20 = 1100.
        QTest::newRow("rapier without wastage") << rapier("10", "", "5.5", "20") << true << "0.0";
        QTest::newRow("general without pick") << general("", "5") << false << "0.0";
        QTest::newRow("typed pick 48 counts") << general("48", "1") << false << "48.0";
    }
    void rowTotalPick()
    {
        QFETCH(CostingRow, row);
        QFETCH(bool, isRapier);
        QFETCH(QString, total);
        QCOMPARE(core::NumberText::toShortest(A::rowTotalPick(row, isRapier)), total);
    }

    void rapierMeterProduction()
    {
        QCOMPARE(A::rapierMeterProduction(rapier("10", "2.5", "5.5", "")), 44.0);
        QCOMPARE(A::rapierMeterProduction(rapier("10", "2.5", "", "")), 0.0);
    }

    // A listed row's total pick, as the listing writes it (shortest text, ".0" on whole numbers).
    void listingTotalPick_data()
    {
        QTest::addColumn<QString>("saree");
        QTest::addColumn<QString>("cut");
        QTest::addColumn<QString>("pick");
        QTest::addColumn<QString>("meterProduction");
        QTest::addColumn<QString>("wastage");
        QTest::addColumn<bool>("rapier");
        QTest::addColumn<QString>("text");
        // The values follow the order of listingTotalPick()'s parameters, with wastage after
        // meterProduction, not that of rapier(). The five are strings, so a swap would compile and
        // show up as a wrong figure.
        QTest::newRow("rapier, net rounded") << "10"
                                             << "5.5"
                                             << "20"
                                             << ""
                                             << "2.5" << true << "880.0";
        // (3 × 11) × 6.3 is 207.9; (3 × 6.3) × 11 would be 207.89999999999998.
        QTest::newRow("rapier, fractional cut") << "3"
                                                << "6.3"
                                                << "11"
                                                << ""
                                                << "0" << true << "207.9";
        QTest::newRow("rapier, unreadable cut") << "3"
                                                << "x"
                                                << "11"
                                                << ""
                                                << "0" << true << "0.0";
        QTest::newRow("rapier, unreadable saree") << ""
                                                  << "6.3"
                                                  << "11"
                                                  << ""
                                                  << "0" << true << "0.0";
        // 30 x 50 = 1500. Saree, cut and wastage are empty and do not spoil a general row, whereas
        // an unreadable pick or meterProduction makes it 0.
        QTest::newRow("general") << ""
                                 << ""
                                 << "30"
                                 << "50"
                                 << "" << false << "1500.0";
        QTest::newRow("general, unreadable pick") << ""
                                                  << ""
                                                  << "x"
                                                  << "50"
                                                  << "" << false << "0.0";
        QTest::newRow("general, unreadable meter") << ""
                                                   << ""
                                                   << "30"
                                                   << ""
                                                   << "" << false << "0.0";
    }
    void listingTotalPick()
    {
        QFETCH(QString, saree);
        QFETCH(QString, cut);
        QFETCH(QString, pick);
        QFETCH(QString, meterProduction);
        QFETCH(QString, wastage);
        QFETCH(bool, rapier);
        QFETCH(QString, text);
        QCOMPARE(core::NumberText::toShortest(A::listingTotalPick(saree, cut, pick, meterProduction, wastage, rapier)),
                 text);
    }

    void panelTexts_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // Eleven decimals are kept. The tiny value, 0.4 of the eleventh place, rounds to zero and
        // is written 0.0, while infinity and NaN become a plain 0; the two spellings tell a
        // computed zero from a figure that does not exist.
        QTest::newRow("1000 / 3") << 1000.0 / 3 << "333.33333333333";
        QTest::newRow("whole") << 100.0 << "100.0";
        QTest::newRow("tiny") << 0.000000000004 << "0.0";
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "0";
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << "0";
    }
    void panelTexts()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(A::finiteText(value), text);
    }

    void dayFigures()
    {
        CostingTotals t;
        t.perDayExpense = 1000;
        t.perDayExpenseTillNow = 500;
        t.serverTotalPick = 2;
        const QList<CostingRow> rows{general("1", "1"), general("2", "1")};
        // The rows give 1 x 1 + 2 x 1 = 3 picks. The expense per pick is 1000 / 3, and totalPick
        // adds the 2 of serverTotalPick to the day's 3.
        const auto f = A::dayFigures(rows, false, t, false);
        QCOMPARE(f.dayPickTotal, 3.0);
        QCOMPARE(A::finiteText(f.perPickExpense), QString("333.33333333333"));
        QCOMPARE(f.totalPick, 5.0);
        QCOMPARE(core::NumberText::toFixed(1234.56, 0), QString("1235"));
        QCOMPARE(core::NumberText::toFixed(1234.56, 1), QString("1234.6"));
        // A day of no picks: no figure per pick.
        QCOMPARE(A::finiteText(A::dayFigures({general("", "")}, false, t, false).perPickExpense), QString("0"));
    }

    void previousDatePick_data()
    {
        QTest::addColumn<QString>("previous");
        QTest::addColumn<double>("total");
        QTest::newRow("empty counts 0") << "" << 10.0;
        QTest::newRow("number") << "5" << 15.0;
        // Text that is not a number turns the whole total into 0; it does not fall back to the 10
        // passed in.
        QTest::newRow("not a number") << "abc" << 0.0;
    }
    void previousDatePick()
    {
        QFETCH(QString, previous);
        QFETCH(double, total);
        CostingTotals t;
        t.previousDatePick = previous;
        QCOMPARE(A::editTotalPick(t, 10), total);
    }

    void totalsReadWhole()
    {
        const auto ok = A::readTotals("12,500.00", "1000", "500", "10", "20", "0", "3", "Change?");
        QVERIFY(ok);
        // monthyExpenses keeps its text, comma included, while the fifth argument comes back as
        // the number 20. One empty or unreadable figure makes the whole result empty, as the two
        // calls below show for the second and the fifth argument.
        QCOMPARE(ok->monthyExpenses, QString("12,500.00"));
        QCOMPARE(ok->serverTotalPick, 20.0);
        QVERIFY(!A::readTotals("0", "", "500", "10", "20", "0", "3", ""));
        QVERIFY(!A::readTotals("0", "1", "500", "10", "x", "0", "3", ""));
    }

    void nextSerialNumber_data()
    {
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("next");
        // The digits at the end are read as a number and raised by one, so 0099 becomes 100 and
        // the leading zeros go. The prefix stays. Text that does not end in a digit, such as 12B,
        // comes back unchanged.
        QTest::newRow("SN-0099") << "SN-0099"
                                 << "SN-100";
        QTest::newRow("A7") << "A7"
                            << "A8";
        QTest::newRow("12B") << "12B"
                             << "12B";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("no digit") << "ABC"
                                  << "ABC";
    }
    void nextSerialNumber()
    {
        QFETCH(QString, last);
        QFETCH(QString, next);
        QCOMPARE(A::nextSerialNumber(last), next);
    }

    void itemSerialNumber()
    {
        QList<CostingRow> rows(2);
        // No other row has a number yet, so 00120 is used as it is, as 120. Once rows[1] holds
        // 120, with or without a prefix, the answer moves on to 121. The entry of 130 for item 7
        // then gives 131, and an empty start for an item without an entry gives 1.
        QCOMPARE(A::itemSerialNumber("00120", "7", {}, rows, 0), 120);
        rows[1].serialNo = "R-120";
        QCOMPARE(A::itemSerialNumber("00120", "7", {}, rows, 0), 121);
        rows[1].serialNo = "120";
        QCOMPARE(A::itemSerialNumber("00120", "7", {}, rows, 0), 121);
        QCOMPARE(A::itemSerialNumber("00120", "7", {{"7", 130}}, rows, 0), 131);
        QCOMPARE(A::itemSerialNumber("", "8", {}, QList<CostingRow>(1), 0), 1);
    }

    void rowsJson_data()
    {
        QTest::addColumn<bool>("isRapier");
        QTest::addColumn<QStringList>("keys");
        // Order matters here: rowsJson() checks that the keys appear in this sequence. The rapier
        // list has the same twelve, with saree, wastage and cut put in before pick.
        QTest::newRow("general: 12 keys")
            << false << QStringList{"serial_number",  "machine_name",    "item_name",  "itemId",
                                    "pick",           "meterProduction", "totalPick",  "perDayPickTotal",
                                    "perPickExpense", "totalExpense",    "totalPicks", "perPickExpenseAvg"};
        QTest::newRow("rapier: 15 keys") << true << QStringList{"serial_number",
                                                                "machine_name",
                                                                "item_name",
                                                                "itemId",
                                                                "saree",
                                                                "wastage",
                                                                "cut",
                                                                "pick",
                                                                "meterProduction",
                                                                "totalPick",
                                                                "perDayPickTotal",
                                                                "perPickExpense",
                                                                "totalExpense",
                                                                "totalPicks",
                                                                "perPickExpenseAvg"};
    }
    void rowsJson()
    {
        QFETCH(bool, isRapier);
        QFETCH(QStringList, keys);
        CostingRow row = isRapier ? rapier("10", "2.5", "5.5", "20") : general("48", "5");
        row.serialNo = "R-120";
        row.machineName = "M1";
        row.itemName = "Silk";
        row.itemId = "7";
        // Set apart from the row's pick, 48 or 20, so that the check on pick below can tell which
        // of the two was written.
        row.itemPick = "44";
        CostingTotals t;
        const QString text = A::rowsJson({row}, isRapier, t);
        // Keys in the order the service reads them.
        QStringList found;
        // Starting at 1 skips the brace of the outer object, so the text from here begins with the
        // first row's object.
        qsizetype at = text.indexOf(u'{', 1);
        const QString first = text.mid(at);
        for (const QString &k : keys)
            found << (first.indexOf(u'"' + k + u'"') >= 0 ? k : QString());
        QCOMPARE(found, keys);
        // The order is checked in the raw text because QJsonObject sorts its keys. A missing key
        // gives -1, which is not above the starting -1 either, so it fails as well.
        qsizetype last = -1;
        for (const QString &k : keys) {
            const qsizetype i = first.indexOf(u'"' + k + QStringLiteral("\":"));
            QVERIFY2(i > last, qPrintable(k));
            last = i;
        }
        const QJsonObject item =
            QJsonDocument::fromJson(text.toUtf8()).object().value("items").toArray().at(0).toObject();
        // Equal counts rule out a key beyond the expected ones, which the searches above would not
        // notice.
        QCOMPARE(item.size(), keys.size());
        // The pick the row holds, not the item's.
        QCOMPARE(item.value("pick").toString(), row.pick);
        QCOMPARE(item.value("perPickExpense").toString(), QString("0.0"));
        // A day without picks writes nothing per pick, never "Infinity" or "NaN".
        CostingRow empty = row;
        // Clearing the pick brings the day's total to 0 while the expense is 500, so the division
        // has no finite result and the plain 0 is expected.
        empty.pick.clear();
        t.perDayExpense = 500;
        const QJsonObject none = QJsonDocument::fromJson(A::rowsJson({empty}, isRapier, t).toUtf8())
                                     .object()
                                     .value("items")
                                     .toArray()
                                     .at(0)
                                     .toObject();
        QCOMPARE(none.value("perPickExpense").toString(), QString("0"));
        QCOMPARE(none.value("perPickExpenseAvg").toString(), QString("0"));
        // Rapier: the rounded net 8 x 5.5 = 44. General: 48 x 5 = 240.
        if (isRapier)
            QCOMPARE(item.value("meterProduction").toString(), QString("44.0"));
        else
            QCOMPARE(item.value("totalPick").toString(), QString("240.0"));
    }
};

QTEST_APPLESS_MAIN(tst_DailyCostingArithmetic)
#include "tst_DailyCostingArithmetic.moc"
