/*
 * Builds the form for sending an item out to job work, checks it and saves it as a new or a
 * changed entry. The constructor fills the fields from the given entry, connects them and asks the
 * service for a challan number. Changes in the text fields recalculate the cost, and the three
 * pickers answer through callbacks that set the choice and its id. send() passes the save gate,
 * runs check(), settles the challan number and then builds the request, so a failed step must open
 * the gate again before it returns.
 */
#include "jobWork/SendItemForBootaCuttingActivity.h"

#include "core/api/SaveRoad.h"
#include "core/ui/pages/PageFrame.h"
#include "core/ui/buttons/MainButton.h"
#include "core/ui/fields/ValueCells.h"
#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "core/nav/Navigator.h"
#include "core/text/DateText.h"
#include "core/text/LineEditFilter.h"
#include "core/ui/dialogs/ShowInformation.h"
#include "core/ui/fields/ErrorField.h"
#include "jobWork/JobWorkArithmetic.h"
#include "jobWork/JobWorkUi.h"
#include "jobWork/MasterPickers.h"
#include "core/nav/OpenPicker.h"
#include "items/ItemModels.h"
#include "screens/ItemScreens.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace jobWork {

namespace {
// The longest figure a field takes, as on the job card and the item form.
constexpr int kFigureLength = 10;
const QString kNoChallan = QStringLiteral("The challan number has not come yet. Please try again.");
} // namespace

// Gives a filter that answers each edit with the new value, the new value with a zero put in
// front, or the old value, which undoes the edit. It captures nothing, so one filter fits both the
// quantity and the rate.
core::InputFormatter SendItemForBootaCuttingActivity::rateFilter()
{
    return core::InputFormatter([](const core::TextEditValue &oldValue, const core::TextEditValue &newValue) {
        static const QRegularExpression digits(QStringLiteral("^[0-9]*\\.?[0-9]*$"));
        QString text = newValue.text;
        // The zero goes in before the decimals are counted, so the positions below belong to the
        // final text: ".5" becomes "0.5" and a lone "." becomes "0.".
        if (text.startsWith(u'.'))
            text.prepend(u'0');
        const qsizetype point = text.indexOf(u'.');
        if (point >= 0) {
            const qsizetype next = text.indexOf(u'.', point + 1);
            // Counts the characters between the first point and the next one, or the end. "12.345"
            // gives 6 - 2 - 1 = 3 and is refused. "1.25." gives 4 - 1 - 1 = 2 and passes here, but
            // the pattern below refuses its second point.
            const qsizetype decimals = (next < 0 ? text.size() : next) - point - 1;
            if (decimals > 2)
                return oldValue;
        }
        // The pattern also matches an empty text, so the field can be cleared. Signs, spaces and
        // letters are refused.
        if (!digits.match(text).hasMatch())
            return oldValue;
        // An unchanged text is returned as it came, which keeps its cursor. Only a text that
        // gained a zero is made anew, with the cursor at the end.
        return text == newValue.text ? newValue : core::TextEditValue::atEnd(text);
    });
}

