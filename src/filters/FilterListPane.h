#pragma once

#include "filters/FilterModels.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace core::ui {
class ElidedLabel;
class PagedListView;
class SearchField;
} // namespace core::ui

namespace filters {

class FilterActivity;

// The sources whose rows the filter screen loads and its list panes show.
enum class Source { Parties, Categories, PaymentModes, Lots, Serials, Quantities, Warps, Items, Machines };

// How a list pane ticks its rows.
enum class Selection {
    Plain,    // each row on its own
    AllRow,   // one row stands for all: ticking it ticks every row, unticking any row unticks it
    AllToken, // the token "All" stands for every row; a row named "All" ticks or unticks everything
};

// One member of the family of list panes (the rows of its table in FilterListPane.cpp).
struct ListPaneRow
{
    const char *type;   // the filter type of the screen's column: "3" Party ... "14" Machine
    const char *screen; // the pane's object name
    Source source;
    Selection selection;
    bool byName;            // the ticks hold the rows' shown texts, not their ids
    const char *allRowName; // AllRow: the first row with this name is the all row ...
    const char *allRowId;   // ... or the first row with this id
    const char *allMark;    // AllRow: what stands for the all row in the ticks (null: its key)
    const char *idKey;      // the stored item's keys (null: not stored)
    const char *nameKey;
    bool alnumSearch;     // the search takes letters, digits and spaces only (else any 50 characters)
    bool narrowsShown;    // the search narrows the shown rows (else the rows are shown as loaded)
    bool showsNoDataText; // no row shown: the message of the last party or category reply
    bool reloadsAtEnd;    // reaching the end of the list asks for the source again
    void (*store)(const QString &json);
};

// The table; null when `type` names no list pane.
const ListPaneRow *listPaneRow(const QString &type);
const QList<ListPaneRow> &listPaneRows();

// The ticks of one list filter: the keys ticked (ids, or shown texts for `byName` panes) and the
// item last stored for each key, so that a tick made while a search shows fewer rows keeps the
// choices the rows shown do not hold.
struct FilterChoice
{
    QStringList selected;
    QHash<QString, QStringList> known;
    int count = 0;

    // The ticks and items of the stored array `json`.
    void seed(const ListPaneRow &paneRow, const QString &json);
    // Remembers the items of `rows` by their keys.
    void remember(const ListPaneRow &paneRow, const QList<FilterRow> &rows);
};

// The selection rules of the panes, as pure functions.
namespace selection {
QString keyOf(const ListPaneRow &paneRow, const FilterRow &row);
QString itemOf(const ListPaneRow &paneRow, const FilterRow &row);
bool isSelected(const ListPaneRow &paneRow, const QList<FilterRow> &rows, const FilterRow &row,
                const QStringList &selected);
// Applies a tap on `row` (one of `rows`) to `selected`.
void toggle(const ListPaneRow &paneRow, const QList<FilterRow> &rows, const FilterRow &row, QStringList &selected);
// The items to store: the ticked rows in row order, then the last known items of ticked keys
// that no row holds.
QStringList items(const ListPaneRow &paneRow, const QList<FilterRow> &rows, const FilterChoice &choice);
} // namespace selection

// A list pane of the filter screen: a search field over the rows of its source, each with a
// check box. Every tick stores the whole choice at once and tells the screen its count; every
// edit of the search text asks the screen to reload the source.
class FilterListPane : public QWidget
{
    Q_OBJECT
public:
    FilterListPane(FilterActivity *hub, const ListPaneRow &paneRow, QWidget *parent = nullptr);

    const ListPaneRow &paneRow() const { return m_paneRow; }
    core::ui::SearchField *searchField() const { return m_search; }
    // Shows the screen's rows of the source, narrowed by the search text.
    void refresh();
    // The rows shown now.
    const QList<FilterRow> &shownRows() const { return m_shown; }
    void tap(const FilterRow &row);
    void createJson();

private:
    FilterActivity *m_hub;
    const ListPaneRow &m_paneRow;
    core::ui::SearchField *m_search;
    core::ui::PagedListView *m_view;
    core::ui::ElidedLabel *m_noData;
    QList<FilterRow> m_shown;
};

} // namespace filters
