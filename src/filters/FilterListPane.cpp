/*
 * Runs a family of list filters from one table: a table row gives a pane its source of rows, its
 * way of ticking, the JSON keys of a stored item and the function that stores the result. The
 * ticks live in the hub's FilterChoice, not in the pane, so the pane reads them afresh on each
 * refresh. A tap goes through selection::toggle, which changes the ticked keys, then createJson,
 * which turns them into items, counts and stores them, and last a queued refresh that redraws the
 * rows. An edit of the search redraws the rows already loaded and then asks the hub to search.
 */
#include "filters/FilterListPane.h"

#include "core/api/JsonReaders.h"
#include "core/api/OrderedJson.h"
#include "core/prefs/AppPreferences.h"
#include "core/text/InputFormatters.h"
#include "core/text/LineEditFilter.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/fields/ElidedLabel.h"
#include "core/ui/lists/Listing.h"
#include "core/ui/lists/PagedListView.h"
#include "core/ui/fields/SearchField.h"
#include "core/ui/pages/TopBar.h"
#include "filters/FilterActivity.h"
#include "core/ui/pages/PageFrame.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QSet>
#include <QVBoxLayout>

namespace filters {

using core::AppPreferences;

// The entries are filled by position, so a new field must go into the same place in the struct and
// in every entry; two neighbouring flags swapped would still compile. The list is static because
// panes keep a reference to their entry and listPaneRow hands out pointers into it.
const QList<ListPaneRow> &listPaneRows()
{
    // type, screen, source, selection, byName, all row by name / by id, all mark, stored keys,
    // alphanumeric search, search narrows, no-data text, reloads at the end, store
    static const QList<ListPaneRow> paneRows{
        {"3", "FilterPartyActivity", Source::Parties, Selection::Plain, false, nullptr, nullptr, nullptr, "id", nullptr,
         true, true, true, false, &AppPreferences::setJsonParty},
        {"4", "FilterCategoryActivity", Source::Categories, Selection::Plain, false, nullptr, nullptr, nullptr, "id",
         nullptr, false, true, true, false, &AppPreferences::setJsonCategory},
        {"5", "FilterPaymentModeActivity", Source::PaymentModes, Selection::Plain, false, nullptr, nullptr, nullptr,
         "id", nullptr, false, false, false, false, &AppPreferences::setJsonPayment},
        {"6", "FilterQualityListingActivity", Source::Quantities, Selection::AllRow, false, "All", nullptr, nullptr,
         "qualityId", "name", true, true, false, false, &AppPreferences::setJsonQuality},
        {"7", "FilterLotListingActivity", Source::Lots, Selection::AllToken, true, nullptr, nullptr, nullptr, "lotId",
         "name", true, true, false, false, &AppPreferences::setJsonLot},
        {"8", "FilterSerialNumberListingActivity", Source::Serials, Selection::AllToken, true, nullptr, nullptr,
         nullptr, "beamId", "serial_number", true, true, false, false, &AppPreferences::setJsonSerial},
        {"10", "FilterQtyListingActivity", Source::Quantities, Selection::AllToken, true, nullptr, nullptr, nullptr,
         "beamId", "qty", true, true, false, true, &AppPreferences::setJsonQty},
        {"11", "FilterWarpListingActivity", Source::Warps, Selection::AllToken, true, nullptr, nullptr, nullptr,
         "beamId", "warp_other", true, true, false, false, &AppPreferences::setJsonWarp},
        {"12", "FilterItemNameActivity", Source::Items, Selection::AllRow, false, nullptr, "0", "0", "efficiencyId",
         nullptr, true, true, false, false, &AppPreferences::setItemNameType},
        {"14", "FilterMachineActivity", Source::Machines, Selection::AllRow, true, nullptr, "0", "All", nullptr, "name",
         true, true, false, false, &AppPreferences::setMachineType},
    };
    return paneRows;
}

const ListPaneRow *listPaneRow(const QString &type)
{
    for (const ListPaneRow &s : listPaneRows())
        if (type == QLatin1String(s.type))
            return &s;
    // A type without an entry, such as "1" or "9", ends here, so callers must test the result
    // before using it.
    return nullptr;
}

namespace selection {

namespace {
// In the AllToken panes the keys are row names, so this token shares one list with them and a row
// that is itself named "All" has the token as its key.
const QString kAll = QStringLiteral("All");

// The name rule goes first: where an entry gives a name, its id is not looked at. With neither
// given, no row is the all row.
bool isAllRow(const ListPaneRow &paneRow, const FilterRow &row)
{
    if (paneRow.allRowName)
        return row.name == QLatin1String(paneRow.allRowName);
    return paneRow.allRowId && row.id == QLatin1String(paneRow.allRowId);
}

// What stands for the all row among the ticks; empty when the rows have none to stand for.
QString allMark(const ListPaneRow &paneRow, const QList<FilterRow> &rows)
{
    // A fixed mark holds even when no loaded row is the all row, so it can be among the ticks
    // without a row to show it.
    if (paneRow.allMark)
        return QString::fromLatin1(paneRow.allMark);
    // Without a fixed mark the key of the first all row serves. For type "6", a row named "All"
    // with id 0 gives the mark "0", since that pane ticks by id.
    for (const FilterRow &r : rows)
        if (isAllRow(paneRow, r))
            return keyOf(paneRow, r);
    return {};
}

// removeAll returns how many it took out; zero means the key was not ticked, so it is added.
// Untick also clears any duplicates of the key.
void plainToggle(const QString &key, QStringList &selected)
{
    if (!selected.removeAll(key))
        selected.append(key);
}
} // namespace

// Rows that share a key tick and untick together. In a byName pane that means all rows with the
// same text, whatever their ids.
QString keyOf(const ListPaneRow &paneRow, const FilterRow &row)
{
    return paneRow.byName ? row.name : row.id;
}

// The seeding, remembering and storing code all build items here, so equal rows give equal text
// and duplicates can be found by comparing strings.
QString itemOf(const ListPaneRow &paneRow, const FilterRow &row)
{
    core::JsonRow item;
    if (paneRow.idKey)
        item.add(QLatin1String(paneRow.idKey), row.id);
    if (paneRow.nameKey)
        item.add(QLatin1String(paneRow.nameKey), row.name);
    return item.text();
}

// Needs all loaded rows, not just those on show, because the all mark may have to be looked up
// among them.
bool isSelected(const ListPaneRow &paneRow, const QList<FilterRow> &rows, const FilterRow &row,
                const QStringList &selected)
{
    const QString key = keyOf(paneRow, row);
    switch (paneRow.selection) {
    case Selection::Plain:
        return selected.contains(key);
    case Selection::AllToken:
        return selected.contains(kAll) || selected.contains(key);
    case Selection::AllRow:
        // The mark ticks only the all row. Ordinary rows need their own key in the list, which is
        // why toggle adds every key when the all row is ticked.
        if (selected.contains(key))
            return true;
        if (!isAllRow(paneRow, row))
            return false;
        const QString mark = allMark(paneRow, rows);
        return !mark.isEmpty() && selected.contains(mark);
    }
    return false;
}

// Changes only the list of keys; the caller must store and redraw afterwards. Each selection kind
// has its own branch, and the AllRow rules follow the two early ones.
void toggle(const ListPaneRow &paneRow, const QList<FilterRow> &rows, const FilterRow &row, QStringList &selected)
{
    const QString key = keyOf(paneRow, row);
    if (paneRow.selection == Selection::Plain) {
        plainToggle(key, selected);
        return;
    }
    if (paneRow.selection == Selection::AllToken) {
        if (key == kAll) {
            if (selected.contains(kAll))
                selected.clear();
            else
                selected = QStringList{kAll};
            return;
        }
        // The only row ticked unticks, also when the choice stands as "All" for a single row.
        bool othersTicked = false;
        // Under the token every row counts as ticked, so with two or more different keys this
        // comes out true and the tap does not clear the list.
        for (const FilterRow &r : rows)
            othersTicked = othersTicked || (keyOf(paneRow, r) != key && isSelected(paneRow, rows, r, selected));
        if (isSelected(paneRow, rows, row, selected) && !othersTicked) {
            selected.clear();
            return;
        }
        // The token goes before the toggle, or every row would stay ticked. With rows A and B and
        // the choice "All", a tap on A leaves just A; a tap on B then makes A and B, which becomes
        // "All" again.
        selected.removeAll(kAll);
        plainToggle(key, selected);
        // Every row ticked, and nothing ticked that the rows do not hold, is "All".
        QSet<QString> keys;
        // Sets are compared because row names can repeat and the order of ticking does not matter.
        for (const FilterRow &r : rows)
            keys.insert(keyOf(paneRow, r));
        if (!keys.isEmpty() && keys == QSet<QString>(selected.cbegin(), selected.cend()))
            selected = QStringList{kAll};
        return;
    }
    const QString mark = allMark(paneRow, rows);
    // No mark to keep in step, so the rows tick independently.
    if (mark.isEmpty()) {
        plainToggle(key, selected);
        return;
    }
    // With rows 0, 5 and 7 and the mark 0, a tap on 0 ticks 0, 5, 7. A tap on 5 then leaves 7, and
    // another tap on 5 gives 7, 5 and, as both ordinary rows are ticked, 0 again.
    if (isAllRow(paneRow, row)) {
        if (selected.contains(mark)) {
            selected.clear();
            return;
        }
        selected = QStringList{mark};
        for (const FilterRow &r : rows) {
            const QString k = keyOf(paneRow, r);
            // The mark is already in the list, and rows with equal keys must add theirs once.
            if (k != mark && !selected.contains(k))
                selected.append(k);
        }
        return;
    }
    if (selected.contains(key)) {
        selected.removeAll(key);
        // The mark must leave with the key, or the all row would still show as ticked while one
        // row is not.
        selected.removeAll(mark);
        return;
    }
    selected.append(key);
    // `every` starts true, so `others` is needed to keep a list without ordinary rows from
    // counting as fully ticked.
    bool others = false;
    bool every = true;
    for (const FilterRow &r : rows) {
        if (isAllRow(paneRow, r))
            continue;
        others = true;
        every = every && selected.contains(keyOf(paneRow, r));
    }
    if (others && every && !selected.contains(mark))
        selected.append(mark);
}

// Two passes: the loaded rows give fresh items, then the remembered ones fill in for ticked keys
// that have no row. A ticked all row adds its own item too, so the mark and two ordinary rows make
// three items.
QStringList items(const ListPaneRow &paneRow, const QList<FilterRow> &rows, const FilterChoice &choice)
{
    QStringList out;
    // The token has no item of its own; it is written out as one item per loaded row, and as
    // nothing while no rows are loaded.
    if (paneRow.selection == Selection::AllToken && choice.selected.contains(kAll)) {
        for (const FilterRow &r : rows)
            out.append(itemOf(paneRow, r));
        return out;
    }
    QSet<QString> covered;
    for (const FilterRow &r : rows) {
        if (isSelected(paneRow, rows, r, choice.selected)) {
            out.append(itemOf(paneRow, r));
            covered.insert(keyOf(paneRow, r));
        }
    }
    // With A and Z ticked and only A loaded, A came from its row and Z comes from `known`.
    for (const QString &key : choice.selected) {
        if (covered.contains(key))
            continue;
        covered.insert(key);
        // A key never remembered, such as a mark with no row behind it, yields an empty list and
        // adds nothing.
        out.append(choice.known.value(key));
    }
    return out;
}

} // namespace selection

// Replaces the ticks and the remembered items but leaves `count` as it was.
void FilterChoice::seed(const ListPaneRow &paneRow, const QString &json)
{
    selected.clear();
    known.clear();
    // Empty or malformed text parses to a document whose array is empty, so the choice simply ends
    // up with no ticks.
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8());
    for (const QJsonValue &v : doc.array()) {
        if (!v.isObject())
            continue;
        const QJsonObject o = v.toObject();
        FilterRow row;
        // Only the stored keys can be read back. For type "3" that is the id alone, so the row's
        // name stays empty, which does no harm as its key is the id.
        if (paneRow.idKey)
            row.id = core::json::textOf(o.value(QLatin1String(paneRow.idKey)));
        if (paneRow.nameKey)
            row.name = core::json::textOf(o.value(QLatin1String(paneRow.nameKey)));
        const QString key = selection::keyOf(paneRow, row);
        // An entry without its key could match no row and could not be unticked by a tap.
        if (key.isEmpty())
            continue;
        if (!selected.contains(key))
            selected.append(key);
        // One key may own several items: in type "10", two stored entries with qty 100 and beamId
        // 4 and 9 give one tick, "100", and two items.
        QStringList &items = known[key];
        const QString item = selection::itemOf(paneRow, row);
        if (!items.contains(item))
            items.append(item);
    }
}

