#include "warpingCosting/WarpingCostingModels.h"

#include "core/api/FormKeys.h"

namespace warpingCosting {

using core::buildForm;
using core::FormMap;

namespace {

using namespace core::formKeys;

// The create and edit maps: the same keys in the same order, the edit adding the costing id.
FormMap costingForm(const QString &modelName, const QString &option, const core::Session &s,
                    const WarpingCostingValues &v, const QString *costingId)
{
    std::initializer_list<core::FormEntry> head{{kOption, option, false},
                                                {kUserId, s.userId},
                                                {kDeviceType, s.deviceType},
                                                {kDeviceId, s.deviceId},
                                                {kSessionToken, s.sessionToken},
                                                {kAppVersion, s.appVersion},
                                                {kCompanyId, s.companyId},
                                                {kUnitId, s.unitId},
                                                {QStringLiteral("item_id"), v.itemId},
                                                {QStringLiteral("tar_ends"), v.tarEnds},
                                                {QStringLiteral("meter"), v.meter},
                                                {QStringLiteral("denier"), v.denier},
                                                {QStringLiteral("weight"), v.weight},
                                                {QStringLiteral("job_charge_per_meter"), v.jobChargePerMeter},
                                                {QStringLiteral("logistic_expense"), v.logisticExpense},
                                                {QStringLiteral("logistic_expense_per_kg"), v.logisticExpensePerKg},
                                                {QStringLiteral("job_charge_per_meters"), v.jobChargePerMeters},
                                                {QStringLiteral("job_charge_per_kg"), v.jobChargePerKg},
                                                {QStringLiteral("split_majuri_per_kg"), v.splitMajuriPerKg},
                                                {QStringLiteral("mother_yarn_rate"), v.motherYarnRate},
                                                {QStringLiteral("mother_yarn_rate_input"), v.motherYarnRateInput},
                                                {QStringLiteral("total"), v.total},
                                                {QStringLiteral("gst_payable"), v.gstPayable},
                                                {QStringLiteral("padtar_after_gst"), v.padtarAfterGst},
                                                {QStringLiteral("sale_rate"), v.saleRate},
                                                {QStringLiteral("net_profit_yarn"), v.netProfitYarn},
                                                {QStringLiteral("sale_rate_input"), v.saleRateInput}};
    core::FormBuilder b(modelName);
    for (const core::FormEntry &e : head) {
        if (e.required)
            b.required(e.key, e.value);
        else
            b.add(e.key, e.value);
    }
    if (costingId)
        b.required(QStringLiteral("costingId"), *costingId);
    return b.build();
}

} // namespace

GetWarpingCostingListingArrData GetWarpingCostingListingArrData::fromMap(const QJsonObject &o)
{
    using R = GetWarpingCostingListingArrData;
    return core::readTextRow<R>(o, {{"costingId", &R::costingId},
                                    {"item_id", &R::itemId},
                                    {"tar_ends", &R::tarEnds},
                                    {"meter", &R::meter},
                                    {"denier", &R::denier},
                                    {"weight", &R::weight},
                                    {"job_charge_per_meter", &R::jobChargePerMeter},
                                    {"logistic_expense", &R::logisticExpense},
                                    {"logistic_expense_per_kg", &R::logisticExpensePerKg},
                                    {"job_charge_per_kg", &R::jobChargePerKg},
                                    {"split_majuri_per_kg", &R::splitMajuriPerKg},
                                    {"mother_yarn_rate", &R::motherYarnRate},
                                    {"mother_yarn_rate_input", &R::motherYarnRateInput},
                                    {"total", &R::total},
                                    {"gst_payable", &R::gstPayable},
                                    {"padtar_after_gst", &R::padtarAfterGst},
                                    {"sale_rate", &R::saleRate},
                                    {"sale_rate_input", &R::saleRateInput},
                                    {"net_profit_yarn", &R::netProfitYarn},
                                    {"item_name", &R::itemName}});
}

FormMap GetWarpingCostingListingRequestModel::getMapData() const
{
    const core::Session &s = session;
    return buildForm(QStringLiteral("GetWarpingCostingListingRequestModel"),
                     {{kOption, QStringLiteral("getWarpingCostingListing"), false},
                      {kUserId, s.userId},
                      {kDeviceType, s.deviceType},
                      {kDeviceId, s.deviceId},
                      {kSessionToken, s.sessionToken},
                      {QStringLiteral("page"), page},
                      {kCompanyId, s.companyId},
                      {kUnitId, s.unitId},
                      {kAppVersion, s.appVersion}});
}

FormMap DeleteWarpingCostingRequestModel::getMapData() const
{
    const core::Session &s = session;
    return buildForm(QStringLiteral("DeleteWarpingCostingRequestModel"),
                     {{kDeviceType, s.deviceType},
                      {kDeviceId, s.deviceId},
                      {kAppVersion, s.appVersion},
                      {kSessionToken, s.sessionToken},
                      {kUserId, s.userId},
                      {kOption, QStringLiteral("deleteWarpingCosting"), false},
                      {kUnitId, s.unitId},
                      {kCompanyId, s.companyId},
                      {QStringLiteral("costingId"), costingId}});
}

FormMap SaveWarpingCostingRequestModel::getMapData() const
{
    return costingForm(QStringLiteral("SaveWarpingCostingRequestModel"), QStringLiteral("createWarpingCosting"), session,
                       values, nullptr);
}

FormMap EditWarpingCostingRequestModel::getMapData() const
{
    return costingForm(QStringLiteral("EditWarpingCostingRequestModel"), QStringLiteral("editWarpingCosting"), session,
                       values, &costingId);
}

} // namespace warpingCosting
