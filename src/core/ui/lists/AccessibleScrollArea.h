#pragma once

#include <QAccessibleWidget>

class QAbstractScrollArea;

namespace core::ui {

// What an assistive tool (a screen reader, through the platform's accessibility bridge) reads of a
// scroll area: its viewport, the holders of its shown scroll bars and its shown corner widget,
// worked out afresh on each call. The reader asks the number of children and then each child by
// its index in later calls; a screen may change in between (a page pushed over it hides it, and
// with it its scroll bars), so an index the area no longer has gives no child.
class AccessibleScrollArea : public QAccessibleWidget
{
public:
    explicit AccessibleScrollArea(QWidget *area);

    bool isValid() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

private:
    QAbstractScrollArea *area() const;
    QWidgetList parts() const;
};

// Lets the scroll areas of the window (QScrollArea, QAbstractScrollArea and the classes built on
// them that have no interface of their own) answer through AccessibleScrollArea. Once, at the
// start, before an assistive tool has asked for any widget.
void installAccessibleInterfaces();

} // namespace core::ui
