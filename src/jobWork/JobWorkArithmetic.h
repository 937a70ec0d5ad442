#pragma once

#include <QString>
#include <optional>

// The figures of job work, worked out from the texts of the forms and lists. A text that is not
// a number makes its figure 0 unless said otherwise. Whole numbers are rounded half away from
// zero and written without a point; a negative that rounds to zero keeps its sign ("-0").
namespace jobWork::arithmetic {

// `value` as a whole number.
QString whole(double value);

// A text the forms may send as a number: it reads as one and does not end with ".".
bool isNumberText(const QString &text);

// The cost of a send entry: quantity × rate.
double calculationOfTotalCost(const QString &quantity, const QString &rate);
// The cost with exactly 2 decimals.
QString costText(const QString &quantity, const QString &rate);

// Remaining quantity of a send entry: total less received; 0 when either is not a number.
double calculateRemaining(const QString &totalQty, const QString &totalReceived);
// The same without the fallback: nothing when either total is not a number.
std::optional<double> remainingIfKnown(const QString &totalQty, const QString &totalReceived);

// Balance of a receipt on the list: pending after it less its short pieces.
double calculationOfBalanceQty(const QString &receivedMissingItems, const QString &shortQty);

// The receive form's figures.
double calculationOfTotalBillAmount(const QString &received, const QString &rate);
// The payable amount text: the bill when the claim is empty, else bill (as a whole number) less
// the claim; a whole number either way.
QString payableText(const QString &received, const QString &rate, const QString &claim);
// Balance on the form: the pending quantity (as a whole number) less the short quantity.
double formBalance(double pending, const QString &shortQty);

// The cap of a received quantity: the limit as the field then shows it, when the received
// quantity is above it ("50" for 50, "12.50" for 12.5); a limit of 0 or less caps at "0".
// Nothing when either text is not a number.
std::optional<QString> capOf(const QString &received, const QString &limit);

} // namespace jobWork::arithmetic

namespace jobWork::arithmetic {

// The pending quantity after a receipt: `base` less the received quantity; 0 when the
// received quantity is not a number.
double pendingFrom(double base, const QString &received);
// What an edited receipt's pending quantity counts from: the pending quantity stored with it
// plus its stored received quantity (so an unchanged edit sends the stored pending back); the
// quantity when the stored figures are not numbers.
double editPendingBase(const QString &storedPending, const QString &storedReceived, const QString &quantity);
// The limit of "Quantity Received" for capOf: an edited receipt's pending base when its stored
// figures are numbers (so its pending never goes below 0), else the quantity.
QString receiptCap(bool edit, const QString &storedPending, const QString &storedReceived, const QString &quantity);

} // namespace jobWork::arithmetic
