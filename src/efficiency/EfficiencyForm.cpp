/*
 * Runs one form for both creating and editing an efficiency entry, the kind deciding texts,
 * buttons, number formats and the request sent. The two times and the day's higher time, fetched
 * from the service, give the two percentages, which are worked out again whenever one of them
 * changes. Picking a day or loading an entry starts a new fetch, and a serial number drops replies
 * to earlier ones. A save checks the fields, waits for the higher time if it is still unknown, and
 * then enters m_gate, which it shares with deleting so that just one of them runs at a time. The
 * edit form cannot save until its entry has been loaded.
 */
#include "efficiency/EfficiencyForm.h"

#include "core/ui/theme/BoldFont.h"
#include "core/api/Constant.h"
#include "core/api/SaveRoad.h"
#include "core/keyboard/IntentMap.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/nav/Navigator.h"
#include "core/text/InputFormatters.h"
#include "core/text/LineEditFilter.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/buttons/DropDownArrow.h"
#include "core/ui/theme/FieldLook.h"
#include "core/ui/dialogs/ShowInformation.h"
#include "core/ui/dialogs/NoInternetDialog.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/dialogs/DatePickerDialog.h"
#include "core/ui/fields/ErrorField.h"
#include "core/ui/fields/FigureBox.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/pages/SideDrawer.h"
#include "core/ui/pages/TopBar.h"
#include "core/ui/theme/WindowShare.h"
#include "core/ui/dialogs/ConfirmationDialog.h"
#include "efficiency/EfficiencyConfirmations.h"
#include "efficiency/EfficiencyArithmetic.h"
#include "core/nav/OpenPicker.h"
#include "screens/ItemScreens.h"
#include "core/ui/pages/PageFrame.h"
#include "core/ui/pages/FormPage.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace efficiency {

namespace {

constexpr int kRemarksMax = 50;
constexpr int kScrollTopMs = 1000;
// The format m_dateText takes after a pick, and the one readDay expects back.
const QString kIsoDay = QStringLiteral("yyyy-MM-dd");
// The bottom bar and its buttons, as shares of the window: the bar's height, the buttons' height,
// and the widths of "Save", "Save & Create New" and "Update".
constexpr double kBarHeightShare = 0.10;
constexpr double kButtonHeightShare = 0.065;
constexpr double kSaveShare = 0.25;
// Save and this button together take 0.25 + 0.55 = 80 % of the width, so they fit side by side.
constexpr double kSaveAndNewShare = 0.55;
constexpr double kUpdateShare = 0.85;

// The texts in which the two kinds differ. `screen` is more than a label: it becomes the form's
// object name and, for the create form, the name its keys are registered under.
struct KindTable
{
    const char *screen;
    const char *title;
    const char *machineHint;
};

// The tables are static, so the reference returned stays valid for the whole run.
const KindTable &table(EfficiencyForm::Kind kind)
{
    static const KindTable create{"CreateEfficiencyActivity", "Create Efficiency", "Select machine number"};
    static const KindTable edit{"EditEfficiencyActivity", "Edit Efficiency", "Select machine"};
    return kind == EfficiencyForm::Kind::Create ? create : edit;
}

// Reads just the first ten characters, so "2024-03-05 14:30:00" gives 5 March 2024. A text of
// another shape gives an invalid date, which callers must test for.
QDate readDay(const QString &text)
{
    return QDate::fromString(text.trimmed().left(10), kIsoDay);
}

// A worked-out figure ("<name>") under its bold caption, in its own column of `row`.
core::ui::FigureBox *valueBox(QHBoxLayout *row, const QString &caption, const QString &name, QWidget *parent)
{
    auto *column = new QVBoxLayout;
    column->addWidget(core::ui::boldCaption(caption, parent));
    auto *l = new QLabel;
    l->setObjectName(name);
    l->setContentsMargins(8, 0, 8, 0);
    core::ui::setFieldBoxLook(l);
    core::ui::setReadOnlyFieldBoxLook(l);
    auto *box = new core::ui::FigureBox(l, parent);
    column->addWidget(box);
    row->addLayout(column, 1);
    return box;
}

} // namespace

