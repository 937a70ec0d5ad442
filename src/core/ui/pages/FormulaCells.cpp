#include "core/ui/pages/FormulaCells.h"

#include "core/ui/fields/FigureEdit.h"
#include "core/ui/theme/FieldLook.h"
#include "core/ui/theme/LookKinds.h"
#include "core/ui/theme/LookProperty.h"
#include "core/ui/theme/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace core::ui::parts {

// ---- figures and layout

QVBoxLayout *labelledColumn(QWidget *cell, const QString &text)
{
    auto *column = new QVBoxLayout(cell);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(new QLabel(text, cell));
    return column;
}

QWidget *figureCell(const QString &key, const QString &text, QLineEdit **out)
{
    auto *cell = new QWidget;
    auto *column = labelledColumn(cell, text);
    auto *box = new core::ui::FigureEdit(cell);
    box->setObjectName(key);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    // A read-only box of the form's fields, its figure in the grey of a value beside its label.
    box->setProperty("figureBox", QStringLiteral("quiet"));
    core::ui::setFieldLook(box);
    core::ui::setReadOnlyFieldBoxLook(box);
    column->addWidget(box);
    *out = box;
    return cell;
}

void setFigureInk(QLineEdit *box)
{
    core::ui::setLookProperty(box, "figureBox", QStringLiteral("ink"));
}

void showFigure(QLineEdit *box, const QString &text)
{
    if (auto *figure = dynamic_cast<core::ui::FigureEdit *>(box)) {
        figure->showFigure(text);
        return;
    }
    // A figure that stays as it was is not laid out and drawn again.
    if (box->text() != text)
        box->setText(text);
    if (box->cursorPosition() != 0)
        box->setCursorPosition(0);
}

QWidget *row(QWidget *left, QWidget *right, bool halfWidth)
{
    auto *w = new QWidget;
    auto *layout = new QHBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    layout->addWidget(left, 1);
    if (right)
        layout->addWidget(right, 1);
    else if (halfWidth)
        // An empty cell, not a stretch: a box layout leaves out the spacing beside a stretch, which
        // would make the half cell wider than the left cell of a two-cell row.
        layout->addWidget(new QWidget(w), 1);
    return w;
}

QWidget *heading(const QString &text)
{
    auto *l = new QLabel(text);
    ui::setTextKind(l, ui::TextKind::Strong);
    return l;
}

QWidget *divider()
{
    auto *w = new QWidget;
    auto *layout = new QVBoxLayout(w);
    layout->setContentsMargins(12, 10, 12, 0);
    layout->addWidget(ui::divider(w));
    return w;
}

QLabel *tableCell(const QString &text, QWidget *parent, bool bold)
{
    auto *l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignCenter);
    ui::setCellKind(l, bold ? ui::CellKind::Heading : ui::CellKind::Ruled);
    l->setContentsMargins(6, 6, 6, 6);
    return l;
}

} // namespace core::ui::parts
