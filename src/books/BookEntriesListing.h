#pragma once

#include "books/BookModels.h"
#include "core/ui/lists/Listing.h"

#include <QWidget>
#include <memory>

class QLabel;
class QPushButton;
class QToolButton;

namespace core::ui {
class SearchField;
} // namespace core::ui

namespace books {

// The entries of one cash book, newest day first, under the book's totals. Pages of 5; the
// search settles after 300 ms; a reply to an older load is dropped, later pages keep the search
// of their first page, and a reload from page 0 carries the text the search field shows. The
// red dot on the filter button shows while this list sends a filter.
class BookEntriesListing : public QWidget
{
    Q_OBJECT
public:
    BookEntriesListing(const QString &bookMasterId, const QString &bookName, QWidget *parent = nullptr);

    using Listing = core::ui::Listing<GetBookingDataArrData>;
    const QList<GetBookingDataArrData> &rows() const { return m_listing->rows(); }
    const GetArrNetBalance &totals() const { return m_totals; }
    bool filterMarked() const;

    // What the filter hub hands over before it closes.
    void sendFilterJson(const QString &json, bool applied);
    // Page 0 again with the loader and the text the search field shows.
    void reload();

    // The rows gathered by day: keys greatest first, rows in load order within a day.
    static QList<QPair<QString, QList<int>>> groupByDay(const QList<GetBookingDataArrData> &rows);

private:
    void callGetBookingListing(const Listing::Request &request);
    QList<core::ui::ListItem> layoutRows(const QList<GetBookingDataArrData> &rows);
    QWidget *entryCard(const GetBookingDataArrData &row, int index);
    void openDetails(int index);
    void openAdd();
    void openFilter();
    void openReport();
    void pushAndReload(QWidget *screen);

    QString m_bookMasterId;
    QString m_bookName;
    QString m_userId;
    QString m_filterJson;
    QToolButton *m_filter;
    QLabel *m_filterDot;
    QToolButton *m_pdf;
    core::ui::SearchField *m_search;
    QPushButton *m_add;
    GetArrNetBalance m_totals;
    std::unique_ptr<Listing> m_listing;
};

} // namespace books
