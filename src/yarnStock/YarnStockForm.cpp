/*
 * Builds the yarn stock entry screen, fills it for a new or a stored entry, checks what was
 * entered and sends it as an add or an edit request. The constructor lays out the fields, then
 * sets the entry type, date and time that the toggles and pickers later change. Picker screens
 * answer through the backTo methods, which store a name together with its id. The buttons and
 * shortcuts meet in save(), which takes the gate, validates, gathers the values into one
 * YarnStockValues and hands them to core::sendSave. m_edit, fixed at construction, chooses the
 * request and what closing hands back.
 */
#include "yarnStock/YarnStockForm.h"

#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/pages/EntryScreen.h"
#include "core/ui/theme/Theme.h"
#include "core/api/Logger.h"
#include "core/api/SaveRoad.h"
#include "core/keyboard/IntentMap.h"
#include "core/keyboard/NavigationStateManager.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/nav/Navigator.h"
#include "core/text/DateText.h"
#include "core/text/InputFormatters.h"
#include "core/text/LineEditFilter.h"
#include "core/ui/dialogs/DatePickerDialog.h"
#include "core/ui/buttons/DropDownArrow.h"
#include "core/ui/fields/ErrorField.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/pages/SideDrawer.h"
#include "core/ui/dialogs/Snackbar.h"
#include "core/ui/dialogs/TimeWheelDialog.h"
#include "core/ui/fields/ChoiceField.h"
#include "core/nav/OpenPicker.h"
#include "screens/BookScreens.h"
#include "screens/ItemScreens.h"
#include "screens/StockScreens.h"
#include "core/ui/pages/PageFrame.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace yarnStock {

namespace ui = core::ui::entry;

namespace {

// What tells the two forms apart.
struct FormRow
{
    StockFormKind kind;
    // Serves as the widget's object name and as the key for the intents, the shortcut handler and
    // its guard, so these must keep using the same text.
    const char *screen;
    const char *title;
    const char *qualityError;
    bool pointEndsAmount; // a text ending with "." is no amount or rate
    int amountMaxLength;
};

// rowOf() picks a row by position, so the add row must stay first and the edit row second.
constexpr FormRow kForms[] = {
    {StockFormKind::Add, "YarnStockListingActivity", "Add Yarn Stock", "Please select item name", true, -1},
    {StockFormKind::Edit, "EditYarnStockActivity", "Edit Yarn Stock", "Please select quality", false, 10},
};

// Every kind other than Add gets the second row, so a kind added to the enum would take the edit
// form's texts and rules until this choice is extended.
const FormRow &rowOf(StockFormKind kind)
{
    return kForms[kind == StockFormKind::Add ? 0 : 1];
}

QString text(const char *s)
{
    return QString::fromUtf8(s);
}

// Adds an icon and a tooltip to the shared box button. No caption is set here: setDate() and
// setTime() write it later.
QPushButton *boxButton(const QString &name, const QString &icon, const QString &tip, QWidget *parent)
{
    QPushButton *b = ui::boxButton(name, parent);
    b->setIcon(core::ui::icon(icon, core::ui::colour(core::ui::Colour::Teal)));
    b->setToolTip(tip);
    return b;
}

} // namespace

