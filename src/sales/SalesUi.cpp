#include "sales/SalesUi.h"

#include "core/ui/EntryParts.h"
#include "core/ui/Icons.h"
#include "core/ui/RoundedFrame.h"

#include <QLabel>
#include <QPushButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace sales::ui {

QWidget *card(const QString &name, QWidget *parent)
{
    auto *c = new core::ui::RoundedFrame(Qt::white, QColor(0xe0, 0xe0, 0xe0), 8, parent);
    c->setObjectName(name);
    // What the card holds starts at its very edge, under the border.
    c->setContentsMargins(0, 0, 0, 0);
    return c;
}

QPushButton *saveButton(const QString &text, QWidget *parent, QVBoxLayout *column)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QStringLiteral("save"));
    b->setMinimumHeight(40);
    b->setStyleSheet(QStringLiteral("QPushButton { background: #3f51b5; color: white; border-radius: 8px;"
                                    " font-weight: bold; }"));
    auto *line = new QHBoxLayout;
    line->setContentsMargins(24, 8, 24, 12);
    line->addWidget(b);
    column->addLayout(line);
    return b;
}

QWidget *tile(const QString &picture, const QString &caption, const QString &value, const QString &name,
              QWidget *parent)
{
    QWidget *c = card(name + QStringLiteral("Tile"), parent);
    auto *column = new QVBoxLayout(c);
    column->setContentsMargins(10, 8, 10, 8);
    auto *icon = new QLabel(c);
    icon->setObjectName(name + QStringLiteral("Icon"));
    core::setIconLabel(icon, picture, QColor(0x3f, 0x51, 0xb5), 28);
    column->addWidget(icon);
    column->addWidget(core::entry::label(caption, name + QStringLiteral("Label"), c,
                                         core::entry::LabelLook{.color = QColor(0x5f, 0x6b, 0x72)}));
    column->addWidget(core::entry::label(value, name, c, core::entry::LabelLook{.weight = QFont::Bold, .pixelSize = 16}));
    return c;
}

} // namespace sales::ui
