// The gallery's team screens: the members, the member forms and their dialogs, the roles and
// their permissions. How to add a line: see tools/gallery/core.cpp.

#include "Gallery.h"

#include "core/nav/Navigator.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/pages/PlaceholderPage.h"
#include "support/AppFixture.h"
#include "users/ChooseRoleDialog.h"
#include "users/CreateRolesDialog.h"
#include "users/MainUserManagementListingActivity.h"
#include "users/MemberForm.h"
#include "users/RolesMainActivity.h"
#include "users/RolesPermissionScreen.h"
#include "users/TransferUserDialogs.h"
#include "users/UserModels.h"

namespace {

using gallery::Stage;

// The member listing pushed over the dashboard, and `form` over it.
users::MemberForm *memberForm(Stage &s,
                              std::function<users::MemberForm *(users::MainUserManagementListingActivity *)> make)
{
    // The listing is made first because `make` takes it as its argument: both member forms are
    // constructed with a pointer to the listing they lie over.
    auto *listing = new users::MainUserManagementListingActivity;
    s.pushed(listing);
    users::MemberForm *form = make(listing);
    // The form goes on through the fixture's navigator, after the listing, so the listing is the
    // page beneath it.
    s.fixture().nav()->push(form);
    // Settling before the return means a caller can put a dialog on the form straight away.
    s.settle();
    return form;
}

// Two entries use this: one shows the form as it stands and drops the pointer, the other keeps the
// pointer to open the role dialog over it.
users::MemberForm *addForm(Stage &s)
{
    return memberForm(s, [](auto *listing) { return new users::CreateUserManagementActivity(listing); });
}

// Both transfer dialogs are given this same member. It is defined ahead of `area`, and the entries
// read it only when they run.
const users::TransferMember kMember{QStringLiteral("9876543210"), QStringLiteral("Ramesh"), QStringLiteral("Patel"),
                                    QStringLiteral("3")};

// Each entry pairs a name with a function that is handed the stage. Nothing is built while the
// table is: a screen and its listing are created when the entry's function is called, afresh at
// each call.
const gallery::Area area(
    "users",
    {
        {"MainUserManagementListingActivity", [](Stage &s) { s.pushed(new users::MainUserManagementListingActivity); }},
        {"CreateUserManagementActivity", [](Stage &s) { addForm(s); }},
        {"EditUserActivity",
         [](Stage &s) {
             memberForm(s, [](auto *listing) {
                 // The saved member comes from a sample reply, turned into the row type that the
                 // edit form's constructor takes.
                 const auto row = users::GetUserListingArrData::fromMap(
                     gallery::sampleRow(QStringLiteral("users/getUsersListing.json")));
                 return new users::EditUserActivity(listing, row, QStringLiteral("0"));
             });
         }},
        {"ChooseRoleDialog",
         [](Stage &s) {
             users::MemberForm *form = addForm(s);
             core::ui::showSafeDialog(form, new users::ChooseRoleDialog(form), false);
             // addForm settled before the dialog existed, so the stage has to settle once more
             // with the dialog up.
             s.settle();
         }},
        {"TransferUserDialog",
         [](Stage &s) {
             // A placeholder page stands in for the member form under the dialog, so no listing or
             // form is needed here.
             s.dialog(new core::ui::PlaceholderPage(QStringLiteral("Add Member")),
                      new users::TransferUserDialog(
                          QStringLiteral("This member is in another company. Transfer the member here?"), kMember, {}),
                      false);
         }},
        {"TransferUserOtpDialog",
         [](Stage &s) {
             s.dialog(new core::ui::PlaceholderPage(QStringLiteral("Add Member")),
                      new users::TransferUserOtpDialog(kMember, {}), false);
         }},
        {"RolesMainActivity", [](Stage &s) { s.pushed(new users::RolesMainActivity); }},
        {"CreateRolesDialog Create",
         [](Stage &s) {
             s.dialog(new core::ui::PlaceholderPage(QStringLiteral("Roles")), new users::CreateRolesDialog, false);
         }},
        {"CreateRolesDialog Edit",
         [](Stage &s) {
             // The same dialog as in the Create entry, but built from a role's id and name, which
             // is what sets the two entries apart.
             s.dialog(new core::ui::PlaceholderPage(QStringLiteral("Roles")),
                      new users::CreateRolesDialog({QStringLiteral("3"), QStringLiteral("Manager")}), false);
         }},
        {"RolesPermissionScreen",
         [](Stage &s) { s.pushed(new users::RolesPermissionScreen(QStringLiteral("3"), QStringLiteral("Manager"))); }},
    });

} // namespace