// The argument is moved into m_start, so everything after that reads m_start and not `start`.
// m_edit depends on this too, which is why m_start must stay declared before it in the class.
// m_opened keeps the moment of opening and does not move on while the form is shown.
YarnStockForm::YarnStockForm(Start start, QWidget *parent)
    : QWidget(parent)
    , m_start(std::move(start))
    , m_edit(m_start.kind == StockFormKind::Edit)
    , m_opened(QDateTime::currentDateTime())
{
    const FormRow &form = rowOf(m_start.kind);
    setObjectName(text(form.screen));
    auto *column = core::ui::pageColumn(this);
    QToolButton *back = nullptr;
    QHBoxLayout *bar = ui::topBar(column, this, text(form.title), &back);
    // Leaving the add form hands back true, while the edit form closes with no value. A saved edit
    // closes with the changed row instead.
    connect(back, &QToolButton::clicked, this, [this] {
        if (m_edit)
            core::Navigator::of(this)->close(this);
        else
            core::Navigator::of(this)->close(this, true);
    });
    core::ui::addQuickActionsButton(this, bar, QString());

    QVBoxLayout *body = ui::scrollColumn(column, this, 16);
    // The fields are created as children of the widget this layout is installed on, not of the
    // form itself.
    QWidget *page = body->parentWidget();

    auto *types = new QHBoxLayout;
    m_stockIn = new QPushButton(QStringLiteral("Stock In"), page);
    m_stockIn->setObjectName(QStringLiteral("stockIn"));
    m_stockOut = new QPushButton(QStringLiteral("Stock Out"), page);
    m_stockOut->setObjectName(QStringLiteral("stockOut"));
    types->addWidget(m_stockIn);
    types->addWidget(m_stockOut);
    body->addLayout(types);
    connect(m_stockIn, &QPushButton::clicked, this, &YarnStockForm::changeToStockIn);
    connect(m_stockOut, &QPushButton::clicked, this, &YarnStockForm::changeToStockOut);

    auto *when = new QHBoxLayout;
    m_dateButton = boxButton(QStringLiteral("dateRow"), QStringLiteral("assets/images/calendar.png"),
                             QStringLiteral("Date"), page);
    m_timeButton = boxButton(QStringLiteral("timeRow"), QStringLiteral("assets/images/clock_image.png"),
                             QStringLiteral("Time"), page);
    // Both boxes open a dialog: each shows the chooser's arrow.
    core::ui::showDropDownArrow(m_dateButton);
    core::ui::showDropDownArrow(m_timeButton);
    when->addWidget(m_dateButton, 1);
    when->addWidget(m_timeButton, 1);
    body->addLayout(when);
    connect(m_dateButton, &QPushButton::clicked, this, &YarnStockForm::pickDate);
    connect(m_timeButton, &QPushButton::clicked, this, &YarnStockForm::pickTime);

    m_amount = new core::ui::ErrorField(QStringLiteral("amount"), QStringLiteral("Box (KG)"),
                                        QStringLiteral("Enter Amount"), QStringLiteral("Please enter amount"), page);
    core::LineEditFilter::setMaxLength(m_amount->edit(), form.amountMaxLength);
    core::LineEditFilter::install(m_amount->edit(),
                                  core::SingleDotFormatter(core::SingleDotFormatter::Variant::TenDigitsTwoDecimals));
    body->addWidget(m_amount);

    m_party = new core::ui::ChoiceField(QStringLiteral("party"), QStringLiteral("Party"),
                                        QStringLiteral("Party (Customer/Supplier)"),
                                        QStringLiteral("Please select party"), page);
    body->addWidget(m_party);
    connect(m_party, &core::ui::ChoiceField::opened, this, [this] {
        core::openPicker(this, screens::ChoosePartyActivity, QStringLiteral("Choose Party"),
                         screens::ChoosePartyArgs{QString(), screens::PartyFlag::YarnStock},
                         [this](const QVariantMap &m) {
                             // A key absent from the picker's answer reads as an empty string. An
                             // empty party name or id is then stored as it is and stopped by
                             // validate().
                             backToSetPartyName(m.value(QStringLiteral("name")).toString(),
                                                m.value(QStringLiteral("partyId")).toString(),
                                                m.value(QStringLiteral("partyType")).toString());
                         });
    });

    m_quality = new core::ui::ChoiceField(QStringLiteral("quality"), QStringLiteral("Quality / Item Name"),
                                          QStringLiteral("Select Item Name"), text(form.qualityError), page);
    body->addWidget(m_quality);
    connect(m_quality, &core::ui::ChoiceField::opened, this, [this] {
        core::openPicker(this, screens::DailyCostingItemListActivity, QStringLiteral("Item Master"),
                         screens::DailyCostingItemListArgs{screens::ItemListKind::Yarn}, [this](const QVariantMap &m) {
                             backToDailyCosting(m.value(QStringLiteral("itemName")).toString(),
                                                m.value(QStringLiteral("itemId")).toString());
                         });
    });

    // The lot has no error text because it is optional: validate() does not look at it, and
    // stockForm() puts "0" in place of an empty lot id.
    m_lot = new core::ui::ChoiceField(QStringLiteral("lotNumber"), QStringLiteral("Lot Number"),
                                      QStringLiteral("Select Lot Number"), QString(), page);
    body->addWidget(m_lot);
    connect(m_lot, &core::ui::ChoiceField::opened, this, &YarnStockForm::openLotPicker);

    m_rate = new core::ui::ErrorField(QStringLiteral("rate"), QStringLiteral("Rate"), QStringLiteral("Enter Rate"),
                                      QStringLiteral("Please enter rate"), page);
    core::LineEditFilter::install(m_rate->edit(), core::RateSingleDotFormatter());
    body->addWidget(m_rate);
    body->addStretch();

    // A text typed clears the field's marks; on the add form a text ending with "." raises them.
    for (core::ui::ErrorField *field : {m_amount, m_rate}) {
        // On the add form the second test has the last word: "12." is marked and "12.5" clears the
        // mark, and so does emptying the field. On the edit form an emptied field keeps the mark
        // it had.
        connect(field->edit(), &QLineEdit::textChanged, this, [this, field](const QString &t) {
            if (!t.trimmed().isEmpty())
                field->setError(false);
            if (!m_edit)
                field->setError(t.endsWith(u'.'));
        });
    }

    QHBoxLayout *bottom = core::ui::buttonRow({16, 8, 16, 12});
    m_save = core::ui::kindButton(core::ui::ButtonKind::Bar, m_edit ? QStringLiteral("Update") : QStringLiteral("Save"),
                                  m_edit ? QStringLiteral("update") : QStringLiteral("save"), this);
    bottom->addWidget(m_save, 1);
    connect(m_save, &QPushButton::clicked, this, [this] {
        if (!m_edit)
            m_amount->edit()->setFocus();
        save();
    });
    if (!m_edit) {
        // In a Qt button text "&&" shows one ampersand; a single one would be taken as the marker
        // of a keyboard mnemonic.
        m_saveAndNew = core::ui::kindButton(core::ui::ButtonKind::Bar, QStringLiteral("Save && Create New"),
                                            QStringLiteral("saveAndCreateNew"), this);
        bottom->addWidget(m_saveAndNew, 1);
        // The same as Save: a saved entry closes the form.
        connect(m_saveAndNew, &QPushButton::clicked, this, [this] {
            m_amount->edit()->setFocus();
            save();
        });
    }
    for (QPushButton *b : {m_save, m_saveAndNew}) {
        // The edit form creates no second button, so m_saveAndNew is null there.
        if (!b)
            continue;
        core::ui::setFamily(b, core::ui::Colour::Teal);
        b->setFixedHeight(core::ui::buttonHeight(core::ui::ButtonKind::Bar));
    }
    column->addLayout(bottom);

    if (m_edit) {
        const GetAllYarnStocksArrData &r = m_start.row;
        // Only the value is stored here. The toggles are styled by the setEntryType() call further
        // down, which both forms share; a new entry reaches it with the default "1".
        m_entryType = r.entryType;
        m_party->setChoice(r.partyName, r.partyId);
        m_amount->setText(r.amount);
        m_lot->setChoice(r.lotNumberName, r.lotNumber);
        m_rate->setText(r.rates);
        m_quality->setChoice(r.qualityName, r.quality);
        // A stored entry never takes the clock's moment: one whose moment does not read shows
        // no date and time until the user picks them.
        const auto moment = entryMoment(m_start.entryDate, m_start.entryTime);
        if (!moment)
            core::Log::print(QStringLiteral("Could not parse time string: ") + m_start.entryTime);
        // Without a moment this is a null QDateTime, whose date and time are both invalid. The
        // time box then stays empty, and validate() refuses the save until both have been picked.
        const QDateTime m = moment.value_or(QDateTime());
        setDate(m.date());
        // The entry keeps its own seconds until a time is picked; a time of hours and minutes
        // alone takes the clock's.
        setTime(m.time(), core::DateText::parseDateTime(m_start.entryTime).has_value());
    } else {
        setDate(m_opened.date());
        // The opening time is cut to hours and minutes because its seconds are not used. A form
        // opened at 14:30:25 and saved when the clock shows 14:32:07 sends 14:30:07.
        setTime(QTime(m_opened.time().hour(), m_opened.time().minute()), false);
    }
    setEntryType(m_entryType);

    core::bindIntents(this, form.screen, [this] { save(); });
    if (!m_edit) {
        // These bindings exist on the add form alone; the edit form has just the intents bound
        // above. The bound actions go through the guarded methods, not straight to setEntryType()
        // or save().
        auto &keys = core::ScreenShortcutHandler::forScreen(form.screen);
        keys.attach(this);
        keys.bind("changeToStockIn", this, [this] { changeToStockIn(); });
        keys.bind("changeToStockOut", this, [this] { changeToStockOut(); });
        keys.bind("saveYarnStock", this, [this] { saveYarnStock(); });
    }
    // The zero timer moves the focus once control is back in the event loop, after construction
    // has ended. The line edit is also the timer's context object, so the call is dropped if the
    // field is destroyed first.
    QTimer::singleShot(0, m_amount->edit(), [e = m_amount->edit()] { e->setFocus(); });
}

