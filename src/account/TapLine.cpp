#include "account/TapLine.h"

#include <QMouseEvent>

namespace account {

TapLine::TapLine(const QString &lead, const QString &action, const QString &name, QWidget *parent)
    : QLabel(parent)
{
    setObjectName(name);
    setTextFormat(Qt::RichText);
    setText(lead.toHtmlEscaped() + QStringLiteral("<b>") + action.toHtmlEscaped() + QStringLiteral("</b>"));
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    // What the line says, for tests and assistive tools.
    setAccessibleName(lead + action);
}

void TapLine::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        event->accept();
        Q_EMIT tapped();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

} // namespace account
