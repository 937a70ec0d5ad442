#pragma once

#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QWidget>

class QLineEdit;

namespace testsupport {

// Drives a form through its widgets, found by object name under `form`, as a user does: types
// at the end of a field, clears it, presses the save button, Enter or Ctrl+S, and reads what the
// form shows and marks (the error icon `key + "_errorIcon"`, the message `key + "_error"`).
class FormDriver
{
public:
    using Texts = QList<QPair<QString, QString>>;

    void setForm(QWidget *form) { m_form = form; }
    QWidget *form() const { return m_form; }

    QLineEdit *edit(const QString &key) const; // fails the test run when missing
    QString shown(const QString &key) const;
    void type(const QString &key, const QString &text) const;
    void typeAll(const Texts &texts) const;
    void clear(const QString &key) const;
    bool iconShown(const QString &key) const;
    // The message under a field; empty while it is hidden.
    QString message(const QString &key) const;
    // A widget's visibility within the form.
    bool visible(const QString &name) const;
    void click(const QString &buttonName) const;
    // A click that then waits out the double-tap time, for a button that takes single taps only.
    void tap(const QString &buttonName) const;
    void pressEnter() const;
    void pressCtrlS() const;

private:
    QPointer<QWidget> m_form;
};

} // namespace testsupport
