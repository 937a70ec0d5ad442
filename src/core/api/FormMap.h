#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <initializer_list>

namespace core {

// The session fields most operations send, read from the preferences store.
struct Session {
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

private:
    friend class FormBuilder;
    QList<Field> m_fields;
    QString m_refusal;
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

} // namespace core
