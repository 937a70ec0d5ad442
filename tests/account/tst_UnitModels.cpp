/*
 * Checks the unit request and reply models without a network or a screen. Request models are built
 * from one fixed session, and their getMapData() result is compared either as an ordered list of
 * form fields or by its refusal text. Reply models are filled through fromMap() from JSON literals
 * and then read field by field. The table-driven tests take their cases from the matching _data
 * slot, which Qt Test runs first.
 */
#include "account/UnitModels.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using namespace account;

namespace {

// The values all differ, so a field filled from the wrong member shows up in the comparison. The
// session's unit "5" appears in none of the expected forms, so a changeUnit that sent the current
// unit instead of the chosen "9" would fail.
core::Session session()
{
    core::Session s;
    s.deviceType = "4";
    s.deviceId = "dev-1";
    s.userId = "77";
    s.sessionToken = "token-123456";
    s.appVersion = "2.0.0";
    s.companyId = "12";
    s.unitId = "5";
    return s;
}

using Fields = QList<QPair<QString, QString>>;

// Fields is a list, not a map, so QCOMPARE also fails when the right pairs come in another order.
// Here appVersion closes the common part, after company_id.
const Fields kCompany{{"userId", "77"},      {"deviceType", "4"},
                      {"deviceId", "dev-1"}, {"sessionToken", "token-123456"},
                      {"company_id", "12"},  {"appVersion", "2.0.0"}};

// The option goes in front of the other fields, and since the comparison minds order it has to
// stay there.
Fields withOption(const QString &option, const Fields &rest)
{
    Fields f{{"option", option}};
    f += rest;
    return f;
}

} // namespace

