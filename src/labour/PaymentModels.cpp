/*
 * Translates between the labour service and the payment screens: JSON objects become rows and
 * totals, and request models become the key and value forms that are sent. Amounts and dates stay
 * text as received and are parsed only where a sum, a check or a display needs them, so an
 * unreadable value can still be shown or sent back. The month helpers give the screens and the
 * requests the same notation for months and years. An amount is checked by a function of its own,
 * which returns the message to show.
 */
#include "labour/PaymentModels.h"

#include "core/api/JsonReaders.h"
#include "core/text/DateText.h"
#include "core/text/NumberText.h"

#include <QLocale>

#include <cmath>

namespace labour {

using core::json::readText;

GetAllPaidPaymentsArrData GetAllPaidPaymentsArrData::fromMap(const QJsonObject &o)
{
    using R = GetAllPaidPaymentsArrData;
    // "paymentDetails" must be a list when present; its entries are not kept.
    core::json::readObjects(o, QStringLiteral("paymentDetails"));
    // Pairs a JSON key with the text member that receives it. The keys must stay exactly as
    // written, with their mixed styles: "labour_id" and "labor_type_name" differ in spelling, and
    // "advancePayment" has no underscore.
    return core::readTextRow<R>(o,
                                {{"labour_id", &R::labourId},
                                 {"full_name", &R::fullName},
                                 {"join_date", &R::joinDate},
                                 {"salary", &R::salary},
                                 {"labor_type_name", &R::laborTypeName},
                                 {"advancePayment", &R::advancePayment},
                                 {"totalAttendance", &R::totalAttendance},
                                 {"totalSalaryTillNow", &R::totalSalaryTillNow}});
}

// What is still owed: the salary earned so far less the advance paid. "12000" and "4500" leave
// 7500, formatted with no decimals; an advance above the earnings gives a negative figure. If
// either text is not a number the result is "0", so a missing value is not counted as a zero in
// the sum.
QString GetAllPaidPaymentsArrData::balance() const
{
    bool earnedOk = false;
    bool paidOk = false;
    const double earned = core::NumberText::parse(totalSalaryTillNow, &earnedOk);
    const double paid = core::NumberText::parse(advancePayment, &paidOk);
    if (!earnedOk || !paidOk)
        return QStringLiteral("0");
    return core::NumberText::toShownFixed(earned - paid, 0);
}

void GetAllPaidPaymentsResponseModel::fromMap(const QJsonObject &o)
{
    RowsResponse::fromMap(o);
    totalSalary = readText(o, QStringLiteral("total_salary"));
    totalPaid = readText(o, QStringLiteral("total_paid"));
    netBalance = readText(o, QStringLiteral("net_balance"));
    paymentExceededMsg = readText(o, QStringLiteral("paymentExceededMsg"));
}

// The string lists the keys of the form, and the map gives the values that belong to this request.
// The names in both must match, so a new value needs its key in the string as well.
core::FormMap GetAllPaidPaymentsRequestModel::getMapData() const
{
    return core::form(
        "GetAllPaidPaymentsRequestModel  ", "getAllPaidPayments", session,
        "option userId deviceType deviceId page? sessionToken appVersion(_appVersion) company_id "
        "paymentMonth? hidePagination? labours? unit_id",
        {{"page", page}, {"paymentMonth", paymentMonth}, {"hidePagination", hidePagination}, {"labours", labours}});
}

// The payment's type comes twice, as "payment_type" and as "payment_type_name"; the edit form is
// given the first. The date is kept as the service wrote it, and shownDate() makes the readable
// one.
GetLabourPaymentHistoryArrData GetLabourPaymentHistoryArrData::fromMap(const QJsonObject &o)
{
    using R = GetLabourPaymentHistoryArrData;
    return core::readTextRow<R>(o,
                                {{"paymentId", &R::paymentId},
                                 {"labour_id", &R::labourId},
                                 {"labour_name", &R::labourName},
                                 {"payment_date", &R::paymentDate},
                                 {"payment_amount", &R::paymentAmount},
                                 {"unit_id", &R::unitId},
                                 {"payment_type_name", &R::paymentTypeName},
                                 {"notes", &R::notes},
                                 {"salary", &R::salary},
                                 {"payment_type", &R::paymentType},
                                 {"payment_month", &R::paymentMonth},
                                 {"remarks", &R::remarks}});
}

// A date read as 5 March 2024 becomes "Mar 05, 2024". The locale is fixed, so the month names do
// not follow the system's language. A text that is no date is shown unchanged rather than as a
// blank.
QString GetLabourPaymentHistoryArrData::shownDate() const
{
    const QDate d = core::DateText::readServiceDate(paymentDate);
    return d.isValid() ? QLocale(QLocale::English, QLocale::UnitedStates).toString(d, QStringLiteral("MMM dd, yyyy"))
                       : paymentDate;
}

// The sum and the count are kept as text, ready for the labels; an edit also passes the sum on to
// the payment form.
void GetLabourPaymentHistoryResponseModel::fromMap(const QJsonObject &o)
{
    RowsResponse::fromMap(o);
    totalPaid = readText(o, QStringLiteral("total_paid"));
    totalNoOfPayments = readText(o, QStringLiteral("total_no_of_payments"));
    // Not kept, but it must be a list when present.
    core::json::readObjects(o, QStringLiteral("arrLabourDetails"));
}

// paymentYear holds what month::year() gives, "all" or a year such as "2024".
core::FormMap GetLabourPaymentHistoryRequestModel::getMapData() const
{
    return core::form("GetLabourPaymentHistoryRequestModel  ", "getLabourPaymentHistory", session,
                      "option userId deviceType deviceId sessionToken appVersion(_appVersion) company_id labour_id? "
                      "paymentYear? hidePagination? labours? unit_id",
                      {{"labour_id", labourId},
                       {"paymentYear", paymentYear},
                       {"hidePagination", hidePagination},
                       {"labours", labours}});
}

namespace month {

// Pads the month to two digits: 17 May 2024 gives "2024-05". The day is lost, so fromService()
// returns the first of the month.
QString forService(const QDate &month)
{
    return QStringLiteral("%1-%2").arg(month.year()).arg(month.month(), 2, 10, QLatin1Char('0'));
}

// Tries the short form first and then a full service date, so "2024-05" and a date within May 2024
// both give 1 May 2024. Text that fits neither gives an invalid date, which the caller has to test
// for.
QDate fromService(const QString &text)
{
    const QString t = text.trimmed();
    QDate d = QDate::fromString(t, QStringLiteral("yyyy-MM"));
    if (!d.isValid())
        d = core::DateText::readServiceDate(t);
    return d.isValid() ? QDate(d.year(), d.month(), 1) : QDate();
}

// Needs a valid date: the month number less one is the index into the table, and an invalid date
// has month 0. The month picker cuts this label to three letters, so the names must stay first and
// three letters long.
QString label(const QDate &month)
{
    static const char *const names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return QString::fromLatin1(names[month.month() - 1]) + QLatin1Char(' ') + QString::number(month.year());
}

// With allTime set the date is not looked at.
QString year(const QDate &month, bool allTime)
{
    return allTime ? QStringLiteral("all") : QString::number(month.year());
}

// For a day in 2025 the list is "All Time", then "2025" down to "2020". The years are plain digits
// because the history screen turns the tapped text back into a number, and it knows the first
// entry by its exact wording.
QStringList yearOptions(const QDate &today)
{
    QStringList options{QStringLiteral("All Time")};
    for (int i = 0; i < 6; ++i)
        options.append(QString::number(today.year() - i));
    return options;
}

} // namespace month

// The id is the one value kept of a payment type.
LabourPaymentTypesArrData LabourPaymentTypesArrData::fromMap(const QJsonObject &o)
{
    return {readText(o, QStringLiteral("payment_type_id"))};
}

core::FormMap LabourPaymentTypesRequestModel::getMapData() const
{
    return core::form("LabourPaymentTypesRequestModel  ", "getLabourPaymentTypes", session,
                      "option userId deviceType deviceId sessionToken company_id unit_id");
}

namespace {

// The save and update payment forms, the keys in the order `keys` sends them. The unit is the
// payment's own.
core::FormMap paymentForm(const char *modelName, const char *option, const core::Session &s, const PaymentFields &p,
                          const char *keys, const QString &paymentId = {})
{
    // One map of values serves both forms, and the key list passed in decides what is sent. A new
    // payment passes no paymentId, and its list does not name that key.
    return core::form(modelName, QString::fromLatin1(option), s, keys,
                      {{"labour_id", p.labourId},
                       {"payment_date", p.paymentDate},
                       {"payment_amount", p.paymentAmount},
                       {"unit_id", p.unitId},
                       {"paymentId", paymentId},
                       {"remarks", p.remarks},
                       {"payment_type", p.paymentType},
                       {"notes", p.notes},
                       {"payment_month", p.paymentMonth}});
}

} // namespace

core::FormMap SaveLabourPaymentRequestModel::getMapData() const
{
    return paymentForm("SaveLabourPaymentRequestModel  ", "saveLaborPayment", session, payment,
                       "option userId deviceType deviceId sessionToken appVersion labour_id? payment_date "
                       "payment_amount company_id unit_id? remarks? payment_type notes? payment_month");
}

// Differs from saving in its option and in naming paymentId, which tells the service which payment
// to change.
core::FormMap UpdateLabourPaymentRequestModel::getMapData() const
{
    return paymentForm("UpdateLabourPaymentRequestModel  ", "updateLaborPayment", session, payment,
                       "option userId deviceType deviceId sessionToken appVersion labour_id payment_date "
                       "payment_amount company_id unit_id paymentId remarks? payment_type notes? payment_month",
                       paymentId);
}

// Returns the message to show, or an empty text when the amount is good. "1500" passes. "0500" is
// refused for its leading zero, and so is "0.5"; "-20" is refused as not above zero.
QString amountError(const QString &amount)
{
    if (amount.isEmpty())
        return QStringLiteral("Enter amount");
    bool ok = false;
    const double value = core::NumberText::parse(amount, &ok);
    // Written as !(value > 0) so that a value that is not a number fails too, since any comparison
    // with it is false. Infinity is above zero and needs the check of its own.
    if (amount.startsWith(u'0') || !ok || !(value > 0) || !std::isfinite(value))
        return QStringLiteral("Enter valid amount");
    return {};
}

// The labour's id goes along with the payment's; the history screen takes both from the same row.
core::FormMap DeletePaymentRequestModel::getMapData() const
{
    return core::form("DeletePaymentRequestModel   ", "deleteLaborPayment", session,
                      "deviceType deviceId appVersion sessionToken userId option paymentId company_id labour_id",
                      {{"paymentId", paymentId}, {"labour_id", labourId}});
}

core::FormMap GenerateReceiptPdfRequestModel::getMapData() const
{
    // The receipt is made for download: nothing is recorded.
    return core::form("GenerateReceiptPdfRequestModel  ", "generatePaymentReceipt", session,
                      "option userId deviceType deviceId sessionToken appVersion(_appVersion) paymentId(payment_id) "
                      "company_id unit_id",
                      {{"paymentId", paymentId}})
        .asRead();
}

} // namespace labour
