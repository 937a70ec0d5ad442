#include "warping/WarpingModels.h"

#include "core/api/JsonReaders.h"
#include "core/text/NumberText.h"

#include <cmath>

namespace warping {

namespace {

using K = core::SessionKey;

QString text(const QJsonObject &o, const char *key)
{
    return core::json::readText(o, QString::fromLatin1(key));
}

// A sent figure: the shortest text; one that is not finite is left empty, which refuses the form.
QString figure(double v)
{
    return std::isfinite(v) ? core::NumberText::toShortest(v) : QString();
}

core::FormMap formula(const WarpingFormulaRequestFields &f, const UpdateWarpingRequestModel *update)
{
    WarpingInputs in = f.inputs;
    in.weight = in.weight.trimmed();
    in.denier = in.denier.trimmed();
    in.real = in.real.trimmed();
    const WarpingResult r = calculate(in);
    core::FormBuilder b{QString::fromLatin1(update ? "UpdateWarpingRequestModel" : "CreateWarpingFormulaRequestModel")};
    b.session(f.session, {K::DeviceType, K::DeviceId, K::AppVersion})
        .add(QStringLiteral("option"), QString::fromLatin1(update ? "updateWarpingFormula" : "createWarpingFormula"))
        .session(f.session, {K::UserId, K::SessionToken})
        .add(QStringLiteral("description"), f.description.trimmed())
        .add(QStringLiteral("name"), QString())
        .required(QStringLiteral("weight"), in.weight)
        .required(QStringLiteral("denier"), in.denier)
        .required(QStringLiteral("total"), figure(r.totalWeight))
        .required(QStringLiteral("total_balance"), figure(r.balanceWeight))
        .required(QStringLiteral("total_real"), in.real)
        .required(QStringLiteral("sort_goods"), figure(r.sortGoods))
        .required(QStringLiteral("total_hidden_one"), figure(r.firstHiddenValue))
        .required(QStringLiteral("total_hidden_two"), figure(r.secondHiddenValue))
        .required(QStringLiteral("total_denier"), figure(r.finalDenier))
        .add(QStringLiteral("party"), QString())
        .session(f.session, {K::CompanyId});
    if (update)
        b.required(QStringLiteral("warping_formula_id"), update->warpingFormulaId);
    b.required(QStringLiteral("warping_date"), f.warpingDate)
        .add(QStringLiteral("serial_number"), update ? f.serialNumberId : QString())
        .add(QStringLiteral("party_lot"), QString())
        .required(QStringLiteral("jsonWeftData"), update ? toJson(in, update->stored) : toJson(in))
        .add(QStringLiteral("yarn_quality_id"), f.yarnQualityId)
        .add(QStringLiteral("serial_number_id"), f.serialNumberId)
        .add(QStringLiteral("lot_number_id"), f.lotNumberId)
        .add(QStringLiteral("party_id"), f.partyId)
        .session(f.session, {K::UnitId})
        .add(QStringLiteral("warping_order_id"), f.warpingOrderId);
    return b.build();
}

// The session in the order of the list operations.
core::FormBuilder &listSession(core::FormBuilder &b, const core::Session &s)
{
    return b.session(s, {K::UserId, K::DeviceType, K::DeviceId, K::SessionToken, K::CompanyId, K::UnitId,
                         K::AppVersion});
}

core::FormMap order(const char *model, const char *option, const WarpingOrderFields &f, const QString *orderId)
{
    core::FormBuilder b{QString::fromLatin1(model)};
    b.add(QStringLiteral("option"), QString::fromLatin1(option));
    listSession(b, f.session)
        .required(QStringLiteral("party_customer_id"), f.partyId)
        .required(QStringLiteral("quality_item_id"), f.itemId)
        .required(QStringLiteral("ends"), f.ends.trimmed())
        .required(QStringLiteral("panna_width"), f.pannaWidth.trimmed())
        .required(QStringLiteral("meter_production"), f.meter.trimmed())
        .required(QStringLiteral("pipe_qty"), f.pipeQty.trimmed())
        .required(QStringLiteral("pipe_meter_production"), f.pipeMeter.trimmed())
        .required(QStringLiteral("center_tar_required"), f.centerTarRequired)
        .required(QStringLiteral("rates"), f.rates.trimmed())
        .required(QStringLiteral("order_no"), f.orderNo);
    if (orderId)
        b.required(QStringLiteral("order_id"), *orderId);
    b.required(QStringLiteral("order_date"), f.orderDate);
    return b.build();
}

} // namespace

core::FormMap CreateWarpingFormulaRequestModel::getMapData() const
{
    return formula(*this, nullptr);
}

core::FormMap UpdateWarpingRequestModel::getMapData() const
{
    return formula(*this, this);
}

core::FormMap GetWarpingFormulaDetailsRequestModel::getMapData() const
{
    core::FormBuilder b{QStringLiteral("GetWarpingFormulaDetailsRequestModel")};
    b.session(session, {K::DeviceType, K::DeviceId, K::AppVersion})
        .add(QStringLiteral("option"), QStringLiteral("getWarpingFormulaDetails"))
        .session(session, {K::UserId, K::SessionToken, K::CompanyId})
        .required(QStringLiteral("warping_formula_id"), warpingFormulaId)
        .session(session, {K::UnitId});
    return b.build();
}

core::FormMap DeleteWarpingFormulaItemRequestModel::getMap() const
{
    core::FormBuilder b{QStringLiteral("DeleteWarpingFormulaItemRequestModel")};
    b.add(QStringLiteral("option"), QStringLiteral("deleteWarpingFormulaItem"))
        .session(session, {K::UserId, K::DeviceType, K::DeviceId, K::SessionToken, K::AppVersion})
        .required(QStringLiteral("warping_formula_id"), warpingFormulaId)
        .required(QStringLiteral("warping_formulas_item_id"), rowId)
        .session(session, {K::CompanyId, K::UnitId});
    return b.build();
}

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

void GetWarpingFormulaDetailsResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    heads = core::readRows<GetWarpingFormulaDetailsArrData>(arrData);
    warpingItems =
        core::readRows<GetWarpingDetailItemsArrData>(core::json::readObjects(o, QStringLiteral("warpingItems")));
}

