/*
 * Checks that the user and role request models put together the forms they are expected to send. A
 * struct derived from each model declares its own getMapData, which spells out the expected form
 * on FormBuilder, starting from optionFirst or memberHead. sameForms_data fills one model per row
 * with recognisable values and pairs it with its reference type; sameForms then runs the stored
 * check and fails with the difference it returns. Field order counts, so the chains below must not
 * be rearranged for neatness. A new model needs both a reference struct and a row.
 */
#include "users/UserModels.h"
#include "support/FormCompare.h"

#include "core/api/FormKeys.h"

#include <QtTest>

using namespace users;
using core::FormBuilder;
using core::FormMap;

// Every request form of the area against the same form built field by field with the builder:
// the same keys, order, values, refusals and console print, with each field emptied in turn.
namespace {

using namespace core::formKeys;
using K = core::SessionKey;

// Most operations here: the option, then the session fields in the order given, then the
// fields that follow them.
FormBuilder optionFirst(const QString &model, const QString &option, const core::Session &s,
                        std::initializer_list<K> keys)
{
    FormBuilder b(model);
    // The option goes in before the session keys, so it is the first field, and whatever a caller
    // chains on afterwards lands behind the session block. The order of the keys differs between
    // operations, which is why callers spell the list out instead of sharing one.
    b.required(kOption, option).session(s, keys);
    return b;
}

// The head both member forms send: four session fields, then the option fifth.
FormBuilder memberHead(const QString &model, const QString &option, const core::Session &s, const MemberFields &m)
{
    // Member forms cannot start from optionFirst, because here the option follows four session
    // fields. With company, mobile and version behind it, latitude is ninth and firstName
    // eleventh, and callers append from the twelfth place on.
    FormBuilder b(model);
    b.session(s, {K::DeviceType, K::DeviceId, K::SessionToken, K::UserId})
        .required(kOption, option)
        .session(s, {K::CompanyId})
        .required(QStringLiteral("mobile"), m.mobile)
        .session(s, {K::AppVersion})
        // A member can be added or changed where no location was stored: both go out empty.
        .add(QStringLiteral("latitude"), m.latitude)
        .add(QStringLiteral("longitude"), m.longitude)
        .required(QStringLiteral("firstName"), m.firstName);
    return b;
}

// The reference inherits the model's data and adds none, so it is built from the same values as
// the model. A call on this type reaches the getMapData written here, not an inherited one. The
// other Ref structs of this file follow the same pattern.
struct RefGetUserListingRequestModel : GetUserListingRequestModel
{
    core::FormMap getMapData() const
    {
        // This form has no text of its own: the option and seven session fields make eight, with
        // the unit last.
        return optionFirst(
                   QStringLiteral("GetUserListingRequestModel"), QStringLiteral("getUsersListing"), session,
                   {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::CompanyId, K::AppVersion, K::UnitId})
            .build();
    }
};

// teamMemberId stands between the company and the unit, eighth of nine fields, so the unit needs a
// second session call. AppVersion comes before CompanyId here, the reverse of the listing form.
struct RefDeleteUserRequestModel : DeleteUserRequestModel
{
    core::FormMap getMapData() const
    {
        return optionFirst(QStringLiteral("DeleteUserRequestModel"), QStringLiteral("deleteTeamUser"), session,
                           {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::AppVersion, K::CompanyId})
            .required(QStringLiteral("teamMemberId"), teamMemberId)
            .session(session, {K::UnitId})
            .build();
    }
};

// After the eleven fields of the shared head come role_id, lastName and the unit. The last name
// goes in with add and may be empty, while an empty role_id refuses the form.
struct RefAddUserRequestModel : AddUserRequestModel
{
    core::FormMap getMapData() const
    {
        return memberHead(QStringLiteral("AddUserRequestModel"), QStringLiteral("addUser"), session, member)
            .required(QStringLiteral("role_id"), member.roleId)
            .add(QStringLiteral("lastName"), member.lastName)
            .session(session, {K::UnitId})
            .build();
    }
};

// Carries the member fields of the add form in another order: lastName is twelfth, teamMemberId
// thirteenth and role_id fourteenth, where the add form has role_id twelfth. That is why
// memberHead stops at firstName and leaves the tail to its callers.
struct RefEditUserRequestModel : EditUserRequestModel
{
    core::FormMap getMapData() const
    {
        return memberHead(QStringLiteral("EditUserRequestModel"), QStringLiteral("editUser"), session, member)
            .add(QStringLiteral("lastName"), member.lastName)
            .required(QStringLiteral("teamMemberId"), teamMemberId)
            .required(QStringLiteral("role_id"), member.roleId)
            .session(session, {K::UnitId})
            .build();
    }
};

// The session order is that of the user listing; the model name and the option tell the two forms
// apart.
struct RefGetUserRolesRequestModel : GetUserRolesRequestModel
{
    core::FormMap getMapData() const
    {
        return optionFirst(
                   QStringLiteral("GetUserRolesRequestModel"), QStringLiteral("getUserRoles"), session,
                   {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::CompanyId, K::AppVersion, K::UnitId})
            .build();
    }
};

// AppVersion comes third among the session keys, ahead of the user and the token, and the company
// follows mobile as the last of eight fields. No unit is sent, unlike in the other forms of this
// file.
struct RefTransferOTPRequestModel : TransferOTPRequestModel
{
    core::FormMap getMapData() const
    {
        return optionFirst(QStringLiteral("TransferOTPRequestModel"), QStringLiteral("transferUserOTP"), session,
                           {K::DeviceType, K::DeviceId, K::AppVersion, K::UserId, K::SessionToken})
            .required(QStringLiteral("mobile"), mobile)
            .session(session, {K::CompanyId})
            .build();
    }
};

// The first eight fields are laid out as in the transfer form above; otp, the names, the role and
// the unit follow. The names go under first_name and last_name, not the firstName and lastName of
// the member forms, and the last name is required here.
struct RefValidateAndTransferOTPRequestModel : ValidateAndTransferOTPRequestModel
{
    core::FormMap getMapData() const
    {
        return optionFirst(QStringLiteral("ValidateAndTransferOTPRequestModel"),
                           QStringLiteral("validateOTPAndTransfer"), session,
                           {K::DeviceType, K::DeviceId, K::AppVersion, K::UserId, K::SessionToken})
            .required(QStringLiteral("mobile"), mobile)
            .session(session, {K::CompanyId})
            .required(QStringLiteral("otp"), otp)
            .required(QStringLiteral("first_name"), firstName)
            .required(QStringLiteral("last_name"), lastName)
            .required(QStringLiteral("role_id"), roleId)
            .session(session, {K::UnitId})
            .build();
    }
};

// Shares its session order with the listing and user roles forms, so a wrong option would be the
// easiest slip to make when copying between them.
struct RefGetAllRolesRequestModel : GetAllRolesRequestModel
{
    core::FormMap getMapData() const
    {
        return optionFirst(
                   QStringLiteral("GetAllRolesRequestModel"), QStringLiteral("getAllRoles"), session,
                   {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::CompanyId, K::AppVersion, K::UnitId})
            .build();
    }
};

// Laid out like the user delete, with role_id in the eighth place where that form has
// teamMemberId.
struct RefDeleteRoleRequestModel : DeleteRoleRequestModel
{
    core::FormMap getMapData() const
    {
        return optionFirst(QStringLiteral("DeleteRoleRequestModel"), QStringLiteral("deleteRole"), session,
                           {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::AppVersion, K::CompanyId})
            .required(QStringLiteral("role_id"), roleId)
            .session(session, {K::UnitId})
            .build();
    }
};

// UserId leads the session fields, ahead of the device pair, so the list cannot be copied from the
// forms that start with DeviceType. No role or permission text goes along.
struct RefUpdateRolesPermissionsForSuperAdminRequestModel : UpdateRolesPermissionsForSuperAdminRequestModel
{
    core::FormMap getMapData() const
    {
        return optionFirst(
                   QStringLiteral("UpdateRolesPermissionsForSuperAdminRequestModel"),
                   QStringLiteral("updateRolesPermissionsForSuperAdmin"), session,
                   {K::UserId, K::DeviceType, K::DeviceId, K::SessionToken, K::AppVersion, K::CompanyId, K::UnitId})
            .build();
    }
};

// role_name splits the session block after the token: it is sixth, and company, version and unit
// take places seven to nine.
struct RefCreateRoleRequestModel : CreateRoleRequestModel
{
    core::FormMap getMapData() const
    {
        return optionFirst(QStringLiteral("CreateRoleRequestModel"), QStringLiteral("createRole"), session,
                           {K::UserId, K::DeviceType, K::DeviceId, K::SessionToken})
            .required(QStringLiteral("role_name"), roleName)
            .session(session, {K::CompanyId, K::AppVersion, K::UnitId})
            .build();
    }
};

// Both role texts are required, the name first: role_name is eighth, role_id ninth, and the unit
// closes the form as tenth.
struct RefUpdateRolesRequestModel : UpdateRolesRequestModel
{
    core::FormMap getMapData() const
    {
        return optionFirst(QStringLiteral("UpdateRolesRequestModel"), QStringLiteral("updateRole"), session,
                           {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::AppVersion, K::CompanyId})
            .required(QStringLiteral("role_name"), roleName)
            .required(QStringLiteral("role_id"), roleId)
            .session(session, {K::UnitId})
            .build();
    }
};

// Field for field the layout of the role delete; the model name and the option differ.
struct RefGetAllModulesPermissionsRequestModel : GetAllModulesPermissionsRequestModel
{
    core::FormMap getMapData() const
    {
        return optionFirst(QStringLiteral("GetAllModulesPermissionsRequestModel"),
                           QStringLiteral("getAllModulesWithPermissions"), session,
                           {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::AppVersion, K::CompanyId})
            .required(QStringLiteral("role_id"), roleId)
            .session(session, {K::UnitId})
            .build();
    }
};

// permissions goes out as the single text the model holds, right after role_id; the reference
// neither parses nor reformats it. Left empty, it refuses the form.
struct RefUpdateRolesPermissionsRequestModel : UpdateRolesPermissionsRequestModel
{
    core::FormMap getMapData() const
    {
        return optionFirst(QStringLiteral("UpdateRolesPermissionsRequestModel"),
                           QStringLiteral("updateRolesPermissions"), session,
                           {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::AppVersion, K::CompanyId})
            .required(QStringLiteral("role_id"), roleId)
            .required(QStringLiteral("permissions"), permissions)
            .session(session, {K::UnitId})
            .build();
    }
};

} // namespace

