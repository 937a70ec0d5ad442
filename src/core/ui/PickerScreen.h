#pragma once

#include "core/api/ResponseEnvelope.h"

#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace core {

class SearchField;

// The frame of a picker or master list: a top bar (back arrow and title), the search bar, the
// list area (rows, the no-data text, the permission message), the floating Add button and the
// shared loader overlay. The screen that uses it keeps its rows and requests; the frame shows
// them by the rights:
//  - nothing of the list area and no Add button until rights have arrived;
//  - rows only with the view right; the permission message when viewing is denied;
//  - the no-data text when a reply came, there are no rows and viewing is allowed;
//  - Add with the add and view rights (a shortcut for Add must ask addShown()).
// A row is a badge with the name's first letter, the name, and the edit and delete icons by the
// edit and delete rights. Object names: "row_<i>", "rowName_<i>", "edit_<i>", "delete_<i>" with
// i the row's index in the screen's rows, "back", "title", "noDataText", "permissionText",
// "addButton".
//
// Choosers (the unit and khata type lists) use the options after `showAvatar`: a close icon
// ("close") in place of the back arrow, no search bar, rows whatever the view right (the view
// right then only decides the no-data text), an Add button that needs no rights, and a round mark
// ("mark_<i>", property "marked") at the right of each row, filled for the marked row.
class PickerScreen : public QWidget
{
    Q_OBJECT
public:
    struct Options {
        QString title;
        int searchDelayMs = 0;       // the search bar's pause (0: every edit searches)
        bool hideNamelessRows = false; // a row whose name is empty is not drawn (it still counts)
        bool showAvatar = true;
        bool closeIcon = false;           // "close" (backTapped) instead of the back arrow
        bool showSearch = true;
        bool rowsWithoutViewRight = false; // rows are drawn whatever the view right
        bool addWithoutRights = false;     // the Add button is always shown
        bool showMark = false;             // the round mark of the marked row
    };

    explicit PickerScreen(const Options &options, QWidget *parent = nullptr);

    SearchField *searchField() const { return m_search; }
    QVBoxLayout *body() const { return m_body; }

    // The rows' names, in order.
    void setRows(const QStringList &names);
    void setRights(const Permissions &rights);
    const Permissions &rights() const { return m_rights; }
    void setReceived(bool received);
    void setNoDataMessage(const QString &text);
    void setPermissionMessage(const QString &text);

    bool addShown() const;
    int rowCount() const { return int(m_names.size()); }

    // The row whose mark is filled; -1 for none.
    void setMarked(int index);
    int marked() const { return m_marked; }

    // The pull-down refresh: after the refresh pause, refreshRequested().
    void refreshList();

Q_SIGNALS:
    void backTapped();
    void rowTapped(int index);
    void editTapped(int index);
    void deleteTapped(int index);
    void addTapped();
    void refreshRequested();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuildRows();
    void updateVisibility();

    Options m_options;
    SearchField *m_search;
    QScrollArea *m_scroll;
    QWidget *m_rowsBox;
    QVBoxLayout *m_rowsLayout;
    QVBoxLayout *m_body;
    QLabel *m_noData;
    QLabel *m_permission;
    QPushButton *m_add;
    QStringList m_names;
    Permissions m_rights;
    bool m_received = false;
    bool m_refreshing = false;
    int m_marked = -1;
};

} // namespace core
