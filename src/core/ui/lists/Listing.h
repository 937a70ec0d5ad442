#pragma once

#include "core/api/Constant.h"
#include "core/api/Permissions.h"
#include "core/ui/lists/PagedListView.h"

#include <QColor>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace core {
class NavigationStateManager;
} // namespace core

namespace core::ui {
class SearchField;

// The column the buttons floating over a list's right side take, their margin from the edge
// with them: the round add button and the buttons stacked above it (the quick actions' info
// button on a dashboard tab).
int floatingColumn();

// A listing's search field: how long an edit takes to settle, and what a tap on its clear icon
// does besides emptying it and asking for the list again.
struct ListingSearch
{
    // Where the focus goes once the clear icon has emptied the field.
    enum class AfterClear : quint8 {
        Stays, // where it was
        Drops, // out of the field
        Takes, // into the field
    };
    const char *name = "search"; // the field's object name
    int delayMs = 0;
    bool clearCancelsPending = true; // a search still settling dies with the clear
    AfterClear afterClear = AfterClear::Drops;
};

// The round add button of a listing, floating at the screen's foot over the list.
struct ListingAdd
{
    QString icon;
    QString toolTip;
    QColor fill = {}; // the kit's blue where none is given
};

// What a listing is declared by, one row: its rights rule, its pages and which of their origins
// show the loader, its list's empty text and the room under its last row, and its add button.
struct ListingRow
{
    core::RightsRule rights = {};
    int pageSize = 10;
    core::ui::PageLoader loader = {};
    bool emptyOneLine = false;
    // The empty text a status-1 reply's message gives (else the listing says its own).
    bool emptyFromReply = true;
    // Room under the last row: a share of the window's height, and the least in pixels.
    double bottomShare = 0;
    int bottomSpace = 0;
    // Whether buttons float over the list's right side (the add button, a tab's info button):
    // the rows then end short of their column.
    bool floating = true;
};

// A listing pushed over the shell with the kit's list page (listingPage): its empty text on one
// line, a fifth of the window free under its last card.
inline constexpr ListingRow kPushedListing{.emptyOneLine = true, .bottomShare = 0.20};

// The blank room that ends a listing built of sections (its days, its notices): a fifth of the
// screen's height, 80 px at the least; its item's key names its height ("space:<height>").
core::ui::ListItem listingFootRoom(const QWidget *screen);

// The white page of a pushed listing, its column, and in it the pushed bar titled `title` with
// its back arrow ("back"); the listing places its parts in the column.
QVBoxLayout *listingPage(QWidget *screen, const QString &title);
// The add button of such a listing: the kit's plus on its blue, "Add".
ListingAdd pushedListingAdd();

// The search field of a listing: a settled edit shows the clear icon while there is text and runs
// `reload`; the clear icon hides itself, empties the field, leaves the focus as `how` says and
// runs `reload`, which reads the text from the field.
core::ui::SearchField *listingSearch(QWidget *parent, const ListingSearch &how, std::function<void()> reload);

// The parts every listing has and their rights: the paged list, the permission message
// ("permissionText") and the add button ("addButton", where the row gives one). The listing places them in its column
// and keeps its bar, its cards and its requests; the scaffold shows the parts by the rights held:
//   the list with the rows, the message when viewing is denied, Add by the rule's add;
//   `alsoShows` what the listing shows beyond them (its bar's icons, a header, a strip).
class ListingFrame
{
public:
    ListingFrame(QWidget *screen, const ListingRow &row, const ListingAdd *add = nullptr);
    ListingFrame(const ListingFrame &) = delete;
    ListingFrame &operator=(const ListingFrame &) = delete;
    virtual ~ListingFrame();

    core::ui::PagedListView *list = nullptr;
    QLabel *permission = nullptr;
    QPushButton *add = nullptr;
    core::Permissions rights;

    const ListingRow &row() const { return m_row; }
    // What shows by the rights held, for the parts, the row actions and their shortcuts.
    core::Shown shown() const { return rights.shown(m_row.rights); }

    // The rows end short of `floating`, a button of the listing's own floating over the list's right
    // side (one wider than the round add button), as they do of the round add button.
    void keepClearOf(QWidget *floating) const;
    // The list (its stretch 1) and under it the permission message (the rest of the column).
    void place(QVBoxLayout *column) const;
    // Shows the parts by the rights held, and then what the listing adds.
    void showRights() const;
    std::function<void(const core::Shown &)> alsoShows;
    // A status-1 reply's permission rows and message: the rights applied, the empty text (where
    // the row takes it from the reply), the parts shown again.
    void received(const QList<core::PermissionArrData> &rows, const QString &message);

    // The filter screen's answer: its filter's json and whether one stands ("" and false once cleared).
    using FilterAnswered = std::function<void(const QString &json, bool applied)>;
    // Opens the listing's filter screen over the listing, as `build` makes it by its contract.
    // Applied or cleared, it hands its answer to `answered`; then, and when it was left by its back
    // arrow, `reload` asks for the list again. Under `guard` the opening is its action "filter"
    // (refused while another runs).
    void openFilter(const std::function<QWidget *()> &build, FilterAnswered answered, std::function<void()> reload,
                    core::NavigationStateManager *guard = nullptr) const;

protected:
    QWidget *screen() const { return m_screen; }

private:
    QWidget *m_screen;
    ListingRow m_row;
};

// A paged listing on the scaffold: ListingFrame's parts and rights, and the paging of
// core::ui::PagedListing in its list. The listing states its card and how a page is asked for:
//
//   m_listing = std::make_unique<core::ui::Listing<Row>>(this, kRow, &add,
//       [this](const Row &row, int index) { return card(row, index); },
//       [this](const auto &request) { callListingApi(request); });
template <class Row>
class Listing : public ListingFrame
{
public:
    using Paging = core::ui::PagedListing<Row>;
    using Request = typename Paging::Request;

    Listing(QWidget *screen, const ListingRow &row, const ListingAdd *add, typename Paging::RowWidget card,
            typename Paging::Load load)
        : ListingFrame(screen, row, add)
        , m_paging(list, row.pageSize, std::move(card), std::move(load))
    {
        m_paging.setLoader(row.loader);
    }

    Paging &paging() { return m_paging; }
    const Paging &paging() const { return m_paging; }
    const QList<Row> &rows() const { return m_paging.rows(); }

    void reload(const QString &search = QString(), const QString &filter = QString(),
                core::ui::PageOrigin origin = core::ui::PageOrigin::Open)
    {
        m_paging.reload(search, filter, origin);
    }
    void refresh(core::ui::PageOrigin origin = core::ui::PageOrigin::Pull) { m_paging.refresh(origin); }

    // Sends a page on the common road (core::ui::sendPage): a status-1 reply runs the road's own
    // onSuccess, then brings its rights and message (received), then its rows.
    template <class M>
    void send(const Request &request, const core::FormMap &form, std::function<QList<Row>(const M &)> rowsOf,
              core::Road<M> road = {}, const QString &address = core::Constant::usersEndpoint())
    {
        road.onSuccess = [this, user = std::move(road.onSuccess)](const M &m) {
            if (user)
                user(m);
            received(m.arrPermissions, m.message);
        };
        core::ui::sendPage<M, Row>(m_paging, screen(), address, form, request, std::move(rowsOf), std::move(road));
    }

private:
    Paging m_paging;
};

} // namespace core::ui
