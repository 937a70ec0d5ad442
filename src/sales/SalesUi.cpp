/*
 * Builds the shared widgets of the sales screens: a bordered card, a form's save button and a
 * summary tile. The tile is a card filled with an icon, a caption and a value, and callers later
 * reach the value through its object name.
 */
#include "sales/SalesUi.h"

#include "core/ui/theme/Theme.h"
#include "core/ui/theme/LookKinds.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/pages/EntryLabels.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/pages/RoundedFrame.h"

#include <QLabel>
#include <QPushButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace sales::ui {

QWidget *card(const QString &name, QWidget *parent)
{
    auto *c = new core::ui::RoundedFrame(core::ui::Colour::Surface, core::ui::Colour::TileBorder,
                                         core::ui::metric::kFieldRadius, parent);
    c->setObjectName(name);
    // What the card holds starts at its very edge, under the border.
    c->setContentsMargins(0, 0, 0, 0);
    return c;
}

QPushButton *saveButton(const QString &text, QWidget *parent, QVBoxLayout *column)
{
    QPushButton *b = core::ui::kindButton(core::ui::ButtonKind::Bar, text, QStringLiteral("save"), parent);
    // The layout has no parent until addLayout() hands it to the column, which then owns it.
    auto *line = new QHBoxLayout;
    line->setContentsMargins(24, 8, 24, 12);
    line->addWidget(b);
    column->addLayout(line);
    return b;
}

QWidget *tile(const QString &picture, const QString &caption, const QString &value, const QString &name,
              QWidget *parent)
{
    // The parts take suffixes while the value label keeps the bare name: "totalItems" gives
    // "totalItemsTile", "totalItemsIcon" and "totalItemsLabel", and findChild("totalItems") finds
    // the value.
    QWidget *c = card(name + QStringLiteral("Tile"), parent);
    auto *column = new QVBoxLayout(c);
    column->setContentsMargins(10, 8, 10, 8);
    auto *icon = new QLabel(c);
    icon->setObjectName(name + QStringLiteral("Icon"));
    core::ui::setIconLabel(icon, picture, core::ui::colour(core::ui::Colour::Band), 28);
    column->addWidget(icon);
    column->addWidget(core::ui::entry::label(caption, name + QStringLiteral("Label"), c,
                                             core::ui::entry::LabelLook{.tone = core::ui::Tone::Unmarked}));
    QLabel *sum = core::ui::entry::label(value, name, c);
    core::ui::setTextKind(sum, core::ui::TextKind::Sum);
    column->addWidget(sum);
    return c;
}

} // namespace sales::ui
