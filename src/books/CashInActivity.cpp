/*
 * Holds the form that adds a cash entry or edits an existing one, with kForms and m_edit telling
 * the two uses apart. The constructor builds the widgets, fills in the starting values through the
 * same setters the pickers use, then asks for remark suggestions and the default payment mode.
 * Pickers hand back a name and an id: the name is shown, the id is kept for sending. save() checks
 * the amount and the time, gathers the fields into BookEntryValues and sends them, with m_gate
 * letting one save through at a time. Speech input is a shared service, so m_listening marks
 * whether its results belong to this form.
 */
#include "books/CashInActivity.h"
#include "core/ui/theme/LookKinds.h"

#include "screens/BookScreens.h"
#include "core/text/Characters.h"
#include "core/ui/buttons/DropDownArrow.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/lists/ClearLayout.h"
#include "core/ui/lists/FlowLayout.h"
#include "core/ui/theme/FieldLook.h"
#include "core/ui/pages/EntryLabels.h"
#include "core/ui/pages/EntryScreen.h"
#include "core/ui/theme/Theme.h"
#include "core/api/Constant.h"
#include "core/api/Logger.h"
#include "core/api/SaveRoad.h"
#include "core/keyboard/IntentMap.h"
#include "core/nav/Navigator.h"
#include "core/nav/OpenPicker.h"
#include "core/platform/Platform.h"
#include "core/text/InputFormatters.h"
#include "core/text/LineEditFilter.h"
#include "core/text/DateText.h"
#include "core/ui/dialogs/DatePickerDialog.h"
#include "core/ui/fields/ErrorField.h"
#include "core/ui/theme/Icons.h"
#include "core/app/Durations.h"
#include "core/ui/dialogs/Snackbar.h"
#include "core/ui/dialogs/TimeWheelDialog.h"
#include "core/ui/fields/ChoiceField.h"
#include "core/ui/pages/PageFrame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <chrono>

