#pragma once

#include <QString>

// The form keys that nearly every operation sends, made once for the whole program.
//   using namespace core::formKeys;
//   buildForm(name, {{kOption, QStringLiteral("getSales")}, {kUserId, s.userId}, ...});
namespace core::formKeys {

inline const QString kOption = QStringLiteral("option");
inline const QString kDeviceType = QStringLiteral("deviceType");
inline const QString kDeviceId = QStringLiteral("deviceId");
inline const QString kUserId = QStringLiteral("userId");
inline const QString kSessionToken = QStringLiteral("sessionToken");
inline const QString kAppVersion = QStringLiteral("appVersion");
inline const QString kCompanyId = QStringLiteral("company_id");
inline const QString kUnitId = QStringLiteral("unit_id");

} // namespace core::formKeys
