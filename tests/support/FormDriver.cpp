/*
 * Sends synthetic key and mouse events to a form's widgets and reads back what they show, finding
 * each by object name. setForm has to come first, since the lookups start at that widget. Typing
 * and clearing also ask for the focus on their field, and pressEnter and pressCtrlS send their
 * keys to whichever widget has it.
 */
#include "support/FormDriver.h"
#include "support/SingleTapCheck.h"

#include "core/app/Durations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace testsupport {

QLineEdit *FormDriver::edit(const QString &key) const
{
    auto *e = m_form ? m_form->findChild<QLineEdit *>(key) : nullptr;
    if (!e)
        qFatal("no field %s", qPrintable(key));
    return e;
}

QString FormDriver::shown(const QString &key) const
{
    // A label wins over a field of the same name, so read-only values can be read too; with
    // neither, edit ends the run.
    if (auto *label = m_form->findChild<QLabel *>(key))
        return label->text();
    return edit(key)->text();
}

void FormDriver::type(const QString &key, const QString &text) const
{
    QLineEdit *e = edit(key);
    e->setFocus();
    e->end(false);
    QTest::keyClicks(e, text);
}

void FormDriver::typeAll(const Texts &texts) const
{
    for (const auto &[key, text] : texts)
        type(key, text);
}

void FormDriver::clear(const QString &key) const
{
    QLineEdit *e = edit(key);
    e->setFocus();
    // One Backspace removes the whole selection as a user's edit, so textEdited is emitted, which
    // QLineEdit::clear() would not do.
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
}

bool FormDriver::iconShown(const QString &key) const
{
    return visible(key + QStringLiteral("_errorIcon"));
}

QString FormDriver::message(const QString &key) const
{
    auto *tag = m_form->findChild<QLabel *>(key + QStringLiteral("_error"));
    return tag && tag->isVisible() ? tag->text() : QString();
}

bool FormDriver::visible(const QString &name) const
{
    auto *w = m_form->findChild<QWidget *>(name);
    // Unlike message(), this does not need the form itself to be on screen.
    return w && w->isVisibleTo(m_form);
}

void FormDriver::click(const QString &buttonName) const
{
    auto *b = m_form->findChild<QAbstractButton *>(buttonName);
    if (!b)
        qFatal("no button %s", qPrintable(buttonName));
    QTest::mouseClick(b, Qt::LeftButton);
}

void FormDriver::tap(const QString &buttonName) const
{
    click(buttonName);
    waitPastDoubleTap();
}

void FormDriver::pressEnter() const
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

void FormDriver::pressCtrlS() const
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
}

} // namespace testsupport
