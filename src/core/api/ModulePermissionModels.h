#pragma once

#include "core/api/FormMap.h"
#include "core/api/Permissions.h"
#include "core/api/ResponseEnvelope.h"

#include <QJsonObject>
#include <QList>
#include <QString>

// getModulePermissions: the permission rows of the formula, rapier, general-machine multiple and
// books modules. The books listing obeys the books rows, the formula hub the search right of the
// other three.
namespace core {

struct GetModulePermissionRequestModel
{
    Session session;
    QString pushKey;
    QString option = QStringLiteral("getModulePermissions");
    // The name the form is printed under on the console: the books and the formula hub print it
    // apart.
    const char *printedName = "GetModulePermissionRequestModel  ";
    FormMap getMapData() const;
};

struct ModulePermissionReply : ResponseEnvelope
{
    QList<PermissionArrData> arrFormulaModulesPermission;
    QList<PermissionArrData> arrRapierModulesPermission;
    QList<PermissionArrData> arrGeneralmachinemultipleModulesPermission;
    QList<PermissionArrData> arrBooksModulesPermission;
    void fromMap(const QJsonObject &o);
    // The formula hub's search right: the last row of the last non-empty list of the formula,
    // rapier and general-machine multiple rows wins; all empty keep `search`.
    void applySearch(Permissions &search) const;
};

// The reply, printed on the console under `Name`.
template <const char *Name>
struct GetModulePermissionResponseModel : ModulePermissionReply
{
    static constexpr const char *modelName = Name;
};

} // namespace core
