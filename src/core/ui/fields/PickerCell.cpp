/*
 * Shows one choice in a button whose right end holds either a drop-down arrow or a clear icon.
 * showChoice() sets the text, its colour and both marks together, so they agree. A tap on the
 * clear icon only emits cleared(); the cell looks the same until showChoice() is called again.
 */
#include "core/ui/fields/PickerCell.h"

#include "core/text/Characters.h"
#include "core/ui/buttons/DropDownArrow.h"
#include "core/ui/theme/FieldLook.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/theme/Theme.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace core::ui {

PickerCell::PickerCell(const QString &placeholder, QWidget *parent)
    : QPushButton(parent)
    , m_placeholder(placeholder)
{
    setFocusPolicy(Qt::NoFocus);
    setFieldButtonLook(this);
    // The clear icon lies inside the box, at its right end, as the arrow does.
    auto *line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 4, 0);
    line->setSpacing(0);
    line->addStretch(1);
    m_clear = new QToolButton(this);
    m_clear->setAutoRaise(true);
    m_clear->setFocusPolicy(Qt::NoFocus);
    core::ui::setIconButton(m_clear, QStringLiteral("close"), ui::colour(ui::Colour::Icon), QStringLiteral("Clear"),
                            16);
    line->addWidget(m_clear);
    connect(m_clear, &QToolButton::clicked, this, &PickerCell::cleared);
    // Comes last because showChoice() uses m_clear; the empty name starts the cell on its
    // placeholder.
    showChoice(QString());
}

void PickerCell::showChoice(const QString &name)
{
    const bool chosen = !name.isEmpty();
    setText(chosen ? core::buttonText(name) : m_placeholder);
    // The placeholder reads lighter than a choice.
    setPlaceholderShown(this, !chosen);
    showDropDownArrow(this, !chosen);
    m_clear->setVisible(chosen);
}

} // namespace core::ui