// Only the exact mode "Edit" changes an existing entry; any other text means a new one. The entry
// fills the fields in both modes, so a new entry can start with values too.
SendItemForBootaCuttingActivity::SendItemForBootaCuttingActivity(const GetBootaCuttingListingArrData &entry,
                                                                 const QString &mode, QWidget *parent)
    : QWidget(parent)
    , m_entry(entry)
    , m_edit(mode == QLatin1String("Edit"))
    , m_opened(QDateTime::currentDateTime())
{
    setObjectName(QStringLiteral("SendItemForBootaCuttingActivity"));
    // A press outside the fields leaves the focus in the field being typed in.
    QVBoxLayout *column = core::ui::page(this, QStringLiteral("Send Item"), core::ui::PageTap::KeepsFocus);
    m_date = new core::ui::DateRow(this);
    m_date->setDate(core::DateText::toServiceText(core::DateText::readServiceDate(entry.requestDateTime)));
    column->addWidget(m_date);
    m_challan = core::ui::readOnlyBox(QStringLiteral("Challan No."), QStringLiteral("challanNo"), column, this);
    // For a new entry the box stays empty until the reply to callGetChallanNumber() fills it.
    m_challan->setText(m_edit ? entry.challanNo : QString());

    m_type = new core::ui::ChoiceField(QStringLiteral("jobWorkType"), QStringLiteral("Job Work Type"),
                                       QStringLiteral("Select Job Work Type"),
                                       QStringLiteral("Please select job work type"), this);
    m_type->setChoice(entry.bootaCuttingTypeName, entry.bootaCuttingTypeId);
    m_vendor =
        new core::ui::ChoiceField(QStringLiteral("vendor"), QStringLiteral("Party/Vendor"),
                                  QStringLiteral("Select Party/Vendor"), QStringLiteral("Please select vendor"), this);
    m_vendor->setChoice(entry.partyCompanyName, entry.vendorId);
    m_item = new core::ui::ChoiceField(QStringLiteral("item"), QStringLiteral("Item Name"),
                                       QStringLiteral("Select Item"), QStringLiteral("Please select item"), this);
    m_item->setChoice(entry.itemName, entry.itemId);
    for (auto *c : {m_type, m_vendor, m_item})
        column->addWidget(c);

    m_serial = ui::textField(column, this, QStringLiteral("serialNumber"), QStringLiteral("Serial Number"),
                             QStringLiteral("Enter serial number"), QStringLiteral("Please enter serial number"),
                             entry.serialNumber);
    m_quantity =
        ui::textField(column, this, QStringLiteral("quantity"), QStringLiteral("Quantity"),
                      QStringLiteral("Enter quantity"), QStringLiteral("Please enter quantity"), entry.qtySend);
    m_rate =
        ui::textField(column, this, QStringLiteral("rate"), QStringLiteral("Rate Per Item/Pcs"),
                      QStringLiteral("Enter per saree price"), QStringLiteral("Please enter rate"), entry.perItemCost);
    // The quantity and the rate are figures of at most ten characters, so their cost stays a
    // plain figure.
    for (core::ui::ErrorField *f : {m_quantity, m_rate}) {
        core::LineEditFilter::install(f->edit(), rateFilter());
        core::LineEditFilter::setMaxLength(f->edit(), kFigureLength);
    }
    m_cost = core::ui::readOnlyBox(QStringLiteral("Cost"), QStringLiteral("cost"), column, this);
    auto *button = core::ui::mainButton(m_edit ? QStringLiteral("Update") : QStringLiteral("Send"),
                                        QStringLiteral("send"), 260, this);
    column->addWidget(button, 0, Qt::AlignHCenter);
    column->addStretch(1);
    // The fields got their starting texts before the connections below exist, so the first cost
    // has to be worked out by a direct call.
    updateCost();

    // While a field's text ends with a point, it shows its error.
    for (core::ui::ErrorField *f : {m_serial, m_quantity, m_rate})
        connect(f->edit(), &QLineEdit::textChanged, this, [this, f](const QString &t) {
            // This also takes away an error left by check(): a change to any text that does not
            // end with a point clears it, even a change to an empty text.
            f->setError(!t.isEmpty() && t.endsWith(u'.'));
            updateCost();
        });
    // Enter in the quantity moves on to the rate; in the serial number and the rate it leaves the field.
    connect(m_quantity->edit(), &QLineEdit::returnPressed, m_rate->edit(), qOverload<>(&QWidget::setFocus));
    for (core::ui::ErrorField *f : {m_serial, m_rate})
        connect(f->edit(), &QLineEdit::returnPressed, f->edit(), &QWidget::clearFocus);
    connect(button, &QPushButton::clicked, this, &SendItemForBootaCuttingActivity::send);

    // Wraps one of the backToSet methods as a picker callback. A picker may answer after this page
    // is gone, so the wrapper holds a QPointer and drops the answer when the page no longer
    // exists.
    const auto bound = [self = QPointer<SendItemForBootaCuttingActivity>(this)](auto fn) {
        return [self, fn](const QString &name, const QString &id) {
            if (self)
                (self.data()->*fn)(name, id);
        };
    };
    connect(m_type, &core::ui::ChoiceField::opened, this, [this, bound] {
        core::Navigator::of(this)->push(
            new JobWorkTypeListing(bound(&SendItemForBootaCuttingActivity::backToSetJobWorkTypeName)));
    });
    connect(m_vendor, &core::ui::ChoiceField::opened, this, [this, bound] {
        core::Navigator::of(this)->push(
            new ChooseVendorActivity(bound(&SendItemForBootaCuttingActivity::backToSetVendorName)));
    });
    connect(m_item, &core::ui::ChoiceField::opened, this, [this] {
        core::openPicker(this, screens::AddItemsActivity, QStringLiteral("Item Names"),
                         screens::AddItemsArgs{screens::ItemPickerCaller::DailyCosting, 0},
                         [this](const QVariantMap &m) {
                             const auto item = items::PickedItem::fromChoice(m);
                             m_item->setChoice(item.itemName, item.itemId);
                             // The same rule as for the type and the vendor: a choice without a
                             // name or an id is still shown, but the field keeps its error.
                             if (!item.itemName.isEmpty() && !item.itemId.isEmpty())
                                 m_item->setError(false);
                         });
    });
    // Runs in edit mode as well, where the number is stored but neither shown nor sent.
    callGetChallanNumber();
}

