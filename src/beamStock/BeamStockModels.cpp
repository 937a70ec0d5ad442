/*
 * Converts between the structs the beam stock and beam load screens work with and the forms and
 * JSON the service exchanges. On the way out, getMapData passes a model name, an option, the
 * session, an ordered list of field names and the request's own values to the shared form code. On
 * the way in, a reply reads its envelope before its rows, because the rows are built from the
 * arrData the envelope leaves behind, and a row type maps JSON keys to members. The entry record
 * and the bhidan rows are written here as JSON text and travel as a single form value. No state is
 * kept between calls.
 */
#include "beamStock/BeamStockModels.h"

#include "core/api/JsonReaders.h"
#include "core/api/OrderedJson.h"

#include <QStringList>

namespace beamStock {

using core::FormBuilder;
using core::FormMap;
using core::json::readInt;
using core::json::readText;

namespace {
// Lots and warp/other entries both carry their label under this key; only the id key differs, so
// only that one is a parameter of fromMap.
const QString kName = QStringLiteral("name");

// The result goes into the record through addRaw, without quoting, so it has to be a valid JSON
// number by itself.
QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}
} // namespace

// ---- pickers ----

PickerEntry PickerEntry::fromMap(const QJsonObject &o, const QString &idKey)
{
    // The braces fill id and then name by position. Both are strings, so swapping the members in
    // the struct would still compile and would exchange them.
    return {readText(o, idKey), readText(o, kName)};
}

FormMap GetYarnLotListingRequestModel::getMapData() const
{
    // The blanks after the model name are passed on as written. Their number differs between the
    // requests here (two, three or four), so they cannot be added in one shared place.
    return core::form("GetYarnLotListingRequestModel  ", QStringLiteral("getYarnLotListing"), session,
                      "option? deviceType deviceId userId sessionToken company_id page appVersion searchText? unit_id",
                      {{"page", QString::number(page)}, {"searchText", searchText}});
}

FormMap GetWarpListingRequestModel::getMapData() const
{
    return core::form("GetWarpListingRequestModel  ", QStringLiteral("getBeamStockWarpOtherListing"), session,
                      "option? deviceType deviceId userId sessionToken company_id searchText? page appVersion unit_id",
                      {{"searchText", searchText}, {"page", QString::number(page)}});
}

FormMap AddPickerEntryRequestModel::getMapData() const
{
    // Option and model name are members, so this one body serves both add requests. The blanks are
    // appended here, which keeps modelName itself free of them.
    return FormBuilder(modelName + QStringLiteral("  "))
        .fields(option, session, "deviceType deviceId sessionToken userId option? company_id name appVersion unit_id",
                {{"name", name}})
        .build();
}

// A function that is called like a constructor; the type it returns is the shared one.
AddPickerEntryRequestModel AddYarnLotRequestModel(const core::Session &s, const QString &name)
{
    // Filled by position as session, name, option, modelName. The last three are all strings, so a
    // wrong order would not be caught when compiling.
    return {s, name, QStringLiteral("addYarnLot"), QStringLiteral("AddYarnLotRequestModel")};
}

AddPickerEntryRequestModel AddWarpRequestModel(const core::Session &s, const QString &name)
{
    return {s, name, QStringLiteral("addBeamStockWarpOther"), QStringLiteral("AddWarpRequestModel")};
}

// ---- beam stock listing ----

GetAllBeamStockListingDetailsArrData GetAllBeamStockListingDetailsArrData::fromMap(const QJsonObject &o)
{
    using R = GetAllBeamStockListingDetailsArrData;
    // The keys follow the service's spelling, camel case for beamStockId and underscores
    // elsewhere, so a key cannot be derived from its member name. The choice values stay text in a
    // listing row, whereas GetBeamStockArrData holds them as numbers.
    return core::readTextRow<R>(o,
                                {{"beamStockId", &R::beamStockId},
                                 {"serial_number", &R::serialNumber},
                                 {"meter", &R::meter},
                                 {"warp_other", &R::warpOther},
                                 {"stock", &R::stock},
                                 {"bp", &R::bp},
                                 {"bc", &R::bc},
                                 {"br", &R::br},
                                 {"stock_date", &R::stockDate},
                                 {"warping_id", &R::warpingId},
                                 {"item_name", &R::itemName},
                                 {"item_id", &R::itemId},
                                 {"stock_other", &R::stockOther},
                                 {"warping_status_name", &R::warpingStatusName},
                                 {"order_no", &R::orderNo}});
}

