#pragma once

#include "core/api/Permissions.h"
#include "formula/ListingHeader.h"

#include <QPointer>
#include <QWidget>

class QPushButton;
class QStackedWidget;

namespace core::ui {
class PageSwipe;
} // namespace core::ui

namespace formula {

// The Formula tab of a unit that is not a warping unit: the four formula listings as pages
// ("General Machine", "Multiple Yarn Machine", "Rapier", "Warping") under one header with the
// title "Formula" and one search, which goes to the listing of the page in view. A page's
// listing exists only while its page is shown and loads its first page each time it comes.
// `startMark` "Menu" starts on the Warping page; `originMark` "Quick" gives a back arrow that
// leaves a fresh dashboard, else a menu icon that opens the dashboard's drawer.
// Object names: "MainListingActivity", "menuButton" or "backButton", "title", "searchButton",
// "cancelSearch", "searchField" (core::ui::SearchField), "tab_0" to "tab_3", "pages".
class MainListingActivity : public QWidget
{
    Q_OBJECT
public:
    static constexpr int searchDelayMs = 300;

    MainListingActivity(const QString &startMark = QString(), const QString &originMark = QString(),
                        QWidget *parent = nullptr);

    int currentPage() const { return m_page; }
    // "Single", "Multiple", "RapierFragment" or "WarpingFragment".
    QString currentMark() const;
    QWidget *currentListing() const { return m_listing; }
    bool isSearchShown() const;

    void navigateToGeneral() { changePage(0); }
    void navigateToMultiple() { changePage(1); }
    void navigateToRapier() { changePage(2); }
    void navigateToWarping() { changePage(3); }
    void navigateToSearch();
    void cancelSearch();
    void changePage(int index);
    // A swipe across the pages: one page on (+1) or back (-1).
    void swipe(int direction);

private:
    void onPageChanged(int index);
    void runSearch(const QString &text);
    void callGetModulePermissions();
    void initializeData();
    void refreshHeader();

    ListingHeader m_header;
    QList<QPushButton *> m_tabs;
    QStackedWidget *m_pages;
    QPointer<QWidget> m_listing;
    core::Permissions m_searchRights; // the search shows once its view right is granted
    int m_page = -1;
    core::ui::PageSwipe *m_swipe = nullptr;
};

} // namespace formula
