/*
 * Translates between the service's texts and the item types: details answers are read into
 * records, and a filled form is turned into the values of a save, edit or delete request. For a
 * save, setForm copies the form's texts, formats its figures and notes the first one that is not
 * finite; getMapData then either refuses the request or hands the values and an ordered key list
 * to core::form. So setForm has to run before getMapData. The last functions pack a picker's
 * choice into a map and unpack it again.
 */
#include "items/ItemModels.h"

#include "core/api/JsonReaders.h"
#include "core/api/Logger.h"
#include "core/text/NumberText.h"
#include "items/ItemArithmetic.h"
#include "items/ItemFormState.h"

#include <cmath>

namespace items {

using core::FormMap;
using core::json::readText;

// ---- getItemDetails ----

FormMap GetItemDetailsRequestModel::getMapData() const
{
    return core::form("GetItemDetailsRequestModel", option, session,
                      "option deviceType deviceId userId sessionToken company_id itemId unit_id", {{"itemId", itemId}});
}

// Two keys are easily confused: shortageName carries the factor used in the figures, shortage the
// id that is sent back. The keys mix camel case and underscores and must match exactly, since JSON
// names are case-sensitive.
GetItemDetailsArrData GetItemDetailsArrData::fromMap(const QJsonObject &o)
{
    GetItemDetailsArrData d;
    d.itemId = readText(o, QStringLiteral("itemId"));
    d.itemName = readText(o, QStringLiteral("item_name"));
    d.ends = readText(o, QStringLiteral("ends"));
    d.cut = readText(o, QStringLiteral("cut"));
    d.shortageName = readText(o, QStringLiteral("shortageName"));
    d.shortage = readText(o, QStringLiteral("shortage"));
    d.yarnName = readText(o, QStringLiteral("yarn_name"));
    d.denier = readText(o, QStringLiteral("denier"));
    d.warpingCharges = readText(o, QStringLiteral("warping_charges"));
    d.yarnId = readText(o, QStringLiteral("yarn_id"));
    d.rate = readText(o, QStringLiteral("rate"));
    d.itemPrefix = readText(o, QStringLiteral("item_prefix"));
    d.shadeId = readText(o, QStringLiteral("shade_id"));
    d.shadeName = readText(o, QStringLiteral("shadeName"));
    d.colourId = readText(o, QStringLiteral("colour_id"));
    d.colourName = readText(o, QStringLiteral("colourName"));
    d.actualDenier = readText(o, QStringLiteral("actual_denier"));
    return d;
}

// Here shortage is the value stored with this row, which toJson sends back unchanged when an item
// is edited. The stored dcv and weight are sent again just for removed rows; live rows have theirs
// recalculated.
GetItemDetailsArrDataSet GetItemDetailsArrDataSet::fromMap(const QJsonObject &o)
{
    GetItemDetailsArrDataSet d;
    d.itemWeftDataId = readText(o, QStringLiteral("item_weft_data_id"));
    d.yarnId = readText(o, QStringLiteral("yarn_id"));
    d.pick = readText(o, QStringLiteral("pick"));
    d.denier = readText(o, QStringLiteral("denier"));
    d.width = readText(o, QStringLiteral("width"));
    d.shortage = readText(o, QStringLiteral("shortage"));
    d.rate = readText(o, QStringLiteral("rate"));
    d.dcv = readText(o, QStringLiteral("dcv"));
    d.weight = readText(o, QStringLiteral("weight"));
    d.feeder = readText(o, QStringLiteral("feeder"));
    d.yarnName = readText(o, QStringLiteral("yarn_name"));
    return d;
}

void GetItemDetailsResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    items = core::readRows<GetItemDetailsArrData>(arrData);
    // The weft rows are read from their own key of the answer, beside the item records in arrData.
    arrDataSet = core::readRows<GetItemDetailsArrDataSet>(core::json::readObjects(o, QStringLiteral("arrDataSet")));
}

// ---- saveItem and editItem ----

