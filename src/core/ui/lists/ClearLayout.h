#pragma once

#include <QLayout>
#include <QWidget>

namespace core::ui {

// A widget that goes: hidden and nameless at once, it and all its parts (so that a new one under
// the same name is the only one found), deleted once control is back in the event loop (it may be
// the one whose handler is running). A null widget is none.
inline void letGo(QWidget *widget)
{
    if (!widget)
        return;
    widget->hide();
    widget->setObjectName(QString());
    for (QObject *part : widget->findChildren<QObject *>())
        part->setObjectName(QString());
    widget->deleteLater();
}

// How the widgets of an emptied layout go.
enum class Going {
    Now,   // deleted at once
    Later, // deleted once control is back in the event loop
    LetGo, // as letGo() says
};

// Empties `layout` before it is filled again: every item goes, and with it its widget, or what a
// layout within it holds.
inline void clearLayout(QLayout *layout, Going going = Going::Now)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        QWidget *widget = item->widget();
        if (widget && going == Going::Now)
            delete widget;
        else if (widget && going == Going::Later)
            widget->deleteLater();
        else if (widget)
            letGo(widget);
        else if (QLayout *inner = item->layout())
            clearLayout(inner, going);
        delete item;
    }
}

} // namespace core::ui
