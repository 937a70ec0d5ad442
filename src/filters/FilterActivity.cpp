/*
 * Shows a page of filter types in a left column, with the chosen type's pane beside it, and closes
 * with a JSON text of the choices. The constructor seeds its state from the preferences, builds
 * one tile per type the page's kind offers, and requests the rows that kind needs. Replies go
 * through setRows, which stores the rows by source, passes them to the matching choices and
 * refreshes the pane if it shows that source. The date, entry type and shift choices come back
 * through the share methods, which save them at once. Applying, clearing and going back all end in
 * closeWith, which acts only once.
 */
#include "filters/FilterActivity.h"
#include "core/ui/theme/BoldFont.h"
#include "core/ui/theme/LookKinds.h"

#include "bookMasters/BookMasterModels.h"
#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/pages/TopBar.h"
#include "filters/FilterModels.h"
#include "filters/FilterPanes.h"
#include "core/ui/pages/PageFrame.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace filters {

using core::AppPreferences;

namespace {

// The filter types of the column: type, label and the kinds showing it (b books, s yarn stock,
// m beam stock, e efficiency).
struct TypeRow
{
    // The id ties everything together: it keys m_tiles and m_choices, names the tile object, and
    // is the number search() switches on.
    const char *type;
    const char *label;
    // One character per kind, matched against kindLetter's result.
    const char *kinds;
};

// The column lists the types in this order. The stock kind, letter s, gets 1, 2, 3, 6 and 7; the
// efficiency kind, letter e, gets 1, 12, 13 and 14. Two ids carry the label "Quality", but no kind
// offers both. Type 1 belongs to all four kinds, which is why selectType can fall back on it.
const TypeRow kTypes[] = {
    {"1", "Date", "bsme"},    {"2", "Entry Type", "bs"},   {"3", "Party", "bs"},
    {"4", "Category", "b"},   {"5", "Payment Mode", "b"},  {"6", "Quality", "s"},
    {"7", "Lot Number", "s"}, {"8", "Serial Number", "m"}, {"9", "Choose Stock/BP/BR/BL", "m"},
    {"10", "Quality", "m"},   {"11", "Warp Other", "m"},   {"12", "Item Name", "e"},
    {"13", "Shift", "e"},     {"14", "Machine", "e"},
};

// A kind other than the three tested here, an empty one included, counts as books, so a misspelt
// kind shows the books column instead of failing.
char kindLetter(const QString &kind)
{
    if (kind == QLatin1String("stock"))
        return 's';
    if (kind == QLatin1String("beam"))
        return 'm';
    if (kind == QLatin1String("efficiency"))
        return 'e';
    return 'b';
}

// Finds the stored text of a list type through a table of member pointers. Types 1, 2, 9 and 13
// are not in the table and give an empty string, because their choices are kept outside m_choices.
QString storedFor(const core::filterJson::StoredChoices &s, const QString &type)
{
    // Static, so the table is built once, on the first call.
    static const QHash<QString, QString core::filterJson::StoredChoices::*> members{
        {QStringLiteral("3"), &core::filterJson::StoredChoices::party},
        {QStringLiteral("4"), &core::filterJson::StoredChoices::category},
        {QStringLiteral("5"), &core::filterJson::StoredChoices::paymentMode},
        {QStringLiteral("6"), &core::filterJson::StoredChoices::quality},
        {QStringLiteral("7"), &core::filterJson::StoredChoices::lot},
        {QStringLiteral("8"), &core::filterJson::StoredChoices::serial},
        {QStringLiteral("10"), &core::filterJson::StoredChoices::qty},
        {QStringLiteral("11"), &core::filterJson::StoredChoices::warp},
        {QStringLiteral("12"), &core::filterJson::StoredChoices::itemName},
        {QStringLiteral("14"), &core::filterJson::StoredChoices::machine}};
    // For an id not in the table value() returns a null member pointer, which must be tested
    // before it is applied to s.
    const auto member = members.value(type);
    return member ? s.*member : QString();
}

// Builds a button of the bottom bar; `dark` decides the button kind, the icon colour and the
// colour family together, so the three stay in step.
QPushButton *bottomButton(const QString &text, const QString &iconName, bool dark, QWidget *parent)
{
    auto *b =
        core::ui::kindButton(dark ? core::ui::ButtonKind::Bar : core::ui::ButtonKind::Grey, text, QString(), parent);
    b->setIcon(core::ui::icon(iconName, core::ui::colour(dark ? core::ui::Colour::OnDark : core::ui::Colour::Action)));
    // Without a focus policy a click on the button leaves the keyboard focus where it was.
    b->setFocusPolicy(Qt::NoFocus);
    if (dark)
        core::ui::setFamily(b, core::ui::Colour::Band);
    return b;
}

} // namespace

