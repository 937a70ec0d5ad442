#pragma once

#include "core/api/FormMap.h"
#include "core/api/ReplyRows.h"
#include "core/api/ResponseEnvelope.h"
#include "core/prefs/FilterJson.h"
#include "screens/FilterScreens.h"
#include "screens/ReportScreens.h"

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <array>

// The report screen's requests as pure values: the parts of the report filter JSON, of the one
// request a Generate starts, and the family of the nine PDFs the service builds. Each report
// page (ReportPage.h) puts its own together from them.
namespace reports {

// One row a filter dialog hands back: its keys and texts, in the order they are sent.
using PickedRow = QList<QPair<QString, QString>>;
using Picked = QList<PickedRow>;
// The JSON array of `rows`, compact, keys in their order.
QString pickedJson(const Picked &rows);

// Everything the report filter JSON is built from.
struct ReportChoices : core::filterJson::ChosenRecords
{
    Picked parties, categories, paymentModes, qualities, lots;
    Picked serialNumbers, meters, qtys, warpOthers, stockTypes;
    Picked itemNames, machines;
    Picked beamLoadItems, beamLoadMachines;
};

// The report filter JSON of the filter screen's list `kind` (a book's entries, the yarn stock or
// the efficiency): its keys in their order, each an array ("[]" for none), fed with the choices
// made on the report screen; a date, entry-type or shift list whose id is empty goes out empty.
QString choicesJson(screens::FilterKind kind, const ReportChoices &c);

// ---- the nine PDFs the service builds ----

enum class PdfStem {
    GreyStock,
    LabourPaymentsHistory,
    PaymentsHistory,
    Payments,
    BeamStock,
    YarnStock,
    BookEntries,
    Efficiency,
    BeamLoad
};

struct PdfMember
{
    PdfStem stem;
    const char *option;
    bool showsLoader;
    // The form keys in their order, as core::form reads them.
    const char *keys;
};
const PdfMember &pdfMember(PdfStem stem);
const QList<PdfMember> &pdfMembers();

// The values a PDF form is filled from (each member takes the ones its fields name).
struct PdfValues
{
    core::Session session;
    QString jsonFilters;
    QString reportType;
    QString bhiranStatus;
    QString bookMasterId;
    QString recordType;
    QString paymentMonth;
    QString paymentYear;
    QString labourId;
    QString labours;
};
core::FormMap pdfForm(PdfStem stem, const PdfValues &v);

inline constexpr char kGenerateReportPdf[] = "GenerateReportPdfResponseModel";
struct GenerateReportPdfResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = kGenerateReportPdf;
    QString pdfURL;
    void fromMap(const QJsonObject &o);
};

// ---- which request a Generate starts ----

struct ReportTypes
{
    int books = 1;
    int stock = 1;
    int beam = 1;
};

struct Dispatch
{
    bool serverPdf = false; // a PDF the service builds (else the report data)
    PdfStem stem = PdfStem::BookEntries;
    int reportType = 0; // the "reportType" of the yarn and beam stock PDFs
    QString option;     // the operation sent
};

// The PDF `stem` the service builds, with the yarn and beam stock PDFs' report type.
Dispatch serverPdf(PdfStem stem, int reportType = 0);
// The report data the operation `option` asks for.
Dispatch reportData(const char *option);
// The PDF `stem` for "Generate PDF" (`pdf`), else the report data of `option`.
Dispatch pdfOr(bool pdf, PdfStem stem, const char *option);
// The report data of report type `type`: the operations of types 1 to 4, `other` for any other type.
Dispatch reportDataOfType(int type, const std::array<const char *, 4> &options, const char *other);
// The yarn or beam stock PDF of report type `type` (1 to 4; any other asks for 1).
Dispatch stockPdf(PdfStem stem, int type);

// ---- the beam-load choices ----

struct GetItemsForBeamLoadArrData
{
    QString itemId;
    QString itemName;
    static GetItemsForBeamLoadArrData fromMap(const QJsonObject &o);
};

struct GetMachineForBeamLoadArrData
{
    QString machineId;
    QString machineNo;
    static GetMachineForBeamLoadArrData fromMap(const QJsonObject &o);
};

// "getItemsForBeamLoad" and "getMachinesForBeamLoad": the session and the filter JSON.
core::FormMap beamLoadChoicesForm(const QString &option, const core::Session &s, const QString &jsonFilters);

inline constexpr char kGetItemsForBeamLoad[] = "GetItemsForBeamLoadResponseModel";
using GetItemsForBeamLoadResponseModel = core::NamedRowsResponse<GetItemsForBeamLoadArrData, kGetItemsForBeamLoad>;
inline constexpr char kGetMachineForBeamLoad[] = "GetMachineForBeamLoadResponseModel";
using GetMachineForBeamLoadResponseModel =
    core::NamedRowsResponse<GetMachineForBeamLoadArrData, kGetMachineForBeamLoad>;

// What its screens are opened with: their contracts, declared in src/screens.
using screens::GenerateReportArgs;
using screens::ReportKind;
using screens::BeamLoadType;
using screens::PaymentsTab;

} // namespace reports