void FilterChoice::remember(const ListPaneRow &paneRow, const QList<FilterRow> &rows)
{
    // Collected apart first, so that the items of a key found in `rows` replace its old ones
    // instead of piling up, while keys absent from `rows` keep theirs.
    QHash<QString, QStringList> fresh;
    for (const FilterRow &r : rows) {
        QStringList &items = fresh[selection::keyOf(paneRow, r)];
        const QString item = selection::itemOf(paneRow, r);
        if (!items.contains(item))
            items.append(item);
    }
    for (auto it = fresh.cbegin(); it != fresh.cend(); ++it)
        known.insert(it.key(), it.value());
}

namespace {

// One line of text, cut with an ellipsis where it does not fit.
class ElidedLabel : public QWidget
{
public:
    ElidedLabel(const QString &text, QWidget *parent)
        : QWidget(parent)
        , m_text(text)
    {
        setMinimumHeight(fontMetrics().height());
        // The ignored width hint lets the layout make the label narrower than its text, so a long
        // name cannot widen the row.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        // The text is only painted, so assistive tools would have no name to read without this.
        setAccessibleName(text);
    }
    QString text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // The cut is worked out from the current width at each paint, so it follows a resize.
        p.drawText(rect(), Qt::AlignVCenter | Qt::AlignLeft, fontMetrics().elidedText(m_text, Qt::ElideRight, width()));
    }

private:
    QString m_text;
};

} // namespace

