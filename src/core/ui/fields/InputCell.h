#pragma once

#include "core/text/InputFormatter.h"

#include <QString>
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace core::ui::parts {

// What a save demands of a typed field.
enum class Check {
    Name,     // Util::isFullNameValid of the trimmed text
    NotEmpty, // a trimmed text that is not empty (a trailing point passes)
    Complete, // not empty and no trailing point
    None,     // not checked
};

// What a typed field takes: a name, a number, or a percentage.
enum class Rule { Name, Number, Percent };

// A labelled one-line field with its error pair: the red icon at the right end of the box (icon
// flag) and the message tag under it (message flag). The message reads `emptyMessage` while the
// field is empty and `invalidMessage` otherwise. With `listener`, once the trimmed text is not
// empty, any change of the text (a filled one too) or a caret move clears the pair; with
// `pointCheck`, an edit of the user leaves the pair set exactly while the text ends with a point.
// A field with neither keeps its pair until a save check or the form changes it. A tap on the
// icon turns the message over; it shows at the next refresh.
//
// Object names: the line edit is `key`, the icon `key + "_errorIcon"`, the tag `key + "_error"`.
class InputCell : public QWidget
{
    Q_OBJECT
public:
    struct Spec
    {
        QString key;
        QString label;
        QString hint;
        QString emptyMessage;
        QString invalidMessage;
        Check check = Check::Complete;
        bool pointCheck = true;
        bool listener = true;
        bool singleTapIcon = false; // the error icon acts on a single tap only
    };

    InputCell(const Spec &shape, const core::InputFormatter &filter, QWidget *parent = nullptr);

    const QString &key() const { return m_spec.key; }
    QLineEdit *edit() const { return m_edit; }
    QString trimmed() const;
    // Puts a stored text in (unfiltered; marks nothing).
    void fill(const QString &text);

    // True when the text passes the field's save check.
    bool passes() const;
    void setError(bool on);
    bool hasError() const { return m_iconFlag || m_textFlag; }
    // Shows the flags and the message for the current text.
    void showState();

Q_SIGNALS:
    // After every change of the field's text or flags: the form works its figures out anew.
    void changed();

private:
    void onTextChanged();
    void onCaretMoved(int caret);

    Spec m_spec;
    QLineEdit *m_edit;
    QToolButton *m_icon;
    QWidget *m_tag;
    bool m_iconFlag = false;
    bool m_textFlag = false;
    bool m_filling = false;
    // The caret position a text change left, so its own caret signal is told from a caret move.
    int m_echoCaret = -1;
    bool m_echoPending = false;
};

} // namespace core::ui::parts