// The order matters: the stored choices are read first because the tiles show their counts, then
// the tiles and the pane holder are built, and only then is a type selected and data requested.
FilterActivity::FilterActivity(const FilterArgs &args, QWidget *parent)
    : QWidget(parent)
    , m_bookMasterId(args.bookMasterId)
    , m_kind(screens::text(args.kind))
    , m_khata(AppPreferences::getKhataId())
{
    setObjectName(QStringLiteral("FilterActivity"));
    setFocusPolicy(Qt::StrongFocus);
    core::ui::setGround(this, core::ui::Ground::Surface);

    // The choices stored in an earlier visit.
    m_records.dateId = AppPreferences::getDateSelectedId();
    m_records.date = AppPreferences::getDateSelectedJson();
    m_records.entryTypeId = AppPreferences::getEntryTypeSelectedId();
    m_records.entryType = AppPreferences::getEntryTypeSelectedJson();
    m_records.shiftId = AppPreferences::getShiftTypeSelectedId();
    m_records.shift = AppPreferences::getShiftTypeSelectedJson();
    m_startDate = AppPreferences::getStartDate();
    m_endDate = AppPreferences::getEndDate();
    // Read once here and used for each list type below, so all the choices are seeded from the
    // same snapshot.
    const core::filterJson::StoredChoices stored = core::filterJson::StoredChoices::fromPreferences();
    // Runs over all list panes, not just those of this kind; entries of types the column does not
    // offer stay unseen, since countText is asked only for existing tiles.
    for (const ListPaneRow &paneRow : listPaneRows()) {
        const QString type = QLatin1String(paneRow.type);
        FilterChoice &c = m_choices[type];
        c.seed(paneRow, storedFor(stored, type));
        c.count = core::filterJson::storedCount(storedFor(stored, type));
    }
    m_stockCount = core::filterJson::storedCount(stored.stock);

    auto *column = core::ui::pageColumn(this);
    QToolButton *back = nullptr;
    core::ui::TopBarLook look;
    look.heightShare = 0.10;
    core::ui::topBar(column, this, QStringLiteral("Filters"), &back, look);
    core::ui::setUpBackArrow(back);
    // Going back hands over a plain true instead of the map that applying and clearing send.
    // Choices the share methods have already saved stay saved.
    connect(back, &QToolButton::clicked, this, [this] { closeWith(true); });

    auto *main = new QHBoxLayout;
    main->setSpacing(0);
    auto *types = new QWidget(this);
    types->setObjectName(QStringLiteral("filterTypes"));
    m_column = new QVBoxLayout(types);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    // The tiles are made once, from the kind and khata known at construction; later changes touch
    // only their count and ground.
    for (const QString &type : this->types()) {
        // The type is captured by value because the loop variable is gone by the time the tile is
        // tapped.
        auto *tile = new core::ui::TapRow([this, type] { selectType(type); }, types);
        tile->setObjectName(QStringLiteral("type") + type);
        // Lets the tile paint a background that comes from a style sheet.
        tile->setAttribute(Qt::WA_StyledBackground);
        tile->setMinimumHeight(48);
        auto *h = new QHBoxLayout(tile);
        h->setContentsMargins(14, 8, 14, 8);
        auto *label = new QLabel(typeLabel(type), tile);
        label->setObjectName(QStringLiteral("label"));
        label->setWordWrap(true);
        auto *count = new QLabel(tile);
        // refreshColumn finds the label by this name and uses the result without a null check, so
        // the name must stay the same in both places.
        count->setObjectName(QStringLiteral("count"));
        core::ui::setTone(count, core::ui::Tone::BandInk);
        core::ui::setBoldFont(count);
        h->addWidget(label, 1);
        h->addWidget(count);
        m_column->addWidget(tile);
        auto *line = new QFrame(types);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Plain);
        core::ui::setTone(line, core::ui::Tone::Divider);
        m_column->addWidget(line);
        m_tiles.insert(type, tile);
    }
    m_column->addStretch(1);
    main->addWidget(types, 4);
    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Plain);
    core::ui::setTone(divider, core::ui::Tone::Divider);
    main->addWidget(divider);
    m_paneHolder = new QWidget(this);
    auto *holder = new QVBoxLayout(m_paneHolder);
    // The layout itself is reached later through m_paneHolder->layout(), so selectType must not
    // run before it exists.
    holder->setContentsMargins(0, 0, 0, 0);
    main->addWidget(m_paneHolder, 6);
    column->addLayout(main, 1);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(16, 10, 16, 10);
    buttons->setSpacing(16);
    QPushButton *clear = bottomButton(QStringLiteral("CLEAR ALL"), QStringLiteral("close"), false, this);
    clear->setObjectName(QStringLiteral("clearAll"));
    QPushButton *apply = bottomButton(QStringLiteral("APPLY"), QStringLiteral("check"), true, this);
    apply->setObjectName(QStringLiteral("apply"));
    buttons->addWidget(clear, 1);
    buttons->addWidget(apply, 1);
    column->addLayout(buttons);
    connect(clear, &QPushButton::clicked, this, &FilterActivity::clearAll);
    connect(apply, &QPushButton::clicked, this, &FilterActivity::jsonCombined);

    // Needs the tiles and the holder's layout, and opens the date pane, which each kind has.
    selectType(QStringLiteral("1"));

    // Requests rows ahead for the types of this kind. Books leave out the parties, which
    // loadIfEmpty fetches when type 3 is selected. Stock asks for the beam values because its
    // quality type 6 shows their quantities.
    switch (kindLetter(m_kind)) {
    case 'b':
        loadCategories(QString());
        loadPaymentModes(QString());
        break;
    case 's':
        loadParties(QString());
        loadBeamValues();
        loadLots();
        break;
    case 'm':
        loadBeamValues();
        break;
    default:
        loadEfficiency();
        break;
    }
}

