/*
 * A line edit for table cells that takes its text, look and input filter from a Shape and can be
 * marked when it holds a zero. A cell with the Field look is styled by setFieldLook, any other by
 * showLook, which markZero calls again when the mark changes.
 */
#include "core/ui/TableInputCell.h"

#include "core/keyboard/IntentMap.h"
#include "core/text/LineEditFilter.h"
#include "core/text/NumberText.h"
#include "core/ui/FieldLook.h"

namespace core::ui {

TableInputCell::TableInputCell(const Shape &shape, QWidget *parent)
    : QLineEdit(shape.text, parent)
    , m_look(shape.look)
    , m_padding(shape.padding)
{
    setObjectName(shape.name);
    setPlaceholderText(shape.hint);
    setAlignment(shape.alignment);
    setProperty("tableCell", true);
    if (!shape.filter.isEmpty())
        core::LineEditFilter::install(this, shape.filter);
    if (m_look == Look::Field)
        setFieldLook(this);
    else
        showLook();
}

void TableInputCell::setEnter(std::function<void()> enter)
{
    core::bindIntent(this, core::Intent::SaveIntent, std::move(enter));
}

void TableInputCell::markZero(bool on)
{
    // Only a ruled cell can be marked. The text is read at this moment, so call again after it
    // changes.
    const bool marked = on && m_look == Look::Ruled && core::NumberText::parseOr(text()) == 0;
    // Skips setting the style sheet again, which would restyle the cell for no change.
    if (marked == m_zeroMarked)
        return;
    m_zeroMarked = marked;
    showLook();
}

void TableInputCell::showLook()
{
    // Replaces the cell's whole style sheet, so both variants have to carry the border and the
    // padding.
    setStyleSheet(m_zeroMarked ? QStringLiteral("QLineEdit { background: #fdecea; border: 1px solid #b71c1c; padding: %1px; }")
                                     .arg(m_padding)
                               : QStringLiteral("QLineEdit { background: white; border: 1px solid #cfd8dc; padding: %1px; }")
                                     .arg(m_padding));
}

} // namespace core::ui
