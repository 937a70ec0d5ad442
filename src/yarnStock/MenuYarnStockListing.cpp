/*
 * Shows the yarn stock entries in a paged list that can be searched and filtered, and leads to the
 * screens that add, edit and report on them. reload() hands the search text and the filter JSON to
 * the listing, which calls back callGetAllYarnStockApi() to send the request and layoutRows() to
 * turn the loaded rows into items. The success handler keeps the reply's totals and message in
 * members, and the layout reads them from there. Screens pushed from here answer with a result
 * value, which decides whether the list loads again. The id of an opened entry waits in
 * m_editedRecordId until a reply arrives, so that the list can scroll to it.
 */
#include "yarnStock/MenuYarnStockListing.h"
#include "core/ui/theme/LookKinds.h"

#include "core/ui/pages/EntryCards.h"
#include "core/ui/pages/EntryLabels.h"
#include "core/ui/lists/EntryGroups.h"
#include "core/ui/pages/EntryScreen.h"
#include "core/ui/buttons/FloatingButtons.h"
#include "core/api/Road.h"
#include "core/keyboard/NavigationStateManager.h"
#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/nav/Navigator.h"
#include "core/nav/ScreenRegistry.h"
#include "core/prefs/AppPreferences.h"
#include "core/text/DateText.h"
#include "core/text/InputFormatters.h"
#include "core/text/LineEditFilter.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/fields/SearchField.h"
#include "core/ui/pages/SideDrawer.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/pages/TopBar.h"
#include "yarnStock/YarnStockConfirmations.h"
#include "yarnStock/YarnStockDetailActivity.h"
#include "yarnStock/YarnStockForm.h"
#include "core/ui/buttons/TapCard.h"
#include "screens/FilterScreens.h"
#include "screens/ReportScreens.h"
#include "core/ui/pages/PageFrame.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace yarnStock {

namespace ui = core::ui::entry;

namespace {
constexpr int kSearchDelayMs = 300;
// Add goes by the add right alone; the rest waits for a granted right. A pull (its indicator shows
// instead) and the list after a delete come without the loader. The empty text is the list's own,
// and a fifth of the window is free under the last entry, so that the add button covers none of it.
constexpr core::ui::ListingRow kRow{
    .rights = {.addNeedsView = false}, .loader = {.deleted = false}, .emptyFromReply = false, .bottomShare = 0.20};
const char kScreen[] = "MenuYarnStockListing";

// Looks the handler up by the screen's name at each use, so the bindings made in the constructor
// and the guard used by the navigation methods are reached through the same name.
core::ScreenShortcutHandler &keys()
{
    return core::ScreenShortcutHandler::forScreen(kScreen);
}
} // namespace

