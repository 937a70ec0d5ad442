/*
 * Turns the text flags of permission rows into rights, and rights into what a listing shows.
 * shown() passes each right through the gate that the listing's rule sets for it, then adds the
 * conditions that tie one control to another.
 */
#include "core/api/Permissions.h"

#include "core/api/JsonReaders.h"

namespace core {

PermissionArrData PermissionArrData::fromMap(const QJsonObject &o)
{
    PermissionArrData p;
    p.addPermission = json::readText(o, QStringLiteral("add_permission"));
    p.editPermission = json::readText(o, QStringLiteral("edit_permission"));
    p.deletePermission = json::readText(o, QStringLiteral("delete_permission"));
    p.viewPermission = json::readText(o, QStringLiteral("view_permission"));
    return p;
}

Right rightOf(const QString &flag)
{
    // Empty text must be tested first, or a missing flag would count as a denial.
    if (flag.isEmpty())
        return Right::Unknown;
    return flag == QLatin1String("0") ? Right::Granted : Right::Denied;
}

namespace {

bool passes(Gate gate, Right right)
{
    switch (gate) {
    case Gate::Granted:
        return right == Right::Granted;
    case Gate::NotDenied:
        return right != Right::Denied;
    case Gate::Always:
        return true;
    }
    return false;
}

} // namespace

Shown Permissions::shown(const RightsRule &rule, bool received, bool empty) const
{
    Shown s;
    // Set before add and search, which both read it. With the default rule and no row received
    // yet, rows, add, edit and del are false, but search is true.
    s.rows = passes(rule.view, view());
    // Rows drawn whatever the right still show the no-data text only with viewing granted.
    const Gate viewing = rule.view == Gate::Always ? Gate::Granted : rule.view;
    s.noData = received && empty && (!rule.noDataNeedsView || passes(viewing, view()));
    // A denied view brings the message under every rule, even one whose rows are Always shown.
    s.permissionMessage = view() == Right::Denied || (rule.messageUntilGranted && view() == Right::Unknown);
    s.add = passes(rule.add, add()) && (s.rows || !rule.addNeedsView);
    s.search = s.rows || !rule.searchNeedsView;
    s.edit = passes(rule.edit, edit());
    s.del = passes(rule.del, del());
    return s;
}

} // namespace core
