/*
 * A one-line table cell that takes its look at construction, either the field look or a ruled one
 * drawn from dynamic properties. The ruled look goes through showLook, first from the constructor
 * and again when markZero flips the mark.
 */
#include "core/ui/fields/TableInputCell.h"

#include "core/keyboard/IntentMap.h"
#include "core/text/LineEditFilter.h"
#include "core/text/NumberText.h"
#include "core/ui/theme/FieldLook.h"
#include "core/ui/theme/LookProperty.h"

namespace core::ui {

TableInputCell::TableInputCell(const Shape &shape, QWidget *parent)
    : QLineEdit(shape.text, parent)
    , m_look(shape.look)
    , m_padding(shape.padding)
    , m_filled(shape.filled)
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
    // The text is read at this call only, so a later edit needs another call; outside the ruled
    // look the result is false.
    const bool marked = on && m_look == Look::Ruled && core::NumberText::parseOr(text()) == 0;
    if (marked == m_zeroMarked)
        return;
    m_zeroMarked = marked;
    showLook();
}

void TableInputCell::showLook()
{
    // The theme draws the ruled cell by its properties; the room round the text is the cell's own.
    if (property("cellLook").isNull()) {
        setProperty("cellLook", QStringLiteral("ruled"));
        setProperty("filled", m_filled);
        setTextMargins(m_padding, m_padding, m_padding, m_padding);
    }
    setProperty("zeroMarked", m_zeroMarked);
    // Qt does not match style sheet rules again when a dynamic property changes, so the new values
    // need this.
    repolish(this);
}

} // namespace core::ui
