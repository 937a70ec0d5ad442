#include "items/ItemModels.h"

#include "core/api/JsonReaders.h"
#include "core/api/Logger.h"
#include "core/text/NumberText.h"
#include "items/ItemArithmetic.h"
#include "items/ItemFormState.h"

#include <cmath>

namespace items {

using core::FormBuilder;
using core::FormMap;
using core::json::readText;
using K = core::SessionKey;

FormMap optionForm(const QString &modelName, const QString &option, const ItemSession &session,
                   std::initializer_list<K> sessionKeys, std::initializer_list<FormField> fields)
{
    FormBuilder form(modelName);
    form.add(QStringLiteral("option"), option).session(session, sessionKeys);
    for (const FormField &f : fields) {
        if (f.required)
            form.required(f.key, f.value);
        else
            form.add(f.key, f.value);
    }
    return form.session(session, {K::UnitId}).build();
}

FormMap deleteForm(const QString &modelName, const QString &option, const ItemSession &session, const QString &idKey,
                   const QString &id)
{
    return optionForm(modelName, option, session,
                      {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::AppVersion, K::CompanyId},
                      {{idKey, id, true}});
}

// ---- getItemDetails ----

FormMap GetItemDetailsRequestModel::getMapData() const
{
    return FormBuilder(QStringLiteral("GetItemDetailsRequestModel"))
        .required(QStringLiteral("option"), option)
        .session(session, {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::CompanyId})
        .required(QStringLiteral("itemId"), itemId)
        .session(session, {K::UnitId})
        .build();
}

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
    arrDataSet = core::readRows<GetItemDetailsArrDataSet>(core::json::readObjects(o, QStringLiteral("arrDataSet")));
}

// ---- saveItem and editItem ----

