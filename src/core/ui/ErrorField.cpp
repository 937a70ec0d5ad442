/*
 * Builds a text input with an error icon and a message tag, and drives both from two flags.
 * setError() moves the flags together and toggleMessage() turns only the message; both end in
 * apply(), which brings the widgets in line. The message text is kept separately, so it can change
 * while the tag is hidden.
 */
#include "core/ui/ErrorField.h"

#include "core/ui/CommonWidget.h"
#include "core/ui/Icons.h"
#include "core/ui/SingleTap.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace core {

ErrorField::ErrorField(const QString &name, const QString &label, const QString &hint, const QString &message,
                       QWidget *parent)
    : QWidget(parent)
    , m_text(message)
{
    // The plain name belongs to the line edit, so the outer widget takes a suffix to stay distinct
    // in lookups by name.
    setObjectName(name + QStringLiteral("Box"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    if (!label.isEmpty()) {
        auto *caption = new QLabel(label, this);
        caption->setObjectName(name + QStringLiteral("Label"));
        column->addWidget(caption);
    }
    auto *box = new QFrame(this);
    box->setFrameShape(QFrame::StyledPanel);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(6, 2, 6, 2);
    m_edit = new QLineEdit(box);
    m_edit->setObjectName(name);
    m_edit->setPlaceholderText(hint);
    m_edit->setFrame(false);
    row->addWidget(m_edit, 1);
    m_iconButton = new QToolButton(box);
    m_iconButton->setObjectName(name + QStringLiteral("ErrorIcon"));
    m_iconButton->setAutoRaise(true);
    m_iconButton->setCursor(Qt::PointingHandCursor);
    setIconButton(m_iconButton, QStringLiteral("error"), QColor(0xd3, 0x2f, 0x2f), QStringLiteral("Show the error"), 20);
    m_iconButton->hide();
    row->addWidget(m_iconButton);
    column->addWidget(box);
    m_tag = CommonWidget::getShowError(box, name + QStringLiteral("Error"));
    column->addWidget(m_tag);
    connect(m_iconButton, &QToolButton::clicked, this, &ErrorField::toggleMessage);
}

void ErrorField::takeSingleTapsOnly()
{
    // The plain click connection goes first; left in place, it would still turn the message on
    // each click of a double tap.
    disconnect(m_iconButton, &QToolButton::clicked, this, &ErrorField::toggleMessage);
    onSingleTap(m_iconButton, this, [this] { toggleMessage(); });
}

QString ErrorField::text() const
{
    return m_edit->text();
}

void ErrorField::setText(const QString &text)
{
    m_edit->setText(text);
}

void ErrorField::setError(bool on)
{
    // Both flags are compared, because a tap may have hidden the message while the icon stays.
    // setError(true) then finds true and false, goes on, and shows the message again.
    if (m_icon == on && m_message == on)
        return;
    m_icon = on;
    m_message = on;
    apply();
}

void ErrorField::setMessage(const QString &message)
{
    if (m_text == message)
        return;
    // Changing the text does not open the tag: apply() passes the current message flag along with
    // it.
    m_text = message;
    apply();
}

void ErrorField::toggleMessage()
{
    // The icon flag is left alone, so the icon remains there to bring the message back.
    m_message = !m_message;
    apply();
}

void ErrorField::apply()
{
    m_iconButton->setVisible(m_icon);
    CommonWidget::setShowError(m_tag, m_message, m_text);
}

} // namespace core
