/*
 * Lays a pop-up's content over its parent and keeps it placed while the frame's size, the
 * content's layout or the entrance animation changes. All three lead to place(), which works the
 * geometry out from scratch and adds the animation's current offset. The window share and near-top
 * settings are dynamic properties of the content widget, so a dialog can set them before it has a
 * frame. A press on the barrier is only signalled; closing is left to the receiver.
 */
#include "core/nav/PopupFrame.h"
#include "core/ui/theme/Theme.h"

#include "core/ui/buttons/SingleTap.h"

#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

namespace core {

PopupFrame::PopupFrame(QWidget *content, const Navigator::PopupOptions &options, QWidget *parent)
    : QWidget(parent)
    , m_content(content)
    , m_options(options)
{
    setObjectName(QStringLiteral("popupFrame"));
    setAttribute(Qt::WA_NoSystemBackground);
    content->setParent(this);
    content->show();
    // A row shown or a message added inside the dialog changes its size hint: place it again.
    content->installEventFilter(this);
    // The click that opened the dialog does not go on to what the dialog brings under the pointer.
    ui::ignoreTheOpeningClick(this);
}

namespace {
const char *const kWindowShare = "vornaWindowShare";
const char *const kNearTop = "vornaNearTop";
} // namespace

void PopupFrame::setNearTop(QWidget *content)
{
    content->setProperty(kNearTop, true);
}

bool PopupFrame::nearTop(const QWidget *content)
{
    return content->property(kNearTop).toBool();
}

void PopupFrame::setWindowShare(QWidget *content, double width, double height)
{
    content->setProperty(kWindowShare, QSizeF(width, height));
}

QSizeF PopupFrame::windowShare(const QWidget *content)
{
    // Without the property this is -1 by -1; the negative products in place() then lose to the
    // size hint.
    return content->property(kWindowShare).toSizeF();
}

bool PopupFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_content && event->type() == QEvent::LayoutRequest)
        place();
    return QWidget::eventFilter(watched, event);
}

QEasingCurve PopupFrame::entranceCurve()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.68, -0.55), QPointF(0.265, 1.55), QPointF(1, 1));
    return curve;
}

void PopupFrame::runEntrance(int durationMs)
{
    if (!m_content || durationMs <= 0)
        return;
    m_opacity = new QGraphicsOpacityEffect(m_content);
    m_opacity->setOpacity(0);
    m_content->setGraphicsEffect(m_opacity);
    auto *anim = new QVariantAnimation(this);
    anim->setStartValue(0.0);
    anim->setEndValue(1.0);
    anim->setDuration(durationMs);
    const QEasingCurve curve = entranceCurve();
    connect(anim, &QVariantAnimation::valueChanged, this, [this, curve](const QVariant &v) {
        const double t = v.toDouble();
        // A curve value of 0 gives -200 and 1 gives 0. The curve overshoots, so 1.1 puts the
        // content 20 px below its resting place; the opacity takes the plain t, which stays within
        // 0 and 1.
        m_offset = (curve.valueForProgress(t) - 1.0) * 200.0;
        if (m_opacity)
            m_opacity->setOpacity(t);
        place();
    });
    connect(anim, &QVariantAnimation::finished, this, [this] {
        m_offset = 0;
        if (m_content)
            m_content->setGraphicsEffect(nullptr); // ends the effect; the content draws plainly
        // Removing the effect from the widget deleted it, so this raw pointer has to be cleared
        // too.
        m_opacity = nullptr;
        place();
    });
    m_offset = -200;
    place();
    anim->start(QAbstractAnimation::DeleteWhenStopped);
}

void PopupFrame::place()
{
    if (!m_content)
        return;
    QSize size = m_content->sizeHint().expandedTo(m_content->minimumSize());
    const QSizeF share = windowShare(m_content);
    // On a frame 800 px wide a share of 0.5 asks for at least 400 px; a wider hint wins, and the
    // content's maximum caps both.
    size = size.expandedTo(QSize(int(share.width() * width()), int(share.height() * height())))
               .boundedTo(m_content->maximumSize());
    // Here the hint no longer counts: with a maximum of 600 on an 800 px frame the width becomes
    // 600. The width must be settled before the height for wrapped text is asked for.
    if (m_content->maximumWidth() < QWIDGETSIZE_MAX ||
        m_content->sizePolicy().horizontalPolicy() == QSizePolicy::Expanding)
        size.setWidth(std::min(width(), m_content->maximumWidth()));
    // Wrapped text grows taller as the popup gets narrower than its hint: give it at least the
    // height it needs at the width it gets.
    if (m_content->hasHeightForWidth())
        size.setHeight(std::max(size.height(), m_content->heightForWidth(std::min(size.width(), width()))));
    if (m_content->maximumHeight() < QWIDGETSIZE_MAX ||
        m_content->sizePolicy().verticalPolicy() == QSizePolicy::Expanding)
        size.setHeight(std::min(height(), m_content->maximumHeight()));
    size = size.boundedTo(this->size());
    QRect r(QPoint(0, 0), size);
    r.moveCenter(rect().center());
    // A frame 1000 px high gives a top of 50, one 200 px high gives 16; tall content moves up
    // further so that its bottom edge stays inside.
    if (nearTop(m_content))
        r.moveTop(std::min(std::max(16, height() / 20), std::max(0, height() - size.height())));
    // Shifted after the size and position limits, so the entrance can start outside the frame.
    r.translate(0, int(m_offset));
    m_content->setGeometry(r);
}

void PopupFrame::paintEvent(QPaintEvent *)
{
    if (!m_options.barrier)
        return;
    QPainter p(this);
    QColor black = core::ui::colour(core::ui::Colour::Screen);
    black.setAlphaF(float(m_options.barrierOpacity));
    p.fillRect(rect(), black);
}

void PopupFrame::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (m_options.barrierDismissible && m_content && !m_content->geometry().contains(event->position().toPoint()))
        Q_EMIT barrierTapped();
}

void PopupFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

} // namespace core