void ItemSaveValues::setForm(const ItemFormState &form)
{
    using core::NumberText::toFixed;
    namespace D = ItemArithmetic::Decimals;

    moduleId = form.moduleId;
    itemId = form.itemId;
    itemName = form.itemName.trimmed();
    yarnId = form.warpYarnId;
    ends = form.ends.trimmed();
    denier = form.isYarn() ? form.denier.trimmed() : form.warpYarnDenier;
    shortage = form.shortageId;
    rate = form.warpYarnRate;

    const double warpDcv = form.calculateDCVValue();
    const double warpWeight = form.calculateWeightValue();
    const double job = form.calculateJobCharges();
    const double final = form.calculateFinalDCV();
    dcv = toFixed(warpDcv, D::Sent);
    weight = toFixed(warpWeight, D::Sent);
    jobCharges = toFixed(job, D::JobChargesSent);
    finalDcv = toFixed(final, D::Sent);

    itemBelongsTo = form.isYarn() ? QStringLiteral("2") : QStringLiteral("1");
    itemPrefix = form.itemPrefix.trimmed();
    jsonData = form.toJson();
    warpingCharges = form.warpingCharges.trimmed();
    cut = form.worksWithCut() ? form.cut.trimmed() : QString();
    actualDenier = form.actualDenier.trimmed();
    shadeId = form.shadeId;
    colourId = form.colourId;

    nonFiniteKey.clear();
    bool rowsFinite = true;
    if (!form.isYarn()) {
        for (int i = 0; i < form.weftRows.size(); ++i)
            rowsFinite = rowsFinite && std::isfinite(form.calculateDCV(i)) && std::isfinite(form.calculateWeight(i));
    }
    const std::pair<const char *, bool> figures[] = {
        {"dcv", std::isfinite(warpDcv)},      {"weight", std::isfinite(warpWeight)},
        {"job_charges", std::isfinite(job)},  {"final_dcv", std::isfinite(final)},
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

// One key of a save's form: a session field, "option", or a value of the form.
struct Key
{
    const char *name;               // none for a session field
    QString ItemSaveValues::*value; // none for "option" and the session fields
    bool required;
    K sessionKey = K::DeviceType;
};

constexpr Key session(K k)
{
    return {nullptr, nullptr, true, k};
}

using V = ItemSaveValues;

const Key saveKeys[] = {
    {"option", nullptr, true},
    session(K::UserId),
    session(K::DeviceType),
    session(K::DeviceId),
    session(K::SessionToken),
    {"item_name", &V::itemName, true},
    session(K::CompanyId),
    session(K::AppVersion),
    {"module_id", &V::moduleId, true},
    {"yarn_id", &V::yarnId, false},
    {"ends", &V::ends, false},
    {"denier", &V::denier, false},
    {"shortage", &V::shortage, false},
    {"rate", &V::rate, false},
    {"dcv", &V::dcv, false},
    {"weight", &V::weight, false},
    {"job_charges", &V::jobCharges, false},
    {"final_dcv", &V::finalDcv, false},
    {"item_belongs_to", &V::itemBelongsTo, false},
    {"item_prefix", &V::itemPrefix, false},
    {"jsonData", &V::jsonData, false},
    {"warping_charges", &V::warpingCharges, false},
    {"cut", &V::cut, false},
    session(K::UnitId),
    {"actual_denier", &V::actualDenier, false},
    {"shade_id", &V::shadeId, false},
    {"colour_id", &V::colourId, false},
};

const Key editKeys[] = {
    session(K::DeviceType),
    session(K::DeviceId),
    session(K::SessionToken),
    session(K::UserId),
    {"option", nullptr, true},
    session(K::CompanyId),
    {"item_name", &V::itemName, true},
    session(K::AppVersion),
    {"module_id", &V::moduleId, true},
    {"itemId", &V::itemId, true},
    {"jsonData", &V::jsonData, false},
    {"item_belongs_to", &V::itemBelongsTo, false},
    {"yarn_id", &V::yarnId, false},
    {"ends", &V::ends, false},
    {"denier", &V::denier, false},
    {"shortage", &V::shortage, false},
    {"rate", &V::rate, false},
    {"dcv", &V::dcv, false},
    {"weight", &V::weight, false},
    {"job_charges", &V::jobCharges, false},
    {"final_dcv", &V::finalDcv, false},
    {"warping_charges", &V::warpingCharges, false},
    {"item_prefix", &V::itemPrefix, false},
    {"cut", &V::cut, false},
    session(K::UnitId),
    {"actual_denier", &V::actualDenier, false},
    {"shade_id", &V::shadeId, false},
    {"colour_id", &V::colourId, false},
};

template<std::size_t N>
FormMap buildItemForm(const ItemSaveValues &v, const QString &option, const Key (&keys)[N], const QString &modelName)
{
    if (!v.nonFiniteKey.isEmpty()) {
        const QString refusal = v.nonFiniteKey + QStringLiteral(" is not a number");
        core::Log::print(refusal);
        return FormMap::refused(refusal);
    }
    FormBuilder form(modelName);
    for (const Key &k : keys) {
        if (!k.name) {
            form.session(v.session, {k.sessionKey});
            continue;
        }
        const QLatin1String name(k.name);
        const QString value = k.value ? v.*(k.value) : option;
        if (k.required)
            form.required(name, value);
        else
            form.add(name, value);
    }
    return form.build();
}

} // namespace

FormMap SaveItemRequestModel::getMapData() const
{
    return buildItemForm(*this, option, saveKeys, QStringLiteral("SaveItemRequestModel"));
}

FormMap EditItemNameRequestModel::getMapData() const
{
    return buildItemForm(*this, option, editKeys, QStringLiteral("EditItemNameRequestModel"));
}

// ---- deleteItemWeftData ----

FormMap DeleteItemWeftDataRequestModel::getMapData() const
{
    return optionForm(QStringLiteral("DeleteItemWeftDataRequestModel"), option, session,
                      {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::AppVersion, K::CompanyId},
                      {{QStringLiteral("item_weft_data_id"), itemWeftDataId, true}, {QStringLiteral("itemId"), itemId, true}});
}

// ---- the choices the item pickers close with ----

QVariantMap PickedItem::toChoice() const
{
    return {{QStringLiteral("itemName"), itemName},     {QStringLiteral("itemId"), itemId},
            {QStringLiteral("totalPick"), totalPick},   {QStringLiteral("ends"), ends},
            {QStringLiteral("rowIndex"), rowIndex},     {QStringLiteral("serialNo"), serialNo},
            {QStringLiteral("itemPrefix"), itemPrefix}, {QStringLiteral("cut"), cut}};
}

PickedItem PickedItem::fromChoice(const QVariantMap &m)
{
    const auto text = [&m](const char *key) { return m.value(QLatin1String(key)).toString(); };
    return {text("itemName"), text("itemId"),     text("totalPick"),  text("ends"),
            m.value(QStringLiteral("rowIndex")).toInt(), text("serialNo"), text("itemPrefix"), text("cut")};
}

QVariantMap machineChoice(const QString &name, const QString &machineId, int rowIndex)
{
    return {{QStringLiteral("name"), name}, {QStringLiteral("machineId"), machineId}, {QStringLiteral("rowIndex"), rowIndex}};
}

QVariantMap itemChoice(const QString &itemName, const QString &itemId)
{
    return {{QStringLiteral("itemName"), itemName}, {QStringLiteral("itemId"), itemId}};
}

} // namespace items
