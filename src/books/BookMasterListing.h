#pragma once

#include "books/BookModels.h"
#include "core/ui/lists/Listing.h"
#include "books/BookConfirmations.h"

#include <QPointer>
#include <QWidget>
#include <memory>

namespace core::ui {
class ConfirmationDialog;
} // namespace core::ui

namespace books {

// Which list of books: the group books of the unit ("1") or the user's own ("2").
enum class Privacy { Group, Personal };

// The books of one tab of the books hub, page by page (a page shorter than 5 ends the paging).
// A row opens the book's entries; its menu renames or deletes the book, by the rights of the
// last page (on the group tab only on the user's own books); the round button creates a book.
// A reply to an older load is dropped, later pages keep the search of their first page, and a
// delete takes out the row of the deleted book, wherever it stands by then.
class BookMasterListing : public QWidget, public books::DeleteBookDialogInterface
{
    Q_OBJECT
public:
    BookMasterListing(Privacy privacy, const QString &source, QWidget *parent = nullptr);

    using Listing = core::ui::Listing<GetBooksArrData>;
    const QList<GetBooksArrData> &rows() const { return m_listing->rows(); }
    Privacy privacy() const { return m_privacy; }

    // Page 0 again with the search text given (the hub's search and its clearing).
    void loadFromFirstPage(bool showLoader, const QString &searchText);
    // The create and edit dialog saved.
    void backToRefresh() { loadFromFirstPage(true, QString()); }
    void deleteRecord(int index, const QString &id) override;

private:
    void callGetBookListingApiFunction(const Listing::Request &request);
    void callDeleteMasterBook(const QString &bookMasterId);
    QWidget *row(const GetBooksArrData &book, int index);
    bool ownBook(const GetBooksArrData &book) const;
    void openEntries(const GetBooksArrData &book);
    void openCreate();

    Privacy m_privacy;
    QString m_userId;
    std::unique_ptr<Listing> m_listing;
    QPointer<core::ui::ConfirmationDialog> m_confirm;
};

// The two tabs' lists by the names the hub knows them by.
BookMasterListing *PublicBookMasterListingActivity(const QString &source);
BookMasterListing *PrivateBookMasterActivity(const QString &source);

} // namespace books
