/*
 * Covers a window with a dimmed veil and walks the user through a list of steps, one per tap.
 * start() creates the overlay and showStep() picks the next step whose target is visible; m_index
 * then decides the texts and the hole that holeRect() and paintEvent() work out. An event filter
 * on the window keeps the overlay at the window's size and on top. When no further step can be
 * shown, next() hides the overlay, emits finished() and schedules its deletion.
 */
#include "core/ui/pages/TutorialOverlay.h"
#include "core/ui/theme/LookKinds.h"
#include "core/ui/pages/RoundedFrame.h"
#include "core/ui/theme/Theme.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace core::ui {

namespace {
constexpr int kHolePadding = 8;
constexpr int kColumnLeft = 50;
constexpr int kColumnTop = 200;
constexpr int kColumnGap = 100;

bool showable(const TutorialStep &step)
{
    // isVisible() also needs every ancestor to be shown, so a tutorial started before its window
    // is visible finds no step.
    return step.target && step.target->isVisible();
}
} // namespace

TutorialOverlay *TutorialOverlay::start(QWidget *context, const QList<TutorialStep> &steps)
{
    if (!context)
        return nullptr;
    auto *overlay = new TutorialOverlay(context->window(), steps);
    if (!overlay->showStep(0)) {
        // This path ends without finished(); the null result is the caller's only sign.
        overlay->deleteLater();
        return nullptr;
    }
    overlay->show();
    overlay->raise();
    return overlay;
}

TutorialOverlay::TutorialOverlay(QWidget *window, QList<TutorialStep> steps)
    : QWidget(window)
    , m_steps(std::move(steps))
    , m_column(new QWidget(this))
    , m_message(new QLabel(m_column))
    , m_next(new QLabel(m_column))
{
    setObjectName(QStringLiteral("tutorialOverlay"));
    setAttribute(Qt::WA_NoSystemBackground);
    m_message->setObjectName(QStringLiteral("tutorialMessage"));
    m_next->setObjectName(QStringLiteral("tutorialNext"));
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignCenter);
    m_next->setAlignment(Qt::AlignCenter);
    QFont messageFont = font();
    messageFont.setPixelSize(20);
    m_message->setFont(messageFont);
    QFont nextFont = font();
    nextFont.setWeight(QFont::Bold);
    m_next->setFont(nextFont);
    ui::setTone(m_message, ui::Tone::OnDark);
    ui::setTone(m_next, ui::Tone::OnDark);
    m_message->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_next->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Taps on the texts fall through to the overlay, whose mousePressEvent() moves on.
    m_column->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *column = new QVBoxLayout(m_column);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kColumnGap);
    column->addWidget(m_message);
    column->addWidget(m_next);
    window->installEventFilter(this);
    relayout();
}

// m_index changes only on success. From step 1 with step 2 hidden, the search starts at 2 and
// settles on 3.
bool TutorialOverlay::showStep(int from)
{
    for (int i = from; i < m_steps.size(); ++i) {
        if (!showable(m_steps.at(i)))
            continue;
        m_index = i;
        m_message->setText(m_steps.at(i).message);
        m_next->setText(m_steps.at(i).nextText);
        relayout();
        update();
        return true;
    }
    return false;
}

void TutorialOverlay::next()
{
    if (!showStep(m_index + 1)) {
        // Hidden before the signal, so receivers find the screen uncovered; deletion is deferred
        // because this usually runs inside the overlay's own mouse handler.
        hide();
        Q_EMIT finished();
        deleteLater();
    }
}

QRect TutorialOverlay::holeRect() const
{
    // The target is a QPointer and may have been deleted while its step is showing.
    if (m_index < 0 || m_index >= m_steps.size() || !m_steps.at(m_index).target)
        return {};
    const QWidget *target = m_steps.at(m_index).target;
    // Window coordinates serve as overlay coordinates because relayout() puts the overlay at the
    // window's origin. The target must lie in that same window. A 48 by 48 target at (100, 40)
    // gives a hole of 64 by 64 at (92, 32).
    const QRect r(target->mapTo(window(), QPoint(0, 0)), target->size());
    return r.adjusted(-kHolePadding, -kHolePadding, kHolePadding, kHolePadding);
}

void TutorialOverlay::relayout()
{
    if (QWidget *w = parentWidget())
        setGeometry(w->rect());
    const int columnWidth = width() * 8 / 10;
    // The width is fixed first, so that adjustSize() finds the height of the wrapped message at
    // that width.
    m_column->setFixedWidth(columnWidth);
    m_column->adjustSize();
    m_column->move(kColumnLeft, kColumnTop);
}

void TutorialOverlay::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath veil;
    // Points inside both outlines count as outside under this rule, which leaves the hole
    // unpainted.
    veil.setFillRule(Qt::OddEvenFill);
    veil.addRect(rect());
    const QRect hole = holeRect();
    // A hole that is not empty also proves m_index valid for the lookup below; without one the
    // veil covers everything.
    if (!hole.isEmpty()) {
        if (m_steps.at(m_index).hole == TutorialStep::Hole::Oval)
            veil.addEllipse(hole);
        else
            veil.addRoundedRect(hole, 6, 6);
    }
    p.fillPath(veil, ui::withAlpha(ui::Colour::Screen, 204));
}

void TutorialOverlay::mousePressEvent(QMouseEvent *event)
{
    // Accepted so that the press goes no further, even over the hole: the target itself does not
    // receive it.
    event->accept();
    next();
}

bool TutorialOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)) {
        relayout();
        // Widgets added to the window since the last pass could otherwise lie above the veil.
        raise();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace core::ui
