#include "core/ui/TopBar.h"

#include "core/ui/Icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace core {

QHBoxLayout *topBar(QVBoxLayout *column, QWidget *screen, const QString &title, QToolButton **left)
{
    auto *bar = new QWidget(screen);
    bar->setObjectName(QStringLiteral("topBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(QStringLiteral("#topBar { background: #3f51b5; } QLabel { color: white; font-weight: bold; }"
                                      " QToolButton { color: white; border: none; }"));
    bar->setMinimumHeight(56);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(12, 6, 12, 6);
    if (left) {
        *left = new QToolButton(bar);
        (*left)->setAutoRaise(true);
        row->addWidget(*left);
    }
    auto *label = new QLabel(title, bar);
    label->setObjectName(QStringLiteral("title"));
    label->setAlignment(Qt::AlignCenter);
    QFont f = label->font();
    f.setPointSizeF(f.pointSizeF() * 1.3);
    label->setFont(f);
    row->addWidget(label, 1);
    column->addWidget(bar);
    return row;
}

QToolButton *iconToolButton(const QString &name, const QString &toolTip, const QString &objectName, QWidget *parent,
                            const QColor &color)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(objectName);
    b->setAutoRaise(true);
    setIconButton(b, name, color, toolTip);
    return b;
}

TapRow::TapRow(std::function<void()> onTap, QWidget *parent)
    : QWidget(parent)
    , m_onTap(std::move(onTap))
{
    setCursor(Qt::PointingHandCursor);
}

void TapRow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap)
        m_onTap();
}

} // namespace core
