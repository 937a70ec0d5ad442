#pragma once

#include "screens/Screens.h"

#include <QDate>
#include <QStringList>

// The labour screens that take arguments, and the payments report's pickers.
namespace screens {

// The labour chooser of the payments report: the labours ticked so far. Every tick goes to the
// listener its opener gives (core::TicksSource), and Next closes with {json, ids}.
struct ChooseLabourArgs
{
    QStringList chosenLabourIds{};
};
inline constexpr core::Screen<ChooseLabourArgs> ChooseLabourForReport{"ChooseLabourForReport"};

// The month picker of the payments report: the marked month. A month closes it with the first
// day of that month.
struct MonthYearArgs
{
    QDate selected{};
};
inline constexpr core::Screen<MonthYearArgs> MonthYearPicker{"MonthYearPicker"};

// A payment's form: empty for a new payment, or the stored payment an edit shows.
struct PaymentFormValues
{
    QString labourId{};
    QString unitId{};
    QString paymentDate{};
    QString mode{};
    QString paymentId{};
    QString amount{};
    QString labourName{};
    QString notes{};
    QString limitAmount{};
    // What an edit keeps from the stored payment and sends back unless the user changes it:
    // its type id, its month ("yyyy-MM") and its remark. Empty: the form's own choice.
    QString paymentType{};
    QString paymentMonth{};
    QString remarks{};
};
inline constexpr core::Screen<PaymentFormValues> SaveLabourPaymentActivity{"SaveLabourPaymentActivity"};

// A labour's payment history: the labour and the labour's salary.
struct PaymentHistoryArgs
{
    QString labourId{};
    QString labourName{};
    QString labourTypeName{};
    QString totalSalary{};
};
inline constexpr core::Screen<PaymentHistoryArgs> PaymentHistoryDetailsActivity{"PaymentHistoryDetailsActivity"};

} // namespace screens
