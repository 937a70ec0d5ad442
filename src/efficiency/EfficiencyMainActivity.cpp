/*
 * Builds the listing screen and keeps it in step with the date, shift, search text and filter.
 * User changes are stored in members first and then lead to reload(), which hands the search and
 * filter to m_listing; the listing calls back callGetEfficiencyApiFunction, which adds date and
 * shift to the request. A successful reply leaves its two averages in members, and layoutTable
 * turns the rows into a header, the entries and a totals line. Forms opened from here report back
 * through formClosed, which decides whether to load again. The constructor must create m_listing
 * before anything can call reload().
 */
#include "efficiency/EfficiencyMainActivity.h"

#include "core/ui/theme/BoldFont.h"
#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "core/keyboard/NavigationStateManager.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/nav/Navigator.h"
#include "core/nav/ScreenRegistry.h"
#include "core/prefs/AppPreferences.h"
#include "core/text/InputFormatters.h"
#include "core/text/LineEditFilter.h"
#include "core/ui/pages/RoundedFrame.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/dialogs/DatePickerDialog.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/fields/SearchField.h"
#include "core/ui/pages/SideDrawer.h"
#include "core/ui/buttons/Switch.h"
#include "core/ui/pages/PageFrame.h"
#include "core/ui/fields/ValueCells.h"
#include "core/ui/pages/TopBar.h"
#include "core/ui/dialogs/ConfirmationDialog.h"
#include "efficiency/EfficiencyConfirmations.h"
#include "efficiency/EfficiencyArithmetic.h"
#include "efficiency/EfficiencyForm.h"
#include "screens/FilterScreens.h"
#include "screens/ReportScreens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTransform>
#include <utility>

namespace efficiency {

namespace {

// Add goes by the add right alone; the rest waits for a granted right. Paging and the pull to
// refresh show no loader. A fifth of the window free under the last row, so that the add button
// covers none of it.
constexpr core::ui::ListingRow kRow{
    .rights = {.addNeedsView = false}, .loader = {.next = false}, .emptyOneLine = true, .bottomShare = 0.20};
// No delay; the clear leaves the focus where it was.
constexpr core::ui::ListingSearch kSearch{
    .name = "searchBar", .clearCancelsPending = false, .afterClear = core::ui::ListingSearch::AfterClear::Stays};
// The form of the date sent to the server and given to the create form; the label has its own. 5
// March 2024 is "2024-03-05" here and "05/03/2024" on the screen.
const QString kIsoDay = QStringLiteral("yyyy-MM-dd");

// The nine columns: header and width, in hundredths of the window's width. Together they are
// 2.8 windows wide, and the table scrolls sideways.
struct Column
{
    const char *header;
    // Serves twice: as the stretch of the column's cell within a line and, summed, as the width of
    // the whole table.
    int share;
};
// The order is a contract: tableRow fills indexes 0 to 7 with texts and puts the delete slot at 8,
// and the totals line walks the same nine. A new or moved column needs the text arrays, the totals
// names and the loop bounds changed with it.
constexpr Column kColumns[] = {{"Item Name / Machine", 50},
                               {"Efficiency", 25},
                               {"Actual", 25},
                               {"Use Time", 25},
                               {"Power Time", 35},
                               {"RPM", 25},
                               {"Meter", 25},
                               {"Remarks", 50},
                               {"Actions", 20}};
// 50 + 25 + 25 + 25 + 35 + 25 + 25 + 50 + 20 = 280, which gives 2.8.
constexpr double tableShare()
{
    int sum = 0;
    for (const Column &c : kColumns)
        sum += c.share;
    // The divisor is a double on purpose of the result: 280 / 100 in whole numbers would be 2 and
    // cut the table short.
    return sum / 100.0;
}

// Looked up by the screen's name, so the shortcuts bound in the constructor and the guard used by
// the open methods belong to one handler.
core::ScreenShortcutHandler &keys()
{
    return core::ScreenShortcutHandler::forScreen("EfficiencyMainActivity");
}

// One text cell of the header, an entry or the totals. The parent owns the label, and long texts
// wrap instead of widening the column.
QLabel *cell(const QString &text, const QString &name, QWidget *parent, bool bold = false)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    l->setContentsMargins(6, 6, 6, 6);
    if (bold) {
        core::ui::setBoldFont(l);
    }
    return l;
}

// Lays out the header, the entries and the totals alike. Margins and spacing are zero because the
// columns line up across lines only while the stretches divide the same width.
QHBoxLayout *tableLine(QWidget *row)
{
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    return line;
}

} // namespace

