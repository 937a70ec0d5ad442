#include "rapier/RapierModels.h"

#include "core/api/JsonReaders.h"
#include "core/api/ReplyRows.h"
#include "core/costing/WeftRow.h"
#include "core/text/NumberText.h"

#include <cmath>

namespace rapier {

namespace {

using K = core::SessionKey;

QString fixed(const Figure &f, int decimals)
{
    return std::isfinite(f.value) ? Figure::fixedText(f.value, decimals) : QString();
}

RapierInputs trimmed(const RapierInputs &in)
{
    RapierInputs t = in; // the rows stay as typed
    for (const RapierInputs::Field &f : RapierInputs::fields())
        t.*f.text = (in.*f.text).trimmed();
    return t;
}

core::FormMap build(const RapierRequestFields &f, bool edit, const QString &rapierId)
{
    const RapierInputs in = trimmed(f.inputs);
    const RapierResult r = RapierCostChain::compute(in, edit);
    QStringList amounts;
    for (double cost : r.row_costs)
        amounts.append(core::NumberText::toShortest(cost));

    core::FormBuilder b{QString::fromLatin1(edit ? "EditRapierCostingRequestModel" : "CreateRapierRequestModel")};
    b.session(f.session, {K::DeviceType, K::DeviceId, K::AppVersion})
        .add(QStringLiteral("option"), QString::fromLatin1(edit ? "editRapier" : "createRaiper"))
        .session(f.session, {K::UserId, K::SessionToken})
        .add(QStringLiteral("description"), f.description.trimmed())
        .required(QStringLiteral("name"), f.name.trimmed())
        .required(QStringLiteral("machine_rpm"), in.machine_rpm)
        .required(QStringLiteral("running_rpm"), in.running_rpm)
        .required(QStringLiteral("mpd_pick"), fixed(r.mpd_pick, 5))
        .required(QStringLiteral("average_pick"), fixed(r.average_pick, 2))
        .required(QStringLiteral("per_day_mt_production"), fixed(r.per_day_mt_production, 7))
        .required(QStringLiteral("efficiency"), in.efficiency)
        .required(QStringLiteral("output_production"), fixed(r.output_production, 7))
        .required(QStringLiteral("warp_wt_end"), in.warp_wt_end)
        .required(QStringLiteral("warp_wt_denier"), in.warp_wt_denier)
        .required(QStringLiteral("warp_wt"), fixed(r.warp_wt, 5))
        .required(QStringLiteral("warp_wastage"), in.warp_wastage)
        .required(QStringLiteral("weft_wt"), fixed(r.weft_wt, 8))
        .required(QStringLiteral("total_wt"), fixed(r.total_wt, 8))
        .required(QStringLiteral("warp_yarn_rate"), in.warp_yarn_rate)
        .required(QStringLiteral("warp_amount"), fixed(r.warp_amount, 5))
        .required(QStringLiteral("warping_charges"), in.warping_charges)
        .required(QStringLiteral("warping_charges_amount"), fixed(r.warping_charges_amount, 5))
        .required(QStringLiteral("pick_charges_in_percent"), in.pick_charges_in_percent)
        .required(QStringLiteral("construction_charges"),
                  r.construction_charges.isFinite() ? Figure::formatDouble(r.construction_charges.value) : QString())
        .required(QStringLiteral("sub_total"), fixed(r.sub_total, 8))
        .add(QStringLiteral("expected_profit"), in.expected_profit)
        .required(QStringLiteral("profit_amount"), fixed(r.profit_amount, 9))
        .add(QStringLiteral("latitude"), QString::fromLatin1(edit ? "34543534" : "786786568"))
        .add(QStringLiteral("longitude"), QString::fromLatin1(edit ? "34543534" : "675576657"))
        .required(QStringLiteral("total_saree"), fixed(r.total_saree, 8))
        .required(QStringLiteral("cut"), in.cut)
        .required(QStringLiteral("saree_rate"), fixed(r.saree_rate, 7))
        .required(QStringLiteral("warp_panna"), in.warp_panna)
        .required(QStringLiteral("jsonWeftData"), core::toJson(in.rows, amounts));
    if (edit)
        b.required(QStringLiteral("rapierId"), rapierId);
    b.session(f.session, {K::CompanyId, K::UnitId});
    return b.build();
}

// deleteRapier and generateRapierPDF: one formula by its id.
core::FormMap byId(const char *model, const char *option, const core::Session &s, const QString &rapierId,
                   const QString &versionRefusal)
{
    core::FormBuilder b{QString::fromLatin1(model)};
    b.add(QStringLiteral("option"), QString::fromLatin1(option))
        .session(s, {K::UserId, K::DeviceType, K::DeviceId, K::SessionToken})
        .required(QStringLiteral("appVersion"), s.appVersion, versionRefusal)
        .required(QStringLiteral("rapierId"), rapierId)
        .session(s, {K::CompanyId, K::UnitId});
    return b.build();
}

QString text(const QJsonObject &o, const char *key)
{
    return core::json::readText(o, QString::fromLatin1(key));
}

} // namespace

core::FormMap GetRapierRequestModel::getMapData() const
{
    core::FormBuilder b{QStringLiteral("GetRapierRequestModel")};
    b.add(QStringLiteral("option"), QStringLiteral("getRapiers"))
        .session(session, {K::UserId, K::DeviceType, K::DeviceId, K::SessionToken})
        .required(QStringLiteral("appVersion"), session.appVersion, QStringLiteral("_appVersion"))
        .required(QStringLiteral("page"), page)
        .session(session, {K::CompanyId})
        .add(QStringLiteral("searchText"), searchText)
        .session(session, {K::UnitId});
    return b.build();
}

GetRapierArrData GetRapierArrData::fromMap(const QJsonObject &o)
{
    return {text(o, "rapierId"),        text(o, "name"),          text(o, "machine_rpm"),
            text(o, "expected_profit"), text(o, "profit_amount"), text(o, "total_saree")};
}

void GetRapierResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    rows = core::readRows<GetRapierArrData>(arrData);
}