// Builds the header, the search field, the listing and the add button, and asks for the first page
// only at the very end. The alsoShows callback uses the header buttons, the search field and the
// add button through plain pointers, so all of them must exist before the listing can call it.
MenuYarnStockListing::MenuYarnStockListing(QWidget *parent)
    : QWidget(parent)
    , m_userId(core::AppPreferences::getUserId())
{
    setObjectName(QString::fromLatin1(kScreen));
    auto *column = core::ui::pageColumn(this);
    QToolButton *back = nullptr;
    QHBoxLayout *bar = ui::topBar(column, this, QStringLiteral("Yarn Stock"), &back);
    core::ui::followWindowHeight(bar->parentWidget(), 0.12);
    core::ui::onSingleTap(back, this, [this] { core::Navigator::of(this)->close(this, true); });

    m_searchButton =
        core::ui::iconToolButton(QStringLiteral("search"), QStringLiteral("Search"), QStringLiteral("searchButton"),
                                 this, core::ui::colour(core::ui::Colour::OnDark));
    m_filter = ui::filterButton(this, &m_filterDot);
    m_pdf = core::ui::iconToolButton(QStringLiteral("picture_as_pdf"), QStringLiteral("PDF"),
                                     QStringLiteral("pdfButton"), this, core::ui::colour(core::ui::Colour::OnDark));
    bar->addWidget(m_searchButton);
    bar->addWidget(m_filter);
    bar->addWidget(m_pdf);
    core::ui::addQuickActionsButton(this, bar, QStringLiteral("Yarn"));
    connect(m_searchButton, &QToolButton::clicked, this, &MenuYarnStockListing::openSearch);
    connect(m_filter, &QToolButton::clicked, this, &MenuYarnStockListing::navigateToFilter);
    connect(m_pdf, &QToolButton::clicked, this, &MenuYarnStockListing::navigateToPdf);

    m_search = new core::ui::SearchField(kSearchDelayMs, this);
    m_search->setEnterKeepsFocus(true);
    m_search->setObjectName(QStringLiteral("searchBar"));
    m_search->takeSingleTapsOnly();
    core::LineEditFilter::install(
        m_search->edit(),
        core::AlphanumericWithSpaceFormatter(core::AlphanumericWithSpaceFormatter::Variant::LettersDigitsSpaces));
    m_search->hide();
    column->addWidget(m_search);
    // Runs once the typing has settled. m_searching is set before the reload because layoutRows()
    // reads it to choose between the two texts for an empty list.
    connect(m_search, &core::ui::SearchField::searchSettled, this, [this](const QString &text) {
        m_search->setClearVisible(!text.isEmpty());
        m_searching = true;
        reload();
    });
    // Enter searches at once; an empty field asks for nothing.
    connect(m_search->edit(), &QLineEdit::returnPressed, this, [this] {
        if (m_search->text().isEmpty())
            return;
        // The delayed search of the last keystroke is dropped, or the same text would be loaded a
        // second time when the delay ends.
        m_search->cancelPending();
        m_search->setClearVisible(true);
        m_searching = true;
        reload();
    });
    // m_searching goes back to false, so an empty reply shows the service's message and not the
    // search's own. The focus stays in the field for new text, while clearSearch() takes it away.
    connect(m_search, &core::ui::SearchField::clearTapped, this, [this] {
        m_search->setClearVisible(false);
        m_search->cancelPending();
        m_search->clearText();
        m_searching = false;
        m_search->edit()->setFocus();
        reload();
    });

    // The listing asks this screen for a card and for the sending of a request. Both lambdas hold
    // a plain `this`, which fits because the screen owns the listing through m_listing.
    m_listing = std::make_unique<Listing>(
        this, kRow, nullptr, [this](const GetAllYarnStocksArrData &r, int i) { return entryCard(r, i); },
        [this](const Listing::Request &request) { callGetAllYarnStockApi(request); });
    m_listing->place(column);
    // layoutRows() decides which items the list holds, as the totals, the entry count and the day
    // headers stand between and above the cards.
    m_listing->paging().setLayout([this](const QList<GetAllYarnStocksArrData> &rows) { return layoutRows(rows); });
    // Its add button is the "+ Add Stock" pill.
    m_add = new QPushButton(QStringLiteral("+ Add Stock"), this);
    m_add->setObjectName(QStringLiteral("addStock"));
    core::ui::setButtonKind(m_add, core::ui::ButtonKind::Pill);
    core::ui::floatAtFoot(m_add);
    m_listing->keepClearOf(m_add);
    connect(m_add, &QPushButton::clicked, this, &MenuYarnStockListing::navigateToCreateBeamStock);
    // The header buttons follow the listing's rows flag and the add button follows its own. The
    // search field needs the rows flag and m_searchOpen together, so a field the user has closed
    // does not come back when the flags are applied again.
    m_listing->alsoShows = [this](const core::Shown &shown) {
        for (QWidget *w :
             {static_cast<QWidget *>(m_searchButton), static_cast<QWidget *>(m_filter), static_cast<QWidget *>(m_pdf)})
            w->setVisible(shown.rows);
        m_search->setVisible(shown.rows && m_searchOpen);
        m_add->setVisible(shown.add);
    };

    // A shortcut acts only while the control it stands for is shown.
    keys().attach(this);
    keys().bind("navigateToCreateBeamStock", this, [this] {
        if (m_listing->shown().add)
            navigateToCreateBeamStock();
    });
    // isVisibleTo(this) asks whether the button would show if this screen were shown, so the
    // answer does not depend on the state of the window around it.
    keys().bind("navigateToFilter", this, [this] {
        if (m_filter->isVisibleTo(this))
            navigateToFilter();
    });
    keys().bind("navigateToPdf", this, [this] {
        if (m_pdf->isVisibleTo(this))
            navigateToPdf();
    });
    keys().bind("openSearch", this, [this] {
        if (m_searchButton->isVisibleTo(this))
            openSearch();
    });

    m_listing->showRights();
    m_listing->reload();
}