FormMap GetAllBeamStockRequestModel::getMapData() const
{
    // The request remembers nothing between pages: a caller asking for a later page has to set the
    // same dates, searchText and jsonFilters again. The filter is already JSON text and is not
    // parsed here.
    return core::form(
        "GetAllBeamStockRequestModel   ", QStringLiteral("getAllBeamStock"), session,
        "option? deviceType deviceId userId sessionToken fromDate toDate company_id page appVersion searchText? "
        "jsonFilters? unit_id",
        {{"fromDate", fromDate},
         {"toDate", toDate},
         {"page", QString::number(page)},
         {"searchText", searchText},
         {"jsonFilters", jsonFilters}});
}

FormMap DeleteBeamStockRequestModel::getMapData() const
{
    return core::form("DeleteBeamStockRequestModel   ", QStringLiteral("deleteBeamStock"), session,
                      "option? deviceType deviceId userId sessionToken appVersion company_id beamStockId unit_id",
                      {{"beamStockId", beamStockId}});
}

// ---- the entry record ----

QString warpingStatusName(const QString &statusId)
{
    // Ids are compared as exact text, so "01" or " 1" matches none of the three.
    if (statusId == QLatin1String("1"))
        return QStringLiteral("Pending");
    if (statusId == QLatin1String("2"))
        return QStringLiteral("Completed");
    if (statusId == QLatin1String("3"))
        return QStringLiteral("Delivered");
    // For an unknown id the warping record still carries the id, next to an empty
    // warping_status_name.
    return QString();
}

// Writes the three members common to all shapes, then either the plain or the warping set. Add and
// edit differ in which members they have or in their order, hence the inner tests on shape within
// each case.
QString beamStockRecord(const BeamStockEntry &e, RecordShape shape)
{
    // Stored flags win over the choice. With a stored stock of 0 and bp of 2, the record gets 0
    // and 2 even if choice is Stock. Once storedFlags is empty, a choice of BP gives bp 1 and 0
    // for the others. The form therefore has to clear storedFlags for a newly picked choice to
    // take effect.
    const auto is = [&e](StockChoice c, int ChoiceFlags::*stored) {
        return e.storedFlags ? QString::number((*e.storedFlags).*stored) : flag(e.choice == c);
    };
    // Only the serial number and the meter are trimmed; the other texts go out exactly as the
    // entry holds them.
    const QString serial = e.serialNumber.trimmed();
    const QString meter = e.meter.trimmed();
    core::JsonRow row;
    row.add(QLatin1String("id"), e.id).add(QLatin1String("serial_number"), serial).add(QLatin1String("meter"), meter);
    switch (shape) {
    case RecordShape::Stock:
    case RecordShape::EditStock:
        // The choice BL is written as "bc". The enum also lists BR before BL while the record has
        // bc before br, so enum positions cannot stand in for the record's order.
        row.addRaw(QLatin1String("stock"), is(StockChoice::Stock, &ChoiceFlags::stock))
            .add(QLatin1String("warp_other"), e.warpOther)
            .addRaw(QLatin1String("bp"), is(StockChoice::BP, &ChoiceFlags::bp))
            .addRaw(QLatin1String("bc"), is(StockChoice::BL, &ChoiceFlags::bc))
            .addRaw(QLatin1String("br"), is(StockChoice::BR, &ChoiceFlags::br));
        // An added entry states the Other choice twice, as "other" and as "stock_other", with the
        // same value; an edited one has only "stock_other".
        if (shape == RecordShape::Stock)
            row.addRaw(QLatin1String("other"), is(StockChoice::Other, &ChoiceFlags::stockOther));
        row.addRaw(QLatin1String("stock_other"), is(StockChoice::Other, &ChoiceFlags::stockOther))
            .add(QLatin1String("stock_date"), e.stockDate)
            .add(QLatin1String("beam_load_date"), e.beamLoadDate)
            .add(QLatin1String("machine_name"), e.machineName)
            .add(QLatin1String("machine_id"), e.machineId)
            .add(QLatin1String("item_name"), e.itemName)
            .add(QLatin1String("item_id"), e.itemId);
        break;
    case RecordShape::Warping:
    case RecordShape::EditWarping:
        // The two shapes write the same two members in opposite order. An add gets stock 1
        // whatever choice or storedFlags hold, while an edit with a stored stock of 2 sends 2
        // back.
        if (shape == RecordShape::Warping)
            row.add(QLatin1String("warp_other"), e.warpOther).addRaw(QLatin1String("stock"), QStringLiteral("1"));
        else
            row.addRaw(QLatin1String("stock"),
                       e.storedFlags ? QString::number(e.storedFlags->stock) : QStringLiteral("1"))
                .add(QLatin1String("warp_other"), e.warpOther);
        // The status name is derived from the id at this point, so the pair cannot disagree: "2"
        // goes out with "Completed". Machine, beam load date and the other choice flags are left
        // out of a warping record even if the entry holds them.
        row.add(QLatin1String("stock_date"), e.stockDate)
            .add(QLatin1String("item_name"), e.itemName)
            .add(QLatin1String("item_id"), e.itemId)
            .add(QLatin1String("warping_status_id"), e.warpingStatusId)
            .add(QLatin1String("warping_status_name"), warpingStatusName(e.warpingStatusId))
            .add(QLatin1String("warping_order_id"), e.warpingOrderId)
            .add(QLatin1String("order_no"), e.orderNo);
        break;
    }
    return row.text();
}