// The hub is kept as a plain pointer and the table entry as a reference, so both must outlive the
// pane. The hub must already be able to answer rows() and choice(), since the first refresh runs
// here.
FilterListPane::FilterListPane(FilterActivity *hub, const ListPaneRow &paneRow, QWidget *parent)
    : QWidget(parent)
    , m_hub(hub)
    , m_paneRow(paneRow)
{
    setObjectName(QLatin1String(paneRow.screen));
    core::ui::setGround(this, core::ui::Ground::Surface);
    // The search field keeps its own room; the list and its no-data line stand 8 px in.
    auto *pane = core::ui::pageColumn(this);
    auto *column = new QVBoxLayout;
    column->setContentsMargins(8, 0, 8, 0);
    // No delay; the clear leaves the focus, and so does a search settled empty.
    m_search = core::ui::listingSearch(this, core::ui::ListingSearch{.clearCancelsPending = false}, [this] {
        if (m_search->text().isEmpty())
            m_search->edit()->clearFocus();
        // The rows at hand are redrawn before the hub is asked, so typing shows its effect without
        // waiting for a reply.
        refresh();
        m_hub->search(QLatin1String(m_paneRow.type), m_search->text());
    });
    if (paneRow.alnumSearch)
        core::LineEditFilter::install(
            m_search->edit(),
            core::AlphanumericWithSpaceFormatter(core::AlphanumericWithSpaceFormatter::Variant::LettersDigitsSpaces));
    else
        core::LineEditFilter::setMaxLength(m_search->edit(), 50);
    pane->addWidget(m_search);
    pane->addLayout(column, 1);

    m_view = new core::ui::PagedListView(this);
    m_view->setObjectName(QStringLiteral("rows"));
    // The panes' lists are not pulled to refresh.
    m_view->setPullEnabled(false);
    QWidget *port = m_view->scrollArea()->viewport();
    core::ui::setGround(port, core::ui::Ground::Surface);
    column->addWidget(m_view, 1);
    if (paneRow.reloadsAtEnd) {
        // The end of the list asks for the source again (the same rows come back); it asks
        // again once the reader has left the end and come back to it, never for the wheel
        // turning on at the end.
        connect(m_view, &core::ui::PagedListView::endReached, this,
                [this] { m_hub->search(QLatin1String(m_paneRow.type), m_search->text()); });
    }
    // The no-data line: one line, cut with an ellipsis.
    m_noData = new core::ui::ElidedLabel(this);
    m_noData->setObjectName(QStringLiteral("noDataText"));
    m_noData->setAlignment(Qt::AlignCenter);
    column->addWidget(m_noData);
    // Comes last because it uses the search field, the view and the no-data line.
    refresh();
}