// isHidden() reads the dot's own flag. isVisible() would also be false whenever a parent is not on
// display, though a filter is in force.
bool MenuYarnStockListing::filterMarked() const
{
    return !m_filterDot->isHidden();
}

bool MenuYarnStockListing::searchOpen() const
{
    return m_searchOpen;
}

// Only stores the filter and sets the dot; nothing is sent until the caller reloads. An applied
// filter with an empty JSON leaves the dot off, and so does a JSON that comes with `applied`
// false.
void MenuYarnStockListing::sendFilterJson(const QString &json, bool applied)
{
    m_filterJson = json;
    // The dot tells what this list sends, not what an earlier visit left stored.
    m_filterDot->setVisible(applied && !json.isEmpty());
}

// The text is read from the field at the time of the call, so typing that has not settled yet is
// already part of the request. The origin goes on to the listing, whose kRow turns the loader off
// for a delete.
void MenuYarnStockListing::reload(core::ui::PageOrigin origin)
{
    m_listing->reload(m_search->text(), m_filterJson, origin);
}

// The page, search and filter come from the request and not from the members, because the field
// and the filter may have changed since the first page was asked for.
void MenuYarnStockListing::callGetAllYarnStockApi(const Listing::Request &request)
{
    GetAllYarnStocksRequestModel model{core::Session::fromPreferences(), QString::number(request.page), request.search,
                                       request.filter};
    core::Road<GetAllYarnStockResponseModel> road;
    // The listing applies the reply's rights after this.
    road.onSuccess = [this](const GetAllYarnStockResponseModel &m) {
        m_noDataMessage = m.message;
        // The last element holds the totals that are shown. A reply without any leaves the earlier
        // totals standing.
        if (!m.arrNetBalance.isEmpty())
            m_totals = m.arrNetBalance.last();
        // The zero timer puts the scroll off until control is back in the event loop, so the
        // listing can finish with this reply first. With `this` as its context, the call is
        // dropped if the screen is destroyed before then.
        if (!m_editedRecordId.isEmpty())
            QTimer::singleShot(0, this, &MenuYarnStockListing::highlightEditedRecord);
    };
    m_listing->send<GetAllYarnStockResponseModel>(
        request, model.getMapData(), [](const GetAllYarnStockResponseModel &m) { return m.rows; }, road);
}

// Scrolls to the entry that was last opened or edited. The id is taken out of the member at once,
// so it is tried a single time: when the entry is not among the loaded rows, nothing moves and
// later replies do not look for it again.
void MenuYarnStockListing::highlightEditedRecord()
{
    const QString id = std::exchange(m_editedRecordId, QString());
    const QList<GetAllYarnStocksArrData> &all = rows();
    for (int i = 0; i < all.size(); ++i) {
        if (all.at(i).yarnStockId != id)
            continue;
        // A row's index is not its place in the list, because the totals, the count and the day
        // headers are items too. Row 0 stands at position 3 of the items from layoutRows(), after
        // the totals, the count and its day header.
        m_listing->list->showRow(m_listing->list->itemOfRow(i));
        return;
    }
}

