/*
 * Follows filter choices from a tap to the JSON that is sent, using fixed texts as the expected
 * results. A tap changes the ticks of a FilterChoice, the ticks and the listed rows give JSON
 * items, and the stored item texts are put together with the chosen date, entry type or shift into
 * one object per kind of report. The remaining tests cover the two ends of the list data: the
 * request forms with their keys, defaults and refusals, and the decoding of replies. Most
 * comparisons are on whole texts or lists, so a change of order fails as much as a change of
 * value.
 */
#include "core/prefs/AppPreferences.h"
#include "core/prefs/FilterJson.h"
#include "filters/FilterListPane.h"
#include "filters/FilterModels.h"

#include <QJsonDocument>
#include <QtTest>

using namespace core::filterJson;
using namespace filters;

// QFETCH and addColumn carry values as QVariant, which needs these types declared. The macro has
// to stand at global scope, before the first use as a column.
Q_DECLARE_METATYPE(core::filterJson::StoredChoices)
Q_DECLARE_METATYPE(core::filterJson::ChosenRecords)

namespace {

// Every record made here is marked as selected; without dates, both stay empty strings and are
// still written to the JSON.
core::ListingData record(const QString &id, const QString &name, const QString &type, const QString &start = {},
                         const QString &end = {})
{
    return {id, name, true, type, start, end};
}

// "id:name,id:name"
QList<FilterRow> rowsOf(const QString &text)
{
    QList<FilterRow> rows;
    for (const QString &r : text.split(u',', Qt::SkipEmptyParts)) {
        // Only the first colon separates: "0:All" gives id "0" and name "All", and a later colon
        // would stay in the name.
        const int colon = r.indexOf(u':');
        rows.append({r.left(colon), r.mid(colon + 1)});
    }
    return rows;
}

QStringList split(const QString &text)
{
    // Skipping empty parts makes "" an empty list. Otherwise it would be a list with one empty
    // tick, and the rows that expect no ticks would fail.
    return text.split(u'|', Qt::SkipEmptyParts);
}

QJsonObject object(const QString &json)
{
    // Text that doesn't parse gives an empty object here, not an error, so a typing slip in a
    // test's JSON shows up only in the comparisons after it.
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

} // namespace

// Qt Test pairs each slot with the one of the same name ending in _data and runs it once per row;
// slots without such a partner run once.
class tst_FilterJson : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listingDataRoundTrip()
    {
        const core::ListingData d = record("7", "Date Range", "Date", "2024-03-01", "2024-03-10");
        // The keys are expected in the order id, name, isSelected and so on. QJsonObject sorts its
        // keys, so writing the record through one would fail this comparison.
        QCOMPARE(d.toJsonText(),
                 QStringLiteral(R"({"id":"7","name":"Date Range","isSelected":true,)"
                                R"("filterType":"Date","startDate":"2024-03-01","endDate":"2024-03-10"})"));
        const auto back = core::ListingData::fromJson(object(d.toJsonText()));
        // The result may be empty, so it is checked before it is dereferenced.
        QVERIFY(back);
        QCOMPARE(*back, d);
    }

    void buildFilterJson_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<StoredChoices>("stored");
        QTest::addColumn<ChosenRecords>("records");
        QTest::addColumn<QString>("json");

        // Even with nothing chosen, each key of the kind is present with an empty array.
        QTest::newRow("books, nothing chosen")
            << QString() << StoredChoices{} << ChosenRecords{}
            << R"({"date":[],"entryType":[],"party":[],"category":[],"paymentMode":[]})";

        StoredChoices example;
        example.party = R"([{"id":"11"},{"id":"12"}])";
        example.paymentMode = R"([{"id":"3"}])";
        // A chosen record counts through its id: dateId "2" goes with the record of id "2", which
        // is then written out in full. The stored party and payment texts pass through as they
        // are.
        ChosenRecords today;
        today.dateId = "2";
        today.date = {record("2", "Today", "Date")};
        QTest::newRow("books, today, two parties, one payment mode")
            << QString() << example << today
            << R"({"date":[{"id":"2","name":"Today","isSelected":true,"filterType":"Date","startDate":"","endDate":""}],)"
               R"("entryType":[],"party":[{"id":"11"},{"id":"12"}],"category":[],"paymentMode":[{"id":"3"}]})";

