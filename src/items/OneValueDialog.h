#pragma once

#include "core/api/SaveGate.h"
#include "core/text/InputFormatter.h"
#include "items/ItemCallbacks.h"

#include <QVariant>
#include <QWidget>

class QPushButton;

namespace core::ui {
class ErrorField;
} // namespace core::ui

namespace items {

// The card of the machine and shortage dialogs: a title, one field with its error pair and a save
// button. The button, Enter and Ctrl+S all pass through one save gate: one save at a time, until
// its reply; an empty value or one of zeros only marks the field and sends nothing. After a save
// the service accepted, the opener is told to reload and the dialog closes with true.
class OneValueDialog : public QWidget
{
    Q_OBJECT
public:
    struct Card
    {
        const char *screen; // the object name, and the screen of the keys
        QString title;
        double widthShare;
        QString field, label, placeholder, error, text;
        core::InputFormatter filter;
        bool pointMarks;     // a value ending with a point is refused, and marked while typing
        QString button;      // the save button's text; none: the title
        const char *saveKey; // the save's binding among the screen's keys
        QVariant closed;     // what the close icon closes the dialog with
    };

    void save();
    Q_INVOKABLE void refresh() {}

protected:
    OneValueDialog(core::ReloadListener listener, bool edit, const Card &card, QWidget *parent);
    // Sends a value that passed the check, through m_gate.
    virtual void send(const QString &value) = 0;

    core::ReloadListener m_listener;
    bool m_edit;
    bool m_pointMarks;
    core::ui::ErrorField *m_field;
    QPushButton *m_save;
    core::SaveGate m_gate;
};

} // namespace items
