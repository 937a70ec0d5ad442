/*
 * Builds the filter screen's panes that offer one choice out of a few: the date, the entry type or
 * shift, and the stock type. A tap or click reaches the pane's choose(), which hands the choice to
 * the hub, and refresh() then sets the marks again from the stored state. The date and type panes
 * keep no selection of their own: they read the chosen id back from the hub, so the hub has to be
 * told before the refresh. The date pane lays a pending id over that while a dialog is open. The
 * stock pane keeps its own index and saves it in the preferences.
 */
#include "filters/FilterPanes.h"

#include "core/ui/theme/BoldFont.h"
#include "core/api/Logger.h"
#include "core/api/OrderedJson.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/dialogs/DatePickerDialog.h"
#include "core/ui/dialogs/DateRangeDialog.h"
#include "core/ui/pages/TopBar.h"
#include "filters/FilterActivity.h"
#include "core/prefs/FilterJson.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace filters {

namespace {

// Labels made from days picked in the date pane use this form, and so does a single day handed to
// the hub. Only ranges go out in the form below: 5 March 2024 is "05-03-2024" as a single day and
// "2024-03-05" as the start of a range.
const QString kShown = QStringLiteral("dd-MM-yyyy");
const QString kSent = QStringLiteral("yyyy-MM-dd");

// A row of one choice: its radio button and label, the whole row tappable.
QRadioButton *choiceRow(QVBoxLayout *column, QWidget *pane, const QString &id, const QString &label,
                        const std::function<void()> &onTap)
{
    // The row and the button each need the tap callback: a click that lands on the button is taken
    // by it and does not reach the row.
    auto *row = new core::ui::TapRow(onTap, pane);
    row->setObjectName(QStringLiteral("choice") + id);
    row->setAttribute(Qt::WA_StyledBackground);
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(12, 8, 12, 8);
    auto *radio = new QRadioButton(label, row);
    // FilterDateActivity::refresh() gets the id back by cutting off the five letters of "radio",
    // so "radio7" gives "7". The prefix and that cut have to change together.
    radio->setObjectName(QStringLiteral("radio") + id);
    // Without auto-exclusion a click on a marked button unmarks it, so every tap must end in a
    // refresh that sets the marks from the state again.
    radio->setAutoExclusive(false);
    QObject::connect(radio, &QRadioButton::clicked, pane, [onTap] { onTap(); });
    h->addWidget(radio, 1);
    column->addWidget(row);
    return radio;
}

// The ground goes on the button's parent, so the button has to sit directly in its row, as
// choiceRow() places it.
void markRow(QRadioButton *radio, bool on)
{
    radio->setChecked(on);
    QWidget *row = radio->parentWidget();
    core::ui::setGround(row, on ? core::ui::Ground::ReadOnly : core::ui::Ground::Surface);
}

QVBoxLayout *paneColumn(QWidget *pane, const QString &name)
{
    pane->setObjectName(name);
    core::ui::setGround(pane, core::ui::Ground::Surface);
    auto *column = new QVBoxLayout(pane);
    column->setContentsMargins(0, 8, 0, 8);
    column->setSpacing(0);
    return column;
}

} // namespace

// ---- date ----

FilterDateActivity::FilterDateActivity(FilterActivity *hub, QWidget *parent)
    : QWidget(parent)
    , m_hub(hub)
    , m_today(QDate::currentDate())
{
    QVBoxLayout *column = paneColumn(this, QStringLiteral("FilterDateActivity"));
    for (const core::filterJson::DatePreset &p : core::filterJson::datePresets()) {
        const QString id = QLatin1String(p.id);
        m_radios.append(choiceRow(column, this, id, QLatin1String(p.label), [this, id] { choose(id); }));
    }
    // The stretch comes last and takes the spare height, which keeps the rows together at the top.
    column->addStretch(1);
    refresh();
}

// Looks for the dates of the two dated choices first in this pane, then in the hub, and falls back
// to the preset's plain label. An id that matches no preset gives an empty text.
QString FilterDateActivity::label(const QString &id) const
{
    if (id == core::filterJson::kSingleDay) {
        if (m_day.isValid())
            return m_day.toString(kShown);
        // A day chosen before this pane was built is known only to the hub. Its start date belongs
        // to whichever choice the hub holds, so it is used only while that choice is the single
        // day.
        if (m_hub->dateId() == core::filterJson::kSingleDay && !m_hub->startDate().isEmpty())
            return m_hub->startDate();
    } else if (id == core::filterJson::kDateRange) {
        if (m_rangeStart.isValid())
            return m_rangeStart.toString(kShown) + QStringLiteral(" - ") + m_rangeEnd.toString(kShown);
        if (m_hub->dateId() == core::filterJson::kDateRange && !m_hub->startDate().isEmpty() &&
            !m_hub->endDate().isEmpty())
            return m_hub->startDate() + QStringLiteral(" - ") + m_hub->endDate();
    }
    for (const core::filterJson::DatePreset &p : core::filterJson::datePresets())
        if (id == QLatin1String(p.id))
            return QLatin1String(p.label);
    return {};
}