// Filters the table by the kind's letter and keeps its order. For the beam kind this gives 1, 8,
// 9, 10 and 11, or 1, 8, 10 and 11 when the khata is "6".
QStringList FilterActivity::types() const
{
    QStringList out;
    const char letter = kindLetter(m_kind);
    for (const TypeRow &t : kTypes) {
        if (!QByteArray(t.kinds).contains(letter))
            continue;
        // qstrcmp compares the characters; == on two char pointers would compare addresses.
        if (qstrcmp(t.type, "9") == 0 && m_khata == QLatin1String("6"))
            continue;
        out.append(QLatin1String(t.type));
    }
    return out;
}

QString FilterActivity::typeLabel(const QString &type) const
{
    for (const TypeRow &t : kTypes)
        if (type == QLatin1String(t.type))
            return QLatin1String(t.label);
    return {};
}

// Date, entry type and shift count as 1 as soon as an id is set, however many entries their lists
// hold. Type 9 has its own counter and the rest read m_choices through find, which adds no entry.
// Zero gives an empty text, so the tile shows no number.
QString FilterActivity::countText(const QString &type) const
{
    int count = 0;
    if (type == QLatin1String("1"))
        count = m_records.dateId.isEmpty() ? 0 : 1;
    else if (type == QLatin1String("2"))
        count = m_records.entryTypeId.isEmpty() ? 0 : 1;
    else if (type == QLatin1String("13"))
        count = m_records.shiftId.isEmpty() ? 0 : 1;
    else if (type == QLatin1String("9"))
        count = m_stockCount;
    else if (const auto it = m_choices.find(type); it != m_choices.end())
        count = it->second.count;
    return count > 0 ? QString::number(count) : QString();
}

