#pragma once

#include <QString>

class QFrame;
class QHBoxLayout;
class QPushButton;
class QToolButton;
class QWidget;

namespace core::ui {
class SearchField;
} // namespace core::ui

namespace formula {

// The dark header of the Formula tab screens: the left icon, the title, the search icon or
// "Cancel" in one place, and the search field under them (hidden at first; at most 50 letters,
// digits and spaces). With `quick` the left icon is a back arrow that leaves a fresh dashboard as
// the only screen; else a menu icon that opens the drawer of the dashboard holding `owner`.
// Object names: "header", "backButton" or "menuButton", "title", "searchButton",
// "cancelSearch", "searchField".
struct ListingHeader
{
    QFrame *frame = nullptr;
    QHBoxLayout *row = nullptr; // the row of the icons and the title
    QToolButton *searchButton = nullptr;
    QPushButton *cancel = nullptr;
    core::ui::SearchField *search = nullptr;

    static ListingHeader build(QWidget *owner, const QString &title, bool quick, int searchDelayMs);
    // The search icon while the field is hidden, "Cancel" while it shows; neither without the right.
    void refresh(bool allowed) const;
    bool searchShown() const;
};

} // namespace formula