FormMap InsetBeamStockRequestModel::getMapData() const
{
    // The entry's id travels inside the dataSet text; the form has no field of its own for it.
    return core::form("InsetBeamStockRequestModel   ", QStringLiteral("insertBeamStock"), session,
                      "option? deviceType deviceId userId sessionToken appVersion company_id dataSet unit_id",
                      {{"dataSet", dataSet}});
}

// ---- getBeamStockDetails ----

FormMap GetBeamStockDetailsRequestModel::getMapData() const
{
    // This field list, like those of getBeamLoadListingForBhidan and saveBhidanData, has no
    // appVersion, while the other requests here name it. Copying a list from one request to
    // another changes what is sent.
    return core::form("GetBeamStockDetailsRequestModel    ", QStringLiteral("getBeamStockDetails"), session,
                      "option? deviceId deviceType userId sessionToken beamStockId company_id unit_id",
                      {{"beamStockId", beamStockId}});
}

GetBeamStockArrData GetBeamStockArrData::fromMap(const QJsonObject &o)
{
    using R = GetBeamStockArrData;
    // The table covers the text members only. The row is kept in a variable so that the five
    // numeric members can be filled in afterwards.
    R row = core::readTextRow<R>(o,
                                 {{"serial_number", &R::serialNumber},
                                  {"meter", &R::meter},
                                  {"qty", &R::qty},
                                  {"warp_other", &R::warpOther},
                                  {"stock_date", &R::stockDate},
                                  {"item_name", &R::itemName},
                                  {"item_id", &R::itemId},
                                  {"warping_order_id", &R::warpingOrderId},
                                  {"order_no", &R::orderNo},
                                  {"warping_status_id", &R::warpingStatusId}});
    // The choice values: whole numbers, sent as numbers or as texts; anything else reads as 0.
    const auto number = [&o](const char *key) { return readText(o, QString::fromLatin1(key)).toInt(); };
    // A flag that does not parse cannot be told from a sent 0 afterwards, but a "2" stays 2 and
    // can be sent back unchanged. Copy these into ChoiceFlags by name, since that struct declares
    // br before bc.
    row.stock = number("stock");
    row.bp = number("bp");
    row.bc = number("bc");
    row.br = number("br");
    row.stockOther = number("stock_other");
    return row;
}

