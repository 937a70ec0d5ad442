#include "expenses/ExpenseUi.h"

#include "core/ui/Icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

namespace expenses::ui {

QLabel *cell(const QString &text, const QString &objectName, QWidget *parent, bool bold, Qt::Alignment align)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(objectName);
    l->setAlignment(align);
    l->setWordWrap(true);
    l->setMinimumHeight(26);
    l->setStyleSheet(QStringLiteral("QLabel { padding: 2px 4px; color: #212121; %1 }")
                         .arg(bold ? QStringLiteral("font-weight: bold;") : QString()));
    return l;
}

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

QToolButton *iconButton(const QString &name, const QString &toolTip, const QString &objectName, QWidget *parent,
                        const QColor &color)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(objectName);
    b->setAutoRaise(true);
    core::setIconButton(b, name, color, toolTip);
    return b;
}

} // namespace expenses::ui
