#pragma once

#include "screens/Screens.h"

// The account pages of the menu and the pickers of the account area.
namespace screens {

// Told its listener by its opener.
inline constexpr core::Screen<> CompanyProfileMainActivity{"CompanyProfileMainActivity"};
inline constexpr core::Screen<> NotificationActivity{"NotificationActivity"};
inline constexpr core::Screen<> SettingsActivity{"SettingsActivity"};
// The state picker of the vendor and party forms: given its opener after it was built.
inline constexpr core::Screen<> MasterDataCountryStateDialog{"MasterDataCountryStateDialog"};
// The unit picker of the menu: closes with true once the unit changed.
inline constexpr core::Screen<> UnitsListingDialog{"UnitsListingDialog"};

} // namespace screens
