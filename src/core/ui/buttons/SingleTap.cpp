#include "core/ui/buttons/SingleTap.h"

#include "core/app/Durations.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace core::ui {

namespace {

class TapFilter : public QObject
{
public:
    TapFilter(QObject *parent, std::function<void()> action)
        : QObject(parent)
        , m_action(std::move(action))
    {
        // Named, so that a check for buttons without a handler can see that this one has one.
        setObjectName(QStringLiteral("tapFilter"));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool release = event->type() == QEvent::MouseButtonRelease;
        const bool tap = m_taps.track(event, static_cast<QWidget *>(watched));
        if (tap && m_action)
            m_action();
        return release;
    }

private:
    std::function<void()> m_action;
    TapTracker m_taps;
};

} // namespace

void TapTracker::press(const QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    m_moved = false;
    m_start = event->globalPosition().toPoint();
}

void TapTracker::move(const QMouseEvent *event)
{
    if (m_pressed && !m_moved &&
        (event->globalPosition().toPoint() - m_start).manhattanLength() >= QApplication::startDragDistance())
        m_moved = true;
}

bool TapTracker::release(const QMouseEvent *event, const QWidget *widget)
{
    if (event->button() != Qt::LeftButton)
        return false;
    move(event);
    const QPoint at = widget->mapFromGlobal(event->globalPosition().toPoint());
    return std::exchange(m_pressed, false) && !m_moved && widget->rect().contains(at);
}

bool TapTracker::track(const QEvent *event, const QWidget *widget)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        press(static_cast<const QMouseEvent *>(event));
        return false;
    case QEvent::MouseMove:
        move(static_cast<const QMouseEvent *>(event));
        return false;
    case QEvent::MouseButtonRelease:
        return release(static_cast<const QMouseEvent *>(event), widget);
    default:
        return false;
    }
}

namespace {

// The double-tap time a tap waits out, and what it does once the time has passed. A tap that
// still waits can be made to act at once (runWaitingTaps).
class WaitingTap : public QTimer
{
public:
    explicit WaitingTap(QObject *keeper)
        : QTimer(keeper)
    {
        setObjectName(QStringLiteral("singleTapTimer"));
        setSingleShot(true);
        connect(this, &QTimer::timeout, this, [this] {
            if (m_onTime)
                m_onTime();
        });
    }
    void setOnTime(std::function<void()> onTime) { m_onTime = std::move(onTime); }
    void runNow()
    {
        if (!isActive())
            return;
        stop();
        if (m_onTime)
            m_onTime();
    }

private:
    std::function<void()> m_onTime;
};

// The waiting taps of `keeper`, together in one child of it: a screen that builds its rows again
// keeps their timers until the rows' buttons go, and a widget's own children are what each
// repaint inside it walks.
QObject *tapsOf(QObject *keeper)
{
    static const QString name = QStringLiteral("singleTapTimers");
    auto *taps = keeper->findChild<QObject *>(name, Qt::FindDirectChildrenOnly);
    if (!taps) {
        taps = new QObject(keeper);
        taps->setObjectName(name);
    }
    return taps;
}

} // namespace

void runWaitingTaps(QWidget *within)
{
    if (!within)
        return;
    QList<QPointer<WaitingTap>> waiting;
    for (QTimer *timer : within->findChildren<QTimer *>(QStringLiteral("singleTapTimer")))
        if (auto *tap = dynamic_cast<WaitingTap *>(timer); tap && tap->isActive())
            waiting.append(tap);
    // In the order the taps were made: the one made first has the least time left.
    std::stable_sort(waiting.begin(), waiting.end(), [](const QPointer<WaitingTap> &a, const QPointer<WaitingTap> &b) {
        return a->remainingTime() < b->remainingTime();
    });
    for (const QPointer<WaitingTap> &tap : waiting)
        if (tap)
            tap->runNow();
}

std::function<void()> singleTaps(QObject *owner, QObject *context, std::function<void()> action)
{
    // The timer lives with the context where there is one, so that a tap waiting out the
    // double-tap time outlives the control it was on (a row that a reply builds again meanwhile);
    // it goes once the control is gone and no tap waits.
    QObject *keeper = context ? context : owner;
    auto *timer = new WaitingTap(tapsOf(keeper));
    auto taps = std::make_shared<int>(0);
    auto ownerGone = std::make_shared<bool>(false);
    timer->setOnTime([timer, taps, ownerGone, action = std::move(action)] {
        if (std::exchange(*taps, 0) == 1 && action)
            action();
        if (*ownerGone)
            timer->deleteLater();
    });
    if (keeper != owner)
        QObject::connect(owner, &QObject::destroyed, timer, [timer, ownerGone] {
            *ownerGone = true;
            if (!timer->isActive())
                timer->deleteLater();
        });
    return [timer = QPointer<QTimer>(timer), taps, ownerGone] {
        if (!timer || *ownerGone)
            return;
        ++*taps;
        timer->start(Durations::ms(QApplication::doubleClickInterval()));
    };
}

