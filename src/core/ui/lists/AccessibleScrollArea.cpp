#include "core/ui/lists/AccessibleScrollArea.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace core::ui {

namespace {

QAccessibleInterface *scrollAreaInterface(const QString &className, QObject *object)
{
    // Asked class by class up the object's inheritance; the item views, text edits and the other
    // classes with an interface of their own are answered by Qt before their scroll area is reached.
    if (className != QLatin1String("QScrollArea") && className != QLatin1String("QAbstractScrollArea"))
        return nullptr;
    auto *area = qobject_cast<QAbstractScrollArea *>(object);
    return area ? new AccessibleScrollArea(area) : nullptr;
}

} // namespace

AccessibleScrollArea::AccessibleScrollArea(QWidget *area)
    : QAccessibleWidget(area, QAccessible::Client)
{}

QAbstractScrollArea *AccessibleScrollArea::area() const
{
    return qobject_cast<QAbstractScrollArea *>(object());
}

bool AccessibleScrollArea::isValid() const
{
    return QAccessibleWidget::isValid() && area() && area()->viewport();
}

QWidgetList AccessibleScrollArea::parts() const
{
    QWidgetList out;
    const QAbstractScrollArea *a = area();
    if (!a)
        return out;
    if (QWidget *viewport = a->viewport())
        out << viewport;
    // A scroll bar lies in a holder of Qt's, which the reader meets as the child.
    for (const QScrollBar *bar : {a->horizontalScrollBar(), a->verticalScrollBar()})
        if (bar && bar->isVisible() && bar->parentWidget() && bar->parentWidget() != a)
            out << bar->parentWidget();
    if (QWidget *corner = a->cornerWidget(); corner && corner->isVisible())
        out << corner;
    return out;
}

int AccessibleScrollArea::childCount() const
{
    return int(parts().size());
}

QAccessibleInterface *AccessibleScrollArea::child(int index) const
{
    const QWidgetList list = parts();
    if (index < 0 || index >= list.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(list.at(index));
}

int AccessibleScrollArea::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    const auto *w = qobject_cast<const QWidget *>(child->object());
    return w ? int(parts().indexOf(const_cast<QWidget *>(w))) : -1;
}

QAccessibleInterface *AccessibleScrollArea::childAt(int x, int y) const
{
    const QAbstractScrollArea *a = area();
    if (!a || !a->isVisible())
        return nullptr;
    for (QWidget *part : parts())
        if (QRect(part->mapToGlobal(QPoint(0, 0)), part->size()).contains(x, y))
            return QAccessible::queryAccessibleInterface(part);
    return nullptr;
}

void installAccessibleInterfaces()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(&scrollAreaInterface);
}

} // namespace core::ui
