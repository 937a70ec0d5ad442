/*
 * Lets the user choose report filters in two kinds of pop-up: a list with several ticks and a set
 * of radio buttons with one choice. Both work on the GenerateReportActivity that opened them and
 * hand their result straight to it. The list dialog edits the screen's own ticks, hands back the
 * picked rows after a tap and redraws itself. The radio pop-up does the same with a single id, but
 * asks for dates first when a single day or a range is chosen. Taps are queued, because handling
 * one replaces the widget that was tapped.
 */
#include "reports/ReportDialogs.h"

#include "core/text/Characters.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/text/LineEditFilter.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/dialogs/DialogCard.h"
#include "core/ui/fields/ElidedLabel.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/dialogs/DatePickerDialog.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/dialogs/DateRangeDialog.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/lists/ClearLayout.h"
#include "core/ui/lists/Listing.h"
#include "core/ui/lists/PagedListView.h"
#include "core/ui/fields/SearchField.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/theme/SizeConfig.h"
#include "core/ui/pages/TopBar.h"
#include "core/prefs/FilterJson.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace reports {

using core::AppPreferences;

namespace {

// The differences between the sources' dialogs, held as data, so that ReportFilterDialog needs few
// branches of its own. A new source needs an entry in kMembers.
struct DialogMember
{
    Source source;
    const char *title;
    const char *idKey; // the hand-back's keys ("" name key: the id alone)
    const char *nameKey;
    bool search;
    bool exclusiveAll;  // the all row "0" stands alone
    bool allBorder;     // the all row has a thin grey border ...
    int allWeight;      // ... and its name this weight (400 the ordinary type)
    double widthShare;  // the card's width, a share of the window's
    bool tapDropsFocus; // a tap outside the controls takes the focus away (Enter in the search always does)
};

// The first entry is also what memberOf() falls back on for a source that is not listed, so its
// place matters.
const DialogMember kMembers[] = {
    {Source::Parties, "Select Party", "id", "name", true, false, true, 500, 0.4, true},
    {Source::Categories, "Select Category Filter", "id", "name", true, false, true, 400, 0.4, true},
    {Source::PaymentModes, "Select Payment Mode Filter", "id", "name", true, false, true, 400, 0.4, true},
    {Source::Lots, "Select Lot Number", "lotId", "name", true, false, true, 600, 0.4, true},
    {Source::Qtys, "Select Quality", "qualityId", "name", true, false, true, 500, 0.4, true},
    {Source::Serials, "Select Serial Number", "beamId", "serial_number", false, false, true, 600, 0.4, true},
    {Source::Items, "Select Quality", "beamId", "qty", true, false, true, 600, 0.4, true},
    {Source::Warps, "Select Warp/Other", "beamId", "warp_other", true, false, true, 600, 0.4, true},
    {Source::ItemNames, "Select Items", "id", "name", true, false, true, 400, 0.4, true},
    {Source::Machines, "Select Machine", "id", "name", true, false, true, 400, 0.4, true},
    {Source::BeamLoadItems, "Select Items", "id", "", true, true, false, 400, 0.5, false},
    {Source::BeamLoadMachines, "Select Machine", "id", "", true, true, false, 400, 0.5, false},
};

// The reference points into a static table and stays valid after the call; refill() relies on that
// when its row builders capture it.
const DialogMember &memberOf(Source s)
{
    for (const DialogMember &d : kMembers)
        if (d.source == s)
            return d;
    return kMembers[0];
}

// A white card `width` wide and `height` tall at the least: taller where its content needs more
// in the font it is drawn in, as the pop-up's frame gives it its size hint.
QWidget *card(QWidget *self, int width, int height)
{
    core::ui::setDialogKind(self, core::ui::DialogKind::Sheet);
    self->setFixedWidth(width);
    self->setMinimumHeight(height);
    return self;
}

// A card of the given shares of the window that shows `screen`.
QWidget *windowCard(QWidget *self, const QWidget *screen, double widthShare, double heightShare)
{
    // init() has to come before the static sizes are read. The floors hold in small windows: 0.4
    // of a width of 800 is 320, so the card gets 360.
    core::ui::SizeConfig::init(screen);
    return card(self, std::max(360, int(core::ui::SizeConfig::screenWidth * widthShare)),
                std::max(320, int(core::ui::SizeConfig::screenHeight * heightShare)));
}

// The title bar with its close cross.
void titleBar(QVBoxLayout *col, QWidget *dialog, const QString &title)
{
    QToolButton *close = core::ui::dialogHeader(dialog, col, title, core::ui::DialogKind::Sheet);
    close->setObjectName(QStringLiteral("dialogClose"));
    // The cross closes without a result, whereas CLEAR ALL closes with true. What was ticked
    // before stays, since it was handed back at the tap.
    QObject::connect(close, &QToolButton::clicked, dialog, [dialog] {
        if (auto *nav = core::Navigator::of(dialog))
            nav->close(dialog);
    });
}

QPushButton *clearAllButton(QWidget *dialog)
{
    auto *b = core::ui::kindButton(core::ui::ButtonKind::Text, QStringLiteral("CLEAR ALL"), QStringLiteral("clearAll"),
                                   dialog);
    b->setIcon(core::ui::icon(QStringLiteral("close")));
    return b;
}

void showPopup(QWidget *context, QWidget *content)
{
    core::Navigator::PopupOptions options;
    // A tap beside the pop-up does not close it; the user leaves by the cross or CLEAR ALL, or by
    // choosing a stock type.
    options.barrierDismissible = false;
    if (auto *nav = core::Navigator::of(context))
        nav->pushPopup(content, options);
}

} // namespace

