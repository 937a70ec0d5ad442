/*
 * Shows the form that adds a labour or edits one, and sends it as a single request. The
 * constructor builds the fields, binds the save keys and then fills in the given values. From
 * there the typed texts live in their edits, while the labour type and the two dates are members
 * that setLabourType and updateDates mirror on the screen. The button and the shortcut reach save
 * through saveLabour; save checks the input, gathers it and sends it under one gate, and the list
 * is told to refresh once the labour is saved.
 */
#include "labour/CreateLabourActivity.h"

#include "core/ui/theme/LookKinds.h"
#include "core/api/SaveRoad.h"
#include "core/keyboard/IntentMap.h"
#include "core/keyboard/NavigationStateManager.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/text/EcmaRegExp.h"
#include "core/text/InputFormatters.h"
#include "core/text/LineEditFilter.h"
#include "core/text/Util.h"
#include "core/text/DateText.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/dialogs/ChoiceAlert.h"
#include "core/ui/fields/ErrorTag.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/dialogs/DatePickerDialog.h"
#include "core/ui/fields/ErrorField.h"
#include "core/ui/buttons/Switch.h"
#include "core/ui/pages/SideDrawer.h"
#include "core/ui/pages/FormPage.h"
#include "labour/LabourManagementListActivity.h"
#include "labour/LabourUi.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace labour {

namespace {
const char *const kScreen = "CreateLabourActivity";
// The form in which a picked date is stored and then sent; a date nobody picks anew keeps the text
// it came with.
const QString kIso = QStringLiteral("yyyy-MM-dd");

} // namespace

LabourFormValues LabourFormValues::of(const GetAllLaboursDataArrData &row, const QString &editPermission)
{
    // Filled by position, so this order must follow the members of LabourFormValues; swapping two
    // texts would still compile.
    return {row.labourId, row.fullName,   row.mobile, row.fullAddress, row.joinDate,   row.releavingDate,
            row.isActive, row.labourType, row.salary, editPermission,  row.aadharCarNo};
}

LabourChecks LabourChecks::of(const QString &name, const QString &salary, const QString &mobile)
{
    // Matches "0" and "000", but neither the empty text nor "050".
    static const core::EcmaRegExp zeros(QStringLiteral("^0+$"));
    LabourChecks c;
    c.nameFails = name.trimmed().isEmpty();
    const QString s = salary.trimmed();
    c.salaryFails = s.isEmpty() || zeros.test(s);
    // The message is chosen even when the salary passes and counts only together with salaryFails:
    // "000" asks for a valid salary, an empty text for a salary.
    c.salaryMessage = zeros.test(s) ? QStringLiteral("Enter valid salary") : QStringLiteral("Enter salary");
    const QString m = mobile.trimmed();
    // The mobile number is optional: empty passes, and only a number that was typed has to be
    // valid.
    c.mobileFails = !m.isEmpty() && (zeros.test(m) || !core::Util::isMobileValid(m));
    return c;
}

QString formatDisplayDate(const QString &text)
{
    const QDate d = core::DateText::readServiceDate(text);
    if (d.isValid())
        return d.toString(QStringLiteral("dd-MM-yyyy"));
    // If the reader does not take 05-03-2024, its ten characters and dashes still let it through
    // unchanged.
    if (text.contains(u'-') && text.size() == 10)
        return text;
    return QStringLiteral("Invalid date");
}

QDate joinCalendarDate(const QString &text, const QDate &held)
{
    // With no date to go by, the caller's held date is the answer; text that does not split into
    // three parts at its dashes ends the same way.
    if (text.isEmpty())
        return held;
    const QStringList parts = text.split(u'-');
    if (parts.size() != 3)
        return held;
    QDate d;
    // The lengths of the parts tell the two forms apart: 05-03-2024 has 2, 2, 4 and is read day
    // first, while 2024-03-05 has 4, 2, 2 and goes to the service reader.
    if (parts.at(0).size() == 2 && parts.at(1).size() == 2 && parts.at(2).size() == 4)
        d = QDate::fromString(text, QStringLiteral("dd-MM-yyyy"));
    else
        d = core::DateText::readServiceDate(text);
    // Three parts that make no date, such as 31-02-2024, give today and not the held date.
    return d.isValid() ? d : QDate::currentDate();
}

