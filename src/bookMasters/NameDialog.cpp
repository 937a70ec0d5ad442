/*
 * Builds the dialogs that add or edit a named record, all from one class whose texts, limits and
 * filters come from the kRows entry for its NameKind. The factories at the end choose the kind and
 * fill the context; open shows the result. The button and the keys both end in save, which takes
 * m_gate, trims and checks the name, has form build the request and lets post send it. A refused
 * name gives the gate back at once, while a sent one leaves it to sendSave. Only the party kind
 * creates the type buttons, so choosePartyType must not run for another.
 */
#include "bookMasters/NameDialog.h"

#include "bookMasters/BookMasterModels.h"
#include "core/api/SaveRoad.h"
#include "core/keyboard/IntentMap.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/nav/PopupFrame.h"
#include "core/prefs/AppPreferences.h"
#include "core/text/InputFormatters.h"
#include "core/text/LineEditFilter.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/fields/ErrorField.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/dialogs/DialogCard.h"
#include "core/ui/pages/TopBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

namespace bookMasters {

namespace {

// Which typing filter a dialog puts on its field; filterOf turns it into a formatter, and for None
// the constructor installs nothing.
enum class Filter { None, PartyName, AmountUnit, SerialNumber };

// What tells the dialogs apart.
struct Row
{
    NameKind kind;
    const char *screen; // object name and row of the keyboard table
    const char *title;
    const char *field;
    const char *label;
    const char *hint;
    // Shown for a refused name and, in the serial-number dialogs, for a typed point as well.
    const char *error;
    const char *button;
    const char *buttonIcon; // an icon beside the button's text, or none
    int maxLength;
    Filter filter;
    bool pointEndsRefused; // a name ending in "." is refused, and shows the error while typed
    bool tapTakesFocus;    // a tap on the card outside the field takes the focus off it
};

// Rows are found by kind, so their order is free except that rowOf falls back to the first. The
// two serial-number kinds share a screen name, and with it the object name and the keys, and
// differ in title and button.
constexpr Row kRows[] = {
    {NameKind::Party, "AddPartyDialog", "Add Party", "partyName", "Party Name", "Enter Party Name",
     "Please enter party name", "Add Party", "person_add", 50, Filter::PartyName, false, false},
    {NameKind::AmountUnit, "CreateAmountUnitDialog", "Add Amount Unit", "amountUnit", "Amount Unit",
     "Enter Amount Unit", "Please enter amount unit", "Add Amount Unit", "", 10, Filter::AmountUnit, true, true},
    {NameKind::Category, "AddNewCategoryDialog", "Add Category", "categoryName", "Category Name", "Enter Category Name",
     "Please enter category name", "Save", "", 50, Filter::None, false, true},
    {NameKind::PaymentMode, "AddNewPaymentModeDialog", "Add Payment Mode", "paymentModeName", "Payment Mode Name",
     "Enter payment mode Name", "Please enter payment mode name", "Save", "", 50, Filter::None, false, true},
    {NameKind::SerialNumber, "AddSerialNumberDialog", "Add Serial Number", "serialNumber", "Serial Number",
     "Enter Serial Number", "Please enter valid serial number", "Add Serial Number", "numbers", 10,
     Filter::SerialNumber, false, false},
    {NameKind::EditSerialNumber, "AddSerialNumberDialog", "Edit Serial Number", "serialNumber", "Serial Number",
     "Enter Serial Number", "Please enter valid serial number", "Update Serial Number", "numbers", 10,
     Filter::SerialNumber, false, false},
};

const Row &rowOf(NameKind kind)
{
    for (const Row &r : kRows) {
        if (r.kind == kind)
            return r;
    }
    return kRows[0];
}

QString text(const char *s)
{
    return QString::fromUtf8(s);
}

std::optional<core::InputFormatter> filterOf(Filter f)
{
    switch (f) {
    case Filter::PartyName:
        return core::CustomTextInputFormatter();
    case Filter::AmountUnit:
        return core::SingleDotFormatter(core::SingleDotFormatter::Variant::LettersDigitsOneDot);
    case Filter::SerialNumber:
        return core::SingleDigitFormatter(core::SingleDigitFormatter::Variant::TenDigits);
    case Filter::None:
        break;
    }
    return std::nullopt;
}

} // namespace

NameDialog::NameDialog(NameKind kind, core::ReloadListener listener, Context context, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_listener(std::move(listener))
    , m_context(std::move(context))
{
    const Row &row = rowOf(kind);
    setObjectName(text(row.screen));
    auto *column = new QVBoxLayout(this);
    QToolButton *close = core::ui::buildDialogCard(this, column, text(row.title));
    close->setToolTip(QStringLiteral("Close"));
    // The card's share of the window: the party dialog's is larger for its type choice.
    if (kind == NameKind::Party)
        core::PopupFrame::setWindowShare(this, 0.45, 0.50);
    else if (kind == NameKind::AmountUnit || kind == NameKind::Category || kind == NameKind::PaymentMode)
        core::PopupFrame::setWindowShare(this, 0.35, 0.40);

    m_field = new core::ui::ErrorField(text(row.field), text(row.label), text(row.hint), text(row.error), this);
    core::LineEditFilter::setMaxLength(m_field->edit(), row.maxLength);
    if (const auto filter = filterOf(row.filter))
        core::LineEditFilter::install(m_field->edit(), *filter);
    // The serial number is a whole number: a typed point is refused with the field's message.
    if (row.filter == Filter::SerialNumber)
        m_field->setPointMessage(text(row.error));
    // Set before textChanged is connected, so filling in the old name for an edit does not run the
    // handler below.
    m_field->setText(m_context.name);
    column->addWidget(m_field);
    // Where a trailing point is refused, the error follows each change: "kg." shows it, "kg" or an
    // empty field clears it. Elsewhere this handler can only clear the error, and blanks alone do
    // not; save is what raises it for an empty name.
    connect(m_field->edit(), &QLineEdit::textChanged, this, [this, dot = row.pointEndsRefused](const QString &t) {
        if (dot)
            m_field->setError(!t.isEmpty() && t.endsWith(u'.'));
        else if (!t.trimmed().isEmpty())
            m_field->setError(false);
    });

    if (kind == NameKind::Party) {
        // The label and its two choices are one part of the card.
        auto *typePart = new QVBoxLayout;
        auto *typeLabel = new QLabel(QStringLiteral("Party Type"), this);
        typeLabel->setObjectName(QStringLiteral("partyTypeLabel"));
        typePart->addWidget(typeLabel);
        auto *types = new QHBoxLayout;
        m_customer = new QPushButton(QStringLiteral("Customer"), this);
        m_customer->setObjectName(QStringLiteral("customer"));
        m_supplier = new QPushButton(QStringLiteral("Supplier"), this);
        m_supplier->setObjectName(QStringLiteral("supplier"));
        for (QPushButton *b : {m_customer, m_supplier}) {
            b->setCheckable(true);
            // Both buttons have the same parent, so Qt treats them as one exclusive group and
            // keeps at most one of them checked.
            b->setAutoExclusive(true);
            types->addWidget(b);
            // A choice is made on a single tap only: until then the marks stay on the type chosen.
            connect(b, &QPushButton::clicked, this, [this] { choosePartyType(m_partyType); });
            // The caption doubles as the stored value: choosePartyType and form compare it with
            // "Customer", so renaming or translating that button would change the type that is
            // sent.
            core::ui::onSingleTap(b, this, [this, b] { choosePartyType(b->text()); });
        }
        typePart->addLayout(types);
        column->addLayout(typePart);
        choosePartyType(m_partyType);
    }

    auto *submit = core::ui::kindButton(core::ui::ButtonKind::Bar, text(row.button), QStringLiteral("save"), this);
    // An empty icon name starts with the terminating zero, so only the party and serial-number
    // buttons get an icon.
    if (*row.buttonIcon)
        submit->setIcon(core::ui::icon(QLatin1String(row.buttonIcon), core::ui::colour(core::ui::Colour::OnDark)));
    column->addWidget(submit);
    m_loader = core::ui::menuLoaderOver(this);

    // The close icon, the error icon and the button act on a single tap only; a double tap does
    // nothing. The keys save at once, through the same gate.
    core::ui::backOnSingleTap(close, this);
    core::ui::onSingleTap(submit, this, [this] { save(); });
    m_field->takeSingleTapsOnly();

    if (kind == NameKind::Party) {
        auto &keys = core::ScreenShortcutHandler::forScreen(row.screen);
        keys.attach(this);
        keys.bind("addParty", this, [this] { save(); });
    }
    core::bindIntents(this, row.screen, [this] { save(); });
    // Once the focus is off the field, Enter no longer reaches the dialog until the field is
    // clicked again.
    if (row.tapTakesFocus)
        core::ui::tapTakesFocusAway(this);
    // Runs once control is back in the event loop, after the constructor is done; with the line
    // edit as context, nothing happens if it is destroyed first.
    QTimer::singleShot(0, m_field->edit(), [e = m_field->edit()] { e->setFocus(); });
}

// Any type but "Customer" counts as a supplier, both here and in form, which sends "1" for a
// customer and "2" otherwise.
void NameDialog::choosePartyType(const QString &type)
{
    m_partyType = type;
    // Checking one button unchecks the other. For "Supplier" with the customer button checked, Qt
    // ignores the first call, as the checked button of an exclusive group cannot be unchecked
    // directly, and the second call moves the check. The loop must come after both because it
    // reads isChecked.
    m_customer->setChecked(type == QLatin1String("Customer"));
    m_supplier->setChecked(type != QLatin1String("Customer"));
    // The type chosen is drawn as the filled bar, the other greyed.
    for (QPushButton *b : {m_customer, m_supplier}) {
        core::ui::setButtonKind(b, b->isChecked() ? core::ui::ButtonKind::Bar : core::ui::ButtonKind::Grey);
        core::ui::setMarked(b, b->isChecked());
    }
}

// Expects a trimmed name, or blanks alone would pass as non-empty. "kg." is refused for an amount
// unit, while "Food." is accepted for a category.
bool NameDialog::refused(const QString &name) const
{
    return name.isEmpty() || (rowOf(m_kind).pointEndsRefused && name.endsWith(u'.'));
}

void NameDialog::save()
{
    // Nothing once a name was taken: a tap still waiting may come before the dialog is gone.
    if (!m_gate.tryEnter())
        return;
    const QString name = m_field->text().trimmed();
    if (refused(name)) {
        m_field->setError(true);
        // No request was sent, so the gate is freed to allow another try after a correction.
        m_gate.release();
        return;
    }
    const core::FormMap f = form(name);
    // The kind picks only the reply type here; it has to match the request that form built for the
    // same kind.
    switch (m_kind) {
    case NameKind::Party:
        return post<AddPartyResponseModel>(f);
    case NameKind::AmountUnit:
        return post<AddAmountUnitResponseModel>(f);
    case NameKind::Category:
        return post<AddCategoryResponseModel>(f);
    case NameKind::PaymentMode:
        return post<AddPaymentModeResponseModel>(f);
    case NameKind::SerialNumber:
        return post<SaveSerialNumberResponseModel>(f);
    case NameKind::EditSerialNumber:
        return post<EditSerialNumberResponseModel>(f);
    }
}

core::FormMap NameDialog::form(const QString &name) const
{
    const core::Session session = core::Session::fromPreferences();
    switch (m_kind) {
    case NameKind::Party: {
        AddPartyRequestModel m{session,
                               name,
                               QString(),
                               m_partyType == QLatin1String("Customer") ? QStringLiteral("1") : QStringLiteral("2"),
                               m_context.bookMasterId,
                               m_context.isFlag};
        return m.getMapData();
    }
    case NameKind::AmountUnit:
        return AddAmountUnitRequestModel{session, core::AppPreferences::getPushKey(), name, m_context.bookMasterId}
            .getMapData();
    case NameKind::Category:
        return AddCategoryRequestModel{session, name, m_context.bookMasterId}.getMapData();
    case NameKind::PaymentMode:
        return AddPaymentModeRequestModel{session, name, m_context.bookMasterId}.getMapData();
    case NameKind::SerialNumber:
        return SaveSerialNumberRequestModel{session, name}.getMapData();
    case NameKind::EditSerialNumber:
        return EditSerialNumberRequestModel{session, name, m_context.serialNumberId}.getMapData();
    }
    // Reached only by a value outside the cases above; a new NameKind needs a case here, one in
    // save and a row in kRows.
    return {};
}

// M appears in no argument, so a caller must name it. The template can be defined below save
// because both are in the same source file; a use from another source file would find no
// definition.
template <class M>
void NameDialog::post(const core::FormMap &f)
{
    core::sendSave<M>(this, f, m_gate, core::SaveLook::own(m_loader), core::closing(this, m_listener),
                      core::SaveEnd::Finish);
}

NameDialog *AddPartyDialog(core::ReloadListener listener, const QString &bookMasterId, const QString &isFlag)
{
    // The context is filled by position: bookMasterId, isFlag, serialNumberId, name. A string put
    // in the wrong slot would still compile.
    return new NameDialog(NameKind::Party, std::move(listener), {bookMasterId, isFlag, {}, {}});
}

NameDialog *CreateAmountUnitDialog(core::ReloadListener listener, const QString &bookMasterId)
{
    return new NameDialog(NameKind::AmountUnit, std::move(listener), {bookMasterId, {}, {}, {}});
}

NameDialog *AddNewCategoryDialog(core::ReloadListener listener, const QString &bookMasterId)
{
    return new NameDialog(NameKind::Category, std::move(listener), {bookMasterId, {}, {}, {}});
}

NameDialog *AddNewPaymentModeDialog(core::ReloadListener listener, const QString &bookMasterId)
{
    return new NameDialog(NameKind::PaymentMode, std::move(listener), {bookMasterId, {}, {}, {}});
}

NameDialog *AddSerialNumberDialog(core::ReloadListener listener, const GetSerialNumberListingArrData &row)
{
    // The id alone decides. A row with id "15" and name "204" opens the edit form with 204 in the
    // field; a default row opens the add form with an empty one.
    const bool edit = !row.serialNumberId.isEmpty();
    return new NameDialog(edit ? NameKind::EditSerialNumber : NameKind::SerialNumber, std::move(listener),
                          {{}, {}, row.serialNumberId, edit ? row.name : QString()});
}

void open(QWidget *opener, NameDialog *dialog)
{
    core::ui::showSafeDialog(opener, dialog, dialog->kind() == NameKind::Party);
}

} // namespace bookMasters
