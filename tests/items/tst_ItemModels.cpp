/*
 * Checks the item models from form state to request and from server reply back to form state,
 * against literal expected values. Requests start from sampleItem() and sampleSession(); setForm()
 * turns the form state into the values to send, and getMapData() yields either an ordered
 * key/value map or a refusal. Data-driven tests vary one setup at a time to cover the cut unit,
 * yarns, colours, missing keys and overflowing figures. Replies are decoded with fromMap() and
 * then loaded into an ItemFormState. The last test fills the preferences in a temporary directory
 * and reads a session from them.
 */
#include "ItemSamples.h"
#include "core/api/JsonReaders.h"
#include "core/prefs/AppPreferences.h"
#include "items/ItemFormState.h"
#include "items/ItemModels.h"

#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

using namespace items;

namespace {

// The sample quality as a named item, with the blanks a save trims away.
ItemFormState sampleItem()
{
    // Returns a fresh copy for each test, so a test can alter its form without affecting the
    // others.
    ItemFormState s = sampleQuality();
    s.moduleId = QStringLiteral("7");
    s.itemName = QStringLiteral(" Georgette 60 ");
    s.itemPrefix = QStringLiteral("GT ");
    // With the sample's own unit this value is not sent: the plain save expects an empty cut, and
    // it appears as "6" only once khataId is "3".
    s.cut = QStringLiteral(" 6 ");
    return s;
}

// The weft text expected from the sample, compared character by character, so key order and the
// eight decimals count. The figures agree with each other: weight 0.0525 times rate 180 gives the
// dcv of 9.45.
const QString sampleJson =
    QStringLiteral(R"({"items":[{"id":"0","yarn_id":"21","pick":"60","denier":"150","width":"50","shortage":"3",)"
                   R"("rate":"180","dcv":"9.45000000","weight":"0.05250000","isDeleted":"0"}]})");

} // namespace