        // The member is called lot but its array goes out under "lots". Only the entry type has an
        // id here, so "date" stays empty.
        StoredChoices stock;
        stock.party = R"([{"id":"11"}])";
        stock.quality = R"([{"qualityId":"31","name":"Cotton 40s"}])";
        stock.lot = R"([{"lotId":"21","name":"LOT 101"}])";
        ChosenRecords entry;
        entry.entryTypeId = "1";
        entry.entryType = {record("1", "Stock In", "Entry_Type")};
        QTest::newRow("stock: lots under \"lots\"")
            << "stock" << stock << entry
            << R"({"date":[],"entryType":[{"id":"1","name":"Stock In","isSelected":true,"filterType":"Entry_Type",)"
               R"("startDate":"","endDate":""}],"party":[{"id":"11"}],"quality":[{"qualityId":"31","name":"Cotton 40s"}],)"
               R"("lots":[{"lotId":"21","name":"LOT 101"}]})";

        // Three members change their names on the way out: serial becomes "serial_number", warp
        // becomes "warp_other", and stock keeps its own. qty was never set and gives an empty
        // array.
        StoredChoices beam;
        beam.serial = R"([{"beamId":"31","serial_number":"B-1001"}])";
        beam.stock = R"([{"id":"3","stock":"BR"}])";
        beam.warp = R"([{"beamId":"32","warp_other":"Other"}])";
        beam.party = R"([{"id":"11"}])"; // another kind's choice stays out
        QTest::newRow("beam: warp under \"warp_other\"")
            << "beam" << beam << ChosenRecords{}
            << R"({"date":[],"serial_number":[{"beamId":"31","serial_number":"B-1001"}],"stock":[{"id":"3","stock":"BR"}],)"
               R"("qty":[],"warp_other":[{"beamId":"32","warp_other":"Other"}]})";

        StoredChoices eff;
        eff.itemName = R"([{"efficiencyId":"41"}])";
        eff.machine = R"([{"name":"M-01"}])";
        // The shift has an id and is written; the date record has none and is dropped, so the
        // record list alone doesn't decide what is sent.
        ChosenRecords night;
        night.shiftId = "2";
        night.shift = {record("2", "Night", "Shift_Type")};
        night.date = {record("4", "This Month", "Date")}; // left in the store after CLEAR ALL: no id
        QTest::newRow("efficiency")
            << "efficiency" << eff << night
            << R"({"date":[],"item_name":[{"efficiencyId":"41"}],"shift":[{"id":"2","name":"Night","isSelected":true,)"
               R"("filterType":"Shift_Type","startDate":"","endDate":""}],"machine":[{"name":"M-01"}]})";

