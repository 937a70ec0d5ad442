/*
 * Shows the vendor form, filled from the row it is given, checks it and sends it to the service as
 * an add or an edit. The constructor settles the mode, builds the fields and connects the handlers
 * that take an error away again. The state is not typed: eventFilter opens the picker and
 * selectedValues receives the choice, with the name going to the field and the id to m_stateId.
 * save enters the gate, lets checkNames mark what is wrong and passes the trimmed values to
 * sendSave together with the gate.
 */
#include "jobWork/AddVendorDialog.h"
#include "core/ui/theme/Theme.h"

#include "core/nav/ScreenRegistry.h"
#include "core/ui/buttons/DropDownArrow.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/pages/PageFrame.h"
#include "core/ui/buttons/MainButton.h"
#include "core/api/SaveRoad.h"
#include "core/text/InputFormatters.h"
#include "core/text/LineEditFilter.h"
#include "core/ui/fields/ErrorField.h"
#include "core/ui/buttons/SingleTap.h"
#include "jobWork/JobWorkUi.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace jobWork {

namespace {
// A name field's message by its untrimmed content.
QString nameMessage(const QString &text, const QString &empty, const QString &blank)
{
    // Called for a field whose trimmed text is empty, so text that is not empty here is blanks
    // only: "" gets the first message, "   " the second.
    return text.isEmpty() ? empty : blank;
}
} // namespace

// Just the exact text "Edit" gives edit mode; any other mode adds. The fields and both ids are
// read from vendor in either mode, so a caller that wants a blank form passes a row with empty
// values. Starting m_stateId from the row keeps the stored state when the picker is never opened.
AddVendorDialog::AddVendorDialog(std::function<void()> refreshListItem, const QString &mode,
                                 const GetVendorListingArrData &vendor, QWidget *parent)
    : QWidget(parent)
    , m_refreshListItem(std::move(refreshListItem))
    , m_edit(mode == QLatin1String("Edit"))
    , m_vendorId(vendor.id)
    , m_stateId(vendor.stateId)
{
    setObjectName(QStringLiteral("AddVendorDialog"));
    // A tap outside the fields leaves the focus where it is.
    QVBoxLayout *column = core::ui::page(this, m_edit ? QStringLiteral("Edit Vendor") : QStringLiteral("Add Vendor"),
                                         core::ui::PageTap::KeepsFocus);
    using core::LineEditFilter;
    m_companyName = ui::textField(column, this, QStringLiteral("companyName"), QStringLiteral("Company Name"),
                                  QStringLiteral("Enter company name"), QString(), vendor.partyCompanyName);
    m_contactPerson =
        ui::textField(column, this, QStringLiteral("contactPersonName"), QStringLiteral("Contact Person Name"),
                      QStringLiteral("Enter contact person name"), QString(), vendor.contactPersonName);
    LineEditFilter::install(m_contactPerson->edit(), core::OnlyAlphabetFormatter());
    m_email = ui::textField(column, this, QStringLiteral("email"), QStringLiteral("Email"),
                            QStringLiteral("Enter email"), QString(), vendor.companyEmail);
    LineEditFilter::install(m_email->edit(), core::EmailFormatter());
    m_mobile = ui::textField(column, this, QStringLiteral("mobileNumber"), QStringLiteral("Mobile Number"),
                             QStringLiteral("Enter mobile number"), QString(), vendor.companyPhone, 10);
    LineEditFilter::install(m_mobile->edit(),
                            core::MobileNumberFormatter(core::MobileNumberFormatter::Variant::TenDigits));
    m_address = ui::textField(column, this, QStringLiteral("address"), QStringLiteral("Address"),
                              QStringLiteral("Enter address"), QString(), vendor.address, 50);
    m_city = ui::textField(column, this, QStringLiteral("city"), QStringLiteral("City"), QStringLiteral("Enter city"),
                           QString(), vendor.city, 50);
    LineEditFilter::install(m_city->edit(), core::OnlyAlphabetFormatter());
    m_state = ui::textField(column, this, QStringLiteral("state"), QStringLiteral("State"),
                            QStringLiteral("Select state"), QString(), vendor.stateName);
    // Read-only and without focus, the field changes through selectedValues alone, which keeps the
    // shown name and the id that is sent in step.
    m_state->edit()->setReadOnly(true);
    m_state->edit()->setFocusPolicy(Qt::NoFocus);
    core::ui::showDropDownArrow(m_state->edit());
    m_state->edit()->setCursor(Qt::PointingHandCursor);
    // QLineEdit has no clicked signal, so the tap is caught in eventFilter.
    m_state->edit()->installEventFilter(this);
    m_pinCode = ui::textField(column, this, QStringLiteral("pinCode"), QStringLiteral("Pin Code"),
                              QStringLiteral("Enter pin code"), QString(), vendor.zipcode, 6);
    // This message never varies, so it is set once here and checkNames only switches the error on.
    // The two name fields get theirs at each check.
    m_pinCode->setMessage(QStringLiteral("Enter pin code"));
    LineEditFilter::install(m_pinCode->edit(), core::SixDigitFormatter());

    auto *save = core::ui::mainButton(m_edit ? QStringLiteral("Update Vendor") : QStringLiteral("Add Vendor"),
                                      QStringLiteral("save"), 260, this);
    save->setIcon(core::ui::icon(m_edit ? QStringLiteral("edit") : QStringLiteral("person_add"),
                                 core::ui::colour(core::ui::Colour::OnDark)));
    save->setIconSize(QSize(22, 22));
    column->addWidget(save, 0, Qt::AlignHCenter);
    column->addStretch(1);
    // The local button save hides the method of the same name, hence the explicit this-> in the
    // call.
    core::ui::onSingleTap(save, this, [this] { this->save(); });

    // A name field in error is cleared by its first non-blank character.
    for (core::ui::ErrorField *f : {m_companyName, m_contactPerson})
        connect(f->edit(), &QLineEdit::textChanged, this, [f](const QString &t) {
            // A space typed into an empty field leaves the error standing, as checkNames would
            // reject that text again.
            if (!t.trimmed().isEmpty())
                f->setError(false);
        });
    connect(m_pinCode->edit(), &QLineEdit::textChanged, this, [this](const QString &t) {
        if (!t.trimmed().isEmpty())
            m_pinCode->setError(false);
    });
    // The focus is set once control is back in the event loop, after the constructor's caller has
    // had its turn. With the edit as context object, the call is dropped if the field is destroyed
    // first.
    QTimer::singleShot(0, m_companyName->edit(), [e = m_companyName->edit()] { e->setFocus(); });
}

