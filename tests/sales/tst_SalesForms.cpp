/*
 * Compares the form each sales request model builds with a second listing of the same form written
 * out here. A Ref struct derives from the model under test, adds no data and declares its own
 * getMapData(), so both listings read the same session and fields. sameForms_data() fills one
 * model per form, passes it to testsupport::sameForms with pointers to the fields to vary, and
 * stores the resulting check in a row. sameForms() then runs that check, and any text it returns
 * is the failure message. A change to a form's keys, their order or which of them are required has
 * to be made in both listings.
 */
#include "sales/SalesModels.h"
#include "support/FormCompare.h"

#include "core/api/FormKeys.h"

#include <QtTest>

using namespace sales;
using core::buildForm;
using core::FormMap;
using namespace core::formKeys;

// Every sales form against the same form listed field by field for the builder: the same keys,
// order, values, refusals and console print, with each session and own field emptied in turn.
namespace {

// Serves both the create and the edit form, told apart by partyId: null means a new party, and a
// pointer adds the app version and the party's id. The pointer also changes an empty state_id,
// which goes out as "0" for a new party but stays empty for an edited one.
FormMap partyForm(const QString &modelName, const QString &option, const core::Session &s, const SalesPartyValues &v,
                  const QString *partyId)
{
    core::FormBuilder b(modelName);
    // The chain is in sending order, and key order is part of what is compared, so entries can't
    // be regrouped. Of the party's own values only party_name goes through required(); the others
    // use add(), as a party can be saved with nothing but a name.
    b.add(kOption, option)
        .required(kUserId, s.userId)
        .required(kDeviceType, s.deviceType)
        .required(kDeviceId, s.deviceId)
        .required(kSessionToken, s.sessionToken)
        .required(QStringLiteral("party_name"), v.partyName)
        .add(QStringLiteral("zipcode"), v.zipcode)
        .add(QStringLiteral("address"), v.address)
        .add(QStringLiteral("state_id"), partyId || !v.stateId.isEmpty() ? v.stateId : QStringLiteral("0"))
        .add(QStringLiteral("city"), v.city)
        .add(QStringLiteral("landline_phone"), v.landlinePhone)
        .add(QStringLiteral("mobile"), v.mobile)
        .add(QStringLiteral("gst"), v.gst)
        .add(QStringLiteral("email"), v.email)
        .add(kCompanyId, s.companyId);
    // These two keys stand between company_id and unit_id, which is why the chain is broken off
    // here instead of adding them at the end.
    if (partyId)
        b.required(kAppVersion, s.appVersion).required(QStringLiteral("partyId"), *partyId);
    // Kept apart from the chain above so that unit_id stays the last key in both variants.
    b.required(kUnitId, s.unitId);
    return b.build();
}

// The entries marked false may be empty: company, app version and search text. The page is not
// marked, so an empty page is refused here, unlike in the stock form further down.
struct RefGetSalesRequestModel : GetSalesRequestModel
{
    FormMap getMapData() const
    {
        const core::Session &s = session;
        // Passes the model's name, not that of the Ref struct, since the console print is compared
        // along with the keys and values.
        return buildForm(QStringLiteral("GetSalesRequestModel"),
                         {{kOption, QStringLiteral("getSales")},
                          {kUserId, s.userId},
                          {kDeviceType, s.deviceType},
                          {kDeviceId, s.deviceId},
                          {kSessionToken, s.sessionToken},
                          {kCompanyId, s.companyId, false},
                          {kAppVersion, s.appVersion, false},
                          {QStringLiteral("searchText"), searchText, false},
                          {QStringLiteral("page"), page},
                          {kUnitId, s.unitId}});
    }
};

// No entry is marked false, so emptying any one of them, company and app version included, has to
// lead to a refusal.
struct RefDeleteSaleRequestModel : DeleteSaleRequestModel
{
    FormMap getMapData() const
    {
        const core::Session &s = session;
        return buildForm(QStringLiteral("DeleteSaleRequestModel"),
                         {{kOption, QStringLiteral("deleteSale")},
                          {kUserId, s.userId},
                          {kDeviceType, s.deviceType},
                          {kDeviceId, s.deviceId},
                          {kSessionToken, s.sessionToken},
                          {kAppVersion, s.appVersion},
                          {kCompanyId, s.companyId},
                          {QStringLiteral("saleId"), saleId},
                          {kUnitId, s.unitId}});
    }
};

// The item id comes directly after the session token, before company and app version. It is
// required, so a request without an item is refused instead of being sent with an empty item_id.
struct RefGetStockItemEntriesRequestModel : GetStockItemEntriesRequestModel
{
    FormMap getMapData() const
    {
        const core::Session &s = session;
        return buildForm(QStringLiteral("GetStockItemEntriesRequestModel"),
                         {{kOption, QStringLiteral("getStockItemEntries")},
                          {kUserId, s.userId},
                          {kDeviceType, s.deviceType},
                          {kDeviceId, s.deviceId},
                          {kSessionToken, s.sessionToken},
                          {QStringLiteral("item_id"), itemId},
                          {kCompanyId, s.companyId},
                          {kAppVersion, s.appVersion},
                          {kUnitId, s.unitId}});
    }
};

// Of the sale's own fields only jsonData and sale_date are required. The meter has to be optional
// because a sale by quantity carries its figure inside jsonData and sends meter empty. The party,
// item and rate may be empty as far as this form is concerned; the new sale screen checks them
// before it sends.
struct RefCreateSalesRequestModel : CreateSalesRequestModel
{
    FormMap getMapData() const
    {
        const core::Session &s = session;
        return buildForm(QStringLiteral("CreateSalesRequestModel"),
                         {{kOption, QStringLiteral("createSale")},
                          {kUserId, s.userId},
                          {kDeviceType, s.deviceType},
                          {kDeviceId, s.deviceId},
                          {kSessionToken, s.sessionToken},
                          {QStringLiteral("jsonData"), jsonData},
                          {kCompanyId, s.companyId, false},
                          {kAppVersion, s.appVersion, false},
                          {QStringLiteral("meter"), meter, false},
                          {QStringLiteral("party_id"), partyId, false},
                          {QStringLiteral("item_id"), itemId, false},
                          {QStringLiteral("sale_date"), saleDate},
                          {QStringLiteral("rates"), rates, false},
                          {kUnitId, s.unitId}});
    }
};

// Device type and device id come before the option here, while the other forms start with the
// option. Only the search text may be empty, so a listing without a company is refused, although
// the sales listing accepts one.
struct RefSalesPartyListingRequestModel : SalesPartyListingRequestModel
{
    FormMap getMapData() const
    {
        const core::Session &s = session;
        return buildForm(QStringLiteral("SalesPartyListingRequestModel"),
                         {{kDeviceType, s.deviceType},
                          {kDeviceId, s.deviceId},
                          {kOption, QStringLiteral("getSalesParty")},
                          {kUserId, s.userId},
                          {kSessionToken, s.sessionToken},
                          {kAppVersion, s.appVersion},
                          {QStringLiteral("page"), page},
                          {kCompanyId, s.companyId},
                          {QStringLiteral("searchText"), searchText, false},
                          {kUnitId, s.unitId}});
    }
};

// Has the same order as the form that deletes a sale, with partyId in the place of saleId, and
// likewise lets no entry be empty.
struct RefDeleteSalesPartyAccountRequestModel : DeleteSalesPartyAccountRequestModel
{
    FormMap getMapData() const
    {
        const core::Session &s = session;
        return buildForm(QStringLiteral("DeleteSalesPartyAccountRequestModel"),
                         {{kOption, QStringLiteral("deleteSalesParty")},
                          {kUserId, s.userId},
                          {kDeviceType, s.deviceType},
                          {kDeviceId, s.deviceId},
                          {kSessionToken, s.sessionToken},
                          {kAppVersion, s.appVersion},
                          {kCompanyId, s.companyId},
                          {QStringLiteral("partyId"), partyId},
                          {kUnitId, s.unitId}});
    }
};

// The null pointer selects the new-party variant: no app version, no partyId, and "0" for an empty
// state.
struct RefSalesAddPartyRequestModel : SalesAddPartyRequestModel
{
    FormMap getMapData() const
    {
        return partyForm(QStringLiteral("SalesAddPartyRequestModel"), QStringLiteral("createParty"), session, values,
                         nullptr);
    }
};

// The address of partyId is non-null even when the id itself is empty. Emptying the id therefore
// tests a refused edit form and doesn't turn it into the new-party form.
struct RefSalesEditPartyRequestModel : SalesEditPartyRequestModel
{
    FormMap getMapData() const
    {
        return partyForm(QStringLiteral("SalesEditPartyRequestModel"), QStringLiteral("editSalesParty"), session,
                         values, &partyId);
    }
};

// Here the page may be empty as well as company and app version, so only the option, the user,
// device and token fields and the unit are required.
struct RefGetStockRequestModel : GetStockRequestModel
{
    FormMap getMapData() const
    {
        const core::Session &s = session;
        return buildForm(QStringLiteral("GetStockRequestModel"),
                         {{kOption, QStringLiteral("getStock")},
                          {kUserId, s.userId},
                          {kDeviceType, s.deviceType},
                          {kDeviceId, s.deviceId},
                          {kSessionToken, s.sessionToken},
                          {kCompanyId, s.companyId, false},
                          {kAppVersion, s.appVersion, false},
                          {QStringLiteral("page"), page, false},
                          {kUnitId, s.unitId}});
    }
};

} // namespace