// Keeps the stored type and the look of the two toggles in step, so changes should come through
// here. A type other than "1" or "2" matches neither toggle.
void YarnStockForm::setEntryType(const QString &type)
{
    m_entryType = type;
    ui::styleToggle(m_stockIn, type == QLatin1String("1"), true);
    ui::styleToggle(m_stockOut, type == QLatin1String("2"), false);
}

// The edit form switches at once. The add form runs the switch under the guard of its screen, with
// a separate action name for each direction.
void YarnStockForm::changeEntryType(const QString &type)
{
    if (m_edit) {
        setEntryType(type);
        return;
    }
    const bool in = type == QLatin1String("1");
    core::ScreenShortcutHandler::forScreen(rowOf(m_start.kind).screen)
        .guard()
        .runAtOnce(in ? QStringLiteral("stockIn") : QStringLiteral("stockOut"), [this, type] { setEntryType(type); });
}

void YarnStockForm::setDate(const QDate &date)
{
    m_date = date;
    m_dateButton->setText(core::DateText::toDisplayText(date, QStringLiteral("dd/MM/yyyy")));
}

// The flag tells composeDateTime() whether the seconds inside `time` count, so the two must be set
// together. The box shows hours and minutes only, whichever way the seconds are taken.
void YarnStockForm::setTime(const QTime &time, bool ownSeconds)
{
    m_time = time;
    m_ownSeconds = ownSeconds;
    m_timeButton->setText(twelveHourText(time));
}

