/*
 * Shows one cash book's entries as cards grouped by day, with search, filter, report and add.
 * Every load goes through m_listing, which calls back callGetBookingListing() to send the request;
 * the reply's rows stay in m_listing and its totals in m_totals, and layoutRows() turns both into
 * list items. The filter is only stored by sendFilterJson() and takes effect with the next
 * reload(). Screens opened through pushAndReload() refresh the list when they close with true.
 */
#include "books/BookEntriesListing.h"
#include "core/ui/theme/LookKinds.h"

#include "core/ui/pages/EntryCards.h"
#include "core/ui/pages/EntryLabels.h"
#include "core/ui/lists/EntryGroups.h"
#include "core/ui/pages/EntryScreen.h"
#include "core/ui/buttons/FloatingButtons.h"
#include "books/CashEntryDetailActivity.h"
#include "books/CashInActivity.h"
#include "core/api/Road.h"
#include "core/nav/Navigator.h"
#include "core/nav/ScreenRegistry.h"
#include "core/prefs/AppPreferences.h"
#include "core/text/InputFormatters.h"
#include "core/text/LineEditFilter.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/fields/SearchField.h"
#include "core/ui/pages/SideDrawer.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/pages/TutorialOverlay.h"
#include "core/ui/buttons/TapCard.h"
#include "screens/FilterScreens.h"
#include "screens/ReportScreens.h"
#include "core/ui/pages/PageFrame.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace books {

namespace {
// Search, rows and Add only once viewing is granted; Add also needs adding. Pages of 5; the list
// keeps its own empty text. A fifth of the window free under the last entry, so that the add
// button covers none of it.
constexpr core::ui::ListingRow kRow{
    .rights = {.searchNeedsView = true}, .pageSize = 5, .emptyFromReply = false, .bottomShare = 0.20};
// A search still settling dies with the clear, and the focus leaves the field.
constexpr core::ui::ListingSearch kSearch{.name = "searchBar", .delayMs = 300};
// Longest search text in characters; the constructor pairs it with a formatter that admits
// letters, digits and spaces only.
constexpr int kMaxSearch = 25;

} // namespace