// Both dates start as today, but m_openedOn never moves afterwards while m_shownDate follows the
// user. m_efficiencyDate stays empty until the first pickDate, so the first load carries an empty
// date although the label shows today.
EfficiencyMainActivity::EfficiencyMainActivity(QWidget *parent)
    : QWidget(parent)
    , m_shownDate(QDate::currentDate())
    , m_openedOn(QDate::currentDate())
{
    setObjectName(QStringLiteral("EfficiencyMainActivity"));
    // Read before the switch and the label are set up, since both take their first state from it.
    m_night = core::AppPreferences::getEfficiencyDayOrNight();

    auto *column = core::ui::pageColumn(this);
    QToolButton *back = nullptr;
    core::ui::TopBarLook look;
    look.heightShare = 0.12;
    QHBoxLayout *bar = core::ui::topBar(column, this, QStringLiteral("Efficiency"), &back, look);
    core::ui::backArrowCloses(back, this);
    auto *searchButton =
        core::ui::iconToolButton(QStringLiteral("search"), QStringLiteral("Search"), QStringLiteral("searchButton"),
                                 this, core::ui::colour(core::ui::Colour::OnDark));
    connect(searchButton, &QToolButton::clicked, this, &EfficiencyMainActivity::openSearch);
    bar->addWidget(searchButton);
    m_filter =
        core::ui::iconToolButton(QStringLiteral("assets/images/filter_icon.png"), QStringLiteral("Filter"),
                                 QStringLiteral("filterButton"), this, core::ui::colour(core::ui::Colour::OnDark));
    // A child of the filter button, so it moves with the button and its position counts from the
    // button's corner.
    m_filterDot = new core::ui::RoundBadge(QString(), core::ui::Colour::Error, core::ui::Colour::OnDark, 8, m_filter);
    m_filterDot->setObjectName(QStringLiteral("filterDot"));
    m_filterDot->move(20, 2);
    m_filterDot->setVisible(core::AppPreferences::getIsFilterShow());
    connect(m_filter, &QToolButton::clicked, this, &EfficiencyMainActivity::openFilter);
    bar->addWidget(m_filter);
    auto *pdf = core::ui::iconToolButton(QStringLiteral("picture_as_pdf"), QStringLiteral("Efficiency report"),
                                         QStringLiteral("pdfButton"), this, core::ui::colour(core::ui::Colour::OnDark));
    connect(pdf, &QToolButton::clicked, this, &EfficiencyMainActivity::openReport);
    bar->addWidget(pdf);
    core::ui::addQuickActions(this, QStringLiteral("Efficiency"));

    // The search pane, hidden until the search icon or Ctrl+Shift+S.
    m_search = core::ui::listingSearch(this, kSearch, [this] { reload(); });
    core::LineEditFilter::install(
        m_search->edit(),
        core::AlphanumericWithSpaceFormatter(core::AlphanumericWithSpaceFormatter::Variant::LettersDigitsSpaces));
    m_search->setVisible(false);
    column->addWidget(m_search);

    // The date and shift row.
    m_dateRow = new QWidget(this);
    m_dateRow->setObjectName(QStringLiteral("dateRow"));
    auto *dateLine = new QHBoxLayout(m_dateRow);
    dateLine->setContentsMargins(12, 6, 12, 6);
    const QColor ink = core::ui::colour(core::ui::Colour::BandInk);
    auto *previous = core::ui::iconToolButton(QStringLiteral("arrow_back"), QStringLiteral("Previous day"),
                                              QStringLiteral("previousDay"), m_dateRow, ink);
    connect(previous, &QToolButton::clicked, this, &EfficiencyMainActivity::previousDay);
    dateLine->addWidget(previous);
    auto *calendar = core::ui::iconToolButton(QStringLiteral("calendar_today"), QStringLiteral("Pick date"),
                                              QStringLiteral("calendarButton"), m_dateRow, ink);
    // Shared by the calendar icon and the date text. It captures the screen, not a date, so the
    // picker opens at the day shown at the moment of the click.
    auto openPicker = [this] {
        core::ui::DatePickerDialog::openAround(this, m_shownDate, m_openedOn, [this](const QDate &d) { pickDate(d); });
    };
    connect(calendar, &QToolButton::clicked, this, openPicker);
    dateLine->addWidget(calendar);
    // The date itself opens the picker, as its calendar icon does.
    auto *dateTap = new core::ui::TapRow(openPicker, m_dateRow);
    dateTap->setObjectName(QStringLiteral("dateTap"));
    auto *dateTapLine = new QHBoxLayout(dateTap);
    dateTapLine->setContentsMargins(0, 0, 0, 0);
    m_date = new QLabel(dateTap);
    m_date->setObjectName(QStringLiteral("dateText"));
    core::ui::setBoldFont(m_date);
    dateTapLine->addWidget(m_date);
    dateLine->addWidget(dateTap);
    auto *next = core::ui::iconToolButton(QStringLiteral("arrow_back"), QStringLiteral("Next day"),
                                          QStringLiteral("nextDay"), m_dateRow, ink);
    // The forward arrow is the back arrow turned by half a circle; it replaces the icon the button
    // was made with.
    next->setIcon(
        QIcon(core::ui::iconPixmap(QStringLiteral("arrow_back"), 24, ink).transformed(QTransform().rotate(180))));
    connect(next, &QToolButton::clicked, this, &EfficiencyMainActivity::nextDay);
    dateLine->addWidget(next);
    dateLine->addStretch(1);
    m_shiftLabel = new QLabel(m_dateRow);
    m_shiftLabel->setObjectName(QStringLiteral("shiftLabel"));
    dateLine->addWidget(m_shiftLabel);
    m_shiftSwitch = new core::ui::Switch(m_dateRow);
    m_shiftSwitch->setObjectName(QStringLiteral("shiftSwitch"));
    m_shiftSwitch->setToolTip(QStringLiteral("Night shift"));
    m_shiftSwitch->setText(QStringLiteral("Night shift"));
    // Must stay before the connect below. With a stored night shift this call emits toggled, and a
    // connected setNight would reach reload() while m_listing is still null.
    m_shiftSwitch->setChecked(m_night);
    connect(m_shiftSwitch, &core::ui::Switch::toggled, this, &EfficiencyMainActivity::setNight);
    dateLine->addWidget(m_shiftSwitch);
    column->addWidget(m_dateRow);

    const core::ui::ListingAdd add{QStringLiteral("add"), QStringLiteral("Add efficiency")};
    // The row factory gives a blank widget because the visible lines come from layoutTable, set
    // just below. The second callback is where the listing asks for a page.
    m_listing = std::make_unique<Listing>(
        this, kRow, &add, [](const GetEfficiencyArrData &, int) { return new QWidget; },
        [this](const Listing::Request &request) { callGetEfficiencyApiFunction(request); });
    // The table is laid out as a whole, not entry by entry, because the header and the totals
    // frame the rows and the totals depend on all rows handed over.
    m_listing->paging().setLayout([this](const QList<GetEfficiencyArrData> &rows) { return layoutTable(rows); });
    m_listing->list->setObjectName(QStringLiteral("table"));
    m_listing->list->setRowWidthShare(tableShare());
    m_listing->place(column);
    // The date and shift controls hide together with the rows when the listing may not show them.
    m_listing->alsoShows = [this](const core::Shown &shown) { m_dateRow->setVisible(shown.rows); };
    connect(m_listing->add, &QPushButton::clicked, this, &EfficiencyMainActivity::openCreate);
    core::ui::loaderOver(this)->followSharedLoader();

    keys().attach(this);
    // The shortcuts call the same methods as the buttons, so a check placed in such a method, like
    // the add right in openCreate, holds for both.
    keys().bind("navigateToCreateEfficiency", this, [this] { openCreate(); });
    keys().bind("navigateToFilter", this, [this] { openFilter(); });
    keys().bind("navigateToPdf", this, [this] { openReport(); });
    keys().bind("openSearch", this, [this] { openSearch(); });

    // The labels are blank until this call. The load comes last, when the search field, the labels
    // and the listing it relies on exist.
    showDate();
    m_listing->showRights();
    reload();
}