void YarnStockForm::pickDate()
{
    // The dialog is centred on the day the form was opened, whatever date is chosen now. That day
    // is also the starting selection when the stored entry gave no valid date.
    const QDate centre = m_opened.date();
    core::ui::DatePickerDialog::openAround(this, m_date.isValid() ? m_date : centre, centre,
                                           [this](const QDate &d) { setDate(d); });
}

void YarnStockForm::pickTime()
{
    core::ui::TimeWheelOptions options;
    if (m_edit) {
        // Hours and minutes; the clock behind follows the wheels, and a card closed without
        // "Done" puts back the time that is sent.
        options.seconds = false;
        options.enterAccepts = false;
        // The preview writes the button's text only and leaves m_time alone, so turning the wheels
        // does not change what would be sent. The QPointer covers a form destroyed while the
        // dialog is still open.
        options.onChanged = [self = QPointer<YarnStockForm>(this)](const QTime &t) {
            if (self)
                self->m_timeButton->setText(twelveHourText(t));
        };
    }
    const bool edit = m_edit;
    // Without a valid time the wheels start at midnight. This is only a starting position: m_time
    // stays invalid, and the save refused, until a time is accepted.
    const QTime shown = m_time.isValid() ? m_time : QTime(0, 0);
    // Accepting a time on the edit form gives up the entry's stored seconds. An entry of 14:30:25
    // changed to 16:05 is sent as 16:05 with the clock's second at the save.
    core::ui::TimeWheelDialog::open(
        this, shown,
        [self = QPointer<YarnStockForm>(this), edit](const QTime &t) {
            // A time picked on the add form sends its seconds; the edit form's wheels have none.
            if (self)
                self->setTime(t, !edit);
        },
        options);
}

