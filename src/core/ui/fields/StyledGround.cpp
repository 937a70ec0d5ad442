#include "core/ui/fields/StyledGround.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace core::ui {

void StyledGround::paint(QPainter &painter, const QWidget *widget, const std::function<void(QPainter &)> &draw)
{
    const qreal ratio = widget->devicePixelRatio();
    if (m_picture.isNull() || m_picture.devicePixelRatio() != ratio ||
        m_picture.deviceIndependentSize().toSize() != widget->size()) {
        m_picture = QPixmap(widget->size() * ratio);
        m_picture.setDevicePixelRatio(ratio);
        m_picture.fill(Qt::transparent);
        QPainter onPicture(&m_picture);
        draw(onPicture);
    }
    painter.drawPixmap(0, 0, m_picture);
}

bool StyledGround::changesLook(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::DynamicPropertyChange: // the kit's look properties, before their repolish
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
    case QEvent::FontChange:
    case QEvent::EnabledChange:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::ActivationChange:
    case QEvent::ReadOnlyChange:
        return true;
    default:
        return false;
    }
}

} // namespace core::ui
