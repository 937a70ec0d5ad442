/*
 * A rounded card with a grid for its content that emits tapped() when the left button is pressed
 * and released on it. Labels are made to pass their taps on each time the card is shown.
 */
#include "core/ui/TapCard.h"

#include "core/ui/SingleTap.h"

#include <QGridLayout>
#include <QMouseEvent>

namespace core::ui {

TapCard::TapCard(const QString &name, QWidget *parent)
    : RoundedFrame(QColor(0xf5, 0xf7, 0xfa), QColor(0xdd, 0xe3, 0xea), 10, parent)
{
    setObjectName(name);
    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(12, 10, 12, 10);
    m_grid->setHorizontalSpacing(16);
    m_grid->setVerticalSpacing(8);
}

void TapCard::showEvent(QShowEvent *event)
{
    // The labels are added after the card is made.
    labelsPassTaps(this);
    RoundedFrame::showEvent(event);
}

void TapCard::mousePressEvent(QMouseEvent *event)
{
    // Pressing another button while the left one is held clears the flag and so cancels the tap.
    m_pressed = event->button() == Qt::LeftButton;
}

void TapCard::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt sends the release to the widget that was pressed even if the mouse has left it, so
    // dragging off the card cancels the tap.
    const bool tap = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (tap)
        Q_EMIT tapped();
}

} // namespace core::ui
