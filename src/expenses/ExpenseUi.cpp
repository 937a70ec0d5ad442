/*
 * Makes one text cell for the expense screens, a wrapped label in the ink tone that belongs to the
 * given parent.
 */
#include "expenses/ExpenseUi.h"
#include "core/ui/theme/BoldFont.h"
#include "core/ui/theme/LookKinds.h"

#include "core/ui/theme/Icons.h"
#include "core/ui/theme/Theme.h"

#include <QLabel>
#include <QWidget>

namespace expenses::ui {

QLabel *cell(const QString &text, const QString &objectName, QWidget *parent, bool bold, Qt::Alignment align)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(objectName);
    l->setAlignment(align);
    l->setWordWrap(true);
    // A minimum only, so wrapped text can still grow to more lines.
    l->setMinimumHeight(26);
    l->setContentsMargins(4, 2, 4, 2);
    core::ui::setTone(l, core::ui::Tone::Ink);
    if (bold) {
        core::ui::setBoldFont(l);
    }
    return l;
}

} // namespace expenses::ui
