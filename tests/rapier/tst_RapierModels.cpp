/*
 * Checks how the Rapier request models turn typed text and a session into an ordered list of form
 * fields, and how the response models read JSON back into text members. Two helpers supply one
 * session and one worked costing; the create and edit checks copy that costing into the model's
 * base part and then ask for its map. A map that can't be sent gives a refusal text naming the
 * field that stopped it. Fields are compared as lists of pairs, so a field in another position
 * fails just as a wrong value does.
 */
#include "core/api/JsonReaders.h"
#include "rapier/RapierModels.h"

#include <QtTest>

using namespace rapier;

namespace {

// No value is left empty, so a test that clears a single one knows which field the refusal must
// name.
core::Session session()
{
    core::Session s;
    s.deviceType = "1";
    s.deviceId = "dev-7";
    s.userId = "21";
    s.sessionToken = "token-abcdefghijk";
    s.appVersion = "2.3.1";
    s.companyId = "3";
    s.unitId = "9";
    return s;
}

// The spaces around the name and warp_panna are deliberate: the expected fields hold "Saree Silk"
// and "48", which proves that both are trimmed before sending.
RapierRequestFields typed()
{
    RapierRequestFields f;
    f.session = session();
    f.name = " Saree Silk ";
    f.inputs.machine_rpm = "500";
    f.inputs.running_rpm = "450";
    f.inputs.efficiency = "90";
    f.inputs.warp_wt_end = "6000";
    f.inputs.warp_wt_denier = "75";
    f.inputs.warp_panna = " 48 ";
    f.inputs.warp_wastage = "5";
    f.inputs.warp_yarn_rate = "250";
    f.inputs.warping_charges = "2";
    f.inputs.pick_charges_in_percent = "1.2";
    f.inputs.cut = "5.5";
    f.inputs.expected_profit = "10";
    // Each row is pick, denier, width, weft_item_total and weft_yarn_amount, in that order. The
    // blank row in the middle must survive into the JSON without changing the totals.
    f.inputs.rows = {{"50", "150", "52", "1", "200"}, {"", "", "", "", ""}, {"20", "300", "52", "1", "300"}};
    return f;
}

using Fields = QList<QPair<QString, QString>>;

// The row totals can be checked by hand: 50 x 150 x 52 x 1 / 9,000,000 x 200 gives 8.6667, and 20
// x 300 x 52 x 1 / 9,000,000 x 300 gives 10.4. The blank row keeps its place with empty strings
// and a total of "0.0". The comparison is on text, so key order and the full run of decimals
// matter.
const QString json = QStringLiteral(
    "{\"items\":[{\"pick\":\"50\",\"denier\":\"150\",\"width\":\"52\",\"weft_item_total\":\"1\","
    "\"weft_yarn_amount\":\"200\",\"weft_yarn_amount_total\":\"8.666666666666668\"},{\"pick\":\"\",\"denier\":\"\","
    "\"width\":\"\",\"weft_item_total\":\"\",\"weft_yarn_amount\":\"\",\"weft_yarn_amount_total\":\"0.0\"},"
    "{\"pick\":\"20\",\"denier\":\"300\",\"width\":\"52\",\"weft_item_total\":\"1\",\"weft_yarn_amount\":\"300\","
    "\"weft_yarn_amount_total\":\"10.4\"}]}");

} // namespace