class tst_ItemModels : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Pins the complete save form, both order and values. The final DCV can be followed by hand:
    // warp 8.75 (0.035 × 250), weft 9.45, job charges 7.20 and warping 5 × 0.035 = 0.175 add up to
    // 25.575.
    void saveItemForm()
    {
        SaveItemRequestModel m;
        m.session = sampleSession();
        m.setForm(sampleItem());
        const core::FormMap map = m.getMapData();
        // Checked first, so a refused form fails here and not as a confusing difference between
        // lists.
        QVERIFY(map.ok());
        // Compares key=value texts in sequence, so a swapped pair fails as well as a wrong value.
        // Optional keys such as shade_id must be present even when empty.
        QCOMPARE(pairs(map),
                 QStringList({
                     "option=saveItem",
                     "userId=42",
                     "deviceType=4",
                     "deviceId=dev-1",
                     "sessionToken=tok",
                     "item_name=Georgette 60",
                     "company_id=5",
                     "appVersion=1.0.0",
                     "module_id=7",
                     "yarn_id=11",
                     "ends=4000",
                     "denier=75",
                     "shortage=3",
                     "rate=250",
                     "dcv=8.75000000",
                     "weight=0.03500000",
                     "job_charges=7.20",
                     "final_dcv=25.57500000",
                     "item_belongs_to=1",
                     "item_prefix=GT",
                     "jsonData=" + sampleJson,
                     "warping_charges=5",
                     "cut=",
                     "unit_id=9",
                     "actual_denier=",
                     "shade_id=",
                     "colour_id=",
                 }));
    }

    void editItemForm()
    {
        ItemFormState form = sampleItem();
        // The mode and the stored id are set before setForm(), since that call takes its values
        // from the form as it stands.
        form.mode = FormMode::Edit;
        form.itemId = QStringLiteral("77");
        EditItemNameRequestModel m;
        m.session = sampleSession();
        m.setForm(form);
        const core::FormMap map = m.getMapData();
        QVERIFY(map.ok());
        // Only the names and their order are compared in full; the values come from the same
        // sample as the save form, so the three checks that follow cover the option, the edit-only
        // id and one computed figure.
        QCOMPARE(map.keys(),
                 QStringList({
                     "deviceType", "deviceId",      "sessionToken", "userId",          "option",      "company_id",
                     "item_name",  "appVersion",    "module_id",    "itemId",          "jsonData",    "item_belongs_to",
                     "yarn_id",    "ends",          "denier",       "shortage",        "rate",        "dcv",
                     "weight",     "job_charges",   "final_dcv",    "warping_charges", "item_prefix", "cut",
                     "unit_id",    "actual_denier", "shade_id",     "colour_id",
                 }));
        QCOMPARE(map.value(QStringLiteral("option")), QStringLiteral("editItem"));
        QCOMPARE(map.value(QStringLiteral("itemId")), QStringLiteral("77"));
        QCOMPARE(map.value(QStringLiteral("final_dcv")), QStringLiteral("25.57500000"));
    }

    // Each row names a setup handled in formVariants(), one key to look at and the value expected
    // there. A new setup name needs its own branch there, otherwise the row silently runs on the
    // unchanged sample.
    void formVariants_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("cut unit sends the trimmed cut") << "cut"
                                                        << "cut"
                                                        << "6";
        // The plain final DCV of 25.575 times the cut of 6 gives 153.45.
        QTest::newRow("cut unit multiplies the final DCV") << "cut"
                                                           << "final_dcv"
                                                           << "153.45000000";
        // Differs from sampleJson by the feeder entry between yarn_id and pick. The comparison is
        // on text, so its position matters too.
        QTest::newRow("cut unit sends feeders")
            << "cut"
            << "jsonData"
            << R"({"items":[{"id":"0","yarn_id":"21","feeder":"1","pick":"60","denier":"150","width":"50",)"
               R"("shortage":"3","rate":"180","dcv":"9.45000000","weight":"0.05250000","isDeleted":"0"}]})";
        QTest::newRow("yarn belongs to 2") << "yarn"
                                           << "item_belongs_to"
                                           << "2";
        QTest::newRow("yarn sends its own denier") << "yarn"
                                                   << "denier"
                                                   << "70";
        // The key is still sent, with an empty value, rather than being left out.
        QTest::newRow("yarn sends no weft") << "yarn"
                                            << "jsonData"
                                            << "";
        QTest::newRow("yarn name trimmed") << "yarn"
                                           << "item_name"
                                           << "Polyester 70";
        QTest::newRow("yarn actual denier trimmed") << "yarn"
                                                    << "actual_denier"
                                                    << "68";
        QTest::newRow("cleared colour sends no id") << "cleared colour"
                                                    << "colour_id"
                                                    << "";
        // Uses the same setup as the row above to show that clearing the colour leaves the chosen
        // shade's id 12 in place.
        QTest::newRow("chosen shade") << "cleared colour"
                                      << "shade_id"
                                      << "12";
    }
    // Builds the save form for the row's setup and checks the single key it names.
    void formVariants()
    {
        QFETCH(QString, setup);
        QFETCH(QString, key);
        ItemFormState form = sampleItem();
        if (setup == QLatin1String("cut")) {
            // This khata id selects the cut unit; the sample already has a cut, so nothing else
            // has to change.
            form.khataId = QStringLiteral("3");
        } else if (setup == QLatin1String("yarn")) {
            // Starts from an empty form so that no warp or weft figures of the sample quality
            // carry over into the yarn.
            form = ItemFormState();
            form.kind = ItemKind::Yarn;
            form.moduleId = QStringLiteral("19");
            form.itemName = QStringLiteral(" Polyester 70 ");
            form.denier = QStringLiteral(" 70 ");
            form.actualDenier = QStringLiteral(" 68 ");
        } else if (setup == QLatin1String("cleared colour")) {
            // The colour gets an id first, so the empty colour_id afterwards proves that clearing
            // removed it and not that it was never set.
            form.setColour(QStringLiteral("Red"), QStringLiteral("4"));
            form.setShade(QStringLiteral("R-12"), QStringLiteral("12"));
            form.clearColour();
        }
        SaveItemRequestModel m;
        m.session = sampleSession();
        m.setForm(form);
        const core::FormMap map = m.getMapData();
        QVERIFY(map.ok());
        // Several rows expect an empty value, so the presence of the key is tested separately from
        // its content.
        QVERIFY(map.contains(key));
        QTEST(map.value(key), "value");
    }

    // The "empty" column holds either a comma-separated list of keys to blank out, or one of the
    // words "infinite" and "infinite row", which make a figure overflow instead.
    void refusals_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("empty");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("save without name") << false << "item_name"
                                           << "item_name can't be null";
        QTest::newRow("save without module") << false << "module_id"
                                             << "module_id can't be null";
        // Both keys are blank, and userId stands before item_name in the form, so it is the one
        // reported.
        QTest::newRow("save: first empty key in order") << false << "userId,item_name"
                                                        << "userId can't be null";
        QTest::newRow("edit without item id") << true << "itemId"
                                              << "itemId can't be null";
        QTest::newRow("edit: first empty key in order") << true << "userId,item_name"
                                                        << "userId can't be null";
        // Session values are mandatory too, even the unit id, which comes late in the form.
        QTest::newRow("edit without unit") << true << "unit_id"
                                           << "unit_id can't be null";
        QTest::newRow("figure overflows") << false << "infinite"
                                          << "job_charges is not a number";
        // An overflow inside a weft row is reported under jsonData, the key that carries the rows,
        // and not under the row's own field.
        QTest::newRow("weft row overflows") << true << "infinite row"
                                            << "jsonData is not a number";
    }
    // Damages the sample as the row asks, builds the save or edit form and expects the exact
    // refusal text.
    void refusals()
    {
        QFETCH(bool, edit);
        QFETCH(QString, empty);
        ItemFormState form = sampleItem();
        form.mode = edit ? FormMode::Edit : FormMode::Create;
        // Given in both modes so that the edit rows lack just the keys they name; the save form
        // does not send it.
        form.itemId = QStringLiteral("77");
        // A local copy, because the session keys are blanked in the session while the others are
        // blanked in the form.
        ItemSession s = sampleSession();
        // The list is matched by whole elements, so the two overflow words match none of the key
        // tests below.
        const QStringList keys = empty.split(u',');
        // Blanks instead of an empty string, which shows that the name is trimmed before it is
        // tested for being empty.
        if (keys.contains(QLatin1String("item_name")))
            form.itemName = QStringLiteral("   ");
        if (keys.contains(QLatin1String("module_id")))
            form.moduleId.clear();
        if (keys.contains(QLatin1String("itemId")))
            form.itemId.clear();
        if (keys.contains(QLatin1String("userId")))
            s.userId.clear();
        if (keys.contains(QLatin1String("unit_id")))
            s.unitId.clear();
        // 1e308 still fits a double, whose limit is about 1.8e308, so the input itself is a valid
        // number. It is the job charges worked out from it that become infinite.
        if (empty == QLatin1String("infinite"))
            form.perPickExpense = QStringLiteral("1e308");
        if (empty == QLatin1String("infinite row")) {
            // The rate alone would not be enough: the sample row weighs 0.0525, and 0.0525 × 1e308
            // is still finite. The huge pick raises the weight far above 1, so that the product
            // exceeds the range of a double.
            form.weftRows[0].rate = QStringLiteral("1e308");
            form.weftRows[0].pick = QStringLiteral("9999999999");
            form.khataId = QStringLiteral("3");
            form.cut = QString(); // the final DCV is 0 then, but the row is still not finite
        }
        // Declared outside the branches because the two models are different types, while their
        // result can be checked in one place.
        core::FormMap map;
        if (edit) {
            EditItemNameRequestModel m;
            m.session = s;
            m.setForm(form);
            map = m.getMapData();
        } else {
            SaveItemRequestModel m;
            m.session = s;
            m.setForm(form);
            map = m.getMapData();
        }
        QVERIFY(!map.ok());
        QTEST(map.refusal(), "refusal");
    }

    // Covers the accepted form and then its refusal, reusing one model so that the missing item id
    // is the only change between them.
    void getItemDetailsForm()
    {
        GetItemDetailsRequestModel m;
        m.session = sampleSession();
        m.itemId = QStringLiteral("77");
        QCOMPARE(pairs(m.getMapData()),
                 QStringList({"option=getItemDetails", "deviceType=4", "deviceId=dev-1", "userId=42",
                              "sessionToken=tok", "company_id=5", "itemId=77", "unit_id=9"}));
        m.itemId.clear();
        QCOMPARE(m.getMapData().refusal(), QStringLiteral("itemId can't be null"));
    }

    // Sends two ids, the weft row's before the item's, and both appear ahead of the unit id.
    void deleteItemWeftDataForm()
    {
        DeleteItemWeftDataRequestModel m;
        m.session = sampleSession();
        m.itemWeftDataId = QStringLiteral("101");
        m.itemId = QStringLiteral("77");
        QCOMPARE(
            pairs(m.getMapData()),
            QStringList({"option=deleteItemWeftData", "deviceType=4", "deviceId=dev-1", "userId=42", "sessionToken=tok",
                         "appVersion=1.0.0", "company_id=5", "item_weft_data_id=101", "itemId=77", "unit_id=9"}));
        // A row added in the form has no stored id: nothing is sent for it.
        m.itemWeftDataId.clear();
        QCOMPARE(m.getMapData().refusal(), QStringLiteral("item_weft_data_id can't be null"));
    }

    // Follows a reply all the way into the edit form, so the decoded names must fit what
    // fillFromDetails() reads.
    void itemDetailsReply()
    {
        // Mixes numbers, texts, a null and absent keys on purpose. The second weft row has just an
        // id and a pick, and the first one's id is a number while the second's is a text.
        const QByteArray body = R"({"status":1,"message":" ok ","perPickExpenseTillNow":"0.5",
            "arrData":[{"itemId":77,"item_name":" Georgette 60 ","ends":4000,"cut":null,"shortageName":1.05,
                        "shortage":"3","yarn_name":"Polyester 75","denier":75,"warping_charges":"5",
                        "yarn_id":11,"rate":"250.5","item_prefix":"GT","dcv":"8.75"}],
            "arrDataSet":[{"item_weft_data_id":101,"yarn_id":21,"pick":"60","denier":"150","width":50,
                           "shortage":"3","rate":"180","dcv":"9.45000000","weight":"0.05250000","feeder":"1",
                           "yarn_name":"Viscose 150"},
                          {"item_weft_data_id":"102","pick":"40"}]})";
        GetItemDetailsResponseModel reply;
        reply.fromMap(QJsonDocument::fromJson(body).object());
        QCOMPARE(reply.status, 1);
        // The message arrives as " ok " and is trimmed; the item name below is treated the same
        // way.
        QCOMPARE(reply.message, QStringLiteral("ok"));
        QCOMPARE(reply.items.size(), 1);
        const GetItemDetailsArrData &item = reply.items.first();
        // The id was the number 77 in the reply and becomes text, as do ends and the shortage name
        // 1.05.
        QCOMPARE(item.itemId, QStringLiteral("77"));
        QCOMPARE(item.itemName, QStringLiteral("Georgette 60"));
        QCOMPARE(item.ends, QStringLiteral("4000"));
        // A JSON null becomes an empty text. QString treats null and empty as equal here, so this
        // does not tell the two apart.
        QCOMPARE(item.cut, QString());
        QCOMPARE(item.shortageName, QStringLiteral("1.05"));
        QCOMPARE(item.rate, QStringLiteral("250.5"));
        QCOMPARE(reply.arrDataSet.size(), 2);
        QCOMPARE(reply.arrDataSet[0].itemWeftDataId, QStringLiteral("101"));
        QCOMPARE(reply.arrDataSet[0].width, QStringLiteral("50"));
        // The key is absent from the second row, which is accepted and gives an empty text, not a
        // decode error.
        QCOMPARE(reply.arrDataSet[1].yarnId, QString());

        ItemFormState form;
        form.mode = FormMode::Edit;
        form.fillFromDetails(reply.items, reply.arrDataSet);
        QCOMPARE(form.weftRows.size(), 2);
        // The stored weft id survives into the form, where deleting that row later depends on it.
        QCOMPARE(form.weftRows[1].savedId(), QStringLiteral("102"));
        // The item's own rate becomes the warp yarn rate of the form.
        QCOMPARE(form.warpYarnRate, QStringLiteral("250.5"));
        // The picks of both rows are added, 60 + 40 = 100, although the second row has no other
        // figures.
        QCOMPARE(form.calculateTotalPickValue(), 100.0);
    }

    // Bodies that are well-formed JSON but have the wrong shape: an object where a list belongs,
    // and lists holding something other than objects. The last one has a valid first row, so a
    // single bad element is enough to reject the reply.
    void itemDetailsReplyDecodeFailure_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("weft rows not a list") << QByteArray(R"({"status":1,"arrDataSet":{"pick":"60"}})");
        QTest::newRow("item row not an object") << QByteArray(R"({"status":1,"arrData":["x"]})");
        QTest::newRow("weft row not an object") << QByteArray(R"({"status":1,"arrDataSet":[{"pick":"60"},7]})");
    }
    void itemDetailsReplyDecodeFailure()
    {
        QFETCH(QByteArray, body);
        GetItemDetailsResponseModel reply;
        // The exception type is part of the check. Parsing with QJsonDocument does not throw, so
        // the error has to come from fromMap().
        QVERIFY_THROWS_EXCEPTION(core::json::DecodeError, reply.fromMap(QJsonDocument::fromJson(body).object()));
    }

    // Writes the sample's values through the setters and expects the session read back to equal
    // sampleSession().
    void sessionFromPreferences()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Must come before the setters, so that they write to the temporary file and not to
        // whatever store was open before. The directory is removed when the test ends.
        core::AppPreferences::open(dir.filePath(QStringLiteral("prefs.ini")));
        // Takes no argument because the type is set by the preferences themselves; the sample
        // session expects "4".
        core::AppPreferences::setDeviceType();
        core::AppPreferences::setDeviceId(QStringLiteral("dev-1"));
        core::AppPreferences::setUserId(QStringLiteral("42"));
        core::AppPreferences::setSessionToken(QStringLiteral("tok"));
        core::AppPreferences::setAppVersion(QStringLiteral("1.0.0"));
        core::AppPreferences::setCompanyId(QStringLiteral("5"));
        core::AppPreferences::setUnitId(QStringLiteral("9"));
        const ItemSession s = ItemSession::fromPreferences();
        const ItemSession expected = sampleSession();
        // Compared field by field, so a failure names the value that differs.
        QCOMPARE(s.deviceType, expected.deviceType);
        QCOMPARE(s.deviceId, expected.deviceId);
        QCOMPARE(s.userId, expected.userId);
        QCOMPARE(s.sessionToken, expected.sessionToken);
        QCOMPARE(s.appVersion, expected.appVersion);
        QCOMPARE(s.companyId, expected.companyId);
        QCOMPARE(s.unitId, expected.unitId);
    }
};

// No window is created, so a core application is sufficient; the .moc include supplies the
// meta-object code for the class defined above.
QTEST_GUILESS_MAIN(tst_ItemModels)
#include "tst_ItemModels.moc"