// The forms of the unit operations: keys in the order the service reads them, no unit id where
// the operation has none, and the refusal of an empty required value.
class tst_UnitModels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void forms_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<Fields>("expected");
        QTest::newRow("saveUnit")
            << "saveUnit"
            << withOption("saveUnit",
                          kCompany + Fields{{"name", "Main Unit"}, {"khata_type", "6"}, {"fromSignUp", "1"}});
        QTest::newRow("getUnits") << "getUnits" << withOption("getUnits", kCompany);
        QTest::newRow("getKhataTypes") << "getKhataTypes" << withOption("getKhataTypes", kCompany);
        // Written out in full because pushKey and unit_id stand between the common fields, where
        // appending to kCompany could not put them.
        QTest::newRow("changeUnit") << "changeUnit" << Fields{{"option", "changeUnit"},
                                                              {"userId", "77"},
                                                              {"deviceType", "4"},
                                                              {"deviceId", "dev-1"},
                                                              {"sessionToken", "token-123456"},
                                                              {"pushKey", "player-1"},
                                                              {"company_id", "12"},
                                                              {"unit_id", "9"},
                                                              {"appVersion", "2.0.0"}};
    }
    void forms()
    {
        QFETCH(QString, which);
        QFETCH(Fields, expected);
        // The last branch takes every name not tested above it, so a new row needs its own branch
        // or it would be compared with the changeUnit form.
        core::FormMap form;
        if (which == "saveUnit")
            form = SaveUnitsRequestModel{session(), "Main Unit", "6", "1"}.getMapData();
        else if (which == "getUnits")
            form = GetUnitsRequestModel{session()}.getMapData();
        else if (which == "getKhataTypes")
            form = GetKhataTypesRequestModel{session()}.getMapData();
        else
            form = ChangeUnitRequestModel{session(), "player-1", "9"}.getMapData();
        // Checked first, so that a refused form is reported as such and not as a difference in
        // fields.
        QVERIFY(form.ok());
        QCOMPARE(form.fields(), expected);
    }

    void refusals_data()
    {
        // The refusal names the form key, not the C++ member: clearing khataType must give
        // "khata_type can't be null".
        QTest::addColumn<QString>("emptied");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("company id") << "company"
                                    << "company_id can't be null";
        QTest::newRow("session token") << "token"
                                       << "sessionToken can't be null";
        QTest::newRow("unit name") << "name"
                                   << "name can't be null";
        QTest::newRow("khata type") << "khata"
                                    << "khata_type can't be null";
        QTest::newRow("fromSignUp") << "fromSignUp"
                                    << "fromSignUp can't be null";
    }
    void refusals()
    {
        QFETCH(QString, emptied);
        QFETCH(QString, refusal);
        // Starts out complete for each row, and one value is then emptied, so the refusal can be
        // due to that value alone.
        SaveUnitsRequestModel m{session(), "Main Unit", "6", "0"};
        if (emptied == "company")
            m.session.companyId.clear();
        else if (emptied == "token")
            m.session.sessionToken.clear();
        else if (emptied == "name")
            m.name.clear();
        else if (emptied == "khata")
            m.khataType.clear();
        else
            m.fromSignUp.clear();
        QCOMPARE(m.getMapData().refusal(), refusal);
    }

    void changeUnitNeedsTheChosenUnit()
    {
        // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so
        // the commas in the initializer would otherwise split the macro's arguments.
        QCOMPARE((ChangeUnitRequestModel{session(), "player-1", ""}.getMapData().refusal()),
                 QStringLiteral("unit_id can't be null"));
        QCOMPARE((ChangeUnitRequestModel{session(), "", "9"}.getMapData().refusal()),
                 QStringLiteral("pushKey can't be null"));
    }

    void replies()
    {
        // A literal that does not parse gives an empty object here rather than an error, so a
        // typing slip in the JSON shows up as missing values.
        const auto obj = [](const char *json) { return QJsonDocument::fromJson(json).object(); };
        SaveUnitsResponseModel saved;
        // The reply mixes what the model has to even out: spaces round the message are trimmed,
        // the number 31 becomes the string "31", and keys the test does not read must do no harm.
        saved.fromMap(obj(R"({"status":1,"message":" Unit saved ","unit_id":31,"sessionToken":"x","apiVer":"2"})"));
        QCOMPARE(saved.status, 1);
        QCOMPARE(saved.message, QStringLiteral("Unit saved"));
        QCOMPARE(saved.unitId, QStringLiteral("31"));

        GetUnitsResponseModel units;
        // The first row has its ids as strings, the second as numbers and without user_id and
        // company_id. Both must decode, with 9 and 3 read as "9" and "3".
        units.fromMap(obj(R"({"status":1,"message":"Units","arrData":[
            {"id":"8","user_id":"77","company_id":"12","khata_type":"6","name":"Warping Shed","khata_type_name":"Warping"},
            {"id":9,"khata_type":3,"name":"Saree Unit","khata_type_name":"Saree / Cut"}],
            "arrPermissions":[{"add_permission":"0","edit_permission":"0","delete_permission":"0","view_permission":"1"}]})"));
        QCOMPARE(units.rows.size(), 2);
        QCOMPARE(units.rows.at(0).id, QStringLiteral("8"));
        QCOMPARE(units.rows.at(0).khataType, QStringLiteral("6"));
        QCOMPARE(units.rows.at(0).name, QStringLiteral("Warping Shed"));
        QCOMPARE(units.rows.at(0).khataTypeName, QStringLiteral("Warping"));
        QCOMPARE(units.rows.at(1).id, QStringLiteral("9"));
        QCOMPARE(units.rows.at(1).khataType, QStringLiteral("3"));
        QCOMPARE(units.arrPermissions.last().viewPermission, QStringLiteral("1"));

        GetKhataTypesResponseModel types;
        types.fromMap(obj(R"({"status":1,"arrData":[{"id":"3","name":"Saree / Cut"},{"id":6,"name":"Warping"}]})"));
        QCOMPARE(types.rows.size(), 2);
        QCOMPARE(types.rows.at(1).id, QStringLiteral("6"));
        QCOMPARE(types.rows.at(1).name, QStringLiteral("Warping"));
        // The reply has no message, which must read as empty and not fail the decoding.
        QCOMPARE(types.message, QString());

        ChangeUnitResponseModel changed;
        changed.fromMap(obj(R"({"userId":"77"})"));
        // A reply without a status reads as 0, so it cannot pass for the 1 that the successful
        // replies here carry.
        QCOMPARE(changed.status, 0);
    }

    void malformedRowFailsTheReply()
    {
        GetUnitsResponseModel units;
        const QJsonObject o = QJsonDocument::fromJson(R"({"status":1,"arrData":[{"id":"8"},5]})").object();
        // The 5 is not an object, and it must fail the whole reply: skipping it would pass off a
        // shortened list as complete.
        QVERIFY_THROWS_EXCEPTION(core::json::DecodeError, units.fromMap(o));
    }
};

// Supplies main(). The .moc include after it is needed because a Q_OBJECT class is declared in a
// .cpp file.
QTEST_MAIN(tst_UnitModels)
#include "tst_UnitModels.moc"