// Each item pairs a function that builds its widget with a key. The keys of the totals, the count
// and the day headers contain the values they display, so a changed value gives a changed key.
QList<core::ui::ListItem> MenuYarnStockListing::layoutRows(const QList<GetAllYarnStocksArrData> &rows)
{
    // The builder captures this copy, so a panel built later shows the same figures as its key,
    // even if m_totals has been replaced since.
    const GetArrNetBalanceStock totals = m_totals;
    const QString count = QStringLiteral("Showing ") + QString::number(rows.size()) + QStringLiteral(" entries");
    QList<core::ui::ListItem> out{
        {[totals] { return ui::totalsPanel(totals.totalIn, totals.totalOut, totals.netBalance); },
         QStringLiteral("totals:%1|%2|%3").arg(totals.totalIn, totals.totalOut, totals.netBalance)},
        {[count] { return ui::countLine(count, QStringLiteral("countLine")); }, QStringLiteral("count:") + count}};
    QStringList keys;
    keys.reserve(rows.size());
    for (const GetAllYarnStocksArrData &r : rows)
        keys.append(r.datetime);
    out.reserve(out.size() + rows.size() + 2);
    // A card shows the delete right.
    const bool canDelete = m_listing->shown().del;
    int day = 0;
    // Each group gives one header followed by its entries. With the keys A, A, B the list gets
    // day_0 above rows 0 and 1, then day_1 above row 2.
    for (const auto &[when, indexes] : ui::groupByKey(keys)) {
        const int d = day++;
        out.append({[when, d] {
                        return ui::label(
                            books::dateText(when, QStringLiteral("dd MMMM yyyy")), QStringLiteral("day_%1").arg(d),
                            nullptr, ui::LabelLook{.tone = core::ui::Tone::Hint, .padding = QMargins(12, 8, 12, 2)});
                    },
                    QStringLiteral("day_%1:").arg(d) + when});
        // The builder looks its row up by index when it runs, so the card shows the row as it
        // stands at that moment. The key ends in the delete right: entry_3_0 becomes entry_3_1
        // once the right is granted, which tells the card with the button from the one without.
        for (int i : indexes)
            out.append({[this, i] { return entryCard(m_listing->rows().at(i), i); },
                        QStringLiteral("entry_%1_%2").arg(i).arg(int(canDelete)), i});
    }
    if (rows.isEmpty()) {
        if (m_searching) {
            out.append({[this] { return searchNoData(); }, QStringLiteral("searchNoData")});
        } else {
            const QString message = m_noDataMessage;
            out.append({[message] {
                            auto *none = ui::label(
                                message, QStringLiteral("noData"), nullptr,
                                ui::LabelLook{.tone = core::ui::Tone::Quiet, .padding = QMargins(24, 24, 24, 24)});
                            none->setAlignment(Qt::AlignCenter);
                            none->setWordWrap(true);
                            return none;
                        },
                        QStringLiteral("noData:") + message});
        }
    }
    out.append(core::ui::listingFootRoom(this));
    return out;
}

QWidget *MenuYarnStockListing::searchNoData()
{
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("searchNoData"));
    auto *lines = new QVBoxLayout(box);
    auto *sorry = ui::label(QStringLiteral("Sorry, no results found. Clear your search and try again"),
                            QStringLiteral("searchNoDataText"), box, ui::LabelLook{.tone = core::ui::Tone::Quiet});
    sorry->setAlignment(Qt::AlignCenter);
    sorry->setWordWrap(true);
    lines->addWidget(sorry);
    QPushButton *clear = core::ui::kindButton(core::ui::ButtonKind::Text, QStringLiteral(" CLEAR SEARCH"),
                                              QStringLiteral("clearSearch"), box);
    clear->setIcon(core::ui::icon(QStringLiteral("close"), core::ui::colour(core::ui::Colour::Action)));
    lines->addWidget(clear, 0, Qt::AlignCenter);
    // This button drops the filter along with the text, unlike the clear button inside the search
    // field.
    connect(clear, &QPushButton::clicked, this, &MenuYarnStockListing::clearSearch);
    return box;
}