// The order of building matters: the search callback calls reload(), which dereferences m_listing,
// and m_listing is null until it is created further down. The alsoShows callback in turn needs
// m_search and m_add to exist. So the controls come first, then the rights are shown, and the
// first load is the last step.
BookEntriesListing::BookEntriesListing(const QString &bookMasterId, const QString &bookName, QWidget *parent)
    : QWidget(parent)
    , m_bookMasterId(bookMasterId)
    , m_bookName(bookName)
    , m_userId(core::AppPreferences::getUserId())
{
    setObjectName(QStringLiteral("YarnStockListing"));
    auto *column = core::ui::pageColumn(this);
    QToolButton *back = nullptr;
    QHBoxLayout *bar = core::ui::entry::topBar(column, this, bookName, &back);
    // Closes with true, the value that pushAndReload() in this class takes from its own screens as
    // the cue to reload.
    connect(back, &QToolButton::clicked, this, [this] { core::Navigator::of(this)->close(this, true); });

    // filterButton() also hands back the dot through its second argument; sendFilterJson() and
    // filterMarked() rely on that pointer.
    m_filter = core::ui::entry::filterButton(this, &m_filterDot);
    m_pdf = new QToolButton(this);
    m_pdf->setObjectName(QStringLiteral("pdfButton"));
    core::ui::setIconButton(m_pdf, QStringLiteral("picture_as_pdf"), core::ui::colour(core::ui::Colour::OnDark),
                            QStringLiteral("PDF"));
    m_pdf->setAutoRaise(true);
    bar->addWidget(m_filter);
    bar->addWidget(m_pdf);
    core::ui::addQuickActionsButton(this, bar, QString());
    connect(m_filter, &QToolButton::clicked, this, &BookEntriesListing::openFilter);
    connect(m_pdf, &QToolButton::clicked, this, &BookEntriesListing::openReport);

    m_search = core::ui::listingSearch(this, kSearch, [this] { reload(); });
    m_search->setEnterKeepsFocus(true);
    // A tap on the page outside the search field takes the focus from it.
    core::ui::tapTakesFocusAway(this);
    core::LineEditFilter::setMaxLength(m_search->edit(), kMaxSearch);
    core::LineEditFilter::install(
        m_search->edit(),
        core::AlphanumericWithSpaceFormatter(core::AlphanumericWithSpaceFormatter::Variant::LettersDigitsSpaces));
    column->addWidget(m_search);

    m_listing = std::make_unique<Listing>(
        this, kRow, nullptr, [this](const GetBookingDataArrData &r, int i) { return entryCard(r, i); },
        [this](const Listing::Request &request) { callGetBookingListing(request); });
    // The listing gets its whole layout from layoutRows(), so that the totals, the day headings
    // and the foot room can stand among the cards.
    m_listing->paging().setLayout([this](const QList<GetBookingDataArrData> &rows) { return layoutRows(rows); });
    m_listing->place(column);
    // The stored message shows as it stands, never as markup.
    m_listing->permission->setTextFormat(Qt::PlainText);
    // Its add button is the "+ Add Entry" pill.
    m_add = new QPushButton(QStringLiteral("+ Add Entry"), this);
    m_add->setObjectName(QStringLiteral("addEntry"));
    core::ui::setButtonKind(m_add, core::ui::ButtonKind::Pill);
    core::ui::floatAtFoot(m_add);
    m_listing->keepClearOf(m_add);
    connect(m_add, &QPushButton::clicked, this, &BookEntriesListing::openAdd);
    // Assigned before showRights() below, so that the search field and the pill, which belong to
    // this class and not to the listing, are already covered when the rights are first shown.
    m_listing->alsoShows = [this](const core::Shown &shown) {
        m_search->setVisible(shown.search);
        m_add->setVisible(shown.add);
    };
    m_listing->showRights();

    if (core::AppPreferences::getIsShowTutorialForBooks()) {
        // Cleared before the overlay is even queued, so another screen that reads the flag in the
        // meantime does not start the tutorial again.
        core::AppPreferences::setIsShowTutorialForForBooks(false);
        // A zero timer runs once control is back in the event loop, after this constructor has
        // returned, since the overlay points at buttons that are not laid out yet. With `this` as
        // context, the call is dropped if the screen is destroyed first.
        QTimer::singleShot(0, this, [this] {
            core::ui::TutorialOverlay::start(
                this,
                {{m_filter, QStringLiteral("Here, you can refine your book data to view specific information.")},
                 {m_pdf, QStringLiteral("Here, you can view PDF documents seamlessly.")}});
        });
    }
    m_listing->reload();
}

bool BookEntriesListing::filterMarked() const
{
    // isHidden() tells whether the dot itself was hidden. isVisible() would also be false whenever
    // the screen around it is not on show, and the answer would then depend on the window.
    return !m_filterDot->isHidden();
}

// Keeps the JSON for the next load but starts none; openFilter() passes reload() as a separate
// callback. An applied filter with empty JSON leaves the dot hidden.
void BookEntriesListing::sendFilterJson(const QString &json, bool applied)
{
    m_filterJson = json;
    // The dot tells what this list sends, not what an earlier visit left stored.
    m_filterDot->setVisible(applied && !json.isEmpty());
}

void BookEntriesListing::reload()
{
    m_listing->reload(m_search->text(), m_filterJson);
}

// Page, search and filter all come from `request`, not from the field or m_filterJson, which may
// have changed since the first page was asked for. Mixing the two would join pages of different
// searches in one list.
void BookEntriesListing::callGetBookingListing(const Listing::Request &request)
{
    GetAllBookingEntriesRequestModel model{core::Session::fromPreferences(), QString::number(request.page),
                                           request.search, m_bookMasterId, request.filter};
    core::Road<GetAllBookingEntriesResponseModel> road;
    // The last element of arrNetBalance becomes the book's totals. A reply without any leaves the
    // earlier totals standing, and so also avoids calling last() on an empty list, which Qt
    // forbids.
    road.onSuccess = [this](const GetAllBookingEntriesResponseModel &m) {
        if (!m.arrNetBalance.isEmpty())
            m_totals = m.arrNetBalance.last();
    };
    m_listing->send<GetAllBookingEntriesResponseModel>(
        request, model.getMapData(), [](const GetAllBookingEntriesResponseModel &m) { return m.rows; }, road);
}

