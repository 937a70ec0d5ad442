/*
 * Shows a picture on a page of its own, with wheel zoom and dragging. The constructor stacks up to
 * two layers in one scene, the local file below and the fetched picture above, or a drawn
 * placeholder when neither is given. arrange() alone sizes and centres them, and runs after
 * construction, after a resize of page or viewport and when the fetch answers. Zoom lives in the
 * view's transform, apart from the layout, so arranging again keeps it.
 */
#include "account/FullViewImageActivity.h"
#include "core/ui/pages/PageFrame.h"

#include "core/nav/Navigator.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/pages/TopBar.h"
#include "core/ui/theme/Pictures.h"
#include "core/ui/theme/Theme.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QImageReader>
#include <QPainter>
#include <QToolButton>
#include <QWheelEvent>

namespace account {

namespace {

constexpr double kMaxZoom = 5.0;

// A framed landscape: what the full view shows when it has no picture.
QPixmap placeholderPicture()
{
    QPixmap pm(240, 180);
    // A new pixmap's content is undefined until it is filled.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(core::ui::colour(core::ui::Colour::Disabled), 6));
    p.setBrush(core::ui::colour(core::ui::Colour::DialogGround));
    p.drawRoundedRect(QRectF(4, 4, 232, 172), 16, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(core::ui::colour(core::ui::Colour::Caution));
    p.drawEllipse(QRectF(160, 30, 40, 40));
    // The hills: the drawing's own greens.
    p.setBrush(QColor(0x6b, 0x8f, 0x71));
    p.drawPolygon(QPolygonF({QPointF(20, 160), QPointF(90, 70), QPointF(150, 160)}));
    p.setBrush(QColor(0x4a, 0x6f, 0x52));
    p.drawPolygon(QPolygonF({QPointF(100, 160), QPointF(160, 95), QPointF(220, 160)}));
    return pm;
}

// `item`'s picture as large as it fits `box`, in the middle of `area`.
void place(QGraphicsPixmapItem *item, const QSizeF &box, const QRectF &area)
{
    // A layer still waiting for its picture has no size, and the scale below would divide by zero.
    if (!item || item->pixmap().isNull())
        return;
    const QSizeF natural = item->pixmap().size();
    // Small pictures are enlarged too: 400 x 200 in a box of 800 x 560 becomes 800 x 400, a scale
    // of 2, and in an area of 800 x 1000 it is placed at (0, 300).
    const QSizeF shown = natural.scaled(box, Qt::KeepAspectRatio);
    const double scale = shown.width() / natural.width();
    item->setTransformationMode(Qt::SmoothTransformation);
    item->setScale(scale);
    item->setPos(area.center() - QPointF(shown.width() / 2, shown.height() / 2));
}

} // namespace

FullViewImageActivity::FullViewImageActivity(const FullViewPicture &picture, QWidget *parent)
    : QWidget(parent)
    , m_file(picture.file)
{
    const QString &imageName = picture.imageName;
    const QString &prefix = picture.prefix;
    setObjectName(QStringLiteral("FullViewImageActivity"));
    core::ui::setGround(this, core::ui::Ground::Surface);

    auto *column = core::ui::pageColumn(this);
    auto *bar = new QWidget(this);
    auto *barRow = new QHBoxLayout(bar);
    QToolButton *back = core::ui::backArrow(this, bar, core::ui::colour(core::ui::Colour::Ink));
    core::ui::backOnSingleTap(back, this);
    barRow->addWidget(back);
    barRow->addStretch(1);
    core::ui::followWindowHeight(bar, 0.12);
    column->addWidget(bar);

    m_scene = new QGraphicsScene(this);
    m_view = new QGraphicsView(m_scene, this);
    m_view->setObjectName(QStringLiteral("viewer"));
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setDragMode(QGraphicsView::ScrollHandDrag);
    m_view->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    m_view->setAlignment(Qt::AlignCenter);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Wheel and resize events of a scroll area arrive at its viewport, so the filter sits there
    // and not on the view.
    m_view->viewport()->installEventFilter(this);
    column->addWidget(m_view, 1);

    if (m_file.isEmpty() && imageName.isEmpty()) {
        m_placeholder = m_scene->addPixmap(placeholderPicture());
        addLayer(QStringLiteral("placeholder"));
    }
    if (!m_file.isEmpty()) {
        QImageReader reader(m_file);
        // Applies the orientation stored in the file, so that a photo taken sideways stands
        // upright.
        reader.setAutoTransform(true);
        m_local = m_scene->addPixmap(QPixmap::fromImage(reader.read()));
        addLayer(QStringLiteral("file"));
    }
    if (!imageName.isEmpty()) {
        // Exactly the prefix followed by the name.
        const QUrl address(prefix + imageName);
        setProperty("networkAddress", address.toString());
        // The item starts empty and is filled by the callback; until then the local file, if there
        // is one, shows from beneath it.
        m_network = m_scene->addPixmap(QPixmap());
        m_network->setZValue(1);
        addLayer(QStringLiteral("network"));
        core::ui::fetchPicture(address, this, [this](const QImage &image) {
            m_network->setPixmap(QPixmap::fromImage(image));
            setProperty("networkLoaded", !image.isNull());
            // The picture's size is known only now, so the layers are placed again.
            arrange();
        });
    }
    arrange();
}

void FullViewImageActivity::addLayer(const QString &name)
{
    m_layers << name;
    setProperty("layers", m_layers);
}

void FullViewImageActivity::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange();
}

void FullViewImageActivity::arrange()
{
    const QSizeF area = m_view->viewport()->size();
    const QRectF rect(QPointF(0, 0), area);
    const double screenH = height();
    // The scene is exactly as large as the viewport, so at zoom 1 one scene unit is one pixel and
    // there is nothing to scroll.
    m_scene->setSceneRect(rect);
    // The boxes are measured on the whole page, the centre on the viewer. On a page 400 wide and
    // 1000 high the placeholder's box is 180 x 560, so its 240 x 180 drawing shrinks to 180 x 135.
    if (m_placeholder)
        place(m_placeholder, QSizeF(width() * 0.45, screenH * 0.56), rect);
    if (m_local)
        place(m_local, QSizeF(width(), screenH * 0.56), rect);
    // The service's picture too fills the width at 56 % of the height, as the picked file does: a
    // small logo drawn at its own size left the page empty.
    if (m_network)
        place(m_network, QSizeF(width(), screenH * 0.56), rect);
}

bool FullViewImageActivity::eventFilter(QObject *watched, QEvent *event)
{
    // The viewer takes its size after the page's own resize (and only once it shows): the
    // pictures follow the viewer.
    if (watched == m_view->viewport() && event->type() == QEvent::Resize)
        arrange();
    if (watched == m_view->viewport() && event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        const double current = m_view->transform().m11();
        // The two steps are inverses, so one notch up and one down return to the same zoom. From
        // 1, seven notches up reach about 4.77 and the eighth stops at 5.
        const double step = wheel->angleDelta().y() > 0 ? 1.25 : 0.8;
        const double next = std::clamp(current * step, 1.0, kMaxZoom);
        // scale() multiplies the present transform, so it takes the ratio and not the target: from
        // 4 to 5 it is 1.25.
        m_view->scale(next / current, next / current);
        // Consuming the event keeps the view from scrolling as well.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace account
