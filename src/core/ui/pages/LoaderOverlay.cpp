/*
 * Lays an animated wait sign over a parent widget while a loading flag is up. follow() ties the
 * overlay to a controller, whose signal drives setLoading(); that shows or hides it and starts or
 * stops the timer. Each timer turn advances the phase and repaints the lit block, while an event
 * filter on the parent keeps the overlay full size and on top.
 */
#include "core/ui/pages/LoaderOverlay.h"

#include "core/ui/pages/LoaderController.h"
#include "core/ui/theme/Theme.h"

#include <QEvent>
#include <QPainter>
#include <QTimerEvent>

namespace core::ui {

// The parent must not be null: it is used at once, and no layout sizes the overlay, so its resizes
// are watched instead.
LoaderOverlay::LoaderOverlay(QWidget *parent, Kind kind)
    : QWidget(parent)
    , m_kind(kind)
{
    setObjectName(QStringLiteral("loader"));
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
    parent->installEventFilter(this);
    setGeometry(parent->rect());
}

void LoaderOverlay::setLoading(bool loading)
{
    setVisible(loading);
    if (loading) {
        setGeometry(parentWidget()->rect());
        raise();
        // A repeated setLoading(true) must not start a second timer, whose id would replace the
        // first and leave that one running.
        if (!m_timer)
            m_timer = startTimer(120);
    } else if (m_timer) {
        killTimer(m_timer);
        m_timer = 0;
    }
}

void LoaderOverlay::followSharedLoader()
{
    follow(LoaderController::instance());
}

void LoaderOverlay::follow(LoaderController &controller)
{
    connect(&controller, &LoaderController::isLoadingChanged, this, &LoaderOverlay::setLoading);
    // The signal comes only on a change, so a flag that is already up has to be read here.
    setLoading(controller.isLoading());
}

bool LoaderOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // A new child is stacked above its siblings and would cover the overlay. While hidden this can
    // wait, since setLoading() raises it on showing.
    if (watched == parentWidget() && event->type() == QEvent::ChildAdded && isVisible())
        raise();
    return false;
}

void LoaderOverlay::timerEvent(QTimerEvent *)
{
    m_phase = (m_phase + 1) % 4;
    // Only the blocks change: the overlay is transparent, so a whole update would paint the
    // screen under it again at every turn.
    update(blocks());
}

QRect LoaderOverlay::blocks() const
{
    const QPoint c = rect().center();
    return {c.x() - 40, c.y() - 40, 80, 80};
}

void LoaderOverlay::paintEvent(QPaintEvent *)
{
    // Four rounded blocks in an 80 x 80 square, one lit at a time, turning clockwise.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect square = blocks();
    // Block i stands in column i % 2 and row i / 2, so this order runs top left, top right, bottom
    // right, bottom left.
    const int order[4] = {0, 1, 3, 2};
    for (int i = 0; i < 4; ++i) {
        // A 36 pixel block and an 8 pixel gap make the step of 44, and 44 + 36 fills the square of
        // 80.
        const QRect block(square.x() + (i % 2) * 44, square.y() + (i / 2) * 44, 36, 36);
        const bool lit = order[m_phase] == i;
        p.setPen(Qt::NoPen);
        p.setBrush(lit ? core::ui::colour(core::ui::Colour::ActionInk)
                       : core::ui::withAlpha(core::ui::Colour::ActionInk, 90));
        p.drawRoundedRect(block, 8, 8);
    }
    Q_UNUSED(m_kind);
}

LoaderOverlay *loaderOver(QWidget *parent)
{
    return new LoaderOverlay(parent, LoaderOverlay::Kind::Screen);
}

LoaderOverlay *menuLoaderOver(QWidget *parent)
{
    return new LoaderOverlay(parent, LoaderOverlay::Kind::Menu);
}

} // namespace core::ui
