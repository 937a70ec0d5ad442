#include "reports/ReportModels.h"

#include "core/api/JsonReaders.h"
#include "core/api/OrderedJson.h"
#include "core/prefs/FilterJson.h"

namespace reports {

using core::FormBuilder;
using core::FormMap;
using core::SessionKey;

QString pickedJson(const Picked &rows)
{
    QStringList items;
    items.reserve(rows.size());
    for (const PickedRow &row : rows) {
        QString text = QStringLiteral("{");
        for (const auto &[key, value] : row) {
            if (text.size() > 1)
                text.append(u',');
            core::appendJsonString(text, key);
            text.append(u':');
            core::appendJsonString(text, value);
        }
        items.append(text + u'}');
    }
    return core::jsonList(items);
}


QString reportFilterJson(const QString &kind, const ReportChoices &c)
{
    const QString date = core::filterJson::recordsJson(c.dateId, c.date);
    if (kind == QLatin1String("beam"))
        return core::filterJson::jsonObject({{"date", date}, {"serial_number", pickedJson(c.serialNumbers)}, {"meter", pickedJson(c.meters)},
                       {"qty", pickedJson(c.qtys)}, {"warp_other", pickedJson(c.warpOthers)},
                       {"stock", pickedJson(c.stockTypes)}});
    if (kind == QLatin1String("beam_load"))
        return core::filterJson::jsonObject({{"date", date}, {"machine", pickedJson(c.beamLoadMachines)},
                       {"items", pickedJson(c.beamLoadItems)}});
    // The books, stock and efficiency objects are those of the filter screen, fed with the
    // choices handed back here.
    core::filterJson::StoredChoices s;
    s.party = pickedJson(c.parties);
    s.category = pickedJson(c.categories);
    s.paymentMode = pickedJson(c.paymentModes);
    s.quality = pickedJson(c.qualities);
    s.lot = pickedJson(c.lots);
    s.itemName = pickedJson(c.itemNames);
    s.machine = pickedJson(c.machines);
    const QString books = kind == QLatin1String("stock") || kind == QLatin1String("efficiency") ? kind : QString();
    return core::filterJson::buildFilterJson(books, s, c);
}

// ---- PDFs ----

const QList<PdfMember> &pdfMembers()
{
    static const QStringList head{QStringLiteral("userId"), QStringLiteral("deviceType"), QStringLiteral("deviceId"),
                                  QStringLiteral("sessionToken")};
    auto with = [](QStringList tail) { return head + tail; };
    static const QList<PdfMember> members{
        {PdfStem::GreyStock, "generateGreyStockPDF", false, with({"appVersion", "company_id", "unit_id"}), "_appVersion"},
        {PdfStem::LabourPaymentsHistory, "generateLabourPaymentsHistoryPDF", false,
         with({"appVersion", "paymentMonth", "company_id", "labour_id", "unit_id"}), "_appVersion"},
        {PdfStem::PaymentsHistory, "generatePaymentsHistoryPDF", false,
         with({"appVersion", "paymentYear", "company_id", "unit_id"}), "_appVersion"},
        {PdfStem::Payments, "generatePaymentsPDF", false,
         with({"appVersion", "paymentMonth", "company_id", "labours?", "unit_id"}), "_appVersion"},
        {PdfStem::BeamStock, "generateBeamStockPDF", true,
         with({"company_id", "appVersion", "jsonFilters", "searchText?", "reportType", "unit_id"}), "appVersion"},
        {PdfStem::YarnStock, "generateYarnStockPDF", true,
         with({"company_id", "appVersion", "jsonFilters", "reportType", "unit_id"}), "appVersion"},
        {PdfStem::BookEntries, "getAllBooksDataPDF", false,
         with({"company_id", "appVersion", "bookMasterId", "jsonFilters?", "recordType?", "unit_id"}), "appVersion"},
        {PdfStem::Efficiency, "generateEfficiencyPDF", true,
         with({"company_id", "appVersion", "jsonFilters", "searchText?", "shift?", "unit_id"}), "appVersion"},
        {PdfStem::BeamLoad, "generateBeamLoadPDF", true,
         with({"company_id", "appVersion", "jsonFilters", "searchText?", "bhiranStatus", "unit_id"}), "appVersion"},
    };
    return members;
}

const PdfMember &pdfMember(PdfStem stem)
{
    for (const PdfMember &m : pdfMembers())
        if (m.stem == stem)
            return m;
    return pdfMembers().first();
}

namespace {

QString pdfValue(const QString &key, const PdfValues &v)
{
    const core::Session &s = v.session;
    static const QList<QPair<QString, QString PdfValues::*>> own{
        {QStringLiteral("jsonFilters"), &PdfValues::jsonFilters},   {QStringLiteral("reportType"), &PdfValues::reportType},
        {QStringLiteral("bhiranStatus"), &PdfValues::bhiranStatus}, {QStringLiteral("bookMasterId"), &PdfValues::bookMasterId},
        {QStringLiteral("recordType"), &PdfValues::recordType},     {QStringLiteral("paymentMonth"), &PdfValues::paymentMonth},
        {QStringLiteral("paymentYear"), &PdfValues::paymentYear},   {QStringLiteral("labour_id"), &PdfValues::labourId},
        {QStringLiteral("labours"), &PdfValues::labours}};
    for (const auto &[name, member] : own)
        if (name == key)
            return v.*member;
    static const QList<QPair<QString, QString core::Session::*>> session{
        {QStringLiteral("userId"), &core::Session::userId},         {QStringLiteral("deviceType"), &core::Session::deviceType},
        {QStringLiteral("deviceId"), &core::Session::deviceId},     {QStringLiteral("sessionToken"), &core::Session::sessionToken},
        {QStringLiteral("appVersion"), &core::Session::appVersion}, {QStringLiteral("company_id"), &core::Session::companyId},
        {QStringLiteral("unit_id"), &core::Session::unitId}};
    for (const auto &[name, member] : session)
        if (name == key)
            return s.*member;
    return QString(); // "searchText" and "shift" always go out empty
}

QString requestModelName(PdfStem stem)
{
    static const char *const stems[] = {"GreyStock", "LabourPaymentsHistory", "PaymentsHistory", "Payments", "BeamStock",
                                        "YarnStock", "BookEntries", "Efficiency", "BeamLoad"};
    return QStringLiteral("Generate%1PdfRequestModel").arg(QLatin1String(stems[int(stem)]));
}

} // namespace

FormMap pdfForm(PdfStem stem, const PdfValues &v)
{
    const PdfMember &m = pdfMember(stem);
    FormBuilder form(requestModelName(stem));
    form.add(QStringLiteral("option"), QLatin1String(m.option));
    for (const QString &field : m.fields) {
        if (field.endsWith(u'?')) {
            const QString key = field.chopped(1);
            form.add(key, pdfValue(key, v));
        } else if (field == QLatin1String("appVersion")) {
            form.required(field, pdfValue(field, v), QLatin1String(m.appVersionName));
        } else {
            form.required(field, pdfValue(field, v));
        }
    }
    return form.build();
}

void GenerateReportPdfResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    pdfURL = core::json::readText(o, QStringLiteral("pdfURL"));
}