// Only the exact mode "edit" makes this an edit; any other text adds a labour. m_now is taken
// once, so both calendars are given the same day however long the form stays open.
CreateLabourActivity::CreateLabourActivity(LabourManagementListActivity *list, const QString &mode,
                                           const LabourFormValues &values, QWidget *parent)
    : QWidget(parent)
    , m_list(list)
    , m_edit(mode == QLatin1String("edit"))
    , m_values(values)
    , m_now(QDate::currentDate())
    , m_joinInitial(m_now)
{
    setObjectName(QString::fromLatin1(kScreen));
    QVBoxLayout *column = nullptr;
    QHBoxLayout *bar =
        screenFrame(this, m_edit ? QStringLiteral("Edit Labour") : QStringLiteral("Add Labour"), &column);
    core::ui::addQuickActionsButton(this, bar, QString());

    QVBoxLayout *fields = core::ui::formBody(column, this, {16, 16, 16, 16}, 8);
    QWidget *page = fields->parentWidget();

    m_name = new core::ui::ErrorField(QStringLiteral("name"), QStringLiteral("Name"), QStringLiteral("Enter name"),
                                      QStringLiteral("Enter valid name"), page);
    core::LineEditFilter::setMaxLength(m_name->edit(), 50);
    fields->addWidget(m_name);
    m_salary = new core::ui::ErrorField(QStringLiteral("salary"), QStringLiteral("Salary"),
                                        QStringLiteral("Enter salary"), QStringLiteral("Enter salary"), page);
    m_salary->edit()->setInputMethodHints(Qt::ImhDigitsOnly);
    core::LineEditFilter::install(m_salary->edit(), core::InputFormatter::allow(QStringLiteral("[0-9]")),
                                  core::InputFormatter::lengthLimit(10));
    // A whole number: a typed point is refused and said, never dropped from among the digits.
    m_salary->setPointMessage(QStringLiteral("Enter valid salary"));
    fields->addWidget(m_salary);

    fields->addWidget(new QLabel(QStringLiteral("Labour type"), page));
    auto *types = core::ui::buttonRow({});
    m_daily = core::ui::choiceTile(QStringLiteral("Daily"), QStringLiteral("typeDaily"), page);
    m_monthly = core::ui::choiceTile(QStringLiteral("Monthly"), QStringLiteral("typeMonthly"), page);
    // The group makes the tiles exclude each other, which setLabourType relies on.
    auto *group = new QButtonGroup(this);
    for (QRadioButton *tile : {m_daily, m_monthly}) {
        group->addButton(tile);
        types->addWidget(tile, 1);
    }
    fields->addLayout(types);
    // clicked comes from the user and not from setChecked, so setLabourType can set the tiles
    // without being called again.
    connect(m_daily, &QRadioButton::clicked, this, [this] { setLabourType(QStringLiteral("0")); });
    connect(m_monthly, &QRadioButton::clicked, this, [this] { setLabourType(QStringLiteral("1")); });

    m_aadhaar = new core::ui::ErrorField(QStringLiteral("aadhaar"), QStringLiteral("Aadhaar Number"),
                                         QStringLiteral("Enter aadhaar number"),
                                         QStringLiteral("Enter valid aadhaar number"), page);
    core::LineEditFilter::setMaxLength(m_aadhaar->edit(), 12);
    m_aadhaar->edit()->setInputMethodHints(Qt::ImhDigitsOnly);
    fields->addWidget(m_aadhaar);
    m_mobile = new core::ui::ErrorField(QStringLiteral("mobile"), QStringLiteral("Mobile Number"),
                                        QStringLiteral("Enter mobile number"),
                                        QStringLiteral("Enter valid mobile number"), page);
    m_mobile->edit()->setInputMethodHints(Qt::ImhDigitsOnly);
    core::LineEditFilter::install(m_mobile->edit(),
                                  core::MobileNumberFormatter(core::MobileNumberFormatter::Variant::TenDigits));
    fields->addWidget(m_mobile);
    m_area = new core::ui::ErrorField(QStringLiteral("area"), QStringLiteral("Area/Locality"),
                                      QStringLiteral("Enter area/locality"), QString(), page);
    core::LineEditFilter::setMaxLength(m_area->edit(), 50);
    fields->addWidget(m_area);
    // The Aadhaar number's completion key moves on to the mobile number.
    connect(m_aadhaar->edit(), &QLineEdit::editingFinished, this, [this] {
        // editingFinished also comes when the field merely loses the focus, for example to a click
        // on another field. The test keeps that case from pulling the focus to the mobile number.
        if (m_aadhaar->edit()->hasFocus())
            m_mobile->edit()->setFocus();
    });

    fields->addWidget(new QLabel(QStringLiteral("Join Date"), page));
    // calendarBox is given the address of m_joinBox to fill in, so both boxes must be built before
    // updateDates first runs.
    fields->addWidget(calendarBox(QStringLiteral("joinDate"), &m_joinBox, page, [this] { openJoinDate(); }));
    fields->addWidget(new QLabel(QStringLiteral("Relieving Date"), page));
    fields->addWidget(
        calendarBox(QStringLiteral("relievingDate"), &m_relievingBox, page, [this] { openRelievingDate(); }));

    fields->addWidget(new QLabel(QStringLiteral("Active or not"), page));
    m_active = new core::ui::Switch(page);
    m_active->setObjectName(QStringLiteral("active"));
    m_active->setText(QStringLiteral("Active or not"));
    fields->addWidget(m_active);
    fields->addStretch(1);

    // Without the right there is no button, but the keys below are bound all the same, so save
    // asks canSave again.
    if (canSave()) {
        m_save =
            core::ui::kindButton(core::ui::ButtonKind::Bar, m_edit ? QStringLiteral("Update") : QStringLiteral("Save"),
                                 QStringLiteral("save"), this);
        connect(m_save, &QPushButton::clicked, this, &CreateLabourActivity::saveLabour);
        auto *foot = core::ui::buttonRow(QMargins(16, 8, 16, 8));
        foot->addWidget(m_save);
        column->addLayout(foot);
    }
    m_loader = core::ui::loaderOver(this);

    // The message tags stand over the fields' top right corners.
    for (core::ui::ErrorField *f : {m_name, m_salary, m_aadhaar, m_mobile, m_area})
        f->setTagPlacement(core::ui::TagPlacement::TopRight);
    // A field's error goes once it holds text again.
    for (core::ui::ErrorField *f : {m_name, m_mobile, m_salary}) {
        connect(f->edit(), &QLineEdit::textChanged, this, [f](const QString &t) {
            // Spaces alone leave the error standing. The text is not judged here: typing "000" as
            // the salary clears the error until the next save checks it.
            if (!t.trimmed().isEmpty())
                f->setError(false);
        });
    }

    auto &keys = core::ScreenShortcutHandler::forScreen(kScreen);
    keys.attach(this);
    keys.bind("saveLabour", this, [this] { saveLabour(); });
    // These intents call save directly and not through the guard in saveLabour; the gate inside
    // save still holds back a second request.
    core::bindIntents(this, kScreen, [this] { save(); });

    m_name->setText(values.fullName);
    m_mobile->setText(values.mobile);
    m_area->setText(values.fullAddress);
    m_aadhaar->setText(values.aadharCarNo);
    m_salary->setText(values.salary);
    // The dates are taken over as text without being parsed, so an edit that leaves them alone
    // sends them back as they came.
    m_joinDate = values.joinDate;
    m_releavingDate = values.releavingDate;
    // Anything but "0", the empty text included, counts as monthly, so one tile is chosen from the
    // start. The switch below is stricter and is on for "1" alone.
    setLabourType(values.labourType == QLatin1String("0") ? QStringLiteral("0") : QStringLiteral("1"));
    m_active->setChecked(values.isActive == QLatin1String("1"));
    updateDates();
    // Runs once control is back in the event loop, after setLabourType has cleared the focus. With
    // the edit as its context, the call is dropped if the field is gone by then.
    QTimer::singleShot(0, m_name->edit(), [e = m_name->edit()] { e->setFocus(); });
}