GetAllBeamStockDetailsArrData GetAllBeamStockDetailsArrData::fromMap(const QJsonObject &o)
{
    using R = GetAllBeamStockDetailsArrData;
    return core::readTextRow<R>(o,
                                {{"machine", &R::machine},
                                 {"item_name", &R::itemName},
                                 {"machine_id", &R::machineId},
                                 {"machine_name", &R::machineName},
                                 {"item_id", &R::itemId},
                                 {"date", &R::date}});
}

void GetBeamStockDetailsResponseModel::fromMap(const QJsonObject &o)
{
    // Has to come first: the next line builds its rows from arrData.
    readEnvelope(o);
    rows = core::readRows<GetBeamStockArrData>(arrData);
    // The loads sit in the reply under a key of their own, outside arrData, so they are read from
    // the whole object.
    arrLoadDetails =
        core::readRows<GetAllBeamStockDetailsArrData>(core::json::readObjects(o, QStringLiteral("arrLoadDetails")));
}

// ---- getBeamLoad ----

GetBeamLoadArrData GetBeamLoadArrData::fromMap(const QJsonObject &o)
{
    using R = GetBeamLoadArrData;
    // Nothing is parsed here: dates, meters and the bhidan value stay in the service's text. Note
    // bhidanEndDate, in camel case beside bhidan_date.
    return core::readTextRow<R>(o,
                                {{"beam_load_id", &R::beamLoadId},
                                 {"beam_id", &R::beamId},
                                 {"machine", &R::machine},
                                 {"date", &R::date},
                                 {"item_name", &R::itemName},
                                 {"bhidan", &R::bhidan},
                                 {"bhidan_date", &R::bhidanDate},
                                 {"item_id", &R::itemId},
                                 {"machine_id", &R::machineId},
                                 {"bhidanEndDate", &R::bhidanEndDate},
                                 {"serial_number", &R::serialNumber},
                                 {"meter_production", &R::meterProduction}});
}

FormMap GetBeamLoadRequestModel::getMapData() const
{
    // A page number has meaning only within the list that bhidanFlag selects, so a change of flag
    // calls for page 0 again.
    return core::form("GetBeamLoadRequestModel  ", QStringLiteral("getBeamLoad"), session,
                      "option? userId deviceType deviceId sessionToken page company_id appVersion bhidanFlag unit_id",
                      {{"page", QString::number(page)}, {"bhidanFlag", bhidanFlag}});
}

void GetBeamLoadResponseModel::fromMap(const QJsonObject &o)
{
    // The base part reads the envelope and the rows. Without the qualifier this method would call
    // itself endlessly.
    NamedRowsResponse::fromMap(o);
    userId = readText(o, QStringLiteral("userId"));
}

// ---- bhidan ----

FormMap GetBeamLoadListingForBhidanRequestModel::getMapData() const
{
    // There is no page among the fields, unlike in getBeamLoad. Both beam_load_id and beam_id are
    // sent here, whereas saving and reverting identify the beam by beam_id alone.
    return core::form(
        "GetBeamLoadListingForBhidanRequestModel    ", QStringLiteral("getBeamLoadListingForBhidan"), session,
        "option? deviceId deviceType userId sessionToken machine_no company_id item_name beam_load_id beam_id "
        "item_id machine_id unit_id",
        {{"machine_no", machineNo},
         {"item_name", itemName},
         {"beam_load_id", beamLoadId},
         {"beam_id", beamId},
         {"item_id", itemId},
         {"machine_id", machineId}});
}

GetBeamLoadListingForBhidanArrData GetBeamLoadListingForBhidanArrData::fromMap(const QJsonObject &o)
{
    using R = GetBeamLoadListingForBhidanArrData;
    // The list "dayArray" is read (it must be a list) and not kept.
    core::json::readList(o, QStringLiteral("dayArray"));
    // The reply calls the shortage "totalShortage", but bhidanJson sends the same member back as
    // "shortage"; the two keys are not interchangeable.
    return core::readTextRow<R>(o,
                                {{"date", &R::date},
                                 {"production", &R::production},
                                 {"totalProd", &R::totalProd},
                                 {"average", &R::average},
                                 {"noOfDaysRequired", &R::noOfDaysRequired},
                                 {"totalShortage", &R::shortage},
                                 {"endDate", &R::endDate},
                                 {"day", &R::day},
                                 {"meterProduction", &R::meterProduction}});
}