void FilterListPane::refresh()
{
    const QList<FilterRow> &rows = m_hub->rows(m_paneRow.source);
    // Both sides are lowered, so the match ignores case; it looks for the text anywhere in the
    // name and not in the id.
    const QString text = m_search->text().toLower();
    m_shown.clear();
    for (const FilterRow &r : rows)
        if (!m_paneRow.narrowsShown || text.isEmpty() || r.name.toLower().contains(text))
            m_shown.append(r);

    // A tap shows its tick where the reader is.
    const QStringList &selected = m_hub->choice(QLatin1String(m_paneRow.type)).selected;
    QList<core::ui::ListItem> items;
    items.reserve(m_shown.size());
    for (int i = 0; i < m_shown.size(); ++i) {
        const FilterRow row = m_shown.at(i);
        // The full list is passed, not m_shown, so the all mark is found even when the search
        // hides its row. The tick is fixed here, so a changed choice shows only after another
        // refresh.
        const bool ticked = selection::isSelected(m_paneRow, rows, row, selected);
        // The builder captures copies, so it does not depend on m_shown, which the next refresh
        // clears.
        items.append({[this, row, ticked, i] {
                          auto *line = new core::ui::TapRow([this, row] { tap(row); });
                          line->setObjectName(QStringLiteral("row%1").arg(i));
                          if (ticked)
                              core::ui::setGround(line, core::ui::Ground::Chosen);
                          auto *h = new QHBoxLayout(line);
                          h->setContentsMargins(8, 6, 8, 6);
                          auto *box = new QCheckBox(line);
                          box->setObjectName(QStringLiteral("check"));
                          box->setChecked(ticked);
                          box->setAccessibleName(row.name);
                          // Uses clicked because setChecked does not emit it; only the reader's
                          // click changes the choice.
                          connect(box, &QCheckBox::clicked, this, [this, row] { tap(row); });
                          h->addWidget(box);
                          h->addWidget(new ElidedLabel(row.name, line), 1);
                          return line;
                      },
                      QString(), i});
    }
    m_view->setItems(std::move(items), core::ui::PagedListView::Keep::Place);
    m_noData->setFullText(m_hub->noDataText());
    m_noData->setVisible(m_paneRow.showsNoDataText && m_shown.isEmpty() && !m_hub->noDataText().isEmpty());
}

// The tap is judged against all loaded rows, so ticking every row of a narrowed view does not
// count as ticking all. The choice must change before createJson reads it.
void FilterListPane::tap(const FilterRow &row)
{
    FilterChoice &choice = m_hub->choice(QLatin1String(m_paneRow.type));
    selection::toggle(m_paneRow, m_hub->rows(m_paneRow.source), row, choice.selected);
    createJson();
    // The tap came from a row that the refresh replaces: rebuild once the click is over.
    QMetaObject::invokeMethod(this, &FilterListPane::refresh, Qt::QueuedConnection);
}

void FilterListPane::createJson()
{
    FilterChoice &choice = m_hub->choice(QLatin1String(m_paneRow.type));
    const QStringList items = selection::items(m_paneRow, m_hub->rows(m_paneRow.source), choice);
    // The count is of stored items, not of ticked keys: one ticked text shared by two rows counts
    // as two.
    m_hub->setCount(QLatin1String(m_paneRow.type), int(items.size()));
    m_paneRow.store(core::jsonList(items));
}

} // namespace filters