// Qt Test pairs the slots by name: sameForms_data builds the table, then sameForms runs once for
// each row. Renaming one without the other would cut the test off from its data.
class tst_UserForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Inside the class the plain name sameForms would find the test slot, so the using declaration
    // brings the template of that name into this scope. Each row has its own block, which lets M
    // and m be reused.
    void sameForms_data()
    {
        using testsupport::sameForms;
        // A cell holds a check that can be called later, not a finished form. The column name has
        // to match the variable in QFETCH.
        QTest::addColumn<testsupport::FormCheck>("check");
        const core::Session s = testsupport::distinctSession();
        {
            using M = GetUserListingRequestModel;
            M m;
            m.session = s;
            // The optional second argument names the model's own fields to be emptied in turn;
            // this model has none, so it is left out.
            QTest::newRow("GetUserListingRequestModel") << sameForms<RefGetUserListingRequestModel>(m);
        }
        {
            using M = DeleteUserRequestModel;
            M m;
            m.session = s;
            // Own values are a short prefix and a number that runs from 1 to 27 through the table,
            // so no two fields hold the same text. In the role update, roleName and roleId get "
            // rol23 " and " rol24 ", which lets a swap of the two show. The reference forms hand
            // the blanks at both ends to the builder untouched.
            m.teamMemberId = QStringLiteral(" tea1 ");
            QTest::newRow("DeleteUserRequestModel") << sameForms<RefDeleteUserRequestModel>(m, {&M::teamMemberId});
        }
        {
            using M = AddUserRequestModel;
            M m;
            m.session = s;
            m.member.mobile = QStringLiteral(" mob2 ");
            m.member.latitude = QStringLiteral(" lat3 ");
            m.member.longitude = QStringLiteral(" lon4 ");
            m.member.firstName = QStringLiteral(" fir5 ");
            m.member.lastName = QStringLiteral(" las6 ");
            m.member.roleId = QStringLiteral(" rol7 ");
            // The member texts sit one level down, and a single pointer to member cannot reach
            // into a nested struct. Each entry is therefore a pair: first the member, then the
            // field inside MemberFields.
            QTest::newRow("AddUserRequestModel")
                << sameForms<RefAddUserRequestModel>(m,
                                                     {{&M::member, &MemberFields::mobile},
                                                      {&M::member, &MemberFields::latitude},
                                                      {&M::member, &MemberFields::longitude},
                                                      {&M::member, &MemberFields::firstName},
                                                      {&M::member, &MemberFields::lastName},
                                                      {&M::member, &MemberFields::roleId}});
        }
        {
            using M = EditUserRequestModel;
            M m;
            m.session = s;
            m.member.mobile = QStringLiteral(" mob8 ");
            m.member.latitude = QStringLiteral(" lat9 ");
            m.member.longitude = QStringLiteral(" lon10 ");
            m.member.firstName = QStringLiteral(" fir11 ");
            m.member.lastName = QStringLiteral(" las12 ");
            m.member.roleId = QStringLiteral(" rol13 ");
            m.teamMemberId = QStringLiteral(" tea14 ");
            // The list mixes both kinds of entry: pairs for the texts inside member, and a plain
            // pointer for teamMemberId, which lies directly on the model.
            QTest::newRow("EditUserRequestModel")
                << sameForms<RefEditUserRequestModel>(m,
                                                      {{&M::member, &MemberFields::mobile},
                                                       {&M::member, &MemberFields::latitude},
                                                       {&M::member, &MemberFields::longitude},
                                                       {&M::member, &MemberFields::firstName},
                                                       {&M::member, &MemberFields::lastName},
                                                       {&M::member, &MemberFields::roleId},
                                                       &M::teamMemberId});
        }
        {
            using M = GetUserRolesRequestModel;
            M m;
            m.session = s;
            QTest::newRow("GetUserRolesRequestModel") << sameForms<RefGetUserRolesRequestModel>(m);
        }
        {
            using M = TransferOTPRequestModel;
            M m;
            m.session = s;
            m.mobile = QStringLiteral(" mob15 ");
            QTest::newRow("TransferOTPRequestModel") << sameForms<RefTransferOTPRequestModel>(m, {&M::mobile});
        }
        {
            using M = ValidateAndTransferOTPRequestModel;
            M m;
            m.session = s;
            m.mobile = QStringLiteral(" mob16 ");
            m.otp = QStringLiteral(" otp17 ");
            m.firstName = QStringLiteral(" fir18 ");
            m.lastName = QStringLiteral(" las19 ");
            m.roleId = QStringLiteral(" rol20 ");
            // All five texts are required in the reference, so emptying any one of them turns the
            // expected outcome into a refusal.
            QTest::newRow("ValidateAndTransferOTPRequestModel") << sameForms<RefValidateAndTransferOTPRequestModel>(
                m, {&M::mobile, &M::otp, &M::firstName, &M::lastName, &M::roleId});
        }
        {
            using M = GetAllRolesRequestModel;
            M m;
            m.session = s;
            QTest::newRow("GetAllRolesRequestModel") << sameForms<RefGetAllRolesRequestModel>(m);
        }
        {
            using M = DeleteRoleRequestModel;
            M m;
            m.session = s;
            m.roleId = QStringLiteral(" rol21 ");
            QTest::newRow("DeleteRoleRequestModel") << sameForms<RefDeleteRoleRequestModel>(m, {&M::roleId});
        }
        {
            using M = UpdateRolesPermissionsForSuperAdminRequestModel;
            M m;
            m.session = s;
            QTest::newRow("UpdateRolesPermissionsForSuperAdminRequestModel")
                << sameForms<RefUpdateRolesPermissionsForSuperAdminRequestModel>(m);
        }
        {
            using M = CreateRoleRequestModel;
            M m;
            m.session = s;
            m.roleName = QStringLiteral(" rol22 ");
            QTest::newRow("CreateRoleRequestModel") << sameForms<RefCreateRoleRequestModel>(m, {&M::roleName});
        }
        {
            using M = UpdateRolesRequestModel;
            M m;
            m.session = s;
            m.roleName = QStringLiteral(" rol23 ");
            m.roleId = QStringLiteral(" rol24 ");
            QTest::newRow("UpdateRolesRequestModel")
                << sameForms<RefUpdateRolesRequestModel>(m, {&M::roleName, &M::roleId});
        }
        {
            using M = GetAllModulesPermissionsRequestModel;
            M m;
            m.session = s;
            m.roleId = QStringLiteral(" rol25 ");
            QTest::newRow("GetAllModulesPermissionsRequestModel")
                << sameForms<RefGetAllModulesPermissionsRequestModel>(m, {&M::roleId});
        }
        {
            using M = UpdateRolesPermissionsRequestModel;
            M m;
            m.session = s;
            m.roleId = QStringLiteral(" rol26 ");
            m.permissions = QStringLiteral(" per27 ");
            QTest::newRow("UpdateRolesPermissionsRequestModel")
                << sameForms<RefUpdateRolesPermissionsRequestModel>(m, {&M::roleId, &M::permissions});
        }
    }
    void sameForms()
    {
        QFETCH(testsupport::FormCheck, check);
        // The check is called here and not while the table is built, so a mismatch is reported
        // under the name of its row. An empty text means that the forms agree.
        const QString difference = check();
        // A failure leaves the slot at once, but the remaining rows still run.
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

// Runs the class under a QCoreApplication, without a GUI. The moc include has to follow because
// the Q_OBJECT class is declared in a .cpp file, and its meta-object code must be compiled
// together with that declaration.
QTEST_GUILESS_MAIN(tst_UserForms)
#include "tst_UserForms.moc"
