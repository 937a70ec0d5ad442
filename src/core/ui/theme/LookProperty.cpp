/*
 * Stores look properties and dresses the widget again after a change.
 */
#include "core/ui/theme/LookProperty.h"

#include <QStyle>
#include <QVariant>
#include <QWidget>

namespace core::ui {

void repolish(QWidget *w)
{
    if (!w->testAttribute(Qt::WA_WState_Polished))
        return;
    QStyle *style = w->style();
    style->unpolish(w);
    style->polish(w);
    w->update();
}

bool setLookProperty(QWidget *w, const char *name, const QVariant &value)
{
    const QVariant now = w->property(name);
    // A property never set reads as invalid, so its first value counts as a change, even false or
    // an empty string.
    if (now.isValid() && now == value)
        return false;
    w->setProperty(name, value);
    repolish(w);
    return true;
}

} // namespace core::ui