void CreateLabourActivity::setLabourType(const QString &type)
{
    m_labourType = type;
    // The checked button of an exclusive group can't be unchecked directly; the call that passes
    // true does the work. Going from daily to monthly, this line changes nothing and the next one
    // checks monthly, which unchecks daily.
    m_daily->setChecked(type == QLatin1String("0"));
    m_monthly->setChecked(type != QLatin1String("0"));
    // Choosing a type also ends typing in whichever field of the form had the focus.
    if (QWidget *f = focusWidget())
        f->clearFocus();
}

void CreateLabourActivity::updateDates()
{
    auto show = [](QLabel *box, const QString &text, const QString &hint, const QString &shown) {
        // For an empty date the hint wins, and whatever the caller made of the empty text is
        // thrown away.
        box->setText(text.isEmpty() ? hint : shown);
        core::ui::setTextKind(box, text.isEmpty() ? core::ui::TextKind::Placeholder : core::ui::TextKind::Plain);
    };
    show(m_joinBox, m_joinDate, QStringLiteral("Join date"), formatDisplayDate(m_joinDate));
    const QDate r = core::DateText::readServiceDate(m_releavingDate);
    // An unreadable relieving date is shown as its raw text, whereas the join date goes through
    // formatDisplayDate and may read "Invalid date".
    show(m_relievingBox, m_releavingDate, QStringLiteral("Relieving date"),
         r.isValid() ? r.toString(QStringLiteral("dd-MM-yyyy")) : m_releavingDate);
}

