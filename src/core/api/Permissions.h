#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

namespace core {

// One permission row as the reply carries it: for each of the four rights "0" (granted), "1"
// (denied) or "" (absent). A number 0 reads as "0".
struct PermissionArrData
{
    QString addPermission;
    QString editPermission;
    QString deletePermission;
    QString viewPermission;

    static PermissionArrData fromMap(const QJsonObject &o);
    bool canAdd() const { return addPermission == QLatin1String("0"); }
    bool canEdit() const { return editPermission == QLatin1String("0"); }
    bool canDelete() const { return deletePermission == QLatin1String("0"); }
    bool canView() const { return viewPermission == QLatin1String("0"); }
};

// A right as far as the replies told it: unknown until a row brings a value, then granted ("0")
// or denied (any other value).
enum class Right : quint8 { Unknown, Granted, Denied };
Right rightOf(const QString &flag);

// What a listing makes of one right: a control that shows only once the right is granted, one
// that shows unless the right is denied (so also while it is unknown), or one the right does not
// govern at all.
enum class Gate : quint8 { Granted, NotDenied, Always };

// A listing's own reading of its rights, written once beside the listing as its table row.
struct RightsRule
{
    Gate view = Gate::Granted; // the rows
    Gate add = Gate::Granted;
    Gate edit = Gate::Granted;
    Gate del = Gate::Granted;
    bool addNeedsView = true;         // Add also needs the rows shown
    bool searchNeedsView = false;     // the search control shows only with the rows
    bool noDataNeedsView = true;      // the no-data text also needs viewing (granted, where rows are Always)
    bool messageUntilGranted = false; // the permission message also while viewing is unknown
    // The list's replies bring its rights; a list read without rights leaves the permission rows
    // a reply happens to carry unread, so they show nothing and hide nothing.
    bool fromReplies = true;
};

// The rule of a list whose replies carry no rights: rows, the no-data text, search and Add
// (where the opener gives one) whatever comes, and no permission message; a permission row in
// such a reply is not read, so no right is ever granted and the edit and delete icons never show.
inline constexpr RightsRule kWithoutRights{
    .view = Gate::Always, .add = Gate::Always, .addNeedsView = false, .noDataNeedsView = false, .fromReplies = false};

// What a listing shows by its rights: every control and the shortcut that stands for it ask here.
struct Shown
{
    bool rows = false;
    bool noData = false;            // a reply came and brought no rows
    bool permissionMessage = false; // viewing is denied
    bool add = false;
    bool search = false;
    bool edit = false;
    bool del = false;
};

// The rights a listing keeps: the last row of a reply's permission rows wins; an empty list keeps
// the rights already held.
struct Permissions
{
    PermissionArrData row;
    bool known = false; // a permission row has come

    void apply(const QList<PermissionArrData> &rows)
    {
        if (!rows.isEmpty()) {
            row = rows.last();
            known = true;
        }
    }

    Right view() const { return known ? rightOf(row.viewPermission) : Right::Unknown; }
    Right add() const { return known ? rightOf(row.addPermission) : Right::Unknown; }
    Right edit() const { return known ? rightOf(row.editPermission) : Right::Unknown; }
    Right del() const { return known ? rightOf(row.deletePermission) : Right::Unknown; }

    // The one place that decides what a listing shows: `received` once any list reply came,
    // `empty` while it holds no rows.
    Shown shown(const RightsRule &rule, bool received = false, bool empty = false) const;
};

} // namespace core
