/*
 * Gives the client static, typed access to one key/value settings store. Five macros, defined and
 * undefined inside the class, turn one line per setting into inline functions that pass a fixed
 * key on to text/setText, readFlag/writeFlag or list/setList. The session token has hand-declared
 * accessors instead, because it is not kept in the preferences file. Clearing works on lists of
 * raw keys, so a key's spelling here, in those lists and in any raw access has to agree.
 * FilterJson.cpp reads its stored choices through the getters generated here.
 */
#pragma once

#include "core/prefs/ListingData.h"

#include <QList>
#include <QString>
#include <QStringList>

// A forward declaration is enough because getInstance() returns only a reference; a source file
// that calls methods on the result must include <QSettings> itself.
class QSettings;

namespace core {

// The accessors of the preferences store: one getter and one setter per key, and the clear
// operations that remove groups of keys. A write is visible to the next read at once. The session
// token is kept in the credential store (SecretStore), never in the preferences file.
class AppPreferences
{
public:
    // Opens the store at `iniFile`; without a path, the user's own settings of the client.
    static void open(const QString &iniFile = QString());
    // Returns a reference, so the caller does not own the object and must not delete it. Access
    // through it bypasses the fixed keys below, so the caller has to spell the key exactly as the
    // macro line does.
    static QSettings &getInstance();

    // Raw access for the start-up code (fresh-install check, splash routing).
    static bool readFlag(const QString &key, bool fallback = false);
    // The generated flag setters end here with their literal key.
    static void writeFlag(const QString &key, bool value);
    // Takes the stored key, which can differ from the accessor's name: the key of getUnitName() is
    // "name", and that of getMachineNameBeamLoadType() is "machine_no".
    static bool contains(const QString &key);
    static void remove(const QString &key);
    static void clearAll();

// One line yields a getter and a setter that share the same key. For example, the getUnitId line
// gives getUnitId(), which returns text("unit_id", ""), and setUnitId(v), which calls
// setText("unit_id", v). Key and fallback must be string literals, since QStringLiteral accepts
// nothing else. The backslashes join the body into one line before comments are removed, so a //
// comment inside it would swallow the rest of the macro.
#define VORNA_TEXT_PREF(getter, setter, key, fallback)                                                                 \
    static QString getter()                                                                                            \
    {                                                                                                                  \
        return text(QStringLiteral(key), QStringLiteral(fallback));                                                    \
    }                                                                                                                  \
    static void setter(const QString &value)                                                                           \
    {                                                                                                                  \
        setText(QStringLiteral(key), value);                                                                           \
    }
// Getter half alone, for a key without a generated setter. "deviceType" is such a case: its setter
// is written by hand because it stores a fixed value.
#define VORNA_TEXT_GET(getter, key, fallback)                                                                          \
    static QString getter()                                                                                            \
    {                                                                                                                  \
        return text(QStringLiteral(key), QStringLiteral(fallback));                                                    \
    }
// Setter half alone, for a key without a named getter, such as "state_id"; its value can be read
// with text() and the raw key.
#define VORNA_TEXT_SET(setter, key)                                                                                    \
    static void setter(const QString &value)                                                                           \
    {                                                                                                                  \
        setText(QStringLiteral(key), value);                                                                           \
    }
// The getter passes no fallback, so readFlag's default of false applies to a key that was never
// written. A flag that must start as true cannot use this macro and needs its own call with a
// fallback of true.
#define VORNA_FLAG_PREF(getter, setter, key)                                                                           \
    static bool getter()                                                                                               \
    {                                                                                                                  \
        return readFlag(QStringLiteral(key));                                                                          \
    }                                                                                                                  \
    static void setter(bool value)                                                                                     \
    {                                                                                                                  \
        writeFlag(QStringLiteral(key), value);                                                                         \
    }
// Id and list of a selection sit under separate keys, for example "selectedId" and
// "listingDataList", and are set by separate calls. filterJson::recordsJson ignores the list when
// the id passed with it is empty, so code that stores a selection has to write both.
#define VORNA_LIST_PREF(getter, setter, key)                                                                           \
    static QList<ListingData> getter()                                                                                 \
    {                                                                                                                  \
        return list(QStringLiteral(key));                                                                              \
    }                                                                                                                  \
    static void setter(const QList<ListingData> &value)                                                                \
    {                                                                                                                  \
        setList(QStringLiteral(key), value);                                                                           \
    }

