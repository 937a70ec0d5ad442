/*
 * Lets the user pick a time of day by turning wheels, each a wrapping counter that repaints and
 * signals when its number changes. Mouse wheel, drag and keys all end in TimeWheel::setValue(),
 * whose signal the dialog passes on as a whole time to the change handler, if one is set. The
 * dialog has two ways to end: done() hands over the time, while any other closing of a card shown
 * by open() reports the starting time to the change handler. The m_closed flag tells the two
 * apart.
 */
#include "core/ui/dialogs/TimeWheelDialog.h"
#include "core/ui/dialogs/DialogCard.h"

#include "core/keyboard/IntentMap.h"
#include "core/nav/Navigator.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/theme/Theme.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace core::ui {

namespace {
constexpr int kRow = 32;    // height of one number
constexpr int kVisible = 5; // numbers in sight: the chosen one and two each side
} // namespace

TimeWheel::TimeWheel(int count, QWidget *parent)
    : QWidget(parent)
    , m_count(count)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::SizeVerCursor);
}

void TimeWheel::setValue(int value)
{
    // The remainder of a negative number is negative in C++, so the count is added and the
    // remainder taken again. With 24 numbers, -1 gives -1, then 23, and stays 23; 24 gives 0.
    value = ((value % m_count) + m_count) % m_count;
    // Setting the number already chosen sends no signal, so listeners hear real turns only.
    if (value == m_value)
        return;
    m_value = value;
    update();
    Q_EMIT valueChanged(m_value);
}

void TimeWheel::step(int steps)
{
    setValue(m_value + steps);
}

QSize TimeWheel::sizeHint() const
{
    return {64, kRow * kVisible};
}

void TimeWheel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int mid = height() / 2;
    const QRect band(0, mid - kRow / 2, width(), kRow);
    p.setPen(Qt::NoPen);
    p.setBrush(hasFocus() ? core::ui::withAlpha(core::ui::Colour::Band, 40)
                          : core::ui::withAlpha(core::ui::Colour::Ink, 20));
    p.drawRoundedRect(band, 6, 6);
    QFont f = font();
    // Integer division drops the fraction, so i runs from -2 to 2; the numbers wrap as in
    // setValue(), and at 0 of 24 the rows read 22, 23, 00, 01, 02.
    for (int i = -kVisible / 2; i <= kVisible / 2; ++i) {
        const int n = ((m_value + i) % m_count + m_count) % m_count;
        f.setPointSizeF(i == 0 ? 15 : 12);
        f.setBold(i == 0);
        p.setFont(f);
        QColor c = palette().color(QPalette::Text);
        c.setAlphaF(i == 0 ? 1.0 : (std::abs(i) == 1 ? 0.55 : 0.25));
        p.setPen(c);
        p.drawText(QRect(0, mid - kRow / 2 + i * kRow, width(), kRow), Qt::AlignCenter,
                   QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
    }
}

void TimeWheel::wheelEvent(QWheelEvent *event)
{
    // One notch of a common mouse wheel is 120, but touchpads send smaller amounts, so the rest is
    // kept between events. Three events of 50 add up to 150: one step, with 30 left over.
    m_wheelDelta += event->angleDelta().y();
    const int steps = m_wheelDelta / 120;
    m_wheelDelta -= steps * 120;
    // Rolling away from the user gives a positive delta and goes to smaller numbers, the ones
    // drawn above.
    step(-steps);
    event->accept();
}

void TimeWheel::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    m_dragY = int(event->position().y());
}

void TimeWheel::mouseMoveEvent(QMouseEvent *event)
{
    const int y = int(event->position().y());
    const int steps = (m_dragY - y) / kRow;
    if (steps != 0) {
        // The start of the drag moves by whole rows only, so the pixels left over count towards
        // the next step. Pressed at 100 and dragged to 30, the wheel goes 70 / 32 = 2 steps up in
        // value and the start becomes 36, with 6 pixels kept.
        m_dragY -= steps * kRow;
        step(steps);
    }
}

void TimeWheel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        step(-1);
        break;
    case Qt::Key_Down:
        step(1);
        break;
    case Qt::Key_PageUp:
        step(-5);
        break;
    case Qt::Key_PageDown:
        step(5);
        break;
    default:
        // The base class ignores the key, which lets it travel on to the parent widget.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