// Ends the search and any filter this list holds, then loads the plain list. The filter has to go
// before reload(), which reads m_filterJson.
void MenuYarnStockListing::clearSearch()
{
    m_search->setClearVisible(false);
    m_searching = false;
    m_search->cancelPending();
    m_search->clearText();
    m_search->edit()->clearFocus();
    // The JSON is tested as well as the dot because a filter can be held with the dot off. When
    // neither is set, the filter stored in the preferences is left alone.
    if (!m_filterJson.isEmpty() || filterMarked()) {
        sendFilterJson(QString(), false);
        core::AppPreferences::clearJson();
        core::AppPreferences::setIsFilterShow(false);
    }
    reload();
}

// Lays the card out on a grid of two columns: the details and the amounts in row 0, a rule across
// both in row 1, and the author with the delete button across both in row 2.
QWidget *MenuYarnStockListing::entryCard(const GetAllYarnStocksArrData &row, int index)
{
    const QString n = QString::number(index);
    const bool in = row.stockIn();
    auto *card =
        ui::tapCard(QStringLiteral("entry_") + n, in ? core::ui::Colour::CashInTint : core::ui::Colour::CashOutTint);
    QGridLayout *grid = card->grid();
    auto *left = new QVBoxLayout;
    // An empty value gives an empty label, so the caption does not stand there alone. The label is
    // still created under its numbered name.
    const auto line = [&](const QString &caption, const QString &value, const QString &name) {
        left->addWidget(ui::label(value.isEmpty() ? QString() : caption + value, name + n, card));
    };
    line(QStringLiteral("Party: "), row.partyName, QStringLiteral("party_"));
    line(QStringLiteral("Quality: "), row.qualityName, QStringLiteral("quality_"));
    line(QStringLiteral("Rates: "), row.rates, QStringLiteral("rates_"));
    grid->addLayout(left, 0, 0);
    QVBoxLayout *right = ui::amountAndBalance(row.amount, row.balance, n, in, card);
    grid->addLayout(right, 0, 1, Qt::AlignTop);
    auto *rule = new QFrame(card);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Plain);
    core::ui::setTone(rule, core::ui::Tone::TileBorder);
    grid->addWidget(rule, 1, 0, 1, 2);
    auto *foot = new QHBoxLayout;
    const QString by = row.userId == m_userId ? QStringLiteral("you") : row.enteredByFirstName;
    QString at = books::timeText(row.createdOn);
    if (at.isEmpty())
        at = core::DateText::placeholder();
    foot->addWidget(ui::label(QStringLiteral("Entry by ") + by + QStringLiteral(" at ") + at,
                              QStringLiteral("entryBy_") + n, card,
                              ui::LabelLook{.tone = core::ui::Tone::Hint, .pixelSize = 12}),
                    1);
    // The button needs both the delete right and an entry for which byHand() holds; a card without
    // it can still be tapped to open the details.
    if (m_listing->shown().del && row.byHand()) {
        auto *del =
            core::ui::iconToolButton(QStringLiteral("delete"), QStringLiteral("Delete"), QStringLiteral("delete_") + n,
                                     card, core::ui::colour(core::ui::Colour::Error));
        foot->addWidget(del);
        // The id is copied because `row` refers to an element of the listing, which a reload may
        // replace before the button is tapped.
        const QString id = row.yarnStockId;
        connect(del, &QToolButton::clicked, this, [this, id, index] {
            // m_confirm is a QPointer and turns null when the dialog is destroyed, so a second tap
            // opens nothing while a dialog stands and works again afterwards.
            if (m_confirm)
                return;
            auto *dialog = yarnStock::MenuYarnStockListingDeleteDialog(this, id, index);
            m_confirm = dialog;
            core::ui::showSafeDialog(this, dialog, false);
        });
    }
    grid->addLayout(foot, 2, 0, 1, 2);
    connect(card, &core::ui::TapCard::tapped, this, [this, index] { navigateToEdit(index); });
    return ui::padded(card);
}

// Works as a toggle. Closing only hides the field: its text stays and reload() still sends it.
void MenuYarnStockListing::openSearch()
{
    keys().guard().runAtOnce(QStringLiteral("search"), [this] {
        m_searchOpen = !m_searchOpen;
        m_search->setVisible(m_searchOpen);
        if (m_searchOpen)
            m_search->edit()->setFocus();
    });
}

