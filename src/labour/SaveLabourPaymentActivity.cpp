/*
 * Builds the form that adds or edits a labour payment, and the warning it raises when the amount
 * is above the labour's limit. A save passes through handleButtonPress, which checks the fields,
 * and reaches send either directly or by way of the warning, which hands back a remark or an empty
 * text. send settles the payment type, enters m_gate and posts the add or the edit model. The
 * warning locks itself when it hands over, so the form has to call reArm after a try that fails,
 * or the dialog's saves stay blocked.
 */
#include "labour/SaveLabourPaymentActivity.h"

#include "core/nav/PopupFrame.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/theme/LookKinds.h"
#include "core/api/Constant.h"
#include "core/api/SaveRoad.h"
#include "core/keyboard/IntentMap.h"
#include "core/keyboard/NavigationStateManager.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/nav/Navigator.h"
#include "core/text/LineEditFilter.h"
#include "core/text/NumberText.h"
#include "core/text/PlainTextEditFilter.h"
#include "core/text/DateText.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/dialogs/ShowInformation.h"
#include "core/ui/dialogs/NoInternetDialog.h"
#include "core/ui/fields/ErrorTag.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/dialogs/DialogCard.h"
#include "core/ui/dialogs/DatePickerDialog.h"
#include "core/ui/buttons/DropDownArrow.h"
#include "core/ui/fields/ErrorField.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/pages/TopBar.h"
#include "labour/LabourUi.h"
#include "labour/LaboursListingForPaymentTrack.h"
#include "labour/MonthYearPicker.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <type_traits>

