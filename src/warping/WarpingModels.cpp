/*
 * Turns the values of warping formulas and warping orders into request forms, and the service's
 * JSON answers into rows of text. Each request passes a model name, an option and a list of keys
 * to core::form() together with the session and its own values. Creating and updating share one
 * builder, formula() for formulas and order() for orders, so that the two saves cannot drift
 * apart. The formula's figures are calculated here from the typed texts and not taken from the
 * screen. On the way in, values stay texts as received and are not checked.
 */
#include "warping/WarpingModels.h"

#include "core/api/JsonReaders.h"
#include "core/text/NumberText.h"

#include <cmath>

namespace warping {

namespace {

// Lets the readers below name their keys as plain literals.
QString text(const QJsonObject &o, const char *key)
{
    return core::json::readText(o, QString::fromLatin1(key));
}

// A sent figure: the shortest text; one that is not finite is left empty, which refuses the form.
QString figure(double v)
{
    // std::isfinite() is false for NaN as well as for both infinities, so a division by zero ends
    // as an empty text and never as "inf" or "nan" in the request.
    return std::isfinite(v) ? core::NumberText::toShortest(v) : QString();
}

// The figures and rows of a formula save, worked out from the inputs; `update` also sends the
// stored rows, the formula's id and its serial number.
core::FormMap formula(const char *model, const char *option, const char *keys, const WarpingFormulaRequestFields &f,
                      const UpdateWarpingRequestModel *update)
{
    // Works on a trimmed copy, so the texts sent and the texts the figures come from are the same:
    // a Denier typed as " 75 " is calculated with and sent as "75". The beam rows are not trimmed
    // here.
    WarpingInputs in = f.inputs;
    in.weight = in.weight.trimmed();
    in.denier = in.denier.trimmed();
    in.real = in.real.trimmed();
    const WarpingResult r = calculate(in);
    // One value list serves both saves. Their key lists differ only in warping_formula_id, which
    // the create list does not name and for which the value is then empty. `update` is null for a
    // new formula, so it is read only behind a test; the same test picks the toJson() overload. An
    // update sends the serial number's id under serial_number as well as serial_number_id, a new
    // formula only under the latter.
    return core::form(model, QString::fromLatin1(option), f.session, keys,
                      {{"description", f.description.trimmed()},
                       {"name", QString()},
                       {"weight", in.weight},
                       {"denier", in.denier},
                       {"total", figure(r.totalWeight)},
                       {"total_balance", figure(r.balanceWeight)},
                       {"total_real", in.real},
                       {"sort_goods", figure(r.sortGoods)},
                       {"total_hidden_one", figure(r.firstHiddenValue)},
                       {"total_hidden_two", figure(r.secondHiddenValue)},
                       {"total_denier", figure(r.finalDenier)},
                       {"party", QString()},
                       {"warping_formula_id", update ? update->warpingFormulaId : QString()},
                       {"warping_date", f.warpingDate},
                       {"serial_number", update ? f.serialNumberId : QString()},
                       {"party_lot", QString()},
                       {"jsonWeftData", update ? toJson(in, update->stored) : toJson(in)},
                       {"yarn_quality_id", f.yarnQualityId},
                       {"serial_number_id", f.serialNumberId},
                       {"lot_number_id", f.lotNumberId},
                       {"party_id", f.partyId},
                       {"warping_order_id", f.warpingOrderId}});
}

// createWarpingOrders and editWarpingOrders: the order's values, trimmed where typed.
core::FormMap order(const char *model, const char *option, const char *keys, const WarpingOrderFields &f,
                    const QString &orderId)
{
    // Ids, the order number, the date and center_tar_required go out as they are, the typed texts
    // trimmed. The order's id is a separate parameter because only the edit has one; a new order
    // passes an empty text, and its key list does not name order_id.
    return core::form(model, QString::fromLatin1(option), f.session, keys,
                      {{"party_customer_id", f.partyId},
                       {"quality_item_id", f.itemId},
                       {"ends", f.ends.trimmed()},
                       {"panna_width", f.pannaWidth.trimmed()},
                       {"meter_production", f.meter.trimmed()},
                       {"pipe_qty", f.pipeQty.trimmed()},
                       {"pipe_meter_production", f.pipeMeter.trimmed()},
                       {"center_tar_required", f.centerTarRequired},
                       {"rates", f.rates.trimmed()},
                       {"order_no", f.orderNo},
                       {"order_id", orderId},
                       {"order_date", f.orderDate}});
}

} // namespace

// Passes itself as the shared fields and a null `update`, which makes formula() build the rows
// JSON without stored records.
core::FormMap CreateWarpingFormulaRequestModel::getMapData() const
{
    return formula(
        "CreateWarpingFormulaRequestModel", "createWarpingFormula",
        "deviceType deviceId appVersion option? userId sessionToken description? name? weight denier total "
        "total_balance total_real sort_goods total_hidden_one total_hidden_two total_denier party? company_id "
        "warping_date serial_number? party_lot? jsonWeftData yarn_quality_id? serial_number_id? lot_number_id? "
        "party_id? unit_id warping_order_id?",
        *this, nullptr);
}

// Passes itself twice: once as the shared fields, once as the source of the formula's id and the
// stored rows.
core::FormMap UpdateWarpingRequestModel::getMapData() const
{
    return formula(
        "UpdateWarpingRequestModel", "updateWarpingFormula",
        "deviceType deviceId appVersion option? userId sessionToken description? name? weight denier total "
        "total_balance total_real sort_goods total_hidden_one total_hidden_two total_denier party? company_id "
        "warping_formula_id warping_date serial_number? party_lot? jsonWeftData yarn_quality_id? "
        "serial_number_id? lot_number_id? party_id? unit_id warping_order_id?",
        *this, this);
}

// Only the formula's id is specific to this request; its answer is read by
// GetWarpingFormulaDetailsResponseModel.
core::FormMap GetWarpingFormulaDetailsRequestModel::getMapData() const
{
    return core::form(
        "GetWarpingFormulaDetailsRequestModel", QStringLiteral("getWarpingFormulaDetails"), session,
        "deviceType deviceId appVersion option? userId sessionToken company_id warping_formula_id unit_id",
        {{"warping_formula_id", warpingFormulaId}});
}

// Names the formula and the row together. rowId is the id a stored row was loaded with, so a row
// that exists only on the screen cannot be deleted this way.
core::FormMap DeleteWarpingFormulaItemRequestModel::getMap() const
{
    return core::form(
        "DeleteWarpingFormulaItemRequestModel", QStringLiteral("deleteWarpingFormulaItem"), session,
        "option? userId deviceType deviceId sessionToken appVersion warping_formula_id warping_formulas_item_id "
        "company_id unit_id",
        {{"warping_formula_id", warpingFormulaId}, {"warping_formulas_item_id", rowId}});
}

// Every value is kept as text, numbers and dates too. That lets the edit screen send warping_date
// back just as it was stored, time included. The stored figures are read as well, but the form
// calculates its own.
GetWarpingFormulaDetailsArrData GetWarpingFormulaDetailsArrData::fromMap(const QJsonObject &o)
{
    GetWarpingFormulaDetailsArrData d;
    d.name = text(o, "name");
    d.party = text(o, "party");
    d.weight = text(o, "weight");
    d.denier = text(o, "denier");
    d.total_denier = text(o, "total_denier");
    d.total = text(o, "total");
    d.total_balance = text(o, "total_balance");
    d.total_real = text(o, "total_real");
    d.sort_goods = text(o, "sort_goods");
    d.warping_date = text(o, "warping_date");
    d.serial_number = text(o, "serial_number");
    d.serial_number_id = text(o, "serial_number_id");
    d.lot_number_id = text(o, "lot_number_id");
    d.party_lot = text(o, "party_lot");
    d.party_id = text(o, "party_id");
    d.description = text(o, "description");
    d.yarn_quality_id = text(o, "yarn_quality_id");
    return d;
}

// readEnvelope() has to run first, as the heads are read from the arrData it leaves. The beam rows
// lie beside that list, under their own key of the answer, and their order is kept because the
// form pairs them with its table rows by position.
void GetWarpingFormulaDetailsResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    heads = core::readRows<GetWarpingFormulaDetailsArrData>(arrData);
    warpingItems =
        core::readRows<GetWarpingDetailItemsArrData>(core::json::readObjects(o, QStringLiteral("warpingItems")));
}