void CreateLabourActivity::openJoinDate()
{
    // m_joinInitial keeps the day the calendar last stood on, which is used again when the join
    // date is empty.
    m_joinInitial = joinCalendarDate(m_joinDate, m_joinInitial);
    core::ui::DatePickerDialog::openAround(this, m_joinInitial, m_now, [this](const QDate &d) {
        m_joinInitial = d;
        m_joinDate = d.toString(kIso);
        // The relieving date was accepted against the old join date and may now lie before the new
        // one: with 10 March held, moving the join date to 15 March would break the order. It has
        // to be picked again.
        m_releavingDate.clear();
        updateDates();
    });
}

bool CreateLabourActivity::acceptRelieving(const QDate &date)
{
    // A relieving date needs a readable join date on or before it.
    const QDate join = joinCalendarDate(m_joinDate, QDate());
    if (join.isValid() && date >= join)
        return true;
    core::ui::ChoiceAlert::inform(this, QStringLiteral("Invalid Date"),
                                  join.isValid() ? QStringLiteral("Relieving date cannot be before the joining date.")
                                                 : QStringLiteral("Select the join date first."));
    return false;
}

void CreateLabourActivity::openRelievingDate()
{
    const QDate held = core::DateText::readServiceDate(m_releavingDate);
    auto *dialog = core::ui::DatePickerDialog::openAround(this, held.isValid() ? held : QDate::currentDate(), m_now,
                                                          [this](const QDate &d) {
                                                              m_releavingDate = d.toString(kIso);
                                                              updateDates();
                                                          });
    // The pointer turns null if the form is destroyed while the dialog still exists; the answer is
    // then false and the form is not touched.
    dialog->setAccept(
        [self = QPointer<CreateLabourActivity>(this)](const QDate &d) { return self && self->acceptRelieving(d); });
}

void CreateLabourActivity::saveLabour()
{
    core::ScreenShortcutHandler::forScreen(kScreen).guard().runAtOnce(QStringLiteral("saveLabour"), [this] { save(); });
}

void CreateLabourActivity::save()
{
    // The right is asked first: if the gate were entered before a refusal, this return would leave
    // it shut. The gate refuses while an earlier save is still under way.
    if (!canSave() || !m_gate.tryEnter())
        return;
    const LabourChecks checks = LabourChecks::of(m_name->text(), m_salary->text(), m_mobile->text());
    m_name->setError(checks.nameFails);
    // The salary has two possible messages, so the fitting one is put in before the error is
    // switched on.
    m_salary->setMessage(checks.salaryMessage);
    m_salary->setError(checks.salaryFails);
    m_mobile->setError(checks.mobileFails);
    if (!checks.ok()) {
        // The gate was entered above and no request will open it again, so leaving without this
        // would block every later save.
        m_gate.release();
        return;
    }
    // The typed texts are trimmed just as LabourChecks trims them, so what is sent is what was
    // checked. The order must follow the members of LabourFields.
    const LabourFields fields{m_name->text().trimmed(),
                              m_labourType,
                              m_mobile->text().trimmed(),
                              m_area->text().trimmed(),
                              m_joinDate,
                              m_releavingDate,
                              m_active->isChecked() ? QStringLiteral("1") : QStringLiteral("0"),
                              m_salary->text().trimmed(),
                              m_aadhaar->text().trimmed()};
    const core::Session session = core::Session::fromPreferences();
    // The button rests while the request is on its way.
    const core::SaveLook look = core::SaveLook::own(m_loader, {m_save});
    // The callback holds the list itself and not this form, which is being closed, and does
    // nothing when there is no list.
    const auto saved = core::closing(this, [list = m_list] {
        if (list)
            list->backToRefresh();
    });
    // An edit differs from a new labour by its request and reply types and by the labourId it was
    // opened with. On both paths the gate is handed on still entered, since save does not release
    // it after the checks pass.
    if (m_edit)
        core::sendSave<EditLabourResponseModel>(
            this, EditLabourRequestModel{session, fields, m_values.labourId}.getMapData(), m_gate, look, saved);
    else
        core::sendSave<CreateLabourResponseModel>(this, CreateLabourRequestModel{session, fields}.getMapData(), m_gate,
                                                  look, saved);
}

} // namespace labour