// ---- the multi-select dialog ----

ReportFilterDialog::ReportFilterDialog(GenerateReportActivity *screen, Source source, QWidget *parent)
    : QWidget(parent)
    , m_screen(screen)
    , m_source(source)
    , m_original(screen->rows(source))
    , m_shown(m_original)
{
    setObjectName(QStringLiteral("reportFilterDialog"));
    windowCard(this, screen, memberOf(source).widthShare, 0.6);
    auto *col = new QVBoxLayout(this);
    titleBar(col, this, title());
    // The serial numbers have no search field, so m_search is not set for them.
    if (memberOf(source).search) {
        // Every edit searches at once; the clear cross shows while there is a text, and a tap on
        // it takes the focus from the field.
        m_search = core::ui::listingSearch(this, core::ui::ListingSearch{.name = "dialogSearch"},
                                           [this] { setSearchText(m_search->text()); });
        core::LineEditFilter::setMaxLength(m_search->edit(), 50);
        col->addWidget(m_search);
    }
    m_list = new core::ui::PagedListView(this);
    // The list is not pulled to refresh.
    m_list->setPullEnabled(false);
    // The rows lie on the white of the card.
    m_list->scrollArea()->viewport()->setAutoFillBackground(false);
    col->addWidget(m_list, 1);
    auto *clear = clearAllButton(this);
    connect(clear, &QPushButton::clicked, this, &ReportFilterDialog::clearAll);
    col->addWidget(clear, 0, Qt::AlignRight);
    if (memberOf(source).tapDropsFocus)
        core::ui::tapTakesFocusAway(this);
    refill();
}

ReportFilterDialog *ReportFilterDialog::open(GenerateReportActivity *screen, Source source)
{
    auto *d = new ReportFilterDialog(screen, source);
    showPopup(screen, d);
    return d;
}

QString ReportFilterDialog::title() const
{
    return QLatin1String(memberOf(m_source).title);
}

bool ReportFilterDialog::isAllRow(const ChoiceRow &row)
{
    // Either test is enough, so an all row with an id other than "0" is still found by its name,
    // in capitals or not.
    return row.id == QLatin1String("0") || row.name.toLower() == QLatin1String("all");
}

