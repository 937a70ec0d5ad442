/*
 * Runs the form that makes or changes a warping formula, one class serving both screens and
 * branching on the variant's edit flag. Tables at the top name the fields, pieces and figures; the
 * constructor lays them out and pieceCell() makes the cells particular to this form. Typed texts,
 * picker answers and the loaded formula lead to refresh(), which reads the widgets back through
 * inputs(), calculates and shows the figures. sendDataToServer() reads the same inputs, marks what
 * is missing and sends a request. On the edit screen m_stored matches the table's first rows by
 * position, so loading and deleting must change both together.
 */
#include "warping/WarpingFormulaForm.h"

#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "core/prefs/AppPreferences.h"
#include "core/text/DateText.h"
#include "core/text/LineEditFilter.h"
#include "core/text/NumberText.h"
#include "core/ui/theme/FieldLook.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/dialogs/DatePickerDialog.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/pages/SideDrawer.h"
#include "core/ui/dialogs/ConfirmationDialog.h"
#include "core/ui/dialogs/ConfirmationDialogs.h"
#include "core/ui/fields/InputCell.h"
#include "core/ui/pages/CostingFields.h"
#include "core/ui/pages/FormulaFrame.h"
#include "core/ui/pages/FormulaCells.h"
#include "warping/BeamRowsTable.h"
#include "warping/WarpingUi.h"
#include "core/nav/OpenPicker.h"
#include "items/ItemModels.h"
#include "screens/BookScreens.h"
#include "screens/ItemScreens.h"
#include "screens/StockScreens.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariantMap>

