/*
 * Builds the table cells and figure panels of the daily costing screens. Widgets get an object
 * name, so screens and tests can find them again, and a kind from the theme, which decides their
 * look. Figures that change are wrapped in a FigureBox; plain texts use an eliding label.
 */
#include "dailyCosting/DailyCostingUi.h"

#include "core/ui/fields/ElidedLabel.h"
#include "core/ui/fields/FigureBox.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/theme/LookKinds.h"

#include <QGridLayout>
#include <QLabel>
#include <QWidget>

namespace dailyCosting::ui {

QLabel *cell(const QString &text, const QString &objectName, QWidget *parent, bool bold, int maxLines)
{
    auto *l = new core::ui::ElidedLabel(text, parent);
    l->setObjectName(objectName);
    l->setAlignment(Qt::AlignCenter);
    l->setMaxLines(maxLines);
    // Its share of the row decides its width, never the length of its text.
    l->setSizePolicy(QSizePolicy::Ignored, l->sizePolicy().verticalPolicy());
    l->setMinimumHeight(26);
    core::ui::setCellKind(l, bold ? core::ui::CellKind::Heading : core::ui::CellKind::Ruled);
    return l;
}

// The label starts without text or parent and is handed to the box, which is what the caller
// places in the layout.
core::ui::FigureBox *figureCell(const QString &objectName, QWidget *parent, bool bold)
{
    auto *l = new QLabel;
    l->setObjectName(objectName);
    // Without this QLabel guesses the format and could read a text as rich text.
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignCenter);
    l->setSizePolicy(QSizePolicy::Ignored, l->sizePolicy().verticalPolicy());
    l->setMinimumHeight(26);
    core::ui::setCellKind(l, bold ? core::ui::CellKind::Heading : core::ui::CellKind::Ruled);
    return new core::ui::FigureBox(l, parent);
}

// Only the card is returned, so the empty value labels are reached through their object names.
QWidget *figuresPanel(const QStringList &labels, const QStringList &names, const QString &objectName, Figures kind,
                      QWidget *parent)
{
    auto *card = new QWidget(parent);
    card->setObjectName(objectName);
    core::ui::setFiguresPanel(card,
                              kind == Figures::Totals ? core::ui::FiguresPanel::Totals : core::ui::FiguresPanel::Day);
    auto *grid = new QGridLayout(card);
    grid->setContentsMargins(16, 10, 16, 10);
    for (int i = 0; i < labels.size(); ++i) {
        grid->addWidget(new QLabel(labels.at(i), card), i, 0);
        auto *value = new QLabel;
        // value(i) gives an empty name when names is shorter than labels, where at(i) would be out
        // of range.
        value->setObjectName(names.value(i));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(new core::ui::FigureBox(value, card), i, 1);
    }
    return card;
}

} // namespace dailyCosting::ui
