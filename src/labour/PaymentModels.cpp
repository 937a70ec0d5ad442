#include "labour/PaymentModels.h"

#include "core/api/JsonReaders.h"
#include "core/text/DateText.h"
#include "core/text/NumberText.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>

namespace labour {

using core::json::readText;

namespace {
const QString kLegacyAppVersion = QStringLiteral("_appVersion");

} // namespace

GetAllPaidPaymentsArrData GetAllPaidPaymentsArrData::fromMap(const QJsonObject &o)
{
    using R = GetAllPaidPaymentsArrData;
    // "paymentDetails" must be a list when present; its entries are not kept.
    core::json::readObjects(o, QStringLiteral("paymentDetails"));
    return core::readTextRow<R>(o, {{"labour_id", &R::labourId},
                                    {"full_name", &R::fullName},
                                    {"join_date", &R::joinDate},
                                    {"salary", &R::salary},
                                    {"labor_type_name", &R::laborTypeName},
                                    {"advancePayment", &R::advancePayment},
                                    {"totalAttendance", &R::totalAttendance},
                                    {"totalSalaryTillNow", &R::totalSalaryTillNow}});
}

QString GetAllPaidPaymentsArrData::balance() const
{
    bool earnedOk = false;
    bool paidOk = false;
    const double earned = core::NumberText::parse(totalSalaryTillNow, &earnedOk);
    const double paid = core::NumberText::parse(advancePayment, &paidOk);
    if (!earnedOk || !paidOk)
        return QStringLiteral("0");
    return core::NumberText::toFixed(earned - paid, 0);
}

void GetAllPaidPaymentsResponseModel::fromMap(const QJsonObject &o)
{
    RowsResponse::fromMap(o);
    totalSalary = readText(o, QStringLiteral("total_salary"));
    totalPaid = readText(o, QStringLiteral("total_paid"));
    netBalance = readText(o, QStringLiteral("net_balance"));
    paymentExceededMsg = readText(o, QStringLiteral("paymentExceededMsg"));
}

core::FormMap GetAllPaidPaymentsRequestModel::getMapData() const
{
    const core::Session &s = session;
    return core::buildForm(QStringLiteral("GetAllPaidPaymentsRequestModel  "),
                           {{QStringLiteral("option"), QStringLiteral("getAllPaidPayments")},
                            {QStringLiteral("userId"), s.userId},
                            {QStringLiteral("deviceType"), s.deviceType},
                            {QStringLiteral("deviceId"), s.deviceId},
                            {QStringLiteral("page"), page, false},
                            {QStringLiteral("sessionToken"), s.sessionToken},
                            {QStringLiteral("appVersion"), s.appVersion, true, kLegacyAppVersion},
                            {QStringLiteral("company_id"), s.companyId},
                            {QStringLiteral("paymentMonth"), paymentMonth, false},
                            {QStringLiteral("hidePagination"), hidePagination, false},
                            {QStringLiteral("labours"), labours, false},
                            {QStringLiteral("unit_id"), s.unitId}});
}

GetLabourPaymentHistoryArrData GetLabourPaymentHistoryArrData::fromMap(const QJsonObject &o)
{
    using R = GetLabourPaymentHistoryArrData;
    return core::readTextRow<R>(o, {{"paymentId", &R::paymentId},
                                    {"labour_id", &R::labourId},
                                    {"labour_name", &R::labourName},
                                    {"payment_date", &R::paymentDate},
                                    {"payment_amount", &R::paymentAmount},
                                    {"unit_id", &R::unitId},
                                    {"payment_type_name", &R::paymentTypeName},
                                    {"notes", &R::notes},
                                    {"salary", &R::salary}});
}

QString GetLabourPaymentHistoryArrData::shownDate() const
{
    const QDate d = core::DateText::readServiceDate(paymentDate);
    return d.isValid() ? QLocale(QLocale::English, QLocale::UnitedStates).toString(d, QStringLiteral("MMM dd, yyyy"))
                       : paymentDate;
}

void GetLabourPaymentHistoryResponseModel::fromMap(const QJsonObject &o)
{
    RowsResponse::fromMap(o);
    totalPaid = readText(o, QStringLiteral("total_paid"));
    totalNoOfPayments = readText(o, QStringLiteral("total_no_of_payments"));
    // Not kept, but it must be a list when present.
    core::json::readObjects(o, QStringLiteral("arrLabourDetails"));
}

core::FormMap GetLabourPaymentHistoryRequestModel::getMapData() const
{
    const core::Session &s = session;
    return core::buildForm(QStringLiteral("GetLabourPaymentHistoryRequestModel  "),
                           {{QStringLiteral("option"), QStringLiteral("getLabourPaymentHistory")},
                            {QStringLiteral("userId"), s.userId},
                            {QStringLiteral("deviceType"), s.deviceType},
                            {QStringLiteral("deviceId"), s.deviceId},
                            {QStringLiteral("sessionToken"), s.sessionToken},
                            {QStringLiteral("appVersion"), s.appVersion, true, kLegacyAppVersion},
                            {QStringLiteral("company_id"), s.companyId},
                            {QStringLiteral("labour_id"), labourId, false},
                            {QStringLiteral("paymentYear"), paymentYear, false},
                            {QStringLiteral("hidePagination"), hidePagination, false},
                            {QStringLiteral("labours"), labours, false},
                            {QStringLiteral("unit_id"), s.unitId}});
}

namespace month {

QString forService(const QDate &month)
{
    return QStringLiteral("%1-%2").arg(month.year()).arg(month.month(), 2, 10, QLatin1Char('0'));
}

QString label(const QDate &month)
{
    static const char *const names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return QString::fromLatin1(names[month.month() - 1]) + QLatin1Char(' ') + QString::number(month.year());
}

QString year(const QDate &month, bool allTime)
{
    return allTime ? QStringLiteral("all") : QString::number(month.year());
}

QStringList yearOptions(const QDate &today)
{
    QStringList options{QStringLiteral("All Time")};
    for (int i = 0; i < 6; ++i)
        options.append(QString::number(today.year() - i));
    return options;
}

} // namespace month

} // namespace labour

