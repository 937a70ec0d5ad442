#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <initializer_list>

namespace core {

// The session fields most operations send, read from the preferences store.
struct Session
{
    QString deviceType;
    QString deviceId;
    QString userId;
    QString sessionToken;
    QString appVersion;
    QString companyId;
    QString unitId;

    static Session fromPreferences();
};

// A session field by its form key: "deviceType", "deviceId", "userId", "sessionToken",
// "appVersion", "company_id", "unit_id".
enum class SessionKey { DeviceType, DeviceId, UserId, SessionToken, AppVersion, CompanyId, UnitId };

// The form an operation sends: text keys to text values, in the order the operation sends them;
// or the refusal "<key> can't be null" when a required field is empty.
class FormMap
{
public:
    using Field = QPair<QString, QString>;

    bool ok() const { return m_refusal.isEmpty(); }
    const QString &refusal() const { return m_refusal; }
    const QList<Field> &fields() const { return m_fields; }
    QString value(const QString &key) const;
    bool contains(const QString &key) const;
    QStringList keys() const;

    static FormMap refused(const QString &text);

    // Whether the operation is a read, as its request model declares: it records, changes and
    // removes nothing that a list shows (a list or a figure fetched, a file made for download, a
    // code sent, a step of signing in). Any other operation sent behind a save gate is a save.
    bool isRead() const { return m_read; }
    // This form, declared a read.
    FormMap asRead() const;

private:
    friend class FormBuilder;
    QList<Field> m_fields;
    QString m_refusal;
    bool m_read = false;
};

// One of an operation's own fields: its form key and the value sent.
struct FormValue
{
    const char *key;
    QString value;
};

// Builds a FormMap field by field; the first empty required field refuses the whole form.
class FormBuilder
{
public:
    // `modelName` prefixes the console print of the finished map.
    explicit FormBuilder(QString modelName);

    FormBuilder &add(const QString &key, const QString &value);
    FormBuilder &required(const QString &key, const QString &value);
    // A required field whose refusal names another text (e.g. "_appVersion" for "appVersion").
    FormBuilder &required(const QString &key, const QString &value, const QString &refusalKey);
    // The given session fields, each required, in the order listed (operations differ in order):
    //   .session(s, {SessionKey::UserId, SessionKey::DeviceType, SessionKey::DeviceId})
    FormBuilder &session(const Session &s, std::initializer_list<SessionKey> keys);
    // The fields of `keys`, as `form()` below reads them.
    FormBuilder &fields(const QString &option, const Session &s, const char *keys,
                        std::initializer_list<FormValue> own = {});

    // The finished form (printed to the console, secrets masked) or the refusal.
    FormMap build() const;

private:
    QString m_name;
    FormMap m_map;
};

// One field of a form given as a list: key, value, whether an empty value refuses the form, and
// the name the refusal gives when it is not the key ("_appVersion can't be null").
struct FormEntry
{
    QString key;
    QString value;
    bool required = true;
    QString refusalName = {};
};

// The form of `fields` in their order, printed under `modelName`.
FormMap buildForm(const QString &modelName, std::initializer_list<FormEntry> fields);

// The form of one operation, written as its field list:
//   form("GetSalesRequestModel", option, session,
//        "option userId deviceType deviceId sessionToken company_id? searchText? page unit_id",
//        {{"searchText", searchText}, {"page", page}});
// `keys` are the form keys in the order sent, separated by spaces. "option" sends `option`; the
// session keys (deviceType, deviceId, userId, sessionToken, appVersion, company_id, unit_id) send
// the session's values; any other key, and a session key that `own` gives too, sends its value from
// `own`. Every field is required ("<key> can't be null") unless its key ends in '?';
// "appVersion(_appVersion)" sends "appVersion" and refuses with "_appVersion can't be null".
FormMap form(const char *modelName, const QString &option, const Session &s, const char *keys,
             std::initializer_list<FormValue> own = {});

} // namespace core