void FilterDateActivity::refresh()
{
    // The choice whose dialog is open is marked ahead of the hub's, which stays unchanged until
    // the dialog delivers a date.
    const QString selected = m_pending.isEmpty() ? m_hub->dateId() : m_pending;
    for (QRadioButton *radio : std::as_const(m_radios)) {
        const QString id = radio->objectName().mid(5);
        const QString text = label(id);
        // A pane 300 wide leaves 230 for the text; below a width of 150 the floor of 80 applies.
        radio->setText(radio->fontMetrics().elidedText(text, Qt::ElideRight, qMax(80, width() - 70)));
        // Ids serve as positions counted from 1, so id "6" reads entry 5; the presets must stay in
        // id order without gaps. Only a text that differs from the preset's label, one with dates,
        // gets a tooltip, and it holds the uncut text.
        radio->setToolTip(text == QLatin1String(core::filterJson::datePresets().at(id.toInt() - 1).label) ? QString()
                                                                                                          : text);
        markRow(radio, id == selected);
    }
}

void FilterDateActivity::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    refresh(); // the labels are cut to the width they now have
}

// The item carries the preset's label as its name, and the days travel only in the two date
// fields. refresh() comes after shareID() because it reads the selected id and dates from the hub.
void FilterDateActivity::report(const QString &id, const QString &start, const QString &end)
{
    core::ListingData item;
    item.id = id;
    item.name = QLatin1String(core::filterJson::datePresets().at(id.toInt() - 1).label);
    item.isSelected = true;
    item.filterType = QStringLiteral("Date");
    item.startDate = start;
    item.endDate = end;
    m_hub->shareID(id, {item}, start, end);
    refresh();
}

void FilterDateActivity::choose(const QString &id)
{
    if (id == core::filterJson::kSingleDay) {
        // Only the calendar's Done reports a day: its Cancel leaves the choice made before.
        pickDay();
    } else if (id == core::filterJson::kDateRange) {
        // A range applied earlier in this pane is reported again before the dialog opens, so
        // cancelling the dialog leaves that range chosen.
        if (m_rangeStart.isValid())
            report(id, m_rangeStart.toString(kSent), m_rangeEnd.toString(kSent));
        pickRange();
    } else {
        report(id, QString(), QString());
    }
}

void FilterDateActivity::pickDay()
{
    setFocus();
    m_pending = core::filterJson::kSingleDay;
    refresh();
    core::ui::DatePickerDialog::Texts texts = core::ui::DatePickerDialog::doneCancel(QStringLiteral("Selected Date"));
    texts.dayFormat = QStringLiteral("d MMM, yyyy");
    auto *dialog = core::ui::DatePickerDialog::openAround(
        this, m_day.isValid() ? m_day : m_today, m_today,
        [this](const QDate &day) {
            // Cleared before report(), whose refresh would otherwise still prefer the pending id
            // to the hub's.
            m_pending.clear();
            m_day = day;
            report(core::filterJson::kSingleDay, day.toString(kShown), QString());
        },
        texts);
    // The dialog's end is the one signal that also covers Cancel: with the pending id gone, the
    // mark returns to the choice the hub holds.
    connect(dialog, &QObject::destroyed, this, [this] {
        m_pending.clear();
        refresh();
    });
}

void FilterDateActivity::pickRange()
{
    m_pending = core::filterJson::kDateRange;
    refresh();
    auto *dialog =
        core::ui::DateRangeDialog::open(this, m_rangeStart, m_rangeEnd, [this](const QDate &start, const QDate &end) {
            // As with the single day, the pending id goes first, and the range is stored before
            // report() so that the refreshed label already shows the new days.
            m_pending.clear();
            m_rangeStart = start;
            m_rangeEnd = end;
            report(core::filterJson::kDateRange, start.toString(kSent), end.toString(kSent));
        });
    connect(dialog, &QObject::destroyed, this, [this] {
        m_pending.clear();
        refresh();
    });
}

// ---- entry type and shift ----

FilterTypeChoicePane::FilterTypeChoicePane(FilterActivity *hub, Kind kind, QWidget *parent)
    : QWidget(parent)
    , m_hub(hub)
    , m_kind(kind)
{
    const bool entry = kind == Kind::EntryType;
    QVBoxLayout *column =
        paneColumn(this, entry ? QStringLiteral("FilterEntryTypeActivity") : QStringLiteral("FilterShiftTypeActivity"));
    // An empty kind on the hub selects the cash wording, any other kind the stock wording. The ids
    // are the same in both cases.
    const bool books = hub->kind().isEmpty();
    const QStringList labels = entry
        ? QStringList{QStringLiteral("All"), books ? QStringLiteral("Cash In") : QStringLiteral("Stock In"),
                      books ? QStringLiteral("Cash Out") : QStringLiteral("Stock Out")}
        : QStringList{QStringLiteral("Both"), QStringLiteral("Day"), QStringLiteral("Night")};
    // The id is the position in the list, so "Cash Out" and "Stock Out" are both "2". Choices and
    // buttons are appended in step, because refresh() pairs them by index.
    for (int i = 0; i < labels.size(); ++i) {
        core::ListingData d;
        d.id = QString::number(i);
        d.name = labels.at(i);
        d.isSelected = true;
        d.filterType = entry ? QStringLiteral("Entry_Type") : QStringLiteral("Shift_Type");
        m_choices.append(d);
        m_radios.append(choiceRow(column, this, d.id, d.name, [this, id = d.id] { choose(id); }));
    }
    column->addStretch(1);
    refresh();
}

