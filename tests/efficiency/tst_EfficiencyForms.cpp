/*
 * Holds six efficiency request models to a second, hand-written account of the form they must
 * build, so that a changed key, place or rule shows up as a failure. Each Ref struct inherits one
 * model's fields and supplies its own getMapData(). sameForms_data() fills one model per row and
 * pairs it with its Ref struct in a FormCheck; sameForms() runs that check and expects an empty
 * difference. A field added to a model is needed in three places here: the reference form, the
 * sample values and the list of members to empty.
 */
#include "efficiency/EfficiencyModels.h"
#include "support/FormCompare.h"

#include "core/api/FormKeys.h"

#include <QtTest>

using namespace efficiency;
using core::FormBuilder;
using core::FormMap;
using core::buildForm;

// Every request form of the area against the same form built field by field with the builder:
// the same keys, order, values, refusals and console print, with each field emptied in turn.
namespace {

using namespace core::formKeys;

// The entry's form, as addEfficiency sends it; editEfficiency also sends the entry's id, just
// before "actual".
FormMap entryForm(const QString &modelName, const QString &option, const core::Session &s, const EfficiencyValues &v,
                  const QString *efficiencyId)
{
    // Add and edit share this field list, so a key changed here changes what both models are held
    // to. The model name and the option come from the caller because they differ between the two.
    core::FormBuilder b(modelName);
    // The chain fixes the expected key order. Device type, device id, session token and user id
    // take places 0 to 3, which puts the option at 4, the place the create test in
    // tst_EfficiencyScreens.cpp checks in a sent request. Keep required() and add() apart: remarks
    // go through add() because an entry may have none, as when the edit form shows stored remarks
    // of "0" as an empty box and still sends its update.
    b.required(kDeviceType, s.deviceType)
        .required(kDeviceId, s.deviceId)
        .required(kSessionToken, s.sessionToken)
        .required(kUserId, s.userId)
        .add(kOption, option)
        .required(kCompanyId, s.companyId)
        .required(QStringLiteral("item_name"), v.itemName)
        .required(kAppVersion, s.appVersion)
        .required(QStringLiteral("machine"), v.machine)
        .required(QStringLiteral("efficiency"), v.efficiency)
        .required(QStringLiteral("date"), v.date)
        .required(QStringLiteral("shift"), v.shift)
        .required(QStringLiteral("use_time"), v.useTime)
        .required(QStringLiteral("power_time"), v.powerTime)
        .required(QStringLiteral("meter"), v.meter)
        .required(QStringLiteral("rpm"), v.rpm)
        .add(QStringLiteral("remarks"), v.remarks);
    // A pointer, not a string, tells "no id in this form" from "the id is empty". Add passes null
    // and the key is left out; edit passes the address of its field, so when the check empties
    // that field the key still goes through required().
    if (efficiencyId)
        b.required(QStringLiteral("efficiencyId"), *efficiencyId);
    // The chain is broken off above and taken up again on the same builder, so these keys follow
    // whatever came before: "actual" comes straight after "remarks" for an add and after
    // "efficiencyId" for an edit.
    b.required(QStringLiteral("actual"), v.actual)
        .required(QStringLiteral("item_id"), v.itemId)
        .required(QStringLiteral("machine_id"), v.machineId)
        .required(kUnitId, s.unitId);
    return b.build();
}

// Reference for the listing request. It reads the inherited session and filter fields, so it sees
// the same values as the model it is compared with.
struct RefGetEfficiencyListingRequestModel : GetEfficiencyListingRequestModel
{
    core::FormMap getMapData() const
    {
        const core::Session &s = session;
        // The list order is the expected order: the page stands between the company id and the app
        // version, and the unit id closes the form. The three entries ending in false are the
        // search text, the filters and the date. The listing screen makes its first request
        // without a day, so an empty date must not stop the form, while the page and the shift
        // keep the default rule.
        return buildForm(QStringLiteral("GetEfficiencyListingRequestModel"),
                         {{kOption, QStringLiteral("getEfficiencyListing")},
                          {kDeviceType, s.deviceType},
                          {kDeviceId, s.deviceId},
                          {kUserId, s.userId},
                          {kSessionToken, s.sessionToken},
                          {kCompanyId, s.companyId},
                          {QStringLiteral("page"), page},
                          {kAppVersion, s.appVersion},
                          {QStringLiteral("searchText"), searchText, false},
                          {QStringLiteral("jsonFilters"), jsonFilters, false},
                          {QStringLiteral("shift"), shift},
                          {QStringLiteral("efficiencyDate"), efficiencyDate, false},
                          {kUnitId, s.unitId}});
    }
};

// Reference for the delete request, which names its entry by efficiencyId alone beside the session
// fields.
struct RefDeleteEfficiencyRequestModel : DeleteEfficiencyRequestModel
{
    core::FormMap getMapData() const
    {
        const core::Session &s = session;
        // Here the app version comes before the company id, the reverse of the details form below.
        // The order is part of the comparison, so lining the two lists up with each other would
        // make a row fail.
        return buildForm(QStringLiteral("DeleteEfficiencyRequestModel"),
                         {{kOption, QStringLiteral("deleteEfficiency")},
                          {kDeviceType, s.deviceType},
                          {kDeviceId, s.deviceId},
                          {kUserId, s.userId},
                          {kSessionToken, s.sessionToken},
                          {kAppVersion, s.appVersion},
                          {kCompanyId, s.companyId},
                          {QStringLiteral("efficiencyId"), efficiencyId},
                          {kUnitId, s.unitId}});
    }
};

// Reference for the request that asks for a day's higher time.
struct RefGetHigherTimeRequestModel : GetHigherTimeRequestModel
{
    core::FormMap getMapData() const
    {
        const core::Session &s = session;
        // The user id comes ahead of the device fields here, unlike in the listing and delete
        // forms, and there is no app version key. strDate is passed on as it stands, since the
        // screens send it in more than one shape: a bare day, a day with a trailing space or a day
        // with a time.
        return buildForm(QStringLiteral("GetHigherTimeRequestModel"),
                         {{kOption, QStringLiteral("getEfficiencyHigherTime")},
                          {kUserId, s.userId},
                          {kDeviceType, s.deviceType},
                          {kDeviceId, s.deviceId},
                          {kSessionToken, s.sessionToken},
                          {kCompanyId, s.companyId},
                          {QStringLiteral("strDate"), strDate},
                          {kUnitId, s.unitId}});
    }
};

// Reference for saving a new entry. It passes null for the id, so entryForm() leaves
// "efficiencyId" out.
struct RefAddEfficiencyRequestModel : AddEfficiencyRequestModel
{
    core::FormMap getMapData() const
    {
        return entryForm(QStringLiteral("AddEfficiencyRequestModel"), QStringLiteral("addEfficiency"), session, values,
                         nullptr);
    }
};

// Reference for updating an entry. It differs from the add reference in the model name, the option
// and the id, whose address stays valid because it points at this object's own field.
struct RefEditEfficiencyRequestModel : EditEfficiencyRequestModel
{
    core::FormMap getMapData() const
    {
        return entryForm(QStringLiteral("EditEfficiencyRequestModel"), QStringLiteral("editEfficiency"), session,
                         values, &efficiencyId);
    }
};

// Reference for fetching one entry. It names the entry as the delete form does, but has its own
// key order, with the user id second.
struct RefGetEfficiencyDetailsRequestModel : GetEfficiencyDetailsRequestModel
{
    core::FormMap getMapData() const
    {
        const core::Session &s = session;
        return buildForm(QStringLiteral("GetEfficiencyDetailsRequestModel"),
                         {{kOption, QStringLiteral("getEfficiencyDetails")},
                          {kUserId, s.userId},
                          {kDeviceType, s.deviceType},
                          {kDeviceId, s.deviceId},
                          {kSessionToken, s.sessionToken},
                          {kCompanyId, s.companyId},
                          {kAppVersion, s.appVersion},
                          {QStringLiteral("efficiencyId"), efficiencyId},
                          {kUnitId, s.unitId}});
    }
};

} // namespace