void YarnStockForm::openLotPicker()
{
    core::openPicker(this, screens::ChooseLotNumberActivity, QStringLiteral("Lot Number"),
                     screens::ChooseLotNumberArgs{}, [this](const QVariantMap &m) {
                         backToChooseLotNumber(m.value(QStringLiteral("name")).toString(),
                                               m.value(QStringLiteral("lotId")).toString());
                     });
}

void YarnStockForm::backToSetPartyName(const QString &name, const QString &partyId, const QString &)
{
    m_party->setChoice(name, partyId);
    // The mark goes only when both parts are there, the same condition validate() uses for the
    // party.
    if (!name.isEmpty() && !partyId.isEmpty())
        m_party->setError(false);
}

void YarnStockForm::backToDailyCosting(const QString &itemName, const QString &itemId)
{
    m_quality->setChoice(itemName, itemId);
    // On the edit form either part is enough to lift the mark, on the add form both are needed.
    // validate() asks for both on either form, so a name without an id is marked again at the
    // save.
    const bool chosen = m_edit ? !itemName.isEmpty() || !itemId.isEmpty() : !itemName.isEmpty() && !itemId.isEmpty();
    if (chosen)
        m_quality->setError(false);
}

void YarnStockForm::backToChooseLotNumber(const QString &name, const QString &lotId)
{
    m_lot->setChoice(name, lotId);
}

// The clock is passed in, not read here, so the result depends only on the form's state and the
// argument. It is empty while the date or time is invalid, a case validate() stops before save()
// gets this far.
QString YarnStockForm::dateTimeToSend(const QTime &now) const
{
    return composeDateTime(m_date, m_time, m_ownSeconds, now);
}

// Blank text and a lone "." are refused on both forms. "12." is refused on the add form and
// accepted on the edit form, as the table row says. Nothing is compared with zero, so "0" passes.
bool YarnStockForm::refused(const QString &typed) const
{
    const QString t = typed.trimmed();
    if (t.isEmpty() || t == QLatin1String("."))
        return true;
    return rowOf(m_start.kind).pointEndsAmount && t.endsWith(u'.');
}

// Every field is checked before anything is returned, so one attempt marks all the faulty ones and
// clears the marks of those put right. The date and time have no mark of their own and are
// reported by a snackbar.
bool YarnStockForm::validate()
{
    const bool amount = refused(m_amount->text());
    const bool quality = m_quality->chosenId().isEmpty() || m_quality->chosenName().isEmpty();
    const bool party = m_party->chosenId().isEmpty() || m_party->chosenName().isEmpty();
    const bool rate = refused(m_rate->text());
    m_amount->setError(amount);
    m_quality->setError(quality);
    m_party->setError(party);
    m_rate->setError(rate);
    const bool moment = !m_date.isValid() || !m_time.isValid();
    if (moment)
        core::ui::showSnackbar(this, QStringLiteral("Please select date and time"), core::Durations::snackbarShort);
    return !(amount || quality || party || rate || moment);
}

