#pragma once

#include "core/api/SaveGate.h"
#include "core/text/InputFormatter.h"

#include <QList>
#include <QVariant>
#include <QWidget>

class QPushButton;

namespace core::ui {

class ErrorField;
class LoaderOverlay;

// The small add and edit dialogs of one name or value: a card with the title, one field with its
// error pair and a save button. The button, Enter and Ctrl+S all pass through one save gate: one
// save at a time, until its reply; a value the check refuses only marks the field and sends
// nothing. What the dialogs differ in is one row of Options.
class OneFieldDialog : public QWidget
{
    Q_OBJECT
public:
    // What a save refuses besides an empty value (blanks count as empty).
    enum class Check {
        Filled,        // nothing more
        NoZeros,       // a value of zeros only
        NoZerosNoPoint // a value of zeros only, or one ending with a point; while typing, the error
                       // pair shows exactly when the text ends with a point
    };

    struct Options
    {
        const char *screen; // the object name, and the screen of the keys
        QString title;
        QString button; // the save button's text; none: the title
        QString field, label, placeholder, error, text;
        QList<core::InputFormatter> filter;
        int maxLength;         // 0: no limit of its own
        Check check;           // with Filled and NoZeros a non-blank text takes the error away
        double windowShare;    // the card's width as a share of the window; 0: the opener's size
        bool centredCard;      // the card stands centred on a page of its own
        bool singleTaps;       // the close icon, the save button and the error icon take single taps only
        bool finishDropsFocus; // finishing the edit takes the focus off the field
        bool tapTakesFocus;    // a tap outside a control takes the focus off the field
        bool ownLoader;        // the dialog shows its own loader while a save is out
        const char *saveKey;   // the save's binding among the screen's keys
        QVariant closed;       // what the close icon closes the dialog with
        QString closeTip;
    };

    // Whether `check` lets the trimmed value be sent.
    static bool accepts(Check check, const QString &trimmed);

    void save();

protected:
    OneFieldDialog(const Options &options, QWidget *parent);
    // Sends a value that passed the check, through m_gate.
    virtual void send(const QString &value) = 0;

    ErrorField *m_field;
    QPushButton *m_save;
    LoaderOverlay *m_loader = nullptr;
    core::SaveGate m_gate;

private:
    Check m_check;
};

} // namespace core::ui