// Swaps the pane for the one of `type`. A type this kind does not offer falls back to the date, so
// asking for "4" on a stock page opens type 1.
void FilterActivity::selectType(const QString &type)
{
    const QString shown = types().contains(type) ? type : QStringLiteral("1");
    // Tapping the type already shown keeps the pane and what was entered in it, and only asks
    // again for rows that are still missing.
    if (m_pane && shown == m_type) {
        loadIfEmpty(shown);
        return;
    }
    m_type = shown;
    // deleteLater keeps the old pane alive until control returns to the event loop, so code of
    // that pane still running can finish.
    if (m_pane)
        m_pane->deleteLater();
    QWidget *pane = nullptr;
    // Types described by a list pane row share one pane class; the others are told apart by id,
    // with the date as the last resort.
    if (const ListPaneRow *paneRow = listPaneRow(shown))
        pane = new FilterListPane(this, *paneRow, m_paneHolder);
    else if (shown == QLatin1String("2"))
        pane = new FilterTypeChoicePane(this, FilterTypeChoicePane::Kind::EntryType, m_paneHolder);
    else if (shown == QLatin1String("13"))
        pane = new FilterTypeChoicePane(this, FilterTypeChoicePane::Kind::ShiftType, m_paneHolder);
    else if (shown == QLatin1String("9"))
        pane = new FilterChooseActivity(this, m_paneHolder);
    else
        pane = new FilterDateActivity(this, m_paneHolder);
    // The old pane still exists at this point, so it is taken out of the layout before the new one
    // goes in; otherwise both would share the space for a moment.
    if (m_pane)
        m_paneHolder->layout()->removeWidget(m_pane);
    m_paneHolder->layout()->addWidget(pane);
    m_pane = pane;
    refreshColumn();
    // Comes after m_pane is set, since setRows refreshes whichever pane m_pane points to.
    loadIfEmpty(shown);
}

// Recomputes the count and ground of each tile. Whatever changes a count or m_type has to call
// this, as nothing else updates the column.
void FilterActivity::refreshColumn()
{
    for (auto it = m_tiles.cbegin(); it != m_tiles.cend(); ++it) {
        QWidget *tile = it.value();
        tile->findChild<QLabel *>(QStringLiteral("count"))->setText(countText(it.key()));
        core::ui::setGround(tile, it.key() == m_type ? core::ui::Ground::Chosen : core::ui::Ground::Surface);
    }
}

// Saves the id and list at once, while the start and end dates stay in members until jsonCombined
// writes them.
void FilterActivity::shareID(const QString &id, const QList<core::ListingData> &list, const QString &start,
                             const QString &end)
{
    // A pane can outlive the closing of the page for a moment; a choice reported then must not
    // write back preferences that clearAll has just emptied.
    if (m_closed)
        return;
    m_records.dateId = id;
    m_records.date = list;
    m_startDate = start;
    m_endDate = end;
    AppPreferences::setDateSelectedId(id);
    AppPreferences::setDateSelectedJson(list);
    refreshColumn();
}

// Works like shareID for the entry type; an empty id makes countText drop the tile's number.
void FilterActivity::shareEntryId(const QString &id, const QList<core::ListingData> &list)
{
    if (m_closed)
        return;
    m_records.entryTypeId = id;
    m_records.entryType = list;
    AppPreferences::setEntryTypeSelectedId(id);
    AppPreferences::setEntryTypeSelectedJson(list);
    refreshColumn();
}

