#pragma once

#include "core/api/Constant.h"
#include "core/api/ResponseEnvelope.h"
#include "core/api/Road.h"
#include "core/ui/dialogs/NoInternetDialog.h"
#include "core/ui/lists/PagedList.h"
#include "core/ui/lists/PagedListView.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <string_view>
#include <type_traits>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace core::ui {

class ElidedLabel;
class SearchField;

// The frame of a picker or master list: a top bar (back arrow and title), the search bar, the
// list area (rows, the no-data text, the permission message), the floating Add button and the
// shared loader overlay. The screen that uses it keeps its rows and requests; the frame shows
// them by the rights, read through the listing's rule (Options::rights, core::Permissions::shown):
// by default nothing of the list area and no Add button until rights have arrived, rows only with
// the view right, the permission message when viewing is denied, the no-data text when a reply
// came with no rows and viewing is allowed, Add with the add and view rights.
// Add is the opener's: it shows only once the opener gave it a caption and a handler (setAdd),
// and a shortcut for Add goes through runAdd(), which asks the same right as the button.
// A row is a badge with the name's first letter, the name, and the edit and delete icons by the
// edit and delete rights. Object names: "row_<i>", "rowName_<i>", "edit_<i>", "delete_<i>" with
// i the row's index in the screen's rows, "back", "title", "noDataText", "permissionText",
// "addButton", "refreshIndicator", "searchButton", "cancelSearch".
//
// Choosers (the unit and khata type lists) use the options after `showAvatar`: a close icon
// ("close") in place of the back arrow, the list on the card's ground, no search bar, rows whatever the view right (the
// view right then only decides the no-data text), an Add button that needs no rights, and a round mark
// ("mark_<i>", property "marked") at the right of each row (or before its name), filled for the
// marked row.
//
// Pulling the list down from its top (a drag, or the wheel turned up at the top) starts the
// refresh: the indicator turns for the refresh pause, then refreshRequested(); a list without a
// refresh (Options::pullToRefresh) takes no pull.
//
// The end of the list (endReached) asks for more only while the last reply of requestPage() or
// requestList() held a whole page.
//
// The rows are items of a core::ui::PagedListView: only the rows in and near the shown part are
// built. A first page shows from the top; a later page is added under the rows shown, and rows
// set again (a tick, a deletion, other rights) keep the reader where they are.
//
// With Options::searchBehindIcon the search bar shows only while it is open: the top bar's search
// icon ("searchButton", shown while it is closed) and toggleSearch() open it, and its field takes
// the focus; toggleSearch() closes it again and leaves the text and the rows as they are.
// "Cancel" ("cancelSearch", shown while it is open) closes it, asks for the list as the clear icon
// does (with the loader), empties the field and ends its editing. The title hides while it is open.
//
// A screen whose list is one whole-list request (no paging) can leave the search bar and the
// refresh to the frame (Options::requests) and the reply to requestList(): it then keeps only
// its table of differences.
class PickerScreen : public QWidget
{
    Q_OBJECT
public:
    struct Options
    {
        QString title;
        bool titleCentred = false; // the title in the middle of the bar (else after the arrow)
        bool roundAdd = false;     // the round add button, the caption its tool tip (else the pill)
        // The bar of the area's other screens (core::ui::topBar's band, square corners) instead of the
        // lists' teal band with curved lower corners.
        bool areaBar = false;
        // The teal band's height as a share of the window's (0: as tall as what it holds).
        double barShare = 0.12;
        int searchDelayMs = 0;         // the search bar's pause (0: every edit searches)
        bool hideNamelessRows = false; // a row whose name is empty is not drawn (it still counts)
        bool showAvatar = true;
        bool semiBoldNames = false; // the rows' names in semi-bold type (else regular)
        bool closeIcon = false;     // "close" (backTapped) instead of the back arrow
        // The list stands on the ground of the dialog's card that holds the frame (else the page's).
        bool onCard = false;
        bool showSearch = true;
        bool showMark = false;         // the round mark of the marked row
        bool markBeforeName = false;   // the mark at the row's left, before the name (else at its right)
        bool searchBehindIcon = false; // the search bar behind the top bar's search icon
        // The back arrow, the rows, their icons, Add and the clear icon act on a single tap only;
        // a double tap on them does nothing.
        bool singleTaps = false;
        // Only the back arrow and the clear icon act on a single tap (implied by singleTaps).
        bool singleTapBackAndClear = false;
        // Opt-in: the frame turns the search bar and the pull-down refresh into listWanted():
        // a settled search with the loader and the typed text, the clear icon (it hides itself
        // and empties the field) and the refresh without the loader, with the texts below.
        // Where the clear icon leaves the keyboard focus: where it was, out of the search field,
        // or in it.
        enum class ClearFocus { Stays, Drops, InField };
        struct ListRequests
        {
            bool enabled = false;
            QString clearedSearch; // the search text the clear icon asks for
            bool clearShowsLoader = true;
            ClearFocus clearFocus = ClearFocus::Stays;
            QString refreshSearch; // the search text of the pull-down refresh
        } requests = {};
        bool tapEndsSearch = false;   // a tap outside the controls ends the search field's editing
        bool enterKeepsFocus = false; // Enter in the search field leaves it focused
        bool pullToRefresh = true;    // false: a pull (a drag or the wheel at the top) does nothing
        bool noDataOneLine = false;   // the no-data text on one line, cut with an ellipsis (else it wraps)
        // A row's own content in place of the badge and the name (a card of several lines, row
        // actions of its own); the row still takes the tap and carries the icons by the rights.
        std::function<QWidget *(int index, QWidget *parent)> rowContent = {};
        bool editIcons = true;   // the edit icon of a row by the edit right
        bool deleteIcons = true; // the delete icon of a row by the delete right
        RightsRule rights = {};  // what the list shows by each right, and before one came
    };