// No value list is passed, since the request has nothing of its own beyond its option and the
// session.
core::FormMap WarpingOrdersListingRequestModel::getMapData() const
{
    return core::form("WarpingOrdersListingRequestModel", QStringLiteral("getWarpingOrderNos"), session,
                      "option? userId deviceType deviceId sessionToken company_id unit_id appVersion");
}

// Like the order numbers above, built from the option and the session alone.
core::FormMap GetAllYarnStocksForDDRequestModel::getMapData() const
{
    return core::form("GetAllYarnStocksForDDRequestModel", QStringLiteral("getYarnStocksForDD"), session,
                      "option? deviceType deviceId userId sessionToken company_id appVersion unit_id");
}

// Filled by position, so the order here must follow the member order of the struct. The values are
// all texts, and a swap would compile unnoticed.
WarpingOrdersListingArrData WarpingOrdersListingArrData::fromMap(const QJsonObject &o)
{
    return {text(o, "orderId"), text(o, "order_no"), text(o, "pipe_qty")};
}

// Also filled by position. The keys mix several spellings, such as yarn_id, avgRates and lotname;
// JSON keys are case-sensitive, so they must stay exactly as written.
GetAllYarnStocksForDDArrData GetAllYarnStocksForDDArrData::fromMap(const QJsonObject &o)
{
    return {text(o, "yarn_id"),  text(o, "yarn_name"),  text(o, "denier"),
            text(o, "avgRates"), text(o, "lot_number"), text(o, "lotname")};
}