// Asks for the dot's own hidden flag. isVisible() would also be false while the screen around the
// dot is not shown, and an active filter would then read as unmarked.
bool EfficiencyMainActivity::filterMarked() const
{
    return !m_filterDot->isHidden();
}

// Passes just the search and filter. Date and shift are read from the members when the request is
// built, so callers must set those before they come here.
void EfficiencyMainActivity::reload()
{
    m_listing->reload(m_search->text(), m_filterJson);
}

// Refreshes both labels from the members and loads nothing; the callers follow it with reload().
void EfficiencyMainActivity::showDate()
{
    m_date->setText(m_shownDate.toString(QStringLiteral("dd/MM/yyyy")));
    m_shiftLabel->setText(m_night ? QStringLiteral("Night") : QStringLiteral("Day"));
}

// Counts from the day shown, not from today. addDays carries over month and year ends: 1 March
// 2024 becomes 29 February 2024.
void EfficiencyMainActivity::previousDay()
{
    pickDate(m_shownDate.addDays(-1));
}

// Sets no upper limit, so stepping can go past today.
void EfficiencyMainActivity::nextDay()
{
    pickDate(m_shownDate.addDays(1));
}

// The arrows and the picker meet here. An invalid day changes nothing. A valid one updates the
// shown date and its text for the server together, so the two agree from then on; picking the day
// already shown still loads it again.
void EfficiencyMainActivity::pickDate(const QDate &day)
{
    if (!day.isValid())
        return;
    m_shownDate = day;
    m_efficiencyDate = day.toString(kIsoDay);
    showDate();
    reload();
}

