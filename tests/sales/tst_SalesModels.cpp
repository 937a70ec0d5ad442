/*
 * Feeds fixed inputs to the sales model functions and compares the results with literal values,
 * with no screen involved. The growth rate and the party rules are table-driven: each _data
 * function supplies rows to the test of the same name. The JSON and form tests instead build their
 * inputs in place from session() and entry(). Exact texts and key orders are compared, so a change
 * in layout fails even when the meaning stays the same.
 */
#include "core/api/FormMap.h"
#include "sales/SalesModels.h"

#include <QtTest>

using namespace sales;

// The growth rate, the sale's "jsonData", the sales party rules and the order of the sales forms.
class tst_SalesModels : public QObject
{
    Q_OBJECT

    static core::Session session()
    {
        // Filled by position. All seven values are non-empty, so a form built from this session
        // can only be refused for one of its own fields.
        return {QStringLiteral("1"),     QStringLiteral("123"), QStringLiteral("42"), QStringLiteral("tok"),
                QStringLiteral("1.0.0"), QStringLiteral("5"),   QStringLiteral("9")};
    }
    // The selected flag decides whether entriesJson() takes the entry up. The item id is the same
    // for all entries, so the expected texts differ only in stock, costing id and serial number.
    static GetStockItemEntriesArrData entry(const QString &stock, const QString &dc, const QString &serial,
                                            bool selected)
    {
        GetStockItemEntriesArrData e;
        e.stock = stock;
        e.dailyCostingId = dc;
        e.serialNumber = serial;
        e.itemId = QStringLiteral("37");
        e.selected = selected;
        return e;
    }

private Q_SLOTS:
    void growthRate_data()
    {
        QTest::addColumn<QString>("thisMonth");
        QTest::addColumn<QString>("previousMonth");
        QTest::addColumn<QString>("text");
        // The direction is held as an int, and the test casts its result to match, since QTEST
        // needs both sides to have the same type.
        QTest::addColumn<int>("direction");
        using D = GrowthRate::Direction;
        // (150 - 100) / 100 gives 50%.
        QTest::newRow("150/100") << "150"
                                 << "100"
                                 << "50%" << int(D::Up);
        // (100 - 150) / 150 is -33.3…, shown as a whole number with its sign.
        QTest::newRow("100/150") << "100"
                                 << "150"
                                 << "-33%" << int(D::Down);
        QTest::newRow("100/100") << "100"
                                 << "100"
                                 << "0%" << int(D::Level);
        // With nothing sold the month before there is no base to divide by, so the text is 0%. The
        // direction still compares the two amounts, and 500 is above 0.
        QTest::newRow("500/0") << "500"
                               << "0"
                               << "0%" << int(D::Up);
        QTest::newRow("0/0") << "0"
                             << "0"
                             << "0%" << int(D::Level);
        // Text that isn't a number gives 0% and not -100%, while the direction is still Down. Text
        // and direction can therefore disagree, and a caller shouldn't derive one from the other.
        QTest::newRow("not a number") << "abc"
                                      << "100"
                                      << "0%" << int(D::Down);
        // Two empty amounts count as equal.
        QTest::newRow("empty") << ""
                               << ""
                               << "0%" << int(D::Level);
    }
    void growthRate()
    {
        QFETCH(QString, thisMonth);
        QFETCH(QString, previousMonth);
        const GrowthRate g = calculateGrowthRate(thisMonth, previousMonth);
        QTEST(g.text, "text");
        QTEST(int(g.direction), "direction");
    }

    void jsonData()
    {
        // The blanks around the quantity are trimmed. A sale by quantity belongs to no stock
        // entry, so the costing id and serial number are filled with "0".
        QCOMPARE(quantityJson(QStringLiteral(" 40 "), QStringLiteral("37")),
                 QStringLiteral("{\"items\":[{\"meter\":\"40\",\"dailyCostingId\":\"0\",\"serial_number\":\"0\","
                                "\"item_id\":\"37\"}]}"));
        // The entry's stock is sent as "meter": a ticked entry is sold whole.
        QCOMPARE(entriesJson({entry("52", "812", "14", true)}),
                 QStringLiteral("{\"items\":[{\"meter\":\"52\",\"dailyCostingId\":\"812\",\"serial_number\":\"14\","
                                "\"item_id\":\"37\"}]}"));
        // The second and fourth of four, in that order.
        const QString two = entriesJson({entry("1", "a", "s1", false), entry("2", "b", "s2", true),
                                         entry("3", "c", "s3", false), entry("4", "d", "s4", true)});
        // The text is compared character by character, so the key order counts. QJsonObject sorts
        // its keys and would put dailyCostingId first, so it can't be used to produce this text.
        QCOMPARE(two,
                 QStringLiteral("{\"items\":[{\"meter\":\"2\",\"dailyCostingId\":\"b\",\"serial_number\":\"s2\","
                                "\"item_id\":\"37\"},{\"meter\":\"4\",\"dailyCostingId\":\"d\","
                                "\"serial_number\":\"s4\",\"item_id\":\"37\"}]}"));
        // A quote inside a value has to be escaped, or it would end the JSON string early.
        QCOMPARE(entriesJson({entry("5\"x", "1", "2", true)}),
                 QStringLiteral("{\"items\":[{\"meter\":\"5\\\"x\",\"dailyCostingId\":\"1\",\"serial_number\":\"2\","
                                "\"item_id\":\"37\"}]}"));
    }