    // Session and user
    VORNA_TEXT_PREF(getUserId, setUserId, "userId", "")
    static QString getSessionToken();
    // Declared by hand because a VORNA_TEXT_PREF line would send the token through setText like an
    // ordinary preference.
    static void setSessionToken(const QString &value);
    VORNA_TEXT_PREF(getCompanyId, setCompanyId, "companyId", "")
    VORNA_TEXT_PREF(getUserType, setUserType, "userType", "")
    VORNA_TEXT_PREF(getServerUrl, setServerUrl, "serverUrl", "")
    VORNA_TEXT_PREF(getMobile, setMobile, "mobile", "")
    VORNA_TEXT_PREF(getFirstName, setFirstName, "FirstName", "")
    VORNA_TEXT_PREF(getLastName, setLastName, "lastName", "")
    VORNA_TEXT_PREF(getUserProfile, setUserProfile, "userProfile", "")
    VORNA_TEXT_PREF(getLoginSignUp, setLoginSignUp, "loginSignup", "")
    VORNA_TEXT_PREF(getProfileComplete, setProfileComplete, "profileComplete", "0")
    VORNA_TEXT_PREF(getPermissionMsg, setPermissionMsg, "permissionMessage", "")
    VORNA_TEXT_PREF(getLatitude, setLatitude, "latitude", "")
    VORNA_TEXT_PREF(getLongitude, setLongitude, "longitude", "")
    VORNA_TEXT_SET(setStateName, "stateName")
    VORNA_TEXT_SET(setStateId, "state_id")
    VORNA_TEXT_PREF(getPushKey, setPushKey, "push_key", "0")
    VORNA_TEXT_GET(getFBPKey, "fbpKey", "0")
    VORNA_TEXT_PREF(getDeviceId, setDeviceId, "deviceId", "123")
    VORNA_TEXT_GET(getDeviceType, "deviceType", "1")
    // The code of this desktop client.
    static void setDeviceType()
    {
        // The getter's fallback is "1", so in a store without this key getDeviceType() asks for
        // "1" until this setter has run. Call it before the first read that matters.
        setText(QStringLiteral("deviceType"), QStringLiteral("4"));
    }
    // The getter reports what setAppVersion() last stored, with "1.0.0" as the fallback; it does
    // not ask the running program for its version.
    VORNA_TEXT_PREF(getAppVersion, setAppVersion, "appVersion", "1.0.0")

    // Unit
    VORNA_TEXT_PREF(getUnitId, setUnitId, "unit_id", "")
    VORNA_TEXT_PREF(getUnitName, setUnitName, "name", "")
    VORNA_TEXT_PREF(getKhataId, setKhataId, "khata_type", "123")
    VORNA_TEXT_PREF(getKhataName, setKhataName, "khata_type_name", "")

    // Interface flags
    VORNA_FLAG_PREF(getIsShowTutorialForHome, setIsShowTutorialForHome, "isShowTutorialForHome")
    VORNA_FLAG_PREF(getIsShowTutorialForDailyCosting, setIsShowTutorialForForDailyCosting,
                    "isShowTutorialForDailyCosting")
    VORNA_FLAG_PREF(getIsShowTutorialForExpenses, setIsShowTutorialForForExpense, "isShowTutorialForExpenses")
    VORNA_FLAG_PREF(getIsShowTutorialForBooks, setIsShowTutorialForForBooks, "isShowTutorialForBooks")
    VORNA_FLAG_PREF(getIsShowTutorialForFormula, setIsShowTutorialForFormula, "isShowTutorialForFormula")
    static bool getExpencesVisibility()
    {
        // The key is matched by its exact spelling, "Expences". Changing it here alone would
        // separate the getter from the setter below and from values already stored.
        return readFlag(QStringLiteral("Expences"));
    }
    // Takes no argument because false is the one value it stores; turning the flag on takes
    // writeFlag with the same key and true.
    static void setExpencesVisibility()
    {
        writeFlag(QStringLiteral("Expences"), false);
    }
    VORNA_FLAG_PREF(getEfficiencyDayOrNight, setEfficiencyDayOrNight, "efficiencyDayOrNight")
    VORNA_TEXT_PREF(getJobRowCount, setJobRowCount, "jobFeederRowsDefault", "")
    VORNA_FLAG_PREF(getIsFilterShow, setIsFilterShow, "filterShow")
    static void setIsFilterShowForPdf();