    explicit PickerScreen(const Options &options, QWidget *parent = nullptr);

    SearchField *searchField() const { return m_search; }
    // The top bar's row, for controls a screen adds at its right end.
    QHBoxLayout *topBarRow() const { return m_barRow; }
    // The list's column: the list stands alone in it; a screen may add widgets above or under it.
    QVBoxLayout *body() const { return m_body; }
    PagedListView *listView() const { return m_view; }

    // The rows' names, in order, and the line under each name (none when `details` is shorter).
    void setRows(const QStringList &names, const QStringList &details = {});
    void setRights(const Permissions &rights);
    const Permissions &rights() const { return m_rights; }
    void setReceived(bool received);
    void setNoDataMessage(const QString &text);
    void setPermissionMessage(const QString &text);

    // Add, opted in by the opener: the button reads `caption` and runs `handler`.
    void setAdd(const QString &caption, std::function<void()> handler);
    // A panel under the rows, inside the scrolling list, built by `make` (again whenever the
    // rows are laid out anew, and now).
    void setFooter(std::function<QWidget *()> make);
    // The caption of a plain Add button (the button carries the plus icon beside its caption).
    static QString plainAddCaption() { return QStringLiteral("Add"); }
    // What the list shows now by its rights.
    Shown shown() const;
    bool addShown() const;
    // The Add button and its shortcut: `open` runs only while the button shows, under the
    // guard of `screen` (the keyboard table's row) with `action`, one opening at a time.
    void runAdd(std::string_view screen, const QString &action, const std::function<void()> &open) const;
    int rowCount() const { return int(m_names.size()); }

    // The row whose mark is filled; -1 for none.
    void setMarked(int index);
    int marked() const { return m_marked; }

    // The pull-down refresh: after the refresh pause, refreshRequested().
    void refreshList();

    // With Options::searchBehindIcon: opens the search bar, or closes it keeping its text.
    void toggleSearch();
    bool searchOpen() const { return m_searchOpen; }

    // A list reply with status 1: the rights (the last permission row; none keeps the rights
    // held; a list read without rights takes none), the no-data text, the rows' names and the
    // received mark.
    void applyList(const QStringList &names, const QList<PermissionArrData> &permissions, const QString &message);
    // A list reply with status 0: the received mark, and the service's message in the
    // information dialog.
    void refuseList(const QString &message);

    // One whole-list request of `screen` (the search travels in `form`): the reply's `rows`
    // replace those of `list`, a reply to an older request is dropped, the frame shows the rows
    // by their `name` and then `onApplied` sees the reply. Without the loader the request only
    // hides it at its end. A failed request opens the error screen.
    template <class Reply, class Row>
    void requestList(QWidget *screen, PagedList<Row> &list, const FormMap &form, const QString &searchText,
                     bool showLoader, QString Row::*name, std::function<void(const Reply &)> onApplied = {});

    // One page of a paged list (`request` from list.reload() or list.nextPage()): page 0 replaces
    // the rows, a later page is appended, a reply to an older request is dropped, and every exit
    // that brings no rows (offline, a refused form, status 0 or 2, another status, a failure)
    // hands the page back, so it can be asked for again. The frame shows the rows by `name` (and
    // `detail` under it); `onApplied` then sees the reply.
    template <class Reply, class Row>
    void requestPage(QWidget *screen, PagedList<Row> &list, const typename PagedList<Row>::Request &request,
                     const FormMap &form, bool showLoader, QString Row::*name,
                     std::type_identity_t<QString Row::*> detail = nullptr,
                     std::function<void(const Reply &)> onApplied = {});

    // Takes the rows for which `gone` holds out of `list` (a record deleted on the service) and
    // shows those that stay.
    template <class Row, class Pred>
    void dropRows(PagedList<Row> &list, QString Row::*name, Pred gone)
    {
        list.rows().removeIf(gone);
        setRows(namesOf(list.rows(), name));
    }