TimeWheelDialog::TimeWheelDialog(const QTime &initial, Picked onDone, Options options, QWidget *parent)
    : QWidget(parent)
    , m_hours(new TimeWheel(24, this))
    , m_minutes(new TimeWheel(60, this))
    , m_onDone(std::move(onDone))
    , m_onChanged(std::move(options.onChanged))
{
    setObjectName(QStringLiteral("timeWheelDialog"));
    setDialogKind(this, DialogKind::Picker);
    setFocusPolicy(Qt::StrongFocus);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 14);
    auto *wheels = new QHBoxLayout;
    wheels->setSpacing(6);
    auto addWheel = [&](TimeWheel *wheel, const char *name, const QString &unit) {
        wheel->setObjectName(QLatin1String(name));
        wheel->setToolTip(unit);
        wheels->addWidget(wheel);
        auto *label = new QLabel(unit, this);
        wheels->addWidget(label);
        connect(wheel, &TimeWheel::valueChanged, this, &TimeWheelDialog::changed);
    };
    addWheel(m_hours, "hourWheel", QStringLiteral("hours"));
    addWheel(m_minutes, "minuteWheel", QStringLiteral("min"));
    if (options.seconds) {
        m_seconds = new TimeWheel(60, this);
        addWheel(m_seconds, "secondWheel", QStringLiteral("sec"));
    }
    column->addLayout(wheels);
    auto *doneButton =
        core::ui::kindButton(core::ui::ButtonKind::Text, QStringLiteral("Done"), QStringLiteral("timeDone"), this);
    // A click on the button leaves the keyboard focus on the wheel that had it.
    doneButton->setFocusPolicy(Qt::NoFocus);
    column->addWidget(doneButton, 0, Qt::AlignHCenter);
    connect(doneButton, &QPushButton::clicked, this, &TimeWheelDialog::done);
    // Without Enter of its own the key still stops here: it must not save the form beneath.
    bindIntent(this, Intent::SaveIntent,
               options.enterAccepts ? std::function<void()>([this] { done(); }) : std::function<void()>());
    // Set the start without reporting it as a turn.
    const Picked changedHandler = std::exchange(m_onChanged, Picked());
    // An invalid start counts as midnight. It is kept because open() reports it again when the
    // card closes without a pick.
    m_initial = initial.isValid() ? initial : QTime(0, 0);
    setValue(m_initial);
    m_onChanged = changedHandler;
}

TimeWheelDialog *TimeWheelDialog::open(QWidget *context, const QTime &initial, Picked onDone, Options options)
{
    auto *dialog = new TimeWheelDialog(initial, std::move(onDone), std::move(options));
    // The callback holds a guarded pointer, since the dialog may be gone by the time it runs.
    showSafeDialog(context, dialog, false, [self = QPointer<TimeWheelDialog>(dialog)](const QVariant &) {
        // Closed without "Done" (Escape, the back key): what the turns showed is undone.
        if (self && !self->m_closed && self->m_onChanged)
            self->m_onChanged(self->m_initial);
    });
    return dialog;
}

QTime TimeWheelDialog::value() const
{
    // Without a seconds wheel the seconds of the last setValue() come back unchanged: 10:15:42
    // turned to 11:15 gives 11:15:42.
    return QTime(m_hours->value(), m_minutes->value(), m_seconds ? m_seconds->value() : m_fixedSeconds);
}

void TimeWheelDialog::setValue(const QTime &time)
{
    // Each wheel that moves reports by itself, so a change handler can hear times in between:
    // going from 01:02:03 to 04:05:06 with three wheels reports 04:02:03, 04:05:03 and then
    // 04:05:06.
    m_hours->setValue(time.hour());
    m_minutes->setValue(time.minute());
    if (m_seconds)
        m_seconds->setValue(time.second());
    else
        m_fixedSeconds = time.second();
}

void TimeWheelDialog::changed()
{
    if (m_onChanged)
        m_onChanged(value());
}

void TimeWheelDialog::done()
{
    if (m_closed)
        return;
    // Set before the card closes, or the close callback in open() would report the starting time
    // as if the pick had been given up. It also makes a second call do nothing.
    m_closed = true;
    const QTime picked = value();
    // The time and the handler are taken out first because closing may end the dialog's life;
    // after close() only these locals are used.
    Picked onDone = std::move(m_onDone);
    if (auto *nav = Navigator::of(this))
        nav->close(this, true);
    if (onDone)
        onDone(picked);
}

void TimeWheelDialog::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The focus is set once the event loop is back, after the showing is over; the wheel is the
    // timer's context, so nothing runs if it is destroyed first.
    QTimer::singleShot(0, m_hours, [w = m_hours] { w->setFocus(Qt::PopupFocusReason); });
}

} // namespace core::ui
