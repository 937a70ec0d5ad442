/*
 * Turns the requests of sales, parties and stock into forms, and their replies into rows of text.
 * Each getMapData() gives core::form() a request name, the session, a line of keys and the values;
 * each response's fromMap() reads the envelope first and then its own figures and rows. Amounts
 * stay text throughout, and only calculateGrowthRate() parses them. quantityJson() and
 * entriesJson() share two helpers, so both kinds of sale produce the same JSON shape. The party
 * rules are plain tests on a text, and an empty text passes each of them.
 */
#include "sales/SalesModels.h"

#include "core/api/FormKeys.h"
#include "core/api/JsonReaders.h"
#include "core/api/OrderedJson.h"
#include "core/text/NumberText.h"
#include "core/text/Util.h"

#include <QRegularExpression>
#include <cmath>

namespace sales {

using core::FormMap;
using core::buildForm;
using core::json::readText;

namespace {
using namespace core::formKeys;

// One item of a sale, its four keys in the order the service reads them.
QString saleItem(const QString &meter, const QString &dailyCostingId, const QString &serial, const QString &itemId)
{
    // All four parameters are QStrings, so swapped arguments still compile: callers must keep to
    // meter, costing id, serial, item id.
    return core::JsonRow()
        .add(QLatin1String("meter"), meter)
        .add(QLatin1String("dailyCostingId"), dailyCostingId)
        .add(QLatin1String("serial_number"), serial)
        .add(QLatin1String("item_id"), itemId)
        .text();
}

// Expects items that are already JSON text, as saleItem() returns them, and only joins and wraps
// them.
QString itemsJson(const QStringList &items)
{
    return QStringLiteral("{\"items\":") + core::jsonList(items) + u'}';
}
} // namespace

// The table ties a JSON key to a member, so a further text field needs a member and one more pair.
GetSalesItemsPermissionArrData GetSalesItemsPermissionArrData::fromMap(const QJsonObject &o)
{
    using R = GetSalesItemsPermissionArrData;
    return core::readTextRow<R>(o,
                                {{"meter", &R::meter},
                                 {"serial_number", &R::serialNumber},
                                 {"item_prefix", &R::itemPrefix},
                                 {"item_name", &R::itemName}});
}

// Read field by field because salesItems is a list of objects, not a text. The objects are kept
// raw here and are turned into items only when items() is called.
GetSalesArrData GetSalesArrData::fromMap(const QJsonObject &o)
{
    GetSalesArrData d;
    d.saleId = readText(o, QStringLiteral("saleId"));
    d.rates = readText(o, QStringLiteral("rates"));
    d.saleDate = readText(o, QStringLiteral("sale_date"));
    d.partyName = readText(o, QStringLiteral("partyName"));
    d.salesItems = core::json::readObjects(o, QStringLiteral("salesItems"));
    return d;
}

// Parses the raw objects anew at every call, so a caller that loops should keep the result, as the
// sale card does.
QList<GetSalesItemsPermissionArrData> GetSalesArrData::items() const
{
    return core::readRows<GetSalesItemsPermissionArrData>(salesItems);
}

// Only searchText and page get a value here; the rest of the key line, such as userId, is left to
// the session and core::form(). A key has to be spelled alike in the line and in the value list.
FormMap GetSalesRequestModel::getMapData() const
{
    return core::form("GetSalesRequestModel", "getSales", session,
                      "option userId deviceType deviceId sessionToken company_id? appVersion? searchText? page unit_id",
                      {{"searchText", searchText}, {"page", page}});
}

// The envelope must be read first, because rows is built from arrData, which belongs to the base
// class. The three totals lie beside the rows at the top level of the reply.
void GetSalesResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    totalSalesTillNow = readText(o, QStringLiteral("totalSalesTillNow"));
    totalSalesCurrentMonth = readText(o, QStringLiteral("totalSalesCurrentMonth"));
    totalSalesPreviousMonth = readText(o, QStringLiteral("totalSalesPreviousMonth"));
    rows = core::readRows<GetSalesArrData>(arrData);
}

FormMap DeleteSaleRequestModel::getMapData() const
{
    return core::form("DeleteSaleRequestModel", "deleteSale", session,
                      "option userId deviceType deviceId sessionToken appVersion company_id saleId unit_id",
                      {{"saleId", saleId}});
}

// The member selected is not in the table: it is no part of the reply and starts as false, so
// entriesJson() leaves an entry out until something ticks it.
GetStockItemEntriesArrData GetStockItemEntriesArrData::fromMap(const QJsonObject &o)
{
    using R = GetStockItemEntriesArrData;
    return core::readTextRow<R>(o,
                                {{"stock", &R::stock},
                                 {"item_id", &R::itemId},
                                 {"serial_number", &R::serialNumber},
                                 {"daily_costing_id", &R::dailyCostingId},
                                 {"item_prefix", &R::itemPrefix}});
}