namespace books {

namespace {

// What tells the two forms apart.
struct FormRow
{
    EntryFormKind kind;
    const char *screen;
    const char *title;
    const char *unitPlaceholder;
    const char *amountError;
    const char *remarksHint;
    // The new form's pattern allows ten digits, a dot and two decimals, 13 characters at the
    // longest. The edit form's pattern sets no limit on the digits before the dot; there
    // amountMaxLength caps the whole text, dot included, so "1234567.89" just fits its 10.
    const char *amountPattern;
    int amountMaxLength;
};

// The order matters: rowOf picks by position, with the new form first and the edit form second.
constexpr FormRow kForms[] = {
    {EntryFormKind::New, "CashInActivity", "Add Cash In Entry", "Select Unit", "Please enter amount",
     "Remarks ( Item, Personal name, Quantity...)", R"(^\d{0,10}(\.\d{0,2})?$)", -1},
    {EntryFormKind::Edit, "EditBookingEntryActivity", "Edit Entry", "Add Unit", "Please Enter Amount",
     "Remarks ( Item, Persona name, Quantity...)", R"(^\d*\.?\d{0,2}$)", 10},
};

const FormRow &rowOf(EntryFormKind kind)
{
    return kForms[kind == EntryFormKind::New ? 0 : 1];
}

QString text(const char *s)
{
    return QString::fromUtf8(s);
}

// The counter under "Remarks" spells out "/50" in two places, so a change here has to be made
// there as well.
constexpr int kMaxRemarks = 50;
constexpr auto kListenFor = std::chrono::minutes(5);
constexpr auto kPauseFor = std::chrono::seconds(5);

// A fixed locale keeps the day and the AM/PM texts the same whatever the system language is, and
// lets entryTime read back the format that twelveHour writes.
QLocale english()
{
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

QString twelveHour(const QTime &t)
{
    // 14:05 becomes "02:05 PM". An invalid time gives an empty text, so the button shows nothing
    // in its place.
    return t.isValid() ? english().toString(t, QStringLiteral("hh:mm AP")) : QString();
}

// The entry's own time with its seconds; the time text the list showed when the date-time
// does not read.
QTime entryTime(const GetBookingDataArrData &row, const QString &timeText)
{
    if (const auto when = core::DateText::parseDateTime(row.datetime))
        return when->toLocalTime().time();
    // "02:05 PM" reads as 14:05:00, the seconds being lost. A text that does not fit the format
    // gives an invalid time, which save() later refuses.
    return english().toTime(timeText.trimmed(), QStringLiteral("hh:mm AP"));
}

} // namespace

// The order inside is fixed: the widgets must exist before the starting values are set, since
// setEntryType, setDate and backToCashInForAmountUnit all write to them. The start values are read
// from m_start, because the start parameter has already been moved from.
BookEntryForm::BookEntryForm(Start start, QWidget *parent)
    : QWidget(parent)
    , m_start(std::move(start))
    , m_edit(m_start.kind == EntryFormKind::Edit)
    , m_opened(QDateTime::currentDateTime())
{
    const FormRow &row = rowOf(m_start.kind);
    setObjectName(text(row.screen));
    auto *column = core::ui::pageColumn(this);
    QToolButton *back = nullptr;
    core::ui::entry::topBar(column, this, text(row.title), &back);
    connect(back, &QToolButton::clicked, this, [this] {
        // Back is the one way out that calls backToRefreshPage; a finished save leaves through
        // closeSaved. The check is needed because calling an empty std::function throws, and the
        // edit form is started without this callback.
        if (m_start.backToRefreshPage)
            m_start.backToRefreshPage();
        core::Navigator::of(this)->close(this);
    });

    QVBoxLayout *body = core::ui::entry::scrollColumn(column, this, 16);
    buildBody(body);

    QHBoxLayout *bottom = core::ui::buttonRow({16, 8, 16, 12});
    m_save = core::ui::kindButton(core::ui::ButtonKind::Bar, QStringLiteral("Save"), QStringLiteral("save"), this);
    // The buttons share the row: "Save" the narrower part, "Save & Create New" the wider.
    bottom->addWidget(m_save, 1);
    connect(m_save, &QPushButton::clicked, this, [this] { save(false); });
    if (!m_edit) {
        // The doubled ampersand shows as a single one; one alone would be taken as a shortcut
        // marker for the next letter.
        m_saveAndNew = core::ui::kindButton(core::ui::ButtonKind::Bar, QStringLiteral("Save && Create New"),
                                            QStringLiteral("saveAndCreateNew"), this);
        bottom->addWidget(m_saveAndNew, 2);
        connect(m_saveAndNew, &QPushButton::clicked, this, [this] { save(true); });
    }
    for (QPushButton *b : {m_save, m_saveAndNew}) {
        // The edit form has no "Save & Create New" button, so its pointer is null here.
        if (!b)
            continue;
        core::ui::setFamily(b, core::ui::Colour::Teal);
        b->setFixedHeight(core::ui::buttonHeight(core::ui::ButtonKind::Bar));
    }
    column->addLayout(bottom);

    // The values the form starts with.
    if (m_edit) {
        const GetBookingDataArrData &e = m_start.row;
        m_entryType = e.entryType;
        // Day and time come from different fields of the row: the day from datetimefilter, the
        // time from datetime or, failing that, from the list's time text.
        m_date = core::DateText::readServiceDate(e.datetimefilter);
        m_time = entryTime(e, m_start.timeText);
        // The edit form's wheels open at midnight, while m_time keeps the entry's own time with
        // its seconds. Unless the user confirms a time in the dialog, the entry's own time is what
        // is sent.
        m_wheel = QTime(0, 0, 0);
        m_amount->setText(e.amount);
        m_partyType = e.partyType;
        m_party->setChoice(e.partyName, e.partyId);
        m_remarks->setText(e.remarks);
        m_category->setChoice(e.categoryName, e.categoryId);
        m_paymentModeId = e.paymentMode;
        m_paymentMode->setChoice(e.paymentModeName, e.paymentMode);
        backToCashInForAmountUnit(m_start.unitName, m_start.unitId);
        m_timeButton->setText(m_start.timeText);
    } else {
        m_date = m_opened.date();
        m_time = m_opened.time();
        // The wheel and the button work in whole minutes but m_time keeps the seconds. A form
        // opened at 14:05:37 shows "02:05 PM" and, if the time is left alone, sends 14:05:37.
        m_wheel = QTime(m_opened.time().hour(), m_opened.time().minute());
        m_timeButton->setText(twelveHour(m_wheel));
        backToCashInForAmountUnit(QString(), QString());
    }
    // Run for both forms, so that the toggles and the date button match the values set above.
    setEntryType(m_entryType);
    setDate(m_date);
    // textChanged does not fire for a remark that starts and stays empty, so the counter gets its
    // first text here.
    m_remarksCount->setText(QString::number(m_remarks->text().size()) + QStringLiteral("/50"));

    core::bindIntents(this, row.screen, [this] { save(false); });
    auto &speech = core::platform::speechInput();
    connect(&speech, &core::platform::SpeechInput::result, this, [this](const QString &words, bool) {
        // The speech service is shared and may report words this form did not ask for, or words
        // that arrive after it stopped listening. Those must not overwrite the remark.
        if (!m_listening)
            return;
        core::Log::print(QStringLiteral("Transcribed text: ") + words);
        // Each result replaces the whole remark. setText emits textChanged but not textEdited, so
        // the counter follows while no new suggestions are fetched.
        m_remarks->setText(words);
    });
    // Listening ends with the session, also when the service stops by itself.
    connect(&speech, &core::platform::SpeechInput::ended, this, [this] {
        m_listening = false;
        m_mic->setChecked(false);
    });
    core::Log::print(speech.initialize() ? QStringLiteral("Speech recognition is available")
                                         : QStringLiteral("Speech recognition not available"));

    callGetBookmarksRemarksApiFunction();
    callGetDefaultPaymentModel();
    // The focus is set once control is back in the event loop, after construction is over. With
    // the line edit as context, the call is dropped if the field is destroyed first.
    QTimer::singleShot(0, m_amount->edit(), [e = m_amount->edit()] { e->setFocus(); });
}

BookEntryForm::~BookEntryForm()
{
    // The speech service outlives the form, so a session this form started has to be ended here;
    // one it did not start is left running.
    if (m_listening)
        core::platform::speechInput().stop();
}

// Creates the fields from top to bottom and connects them; the starting values come later, from
// the constructor. Both forms share this layout, and differences in wording and limits are read
// from the kForms row.
void BookEntryForm::buildBody(QVBoxLayout *body)
{
    const FormRow &row = rowOf(m_start.kind);
    QWidget *page = body->parentWidget();

    auto *types = new QHBoxLayout;
    m_cashIn = new QPushButton(QStringLiteral("Cash In"), page);
    m_cashIn->setObjectName(QStringLiteral("cashIn"));
    m_cashOut = new QPushButton(QStringLiteral("Cash Out"), page);
    m_cashOut->setObjectName(QStringLiteral("cashOut"));
    types->addWidget(m_cashIn);
    types->addWidget(m_cashOut);
    body->addLayout(types);
    // "1" stands for cash in and "2" for cash out, in setEntryType as well as in the value that is
    // sent.
    connect(m_cashIn, &QPushButton::clicked, this, [this] { setEntryType(QStringLiteral("1")); });
    connect(m_cashOut, &QPushButton::clicked, this, [this] { setEntryType(QStringLiteral("2")); });

    auto *when = new QHBoxLayout;
    m_dateButton = core::ui::entry::boxButton(QStringLiteral("dateRow"), page);
    m_dateButton->setIcon(
        core::ui::icon(QStringLiteral("assets/images/calendar.png"), core::ui::colour(core::ui::Colour::Teal)));
    m_dateButton->setToolTip(QStringLiteral("Date"));
    m_timeButton = core::ui::entry::boxButton(QStringLiteral("timeRow"), page);
    m_timeButton->setIcon(
        core::ui::icon(QStringLiteral("assets/images/clock_image.png"), core::ui::colour(core::ui::Colour::Teal)));
    m_timeButton->setToolTip(QStringLiteral("Time"));
    core::ui::showDropDownArrow(m_dateButton);
    core::ui::showDropDownArrow(m_timeButton);
    when->addWidget(m_dateButton, 1);
    when->addWidget(m_timeButton, 1);
    body->addLayout(when);
    connect(m_dateButton, &QPushButton::clicked, this, &BookEntryForm::pickDate);
    connect(m_timeButton, &QPushButton::clicked, this, &BookEntryForm::pickTime);

    auto *amountRow = new QHBoxLayout;
    // "Amount" and "Remarks" stand in rows of their own (the unit box, the counter) but are
    // captions as the fields' own are.
    amountRow->addWidget(core::ui::entry::label(QStringLiteral("Amount"), QStringLiteral("amountLabel"), page), 1);
    m_unit = core::ui::kindButton(core::ui::ButtonKind::Text, QString(), QStringLiteral("amountUnit"), page);
    // Until a unit is chosen, its placeholder stands in the hint's colour (property "placeholder").
    m_unit->setToolTip(text(row.unitPlaceholder));
    amountRow->addWidget(m_unit);
    body->addLayout(amountRow);
    m_amount = new core::ui::ErrorField(QStringLiteral("amount"), QString(), QStringLiteral("Enter Amount"),
                                        text(row.amountError), page);
    core::LineEditFilter::setMaxLength(m_amount->edit(), row.amountMaxLength);
    core::LineEditFilter::install(m_amount->edit(), core::SingleDotInputFormatter(text(row.amountPattern)));
    body->addWidget(m_amount);
    connect(m_amount->edit(), &QLineEdit::textChanged, this, [this](const QString &t) {
        // Typing anything but blanks clears the error, then the new form sets it again for a
        // trailing dot: "12" is fine, "12." is marked at once, "12.5" clears it. The order of the
        // two checks matters, as the first alone would accept "12.".
        if (!t.trimmed().isEmpty())
            m_amount->setError(false);
        if (!m_edit && !t.isEmpty() && t.endsWith(u'.'))
            m_amount->setError(true);
    });
    connect(m_unit, &QPushButton::clicked, this, [this] {
        core::openPicker(this, screens::AmountUnitListingActivity, screens::AmountUnitListingActivity.className(),
                         screens::AmountUnitListingArgs{m_start.bookMasterId}, [this](const QVariantMap &m) {
                             backToCashInForAmountUnit(m.value(QStringLiteral("name")).toString(),
                                                       m.value(QStringLiteral("unitId")).toString());
                         });
    });

    m_party = new core::ui::ChoiceField(QStringLiteral("party"), QStringLiteral("Party"),
                                        QStringLiteral("Party (Customer/Supplier)"), QString(), page);
    body->addWidget(m_party);
    // The party type is held beside the field and belongs to the picked party, so a change in the
    // field must drop it, or the old type would be sent with another party.
    connect(m_party, &core::ui::ChoiceField::changed, this, [this] { m_partyType.clear(); });
    connect(m_party, &core::ui::ChoiceField::opened, this, [this] {
        m_amount->edit()->clearFocus();
        core::openPicker(this, screens::ChoosePartyActivity, screens::ChoosePartyActivity.className(),
                         screens::ChoosePartyArgs{m_start.bookMasterId}, [this](const QVariantMap &m) {
                             backToSetPartyName(m.value(QStringLiteral("name")).toString(),
                                                m.value(QStringLiteral("partyId")).toString(),
                                                m.value(QStringLiteral("partyType")).toString());
                         });
    });

    auto *remarksRow = new QHBoxLayout;
    remarksRow->addWidget(core::ui::entry::label(QStringLiteral("Remarks"), QStringLiteral("remarksLabel"), page), 1);
    m_remarksCount = core::ui::entry::label(QString(), QStringLiteral("remarksCount"), page,
                                            core::ui::entry::LabelLook{.tone = core::ui::Tone::Hint});
    remarksRow->addWidget(m_remarksCount);
    body->addLayout(remarksRow);
    auto *remarksBox = new QHBoxLayout;
    m_remarks = new QLineEdit(page);
    m_remarks->setObjectName(QStringLiteral("remarks"));
    m_remarks->setPlaceholderText(text(row.remarksHint));
    core::ui::setFieldLook(m_remarks);
    core::LineEditFilter::install(m_remarks, core::InputFormatter::lengthLimit(kMaxRemarks));
    m_mic = new QToolButton(page);
    m_mic->setObjectName(QStringLiteral("microphone"));
    m_mic->setToolTip(QStringLiteral("Speak the remark"));
    m_mic->setCheckable(true);
    m_mic->setIcon(core::ui::entry::micIcon());
    m_mic->setIconSize(QSize(22, 22));
    // A round toggle: tinted, filled while it listens.
    m_mic->setProperty("roundToggle", true);
    remarksBox->addWidget(m_remarks, 1);
    remarksBox->addWidget(m_mic);
    body->addLayout(remarksBox);
    m_chips = new QWidget(page);
    m_chips->setObjectName(QStringLiteral("suggestions"));
    // The layout attaches itself to m_chips, so no pointer is kept; showSuggestions reaches it
    // through m_chips->layout().
    new core::ui::FlowLayout(m_chips);
    m_chips->hide();
    body->addWidget(m_chips);
    connect(m_remarks, &QLineEdit::textChanged, this, [this](const QString &t) {
        m_remarksCount->setText(QString::number(t.size()) + QStringLiteral("/50"));
        // The edit form shows its chips depending on whether the remark is empty, so each change
        // has to be looked at again. The new form's chips do not depend on the text.
        if (m_edit)
            showSuggestions();
    });
    // textEdited fires for the user's typing but not for setText, so tapping a chip or speaking a
    // remark starts no request. The request carries the book and not the typed text.
    connect(m_remarks, &QLineEdit::textEdited, this, [this] { callGetBookmarksRemarksApiFunction(); });
    // Lets eventFilter see the first press on the field, which is what brings out the chips in the
    // new form.
    m_remarks->installEventFilter(this);
    connect(m_mic, &QToolButton::clicked, this, &BookEntryForm::toggleListening);

    m_category = new core::ui::ChoiceField(QStringLiteral("category"), QStringLiteral("Category"),
                                           QStringLiteral("Category"), QString(), page);
    body->addWidget(m_category);
    connect(m_category, &core::ui::ChoiceField::opened, this, [this] {
        core::openPicker(this, screens::ChooseCategoryActivity, screens::ChooseCategoryActivity.className(),
                         screens::ChooseTagArgs{m_category->chosenId(), m_start.bookMasterId},
                         [this](const QVariantMap &m) {
                             addBackTheValue(m.value(QStringLiteral("name")).toString(),
                                             m.value(QStringLiteral("categoryId")).toString());
                         });
    });

    m_paymentMode = new core::ui::ChoiceField(QStringLiteral("paymentMode"), QStringLiteral("Payment Mode"),
                                              QStringLiteral("Select Payment Mode"), QString(), page);
    body->addWidget(m_paymentMode);
    // The payment id is kept apart from the field because the default mode sets an id without
    // showing a name. A change in the field therefore has to clear the id by hand.
    connect(m_paymentMode, &core::ui::ChoiceField::changed, this, [this] { m_paymentModeId.clear(); });
    connect(m_paymentMode, &core::ui::ChoiceField::opened, this, [this] {
        // The picker is given m_paymentModeId and not the field's own id, so a default that the
        // field does not show is passed along too.
        core::openPicker(this, screens::ChoosePaymentModesActivity, screens::ChoosePaymentModesActivity.className(),
                         screens::ChooseTagArgs{m_paymentModeId, m_start.bookMasterId}, [this](const QVariantMap &m) {
                             selectPaymentModeFromListing(m.value(QStringLiteral("name")).toString(),
                                                          m.value(QStringLiteral("paymentModeId")).toString());
                         });
    });
    body->addStretch();
}

// Stores the type and repaints both toggles from it. A value other than "1" or "2" is kept as it
// is and leaves both toggles off.
void BookEntryForm::setEntryType(const QString &type)
{
    m_entryType = type;
    const bool in = type == QLatin1String("1");
    core::ui::entry::styleToggle(m_cashIn, in, true);
    core::ui::entry::styleToggle(m_cashOut, type == QLatin1String("2"), false);
}

void BookEntryForm::setDate(const QDate &date)
{
    m_date = date;
    // An invalid day stays invalid in m_date and only the button shows today. dateTimeToSend makes
    // the same substitution, so the two must be changed together.
    const QDate shown = date.isValid() ? date : QDate::currentDate();
    m_dateButton->setText(english().toString(shown, QStringLiteral("dd/MM/yyyy")));
}

void BookEntryForm::setTime(const QTime &time, bool)
{
    m_time = time;
    // The wheel position moves along with the time, so the next opening starts from the last
    // confirmed choice.
    m_wheel = time;
    m_timeButton->setText(twelveHour(time));
}

void BookEntryForm::pickDate()
{
    m_amount->edit()->clearFocus();
    m_remarks->clearFocus();
    core::ui::DatePickerDialog::openAround(
        this, m_date.isValid() ? m_date : QDate::currentDate(), m_opened.date(), [this](const QDate &d) { setDate(d); },
        core::ui::DatePickerDialog::doneCancel());
}

void BookEntryForm::pickTime()
{
    core::ui::TimeWheelOptions options;
    if (!m_edit) {
        // The new entry's clock follows the wheels; the time sent changes only with "Done".
        options.onChanged = [self = QPointer<BookEntryForm>(this)](const QTime &t) {
            if (self)
                self->m_timeButton->setText(twelveHour(t));
        };
    }
    // The dialog's callbacks hold the form through a QPointer, so one that arrives after the form
    // is destroyed does nothing. setTime is reached from the confirming callback alone; turning
    // the wheels does not touch m_time.
    core::ui::TimeWheelDialog::open(
        this, m_wheel,
        [self = QPointer<BookEntryForm>(this)](const QTime &t) {
            if (self)
                self->setTime(t, true);
        },
        options);
}

// Joins day and time in 24-hour form, such as "2024-03-05 14:05:37". An invalid day becomes today,
// while an invalid time gives an empty text, which is why save() checks the time first.
QString BookEntryForm::dateTimeToSend() const
{
    if (!m_time.isValid())
        return QString();
    const QDate day = m_date.isValid() ? m_date : QDate::currentDate();
    return day.toString(QStringLiteral("yyyy-MM-dd")) + u' ' + m_time.toString(QStringLiteral("HH:mm:ss"));
}

// Blank text and a lone "." are refused in both forms. "12." is refused for a new entry and
// accepted in an edit, matching the error shown while typing. No value is checked here, so "0"
// passes.
bool BookEntryForm::amountRefused(const QString &typed) const
{
    const QString amount = typed.trimmed();
    if (amount.isEmpty() || amount == QLatin1String("."))
        return true;
    return !m_edit && amount.endsWith(u'.');
}

void BookEntryForm::save(bool createNew)
{
    // A press while another save holds the gate is ignored. From here on each early return must
    // release the gate, or the form could not save again; past the checks the gate is handed to
    // sendSave.
    if (!m_gate.tryEnter())
        return;
    if (amountRefused(m_amount->text())) {
        m_amount->setError(true);
        m_gate.release();
        return;
    }
    // A stored time that did not read: the time is what is missing, not the amount.
    if (!m_time.isValid()) {
        core::ui::showSnackbar(this, QStringLiteral("Please select a time"), core::Durations::snackbarShort,
                               core::ui::SnackbarStyle::Error);
        m_gate.release();
        return;
    }
    BookEntryValues v;
    v.datetime = dateTimeToSend();
    v.amount = m_amount->text().trimmed();
    v.partyType = m_partyType;
    v.remarks = m_remarks->text().trimmed();
    v.categoryId = m_category->chosenId();
    // This can be an id whose name is not on screen: the default from callGetDefaultPaymentModel
    // sets the id only.
    v.paymentMode = m_paymentModeId;
    v.entryType = m_entryType;
    v.partyId = m_party->chosenId();
    // The entry and tag ids come from the row the form was started with. A new entry has a
    // default-constructed row, so it names no existing entry.
    v.bookId = m_start.row.bookId;
    v.bookMasterId = m_start.bookMasterId;
    v.tagId = m_start.row.tagId;
    v.unitId = m_unitId;
    const core::Session session = core::Session::fromPreferences();
    if (m_edit) {
        core::sendSave<EditBookEntryResponseModel>(this, EditBookEntryRequestModel{session, v}.getMapData(), m_gate,
                                                   core::SaveLook::shared(), [this] {
                                                       // Copied out before closing, since closeSaved may
                                                       // destroy the form and m_start with it. Nothing
                                                       // after that call may use the form's members. The
                                                       // callback runs last, so the form is closed before
                                                       // the page under it is told.
                                                       const auto saved = m_start.saved;
                                                       core::closeSaved(this);
                                                       if (saved)
                                                           saved();
                                                   });
        return;
    }
    // Save is greyed while a save, its own or a create-new, is out; "Save & Create New" stays active.
    core::sendSave<BookEntryResponseModel>(this, BookEntryRequestModel{session, v}.getMapData(), m_gate,
                                           core::SaveLook::shared({m_save}), [this, createNew] {
                                               // A plain save ends the form; "Save & Create New"
                                               // keeps it open, emptied for the next entry.
                                               if (!createNew) {
                                                   core::closeSaved(this);
                                                   return;
                                               }
                                               clearForNextEntry();
                                               core::ui::showSnackbar(this,
                                                                      QStringLiteral("Book entry saved successfully."));
                                           });
}

// Empties what differs from entry to entry. Type, date and time are left alone, so several entries
// for the same day can follow one another. Emptying the amount does not raise its error, because
// the textChanged handler marks only a trailing dot.
void BookEntryForm::clearForNextEntry()
{
    m_amount->setText(QString());
    m_remarks->setText(QString());
    m_party->setChoice(QString(), QString());
    m_partyType.clear();
    m_category->setChoice(QString(), QString());
    m_paymentMode->setChoice(QString(), QString());
    m_paymentModeId.clear();
    backToCashInForAmountUnit(QString(), QString());
}

void BookEntryForm::backToSetPartyName(const QString &name, const QString &partyId, const QString &partyType)
{
    m_party->setChoice(name, partyId);
    // The field holds the name and the id but not the type, so the type is stored here for save().
    m_partyType = partyType;
    if (m_edit)
        m_amount->edit()->setFocus();
}

void BookEntryForm::addBackTheValue(const QString &name, const QString &categoryId)
{
    m_category->setChoice(name, categoryId);
}

void BookEntryForm::selectPaymentModeFromListing(const QString &name, const QString &paymentModeId)
{
    m_paymentMode->setChoice(name, paymentModeId);
    m_paymentModeId = paymentModeId;
    if (m_edit)
        m_amount->edit()->setFocus();
}

// The name decides what the button shows, while the id is stored as given. Empty texts reset the
// unit, which is how a new form starts and how it is cleared after a save.
void BookEntryForm::backToCashInForAmountUnit(const QString &name, const QString &unitId)
{
    m_unitId = unitId;
    const bool none = name.isEmpty();
    m_unit->setText(none ? text(rowOf(m_start.kind).unitPlaceholder) : core::buttonText(name));
    core::ui::setPlaceholderShown(m_unit, none);
}

void BookEntryForm::toggleListening()
{
    auto &speech = core::platform::speechInput();
    if (m_listening) {
        speech.stop();
        // Cleared straight after the stop, so words that still arrive are dropped by the result
        // handler.
        m_listening = false;
        m_mic->setChecked(false);
        return;
    }
    if (!speech.initialize()) {
        core::Log::print(QStringLiteral("Speech recognition not available"));
        // The click has already checked the button, since it is checkable, so it must be unchecked
        // again when listening cannot start.
        m_mic->setChecked(false);
        return;
    }
    m_listening = true;
    m_mic->setChecked(true);
    // The edit form empties the remark at once. The new form keeps the typed text until the first
    // result replaces it.
    if (m_edit)
        m_remarks->setText(QString());
    speech.listen(kListenFor, kPauseFor);
}

void BookEntryForm::callGetBookmarksRemarksApiFunction()
{
    core::Road<GetBookmarkRemarksResponseModel> road;
    // This runs on opening and again with each edit of the remark, so the loading callback is left
    // doing nothing.
    road.setLoading = [](bool) {};
    road.onSuccess = [this](const GetBookmarkRemarksResponseModel &m) {
        // The reply replaces the list, so repeated fetches do not pile up the same suggestions.
        m_suggestions.clear();
        for (const auto &r : m.rows)
            m_suggestions.append(r.remarks);
        showSuggestions();
    };
    core::send<GetBookmarkRemarksResponseModel>(
        this, core::Constant::usersEndpoint(),
        GetBookmarkRemarksRequestModel{core::Session::fromPreferences(), m_start.bookMasterId}.getMapData(), road);
}

void BookEntryForm::callGetDefaultPaymentModel()
{
    core::Road<GetDefaultPaymentModeResponseModel> road;
    road.onSuccess = [this](const GetDefaultPaymentModeResponseModel &m) {
        // The new entry takes the first default; the edit keeps the entry's mode.
        if (!m_edit && !m.rows.isEmpty() && m_paymentMode->chosenName().isEmpty() &&
            m_paymentModeId == QLatin1String("1"))
            m_paymentModeId = m.rows.first().paymentModeId;
    };
    core::send<GetDefaultPaymentModeResponseModel>(
        this, core::Constant::usersEndpoint(),
        GetDefaultPaymentModeRequestModel{core::Session::fromPreferences()}.getMapData(), road);
}

// Rebuilds the chips from m_suggestions each time and then decides whether to show them: in the
// edit form while the remark has text, in the new form once the field has been pressed. An empty
// list hides the row in both.
void BookEntryForm::showSuggestions()
{
    QLayout *chips = m_chips->layout();
    // The old chips go first, otherwise each call would add the whole list again under the same
    // object names.
    core::ui::clearLayout(chips);
    const bool shown = m_edit ? !m_remarks->text().isEmpty() : m_suggestionsShown;
    int i = 0;
    for (const QString &s : m_suggestions) {
        auto *chip = core::ui::kindButton(core::ui::ButtonKind::Chip, core::buttonText(s),
                                          QStringLiteral("chip_%1").arg(i), m_chips);
        // The chip's label passes through buttonText, so the lambda captures the plain suggestion
        // and puts that in the remark.
        connect(chip, &QPushButton::clicked, this, [this, s] { m_remarks->setText(s); });
        chips->addWidget(chip);
        ++i;
    }
    m_chips->setVisible(shown && !m_suggestions.isEmpty());
}

bool BookEntryForm::eventFilter(QObject *watched, QEvent *event)
{
    // Acts on the first press alone, as the flag is never set back, not even after "Save & Create
    // New". The event still goes to the base class, so the press reaches the field and places the
    // cursor as usual.
    if (watched == m_remarks && event->type() == QEvent::MouseButtonPress && !m_suggestionsShown) {
        m_suggestionsShown = true;
        showSuggestions();
    }
    return QWidget::eventFilter(watched, event);
}

// Starts the form for a new entry, leaving the row and the saved callback at their defaults. The
// form is created without a parent, so the caller has to pass it on to an owner.
BookEntryForm *CashInActivity(const QString &bookMasterId, std::function<void()> backToRefreshPage)
{
    BookEntryForm::Start s;
    s.kind = EntryFormKind::New;
    s.bookMasterId = bookMasterId;
    s.backToRefreshPage = std::move(backToRefreshPage);
    return new BookEntryForm(std::move(s));
}

BookEntryForm *EditBookingEntryActivity(const QList<GetBookingDataArrData> &rows, int index, const QString &timeText,
                                        const QString &bookMasterId, std::function<void()> saved)
{
    BookEntryForm::Start s;
    s.kind = EntryFormKind::Edit;
    s.bookMasterId = bookMasterId;
    s.saved = std::move(saved);
    // The form works on its own copy of the row, so the caller's list is not touched by editing.
    // An index out of range gives a default row instead of a crash.
    s.row = rows.value(index);
    s.timeText = timeText;
    // The unit is handed over in its own fields because the constructor reads the starting unit
    // from these and not from the row.
    s.unitName = s.row.unitName;
    s.unitId = s.row.unitId;
    return new BookEntryForm(std::move(s));
}

} // namespace books