        // Three kinds of unusual text: an array with loose spacing is written compactly while the
        // blank inside "a b" survives, text that isn't JSON becomes an empty array, and so does a
        // valid object that isn't inside an array.
        StoredChoices loose;
        loose.party = "[ {\"id\": \"1\"},\n {\"id\" : \"a b\"} ]";
        loose.category = "not json";
        loose.paymentMode = R"({"id":"3"})";
        QTest::newRow("unknown kind builds the books object, compactly")
            << "sales" << loose << ChosenRecords{}
            << R"({"date":[],"entryType":[],"party":[{"id":"1"},{"id":"a b"}],"category":[],"paymentMode":[]})";
    }
    void buildFilterJson()
    {
        QFETCH(QString, kind);
        QFETCH(StoredChoices, stored);
        QFETCH(ChosenRecords, records);
        QFETCH(QString, json);
        // The full qualification is needed: inside this class the plain name finds the test slot,
        // not the function under test.
        QCOMPARE(core::filterJson::buildFilterJson(kind, stored, records), json);
    }

    void storedCount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        // Only objects inside an array count. Missing text, broken JSON and an array of plain
        // strings all give 0 rather than an error.
        QTest::newRow("missing") << QString() << 0;
        QTest::newRow("empty array") << "[]" << 0;
        QTest::newRow("two") << R"([{"lotId":"1","name":"A"},{"lotId":"2","name":"B"}])" << 2;
        QTest::newRow("not json") << "[{" << 0;
        QTest::newRow("not objects") << R"(["1"])" << 0;
    }
    void storedCount()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        QCOMPARE(core::filterJson::storedCount(text), count);
    }

    void datePresets()
    {
        QStringList labels;
        // Id and label are joined into one text per preset, so a single comparison fixes the ids,
        // the labels and their order. The ids are the ones the date records above use, such as "2"
        // for Today.
        for (const DatePreset &p : core::filterJson::datePresets())
            labels << QString::fromLatin1(p.id) + ' ' + QLatin1String(p.label);
        QCOMPARE(labels,
                 QStringList({"1 All Time", "2 Today", "3 Yesterday", "4 This Month", "5 Last Month", "6 Single Day",
                              "7 Date Range"}));
    }

    // One tap on a row of `rows` with the ticks `before`: the ticks after it and what is stored.
    void selection_data()
    {
        // tap is an index into rows. The ticks in before and after are row ids for types 3, 6 and
        // 12, but names for types 7, 8, 10, 11 and 14.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("tap");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("stored");

        QTest::newRow("party: tick") << "3"
                                     << "11:A,12:B"
                                     << "" << 0 << "11"
                                     << R"([{"id":"11"}])";
        QTest::newRow("party: untick the only one") << "3"
                                                    << "11:A,12:B"
                                                    << "11" << 0 << ""
                                                    << "[]";
        // The row with id 0 stands for the whole list: tapping it ticks itself and each other row,
        // and all of them are stored.
        QTest::newRow("quality: All row ticks every row")
            << "6"
            << "0:All,31:Cotton,32:Poly"
            << "" << 0 << "0|31|32"
            << R"([{"qualityId":"0","name":"All"},{"qualityId":"31","name":"Cotton"},{"qualityId":"32","name":"Poly"}])";
        QTest::newRow("quality: All row again unticks all") << "6"
                                                            << "0:All,31:Cotton,32:Poly"
                                                            << "0|31|32" << 0 << ""
                                                            << "[]";
        // Tapping index 1 removes 31, and 0 goes with it because the list is no longer complete:
        // 0|31|32 becomes 32.
        QTest::newRow("quality: unticking a row unticks All") << "6"
                                                              << "0:All,31:Cotton,32:Poly"
                                                              << "0|31|32" << 1 << "32"
                                                              << R"([{"qualityId":"32","name":"Poly"}])";
        // Ticking 32 completes the list, so 0 is added last and the ticks read 31|32|0. The stored
        // text follows the order of the rows instead, with 0 first.
        QTest::newRow("quality: the last row ticks All")
            << "6"
            << "0:All,31:Cotton,32:Poly"
            << "31" << 2 << "31|32|0"
            << R"([{"qualityId":"0","name":"All"},{"qualityId":"31","name":"Cotton"},{"qualityId":"32","name":"Poly"}])";
        QTest::newRow("quality without an All row: plain")
            << "6"
            << "31:Cotton,32:Poly"
            << "31" << 1 << "31|32"
            << R"([{"qualityId":"31","name":"Cotton"},{"qualityId":"32","name":"Poly"}])";
        QTest::newRow("lot: one") << "7"
                                  << "21:L1,22:L2"
                                  << "" << 0 << "L1"
                                  << R"([{"lotId":"21","name":"L1"}])";
        // For lots, a complete choice is held as the single tick "All" in place of the names. No
        // row of that name exists here, so what is stored is the two real rows.
        QTest::newRow("lot: every row becomes All") << "7"
                                                    << "21:L1,22:L2"
                                                    << "L1" << 1 << "All"
                                                    << R"([{"lotId":"21","name":"L1"},{"lotId":"22","name":"L2"}])";
        // From "All", a tap doesn't remove the row but narrows the choice to it: All becomes L1,
        // not L2.
        QTest::newRow("lot: a tap under All leaves that row") << "7"
                                                              << "21:L1,22:L2"
                                                              << "All" << 0 << "L1"
                                                              << R"([{"lotId":"21","name":"L1"}])";
        QTest::newRow("lot: the All row ticks everything")
            << "7"
            << "0:All,21:L1"
            << "" << 0 << "All"
            << R"([{"lotId":"0","name":"All"},{"lotId":"21","name":"L1"}])";
        // With an All row in the list, L1 and L2 are only two of three rows, so the names stay and
        // row 0 isn't stored.
        QTest::newRow("lot: the other rows stay those rows")
            << "7"
            << "0:All,21:L1,22:L2"
            << "L1" << 2 << "L1|L2"
            << R"([{"lotId":"21","name":"L1"},{"lotId":"22","name":"L2"}])";
        // One row is already the complete list, so the first tap gives "All" at once.
        QTest::newRow("serial: a single row ticks") << "8"
                                                    << "31:B1"
                                                    << "" << 0 << "All"
                                                    << R"([{"beamId":"31","serial_number":"B1"}])";
        // Narrowing to the tapped row would change nothing in a list of one, so here the tap
        // clears the choice.
        QTest::newRow("serial: the single row unticks") << "8"
                                                        << "31:B1"
                                                        << "All" << 0 << ""
                                                        << "[]";
        // The tick is the quantity text, not the beam. Rows 31 and 33 share "Cotton", so one tick
        // stores two items, each with its own beamId.
        QTest::newRow("qty: same quantity, both beams")
            << "10"
            << "31:Cotton,32:Poly,33:Cotton"
            << "" << 0 << "Cotton"
            << R"([{"beamId":"31","qty":"Cotton"},{"beamId":"33","qty":"Cotton"}])";
        // Both names are ticked one by one, without the "All" tick, so the tap simply removes
        // Warp.
        QTest::newRow("warp: untick under All") << "11"
                                                << "31:Warp,32:Other"
                                                << "Warp|Other" << 0 << "Other"
                                                << R"([{"beamId":"32","warp_other":"Other"}])";
        QTest::newRow("item name: id 0 ticks all")
            << "12"
            << "0:All,41:S,42:D"
            << "" << 0 << "0|41|42"
            << R"([{"efficiencyId":"0"},{"efficiencyId":"41"},{"efficiencyId":"42"}])";
        QTest::newRow("item name: untick keeps the others") << "12"
                                                            << "0:All,41:S,42:D"
                                                            << "0|41|42" << 1 << "42"
                                                            << R"([{"efficiencyId":"42"}])";
        QTest::newRow("item name: the last row ticks 0")
            << "12"
            << "0:All,41:S,42:D"
            << "41" << 2 << "41|42|0"
            << R"([{"efficiencyId":"0"},{"efficiencyId":"41"},{"efficiencyId":"42"}])";
        // Unlike quality, this type adds the tick 0 even when no such row is listed. Only listed
        // rows are stored, so 0 doesn't reach the JSON.
        QTest::newRow("item name without id 0") << "12"
                                                << "41:S,42:D"
                                                << "41" << 1 << "41|42|0"
                                                << R"([{"efficiencyId":"41"},{"efficiencyId":"42"}])";
        // The row that ticks everything is found by its id 0, although ticks and stored items use
        // names only.
        QTest::newRow("machine: id 0 ticks all by name") << "14"
                                                         << "0:All,51:M1,52:M2"
                                                         << "" << 0 << "All|M1|M2"
                                                         << R"([{"name":"All"},{"name":"M1"},{"name":"M2"}])";
        QTest::newRow("machine: untick unticks All") << "14"
                                                     << "0:All,51:M1,52:M2"
                                                     << "All|M1|M2" << 1 << "M2"
                                                     << R"([{"name":"M2"}])";
        // Unticking M1 also drops the literal tick "All", but not the name of the id 0 row:
        // "Every" stays ticked and is stored.
        QTest::newRow("machine: an all row of another name stays") << "14"
                                                                   << "0:Every,51:M1,52:M2"
                                                                   << "All|Every|M1|M2" << 1 << "Every|M2"
                                                                   << R"([{"name":"Every"},{"name":"M2"}])";
    }
    void selection()
    {
        QFETCH(QString, type);
        QFETCH(QString, rows);
        QFETCH(QString, before);
        QFETCH(int, tap);
        QFETCH(QString, after);
        QFETCH(QString, stored);
        const ListPaneRow *paneRow = listPaneRow(type);
        // An unknown type gives a null pointer; stopping here keeps the lines below from
        // dereferencing it.
        QVERIFY(paneRow);
        const QList<FilterRow> list = rowsOf(rows);
        FilterChoice choice;
        choice.selected = split(before);
        // toggle changes the ticks in place, and items then reads the changed ticks. The name
        // before :: is looked up only among namespaces and types, so this slot, also called
        // selection, doesn't hide it.
        selection::toggle(*paneRow, list, list.at(tap), choice.selected);
        QCOMPARE(choice.selected, split(after));
        // items gives one JSON object text per stored row. Joined and put in brackets, no items
        // become "[]", the text expected after a full untick.
        QCOMPARE(storedArray(QLatin1Char('[') + selection::items(*paneRow, list, choice).join(u',') + QLatin1Char(']')),
                 stored);
    }

    // A tick made while a search shows fewer rows keeps the earlier choices with their items.
    void narrowedListKeepsTicks()
    {
        const ListPaneRow &party = *listPaneRow("3");
        FilterChoice choice;
        // seed turns the stored text back into ticks and keeps its items, so 11 can still be
        // stored when the narrowed list doesn't show it.
        choice.seed(party, R"([{"id":"11"},{"id":"12"}])");
        QCOMPARE(choice.selected, QStringList({"11", "12"}));
        const QList<FilterRow> narrowed = rowsOf("12:B,13:C");
        choice.remember(party, narrowed);
        selection::toggle(party, narrowed, narrowed.at(1), choice.selected);
        // Listed rows come first in list order, 12 and 13, followed by the kept item 11, although
        // 11 was ticked first.
        QCOMPARE(selection::items(party, narrowed, choice),
                 QStringList({R"({"id":"12"})", R"({"id":"13"})", R"({"id":"11"})"}));

        const ListPaneRow &qty = *listPaneRow("10");
        FilterChoice beams;
        // Two stored items with the same quantity become one tick, yet both must come back. After
        // Poly is ticked, the result is beam 32 from the list, then 31 and 33 from the seeded
        // text.
        beams.seed(qty, R"([{"beamId":"31","qty":"Cotton"},{"beamId":"33","qty":"Cotton"}])");
        QCOMPARE(beams.selected, QStringList({"Cotton"}));
        const QList<FilterRow> poly = rowsOf("32:Poly");
        selection::toggle(qty, poly, poly.at(0), beams.selected);
        QCOMPARE(selection::items(qty, poly, beams),
                 QStringList({R"({"beamId":"32","qty":"Poly"})", R"({"beamId":"31","qty":"Cotton"})",
                              R"({"beamId":"33","qty":"Cotton"})"}));
    }

    void sourceForms_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("party") << "party" << QStringList{"deviceType",   "deviceId",       "option",     "userId",
                                                         "sessionToken", "page",           "company_id", "searchText",
                                                         "report",       "book_master_id", "isFlag",     "unit_id"};
        // Lots and efficiency expect the same keys in the same order; their forms differ in the
        // option value.
        const QStringList common{"deviceType",   "deviceId",   "option", "userId",
                                 "sessionToken", "company_id", "report", "unit_id"};
        QTest::newRow("lots") << "lots" << common;
        QTest::newRow("efficiency") << "efficiency" << common;
        QTest::newRow("beam") << "beam"
                              << QStringList{"option",     "deviceId",   "deviceType", "userId", "sessionToken",
                                             "appVersion", "company_id", "report",     "unit_id"};
    }
    void sourceForms()
    {
        QFETCH(QString, model);
        QFETCH(QStringList, keys);
        // Values go by position: the fourth is the session token, the fifth the app version and
        // the seventh the unit id, as the refusals below show.
        const core::Session s{"4", "dev", "42", "tok", "1.2.0", "5", "9"};
        core::FormMap form;
        if (model == "party") {
            // Only the session and isFlag are set, so the comparisons below fix the model's
            // defaults. Empty searchText and book_master_id are accepted, and the key check at the
            // end shows that they are still sent.
            GetPartyListingFiltersRequestModel m;
            m.session = s;
            m.isFlag = "1";
            form = m.getMapData();
            QCOMPARE(form.value("option"), QStringLiteral("getPartyListingFilters"));
            QCOMPARE(form.value("page"), QStringLiteral("0"));
            QCOMPARE(form.value("report"), QStringLiteral("0"));
            QCOMPARE(form.value("searchText"), QString(""));
            QCOMPARE(form.value("book_master_id"), QString(""));
        } else if (model == "lots") {
            GetLotListingFiltersRequestModel m;
            m.session = s;
            form = m.getMapData();
            QCOMPARE(form.value("option"), QStringLiteral("getAllLots"));
        } else if (model == "efficiency") {
            GetItemNameFiltersRequestModel m;
            m.session = s;
            form = m.getMapData();
            QCOMPARE(form.value("option"), QStringLiteral("getEfficiencyFilters"));
        } else {
            GetBeamStockFieldsValuesFilterRequestModel m;
            m.session = s;
            form = m.getMapData();
            QCOMPARE(form.value("appVersion"), QStringLiteral("1.2.0"));
        }
        // Checked before the keys, so that a refused form is reported as such rather than as a
        // wrong key list.
        QVERIFY(form.ok());
        QCOMPARE(form.keys(), keys);
        // The party form defaults report to "0", checked in its branch; the other three default to
        // "1".
        if (model != "party")
            QCOMPARE(form.value("report"), QStringLiteral("1"));
    }

    void refusals()
    {
        // Each case empties one required session value and expects the refusal to name its form
        // key. An empty string counts as null here. The empty app version is tried on the beam
        // form, the one whose key list has appVersion.
        GetPartyListingFiltersRequestModel party;
        party.session = {"4", "dev", "42", "", "1.0.0", "5", "9"};
        QCOMPARE(party.getMapData().refusal(), QStringLiteral("sessionToken can't be null"));
        GetBeamStockFieldsValuesFilterRequestModel beam;
        beam.session = {"4", "dev", "42", "tok", "", "5", "9"};
        QCOMPARE(beam.getMapData().refusal(), QStringLiteral("appVersion can't be null"));
        GetLotListingFiltersRequestModel lots;
        lots.session = {"4", "dev", "42", "tok", "1.0.0", "5", ""};
        QCOMPARE(lots.getMapData().refusal(), QStringLiteral("unit_id can't be null"));
    }

    void replies()
    {
        GetBeamStockFieldsValuesResponseModel beam;
        // Ids and meters may arrive as numbers and are kept as text: 12 becomes "12" and 950.5
        // becomes "950.5". Blanks around the quantity are trimmed, and arrays absent from the
        // reply leave their lists empty.
        beam.fromMap(object(R"({"status":1,"arrQtyFilters":[{"beamId":12,"qty":" Cotton 40s "}],)"
                            R"("arrMetersFilters":[{"beamId":"3","meter":950.5}]})"));
        QCOMPARE(beam.status, 1);
        QVERIFY(beam.arrSerialNumbersData.isEmpty());
        QVERIFY(beam.arrWarpFilters.isEmpty());
        QCOMPARE(beam.arrQtyFilters.at(0).beamId, QStringLiteral("12"));
        QCOMPARE(beam.arrQtyFilters.at(0).qty, QStringLiteral("Cotton 40s"));
        QCOMPARE(beam.arrMetersFilters.at(0).meter, QStringLiteral("950.5"));

        GetItemNameFilterResponseModel eff;
        eff.fromMap(object(R"({"status":1,"arrMachineData":[{"efficiencyId":0,"machine":"All"},{"machine":"M-2"}]})"));
        QVERIFY(eff.arrItemsData.isEmpty());
        QCOMPARE(eff.arrMachineData.size(), 2);
        // The number 0 must become "0" and not an empty text, because id 0 marks the row that
        // ticks all. An absent id does stay empty.
        QCOMPARE(eff.arrMachineData.at(0).efficiencyId, QStringLiteral("0"));
        QCOMPARE(eff.arrMachineData.at(1).efficiencyId, QString());

        GetPartyListingFilterResponseModel party;
        // An absent array is accepted, but a present one of the wrong type, here a string, makes
        // fromMap throw.
        QVERIFY_THROWS_EXCEPTION(core::json::DecodeError, party.fromMap(object(R"({"status":1,"arrData":"none"})")));
    }
};

QTEST_MAIN(tst_FilterJson)
#include "tst_FilterJson.moc"