// Collects one key per row in row order, so the indexes that come back point straight into `rows`.
// For example, rows with the keys 10, 11, 10 give 11 with [1], then 10 with [0, 2].
QList<QPair<QString, QList<int>>> BookEntriesListing::groupByDay(const QList<GetBookingDataArrData> &rows)
{
    QStringList keys;
    keys.reserve(rows.size());
    for (const GetBookingDataArrData &r : rows)
        keys.append(r.datetimefilter);
    return core::ui::entry::groupByKey(keys);
}

// Lays out the totals panel, then for each day a heading and its cards, then the free room at the
// foot. Five rows over two days make 1 + 2 + 5 + 1 = 9 items. Each item pairs a function that
// builds the widget with a text key naming it.
QList<core::ui::ListItem> BookEntriesListing::layoutRows(const QList<GetBookingDataArrData> &rows)
{
    // A copy, because the panel is built from the lambda later: it then shows the same figures
    // that its key was made of, even if m_totals has changed by that time.
    const GetArrNetBalance totals = m_totals;
    QList<core::ui::ListItem> out{
        {[totals] { return core::ui::entry::totalsPanel(totals.totalIn, totals.totalOut, totals.netBalance); },
         QStringLiteral("totals:%1|%2|%3").arg(totals.totalIn, totals.totalOut, totals.netBalance)}};
    // Only a hint that saves reallocations: the 8 covers the totals, the foot and up to six day
    // headings, and the list grows by itself beyond that.
    out.reserve(rows.size() + 8);
    for (const auto &[day, indexes] : groupByDay(rows)) {
        out.append({[day] {
                        return core::ui::entry::label(dateText(day, QStringLiteral("dd MMMM yyyy")),
                                                      QStringLiteral("day_") + day, nullptr,
                                                      core::ui::entry::LabelLook{.tone = core::ui::Tone::Hint,
                                                                                 .padding = QMargins(12, 8, 12, 2)});
                    },
                    QStringLiteral("day_") + day});
        // The lambda looks the row up by its index when the card is built, and holds no reference
        // into `rows`. The index must therefore still be valid in m_listing->rows() at that
        // moment, as at() does not accept one out of range.
        for (int i : indexes)
            out.append(
                {[this, i] { return entryCard(m_listing->rows().at(i), i); }, QStringLiteral("entry_%1").arg(i), i});
    }
    out.append(core::ui::listingFootRoom(this));
    return out;
}

