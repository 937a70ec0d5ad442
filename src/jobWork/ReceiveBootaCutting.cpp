/*
 * Builds the receipt form, keeps its worked-out figures in step with the typing, and sends the
 * result as a new or an edited receipt. The constructor fixes the mode, the pending base and the
 * cap from the inputs; from then on the fields hold what the user enters, and update() works the
 * read-only figures out from them again. Typing and the issue picker's callback both end in
 * update(). submit() reads the fields through the same helpers, pending() and claimText(), so the
 * pending and payable figures it sends are found the same way as those on screen. m_gate admits
 * one save at a time.
 */
#include "jobWork/ReceiveBootaCutting.h"

#include "core/api/SaveRoad.h"
#include "core/ui/pages/PageFrame.h"
#include "core/ui/buttons/MainButton.h"
#include "core/ui/fields/ValueCells.h"
#include "core/api/Road.h"
#include "core/app/Durations.h"
#include "core/nav/Navigator.h"
#include "core/text/LineEditFilter.h"
#include "core/ui/fields/ErrorField.h"
#include "jobWork/JobWorkArithmetic.h"
#include "jobWork/JobWorkModels.h"
#include "jobWork/JobWorkUi.h"
#include "jobWork/MasterPickers.h"
#include "core/ui/dialogs/Snackbar.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QVBoxLayout>

