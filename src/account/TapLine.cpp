/*
 * A label that turns a tap tracked over its own events into one signal, and leaves its other
 * events to QLabel.
 */
#include "account/TapLine.h"

#include <QEvent>

namespace account {

TapLine::TapLine(const QString &lead, const QString &action, const QString &name, QWidget *parent)
    : QLabel(parent)
{
    setObjectName(name);
    setTextFormat(Qt::RichText);
    // Both texts are escaped because the label renders rich text, where a "<" in them would start
    // a tag.
    setText(lead.toHtmlEscaped() + QStringLiteral("<b>") + action.toHtmlEscaped() + QStringLiteral("</b>"));
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    // What the line says, for tests and assistive tools.
    setAccessibleName(lead + action);
}

bool TapLine::event(QEvent *event)
{
    if (m_taps.track(event, this)) {
        event->accept();
        Q_EMIT tapped();
        return true;
    }
    return QLabel::event(event);
}

} // namespace account
