/*
 * Checks the forms of the four warping costing requests: listing, deleting, saving and editing.
 * Each Ref struct derives from a request model, so it inherits the fields, and adds a getMapData
 * that spells out the expected keys in order; the save and edit ones go through costingForm. The
 * data slot fills one model per request and stores a check built from that model, its Ref type and
 * the fields to vary. The test slot then runs once per row, calls the check and fails with the
 * text it returns. A deliberate change to a model's keys or their order has to be made here too.
 */
#include "warpingCosting/WarpingCostingModels.h"
#include "support/FormCompare.h"

#include "core/api/FormKeys.h"

#include <QtTest>

using namespace warpingCosting;
using core::FormBuilder;
using core::FormMap;
using core::buildForm;

// Every request form of the area against the same form built field by field with the builder:
// the same keys, order, values, refusals and console print, with each field emptied in turn.
namespace {

using namespace core::formKeys;

// The create and edit maps: the same keys in the same order, the edit adding the costing id.
FormMap costingForm(const QString &modelName, const QString &option, const core::Session &s,
                    const WarpingCostingValues &v, const QString *costingId)
{
    // The braced list initializes a named variable, so its backing array lives until the function
    // returns and the loop below can read it; assigning another braced list to head later would
    // leave it dangling. Only the option spells out its required flag, as false; the other entries
    // take the default of FormEntry. Note that job_charge_per_meter and job_charge_per_meters are
    // separate keys fed from separate members, one letter apart and easy to swap.
    std::initializer_list<core::FormEntry> head{{kOption, option, false},
                                                {kUserId, s.userId},
                                                {kDeviceType, s.deviceType},
                                                {kDeviceId, s.deviceId},
                                                {kSessionToken, s.sessionToken},
                                                {kAppVersion, s.appVersion},
                                                {kCompanyId, s.companyId},
                                                {kUnitId, s.unitId},
                                                {QStringLiteral("item_id"), v.itemId},
                                                {QStringLiteral("tar_ends"), v.tarEnds},
                                                {QStringLiteral("meter"), v.meter},
                                                {QStringLiteral("denier"), v.denier},
                                                {QStringLiteral("weight"), v.weight},
                                                {QStringLiteral("job_charge_per_meter"), v.jobChargePerMeter},
                                                {QStringLiteral("logistic_expense"), v.logisticExpense},
                                                {QStringLiteral("logistic_expense_per_kg"), v.logisticExpensePerKg},
                                                {QStringLiteral("job_charge_per_meters"), v.jobChargePerMeters},
                                                {QStringLiteral("job_charge_per_kg"), v.jobChargePerKg},
                                                {QStringLiteral("split_majuri_per_kg"), v.splitMajuriPerKg},
                                                {QStringLiteral("mother_yarn_rate"), v.motherYarnRate},
                                                {QStringLiteral("mother_yarn_rate_input"), v.motherYarnRateInput},
                                                {QStringLiteral("total"), v.total},
                                                {QStringLiteral("gst_payable"), v.gstPayable},
                                                {QStringLiteral("padtar_after_gst"), v.padtarAfterGst},
                                                {QStringLiteral("sale_rate"), v.saleRate},
                                                {QStringLiteral("net_profit_yarn"), v.netProfitYarn},
                                                {QStringLiteral("sale_rate_input"), v.saleRateInput}};
    core::FormBuilder b(modelName);
    // Entries reach the builder in list order, so moving a line in head moves its key in the form.
    for (const core::FormEntry &e : head) {
        // The flag chooses the builder call: the option, flagged false, goes through add and so is
        // not demanded as a required field.
        if (e.required)
            b.required(e.key, e.value);
        else
            b.add(e.key, e.value);
    }
    // Null and empty mean different things here. A null pointer leaves the costingId key out
    // altogether, as the save form needs, while a pointer to an empty string still passes the key
    // on as a required field. Being added after the loop, the key follows sale_rate_input.
    if (costingId)
        b.required(QStringLiteral("costingId"), *costingId);
    return b.build();
}

// Reference for the listing request. It holds no data of its own: session and page are inherited
// members, so a value set on the model part is what getMapData reads.
struct RefGetWarpingCostingListingRequestModel : GetWarpingCostingListingRequestModel
{
    core::FormMap getMapData() const
    {
        const core::Session &s = session;
        // The key order belongs to this request and is not the one in costingForm: page stands
        // between the session token and the company id, and the app version comes last instead of
        // before the company id.
        return buildForm(QStringLiteral("GetWarpingCostingListingRequestModel"),
                         {{kOption, QStringLiteral("getWarpingCostingListing"), false},
                          {kUserId, s.userId},
                          {kDeviceType, s.deviceType},
                          {kDeviceId, s.deviceId},
                          {kSessionToken, s.sessionToken},
                          {QStringLiteral("page"), page},
                          {kCompanyId, s.companyId},
                          {kUnitId, s.unitId},
                          {kAppVersion, s.appVersion}});
    }
};

// Reference for the delete request, which takes its session and costingId from the inherited
// model.
struct RefDeleteWarpingCostingRequestModel : DeleteWarpingCostingRequestModel
{
    core::FormMap getMapData() const
    {
        const core::Session &s = session;
        // Here the device type leads, the option comes sixth and the unit id precedes the company
        // id, the reverse of the other forms. Sorting these lines to look like the listing form
        // would change what the test expects.
        return buildForm(QStringLiteral("DeleteWarpingCostingRequestModel"),
                         {{kDeviceType, s.deviceType},
                          {kDeviceId, s.deviceId},
                          {kAppVersion, s.appVersion},
                          {kSessionToken, s.sessionToken},
                          {kUserId, s.userId},
                          {kOption, QStringLiteral("deleteWarpingCosting"), false},
                          {kUnitId, s.unitId},
                          {kCompanyId, s.companyId},
                          {QStringLiteral("costingId"), costingId}});
    }
};

// Reference for the save request, reduced to a model name, an option and the shared field list.
struct RefSaveWarpingCostingRequestModel : SaveWarpingCostingRequestModel
{
    core::FormMap getMapData() const
    {
        // The null pointer keeps costingId out of the form, since a record being created has no id
        // to send.
        return costingForm(QStringLiteral("SaveWarpingCostingRequestModel"), QStringLiteral("createWarpingCosting"),
                           session, values, nullptr);
    }
};

// Reference for the edit request. It shares costingForm with the save one, so a key added there
// changes what is expected of both.
struct RefEditWarpingCostingRequestModel : EditWarpingCostingRequestModel
{
    core::FormMap getMapData() const
    {
        // Passing the address of the inherited member makes costingForm append the id, even when
        // it is empty. The pointer is only read during the call, so it need not outlive it.
        return costingForm(QStringLiteral("EditWarpingCostingRequestModel"), QStringLiteral("editWarpingCosting"),
                           session, values, &costingId);
    }
};

} // namespace