namespace labour {

LabourPaymentTypesArrData LabourPaymentTypesArrData::fromMap(const QJsonObject &o)
{
    return {readText(o, QStringLiteral("payment_type_id"))};
}

core::FormMap LabourPaymentTypesRequestModel::getMapData() const
{
    const core::Session &s = session;
    return core::buildForm(QStringLiteral("LabourPaymentTypesRequestModel  "),
                           {{QStringLiteral("option"), QStringLiteral("getLabourPaymentTypes")},
                            {QStringLiteral("userId"), s.userId},
                            {QStringLiteral("deviceType"), s.deviceType},
                            {QStringLiteral("deviceId"), s.deviceId},
                            {QStringLiteral("sessionToken"), s.sessionToken},
                            {QStringLiteral("company_id"), s.companyId},
                            {QStringLiteral("unit_id"), s.unitId}});
}

namespace {
core::FormMap paymentForm(const QString &modelName, const QString &option, const core::Session &s,
                          const PaymentFields &p, const QString *paymentId)
{
    const bool update = paymentId != nullptr;
    QList<core::FormEntry> fields{{QStringLiteral("option"), option},
                                  {QStringLiteral("userId"), s.userId},
                                  {QStringLiteral("deviceType"), s.deviceType},
                                  {QStringLiteral("deviceId"), s.deviceId},
                                  {QStringLiteral("sessionToken"), s.sessionToken},
                                  {QStringLiteral("appVersion"), s.appVersion},
                                  {QStringLiteral("labour_id"), p.labourId, update},
                                  {QStringLiteral("payment_date"), p.paymentDate},
                                  {QStringLiteral("payment_amount"), p.paymentAmount},
                                  {QStringLiteral("company_id"), s.companyId},
                                  {QStringLiteral("unit_id"), p.unitId, update}};
    if (update)
        fields.append({QStringLiteral("paymentId"), *paymentId});
    fields.append({QStringLiteral("remarks"), p.remarks, false});
    fields.append({QStringLiteral("payment_type"), p.paymentType});
    fields.append({QStringLiteral("notes"), p.notes, false});
    fields.append({QStringLiteral("payment_month"), p.paymentMonth});
    core::FormBuilder form(modelName);
    for (const core::FormEntry &e : fields) {
        if (e.required)
            form.required(e.key, e.value);
        else
            form.add(e.key, e.value);
    }
    return form.build();
}
} // namespace

core::FormMap SaveLabourPaymentRequestModel::getMapData() const
{
    return paymentForm(QStringLiteral("SaveLabourPaymentRequestModel  "), QStringLiteral("saveLaborPayment"), session,
                       payment, nullptr);
}

core::FormMap UpdateLabourPaymentRequestModel::getMapData() const
{
    return paymentForm(QStringLiteral("UpdateLabourPaymentRequestModel  "), QStringLiteral("updateLaborPayment"),
                       session, payment, &paymentId);
}

QString amountError(const QString &amount)
{
    if (amount.isEmpty())
        return QStringLiteral("Enter amount");
    bool ok = false;
    const double value = core::NumberText::parse(amount, &ok);
    if (amount.startsWith(u'0') || !ok || !(value > 0) || !std::isfinite(value))
        return QStringLiteral("Enter valid amount");
    return {};
}

} // namespace labour

namespace labour {

core::FormMap DeletePaymentRequestModel::getMapData() const
{
    const core::Session &s = session;
    return core::buildForm(QStringLiteral("DeletePaymentRequestModel   "),
                           {{QStringLiteral("deviceType"), s.deviceType},
                            {QStringLiteral("deviceId"), s.deviceId},
                            {QStringLiteral("appVersion"), s.appVersion},
                            {QStringLiteral("sessionToken"), s.sessionToken},
                            {QStringLiteral("userId"), s.userId},
                            {QStringLiteral("option"), QStringLiteral("deleteLaborPayment")},
                            {QStringLiteral("paymentId"), paymentId},
                            {QStringLiteral("company_id"), s.companyId},
                            {QStringLiteral("labour_id"), labourId}});
}

core::FormMap GenerateReceiptPdfRequestModel::getMapData() const
{
    const core::Session &s = session;
    return core::buildForm(QStringLiteral("GenerateReceiptPdfRequestModel  "),
                           {{QStringLiteral("option"), QStringLiteral("generatePaymentReceipt")},
                            {QStringLiteral("userId"), s.userId},
                            {QStringLiteral("deviceType"), s.deviceType},
                            {QStringLiteral("deviceId"), s.deviceId},
                            {QStringLiteral("sessionToken"), s.sessionToken},
                            {QStringLiteral("appVersion"), s.appVersion, true, kLegacyAppVersion},
                            {QStringLiteral("paymentId"), paymentId, true, QStringLiteral("payment_id")},
                            {QStringLiteral("company_id"), s.companyId},
                            {QStringLiteral("unit_id"), s.unitId}});
}

} // namespace labour
