#pragma once

#include <QObject>
#include <functional>
#include <string_view>

class QWidget;

namespace core {

struct KeyEvent;

// What a key asks a form or dialog to do. Enter alone (the main Enter key, not the keypad's)
// is SaveIntent; Ctrl+Shift+S is SaveAndCreateNewIntent.
enum class Intent { SaveIntent, SaveAndCreateNewIntent };

// The intents bound within one scope widget: a child object of the scope, so it goes with it.
// An intent acts while the focus is inside the scope and the scope lies in the front route;
// the innermost scope that binds the intent takes the key, and a held-down key acts once.
class IntentMap : public QObject
{
    Q_OBJECT
public:
    // The map of `scope`, made on first use.
    static IntentMap *of(QWidget *scope);

    void bind(Intent intent, std::function<void()> action);
    bool binds(Intent intent) const;

    // The intent `event` stands for; false when it stands for none.
    static bool intentOf(const KeyEvent &event, Intent *intent);
    // Runs the bound action for `event` (step 3 of the key delivery). True when a map took it.
    static bool trigger(const KeyEvent &event);

private:
    explicit IntentMap(QWidget *scope);
    std::function<void()> m_actions[2];
    bool m_bound[2] = {false, false};
};

// Binds `intent` to `action` while the focus is inside `scope`. An empty action still takes
// the key and does nothing.
void bindIntent(QWidget *scope, Intent intent, std::function<void()> action);

// Binds the intents the shortcut table lists for `screen` to its save routine: Enter, and on the
// screens that map it, Ctrl+Shift+S. Rows whose Enter does nothing bind a no-op. False (and
// nothing bound) for a screen the table does not list.
bool bindIntents(QWidget *scope, std::string_view screen, const std::function<void()> &save);

} // namespace core