// Reached from the switch and open to direct calls. If the switch disagrees, it is moved first and
// the work is left to the nested call, so one change loads once: with Day showing, setNight(true)
// flips the switch, the nested call stores and reloads, and the outer call returns.
void EfficiencyMainActivity::setNight(bool night)
{
    if (m_shiftSwitch->isChecked() != night) {
        m_shiftSwitch->setChecked(night); // comes back here through toggled
        return;
    }
    // Set before reload(), because the request takes its shift from this member. The stored copy
    // is what the next opening of the screen starts with.
    m_night = night;
    core::AppPreferences::setEfficiencyDayOrNight(night);
    showDate();
    reload();
}

// Toggles the pane and moves the focus to the field just when it opens. Closing leaves the text
// alone here, and reload() reads that text whether or not the pane is visible.
void EfficiencyMainActivity::openSearch()
{
    keys().guard().runAtOnce(QStringLiteral("search"), [this] {
        m_search->setVisible(!m_search->isVisible());
        if (m_search->isVisible())
            m_search->edit()->setFocus();
    });
}

// Called by m_listing for page 0 and for later pages. Page, search and filter come from the
// request, date and shift from the screen.
void EfficiencyMainActivity::callGetEfficiencyApiFunction(const Listing::Request &request)
{
    // Filled by position. The five values after the session are all QString, so two swapped lines
    // would compile and send, say, the shift as the date.
    GetEfficiencyListingRequestModel model{core::Session::fromPreferences(),
                                           QString::number(request.page),
                                           request.search,
                                           request.filter,
                                           m_efficiencyDate,
                                           m_night ? QStringLiteral("Night") : QStringLiteral("Day")};
    core::Road<GetEfficiencyListingResponseModel> road;
    // The averages come with the reply as a whole, not with its rows, so they are kept in members
    // for the totals line. A further page's reply replaces them with its own figures.
    road.onSuccess = [this](const GetEfficiencyListingResponseModel &m) {
        m_efficiencyAverage = m.totalEfficiencyAverage;
        m_actualAverage = m.totalActualEfficiencyAverage;
    };
    m_listing->send<GetEfficiencyListingResponseModel>(
        request, model.getMapData(), [](const GetEfficiencyListingResponseModel &m) { return m.rows; }, road);
}

