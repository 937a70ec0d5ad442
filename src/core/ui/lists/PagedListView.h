#pragma once

#include "core/api/ListReload.h"
#include "core/api/Road.h"
#include "core/ui/dialogs/NoInternetDialog.h"
#include "core/ui/pages/LoaderController.h"
#include "core/ui/lists/PagedList.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QProgressBar;
class QPushButton;
class QScrollArea;

namespace core::ui {

class ElidedLabel;
class RowScroller;

// One item of a list: a listing row, a group's header or a panel between rows. Its widget is
// built by `make` when the item comes near the shown part of the list and let go again when the
// list has moved far from it. `key` names what the item shows: when the items are set again, a
// new item with the key of a shown item takes over that item's widget and height (an empty key
// is never taken over). `row` is the listing row the item shows; -1 for a header or a panel.
struct ListItem
{
    std::function<QWidget *()> make;
    QString key;
    int row = -1;
};

// The scrolling list of a paged listing: its items (each with a thin divider under it), the
// loader row at the end while a later page is on its way, the empty-list text once a reply came
// and no item is shown, and the pull-to-refresh indicator.
//
// The list holds its items as cheap descriptors and builds widgets only for the items in and
// near the shown part; it measures each built item at the list's width, keeps the height, and
// estimates the items it has not built yet from the ones it has. As heights become known or the
// items change, the first item shown stays where it is on the screen. When the first page failed
// and no item is shown, the empty text ("Something went wrong" while the list has none yet) and
// "TRY AGAIN", which asks for the list again as a pull does.
//
// While more rows are expected (setMoreExpected), it asks for more (endReached) when the list is
// scrolled to within nearEnd pixels of its end, when the wheel turns on down at the very end, and
// when a page has been added and the rows do not fill the list yet; at the end it asks once, until
// the reader scrolls away from it and back (or a later page failed), however often the wheel turns. Turning the wheel
// up at the very top stands for pulling the list down (unless the pull is switched off): the indicator shows for the
// refresh pause, then refreshRequested.
//
// Object names: "pagedList" (the scroll area), "emptyText", "loaderRow", "refreshIndicator",
// "retryButton".
class PagedListView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int nearEnd = 24;

    explicit PagedListView(QWidget *parent = nullptr);
    ~PagedListView() override;

    void appendItems(QList<ListItem> items);
    // What setItems keeps of the items shown.
    enum class Keep {
        Nothing, // the new items show from the top of the list
        Place,   // the first item shown stays where it is; every widget is built anew
        Widgets, // the same, and items with a shown item's key take over its widget
    };
    void setItems(QList<ListItem> items, Keep keep);
    void clearRows();
    int rowCount() const { return int(m_entries.size()); }
    // The item's widget while it is built, else null.
    QWidget *rowAt(int index) const;
    // The item's widget, built now where it is not (without scrolling to it). It stays until
    // the list is scrolled or its items change.
    QWidget *rowWidget(int index);
    // Scrolls the item into view, as little as shows it whole (its top, where it is taller than
    // the list), and returns its widget.
    QWidget *showRow(int index);
    // The first item that shows listing row `row`, or -1.
    int itemOfRow(int row) const;
    // The items whose widgets are built now.
    QList<int> builtRows() const;

    // Room under the last item (and the loader row).
    void setBottomSpace(int pixels);
    // The same as a share of the window's height, kept as the window resizes (the larger of the
    // two holds).
    void setBottomShare(double share);
    int bottomSpace() const;

    // Room at the right of the rows for the buttons floating over the list's right side: the
    // rows end `pixels` short of the list's right edge, so that at rest, before the reader
    // scrolls, the buttons cover none of a row's texts or buttons (the empty text, the loader row
    // and the dividers keep the list's width).
    void setFloatingRoom(int pixels);
    int floatingRoom() const { return m_floatingRoom; }

    // Items as wide as `share` of the window's width where that is wider than the list (a table
    // wider than the window): the list then scrolls sideways as well, while the empty text, the
    // loader row and "TRY AGAIN" keep to the part shown. 0, the default: items are as wide as
    // the list.
    void setRowWidthShare(double share);