    // Filter selections
    VORNA_TEXT_PREF(getDateSelectedId, setDateSelectedId, "selectedId", "")
    VORNA_TEXT_PREF(getStartDate, setStartDate, "startDate", "")
    VORNA_TEXT_PREF(getEndDate, setEndDate, "endDate", "")
    VORNA_LIST_PREF(getDateSelectedJson, setDateSelectedJson, "listingDataList")
    VORNA_TEXT_PREF(getEntryTypeSelectedId, setEntryTypeSelectedId, "entryType", "")
    VORNA_LIST_PREF(getEntryTypeSelectedJson, setEntryTypeSelectedJson, "entryListingDataList")
    VORNA_TEXT_PREF(getShiftTypeSelectedId, setShiftTypeSelectedId, "shiftType", "")
    VORNA_LIST_PREF(getShiftTypeSelectedJson, setShiftTypeSelectedJson, "shiftListingDataList")
    VORNA_TEXT_PREF(getMachineType, setMachineType, "machine", "")
    VORNA_TEXT_PREF(getItemNameType, setItemNameType, "item_name", "")
    VORNA_TEXT_PREF(getStockType, setStockType, "stock", "")
    VORNA_TEXT_PREF(getJsonWarp, setJsonWarp, "warp", "")
    VORNA_TEXT_PREF(getJsonQty, setJsonQty, "qty", "")
    VORNA_TEXT_PREF(getJsonSerial, setJsonSerial, "serial_number", "")
    VORNA_TEXT_PREF(getJsonLot, setJsonLot, "lot", "")
    VORNA_TEXT_PREF(getJsonQuality, setJsonQuality, "quality", "")
    VORNA_TEXT_PREF(getJsonCategory, setJsonCategory, "category", "")
    VORNA_TEXT_PREF(getJsonParty, setJsonParty, "party", "")
    VORNA_TEXT_PREF(getJsonPayment, setJsonPayment, "paymentMode", "")
    VORNA_TEXT_PREF(getJsonPdfLabour, setJsonPdfLabour, "labour", "")
    VORNA_TEXT_PREF(getMachineNameBeamLoadType, setMachineNameBeamLoadType, "machine_no", "")

    // The report screen's own copies
    VORNA_TEXT_PREF(getDateSelectedIdForPdf, setDateSelectedIdForPdf, "selectedDate_pdf", "")
    VORNA_LIST_PREF(getDateSelectedJsonForPdf, setDateSelectedJsonForPdf, "listingDataListPdf")
    VORNA_TEXT_PREF(getEntryTypeSelectedIdForPdf, setEntryTypeSelectedIdForPdf, "entryType_Pdf", "")
    VORNA_LIST_PREF(getEntryTypeSelectedForPdfJson, setEntryTypeSelectedForPdfJson, "entryListingDataListPdf")
    VORNA_TEXT_SET(setJsonPdfPdf, "paymentPdf")
    VORNA_TEXT_PREF(getJsonPdfCategory, setJsonPdfCategory, "categoryPdf", "")

#undef VORNA_TEXT_PREF
#undef VORNA_TEXT_GET
#undef VORNA_TEXT_SET
#undef VORNA_FLAG_PREF
#undef VORNA_LIST_PREF

    // Clear operations
    static void clearAppPreference();
    static void clearAuthData();
    // Acts on the store only. A filterJson::StoredChoices filled before the call holds its own
    // strings and keeps the old choices until fromPreferences() is called again.
    static void clearJson();
    static void clearUnit();
    // This operation and those after it have no key list among the accessors below, so a test of
    // them must name the keys itself.
    static void clearPartyPDF();
    static void clearPaymentModePDF();
    static void clearEntryPDF();
    // The report screen's date uses "selectedDate_pdf" and "listingDataListPdf", apart from
    // "selectedId" and "listingDataList" of the ordinary filter; keep the two sets separate when
    // changing keys.
    static void clearDatePDF();
    // The getter's fallback for this key is "0", not an empty text, so code that tests for the
    // cleared state must compare with "0".
    static void clearProfileComplete();
    static void clearLoginSignUp();

    // The keys each clear operation removes, in order (for the operations above and for tests).
    static const QStringList &appPreferenceKeys();
    // A key added by a macro line above joins no clear operation by itself. It must also be
    // entered in the matching list, or its value outlives the clear.
    static const QStringList &authDataKeys();
    static const QStringList &jsonKeys();
    static const QStringList &unitKeys();

    // Public, so that a key without a named getter can be read too. Unlike readFlag, it has no
    // default fallback, and the caller must choose one.
    static QString text(const QString &key, const QString &fallback);
    // The generated setters pass an empty text on like any other value; to drop a key altogether,
    // use remove().
    static void setText(const QString &key, const QString &value);
    // A stored list whose texts are not valid records yields the records that are (see .cpp).
    static QList<ListingData> list(const QString &key);
    // Takes the complete list. There is no accessor for adding a single record, so a caller reads
    // with list(), changes its own copy and hands the whole copy back.
    static void setList(const QString &key, const QList<ListingData> &value);

private:
    // Private, so code outside the class clears a group through the named operations and not with
    // a key list of its own.
    static void removeAll(const QStringList &keys);
};

} // namespace core
