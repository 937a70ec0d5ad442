/*
 * Builds the sale form, takes the day, party, rate, item and stock to sell, and sends them as one
 * save request. Picking an item drops the earlier item's stock, fetches the new item's, and
 * redraws the stock area from the reply. That area has two shapes, chosen once by byQuantity(): a
 * typed quantity checked against the available stock, or a list of entries to tick. Widgets of the
 * shape not built stay null, so code that touches them must ask byQuantity() first. Saving checks
 * the fields, turns the quantity or the ticked entries into JSON and passes the gate just before
 * sending.
 */
#include "sales/CreateSalesActivity.h"

#include "core/ui/theme/Theme.h"
#include "core/ui/theme/LookKinds.h"
#include "core/ui/fields/ChoiceField.h"
#include "core/api/Constant.h"
#include "core/api/Logger.h"
#include "core/api/SaveRoad.h"
#include "core/app/Durations.h"
#include "core/keyboard/IntentMap.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/text/InputFormatters.h"
#include "core/text/LineEditFilter.h"
#include "core/text/NumberText.h"
#include "core/ui/dialogs/ShowInformation.h"
#include "core/ui/theme/FieldLook.h"
#include "core/ui/pages/EntryLabels.h"
#include "core/ui/dialogs/DatePickerDialog.h"
#include "core/ui/fields/ErrorField.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/lists/ClearLayout.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/pages/SideDrawer.h"
#include "core/ui/dialogs/Snackbar.h"
#include "core/ui/pages/TopBar.h"
#include "sales/SalesPartyListingActivity.h"
#include "sales/SalesUi.h"
#include "core/nav/OpenPicker.h"
#include "core/ui/pages/FormPage.h"
#include "core/ui/pages/PageFrame.h"
#include "items/ItemModels.h"
#include "screens/ItemScreens.h"

#include <QCheckBox>
#include <algorithm>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