// Works out the ticks after a tap on `row` and changes `ticks` in place. `rows` is the whole list
// against which the all row is kept in step: it is ticked when the others all are, and loses its
// tick as soon as one of them does.
void ReportFilterDialog::toggle(QStringList &ticks, const QList<ChoiceRow> &rows, const ChoiceRow &row,
                                bool exclusiveAll)
{
    if (exclusiveAll) {
        // "All" stands alone: it replaces the other ticks, and any other tick removes it.
        if (row.id == QLatin1String("0")) {
            // Read before clear(), which would wipe out the answer. From ticks {3} a tap on "0"
            // gives {0}, and a second tap gives an empty list.
            const bool on = ticks.contains(row.id);
            ticks.clear();
            if (!on)
                ticks.append(row.id);
            return;
        }
        ticks.removeAll(QStringLiteral("0"));
        // removeOne() returns false when the id was not ticked, and that is the case in which it
        // has to be added.
        if (!ticks.removeOne(row.id))
            ticks.append(row.id);
        return;
    }
    if (isAllRow(row)) {
        // Ticking the all row ticks the other rows with it, and unticking it empties the list.
        // Ticks of rows outside `rows` go too, in both cases.
        const bool on = ticks.contains(row.id);
        ticks.clear();
        if (!on) {
            ticks.append(row.id);
            // The check for ids already there keeps two rows with the same id from being ticked
            // twice.
            for (const ChoiceRow &r : rows)
                if (r.id != row.id && !ticks.contains(r.id))
                    ticks.append(r.id);
        }
        return;
    }
    // Stays null when the list has no all row, and the two isNull() tests below then leave out the
    // steps for it. With several such rows the first one counts.
    QString allId;
    for (const ChoiceRow &r : rows)
        if (isAllRow(r)) {
            allId = r.id;
            break;
        }
    // The all tick is taken off before the toggle and put back at the end if it is still due, so
    // unticking one row takes it away.
    if (!allId.isNull())
        ticks.removeAll(allId);
    if (!ticks.removeOne(row.id))
        ticks.append(row.id);
    if (!allId.isNull()) {
        // With rows 0 (All), 1 and 2 and ticks {1}, a tap on 2 gives {1, 2}; no row is left out,
        // so the list becomes {1, 2, 0}. A tap on 1 then drops 0 and 1, leaves {2}, and the loop
        // finds 1 missing.
        bool every = true;
        for (const ChoiceRow &r : rows)
            if (r.id != allId && !ticks.contains(r.id))
                every = false;
        if (every)
            ticks.append(allId);
    }
}

void ReportFilterDialog::setSearchText(const QString &text)
{
    // Narrows the rows held here without regard to case. It starts from m_original and not from
    // the last result, so deleting letters brings rows back.
    const QString query = text.toLower();
    m_shown.clear();
    for (const ChoiceRow &r : m_original)
        if (query.isEmpty() || r.name.toLower().contains(query))
            m_shown.append(r);
    refill();
    // The rows held here are shown first; the same text then goes to the sources, which load with
    // it.
    if (m_screen)
        m_screen->search(m_source, text);
}

void ReportFilterDialog::tap(const ChoiceRow &row)
{
    if (!m_screen)
        return;
    const bool serial = m_source == Source::Serials;
    // A copy, because toggle() changes the very list that ticked() refers to and userTicked()
    // needs the ticks from before.
    const QStringList before = m_screen->ticked(m_source);
    // Serials are judged against the screen's current rows, as these are what refill() draws. The
    // others use m_original, so rows hidden by a search count as well: a tick on the one row found
    // does not tick "All" while others are unticked.
    toggle(m_screen->ticked(m_source), serial ? m_screen->rows(m_source) : m_original, row,
           memberOf(m_source).exclusiveAll);
    m_screen->userTicked(m_source, before, m_original);
    handBack();
    refill();
}