    void setEmptyText(const QString &text);
    QString emptyText() const;
    // The empty text on one line, cut with an ellipsis where it does not fit (by default it wraps).
    void setEmptyTextOneLine(bool oneLine);
    // Whether a reply has come; the empty text shows only after one.
    void setReceived(bool received);
    bool received() const { return m_received; }
    // Whether the first page failed without a reply; the list then offers to try again.
    void setFailed(bool failed);
    bool failed() const { return m_failed; }

    void setLoadingMore(bool loading);
    bool isLoadingMore() const;

    // Whether the last reply said there may be more rows (by default, yes): only then does the
    // end of the list ask for more.
    void setMoreExpected(bool more);
    bool moreExpected() const { return m_moreExpected; }

    // Pulling the list down: the indicator shows, and after the refresh pause refreshRequested.
    // A pull while one is pending does nothing, and so does every pull of a list without one.
    void pullToRefresh();
    bool isRefreshing() const { return m_refreshing; }
    void setPullEnabled(bool enabled) { m_pullEnabled = enabled; }
    bool pullEnabled() const { return m_pullEnabled; }

    // Asks for more when the rows do not fill the list yet (after the layout has settled).
    void checkFilled();
    // A later page failed: the end asks for it again once the reader scrolls away from the end
    // and back, or turns the wheel on at the end, never because the list's height changed (the
    // loading row going away would otherwise ask again at once, and again after each failure).
    void holdEnd();

    QScrollArea *scrollArea() const;

Q_SIGNALS:
    void endReached();
    void refreshRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class RowScroller;
    struct Entry
    {
        ListItem item;
        QPointer<QWidget> widget;
        int height = -1;     // measured at m_width; -1 while not measured
        bool pinned = false; // built on demand: kept until the list is scrolled
    };

    void updateEmptyText();
    void fitEmptyText();
    void scrolled(int value);
    // Builds what comes into view, lets go of what is far from it, and places the widgets.
    void place();
    void schedulePlace(bool remeasure);
    void build(Entry &e);
    void release(Entry &e);
    int measure(QWidget *w) const;
    // Measures the built widget of `e` again and keeps its height and the average.
    void remeasure(Entry &e);
    int heightOf(const Entry &e) const;
    int estimate() const;
    void updateTops() const;
    int indexAt(int y) const;
    int contentHeight() const;
    // The width the items are laid out at.
    int rowWidth() const;
    void paintDividers(QPaintEvent *event);

    RowScroller *m_scroll;
    ElidedLabel *m_empty;
    QString m_emptyText;
    QProgressBar *m_loaderRow;
    QProgressBar *m_refreshIndicator;
    QList<Entry> m_entries;
    mutable QList<int> m_tops; // the top of every item, and the end of the last one
    mutable bool m_topsDirty = true;
    qint64 m_measuredSum = 0;
    int m_measuredCount = 0;
    int m_width = -1;
    int m_bottomSpace = 0;
    int m_floatingRoom = 0;
    double m_bottomShare = 0;
    double m_rowWidthShare = 0;
    QPushButton *m_retry;
    bool m_received = false;
    bool m_failed = false;
    bool m_refreshing = false;
    bool m_pullEnabled = true;
    bool m_moreExpected = true;
    bool m_checkPending = false;
    bool m_endHeld = false;
    bool m_endAsked = false; // since the reader came to the end (or a later page failed)
    bool m_placing = false;
    bool m_placePending = false;
    bool m_remeasure = false;
    bool m_scrolled = false; // by the reader since the last placing
    bool m_anyPinned = false;
    // Where place() puts the list next: this item's top that far above the list's top.
    bool m_hasPendingAnchor = false;
    int m_pendingAnchor = 0;
    int m_pendingOffset = 0;
};

// Which origins of a page request show the loader; the others only take it down at their end.
// A listing states its differences:  constexpr core::ui::PageLoader kLoader{.next = false};
struct PageLoader
{
    bool open = true;
    bool search = true;
    bool filter = true;
    bool next = true;
    bool pull = false;
    bool added = true;
    bool edited = true;
    bool deleted = true;
    bool returned = true;

    constexpr bool shows(PageOrigin origin) const
    {
        // In the order of the origins.
        const bool byOrigin[] = {open, search, filter, next, pull, added, edited, deleted, returned};
        return byOrigin[int(origin)];
    }
};

