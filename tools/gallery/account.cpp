// The gallery's account screens. How to add a line: see tools/gallery/core.cpp.

#include "Gallery.h"

#include "account/AddUnitsDialog.h"
#include "core/nav/CompanyProfileInterface.h"
#include "account/CompanyProfileMainActivity.h"
#include "core/prefs/AppPreferences.h"
#include "account/FormField.h"
#include "account/FullViewImageActivity.h"
#include "core/platform/ImagePickerDialog.h"
#include "core/platform/ImagePickerDialogInterface.h"
#include "core/platform/ImagePickerHandler.h"
#include "account/KhataTypeListingDialog.h"
#include "account/LoginOtpActivity.h"
#include "account/LoginPage.h"
#include "account/MasterDataCountryStateDialog.h"
#include "account/NotificationActivity.h"
#include "account/SelectUnitKhataActivity.h"
#include "account/SettingsActivity.h"
#include "account/SignUpPage.h"
#include "account/UnitsListingDialog.h"
#include "account/UpdateInformationActivity.h"
#include "account/ValidOtpActivity.h"
#include "core/ui/pages/PlaceholderPage.h"
#include "core/nav/Navigator.h"
#include "support/AppFixture.h"
#include "support/SampleReply.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QTest>

namespace {

using gallery::Stage;

// The opener the account pickers call back: it keeps nothing.
class Opener : public core::ui::PlaceholderPage,
               public core::CompanyProfileInterface,
               public account::KhataTypeListingDialogInterface,
               public account::MasterDataCountryStateDialogInterface,
               public core::ImagePickerDialogInterface
{
public:
    // Serves two roles at once: as a page it can be the route under a pop-up, and as the
    // implementer of four interfaces it can be handed to a picker as its callback target.
    Opener()
        : core::ui::PlaceholderPage(QStringLiteral("Dashboard"))
    {}
    // These overrides drop their arguments, so a choice that a picker reports back changes nothing
    // in the picture.
    void updateProfileImage(const QString &) override {}
    void selectKhataType(const QString &, const QString &) override {}
    void selectedValues(const QString &, const QString &) override {}
    void userImage(const QString &) override {}
};

// The unit forms with the khata type of the longest name chosen, as the picker hands it over.
void chooseLongestKhataType(account::UnitForm *form)
{
    // Starts as an empty object, whose missing name reads as a string of size 0, so the first row
    // with a name that is not empty replaces it.
    QJsonObject longest;
    // The chain ends in an array returned by value, which keeps its own data, so the loop does not
    // depend on the temporary reply. A reply without "arrData" gives an empty array and no pass.
    for (const QJsonValue &row : testsupport::sampleReply(QStringLiteral("users/getKhataTypes.json"), QString())
                                     .value(QStringLiteral("arrData"))
                                     .toArray()) {
        // The comparison is strict, so the first of equally long names stays: with names of 4, 9
        // and 9 characters the second row is kept.
        if (row.toObject().value(QStringLiteral("name")).toString().size() >
            longest.value(QStringLiteral("name")).toString().size())
            longest = row.toObject();
    }
    // A null form is skipped. When no row was found, the id and the name passed on are both empty
    // strings.
    if (form)
        form->selectKhataType(longest.value(QStringLiteral("id")).toString(),
                              longest.value(QStringLiteral("name")).toString());
}

// A static object, so the table is registered before main runs, when there is no QApplication yet.
// The lambdas must therefore create their widgets when they are called; a widget built in the
// table itself would abort the program.
const gallery::Area
    area("account",
         {
             {"LoginPage", [](Stage &s) { s.page(new account::LoginPage); }},
             {"LoginPage errors",
              [](Stage &s) {
                  // The pointer is kept because the page is driven further after the stage has
                  // shown it.
                  auto *login = new account::LoginPage;
                  s.page(login);
                  s.settle();
                  // Called with nothing typed since the page opened, and only after the screen has
                  // settled, so the login check runs on a page that is already up.
                  login->callLoginApi();
              }},
             {"SignUpPage", [](Stage &s) { s.page(new account::SignUpPage); }},
             {"LoginOtpActivity",
              [](Stage &s) {
                  // Filled by hand, as no login call comes before this screen. The user id is the
                  // "77" of the stage's session.
                  account::LoginResponseModel login;
                  login.userId = QStringLiteral("77");
                  login.sessionToken = QStringLiteral("temp");
                  login.loginSignup = QStringLiteral("login");
                  s.page(new account::LoginOtpActivity(login));
              }},
             {"ValidOtpActivity",
              [](Stage &s) { s.page(new account::ValidOtpActivity(QStringLiteral("77"), QStringLiteral("temp"))); }},
             {"UpdateInformationActivity", [](Stage &s) { s.page(new account::UpdateInformationActivity); }},
             {"SelectUnitKhataActivity", [](Stage &s) { s.page(new account::SelectUnitKhataActivity); }},
             {"SelectUnitKhataActivity khataType",
              [](Stage &s) {
                  auto *screen = new account::SelectUnitKhataActivity;
                  s.page(screen);
                  // The type is handed over after the form is on the stage, by the same method the
                  // picker calls, and the settle that follows lets the layout take in the long
                  // name.
                  chooseLongestKhataType(screen->form());
                  s.settle();
              }},
             {"UnitsListingDialog", [](Stage &s) { s.dialog(new Opener, new account::UnitsListingDialog(QString())); }},
             // A tap on a unit asks before it changes.
             {"ChangeUnitConfirmation",
              [](Stage &s) {
                  // Kept in a variable so that the row can be looked up inside this dialog once it
                  // is open.
                  auto *dialog = new account::UnitsListingDialog(QString());
                  s.dialog(new Opener, dialog);
                  // Clicks the middle of the row: one of 400 by 60 is hit at (200, 30). Without a
                  // widget named "row_1" the click is skipped, and the picture shows the listing
                  // with no question over it.
                  if (QWidget *row = dialog->findChild<QWidget *>(QStringLiteral("row_1")))
                      QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() / 2, row->height() / 2));
                  s.settle();
              }},
             {"AddUnitsDialog", [](Stage &s) { s.dialog(new Opener, new account::AddUnitsDialog); }},
             {"AddUnitsDialog khataType",
              [](Stage &s) {
                  auto *dialog = new account::AddUnitsDialog;
                  s.dialog(new Opener, dialog);
                  // Uses the same helper as the unit screen, since both hold an account::UnitForm;
                  // here the form belongs to the dialog.
                  chooseLongestKhataType(dialog->form());
                  s.settle();
              }},
             {"KhataTypeListingDialog",
              [](Stage &s) {
                  // One object is both the page under the dialog and the receiver of its choice,
                  // so it needs a name to be passed twice.
                  auto *opener = new Opener;
                  s.dialog(opener, new account::KhataTypeListingDialog(opener));
              }},
             {"CompanyProfileMainActivity",
              [](Stage &s) {
                  // Built on the first run of this shot and reused by later ones. The stage is
                  // never given this opener, as pushed() puts its own placeholder below the
                  // screen, so the static keeps the pointer valid for as long as the screen may
                  // call back.
                  static Opener opener;
                  // Stored before the screen is constructed, so the number is already there
                  // whenever the screen reads the preferences.
                  core::AppPreferences::setMobile(QStringLiteral("9876543210"));
                  s.pushed(new account::CompanyProfileMainActivity(&opener));
              }},
             {"CompanyProfileMainActivity errors",
              [](Stage &s) {
                  // A separate object from the static of the shot above, as each lambda has its
                  // own.
                  static Opener opener;
                  auto *profile = new account::CompanyProfileMainActivity(&opener);
                  s.pushed(profile);
                  // Settles before the fields are changed, so that an answer still on its way
                  // cannot write over the values set below.
                  s.settle();
                  // The checks of a refused save, as a user who may not save the profile cannot start one.
                  if (auto *pin = profile->findChild<QLineEdit *>(QStringLiteral("pinCodeField")))
                      pin->setText(QStringLiteral("39"));
                  if (auto *name = profile->findChild<QLineEdit *>(QStringLiteral("businessNameField")))
                      name->clear();
                  // The errors are raised on the form fields directly, after the texts are in
                  // place, so no save is started. A field that is not found is passed over.
                  for (const char *field : {"businessNameFormField", "pinCodeFormField"})
                      if (auto *f = profile->findChild<account::FormField *>(QLatin1String(field)))
                          f->showError();
              }},
             {"MasterDataCountryStateDialog",
              [](Stage &s) {
                  auto *opener = new Opener;
                  s.dialog(opener, new account::MasterDataCountryStateDialog(opener));
              }},
             {"ImagePickerDialog",
              [](Stage &s) {
                  // The sheet is opened by the handler and not by the stage's dialog(), so the
                  // opener is first made the route on its own.
                  auto *opener = new Opener;
                  s.page(opener);
                  auto *picker = new core::ImagePickerHandler(opener, opener);
                  // The handler gets its opener here before the sheet is asked for; keep init()
                  // ahead of showSheet().
                  picker->init(opener);
                  picker->showSheet();
                  s.settle();
              }},
             {"FullViewImageActivity",
              [](Stage &s) {
                  // The base URL comes from the fake service of the running stage, so it can be
                  // read only inside the lambda, once that stage exists.
                  s.pushed(new account::FullViewImageActivity(
                      {QStringLiteral("images/company_logo.png"), s.fixture().fake().baseUrl(), QString()}));
              }},
             {"SettingsActivity", [](Stage &s) { s.pushed(new account::SettingsActivity); }},
             {"NotificationActivity", [](Stage &s) { s.pushed(new account::NotificationActivity); }},
         });

} // namespace