void ReportFilterDialog::clearAll()
{
    if (m_screen) {
        const QStringList before = m_screen->ticked(m_source);
        // Goes the same way as a tap: the ticks change, userTicked() learns of it, and handBack()
        // passes on an empty pick, which also overwrites the stored text of a source that has one.
        m_screen->ticked(m_source).clear();
        m_screen->userTicked(m_source, before, m_original);
        handBack();
    }
    if (auto *nav = core::Navigator::of(this))
        nav->close(this, true);
}

// Turns the ticks into picked rows, stores them for the sources that keep theirs in the
// preferences and gives them to the screen. m_screen must not be null here; both callers test it.
void ReportFilterDialog::handBack()
{
    const DialogMember &member = memberOf(m_source);
    QStringList &ticks = m_screen->ticked(m_source);
    // The rows shown ticked: those of the screen's list, then ticked rows a refill dropped, by id.
    QList<ChoiceRow> kept = m_screen->rows(m_source);
    // If the screen's list holds rows 1 and 2 and the ticks are 2 and 7, row 7 is found in
    // m_original and appended, and the pick becomes 2, then 7. A choice made before a search is
    // thus not lost.
    for (const ChoiceRow &r : m_original) {
        bool there = false;
        for (const ChoiceRow &k : kept)
            there = there || k.id == r.id;
        if (!there && ticks.contains(r.id))
            kept.append(r);
    }
    Picked picked;
    // The pick follows the order of the rows, not the order of the taps. A ticked all row goes in
    // like the others, with its own id.
    for (const ChoiceRow &r : kept) {
        if (!ticks.contains(r.id))
            continue;
        PickedRow row{{QLatin1String(member.idKey), r.id}};
        // An empty name key ends the row at its id: a lot gives "lotId" and "name", a beam-load
        // item just "id".
        if (*member.nameKey)
            row.append({QLatin1String(member.nameKey), r.name});
        picked.append(row);
    }
    // Only the category choice is kept under "categoryPdf", which ticks the categories next time,
    // and the payment mode choice under "paymentPdf". The beam-load choices are kept under their own keys ("item_name"
    // is the filter screen's item choice too).
    if (m_source == Source::Categories)
        AppPreferences::setJsonPdfCategory(pickedJson(picked));
    else if (m_source == Source::PaymentModes)
        AppPreferences::setJsonPdfPdf(pickedJson(picked));
    else if (m_source == Source::BeamLoadItems)
        AppPreferences::setItemNameType(pickedJson(picked));
    else if (m_source == Source::BeamLoadMachines)
        AppPreferences::setMachineNameBeamLoadType(pickedJson(picked));
    // Called after the preferences are written, so code that runs in this call and reads them gets
    // the new pick.
    m_screen->handBack(m_source, picked);
}

