/*
 * Lets the user choose a start and an end date and hands them to the opener's callback as texts.
 * The two date members hold the state: the calendar's callback writes them and refreshFields shows
 * them. Save and reset share finish, which runs under the shortcut handler's guard, calls the
 * opener and then closes, while Enter closes first and calls the opener afterwards. The buttons,
 * the keys and the cross all end in closeDialog, whose flag makes later attempts do nothing.
 */
#include "shell/HomeFilterDialog.h"

#include "core/ui/theme/Theme.h"
#include "core/ui/theme/LookKinds.h"
#include "core/ui/theme/FieldLook.h"
#include "core/keyboard/IntentMap.h"
#include "core/keyboard/NavigationStateManager.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/nav/Navigator.h"
#include "core/nav/PopupFrame.h"
#include "core/text/DateText.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/dialogs/DatePickerDialog.h"
#include "core/ui/dialogs/DialogCard.h"
#include "core/ui/buttons/SingleTap.h"
#include "shell/HomeIcons.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace shell {

namespace {
const char *const kScreen = "HomeFilterDialog";

// The key bindings and finish both fetch the handler here by the same screen name, so the guard
// used by finish belongs to the handler that holds the shortcuts.
core::ScreenShortcutHandler &keys()
{
    return core::ScreenShortcutHandler::forScreen(kScreen);
}
} // namespace

HomeFilterDialog::HomeFilterDialog(HomeFilterDialogInterface opener, const QString &date, const QString &endDate,
                                   QWidget *parent)
    : QWidget(parent)
    , m_opener(std::move(opener))
    , m_createdAt(QDateTime::currentDateTime())
{
    setObjectName(QString::fromLatin1(kScreen));
    setFocusPolicy(Qt::StrongFocus);
    // A card half the window wide; its content decides its height.
    core::PopupFrame::setWindowShare(this, 0.5, 0);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 16);
    column->setSpacing(10);

    // The title row: "Filter" at the left, the cross at the right.
    QToolButton *closeIcon =
        core::ui::dialogHeader(this, column, QStringLiteral("Filter"), core::ui::DialogKind::Filter);
    closeIcon->setObjectName(QStringLiteral("closeFilter"));
    closeIcon->setFocusPolicy(Qt::NoFocus);

    m_startField = dateField(QStringLiteral("Select Date"), QStringLiteral("startDate"), &m_startText);
    column->addWidget(m_startField);
    m_endField = dateField(QStringLiteral("End Date"), QStringLiteral("endDate"), &m_endText);
    column->addWidget(m_endField);

    // Button bar
    auto *buttons = new QHBoxLayout;
    auto *reset = core::ui::kindButton(core::ui::ButtonKind::Outlined, QStringLiteral("Reset"),
                                       QStringLiteral("resetButton"), this);
    auto *save =
        core::ui::kindButton(core::ui::ButtonKind::Bar, QStringLiteral("SAVE"), QStringLiteral("saveButton"), this);
    // The buttons refuse focus, so a click on them leaves the keyboard with the dialog.
    for (QPushButton *b : {reset, save})
        b->setFocusPolicy(Qt::NoFocus);
    buttons->addWidget(reset);
    buttons->addStretch(1);
    buttons->addWidget(save);
    column->addLayout(buttons);

    connect(closeIcon, &QToolButton::clicked, this, &HomeFilterDialog::closeDialog);
    // The buttons and the date fields act on a single tap; a double tap does nothing. The keys
    // act at once.
    core::ui::onSingleTap(reset, this, [this] { resetFilter(); });
    core::ui::onSingleTap(save, this, [this] { saveFilter(); });
    // singleTaps returns a function that eventFilter calls for each release on the field. The
    // action checks m_closed because the dialog can have closed by the time the tap is acted on.
    m_startTaps = core::ui::singleTaps(this, this, [this] {
        if (!m_closed)
            openCalendar(&m_startDate);
    });
    m_endTaps = core::ui::singleTaps(this, this, [this] {
        if (!m_closed)
            openCalendar(&m_endDate);
    });

    // Enter closes first and then hands the dates back, without the guard.
    core::bindIntent(this, core::Intent::SaveIntent, [this] {
        if (m_closed)
            return;
        // The dates and the opener are copied before closing, so the call after closeDialog does
        // not read the dialog's members.
        const QString start = m_startDate;
        const QString end = m_endDate;
        HomeFilterDialogInterface opener = m_opener;
        closeDialog();
        if (opener)
            opener(start, end);
    });

    core::ScreenShortcutHandler &k = keys();
    k.attach(this);
    k.bind("saveFilter", this, [this] { saveFilter(); });
    k.bind("resetFilter", this, [this] { resetFilter(); });

    m_startDate = date;
    m_endDate = endDate;
    refreshFields();
}

