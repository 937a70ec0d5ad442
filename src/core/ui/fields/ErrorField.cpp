/*
 * Builds a text field with an optional caption, an error icon inside its box and an error tag over
 * it. One private constructor makes the three shapes: a line edit, a wrapped paragraph or free
 * lines. Two flags hold the error state, one for the icon and one for the message; the methods
 * that change them or the text end in apply(), which brings the icon and the tag into line. Text
 * goes in and out the same way for each shape, so callers need not know which editor is inside.
 */
#include "core/ui/fields/ErrorField.h"

#include "core/text/LineEditFilter.h"
#include "core/text/PlainTextEditFilter.h"
#include "core/ui/fields/ErrorTag.h"
#include "core/ui/theme/FieldLook.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/theme/SizeConfig.h"
#include "core/ui/theme/Theme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace core::ui {

using ui::setFieldBoxLook;
using ui::setInnerFieldLook;

ErrorField::ErrorField(const QString &name, const QString &label, const QString &hint, const QString &message,
                       QWidget *parent)
    : ErrorField(name, label, hint, message, Shape::OneLine, parent)
{}

ErrorField *ErrorField::wrapped(const QString &name, const QString &label, const QString &hint, const QString &message,
                                int maxLength, QWidget *parent)
{
    auto *field = new ErrorField(name, label, hint, message, Shape::Paragraph, parent);
    // One paragraph: a typed or pasted line break is refused like a character past the limit.
    PlainTextEditFilter::install(field->m_area, {InputFormatter::accepting([](const QString &t) {
                                     // Qt's text documents mark the end of a paragraph with U+2029
                                     // where plain text has a newline, so both are refused.
                                     return !t.contains(u'\n') && !t.contains(QChar::ParagraphSeparator);
                                 })});
    PlainTextEditFilter::setMaxLength(field->m_area, maxLength);
    return field;
}

ErrorField *ErrorField::multiLine(const QString &name, const QString &label, const QString &hint,
                                  const QString &message, int maxLength, QWidget *parent)
{
    auto *field = new ErrorField(name, label, hint, message, Shape::Lines, parent);
    // Unlike wrapped(), only the length is limited here, so line breaks can be typed.
    PlainTextEditFilter::setMaxLength(field->m_area, maxLength);
    return field;
}

ErrorField::ErrorField(const QString &name, const QString &label, const QString &hint, const QString &message,
                       Shape shape, QWidget *parent)
    : QWidget(parent)
    , m_text(message)
{
    setObjectName(name + QStringLiteral("Box"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    if (!label.isEmpty()) {
        auto *caption = new QLabel(label, this);
        caption->setObjectName(name + QStringLiteral("Label"));
        column->addWidget(caption);
    }
    // Decides which editor is made: m_area for both shapes of several lines, m_edit for one line.
    // The other methods tell the shape by whether m_area is set.
    const bool lines = shape != Shape::OneLine;
    auto *box = new QFrame(this);
    setFieldBoxLook(box, !lines);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(6, 2, 6, 2);
    if (lines) {
        m_area = new QPlainTextEdit(box);
        m_area->setObjectName(name);
        m_area->setPlaceholderText(hint);
        m_area->setFrameShape(QFrame::NoFrame);
        m_area->setTabChangesFocus(true);
        // 15% of the screen height, but no less than 72 pixels: 1000 gives 150, while 400 would
        // give 60 and so gets 72.
        m_area->setFixedHeight(qMax(72, int(SizeConfig::screenHeight * 0.15)));
        // Only a paragraph needs the filter for Enter; in a field of free lines the key must still
        // add a line.
        if (shape == Shape::Paragraph)
            m_area->installEventFilter(this);
        // Sends the text along, as the line edit's own signal does, so listeners get the same
        // signal from every shape.
        connect(m_area, &QPlainTextEdit::textChanged, this, [this] { Q_EMIT textChanged(m_area->toPlainText()); });
        row->addWidget(m_area, 1);
    } else {
        m_edit = new QLineEdit(box);
        m_edit->setObjectName(name);
        m_edit->setPlaceholderText(hint);
        setInnerFieldLook(m_edit);
        connect(m_edit, &QLineEdit::textChanged, this, &ErrorField::textChanged);
        connect(m_edit, &QLineEdit::inputRejected, this, [this] {
            // Other refused input shows nothing: a message must have been set with
            // setPointMessage() and the filter must report that a point was what it refused.
            if (m_pointMessage.isEmpty() || !LineEditFilter::refusedPoint(m_edit))
                return;
            // This replaces the message given at construction, and it stays replaced until
            // setMessage() is called again.
            setMessage(m_pointMessage);
            m_icon = true;
            m_message = true;
            // Needed even after setMessage(), which returns early when the text is the same and
            // otherwise applies the flags as they were before.
            apply();
        });
        row->addWidget(m_edit, 1);
    }
    m_iconButton = new QToolButton(box);
    m_iconButton->setObjectName(name + QStringLiteral("ErrorIcon"));
    m_iconButton->setAutoRaise(true);
    m_iconButton->setCursor(Qt::PointingHandCursor);
    setIconButton(m_iconButton, QStringLiteral("error"), ui::colour(ui::Colour::Error),
                  QStringLiteral("Show the error"), 20);
    m_iconButton->hide();
    row->addWidget(m_iconButton);
    column->addWidget(box);
    // The tag stands over the field, at the right of its box beside the icon: showing it moves
    // nothing of the form.
    m_tag = ui::errorTag(box, name + QStringLiteral("Error"), m_iconButton);
    connect(m_iconButton, &QToolButton::clicked, this, &ErrorField::toggleMessage);
}

void ErrorField::setTagPlacement(ui::TagPlacement placement)
{
    ui::setTagPlacement(m_tag, placement);
}

void ErrorField::takeSingleTapsOnly()
{
    // The plain connection has to go first: with both in place one tap would toggle the message
    // twice and seem to do nothing.
    disconnect(m_iconButton, &QToolButton::clicked, this, &ErrorField::toggleMessage);
    onSingleTap(m_iconButton, this, [this] { toggleMessage(); });
}

bool ErrorField::eventFilter(QObject *watched, QEvent *event)
{
    // Enter leaves a wrapped field and adds no line.
    if (watched == m_area && event->type() == QEvent::KeyPress) {
        // Return is the main key and Enter the one on the number pad; both are caught.
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_area->clearFocus();
            // Stops the key here, so the editor never sees it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QString ErrorField::text() const
{
    return m_area ? m_area->toPlainText() : m_edit->text();
}

void ErrorField::setText(const QString &text)
{
    if (m_area)
        m_area->setPlainText(text);
    else
        m_edit->setText(text);
}

void ErrorField::setPointMessage(const QString &message)
{
    m_pointMessage = message;
}

void ErrorField::setError(bool on)
{
    // Both flags must match before the call is skipped. If the user has closed the message and
    // only the icon is left, setError(true) opens the message again.
    if (m_icon == on && m_message == on)
        return;
    m_icon = on;
    m_message = on;
    apply();
}

void ErrorField::setMessage(const QString &message)
{
    // A new text changes neither flag, so setting it does not bring up an error by itself.
    if (m_text == message)
        return;
    m_text = message;
    apply();
}

void ErrorField::toggleMessage()
{
    // Only the message is turned; the icon stays, so the user can open it again.
    m_message = !m_message;
    apply();
}

void ErrorField::apply()
{
    // The one place where the flags reach the widgets; it can be called repeatedly, since it sets
    // the whole state each time.
    m_iconButton->setVisible(m_icon);
    ui::showErrorTag(m_tag, m_message, m_text);
}

} // namespace core::ui