// Each key is paired with its member pointer, so unlike the two readers above this one does not
// depend on the order of the struct's members. A new field needs one more pair.
GetWarpingOrdersListingArrData GetWarpingOrdersListingArrData::fromMap(const QJsonObject &o)
{
    using R = GetWarpingOrdersListingArrData;
    return core::readTextRow<R>(o,
                                {{"orderId", &R::orderId},
                                 {"order_no", &R::order_no},
                                 {"party_customer_id", &R::party_customer_id},
                                 {"quality_item_id", &R::quality_item_id},
                                 {"ends", &R::ends},
                                 {"panna_width", &R::panna_width},
                                 {"meter_production", &R::meter_production},
                                 {"pipe_qty", &R::pipe_qty},
                                 {"pipe_meter_production", &R::pipe_meter_production},
                                 {"center_tar_required", &R::center_tar_required},
                                 {"rates", &R::rates},
                                 {"customerName", &R::customerName},
                                 {"order_date", &R::order_date},
                                 {"item_name", &R::item_name}});
}

// The code stands directly in the answer's outer object, so it is read from `o` and not from
// arrData.
void GetLatestSeriesCodeResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    code = text(o, "code");
}

// Asks for a single page of orders; the caller sets `page` and has to raise it to get further
// ones.
core::FormMap GetWarpingOrdersRequestModel::getMapData() const
{
    return core::form("GetWarpingOrdersRequestModel", QStringLiteral("getWarpingOrders"), session,
                      "option? userId deviceType deviceId sessionToken company_id unit_id appVersion page(Page)",
                      {{"page", page}});
}

// The id goes under "orderId" here, while editWarpingOrders names it "order_id". The two spellings
// are not interchangeable, as each must match its own key list.
core::FormMap DeleteWarpingOrdersRequestModel::getMapData() const
{
    return core::form("DeleteWarpingOrdersRequestModel", QStringLiteral("deleteWarpingOrder"), session,
                      "option? userId deviceType deviceId sessionToken company_id unit_id appVersion orderId",
                      {{"orderId", orderId}});
}

// module_id is a fixed text, so the caller supplies nothing but the session.
core::FormMap GetLatestSeriesCodeRequestModel::getMapData() const
{
    return core::form("GetLatestSeriesCodeRequestModel", QStringLiteral("getLatestSeriesCode"), session,
                      "option? userId deviceType deviceId sessionToken company_id unit_id module_id? appVersion",
                      {{"module_id", QStringLiteral("53")}});
}

// The empty last argument stands for the id a new order does not have yet.
core::FormMap CreateWarpingOrdersRequestModel::getMapData() const
{
    return order("CreateWarpingOrdersRequestModel", "createWarpingOrders",
                 "option? userId deviceType deviceId sessionToken company_id unit_id appVersion party_customer_id "
                 "quality_item_id ends panna_width meter_production pipe_qty pipe_meter_production center_tar_required "
                 "rates order_no order_date",
                 *this, QString());
}

// Differs from the create request in its names, in the order_id key and in passing the id of the
// order to change.
core::FormMap EditWarpingOrdersRequestModel::getMapData() const
{
    return order("EditWarpingOrdersRequestModel", "editWarpingOrders",
                 "option? userId deviceType deviceId sessionToken company_id unit_id appVersion party_customer_id "
                 "quality_item_id ends panna_width meter_production pipe_qty pipe_meter_production center_tar_required "
                 "rates order_no order_id order_date",
                 *this, orderId);
}

} // namespace warping