// Describes the table as builders with keys; the widgets are made when a builder runs. No rows
// means no items, so neither the header nor the totals stand alone.
QList<core::ui::ListItem> EfficiencyMainActivity::layoutTable(const QList<GetEfficiencyArrData> &rows)
{
    QList<core::ui::ListItem> out;
    if (rows.isEmpty())
        return out;
    out.append({[] {
                    auto *header = new QWidget;
                    header->setObjectName(QStringLiteral("header"));
                    core::ui::setGround(header, core::ui::Ground::Chosen);
                    QHBoxLayout *headerLine = tableLine(header);
                    // Numbers the header cells for their object names, head_0 to head_8.
                    int c = 0;
                    for (const Column &col : kColumns)
                        headerLine->addWidget(efficiency::cell(QString::fromLatin1(col.header),
                                                               QStringLiteral("head_%1").arg(c++), header, true),
                                              col.share);
                    return header;
                },
                QStringLiteral("header")});

    // Read once, so that all rows of one layout agree on the delete icon.
    const bool canDelete = m_listing->shown().del;
    // RPM and meter are totalled here from the rows handed in, unlike the two averages, which the
    // server supplies.
    QList<QString> rpms, meters;
    rpms.reserve(rows.size());
    meters.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        rpms.append(rows.at(i).rpm);
        meters.append(rows.at(i).meter);
        // The builder holds an index, not the entry, and tableRow reads the entry when it runs.
        // The key includes the delete right, so the first row changes from "row_0_1" to "row_0_0"
        // when that right goes.
        out.append({[this, i, canDelete] { return tableRow(i, canDelete); },
                    QStringLiteral("row_%1_%2").arg(i).arg(int(canDelete)), i});
    }

    // One text for each column, in the order of kColumns. Use Time, Power Time, Remarks and
    // Actions have no total and stay blank, yet need their place to keep the others under their
    // headers.
    const QString texts[] = {
        QStringLiteral("Average"),   m_efficiencyAverage,           m_actualAverage, QString(), QString(),
        arithmetic::columnSum(rpms), arithmetic::columnSum(meters), QString(),       QString()};
    QStringList shown(std::begin(texts), std::end(texts));
    // The builder takes its own copy of the texts, as it can run after this method has returned.
    // The same texts form the key, so new figures give a new key, for example
    // "totals:Average|85|80|||1200|340||".
    out.append({[shown] {
                    auto *totals = new QWidget;
                    totals->setObjectName(QStringLiteral("totals"));
                    core::ui::setGround(totals, core::ui::Ground::ReadOnly);
                    QHBoxLayout *totalsLine = tableLine(totals);
                    const QString names[] = {QStringLiteral("totalLabel"),  QStringLiteral("totalEfficiency"),
                                             QStringLiteral("totalActual"), QStringLiteral("totalUse"),
                                             QStringLiteral("totalPower"),  QStringLiteral("totalRpm"),
                                             QStringLiteral("totalMeter"),  QStringLiteral("totalRemarks"),
                                             QStringLiteral("totalActions")};
                    for (int k = 0; k < 9; ++k)
                        totalsLine->addWidget(efficiency::cell(shown.at(k), names[k], totals, true), kColumns[k].share);
                    return totals;
                },
                QStringLiteral("totals:") + shown.join(u'|')});
    return out;
}