void ReportFilterDialog::refill()
{
    // Serials are drawn from the screen's list, which may have changed since the dialog opened;
    // the other sources are drawn from the rows the search left over.
    const QList<ChoiceRow> &rows = m_source == Source::Serials && m_screen ? m_screen->rows(m_source) : m_shown;
    // An empty list shows one line of text in place of rows. Serials are exempt and simply show an
    // empty list.
    if (rows.isEmpty() && m_source != Source::Serials) {
        m_list->setItems({{[] {
                               auto *none = new QLabel(QStringLiteral("No data found"));
                               none->setObjectName(QStringLiteral("noData"));
                               none->setAlignment(Qt::AlignCenter);
                               return none;
                           },
                           QString()}},
                         core::ui::PagedListView::Keep::Nothing);
        return;
    }
    // A tap shows its tick where the reader is.
    const QStringList ticks = m_screen ? m_screen->ticked(m_source) : QStringList();
    const DialogMember &member = memberOf(m_source);
    QList<core::ui::ListItem> items;
    items.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        // Copied and then captured by value, since the builder may run after the list it came from
        // has changed.
        const ChoiceRow row = rows.at(i);
        const bool ticked = ticks.contains(row.id);
        items.append({[this, row, ticked, i, &member] {
                          // Queued, because tap() ends in refill(), which replaces this row while
                          // its click would still be in progress.
                          auto again = [this, row] {
                              QMetaObject::invokeMethod(
                                  this, [this, row] { tap(row); }, Qt::QueuedConnection);
                          };
                          // A tap on the row or on its box ticks it. A chosen row is tinted; the
                          // all row is bordered, its name in its member's weight.
                          auto *line = new core::ui::TapRow(again);
                          const QString name = QStringLiteral("row_%1").arg(i);
                          line->setObjectName(name);
                          const bool bordered = isAllRow(row) && member.allBorder;
                          // Four cases: a plain row has no ground of its own and gets Chosen when
                          // ticked; a bordered all row has Card and gets ChosenCard when ticked.
                          if (ticked || bordered)
                              core::ui::setGround(line,
                                                  !bordered    ? core::ui::Ground::Chosen
                                                      : ticked ? core::ui::Ground::ChosenCard
                                                               : core::ui::Ground::Card);
                          auto *h = new QHBoxLayout(line);
                          h->setContentsMargins(6, 4, 6, 4);
                          // The name beside the box, on one line cut with an ellipsis.
                          auto *box = new QCheckBox(line);
                          box->setObjectName(QStringLiteral("check"));
                          box->setChecked(ticked);
                          auto *label = new core::ui::ElidedLabel(row.name, line);
                          label->setObjectName(QStringLiteral("name"));
                          if (bordered) {
                              // Taken from the box and set on both, so that box and name are drawn
                              // in the same font.
                              QFont font = box->font();
                              font.setWeight(QFont::Weight(member.allWeight));
                              box->setFont(font);
                              label->setFont(font);
                          }
                          // The box flips by itself at the click. The refill that follows sets it
                          // from the ticks again, so the ticks decide what is shown.
                          connect(box, &QCheckBox::clicked, this, again);
                          h->addWidget(box);
                          h->addWidget(label, 1);
                          return line;
                      },
                      QString(), i});
    }
    m_list->setItems(std::move(items), core::ui::PagedListView::Keep::Place);
}

// ---- the single-choice pop-ups ----

QList<PopupOption> ChoicePopup::options(Kind kind, const QString &reportKind)
{
    switch (kind) {
    case Kind::Duration: {
        QList<PopupOption> out;
        for (const core::filterJson::DatePreset &p : core::filterJson::datePresets())
            out.append({QLatin1String(p.id), QLatin1String(p.label)});
        return out;
    }
    case Kind::EntryType: {
        // The books kind is the empty text and gets the cash names; the other kinds get the stock
        // names under the same ids.
        const bool books = reportKind.isEmpty();
        return {{"0", "All"}, {"1", books ? "Cash In" : "Stock In"}, {"2", books ? "Cash Out" : "Stock Out"}};
    }
    case Kind::ShiftType:
        return {{"0", "Both"}, {"1", "Day"}, {"2", "Night"}};
    case Kind::StockType:
        return {{"1", "Stock"}, {"2", "BP"}, {"3", "BR"}, {"4", "BL"}, {"5", "Other"}};
    }
    return {};
}