namespace sales {

namespace {

// The object name, the shortcut handler and the intents share this one key, so a change here moves
// all three together.
const char *const kScreen = "CreateSalesActivity";

// "0", "000": a rate of zeros alone.
bool onlyZeros(const QString &text)
{
    // Anchored at both ends, so "100" and "0.5" do not match. The "+" needs at least one zero, so
    // an empty rate does not match either and saveSales() tests for it separately.
    static const QRegularExpression re(QStringLiteral("^0+$"));
    return re.match(text).hasMatch();
}

// A bold caption or figure.
QLabel *strongLabel(const QString &text, const QString &name, QWidget *parent)
{
    QLabel *l = core::ui::entry::label(text, name, parent);
    core::ui::setTextKind(l, core::ui::TextKind::Strong);
    return l;
}

} // namespace

// The khata type is read from the preferences once, here, so the shape of the stock area cannot
// change while the form is open. Both dates start at today; m_shownDate follows the picker, while
// m_reference keeps the day the form was opened.
CreateSalesActivity::CreateSalesActivity(const QString &permissionFlag, QWidget *parent)
    : QWidget(parent)
    , m_permission(permissionFlag)
    , m_khata(core::AppPreferences::getKhataId())
    , m_shownDate(QDate::currentDate())
    , m_reference(QDate::currentDate())
{
    setObjectName(QString::fromLatin1(kScreen));
    core::ui::setGround(this, core::ui::Ground::Surface);
    auto *column = core::ui::pageColumn(this);
    QToolButton *back = nullptr;
    core::ui::topBar(column, this, QStringLiteral("Add Sales"), &back);
    // Every box, icon and button of the form takes single taps only; Enter and Ctrl+S save at once.
    core::ui::backArrowCloses(back, this, true, true);
    core::ui::addQuickActions(this, QString());

    QVBoxLayout *fields = core::ui::formBody(column, this, {24, 16, 24, 16}, 8);
    QWidget *page = fields->parentWidget();

    // Date.
    fields->addWidget(strongLabel(QStringLiteral("Select Date"), QStringLiteral("dateLabel"), page));
    auto *dateBox = new QWidget(page);
    dateBox->setObjectName(QStringLiteral("dateBox"));
    core::ui::setFieldBoxLook(dateBox);
    auto *dateLine = new QHBoxLayout(dateBox);
    dateLine->setContentsMargins(8, 6, 8, 6);
    m_date = core::ui::entry::label(QString(), QStringLiteral("dateText"), dateBox);
    dateLine->addWidget(m_date, 1);
    auto *calendar = new QLabel(dateBox);
    core::ui::setIconLabel(calendar, QStringLiteral("assets/images/calendar.png"),
                           core::ui::colour(core::ui::Colour::Band), 20);
    dateLine->addWidget(calendar);
    // The whole box opens the date picker, not just the calendar icon, because the tap is caught
    // on the container.
    core::ui::onTap(dateBox, core::ui::singleTaps(dateBox, this, [this] { openDatePicker(); }));
    fields->addWidget(dateBox);

    // A picker box: the kit's choice field, its clear icon inside the box while it holds a name.
    auto pickerBox = [page, fields](const QString &name, const QString &label, const QString &hint,
                                    const QString &message) {
        auto *f = new core::ui::ChoiceField(name, label, hint, message, page);
        f->takeSingleTapsOnly();
        fields->addWidget(f);
        return f;
    };
    m_party = pickerBox(QStringLiteral("party"), QStringLiteral("Party"),
                        QStringLiteral("Select Party (Customer/Supplier)"), QStringLiteral("Please select party"));
    connect(m_party, &core::ui::ChoiceField::opened, this, &CreateSalesActivity::openPartyPicker);
    // Clearing the box must clear the name, since saveSales() takes an empty m_partyName as "no
    // party chosen".
    connect(m_party, &core::ui::ChoiceField::changed, this, [this] {
        m_partyName.clear(); // the id stays, as the save's check of the name alone tells
    });

    m_rate = new core::ui::ErrorField(QStringLiteral("rate"), QStringLiteral("Rate"), QStringLiteral("Enter Rate"),
                                      QStringLiteral("Enter valid rate number"), page);
    m_rate->setObjectName(QStringLiteral("rateBox"));
    m_rate->takeSingleTapsOnly();
    core::LineEditFilter::install(m_rate->edit(), core::RateSingleDigitFormatter());
    fields->addWidget(m_rate);
    // Runs at each change of the text. "12." shows the decimal point message at once; going on to
    // "12.5" restores the general message and clears the error, as does the first edit after a
    // refused save.
    connect(m_rate->edit(), &QLineEdit::textChanged, this, [this](const QString &t) {
        const bool point = t.endsWith(u'.');
        m_rate->setMessage(point ? QStringLiteral("Please enter a value after decimal point in rate")
                                 : QStringLiteral("Enter valid rate number"));
        m_rate->setError(point);
    });

    m_item = pickerBox(QStringLiteral("item"), QStringLiteral("Item"), QStringLiteral("Select Item Name"),
                       QStringLiteral("Please select item"));
    connect(m_item, &core::ui::ChoiceField::opened, this, &CreateSalesActivity::openItemPicker);
    // An empty name hides the stock area and makes saveSales() refuse. The entries and stock held
    // for the item stay in memory until addItemsList() replaces them.
    connect(m_item, &core::ui::ChoiceField::changed, this, [this] {
        m_itemName.clear();
        showStockArea();
    });

    // The stock area of the chosen item.
    m_stockArea = new QWidget(page);
    m_stockArea->setObjectName(QStringLiteral("stockArea"));
    auto *stock = new QVBoxLayout(m_stockArea);
    stock->setContentsMargins(0, 0, 0, 0);
    // Just one branch runs: by quantity, m_entryRows and m_entryLines stay null; otherwise
    // m_availableLabel and m_quantity do. showStockArea() and saveSales() branch on the same test
    // before they use them.
    if (byQuantity()) {
        auto *availableLine = new QHBoxLayout;
        availableLine->addWidget(
            strongLabel(QStringLiteral("Available Stock"), QStringLiteral("availableLabel"), m_stockArea));
        availableLine->addStretch(1);
        m_availableLabel = strongLabel(QString(), QStringLiteral("availableStock"), m_stockArea);
        availableLine->addWidget(m_availableLabel);
        stock->addLayout(availableLine);
        m_quantity = new core::ui::ErrorField(QStringLiteral("quantity"), QString(),
                                              QStringLiteral("Enter quantity to sale"), m_quantityMessage, m_stockArea);
        m_quantity->setObjectName(QStringLiteral("quantityBox"));
        m_quantity->takeSingleTapsOnly();
        core::LineEditFilter::install(m_quantity->edit(), core::RateSingleDigitFormatter());
        connect(m_quantity->edit(), &QLineEdit::textChanged, this, [this] { checkQuantity(); });
        stock->addWidget(m_quantity);
    } else {
        m_entryRows = new QWidget(m_stockArea);
        m_entryLines = new QVBoxLayout(m_entryRows);
        m_entryLines->setContentsMargins(0, 0, 0, 0);
        stock->addWidget(m_entryRows);
    }
    fields->addWidget(m_stockArea);
    fields->addStretch(1);
    m_loader = core::ui::loaderOver(this);

    // Without the right to save there is no button, but the keys below are bound all the same.
    // That is why saveSales() asks canSave() again.
    if (canSave()) {
        QPushButton *save = ui::saveButton(QStringLiteral("Save"), this, column);
        core::ui::onSingleTap(save, this, [this] { saveSales(); });
    }

    auto &keys = core::ScreenShortcutHandler::forScreen(kScreen);
    keys.attach(this);
    keys.bind("saveSales", this, [this] { saveSales(); });
    core::bindIntents(this, kScreen, [this] { saveSales(); });

    // These two come last because they write to m_date, m_stockArea and the widgets inside it,
    // which must exist by then. With no item chosen yet, the second call hides the stock area.
    pickDate(m_shownDate);
    showStockArea();
}

void CreateSalesActivity::openDatePicker()
{
    core::ui::DatePickerDialog::openAround(this, m_shownDate, m_reference, [this](const QDate &d) { pickDate(d); });
}

void CreateSalesActivity::pickDate(const QDate &day)
{
    // An invalid day is ignored and the earlier one kept. As the form starts at today, the request
    // has a valid date whether or not the picker was used.
    if (!day.isValid())
        return;
    m_shownDate = day;
    m_date->setText(day.toString(QStringLiteral("dd-MM-yyyy")));
}

void CreateSalesActivity::openPartyPicker()
{
    core::Navigator *nav = core::Navigator::of(this);
    if (!nav || m_pickerOpen)
        return;
    // One flag serves both pickers, so a second tap, or a tap on the other box, opens nothing
    // while one is up. The callback that runs when the picker is done lowers it; without that,
    // neither picker could be opened again.
    m_pickerOpen = true;
    nav->push(new SalesPartyListingActivity(
                  [self = QPointer<CreateSalesActivity>(this)](const QString &name, const QString &id) {
                      if (self)
                          self->backToSetPartyName(name, id);
                  }),
              core::guarded(this, [this](const QVariant &) { m_pickerOpen = false; }));
}

void CreateSalesActivity::openItemPicker()
{
    core::Navigator *nav = core::Navigator::of(this);
    if (!nav || m_pickerOpen)
        return;
    m_pickerOpen = true;
    core::openPicker(
        this, screens::AddItemsActivity, QStringLiteral("Item Names"), screens::AddItemsArgs{},
        [this](const QVariantMap &m) {
            const auto item = items::PickedItem::fromChoice(m);
            addItemsList(item.itemName, item.itemId);
        },
        [this] { m_pickerOpen = false; });
}

// Name and id are stored together, as saveSales() needs both. The error a refused save may have
// left on the box is cleared here.
void CreateSalesActivity::backToSetPartyName(const QString &partyName, const QString &partyId)
{
    m_partyName = partyName;
    m_partyId = partyId;
    m_party->setChoice(partyName, partyId);
    m_party->setError(false);
}

void CreateSalesActivity::addItemsList(const QString &itemName, const QString &itemId)
{
    // The name must be set before showStockArea() below, which shows the area only for a non-empty
    // name. The area is then drawn empty at once and filled when the fetch answers.
    m_itemName = itemName;
    m_itemId = itemId;
    m_item->setChoice(itemName, itemId);
    m_item->setError(false);
    // The earlier item's entries and stock are not this item's, whatever its fetch brings.
    m_entries.clear();
    m_available.clear();
    showStockArea();
    callGetStockItemEntriesApiFunction(itemId);
    if (QWidget *f = focusWidget())
        f->clearFocus();
}

void CreateSalesActivity::callGetStockItemEntriesApiFunction(const QString &itemId)
{
    // Only the reply for the item chosen last is applied.
    const quint64 serial = ++m_entriesSerial;
    // An earlier fetch may have left this true, and its callback can no longer lower it once the
    // serial has moved on. Without the reset, a new fetch that is never sent would leave Save
    // blocked.
    m_entriesOut = false;
    GetStockItemEntriesRequestModel model{core::Session::fromPreferences(), itemId};
    core::Road<GetStockItemEntriesResponseModel> road;
    // Save waits while the newest fetch is out (the road turns the loader on only once it is sent).
    road.setLoading = [this, serial](bool on) {
        m_loader->setLoading(on);
        if (serial == m_entriesSerial)
            m_entriesOut = on;
    };
    road.onSuccess = [this, serial](const GetStockItemEntriesResponseModel &m) {
        if (serial != m_entriesSerial)
            return;
        // Stock and entries must both be in place before showStockArea(), which draws from these
        // members and not from the reply.
        m_available = m.totalStock;
        m_entries = m.rows;
        showStockArea();
        // In the ticking shape an empty list leaves nothing to choose, so the server's message
        // tells the user why. By quantity, the stock label already gives the answer.
        if (!byQuantity() && m_entries.isEmpty())
            core::ui::showInformationDialog(this, m.message);
    };
    // A refusal changes no stock: addItemsList() has already emptied it, so the item stays chosen
    // with nothing to sell.
    road.onRefused = [this, serial](const GetStockItemEntriesResponseModel &m) {
        if (serial == m_entriesSerial)
            core::ui::showInformationDialog(this, m.message);
    };
    core::send<GetStockItemEntriesResponseModel>(this, core::Constant::usersEndpoint(), model.getMapData(), road);
}

void CreateSalesActivity::showStockArea()
{
    m_stockArea->setVisible(!m_itemName.isEmpty());
    if (byQuantity()) {
        m_availableLabel->setText(m_available);
        return;
    }
    // The rows are rebuilt from m_entries at each call, so the old ones have to go first or the
    // list would show them twice.
    core::ui::clearLayout(m_entryLines, core::ui::Going::Later);
    for (int i = 0; i < m_entries.size(); ++i) {
        const GetStockItemEntriesArrData &e = m_entries.at(i);
        const QString n = QString::number(i);
        auto *row = ui::card(QStringLiteral("entry_") + n, m_entryRows);
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(10, 4, 10, 4);
        line->addWidget(core::ui::entry::label(e.itemPrefix + e.serialNumber, QStringLiteral("entrySerial_") + n, row),
                        1);
        line->addWidget(core::ui::entry::label(e.stock, QStringLiteral("entryStock_") + n, row,
                                               core::ui::entry::LabelLook{.weight = QFont::Bold}));
        auto *check = new QCheckBox(row);
        check->setObjectName(QStringLiteral("entryCheck_") + n);
        check->setToolTip(QStringLiteral("Sell this entry"));
        // Set before the signal is connected, so drawing a row does not call back into
        // setEntrySelected(). Ticks live in m_entries, which is how they survive a redraw.
        check->setChecked(e.selected);
        // The row remembers its index, not its entry. This holds because showStockArea() runs
        // again wherever m_entries is cleared or replaced; code that changes the list elsewhere
        // must redraw too.
        connect(check, &QCheckBox::toggled, this, [this, i](bool on) { setEntrySelected(i, on); });
        line->addWidget(check);
        m_entryLines->addWidget(row);
    }
}

void CreateSalesActivity::setEntrySelected(int index, bool selected)
{
    // An index outside the present list is ignored.
    if (index >= 0 && index < m_entries.size())
        m_entries[index].selected = selected;
}

bool CreateSalesActivity::quantityRefused() const
{
    // Blank text is not refused here, so that an untouched box shows no error; saveSales() tests
    // for it on its own.
    const QString text = m_quantity->text().trimmed();
    if (text.endsWith(u'.'))
        return true;
    // Stock arrives as text and may carry other characters, so all but digits and points are
    // dropped: "12.50 kg" becomes 12.50, which refuses 13 and accepts 12.5. Empty stock counts as
    // 0, so any quantity above zero is refused until the fetch has answered.
    QString digits = m_available;
    digits.remove(QRegularExpression(QStringLiteral("[^0-9.]")));
    const double available = core::NumberText::parseOr(digits, 0.0);
    return !text.isEmpty() && core::NumberText::parseOr(text, 0.0) > available;
}

void CreateSalesActivity::checkQuantity()
{
    const QString text = m_quantity->text();
    // A trailing point is tested first, as quantityRefused() is also true for it and the message
    // about too little stock would be wrong for "5.".
    if (text.endsWith(u'.')) {
        m_quantity->setError(true);
    } else if (quantityRefused()) {
        m_quantityMessage = QStringLiteral("You cannot sell more than the available stock");
        m_quantity->setMessage(m_quantityMessage);
        m_quantity->setError(true);
    } else {
        m_quantity->setError(false);
    }
}

// Marks the rate, item and party errors in one pass instead of stopping at the first, so the user
// sees them together.
void CreateSalesActivity::saveSales()
{
    if (!canSave() || m_gate.busy() || m_entriesOut)
        return;
    const QString rate = m_rate->text().trimmed();
    bool valid = true;
    if (rate.isEmpty() || onlyZeros(rate) || rate.endsWith(u'.')) {
        m_rate->setError(true);
        valid = false;
    }
    if (m_itemId.isEmpty() || m_itemName.isEmpty()) {
        m_item->setError(true);
        valid = false;
    }
    if (m_partyId.isEmpty() || m_partyName.isEmpty()) {
        m_party->setError(true);
        valid = false;
    }
    // With no item the stock area is hidden, so checking it would put errors where they cannot be
    // seen.
    if (m_itemName.isEmpty())
        return;
    QString json;
    if (byQuantity()) {
        const QString quantity = m_quantity->text().trimmed();
        if (quantity.isEmpty() || quantityRefused()) {
            m_quantity->setMessage(m_quantityMessage);
            m_quantity->setError(true);
            valid = false;
        }
        json = quantityJson(quantity, m_itemId);
    } else {
        // An empty list has nothing ticked, so it ends in the same message as a list left
        // unticked.
        const bool anyTicked = std::any_of(m_entries.cbegin(), m_entries.cend(),
                                           [](const GetStockItemEntriesArrData &e) { return e.selected; });
        if (anyTicked) {
            json = entriesJson(m_entries);
        } else {
            core::ui::showSnackbar(this, QStringLiteral("Please select at least one item"),
                                   core::Durations::snackbarShort, core::ui::SnackbarStyle::Error);
            valid = false;
        }
    }
    // The order matters: a form that fails its checks never enters the gate and so has nothing to
    // release. Once entered, the gate goes to sendSave() with the request.
    if (!valid || !m_gate.tryEnter())
        return;
    core::Log::print(QStringLiteral("Sending JSON to server: ") + json);
    CreateSalesRequestModel model{core::Session::fromPreferences(),
                                  m_partyId,
                                  QString(),
                                  m_itemId,
                                  rate,
                                  json,
                                  m_shownDate.toString(QStringLiteral("yyyy-MM-dd"))};
    // The sale is stored and the form closes: a Save tap still waiting sends nothing more.
    core::sendSave<CreateSaleResponseModel>(this, model.getMapData(), m_gate, core::SaveLook::own(m_loader),
                                            core::closing(this), core::SaveEnd::Finish);
}

} // namespace sales