namespace labour {

namespace {
// Serves as the form's object name and as the key of its shortcut handler. The constructor and
// addPayment must look the handler up by the same text to reach the same bindings and guard.
const char *const kScreen = "SaveLabourPaymentActivity";
constexpr int kRemarkMax = 100;
constexpr int kNotesMax = 100;
// The form writes today's date and a picked date this way, the format PaymentFields states for
// paymentDate.
const QString kIso = QStringLiteral("yyyy-MM-dd");
const QString kMessage = QStringLiteral(
    "You are trying to send a payment that exceeds the decided amount. If so, you need to provide a remark explaining"
    " why you are sending the additional payment.");

} // namespace

// ---- warning ----

WarningDialogPayments::WarningDialogPayments(WarningDialogInterface paymentForm, bool isSaveLocked, QWidget *parent)
    : QWidget(parent)
    , m_paymentForm(std::move(paymentForm))
    , m_isSaveLocked(isSaveLocked)
{
    // With isSaveLocked true both ways of saving stay blocked until reArm; the form opens the
    // dialog with false.
    setObjectName(QStringLiteral("WarningDialogPayments"));
    core::ui::setDialogKind(this, core::ui::DialogKind::Sheet);
    setFixedWidth(420);
    core::PopupFrame::setNearTop(this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 12, 12, 16);
    // A warning's heading, not the white dialog's title: the red icon and the red heading in a
    // row of their own, the cross at the right.
    auto *head = new QWidget(this);
    head->setObjectName(QStringLiteral("warningHead"));
    auto *headRow = new QHBoxLayout(head);
    headRow->setContentsMargins(0, 0, 0, 0);
    auto *icon = new QLabel(head);
    core::ui::setIconLabel(icon, QStringLiteral("warning"), core::ui::colour(core::ui::Colour::Error), 24);
    auto *title = new QLabel(QStringLiteral("Warning!"), head);
    title->setObjectName(QStringLiteral("title"));
    core::ui::setTextKind(title, core::ui::TextKind::ErrorHeading);
    auto *close = core::ui::iconToolButton(QStringLiteral("close"), QStringLiteral("Close"),
                                           QStringLiteral("warningClose"), head);
    headRow->addWidget(icon);
    headRow->addWidget(title, 1);
    headRow->addWidget(close);
    column->addWidget(head);
    auto *message = new QLabel(kMessage, this);
    message->setObjectName(QStringLiteral("warningMessage"));
    message->setWordWrap(true);
    core::ui::setTextKind(message, core::ui::TextKind::Error);
    column->addWidget(message);
    // The remark keeps its line breaks (Shift+Enter); its error icon stands at the box's right
    // edge and its message over the box's top right corner.
    m_remark = core::ui::ErrorField::multiLine(QStringLiteral("remark"), QStringLiteral("Remark"),
                                               QStringLiteral("Enter remark"), QStringLiteral("Enter remark"),
                                               kRemarkMax, this);
    m_remark->setTagPlacement(core::ui::TagPlacement::TopRight);
    // Installed once m_remark is set, since eventFilter reads m_remark->area() for the events it
    // gets.
    m_remark->area()->installEventFilter(this);
    column->addWidget(m_remark);
    QHBoxLayout *buttons = core::ui::buttonRow(QMargins());
    auto *saveButton =
        core::ui::kindButton(core::ui::ButtonKind::Bar, QStringLiteral("Save"), QStringLiteral("warningSave"), this);
    auto *without = core::ui::kindButton(core::ui::ButtonKind::Outlined, QStringLiteral("Save Without Remark"),
                                         QStringLiteral("saveWithoutRemark"), this);
    buttons->addWidget(saveButton);
    buttons->addWidget(without);
    column->addLayout(buttons);
    // A double tap on a button or on the close mark counts as no tap.
    core::ui::onSingleTap(saveButton, this, [this] { save(); });
    core::ui::onSingleTap(without, this, [this] { saveWithoutRemark(); });
    core::ui::onSingleTap(close, this, [this] { core::Navigator::of(this)->close(this); });
    // Every edit of the remark takes the error away.
    connect(m_remark, &core::ui::ErrorField::textChanged, this, [this] { m_remark->setError(false); });
    // Takes the same way as the Save button, so the remark check and the lock hold here too.
    core::bindIntent(this, core::Intent::SaveIntent, [this] { save(); });
    // The focus waits for the next turn of the event loop, when the constructor is done. The text
    // area is the timer's context, so the call is dropped if the dialog is gone by then.
    QTimer::singleShot(0, m_remark->area(), [e = m_remark->area()] { e->setFocus(); });
}

// Returning true keeps the key from the text area, so a plain Return adds no line break.
// Shift+Return and other keys go on to the editor.
bool WarningDialogPayments::eventFilter(QObject *watched, QEvent *event)
{
    // Enter saves from the remark too (a line break needs Shift+Enter).
    if (watched == m_remark->area() && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return && !(key->modifiers() & Qt::ShiftModifier)) {
            save();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void WarningDialogPayments::save()
{
    const QString remark = m_remark->text().trimmed();
    const bool empty = remark.isEmpty();
    // A bare box asks "Enter remark"; a box with three spaces trims to nothing as well but asks
    // "Enter valid remark". For a good remark the message is set too, but the error stays off.
    m_remark->setMessage(m_remark->text().isEmpty() ? QStringLiteral("Enter remark")
                                                    : QStringLiteral("Enter valid remark"));
    m_remark->setError(empty);
    // A try without a remark unlocks Save Without Remark. The unlock survives later edits and ends
    // when a save is handed to the form.
    m_canSaveWithoutRemark = empty || m_canSaveWithoutRemark;
    if (empty || m_isSaveLocked)
        return;
    // Both flags change before the callback runs, because the form can call reArm from inside it,
    // as it does when no payment type is loaded. Set afterwards, they would undo that and lock the
    // dialog.
    m_isSaveLocked = true;
    m_canSaveWithoutRemark = false;
    if (m_paymentForm)
        m_paymentForm(remark);
}

// Works only while m_canSaveWithoutRemark is set, which a Save with no remark or a call to reArm
// does. The empty text it hands over makes send keep the remark already stored.
void WarningDialogPayments::saveWithoutRemark()
{
    if (!m_canSaveWithoutRemark || m_isSaveLocked)
        return;
    m_canSaveWithoutRemark = false;
    m_isSaveLocked = true;
    if (m_paymentForm)
        m_paymentForm(QString());
}

// The form calls this when a send came to nothing. Both ways of saving open again, Save Without
// Remark even for a user who had given a remark, and the typed remark stays in its box.
void WarningDialogPayments::reArm()
{
    m_isSaveLocked = false;
    m_canSaveWithoutRemark = true;
}

// ---- form ----

SaveLabourPaymentActivity::SaveLabourPaymentActivity(const PaymentFormValues &values, QWidget *parent)
    : QWidget(parent)
    , m_edit(values.mode == QLatin1String("edit"))
    , m_values(values)
    , m_labourId(values.labourId)
    , m_labourName(values.labourName)
    , m_limitAmount(values.limitAmount)
    , m_opened(QDate::currentDate())
    , m_dateText(values.paymentDate)
{
    setObjectName(QString::fromLatin1(kScreen));
    setFixedWidth(440);
    // An edit starts on the payment's own month; a payment without one starts on its date's.
    const QDate storedMonth = month::fromService(values.paymentMonth);
    const QDate paid = core::DateText::readServiceDate(values.paymentDate);
    if (storedMonth.isValid()) {
        // The stored text is kept beside the parsed date. "2024-03-15" parses to 1 March 2024 and
        // shows as "Mar 2024", yet goes back to the service as "2024-03-15" unless a month is
        // picked.
        m_paymentMonth = storedMonth;
        m_storedMonth = values.paymentMonth.trimmed();
    } else {
        // Any day of the month will do: 2024-03-05 shows as "Mar 2024" and is sent as "2024-03".
        // Without a readable date the day the form opened counts. m_storedMonth stays empty, which
        // tells send to format this date.
        m_paymentMonth = paid.isValid() ? paid : m_opened;
    }

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 12, 20, 16);
    QToolButton *close =
        core::ui::dialogHeader(this, column, m_edit ? QStringLiteral("Edit Payment") : QStringLiteral("Add Payment"),
                               core::ui::DialogKind::Sheet);
    connect(close, &QToolButton::clicked, this, [this] { core::Navigator::of(this)->close(this); });

    column->addWidget(new QLabel(QStringLiteral("Select Date"), this));
    column->addWidget(calendarBox(QStringLiteral("dateBox"), &m_dateBox, this, [this] {
        core::ui::DatePickerDialog::openAround(this, core::DateText::readServiceDate(dateText()), m_opened,
                                               [this](const QDate &d) { pickDate(d); });
    }));

    // The labour: a read-only box that opens the picker, with the error icon and tag of every
    // field; at its right a clear icon while a labour is chosen, else a drop-down arrow.
    m_labour = new core::ui::ErrorField(QStringLiteral("labour"), QStringLiteral("Select Labour"),
                                        QStringLiteral("Select labour"), QStringLiteral("Select Labour"), this);
    // Typing is ruled out so that the name changes only through the picker or the clear icon. A
    // typed name would no longer match the id and the limit held beside it.
    m_labour->edit()->setReadOnly(true);
    m_labour->edit()->setFocusPolicy(Qt::NoFocus);
    m_labour->edit()->setCursor(Qt::PointingHandCursor);
    core::ui::onTap(m_labour->edit(), [this] { openPicker(); });
    m_labourClear = m_labour->edit()->addAction(QIcon(), QLineEdit::TrailingPosition);
    m_labourClear->setObjectName(QStringLiteral("labourClear"));
    // Clears the name alone. The old id and limit remain but are not sent, since handleButtonPress
    // stops at an empty name and selectLabour replaces all three. The icon is hidden while the
    // name is empty; a trigger then opens the picker.
    connect(m_labourClear, &QAction::triggered, this, [this] {
        if (m_labourName.isEmpty()) {
            openPicker();
            return;
        }
        m_labourName.clear();
        updateView();
    });
    column->addWidget(m_labour);
    // The form's error tags stand under their fields.
    m_labour->setTagPlacement(core::ui::TagPlacement::Below);

    // The amount has a widget of its own so that updateView can show or hide the field as one
    // block.
    m_amountBlock = new QWidget(this);
    auto *amountColumn = new QVBoxLayout(m_amountBlock);
    amountColumn->setContentsMargins(0, 0, 0, 0);
    m_amount = new core::ui::ErrorField(QStringLiteral("amount"), QStringLiteral("Amount"),
                                        QStringLiteral("Enter amount"), QStringLiteral("Enter amount"), m_amountBlock);
    core::LineEditFilter::setMaxLength(m_amount->edit(), 10);
    m_amount->edit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    m_amount->setText(values.amount);
    // Connected after the stored amount is filled in. Typing takes the error away, but emptying
    // the box or leaving only spaces keeps it.
    connect(m_amount->edit(), &QLineEdit::textChanged, this, [this](const QString &t) {
        if (!t.trimmed().isEmpty())
            m_amount->setError(false);
    });
    m_amount->setTagPlacement(core::ui::TagPlacement::Below);
    amountColumn->addWidget(m_amount);
    column->addWidget(m_amountBlock);

    column->addWidget(new QLabel(QStringLiteral("Notes (optional)"), this));
    m_notes = new QPlainTextEdit(this);
    m_notes->setObjectName(QStringLiteral("notes"));
    m_notes->setPlaceholderText(QStringLiteral("Enter notes"));
    m_notes->setFixedHeight(64);
    m_notes->setTabChangesFocus(true);
    m_notes->setPlainText(values.notes);
    core::PlainTextEditFilter::setMaxLength(m_notes, kNotesMax);
    column->addWidget(m_notes);

    column->addWidget(new QLabel(QStringLiteral("Select Month"), this));
    column->addWidget(calendarBox(
        QStringLiteral("monthBox"), &m_monthBox, this,
        [this] {
            // The picker may answer after the form is gone, so its callback holds a QPointer and
            // not a bare pointer.
            MonthYearPicker::open(this, m_paymentMonth,
                                  [self = QPointer<SaveLabourPaymentActivity>(this)](const QDate &d) {
                                      if (self)
                                          self->setPaymentMonth(d);
                                  });
        },
        true));

    m_save = core::ui::kindButton(core::ui::ButtonKind::Bar, m_edit ? QStringLiteral("Update") : QStringLiteral("Save"),
                                  QStringLiteral("save"), this);
    connect(m_save, &QPushButton::clicked, this, &SaveLabourPaymentActivity::addPayment);
    column->addWidget(m_save);
    m_loader = core::ui::menuLoaderOver(this);

    // The shortcut goes through addPayment and its guard, while the save intent calls
    // handleButtonPress directly. The check of m_gate there covers both.
    auto &keys = core::ScreenShortcutHandler::forScreen(kScreen);
    keys.attach(this);
    keys.bind("addPayment", this, [this] { addPayment(); });
    core::bindIntent(this, core::Intent::SaveIntent, [this] { handleButtonPress(); });

    // Has to follow the building of the boxes, the labour field, the clear icon and the amount
    // block, as it writes to all of them.
    updateView();
    getLabourPaymentTypesApi();
}

// An empty date stands for the day the form was opened, not the current day: a form opened on 5
// March and saved after midnight still sends 5 March.
QString SaveLabourPaymentActivity::dateText() const
{
    return m_dateText.isEmpty() ? m_opened.toString(kIso) : m_dateText;
}

// Redraws the form from its members. Call it after changing the date, the labour's name or the
// payment month, since the boxes do not follow by themselves.
void SaveLabourPaymentActivity::updateView()
{
    const QDate d = core::DateText::readServiceDate(dateText());
    // "2024-03-05" shows as "05-03-2024"; a text that is no date is shown as it came.
    m_dateBox->setText(d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : m_dateText);
    m_labour->setText(m_labourName);
    // The chooser's arrow of the kit while no labour is chosen, the clear icon once one is.
    core::ui::showDropDownArrow(m_labour->edit(), m_labourName.isEmpty());
    m_labourClear->setIcon(core::ui::icon(QStringLiteral("close"), core::ui::colour(core::ui::Colour::Icon)));
    m_labourClear->setToolTip(QStringLiteral("Clear labour"));
    // The empty name is the form's sign for no labour chosen: it decides the arrow, the clear icon
    // and the amount block together.
    m_labourClear->setVisible(!m_labourName.isEmpty());
    m_amountBlock->setVisible(!m_labourName.isEmpty());
    m_monthBox->setText(month::label(m_paymentMonth));
}

void SaveLabourPaymentActivity::openPicker()
{
    auto *picker =
        new LaboursListingForPaymentTrack([self = QPointer<SaveLabourPaymentActivity>(this)](
                                              const QString &id, const QString &name, const QString &salary) {
            if (self)
                self->selectLabour(id, name, salary);
        });
    core::Navigator::of(this)->push(picker);
}

// The labour's salary becomes the limit that handleButtonPress compares with, in place of the one
// the form was opened with. An amount typed earlier stays and is measured against the new limit.
void SaveLabourPaymentActivity::selectLabour(const QString &labourId, const QString &fullName, const QString &salary)
{
    m_labourName = fullName;
    m_labourId = labourId;
    m_limitAmount = salary;
    m_labour->setError(false);
    updateView();
}

void SaveLabourPaymentActivity::pickDate(const QDate &date)
{
    m_dateText = date.toString(kIso);
    updateView();
}

void SaveLabourPaymentActivity::setPaymentMonth(const QDate &month)
{
    m_paymentMonth = month;
    // Without this, send would prefer the old stored month to the one just picked.
    m_storedMonth.clear();
    updateView();
}

// Runs when the form is built and again from send when there is no type to use. Its loading
// handler is empty, so the form shows no loader meanwhile, and the new rows join those already
// held.
void SaveLabourPaymentActivity::getLabourPaymentTypesApi()
{
    LabourPaymentTypesRequestModel model{core::Session::fromPreferences()};
    core::Road<LabourPaymentTypesResponseModel> road;
    road.setLoading = [](bool) {};
    road.onSuccess = [this](const LabourPaymentTypesResponseModel &m) { m_paymentTypes.append(m.rows); };
    core::send<LabourPaymentTypesResponseModel>(this, core::Constant::usersEndpoint(), model.getMapData(), road);
}

void SaveLabourPaymentActivity::addPayment()
{
    // The button and the shortcut share the guard's "savePayment" key, so they count as one
    // action.
    core::ScreenShortcutHandler::forScreen(kScreen).guard().runAtOnce(QStringLiteral("savePayment"),
                                                                      [this] { handleButtonPress(); });
}

void SaveLabourPaymentActivity::handleButtonPress()
{
    // Stops a second save, and a second warning, while a request is still running.
    if (m_gate.busy())
        return;
    m_amount->setError(false);
    const QString amount = m_amount->text();
    bool ok = true;
    if (m_labourName.isEmpty()) {
        m_labour->setError(true);
        ok = false;
    }
    // Checked even when no labour is chosen. The amount block is hidden then, so its error comes
    // into view once a labour is picked.
    const QString error = amountError(amount);
    if (!error.isEmpty()) {
        m_amount->setMessage(error);
        m_amount->setError(true);
        ok = false;
    }
    if (!ok)
        return;
    bool limitOk = false;
    const double limit = core::NumberText::parse(m_limitAmount, &limitOk);
    // Only an amount above the limit warns: with a limit of 5000, 5000 is sent at once and 5001
    // opens the warning. A limit that is no number switches the check off.
    if (limitOk && core::NumberText::parse(amount) > limit) {
        // Nothing is sent yet; the payment goes on only when the dialog calls back with a remark
        // or an empty text.
        m_warning = new WarningDialogPayments(
            [self = QPointer<SaveLabourPaymentActivity>(this)](const QString &remark) {
                if (self)
                    self->send(remark);
            },
            false);
        core::ui::showSafeDialog(this, m_warning, false);
        return;
    }
    send(QString());
}

void SaveLabourPaymentActivity::send(const QString &remark)
{
    // Does nothing when the payment was sent without a warning, so the paths below can call it in
    // either case.
    auto reArm = [self = QPointer<SaveLabourPaymentActivity>(this)] {
        if (self && self->m_warning)
            self->m_warning->reArm();
    };
    // A stored payment keeps its type; a new one takes the first type loaded.
    const QString paymentType = !m_values.paymentType.isEmpty() ? m_values.paymentType
        : m_paymentTypes.isEmpty()                              ? QString()
                                                                : m_paymentTypes.first().paymentTypeId;
    if (paymentType.isEmpty()) {
        // Nothing can be sent without a payment type: say so and ask for the types again.
        reArm();
        core::ui::showInformationDialog(this, QStringLiteral("Payment types could not be loaded. Please try again."));
        getLabourPaymentTypesApi();
        return;
    }
    // Entered after the type check, so the return above never leaves the gate taken with no
    // request running.
    if (!m_gate.tryEnter())
        return;
    const core::Session session = core::Session::fromPreferences();
    // The labour, amount, notes and month are read now and not when the warning opened. An edit
    // keeps the payment's own unit, while a new payment takes the session's.
    const PaymentFields fields{
        m_labourId, dateText(), m_amount->text().trimmed(), m_edit ? m_values.unitId : session.unitId,
        // A remark given now replaces the stored one; none keeps it.
        remark.isEmpty() ? m_values.remarks : remark, paymentType, m_notes->toPlainText().trimmed(),
        m_storedMonth.isEmpty() ? month::forService(m_paymentMonth) : m_storedMonth};
    // The warning belongs to the form, so it is closed first and the form after it. The reply may
    // arrive when the form is already gone, hence the check of self.
    auto saved = [self = QPointer<SaveLabourPaymentActivity>(this)] {
        if (!self)
            return;
        if (self->m_warning)
            core::Navigator::of(self)->close(self->m_warning, true);
        core::Navigator::of(self)->close(self, true);
    };
    // The add and the edit differ only in their model.
    auto post = [&](auto model) {
        using Reply = std::conditional_t<std::is_same_v<decltype(model), UpdateLabourPaymentRequestModel>,
                                         UpdateLabourPaymentResponseModel, SaveLabourPaymentResponseModel>;
        // Reply follows the type of the model passed in, so each request is paired with its own
        // response type at compile time.
        auto road = core::saveRoad<Reply>(m_gate, core::SaveLook::own(m_loader, {m_save}), saved);
        // From here on each handler of a failed try re-arms the warning before it reports. The
        // form and the dialog stay open with their texts, so the user can save again.
        road.onRefused = [this, reArm](const Reply &m) {
            reArm();
            core::road::showMessage(this, m.message);
        };
        road.onOtherStatus = [reArm](const Reply &) { reArm(); };
        road.onError = [this, reArm](const core::FetchDataException &) {
            reArm();
            core::road::showErrorScreen(this);
        };
        road.onOffline = [this, reArm] {
            reArm();
            core::ui::noInternetDialogNew(this);
        };
        // A form that is not ok re-arms the warning at once. A handler may do so again without
        // effect, as reArm only sets two flags.
        const core::FormMap form = model.getMapData();
        if (!form.ok())
            reArm();
        core::send<Reply>(this, core::Constant::usersEndpoint(), form, road);
    };
    // The edit carries the payment's id besides the same fields, which tells the service which
    // payment to change.
    if (m_edit)
        post(UpdateLabourPaymentRequestModel{session, fields, m_values.paymentId});
    else
        post(SaveLabourPaymentRequestModel{session, fields});
}

} // namespace labour
