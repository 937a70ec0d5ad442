/*
 * Makes scroll areas that stay out of the focus: one function strips the focus policy from an
 * existing area and its parts, the other builds a frameless area and passes it through the first.
 */
#include "core/ui/lists/ScrollAreas.h"

#include <QAbstractScrollArea>
#include <QFrame>
#include <QScrollArea>
#include <QScrollBar>

namespace core::ui {

QAbstractScrollArea *takeNoFocus(QAbstractScrollArea *area)
{
    area->setFocusPolicy(Qt::NoFocus);
    area->viewport()->setFocusPolicy(Qt::NoFocus);
    area->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    area->horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
    return area;
}

QScrollArea *plainScrollArea(QWidget *parent)
{
    auto *scroll = new QScrollArea(parent);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    takeNoFocus(scroll);
    return scroll;
}

} // namespace core::ui