// Called by the type picker through the wrapper made in the constructor. The error is cleared only
// by a choice with both name and id, because check() later asks for the id.
void SendItemForBootaCuttingActivity::backToSetJobWorkTypeName(const QString &name, const QString &id)
{
    m_type->setChoice(name, id);
    if (!name.isEmpty() && !id.isEmpty())
        m_type->setError(false);
}

void SendItemForBootaCuttingActivity::backToSetVendorName(const QString &name, const QString &id)
{
    m_vendor->setChoice(name, id);
    if (!name.isEmpty() && !id.isEmpty())
        m_vendor->setError(false);
}

// Works from the texts as they stand in the fields, so it must run after any change to the
// quantity or the rate.
void SendItemForBootaCuttingActivity::updateCost()
{
    m_cost->setText(arithmetic::costText(m_quantity->text(), m_rate->text()));
}

// Called when the page opens, and again by send() when a new entry still has no number. A later
// reply replaces the number of an earlier one.
void SendItemForBootaCuttingActivity::callGetChallanNumber()
{
    core::Road<ChallanNumberResponseModel> road;
    road.onSuccess = [this](const ChallanNumberResponseModel &m) {
        m_challanNo = m.challanNo;
        if (!m_edit)
            m_challan->setText(m_challanNo);
    };
    core::send<ChallanNumberResponseModel>(this, core::Constant::usersEndpoint(),
                                           ChallanNumberRequestModel{core::Session::fromPreferences()}.getMapData(),
                                           road);
}

// Tests all six fields without stopping at the first failure, so that a single press marks
// everything that needs attention. It sets errors but does not clear them; that happens when a
// field changes.
bool SendItemForBootaCuttingActivity::check()
{
    bool ok = true;
    const auto fail = [&ok](auto *f, bool failed) {
        if (failed) {
            f->setError(true);
            ok = false;
        }
    };
    // A serial number made only of spaces counts as empty, which matches the trimmed text that
    // send() puts in the request.
    fail(m_serial, m_serial->text().trimmed().isEmpty());
    // The quantity and the rate go out as numbers, never as text the cost could not be read from.
    fail(m_quantity, !arithmetic::isNumberText(m_quantity->text()));
    fail(m_rate, !arithmetic::isNumberText(m_rate->text()));
    // The ids are tested rather than the shown names, because the request carries the ids.
    fail(m_vendor, m_vendor->chosenId().isEmpty());
    fail(m_item, m_item->chosenId().isEmpty());
    fail(m_type, m_type->chosenId().isEmpty());
    return ok;
}

// The gate is entered first, so a second press while a save is under way returns without checking
// or sending again.
void SendItemForBootaCuttingActivity::send()
{
    if (!m_gate.tryEnter())
        return;
    // No request has gone out yet, so the gate is opened here by hand. Left closed, it would hold
    // back the next press after the user has corrected the fields.
    if (!check()) {
        m_gate.release();
        return;
    }
    // A changed entry keeps the number it was recorded with; a new one uses the number fetched for
    // this page.
    const QString challan = m_edit ? m_entry.challanNo : m_challanNo;
    if (challan.isEmpty()) {
        // Without a challan number the entry cannot be recorded: ask for one again.
        m_gate.release();
        core::ui::showInformationDialog(this, kNoChallan);
        // An edit takes its number from the listing row, so fetching another would not help it.
        if (!m_edit)
            callGetChallanNumber();
        return;
    }
    SaveBootaCuttingsRequestModel model;
    model.session = core::Session::fromPreferences();
    model.vendorId = m_vendor->chosenId();
    model.bootaCuttingTypeId = m_type->chosenId();
    model.serialNumber = m_serial->text().trimmed();
    model.itemId = m_item->chosenId();
    model.qtySend = m_quantity->text().trimmed();
    model.perItemCost = m_rate->text().trimmed();
    // The cost is worked out again from the two texts just put in the model, not read from the
    // label, so the three figures in the request belong together.
    model.totalCost = arithmetic::costText(model.qtySend, model.perItemCost);
    model.requestDateTime =
        ui::dateTimeToSend(m_date->date(), m_entry.requestDateTime, m_opened, QDateTime::currentDateTime());
    model.challanNo = challan;
    model.edit = m_edit;
    model.bootaCuttingId = m_entry.bootaCuttingId;
    // The branches differ only in the type that reads the reply. The gate is passed along with the
    // request, so this method does not release it after a send.
    if (m_edit)
        core::sendSave<EditBootaCutingsResponseModel>(this, model.getMapData(), m_gate, core::SaveLook::shared(),
                                                      core::closing(this));
    else
        core::sendSave<SaveBootaCutingsResponseModel>(this, model.getMapData(), m_gate, core::SaveLook::shared(),
                                                      core::closing(this));
}

} // namespace jobWork