namespace warping {

namespace {

using core::ui::ChoiceField;
using core::ui::parts::Check;
using core::ui::parts::Rule;

// The edit screen's fields change their marks only as the user types.
constexpr core::ui::parts::FieldRow warpingFields[] = {
    {"weight", "Weight", Rule::Number, Check::Complete, "Enter weight", "Enter valid weight", false},
    {"denier", "Denier", Rule::Number, Check::Complete, "Enter denier", "Enter valid denier", false},
    {"total_real", "Real (In Hand)", Rule::Number, Check::Complete, "Enter real", "Enter valid real", false},
};

// The pieces the form makes itself (pieceCell()): the order number (warping units only), the
// choices, the date and the beam rows.
namespace pieces {
// These names tie the `lines` table to pieceCell(), which compares them as text. A new piece needs
// its constant, its place in `lines` and its branch in pieceCell().
constexpr const char *order = "order";
constexpr const char *yarn = "yarn";
constexpr const char *date = "date";
constexpr const char *serial = "serial";
constexpr const char *lot = "lot";
constexpr const char *party = "party";
constexpr const char *beamRows = "beam_rows";
} // namespace pieces

using namespace core::ui::layout;
// The keys must agree with other places in this file: an input() key with a row of warpingFields
// and with the field() lookups, a figure() key with the list refresh() hands to showFigures().
// "sort_goods", for example, stands both here and there.
constexpr core::ui::FormLine lines[] = {
    line(piece(pieces::order)),
    line(piece(pieces::yarn), piece(pieces::date)),
    line(piece(pieces::serial), piece(pieces::lot)),
    line(piece(pieces::party)),
    line(input("weight"), input("denier")),
    line(piece(pieces::beamRows)),
    line(figure("total_weight", "Total Consumption Weight"), figure("balance_weight", "Balance Weight")),
    line(input("total_real"), figure("sort_goods", "Sort Goods")),
    line(figure("final_denier", "Denier")),
};

// The head's texts of the typed fields.
using Head = GetWarpingFormulaDetailsArrData;
// Only typed texts are taken over from the stored head. The stored totals, balance, sort goods and
// final denier are left aside, because refresh() works them out from the inputs after the load.
constexpr core::ui::StoredField<Head> storedFields[] = {
    {"weight", &Head::weight},
    {"denier", &Head::denier},
    {"total_real", &Head::total_real},
};

// Days the calendar reaches to either side of m_anchor: 100 times 365, so a little less than a
// hundred calendar years, the leap days not being counted.
constexpr int kCalendarSpanDays = 36500;

// A stored row's texts as the table shows them.
BeamRow beamRow(const GetWarpingDetailItemsArrData &s)
{
    // Filled by position in the order BeamRow declares its members. All four are QString, so two
    // swapped values would still compile. The row's stored denier goes to the Denier field
    // instead, and its stored weights are calculated anew.
    return {s.srno, s.ends, s.meter, s.quality};
}

// A picker's delete confirmation answers this; it calls the form back while the form exists.
class RowDelete : public QObject, public core::ui::DeleteAccountsCustomerDialogInterface
{
public:
    using QObject::QObject;
    // Assigned after the dialog is built, because the handler captures the pointer to that dialog.
    std::function<void(const QString &)> onDelete;
    void deleteRecord(const QString &id) override
    {
        // Calling an empty std::function throws std::bad_function_call, and this one is empty
        // until askDeleteRow() assigns it.
        if (onDelete)
            onDelete(id);
    }
};

// A picker's answer by key.
QString answer(const QVariantMap &m, const char *key)
{
    // A key the answer lacks gives an invalid QVariant and so an empty text, which the callers
    // pass on as "nothing given".
    return m.value(QLatin1String(key)).toString();
}

} // namespace

// Returns a function-local static because each form keeps only a reference in m_variant; the
// object has to outlive the forms made from it. The inner braces fill the FormulaVariant base,
// whose first value is the edit flag.
const WarpingFormulaVariant &WarpingFormulaVariant::create()
{
    static const WarpingFormulaVariant v{{false, "CreateWarpingActivity", "saveWarping", "Warping Formula", "SAVE"},
                                         "Total Weight"};
    return v;
}

// Same lifetime rule as create(). The edit flag set here switches the checks, the marks, the date
// prompt and the request model throughout the form.
const WarpingFormulaVariant &WarpingFormulaVariant::update()
{
    static const WarpingFormulaVariant v{{true, "EditWarpingActivity", "updateWarping", "Edit Warping", "Update"},
                                         "Total Amount"};
    return v;
}

// The order of the steps matters. m_warpingUnit is set before layOut(), since pieceCell() reads
// it, and layOut() comes before the uses of m_order, m_rows and the fields, which do not exist
// earlier. showDate() and refresh() come last, when the widgets they write to are there. The
// stored formula is not loaded here but by EditWarpingActivity.
WarpingFormulaForm::WarpingFormulaForm(const WarpingFormulaVariant &variant, const EditWarpingArgs &args,
                                       QWidget *parent)
    : FormulaScreen(variant, args.rights, parent)
    , m_variant(variant)
    , m_formulaId(args.formulaId)
    , m_warpingUnit(core::AppPreferences::getKhataId() == QLatin1String("6"))
    , m_orderId(args.orderId)
    , m_selectedDate(QDate::currentDate())
    , m_anchor(QDateTime::currentDateTime())
{
    const core::ui::parts::ScreenFrame frame = buildFrame();
    m_save = frame.save;
    layOut(frame.column, warpingFields, lines, false);
    // Outside a warping unit there is no order cell, yet m_orderId keeps the order handed in with
    // the arguments and the save still sends it.
    if (m_order)
        m_order->setChoice(args.orderNo, m_orderId);
    // On the create screen, typing a Denier takes the rows' note down.
    if (!variant.edit)
        connect(field(QStringLiteral("denier"))->edit(), &QLineEdit::textEdited, m_rows,
                [this] { m_rows->setError(false); });
    // Real (In Hand) takes at most 10 characters.
    core::LineEditFilter::setMaxLength(field(QStringLiteral("total_real"))->edit(), 10);

    addLoader(this, true);
    core::ui::addQuickActions(this, QString());

    // The Weight field takes the focus once the screen shows.
    installSaveKeys("weight");
    // A new formula starts with one empty row to type in; on the edit screen the rows come with
    // the loaded formula.
    if (!variant.edit)
        m_rows->addRow();
    showDate();
    refresh();
}

// Makes the cell for one piece name and keeps its pointer in the matching member, which the
// answers, the checks and the save use later. Each choice gets a handler that opens its picker,
// and the picker's answer goes to the backTo... or selected... method for that field. Names not
// handled here are left to the base class.
QWidget *WarpingFormulaForm::pieceCell(const char *name)
{
    const QLatin1String p(name);
    if (p == QLatin1String(pieces::order)) {
        // m_order stays null in this case, so code that touches it has to test it first, as the
        // constructor, the save and selectedOrderNumber() do.
        if (!m_warpingUnit)
            return nullptr;
        m_order = choice("orderNo", "Order Number", "Order Number", "Select order number", [this] {
            core::openPicker(this, screens::WarpingOrderListingActivity, QStringLiteral("Warping Orders"),
                             [this](const QVariantMap &m) {
                                 selectedOrderNumber(answer(m, "orderNo"), answer(m, "orderId"), answer(m, "pipeQty"));
                             });
        });
        return m_order;
    }
    if (p == QLatin1String(pieces::yarn)) {
        m_yarn = choice("yarnName", "Yarn Name", "Yarn Name", "Select yarn name", [this] {
            core::openPicker(this, screens::ChooseYarnNameActivity, QStringLiteral("Choose Yarn Name"),
                             ChooseYarnNameArgs{}, [this](const QVariantMap &m) {
                                 backToSetYarnName(answer(m, "yarnName"), answer(m, "yarnId"), answer(m, "denier"),
                                                   answer(m, "lotNumber"), answer(m, "lotName"));
                             });
        });
        m_yarn->takeSingleTapsOnly();
        return m_yarn;
    }
    if (p == QLatin1String(pieces::date))
        return dateCell();
    if (p == QLatin1String(pieces::serial)) {
        m_serial = choice("serialNo", "Serial No", "Serial number", "Select serial number", [this] {
            core::openPicker(this, screens::ChooseSerialNumberActivity, QStringLiteral("Choose Serial Number"),
                             [this](const QVariantMap &m) {
                                 backToSetSerialNumber(answer(m, "name"), answer(m, "serialNumberId"));
                             });
        });
        return m_serial;
    }
    if (p == QLatin1String(pieces::lot)) {
        m_lot = choice("lotNo", "Lot Number", "Lot Number", "Select lot number", [this] {
            core::openPicker(
                this, screens::ChooseLotNumberActivity, QStringLiteral("Lot Number"), screens::ChooseLotNumberArgs{},
                [this](const QVariantMap &m) { backToChooseLotNumber(answer(m, "name"), answer(m, "lotId")); });
        });
        return m_lot;
    }
    if (p == QLatin1String(pieces::party)) {
        m_party = choice("party", "Party", "Party (Customer/Supplier)", "Select party", [this] {
            core::openPicker(
                this, screens::ChoosePartyActivity, QStringLiteral("Choose Party"), screens::ChoosePartyArgs{},
                [this](const QVariantMap &m) { backToSetPartyName(answer(m, "name"), answer(m, "partyId")); });
        });
        return m_party;
    }
    if (p == QLatin1String(pieces::beamRows))
        return beamRowsCell();
    return FormulaScreen::pieceCell(name);
}

// Builds only the button; its text is missing until showDate() runs, which the constructor does
// after the layout.
QWidget *WarpingFormulaForm::dateCell()
{
    auto *cell = new QWidget(this);
    QVBoxLayout *column = core::ui::parts::labelledColumn(cell, QStringLiteral("Date"));
    m_date = new QPushButton(cell);
    m_date->setObjectName(QStringLiteral("warpingDate"));
    // A right-to-left direction puts the button's icon on the right of its text.
    m_date->setLayoutDirection(Qt::RightToLeft);
    m_date->setIcon(core::ui::icon(QStringLiteral("calendar_today"), core::ui::colour(core::ui::Colour::Icon)));
    m_date->setToolTip(QStringLiteral("Choose date"));
    core::ui::setFieldButtonLook(m_date);
    connect(m_date, &QPushButton::clicked, this, &WarpingFormulaForm::openDate);
    column->addWidget(m_date);
    column->addStretch(1);
    return cell;
}

// Makes the table and wires its signals. A changed cell leads to refresh(), so the figures follow
// the typing; the quality picker and the deletion of a row are handled by the form, since the
// table only asks for them.
QWidget *WarpingFormulaForm::beamRowsCell()
{
    m_rows = new BeamRowsTable(m_variant.edit, QString::fromLatin1(m_variant.totalLabel), numberFilter(m_variant.edit),
                               this);
    connect(m_rows, &BeamRowsTable::changed, this, [this] { refresh(); });
    connect(m_rows, &BeamRowsTable::trailingPoint, this,
            [this] { notify(QStringLiteral("Please enter a value after decimal point")); });
    connect(m_rows, &BeamRowsTable::qualityWanted, this, [this](int index) {
        core::openPicker(this, screens::AddItemsActivity, QStringLiteral("Item Names"),
                         screens::AddItemsArgs{screens::ItemPickerCaller::Other, index}, [this](const QVariantMap &m) {
                             // The row index travels to the picker in AddItemsArgs and comes back
                             // in the answer as rowIndex, so the quality and its ends land on the
                             // row that asked.
                             const auto item = items::PickedItem::fromChoice(m);
                             m_rows->setQuality(item.rowIndex, item.itemName, item.ends);
                         });
    });
    connect(m_rows, &BeamRowsTable::deleteWanted, this, &WarpingFormulaForm::askDeleteRow);
    return m_rows;
}

WarpingFormulaForm::~WarpingFormulaForm() = default;

// Reads the widgets afresh, with no cached copy, so the figures shown and the figures checked at a
// save rest on the same texts. The texts are as typed, blanks included; the request trims Weight,
// Denier and Real (In Hand) later.
WarpingInputs WarpingFormulaForm::inputs() const
{
    WarpingInputs in;
    in.rows = m_rows->rows();
    in.weight = field(QStringLiteral("weight"))->edit()->text();
    in.denier = field(QStringLiteral("denier"))->edit()->text();
    in.real = field(QStringLiteral("total_real"))->edit()->text();
    return in;
}

// Once m_dateText is filled it goes out unchanged: a loaded text with the time it carries, a
// picked day as toServiceText() writes it. Only the fallback day gets the midnight time added
// here.
QString WarpingFormulaForm::warpingDate() const
{
    // No day confirmed (nor stored): the day of the form at midnight.
    return m_dateText.isEmpty() ? core::DateText::toServiceText(m_selectedDate) + QStringLiteral(" 00:00:00.000")
                                : m_dateText;
}

// Calculates from the current inputs and repaints the table and the figures below it. It reads the
// widgets and keeps no result, so code that changes an input must call it afterwards.
void WarpingFormulaForm::refresh()
{
    const bool edit = m_variant.edit;
    const WarpingInputs in = inputs();
    const WarpingResult r = calculate(in);
    QStringList weights;
    for (double w : r.rowWeights)
        weights.append(shownText(w, true));
    // The table's weights are formatted with the edit flag set on both screens, so "Infinity"
    // stays visible there. The figures below use the real flag, and on the create screen the same
    // value reads "0.0".
    m_rows->showFigures(in.denier, weights, shownText(r.totalWeight, true));
    showFigures({
        {"total_weight", shownText(r.totalWeight, edit)},
        {"balance_weight", shownText(r.balanceWeight, edit)},
        {"sort_goods", shownText(r.sortGoods, edit)},
        {"final_denier", shownText(r.finalDenier, edit)},
    });
    showFieldStates();
}

// With no date text the edit screen shows the prompt and the create screen the day the form
// opened. A stored text that cannot be read as a date is shown as it stands rather than as an
// empty button.
void WarpingFormulaForm::showDate()
{
    const QDate shown = m_dateText.isEmpty() ? m_selectedDate : core::DateText::readServiceDate(m_dateText);
    m_date->setText(m_variant.edit && m_dateText.isEmpty()
                        ? QStringLiteral("Select Date")
                        : (shown.isValid() ? shown.toString(QStringLiteral("dd-MM-yyyy")) : m_dateText));
}

// The checks do not return at the first failure: each one marks its field and clears `ok`, so one
// attempt shows the user everything that is missing. Only after endChecks(ok) passes are the
// fields gathered and sent.
void WarpingFormulaForm::sendDataToServer()
{
    if (!enterSave())
        return;

    const WarpingInputs in = inputs();
    bool ok = true;
    // Every beam row must be complete, and the header Denier given; a formula without rows is
    // refused.
    if (!m_rows->complete() || in.denier.trimmed().isEmpty()) {
        m_rows->setError(true);
        ok = false;
    }
    if (m_rows->trailingPointLeft(in.denier))
        notify(QStringLiteral("Please enter a value after decimal point"));
    // Marks a choice and fails the form. The null test serves m_order, which exists in warping
    // units only.
    auto check = [&ok](ChoiceField *f, bool failed) {
        if (f && failed) {
            f->setError(true);
            ok = false;
        }
    };
    // The argument is worked out before the call, so it needs its own null test; the one inside
    // `check` would come too late.
    check(m_order, m_order && m_order->chosenName().isEmpty());
    check(m_yarn, m_yarn->chosenName().isEmpty());
    // The edit tests the shown names: a stored formula may carry its names without their ids.
    const bool edit = m_variant.edit;
    check(m_serial, edit ? m_serial->chosenName().isEmpty() : m_serial->chosenId().isEmpty());
    check(m_lot, m_lot->chosenName().isEmpty());
    check(m_party, edit ? m_party->chosenName().isEmpty() : m_party->chosenId().isEmpty());
    // markFailures() stands on the left of && on purpose: with `ok` first, an earlier failure
    // would skip it and the typed fields would stay unmarked.
    ok = markFailures({}, QString(), nullptr) && ok;
    // Figures that are not finite (a total weight of 0) are never sent: a Denier of 0 shows the
    // Denier's error, else the ENDS and METER cells that read 0 are marked.
    if (ok && !calculate(in).sendable()) {
        ok = false;
        if (core::NumberText::parseOr(in.denier) == 0)
            field(QStringLiteral("denier"))->setError(true);
        else
            m_rows->markZeroCells();
    }
    if (!endChecks(ok))
        return;

    WarpingFormulaRequestFields fields;
    // The session is read at the moment of sending, not kept from when the form opened.
    fields.session = core::Session::fromPreferences();
    fields.description = m_description->text();
    fields.inputs = in;
    fields.warpingDate = warpingDate();
    fields.yarnQualityId = m_yarn->chosenId();
    fields.serialNumberId = m_serial->chosenId();
    fields.lotNumberId = m_lot->chosenId();
    fields.partyId = m_party->chosenId();
    // The order the formula was opened with, or the one chosen (a new formula has none outside a
    // warping unit).
    fields.warpingOrderId = m_orderId;
    // Both models share the base WarpingFormulaRequestFields, so the values are gathered once and
    // assigned to the base part through the cast. The update then adds the formula's id and the
    // stored rows, which its rows JSON is built from.
    if (m_variant.edit) {
        UpdateWarpingRequestModel model;
        static_cast<WarpingFormulaRequestFields &>(model) = fields;
        model.warpingFormulaId = m_formulaId;
        model.stored = m_stored;
        sendSave<UpdateWarpingFormulaResponseModel>(model.getMapData(), saveBusy());
    } else {
        CreateWarpingFormulaRequestModel model;
        static_cast<WarpingFormulaRequestFields &>(model) = fields;
        sendSave<CreateWarpingFormulaResponseModel>(model.getMapData(), saveBusy());
    }
}

// The callback captures a copy of the guarded button pointer and not the form. If the form and its
// button are gone when the request ends, the pointer is null and nothing is touched.
std::function<void(bool)> WarpingFormulaForm::saveBusy()
{
    // SAVE (or Update) is drawn grey and takes no tap while its save is out.
    return [save = m_save](bool busy) {
        if (save)
            save->setEnabled(!busy);
    };
}

// The save sends m_orderId and not the id held by the choice, so both must be set here. The table
// gets the pipe quantity before refresh() reads its rows.
void WarpingFormulaForm::selectedOrderNumber(const QString &orderNo, const QString &orderId, const QString &pipeQty)
{
    if (!m_order)
        return;
    ui::choose(m_order, orderNo, orderId);
    m_orderId = orderId;
    m_rows->setPipeQty(pipeQty);
    refresh();
}

// A yarn brings its lot and denier with it, so both fields are overwritten, even when the user had
// filled them differently before. The calculation depends on the denier, hence the refresh() at
// the end.
void WarpingFormulaForm::backToSetYarnName(const QString &name, const QString &yarnId, const QString &denier,
                                           const QString &lotId, const QString &lotName)
{
    m_yarn->setChoice(name, yarnId);
    if (!name.isEmpty() && !yarnId.isEmpty()) {
        m_yarn->setError(false);
        // The create screen clears the lot's mark as soon as a yarn is chosen, whether or not the
        // answer names a lot; the next save tests the lot again. On the edit screen the marks of
        // lot and Denier are not cleared here.
        if (!m_variant.edit)
            m_lot->setError(false);
    }
    m_lot->setChoice(lotName, lotId);
    core::ui::parts::InputCell *d = field(QStringLiteral("denier"));
    d->fill(denier);
    if (!m_variant.edit && !denier.trimmed().isEmpty())
        d->setError(false);
    refresh();
}

// The serial number is no input of the calculation, so the figures come out the same; refresh()
// also brings the field states up to date.
void WarpingFormulaForm::backToSetSerialNumber(const QString &name, const QString &serialNumberId)
{
    ui::choose(m_serial, name, serialNumberId);
    refresh();
}

// Replaces the lot that came with the yarn. Choosing a yarn again afterwards overwrites this
// choice.
void WarpingFormulaForm::backToChooseLotNumber(const QString &name, const QString &lotId)
{
    ui::choose(m_lot, name, lotId);
    refresh();
}

// The id matters as well as the name: on the create screen a party without an id fails the save's
// check.
void WarpingFormulaForm::backToSetPartyName(const QString &name, const QString &partyId)
{
    ui::choose(m_party, name, partyId);
    refresh();
}

// Opens the calendar on the day now in force and stores the answer in both m_selectedDate and
// m_dateText.
void WarpingFormulaForm::openDate()
{
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    const QDate anchor = m_anchor.date();
    QDate initial = m_selectedDate;
    if (m_variant.edit) {
        // m_dateText also holds a day picked earlier on this screen, so opening the calendar again
        // starts from that pick. An empty or unreadable text falls back to today.
        const QDate stored = core::DateText::readServiceDate(m_dateText);
        initial = stored.isValid() ? stored : QDate::currentDate();
    }
    // The range is measured from m_anchor, fixed when the form was made, so it does not shift with
    // the chosen day.
    core::ui::DatePickerDialog::open(this, initial, anchor.addDays(-kCalendarSpanDays),
                                     anchor.addDays(kCalendarSpanDays),
                                     [self = QPointer<WarpingFormulaForm>(this)](const QDate &d) {
                                         if (!self)
                                             return;
                                         self->m_selectedDate = d;
                                         // From here on m_dateText is no longer empty, which turns
                                         // showDate() and warpingDate() from the fallback day to
                                         // the picked one.
                                         self->m_dateText = core::DateText::toServiceText(d);
                                         self->showDate();
                                         self->refresh();
                                     });
}

void WarpingFormulaForm::askDeleteRow(int index)
{
    if (index < 0 || index >= m_rows->count())
        return;
    // A row added on this screen goes at once on the create screen and is only taken out of
    // the table on the edit screen; a stored row is deleted on the service after a confirmation.
    if (!m_variant.edit || index >= m_stored.size()) {
        if (!m_variant.edit)
            m_rows->dropRow(index);
        return;
    }
    // The table index doubles as the index into m_stored. The id is taken now because it still
    // names this row if positions shift before the service answers.
    const QString rowId = m_stored.at(index).id;
    // The form is the listener's parent, so the listener and the `this` its handler captures end
    // together if the form goes first.
    auto *listener = new RowDelete(this);
    QPointer<core::ui::ConfirmationDialog> dialog = core::ui::DeleteAccountsCustomerDialog(
        listener, rowId, index, QStringLiteral("Are you sure you want to delete this record?"));
    listener->onDelete = [this, dialog](const QString &id) {
        callApiForDeleteWarpingFormulaItem(id);
        if (dialog)
            dialog->closeConfirmed();
    };
    // Otherwise the listener would live as long as the form. deleteLater() rather than a direct
    // delete matters because closing the dialog happens inside the listener's own onDelete call.
    connect(dialog, &QObject::destroyed, listener, &QObject::deleteLater);
    dialog->openOver(this);
}

// Nothing is removed until the service reports success; then the row is looked up by its id, since
// its index may have changed while the request was out.
void WarpingFormulaForm::callApiForDeleteWarpingFormulaItem(const QString &rowId)
{
    DeleteWarpingFormulaItemRequestModel model{core::Session::fromPreferences(), m_formulaId, rowId};
    core::Road<DeleteWarpingFormulaItemResponseModel> road;
    road.onSuccess = [self = QPointer<WarpingFormulaForm>(this), rowId](const DeleteWarpingFormulaItemResponseModel &) {
        if (!self)
            return;
        // Only that row leaves: what the user changed in the others stays.
        for (int i = 0; i < self->m_stored.size(); ++i) {
            if (self->m_stored.at(i).id == rowId) {
                // Both lists lose the same index, which keeps them in step. With stored rows 0, 1
                // and 2, deleting row 1 makes the former row 2 number 1 in m_stored and in the
                // table alike.
                self->m_stored.removeAt(i);
                if (i < self->m_rows->count())
                    self->m_rows->dropRow(i);
                else
                    self->m_rows->setRows(self->m_rows->rows());
                break;
            }
        }
        self->refresh();
    };
    core::send<DeleteWarpingFormulaItemResponseModel>(this, core::Constant::usersEndpoint(), model.getMap(), road);
}

// Asks for the stored formula and can call itself again as the retry. The callbacks hold a guarded
// pointer, so an answer or a retry that comes after the form is gone does nothing. ui::retried()
// has to complete `road` before it is handed to send().
void WarpingFormulaForm::callGetWarpingFormulaDetailsApiFunction()
{
    GetWarpingFormulaDetailsRequestModel model{core::Session::fromPreferences(), m_formulaId};
    core::Road<GetWarpingFormulaDetailsResponseModel> road;
    QPointer<WarpingFormulaForm> self(this);
    auto again = [self] {
        if (self)
            self->callGetWarpingFormulaDetailsApiFunction();
    };
    road.onSuccess = [self](const GetWarpingFormulaDetailsResponseModel &m) {
        if (self)
            self->onGetWarpingFormulaDetailsSuccess(m);
    };
    ui::retried(road, this, again);
    core::send<GetWarpingFormulaDetailsResponseModel>(this, core::Constant::usersEndpoint(), model.getMapData(), road);
}

// Fills the form from the answer. If there are several heads, the last one's values remain.
// m_stored and the table are replaced from the same list in the same order, which sets up the
// pairing by position that the deletion relies on.
void WarpingFormulaForm::onGetWarpingFormulaDetailsSuccess(const GetWarpingFormulaDetailsResponseModel &m)
{
    for (const GetWarpingFormulaDetailsArrData &h : m.heads) {
        m_yarn->setChoice(h.name, h.yarn_quality_id);
        m_party->setChoice(h.party, h.party_id);
        m_serial->setChoice(h.serial_number, h.serial_number_id);
        m_lot->setChoice(h.party_lot, h.lot_number_id);
        m_dateText = h.warping_date; // sent back as stored, time and all, unless a day is picked
        fillFields<Head>(h, storedFields);
        m_description->fill(h.description);
    }
    m_stored = m.warpingItems;
    QList<BeamRow> rows;
    for (const GetWarpingDetailItemsArrData &s : m_stored) {
        rows.append(beamRow(s));
        // Each stored row overwrites the Denier taken from the head, so the last row wins: a head
        // with 75 and rows with 75 and 80 leave 80. Without rows the head's value stays.
        field(QStringLiteral("denier"))->fill(s.denier);
    }
    m_rows->setRows(rows);
    showDate();
    refresh();
}

// There is no stored formula to name, so the arguments are default-made and nothing is loaded.
CreateWarpingActivity::CreateWarpingActivity(QWidget *parent)
    : WarpingFormulaForm(WarpingFormulaVariant::create(), EditWarpingArgs{}, parent)
{}

// Until the answer arrives the form stands without its stored rows. The queued call has the form
// as its context object, so Qt drops it if the form is destroyed before the event loop gets to it.
EditWarpingActivity::EditWarpingActivity(const EditWarpingArgs &args, QWidget *parent)
    : WarpingFormulaForm(WarpingFormulaVariant::update(), args, parent)
{
    // Once the screen stands on its route, so that a no-internet dialog lies above it.
    QMetaObject::invokeMethod(
        this, [this] { callGetWarpingFormulaDetailsApiFunction(); }, Qt::QueuedConnection);
}

} // namespace warping
