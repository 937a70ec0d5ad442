#pragma once

#include "core/api/ListReload.h"
#include "core/api/Road.h"
#include "core/ui/CommonWidget.h"
#include "core/ui/PagedList.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace core {

// The scrolling list of a paged listing: its rows (each with a thin divider under it), the loader
// row at the end while a later page is on its way, the empty-list text once a reply came and no
// row is shown, and the pull-to-refresh indicator. When the first page failed and no row is
// shown, the empty text ("Something went wrong" while the list has none yet) and "TRY AGAIN",
// which asks for the list again as a pull does.
//
// It asks for more (endReached) when the list is scrolled to within nearEnd pixels of its end,
// when the wheel turns on down at the very end, and when a page has been added and the rows do
// not fill the list yet. Turning the wheel up at the very top stands for pulling the list down:
// the indicator shows for the refresh pause, then refreshRequested.
//
// Object names: "pagedList" (the scroll area), "emptyText", "loaderRow", "refreshIndicator",
// "retryButton".
class PagedListView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int nearEnd = 24;

    explicit PagedListView(QWidget *parent = nullptr);

    // The view takes ownership of the row.
    void appendRow(QWidget *row);
    void clearRows();
    int rowCount() const { return int(m_rows.size()); }
    QWidget *rowAt(int index) const;

    void setEmptyText(const QString &text);
    QString emptyText() const;
    // Whether a reply has come; the empty text shows only after one.
    void setReceived(bool received);
    bool received() const { return m_received; }
    // Whether the first page failed without a reply; the list then offers to try again.
    void setFailed(bool failed);
    bool failed() const { return m_failed; }

    void setLoadingMore(bool loading);
    bool isLoadingMore() const;

    // Pulling the list down: the indicator shows, and after the refresh pause refreshRequested.
    // A pull while one is pending does nothing.
    void pullToRefresh();
    bool isRefreshing() const { return m_refreshing; }

    // Asks for more when the rows do not fill the list yet (after the layout has settled).
    void checkFilled();

    QScrollArea *scrollArea() const { return m_scroll; }

Q_SIGNALS:
    void endReached();
    void refreshRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateEmptyText();
    void scrolled(int value);

    QScrollArea *m_scroll;
    QVBoxLayout *m_rowsLayout;
    QLabel *m_empty;
    QProgressBar *m_loaderRow;
    QProgressBar *m_refreshIndicator;
    QPushButton *m_retry;
    QString m_emptyText;
    QList<QPointer<QWidget>> m_rows;
    bool m_received = false;
    bool m_failed = false;
    bool m_refreshing = false;
    bool m_checkPending = false;
};

// A paged listing: the paging rules of PagedList shown in a PagedListView. The screen states the
// row widget and how a page is asked for; the listing asks for the first page on reload(), the
// next one when the view reaches its end, and page 0 again on a pull to refresh or when the lists
// are asked to load again (core::ListReload). The screen hands each reply back with apply() or
// fail() (sendPage does both for the common road).
//
//   m_listing = std::make_unique<core::PagedListing<Row>>(view, 10,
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

    // The first page for the search and filter; whatever is in flight becomes stale.
    void reload(const QString &search = QString(), const QString &filter = QString())
    {
        start(m_list.reload(search, filter));
    }
    // Page 0 again with the search and filter in force; its rows replace the shown ones.
    void refresh() { start(m_list.refresh()); }
    // The next page, when more are expected and none is on its way.
    void next()
    {
        if (auto request = m_list.nextPage())
            start(*request);
    }

    // Lays out all rows at once in place of one widget per row (rows gathered under headers):
    // every page shown, and every removal, builds the whole list again from the rows held.
    using Layout = std::function<QList<QWidget *>(const QList<Row> &rows)>;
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
            m_view->setReceived(true);
            m_view->setFailed(false);
            if (m_layout) {
                showAll();
            } else {
                const int from = request.page == 0 ? 0 : before;
                if (request.page == 0)
                    m_view->clearRows();
                for (int i = from; i < m_list.rows().size(); ++i)
                    m_view->appendRow(m_rowWidget(m_list.rows().at(i), i));
            }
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
            if (replied)
                m_view->setReceived(true);
            if (request.page == 0)
                m_view->setFailed(!replied);
        }
        return true;
    }

    // Takes the rows for which `match` holds out of the list and the view (a deleted record).
    // The pages still to come are asked for as before.
    int removeRows(const std::function<bool(const Row &)> &match)
    {
        const int removed = int(m_list.rows().removeIf(match));
        if (removed > 0 && m_view)
            showAll();
        return removed;
    }

    const QList<Row> &rows() const { return m_list.rows(); }
    const PagedList<Row> &list() const { return m_list; }
    PagedListView *view() const { return m_view; }

private:
    void showAll()
    {
        m_view->clearRows();
        if (m_layout) {
            for (QWidget *w : m_layout(m_list.rows()))
                m_view->appendRow(w);
            return;
        }
        for (int i = 0; i < m_list.rows().size(); ++i)
            m_view->appendRow(m_rowWidget(m_list.rows().at(i), i));
    }

    void start(const Request &request)
    {
        if (m_view) {
            m_view->setLoadingMore(request.page > 0);
            if (request.page == 0)
                m_view->setFailed(false);
        }
        m_load(request);
    }

    QPointer<PagedListView> m_view;
    PagedList<Row> m_list;
    RowWidget m_rowWidget;
    Load m_load;
    Layout m_layout;
    QList<QMetaObject::Connection> m_connections;
};

// Sends one page of a listing on the common road: the rows of a status-1 reply (`rowsOf`) go to
// the listing, and every other exit (offline, a refused form, status 0 or 2, another status, a
// failure) hands the page back as failed, so it is asked for again and no loader stays up. A
// reply to a request that is no longer current is dropped whole. The screen's own road callbacks
// run for current replies only; onSuccess sees the reply just before its rows are shown. The
// listing must live as long as `screen`.
template <class M, class Row>
void sendPage(PagedListing<Row> &listing, QWidget *screen, const QString &address, const FormMap &form,
              const typename PagedListing<Row>::Request &request, std::function<QList<Row>(const M &)> rowsOf,
              Road<M> road = {})
{
    PagedListing<Row> *l = &listing;
    if (!form.ok())
        l->fail(request);
    road.onOffline = [l, request, screen, user = road.onOffline] {
        l->fail(request);
        if (user)
            user();
        else
            CommonWidget::noInternetDialogNew(screen);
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

} // namespace core
