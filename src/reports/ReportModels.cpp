/*
 * Turns the choices and report types of the report screen into what a request needs: filter JSON,
 * a Dispatch naming the operation, and the form to send. A Dispatch is chosen first, from the
 * report type and whether a PDF is wanted. For a PDF the service builds, its stem leads through
 * one static table to the operation name and key list that pdfForm uses, so the two agree. Apart
 * from that constant table nothing is shared between calls, and the functions can be called in
 * whatever order suits the page.
 */
#include "reports/ReportModels.h"

#include "core/api/JsonReaders.h"
#include "core/api/OrderedJson.h"
#include "core/prefs/FilterJson.h"

namespace reports {

using core::FormBuilder;
using core::FormMap;

// Each row is written to text on its own and the texts are then joined, because a QJsonObject
// would sort the keys and lose the order the rows carry.
QString pickedJson(const Picked &rows)
{
    QStringList items;
    items.reserve(rows.size());
    for (const PickedRow &row : rows) {
        // The keys are the dialogs' own, in ASCII.
        core::JsonRow object;
        // The byte array from toLatin1() lives until the end of the add() statement; keeping the
        // QLatin1String in a variable of its own would leave it dangling.
        for (const auto &[key, value] : row)
            object.add(QLatin1String(key.toLatin1()), value);
        items.append(object.text());
    }
    return core::jsonList(items);
}

QString choicesJson(screens::FilterKind kind, const ReportChoices &c)
{
    // The objects are those of the filter screen.
    core::filterJson::StoredChoices s;
    // Seven lists are copied here. The others in ReportChoices, such as serialNumbers, warpOthers
    // and beamLoadItems, do not go into the stored choices.
    s.party = pickedJson(c.parties);
    s.category = pickedJson(c.categories);
    s.paymentMode = pickedJson(c.paymentModes);
    s.quality = pickedJson(c.qualities);
    s.lot = pickedJson(c.lots);
    s.itemName = pickedJson(c.itemNames);
    s.machine = pickedJson(c.machines);
    return core::filterJson::buildFilterJson(screens::text(kind), s, c);
}

// ---- PDFs ----

const QList<PdfMember> &pdfMembers()
{
    // Built once, on the first call, and constant afterwards, so the references pdfMember()
    // returns stay valid for the rest of the run.
    static const QList<PdfMember> members{
        {PdfStem::GreyStock, "generateGreyStockPDF", false,
         "option? userId deviceType deviceId sessionToken appVersion(_appVersion) company_id unit_id"},
        {PdfStem::LabourPaymentsHistory, "generateLabourPaymentsHistoryPDF", false,
         "option? userId deviceType deviceId sessionToken appVersion(_appVersion) paymentMonth company_id labour_id "
         "unit_id"},
        {PdfStem::PaymentsHistory, "generatePaymentsHistoryPDF", false,
         "option? userId deviceType deviceId sessionToken appVersion(_appVersion) paymentYear company_id unit_id"},
        {PdfStem::Payments, "generatePaymentsPDF", false,
         "option? userId deviceType deviceId sessionToken appVersion(_appVersion) paymentMonth company_id labours? "
         "unit_id"},
        {PdfStem::BeamStock, "generateBeamStockPDF", true,
         "option? userId deviceType deviceId sessionToken company_id appVersion jsonFilters searchText? reportType "
         "unit_id"},
        {PdfStem::YarnStock, "generateYarnStockPDF", true,
         "option? userId deviceType deviceId sessionToken company_id appVersion jsonFilters reportType unit_id"},
        {PdfStem::BookEntries, "getAllBooksDataPDF", false,
         "option? userId deviceType deviceId sessionToken company_id appVersion bookMasterId jsonFilters? recordType? "
         "unit_id"},
        {PdfStem::Efficiency, "generateEfficiencyPDF", true,
         "option? userId deviceType deviceId sessionToken company_id appVersion jsonFilters searchText? shift? "
         "unit_id"},
        {PdfStem::BeamLoad, "generateBeamLoadPDF", true,
         "option? userId deviceType deviceId sessionToken company_id appVersion jsonFilters searchText? bhiranStatus "
         "unit_id"},
    };
    return members;
}

const PdfMember &pdfMember(PdfStem stem)
{
    for (const PdfMember &m : pdfMembers())
        if (m.stem == stem)
            return m;
    // A stem without a table entry falls back to the first one, GreyStock, so a new PdfStem needs
    // its own entry here.
    return pdfMembers().first();
}

namespace {

QString requestModelName(PdfStem stem)
{
    // Indexed by the enum's number, so the names must keep the order of PdfStem: Payments is 3 and
    // gives "GeneratePaymentsPdfRequestModel".
    static const char *const stems[] = {
        "GreyStock", "LabourPaymentsHistory", "PaymentsHistory", "Payments", "BeamStock",
        "YarnStock", "BookEntries",           "Efficiency",      "BeamLoad"};
    return QStringLiteral("Generate%1PdfRequestModel").arg(QLatin1String(stems[int(stem)]));
}

} // namespace

FormMap pdfForm(PdfStem stem, const PdfValues &v)
{
    // One list of values serves all stems; a further key with a value of its own needs a pair in
    // it as well as a place in the member's key string.
    const PdfMember &m = pdfMember(stem);
    // "searchText" and "shift" always go out empty.
    return FormBuilder(requestModelName(stem))
        .fields(QLatin1String(m.option), v.session, m.keys,
                {{"jsonFilters", v.jsonFilters},
                 {"reportType", v.reportType},
                 {"bhiranStatus", v.bhiranStatus},
                 {"bookMasterId", v.bookMasterId},
                 {"recordType", v.recordType},
                 {"paymentMonth", v.paymentMonth},
                 {"paymentYear", v.paymentYear},
                 {"labour_id", v.labourId},
                 {"labours", v.labours},
                 {"searchText", QString()},
                 {"shift", QString()}})
        .build()
        .asRead(); // a file made for download
}

void GenerateReportPdfResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    pdfURL = core::json::readText(o, QStringLiteral("pdfURL"));
}

