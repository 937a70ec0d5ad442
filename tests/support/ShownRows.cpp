/*
 * Finds, builds and taps the rows of paged lists for tests. A lookup starts from a root widget,
 * gathers the lists under it and asks a list to build a row that is not in the widget tree yet.
 * The tap helpers chain the steps: locate the row or widget, bring it into view, click its centre,
 * and return false when nothing was found.
 */
#include "support/ShownRows.h"

#include <QScrollArea>
#include <QTest>

namespace testsupport {

namespace {

// The root comes first when it is itself a list, because findChildren looks at descendants only. A
// null root gives an empty result.
QList<core::ui::PagedListView *> listsUnder(QWidget *root)
{
    QList<core::ui::PagedListView *> out;
    if (auto *self = qobject_cast<core::ui::PagedListView *>(root))
        out << self;
    if (root)
        out << root->findChildren<core::ui::PagedListView *>();
    return out;
}

void click(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

} // namespace

core::ui::PagedListView *pagedList(QWidget *root)
{
    const QList<core::ui::PagedListView *> lists = listsUnder(root);
    return lists.isEmpty() ? nullptr : lists.first();
}

int shownRowCount(QWidget *root)
{
    core::ui::PagedListView *view = pagedList(root);
    return view ? view->rowCount() : 0;
}

QWidget *shownRow(QWidget *root, int index)
{
    core::ui::PagedListView *view = pagedList(root);
    return view ? view->showRow(index) : nullptr;
}

QWidget *findInRows(QWidget *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (QWidget *w = root->findChild<QWidget *>(name))
        return w;
    for (core::ui::PagedListView *view : listsUnder(root)) {
        for (int i = 0; i < view->rowCount(); ++i) {
            if (view->rowAt(i))
                continue; // built already, and not it
            QWidget *row = view->rowWidget(i);
            if (!row)
                continue;
            // findChild searches below the row and not the row itself, so the row's own name is
            // compared first.
            if (row->objectName() == name)
                return row;
            if (QWidget *w = row->findChild<QWidget *>(name))
                return w;
        }
    }
    return nullptr;
}

bool tapRow(QWidget *root, int index)
{
    QWidget *row = shownRow(root, index);
    if (!row)
        return false;
    click(row);
    return true;
}

void scrollIntoView(QWidget *w)
{
    // Climbs from `w` until the parent is a list's viewport; the list sits two levels above that
    // viewport. A widget outside such a list leaves the loop without scrolling.
    for (QWidget *row = w; row && row->parentWidget(); row = row->parentWidget()) {
        QWidget *port = row->parentWidget();
        auto *view = port->parentWidget() && port->parentWidget()->parentWidget()
            ? qobject_cast<core::ui::PagedListView *>(port->parentWidget()->parentWidget())
            : nullptr;
        if (!view || port != view->scrollArea()->viewport())
            continue;
        for (int i = 0; i < view->rowCount(); ++i)
            if (view->rowAt(i) == row)
                view->showRow(i);
        return;
    }
}

bool tapInRow(QWidget *root, const QString &name)
{
    QWidget *w = findInRows(root, name);
    if (!w)
        return false;
    scrollIntoView(w);
    click(w);
    return true;
}

} // namespace testsupport