// Builds the card of one entry: party and optional details on the left, amount and balance on the
// right, remarks and the author's line across both columns below. The index goes into the object
// names and into the tap, so it must be the row's place in rows().
QWidget *BookEntriesListing::entryCard(const GetBookingDataArrData &row, int index)
{
    const QString n = QString::number(index);
    const bool in = row.cashIn();
    auto *card = core::ui::entry::tapCard(QStringLiteral("entry_") + n,
                                          in ? core::ui::Colour::CashInTint : core::ui::Colour::CashOutTint);
    QGridLayout *grid = card->grid();
    auto *left = new QVBoxLayout;
    left->addWidget(
        core::ui::entry::label(row.partyName.isEmpty() ? QString() : QStringLiteral("Party: ") + row.partyName,
                               QStringLiteral("party_") + n, card, core::ui::entry::LabelLook{.weight = QFont::Bold}));
    // A detail without a value adds no label and leaves no gap. The party label above differs: it
    // is added even when empty, so it stays the first line of the column.
    const auto optional = [&](const QString &caption, const QString &value, const QString &name) {
        if (!value.isEmpty())
            left->addWidget(core::ui::entry::label(caption + value, name + n, card));
    };
    optional(QStringLiteral("Tag: "), row.tagName, QStringLiteral("tag_"));
    optional(QStringLiteral("Unit: "), row.unitName, QStringLiteral("unit_"));
    optional(QStringLiteral("Payment Mode: "), row.paymentModeName, QStringLiteral("paymentMode_"));
    optional(QStringLiteral("Category: "), row.categoryName, QStringLiteral("category_"));
    grid->addLayout(left, 0, 0);
    QVBoxLayout *right = core::ui::entry::amountAndBalance(row.amount, row.balance, n, in, card);
    grid->addLayout(right, 0, 1, Qt::AlignTop);
    // Next free grid row under the two columns. With remarks they take row 1 and the author's line
    // row 2; without them the author's line moves up to row 1.
    int line = 1;
    if (!row.remarks.isEmpty()) {
        auto *remarks = core::ui::entry::label(row.remarks, QStringLiteral("remarks_") + n, card);
        remarks->setWordWrap(true);
        grid->addWidget(remarks, line++, 0, 1, 2);
    }
    // m_userId was read from the preferences when the screen was built; an entry by any other user
    // shows that user's first name.
    const QString by = row.userId == m_userId ? QStringLiteral("you") : row.enteredByFirstName;
    grid->addWidget(
        core::ui::entry::label(QStringLiteral("Entry by ") + by + QStringLiteral(" at ") + timeText(row.datetime),
                               QStringLiteral("entryBy_") + n, card,
                               core::ui::entry::LabelLook{.tone = core::ui::Tone::Hint, .pixelSize = 12}),
        line, 0, 1, 2);
    // The tap carries the index, not the row, so openDetails() reads the list as it is when
    // tapped.
    connect(card, &core::ui::TapCard::tapped, this, [this, index] { openDetails(index); });
    return core::ui::entry::padded(card);
}

// The callback may run after this listing is gone, so it holds a QPointer, which turns null on
// destruction, in place of a bare `this`. A screen closed with no value gives an invalid QVariant,
// whose toBool() is false, so nothing is reloaded.
void BookEntriesListing::pushAndReload(QWidget *screen)
{
    core::Navigator::of(this)->push(screen, [self = QPointer<BookEntriesListing>(this)](const QVariant &v) {
        if (self && v.toBool())
            self->reload();
    });
}

void BookEntriesListing::openDetails(int index)
{
    // The list may have been reloaded and become shorter since the card was built, so a stale
    // index is dropped here before at() is reached.
    if (index < 0 || index >= rows().size())
        return;
    const GetBookingDataArrData &row = rows().at(index);
    pushAndReload(
        new CashEntryDetailActivity(rows(), index, timeText(row.datetime), m_bookMasterId, m_listing->rights));
}

void BookEntriesListing::openAdd()
{
    // The right is asked for again at the tap, so the form opens only while adding is allowed,
    // whatever the button shows.
    if (!m_listing->shown().add)
        return;
    // The form's back arrow reloads the list too.
    auto *form = CashInActivity(m_bookMasterId, [self = QPointer<BookEntriesListing>(this)] {
        if (self)
            self->reload();
    });
    pushAndReload(form);
}

void BookEntriesListing::openFilter()
{
    // The builder lambda copies the book id and needs nothing else of this screen. The other two
    // keep storing and loading apart: one takes the filter's JSON, the other starts the load that
    // sends it.
    m_listing->openFilter(
        [id = m_bookMasterId] {
            return core::ScreenRegistry::build(screens::FilterActivity, QStringLiteral("Filter"),
                                               screens::FilterArgs{.bookMasterId = id});
        },
        [this](const QString &json, bool applied) { sendFilterJson(json, applied); }, [this] { reload(); });
}

void BookEntriesListing::openReport()
{
    // The report gets the book's name and id only; the list's current search and filter are not
    // handed on.
    pushAndReload(
        core::ScreenRegistry::build(screens::GenerateReportActivity, QStringLiteral("Report"),
                                    screens::GenerateReportArgs{.title = m_bookName, .bookMasterId = m_bookMasterId}));
}

} // namespace books