void FilterActivity::shareShiftId(const QString &id, const QList<core::ListingData> &list)
{
    if (m_closed)
        return;
    m_records.shiftId = id;
    m_records.shift = list;
    AppPreferences::setShiftTypeSelectedId(id);
    AppPreferences::setShiftTypeSelectedJson(list);
    refreshColumn();
}

// Takes the count for type 9, which has no entry in the table of storedFor; only the number is
// kept here, and nothing is saved.
void FilterActivity::getStockTypeLayout(int count)
{
    m_stockCount = count;
    refreshColumn();
}

// Returns a reference, so a source without a reply yet gets a shared static empty list, not a
// temporary. An empty result can therefore mean either no reply or a reply without rows.
const QList<FilterRow> &FilterActivity::rows(Source source) const
{
    static const QList<FilterRow> none;
    const auto it = m_rows.find(source);
    return it == m_rows.end() ? none : it->second;
}

// Hands out the live entry, so a caller's changes act on the page's state directly. An unknown
// type gets a default entry created; changes made this way do not redraw the tile, which setCount
// does.
FilterChoice &FilterActivity::choice(const QString &type)
{
    return m_choices[type];
}

void FilterActivity::setCount(const QString &type, int count)
{
    m_choices[type].count = count;
    refreshColumn();
}

// Replaces the rows of one source. Several types may draw on the same source, so the loop passes
// the rows to each of their choices, whether or not their pane is open.
void FilterActivity::setRows(Source source, const QList<FilterRow> &rows)
{
    m_rows[source] = rows;
    for (const ListPaneRow &paneRow : listPaneRows())
        if (paneRow.source == source)
            m_choices[QLatin1String(paneRow.type)].remember(paneRow, rows);
    // The cast gives null for no pane and for panes that are not lists, so only a visible list of
    // this very source is redrawn.
    if (auto *pane = qobject_cast<FilterListPane *>(m_pane.data()); pane && pane->paneRow().source == source)
        pane->refresh();
}

// Reloads the rows behind a type. The text goes to the server only for types 3, 4 and 5; the other
// requests carry no search text and fetch their whole list again. A type that is not a number
// becomes 0 and does nothing.
void FilterActivity::search(const QString &type, const QString &text)
{
    const int t = type.toInt();
    switch (t) {
    case 3:
        loadParties(text);
        break;
    case 4:
        loadCategories(text);
        break;
    case 5:
        loadPaymentModes(text);
        break;
    case 6:
        break; // the quality rows are the quantity rows of the beam stock values, which a search does not reload
    case 7:
        loadLots();
        break;
    case 8:
    case 10:
    case 11:
        loadBeamValues();
        break;
    case 12:
    case 14:
        loadEfficiency();
        break;
    default:
        break;
    }
}

// Does nothing for types without a list pane or whose source already has rows. A source whose
// reply was empty is asked again each time its type is selected.
void FilterActivity::loadIfEmpty(const QString &type)
{
    const ListPaneRow *paneRow = listPaneRow(type);
    if (!paneRow || !rows(paneRow->source).isEmpty())
        return;
    // The quality pane of the yarn stock shows the beam stock's quantities.
    if (type == QLatin1String("6"))
        loadBeamValues();
    else
        search(type, QString());
}

// Sends one request whose reply holds a single list in `rows`, and turns it into FilterRows with
// the two member pointers naming the id and label fields. The replies of loadBeamValues and
// loadEfficiency fill several sources and so do not pass through here.
template <class M, class Row>
void FilterActivity::fetch(Source source, const core::FormMap &form, QString Row::*id, QString Row::*name,
                           bool keepsMessage)
{
    // Requests are numbered by source, so a newer party search replaces an older one without
    // affecting, say, the categories.
    auto road = core::latestOnly<M>(m_serials, int(source), this, [this, source, id, name, keepsMessage](const M &m) {
        // Set before setRows, so the new text is in place when the pane refreshes.
        if (keepsMessage)
            m_noDataText = m.message;
        setRows(source, filterRows(m.rows, id, name));
    });
    // Only here does a refusal get its own handler: it keeps the message and shows it, and leaves
    // the rows of the last good reply as they were.
    if (keepsMessage) {
        road.onRefused = [this](const M &m) {
            m_noDataText = m.message;
            core::road::showMessage(this, m.message);
        };
    }
    core::send(this, core::Constant::usersEndpoint(), form, road);
}