void ItemSaveValues::setForm(const ItemFormState &form)
{
    using core::NumberText::toFixed;
    namespace D = ItemArithmetic::Decimals;

    moduleId = form.moduleId;
    itemId = form.itemId;
    // Typed texts are trimmed here and in the lines below, while ids and values brought by a
    // picker are copied as they are.
    itemName = form.itemName.trimmed();
    yarnId = form.warpYarnId;
    ends = form.ends.trimmed();
    // A yarn has its denier in a field of its own; an item sends the denier that came with its
    // warp yarn.
    denier = form.isYarn() ? form.denier.trimmed() : form.warpYarnDenier;
    shortage = form.shortageId;
    rate = form.warpYarnRate;

    // The raw numbers are kept in variables because they are needed twice: for the formatted texts
    // and for the finite check at the end, which a formatted text could not serve.
    const double warpDcv = form.calculateDCVValue();
    const double warpWeight = form.calculateWeightValue();
    const double job = form.calculateJobCharges();
    const double final = form.calculateFinalDCV();
    dcv = toFixed(warpDcv, D::Sent);
    weight = toFixed(warpWeight, D::Sent);
    jobCharges = toFixed(job, D::JobChargesSent);
    finalDcv = toFixed(final, D::Sent);

    // The yarn form sends "2" and the item form "1"; the yarn master list asks for its records by
    // the same "2".
    itemBelongsTo = form.isYarn() ? QStringLiteral("2") : QStringLiteral("1");
    itemPrefix = form.itemPrefix.trimmed();
    jsonData = form.toJson();
    warpingCharges = form.warpingCharges.trimmed();
    // Where the form does not work with cuts, a cut left in the state is not sent.
    cut = form.worksWithCut() ? form.cut.trimmed() : QString();
    actualDenier = form.actualDenier.trimmed();
    shadeId = form.shadeId;
    colourId = form.colourId;

    // Clears the mark of an earlier call, so that values filled again from a corrected form are no
    // longer refused.
    nonFiniteKey.clear();
    bool rowsFinite = true;
    // A yarn sends no rows, as toJson returns an empty text for it, so its rows cannot block the
    // save.
    if (!form.isYarn()) {
        for (int i = 0; i < form.weftRows.size(); ++i)
            rowsFinite = rowsFinite && std::isfinite(form.calculateDCV(i)) && std::isfinite(form.calculateWeight(i));
    }
    // The order decides which key is reported: if job_charges and final_dcv are both infinite,
    // job_charges is named. The sum of the rows' DCVs has no entry of its own, because it is sent
    // just as part of final_dcv.
    const std::pair<const char *, bool> figures[] = {
        {"dcv", std::isfinite(warpDcv)},
        {"weight", std::isfinite(warpWeight)},
        {"job_charges", std::isfinite(job)},
        {"final_dcv", std::isfinite(final)},
        {"jsonData", rowsFinite},
    };
    for (const auto &[key, finite] : figures) {
        if (!finite) {
            nonFiniteKey = QLatin1String(key);
            break;
        }
    }
}

namespace {

// saveItem and editItem send the same values, in their own orders; a figure that is not a number
// refuses the form before any key.
FormMap itemForm(const char *modelName, const ItemSaveValues &v, const QString &option, const char *keys)
{
    // An infinite warp DCV, for example, gives "dcv is not a number", which is both logged and
    // carried by the refused form.
    if (!v.nonFiniteKey.isEmpty()) {
        const QString refusal = v.nonFiniteKey + QStringLiteral(" is not a number");
        core::Log::print(refusal);
        return FormMap::refused(refusal);
    }
    // Both requests get the same full set of values; the key list passed in differs. A new field
    // needs a pair here and its name in the lists of the requests that send it.
    return core::form(modelName, option, v.session, keys,
                      {{"item_name", v.itemName},
                       {"module_id", v.moduleId},
                       {"itemId", v.itemId},
                       {"yarn_id", v.yarnId},
                       {"ends", v.ends},
                       {"denier", v.denier},
                       {"shortage", v.shortage},
                       {"rate", v.rate},
                       {"dcv", v.dcv},
                       {"weight", v.weight},
                       {"job_charges", v.jobCharges},
                       {"final_dcv", v.finalDcv},
                       {"item_belongs_to", v.itemBelongsTo},
                       {"item_prefix", v.itemPrefix},
                       {"jsonData", v.jsonData},
                       {"warping_charges", v.warpingCharges},
                       {"cut", v.cut},
                       {"actual_denier", v.actualDenier},
                       {"shade_id", v.shadeId},
                       {"colour_id", v.colourId}});
}

} // namespace