// A paged listing: the paging rules of PagedList shown in a PagedListView. The screen states the
// row widget and how a page is asked for; the listing asks for the first page on reload(), the
// next one when the view reaches its end, and page 0 again on a pull to refresh or when the lists
// are asked to load again (core::ListReload). Each request carries its origin (core::ui::PageOrigin),
// and the listing's loader table (setLoader) says which origins show the loader. The screen hands
// each reply back with apply() or fail() (sendPage does both for the common road, and follows the
// table). A row's widget is built when the row comes into view, from the row as the listing holds
// it then.
//
//   m_listing = std::make_unique<core::ui::PagedListing<Row>>(view, 10,
//       [this](const Row &row, int index) { return new RowWidget(row, index); },
//       [this](const auto &request) { callGetAllApi(request); });
//   m_listing->reload();
template <class Row>
class PagedListing
{
public:
    using Request = typename PagedList<Row>::Request;
    using RowWidget = std::function<QWidget *(const Row &row, int index)>;
    using Load = std::function<void(const Request &request)>;

    PagedListing(PagedListView *view, int pageSize, RowWidget rowWidget, Load load)
        : m_view(view)
        , m_list(pageSize)
        , m_rowWidget(std::move(rowWidget))
        , m_load(std::move(load))
    {
        m_connections << QObject::connect(view, &PagedListView::endReached, view, [this] { next(); })
                      << QObject::connect(view, &PagedListView::refreshRequested, view, [this] { refresh(); })
                      << QObject::connect(&ListReload::instance(), &ListReload::requested, view, [this] { refresh(); });
    }
    ~PagedListing()
    {
        for (const auto &c : m_connections)
            QObject::disconnect(c);
    }
    PagedListing(const PagedListing &) = delete;
    PagedListing &operator=(const PagedListing &) = delete;

    // Which origins show the loader.
    void setLoader(const PageLoader &loader) { m_loader = loader; }
    const PageLoader &loader() const { return m_loader; }
    bool showsLoader(const Request &request) const { return m_loader.shows(request.origin); }

    // The first page for the search and filter; whatever is in flight becomes stale.
    void reload(const QString &search = QString(), const QString &filter = QString(),
                PageOrigin origin = PageOrigin::Open)
    {
        start(m_list.reload(search, filter, origin));
    }
    // Page 0 again with the search and filter in force; its rows replace the shown ones.
    void refresh(PageOrigin origin = PageOrigin::Pull) { start(m_list.refresh(origin)); }
    // The next page, when more are expected and none is on its way.
    void next()
    {
        if (auto request = m_list.nextPage())
            start(*request);
    }

    // Lays the rows out in place of one item per row (rows gathered under headers, panels
    // around them): the items of all rows held, each built only when it comes into view. After
    // a later page, the items whose keys were shown keep their widgets; keys name what an item
    // shows (a row's index, a header's date, a panel's texts).
    using Layout = std::function<QList<ListItem>(const QList<Row> &rows)>;
    void setLayout(Layout layout) { m_layout = std::move(layout); }

    // Whether a reply to `request` is still wanted.
    bool isCurrent(const Request &request) const { return m_list.isCurrent(request); }

    // Shows a page: page 0 replaces the rows, a later page is appended. False for a stale reply.
    bool apply(const Request &request, const QList<Row> &rows)
    {
        const int before = int(m_list.rows().size());
        if (!m_list.apply(request, rows))
            return false;
        if (m_view) {
            m_view->setLoadingMore(false);
            m_view->setMoreExpected(m_list.hasMore());
            m_view->setReceived(true);
            m_view->setFailed(false);
            if (request.page == 0)
                m_view->setItems(items(0), PagedListView::Keep::Nothing);
            else if (m_layout)
                m_view->setItems(items(0), PagedListView::Keep::Widgets);
            else
                m_view->appendItems(items(before));
            if (m_list.hasMore())
                m_view->checkFilled();
        }
        return true;
    }

    // A page that did not come: it is asked for again next time. False for a stale reply. A first
    // page that got no reply leaves the list offering to try again.
    bool fail(const Request &request, bool replied = false)
    {
        if (!m_list.fail(request))
            return false;
        if (m_view) {
            m_view->setLoadingMore(false);
            if (request.page > 0)
                m_view->holdEnd();
            if (replied)
                m_view->setReceived(true);
            if (request.page == 0)
                m_view->setFailed(!replied);
        }
        return true;
    }

