/*
 * Shows a party form in two modes, adding and editing, which share the fields and the checks and
 * differ in title, email rule and request. Filters limit what can be typed, while the partyRules
 * checks run only when saving. Error texts are kept in step with the fields by updateMessages(),
 * both while typing and at the start of a save. A save enters the gate first, then either releases
 * it on a failed check or hands it to sendSave() with the request, and the opener goes along for
 * the close.
 */
#include "sales/SalesAddPartyDialog.h"

#include "core/nav/ScreenRegistry.h"
#include "core/api/SaveRoad.h"
#include "core/keyboard/IntentMap.h"
#include "core/text/InputFormatter.h"
#include "core/text/InputFormatters.h"
#include "core/text/LineEditFilter.h"
#include "core/ui/buttons/DropDownArrow.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/fields/ErrorField.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/pages/FormPage.h"
#include "sales/SalesUi.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace sales {

namespace {

const char *const kScreen = "SalesAddPartyDialog";

core::InputFormatter upperCase()
{
    // Copies the proposed edit and replaces only its text, so whatever else the edit value carries
    // is kept.
    return core::InputFormatter([](const core::TextEditValue &, const core::TextEditValue &proposed) {
        core::TextEditValue value = proposed;
        value.text = value.text.toUpper();
        return value;
    });
}

} // namespace

// The values in `v` fill the fields in both modes. m_partyId is sent only when editing; m_stateId
// starts from `v` and is what the request carries for the state.
SalesAddPartyDialog::SalesAddPartyDialog(RefreshBack opener, const QString &mode, const SalesPartyListingArrData &v,
                                         QWidget *parent)
    : QWidget(parent)
    , m_opener(std::move(opener))
    , m_edit(mode == QLatin1String("edit"))
    , m_partyId(v.partyId)
    , m_stateId(v.stateId)
{
    setObjectName(QString::fromLatin1(kScreen));
    core::ui::setGround(this, core::ui::Ground::Surface);
    QVBoxLayout *column = nullptr;
    core::ui::bandTop(this, m_edit ? QStringLiteral("Edit Party") : QStringLiteral("Add Party"), &column, true);

    QVBoxLayout *fields = core::ui::formBody(column, this, {24, 16, 24, 16}, 8, &m_scroll);
    QWidget *page = fields->parentWidget();

    // The stored text is set here, before the textChanged handlers are connected further down, so
    // filling the form does not run them.
    auto field = [page, fields](const QString &name, const QString &label, const QString &hint, int maxLength,
                                const QString &text) {
        auto *f = new core::ui::ErrorField(name, label, hint, QString(), page);
        f->setObjectName(name + QStringLiteral("Box"));
        core::LineEditFilter::setMaxLength(f->edit(), maxLength);
        f->setText(text);
        fields->addWidget(f);
        return f;
    };
    // Denies all but letters, digits, underscores and white space: in "A&B Co." that is the "&"
    // and the point. The pin code uses the same filter and has its format judged by
    // partyRules::pinCodeValid() when saving.
    const core::InputFormatter words = core::InputFormatter::deny(QStringLiteral("[^A-Za-z0-9_\\s]"));
    m_name = field(QStringLiteral("partyName"), QStringLiteral("Party Name"), QStringLiteral("Enter Party Name"), 50,
                   v.partyName);
    core::LineEditFilter::install(m_name->edit(), words);
    m_name->setMessage(QStringLiteral("Please enter party name"));
    m_address =
        field(QStringLiteral("address"), QStringLiteral("Address"), QStringLiteral("Enter Address"), 50, v.address);
    m_pin =
        field(QStringLiteral("pinCode"), QStringLiteral("Pin Code"), QStringLiteral("Enter pin code"), 6, v.zipcode);
    core::LineEditFilter::install(m_pin->edit(), words);
    m_pin->edit()->setInputMethodHints(Qt::ImhDigitsOnly);
    m_state = field(QStringLiteral("state"), QStringLiteral("State"), QStringLiteral("Select state"), 200, v.stateName);
    // Typing is shut off because the request needs the state's id, which free text could not give.
    m_state->edit()->setReadOnly(true);
    m_state->edit()->setFocusPolicy(Qt::NoFocus);
    core::ui::showDropDownArrow(m_state->edit());
    core::ui::onTap(m_state->edit(), [this] {
        if (QWidget *f = focusWidget())
            f->clearFocus();
        core::openStatePicker(
            this, core::ScreenRegistry::build(QStringLiteral("MasterDataCountryStateDialog"), QStringLiteral("State")),
            this);
    });
    m_city = field(QStringLiteral("city"), QStringLiteral("City"), QStringLiteral("Enter city"), 50, v.city);
    const core::SingleDigitFormatter digits(core::SingleDigitFormatter::Variant::DigitsOnly);
    m_landline = field(QStringLiteral("landline"), QStringLiteral("Landline"), QStringLiteral("Enter landline"), 10,
                       v.landlinePhone);
    core::LineEditFilter::install(m_landline->edit(), digits);
    m_mobile = field(QStringLiteral("mobile"), QStringLiteral("Mobile Number"), QStringLiteral("Enter mobile number"),
                     10, v.mobile);
    core::LineEditFilter::install(m_mobile->edit(), digits);
    m_email = field(QStringLiteral("email"), QStringLiteral("Email"), QStringLiteral("Enter email"), 100, v.email);
    m_gst = field(QStringLiteral("gst"), QStringLiteral("GST"), QStringLiteral("Enter GST"), 15, v.gst);
    core::LineEditFilter::install(m_gst->edit(), core::InputFormatter::deny(QStringLiteral("[^A-Za-z0-9]")),
                                  upperCase());
    // Return in either of these two keeps the focus in the field.
    for (QLineEdit *e : {m_email->edit(), m_gst->edit()})
        connect(e, &QLineEdit::returnPressed, e, [e] { e->setFocus(); });
    fields->addStretch(1);
    m_loader = core::ui::loaderOver(this);

    // A change that leaves text clears the field's error; emptying it keeps the error, whose
    // text then says what is missing.
    for (core::ui::ErrorField *f : {m_name, m_pin, m_landline, m_mobile, m_email, m_gst}) {
        // Error first, message second, and the message is updated even when the text became empty,
        // since that is when its wording changes.
        connect(f->edit(), &QLineEdit::textChanged, this, [this, f](const QString &t) {
            if (!t.trimmed().isEmpty())
                f->setError(false);
            updateMessages();
        });
    }

    QPushButton *saveButton = ui::saveButton(QStringLiteral("Save"), this, column);
    // A plain click is enough here, as save() enters the gate itself and a second click during a
    // request returns at once.
    connect(saveButton, &QPushButton::clicked, this, &SalesAddPartyDialog::save);
    core::bindIntents(this, kScreen, [this] { save(); });

    updateMessages();
    // The zero timer runs once control is back in the event loop, after the constructor has
    // finished. The edit is the timer's context, so nothing runs if it is destroyed before then.
    QTimer::singleShot(0, m_name->edit(), [e = m_name->edit()] { e->setFocus(); });
}

