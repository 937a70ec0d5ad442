#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <functional>
#include <vector>

class QWidget;
class QKeyEvent;

namespace core {

// One key event as the keyboard layer hands it on.
struct KeyEvent
{
    enum Kind { Down, Repeat, Up };
    Kind kind = Down;
    int key = 0; // Qt::Key
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QWidget *focus = nullptr; // the element the event was sent to

    bool isDown() const { return kind == Down; }
    bool control() const { return modifiers & Qt::ControlModifier; }
    bool shift() const { return modifiers & Qt::ShiftModifier; }
    bool alt() const { return modifiers & Qt::AltModifier; }

    static KeyEvent from(const QKeyEvent &event, QWidget *focus);
};

// The application's key dispatcher, an event filter on the application object. Each key event
// of the focused element passes three steps, and the first step that acts ends its journey, so
// that one key press acts once:
//  1. the raw-key listeners of the focused element and its ancestors (innermost first);
//  2. the process-wide handlers, in the order they were registered (each handler once, however
//     many registrations it holds);
//  3. the intent maps of the focused element and its ancestors (Enter -> save, ...).
// A key that none of them takes reaches the focused element as usual (text input).
// Keys of pop-up menus, combo box lists and modal system dialogs are left alone.
class HardwareKeyboard : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<bool(const KeyEvent &)>;

    // The dispatcher, installed on the application at first use.
    static HardwareKeyboard &instance();
    // The dispatcher if it was installed and the application still exists, else null.
    static HardwareKeyboard *existing();

    // Adds one registration of `owner`'s handler (the handler of the first registration is kept).
    void addHandler(const void *owner, Handler handler);
    // Removes one registration of `owner`; nothing when it has none.
    void removeHandler(const void *owner);
    int registrations(const void *owner) const;

    // Makes `node` a raw-key listener: `listener` sees the keys while the focus is in `node`.
    // The listener goes with the node.
    static void setRawKeyListener(QWidget *node, Handler listener);

    // Runs the three steps for `event`; true when a step took the event.
    bool dispatch(const KeyEvent &event);

    // Runs of a key. A run starts with a press of a key that has been up for longer than the
    // double-click time, and lasts while the key is held (auto-repeated) and while it is pressed
    // again within the double-click time of its last release: a held key and a burst of presses
    // are one run each. Modifier keys make no runs. Run ids are never 0.
    //
    // The runs under way now: keys down, or up for no longer than the double-click time.
    std::vector<quint64> runsUnderWay() const;
    // The run of the key whose press or release is the last input the window got; 0 when that
    // was a pointer's press or release, or when no key came yet.
    quint64 runOfThisInput() const { return m_lastInputRun; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit HardwareKeyboard(QObject *parent);

    struct Registration
    {
        const void *owner;
        Handler handler;
    };
    std::vector<Registration> m_registrations;

    void noteKey(const QKeyEvent &event);
    struct KeyRunState
    {
        quint64 run = 0;
        bool down = false;
        qint64 lastMs = 0; // of the last press or release
    };
    QHash<int, KeyRunState> m_keyRuns;
    quint64 m_lastRun = 0;
    quint64 m_lastInputRun = 0;
    QElapsedTimer m_clock;
};

} // namespace core
