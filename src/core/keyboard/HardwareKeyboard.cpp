#include "core/keyboard/HardwareKeyboard.h"

#include "core/app/Durations.h"
#include "core/keyboard/IntentMap.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <exception>

namespace core {

namespace {

class RawKeyListener;

// Each node's listener, by its node: a key looks up every widget around the focus, which a
// search of each one's children made cost as much as the widgets of a long form.
QHash<const QWidget *, RawKeyListener *> &rawKeyListeners()
{
    static QHash<const QWidget *, RawKeyListener *> listeners;
    return listeners;
}

class RawKeyListener : public QObject
{
    Q_OBJECT
public:
    RawKeyListener(QWidget *node, HardwareKeyboard::Handler listener)
        : QObject(node)
        , handler(std::move(listener))
        , m_node(node)
    {
        rawKeyListeners().insert(node, this);
    }
    ~RawKeyListener() override { rawKeyListeners().remove(m_node); }
    HardwareKeyboard::Handler handler;

private:
    const QWidget *m_node;
};

// Runs one handler; a failure inside it stays here and counts as not handled.
bool runHandler(const HardwareKeyboard::Handler &handler, const KeyEvent &event)
{
    try {
        return handler(event);
    } catch (const std::exception &e) {
        qWarning("Key handler failed: %s", e.what());
    } catch (...) {
        qWarning("Key handler failed");
    }
    return false;
}

// The element a key event is meant for: its window's focus widget, or the window when nothing
// holds the focus. The event also visits that element's ancestors when it is not accepted;
// those visits are not new key presses.
bool isFirstReceiver(const QWidget *w)
{
    const QWidget *focus = w->window()->focusWidget();
    return focus ? focus == w : w->isWindow();
}

} // namespace

KeyEvent KeyEvent::from(const QKeyEvent &event, QWidget *focus)
{
    KeyEvent e;
    e.kind = event.type() == QEvent::KeyRelease ? Up : event.isAutoRepeat() ? Repeat : Down;
    e.key = event.key();
    e.modifiers = event.modifiers();
    e.focus = focus;
    return e;
}

HardwareKeyboard::HardwareKeyboard(QObject *parent)
    : QObject(parent)
{
    m_clock.start();
}

namespace {
bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
        return true;
    default:
        return false;
    }
}

int runGapMs()
{
    return Durations::ms(QApplication::doubleClickInterval());
}
} // namespace

void HardwareKeyboard::noteKey(const QKeyEvent &event)
{
    const int key = event.key();
    if (key == 0 || key == Qt::Key_unknown || isModifierKey(key))
        return;
    const qint64 now = m_clock.elapsed();
    KeyRunState &state = m_keyRuns[key];
    if (event.type() == QEvent::KeyPress) {
        // An auto-repeated press, or one that follows the key's last release closely, goes on
        // with the key's run.
        const bool goesOn = state.run != 0 && (event.isAutoRepeat() || state.down || now - state.lastMs <= runGapMs());
        if (!goesOn)
            state.run = ++m_lastRun;
        state.down = true;
    } else if (!event.isAutoRepeat()) { // an auto-repeat's release (X11) leaves the key down
        state.down = false;
    }
    state.lastMs = now;
    m_lastInputRun = state.run;
}

std::vector<quint64> HardwareKeyboard::runsUnderWay() const
{
    std::vector<quint64> runs;
    const qint64 now = m_clock.elapsed();
    for (const KeyRunState &state : m_keyRuns) {
        if (state.run != 0 && (state.down || now - state.lastMs <= runGapMs()))
            runs.push_back(state.run);
    }
    return runs;
}

namespace {
QPointer<HardwareKeyboard> &self()
{
    static QPointer<HardwareKeyboard> keyboard;
    return keyboard;
}
} // namespace

HardwareKeyboard *HardwareKeyboard::existing()
{
    return self();
}

HardwareKeyboard &HardwareKeyboard::instance()
{
    QPointer<HardwareKeyboard> &self = core::self();
    if (!self) {
        Q_ASSERT(QCoreApplication::instance());
        self = new HardwareKeyboard(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(self);
    }
    return *self;
}

void HardwareKeyboard::addHandler(const void *owner, Handler handler)
{
    m_registrations.push_back({owner, std::move(handler)});
}

void HardwareKeyboard::removeHandler(const void *owner)
{
    const auto it = std::find_if(m_registrations.begin(), m_registrations.end(),
                                 [owner](const Registration &r) { return r.owner == owner; });
    if (it != m_registrations.end())
        m_registrations.erase(it);
}

int HardwareKeyboard::registrations(const void *owner) const
{
    return int(std::count_if(m_registrations.begin(), m_registrations.end(),
                             [owner](const Registration &r) { return r.owner == owner; }));
}

void HardwareKeyboard::setRawKeyListener(QWidget *node, Handler listener)
{
    instance();
    delete rawKeyListeners().value(node);
    new RawKeyListener(node, std::move(listener));
}

bool HardwareKeyboard::dispatch(const KeyEvent &event)
{
    // 1. Raw-key listeners around the focus.
    const QHash<const QWidget *, RawKeyListener *> &listeners = rawKeyListeners();
    for (QWidget *p = listeners.isEmpty() ? nullptr : event.focus; p; p = p->parentWidget()) {
        if (RawKeyListener *l = listeners.value(p)) {
            const Handler handler = l->handler; // the listener may go while it runs
            if (runHandler(handler, event))
                return true;
        }
    }

    // 2. Process-wide handlers. A handler may add or remove registrations while it runs, so the
    //    round works on a copy; each owner is asked once.
    const std::vector<Registration> round = m_registrations;
    std::vector<const void *> asked;
    for (const Registration &r : round) {
        if (std::find(asked.begin(), asked.end(), r.owner) != asked.end())
            continue;
        asked.push_back(r.owner);
        if (registrations(r.owner) == 0)
            continue; // removed by an earlier handler of this round
        if (runHandler(r.handler, event))
            return true;
    }

    // 3. Intent maps of the focused element.
    return event.kind != KeyEvent::Up && IntentMap::trigger(event);
}

bool HardwareKeyboard::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
        m_lastInputRun = 0; // what starts now is the pointer's
        return false;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        break;
    default:
        return false;
    }
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w || !isFirstReceiver(w))
        return false;
    noteKey(*static_cast<QKeyEvent *>(event));
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget())
        return false;
    return dispatch(KeyEvent::from(*static_cast<QKeyEvent *>(event), w));
}

} // namespace core

#include "HardwareKeyboard.moc"
