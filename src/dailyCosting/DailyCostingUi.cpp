#include "dailyCosting/DailyCostingUi.h"

#include "core/ui/Icons.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

namespace dailyCosting::ui {

QLabel *cell(const QString &text, const QString &objectName, QWidget *parent, bool bold)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(objectName);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->setMinimumHeight(26);
    l->setStyleSheet(QStringLiteral("QLabel { border: 1px solid #9e9e9e; padding: 2px; color: #212121; %1 }")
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

QWidget *figuresPanel(const QStringList &labels, const QStringList &names, const QString &objectName,
                      const QString &from, const QString &to, QWidget *parent)
{
    auto *card = new QWidget(parent);
    card->setObjectName(objectName);
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(QStringLiteral("#%1 { border-radius: 8px; background: qlineargradient(x1:0, y1:0, x2:1, "
                                       "y2:1, stop:0 %2, stop:1 %3); } QLabel { color: white; }")
                            .arg(objectName, from, to));
    auto *grid = new QGridLayout(card);
    grid->setContentsMargins(16, 10, 16, 10);
    for (int i = 0; i < labels.size(); ++i) {
        grid->addWidget(new QLabel(labels.at(i), card), i, 0);
        auto *value = new QLabel(card);
        value->setObjectName(names.value(i));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(value, i, 1);
    }
    return card;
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

} // namespace dailyCosting::ui