// Builds one entry's line; i must be a valid index into the listing's rows at this moment. The
// reference r is used only while building, and the click handlers keep the index or a copy of the
// id instead.
QWidget *EfficiencyMainActivity::tableRow(int i, bool canDelete)
{
    const GetEfficiencyArrData &r = m_listing->rows().at(i);
    auto *row = new core::ui::TapRow([this, i] { openEdit(i); });
    row->setObjectName(QStringLiteral("row_%1").arg(i));
    QHBoxLayout *line = tableLine(row);
    // Eight texts for the first eight columns. Item "Cotton" on machine "12" reads "Cotton / 12",
    // and a remark of "0" is shown as blank.
    const QString texts[] = {r.itemName + QStringLiteral(" / ") + r.machine,
                             r.efficiency,
                             r.actualEfficiency,
                             r.useTime,
                             r.powerTime,
                             r.rpm,
                             r.meter,
                             r.remarks == QLatin1String("0") ? QString() : r.remarks};
    for (int k = 0; k < 8; ++k)
        line->addWidget(cell(texts[k], QStringLiteral("cell_%1_%2").arg(i).arg(k), row), kColumns[k].share);
    // Added even without the delete right, because the line needs its ninth stretch to stay
    // aligned with the header.
    auto *slot = new QWidget(row);
    auto *slotLine = new QHBoxLayout(slot);
    slotLine->setContentsMargins(0, 0, 0, 0);
    if (canDelete) {
        auto *del = core::ui::iconToolButton(QStringLiteral("delete"), QStringLiteral("Delete"),
                                             QStringLiteral("delete_%1").arg(i), slot,
                                             core::ui::colour(core::ui::Colour::Error));
        // Copied, since a reload can replace the rows while this line still exists; the id keeps
        // naming the entry that was shown when the line was built.
        const QString id = r.efficiencyId;
        connect(del, &QToolButton::clicked, this, [this, id] {
            // Allows one delete dialog at a time. The pointer is a QPointer, so it turns null by
            // itself when the dialog is destroyed and the next click can open another.
            if (m_deleteDialog)
                return;
            // The screen is passed as the dialog's listener; a confirmed delete arrives in
            // deleteRecord with this id.
            auto *dialog = efficiency::DeleteEffciencyDialog(this, id);
            m_deleteDialog = dialog;
            core::ui::showSafeDialog(this, dialog, false);
        });
        slotLine->addWidget(del);
    }
    line->addWidget(slot, kColumns[8].share);
    return row;
}

// Reloads once for a call back, a true result or both. The exchange must stay on the left: it then
// runs each time and clears the flag. Behind value.toBool() a true result would skip it, and the
// leftover flag would force a reload at the next close. An empty result counts as false.
void EfficiencyMainActivity::formClosed(const QVariant &value)
{
    if (std::exchange(m_calledBack, false) || value.toBool())
        reload();
}

void EfficiencyMainActivity::backToMainListing()
{
    // The form closes right after; its pop handler reloads once.
    m_calledBack = true;
}

void EfficiencyMainActivity::openCreate()
{
    // Tested here because the shortcut does not go through the add button.
    if (!m_listing->shown().add)
        return;
    keys().guard().pushAndWait(
        QStringLiteral("addEfficiency"), this,
        [this] {
            // The form holds a QPointer to the listing, so its call back does nothing if the
            // listing has been destroyed first. The date passed is empty until a day has been
            // picked.
            return new CreateEfficiencyActivity(
                [self = QPointer<EfficiencyMainActivity>(this)] {
                    if (self)
                        self->backToMainListing();
                },
                m_efficiencyDate);
        },
        [this](const QVariant &v) { formClosed(v); });
}

