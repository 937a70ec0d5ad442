/*
 * Builds the form that adds or edits a beam stock entry, fills it, checks it and sends it. The
 * mode chooses the texts, and warping() chooses between the order and status fields and the stock
 * choice with its BL section. Add starts from the moment of opening; Edit asks for the stored
 * entry, and fill puts the reply into fields that must already exist. Pickers report back to
 * methods that set both the value and what is shown. save runs validate first and then record,
 * which gathers fields and members into the text sent.
 */
#include "beamStock/BeamStockForm.h"

#include "core/ui/theme/BoldFont.h"
#include "core/ui/buttons/DropDownArrow.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/theme/FieldLook.h"
#include "core/ui/pages/FormPage.h"
#include "core/ui/pages/PageFrame.h"
#include "beamStock/BeamStockUi.h"
#include "beamStock/ChooseEntryListing.h"
#include "core/api/Constant.h"
#include "core/api/SaveRoad.h"
#include "core/keyboard/IntentMap.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/nav/Navigator.h"
#include "core/nav/ScreenRegistry.h"
#include "core/prefs/AppPreferences.h"
#include "core/text/DateText.h"
#include "core/text/InputFormatters.h"
#include "core/text/LineEditFilter.h"
#include "core/ui/dialogs/DatePickerDialog.h"
#include "core/ui/fields/ErrorField.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/pages/SideDrawer.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/dialogs/TimeWheelDialog.h"
#include "dailyCosting/DailyCostingModels.h"
#include "core/nav/OpenPicker.h"
#include "screens/ItemScreens.h"
#include "screens/WarpingScreens.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantMap>