namespace jobWork {

namespace {
// How long capReceived() leaves the typing uncapped after it has capped once.
constexpr int kCapNoticeMs = 2000;
// The two texts serve both the fields' own errors and the notice submit() shows when such a field
// is hidden, so the wording stays the same in both places.
const QString kShortError = QStringLiteral("Enter a valid missing quantity");
const QString kClaimError = QStringLiteral("Enter a valid damage");
} // namespace

// Cuts the new text down to its leading amount: "12.345" becomes "12.34", "5kg" becomes "5", and
// ".5" passes as it is. A lone or trailing point such as "12." also passes, since the user may
// still be typing the decimals; submit() does the stricter check.
core::InputFormatter ReceiveBootaCutting::amountFilter()
{
    return core::InputFormatter([](const core::TextEditValue &oldValue, const core::TextEditValue &newValue) {
        // Each part of the pattern is optional, so it matches whatever comes in, if only with an
        // empty text: "abc" gives "".
        static const QRegularExpression lead(QStringLiteral("^[0-9]*\\.?[0-9]{0,2}"));
        const QString kept = lead.match(newValue.text).captured(0);
        if (kept == newValue.text)
            return newValue;
        // The edit added nothing that may stay, such as a third decimal after "12.34", so the
        // previous value goes back as it was instead of being rebuilt with atEnd().
        if (kept == oldValue.text)
            return oldValue;
        return core::TextEditValue::atEnd(kept);
    });
}

// Only the exact mode "Edit" makes an edit; other text, or none, makes a new receipt, whose
// pending base rests on the quantity alone. m_edit must stay declared before m_pendingBase and
// m_cap in the class, because members are initialised in declaration order and both read it.
ReceiveBootaCutting::ReceiveBootaCutting(const ReceiveInputs &inputs, QWidget *parent)
    : QWidget(parent)
    , m_in(inputs)
    , m_edit(inputs.mode == QLatin1String("Edit"))
    , m_opened(QDateTime::currentDateTime())
    , m_pendingBase(m_edit ? arithmetic::editPendingBase(inputs.storedPending, inputs.receivedQty, inputs.quantity)
                           : arithmetic::editPendingBase(QString(), QString(), inputs.quantity))
    , m_cap(arithmetic::receiptCap(m_edit, inputs.storedPending, inputs.receivedQty, inputs.quantity))
{
    setObjectName(QStringLiteral("ReceiveBootaCutting"));
    // A press outside the fields leaves the focus in the field being typed in.
    QVBoxLayout *column = core::ui::page(this, QStringLiteral("Receive Item"), core::ui::PageTap::KeepsFocus);
    ui::receiptBand(this);
    m_date = new core::ui::DateRow(this);
    m_date->setDate(inputs.date);
    column->addWidget(m_date);
    // Boxes whose value stays the same while the form is open are filled here and their labels not
    // kept; those that follow the typing are kept as members for update() to fill.
    core::ui::readOnlyBox(QStringLiteral("Challan No."), QStringLiteral("challanNo"), column, this)
        ->setText(inputs.challanNo);
    core::ui::readOnlyBox(QStringLiteral("Item Name"), QStringLiteral("itemName"), column, this)
        ->setText(inputs.itemName);
    core::ui::readOnlyBox(QStringLiteral("Quantity"), QStringLiteral("quantity"), column, this)
        ->setText(inputs.quantity);
    m_received =
        ui::textField(column, this, QStringLiteral("quantityReceived"), QStringLiteral("Quantity Received"),
                      QStringLiteral("Enter quantity"), QStringLiteral("Enter a valid quantity"), inputs.receivedQty);
    m_pending =
        core::ui::readOnlyBox(QStringLiteral("Pending Quantity"), QStringLiteral("pendingQuantity"), column, this);
    m_partySerial =
        ui::textField(column, this, QStringLiteral("partySerialNumber"), QStringLiteral("Party/Vendor Serial No"),
                      QStringLiteral("Enter party/vendor serial no"), QString(), inputs.partySerialNumber);
    m_issue = new core::ui::ChoiceField(QStringLiteral("short"), QStringLiteral("Short"),
                                        QStringLiteral("Select Short Type"), QString(), this);
    // Set before the changed signal is connected below, so a receipt that comes without a type is
    // not taken for one whose type the user cleared.
    m_issue->setChoice(inputs.issueTypeName, inputs.issueTypeId);
    column->addWidget(m_issue);
    m_short = ui::textField(column, this, QStringLiteral("shortQuantity"), QStringLiteral(" Quantity"), QString(),
                            kShortError, inputs.shortQty);
    m_balance =
        core::ui::readOnlyBox(QStringLiteral("Balance Quantity"), QStringLiteral("balanceQuantity"), column, this);
    // readOnlyBox() returns the value label only; the caption is looked up by name so that
    // update() can hide it together with the value.
    m_balanceLabel = findChild<QLabel *>(QStringLiteral("balanceQuantityLabel"));
    core::ui::readOnlyBox(QStringLiteral("Charges/Rate"), QStringLiteral("rate"), column, this)->setText(inputs.rate);
    m_bill =
        core::ui::readOnlyBox(QStringLiteral("Total Bill Amount"), QStringLiteral("totalBillAmount"), column, this);
    m_claim = ui::textField(column, this, QStringLiteral("claim"), QStringLiteral(" Claim"), QString(), kClaimError,
                            inputs.claim);
    // The figures take at most ten characters, digits and one point, as on the send form.
    for (core::ui::ErrorField *f : {m_received, m_short, m_claim}) {
        core::LineEditFilter::install(f->edit(), amountFilter());
        core::LineEditFilter::setMaxLength(f->edit(), 10);
    }
    m_payable = core::ui::readOnlyBox(QStringLiteral("Total Payable"), QStringLiteral("totalPayable"), column, this);
    m_remark = core::ui::ErrorField::wrapped(QStringLiteral("remark"), QStringLiteral("Remark"),
                                             QStringLiteral("Enter remark"), QStringLiteral("Enter a valid remarks"),
                                             500, this);
    m_remark->setText(inputs.remark);
    column->addWidget(m_remark);
    auto *button = core::ui::mainButton(m_edit ? QStringLiteral("Update") : QStringLiteral("Submit"),
                                        QStringLiteral("submit"), 260, this);
    column->addWidget(button, 0, Qt::AlignHCenter);
    column->addStretch(1);

    connect(m_received->edit(), &QLineEdit::textChanged, this, [this](const QString &t) {
        if (!t.trimmed().isEmpty())
            m_received->setError(false);
        // Capping comes before update() so that the figures are worked out from the capped text.
        // Its setText() emits textChanged again, so this handler runs once more inside itself
        // before the outer update() follows.
        capReceived(t);
        update();
    });
    // Enter leaves a one-line field.
    for (core::ui::ErrorField *f : {m_received, m_partySerial, m_short, m_claim})
        connect(f->edit(), &QLineEdit::returnPressed, f->edit(), &QWidget::clearFocus);
    connect(m_remark, &core::ui::ErrorField::textChanged, this, [this](const QString &t) {
        if (!t.trimmed().isEmpty())
            m_remark->setError(false);
    });
    // While the short quantity or the claim ends with a point, it shows its error.
    for (core::ui::ErrorField *f : {m_short, m_claim})
        connect(f->edit(), &QLineEdit::textChanged, this, [this, f](const QString &t) {
            // This also takes down an error raised by submit() as soon as the text changes to one
            // that does not end in a point.
            f->setError(!t.isEmpty() && t.endsWith(u'.'));
            update();
        });
    connect(m_issue, &core::ui::ChoiceField::changed, this, [this] {
        // The flag is not reset later: once a type has been cleared, the two short fields count as
        // they stand for the rest of the form's life, even while hidden.
        if (!hasIssue())
            m_typeCleared = true;
        update();
    });
    connect(m_issue, &core::ui::ChoiceField::opened, this, [this] {
        // The picker calls back later, so the callback holds the form through a QPointer and does
        // nothing if the form has been destroyed by then.
        core::Navigator::of(this)->push(new IssueListingActivity(
            [self = QPointer<ReceiveBootaCutting>(this)](const QString &name, const QString &id) {
                if (self)
                    self->backToSetIssue(name, id);
            }));
    });
    connect(button, &QPushButton::clicked, this, &ReceiveBootaCutting::submit);
    // The prefilled values were set before the handlers were connected, so the first figures and
    // the visibility of the short fields are set here.
    update();
}

// Goes by the chosen type's name, not its id, because the name is what the captions are built
// from.
bool ReceiveBootaCutting::hasIssue() const
{
    return !m_issue->chosenName().isEmpty();
}

// False only while no type is chosen and none has been cleared; claimText() and shortText() then
// fall back on the stored values, and submit() skips the checks of both fields.
bool ReceiveBootaCutting::figuresCount() const
{
    return hasIssue() || m_typeCleared;
}

// The claim and the short quantity: the fields while a short type is chosen, and as they stand
// once the user has cleared one; a receipt that came without a type keeps its stored ones (its
// fields are hidden), a new receipt without one sends none.
QString ReceiveBootaCutting::claimText() const
{
    if (figuresCount())
        return m_claim->text().trimmed();
    return m_edit ? m_in.claim.trimmed() : QString();
}

QString ReceiveBootaCutting::shortText() const
{
    if (figuresCount())
        return m_short->text().trimmed();
    return m_edit ? m_in.shortQty.trimmed() : QString();
}

// Worked out afresh from the received field at each call. The result can be below zero, which
// submit() checks before sending.
double ReceiveBootaCutting::pending() const
{
    return arithmetic::pendingFrom(m_pendingBase, m_received->text());
}

void ReceiveBootaCutting::backToSetIssue(const QString &name, const QString &id)
{
    m_issue->setChoice(name, id);
    update();
}

// Puts the cap in place of a received quantity for which capOf() returns one, and tells the user.
// While the notice runs further typing is not capped, so a quantity that is too large can stand in
// the field; submit() catches it through pending().
void ReceiveBootaCutting::capReceived(const QString &text)
{
    if (text.isEmpty() || m_capNotice)
        return;
    const auto cap = arithmetic::capOf(text, m_cap);
    if (!cap)
        return;
    // Must be set before setText(), which emits textChanged at once and so comes straight back
    // into this method.
    m_capNotice = true;
    m_received->edit()->setText(*cap);
    m_received->edit()->setCursorPosition(int(cap->size()));
    core::ui::showSnackbar(this, QStringLiteral("Max quantity is ") + *cap, core::Durations::snackbarShort);
    // With the form as the timer's context, the call is dropped if the form is destroyed first.
    QTimer::singleShot(core::Durations::ms(kCapNoticeMs), this, [this] { m_capNotice = false; });
}

// Hides QWidget::update(), so a plain update() call in this class refreshes the figures and does
// not ask for a repaint. It can be called at any time, since it only reads the fields and sets
// labels, placeholders and visibility.
void ReceiveBootaCutting::update()
{
    const QString name = m_issue->chosenName();
    const bool issue = hasIssue();
    // The casts give the list one element type. The caption may be null, as it comes from a lookup
    // by name.
    for (QWidget *w : {static_cast<QWidget *>(m_short), static_cast<QWidget *>(m_claim),
                       static_cast<QWidget *>(m_balance), m_balanceLabel})
        if (w)
            w->setVisible(issue);
    // A type named "Broken" gives "Broken Quantity" and the placeholder "Enter broken quantity".
    // Without a type the name is empty, but the field is hidden then.
    if (auto *label = m_short->findChild<QLabel *>(QStringLiteral("shortQuantityLabel")))
        label->setText(name + QStringLiteral(" Quantity"));
    if (auto *label = m_claim->findChild<QLabel *>(QStringLiteral("claimLabel")))
        label->setText(name + QStringLiteral(" Claim"));
    m_short->edit()->setPlaceholderText(QStringLiteral("Enter ") + name.toLower() + QStringLiteral(" quantity"));
    m_claim->edit()->setPlaceholderText(QStringLiteral("Enter ") + name.toLower() + QStringLiteral(" claim amount"));
    const double p = pending();
    m_pending->setText(arithmetic::whole(p));
    m_balance->setText(arithmetic::whole(arithmetic::formBalance(p, m_short->text())));
    m_bill->setText(arithmetic::whole(arithmetic::calculationOfTotalBillAmount(m_received->text(), m_in.rate)));
    // Takes claimText() rather than the claim field, so a stored claim behind a hidden field still
    // counts in the payable amount, just as it is sent.
    m_payable->setText(arithmetic::payableText(m_received->text(), m_in.rate, claimText()));
}

// Checks the fields, then sends them. From tryEnter() on the gate is held, so a return before
// sendSave() has to release it, or later presses would be turned away.
void ReceiveBootaCutting::submit()
{
    if (!m_gate.tryEnter())
        return;
    const QString received = m_received->text().trimmed();
    const QString remark = m_remark->text().trimmed();
    // The checks run to the end instead of stopping at the first failure, so that the user sees
    // the errors together.
    bool ok = true;
    // A received quantity or claim ending in a point would make the bill or payable 0.
    if (!arithmetic::isNumberText(received)) {
        // The message is set again because an earlier press may have left the "Max quantity is"
        // text on this field.
        m_received->setMessage(QStringLiteral("Enter a valid quantity"));
        m_received->setError(true);
        ok = false;
    } else if (pending() < 0) {
        // More than is pending (typed while a cap notice was up): no negative shortfall is sent.
        m_received->setMessage(QStringLiteral("Max quantity is ") + arithmetic::capOf(received, m_cap).value_or(m_cap));
        m_received->setError(true);
        ok = false;
    }
    if (remark.isEmpty()) {
        m_remark->setError(true);
        ok = false;
    }
    // A figure left hidden behind a cleared type is still sent; its error cannot be seen, so a
    // notice says it.
    const std::pair<core::ui::ErrorField *, QString> figures[] = {{m_short, kShortError}, {m_claim, kClaimError}};
    for (const auto &[f, message] : figures) {
        const QString t = f->text().trimmed();
        // An empty figure is allowed. While figuresCount() is false the fields are not what is
        // sent, so they are not checked either.
        if (figuresCount() && !t.isEmpty() && !arithmetic::isNumberText(t)) {
            f->setError(true);
            if (!hasIssue())
                core::ui::showSnackbar(this, message, core::Durations::snackbarShort);
            ok = false;
        }
    }
    if (!ok) {
        m_gate.release();
        return;
    }
    ReceiveBootaCuttingsRequestModel model;
    model.session = core::Session::fromPreferences();
    model.vendorId = m_in.vendorId;
    model.receiveDateTime =
        ui::dateTimeToSend(m_date->date(), m_in.storedDateTime, m_opened, QDateTime::currentDateTime());
    model.receivedQty = received;
    // Not below zero here, since a negative pending quantity has already ended the method above.
    model.receivedMissingItems = arithmetic::whole(pending());
    model.missingReason = remark;
    model.bootaCuttingId = m_in.bootaCuttingId;
    model.issueTypeId = m_issue->chosenId();
    model.damageAmount = claimText();
    model.partySerialNumber = m_partySerial->text().trimmed();
    model.totalBillAmount = arithmetic::whole(arithmetic::calculationOfTotalBillAmount(received, m_in.rate));
    model.totalPayable = arithmetic::payableText(received, m_in.rate, claimText());
    model.shortQty = shortText();
    model.edit = m_edit;
    model.bootaCuttingReceivedId = m_in.receiptId;
    // The two calls differ only in the reply type. The gate goes along with the request, so it is
    // not released here.
    if (m_edit)
        core::sendSave<EditReceiveBootaCutingsResponseModel>(this, model.getMapData(), m_gate, core::SaveLook::shared(),
                                                             core::closing(this));
    else
        core::sendSave<ReceiveBootaCutingsResponseModel>(this, model.getMapData(), m_gate, core::SaveLook::shared(),
                                                         core::closing(this));
}

} // namespace jobWork
