/*
 * Makes a widget's font bold by changing a copy of it and setting that back, so family and style
 * carry over.
 */
#include "core/ui/theme/BoldFont.h"

#include <QLabel>

namespace core::ui {

void setBoldFont(QWidget *w, double scale)
{
    QFont bold = w->font();
    bold.setBold(true);
    if (scale != 1)
        bold.setPointSizeF(bold.pointSizeF() * scale);
    w->setFont(bold);
}

QLabel *boldCaption(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    setBoldFont(l);
    return l;
}

} // namespace core::ui