FormMap GetStockItemEntriesRequestModel::getMapData() const
{
    return core::form("GetStockItemEntriesRequestModel", "getStockItemEntries", session,
                      "option userId deviceType deviceId sessionToken item_id company_id appVersion unit_id",
                      {{"item_id", itemId}});
}

// Same order as for the sales reply: envelope, then the total, then the rows from arrData.
void GetStockItemEntriesResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    totalStock = readText(o, QStringLiteral("totalStock"));
    rows = core::readRows<GetStockItemEntriesArrData>(arrData);
}

// jsonData is finished JSON text, as quantityJson() or entriesJson() returns it, and travels as a
// single form value beside the plain fields.
FormMap CreateSalesRequestModel::getMapData() const
{
    return core::form(
        "CreateSalesRequestModel", "createSale", session,
        "option userId deviceType deviceId sessionToken jsonData company_id? appVersion? meter? party_id? item_id? "
        "sale_date rates? unit_id",
        {{"jsonData", jsonData},
         {"meter", meter},
         {"party_id", partyId},
         {"item_id", itemId},
         {"sale_date", saleDate},
         {"rates", rates}});
}

// Both the id and the name of the state are read, but the add and edit forms send back only the
// id.
SalesPartyListingArrData SalesPartyListingArrData::fromMap(const QJsonObject &o)
{
    using R = SalesPartyListingArrData;
    return core::readTextRow<R>(o,
                                {{"partyId", &R::partyId},
                                 {"party_name", &R::partyName},
                                 {"address", &R::address},
                                 {"zipcode", &R::zipcode},
                                 {"state_id", &R::stateId},
                                 {"city", &R::city},
                                 {"email", &R::email},
                                 {"landline_phone", &R::landlinePhone},
                                 {"mobile", &R::mobile},
                                 {"gst", &R::gst},
                                 {"state_name", &R::stateName}});
}

FormMap SalesPartyListingRequestModel::getMapData() const
{
    return core::form("SalesPartyListingRequestModel", "getSalesParty", session,
                      "deviceType deviceId option userId sessionToken appVersion page company_id searchText? unit_id",
                      {{"page", page}, {"searchText", searchText}});
}

FormMap DeleteSalesPartyAccountRequestModel::getMapData() const
{
    return core::form("DeleteSalesPartyAccountRequestModel", "deleteSalesParty", session,
                      "option userId deviceType deviceId sessionToken appVersion company_id partyId unit_id",
                      {{"partyId", partyId}});
}

FormMap SalesAddPartyRequestModel::getMapData() const
{
    // Just a short name for the member, without a copy.
    const SalesPartyValues &v = values;
    return core::form("SalesAddPartyRequestModel", "createParty", session,
                      "option userId deviceType deviceId sessionToken party_name zipcode? address? state_id? city? "
                      "landline_phone? mobile? gst? email? company_id? unit_id",
                      {{"party_name", v.partyName},
                       {"zipcode", v.zipcode},
                       {"address", v.address},
                       {"state_id", v.stateId.isEmpty() ? QStringLiteral("0") : v.stateId},
                       {"city", v.city},
                       {"landline_phone", v.landlinePhone},
                       {"mobile", v.mobile},
                       {"gst", v.gst},
                       {"email", v.email}});
}

// Differs from adding a party in three ways: it sends partyId to name the party, lists appVersion
// among the keys and passes stateId on unchanged, even when empty.
FormMap SalesEditPartyRequestModel::getMapData() const
{
    const SalesPartyValues &v = values;
    return core::form("SalesEditPartyRequestModel", "editSalesParty", session,
                      "option userId deviceType deviceId sessionToken party_name zipcode? address? state_id? city? "
                      "landline_phone? mobile? gst? email? company_id? appVersion partyId unit_id",
                      {{"party_name", v.partyName},
                       {"zipcode", v.zipcode},
                       {"address", v.address},
                       {"state_id", v.stateId},
                       {"city", v.city},
                       {"landline_phone", v.landlinePhone},
                       {"mobile", v.mobile},
                       {"gst", v.gst},
                       {"email", v.email},
                       {"partyId", partyId}});
}

// The keys are matched as written, "saleble" included; respelling one on this side alone would
// leave its member empty.
GetStockArrData GetStockArrData::fromMap(const QJsonObject &o)
{
    using R = GetStockArrData;
    return core::readTextRow<R>(o,
                                {{"stock", &R::stock},
                                 {"item_id", &R::itemId},
                                 {"name", &R::name},
                                 {"item_prefix", &R::itemPrefix},
                                 {"totalReceivedQty", &R::totalReceivedQty},
                                 {"saleble", &R::saleble},
                                 {"qty_send", &R::qtySend}});
}

