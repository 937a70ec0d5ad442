#pragma once

#include "core/api/FormMap.h"
#include "core/api/ReplyRows.h"

#include <QDate>
#include <QJsonObject>
#include <QString>

// The labour payments: the labours of a month with their pay figures (getAllPaidPayments), the
// payments of a year (getLabourPaymentHistory), and the month and year texts they travel with.
namespace labour {

struct GetAllPaidPaymentsArrData
{
    QString labourId;
    QString fullName;
    QString joinDate;
    QString salary;
    QString laborTypeName;
    QString advancePayment;
    QString totalAttendance;
    QString totalSalaryTillNow;

    static GetAllPaidPaymentsArrData fromMap(const QJsonObject &o);
    // What is still to pay: the salary so far less the payments, to the nearest whole number
    // (halves away from zero); "0" when either is no number.
    QString balance() const;
};

struct GetAllPaidPaymentsResponseModel : core::RowsResponse<GetAllPaidPaymentsArrData>
{
    static constexpr const char *modelName = "GetAllPaidPaymentsResponseModel";
    QString totalSalary;
    QString totalPaid;
    QString netBalance;
    QString paymentExceededMsg;
    void fromMap(const QJsonObject &o);
};

struct GetAllPaidPaymentsRequestModel
{
    core::Session session;
    QString page;
    QString paymentMonth;   // "yyyy-MM"
    QString hidePagination; // "1" from the payments screen
    QString labours;        // "" for all
    core::FormMap getMapData() const;
};

struct GetLabourPaymentHistoryArrData
{
    QString paymentId;
    QString labourId;
    QString labourName;
    QString paymentDate;
    QString paymentAmount;
    QString unitId;
    QString paymentTypeName;
    QString notes;
    QString salary;
    // Kept so that an edit sends them back as stored: the type id, the month it counts for
    // ("yyyy-MM") and the remark of a payment above the limit.
    QString paymentType;
    QString paymentMonth;
    QString remarks;

    static GetLabourPaymentHistoryArrData fromMap(const QJsonObject &o);
    // "MMM dd, yyyy" ("Mar 05, 2024"); the text as it came when it is no date.
    QString shownDate() const;
};

struct GetLabourPaymentHistoryResponseModel : core::RowsResponse<GetLabourPaymentHistoryArrData>
{
    static constexpr const char *modelName = "GetLabourPaymentHistoryResponseModel";
    QString totalPaid;
    QString totalNoOfPayments;
    void fromMap(const QJsonObject &o);
};

struct GetLabourPaymentHistoryRequestModel
{
    core::Session session;
    QString paymentYear; // the year or "all"
    QString labourId;    // "" for every labour
    QString hidePagination;
    QString labours;
    core::FormMap getMapData() const;
};

// The month and year texts of the payments.
namespace month {
// "2024-03".
QString forService(const QDate &month);
// The first day of the month of "2024-03" (or of a "yyyy-MM-dd" date); invalid for any other text.
QDate fromService(const QString &text);
// "Mar 2024".
QString label(const QDate &month);
// "all" with `allTime`, else "2024".
QString year(const QDate &month, bool allTime = false);
// "All Time", then the year of `today` and the five years before it.
QStringList yearOptions(const QDate &today);
} // namespace month

// The payment form's operations: getLabourPaymentTypes, saveLaborPayment, updateLaborPayment.

struct LabourPaymentTypesArrData
{
    QString paymentTypeId;
    static LabourPaymentTypesArrData fromMap(const QJsonObject &o);
};

inline constexpr char kLabourPaymentTypes[] = "LabourPaymentTypesResponseModel";
using LabourPaymentTypesResponseModel = core::NamedRowsResponse<LabourPaymentTypesArrData, kLabourPaymentTypes>;

struct LabourPaymentTypesRequestModel
{
    core::Session session;
    core::FormMap getMapData() const;
};

struct PaymentFields
{
    QString labourId;
    QString paymentDate; // "yyyy-MM-dd"
    QString paymentAmount;
    QString unitId; // the stored one when adding, the payment's when editing
    QString remarks;
    QString paymentType;
    QString notes;
    QString paymentMonth; // "yyyy-MM"
};

inline constexpr char kSaveLabourPayment[] = "SaveLabourPaymentResponseModel";
using SaveLabourPaymentResponseModel = core::NamedEnvelope<kSaveLabourPayment>;
inline constexpr char kUpdateLabourPayment[] = "UpdateLabourPaymentResponseModel";
using UpdateLabourPaymentResponseModel = core::NamedEnvelope<kUpdateLabourPayment>;

struct SaveLabourPaymentRequestModel
{
    core::Session session;
    PaymentFields payment;
    core::FormMap getMapData() const;
};

struct UpdateLabourPaymentRequestModel
{
    core::Session session;
    PaymentFields payment;
    QString paymentId;
    core::FormMap getMapData() const;
};

// The amount's field error: "Enter amount" when empty, "Enter valid amount" for a text that
// begins with "0" or is no positive number; empty when it passes.
QString amountError(const QString &amount);

// One labour's payment history: deleting a payment (deleteLaborPayment) and its receipt
// (generatePaymentReceipt).

inline constexpr char kDeletePayment[] = "DeletePaymentResponseModel";
using DeletePaymentResponseModel = core::NamedEnvelope<kDeletePayment>;

// Carries no unit id.
struct DeletePaymentRequestModel
{
    core::Session session;
    QString paymentId;
    QString labourId;
    core::FormMap getMapData() const;
};

// The reply of a PDF the service builds: the envelope and the PDF's address.
template <const char *Name>
struct PdfAddressResponse : core::ResponseEnvelope
{
    static constexpr const char *modelName = Name;
    QString pdfURL;
    void fromMap(const QJsonObject &o)
    {
        readEnvelope(o);
        pdfURL = core::json::readText(o, QStringLiteral("pdfURL"));
    }
};

inline constexpr char kReceiptPdf[] = "GeneratePaymentReceiptPdfResponseModel";
using GeneratePaymentReceiptPdfResponseModel = PdfAddressResponse<kReceiptPdf>;

struct GenerateReceiptPdfRequestModel
{
    core::Session session;
    QString paymentId;
    core::FormMap getMapData() const;
};

} // namespace labour
