#include "jobWork/JobWorkArithmetic.h"

#include "core/text/NumberText.h"

#include <algorithm>
#include <cmath>

namespace jobWork::arithmetic {

namespace {
std::optional<double> number(const QString &text)
{
    bool ok = false;
    const double v = core::NumberText::parse(text, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

double finiteOrZero(double v)
{
    return std::isfinite(v) ? v : 0.0;
}
} // namespace

QString whole(double value)
{
    return core::NumberText::toFixed(finiteOrZero(value), 0);
}

bool isNumberText(const QString &text)
{
    const QString t = text.trimmed();
    return number(t).has_value() && !t.endsWith(u'.');
}

double calculationOfTotalCost(const QString &quantity, const QString &rate)
{
    const auto q = number(quantity);
    const auto r = number(rate);
    return q && r ? finiteOrZero(*q * *r) : 0.0;
}

QString costText(const QString &quantity, const QString &rate)
{
    return core::NumberText::toFixed(calculationOfTotalCost(quantity, rate), 2);
}

std::optional<double> remainingIfKnown(const QString &totalQty, const QString &totalReceived)
{
    const auto t = number(totalQty);
    const auto r = number(totalReceived);
    if (!t || !r)
        return std::nullopt;
    return *t - *r;
}

double calculateRemaining(const QString &totalQty, const QString &totalReceived)
{
    return remainingIfKnown(totalQty, totalReceived).value_or(0.0);
}

double calculationOfBalanceQty(const QString &receivedMissingItems, const QString &shortQty)
{
    return remainingIfKnown(receivedMissingItems, shortQty).value_or(0.0);
}

double calculationOfPending(const QString &quantity, const QString &received)
{
    return remainingIfKnown(quantity, received).value_or(0.0);
}

double calculationOfTotalBillAmount(const QString &received, const QString &rate)
{
    return calculationOfTotalCost(received, rate);
}

QString payableText(const QString &received, const QString &rate, const QString &claim)
{
    const QString bill = whole(calculationOfTotalBillAmount(received, rate));
    if (claim.trimmed().isEmpty())
        return bill;
    return whole(remainingIfKnown(bill, claim).value_or(0.0));
}

double formBalance(double pending, const QString &shortQty)
{
    return remainingIfKnown(whole(pending), shortQty).value_or(0.0);
}

std::optional<QString> capOf(const QString &received, const QString &quantity)
{
    const auto r = number(received);
    const auto q = number(quantity);
    if (!r || !q)
        return std::nullopt;
    // Nothing left (or less) takes nothing more.
    const double limit = std::max(*q, 0.0);
    if (*r <= limit)
        return std::nullopt;
    return std::floor(limit) == limit ? core::NumberText::toFixed(limit, 0) : core::NumberText::toFixed(limit, 2);
}

} // namespace jobWork::arithmetic

namespace jobWork::arithmetic {

double pendingFrom(double base, const QString &received)
{
    const auto r = number(received);
    return r ? finiteOrZero(base - *r) : 0.0;
}

QString receiptCap(bool edit, const QString &storedPending, const QString &storedReceived, const QString &quantity)
{
    const auto p = number(storedPending);
    const auto r = number(storedReceived);
    if (edit && p && r)
        return core::NumberText::toShortest(*p + *r);
    return quantity;
}

double editPendingBase(const QString &storedPending, const QString &storedReceived, const QString &quantity)
{
    const auto p = number(storedPending);
    const auto r = number(storedReceived);
    if (p && r)
        return *p + *r;
    return number(quantity).value_or(0.0);
}

} // namespace jobWork::arithmetic