std::function<void(int)> singleTapsByIndex(QObject *owner, std::function<void(int)> action)
{
    auto index = std::make_shared<int>(-1);
    auto taps = singleTaps(owner, owner, [index, action = std::move(action)] {
        if (action)
            action(*index);
    });
    return [index, taps = std::move(taps)](int tapped) {
        *index = tapped;
        taps();
    };
}

void onSingleTap(QAbstractButton *button, QObject *context, std::function<void()> action)
{
    QObject::connect(button, &QAbstractButton::clicked, button, singleTaps(button, context, std::move(action)));
}

void onClick(QAbstractButton *button, QObject *context, bool singleOnly, std::function<void()> action)
{
    if (singleOnly)
        onSingleTap(button, context, std::move(action));
    else
        QObject::connect(button, &QAbstractButton::clicked, context, std::move(action));
}

void onTap(QWidget *widget, std::function<void()> action)
{
    widget->installEventFilter(new TapFilter(widget, std::move(action)));
    widget->setCursor(Qt::PointingHandCursor);
}

namespace {
QByteArray passedOnKey(const QMetaMethod &signal)
{
    return QByteArrayLiteral("passedOn:") + signal.methodSignature();
}
} // namespace

void notePassedOn(QObject *from, const QMetaMethod &signal, QObject *to, const QMetaMethod &forwarded)
{
    const QByteArray key = passedOnKey(signal);
    from->setProperty(key.constData(), QVariantList{QVariant::fromValue(to), forwarded.methodSignature()});
    // The note goes with the object it names.
    QObject::connect(to, &QObject::destroyed, from, [from, key] { from->setProperty(key.constData(), QVariant()); });
}

std::pair<QObject *, QMetaMethod> passedOnTo(const QObject *from, const QMetaMethod &signal)
{
    const QVariantList note = from->property(passedOnKey(signal).constData()).toList();
    if (note.size() != 2)
        return {nullptr, QMetaMethod()};
    auto *to = note.at(0).value<QObject *>();
    if (!to)
        return {nullptr, QMetaMethod()};
    const QMetaObject *mo = to->metaObject();
    return {to, mo->method(mo->indexOfSignal(note.at(1).toByteArray().constData()))};
}

void labelsPassTaps(QWidget *card)
{
    for (QLabel *label : card->findChildren<QLabel *>())
        if (label->textInteractionFlags() != Qt::NoTextInteraction)
            label->setTextInteractionFlags(Qt::NoTextInteraction);
}

namespace {

// The time of the last press the application saw (the window system's event time, in ms).
class PressClock : public QObject
{
public:
    static PressClock &instance()
    {
        static auto *clock = [] {
            auto *c = new PressClock;
            qApp->installEventFilter(c);
            return c;
        }();
        return *clock;
    }
    std::optional<quint64> last() const { return m_last; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // A press goes on to the parents of the widget under it: each copy has the same time.
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            m_last = static_cast<QMouseEvent *>(event)->timestamp();
        return false;
    }

private:
    std::optional<quint64> m_last;
};

// Takes the presses on its surface that belong to the click that brought it up.
class OpeningClickGuard : public QObject
{
public:
    OpeningClickGuard(QWidget *surface, quint64 from)
        : QObject(surface)
        , m_surface(surface)
        , m_from(from)
    {
        setObjectName(QStringLiteral("openingClickGuard"));
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
            type != QEvent::MouseButtonRelease)
            return false;
        auto *w = qobject_cast<QWidget *>(watched);
        if (!w || (w != m_surface && !m_surface->isAncestorOf(w)))
            return false;
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (type == QEvent::MouseButtonRelease) {
            if (!m_taking)
                return false;
            m_taking = false;
            finishUnlessTaking();
            return true;
        }
        // An event without a time (one a program made) belongs to no click of the user's.
        const bool sameClick = m_from != 0 && mouse->timestamp() != 0 && mouse->timestamp() >= m_from &&
            mouse->timestamp() - m_from < quint64(QApplication::doubleClickInterval());
        if (!sameClick) {
            m_over = true;
            finishUnlessTaking();
            return false;
        }
        m_taking = true;
        return true;
    }

private:
    void finishUnlessTaking()
    {
        if (m_over && !m_taking) {
            qApp->removeEventFilter(this);
            deleteLater();
        }
    }

    QWidget *m_surface;
    quint64 m_from;
    bool m_taking = false;
    bool m_over = false;
};

} // namespace

void watchPresses()
{
    PressClock::instance();
}

void ignoreTheOpeningClick(QWidget *surface)
{
    const std::optional<quint64> last = PressClock::instance().last();
    if (!surface || !last)
        return;
    delete surface->findChild<QObject *>(QStringLiteral("openingClickGuard"), Qt::FindDirectChildrenOnly);
    new OpeningClickGuard(surface, *last);
}

void tapTakesFocusAway(QWidget *page)
{
    onTap(page, singleTaps(page, page, [page] {
              if (QWidget *focused = page->window()->focusWidget(); focused && page->isAncestorOf(focused))
                  focused->clearFocus();
          }));
    page->unsetCursor();
}

} // namespace core::ui
