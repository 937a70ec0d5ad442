#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

namespace core {

// A labelled one-line input with its error pair: the red error icon at the right end of the box
// (icon flag) and the message tag (text flag). A check sets both; a tap on the icon turns the
// message over, so the user can hide it and show it again.
//
// Object names: the field is `name`, the icon `name + "ErrorIcon"`, the tag `name + "Error"`.
class ErrorField : public QWidget
{
    Q_OBJECT
public:
    ErrorField(const QString &name, const QString &label, const QString &hint, const QString &message,
               QWidget *parent = nullptr);

    QLineEdit *edit() const { return m_edit; }
    QString text() const;
    void setText(const QString &text);

    // The message the tag shows (a form may choose it from what the field holds).
    void setMessage(const QString &message);

    // Sets or clears both flags.
    void setError(bool on);
    bool iconShown() const { return m_icon; }
    bool messageShown() const { return m_message; }
    void toggleMessage();
    // Makes the icon take single taps only: a double tap on it leaves the message as it is.
    void takeSingleTapsOnly();

private:
    void apply();

    QLineEdit *m_edit;
    QToolButton *m_iconButton;
    QWidget *m_tag;
    QString m_text;
    bool m_icon = false;
    bool m_message = false;
};

} // namespace core
