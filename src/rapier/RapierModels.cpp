/*
 * Turns the rapier feature's requests into form maps and its replies into structs of texts. The
 * create and edit saves share build(), which trims the typed inputs, runs RapierCostChain over
 * them and puts inputs and figures into one map. The requests that list, fetch, delete or make a
 * PDF add an id, or a page and a search text, to the session. Replies go the other way: the
 * envelope is read first where there is one, then the rows or fields are picked out by key.
 */
#include "rapier/RapierModels.h"

#include "core/api/JsonReaders.h"
#include "core/api/ReplyRows.h"
#include "core/costing/ChainTerm.h"
#include "core/costing/WeftRow.h"
#include "core/text/NumberText.h"

#include <cmath>

namespace rapier {

namespace {

// A NaN or infinite figure becomes an empty text, so the words "nan" or "inf" never reach the form
// map from here.
QString fixed(const Figure &f, int decimals)
{
    return std::isfinite(f.value) ? Figure::fixedText(f.value, decimals) : QString();
}

// createRaiper and editRapier: the typed inputs, trimmed, with the figures worked out from them.
core::FormMap build(const char *model, const char *option, const char *keys, const RapierRequestFields &f, bool edit,
                    const QString &rapierId)
{
    // The same trimmed copy feeds the chain and the pairs below, so the figures belong to the very
    // texts sent with them. Taking a head field from f.inputs further down would send its blanks
    // as typed.
    const RapierInputs in = core::chain::trimmedNumbers(f.inputs);
    // The edit flag goes into the chain too, so the figures have to be worked out with the flag of
    // the request they are sent in.
    const RapierResult r = RapierCostChain::compute(in, edit);
    // One amount text per row cost, in the order of row_costs. toJson gets this list beside
    // in.rows, so the two have to stay in step.
    QStringList amounts;
    for (double cost : r.row_costs)
        amounts.append(core::NumberText::toShortest(cost));
    // Both saves hand over the same pairs; for a create, rapierId is empty and its key list does
    // not name it. The decimals are set here field by field, 2 for average_pick and 9 for
    // profit_amount for instance, and do not come from RapierFormulaVariant. construction_charges
    // has no set number of decimals, so it makes its own test for a finite value instead of going
    // through fixed().
    return core::form(
        model, QString::fromLatin1(option), f.session, keys,
        {{"description", f.description.trimmed()},
         {"name", f.name.trimmed()},
         {"machine_rpm", in.machine_rpm},
         {"running_rpm", in.running_rpm},
         {"mpd_pick", fixed(r.mpd_pick, 5)},
         {"average_pick", fixed(r.average_pick, 2)},
         {"per_day_mt_production", fixed(r.per_day_mt_production, 7)},
         {"efficiency", in.efficiency},
         {"output_production", fixed(r.output_production, 7)},
         {"warp_wt_end", in.warp_wt_end},
         {"warp_wt_denier", in.warp_wt_denier},
         {"warp_wt", fixed(r.warp_wt, 5)},
         {"warp_wastage", in.warp_wastage},
         {"weft_wt", fixed(r.weft_wt, 8)},
         {"total_wt", fixed(r.total_wt, 8)},
         {"warp_yarn_rate", in.warp_yarn_rate},
         {"warp_amount", fixed(r.warp_amount, 5)},
         {"warping_charges", in.warping_charges},
         {"warping_charges_amount", fixed(r.warping_charges_amount, 5)},
         {"pick_charges_in_percent", in.pick_charges_in_percent},
         {"construction_charges",
          r.construction_charges.isFinite() ? Figure::formatDouble(r.construction_charges.value) : QString()},
         {"sub_total", fixed(r.sub_total, 8)},
         {"expected_profit", in.expected_profit},
         {"profit_amount", fixed(r.profit_amount, 9)},
         {"latitude", QString::fromLatin1(edit ? "34543534" : "786786568")},
         {"longitude", QString::fromLatin1(edit ? "34543534" : "675576657")},
         {"total_saree", fixed(r.total_saree, 8)},
         {"cut", in.cut},
         {"saree_rate", fixed(r.saree_rate, 7)},
         {"warp_panna", in.warp_panna},
         {"jsonWeftData", core::toJson(in.rows, amounts)},
         {"rapierId", rapierId}});
}

QString text(const QJsonObject &o, const char *key)
{
    return core::json::readText(o, QString::fromLatin1(key));
}

} // namespace

core::FormMap GetRapierRequestModel::getMapData() const
{
    return core::form(
        "GetRapierRequestModel", QStringLiteral("getRapiers"), session,
        "option? userId deviceType deviceId sessionToken appVersion(_appVersion) page company_id searchText? unit_id",
        {{"page", page}, {"searchText", searchText}});
}

GetRapierArrData GetRapierArrData::fromMap(const QJsonObject &o)
{
    // The braces fill the struct by position. The members are all QString, so a swapped pair would
    // still compile and show one field under another's name: keep this order equal to the
    // declaration.
    return {text(o, "rapierId"),        text(o, "name"),          text(o, "machine_rpm"),
            text(o, "expected_profit"), text(o, "profit_amount"), text(o, "total_saree")};
}

core::FormMap CreateRapierRequestModel::getMapData() const
{
    // The option is spelled "createRaiper" here but "editRapier" for the edit, and both go out
    // exactly as written.
    return build(
        "CreateRapierRequestModel", "createRaiper",
        "deviceType deviceId appVersion option? userId sessionToken description? name machine_rpm running_rpm "
        "mpd_pick average_pick per_day_mt_production efficiency output_production warp_wt_end warp_wt_denier "
        "warp_wt warp_wastage weft_wt total_wt warp_yarn_rate warp_amount warping_charges warping_charges_amount "
        "pick_charges_in_percent construction_charges sub_total expected_profit? profit_amount latitude? "
        "longitude? total_saree cut saree_rate warp_panna jsonWeftData company_id unit_id",
        *this, false, {});
}

core::FormMap EditRapierCostingRequestModel::getMapData() const
{
    // Differs from the create in three ways: the edit flag is true, the stored formula's id is
    // passed on, and the key list names rapierId after jsonWeftData.
    return build(
        "EditRapierCostingRequestModel", "editRapier",
        "deviceType deviceId appVersion option? userId sessionToken description? name machine_rpm running_rpm "
        "mpd_pick average_pick per_day_mt_production efficiency output_production warp_wt_end warp_wt_denier "
        "warp_wt warp_wastage weft_wt total_wt warp_yarn_rate warp_amount warping_charges warping_charges_amount "
        "pick_charges_in_percent construction_charges sub_total expected_profit? profit_amount latitude? "
        "longitude? total_saree cut saree_rate warp_panna jsonWeftData rapierId company_id unit_id",
        *this, true, rapierId);
}

core::FormMap GetRapierDetailsRequestModel::getMapData() const
{
    return core::form("GetRapierDetailsRequestModel", QStringLiteral("getRaiperDetails"), session,
                      "deviceType deviceId option? userId sessionToken rapierId company_id unit_id",
                      {{"rapierId", rapierId}});
}

GetRapierDetailsArrData GetRapierDetailsArrData::fromMap(const QJsonObject &o)
{
    // Takes the typed inputs, the name and the description. Derived figures such as sub_total or
    // saree_rate are not read back, since they are worked out again from these texts.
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
    // Filled by position like the listing card, so the order has to match the declaration, on
    // which row() also builds.
    return {text(o, "pick"), text(o, "denier"), text(o, "width"), text(o, "weft_item_total"),
            text(o, "weft_yarn_amount")};
}

void GetRapierDetailsResponseModel::fromMap(const QJsonObject &o)
{
    // Has to come before the heads are read: they are taken from arrData, a member of the
    // envelope.
    readEnvelope(o);
    heads = core::readRows<GetRapierDetailsArrData>(arrData);
    // The weft rows are not part of arrData. They sit in an array of their own, found only under
    // this exact spelling of the key.
    yarnRates = core::readRows<GetRapierYarnRateArrData>(core::json::readObjects(o, QStringLiteral("arrDataYarRates")));
}

// Named getMap, unlike the getMapData of the other requests here, so code written for one name
// does not fit the other.
core::FormMap DeleteRapierRequestModel::getMap() const
{
    return core::form("DeleteRapierRequestModel", QStringLiteral("deleteRapier"), session,
                      "option? userId deviceType deviceId sessionToken appVersion rapierId company_id unit_id",
                      {{"rapierId", rapierId}});
}

core::FormMap GenerateRapierPdfRequestModel::getMapData() const
{
    return core::form(
               "GenerateRapierPdfRequestModel", QStringLiteral("generateRapierPDF"), session,
               "option? userId deviceType deviceId sessionToken appVersion(_appVersion) rapierId company_id unit_id",
               {{"rapierId", rapierId}})
        .asRead(); // a file made for download
}

void GenerateRapierPdfResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    // The link is read from the top level of the reply, not from a row of arrData.
    pdfURL = text(o, "pdfURL");
}

} // namespace rapier