ChoicePopup::ChoicePopup(GenerateReportActivity *screen, Kind kind, const QString &current, QWidget *parent)
    : QWidget(parent)
    , m_screen(screen)
    , m_kind(kind)
    , m_current(current)
{
    setObjectName(QStringLiteral("choicePopup"));
    card(this, 380, kind == Kind::Duration ? 360 : 240);
    auto *col = new QVBoxLayout(this);
    // Indexed by the number of the kind, so the titles must stand in the order of the Kind values.
    static const char *titles[] = {"Select Duration Filter", "Select Entry Type", "Select Shift Type",
                                   "Choose Stock Type"};
    titleBar(col, this, QLatin1String(titles[int(kind)]));
    if (kind == Kind::Duration) {
        // The first ten characters are the date part of an ISO text. A single day is handed to the
        // screen as dd-MM-yyyy, which does not parse as ISO, so it leaves the range invalid and is
        // not mistaken for one.
        m_rangeStart = QDate::fromString(screen->durationStart().left(10), Qt::ISODate);
        m_rangeEnd = QDate::fromString(screen->durationEnd().left(10), Qt::ISODate);
    }
    m_list = new QVBoxLayout;
    col->addLayout(m_list);
    col->addStretch(1);
    auto *clear = clearAllButton(this);
    connect(clear, &QPushButton::clicked, this, &ChoicePopup::clearAll);
    col->addWidget(clear, 0, Qt::AlignRight);
    refill();
}

void ChoicePopup::refill()
{
    // Builds the options anew from m_current, the picked day and the range, so whoever changes one
    // of these calls this afterwards.
    core::ui::clearLayout(m_list, core::ui::Going::Later);
    if (m_kind == Kind::StockType) {
        refillStockTypes();
        return;
    }
    for (const PopupOption &o : options(m_kind, m_screen ? m_screen->kind() : QString())) {
        QString label = o.name;
        // Once a day or a full range is known, its option shows the dates themselves in place of
        // the preset's label.
        if (m_kind == Kind::Duration && o.id == core::filterJson::kSingleDay && !m_pickedDay.isEmpty())
            label = m_pickedDay;
        if (m_kind == Kind::Duration && o.id == core::filterJson::kDateRange && m_rangeStart.isValid() &&
            m_rangeEnd.isValid())
            label = m_rangeStart.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(" - ") +
                m_rangeEnd.toString(QStringLiteral("dd-MM-yyyy"));
        auto *radio = new QRadioButton(core::buttonText(label));
        radio->setObjectName(QStringLiteral("option_") + o.id);
        radio->setChecked(o.id == m_current);
        // The current choice's row has a light tint.
        radio->setContentsMargins(6, 6, 6, 6);
        if (o.id == m_current)
            core::ui::setGround(radio, core::ui::Ground::Chosen);
        // A copy for the lambda, as `o` belongs to a list that is gone after the loop.
        const QString id = o.id;
        connect(radio, &QRadioButton::clicked, this, [this, id] {
            // Queued for the same reason as in the list dialog: choose() calls refill(), which
            // clears away the button being clicked.
            QMetaObject::invokeMethod(
                this, [this, id] { choose(id); }, Qt::QueuedConnection);
        });
        m_list->addWidget(radio);
    }
}

// The stock types under their label, two boxes a line; the chosen box has the pink border.
void ChoicePopup::refillStockTypes()
{
    auto *label = new QLabel(QStringLiteral("Choose Stock/BP/BR/BL"));
    label->setObjectName(QStringLiteral("chooseLabel"));
    m_list->addWidget(label);
    auto *boxes = new QWidget;
    auto *grid = new QGridLayout(boxes);
    grid->setContentsMargins(0, 0, 0, 0);
    const QList<PopupOption> types = options(m_kind, QString());
    for (int i = 0; i < types.size(); ++i) {
        const QString id = types.at(i).id;
        // The shared parent makes the radio buttons exclude one another.
        auto *box = new QRadioButton(core::buttonText(types.at(i).name), boxes);
        box->setObjectName(QStringLiteral("option_") + id);
        box->setChecked(id == m_current);
        core::ui::setButtonKind(box, core::ui::ButtonKind::ChoiceTile, core::ui::colour(core::ui::Colour::Pink));
        connect(box, &QRadioButton::clicked, this, [this, id] {
            QMetaObject::invokeMethod(
                this, [this, id] { choose(id); }, Qt::QueuedConnection);
        });
        // Five types fill the cells (0,0), (0,1), (1,0), (1,1) and (2,0), so the last one has a
        // line to itself.
        grid->addWidget(box, i / 2, i % 2);
    }
    m_list->addWidget(boxes);
}