// Asks for the parties matching the text within the book master; an empty text is what the
// preloading and loadIfEmpty send. The stock kind also sets the flag to "1".
void FilterActivity::loadParties(const QString &searchText)
{
    GetPartyListingFiltersRequestModel model;
    model.session = core::Session::fromPreferences();
    model.searchText = searchText;
    model.bookMasterId = m_bookMasterId;
    model.isFlag = m_kind == QLatin1String("stock") ? QStringLiteral("1") : QString();
    fetch<GetPartyListingFilterResponseModel>(Source::Parties, model.getMapData(),
                                              &GetPartyListingFiltersArrData::partyId,
                                              &GetPartyListingFiltersArrData::name, true);
}

void FilterActivity::loadCategories(const QString &searchText)
{
    bookMasters::GetCategoryListingRequestModel model;
    model.session = core::Session::fromPreferences();
    model.searchText = searchText;
    model.bookMasterId = m_bookMasterId;
    using namespace bookMasters;
    fetch<GetCategoryListingResponseModel>(Source::Categories, model.getMapData(),
                                           &GetCategoryListingArrData::categoryId, &GetCategoryListingArrData::name,
                                           true);
}

// Passes false for keepsMessage, so this reply leaves m_noDataText alone.
void FilterActivity::loadPaymentModes(const QString &searchText)
{
    bookMasters::GetPaymentModesListingRequestModel model;
    model.session = core::Session::fromPreferences();
    model.searchText = searchText;
    model.bookMasterId = m_bookMasterId;
    using namespace bookMasters;
    fetch<GetPaymentModesListingResponseModel>(Source::PaymentModes, model.getMapData(),
                                               &GetPaymentModesListingArrData::paymentModeId,
                                               &GetPaymentModesListingArrData::name, false);
}

void FilterActivity::loadLots()
{
    GetLotListingFiltersRequestModel model;
    model.session = core::Session::fromPreferences();
    fetch<GetLotListingFilterResponseModel>(Source::Lots, model.getMapData(), &GetLotListingFiltersArrData::lotId,
                                            &GetLotListingFiltersArrData::name, false);
}

// Serves types 8, 10 and 11 of the beam kind and type 6 of the stock kind. Searching any one of
// the beam types therefore renews the rows of all three.
void FilterActivity::loadBeamValues()
{
    GetBeamStockFieldsValuesFilterRequestModel model;
    model.session = core::Session::fromPreferences();
    using M = GetBeamStockFieldsValuesResponseModel;
    // One request fills three sources; the serial of the serial numbers stands for all three.
    core::send(this, core::Constant::usersEndpoint(), model.getMapData(),
               core::latestOnly<M>(m_serials, int(Source::Serials), this, [this](const M &m) {
                   // Each setRows call refreshes the pane only if it shows that source, so at most
                   // one of the three redraws it.
                   setRows(Source::Serials,
                           filterRows(m.arrSerialNumbersData, &GetBeamStockArrSerialNumberData::beamId,
                                      &GetBeamStockArrSerialNumberData::serialNumber));
                   setRows(Source::Quantities,
                           filterRows(m.arrQtyFilters, &GetBeamStockArrQtyFiltersData::beamId,
                                      &GetBeamStockArrQtyFiltersData::qty));
                   setRows(Source::Warps,
                           filterRows(m.arrWarpFilters, &GetBeamStockWarpFiltersData::beamId,
                                      &GetBeamStockWarpFiltersData::warpOther));
               }));
}