// The guard covers the shortcut only; save() still has to pass its own gate, which it shares with
// the buttons.
void YarnStockForm::saveYarnStock()
{
    core::ScreenShortcutHandler::forScreen(rowOf(m_start.kind).screen)
        .guard()
        .runAtOnce(QStringLiteral("save"), [this] { save(); });
}

void YarnStockForm::save()
{
    // While an earlier save is still on its way, a further attempt ends here without a message.
    if (!m_gate.tryEnter())
        return;
    if (!validate()) {
        // No request is sent on this path, so nothing else would open the gate again. Without this
        // release every later save would be turned away.
        m_gate.release();
        return;
    }
    YarnStockValues v;
    v.amount = m_amount->text().trimmed();
    v.partyId = m_party->chosenId();
    v.entryType = m_entryType;
    v.quality = m_quality->chosenId();
    v.datetime = dateTimeToSend(QTime::currentTime());
    v.lotNumber = m_lot->chosenId();
    // Empty on the add form, whose row is a default one. The add request's key list does not name
    // the id.
    v.yarnStockId = m_start.row.yarnStockId;
    v.rates = m_rate->text().trimmed();
    // Read anew for each save, so the request carries the session as the preferences hold it now,
    // not as it was when the form opened.
    const core::Session session = core::Session::fromPreferences();
    // The buttons stay grey while the save is on its way; every end of it gives them back.
    const core::SaveLook look = core::SaveLook::shared({m_save, m_saveAndNew});
    if (m_edit) {
        core::sendSave<EditYarnStockResponseModel>(
            this, EditStockRequestModel{session, v}.getMapData(), m_gate, look, [this] {
                // The listing's row as saved: it stands even when the listing's reload fails.
                GetAllYarnStocksArrData saved = m_start.row;
                saved.amount = m_amount->text();
                saved.partyId = m_party->chosenId();
                saved.partyName = m_party->chosenName();
                saved.quality = m_quality->chosenId();
                saved.qualityName = m_quality->chosenName();
                saved.lotNumber = m_lot->chosenId();
                saved.lotNumberName = m_lot->chosenName();
                saved.rates = m_rate->text();
                // The callback is copied out before the form closes. After close() only this copy
                // and `saved` are used, so the call does not depend on the form's members still
                // being there.
                const auto back = m_start.backToYarnScreen;
                core::Navigator::of(this)->close(this, QVariant::fromValue(saved));
                if (back)
                    back(saved);
            });
        return;
    }
    core::sendSave<AddYarnStockResponseModel>(this, AddYarnStockRequestModel{session, v}.getMapData(), m_gate, look,
                                              core::closing(this));
}

// A default Start already means the add form with an empty row. The widget is created without a
// parent, so the caller has to take it over.
YarnStockForm *addYarnStockForm()
{
    return new YarnStockForm(YarnStockForm::Start{});
}

YarnStockForm *EditYarnStockActivity(const QList<GetAllYarnStocksArrData> &rows, int index, const QString &entryDate,
                                     const QString &entryTime,
                                     std::function<void(const GetAllYarnStocksArrData &)> backToYarnScreen)
{
    YarnStockForm::Start s;
    s.kind = StockFormKind::Edit;
    // QList::value() gives a default row for an index outside the list instead of asserting. The
    // form would then open with empty fields and an empty id.
    s.row = rows.value(index);
    s.entryDate = entryDate;
    s.entryTime = entryTime;
    s.backToYarnScreen = std::move(backToYarnScreen);
    return new YarnStockForm(std::move(s));
}

} // namespace yarnStock
