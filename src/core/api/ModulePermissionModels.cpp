/*
 * Builds the request for module permissions and reads the reply's four lists of permission rows.
 * applySearch() then feeds three of them to one Permissions object.
 */
#include "core/api/ModulePermissionModels.h"

#include "core/api/FormKeys.h"
#include "core/api/JsonReaders.h"
#include "core/api/ReplyRows.h"

namespace core {

FormMap GetModulePermissionRequestModel::getMapData() const
{
    using K = SessionKey;
    FormBuilder form(QString::fromLatin1(printedName));
    // The option goes in through add(), so an empty one does not refuse the form, while the other
    // fields do. The session fields are split in two calls because unit_id is sent after pushKey.
    return form.add(formKeys::kOption, option)
        .session(session, {K::UserId, K::DeviceType, K::DeviceId, K::SessionToken, K::CompanyId})
        .required(QStringLiteral("pushKey"), pushKey)
        .session(session, {K::UnitId})
        .build();
}

void ModulePermissionReply::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    const auto rows = [&o](const char *key) {
        return readRows<PermissionArrData>(json::readObjects(o, QString::fromLatin1(key)));
    };
    arrFormulaModulesPermission = rows("arrFormulaModulesPermission");
    arrRapierModulesPermission = rows("arrRapierModulesPermission");
    arrGeneralmachinemultipleModulesPermission = rows("arrGeneralmachinemultipleModulesPermission");
    arrBooksModulesPermission = rows("arrBooksModulesPermission");
}

void ModulePermissionReply::applySearch(Permissions &search) const
{
    // The order of the lists decides the result, since apply() replaces the whole row and merges
    // nothing.
    for (const QList<PermissionArrData> *list :
         {&arrFormulaModulesPermission, &arrRapierModulesPermission, &arrGeneralmachinemultipleModulesPermission})
        search.apply(*list);
}

} // namespace core