// Wraps the choice in a list of one entry and calls the screen's method for the kind. Stock types
// do not come this way; choose() hands them back itself.
void ChoicePopup::handBack(const QString &id, const QString &start, const QString &end)
{
    if (!m_screen)
        return;
    QString name;
    // The entry's name is the preset's label, even where the pop-up shows the picked dates
    // instead.
    for (const PopupOption &o : options(m_kind, m_screen->kind()))
        if (o.id == id)
            name = o.name;
    core::ListingData entry;
    entry.id = id;
    entry.name = name;
    entry.isSelected = true;
    if (m_kind == Kind::Duration) {
        entry.filterType = QStringLiteral("Date");
        // A single day travels as dd-MM-yyyy and has no end date, a range as two yyyy-MM-dd texts.
        // The other presets pass an empty start, so the entry carries their id and name alone.
        entry.startDate = id == core::filterJson::kSingleDay ? m_pickedDay : start;
        entry.endDate = id == core::filterJson::kDateRange ? end : QString();
        m_screen->shareDurationID(id, {entry}, start, end);
    } else if (m_kind == Kind::EntryType) {
        entry.filterType = QStringLiteral("Entry_Type");
        m_screen->shareEntryPopUPId(id, {entry});
    } else if (m_kind == Kind::ShiftType) {
        entry.filterType = QStringLiteral("Shift_Type");
        m_screen->shareShiftPopUPId(id, {entry});
    }
}

void ChoicePopup::choose(const QString &id)
{
    // Marked and redrawn first, so the choice is already visible beneath a date picker that opens
    // next.
    m_current = id;
    refill();
    if (m_kind == Kind::StockType) {
        if (m_screen) {
            // The id has to stay the first pair of the row: openPopup() reads it from there to
            // mark the current type.
            const Picked picked{{{QStringLiteral("id"), id}, {QStringLiteral("stock"), [&] {
                                                                  for (const PopupOption &o :
                                                                       options(m_kind, QString()))
                                                                      if (o.id == id)
                                                                          return o.name;
                                                                  return QString();
                                                              }()}}};
            AppPreferences::setStockType(pickedJson(picked));
            m_screen->getFilterChooseCount(picked);
        }
        if (auto *nav = core::Navigator::of(this))
            nav->close(this);
        return;
    }
    if (m_kind == Kind::Duration && id == core::filterJson::kSingleDay) {
        const QDate today = QDate::currentDate();
        core::ui::DatePickerDialog::openAround(
            this, today, today,
            [this](const QDate &day) {
                // Set before the call, because handBack() takes the entry's start date from
                // m_pickedDay and not from its argument.
                m_pickedDay = day.toString(QStringLiteral("dd-MM-yyyy"));
                handBack(core::filterJson::kSingleDay, m_pickedDay, QString());
                refill();
            },
            core::ui::DatePickerDialog::doneCancel());
        return;
    }
    if (m_kind == Kind::Duration && id == core::filterJson::kDateRange) {
        const QDate today = QDate::currentDate();
        // The range dialog's callbacks may run after this pop-up is gone, so they reach it through
        // a QPointer.
        QPointer<ChoicePopup> self(this);
        // Used both when a range is applied and when the dialog is dismissed. It does nothing
        // unless both ends are valid, so a first visit that is cancelled hands back nothing.
        auto handBackRange = [self] {
            if (self && self->m_rangeStart.isValid() && self->m_rangeEnd.isValid())
                self->handBack(core::filterJson::kDateRange, self->m_rangeStart.toString(Qt::ISODate),
                               self->m_rangeEnd.toString(Qt::ISODate));
        };
        // Without a range held, the dialog starts with today and the seventh day after it.
        auto *range = new core::ui::DateRangeDialog(m_rangeStart.isValid() ? m_rangeStart : today,
                                                    m_rangeEnd.isValid() ? m_rangeEnd : today.addDays(7),
                                                    [self, handBackRange](const QDate &start, const QDate &end) {
                                                        if (!self)
                                                            return;
                                                        // The ends are stored first, since handBackRange()
                                                        // reads them from the pop-up.
                                                        self->m_rangeStart = start;
                                                        self->m_rangeEnd = end;
                                                        handBackRange();
                                                        self->refill();
                                                    });
        // Dismissed, the picker hands back the range held from before, if any.
        core::ui::showSafeDialog(this, range, false, [handBackRange](const QVariant &applied) {
            // An applied range was handed back by the dialog's own callback, so this test keeps it
            // from being sent twice. An empty QVariant reads as false, that is, as dismissed.
            if (!applied.toBool())
                handBackRange();
        });
        return;
    }
    if (m_kind == Kind::ShiftType)
        AppPreferences::setShiftTypeSelectedId(id);
    // What reaches this point needs no dates. The pop-up stays open afterwards, unlike after a
    // stock type.
    handBack(id, QString(), QString());
}

