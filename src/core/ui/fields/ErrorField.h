#pragma once

#include "core/ui/fields/ErrorTag.h"

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace core::ui {

// A labelled one-line input with its error pair: the red error icon at the right end of the box
// (icon flag) and the message tag (text flag). A check sets both; a tap on the icon turns the
// message over, so the user can hide it and show it again.
//
// A wrapped field (wrapped()) holds one paragraph in a box of several lines instead: the text
// wraps, a line break is never taken, and Enter gives the focus up. A field of lines
// (multiLine()) has the same box and keeps the line breaks typed; what Enter does there is the
// form's.
//
// Object names: the field is `name`, the icon `name + "ErrorIcon"`, the tag `name + "Error"`.
class ErrorField : public QWidget
{
    Q_OBJECT
public:
    ErrorField(const QString &name, const QString &label, const QString &hint, const QString &message,
               QWidget *parent = nullptr);
    // A wrapped field of `maxLength` characters at most (none when negative) as typed or pasted.
    static ErrorField *wrapped(const QString &name, const QString &label, const QString &hint, const QString &message,
                               int maxLength, QWidget *parent = nullptr);
    // A field of several lines, `maxLength` characters at most (none when negative) as typed or
    // pasted, line breaks included.
    static ErrorField *multiLine(const QString &name, const QString &label, const QString &hint, const QString &message,
                                 int maxLength, QWidget *parent = nullptr);

    // The one-line field's input; null on a field of several lines.
    QLineEdit *edit() const { return m_edit; }
    // The input of a field of several lines; null on a one-line field.
    QPlainTextEdit *area() const { return m_area; }
    QString text() const;
    void setText(const QString &text);

    // The message the tag shows (a form may choose it from what the field holds).
    void setMessage(const QString &message);

    // The message shown, with both flags, when the field refuses a typed or pasted point
    // (LineEditFilter): a field of whole numbers says why "450.50" stands as "450". None by default.
    void setPointMessage(const QString &message);

    // Sets or clears both flags.
    void setError(bool on);
    bool iconShown() const { return m_icon; }
    bool messageShown() const { return m_message; }
    void toggleMessage();
    // The error icon turns the message over on a single tap only; a double tap does nothing.
    void takeSingleTapsOnly();
    // Where the message tag stands on the box (over its lower right corner unless told).
    void setTagPlacement(ui::TagPlacement placement);

Q_SIGNALS:
    // Every change of the text, the user's or the program's.
    void textChanged(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Shape { OneLine, Paragraph, Lines };
    ErrorField(const QString &name, const QString &label, const QString &hint, const QString &message, Shape shape,
               QWidget *parent);
    void apply();

    QLineEdit *m_edit = nullptr;
    QPlainTextEdit *m_area = nullptr;
    QToolButton *m_iconButton;
    QWidget *m_tag;
    QString m_text;
    QString m_pointMessage;
    bool m_icon = false;
    bool m_message = false;
};

} // namespace core::ui
