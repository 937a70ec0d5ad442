/*
 * Compares the forms built by the daily costing request models with reference forms written out
 * entry by entry. A reference type derives from the model it mirrors, so both read the same
 * session and fields, and it declares its own getMapData that hands an explicit entry list to
 * buildForm. The data function turns a filled model and pointers to its fields into a callable
 * check per operation; the test slot calls that check and fails with the text it returns. Entry
 * order is part of the comparison, so a reference must change in step with its model.
 */
#include "dailyCosting/DailyCostingModels.h"
#include "support/FormCompare.h"

#include "core/api/FormKeys.h"

#include <QtTest>

using namespace dailyCosting;
using core::buildForm;
using core::FormMap;
using namespace core::formKeys;

// Every daily costing form against the same form given as its list of entries: the same keys,
// order, values, refusals and console print.
namespace {

// The name a refusal uses in place of the key. The form still carries the version under
// kAppVersion, but an empty version is reported as "_appVersion can't be null"; entries without
// this fourth value are refused under their own key.
const QString kLegacyAppVersion = QStringLiteral("_appVersion");

struct RefGetAllDailyCostingRequestModel : GetAllDailyCostingRequestModel
{
    // Same signature as the model's method, so a call on the reference type reaches this list
    // while the inherited fields stay shared with the model.
    FormMap getMapData() const
    {
        const core::Session &s = session;
        // A third value of false lets an entry go out empty; without it an empty value turns the
        // form into a refusal. The listing therefore needs a page, but no dates, names or company.
        return buildForm(QStringLiteral("GetAllDailyCostingRequestModel"),
                         {{kOption, QStringLiteral("getAllDailyCosting"), false},
                          {kUserId, s.userId},
                          {kDeviceType, s.deviceType},
                          {kDeviceId, s.deviceId},
                          {kSessionToken, s.sessionToken},
                          {kAppVersion, s.appVersion, true, kLegacyAppVersion},
                          {QStringLiteral("page"), page},
                          {QStringLiteral("fromDate"), fromDate, false},
                          {QStringLiteral("toDate"), toDate, false},
                          {kCompanyId, s.companyId, false},
                          {QStringLiteral("searchText"), QString(), false},
                          {QStringLiteral("item_name"), itemName, false},
                          {QStringLiteral("machine_no"), machineNo, false},
                          {kUnitId, s.unitId}});
    }
};

struct RefGetCostingTotalsRequestModel : GetCostingTotalsRequestModel
{
    FormMap getMapData() const
    {
        const core::Session &s = session;
        // This form has no version entry. Both pushKey and strDate are required, so an empty one
        // refuses the form.
        return buildForm(QStringLiteral("GetCostingTotalsRequestModel"),
                         {{kOption, QStringLiteral("getCostingTotals"), false},
                          {kUserId, s.userId},
                          {kDeviceType, s.deviceType},
                          {kDeviceId, s.deviceId},
                          {kSessionToken, s.sessionToken},
                          {QStringLiteral("pushKey"), pushKey},
                          {QStringLiteral("strDate"), strDate},
                          {kCompanyId, s.companyId},
                          {kUnitId, s.unitId}});
    }
};

struct RefAddDailyCostingMultipleRequestModel : AddDailyCostingMultipleRequestModel
{
    FormMap getMapData() const
    {
        const core::Session &s = session;
        // machine_no, item_name and pick are fixed empty entries that keep their place in the
        // order; the rows of the day travel in jsonData. The two labour entries may be empty,
        // while the day's figures may not.
        return buildForm(QStringLiteral("AddDailyCostingMultipleRequestModel"),
                         {{kOption, QStringLiteral("addDailyCostingMultiple"), false},
                          {kUserId, s.userId},
                          {kDeviceType, s.deviceType},
                          {kDeviceId, s.deviceId},
                          {kSessionToken, s.sessionToken},
                          {kAppVersion, s.appVersion, true, kLegacyAppVersion},
                          {QStringLiteral("daily_costing_date"), dailyCostingDate},
                          {QStringLiteral("machine_no"), QString(), false},
                          {QStringLiteral("item_name"), QString(), false},
                          {QStringLiteral("pick"), QString(), false},
                          {QStringLiteral("meter_production"), meterProduction},
                          {QStringLiteral("total_pick"), totalPick},
                          {QStringLiteral("per_day_pick_total"), perDayPickTotal},
                          {QStringLiteral("per_pick_expense"), perPickExpense},
                          {QStringLiteral("total_expenses"), totalExpenses},
                          {QStringLiteral("total_pick_avg"), totalPickAvg},
                          {QStringLiteral("per_pick_expense_avg"), perPickExpenseAvg},
                          {QStringLiteral("jsonData"), jsonData},
                          {kCompanyId, s.companyId},
                          {QStringLiteral("labour_id"), labourId, false},
                          {QStringLiteral("labour_rates"), labourRates, false},
                          {kUnitId, s.unitId}});
    }
};

struct RefGetDailyCostingDetailsRequestModel : GetDailyCostingDetailsRequestModel
{
    FormMap getMapData() const
    {
        const core::Session &s = session;
        // The version entry has no separate refusal name here, so an empty version is reported as
        // "appVersion can't be null", unlike in the listing and the save.
        return buildForm(QStringLiteral("GetDailyCostingDetailsRequestModel"),
                         {{kOption, QStringLiteral("getDailyCostingDetails"), false},
                          {kUserId, s.userId},
                          {kDeviceType, s.deviceType},
                          {kDeviceId, s.deviceId},
                          {kSessionToken, s.sessionToken},
                          {kAppVersion, s.appVersion},
                          {QStringLiteral("daily_costing_date"), dailyCostingDate},
                          {kCompanyId, s.companyId},
                          {QStringLiteral("item_id"), itemId},
                          {kUnitId, s.unitId}});
    }
};

// The delete's form under the name the comparison reads.
struct DeleteDailyCosting : DeleteDailyCostingRequestModel
{
    FormMap getMapData() const { return getMap(); }
};

// Derives from the adapter above rather than from the model, so the reference and the object
// compared with it both answer to getMapData.
struct RefDeleteDailyCostingRequestModel : DeleteDailyCosting
{
    FormMap getMapData() const
    {
        const core::Session &s = session;
        return buildForm(QStringLiteral("DeleteDailyCostingRequestModel"),
                         {{kOption, QStringLiteral("deleteDailyCosting"), false},
                          {kUserId, s.userId},
                          {kDeviceType, s.deviceType},
                          {kDeviceId, s.deviceId},
                          {kSessionToken, s.sessionToken},
                          {kAppVersion, s.appVersion},
                          {QStringLiteral("dailyCostingId"), dailyCostingId},
                          {kCompanyId, s.companyId},
                          {kUnitId, s.unitId}});
    }
};

struct RefCheckSerialNumberRequestModel : CheckSerialNumberRequestModel
{
    FormMap getMapData() const
    {
        const core::Session &s = session;
        // The company goes before the version in this form, the reverse of the listing, save,
        // details and delete forms. The option text also differs from the model's name, so neither
        // can be derived from the other.
        return buildForm(QStringLiteral("CheckSerialNumberRequestModel"),
                         {{kOption, QStringLiteral("checkItemSerialNoAlreadyInUsed"), false},
                          {kUserId, s.userId},
                          {kDeviceType, s.deviceType},
                          {kDeviceId, s.deviceId},
                          {kSessionToken, s.sessionToken},
                          {kCompanyId, s.companyId},
                          {kAppVersion, s.appVersion},
                          {QStringLiteral("item_id"), itemId},
                          {QStringLiteral("serial_number"), serialNumber},
                          {kUnitId, s.unitId}});
    }
};

struct RefNameSearchRequestModel : NameSearchRequestModel
{
    FormMap getMapData() const
    {
        const core::Session &s = session;
        // Two operations share this model, so the form name and the option come from the object
        // that itemNames or machineNumbers filled. The search text may be empty.
        return buildForm(modelName,
                         {{kOption, option, false},
                          {kUserId, s.userId},
                          {kDeviceType, s.deviceType},
                          {kDeviceId, s.deviceId},
                          {kSessionToken, s.sessionToken},
                          {kAppVersion, s.appVersion, true, kLegacyAppVersion},
                          {kCompanyId, s.companyId},
                          {QStringLiteral("searchText"), searchText, false},
                          {kUnitId, s.unitId}});
    }
};

} // namespace

