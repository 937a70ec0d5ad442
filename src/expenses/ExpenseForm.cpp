/*
 * Builds one form for adding and for editing an expense, with a small table choosing the titles,
 * the shortcut name and the checks. The constructor lays out the fields, connects their signals
 * and only then writes the opening values, so the counter and the error texts follow through the
 * same handlers. Typing and the pickers merely change fields and members; save() checks them,
 * enters the gate and posts. An accepted answer ends in onAccepted(), which closes the form with a
 * result that tells the listing whether to reload.
 */
#include "expenses/ExpenseForm.h"

#include "core/platform/ImagePickerDialog.h"
#include "core/platform/ImagePickerHandler.h"
#include "core/ui/pages/TopBar.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/theme/FieldLook.h"
#include "core/ui/pages/SideDrawer.h"
#include "core/api/Constant.h"
#include "core/api/SaveRoad.h"
#include "core/keyboard/IntentMap.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/text/InputFormatters.h"
#include "core/text/LineEditFilter.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/dialogs/DatePickerDialog.h"
#include "core/ui/fields/ErrorField.h"
#include "core/ui/pages/FormPage.h"
#include "expenses/GetAllExpenses.h"

#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace expenses {

namespace {

// Limits the edit and also forms the right half of the counter, so five typed characters show as
// "5/50".
constexpr int kRemarksMax = 50;

// What differs between the two kinds as plain data; the constructor and updateRemarksMessage()
// read it through table().
struct KindTable
{
    // Used three times: as the widget's object name, for the shortcut handler and for the intents.
    const char *screen;
    const char *title;
    const char *button;
    // The name under which Ctrl+S is bound, and only when there is a save button.
    const char *saveMethod;
    int nameErrorAbove; // the remarks text longer than this says "Please add name"
    bool checkAmountOnBlur;
};

// The rows are static, so the returned reference stays valid after the call.
const KindTable &table(ExpenseForm::Kind kind)
{
    static const KindTable add{"AddExpenseActivity", "Add Expense", "Save", "saveExpense", 4, true};
    static const KindTable edit{"EditExpenseActivity", "Edit Expense", "Update", "updateExpense", 1, false};
    return kind == ExpenseForm::Kind::Add ? add : edit;
}

// The first ten characters are tried first, so "2024-03-05 00:00:00.000" reads by its
// "2024-03-05". Only when they are no date is the whole text tried as an ISO date-time. The result
// is invalid when neither reads, and the caller has to test for that.
QDate readDate(const QString &text)
{
    QDate d = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid())
        d = QDateTime::fromString(text, Qt::ISODateWithMs).date();
    return d;
}

} // namespace