// Qt Test runs the private slots and pairs sameForms with sameForms_data by name, so renaming one
// without the other would leave the test without its rows.
class tst_WarpingCostingForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Builds one row per request. The using declaration inside the body is needed because the
    // class has its own sameForms slot, which would otherwise hide the testsupport template of the
    // same name.
    void sameForms_data()
    {
        using testsupport::sameForms;
        // The column holds a callable rather than plain data, so rows for different model types
        // can share one test body. The column name must match the variable named in QFETCH.
        QTest::addColumn<testsupport::FormCheck>("check");
        const core::Session s = testsupport::distinctSession();
        {
            using M = GetWarpingCostingListingRequestModel;
            M m;
            m.session = s;
            // Test values carry a running number, from 1 here to 41 in the edit row, so a value
            // placed under the wrong key can be told apart. The blanks on both sides show whether
            // a form trims its input: these references pass values on untouched, so " pag1 " is
            // expected with its blanks.
            m.page = QStringLiteral(" pag1 ");
            // The braces list the model's own fields to vary, here just page; the session is not
            // among them.
            QTest::newRow("GetWarpingCostingListingRequestModel")
                << sameForms<RefGetWarpingCostingListingRequestModel>(m, {&M::page});
        }
        {
            using M = DeleteWarpingCostingRequestModel;
            M m;
            m.session = s;
            m.costingId = QStringLiteral(" cos2 ");
            // With costingId emptied, the reference still lists the key, so the model has to treat
            // an empty id the same way.
            QTest::newRow("DeleteWarpingCostingRequestModel")
                << sameForms<RefDeleteWarpingCostingRequestModel>(m, {&M::costingId});
        }
        {
            using M = SaveWarpingCostingRequestModel;
            M m;
            m.session = s;
            // The nineteen costing values take the numbers 3 to 21, in the order in which
            // costingForm lists them.
            m.values.itemId = QStringLiteral(" ite3 ");
            m.values.tarEnds = QStringLiteral(" tar4 ");
            m.values.meter = QStringLiteral(" met5 ");
            m.values.denier = QStringLiteral(" den6 ");
            m.values.weight = QStringLiteral(" wei7 ");
            // Three members share the prefix "job", so only the numbers 8, 11 and 12 reveal a
            // mix-up between the per-meter, per-meters and per-kg charges.
            m.values.jobChargePerMeter = QStringLiteral(" job8 ");
            m.values.logisticExpense = QStringLiteral(" log9 ");
            m.values.logisticExpensePerKg = QStringLiteral(" log10 ");
            m.values.jobChargePerMeters = QStringLiteral(" job11 ");
            m.values.jobChargePerKg = QStringLiteral(" job12 ");
            m.values.splitMajuriPerKg = QStringLiteral(" spl13 ");
            m.values.motherYarnRate = QStringLiteral(" mot14 ");
            m.values.motherYarnRateInput = QStringLiteral(" mot15 ");
            m.values.total = QStringLiteral(" tot16 ");
            m.values.gstPayable = QStringLiteral(" gst17 ");
            m.values.padtarAfterGst = QStringLiteral(" pad18 ");
            m.values.saleRate = QStringLiteral(" sal19 ");
            m.values.netProfitYarn = QStringLiteral(" net20 ");
            m.values.saleRateInput = QStringLiteral(" sal21 ");
            // Each pair is a path of two member pointers, first to values in the model and then to
            // a field inside it. A new costing field needs a value above, a pair here and an entry
            // in head; without the pair its empty case would go untried.
            QTest::newRow("SaveWarpingCostingRequestModel") << sameForms<RefSaveWarpingCostingRequestModel>(
                m,
                {{&M::values, &WarpingCostingValues::itemId},
                 {&M::values, &WarpingCostingValues::tarEnds},
                 {&M::values, &WarpingCostingValues::meter},
                 {&M::values, &WarpingCostingValues::denier},
                 {&M::values, &WarpingCostingValues::weight},
                 {&M::values, &WarpingCostingValues::jobChargePerMeter},
                 {&M::values, &WarpingCostingValues::logisticExpense},
                 {&M::values, &WarpingCostingValues::logisticExpensePerKg},
                 {&M::values, &WarpingCostingValues::jobChargePerMeters},
                 {&M::values, &WarpingCostingValues::jobChargePerKg},
                 {&M::values, &WarpingCostingValues::splitMajuriPerKg},
                 {&M::values, &WarpingCostingValues::motherYarnRate},
                 {&M::values, &WarpingCostingValues::motherYarnRateInput},
                 {&M::values, &WarpingCostingValues::total},
                 {&M::values, &WarpingCostingValues::gstPayable},
                 {&M::values, &WarpingCostingValues::padtarAfterGst},
                 {&M::values, &WarpingCostingValues::saleRate},
                 {&M::values, &WarpingCostingValues::netProfitYarn},
                 {&M::values, &WarpingCostingValues::saleRateInput}});
        }
        {
            using M = EditWarpingCostingRequestModel;
            M m;
            m.session = s;
            // The edit row uses fresh numbers, 22 to 40, for the same nineteen fields, so its data
            // differs from the save row: the item id is " ite22 " here and " ite3 " there.
            m.values.itemId = QStringLiteral(" ite22 ");
            m.values.tarEnds = QStringLiteral(" tar23 ");
            m.values.meter = QStringLiteral(" met24 ");
            m.values.denier = QStringLiteral(" den25 ");
            m.values.weight = QStringLiteral(" wei26 ");
            m.values.jobChargePerMeter = QStringLiteral(" job27 ");
            m.values.logisticExpense = QStringLiteral(" log28 ");
            m.values.logisticExpensePerKg = QStringLiteral(" log29 ");
            m.values.jobChargePerMeters = QStringLiteral(" job30 ");
            m.values.jobChargePerKg = QStringLiteral(" job31 ");
            m.values.splitMajuriPerKg = QStringLiteral(" spl32 ");
            m.values.motherYarnRate = QStringLiteral(" mot33 ");
            m.values.motherYarnRateInput = QStringLiteral(" mot34 ");
            m.values.total = QStringLiteral(" tot35 ");
            m.values.gstPayable = QStringLiteral(" gst36 ");
            m.values.padtarAfterGst = QStringLiteral(" pad37 ");
            m.values.saleRate = QStringLiteral(" sal38 ");
            m.values.netProfitYarn = QStringLiteral(" net39 ");
            m.values.saleRateInput = QStringLiteral(" sal40 ");
            m.costingId = QStringLiteral(" cos41 ");
            // The same nineteen paths as for saving, plus costingId, which is a plain member
            // pointer because it sits directly in the model. Emptying it leads to the required
            // call at the end of costingForm with an empty string.
            QTest::newRow("EditWarpingCostingRequestModel") << sameForms<RefEditWarpingCostingRequestModel>(
                m,
                {{&M::values, &WarpingCostingValues::itemId},
                 {&M::values, &WarpingCostingValues::tarEnds},
                 {&M::values, &WarpingCostingValues::meter},
                 {&M::values, &WarpingCostingValues::denier},
                 {&M::values, &WarpingCostingValues::weight},
                 {&M::values, &WarpingCostingValues::jobChargePerMeter},
                 {&M::values, &WarpingCostingValues::logisticExpense},
                 {&M::values, &WarpingCostingValues::logisticExpensePerKg},
                 {&M::values, &WarpingCostingValues::jobChargePerMeters},
                 {&M::values, &WarpingCostingValues::jobChargePerKg},
                 {&M::values, &WarpingCostingValues::splitMajuriPerKg},
                 {&M::values, &WarpingCostingValues::motherYarnRate},
                 {&M::values, &WarpingCostingValues::motherYarnRateInput},
                 {&M::values, &WarpingCostingValues::total},
                 {&M::values, &WarpingCostingValues::gstPayable},
                 {&M::values, &WarpingCostingValues::padtarAfterGst},
                 {&M::values, &WarpingCostingValues::saleRate},
                 {&M::values, &WarpingCostingValues::netProfitYarn},
                 {&M::values, &WarpingCostingValues::saleRateInput},
                 &M::costingId});
        }
    }
    // Runs once for each row of sameForms_data and knows nothing of the request types.
    void sameForms()
    {
        QFETCH(testsupport::FormCheck, check);
        // The check returns a description of the mismatch, and an empty string means that the two
        // forms agree. The text doubles as the failure message below.
        const QString difference = check();
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

// Generates a main with a core application and no GUI. The moc include after it is required
// because the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_GUILESS_MAIN(tst_WarpingCostingForms)
#include "tst_WarpingCostingForms.moc"
