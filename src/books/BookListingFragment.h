#pragma once

#include "books/BookMasterListing.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;
class QToolButton;

namespace core::ui {
class PageSwipe;
class SearchField;
} // namespace core::ui

namespace books {

// The books hub: "Groups" and "Personal", each the list of its books, with one search over the
// list in view (its view right from getModulePermissions). Only the page in view is kept: coming
// back to a tab loads its list again from the first page. Ctrl+G, Ctrl+P and Ctrl+Shift+S.
class BookListingFragment : public QWidget
{
    Q_OBJECT
public:
    explicit BookListingFragment(const QString &source, QWidget *parent = nullptr);

    // "Public" (Groups) or "Private" (Personal).
    const QString &tabName() const { return m_tabName; }
    // 0 for Groups, 1 for Personal.
    int currentPage() const;
    bool searchOpen() const { return m_searchOpen; }
    void navigateToGroup();
    void navigateToPersonal();
    void openSearch();

Q_SIGNALS:
    void openDrawerRequested();

private:
    void callGetModulePermissions();
    void changePage(int page);
    void showPage(int page);
    void showSearchControls();
    void cancelSearch();

    QString m_source;
    QString m_tabName = QStringLiteral("Public");
    core::Permissions m_booksRights; // the search shows once the books' view right is granted
    bool m_searchOpen = false;
    QPushButton *m_groups;
    QPushButton *m_personal;
    QToolButton *m_searchIcon;
    QPushButton *m_cancel;
    QWidget *m_rightPlace;
    QLabel *m_title;
    core::ui::SearchField *m_search;
    QWidget *m_pageHost;
    QPointer<BookMasterListing> m_current;
    core::ui::PageSwipe *m_swipe;
};

} // namespace books