class tst_RapierModels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Both requests run through one body, so a field added to one and not to the other shows up as
    // a failing row.
    void createAndEdit_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::newRow("create") << false;
        QTest::newRow("edit") << true;
    }
    void createAndEdit()
    {
        QFETCH(bool, edit);
        core::FormMap form;
        if (edit) {
            EditRapierCostingRequestModel m;
            // Only the base part is assigned, which carries the session, name and inputs; rapierId
            // belongs to the edit model and is set separately.
            static_cast<RapierRequestFields &>(m) = typed();
            m.rapierId = "51";
            form = m.getMapData();
        } else {
            CreateRapierRequestModel m;
            static_cast<RapierRequestFields &>(m) = typed();
            form = m.getMapData();
        }
        // A refused map is reported with its reason here, before the long field comparison could
        // hide it.
        QVERIFY2(form.ok(), qPrintable(form.refusal()));
        // The figures follow from each other. Picks add up, 50 + 20 = 70.00, and 16459.23292 / 70
        // = 235.1318988, of which 90% is 211.6187090. Dividing that by the cut of 5.5 and
        // multiplying by the panna of 48 gives about 1846.854. The sub total 112.76875 times 5.5
        // is 620.228125, and adding the profit of 10 gives 630.228125. Create and edit differ in
        // the option, latitude, longitude and last digit of total_saree, so these can't be merged.
        Fields expected{{"deviceType", "1"},
                        {"deviceId", "dev-7"},
                        {"appVersion", "2.3.1"},
                        {"option", edit ? "editRapier" : "createRaiper"},
                        {"userId", "21"},
                        {"sessionToken", "token-abcdefghijk"},
                        {"description", ""},
                        {"name", "Saree Silk"},
                        {"machine_rpm", "500"},
                        {"running_rpm", "450"},
                        {"mpd_pick", "16459.23292"},
                        {"average_pick", "70.00"},
                        {"per_day_mt_production", "235.1318988"},
                        {"efficiency", "90"},
                        {"output_production", edit ? "211.6187090" : "211.6187090"},
                        {"warp_wt_end", "6000"},
                        {"warp_wt_denier", "75"},
                        {"warp_wt", "2.40000"},
                        {"warp_wastage", "5"},
                        {"weft_wt", "0.07800000"},
                        {"total_wt", "2.47800000"},
                        {"warp_yarn_rate", "250"},
                        {"warp_amount", "1.30208"},
                        {"warping_charges", "2"},
                        {"warping_charges_amount", "0.01042"},
                        {"pick_charges_in_percent", "1.2"},
                        {"construction_charges", "92.4"},
                        {"sub_total", "112.76875000"},
                        {"expected_profit", "10"},
                        {"profit_amount", "630.228124995"},
                        {"latitude", edit ? "34543534" : "786786568"},
                        {"longitude", edit ? "34543534" : "675576657"},
                        {"total_saree", edit ? "1846.85418721" : "1846.85418725"},
                        {"cut", "5.5"},
                        {"saree_rate", "620.2281250"},
                        {"warp_panna", "48"},
                        {"jsonWeftData", json}};
        // The edit's id sits between the weft JSON and company_id, so it has to be appended before
        // the last two fields.
        if (edit)
            expected.append(qMakePair(QString("rapierId"), QString("51")));
        expected.append(qMakePair(QString("company_id"), QString("3")));
        expected.append(qMakePair(QString("unit_id"), QString("9")));
        // The list above has 37 fields; company_id and unit_id make 39, and rapierId makes 40 for
        // an edit.
        QCOMPARE(form.fields().size(), edit ? 40 : 39);
        QCOMPARE(form.fields(), expected);
    }

    // Starts from a complete request and breaks one thing at a time. Expected profit and
    // description may be empty, while a name of spaces counts as missing.
    void refusals()
    {
        CreateRapierRequestModel m;
        static_cast<RapierRequestFields &>(m) = typed();
        m.inputs.expected_profit.clear();
        m.description.clear();
        QVERIFY(m.getMapData().ok());
        m.name = "  ";
        QCOMPARE(m.getMapData().refusal(), QString("name can't be null"));
        // The name is put back first, so that the missing app version is the only reason left to
        // refuse.
        m.name = "Silk";
        m.session.appVersion.clear();
        QCOMPARE(m.getMapData().refusal(), QString("appVersion can't be null"));
        // A quantity that is not finite is never sent.
        m = {};
        static_cast<RapierRequestFields &>(m) = typed();
        // The cut is a divisor of total_saree, so ".0" makes that quantity infinite. The refusal
        // therefore names the computed field, not the cut that was typed.
        m.inputs.cut = ".0";
        QCOMPARE(m.getMapData().refusal(), QString("total_saree can't be null"));
    }

    // Field order differs from request to request, and the details request carries no appVersion
    // at all. The refusal texts differ too: list and PDF say "_appVersion" where delete says
    // "appVersion".
    void otherRequests()
    {
        GetRapierRequestModel list;
        list.session = session();
        list.page = "0";
        QCOMPARE(list.getMapData().fields(),
                 (Fields{{"option", "getRapiers"},
                         {"userId", "21"},
                         {"deviceType", "1"},
                         {"deviceId", "dev-7"},
                         {"sessionToken", "token-abcdefghijk"},
                         {"appVersion", "2.3.1"},
                         {"page", "0"},
                         {"company_id", "3"},
                         {"searchText", ""},
                         {"unit_id", "9"}}));
        list.session.appVersion.clear();
        QCOMPARE(list.getMapData().refusal(), QString("_appVersion can't be null"));

        GetRapierDetailsRequestModel details;
        details.session = session();
        details.rapierId = "51";
        QCOMPARE(details.getMapData().fields(),
                 (Fields{{"deviceType", "1"},
                         {"deviceId", "dev-7"},
                         {"option", "getRaiperDetails"},
                         {"userId", "21"},
                         {"sessionToken", "token-abcdefghijk"},
                         {"rapierId", "51"},
                         {"company_id", "3"},
                         {"unit_id", "9"}}));

        DeleteRapierRequestModel del;
        del.session = session();
        del.rapierId = "51";
        const Fields byId{{"option", "deleteRapier"},
                          {"userId", "21"},
                          {"deviceType", "1"},
                          {"deviceId", "dev-7"},
                          {"sessionToken", "token-abcdefghijk"},
                          {"appVersion", "2.3.1"},
                          {"rapierId", "51"},
                          {"company_id", "3"},
                          {"unit_id", "9"}};
        QCOMPARE(del.getMap().fields(), byId);
        del.session.sessionToken.clear();
        QCOMPARE(del.getMap().refusal(), QString("sessionToken can't be null"));
        // The whole session is restored, because the token cleared above would otherwise be a
        // second reason to refuse.
        del.session = session();
        del.session.appVersion.clear();
        QCOMPARE(del.getMap().refusal(), QString("appVersion can't be null"));

        GenerateRapierPdfRequestModel pdf;
        pdf.session = session();
        pdf.rapierId = "51";
        // The PDF request matches the delete request except for its option, which is the first
        // pair of the list.
        Fields pdfFields = byId;
        pdfFields[0].second = "generateRapierPDF";
        QCOMPARE(pdf.getMapData().fields(), pdfFields);
        pdf.session.appVersion.clear();
        QCOMPARE(pdf.getMapData().refusal(), QString("_appVersion can't be null"));
    }

    // Numbers such as 51 and 12.5 become text, surrounding spaces are trimmed, and an absent
    // arrPermissions reads as an empty list.
    void replies()
    {
        GetRapierResponseModel list;
        list.fromMap(
            {{"status", 1},
             {"message", " listed "},
             {"arrData", QJsonArray{QJsonObject{{"rapierId", 51}, {"name", " Silk "}, {"total_saree", 12.5}}}}});
        QCOMPARE(list.message, QString("listed"));
        QCOMPARE(list.rows.size(), 1);
        QCOMPARE(list.rows[0].rapierId, QString("51"));
        QCOMPARE(list.rows[0].name, QString("Silk"));
        QCOMPARE(list.rows[0].total_saree, QString("12.5"));
        QVERIFY(list.arrPermissions.isEmpty());

        GetRapierDetailsResponseModel details;
        // Two heads are supplied to prove that all are kept in order, and that a numeric cut of
        // 5.5 is read as "5.5".
        details.fromMap({{"status", 1},
                         {"arrData", QJsonArray{QJsonObject{{"name", "A"}}, QJsonObject{{"name", "B"}, {"cut", 5.5}}}},
                         {"arrDataYarRates", QJsonArray{QJsonObject{{"pick", "50"}, {"weft_yarn_amount", "200"}}}}});
        QCOMPARE(details.heads.size(), 2);
        QCOMPARE(details.heads.last().cut, QString("5.5"));
        QCOMPARE(details.yarnRates.first().row().pick, QString("50"));
        QCOMPARE(details.yarnRates.first().row().weft_yarn_amount, QString("200"));

        GenerateRapierPdfResponseModel pdf;
        pdf.fromMap({{"status", 1}});
        QCOMPARE(pdf.pdfURL, QString());
        // An absent pdfURL is accepted as empty text, but the status must be a JSON number: the
        // string "1" throws.
        QVERIFY_THROWS_EXCEPTION(core::json::DecodeError, pdf.fromMap({{"status", "1"}}));
    }
};

// The models need no application object or event loop, so none is created.
QTEST_APPLESS_MAIN(tst_RapierModels)
#include "tst_RapierModels.moc"
