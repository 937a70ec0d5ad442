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

} // namespace dailyCosting::ui
