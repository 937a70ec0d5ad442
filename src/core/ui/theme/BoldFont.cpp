#include "core/ui/theme/BoldFont.h"

#include <QLabel>

namespace core::ui {

void setBoldFont(QWidget *w)
{
    QFont bold = w->font();
    bold.setBold(true);
    w->setFont(bold);
}

QLabel *boldCaption(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    setBoldFont(l);
    return l;
}

} // namespace core::ui