// A tap can carry an index from before a reload, so the range is checked again. m_editOpen keeps a
// second tap from pushing a second form.
void EfficiencyMainActivity::openEdit(int index)
{
    if (m_editOpen || index < 0 || index >= rows().size())
        return;
    // Checked before the flag is set; otherwise a missing navigator would leave the flag on with
    // no pop to clear it, and no row could be opened again.
    core::Navigator *nav = core::Navigator::of(this);
    if (!nav)
        return;
    m_editOpen = true;
    // The form gets the entry's id and the listing's rights; this method tests no right itself.
    nav->push(new EditEfficiencyActivity(rows().at(index).efficiencyId, m_listing->rights,
                                         [self = QPointer<EfficiencyMainActivity>(this)] {
                                             if (self)
                                                 self->backToMainListing();
                                         }),
              [self = QPointer<EfficiencyMainActivity>(this)](const QVariant &v) {
                  if (!self)
                      return;
                  // Cleared whatever the form returned, and before formClosed, so that rows can be
                  // opened again even when nothing is reloaded.
                  self->m_editOpen = false;
                  self->formClosed(v);
              });
}

// Stores the filter and marks the button but loads nothing; the reload follows from openFilter's
// closing callback. The dot follows the applied flag, not the text of the filter.
void EfficiencyMainActivity::sendFilterJson(const QString &json, bool applied)
{
    m_filterJson = json;
    m_filterDot->setVisible(applied);
}

// Hands the listing three steps: build the hub, take over its filter, and finish. The last passes
// true to formClosed, so it reloads whatever was chosen and also clears a pending call back.
void EfficiencyMainActivity::openFilter()
{
    m_listing->openFilter(
        [] {
            return core::ScreenRegistry::build(screens::FilterActivity, QStringLiteral("Filter"),
                                               screens::FilterArgs{.kind = screens::FilterKind::Efficiency});
        },
        [this](const QString &json, bool applied) { sendFilterJson(json, applied); }, [this] { formClosed(true); },
        &keys().guard());
}

// The report shares the forms' closing path, so the listing loads again only if the report returns
// true or a call back is pending.
void EfficiencyMainActivity::openReport()
{
    keys().guard().pushAndWait(
        QStringLiteral("pdf"), this,
        [] {
            return core::ScreenRegistry::build(screens::GenerateReportActivity, QStringLiteral("Report"),
                                               screens::GenerateReportArgs{.kind = screens::ReportKind::Efficiency});
        },
        [this](const QVariant &v) { formClosed(v); });
}

// Runs after the user has confirmed. The dialog is closed before the request goes out, and the
// pointer is reset by hand so that a dialog still being torn down does not block the next delete.
// The cast gives null if the dialog is already gone, and the delete is sent all the same.
void EfficiencyMainActivity::deleteRecord(const QString &efficiencyId)
{
    if (auto *dialog = qobject_cast<core::ui::ConfirmationDialog *>(m_deleteDialog.data()))
        dialog->closeConfirmed();
    m_deleteDialog = nullptr;
    callDeleteEfficiencyApiFunction(efficiencyId);
}

// The row is not removed locally: it stays until a successful reply triggers the reload, so a
// failed delete leaves the table as it was.
void EfficiencyMainActivity::callDeleteEfficiencyApiFunction(const QString &efficiencyId)
{
    DeleteEfficiencyRequestModel model{core::Session::fromPreferences(), efficiencyId};
    core::Road<DeleteEfficiencyResponseModel> road;
    road.onSuccess = [this](const DeleteEfficiencyResponseModel &) { reload(); };
    core::send<DeleteEfficiencyResponseModel>(this, core::Constant::usersEndpoint(), model.getMapData(), road);
}

} // namespace efficiency
