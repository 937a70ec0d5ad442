#include "core/ui/buttons/TapCard.h"

#include "core/ui/buttons/SingleTap.h"
#include "core/ui/theme/Theme.h"

#include <QGridLayout>
#include <QMouseEvent>

namespace core::ui {

TapCard::TapCard(const QString &name, QWidget *parent)
    : RoundedFrame(core::ui::Colour::DialogGround, core::ui::Colour::TileBorder, 10, parent)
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
    m_taps.press(event);
}

void TapCard::mouseMoveEvent(QMouseEvent *event)
{
    m_taps.move(event);
    event->ignore(); // the list under the card sees the move too
}

void TapCard::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_taps.release(event, this))
        Q_EMIT tapped();
}

} // namespace core::ui