FormMap GetStockRequestModel::getMapData() const
{
    return core::form("GetStockRequestModel", "getStock", session,
                      "option userId deviceType deviceId sessionToken company_id? appVersion? page? unit_id",
                      {{"page", page}});
}

void GetStockResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    totalItems = readText(o, QStringLiteral("totalItems"));
    totalStock = readText(o, QStringLiteral("totalStock"));
    totalSales = readText(o, QStringLiteral("totalSales"));
    rows = core::readRows<GetStockArrData>(arrData);
}

// Works out the percentage and the direction separately. A text that does not parse counts as 0
// for the direction and holds the percentage at 0, so 500 against an unreadable month gives "0%"
// and Up.
GrowthRate calculateGrowthRate(const QString &thisMonth, const QString &previousMonth)
{
    bool okThis = false, okPrevious = false;
    double current = core::NumberText::parse(thisMonth, &okThis);
    double previous = core::NumberText::parse(previousMonth, &okPrevious);
    // Sets the value outright, so the comparison below does not rest on what parse() returns for a
    // text it cannot read.
    if (!okThis)
        current = 0;
    if (!okPrevious)
        previous = 0;
    double rate = 0;
    // 150 against 100 gives 50, and 20 against 30 gives -33.3, shown as "-33%".
    if (okThis && okPrevious)
        rate = (current - previous) / previous * 100;
    GrowthRate g;
    // A previous month of 0 divides by zero: 500 against 0 is infinite and 0 against 0 is not a
    // number. Both are shown as "0%".
    g.text = (std::isfinite(rate) ? core::NumberText::toFixed(rate, 0) : QStringLiteral("0")) + u'%';
    // A slight fall rounds to a negative zero: 99.8 against 100 is -0.2, which without this step
    // would read "-0%".
    if (g.text == QLatin1String("-0%"))
        g.text = QStringLiteral("0%");
    // Compares the amounts, not the rounded text, so 100.2 against 100 is Up although the text
    // says "0%".
    g.direction = current > previous ? GrowthRate::Direction::Up
        : current == previous        ? GrowthRate::Direction::Level
                                     : GrowthRate::Direction::Down;
    return g;
}

// A sale by quantity names no stock entry, so the costing id and the serial number are both "0". A
// quantity of " 12 " for item 7 becomes one item with meter 12 and item_id 7. The quantity is
// trimmed but not checked.
QString quantityJson(const QString &quantity, const QString &itemId)
{
    return itemsJson({saleItem(quantity.trimmed(), QStringLiteral("0"), QStringLiteral("0"), itemId)});
}

// Keeps the order of the entries and sends each ticked one with its whole stock as the meter. With
// nothing ticked the list is simply empty, so a caller that needs at least one entry must test for
// that itself.
QString entriesJson(const QList<GetStockItemEntriesArrData> &entries)
{
    QStringList items;
    for (const GetStockItemEntriesArrData &e : entries)
        if (e.selected)
            items.append(saleItem(e.stock, e.dailyCostingId, e.serialNumber, e.itemId));
    return itemsJson(items);
}

namespace partyRules {

// Only the length is tested, on the text as given: spaces count, and whether the characters are
// digits is left to the caller.
bool pinCodeValid(const QString &text)
{
    return text.isEmpty() || text.size() == 6;
}

bool landlineValid(const QString &text)
{
    return text.isEmpty() || text.size() == 10;
}

// The empty test comes first because the number is optional; only a filled field is put to the
// shared mobile rule.
bool mobileValid(const QString &text)
{
    return text.isEmpty() || core::Util::isMobileValid(text);
}

// The trim applies to the tested copy only, so the caller must trim again whatever it sends.
bool emailValid(const QString &text)
{
    return text.isEmpty() || core::Util::isEmailValid(text.trimmed());
}

// Takes 15 characters, as in 22AAAAA0000A1Z5: two digits, five letters, four digits, a letter, one
// of 1-9 or A-Z, a fixed Z and a last digit or letter. Lower case fails, so the caller has to pass
// capitals.
bool gstValid(const QString &text)
{
    // Static, so the pattern is set up once and reused by later calls.
    static const QRegularExpression re(QStringLiteral("^[0-9]{2}[A-Z]{5}[0-9]{4}[A-Z]{1}[1-9A-Z]{1}Z[0-9A-Z]{1}$"));
    return text.isEmpty() || re.match(text).hasMatch();
}

} // namespace partyRules

} // namespace sales