core::FormMap CreateRapierRequestModel::getMapData() const
{
    return build(*this, false, {});
}

core::FormMap EditRapierCostingRequestModel::getMapData() const
{
    return build(*this, true, rapierId);
}

core::FormMap GetRapierDetailsRequestModel::getMapData() const
{
    core::FormBuilder b{QStringLiteral("GetRapierDetailsRequestModel")};
    b.session(session, {K::DeviceType, K::DeviceId})
        .add(QStringLiteral("option"), QStringLiteral("getRaiperDetails"))
        .session(session, {K::UserId, K::SessionToken})
        .required(QStringLiteral("rapierId"), rapierId)
        .session(session, {K::CompanyId, K::UnitId});
    return b.build();
}

GetRapierDetailsArrData GetRapierDetailsArrData::fromMap(const QJsonObject &o)
{
    GetRapierDetailsArrData d;
    d.name = text(o, "name");
    d.machine_rpm = text(o, "machine_rpm");
    d.running_rpm = text(o, "running_rpm");
    d.efficiency = text(o, "efficiency");
    d.warp_wt_end = text(o, "warp_wt_end");
    d.warp_wt_denier = text(o, "warp_wt_denier");
    d.warp_panna = text(o, "warp_panna");
    d.warp_wastage = text(o, "warp_wastage");
    d.warp_yarn_rate = text(o, "warp_yarn_rate");
    d.warping_charges = text(o, "warping_charges");
    d.pick_charges_in_percent = text(o, "pick_charges_in_percent");
    d.cut = text(o, "cut");
    d.expected_profit = text(o, "expected_profit");
    d.description = text(o, "description");
    return d;
}

GetRapierYarnRateArrData GetRapierYarnRateArrData::fromMap(const QJsonObject &o)
{
    return {text(o, "pick"), text(o, "denier"), text(o, "width"), text(o, "weft_item_total"),
            text(o, "weft_yarn_amount")};
}

void GetRapierDetailsResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    heads = core::readRows<GetRapierDetailsArrData>(arrData);
    yarnRates = core::readRows<GetRapierYarnRateArrData>(core::json::readObjects(o, QStringLiteral("arrDataYarRates")));
}

core::FormMap DeleteRapierRequestModel::getMap() const
{
    return byId("DeleteRapierRequestModel", "deleteRapier", session, rapierId, QStringLiteral("appVersion"));
}

core::FormMap GenerateRapierPdfRequestModel::getMapData() const
{
    return byId("GenerateRapierPdfRequestModel", "generateRapierPDF", session, rapierId, QStringLiteral("_appVersion"));
}

void GenerateRapierPdfResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    pdfURL = text(o, "pdfURL");
}

} // namespace rapier
