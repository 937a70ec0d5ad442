#pragma once

#include "core/ui/lists/PagedListView.h"

#include <QList>
#include <QString>
#include <QWidget>

namespace testsupport {

// The rows of the paged lists as a reader meets them. A list builds the widgets of the rows in
// and near its shown part only: these helpers build the row a test reads where it is, and
// scroll the row a test taps into view first, as a reader would.
//
//   QCOMPARE(testsupport::shownRowCount(screen), 3);
//   auto *pdf = testsupport::rowChild<QToolButton>(screen, "pdf_12");
//   testsupport::tapRow(screen, 4);

// The (first) paged list under `root`, or `root` itself.
core::ui::PagedListView *pagedList(QWidget *root);

// The items a list holds (rows, headers and panels alike).
int shownRowCount(QWidget *root);

// Item `index`, scrolled into view and built; null when there is none.
QWidget *shownRow(QWidget *root, int index);

// The widget named `name` under `root`: found at once, or in the item of a paged list under
// `root` that holds it, built for it (the list does not move). Null when no item holds it.
QWidget *findInRows(QWidget *root, const QString &name);
template <class T>
T *rowChild(QWidget *root, const QString &name)
{
    return qobject_cast<T *>(findInRows(root, name));
}

// Scrolls the row that holds `w` into view, when `w` is in a row of a paged list.
void scrollIntoView(QWidget *w);

// A left click in the middle of item `index`, scrolled into view. False when there is none.
bool tapRow(QWidget *root, int index);
// A left click in the middle of the widget named `name` in a row. False when no row has it.
bool tapInRow(QWidget *root, const QString &name);

} // namespace testsupport
