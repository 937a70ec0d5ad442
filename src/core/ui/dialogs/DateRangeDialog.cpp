/*
 * Lets the user choose a start and an end day on one calendar. m_editingEnd says which of the two
 * a click changes; pick() applies the click, and refresh() redraws the title, boxes and calendar
 * from the members, so a change to these must be followed by refresh(). apply() and cancel() both
 * leave through close(), and only apply() hands the range to the callback. A small alert card
 * reports an end picked before the start.
 */
#include "core/ui/dialogs/DateRangeDialog.h"
#include "core/ui/dialogs/DialogCard.h"

#include "core/keyboard/IntentMap.h"
#include "core/nav/Navigator.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/theme/BoldFont.h"
#include "core/ui/theme/CalendarLook.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/theme/LookKinds.h"
#include "core/ui/theme/Theme.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace core::ui {

namespace {

// "Invalid Date Selection": a title, a text and "OK".
class RangeAlert : public QWidget
{
public:
    // The alert only informs: it closes with no value and leaves the dates of the dialog beneath
    // it alone.
    RangeAlert()
    {
        setObjectName(QStringLiteral("rangeAlert"));
        setDialogKind(this, DialogKind::Alert);
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(24, 20, 24, 14);
        auto *title = new QLabel(QStringLiteral("Invalid Date Selection"), this);
        title->setObjectName(QStringLiteral("rangeAlertTitle"));
        setBoldFont(title, 1.2);
        auto *text = new QLabel(QStringLiteral("End date cannot be before start date."), this);
        text->setObjectName(QStringLiteral("rangeAlertText"));
        auto *ok = core::ui::kindButton(core::ui::ButtonKind::Text, QStringLiteral("OK"),
                                        QStringLiteral("rangeAlertOk"), this);
        column->addWidget(title);
        column->addWidget(text);
        column->addWidget(ok, 0, Qt::AlignRight);
        connect(ok, &QPushButton::clicked, this, &RangeAlert::closeAlert);
        bindIntent(this, Intent::SaveIntent, [this] { closeAlert(); });
    }

private:
    void closeAlert()
    {
        // The check makes a repeated press harmless once the navigator no longer holds the alert.
        if (auto *nav = Navigator::of(this); nav && nav->contains(this))
            nav->close(this);
    }
};

// Puts the label above the day, as "Start Date", a line break, then "05/03/2024" for 5 March 2024.
QString boxText(const QString &label, const QDate &day)
{
    return label + u'\n' + day.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

// A missing end is counted from the start: a start of 1 March alone gives an end of 8 March. The
// end's initialiser repeats the start's fallback to today instead of reading m_start, so it does
// not depend on the order of the members.
DateRangeDialog::DateRangeDialog(const QDate &start, const QDate &end, Applied onApplied, QWidget *parent,
                                 const QDate &first, const QDate &last)
    : QWidget(parent)
    , m_start(start.isValid() ? start : QDate::currentDate())
    , m_end(end.isValid() ? end : (start.isValid() ? start : QDate::currentDate()).addDays(7))
    , m_onApplied(std::move(onApplied))
    , m_title(new QLabel(this))
    , m_startBox(new QPushButton(this))
    , m_endBox(new QPushButton(this))
    , m_calendar(new QCalendarWidget(this))
    , m_apply(new QPushButton(QStringLiteral("Apply"), this))
{
    setObjectName(QStringLiteral("dateRangeDialog"));
    setDialogKind(this, DialogKind::Filter);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(18, 14, 18, 14);

    auto *head = new QHBoxLayout;
    m_title->setObjectName(QStringLiteral("rangeTitle"));
    ui::setTextKind(m_title, ui::TextKind::Heading);
    auto *closeButton = new QToolButton(this);
    closeButton->setObjectName(QStringLiteral("rangeClose"));
    core::ui::setIconButton(closeButton, QStringLiteral("close"), ui::colour(ui::Colour::Ink), QStringLiteral("Close"));
    closeButton->setAutoRaise(true);
    closeButton->setFocusPolicy(Qt::NoFocus);
    head->addWidget(m_title, 1);
    head->addWidget(closeButton);
    column->addLayout(head);

    auto *boxes = new QHBoxLayout;
    for (QPushButton *box : {m_startBox, m_endBox}) {
        // The boxes, the close and cancel buttons and the calendar all refuse focus, so clicking
        // them does not take it away from Apply.
        box->setFocusPolicy(Qt::NoFocus);
        box->setMinimumHeight(52);
        // The box of the date being chosen is marked, as the current tab of a strip.
        ui::setButtonKind(box, ui::ButtonKind::Tab);
        boxes->addWidget(box);
    }
    m_startBox->setObjectName(QStringLiteral("rangeStart"));
    m_endBox->setObjectName(QStringLiteral("rangeEnd"));
    column->addLayout(boxes);

    m_calendar->setObjectName(QStringLiteral("rangeCalendar"));
    m_calendar->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setDateRange(first, last);
    m_calendar->setFocusPolicy(Qt::NoFocus);
    ui::dressCalendar(m_calendar);
    column->addWidget(m_calendar);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *cancelButton =
        core::ui::kindButton(core::ui::ButtonKind::Text, QStringLiteral("Cancel"), QStringLiteral("rangeCancel"), this);
    cancelButton->setFocusPolicy(Qt::NoFocus);
    m_apply->setObjectName(QStringLiteral("rangeApply"));
    ui::setButtonKind(m_apply, ui::ButtonKind::Text);
    m_apply->setDefault(true);
    buttons->addWidget(cancelButton);
    buttons->addWidget(m_apply);
    column->addLayout(buttons);

    connect(closeButton, &QToolButton::clicked, this, &DateRangeDialog::cancel);
    connect(cancelButton, &QPushButton::clicked, this, &DateRangeDialog::cancel);
    connect(m_apply, &QPushButton::clicked, this, &DateRangeDialog::apply);
    connect(m_startBox, &QPushButton::clicked, this, [this] { setEditingEnd(false); });
    connect(m_endBox, &QPushButton::clicked, this, [this] { setEditingEnd(true); });
    // Bound to clicked, which only the user's mouse raises. selectionChanged would also fire when
    // refresh() selects a day, and would send that day back into pick().
    connect(m_calendar, &QCalendarWidget::clicked, this, &DateRangeDialog::pick);
    bindIntent(this, Intent::SaveIntent, [this] { apply(); });
    // The Apply button holds the keyboard focus, so Enter applies from the start.
    installEventFilter(this);
    // The title and the boxes have no text until this first call.
    refresh();
}

DateRangeDialog *DateRangeDialog::open(QWidget *context, const QDate &start, const QDate &end, Applied onApplied,
                                       const QDate &first, const QDate &last)
{
    auto *dialog = new DateRangeDialog(start, end, std::move(onApplied), nullptr, first, last);
    showSafeDialog(context, dialog, false);
    return dialog;
}

// Switches which day the next click sets; neither day changes, but the calendar moves to the one
// now active.
void DateRangeDialog::setEditingEnd(bool end)
{
    m_editingEnd = end;
    refresh();
}

// With a range of 10 to 15 March, a start of 20 March moves the end to 21 March, while a start of
// 15 March leaves a one-day range. An end of 8 March is refused, and an end of 10 March is
// accepted. The active end stays the same after a pick, so choosing the other day takes a tap on
// its box.
void DateRangeDialog::pick(const QDate &day)
{
    if (!day.isValid())
        return;
    if (!m_editingEnd) {
        m_start = day;
        if (m_end < m_start)
            m_end = m_start.addDays(1);
    } else if (day < m_start) {
        // m_end is left as it was. The click has already moved the calendar's selection to the
        // refused day, and the refresh() below puts it back on the old end.
        showSafeDialog(this, new RangeAlert, false);
    } else {
        m_end = day;
    }
    refresh();
}

void DateRangeDialog::apply()
{
    if (m_closed)
        return;
    // The days and the callback are copied or moved out first, so nothing after close() reads a
    // member. The callback runs last and may open another dialog.
    const QDate start = m_start;
    const QDate end = m_end;
    Applied onApplied = std::move(m_onApplied);
    close(true);
    if (onApplied)
        onApplied(start, end);
}

void DateRangeDialog::cancel()
{
    if (!m_closed)
        close({});
}

// Hides QWidget::close(), so calls inside this class come here. m_closed is set before the
// navigator is asked, which makes any further apply() or cancel() do nothing, even one arriving
// during the close.
void DateRangeDialog::close(const QVariant &value)
{
    m_closed = true;
    if (auto *nav = Navigator::of(this); nav && nav->contains(this))
        nav->close(this, value);
}

void DateRangeDialog::refresh()
{
    m_title->setText(m_editingEnd ? QStringLiteral("Select End Date") : QStringLiteral("Select Start Date"));
    m_startBox->setText(boxText(QStringLiteral("Start Date"), m_start));
    m_endBox->setText(boxText(QStringLiteral("End Date"), m_end));
    ui::setMarked(m_startBox, !m_editingEnd);
    ui::setMarked(m_endBox, m_editingEnd);
    m_startBox->setProperty("active", !m_editingEnd);
    m_endBox->setProperty("active", m_editingEnd);
    // The calendar selects the active day, while the shading below covers the range between both
    // days.
    const QDate shown = m_editingEnd ? m_end : m_start;
    m_calendar->setSelectedDate(shown);
    ui::shadeCalendarRange(m_calendar, m_start, m_end);
}

bool DateRangeDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The dialog filters its own events to catch each show. The zero timer moves the focus once
    // the show has been dealt with, and is dropped if the button is destroyed before then.
    if (watched == this && event->type() == QEvent::Show)
        QTimer::singleShot(0, m_apply, [b = m_apply] { b->setFocus(Qt::PopupFocusReason); });
    return QWidget::eventFilter(watched, event);
}

} // namespace core::ui