// Builds the page from top to bottom, connects it, and ends with the first request. A `dateText`
// is taken over by the create form alone; the edit form starts without a day and gets it from the
// loaded entry. m_made keeps the moment of opening, which sentDate falls back on.
EfficiencyForm::EfficiencyForm(Kind kind, CalledBack listing, const QString &dateText, const QString &efficiencyId,
                               const core::Permissions &rights, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_listing(std::move(listing))
    , m_efficiencyId(efficiencyId)
    , m_rights(rights)
    , m_made(QDateTime::currentDateTime())
    , m_calendarDay(QDate::currentDate())
    , m_dateText(kind == Kind::Create ? dateText : QString())
{
    const KindTable &k = table(kind);
    setObjectName(QString::fromLatin1(k.screen));
    core::ui::setGround(this, core::ui::Ground::Surface);

    auto *column = core::ui::pageColumn(this);
    QToolButton *back = nullptr;
    // The form's band: 12 % of the window, curved lower corners.
    core::ui::TopBarLook look;
    look.heightShare = 0.12;
    look.curved = true;
    QHBoxLayout *bar = core::ui::topBar(column, this, QString::fromLatin1(k.title), &back, look);
    core::ui::setUpBackArrow(back);
    // The edit form's back arrow, Update button, item and machine boxes and shift boxes take
    // single taps only.
    const bool singleTapsOnly = kind == Kind::Edit;
    auto tapped = [this, singleTapsOnly](QAbstractButton *button, std::function<void()> action) {
        core::ui::onClick(button, this, singleTapsOnly, std::move(action));
    };
    auto boxTapped = [this, singleTapsOnly](QWidget *box, std::function<void()> action) {
        core::ui::onTap(box, singleTapsOnly ? core::ui::singleTaps(box, this, std::move(action)) : std::move(action));
    };
    tapped(back, [this] {
        // The create form tells the listing even when nothing was saved and closes with true; the
        // edit form closes with an empty value and leaves the listing callback alone.
        if (m_kind == Kind::Create) {
            if (m_listing)
                m_listing();
            closeForm(true);
        } else {
            closeForm(QVariant());
        }
    });
    // Deleting needs a stored entry, so the create form never has this button, whatever its
    // rights.
    if (kind == Kind::Edit && m_rights.del() == core::Right::Granted) {
        auto *del =
            core::ui::iconToolButton(QStringLiteral("delete"), QStringLiteral("Delete"), QStringLiteral("delete"), this,
                                     core::ui::colour(core::ui::Colour::OnDark));
        connect(del, &QToolButton::clicked, this, &EfficiencyForm::openDelete);
        bar->addWidget(del);
    }
    core::ui::addQuickActions(this, QString());

    QVBoxLayout *fields = core::ui::formBody(column, this, {24, 16, 24, 16}, 8, &m_scroll);
    QWidget *page = fields->parentWidget();

    // 1. Date.
    auto *dateRow = new QWidget(page);
    dateRow->setObjectName(QStringLiteral("dateRow"));
    core::ui::setFieldBoxLook(dateRow);
    auto *dateLine = new QHBoxLayout(dateRow);
    dateLine->setContentsMargins(8, 0, 8, 0);
    auto *calendar = new QLabel(dateRow);
    core::ui::setIconLabel(calendar, QStringLiteral("calendar_today"), core::ui::colour(core::ui::Colour::Band), 20);
    dateLine->addWidget(calendar);
    m_date = new QLabel(dateRow);
    m_date->setObjectName(QStringLiteral("dateText"));
    core::ui::setBoldFont(m_date);
    dateLine->addWidget(m_date);
    auto *drop = new QLabel(dateRow);
    core::ui::setIconLabel(drop, QStringLiteral("arrow_drop_down"), core::ui::colour(core::ui::Colour::Icon), 20);
    dateLine->addWidget(drop);
    dateLine->addStretch(1);
    core::ui::onTap(dateRow, [this] { openDatePicker(); });
    fields->addWidget(dateRow);

    // 2, 3. Item and machine: read-only boxes that open their pickers.
    auto pickerBox = [page, fields](const QString &name, const QString &label, const QString &hint,
                                    const QString &message) {
        auto *f = new core::ui::ErrorField(name, label, hint, message, page);
        f->setObjectName(name + QStringLiteral("Box"));
        // The text can come only from a picker or a loaded entry, so the visible name and the id
        // kept beside it always change together. Typing here would alter the name and leave the
        // old id to be sent.
        f->edit()->setReadOnly(true);
        f->edit()->setFocusPolicy(Qt::NoFocus);
        core::ui::showDropDownArrow(f->edit());
        fields->addWidget(f);
        return f;
    };
    m_item = pickerBox(QStringLiteral("item"), QStringLiteral("Item Name"), QStringLiteral("Select item name"),
                       QStringLiteral("Please select item name"));
    boxTapped(m_item->edit(), [this] { openItemPicker(); });
    m_machine = pickerBox(QStringLiteral("machine"), QStringLiteral("Machine"), QString::fromLatin1(k.machineHint),
                          QStringLiteral("Please select machine number"));
    boxTapped(m_machine->edit(), [this] { openMachinePicker(); });

    // 4. Use time and power time.
    auto *times = new QHBoxLayout;
    m_use = new core::ui::ErrorField(QStringLiteral("useTime"), QStringLiteral("Use Time"), QStringLiteral("Use Time"),
                                     QStringLiteral("Please add use time"), page);
    m_use->setObjectName(QStringLiteral("useTimeBox"));
    m_power = new core::ui::ErrorField(QStringLiteral("powerTime"), QStringLiteral("Power Time"),
                                       QStringLiteral("Power Time"), QStringLiteral("Please add power time"), page);
    m_power->setObjectName(QStringLiteral("powerTimeBox"));
    for (core::ui::ErrorField *f : {m_use, m_power}) {
        core::LineEditFilter::install(f->edit(), core::SingleDotHourFormatter());
        // A hint merely suggests a keypad to on-screen keyboards; the filter installed above does
        // the actual restricting.
        f->edit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        times->addWidget(f, 1);
    }
    fields->addLayout(times);

    // 5. Actual and efficiency.
    auto *results = new QHBoxLayout;
    m_actual = valueBox(results, QStringLiteral("Actual"), QStringLiteral("actual"), page);
    m_efficiency = valueBox(results, QStringLiteral("Efficiency"), QStringLiteral("efficiency"), page);
    fields->addLayout(results);

    // 6. Shift.
    auto *shifts = new QHBoxLayout;
    auto *group = new QButtonGroup(this);
    auto shiftBox = [&](const QString &label, const QString &name) {
        auto *box = new QWidget(page);
        box->setObjectName(name + QStringLiteral("Box"));
        core::ui::setFieldBoxLook(box);
        auto *l = new QHBoxLayout(box);
        l->addWidget(new QLabel(label, box), 1);
        auto *radio = new QRadioButton(box);
        radio->setObjectName(name);
        radio->setToolTip(label);
        group->addButton(radio);
        l->addWidget(radio);
        if (singleTapsOnly) {
            // The radio button shows the shift held until its tap counts.
            connect(radio, &QRadioButton::clicked, this, [this] { setShift(m_shift); });
            core::ui::onSingleTap(radio, this, [this, label] { setShift(label); });
        } else {
            // The group is not exclusive, so clicking a checked radio button clears it; setShift
            // checks it again.
            connect(radio, &QRadioButton::clicked, this, [this, label] { setShift(label); });
        }
        // A tap anywhere in the box selects the shift, not just one on the small radio button.
        boxTapped(box, [this, label] { setShift(label); });
        auto *c = new QVBoxLayout;
        c->addWidget(core::ui::boldCaption(label, page));
        c->addWidget(box);
        shifts->addLayout(c, 1);
        return radio;
    };
    m_day = shiftBox(QStringLiteral("Day"), QStringLiteral("dayRadio"));
    m_night = shiftBox(QStringLiteral("Night"), QStringLiteral("nightRadio"));
    // An exclusive group refuses to clear its checked button, but setShift must be able to show
    // neither shift, as for an entry whose shift is empty. The choice of at most one is made in
    // setShift instead.
    group->setExclusive(false);
    fields->addLayout(shifts);

    // 7. Remarks.
    fields->addWidget(core::ui::boldCaption(QStringLiteral("Remarks"), page));
    m_remarks = new QLineEdit(page);
    m_remarks->setObjectName(QStringLiteral("remarks"));
    m_remarks->setPlaceholderText(QStringLiteral("Enter remarks"));
    core::ui::setFieldLook(m_remarks);
    core::LineEditFilter::setMaxLength(m_remarks, kRemarksMax);
    fields->addWidget(m_remarks);

    // 8, 9. Meter and RPM.
    m_meter = new core::ui::ErrorField(QStringLiteral("meter"), QStringLiteral("Meter"), QStringLiteral("Enter meter"),
                                       QStringLiteral("Please add more than 2 digit"), page);
    m_meter->setObjectName(QStringLiteral("meterBox"));
    m_rpm = new core::ui::ErrorField(QStringLiteral("rpm"), QStringLiteral("RPM"), QStringLiteral("Enter RPM"),
                                     QStringLiteral("Please add more than 2 digit"), page);
    m_rpm->setObjectName(QStringLiteral("rpmBox"));
    for (core::ui::ErrorField *f : {m_meter, m_rpm}) {
        core::LineEditFilter::install(f->edit(), core::MeterAndRpmSingleDotFormatter());
        f->edit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        fields->addWidget(f);
    }
    fields->addStretch(1);
    m_loader = core::ui::loaderOver(this);

    // Errors while typing: a field shows its error exactly while its text ends with a point.
    for (core::ui::ErrorField *f : {m_use, m_power, m_meter, m_rpm}) {
        connect(f->edit(), &QLineEdit::textChanged, this, [this, f](const QString &t) {
            // "7." shows the error and "7.5" takes it away. An empty text leaves the error as it
            // stands, since this signal also comes when code sets the text.
            if (!t.trimmed().isEmpty())
                f->setError(t.endsWith(u'.'));
            updateMessages();
            updateBoxes();
        });
        // textEdited comes from the user's typing alone, so emptying a field by hand drops its
        // error.
        connect(f->edit(), &QLineEdit::textEdited, this, [f](const QString &t) {
            if (t.isEmpty())
                f->setError(false);
        });
    }

    // Bottom bar, under a thin line; without the edit right it stays, empty.
    m_bottomBar = new QWidget(this);
    m_bottomBar->setObjectName(QStringLiteral("bottomBar"));
    core::ui::setGround(m_bottomBar, core::ui::Ground::FootBar);
    QHBoxLayout *buttons = core::ui::buttonRow({});
    m_bottomBar->setLayout(buttons);
    buttons->addStretch(1);
    auto button = [this, buttons](const QString &text, const QString &name, double widthShare) {
        auto *b = core::ui::kindButton(core::ui::ButtonKind::Bar, text, name, m_bottomBar);
        buttons->addWidget(b);
        // Kept with its share so that the resize handler below can size the buttons again for each
        // new window size.
        m_barButtons.append({b, widthShare});
        return b;
    };
    if (kind == Kind::Create) {
        auto *s = button(QStringLiteral("Save"), QStringLiteral("save"), kSaveShare);
        connect(s, &QPushButton::clicked, this, [this] { save(SaveMode::Save); });
        // The doubled "&" shows as a single one; one alone would be read as a shortcut mark.
        auto *n = button(QStringLiteral("Save && Create New"), QStringLiteral("saveAndCreateNew"), kSaveAndNewShare);
        connect(n, &QPushButton::clicked, this, [this] { save(SaveMode::SaveAndCreateNew); });
    } else if (canSave()) {
        auto *u = button(QStringLiteral("Update"), QStringLiteral("update"), kUpdateShare);
        tapped(u, [this] { save(SaveMode::Save); });
    }
    buttons->addStretch(1);
    column->addWidget(m_bottomBar);
    core::ui::followWindowSize(m_bottomBar, [this](const QSize &window) {
        // The lower limits keep the bar usable in a small window: at a height of 500 the bar's
        // share is 50 and becomes 56, and the buttons' share is 32 and becomes 40.
        m_bottomBar->setFixedHeight(std::max(56, int(window.height() * kBarHeightShare)));
        const int buttonHeight = std::max(40, int(window.height() * kButtonHeightShare));
        for (const auto &[button, widthShare] : std::as_const(m_barButtons))
            button->setFixedSize(std::max(80, int(window.width() * widthShare)), buttonHeight);
    });

    // Keys.
    if (kind == Kind::Create) {
        auto &keys = core::ScreenShortcutHandler::forScreen(k.screen);
        keys.attach(this);
        keys.bind("createEfficiency", this, [this] { save(SaveMode::Save); });
        core::bindIntents(this, k.screen, [this] { save(SaveMode::Save); });
    } else {
        core::bindIntent(this, core::Intent::SaveIntent, [this] {
            if (canSave())
                save(SaveMode::Save);
        });
    }

    // Draws the starting state. These four calls need the radio buttons, the fields and the result
    // boxes, so they come after all building.
    setShift(m_shift);
    updateDate();
    updateMessages();
    updateBoxes();
    // A timer of 0 sets the focus once control is back in the event loop, after the form has been
    // built. With the edit as context object, the call is dropped if the edit is destroyed first.
    QTimer::singleShot(0, m_use->edit(), [e = m_use->edit()] { e->setFocus(); });
    if (kind == Kind::Create) {
        // A new entry has nothing to load, so it counts as loaded from the start and can ask for
        // the higher time at once.
        m_loaded = true;
        callGetHigherEfficiency();
    } else {
        // The higher time depends on the entry's day, so the edit form asks for it in prefill,
        // after the details have come.
        callGetEfficiencyDetailsApi();
    }
}

// Rights matter to the edit form alone; CreateEfficiencyActivity passes default permissions, which
// are not consulted here.
bool EfficiencyForm::canSave() const
{
    return m_kind == Kind::Create || m_rights.edit() == core::Right::Granted;
}

QString EfficiencyForm::actualText() const
{
    return m_actual->text();
}

QString EfficiencyForm::efficiencyText() const
{
    return m_efficiency->text();
}

// "2024-03-05 10:20:00" shows as 05/03/2024. Without a date text the calendar day is shown, and a
// text that does not read as a date is shown unchanged.
QString EfficiencyForm::shownDate() const
{
    const QDate d = m_dateText.isEmpty() ? m_calendarDay : readDay(m_dateText);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : m_dateText;
}

QString EfficiencyForm::sentDate() const
{
    // The entry's day (a stored date-time gives its day only) at the time of day of the save.
    if (!m_dateText.isEmpty()) {
        // A picked 2024-03-05 saved at 14:30:09 is sent as "2024-03-05 14:30:09". A day that does
        // not read is sent as it stands, with the time added.
        const QDate day = readDay(m_dateText);
        return (day.isValid() ? day.toString(kIsoDay) : m_dateText) + u' ' +
            QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
    }
    // With no day given or picked, the moment the form was opened is sent, not that of the save.
    return m_made.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Loads the entry again only while it has not arrived, so that a repeated load cannot overwrite
// what the user has typed since.
void EfficiencyForm::refresh()
{
    if (m_kind == Kind::Edit && !m_loaded)
        callGetEfficiencyDetailsApi();
}

void EfficiencyForm::updateDate()
{
    m_date->setText(shownDate());
}

// Gives three cases to the arithmetic: the known value; "0" after a failure, which makes the power
// time the reference; and an empty text while the answer is open, which leaves the actual value
// not a number. With 8 hours used and 10 of power, a failure gives 480 / 600, or 80 %.
QString EfficiencyForm::referenceHigher() const
{
    return !m_higherKnown && m_higherFailed ? QStringLiteral("0") : m_higher;
}

// Works both figures out from the field texts each time and keeps no result of its own. For a use
// time of 1 and a power time of 3 the create form shows an efficiency of 33.33333333 and the edit
// form 33.33.
void EfficiencyForm::updateBoxes()
{
    const arithmetic::Values v = arithmetic::values(m_use->text(), m_power->text(), referenceHigher());
    const auto shown = m_kind == Kind::Create ? &arithmetic::createShown : &arithmetic::editShown;
    m_actual->setText(shown(v.actual));
    m_efficiency->setText(shown(v.efficiency));
}

// Chooses which message a field would show; whether it is shown is decided by setError. It
// therefore has to run after a text changes and before errors are set.
void EfficiencyForm::updateMessages()
{
    const QString use = m_use->text().trimmed();
    m_use->setMessage(use.isEmpty() ? QStringLiteral("Please add use time")
                                    : QStringLiteral("Please add valid use time"));
    const QString power = m_power->text().trimmed();
    m_power->setMessage(power.isEmpty() ? QStringLiteral("Please add power time")
                                        : QStringLiteral("Please add valid power time"));
    // The kinds word the same text differently: for "12." the create form asks for a valid meter,
    // while the edit form, which sees three characters, asks to add a meter. Both want more than 2
    // digits for "12".
    auto numberMessage = [this](core::ui::ErrorField *f, const QString &what) {
        const QString t = f->text();
        if (m_kind == Kind::Create) {
            f->setMessage(t.endsWith(u'.') ? QStringLiteral("Please add valid ") + what
                                           : QStringLiteral("Please add more than 2 digit"));
            return;
        }
        if (t == QLatin1String("."))
            f->setMessage(QStringLiteral("Please add valid ") + what);
        else if (t.size() > 2)
            f->setMessage(QStringLiteral("Please add ") + what);
        else
            f->setMessage(QStringLiteral("Please add more than 2 digit"));
    };
    numberMessage(m_meter, QStringLiteral("meter"));
    numberMessage(m_rpm, QStringLiteral("RPM"));
}

// Sets both buttons every time, so one shift replaces the other; any other text clears both.
// setChecked does not emit clicked, so the radio buttons' handlers do not call back into here.
void EfficiencyForm::setShift(const QString &shift)
{
    m_shift = shift;
    m_day->setChecked(shift == QLatin1String("Day"));
    m_night->setChecked(shift == QLatin1String("Night"));
}

// Takes over a picked item. The id is what checkFields tests, so name, id and box text must be set
// together; the error goes because a choice has now been made.
void EfficiencyForm::backToDailyCosting(const QString &name, const QString &id)
{
    m_itemName = name;
    m_itemId = id;
    m_item->setText(name);
    m_item->setError(false);
}

// Same as for the item; the row index the picker reports is not used.
void EfficiencyForm::backFromMachineListing(const QString &name, const QString &id, int)
{
    m_machineName = name;
    m_machineId = id;
    m_machine->setText(name);
    m_machine->setError(false);
}

void EfficiencyForm::openItemPicker()
{
    core::Navigator *nav = core::Navigator::of(this);
    // m_pickerOpen is shared by the item and machine pickers, so a second tap on either box does
    // nothing while one of them is open.
    if (!nav || m_pickerOpen)
        return;
    // Set before opening and cleared in the last callback below. It is set after the navigator
    // check, because an early return with the flag on would block both pickers from then on.
    m_pickerOpen = true;
    core::openPicker(
        this, screens::DailyCostingItemListActivity, QStringLiteral("Item Master"), screens::DailyCostingItemListArgs{},
        [this](const QVariantMap &m) {
            backToDailyCosting(m.value(QStringLiteral("itemName")).toString(),
                               m.value(QStringLiteral("itemId")).toString());
        },
        [this] { m_pickerOpen = false; });
}

// Follows openItemPicker, including the shared flag, but reads the machine's keys from the result.
void EfficiencyForm::openMachinePicker()
{
    core::Navigator *nav = core::Navigator::of(this);
    if (!nav || m_pickerOpen)
        return;
    m_pickerOpen = true;
    core::openPicker(
        this, screens::DailyMachineListingActivity, QStringLiteral("Machines"), screens::DailyMachineListingArgs{},
        [this](const QVariantMap &m) {
            backFromMachineListing(m.value(QStringLiteral("name")).toString(),
                                   m.value(QStringLiteral("machineId")).toString(),
                                   m.value(QStringLiteral("rowIndex")).toInt());
        },
        [this] { m_pickerOpen = false; });
}

void EfficiencyForm::openDatePicker()
{
    // The create form centres the calendar's range on the day chosen last, the edit form on the
    // day it was opened.
    const QDate centre = m_kind == Kind::Create ? m_calendarDay : m_made.date();
    core::ui::DatePickerDialog::openAround(this, m_calendarDay, centre, [this](const QDate &d) { pickDate(d); });
}

// An invalid day changes nothing. From a pick on, m_dateText holds the day alone, and sentDate
// adds the time of the save.
void EfficiencyForm::pickDate(const QDate &day)
{
    if (!day.isValid())
        return;
    m_calendarDay = day;
    m_dateText = day.toString(kIsoDay);
    updateDate();
    // The actual efficiency is worked out against the picked day's own higher time.
    callGetHigherEfficiency();
}

// Forgets the previous higher time before asking for the new one, so a figure based on another day
// is neither shown nor saved meanwhile. The call ends in one of three states: known, failed (count
// with the power time), or neither when offline, in which case the next save asks again.
void EfficiencyForm::callGetHigherEfficiency()
{
    // No date (an entry stored without one, too): today's, as a new entry asks for it.
    QString strDate = m_dateText;
    if (strDate.isEmpty())
        strDate = QDate::currentDate().toString(kIsoDay) + u' ';
    // Raising the serial makes replies to earlier requests outdated: after picking one day as
    // request 4 and another as request 5, the reply to 4 is ignored.
    const quint64 serial = ++m_higherSerial;
    m_higherKnown = false;
    m_higherFailed = false;
    m_higher.clear();
    updateBoxes();
    GetHigherTimeRequestModel model{core::Session::fromPreferences(), strDate};
    const core::FormMap form = model.getMapData();
    if (!form.ok()) {
        // Nothing is sent, so no reply could ever release a waiting save; it is dropped here.
        m_saveAfterHigher = false;
        return;
    }
    // Set before sending, because save reads it to tell whether a reply can still be expected.
    m_higherInFlight = true;
    core::Road<GetHigherTimeResponseModel> road;
    road.setLoading = [this](bool on) { m_loader->setLoading(on); };
    auto current = [this, serial] { return serial == m_higherSerial; };
    // Shared end of the outcomes that bring no value. It drops a waiting save, which the user then
    // has to start again, and returns false for an outdated reply so that the caller shows no
    // message for it.
    auto ended = [this, current] {
        if (!current())
            return false;
        m_higherInFlight = false;
        m_saveAfterHigher = false;
        return true;
    };
    // A refusal or a failure leaves the day without a higher time: the boxes and the next save
    // count with the power time, so Save is never left asking again.
    auto failed = [this, ended] {
        if (!ended())
            return false;
        m_higherFailed = true;
        updateBoxes();
        return true;
    };
    road.onSuccess = [this, current](const GetHigherTimeResponseModel &m) {
        if (!current())
            return;
        m_higherInFlight = false;
        m_higher = m.higherEfficiency;
        m_higherKnown = true;
        updateBoxes();
        // The flag is cleared before save runs, so one reply triggers at most one save. By now
        // m_higherKnown is set, so save does not ask for the value again; it does check the fields
        // again, which may have changed during the wait.
        if (std::exchange(m_saveAfterHigher, false))
            save(m_pendingMode);
    };
    road.onRefused = [this, failed](const GetHigherTimeResponseModel &m) {
        if (failed())
            core::ui::showInformationDialog(this, m.message);
    };
    road.onOtherStatus = [failed](const GetHigherTimeResponseModel &) { failed(); };
    road.onOffline = [this, ended] {
        // Being offline does not count as a failure: the value stays unknown, and no entry is
        // saved against the power time just because the connection was down.
        if (ended())
            core::ui::noInternetDialogNew(this);
    };
    road.onError = [this, failed](const core::FetchDataException &) {
        if (failed())
            core::ui::gotoErrorScreen(this);
    };
    core::send<GetHigherTimeResponseModel>(this, core::Constant::usersEndpoint(), form, road);
}

// Fetches the stored entry and hands its rows to prefill. Until that has succeeded m_loaded stays
// false and save refuses to send.
void EfficiencyForm::callGetEfficiencyDetailsApi()
{
    GetEfficiencyDetailsRequestModel model{core::Session::fromPreferences(), m_efficiencyId};
    core::Road<GetEfficiencyDetailsResponseModel> road;
    road.setLoading = [this](bool on) { m_loader->setLoading(on); };
    road.onSuccess = [this](const GetEfficiencyDetailsResponseModel &m) { prefill(m.rows); };
    road.onOffline = [this] {
        // The dialog may outlast the form, so the retry goes through a QPointer; refresh then
        // loads only if the entry is still missing.
        core::ui::noInternetDialogNew(this, [self = QPointer<EfficiencyForm>(this)] {
            if (self)
                self->refresh();
        });
    };
    core::send<GetEfficiencyDetailsResponseModel>(this, core::Constant::usersEndpoint(), model.getMapData(), road);
}

// Fills the form from the reply. With several rows the last one wins; with none, m_loaded stays
// false and a save asks for the entry again.
void EfficiencyForm::prefill(const QList<GetEfficiencyArrData> &rows)
{
    for (const GetEfficiencyArrData &r : rows) {
        m_dateText = r.date;
        m_itemName = r.itemName;
        m_itemId = r.itemId;
        m_machineName = r.machine;
        m_machineId = r.machineId;
        m_item->setText(r.itemName);
        m_machine->setText(r.machine);
        m_use->setText(r.useTime);
        m_power->setText(r.powerTime);
        m_meter->setText(r.meter);
        m_rpm->setText(r.rpm);
        setShift(r.shift);
        // A stored "0" is shown as no remarks, and the next update then sends an empty text.
        m_remarks->setText(r.remarks == QLatin1String("0") ? QString() : r.remarks);
        m_loaded = true;
    }
    // Setting the texts above runs the same handlers as typing, so a stored "7." would open the
    // form with an error showing. Errors are taken away here and return with the next edit or
    // save.
    for (core::ui::ErrorField *f : {m_use, m_power, m_meter, m_rpm})
        f->setError(false);
    updateDate();
    updateMessages();
    updateBoxes();
    // Has to follow the loop, since the request uses the entry's day from m_dateText.
    callGetHigherEfficiency();
}

// Goes through all fields without stopping at the first problem, so one attempt marks everything
// that needs correcting.
bool EfficiencyForm::checkFields()
{
    // Brings the messages up to date first, so that an error set below appears with the wording
    // for the present text.
    updateMessages();
    bool ok = true;
    auto fail = [&ok](core::ui::ErrorField *f) {
        f->setError(true);
        ok = false;
    };
    if (m_itemId.isEmpty())
        fail(m_item);
    if (m_machineId.isEmpty())
        fail(m_machine);
    for (core::ui::ErrorField *f : {m_meter, m_rpm}) {
        const QString t = f->text().trimmed();
        // Counts characters, the point included: "12" fails, "1.5" passes and "12." fails for its
        // last character.
        if (t.size() < 3 || t.endsWith(u'.'))
            fail(f);
    }
    const QString use = m_use->text().trimmed();
    if (use.isEmpty() || use.endsWith(u'.'))
        fail(m_use);
    const QString power = m_power->text().trimmed();
    // No power minutes would divide by zero: the power time is not valid.
    if (power.isEmpty() || power.endsWith(u'.') || arithmetic::timeMinutes(power) == 0)
        fail(m_power);
    // The shift has no error field of its own, so a missing one blocks the save without marking
    // anything.
    if (m_shift.isEmpty())
        ok = false;
    return ok;
}

// The order of the checks matters: right to save and no request running, entry loaded, fields
// valid, higher time settled, and only then the gate. It may run twice for one tap, the second
// time from the reply that brings the higher time.
void EfficiencyForm::save(SaveMode mode)
{
    if (!canSave() || m_gate.busy())
        return;
    // Until the details arrive the fields do not hold the stored entry, so the details are
    // requested again instead of sending an update.
    if (m_kind == Kind::Edit && !m_loaded) {
        core::ui::showInformationDialog(this, QStringLiteral("The entry is not loaded yet. Please try again."));
        callGetEfficiencyDetailsApi();
        return;
    }
    if (!checkFields())
        return;
    if (!m_higherKnown && !m_higherFailed) {
        // The actual efficiency needs the day's higher time: ask for it, and save once it came.
        m_pendingMode = mode;
        // Set before the request, because callGetHigherEfficiency clears it when nothing can be
        // sent. A request already running is not repeated; its reply will do the save.
        m_saveAfterHigher = true;
        if (!m_higherInFlight)
            callGetHigherEfficiency();
        // Keeps the save waiting only while a request is really running. Otherwise a later fetch,
        // started by picking another day, would save without a tap.
        m_saveAfterHigher = m_higherInFlight;
        return;
    }
    // The gate is entered as late as this because the save repeated after the higher time's reply
    // would otherwise stop at the busy check above.
    if (!m_gate.tryEnter())
        return;
    sendSave(mode);
}

// Collects what is sent, working the percentages out again from the texts instead of reading the
// boxes. The edit form thus sends full precision although its boxes show two decimals; the create
// form sends the eight it shows. The time of day in the date is taken now.
EfficiencyValues EfficiencyForm::currentValues() const
{
    const arithmetic::Values v = arithmetic::values(m_use->text(), m_power->text(), referenceHigher());
    const bool create = m_kind == Kind::Create;
    EfficiencyValues e;
    e.itemName = m_itemName;
    e.machine = m_machineName;
    e.efficiency = create ? arithmetic::createSent(v.efficiency) : arithmetic::editSent(v.efficiency);
    e.actual = create ? arithmetic::createSent(v.actual) : arithmetic::editSent(v.actual);
    e.date = sentDate();
    e.shift = m_shift;
    e.useTime = m_use->text().trimmed();
    e.powerTime = m_power->text().trimmed();
    e.meter = m_meter->text().trimmed();
    e.rpm = m_rpm->text().trimmed();
    e.remarks = m_remarks->text().trimmed();
    e.itemId = m_itemId;
    e.machineId = m_machineId;
    return e;
}

// Expects that save has entered m_gate, which is passed on with the request. Both kinds send the
// same values; the edit request adds the entry's id.
void EfficiencyForm::sendSave(SaveMode mode)
{
    const core::Session session = core::Session::fromPreferences();
    const core::SaveLook look = core::SaveLook::own(m_loader);
    if (m_kind == Kind::Create)
        core::sendSave<AddEfficiencyResponseModel>(this,
                                                   AddEfficiencyRequestModel{session, currentValues()}.getMapData(),
                                                   m_gate, look, [this, mode] { onSaved(mode); });
    else
        core::sendSave<EditEfficiencyResponseModel>(
            this, EditEfficiencyRequestModel{session, currentValues(), m_efficiencyId}.getMapData(), m_gate, look,
            [this] { onSaved(SaveMode::Save); });
}

void EfficiencyForm::onSaved(SaveMode mode)
{
    // A form that closes after its save sends nothing more, whatever tap is still waiting.
    if (m_kind == Kind::Edit || mode == SaveMode::Save) {
        // Marks the gate as finished before the form closes, which is what keeps a waiting tap
        // from sending again.
        m_gate.finish();
        core::closeSaved(this, m_listing, m_kind == Kind::Edit ? QVariant() : QVariant(true));
        return;
    }
    // Save & Create New: the listing reloads however the form closes later (Escape too); the
    // item, the day and the shift stay for the next entry.
    if (m_listing)
        m_listing();
    // Name, id and box text are cleared together; an id left behind would pass checkFields under
    // an empty box.
    m_machineName.clear();
    m_machineId.clear();
    m_machine->setText(QString());
    for (core::ui::ErrorField *f : {m_use, m_power, m_meter, m_rpm})
        f->setText(QString());
    m_remarks->clear();
    // Moves the page back to the top over a second; the animation deletes itself when it stops.
    auto *scroll = new QPropertyAnimation(m_scroll->verticalScrollBar(), "value", this);
    scroll->setDuration(kScrollTopMs);
    scroll->setEasingCurve(QEasingCurve::InOutCubic);
    scroll->setEndValue(0);
    scroll->start(QAbstractAnimation::DeleteWhenStopped);
    // The next entry keeps the day but gets its higher time asked for anew.
    callGetHigherEfficiency();
}

// Opens at most one confirmation, and none while a save or delete is running. The form passes
// itself as listener, so a confirmed dialog comes back through deleteRecord.
void EfficiencyForm::openDelete()
{
    if (m_deleteDialog || m_gate.busy())
        return;
    auto *dialog = efficiency::DeleteEfficiencyDialog(this, m_efficiencyId);
    m_deleteDialog = dialog;
    core::ui::showSafeDialog(this, dialog, false);
}

// Called by the confirmation. The dialog is closed and forgotten first, so it goes away even when
// the gate is taken and nothing is sent.
void EfficiencyForm::deleteRecord(const QString &efficiencyId)
{
    if (auto *dialog = qobject_cast<core::ui::ConfirmationDialog *>(m_deleteDialog.data()))
        dialog->closeConfirmed();
    m_deleteDialog = nullptr;
    // The same gate as for saving: an entry cannot be deleted while its update is under way.
    if (!m_gate.tryEnter())
        return;
    DeleteEfficiencyRequestModel model{core::Session::fromPreferences(), efficiencyId};
    core::sendSave<DeleteEfficiencyResponseModel>(this, model.getMapData(), m_gate, core::SaveLook::own(m_loader),
                                                  core::closing(this));
}

// Hands `value` to the opener through the navigator; without a navigator nothing happens.
void EfficiencyForm::closeForm(const QVariant &value)
{
    if (core::Navigator *nav = core::Navigator::of(this))
        nav->close(this, value);
}

// A new entry has no id, and its default permissions have no effect, since both the delete button
// and the edit right are looked at for the edit kind alone.
CreateEfficiencyActivity::CreateEfficiencyActivity(CalledBack listing, const QString &dateText, QWidget *parent)
    : EfficiencyForm(Kind::Create, std::move(listing), dateText, QString(), core::Permissions{}, parent)
{}

// Passes no day, because prefill takes it from the stored entry.
EditEfficiencyActivity::EditEfficiencyActivity(const QString &efficiencyId, const core::Permissions &rights,
                                               CalledBack listing, QWidget *parent)
    : EfficiencyForm(Kind::Edit, std::move(listing), QString(), efficiencyId, rights, parent)
{}

} // namespace efficiency