void ChoicePopup::clearAll()
{
    if (m_screen) {
        // In the first three cases the preferences are changed before the screen is told, as its
        // method redraws at once.
        switch (m_kind) {
        case Kind::Duration:
            AppPreferences::setIsFilterShowForPdf();
            AppPreferences::clearDatePDF();
            m_screen->clearDate();
            break;
        case Kind::EntryType:
            AppPreferences::setIsFilterShowForPdf();
            AppPreferences::clearEntryPDF();
            m_screen->clearEntry();
            break;
        case Kind::ShiftType:
            // Not an empty text: openPopup() lets a stored id that is not empty win, and as "none"
            // matches no option, the pop-up then opens with nothing marked.
            AppPreferences::setShiftTypeSelectedId(QStringLiteral("none"));
            AppPreferences::setIsFilterShowForPdf();
            m_screen->clearShiftTypeEntry();
            break;
        case Kind::StockType:
            m_screen->getFilterChooseCount({});
            break;
        }
    }
    m_current.clear();
    if (auto *nav = core::Navigator::of(this))
        nav->close(this, true);
}

// Finds the kind of pop-up by the tile's label and the id to mark when it opens. The labels are
// compared to the character, and an unknown one opens nothing.
void openPopup(GenerateReportActivity *screen, const QString &label)
{
    ChoicePopup::Kind kind;
    QString current;
    if (label == QLatin1String("Duration")) {
        kind = ChoicePopup::Kind::Duration;
        current = AppPreferences::getDateSelectedIdForPdf();
    } else if (label == QLatin1String("Entry Type")) {
        kind = ChoicePopup::Kind::EntryType;
        current = AppPreferences::getEntryTypeSelectedIdForPdf();
    } else if (label == QLatin1String("Shift Type")) {
        kind = ChoicePopup::Kind::ShiftType;
        current = screen->choices().shiftId;
        // The stored shift id goes before the one held by the screen, which counts when nothing is
        // stored.
        const QString stored = AppPreferences::getShiftTypeSelectedId();
        if (!stored.isEmpty())
            current = stored;
    } else if (label == QLatin1String("Choose\nStock/BP/BR/BL")) {
        kind = ChoicePopup::Kind::StockType;
        const Picked &chosen = screen->choices().stockTypes;
        // The first pair of the first row is the id, as choose() built it; the test keeps first()
        // away from an empty list.
        if (!chosen.isEmpty())
            current = chosen.first().first().second;
    } else {
        return;
    }
    showPopup(screen, new ChoicePopup(screen, kind, current));
}

} // namespace reports
