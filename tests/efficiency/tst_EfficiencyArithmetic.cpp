/*
 * Qt Test cases that pin exact results of the efficiency arithmetic and of the request models
 * built on it. Times go in as text, become minutes, then percentages, and those come out as create
 * or edit texts compared character by character. The table-driven tests take their rows from the
 * matching _data slot, which Qt Test runs first. The last test builds request models from one
 * made-up session and checks key order and refusals through the form map each returns.
 */
#include "core/api/FormMap.h"
#include "efficiency/EfficiencyArithmetic.h"
#include "efficiency/EfficiencyModels.h"

#include <QtTest>
#include <cmath>

using namespace efficiency;

// The time conversions, the two percentages with their shown and sent texts, the totals of the
// listing, and the order of the forms the efficiency screens send.
class tst_EfficiencyArithmetic : public QObject
{
    Q_OBJECT

    static core::Session session()
    {
        // These seven strings are filled in by position, so swapping two still compiles and puts a
        // value under the wrong session field. The helper sits outside the private slots, so Qt
        // Test does not run it as a test.
        return {QStringLiteral("1"),     QStringLiteral("123"), QStringLiteral("42"), QStringLiteral("tok"),
                QStringLiteral("1.0.0"), QStringLiteral("5"),   QStringLiteral("9")};
    }

private Q_SLOTS:
    // The digits after the point are minutes padded to two places, not a fraction of an hour:
    // "7.5" is 7 * 60 + 50 = 470, while "7.05" is 7 * 60 + 5 = 425.
    void timeMinutes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("minutes");
        QTest::newRow("8") << "8" << 480;
        QTest::newRow("7.5") << "7.5" << 470;
        QTest::newRow("7.50") << "7.50" << 470;
        QTest::newRow("7.05") << "7.05" << 425;
        // Minutes above 59 are neither refused nor capped: 7 * 60 + 75 = 495.
        QTest::newRow("7.75") << "7.75" << 495;
        QTest::newRow("0.5") << "0.5" << 50;
        QTest::newRow("12") << "12" << 720;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("1.05") << "1.05" << 65;
        QTest::newRow("1.5") << "1.5" << 110;
        // Surrounding blanks and a leading zero are accepted: 8 * 60 + 30 = 510.
        QTest::newRow("blanks") << " 08.30 " << 510;
        // Text that doesn't parse gives 0 as a whole; the leading "1.2" is not kept.
        QTest::newRow("two points") << "1.2.3" << 0;
        QTest::newRow("not a number") << "ab" << 0;
    }
    void timeMinutes()
    {
        QFETCH(QString, text);
        QFETCH(int, minutes);
        QCOMPARE(arithmetic::timeMinutes(text), minutes);
    }

    void higherMinutes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("minutes");
        QTest::newRow("10") << "10" << 600;
        QTest::newRow("7.5") << "7.5" << 470;
        QTest::newRow("7.05") << "7.05" << 425;
        // A third decimal is rounded, not cut off: 7.999 becomes 8.00, so 8 * 60 = 480, where
        // cutting would give 7 * 60 + 99 = 519.
        QTest::newRow("7.999") << "7.999" << 480;
        QTest::newRow("0.0") << "0.0" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("text") << "abc" << 0;
    }
    void higherMinutes()
    {
        QFETCH(QString, text);
        QFETCH(int, minutes);
        QCOMPARE(arithmetic::higherMinutes(text), minutes);
    }

    void values_data()
    {
        QTest::addColumn<QString>("use");
        QTest::addColumn<QString>("power");
        QTest::addColumn<QString>("higher");
        QTest::addColumn<QString>("createEfficiency");
        QTest::addColumn<QString>("createActual");
        QTest::addColumn<QString>("editEfficiency");
        QTest::addColumn<QString>("editActual");
        QTest::addColumn<QString>("editSentEfficiency");
        QTest::addColumn<QString>("editSentActual");
        // Worked through: use is 470 minutes, power 480 and higher 600. Efficiency is 470 / 480 =
        // 97.9166...%, and actual is 470 / 600 = 78.3333...%. The sent edit texts carry nearly
        // full double precision, so reordering the multiplication and division can change their
        // last digit.
        QTest::newRow("higher 10") << "7.5"
                                   << "8"
                                   << "10"
                                   << "97.91666667"
                                   << "78.33333333"
                                   << "97.92"
                                   << "78.33"
                                   << "97.91666666666666"
                                   << "78.33333333333333";
        // With a higher time of 0 the actual percentage divides by the power time too, so both are
        // 470 / 480.
        QTest::newRow("higher 0") << "7.5"
                                  << "8"
                                  << "0"
                                  << "97.91666667"
                                  << "97.91666667"
                                  << "97.92"
                                  << "97.92"
                                  << "97.91666666666666"
                                  << "97.91666666666666";
        // A whole result shows the three formats apart: eight decimals for create, two for the
        // shown edit text, and a single ".0" for the sent one.
        QTest::newRow("8 of 8, higher 0") << "8"
                                          << "8"
                                          << "0"
                                          << "100.00000000"
                                          << "100.00000000"
                                          << "100.00"
                                          << "100.00"
                                          << "100.0"
                                          << "100.0";
        // A higher time of no minutes counts as the power time, never as a zero divisor.
        QTest::newRow("higher 0.0") << "8"
                                    << "8"
                                    << "0.0"
                                    << "100.00000000"
                                    << "100.00000000"
                                    << "100.00"
                                    << "100.00"
                                    << "100.0"
                                    << "100.0";
    }
    void values()
    {
        QFETCH(QString, use);
        QFETCH(QString, power);
        QFETCH(QString, higher);
        const arithmetic::Values v = arithmetic::values(use, power, higher);
        // QTEST compares with the column of that name in the current row, so the string must match
        // the one given to addColumn.
        QTEST(arithmetic::createShown(v.efficiency), "createEfficiency");
        QTEST(arithmetic::createShown(v.actual), "createActual");
        // Create sends exactly the text it shows, while edit sends more digits than it shows, such
        // as 97.91666666666666 against 97.92.
        QCOMPARE(arithmetic::createSent(v.efficiency), arithmetic::createShown(v.efficiency));
        QTEST(arithmetic::editShown(v.efficiency), "editEfficiency");
        QTEST(arithmetic::editShown(v.actual), "editActual");
        QTEST(arithmetic::editSent(v.efficiency), "editSentEfficiency");
        QTEST(arithmetic::editSent(v.actual), "editSentActual");
    }

    void notFiniteShowsZero()
    {
        // No power minutes (the form refuses to save it) and no higher time yet.
        const arithmetic::Values v = arithmetic::values(QStringLiteral("8"), QStringLiteral("0"), QString());
        // Use is 480 minutes over 0, so no finite percentage exists. The texts must still be
        // "0.0", never "inf" or "nan", because they land in fields and forms.
        QVERIFY(!std::isfinite(v.efficiency));
        QVERIFY(std::isnan(v.actual));
        QCOMPARE(arithmetic::createShown(v.efficiency), QStringLiteral("0.0"));
        QCOMPARE(arithmetic::editShown(v.actual), QStringLiteral("0.0"));
        // A true zero also gives the short "0.0", not the eight decimals other create values get.
        QCOMPARE(arithmetic::createShown(0.0), QStringLiteral("0.0"));
    }

    // The sum keeps at least one decimal, so 1000 + 200 reads "1200.0". Unreadable and empty
    // entries add 0 without spoiling the rest, and an empty list gives "0.0".
    void columnSum_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("sum");
        QTest::newRow("whole") << QStringList{"1000", "200"} << "1200.0";
        QTest::newRow("non-number counts 0") << QStringList{"12.5", "x", ""} << "12.5";
        QTest::newRow("none") << QStringList{} << "0.0";
    }
    void columnSum()
    {
        QFETCH(QStringList, texts);
        QTEST(arithmetic::columnSum(texts), "sum");
    }

    void formOrders()
    {
        GetEfficiencyListingRequestModel listing{session(), "0", "", "", "", "Day"};
        // The expected list is in extra parentheses because the preprocessor would otherwise split
        // the macro's arguments at the commas inside the braces. QStringList equality also checks
        // order, so moving a key fails the test.
        QCOMPARE(listing.getMapData().keys(),
                 (QStringList{"option", "deviceType", "deviceId", "userId", "sessionToken", "company_id", "page",
                              "appVersion", "searchText", "jsonFilters", "shift", "efficiencyDate", "unit_id"}));
        // These values are positional as well. The empty one after "420" does not stop the add
        // form from being ok.
        EfficiencyValues v{
            "Poplin",      "L-01", "97.91666667", "2026-12-15 10:00:00", "Day", "7.5", "8", "120", "420", "",
            "78.33333333", "37",   "11"};
        const core::FormMap add = AddEfficiencyRequestModel{session(), v}.getMapData();
        QVERIFY(add.ok());
        QCOMPARE(add.keys().indexOf("option"), 4);
        QCOMPARE(add.keys(),
                 (QStringList{"deviceType", "deviceId", "sessionToken", "userId", "option",  "company_id", "item_name",
                              "appVersion", "machine",  "efficiency",   "date",   "shift",   "use_time",   "power_time",
                              "meter",      "rpm",      "remarks",      "actual", "item_id", "machine_id", "unit_id"}));
        const core::FormMap edit = EditEfficiencyRequestModel{session(), v, "3100"}.getMapData();
        // Edit carries efficiencyId at index 17, where add has actual, so actual moves to 18.
        QCOMPARE(edit.keys().indexOf("efficiencyId"), 17);
        QCOMPARE(edit.keys().indexOf("actual"), 18);
        // Clearing the machine id makes the same values refused, and the refusal text names the
        // form key, not the C++ member.
        v.machineId.clear();
        QCOMPARE((AddEfficiencyRequestModel{session(), v}.getMapData().refusal()),
                 QStringLiteral("machine_id can't be null"));
        QCOMPARE((GetHigherTimeRequestModel{session(), ""}.getMapData().refusal()),
                 QStringLiteral("strDate can't be null"));
        QCOMPARE((GetEfficiencyDetailsRequestModel{session(), "3100"}.getMapData().keys()),
                 (QStringList{"option", "userId", "deviceType", "deviceId", "sessionToken", "company_id", "appVersion",
                              "efficiencyId", "unit_id"}));
        QCOMPARE((DeleteEfficiencyRequestModel{session(), ""}.getMapData().refusal()),
                 QStringLiteral("efficiencyId can't be null"));
    }
};

// The guiless main runs the tests without a GUI application. The moc include after it is needed
// because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_GUILESS_MAIN(tst_EfficiencyArithmetic)
#include "tst_EfficiencyArithmetic.moc"