// Fills items and machines from one reply, numbered under the items. Anything that requests
// machines must use this same number, or an older reply could overwrite newer rows.
void FilterActivity::loadEfficiency()
{
    GetItemNameFiltersRequestModel model;
    model.session = core::Session::fromPreferences();
    using M = GetItemNameFilterResponseModel;
    core::send(this, core::Constant::usersEndpoint(), model.getMapData(),
               core::latestOnly<M>(m_serials, int(Source::Items), this, [this](const M &m) {
                   setRows(Source::Items,
                           filterRows(m.arrItemsData, &GetItemNameFilterArrData::efficiencyId,
                                      &GetItemNameFilterArrData::itemName));
                   setRows(Source::Machines,
                           filterRows(m.arrMachineData, &GetMachineFilterArrData::efficiencyId,
                                      &GetMachineFilterArrData::machine));
               }));
}

// Applies the filter: gathers the choices, builds the JSON, saves the state and closes the page
// with the result. The APPLY button and the Enter key both come here.
void FilterActivity::jsonCombined()
{
    if (m_closed)
        return;
    // The list choices are taken from the preferences as they stand now, not from m_choices, so a
    // pane's choice has to be saved there before it can reach the JSON.
    const core::filterJson::StoredChoices stored = core::filterJson::StoredChoices::fromPreferences();
    for (const ListPaneRow &paneRow : listPaneRows()) {
        const QString text = storedFor(stored, QLatin1String(paneRow.type));
        if (!text.isEmpty())
            m_choices[QLatin1String(paneRow.type)].count = core::filterJson::storedCount(text);
    }
    if (!stored.stock.isEmpty())
        m_stockCount = core::filterJson::storedCount(stored.stock);
    // A list without its id is not a choice. These lists are emptied before buildFilterJson and
    // the saving below, so neither gets leftover entries.
    if (m_records.dateId.isEmpty())
        m_records.date.clear();
    if (m_records.entryTypeId.isEmpty())
        m_records.entryType.clear();
    if (m_records.shiftId.isEmpty())
        m_records.shift.clear();
    const QString json = core::filterJson::buildFilterJson(m_kind, stored, m_records);
    AppPreferences::setDateSelectedId(m_records.dateId);
    AppPreferences::setStartDate(m_startDate);
    AppPreferences::setEndDate(m_endDate);
    AppPreferences::setDateSelectedJson(m_records.date);
    AppPreferences::setEntryTypeSelectedId(m_records.entryTypeId);
    AppPreferences::setShiftTypeSelectedId(m_records.shiftId);
    AppPreferences::setShiftTypeSelectedJson(m_records.shift);
    AppPreferences::setIsFilterShow(true);
    // `applied` tells the receiver whether a filter is in force, so it need not judge that from
    // the JSON text.
    closeWith(QVariantMap{{QStringLiteral("json"), json}, {QStringLiteral("applied"), true}});
}

// Drops the stored filter and closes with an empty JSON and `applied` false. The tiles are not
// refreshed, since the page goes away at once.
void FilterActivity::clearAll()
{
    if (m_closed)
        return;
    AppPreferences::setIsFilterShow(false);
    AppPreferences::clearJson();
    m_records.date.clear();
    m_records.entryType.clear();
    closeWith(QVariantMap{{QStringLiteral("json"), QString()}, {QStringLiteral("applied"), false}});
}

// The single way out of the page. The flag is set before the navigator is called, so a second
// click or a call arriving during the close returns at the guard, and the share methods stop
// saving from then on.
void FilterActivity::closeWith(const QVariant &value)
{
    if (m_closed)
        return;
    m_closed = true;
    core::Navigator::of(this)->close(this, value);
}

void FilterActivity::keyPressEvent(QKeyEvent *event)
{
    // Qt reports the main Return key and the keypad's Enter as different keys. Presses that a
    // focused child leaves unhandled arrive here too, as Qt passes them up to the parent.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        jsonCombined();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FilterActivity::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Takes the focus whenever the page is shown, so Enter works without a click first.
    setFocus();
}

} // namespace filters
