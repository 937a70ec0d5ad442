#include "formula/FormulaListingModels.h"

#include "core/api/JsonReaders.h"

namespace formula {

using core::FormBuilder;
using core::Session;
using core::json::readText;

namespace {

QString t(const QJsonObject &o, const char *key) { return readText(o, QString::fromLatin1(key)); }

bool isWarping(FormulaKind kind) { return kind == FormulaKind::Warping || kind == FormulaKind::UnitWarping; }

} // namespace

GetWarpingItemsArrData GetWarpingItemsArrData::fromMap(const QJsonObject &o)
{
    return {t(o, "warping_formula_id"), t(o, "warping_formulas_item_id"), t(o, "ends"), t(o, "denier"),
            t(o, "meter_production"), t(o, "col1"), t(o, "col2")};
}

GetWarpingArrData GetWarpingArrData::fromMap(const QJsonObject &o)
{
    GetWarpingArrData r;
    r.warping_formula_id = t(o, "warping_formula_id");
    t(o, "name");
    r.party = t(o, "party");
    r.weight = t(o, "weight");
    r.denier = t(o, "denier");
    r.total_denier = t(o, "total_denier");
    r.warping_date = t(o, "warping_date");
    r.serial_number = t(o, "serial_number");
    r.party_lot = t(o, "party_lot");
    r.total_balance = t(o, "total_balance");
    r.warping_order_id = t(o, "warping_order_id");
    r.order_no = t(o, "order_no");
    for (const QJsonObject &item : core::json::readObjects(o, QStringLiteral("warpingItems")))
        r.warpingItems << GetWarpingItemsArrData::fromMap(item);
    return r;
}

GetMultipleFormulaArrData GetMultipleFormulaArrData::fromMap(const QJsonObject &o)
{
    return {t(o, "formulaId"), t(o, "name"), t(o, "machine_rpm"), t(o, "expected_profit"), t(o, "profit_amount"),
            t(o, "sale_rate")};
}

FormulaRow formulaRow(FormulaKind kind, const QJsonObject &o)
{
    using Look = CardText::Look;
    FormulaRow row;
    row.raw = o;
    if (isWarping(kind)) {
        const GetWarpingArrData w = GetWarpingArrData::fromMap(o);
        row.id = w.warping_formula_id;
        row.orderId = w.warping_order_id;
        row.orderNo = w.order_no;
        row.lines = {{{QStringLiteral("Date: "), w.warping_date}, {QStringLiteral("Serial Number: "), w.serial_number}},
                     {{QStringLiteral("Party: "), w.party}},
                     {{QStringLiteral("Lot Number: "), w.party_lot}, {QStringLiteral("Weight: "), w.weight, Look::Wraps}},
                     {{QStringLiteral("Balance Weight: "), w.total_balance, Look::Scrolls}},
                     {{QStringLiteral("Denier: "), w.denier, Look::Scrolls}},
                     {{QStringLiteral("Total Denier: "), w.total_denier, Look::Wraps}}};
        if (kind == FormulaKind::UnitWarping)
            row.lines.prepend({{QStringLiteral("Order Number"), w.order_no, Look::Heading}});
        return row;
    }
    const GetMultipleFormulaArrData m = GetMultipleFormulaArrData::fromMap(o);
    row.id = m.formulaId;
    row.lines = {{{QString(), m.name, Look::Title}, {QStringLiteral("Machine RPM: "), m.machine_rpm, Look::Scrolls}},
                 {{QStringLiteral("Sale Rate: "), m.sale_rate}},
                 {{QStringLiteral("Expected Profit: "), m.expected_profit}},
                 {{QStringLiteral("Profit Amount: "), m.profit_amount}}};
    return row;
}

void FormulaListResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    // The kind is not in the reply: a row is a warping row when it names a warping formula.
    // Each row is read here for its checks only; the listing reads it again for its own kind.
    rows.clear();
    rows.reserve(arrData.size());
    for (const QJsonObject &r : arrData) {
        formulaRow(r.contains(QStringLiteral("warping_formula_id")) || r.contains(QStringLiteral("warpingItems"))
                       ? FormulaKind::Warping
                       : FormulaKind::General,
                   r);
        FormulaRow row;
        row.raw = r;
        rows << row;
    }
}

void GenerateGeneralMachinePdfResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    pdfURL = readText(o, QStringLiteral("pdfURL"));
}

core::FormMap listForm(FormulaKind kind, const Session &s, int page, const QString &searchText)
{
    const std::initializer_list<core::FormValue> own{{"page", QString::number(page)}, {"searchText", searchText}};
    switch (kind) {
    case FormulaKind::General:
        return core::form("GetHomeListingRequestModel", "getFormulaData", s,
                          "option? userId deviceType deviceId page? sessionToken appVersion(_appVersion) company_id "
                          "searchText? unit_id",
                          own);
    case FormulaKind::Multiple:
        return core::form("GetMultipleFormulaRequestModel", "getMultipleFormulaData", s,
                          "option? userId deviceType deviceId sessionToken appVersion(_appVersion) company_id page "
                          "searchText? unit_id",
                          own);
    case FormulaKind::Warping:
    case FormulaKind::UnitWarping:
    case FormulaKind::Rapier: // its own area builds its forms
        break;
    }
    return core::form("GetWarpingFormulaRequestModel", "getWarpingFormulaListing", s,
                      "option? sessionToken deviceType deviceId appVersion userId company_id page searchText? unit_id",
                      own);
}

core::FormMap deleteForm(FormulaKind kind, const Session &s, const QString &id)
{
    if (kind == FormulaKind::General)
        return core::form("DeleteFormulaRequestModel", "deleteFormula", s,
                          "option? userId deviceType deviceId sessionToken company_id formulaId unit_id",
                          {{"formulaId", id}});
    if (isWarping(kind))
        return core::form("DeleteWarpingFormulaRequestModel", "deleteWarpingFormula", s,
                          "option? userId deviceType deviceId sessionToken appVersion warping_formula_id company_id "
                          "unit_id",
                          {{"warping_formula_id", id}});
    return core::form("DeleteMultipleFormulaRequestModel", "deleteFormulaMultiple", s,
                      "option? userId deviceType deviceId sessionToken appVersion formulaId company_id unit_id",
                      {{"formulaId", id}});
}

core::FormMap pdfForm(FormulaKind kind, const Session &s, const QString &id)
{
    if (isWarping(kind))
        return core::form("GenerateWarpingPdfRequestModel", "generateWarpingPDF", s,
                          "option? userId deviceType deviceId sessionToken appVersion(_appVersion) warping_formula_id "
                          "company_id unit_id",
                          {{"warping_formula_id", id}});
    const bool multiple = kind == FormulaKind::Multiple;
    return core::form(multiple ? "GenerateMultipleMachinePdfRequestModel" : "GenerateGeneralMachinePdfRequestModel",
                      multiple ? "generateMultipleYarnMachinePDF" : "generateGeneralMachineFomulaPDF", s,
                      "option? userId deviceType deviceId sessionToken appVersion(_appVersion) formulaId company_id "
                      "unit_id",
                      {{"formulaId", id}});
}

core::FormMap modulePermissionForm(const Session &s, const QString &pushKey)
{
    return core::GetModulePermissionRequestModel{s, pushKey, QStringLiteral("getModulePermissions"),
                                                 "GetModulePermissionRequestModel"}
        .getMapData();
}

} // namespace formula
