#pragma once

#include "core/api/SaveGate.h"
#include "core/text/InputFormatter.h"
#include "core/ui/fields/ChoiceField.h"
#include "core/ui/fields/DateRow.h"

#include <QDateTime>
#include <QWidget>

class QLabel;

namespace core::ui {
class ErrorField;
} // namespace core::ui

namespace jobWork {

// What the receipts listing hands the receive form: the send entry's values for a new receipt,
// the receipt's own for an edit (mode "Edit").
struct ReceiveInputs
{
    QString itemName;
    QString quantity;
    QString vendorId;
    QString bootaCuttingId;
    QString partySerialNumber;
    QString rate;
    QString date;           // "yyyy-MM-dd", or empty
    QString storedDateTime; // the receipt's stored date and time (edit)
    QString receivedQty;
    QString claim;
    QString remark;
    QString mode;
    QString receiptId;
    QString issueTypeId;
    QString issueTypeName;
    QString shortQty;
    QString challanNo;
    QString storedPending; // the receipt's stored pending quantity (edit)
};

// "Receive Item": a receipt against a send entry, or an edit of one. The pending quantity, the
// bill, the payable amount and (with a short type) the balance follow the typing; a received
// quantity above the quantity is capped, with a notice. One save at a time.
class ReceiveBootaCutting : public QWidget
{
    Q_OBJECT
public:
    explicit ReceiveBootaCutting(const ReceiveInputs &inputs, QWidget *parent = nullptr);

    void submit();
    void backToSetIssue(const QString &name, const QString &id);

    // The amount filter: only the leading digits, one point and two decimals stay.
    static core::InputFormatter amountFilter();

private:
    void update();
    void capReceived(const QString &text);
    bool hasIssue() const;
    // Whether the two short fields are sent as they stand (a type chosen, or one cleared).
    bool figuresCount() const;
    QString claimText() const;
    QString shortText() const;
    double pending() const;

    ReceiveInputs m_in;
    bool m_edit;
    QDateTime m_opened;
    double m_pendingBase;
    QString m_cap; // the most "Quantity Received" takes (arithmetic::receiptCap)
    bool m_capNotice = false;
    // The user cleared a chosen short type.
    bool m_typeCleared = false;
    core::ui::DateRow *m_date;
    core::ui::ErrorField *m_received;
    QLabel *m_pending;
    core::ui::ErrorField *m_partySerial;
    core::ui::ChoiceField *m_issue;
    core::ui::ErrorField *m_short;
    QLabel *m_balance;
    QWidget *m_balanceLabel;
    QLabel *m_bill;
    core::ui::ErrorField *m_claim;
    QLabel *m_payable;
    core::ui::ErrorField *m_remark;
    core::SaveGate m_gate;
};

} // namespace jobWork
