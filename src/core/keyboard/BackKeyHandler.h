#pragma once

class QWidget;

namespace core {

class Navigator;
struct KeyEvent;

// The back-key handler: tells the keyboard layer whether Escape is taken while no dialog opened
// through the safe-dialog routine is showing. It closes nothing itself; the global handler and
// GlobalKeyboardListener go back through popRoute, which also honours routes that refuse the back
// key.
class BackKeyHandler
{
public:
    static BackKeyHandler &instance();

    void init();
    void dispose();
    int registrations() const;

    // True while at least one safe dialog is open: each setDialogOpen(true) is matched by one
    // setDialogOpen(false), so closing the upper of two stacked dialogs leaves it true.
    bool isDialogOpen() const { return m_openDialogs > 0; }
    void setDialogOpen(bool open);

    // A key-down of Escape: false while a dialog is open, true otherwise. Other keys: false.
    bool handleKeyPress(const KeyEvent &event);

    // Marks `route` (a route's content, or a widget inside it) as refusing the back key:
    // Escape then leaves the route open, and only its own buttons or its opener close it.
    static void setRefusesBack(QWidget *route, bool refuses = true);
    static bool refusesBack(const QWidget *route);

    // Closes the top route of `nav` when there is a route below it and the top does not refuse
    // the back key. True when a route was closed.
    static bool popRoute(Navigator *nav);

private:
    BackKeyHandler() = default;
    int m_openDialogs = 0;
};

} // namespace core
