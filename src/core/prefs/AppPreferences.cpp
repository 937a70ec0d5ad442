/*
 * Keeps the settings in one INI file and the session token apart from them in SecretStore. Access
 * to the file goes through getInstance(), which opens the default file at first use, so a caller
 * wanting another file calls open() with its path before that. Single values are written through
 * store(), which skips unchanged ones; lists go straight to QSettings. The clear methods for
 * groups remove fixed lists of keys through remove(), which also knows where the token lies.
 */
#include "core/prefs/AppPreferences.h"

#include "core/api/Logger.h"
#include "core/prefs/SecretStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSettings>
#include <memory>

namespace core {

namespace {

// Empty until open() fills it; the static pointer lets open() put another file in place later.
std::unique_ptr<QSettings> &settings()
{
    static std::unique_ptr<QSettings> s;
    return s;
}

const QString kSessionToken = QStringLiteral("sessionToken");

// The preferences hold personal data (names, mobile number, location): the file is the user's
// alone, and so is its folder. The file is made before the first write, so that every later save
// (which keeps the permissions of the file it replaces) stays private.
void keepPrivate(const QString &file)
{
    const QString folder = QFileInfo(file).absolutePath();
    QDir().mkpath(folder);
    // On Unix systems the owner needs the execute right to enter the folder, so reading and
    // writing alone would lock the user out of the file.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile f(file);
    // Append keeps whatever is in the file, should it have come into being since the test;
    // WriteOnly alone would empty it.
    if (!f.exists())
        (void)f.open(QIODevice::WriteOnly | QIODevice::Append);
    f.close();
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Writes `value` unless the same text is stored under `key` already: an unchanged setting would
// still rewrite and sync the whole file (at every start for the device's id and version).
void store(const QString &key, const QVariant &value)
{
    QSettings &s = AppPreferences::getInstance();
    const QVariant old = s.value(key);
    // An INI file gives a flag back as text after a restart, while in the same run it is still a
    // bool. Comparing as text covers both: a stored "true" equals true and nothing is written. A
    // missing key has neither type and is written even when the new value is empty, so the key
    // then exists.
    const int type = old.typeId();
    if ((type == QMetaType::QString || type == QMetaType::Bool) && old.toString() == value.toString())
        return;
    s.setValue(key, value);
}

} // namespace

void AppPreferences::open(const QString &iniFile)
{
    // Assigning destroys the QSettings opened before, which saves its pending changes. References
    // got from getInstance() earlier are invalid from here on.
    if (iniFile.isEmpty())
        settings() = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Vorna"),
                                                 QStringLiteral("Vorna"));
    else
        settings() = std::make_unique<QSettings>(iniFile, QSettings::IniFormat);
    keepPrivate(settings()->fileName());
}

QSettings &AppPreferences::getInstance()
{
    if (!settings())
        open();
    return *settings();
}

bool AppPreferences::readFlag(const QString &key, bool fallback)
{
    const QVariant v = getInstance().value(key);
    // isValid() tells a missing key from a stored false, which is returned even when the fallback
    // is true. Of stored texts, an empty one, "0" and "false" read as false, others as true.
    return v.isValid() ? v.toBool() : fallback;
}

void AppPreferences::writeFlag(const QString &key, bool value)
{
    store(key, value);
}

bool AppPreferences::contains(const QString &key)
{
    // The token counts as present only when SecretStore gives back a text that is not empty; the
    // settings file is not asked.
    if (key == kSessionToken)
        return !SecretStore::instance().read(key).isEmpty();
    return getInstance().contains(key);
}

void AppPreferences::remove(const QString &key)
{
    // There is no return after this, so an entry of the same name in the settings file goes as
    // well.
    if (key == kSessionToken)
        SecretStore::instance().remove(key);
    getInstance().remove(key);
}

void AppPreferences::clearAll()
{
    getInstance().clear();
    // clear() empties the settings file only, so the token needs its own removal.
    SecretStore::instance().remove(kSessionToken);
}

QString AppPreferences::text(const QString &key, const QString &fallback)
{
    const QVariant v = getInstance().value(key);
    return v.isValid() ? v.toString() : fallback;
}

// text() and setText() work on the settings file alone; the session token is reached through
// getSessionToken() and setSessionToken().
void AppPreferences::setText(const QString &key, const QString &value)
{
    Log::keyValue(key, value);
    store(key, value);
}

QString AppPreferences::getSessionToken()
{
    return SecretStore::instance().read(kSessionToken);
}

void AppPreferences::setSessionToken(const QString &value)
{
    Log::keyValue(kSessionToken, value);
    SecretStore::instance().write(kSessionToken, value);
}

// None of the key groups below holds this key, so clearing a group leaves it.
void AppPreferences::setIsFilterShowForPdf()
{
    Log::print(QStringLiteral("filterShowPdf    false"));
    writeFlag(QStringLiteral("filterShowPdf"), false);
}

QList<ListingData> AppPreferences::list(const QString &key)
{
    QList<ListingData> out;
    // A list of one text comes back from an INI file as a plain string; toStringList() turns it
    // into a list of one again. A missing key gives an empty list.
    const QStringList texts = getInstance().value(key).toStringList();
    for (const QString &t : texts) {
        // A record that does not read is left out rather than losing the whole selection.
        if (auto d = ListingData::fromJson(QJsonDocument::fromJson(t.toUtf8()).object()))
            out.append(*d);
    }
    return out;
}

void AppPreferences::setList(const QString &key, const QList<ListingData> &value)
{
    QStringList texts;
    for (const ListingData &d : value)
        texts << d.toJsonText();
    // Written directly, since store() can skip only unchanged texts and flags and would save
    // nothing for a list.
    getInstance().setValue(key, texts);
}

void AppPreferences::removeAll(const QStringList &keys)
{
    for (const QString &k : keys)
        remove(k);
}

const QStringList &AppPreferences::appPreferenceKeys()
{
    // Built at the first call and returned by reference, valid until the program ends.
    // "sessionToken" is among the keys, so clearAppPreference() also removes the token from
    // SecretStore. "filterShow" stands in jsonKeys() too, so either group clears it.
    static const QStringList keys{"userId",
                                  "date",
                                  "sessionToken",
                                  "tempSessionToken",
                                  "email",
                                  "genderId",
                                  "completeStatus",
                                  "phase",
                                  "dob",
                                  "mobile",
                                  "userName",
                                  "socialMediaId",
                                  "ShowWifiEnable",
                                  "profileRegisteredId",
                                  "nEventId",
                                  "filterShow",
                                  "FirstName",
                                  "lastName",
                                  "entry_name",
                                  "duration",
                                  "userType",
                                  "industryType",
                                  "efficiencyDayOrNight",
                                  "jobFeederRowsDefault",
                                  "stateName",
                                  "state_id"};
    return keys;
}

const QStringList &AppPreferences::authDataKeys()
{
    // Four of these keys are in appPreferenceKeys() as well; "appWasTerminated" and "fromLogin"
    // are cleared only with this group. Details such as "email" and "mobile" outlast
    // clearAuthData().
    static const QStringList keys{"sessionToken",     "userId",           "completeStatus",
                                  "tempSessionToken", "appWasTerminated", "fromLogin"};
    return keys;
}

const QStringList &AppPreferences::jsonKeys()
{
    static const QStringList keys{
        "paymentMode", "party",     "category", "selectedId",  "entryType", "entryTypeJson", "selectedDateJson",
        "filterShow",  "startDate", "endDate",  "userProfile", "quality",   "lot",           "serial_number",
        "meter",       "qty",       "warp",     "stock",       "machine",   "item_name",     "shiftType",
        "labour"};
    return keys;
}

const QStringList &AppPreferences::unitKeys()
{
    // No other group holds these keys, so the chosen unit stays when those are cleared.
    static const QStringList keys{"name", "unit_id", "khata_type_name", "khata_type"};
    return keys;
}

void AppPreferences::clearAppPreference()
{
    removeAll(appPreferenceKeys());
}

void AppPreferences::clearAuthData()
{
    removeAll(authDataKeys());
    Log::print(QStringLiteral("AUTH DATA CLEARED COMPLETELY"));
}

void AppPreferences::clearJson()
{
    removeAll(jsonKeys());
}
void AppPreferences::clearUnit()
{
    removeAll(unitKeys());
}
// The four PDF keys are separate from the similar ones in jsonKeys(): clearJson() removes "party"
// but leaves "partyPdf".
void AppPreferences::clearPartyPDF()
{
    remove(QStringLiteral("partyPdf"));
}
void AppPreferences::clearPaymentModePDF()
{
    remove(QStringLiteral("paymentPdf"));
}
void AppPreferences::clearEntryPDF()
{
    remove(QStringLiteral("entryType_Pdf"));
}
void AppPreferences::clearDatePDF()
{
    remove(QStringLiteral("selectedDate_pdf"));
}
// Neither this key nor "loginSignup" is in a group, so both outlast clearAuthData(), which removes
// the separate "completeStatus".
void AppPreferences::clearProfileComplete()
{
    remove(QStringLiteral("profileComplete"));
}
void AppPreferences::clearLoginSignUp()
{
    remove(QStringLiteral("loginSignup"));
}

} // namespace core