// The first lambda builds the filter screen, the second stores what it hands over and the third
// loads the list. Storing and loading are apart because sendFilterJson() sends nothing by itself.
void MenuYarnStockListing::navigateToFilter()
{
    m_listing->openFilter(
        [] {
            return core::ScreenRegistry::build(screens::FilterActivity, QStringLiteral("Filter"),
                                               screens::FilterArgs{.kind = screens::FilterKind::Stock});
        },
        [this](const QString &json, bool applied) { sendFilterJson(json, applied); }, [this] { reload(); },
        &keys().guard());
}

void MenuYarnStockListing::navigateToPdf()
{
    keys().guard().pushAndWait(
        QStringLiteral("pdf"), this,
        [] {
            return core::ScreenRegistry::build(screens::GenerateReportActivity, QStringLiteral("Report"),
                                               screens::GenerateReportArgs{.kind = screens::ReportKind::Stock});
        },
        [this](const QVariant &v) {
            // An invalid QVariant converts to false, so a report screen closed without a result
            // leaves the list as it is.
            if (v.toBool())
                reload();
        });
}

void MenuYarnStockListing::navigateToCreateBeamStock()
{
    keys().guard().pushAndWait(
        QStringLiteral("addYarnStock"), this, [] { return addYarnStockForm(); },
        [this](const QVariant &v) {
            if (!v.toBool())
                return;
            // The list goes back to its top, as the reload starts again from page 0.
            m_listing->list->scrollArea()->verticalScrollBar()->setValue(0);
            reload();
        });
}

// Opens the details and acts on the type of their result. A saved row replaces its old copy and
// reloads, a string names the entry to scroll to and reloads, true only reloads, and anything else
// leaves the list alone.
void MenuYarnStockListing::navigateToEdit(int index)
{
    if (index < 0 || index >= rows().size())
        return;
    core::Navigator *nav = core::Navigator::of(this);
    if (!nav)
        return;
    const GetAllYarnStocksArrData &row = rows().at(index);
    // Set before the push, so it holds for a plain true as well; a saved row or a string
    // overwrites it.
    m_editedRecordId = row.yarnStockId;
    const auto when = core::DateText::parseDateTime(row.datetimefilter);
    const QString entryDate = when ? when->toString(QStringLiteral("yyyy-MM-dd")) : QString();
    nav->push(new YarnStockDetailActivity(rows(), index, entryDate, core::DateText::timeText(row.datetimefilter),
                                          m_listing->rights),
              core::guarded(this, [this](const QVariant &v) {
                  // The exact type is tested first. A QVariant holding this struct converts to
                  // false, so without this branch a saved edit would not reload the list.
                  if (v.metaType() == QMetaType::fromType<GetAllYarnStocksArrData>()) {
                      // A saved edit: its row stands in the list until the reload replaces it.
                      const auto saved = v.value<GetAllYarnStocksArrData>();
                      m_listing->paging().replaceRows(
                          [&saved](const GetAllYarnStocksArrData &r) { return r.yarnStockId == saved.yarnStockId; },
                          saved);
                      m_editedRecordId = saved.yarnStockId;
                      reload();
                      return;
                  }
                  if (v.typeId() == QMetaType::QString)
                      m_editedRecordId = v.toString();
                  // The string type is tested by itself because toBool() is false for an empty
                  // text, "0" or "false", and any string is meant to reload here.
                  if (v.typeId() == QMetaType::QString || v.toBool())
                      reload();
              }));
}

// Called by the confirmation. m_confirm goes by reference so that deleteConfirmed() can reset it,
// and the Deleted origin makes the reload run without the loader.
void MenuYarnStockListing::deleteRecord(const QString &id)
{
    deleteConfirmed(this, m_confirm, id, [this] { reload(core::ui::PageOrigin::Deleted); });
}

} // namespace yarnStock