// The opener may be null, as it is for the edit form, and is held in a QPointer because the
// listing can close before the form does.
ExpenseForm::ExpenseForm(Kind kind, GetAllExpenses *opener, const Values &values, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_opener(opener)
    , m_values(values)
    , m_now(QDateTime::currentDateTime())
{
    const KindTable &k = table(kind);
    setObjectName(QString::fromLatin1(k.screen));
    core::ui::setGround(this, core::ui::Ground::Surface);

    QVBoxLayout *column = nullptr;
    QHBoxLayout *bar = core::ui::bandTop(this, QString::fromLatin1(k.title), &column);
    core::ui::addQuickActionsButton(this, bar, QString());

    QVBoxLayout *fields = core::ui::formBody(column, this, {16, 16, 16, 16}, 8);
    QWidget *page = fields->parentWidget();

    // 1. Date.
    fields->addWidget(new QLabel(QStringLiteral("Date"), page));
    auto *dateRow = new QWidget(page);
    dateRow->setObjectName(QStringLiteral("dateRow"));
    core::ui::setFieldBoxLook(dateRow);
    dateRow->setCursor(Qt::PointingHandCursor);
    auto *dateLine = new QHBoxLayout(dateRow);
    dateLine->setContentsMargins(8, 4, 8, 4);
    m_dateBox = new QLabel(dateRow);
    m_dateBox->setObjectName(QStringLiteral("dateBox"));
    dateLine->addWidget(m_dateBox, 1);
    auto *calendar =
        core::ui::iconToolButton(QStringLiteral("calendar_today"), QStringLiteral("Pick date"),
                                 QStringLiteral("dateIcon"), dateRow, core::ui::colour(core::ui::Colour::Band));
    connect(calendar, &QToolButton::clicked, this, &ExpenseForm::openDatePicker);
    dateLine->addWidget(calendar);
    // A plain widget has no clicked signal, so eventFilter() turns a mouse release on the row into
    // opening the picker; the calendar button has its own connection.
    dateRow->installEventFilter(this);
    fields->addWidget(dateRow);

    // 2. Remarks, with its counter at the right end of the label row.
    auto *remarksHead = new QHBoxLayout;
    remarksHead->addWidget(new QLabel(QStringLiteral("Remarks"), page));
    remarksHead->addStretch(1);
    m_counter = new QLabel(page);
    m_counter->setObjectName(QStringLiteral("remarksCounter"));
    remarksHead->addWidget(m_counter);
    fields->addLayout(remarksHead);
    m_remarks = new core::ui::ErrorField(QStringLiteral("remarks"), QString(), QStringLiteral("Add remarks"),
                                         QStringLiteral("Please add valid remarks"), page);
    m_remarks->setObjectName(QStringLiteral("remarksBox"));
    core::LineEditFilter::setMaxLength(m_remarks->edit(), kRemarksMax);
    fields->addWidget(m_remarks);

    // 3. Amount.
    m_amount = new core::ui::ErrorField(QStringLiteral("amount"), QStringLiteral("Amount"),
                                        QStringLiteral("Add amount"), QStringLiteral("Please add amount"), page);
    m_amount->setObjectName(QStringLiteral("amountBox"));
    m_amount->edit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // Both forms take eight whole digits and two decimals as typed; a stored amount longer than
    // that is shown and sent back whole.
    core::LineEditFilter::install(
        m_amount->edit(), core::SingleDigitFormatter(core::SingleDigitFormatter::Variant::EightDigitsNoLeadingZero));
    fields->addWidget(m_amount);

    // The add form picks the bill that goes up once the expense is saved.
    if (kind == Kind::Add) {
        auto *billRow = new QHBoxLayout;
        auto *attach = core::ui::kindButton(core::ui::ButtonKind::Outlined, QStringLiteral("Attach bill"),
                                            QStringLiteral("attachBill"), page);
        billRow->addWidget(attach);
        m_billName = new QLabel(page);
        m_billName->setObjectName(QStringLiteral("billName"));
        m_billName->setWordWrap(true);
        billRow->addWidget(m_billName, 1);
        fields->addLayout(billRow);
        // The chosen file comes back through userImage(), which keeps the path for the upload
        // after the save.
        auto *picker = new core::ImagePickerHandler(this, this);
        picker->init(this);
        connect(attach, &QPushButton::clicked, this, [picker] { picker->showSheet(); });
    }

    // 4. Save / Update: the edit form shows it only with the edit flag "0".
    if (kind == Kind::Add || m_values.editFlag == QLatin1String("0")) {
        // The button doubles as the right to save: canSave() tests this pointer, which stays null
        // on an edit form whose flag is not "0".
        m_save = core::ui::kindButton(core::ui::ButtonKind::Bar, QString::fromLatin1(k.button), QStringLiteral("save"),
                                      page);
        core::ui::setFamily(m_save, core::ui::Colour::Band);
        // Focus is dropped first, so on the add form an amount edit that still holds it gets its
        // blur check before save() runs. focusWidget() may be null, hence the test.
        connect(m_save, &QPushButton::clicked, this, [this] {
            if (QWidget *f = focusWidget())
                f->clearFocus();
            save();
        });
        fields->addWidget(m_save);
    }
    fields->addStretch(1);
    m_loader = core::ui::loaderOver(this);

    // Texts and their error flags.
    connect(m_remarks->edit(), &QLineEdit::textChanged, this, [this](const QString &t) {
        // Blank text leaves the error as it is; the first visible character clears it. The counter
        // below counts the untrimmed text, so two spaces and "ab" show as "4/50" although save()
        // sends only "ab".
        if (!t.trimmed().isEmpty())
            m_remarks->setError(false);
        updateRemarksMessage();
        m_counter->setText(QStringLiteral("%1/%2").arg(t.size()).arg(kRemarksMax));
    });
    connect(m_amount->edit(), &QLineEdit::textChanged, this, [this](const QString &t) {
        if (!t.trimmed().isEmpty())
            m_amount->setError(false);
    });
    // Only the add form watches its amount edit, so on the edit form the FocusOut branch of
    // eventFilter() is not reached.
    if (k.checkAmountOnBlur) {
        connect(m_amount->edit(), &QLineEdit::returnPressed, this, &ExpenseForm::checkAmount);
        m_amount->edit()->installEventFilter(this);
    }

    // Keys: Ctrl+S through the guard, Enter straight to the save; both only where it may save.
    auto &keys = core::ScreenShortcutHandler::forScreen(k.screen);
    keys.attach(this);
    if (canSave())
        keys.bind(k.saveMethod, this, [this] { save(); });
    // Bound without asking canSave(), because save() itself returns at once when there is no
    // button.
    core::bindIntents(this, k.screen, [this] { save(); });

    // The values at open.
    if (kind == Kind::Edit) {
        // Set after the connections above, so the texts pass through the textChanged handlers.
        m_remarks->setText(m_values.name);
        m_amount->setText(m_values.amount);
        // The row's date text is kept as it came and sent back unchanged unless a new date is
        // picked; m_expenseDate only serves the box and the picker.
        m_storedDate = m_values.expenseDate;
        const QDate d = readDate(m_storedDate);
        // An empty or unreadable stored date shows as today and makes the picker start there.
        m_expenseDate = d.isValid() ? d : QDate::currentDate();
    } else {
        // m_storedDate stays empty here, which is what makes sentDate() fall back to today.
        m_expenseDate = QDate::currentDate();
    }
    // Written by hand because an untouched add form has emitted no textChanged; it starts at
    // "0/50".
    m_counter->setText(QStringLiteral("%1/%2").arg(m_remarks->text().size()).arg(kRemarksMax));
    updateRemarksMessage();
    updateDateBox();
    if (kind == Kind::Add)
        m_remarks->edit()->setFocus();
    // Runs once control is back in the event loop. The edit is the timer's context, so the call is
    // dropped if the edit is gone by then.
    QTimer::singleShot(0, m_remarks->edit(), [e = m_remarks->edit()] { e->setFocus(); });
}

// Looks at whether the button exists, not whether it is enabled, so the answer is fixed once the
// constructor is done.
bool ExpenseForm::canSave() const
{
    return m_save != nullptr;
}

// On 5 March 2024 an add form without a pick gives "2024-03-05 00:00:00.000", and after picking
// that day "2024-03-05". An edit form without a pick gives the row's own text. Today is read at
// the moment of the call.
QString ExpenseForm::sentDate() const
{
    return m_storedDate.isEmpty() ? midnightText(QDate::currentDate()) : m_storedDate;
}

// Chooses only the wording; setError() decides whether an error stands. On the add form four
// characters give the "valid remarks" text and five give "Please add name"; on the edit form the
// change comes between one and two. Spaces count, as the text is not trimmed here.
void ExpenseForm::updateRemarksMessage()
{
    const int above = table(m_kind).nameErrorAbove;
    m_remarks->setMessage(m_remarks->text().size() > above ? QStringLiteral("Please add name")
                                                           : QStringLiteral("Please add valid remarks"));
}

void ExpenseForm::updateDateBox()
{
    m_dateBox->setText(m_expenseDate.toString(QStringLiteral("dd-MM-yyyy")));
}

// Only raises the error; clearing it is left to the textChanged handler. It tests the raw text,
// while save() trims before testing.
void ExpenseForm::checkAmount()
{
    if (m_amount->text().isEmpty())
        m_amount->setError(true);
}

bool ExpenseForm::eventFilter(QObject *watched, QEvent *event)
{
    // Falls through to the base class afterwards, so the edit still handles its own loss of focus.
    if (watched == m_amount->edit() && event->type() == QEvent::FocusOut)
        checkAmount();
    // The row is not a member, so it is recognised by its object name: renaming it in the
    // constructor would stop it from opening the picker.
    if (watched->objectName() == QLatin1String("dateRow") && event->type() == QEvent::MouseButtonRelease) {
        openDatePicker();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// m_now was taken when the form was built, so each opening of the picker passes the same day as
// its reference, even past midnight.
void ExpenseForm::openDatePicker()
{
    core::ui::DatePickerDialog::openAround(this, m_expenseDate, m_now.date(), [this](const QDate &d) { pickDate(d); });
}

void ExpenseForm::pickDate(const QDate &date)
{
    // An invalid date keeps the earlier pick; otherwise both members change together, so the box
    // and the sent text name the same day.
    if (!date.isValid())
        return;
    m_expenseDate = date;
    m_storedDate = date.toString(QStringLiteral("yyyy-MM-dd"));
    updateDateBox();
}

// The full path is kept for the upload and only the file name is shown. A second pick replaces the
// first. The edit form has no name label, hence the null test.
void ExpenseForm::userImage(const QString &file)
{
    m_billImage = file;
    if (m_billName)
        m_billName->setText(QFileInfo(file).fileName());
}

// Reads the fields, marks what is blank, enters the gate and posts the request of its kind. A call
// during a running save, or on a form that may not save, returns before anything is read or
// marked.
void ExpenseForm::save()
{
    if (!canSave() || m_gate.busy())
        return;
    const core::Session session = core::Session::fromPreferences();
    const QString pushKey = core::AppPreferences::getPushKey();
    const QString remarks = m_remarks->text().trimmed();
    const QString amount = m_amount->text();
    // Both fields are tested before returning, so remarks and amount can show their errors at the
    // same time.
    bool ok = true;
    if (remarks.isEmpty()) {
        updateRemarksMessage();
        m_remarks->setError(true);
        ok = false;
    }
    if (amount.trimmed().isEmpty()) {
        m_amount->setError(true);
        ok = false;
    }
    // The gate is entered only after the checks pass; entering it earlier would leave it held by a
    // save that was never sent.
    if (!ok || !m_gate.tryEnter())
        return;
    const core::SaveLook look = core::SaveLook::own(m_loader, {m_save});
    if (m_kind == Kind::Add) {
        AddExpenseRequestModel model{session, pushKey, remarks, sentDate(), amount};
        auto road = core::saveRoad<AddExpenseResponseModel>(
            m_gate, look, [this](const AddExpenseResponseModel &m) { onAccepted(m.expenseId); });
        // Closed before the answer: the window, which outlives the form and the listing's tab,
        // uploads the bill of the saved entry, whatever is on screen by then.
        road.onLateSuccess = [window = QPointer<QWidget>(core::Navigator::of(this)),
                              bill = m_billImage](const AddExpenseResponseModel &m) {
            // Without a window there is nothing to own the upload, and without an image or an id
            // there is nothing to upload or to attach it to.
            if (!window || bill.isEmpty() || m.expenseId.isEmpty())
                return;
            GetAllExpenses::uploadBill(window, m.expenseId, bill, [] { core::road::savedAfterClose(); });
        };
        core::send<AddExpenseResponseModel>(this, core::Constant::usersEndpoint(), model.getMapData(), road);
    } else {
        // The edit answer supplies no id to use, so onAccepted() gets an empty one and takes the
        // plain close with true.
        EditExpenseRequestModel model{session, pushKey, remarks, sentDate(), amount, m_values.expenseId};
        core::sendSave<EditExpenseResponseModel>(this, model.getMapData(), m_gate, look,
                                                 [this] { onAccepted(QString()); });
    }
}

// With a picked bill and a returned id, the upload is handed over before the form closes, to the
// listing if it still exists, else to the navigator. The form then closes with false, because the
// listing reloads by itself after the upload and true would reload it already now. Any other save
// closes with true.
void ExpenseForm::onAccepted(const QString &expenseId)
{
    if (m_save)
        m_save->setEnabled(false);
    core::Navigator *nav = core::Navigator::of(this);
    if (m_kind == Kind::Add && !m_billImage.isEmpty() && !expenseId.isEmpty()) {
        if (m_opener)
            m_opener->uploadImageToExpensePage(expenseId, m_billImage);
        else if (nav)
            GetAllExpenses::uploadBill(nav, expenseId, m_billImage, [] { core::road::savedAfterClose(); });
        if (nav)
            nav->close(this, false);
        return;
    }
    if (nav)
        nav->close(this, true);
}

// The values are left at their defaults, as the add branch of the constructor fills nothing from
// them.
AddExpenseActivity::AddExpenseActivity(GetAllExpenses *opener, QWidget *parent)
    : ExpenseForm(Kind::Add, opener, {}, parent)
{}

// The braces fill Values by position, and its members are all strings, so a swapped pair would
// still compile. No opener is passed, because this form has no bill to hand over.
EditExpenseActivity::EditExpenseActivity(const EditExpenseArgs &args, QWidget *parent)
    : ExpenseForm(Kind::Edit, nullptr,
                  {args.expense.expenseId, args.expense.name, args.expense.descriptions, args.expense.amount,
                   args.expense.expenseDate, args.rights.row.editPermission},
                  parent)
{}

} // namespace expenses