    // What a row's tap, and a tap on its edit and delete icons, do, by the row's index.
    struct RowTaps
    {
        std::function<void(int)> row, edit, del;
        PickerScreen *frame = nullptr; // whose signals the taps are
    };

    template <class Row>
    static QStringList namesOf(const QList<Row> &rows, QString Row::*name)
    {
        QStringList names;
        names.reserve(rows.size());
        for (const Row &row : rows)
            names.append(row.*name);
        return names;
    }

Q_SIGNALS:
    void backTapped();
    // The list was scrolled to its very end (a list too short to scroll never reports it).
    void endReached();
    void rowTapped(int index);
    void editTapped(int index);
    void deleteTapped(int index);
    void refreshRequested();
    // The list was scrolled to its very end (a list longer than its area).
    void scrolledToEnd();
    // With Options::requests: the list is wanted with this search text.
    void listWanted(bool showLoader, const QString &searchText);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    enum class Placing {
        FromTop, // new rows, shown from the top of the list
        Keep,    // the rows built anew, the reader's place kept
        Append,  // rows added under those shown (built anew where the shown ones changed)
    };
    void showRows(const QStringList &names, const QStringList &details, Placing placing);
    void rebuildRows(Placing placing);
    QList<ListItem> rowItems(int from);
    void placeMessages();
    // The rights of a list reply's permission rows (the last one wins; none keeps those held),
    // where the list's replies bring its rights (RightsRule::fromReplies).
    void takeRights(const QList<PermissionArrData> &permissions);
    void closeSearch(bool cancel);
    void updateVisibility();

    Options m_options;
    SearchField *m_search;
    QHBoxLayout *m_barRow;
    QLabel *m_title;
    QToolButton *m_searchButton = nullptr;
    QPushButton *m_cancelSearch = nullptr;
    PagedListView *m_view;
    QVBoxLayout *m_body;
    ElidedLabel *m_noData;
    QLabel *m_permission;
    QPushButton *m_add;
    QString m_addCaption;
    std::function<void()> m_onAdd;
    std::function<QWidget *()> m_footer;
    QStringList m_names;
    QStringList m_details;
    Permissions m_rights;
    bool m_received = false;
    bool m_searchOpen = false;
    RowTaps m_rowTaps;
    // What the built rows show: the rows at all, and their edit and delete icons.
    bool m_rowsShown = false;
    bool m_editShown = false;
    bool m_deleteShown = false;
    int m_marked = -1;
    // A drag on the list: where it started (a pull only from the top of the list), and whether it
    // became a pull, so its release picks no row.
    std::optional<qreal> m_pullFrom;
    bool m_pulled = false;
};

template <class Reply, class Row>
void PickerScreen::requestList(QWidget *screen, PagedList<Row> &list, const FormMap &form, const QString &searchText,
                               bool showLoader, QString Row::*name, std::function<void(const Reply &)> onApplied)
{
    requestPage<Reply, Row>(screen, list, list.reload(searchText), form, showLoader, name, nullptr,
                            std::move(onApplied));
}

template <class Reply, class Row>
void PickerScreen::requestPage(QWidget *screen, PagedList<Row> &list, const typename PagedList<Row>::Request &request,
                               const FormMap &form, bool showLoader, QString Row::*name,
                               std::type_identity_t<QString Row::*> detail,
                               std::function<void(const Reply &)> onApplied)
{
    if (!form.ok())
        list.fail(request);
    Road<Reply> road;
    if (!showLoader)
        road.setLoading = withoutLoader();
    road.onSuccess = [this, &list, request, name, detail, onApplied](const Reply &m) {
        if (!list.apply(request, m.rows))
            return;
        m_view->setMoreExpected(list.hasMore());
        setNoDataMessage(m.message);
        takeRights(m.arrPermissions);
        showRows(namesOf(list.rows(), name), detail ? namesOf(list.rows(), detail) : QStringList(),
                 request.page == 0 ? Placing::FromTop : Placing::Append);
        setReceived(true);
        if (onApplied)
            onApplied(m);
    };
    road.onRefused = [this, &list, request](const Reply &m) {
        if (list.fail(request))
            refuseList(m.message);
    };
    road.onSessionEnded = [screen, &list, request](const Reply &) {
        list.fail(request);
        road::sessionEnded(screen);
    };
    road.onOtherStatus = [this, &list, request](const Reply &) {
        if (list.fail(request))
            setReceived(true);
    };
    road.onOffline = [screen, &list, request] {
        list.fail(request);
        ui::noInternetDialogNew(screen);
    };
    road.onError = [screen, &list, request](const FetchDataException &) {
        if (list.fail(request))
            road::showErrorScreen(screen);
    };
    send<Reply>(screen, Constant::usersEndpoint(), form, road);
}

} // namespace core::ui
