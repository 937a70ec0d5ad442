#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace core::ui {

// What asks for a page: each listing says which of these show the loader (core::ui::PageLoader).
enum class PageOrigin : quint8 {
    Open,     // the listing opens
    Search,   // a new search text
    Filter,   // a new filter
    Next,     // the end of the list, for the page after the last one shown
    Pull,     // pull to refresh, and the lists asked to load again
    Added,    // a record was added
    Edited,   // a record was saved
    Deleted,  // a record was deleted
    Returned, // back from another screen (a report)
};

// The paging rules of every listing: a page counter from "0", a page shorter than the page size
// ends the paging, the search and filter in force travel with every later page, a reload starts
// again from the first page, a failed page can be asked for again, and a reply to an older
// request (an older search, filter or page) is dropped.
template <class Row>
class PagedList
{
public:
    struct Request
    {
        int page = 0;
        quint64 serial = 0;
        QString search;
        QString filter;
        PageOrigin origin = PageOrigin::Open;
    };

    explicit PagedList(int pageSize)
        : m_pageSize(pageSize)
    {}

    // The first page for the given search and filter; any request in flight becomes stale.
    Request reload(const QString &search = QString(), const QString &filter = QString(),
                   PageOrigin origin = PageOrigin::Open)
    {
        m_search = search;
        m_filter = filter;
        m_ended = false;
        return start(0, origin);
    }
    // The same search and filter from the first page again (by default, pull to refresh).
    Request refresh(PageOrigin origin = PageOrigin::Pull) { return reload(m_search, m_filter, origin); }

    // The next page, when more are expected and none is in flight.
    std::optional<Request> nextPage()
    {
        if (m_ended || m_inFlight)
            return std::nullopt;
        return start(m_nextPage, PageOrigin::Next);
    }

    // Applies a page of rows; false (and nothing changes) when the reply is stale.
    bool apply(const Request &request, const QList<Row> &rows)
    {
        if (!isCurrent(request))
            return false;
        m_inFlight = false;
        if (request.page == 0)
            m_rows = rows;
        else
            m_rows += rows;
        m_nextPage = request.page + 1;
        m_ended = rows.size() < m_pageSize;
        return true;
    }

    // A page that failed: the same page is asked for again next time.
    bool fail(const Request &request)
    {
        if (!isCurrent(request))
            return false;
        m_inFlight = false;
        return true;
    }

    bool isCurrent(const Request &request) const { return m_inFlight && request.serial == m_serial; }
    const QList<Row> &rows() const { return m_rows; }
    QList<Row> &rows() { return m_rows; }
    bool hasMore() const { return !m_ended; }
    bool loading() const { return m_inFlight; }
    int pageSize() const { return m_pageSize; }
    const QString &search() const { return m_search; }
    const QString &filter() const { return m_filter; }

private:
    Request start(int page, PageOrigin origin)
    {
        m_inFlight = true;
        return Request{page, ++m_serial, m_search, m_filter, origin};
    }

    int m_pageSize;
    QList<Row> m_rows;
    QString m_search;
    QString m_filter;
    int m_nextPage = 0;
    quint64 m_serial = 0;
    bool m_inFlight = false;
    bool m_ended = false;
};

} // namespace core::ui