    // Takes the rows for which `match` holds out of the list and the view (a deleted record).
    // The pages still to come are asked for as before; the reader stays where they are.
    int removeRows(const std::function<bool(const Row &)> &match)
    {
        const int removed = int(m_list.rows().removeIf(match));
        if (removed > 0 && m_view)
            m_view->setItems(items(0), PagedListView::Keep::Place);
        return removed;
    }

    // Puts `row` in place of every row for which `match` holds (a saved edit) and shows it, so
    // that the list is right before its reload comes, and stays right if that reload fails.
    int replaceRows(const std::function<bool(const Row &)> &match, const Row &row)
    {
        int replaced = 0;
        for (Row &r : m_list.rows()) {
            if (match(r)) {
                r = row;
                ++replaced;
            }
        }
        if (replaced > 0 && m_view)
            m_view->setItems(items(0), PagedListView::Keep::Place);
        return replaced;
    }

    const QList<Row> &rows() const { return m_list.rows(); }
    const PagedList<Row> &list() const { return m_list; }
    PagedListView *view() const { return m_view; }

private:
    // The items of the rows from `from` on (the whole layout where the listing lays out).
    QList<ListItem> items(int from) const
    {
        if (m_layout)
            return m_layout(m_list.rows());
        QList<ListItem> out;
        out.reserve(m_list.rows().size() - from);
        for (int i = from; i < m_list.rows().size(); ++i)
            out.append({[this, i] { return m_rowWidget(m_list.rows().at(i), i); }, QString(), i});
        return out;
    }

    void start(const Request &request)
    {
        if (m_view) {
            m_view->setLoadingMore(request.page > 0);
            if (request.page == 0) {
                m_view->setFailed(false);
                m_view->setMoreExpected(true);
            }
        }
        m_load(request);
    }

    QPointer<PagedListView> m_view;
    PagedList<Row> m_list;
    RowWidget m_rowWidget;
    Load m_load;
    Layout m_layout;
    PageLoader m_loader;
    QList<QMetaObject::Connection> m_connections;
};

// Sends one page of a listing on the common road: the rows of a status-1 reply (`rowsOf`) go to
// the listing, and every other exit (offline, a refused form, status 0 or 2, another status, a
// failure) hands the page back as failed, so it is asked for again and no loader stays up. A
// reply to a request that is no longer current is dropped whole. The screen's own road callbacks
// run for current replies only; onSuccess sees the reply just before its rows are shown. Whether
// the request shows the loader (the road's, or the screen's own setLoading) is the listing's
// table's word for the request's origin. The listing must live as long as `screen`.
template <class M, class Row>
void sendPage(PagedListing<Row> &listing, QWidget *screen, const QString &address, const FormMap &form,
              const typename PagedListing<Row>::Request &request, std::function<QList<Row>(const M &)> rowsOf,
              Road<M> road = {})
{
    PagedListing<Row> *l = &listing;
    if (!form.ok())
        l->fail(request);
    if (!l->showsLoader(request))
        road.setLoading = withoutLoader(std::move(road.setLoading));
    road.onOffline = [l, request, screen, user = road.onOffline] {
        l->fail(request);
        if (user)
            user();
        else
            ui::noInternetDialogNew(screen);
    };
    road.onSuccess = [l, request, rowsOf = std::move(rowsOf), user = road.onSuccess](const M &m) {
        if (!l->isCurrent(request))
            return;
        if (user)
            user(m);
        l->apply(request, rowsOf(m));
    };
    road.onRefused = [l, request, screen, user = road.onRefused](const M &m) {
        if (!l->fail(request, true))
            return;
        if (user)
            user(m);
        else
            road::showMessage(screen, m.message);
    };
    road.onSessionEnded = [l, request, screen, user = road.onSessionEnded](const M &m) {
        if (!l->fail(request, true))
            return;
        if (user)
            user(m);
        else
            road::sessionEnded(screen);
    };
    road.onOtherStatus = [l, request, user = road.onOtherStatus](const M &m) {
        if (l->fail(request, true) && user)
            user(m);
    };
    road.onError = [l, request, screen, user = road.onError](const FetchDataException &e) {
        if (!l->fail(request))
            return;
        if (user)
            user(e);
        else
            road::showErrorScreen(screen);
    };
    send<M>(screen, address, form, std::move(road));
}

} // namespace core::ui
