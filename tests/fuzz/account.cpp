// Reply models of the account area for the reply fuzzer: one line per model (see ReplyFuzz.h).
#include "fuzz/ReplyFuzz.h"

#include "account/AccountModels.h"
#include "account/CompanyModels.h"
#include "account/NotificationModels.h"
#include "account/SettingsModels.h"
#include "account/UnitModels.h"

// Puts the account area's reply models into the fuzzer's shared list as a side effect of
// constructing one file-local object, so nothing needs to refer to accountModels by name. The
// braced list becomes temporary Model values that live only until the Table constructor returns,
// but a copied Model is self-contained: it owns its name and sample paths, and its decode function
// captures nothing. Sample paths are relative and span several folders (login, mobilesignup,
// notifications, users). The OTP validation model starts from two samples, one of them for
// sign-up, so both reply shapes seed the same decoder.
static const fuzz::Table accountModels(
    "account",
    {
        fuzz::model<account::LoginResponseModel>({"login/login.json"}),
        fuzz::model<account::ValidateOTPResponseModel>({"login/validateOTP.json", "login/validateOTPSignUp.json"}),
        fuzz::model<account::ResendOTPResponseModel>({"login/resendOTP.json"}),
        fuzz::model<account::UpdateInformationResponseModel>({"users/updateUserLoginData.json"}),
        fuzz::model<account::SignUpResponseModel>({"mobilesignup/_.json"}),
        fuzz::model<account::GetAllNotificationsResponseModel>({"notifications/getAllNotifications.json"}),
        fuzz::model<account::GetSettingsResponseModel>({"users/getSettings.json"}),
        fuzz::model<account::UpdateSettingsResponseModel>({"users/updateSettings.json"}),
        fuzz::model<account::GetCompanyDetailsResponseModel>({"users/getCompanyDetails.json"}),
        fuzz::model<account::UpdateCompanyProfileResponseModel>({"users/updateCompanyProfile.json"}),
        fuzz::model<account::UpdateUserProfilePicsResponseModel>({"users/updateProfilePic.json"}),
        fuzz::model<account::GetCountryStatesResponseModel>({"users/getCountryStates.json"}),
        fuzz::model<account::SaveUnitsResponseModel>({"users/saveUnit.json"}),
        fuzz::model<account::GetUnitsResponseModel>({"users/getUnits.json"}),
        fuzz::model<account::ChangeUnitResponseModel>({"users/changeUnit.json"}),
        fuzz::model<account::GetKhataTypesResponseModel>({"users/getKhataTypes.json"}),
    });