// QtTest runs sameForms_data first and then sameForms once for each row it added.
class tst_DailyCostingForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameForms_data()
    {
        using testsupport::sameForms;
        // The column holds a callable, called in the slot, so a difference is reported under the
        // name of its row.
        QTest::addColumn<testsupport::FormCheck>("check");
        const core::Session s = testsupport::distinctSession();
        using GA = GetAllDailyCostingRequestModel;
        // The values after the session are positional and differ from one another, so two swapped
        // keys show up as differing values. The pointers name the fields that belong to this
        // request; the session is not among them.
        QTest::newRow("getAllDailyCosting") << sameForms<RefGetAllDailyCostingRequestModel>(
            GA{s, "2", "from", "to", "item", "mc"},
            {&GA::page, &GA::fromDate, &GA::toDate, &GA::itemName, &GA::machineNo});
        using GT = GetCostingTotalsRequestModel;
        QTest::newRow("getCostingTotals")
            << sameForms<RefGetCostingTotalsRequestModel>(GT{s, "pk", "date"}, {&GT::pushKey, &GT::strDate});
        using AD = AddDailyCostingMultipleRequestModel;
        // Eleven texts follow the session and the pointer list names the same eleven fields. A
        // field added to the model needs a value here, a pointer here and an entry in the
        // reference.
        QTest::newRow("addDailyCostingMultiple") << sameForms<RefAddDailyCostingMultipleRequestModel>(
            AD{s, "date", "mp", "tp", "pdt", "ppe", "te", "tpa", "ppea", "json", "lab", "lr"},
            {&AD::dailyCostingDate, &AD::meterProduction, &AD::totalPick, &AD::perDayPickTotal, &AD::perPickExpense,
             &AD::totalExpenses, &AD::totalPickAvg, &AD::perPickExpenseAvg, &AD::jsonData, &AD::labourId,
             &AD::labourRates});
        using GD = GetDailyCostingDetailsRequestModel;
        QTest::newRow("getDailyCostingDetails") << sameForms<RefGetDailyCostingDetailsRequestModel>(
            GD{s, "date", "it"}, {&GD::dailyCostingDate, &GD::itemId});
        // The adapter is filled instead of the model because the check needs an object that has
        // getMapData.
        DeleteDailyCosting del;
        del.session = s;
        del.dailyCostingId = QStringLiteral("dc");
        QTest::newRow("deleteDailyCosting")
            << sameForms<RefDeleteDailyCostingRequestModel>(del, {&DeleteDailyCosting::dailyCostingId});
        using CS = CheckSerialNumberRequestModel;
        QTest::newRow("checkItemSerialNoAlreadyInUsed")
            << sameForms<RefCheckSerialNumberRequestModel>(CS{s, "it", "sn"}, {&CS::itemId, &CS::serialNumber});
        using NS = NameSearchRequestModel;
        // The option is listed beside the search text because it is a plain field set by the
        // factory function, not a constant of the model as in the other forms.
        QTest::newRow("getItemNames") << sameForms<RefNameSearchRequestModel>(NS::itemNames(s, "srch"),
                                                                              {&NS::searchText, &NS::option});
        QTest::newRow("getMachinNos") << sameForms<RefNameSearchRequestModel>(NS::machineNumbers(s, "srch"),
                                                                              {&NS::searchText, &NS::option});
    }
    void sameForms()
    {
        QFETCH(testsupport::FormCheck, check);
        // Empty text means that the two forms agree; otherwise it describes the difference and
        // becomes the failure message.
        const QString difference = check();
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

// Starts a core application without a GUI, which is enough because no widget is created. The moc
// include below is needed since the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(tst_DailyCostingForms)
#include "tst_DailyCostingForms.moc"