// An id that matches none of the choices shares nothing and only sets the marks again.
void FilterTypeChoicePane::choose(const QString &id)
{
    for (const core::ListingData &d : std::as_const(m_choices)) {
        if (d.id != id)
            continue;
        if (m_kind == Kind::EntryType)
            m_hub->shareEntryId(id, {d});
        else
            m_hub->shareShiftId(id, {d});
    }
    refresh();
}

void FilterTypeChoicePane::refresh()
{
    const QString selected = m_kind == Kind::EntryType ? m_hub->entryTypeId() : m_hub->shiftId();
    for (int i = 0; i < m_radios.size(); ++i)
        markRow(m_radios.at(i), m_choices.at(i).id == selected);
}

// ---- stock type ----

namespace {
// The order is part of the stored format: the id is the position plus one, so "BP" at index 1 is
// stored with id "2". After a reorder, stored choices whose position changed would no longer be
// recognised.
const char *const kStockLabels[] = {"Stock", "BP", "BR", "BL", "Other"};
}

FilterChooseActivity::FilterChooseActivity(FilterActivity *hub, QWidget *parent)
    : QWidget(parent)
    , m_hub(hub)
{
    QVBoxLayout *column = paneColumn(this, QStringLiteral("FilterChooseActivity"));
    column->setContentsMargins(12, 12, 12, 12);
    auto *heading = new QLabel(QStringLiteral("Choose Stock/BP/BR/BL"), this);
    heading->setObjectName(QStringLiteral("heading"));
    core::ui::setBoldFont(heading);
    column->addWidget(heading);
    column->addSpacing(12);
    auto *grid = new QGridLayout;
    grid->setSpacing(10);
    for (int i = 0; i < 5; ++i) {
        QRadioButton *tile = core::ui::choiceTile(QLatin1String(kStockLabels[i]), QStringLiteral("stock%1").arg(i + 1),
                                                  this, core::ui::colour(core::ui::Colour::Band));
        connect(tile, &QRadioButton::clicked, this, [this, i] { choose(i); });
        // Two tiles to a row: index 3 lands in row 1, column 1, and the fifth tile stands alone in
        // row 2.
        grid->addWidget(tile, i / 2, i % 2);
        m_tiles.append(tile);
    }
    column->addLayout(grid);
    column->addStretch(1);

    const QString stored = core::AppPreferences::getStockType();
    if (!stored.isEmpty()) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(stored.toUtf8(), &error);
        // An empty list is accepted and means no choice. Otherwise only the first element is
        // checked and read; a text that cannot be used is logged, and no tile is marked.
        if (error.error != QJsonParseError::NoError || !doc.isArray() ||
            (!doc.array().isEmpty() && !doc.array().first().isObject())) {
            core::Log::print(QStringLiteral("Error parsing JSON: ") +
                             (error.error != QJsonParseError::NoError ? error.errorString()
                                                                      : QStringLiteral("not a list of objects")));
        } else if (!doc.array().isEmpty()) {
            const QJsonObject first = doc.array().first().toObject();
            const QString id = first.value(QLatin1String("id")).toString();
            const QString label = first.value(QLatin1String("stock")).toString();
            // Id and label must both fit: "2" with "BP" marks index 1, while "2" with "BR" marks
            // nothing. An id stored as a JSON number reads as an empty string and does not match
            // either.
            for (int i = 0; i < 5; ++i)
                if (id == QString::number(i + 1) && label == QLatin1String(kStockLabels[i]))
                    m_chosen = i;
        }
    }
    refresh();
}

void FilterChooseActivity::choose(int index)
{
    if (index < 0 || index >= 5)
        return;
    m_chosen = index;
    // The list always holds one object, the shape the constructor reads back; index 1 gives id "2"
    // and stock "BP".
    const QString array = core::jsonList({core::JsonRow()
                                              .add(QLatin1String("id"), QString::number(index + 1))
                                              .add(QLatin1String("stock"), QLatin1String(kStockLabels[index]))
                                              .text()});
    m_hub->getStockTypeLayout(1);
    core::AppPreferences::setStockType(array);
    refresh();
}

void FilterChooseActivity::refresh()
{
    // No tile is marked until one is chosen: the tiles are not exclusive while none is.
    for (QRadioButton *tile : std::as_const(m_tiles))
        tile->setAutoExclusive(m_chosen >= 0);
    // In an exclusive group Qt ignores unchecking the checked button, but checking another one
    // releases it. Going from tile 0 to tile 2, the call for 0 has no effect and the call for 2
    // moves the mark.
    for (int i = 0; i < m_tiles.size(); ++i)
        m_tiles.at(i)->setChecked(i == m_chosen);
}

} // namespace filters