// Acts on the release of a mouse button over the state field. Returning true ends the event there,
// so the line edit doesn't handle it as well; other events take the normal way.
bool AddVendorDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_state->edit() && event->type() == QEvent::MouseButtonRelease) {
        core::openStatePicker(
            this, core::ScreenRegistry::build(QStringLiteral("MasterDataCountryStateDialog"), QStringLiteral("State")),
            this);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Both values have to change together: the name is only shown, while save sends the id.
void AddVendorDialog::selectedValues(const QString &name, const QString &stateId)
{
    m_state->setText(name);
    m_stateId = stateId;
}

// Goes through all its checks instead of stopping at the first failure, so the user sees each
// field in error at once. Email, mobile number, address, city and state are not checked here and
// may be sent empty.
bool AddVendorDialog::checkNames()
{
    bool ok = true;
    const auto check = [&ok](core::ui::ErrorField *f, const QString &empty, const QString &blank) {
        // A good field is left as it is; its error was already cleared by the textChanged handler
        // when the text was entered.
        if (!f->text().trimmed().isEmpty())
            return;
        f->setMessage(nameMessage(f->text(), empty, blank));
        f->setError(true);
        ok = false;
    };
    check(m_companyName, QStringLiteral("Enter company name"), QStringLiteral("Enter valid company name"));
    check(m_contactPerson, QStringLiteral("Enter contact person name"),
          QStringLiteral("Enter valid contact person name"));
    // The edit operation needs the pin code: say so at the field instead of sending nothing.
    if (m_edit && m_pinCode->text().trimmed().isEmpty()) {
        // Adding a vendor passes without a pin code; only an edit is held back.
        m_pinCode->setError(true);
        ok = false;
    }
    return ok;
}

void AddVendorDialog::save()
{
    if (!m_gate.tryEnter())
        return;
    if (!checkNames()) {
        // Without this release the gate would stay taken after a failed check, and later taps
        // would do nothing.
        m_gate.release();
        return;
    }
    AddVendorRequestModel model;
    // The session is read at each save and not kept from the opening of the page, so the request
    // carries the one in force now.
    model.session = core::Session::fromPreferences();
    model.partyCompanyName = m_companyName->text().trimmed();
    model.contactPersonName = m_contactPerson->text().trimmed();
    model.companyEmail = m_email->text().trimmed();
    model.companyPhone = m_mobile->text().trimmed();
    model.address = m_address->text().trimmed();
    model.city = m_city->text().trimmed();
    model.stateId = m_stateId;
    model.zipcode = m_pinCode->text().trimmed();
    // The flag goes along with the vendor id, and both are filled in whichever mode the page has.
    model.edit = m_edit;
    model.bootaCuttingsPartyId = m_vendorId;
    // The dialog closes: a tap still waiting sends nothing more.
    core::sendSave<AddVendorResponseModel>(this, model.getMapData(), m_gate, core::SaveLook::shared(),
                                           core::closing(this, m_refreshListItem), core::SaveEnd::Finish);
}

} // namespace jobWork