// The key list has no itemId, although itemForm supplies one, since the record does not exist yet.
FormMap SaveItemRequestModel::getMapData() const
{
    return itemForm(
        "SaveItemRequestModel", *this, option,
        "option userId deviceType deviceId sessionToken item_name company_id appVersion module_id yarn_id? ends? "
        "denier? shortage? rate? dcv? weight? job_charges? final_dcv? item_belongs_to? item_prefix? jsonData? "
        "warping_charges? cut? unit_id actual_denier? shade_id? colour_id?");
}

// Unlike saveItem, this list names itemId, which tells the service which record to change.
FormMap EditItemNameRequestModel::getMapData() const
{
    return itemForm(
        "EditItemNameRequestModel", *this, option,
        "deviceType deviceId sessionToken userId option company_id item_name appVersion module_id itemId jsonData? "
        "item_belongs_to? yarn_id? ends? denier? shortage? rate? dcv? weight? job_charges? final_dcv? "
        "warping_charges? item_prefix? cut? unit_id actual_denier? shade_id? colour_id?");
}

// ---- deleteItemWeftData ----

FormMap DeleteItemWeftDataRequestModel::getMapData() const
{
    // The weft row's id goes together with the id of its item, so both must be set first.
    return core::form(
        "DeleteItemWeftDataRequestModel", option, session,
        "option? deviceType deviceId userId sessionToken appVersion company_id item_weft_data_id itemId unit_id",
        {{"item_weft_data_id", itemWeftDataId}, {"itemId", itemId}});
}

// ---- the choices the item pickers close with ----

QVariantMap PickedItem::toChoice() const
{
    // These keys must stay the same as those in fromChoice. rowIndex is stored as a number, the
    // other values as texts.
    return {{QStringLiteral("itemName"), itemName},     {QStringLiteral("itemId"), itemId},
            {QStringLiteral("totalPick"), totalPick},   {QStringLiteral("ends"), ends},
            {QStringLiteral("rowIndex"), rowIndex},     {QStringLiteral("serialNo"), serialNo},
            {QStringLiteral("itemPrefix"), itemPrefix}, {QStringLiteral("cut"), cut}};
}

// A key missing from the map gives an empty text, and a missing rowIndex gives 0, which cannot be
// told from the first row.
PickedItem PickedItem::fromChoice(const QVariantMap &m)
{
    const auto text = [&m](const char *key) { return m.value(QLatin1String(key)).toString(); };
    // The values are matched to the members of PickedItem by position. Most are texts, so two
    // swapped entries would still compile.
    return {text("itemName"),
            text("itemId"),
            text("totalPick"),
            text("ends"),
            m.value(QStringLiteral("rowIndex")).toInt(),
            text("serialNo"),
            text("itemPrefix"),
            text("cut")};
}

// The row index is handed back with the machine so that the opener knows which of its rows the
// answer is for.
QVariantMap machineChoice(const QString &name, const QString &machineId, int rowIndex)
{
    return {{QStringLiteral("name"), name},
            {QStringLiteral("machineId"), machineId},
            {QStringLiteral("rowIndex"), rowIndex}};
}

// Uses the same two key names as PickedItem::toChoice, so PickedItem::fromChoice can read this map
// too, with the other texts empty and row index 0.
QVariantMap itemChoice(const QString &itemName, const QString &itemId)
{
    return {{QStringLiteral("itemName"), itemName}, {QStringLiteral("itemId"), itemId}};
}

} // namespace items