namespace beamStock {

namespace {

const QString kShownDate = QStringLiteral("dd/MM/yyyy");
const QString kTime = QStringLiteral("HH:mm:ss");

// What tells the two forms apart.
struct Row
{
    // Serves as the form's object name and also as the key under which its shortcuts and intents
    // are bound.
    const char *screen;
    const char *title;
    const char *save;
    const char *serialHint;
    const char *meterHint;
    const char *warpError;
    const char *machineError;
    const char *itemPlaceholder;
    const char *itemError;
};

// The order counts: rowOf takes entry 0 for Add and entry 1 for Edit.
constexpr Row kRows[] = {
    {"CreateBeamStockListing", "Add Beam Stock", "SAVE", "Enter Serial Number", "Enter Meter Production",
     "Please select warp/other", "Please select machine number", "Select Quality", "Please select item"},
    {"UpdateBeamStockListing", "Edit Beam Stock", "Update", "Enter serial number", "Enter meter production",
     "Please select Warp/Other", "Enter machine number", "Select Item Name", "Enter item name"},
};

const Row &rowOf(BeamStockForm::Mode mode)
{
    return kRows[mode == BeamStockForm::Mode::Add ? 0 : 1];
}

QString text(const char *s)
{
    return QString::fromUtf8(s);
}

// The position in this list is cast to StockChoice and back, so the order must follow that enum.
// "BL" stands at 3, and its button sets StockChoice(3).
const char *const kChoiceNames[] = {"Stock", "BP", "BR", "BL", "Other"};

QPushButton *pickerBox(const QString &name, const QString &iconName, const QString &toolTip, QWidget *parent)
{
    auto *box = new QPushButton(parent);
    box->setObjectName(name);
    box->setIcon(core::ui::icon(iconName, core::ui::colour(core::ui::Colour::Icon)));
    box->setToolTip(toolTip);
    core::ui::setFieldButtonLook(box);
    core::ui::showDropDownArrow(box);
    return box;
}

} // namespace

BeamStockForm::BeamStockForm(Mode mode, const QString &permission, const QString &beamStockId, const QString &warpingId,
                             QWidget *parent)
    : QWidget(parent)
    , m_mode(mode)
    , m_permission(permission)
    , m_beamStockId(beamStockId)
    , m_khataType(core::AppPreferences::getKhataId())
    , m_openedAt(QDateTime::currentDateTime())
{
    // Date, time and beam load day all come from the single moment m_openedAt, so they agree even
    // when the form is opened at midnight.
    const QTime now = m_openedAt.time();
    m_entryDate = m_openedAt.date();
    m_beamLoadDay = m_openedAt.date();
    if (mode == Mode::Add) {
        // With both texts filled, an Add entry has a whole stock date before anything is picked.
        // Opened at 10:15:42, the text to be sent keeps the seconds while m_entryTime, the value
        // for the wheels, is 10:15.
        m_entryDateText = core::DateText::toServiceText(m_entryDate);
        m_entryTimeText = now.toString(kTime);
        m_entryTime = QTime(now.hour(), now.minute());
    } else {
        // The entry texts stay empty in Edit until the stored date is read or the user picks one;
        // record uses that emptiness to decide which date to send.
        m_entryTime = QTime(0, 0);
        m_beamLoadDate = core::DateText::toServiceText(m_beamLoadDay);
        // The fields are open only when both the warping id and the permission passed in are "0".
        // The permission that arrives later with the details changes the save button, not this
        // lock.
        m_locked = !(warpingId == QLatin1String("0") && permission == QLatin1String("0"));
    }
    buildForm();
    // The requests come after buildForm because fill writes straight into the fields.
    if (mode == Mode::Edit) {
        callGetBeamStockDetailsApi();
        callGetSuggestions();
    }
    // The zero timer moves the focus to the next turn of the event loop, after the caller has had
    // its chance to show the form. With the line edit as context, the call is dropped if the field
    // is gone by then.
    QTimer::singleShot(0, m_serial->edit(), [e = m_serial->edit()] { e->setFocus(); });
}

void BeamStockForm::buildForm()
{
    const Row &row = rowOf(m_mode);
    setObjectName(text(row.screen));
    core::ui::whitePage(this);
    QVBoxLayout *page = nullptr;
    // The edit form's back arrow closes it with true, the add form's with nothing.
    QHBoxLayout *bar =
        core::ui::bandTop(this, text(row.title), &page, m_mode == Mode::Edit ? QVariant(true) : QVariant());
    core::ui::addQuickActionsButton(this, bar, QString());
    QVBoxLayout *column = core::ui::scrollingColumn(page, this);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(10);

    auto *dateRow = new QHBoxLayout;
    m_date =
        pickerBox(QStringLiteral("entryDate"), QStringLiteral("calendar_today"), QStringLiteral("Choose date"), this);
    m_time = pickerBox(QStringLiteral("entryTime"), QStringLiteral("schedule"), QStringLiteral("Choose time"), this);
    dateRow->addWidget(m_date, 1);
    dateRow->addWidget(m_time, 1);
    column->addLayout(dateRow);
    connect(m_date, &QPushButton::clicked, this, &BeamStockForm::openDate);
    connect(m_time, &QPushButton::clicked, this, &BeamStockForm::openTime);

    // The order field and the status row exist only when warping() holds; the choice box, machine,
    // item and beam load date exist only when it does not. Code that serves both kinds therefore
    // tests these pointers before using them.
    if (warping()) {
        m_order =
            new core::ui::ChoiceField(QStringLiteral("orderNumber"), QStringLiteral("Order Number"),
                                      QStringLiteral("Order Number"), QStringLiteral("Select order number"), this);
        column->addWidget(m_order);
        connect(m_order, &core::ui::ChoiceField::opened, this, &BeamStockForm::openOrderNumber);
    }
    m_serial = new core::ui::ErrorField(QStringLiteral("serialNumber"), QStringLiteral("Serial Number"),
                                        text(row.serialHint), QStringLiteral("Please enter serial number"), this);
    core::LineEditFilter::setMaxLength(m_serial->edit(), 10);
    // In Edit the serial number may hold one point at most: "12.5" is accepted, "1.2.5" is not.
    if (m_mode == Mode::Edit) {
        core::LineEditFilter::install(
            m_serial->edit(), core::InputFormatter::accepting([](const QString &t) { return t.count(u'.') <= 1; }));
    }
    column->addWidget(m_serial);
    m_meter = new core::ui::ErrorField(QStringLiteral("meterProduction"), QStringLiteral("Meter Production"),
                                       text(row.meterHint), QStringLiteral("Please enter meter production"), this);
    // Meters carry decimals (stored entries and the listing show them), so the field takes the
    // meter rule with one point.
    core::LineEditFilter::install(m_meter->edit(), core::MeterAndRpmSingleDotFormatter());
    column->addWidget(m_meter);
    for (core::ui::ErrorField *field : {m_serial, m_meter}) {
        // Typing clears the error mark only once something other than spaces is there, the same
        // test that validate makes for an empty field.
        connect(field->edit(), &QLineEdit::textChanged, field, [field](const QString &t) {
            if (!t.trimmed().isEmpty())
                field->setError(false);
        });
    }
    m_quality =
        new core::ui::ChoiceField(QStringLiteral("quality"), QStringLiteral("Quality"),
                                  QStringLiteral("Select Item Name"), QStringLiteral("Please select quality"), this);
    column->addWidget(m_quality);
    connect(m_quality, &core::ui::ChoiceField::opened, this, &BeamStockForm::openQuality);
    m_warpOther = new core::ui::ChoiceField(QStringLiteral("warpOther"), QStringLiteral("Warp/Other"),
                                            QStringLiteral("Select Warp/Other"), text(row.warpError), this);
    column->addWidget(m_warpOther);
    connect(m_warpOther, &core::ui::ChoiceField::opened, this, &BeamStockForm::openWarpOther);

    if (warping()) {
        m_statusRow = new QWidget(this);
        auto *statusColumn = new QVBoxLayout(m_statusRow);
        statusColumn->setContentsMargins(0, 0, 0, 0);
        statusColumn->addWidget(core::ui::boldCaption(QStringLiteral("Status"), m_statusRow));
        auto *statuses = new QHBoxLayout;
        auto *group = new QButtonGroup(m_statusRow);
        const QStringList names{QStringLiteral("Pending"), QStringLiteral("Completed"), QStringLiteral("Delivered")};
        for (int i = 0; i < names.size(); ++i) {
            auto *radio = new QRadioButton(names.at(i), m_statusRow);
            // Status ids count from 1, so "Pending" is "1" and "Delivered" is "3";
            // setWarpingStatus compares with the same i + 1.
            const QString id = QString::number(i + 1);
            radio->setObjectName(QStringLiteral("status_") + id);
            group->addButton(radio);
            statuses->addWidget(radio);
            m_statuses.append(radio);
            connect(radio, &QRadioButton::clicked, this, [this, id] { setWarpingStatus(id); });
        }
        statusColumn->addLayout(statuses);
        column->addWidget(m_statusRow);
        setWarpingStatus(m_warpingStatusId);
    } else {
        m_choiceBox = new QWidget(this);
        auto *choiceColumn = new QVBoxLayout(m_choiceBox);
        choiceColumn->setContentsMargins(0, 0, 0, 0);
        choiceColumn->addWidget(core::ui::boldCaption(QStringLiteral("Choose Stock/BP/BR/BL"), m_choiceBox));
        auto *choices = new QHBoxLayout;
        auto *group = new QButtonGroup(m_choiceBox);
        for (int i = 0; i < 5; ++i) {
            auto *radio = new QRadioButton(QString::fromLatin1(kChoiceNames[i]), m_choiceBox);
            radio->setObjectName(QStringLiteral("choice_") + QString::fromLatin1(kChoiceNames[i]));
            group->addButton(radio);
            choices->addWidget(radio);
            m_choices.append(radio);
            // The signal is clicked, which setChecked does not emit. So showChoice can mark a
            // stored choice without passing through setChoice, which would drop the stored flags.
            connect(radio, &QRadioButton::clicked, this, [this, i] { setChoice(StockChoice(i)); });
        }
        choiceColumn->addLayout(choices);
        m_blSection = new QWidget(m_choiceBox);
        m_blSection->setObjectName(QStringLiteral("blSection"));
        auto *bl = new QVBoxLayout(m_blSection);
        bl->setContentsMargins(0, 4, 0, 0);
        bl->addWidget(core::ui::boldCaption(QStringLiteral("Select Date"), m_blSection));
        m_beamLoadDateBox = pickerBox(QStringLiteral("beamLoadDate"), QStringLiteral("calendar_today"),
                                      QStringLiteral("Choose beam load date"), m_blSection);
        bl->addWidget(m_beamLoadDateBox);
        connect(m_beamLoadDateBox, &QPushButton::clicked, this, &BeamStockForm::openBeamLoadDate);
        m_machine =
            new core::ui::ChoiceField(QStringLiteral("machineName"), QStringLiteral("Machine Name"),
                                      QStringLiteral("Select Machine Number"), text(row.machineError), m_blSection);
        bl->addWidget(m_machine);
        connect(m_machine, &core::ui::ChoiceField::opened, this, &BeamStockForm::openMachine);
        m_item = new core::ui::ErrorField(QStringLiteral("blItem"), QStringLiteral("Item"), text(row.itemPlaceholder),
                                          text(row.itemError), m_blSection);
        // The item only mirrors the chosen quality, so it can be neither typed in nor focused.
        m_item->edit()->setReadOnly(true);
        m_item->edit()->setFocusPolicy(Qt::NoFocus);
        bl->addWidget(m_item);
        choiceColumn->addWidget(m_blSection);
        column->addWidget(m_choiceBox);
        showChoice();
        showBeamLoadDate();
    }
    // Keeps the item equal to the quality whenever that field reports a change. Under warping()
    // there is no item, hence the test.
    connect(m_quality, &core::ui::ChoiceField::changed, this, [this] {
        if (m_item)
            m_item->setText(m_quality->chosenName());
    });

    m_save = core::ui::kindButton(core::ui::ButtonKind::Bar, text(row.save), QStringLiteral("save"), this);
    core::ui::setFamily(m_save, core::ui::Colour::Teal);
    m_save->setFixedHeight(core::ui::buttonHeight(core::ui::ButtonKind::Bar));
    column->addWidget(m_save);
    column->addStretch();
    connect(m_save, &QPushButton::clicked, this, &BeamStockForm::save);
    // Edit learns its permission from the reply, so fill sets the visibility again.
    m_save->setVisible(saveShown());

    if (m_mode == Mode::Add) {
        auto &keys = core::ScreenShortcutHandler::forScreen(row.screen);
        keys.attach(this);
        keys.bind("createBeamStock", this, [this] { save(); });
    }
    core::bindIntents(this, row.screen, [this] { save(); });
    showDateTime();
    showLocks();
}

bool BeamStockForm::saveShown() const
{
    // The value "0" is the one that grants saving. Add goes by the permission passed to the
    // constructor, Edit by the one received with the details.
    return (m_mode == Mode::Add ? m_permission : m_updatePermission) == QLatin1String("0");
}

QString BeamStockForm::formatDuration(const QTime &time)
{
    // Hours 0 and 12 both show as 12, the others as the remainder of 12: 00:05 gives "12:05 AM",
    // 12:00 gives "12:00 PM" and 13:07 gives "01:07 PM".
    const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QStringLiteral("%1:%2 %3")
        .arg(hour, 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

QString BeamStockForm::shownTime() const
{
    return m_time->text();
}

QString BeamStockForm::shownDate() const
{
    return m_date->text();
}

void BeamStockForm::showDateTime()
{
    // The date text is what will be sent, so it wins over m_entryDate whenever it reads as a date;
    // otherwise m_entryDate is shown.
    QDate shown = m_entryDate;
    if (!m_entryDateText.isEmpty()) {
        const QDate typed = core::DateText::readServiceDate(m_entryDateText);
        if (typed.isValid())
            shown = typed;
    }
    // A stored moment that could not be read, with neither half picked, shows placeholders, so the
    // user does not take today's date for the stored one.
    if (!m_storedStockDate.isEmpty() && m_entryDateText.isEmpty() && m_entryTimeText.isEmpty()) {
        m_date->setText(core::DateText::placeholder());
        m_time->setText(core::DateText::placeholder());
        return;
    }
    m_date->setText(core::DateText::toDisplayText(shown, kShownDate));
    m_time->setText(formatDuration(m_entryTime));
}

void BeamStockForm::showBeamLoadDate()
{
    // The box belongs to the BL section and does not exist under warping().
    if (!m_beamLoadDateBox)
        return;
    QString shown;
    // Add shows the kept day, and so does Edit while it has no date text. A stored "0" stands for
    // no date and shows the prompt; any other text is formatted for display.
    if (m_mode == Mode::Add || m_beamLoadDate.isEmpty())
        shown = core::DateText::toDisplayText(m_beamLoadDay, kShownDate);
    else if (m_beamLoadDate == QLatin1String("0"))
        shown = QStringLiteral("Select Date");
    else
        shown = ui::formatDate(m_beamLoadDate, kShownDate);
    m_beamLoadDateBox->setText(shown);
}

void BeamStockForm::showChoice()
{
    for (int i = 0; i < m_choices.size(); ++i)
        m_choices.at(i)->setChecked(int(m_choice) == i);
    if (m_blSection)
        m_blSection->setVisible(m_choice == StockChoice::BL);
}

// Applies m_locked to four fields. The entry date and time are held back in openDate and openTime
// instead, while the stock choice, the beam load date and the machine stay open to change.
void BeamStockForm::showLocks()
{
    m_serial->edit()->setReadOnly(m_locked);
    m_meter->edit()->setReadOnly(m_locked);
    m_quality->setLocked(m_locked);
    m_warpOther->setLocked(m_locked);
}

void BeamStockForm::setChoice(StockChoice choice)
{
    // A picked choice writes all five values from now on.
    m_storedFlags.reset();
    m_choice = choice;
    showChoice();
}

void BeamStockForm::setWarpingStatus(const QString &statusId)
{
    m_warpingStatusId = statusId;
    // An id that matches no button, such as "0", leaves the marks as they are, yet it is kept and
    // goes into the record.
    for (int i = 0; i < m_statuses.size(); ++i) {
        if (statusId == QString::number(i + 1))
            m_statuses.at(i)->setChecked(true);
    }
}

void BeamStockForm::setEntryDate(const QDate &date)
{
    m_entryDate = date;
    m_entryDateText = core::DateText::toServiceText(date);
    // The picked half has to be stored before this call, which fills only a half that is still
    // empty. The same order holds in setEntryTime.
    completeUnreadStockDate();
    showDateTime();
}

void BeamStockForm::setEntryTime(const QTime &time)
{
    m_entryTime = time;
    m_entryTimeText = time.toString(kTime);
    completeUnreadStockDate();
    showDateTime();
}

void BeamStockForm::completeUnreadStockDate()
{
    // A date or a time picked for a stored moment that did not read makes a whole moment: the
    // other half is the one shown.
    if (m_storedStockDate.isEmpty())
        return;
    // Clearing the stored text ends the unread state, so this step runs for the first pick only.
    // If just a date is picked, the time comes from m_entryTime, which Edit starts at midnight,
    // and "00:00:00" is sent.
    m_storedStockDate.clear();
    if (m_entryDateText.isEmpty())
        m_entryDateText = core::DateText::toServiceText(m_entryDate);
    if (m_entryTimeText.isEmpty())
        m_entryTimeText = m_entryTime.toString(kTime);
}

void BeamStockForm::setBeamLoadDate(const QDate &date)
{
    // The day and its text are set together: the text goes into the record, and the day is where
    // Add opens the picker next time.
    m_beamLoadDay = date;
    m_beamLoadDate = core::DateText::toServiceText(date);
    showBeamLoadDate();
}

void BeamStockForm::openDate()
{
    if (m_locked)
        return;
    core::ui::DatePickerDialog::openAround(this, m_entryDate, m_openedAt.date(),
                                           [this](const QDate &d) { setEntryDate(d); });
}

void BeamStockForm::openTime()
{
    if (m_locked)
        return;
    // The dialog keeps this closure, so it holds a guarded pointer in case the form is deleted
    // before the time comes back.
    const auto done = [self = QPointer<BeamStockForm>(this)](const QTime &t) {
        if (self)
            self->setEntryTime(t);
    };
    if (m_mode == Mode::Add) {
        core::ui::TimeWheelDialog::open(this, m_entryTime, done);
        return;
    }
    // The edit form's wheels show the time at once; without "Done" the kept time shows again.
    core::ui::TimeWheelOptions options;
    options.enterAccepts = false;
    // Only the label follows the wheels. m_entryTime and the text to be sent change in
    // setEntryTime, so a time merely turned past never reaches the record.
    options.onChanged = [self = QPointer<BeamStockForm>(this)](const QTime &t) {
        if (self)
            self->m_time->setText(formatDuration(t));
    };
    core::ui::TimeWheelDialog::open(this, m_entryTime, done, options);
}

void BeamStockForm::openBeamLoadDate()
{
    QDate initial = m_beamLoadDay;
    // Edit opens the picker on the stored beam load date. If that text does not read as a date, it
    // opens on the current day.
    if (m_mode == Mode::Edit) {
        const QDate loaded = core::DateText::readServiceDate(m_beamLoadDate);
        initial = loaded.isValid() ? loaded : QDate::currentDate();
    }
    core::ui::DatePickerDialog::openAround(this, initial, m_openedAt.date(),
                                           [this](const QDate &d) { setBeamLoadDate(d); });
}

void BeamStockForm::openQuality()
{
    core::openPicker(this, screens::DailyCostingItemListActivity, QStringLiteral("Item Master"),
                     screens::DailyCostingItemListArgs{}, [this](const QVariantMap &m) {
                         backToDailyCosting(m.value(QStringLiteral("itemName")).toString(),
                                            m.value(QStringLiteral("itemId")).toString());
                     });
}

void BeamStockForm::openWarpOther()
{
    // Just one of the two permissions is handed on, according to the mode; the other stays empty.
    const QString edit = m_mode == Mode::Edit ? m_updatePermission : QString();
    const QString add = m_mode == Mode::Add ? m_permission : QString();
    core::Navigator::of(this)->push(
        ChooseWarpListing(core::boundTo(this, ChooseEntryInterface([this](const QString &name, const QString &id) {
                                            backToChooseWarpNumber(name, id);
                                        })),
                          edit, add));
}

void BeamStockForm::openMachine()
{
    core::openPicker(this, screens::DailyMachineListingActivity, QStringLiteral("Machines"),
                     screens::DailyMachineListingArgs{}, [this](const QVariantMap &m) {
                         backFromMachineListing(m.value(QStringLiteral("name")).toString(),
                                                m.value(QStringLiteral("machineId")).toString(),
                                                m.value(QStringLiteral("rowIndex")).toInt());
                     });
}

void BeamStockForm::openOrderNumber()
{
    core::Navigator::of(this)->push(
        core::ScreenRegistry::build(screens::WarpingOrderListingActivity, QStringLiteral("Order Number")),
        [self = QPointer<BeamStockForm>(this)](const QVariant &v) {
            // A listing closed without a choice brings no map, and the order number then stays as
            // it was.
            if (!self || v.typeId() != QMetaType::QVariantMap)
                return;
            const QVariantMap m = v.toMap();
            self->selectedOrderNumber(m.value(QStringLiteral("orderNo")).toString(),
                                      m.value(QStringLiteral("orderId")).toString(),
                                      m.value(QStringLiteral("pipeQty")).toString());
        });
}

void BeamStockForm::backToDailyCosting(const QString &itemName, const QString &itemId)
{
    m_quality->setChoice(itemName, itemId);
    if (m_item)
        m_item->setText(itemName);
    // In Add any return from the picker clears the error. In Edit an empty name with an empty id
    // is no choice, so a mark already set stays. The warp and machine callbacks follow the same
    // rule.
    if (m_mode == Mode::Add || !itemName.isEmpty() || !itemId.isEmpty()) {
        m_quality->setError(false);
        if (m_item)
            m_item->setError(false);
    }
}

void BeamStockForm::backToChooseWarpNumber(const QString &name, const QString &warpOtherId)
{
    m_warpOther->setChoice(name, warpOtherId);
    if (m_mode == Mode::Add || !name.isEmpty() || !warpOtherId.isEmpty())
        m_warpOther->setError(false);
}

void BeamStockForm::backFromMachineListing(const QString &machineName, const QString &machineId, int)
{
    if (!m_machine)
        return;
    m_machine->setChoice(machineName, machineId);
    if (m_mode == Mode::Add || !machineName.isEmpty() || !machineId.isEmpty())
        m_machine->setError(false);
}

void BeamStockForm::selectedOrderNumber(const QString &orderNo, const QString &warpingOrderId, const QString &)
{
    // The id is kept here as well as in the field, because record takes it from this member in
    // Add.
    m_warpingOrderId = warpingOrderId;
    if (m_order)
        m_order->setChoice(orderNo, warpingOrderId);
}

// ---- the edit form's details ----

void BeamStockForm::callGetBeamStockDetailsApi()
{
    core::Road<GetBeamStockDetailsResponseModel> road;
    // The reply goes to fill, the one place where stored values enter the form.
    road.onSuccess = [this](const GetBeamStockDetailsResponseModel &m) { fill(m); };
    core::send<GetBeamStockDetailsResponseModel>(
        this, core::Constant::usersEndpoint(),
        GetBeamStockDetailsRequestModel{core::Session::fromPreferences(), m_beamStockId}.getMapData(), road);
}

void BeamStockForm::callGetSuggestions()
{
    core::send<dailyCosting::GetItemNamesResponseModel>(
        this, core::Constant::usersEndpoint(),
        dailyCosting::NameSearchRequestModel::itemNames(core::Session::fromPreferences(), QString()).getMapData(), {});
}

void BeamStockForm::fill(const GetBeamStockDetailsResponseModel &reply)
{
    // Each row overwrites the fields set by the one before, so with several rows the last one
    // stands. The load details run afterwards, and their quality replaces that of the entry.
    for (const GetBeamStockArrData &e : reply.rows) {
        m_serial->setText(e.serialNumber);
        m_meter->setText(e.meter);
        // The reply gives a name without an id here, which is why validate accepts a warp/other
        // that has only a name.
        m_warpOther->setChoice(e.warpOther, QString());
        // The five flags are kept as they came, because one marked button cannot express several
        // of them. They go into the record until the user picks a choice, when setChoice drops
        // them.
        m_storedFlags = ChoiceFlags{e.stock, e.bp, e.br, e.bc, e.stockOther};
        const int values[] = {e.stock, e.bp, e.br, e.bc, e.stockOther};
        // The last flag equal to 1 decides the marked button: with bp and bc both 1, index 3 wins
        // and BL is shown. With no flag set, m_choice keeps its value.
        for (int i = 0; i < 5; ++i) {
            if (values[i] == 1)
                m_choice = StockChoice(i);
        }
        m_quality->setChoice(e.itemName, e.itemId);
        m_warpingOrderId = e.warpingOrderId;
        m_warpingStatusId = e.warpingStatusId;
        setWarpingStatus(e.warpingStatusId);
        if (m_order)
            m_order->setChoice(e.orderNo, e.warpingOrderId);
        initializeDateTime(e.stockDate);
    }
    for (const GetAllBeamStockDetailsArrData &load : reply.arrLoadDetails) {
        if (m_machine)
            m_machine->setChoice(load.machineName, load.machineId);
        m_quality->setChoice(load.itemName, load.itemId);
        m_beamLoadDate = load.date;
    }
    // Copied after both loops, since either of them can set the quality.
    if (m_item)
        m_item->setText(m_quality->chosenName());
    // The last permission row counts. A reply without rows leaves the permission unchanged.
    if (!reply.arrPermissions.isEmpty())
        m_updatePermission = reply.arrPermissions.last().editPermission;
    // The loops set members without redrawing, so the choice, the date, the locks and the button
    // are brought up to date here, once all values are in.
    showChoice();
    showBeamLoadDate();
    showLocks();
    m_save->setVisible(saveShown());
}

void BeamStockForm::initializeDateTime(const QString &text)
{
    // The service's shapes: a date alone, with seconds, with milliseconds.
    const auto read = core::DateText::parseDateTime(text);
    // A text that does not read is kept, so that record can send it back unchanged unless the user
    // picks a date or a time.
    if (!read) {
        m_storedStockDate = text.trimmed();
        showDateTime();
        return;
    }
    // Date and time are both taken after the change to local time. A moment given with another
    // offset can fall on a different day, and the two halves must belong together.
    const QDateTime at = read->toLocalTime();
    m_storedStockDate.clear();
    m_entryDate = at.date();
    m_entryTime = at.time();
    m_entryDateText = core::DateText::toServiceText(at.date());
    m_entryTimeText = at.time().toString(kTime);
    showDateTime();
}

// ---- saving ----

bool BeamStockForm::validate()
{
    // The machine and the item are required only for BL. The second test also guards the pointers
    // below, since neither field exists under warping().
    const bool bl = m_choice == StockChoice::BL && !warping();
    // This flag and the ones below are true when the field fails. All are worked out before any
    // mark is set, so one attempt shows every mistake at once.
    const bool serial = m_serial->text().trimmed().isEmpty();
    // A meter goes out only as a figure above zero: a lone point or a trailing one is refused, as
    // is a zero written with a point (".0", ".00": the meter rule refuses "0" and "0.0" as typed),
    // and a leading point gets its "0" (so a typed 0.5, which stands as .5, goes out as 0.5).
    const QString meterText = m_meter->text().trimmed();
    bool figure = false;
    const double meterValue = meterText.toDouble(&figure);
    const bool meter = meterText.isEmpty() || meterText.endsWith(u'.') || (figure && meterValue == 0);
    if (!meter && meterText.size() > 1 && meterText.startsWith(u'.'))
        m_meter->setText(u'0' + meterText);
    const bool item = m_quality->chosenId().isEmpty();
    // Either the name or the id is enough, whereas the quality and the machine need an id.
    const bool warp = m_warpOther->chosenName().isEmpty() && m_warpOther->chosenId().isEmpty();
    const bool machine = bl && m_machine->chosenId().isEmpty();
    if (serial)
        m_serial->setError(true);
    if (meter)
        m_meter->setError(true);
    if (item) {
        m_quality->setError(true);
        if (bl)
            m_item->setError(true);
    }
    if (warp)
        m_warpOther->setError(true);
    if (machine)
        m_machine->setError(true);
    return !(serial || meter || item || warp || machine);
}

QString BeamStockForm::record() const
{
    BeamStockEntry e;
    // Only Edit sends an id; a new entry goes out with an empty one.
    e.id = m_mode == Mode::Edit ? m_beamStockId : QString();
    e.serialNumber = m_serial->text();
    e.meter = m_meter->text();
    e.warpOther = m_warpOther->chosenName();
    e.choice = m_choice;
    e.storedFlags = m_storedFlags;
    // The stock date has three sources, in this order: the two texts when both are filled, which
    // always applies to Add; then the stored text that could not be read; then the moment the form
    // was opened.
    if (m_mode == Mode::Add || (!m_entryDateText.isEmpty() && !m_entryTimeText.isEmpty()))
        e.stockDate = m_entryDateText + u' ' + m_entryTimeText;
    else if (!m_storedStockDate.isEmpty())
        e.stockDate = m_storedStockDate;
    else
        e.stockDate = m_openedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    e.beamLoadDate = m_beamLoadDate;
    // A BL entry added without picking a date sends the day of opening, which is the day its date
    // box has been showing.
    if (m_mode == Mode::Add && m_choice == StockChoice::BL && m_beamLoadDate.isEmpty())
        e.beamLoadDate = core::DateText::toServiceText(m_openedAt.date());
    // Under warping() there is no machine field, and the name and id keep the defaults of the
    // entry.
    if (m_machine) {
        e.machineName = m_machine->chosenName();
        e.machineId = m_machine->chosenId();
    }
    e.itemName = m_quality->chosenName();
    e.itemId = m_quality->chosenId();
    e.warpingStatusId = m_warpingStatusId;
    // The edit form's clear icon empties the order number and its id together; the add form's
    // keeps the id.
    e.warpingOrderId = m_mode == Mode::Edit && m_order ? m_order->chosenId() : m_warpingOrderId;
    e.orderNo = m_order ? m_order->chosenName() : QString();
    // Mode and warping() together select one of four shapes, and beamStockRecord writes the entry
    // in the one chosen.
    RecordShape shape;
    if (m_mode == Mode::Add)
        shape = warping() ? RecordShape::Warping : RecordShape::Stock;
    else
        shape = warping() ? RecordShape::EditWarping : RecordShape::EditStock;
    return beamStockRecord(e, shape);
}

void BeamStockForm::save()
{
    // The permission is tested again because the shortcut and the intent reach this method without
    // the button. It comes before the gate, so a refused call never takes the gate and leaves it
    // closed.
    if (!saveShown() || !m_gate.tryEnter())
        return;
    // Validation has to come before record, as it may rewrite the meter: ".5" becomes "0.5". When
    // it fails the gate is released, or no later attempt could get in.
    if (!validate()) {
        m_gate.release();
        return;
    }
    // The record is built at this point, so it holds the fields as they were just validated. The
    // gate is handed to the sending code and not released here.
    core::sendSave<InsetBeamStockResponseModel>(
        this, InsetBeamStockRequestModel{core::Session::fromPreferences(), record()}.getMapData(), m_gate,
        core::SaveLook::shared(), core::closing(this));
}

BeamStockForm *CreateBeamStockListing(const QString &addPermission)
{
    return new BeamStockForm(BeamStockForm::Mode::Add, addPermission);
}

BeamStockForm *UpdateBeamStockListing(const GetAllBeamStockListingDetailsArrData &row, const QString &editPermission)
{
    // The row supplies the id to fetch and the warping id, which decides with the permission
    // whether the form is locked. Its other values are not used; the fields are filled from the
    // details request.
    return new BeamStockForm(BeamStockForm::Mode::Edit, editPermission, row.beamStockId, row.warpingId);
}

} // namespace beamStock