void SalesAddPartyDialog::updateMessages()
{
    // Looks at the untrimmed text: a field holding one blank counts as filled and gets the "valid"
    // wording. Only the text is chosen here; whether the error shows is up to setError().
    auto pick = [](core::ui::ErrorField *f, const char *empty, const char *invalid) {
        f->setMessage(QString::fromLatin1(f->text().isEmpty() ? empty : invalid));
    };
    pick(m_pin, "Enter pin code", "Enter valid pin code");
    pick(m_landline, "Enter landline", "Enter valid landline");
    pick(m_mobile, "Enter valid mobile number", "Enter valid mobile number");
    pick(m_email, "Enter email", "Enter valid email");
    pick(m_gst, "Enter only alpha numeric", "Enter valid GST");
}

void SalesAddPartyDialog::selectedValues(const QString &name, const QString &stateId)
{
    // Name and id must change together, because the name is only displayed and the id alone is
    // sent.
    m_stateId = stateId;
    m_state->setText(name);
}

void SalesAddPartyDialog::save()
{
    // Entered before the checks, so each way out below must either release the gate or pass it to
    // sendSave().
    if (!m_gate.tryEnter())
        return;
    updateMessages();
    bool ok = true;
    // Marks a field and lets the checks go on, so one save shows all the failing fields.
    auto fail = [&ok](core::ui::ErrorField *f) {
        f->setError(true);
        ok = false;
    };
    SalesPartyValues v;
    v.partyName = m_name->text().trimmed();
    v.address = m_address->text().trimmed();
    v.zipcode = m_pin->text().trimmed();
    v.city = m_city->text().trimmed();
    v.landlinePhone = m_landline->text().trimmed();
    v.mobile = m_mobile->text().trimmed();
    v.email = m_email->text().trimmed();
    v.gst = m_gst->text().trimmed();
    v.stateId = m_stateId;
    if (v.partyName.isEmpty()) {
        fail(m_name);
        // The name is the first field, so the page goes back to the top to bring its error into
        // view.
        m_scroll->verticalScrollBar()->setValue(0);
    }
    if (!partyRules::mobileValid(v.mobile))
        fail(m_mobile);
    if (!partyRules::pinCodeValid(v.zipcode))
        fail(m_pin);
    if (!partyRules::landlineValid(v.landlinePhone))
        fail(m_landline);
    // Blanks alone pass when adding (they are sent empty) and fail when editing.
    if (!partyRules::emailValid(m_edit ? m_email->text() : v.email))
        fail(m_email);
    // GST is optional: an empty field passes without asking gstValid(), and an error left from an
    // earlier save is cleared.
    if (m_gst->text().isEmpty() || partyRules::gstValid(m_gst->text()))
        m_gst->setError(false);
    else
        fail(m_gst);
    if (!ok) {
        // Without this release the next save would be turned away at tryEnter(), and the corrected
        // form could not be sent.
        m_gate.release();
        return;
    }
    const core::Session session = core::Session::fromPreferences();
    const core::SaveLook look = core::SaveLook::own(m_loader);
    // Both requests carry the same session and values; editing adds the party id, which tells
    // which party to change.
    if (m_edit)
        core::sendSave<SalesEditPartyResponseModel>(this,
                                                    SalesEditPartyRequestModel{session, v, m_partyId}.getMapData(),
                                                    m_gate, look, core::closing(this, m_opener));
    else
        core::sendSave<SalesAddPartyResponseModel>(this, SalesAddPartyRequestModel{session, v}.getMapData(), m_gate,
                                                   look, core::closing(this, m_opener));
}

} // namespace sales