    void partyRules_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        // The pin code is optional: empty passes, but once something is entered it takes six
        // digits.
        QTest::newRow("pin empty") << "pin"
                                   << "" << true;
        QTest::newRow("pin 5") << "pin"
                               << "39500" << false;
        QTest::newRow("pin 6") << "pin"
                               << "395007" << true;
        QTest::newRow("landline 9") << "landline"
                                    << "026123456" << false;
        QTest::newRow("landline 10") << "landline"
                                     << "0261234567" << true;
        // Ten digits are not enough for a mobile number; all zeros is refused despite the right
        // length.
        QTest::newRow("mobile zeros") << "mobile"
                                      << "0000000000" << false;
        QTest::newRow("mobile 10") << "mobile"
                                   << "9825012345" << true;
        QTest::newRow("mobile 9") << "mobile"
                                  << "982501234" << false;
        QTest::newRow("email ok") << "email"
                                  << "a.b@example.com" << true;
        QTest::newRow("email no domain") << "email"
                                         << "a@b" << false;
        // Blanks don't count as an empty field; they are checked as an address and fail.
        QTest::newRow("email blanks") << "email"
                                      << "   " << false;
        QTest::newRow("gst ok") << "gst"
                                << "24ABCDE1234F1Z5" << true;
        // The rule doesn't convert case itself. The party form turns typed letters into capitals
        // before the rule sees them.
        QTest::newRow("gst lower") << "gst"
                                   << "24abcde1234f1z5" << false;
        QTest::newRow("gst short") << "gst"
                                   << "24ABCDE1234F1Z" << false;
        // Same length and shape as the valid number, but with 0 in place of 1 as the 13th
        // character.
        QTest::newRow("gst 13th zero") << "gst"
                                       << "24ABCDE1234F0Z5" << false;
        QTest::newRow("gst empty") << "gst"
                                   << "" << true;
    }
    // The last branch takes every name not matched above, so a row with a misspelt rule would be
    // run against the GST rule.
    void partyRules()
    {
        QFETCH(QString, rule);
        QFETCH(QString, text);
        bool valid = false;
        if (rule == "pin")
            valid = partyRules::pinCodeValid(text);
        else if (rule == "landline")
            valid = partyRules::landlineValid(text);
        else if (rule == "mobile")
            valid = partyRules::mobileValid(text);
        else if (rule == "email")
            valid = partyRules::emailValid(text);
        else
            valid = partyRules::gstValid(text);
        QTEST(valid, "valid");
    }

    void formOrders()
    {
        const core::FormMap parties = SalesPartyListingRequestModel{session(), "0", ""}.getMapData();
        QCOMPARE(parties.keys().mid(0, 3), (QStringList{"deviceType", "deviceId", "option"}));
        // An optional field left empty is still sent under its key.
        QVERIFY(parties.contains("searchText"));
        const core::FormMap sale =
            CreateSalesRequestModel{session(), "300", "", "37", "42.5", "{\"items\":[]}", "2026-12-15"}.getMapData();
        // The empty meter must not make the form refuse.
        QVERIFY(sale.ok());
        QCOMPARE(sale.keys(),
                 (QStringList{"option", "userId", "deviceType", "deviceId", "sessionToken", "jsonData", "company_id",
                              "appVersion", "meter", "party_id", "item_id", "sale_date", "rates", "unit_id"}));
        // QString() also equals an empty string, so this line alone wouldn't notice an absent key;
        // the key list above shows that meter is there.
        QCOMPARE(sale.value("meter"), QString());
        SalesPartyValues v;
        // Only the name is set, so the state is empty in both forms below: the new party sends
        // "0", the edited one sends it empty.
        v.partyName = "Om Sai";
        const core::FormMap add = SalesAddPartyRequestModel{session(), v}.getMapData();
        QCOMPARE(add.value("state_id"), QStringLiteral("0"));
        const core::FormMap edit = SalesEditPartyRequestModel{session(), v, "301"}.getMapData();
        QCOMPARE(edit.value("state_id"), QString());
        // Skips the option, four session keys and nine party keys, 14 in all, to reach the end of
        // the form, where the edit form has its two extra keys.
        QCOMPARE(edit.keys().mid(14), (QStringList{"company_id", "appVersion", "partyId", "unit_id"}));
        core::Session noCompany = session();
        noCompany.companyId.clear();
        QVERIFY((GetStockRequestModel{noCompany, "0"}.getMapData().ok()));
        // The refusal names the key of the empty field, not the C++ member.
        QCOMPARE((GetStockItemEntriesRequestModel{session(), ""}.getMapData().refusal()),
                 QStringLiteral("item_id can't be null"));
    }
};

QTEST_GUILESS_MAIN(tst_SalesModels)
#include "tst_SalesModels.moc"