class tst_EfficiencyForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Builds one row per model. The using-declaration inside the body is needed: without it the
    // plain name sameForms would find this class's test slot and not the comparison template. Each
    // row has its own block so that M and m can be used again.
    void sameForms_data()
    {
        using testsupport::sameForms;
        // The column holds the check itself, not a finished result, so a difference is reported
        // under the row that carries it.
        QTest::addColumn<testsupport::FormCheck>("check");
        const core::Session s = testsupport::distinctSession();
        {
            using M = GetEfficiencyListingRequestModel;
            M m;
            m.session = s;
            // Each sample value is unlike the others: three letters of the field's name and a
            // number that runs on through the rows, from 1 here to 35 in the last. Two fields
            // swapped in a form therefore give different text. The spaces at both ends make a
            // value that was trimmed on one side of the comparison differ from one that was not.
            m.page = QStringLiteral(" pag1 ");
            m.searchText = QStringLiteral(" sea2 ");
            m.jsonFilters = QStringLiteral(" jso3 ");
            m.efficiencyDate = QStringLiteral(" eff4 ");
            m.shift = QStringLiteral(" shi5 ");
            // The members listed are the ones emptied in turn. One left out would still be
            // compared when filled, but its rule for an empty value would go unchecked.
            QTest::newRow("GetEfficiencyListingRequestModel") << sameForms<RefGetEfficiencyListingRequestModel>(
                m, {&M::page, &M::searchText, &M::jsonFilters, &M::efficiencyDate, &M::shift});
        }
        {
            using M = DeleteEfficiencyRequestModel;
            M m;
            m.session = s;
            m.efficiencyId = QStringLiteral(" eff6 ");
            QTest::newRow("DeleteEfficiencyRequestModel")
                << sameForms<RefDeleteEfficiencyRequestModel>(m, {&M::efficiencyId});
        }
        {
            using M = GetHigherTimeRequestModel;
            M m;
            m.session = s;
            m.strDate = QStringLiteral(" str7 ");
            QTest::newRow("GetHigherTimeRequestModel") << sameForms<RefGetHigherTimeRequestModel>(m, {&M::strDate});
        }
        {
            using M = AddEfficiencyRequestModel;
            M m;
            m.session = s;
            // The entry's fields sit in the nested values struct that add and edit share, so they
            // are filled through m.values and not on the model itself.
            m.values.itemName = QStringLiteral(" ite8 ");
            m.values.machine = QStringLiteral(" mac9 ");
            m.values.efficiency = QStringLiteral(" eff10 ");
            m.values.date = QStringLiteral(" dat11 ");
            m.values.shift = QStringLiteral(" shi12 ");
            m.values.useTime = QStringLiteral(" use13 ");
            m.values.powerTime = QStringLiteral(" pow14 ");
            m.values.meter = QStringLiteral(" met15 ");
            m.values.rpm = QStringLiteral(" rpm16 ");
            m.values.remarks = QStringLiteral(" rem17 ");
            m.values.actual = QStringLiteral(" act18 ");
            m.values.itemId = QStringLiteral(" ite19 ");
            m.values.machineId = QStringLiteral(" mac20 ");
            // Each pair is a path of two steps, first to values in the model and then to the field
            // inside it, because one member pointer cannot reach into a nested struct.
            QTest::newRow("AddEfficiencyRequestModel")
                << sameForms<RefAddEfficiencyRequestModel>(m,
                                                           {{&M::values, &EfficiencyValues::itemName},
                                                            {&M::values, &EfficiencyValues::machine},
                                                            {&M::values, &EfficiencyValues::efficiency},
                                                            {&M::values, &EfficiencyValues::date},
                                                            {&M::values, &EfficiencyValues::shift},
                                                            {&M::values, &EfficiencyValues::useTime},
                                                            {&M::values, &EfficiencyValues::powerTime},
                                                            {&M::values, &EfficiencyValues::meter},
                                                            {&M::values, &EfficiencyValues::rpm},
                                                            {&M::values, &EfficiencyValues::remarks},
                                                            {&M::values, &EfficiencyValues::actual},
                                                            {&M::values, &EfficiencyValues::itemId},
                                                            {&M::values, &EfficiencyValues::machineId}});
        }
        {
            using M = EditEfficiencyRequestModel;
            M m;
            m.session = s;
            // The same thirteen fields as for the add, with fresh numbers, so that a mix-up
            // between "eff23", the efficiency, and "eff34", the entry's id, can be seen.
            m.values.itemName = QStringLiteral(" ite21 ");
            m.values.machine = QStringLiteral(" mac22 ");
            m.values.efficiency = QStringLiteral(" eff23 ");
            m.values.date = QStringLiteral(" dat24 ");
            m.values.shift = QStringLiteral(" shi25 ");
            m.values.useTime = QStringLiteral(" use26 ");
            m.values.powerTime = QStringLiteral(" pow27 ");
            m.values.meter = QStringLiteral(" met28 ");
            m.values.rpm = QStringLiteral(" rpm29 ");
            m.values.remarks = QStringLiteral(" rem30 ");
            m.values.actual = QStringLiteral(" act31 ");
            m.values.itemId = QStringLiteral(" ite32 ");
            m.values.machineId = QStringLiteral(" mac33 ");
            m.efficiencyId = QStringLiteral(" eff34 ");
            // The last item is a single member pointer because efficiencyId lies on the model
            // itself. Emptying it exercises the branch of entryForm() where the id is present but
            // empty.
            QTest::newRow("EditEfficiencyRequestModel")
                << sameForms<RefEditEfficiencyRequestModel>(m,
                                                            {{&M::values, &EfficiencyValues::itemName},
                                                             {&M::values, &EfficiencyValues::machine},
                                                             {&M::values, &EfficiencyValues::efficiency},
                                                             {&M::values, &EfficiencyValues::date},
                                                             {&M::values, &EfficiencyValues::shift},
                                                             {&M::values, &EfficiencyValues::useTime},
                                                             {&M::values, &EfficiencyValues::powerTime},
                                                             {&M::values, &EfficiencyValues::meter},
                                                             {&M::values, &EfficiencyValues::rpm},
                                                             {&M::values, &EfficiencyValues::remarks},
                                                             {&M::values, &EfficiencyValues::actual},
                                                             {&M::values, &EfficiencyValues::itemId},
                                                             {&M::values, &EfficiencyValues::machineId},
                                                             &M::efficiencyId});
        }
        {
            using M = GetEfficiencyDetailsRequestModel;
            M m;
            m.session = s;
            m.efficiencyId = QStringLiteral(" eff35 ");
            QTest::newRow("GetEfficiencyDetailsRequestModel")
                << sameForms<RefGetEfficiencyDetailsRequestModel>(m, {&M::efficiencyId});
        }
    }
    void sameForms()
    {
        QFETCH(testsupport::FormCheck, check);
        // An empty text means the two forms agree; otherwise the text describes the difference and
        // becomes the failure message.
        const QString difference = check();
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

// The guiless main is enough because the models and forms need no widgets or window system.
QTEST_GUILESS_MAIN(tst_EfficiencyForms)
#include "tst_EfficiencyForms.moc"
