#include "users/UserWidgets.h"

#include "core/ui/Icons.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

namespace users {

QBoxLayout *topBar(QWidget *page, QBoxLayout *column, const QString &title, const std::function<void()> &back)
{
    auto *bar = new QFrame(page);
    bar->setObjectName(QStringLiteral("topBar"));
    bar->setStyleSheet(QStringLiteral("#topBar { background: #0f4c5c; border-bottom-left-radius: 16px;"
                                      " border-bottom-right-radius: 16px; } #topBar QLabel, #topBar QToolButton"
                                      " { color: white; font-weight: bold; }"));
    auto *row = new QHBoxLayout(bar);
    auto *arrow = new QToolButton(bar);
    arrow->setObjectName(QStringLiteral("back"));
    core::setIconButton(arrow, QStringLiteral("arrow_back"), Qt::white, QStringLiteral("Back"));
    arrow->setAutoRaise(true);
    row->addWidget(arrow);
    auto *heading = new QLabel(title, bar);
    heading->setObjectName(QStringLiteral("title"));
    heading->setAlignment(Qt::AlignCenter);
    row->addWidget(heading, 1);
    QObject::connect(arrow, &QToolButton::clicked, page, back);
    column->addWidget(bar);
    return row;
}

ElidedLabel::ElidedLabel(const QString &text, QWidget *parent)
    : QLabel(parent)
    , m_full(text)
{
    setToolTip(text);
    elide();
}

QSize ElidedLabel::minimumSizeHint() const
{
    return {0, QLabel::minimumSizeHint().height()};
}

void ElidedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    elide();
}

void ElidedLabel::elide()
{
    const int w = width() > 0 ? width() : 10000;
    setText(fontMetrics().elidedText(m_full, Qt::ElideRight, w));
}

Spinner::Spinner(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(20, 20);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Spinner::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(rect()).adjusted(2, 2, -2, -2), -m_angle * 16, 270 * 16);
}

void Spinner::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_timer)
        m_timer = startTimer(50);
}

void Spinner::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (m_timer)
        killTimer(m_timer);
    m_timer = 0;
}

void Spinner::timerEvent(QTimerEvent *)
{
    m_angle = (m_angle + 30) % 360;
    update();
}

} // namespace users