core::FormMap WarpingOrdersListingRequestModel::getMapData() const
{
    core::FormBuilder b{QStringLiteral("WarpingOrdersListingRequestModel")};
    b.add(QStringLiteral("option"), QStringLiteral("getWarpingOrderNos"));
    listSession(b, session);
    return b.build();
}

core::FormMap GetAllYarnStocksForDDRequestModel::getMapData() const
{
    core::FormBuilder b{QStringLiteral("GetAllYarnStocksForDDRequestModel")};
    b.add(QStringLiteral("option"), QStringLiteral("getYarnStocksForDD"))
        .session(session, {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::CompanyId, K::AppVersion,
                           K::UnitId});
    return b.build();
}

WarpingOrdersListingArrData WarpingOrdersListingArrData::fromMap(const QJsonObject &o)
{
    return {text(o, "orderId"), text(o, "order_no"), text(o, "pipe_qty")};
}

GetAllYarnStocksForDDArrData GetAllYarnStocksForDDArrData::fromMap(const QJsonObject &o)
{
    return {text(o, "yarn_id"),    text(o, "yarn_name"), text(o, "denier"),
            text(o, "avgRates"),   text(o, "lot_number"), text(o, "lotname")};
}

GetWarpingOrdersListingArrData GetWarpingOrdersListingArrData::fromMap(const QJsonObject &o)
{
    using R = GetWarpingOrdersListingArrData;
    return core::readTextRow<R>(o, {{"orderId", &R::orderId},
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

void GetLatestSeriesCodeResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    code = text(o, "code");
}

core::FormMap GetWarpingOrdersRequestModel::getMapData() const
{
    core::FormBuilder b{QStringLiteral("GetWarpingOrdersRequestModel")};
    b.add(QStringLiteral("option"), QStringLiteral("getWarpingOrders"));
    listSession(b, session).required(QStringLiteral("page"), page, QStringLiteral("Page"));
    return b.build();
}

core::FormMap DeleteWarpingOrdersRequestModel::getMapData() const
{
    core::FormBuilder b{QStringLiteral("DeleteWarpingOrdersRequestModel")};
    b.add(QStringLiteral("option"), QStringLiteral("deleteWarpingOrder"));
    listSession(b, session).required(QStringLiteral("orderId"), orderId);
    return b.build();
}

core::FormMap GetLatestSeriesCodeRequestModel::getMapData() const
{
    core::FormBuilder b{QStringLiteral("GetLatestSeriesCodeRequestModel")};
    b.add(QStringLiteral("option"), QStringLiteral("getLatestSeriesCode"))
        .session(session, {K::UserId, K::DeviceType, K::DeviceId, K::SessionToken, K::CompanyId, K::UnitId})
        .add(QStringLiteral("module_id"), QStringLiteral("53"))
        .session(session, {K::AppVersion});
    return b.build();
}

core::FormMap CreateWarpingOrdersRequestModel::getMapData() const
{
    return order("CreateWarpingOrdersRequestModel", "createWarpingOrders", *this, nullptr);
}

core::FormMap EditWarpingOrdersRequestModel::getMapData() const
{
    return order("EditWarpingOrdersRequestModel", "editWarpingOrders", *this, &orderId);
}

} // namespace warping