// ---- dispatch ----

Dispatch dispatch(const QString &kind, const ReportTypes &types, bool pdf, const QString &labourId,
                  const QString &paymentsTab)
{
    auto server = [](PdfStem stem, int type = 0) {
        return Dispatch{true, stem, type, QLatin1String(pdfMember(stem).option)};
    };
    auto data = [](const char *option) { return Dispatch{false, PdfStem::BookEntries, 0, QLatin1String(option)}; };
    // The data operations of report types 1 to 4, and of any other type.
    auto byType = [&](int type, std::initializer_list<const char *> options, const char *other) {
        const QList<const char *> list(options);
        return data(type >= 1 && type <= 4 ? list.at(type - 1) : other);
    };
    if (kind == QLatin1String("beam_load"))
        return pdf ? server(PdfStem::BeamLoad) : data("getBeamLoadDataForPDF");
    if (kind == QLatin1String("efficiency"))
        return pdf ? server(PdfStem::Efficiency) : data("getEfficiencyListingPDF");
    if (kind == QLatin1String("grey"))
        return server(PdfStem::GreyStock);
    if (kind == QLatin1String("payments")) {
        if (!labourId.isEmpty())
            return server(PdfStem::LabourPaymentsHistory);
        if (paymentsTab == QLatin1String("1"))
            return pdf ? server(PdfStem::Payments) : data("getAllPaidPayments");
        return pdf ? server(PdfStem::PaymentsHistory) : data("getLabourPaymentHistory");
    }
    if (kind == QLatin1String("stock")) {
        if (pdf)
            return server(PdfStem::YarnStock, types.stock >= 1 && types.stock <= 4 ? types.stock : 1);
        return byType(types.stock,
                      {"getAllYarnStocksAllEntries", "getAllYarnStocksPDF", "getAllYarnStocksQualityWise",
                       "getAllYarnStocksLotWise"},
                      "getAllYarnStocks");
    }
    if (kind == QLatin1String("beam")) {
        if (pdf)
            return server(PdfStem::BeamStock, types.beam >= 1 && types.beam <= 4 ? types.beam : 1);
        return byType(types.beam,
                      {"getAllBeamStock", "getAllBeamStockSerialNumberWise", "getAllBeamStockQualityWise",
                       "getAllBeamStockWarpOtherWise"},
                      "getAllBeamStock");
    }
    if (pdf)
        return server(PdfStem::BookEntries);
    return byType(types.books,
                  {"getAllBooksData", "getAllBooksDataPartyWise", "getAllBooksDataPaymentModeWise",
                   "getAllBooksDataCategoryWise"},
                  "getAllBooksData");
}

// ---- beam-load choices ----

GetItemsForBeamLoadArrData GetItemsForBeamLoadArrData::fromMap(const QJsonObject &o)
{
    return core::readTextRow<GetItemsForBeamLoadArrData>(
        o, {{"itemId", &GetItemsForBeamLoadArrData::itemId}, {"item_name", &GetItemsForBeamLoadArrData::itemName}});
}

GetMachineForBeamLoadArrData GetMachineForBeamLoadArrData::fromMap(const QJsonObject &o)
{
    return core::readTextRow<GetMachineForBeamLoadArrData>(
        o, {{"machine_id", &GetMachineForBeamLoadArrData::machineId},
            {"machine_no", &GetMachineForBeamLoadArrData::machineNo}});
}

FormMap beamLoadChoicesForm(const QString &option, const core::Session &s, const QString &jsonFilters)
{
    return FormBuilder(option == QLatin1String("getItemsForBeamLoad") ? QStringLiteral("GetItemsForBeamLoadRequestModel  ")
                                                                      : QStringLiteral("GetMachineForBeamLoadRequestModel  "))
        .add(QStringLiteral("option"), option)
        .session(s, {SessionKey::UserId, SessionKey::DeviceType, SessionKey::DeviceId, SessionKey::SessionToken,
                     SessionKey::AppVersion, SessionKey::CompanyId})
        .add(QStringLiteral("jsonFilters"), jsonFilters)
        .session(s, {SessionKey::UnitId})
        .build();
}

} // namespace reports