class tst_SalesForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row carries a callable, not a finished result. The comparison runs later in
    // sameForms(), so a difference is reported under the name of its row.
    void sameForms_data()
    {
        using testsupport::sameForms;
        QTest::addColumn<testsupport::FormCheck>("check");
        const core::Session s = testsupport::distinctSession();
        using GS = GetSalesRequestModel;
        // The literals within a row differ from one another, so a value sent under the wrong key
        // shows up as a difference. The member pointers name the model's own fields that are to be
        // emptied; a field left out of this list isn't varied.
        QTest::newRow("getSales") << sameForms<RefGetSalesRequestModel>(GS{s, "pg", "srch"},
                                                                        {&GS::page, &GS::searchText});
        using DS = DeleteSaleRequestModel;
        QTest::newRow("deleteSale") << sameForms<RefDeleteSaleRequestModel>(DS{s, "sale"}, {&DS::saleId});
        using SI = GetStockItemEntriesRequestModel;
        QTest::newRow("getStockItemEntries")
            << sameForms<RefGetStockItemEntriesRequestModel>(SI{s, "item"}, {&SI::itemId});
        using CS = CreateSalesRequestModel;
        // The values fill the model by position, party first and date last, which is not the order
        // of the form's keys, where jsonData comes first and sale_date follows the item.
        QTest::newRow("createSale") << sameForms<RefCreateSalesRequestModel>(
            CS{s, "party", "mtr", "item", "rate", "json", "date"},
            {&CS::partyId, &CS::meter, &CS::itemId, &CS::rates, &CS::jsonData, &CS::saleDate});
        using PL = SalesPartyListingRequestModel;
        QTest::newRow("getSalesParty") << sameForms<RefSalesPartyListingRequestModel>(PL{s, "pg", "srch"},
                                                                                      {&PL::page, &PL::searchText});
        using DP = DeleteSalesPartyAccountRequestModel;
        QTest::newRow("deleteSalesParty")
            << sameForms<RefDeleteSalesPartyAccountRequestModel>(DP{s, "party"}, {&DP::partyId});
        using V = SalesPartyValues;
        // Shared by the create and edit rows, so both variants are built from the same nine party
        // values.
        const V v{"name", "zip", "addr", "st", "city", "land", "mob", "gst", "mail"};
        using AP = SalesAddPartyRequestModel;
        // The party's fields sit one level down, in the model's values member. Each is therefore
        // reached by a pair of pointers: first to values, then to the field inside it.
        QTest::newRow("createParty") << sameForms<RefSalesAddPartyRequestModel>(AP{s, v},
                                                                                {{&AP::values, &V::partyName},
                                                                                 {&AP::values, &V::zipcode},
                                                                                 {&AP::values, &V::address},
                                                                                 {&AP::values, &V::stateId},
                                                                                 {&AP::values, &V::city},
                                                                                 {&AP::values, &V::landlinePhone},
                                                                                 {&AP::values, &V::mobile},
                                                                                 {&AP::values, &V::gst},
                                                                                 {&AP::values, &V::email}});
        using EP = SalesEditPartyRequestModel;
        // partyId belongs to the model itself and not to values, so it is listed as a single
        // pointer after the pairs.
        QTest::newRow("editSalesParty") << sameForms<RefSalesEditPartyRequestModel>(EP{s, v, "party"},
                                                                                    {{&EP::values, &V::partyName},
                                                                                     {&EP::values, &V::zipcode},
                                                                                     {&EP::values, &V::address},
                                                                                     {&EP::values, &V::stateId},
                                                                                     {&EP::values, &V::city},
                                                                                     {&EP::values, &V::landlinePhone},
                                                                                     {&EP::values, &V::mobile},
                                                                                     {&EP::values, &V::gst},
                                                                                     {&EP::values, &V::email},
                                                                                     &EP::partyId});
        using ST = GetStockRequestModel;
        QTest::newRow("getStock") << sameForms<RefGetStockRequestModel>(ST{s, "pg"}, {&ST::page});
    }
    void sameForms()
    {
        QFETCH(testsupport::FormCheck, check);
        // An empty string means that the two listings agreed in every variation the check went
        // through.
        const QString difference = check();
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

// Building forms needs no widgets, so the test runs on a QCoreApplication and without a display.
QTEST_GUILESS_MAIN(tst_SalesForms)
#include "tst_SalesForms.moc"