// Builds a caption over a framed box and hands the box's label back through `text`, so that
// refreshFields can write to it later. `name` is the stem of the object names: "startDate" gives
// "startDateField" and "startDateText".
QWidget *HomeFilterDialog::dateField(const QString &label, const QString &name, QLabel **text)
{
    auto *field = new QWidget(this);
    field->setObjectName(name + QStringLiteral("Field"));
    field->setCursor(Qt::PointingHandCursor);
    auto *column = new QVBoxLayout(field);
    column->setContentsMargins(0, 0, 0, 0);
    auto *caption = new QLabel(label, field);
    column->addWidget(caption);
    auto *box = new QFrame(field);
    core::ui::setFieldBoxLook(box);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(10, 0, 8, 0);
    *text = new QLabel(box);
    (*text)->setObjectName(name + QStringLiteral("Text"));
    auto *icon = new QLabel(box);
    icon->setPixmap(
        HomeIcons::icon(HomeIcons::Kind::Calendar, core::ui::colour(core::ui::Colour::Icon)).pixmap(20, 20));
    row->addWidget(*text, 1);
    row->addWidget(icon);
    column->addWidget(box);
    // A release goes first to the part under the pointer, so the filter sits on the field and on
    // its four parts; a tap anywhere in the field then counts.
    for (QWidget *w : {static_cast<QWidget *>(field), static_cast<QWidget *>(caption), static_cast<QWidget *>(box),
                       static_cast<QWidget *>(*text), static_cast<QWidget *>(icon)})
        w->installEventFilter(this);
    return field;
}

void HomeFilterDialog::refreshFields()
{
    auto show = [](QLabel *label, const QString &date, const QString &placeholder) {
        // When no text comes back for the date, the placeholder is shown in its own look, so the
        // label is not left blank.
        const QString shown = core::DateText::showServiceDate(date);
        label->setText(shown.isEmpty() ? placeholder : shown);
        core::ui::setTextKind(label, shown.isEmpty() ? core::ui::TextKind::Placeholder : core::ui::TextKind::Plain);
    };
    show(m_startText, m_startDate, QStringLiteral("Select Date"));
    show(m_endText, m_endDate, QStringLiteral("Select End Date"));
}

// `date` points at m_startDate or m_endDate, and the choice is written back through that pointer.
// The callback holds the pointer and `this`, so it must not run after the dialog is gone.
void HomeFilterDialog::openCalendar(QString *date)
{
    // The calendar offers nothing before the start of its range, so a date in the past of the
    // range cannot be confirmed.
    const QDate initial = core::DateText::readServiceDate(*date);
    // The range is centred on the creation date, not on the chosen date, so both fields offer the
    // same span however often the calendar is opened.
    core::ui::DatePickerDialog::openAround(this, initial, m_createdAt.date(), [this, date](const QDate &d) {
        *date = core::DateText::toServiceText(d);
        refreshFields();
    });
}

void HomeFilterDialog::saveFilter()
{
    finish(QStringLiteral("save"), "Navigation to save blocked", m_startDate, m_endDate);
}

void HomeFilterDialog::resetFilter()
{
    finish(QStringLiteral("reset"), "Navigation to reset blocked", QString(), QString());
}

// Save and reset differ only in the action name, the log line and the dates, so both run here.
// When the guard refuses the action, nothing is handed back, the dialog stays open and only the
// log line is written.
void HomeFilterDialog::finish(const QString &action, const char *blockedLine, const QString &start, const QString &end)
{
    if (m_closed)
        return;
    const bool ran = keys().guard().run(action, [&](core::GuardRelease release) {
        HomeFilterDialogInterface opener = m_opener;
        if (opener)
            opener(start, end);
        closeDialog();
        // Released last, so the action counts as under way until the opener has been called and
        // the dialog closed.
        release.release();
    });
    if (!ran)
        qDebug("%s", blockedLine);
}

void HomeFilterDialog::closeDialog()
{
    if (m_closed)
        return;
    // Set before the navigator is asked to close, so whatever the closing sets off already finds
    // the dialog closed.
    m_closed = true;
    if (auto *nav = core::Navigator::of(this))
        nav->close(this);
}

void HomeFilterDialog::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The dialog itself takes the focus at each show, since its buttons do not accept it.
    setFocus(Qt::OtherFocusReason);
}

bool HomeFilterDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton &&
        !m_closed) {
        auto *w = qobject_cast<QWidget *>(watched);
        // isAncestorOf is false for the field itself, hence the separate comparison. Returning
        // true consumes the release, so one tap is not counted again by a parent that is also
        // watched.
        if (w && (w == m_startField || m_startField->isAncestorOf(w))) {
            m_startTaps();
            return true;
        }
        if (w && (w == m_endField || m_endField->isAncestorOf(w))) {
            m_endTaps();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace shell