// ---- dispatch ----

Dispatch serverPdf(PdfStem stem, int reportType)
{
    return Dispatch{true, stem, reportType, QLatin1String(pdfMember(stem).option)};
}

Dispatch reportData(const char *option)
{
    // With serverPdf false, the stem and the 0 are only fillers, equal to the defaults of
    // Dispatch.
    return Dispatch{false, PdfStem::BookEntries, 0, QLatin1String(option)};
}

Dispatch pdfOr(bool pdf, PdfStem stem, const char *option)
{
    // The PDF branch ignores `option` and leaves the report type at 0; stockPdf() is the one that
    // sets a type.
    return pdf ? serverPdf(stem) : reportData(option);
}

Dispatch reportDataOfType(int type, const std::array<const char *, 4> &options, const char *other)
{
    // Types count from 1 and the array from 0: type 3 takes options[2], while 0 or 5 takes `other`
    // and never reaches the array.
    return reportData(type >= 1 && type <= 4 ? options[type - 1] : other);
}

Dispatch stockPdf(PdfStem stem, int type)
{
    // Type 4 is kept, while 0 or 7 becomes 1, so the Dispatch always carries a type from 1 to 4.
    return serverPdf(stem, type >= 1 && type <= 4 ? type : 1);
}

// ---- beam-load choices ----

GetItemsForBeamLoadArrData GetItemsForBeamLoadArrData::fromMap(const QJsonObject &o)
{
    return core::readTextRow<GetItemsForBeamLoadArrData>(
        o, {{"itemId", &GetItemsForBeamLoadArrData::itemId}, {"item_name", &GetItemsForBeamLoadArrData::itemName}});
}

GetMachineForBeamLoadArrData GetMachineForBeamLoadArrData::fromMap(const QJsonObject &o)
{
    return core::readTextRow<GetMachineForBeamLoadArrData>(o,
                                                           {{"machine_id", &GetMachineForBeamLoadArrData::machineId},
                                                            {"machine_no", &GetMachineForBeamLoadArrData::machineNo}});
}

FormMap beamLoadChoicesForm(const QString &option, const core::Session &s, const QString &jsonFilters)
{
    // Only the exact text "getItemsForBeamLoad" selects the items model; any other option gets the
    // machine model, though it is passed on unchanged. The two trailing spaces belong to the model
    // names handed to core::form.
    return core::form(option == QLatin1String("getItemsForBeamLoad") ? "GetItemsForBeamLoadRequestModel  "
                                                                     : "GetMachineForBeamLoadRequestModel  ",
                      option, s,
                      "option? userId deviceType deviceId sessionToken appVersion company_id jsonFilters? unit_id",
                      {{"jsonFilters", jsonFilters}});
}

} // namespace reports
