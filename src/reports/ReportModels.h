#pragma once

#include "core/api/FormMap.h"
#include "core/api/ReplyRows.h"
#include "core/api/ResponseEnvelope.h"
#include "core/prefs/ListingData.h"
#include "core/prefs/FilterJson.h"
#include "screens/ReportScreens.h"

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The report screen's requests as pure values: the report filter JSON, the choice of the one
// request a Generate starts, and the family of the nine PDFs the service builds.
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

// The report filter JSON of `kind`: the keys of the kind in their order, each an array ("[]" for
// none); a date, entry-type or shift list whose id is empty goes out empty. Kinds other than
// "stock", "beam", "efficiency" and "beam_load" have the books keys.
QString reportFilterJson(const QString &kind, const ReportChoices &c);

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

// The request of a tap of "Generate PDF" (`pdf`) or "Generate EXCEL" for the screen's kind.
Dispatch dispatch(const QString &kind, const ReportTypes &types, bool pdf, const QString &labourId,
                  const QString &paymentsTab);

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
