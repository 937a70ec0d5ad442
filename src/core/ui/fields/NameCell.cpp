#include "core/ui/fields/NameCell.h"

#include "core/text/Characters.h"
#include "core/ui/fields/ElidedLabel.h"
#include "core/ui/theme/LookKinds.h"
#include "core/ui/theme/Theme.h"

#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace core::ui {

namespace {

// The height of a cell of a table's row: that of its fields.
constexpr int kCellHeight = 28;

} // namespace

NameCell::NameCell(int maxLines, QWidget *parent)
    : QPushButton(parent)
    , m_maxLines(std::max(1, maxLines))
{
    setFlat(true);
    setMinimumHeight(kCellHeight);
    // Its column's share decides its width, never the name's length.
    setSizePolicy(QSizePolicy::Ignored, sizePolicy().verticalPolicy());
    setCellKind(this);
}

void NameCell::showName(const QString &name, const QString &placeholder)
{
    m_name = name;
    m_shown = name.isEmpty() ? placeholder : name;
    setAccessibleName(m_shown);
    setPlaceholderShown(this, name.isEmpty());
    fit();
}

QSize NameCell::minimumSizeHint() const
{
    return {0, QPushButton::minimumSizeHint().height()};
}

void NameCell::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    fit();
}

void NameCell::fit()
{
    // The room the style leaves the text inside the cell's border and padding.
    QStyleOptionButton option;
    initStyleOption(&option);
    const int room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).width() - 2;
    const QString shown = core::buttonText(core::ui::elideToLines(m_shown, font(), room, m_maxLines));
    if (shown != text())
        setText(shown);
}

core::ui::ElidedLabel *readOnlyCell(const QString &text, int maxLines, QWidget *parent)
{
    auto *cell = new core::ui::ElidedLabel(text, parent);
    cell->setMaxLines(std::max(1, maxLines));
    cell->setAlignment(Qt::AlignCenter);
    cell->setMinimumHeight(kCellHeight);
    cell->setFocusPolicy(Qt::NoFocus);
    cell->setSizePolicy(QSizePolicy::Ignored, cell->sizePolicy().verticalPolicy());
    setCellKind(cell, CellKind::ReadOnly);
    return cell;
}

} // namespace core::ui