ArrBeamLoadHeadingData ArrBeamLoadHeadingData::fromMap(const QJsonObject &o)
{
    using R = ArrBeamLoadHeadingData;
    return core::readTextRow<R>(o,
                                {{"machine_name", &R::machineName},
                                 {"date", &R::date},
                                 {"meter_production", &R::meterProduction},
                                 {"daily_costing_date", &R::dailyCostingDate},
                                 {"bhidan_date", &R::bhidanDate},
                                 {"serial_number", &R::serialNumber}});
}

void GetBeamLoadListingForBhidanResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    // The messages and button labels for bhidan and its revert are supplied by the service as
    // top-level texts of the reply.
    strBeamLoadBhidanMsg = readText(o, QStringLiteral("strBeamLoadBhidanMsg"));
    strBhidanLabel = readText(o, QStringLiteral("strBhidanLabel"));
    strRevertLabel = readText(o, QStringLiteral("strRevertLabel"));
    strBeamLoadBhidanRevertMsg = readText(o, QStringLiteral("strBeamLoadBhidanRevertMsg"));
    rows = core::readRows<GetBeamLoadListingForBhidanArrData>(arrData);
    arrBeamLoadData =
        core::readRows<ArrBeamLoadHeadingData>(core::json::readObjects(o, QStringLiteral("arrBeamLoadData")));
}

QString bhidanJson(const QList<GetBeamLoadListingForBhidanArrData> &rows)
{
    QStringList items;
    items.reserve(rows.size());
    for (const GetBeamLoadListingForBhidanArrData &r : rows) {
        // Returns the row it was given so that the caller can go on chaining. It is used twice per
        // day, which keeps the outer members and those in dayArray identical and in the same
        // order.
        const auto fill = [&r](core::JsonRow &row) -> core::JsonRow & {
            return row.add(QLatin1String("meterProduction"), r.meterProduction)
                .add(QLatin1String("date"), r.date)
                .add(QLatin1String("production"), r.production)
                .add(QLatin1String("totalProd"), r.totalProd)
                .add(QLatin1String("average"), r.average)
                .add(QLatin1String("noOfDaysRequired"), r.noOfDaysRequired)
                .add(QLatin1String("shortage"), r.shortage)
                .add(QLatin1String("endDate"), r.endDate)
                .add(QLatin1String("day"), r.day);
        };
        // Two separate rows are needed because fill appends to the row it gets; a shared one would
        // collect the nine members twice. A row with production "40" becomes an object with that
        // value and a closing dayArray object that repeats it. The inner text is added raw so that
        // it nests as an object instead of a quoted string.
        core::JsonRow day;
        core::JsonRow item;
        items.append(fill(item).addRaw(QLatin1String("dayArray"), fill(day).text()).text());
    }
    return core::jsonList(items);
}

FormMap SaveBhidanRequestModel::getMapData() const
{
    // Inside this method bhidanJson means the member, which hides the function of the same name.
    // The caller has to build the text from the rows beforehand.
    return core::form("SaveBhidanRequestModel  ", QStringLiteral("saveBhidanData"), session,
                      "option? userId deviceType deviceId sessionToken company_id beam_id bhidanJson unit_id",
                      {{"beam_id", beamId}, {"bhidanJson", bhidanJson}});
}

void SaveBhidanResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    // Kept as the service's text, without a check that it is a date.
    bhidanDate = readText(o, QStringLiteral("bhidan_date"));
}

FormMap RevertBhidanDataRequestModel::getMapData() const
{
    // Reverting sends just the beam's id, with no day rows.
    return core::form("RevertBhidanDataRequestModel  ", QStringLiteral("revertBhidanData"), session,
                      "option? deviceType deviceId userId sessionToken company_id beam_id appVersion unit_id",
                      {{"beam_id", beamId}});
}

} // namespace beamStock
