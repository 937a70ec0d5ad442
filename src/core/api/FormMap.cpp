/*
 * Collects an operation's values into an ordered list of form fields, or into a refusal. The key
 * string read by fields() and the entry list taken by buildForm() both end in add() and
 * required(), so field order and the check for empty values are settled there. The first refusal
 * sticks: later fields are dropped, and build() prints the refusal in place of the fields.
 */
#include "core/api/FormMap.h"

#include "core/api/Logger.h"
#include "core/prefs/AppPreferences.h"

#include <QStringList>

namespace core {

QString FormMap::value(const QString &key) const
{
    // Nothing stops a key from being added twice; the first one added is the one found here.
    for (const Field &f : m_fields)
        if (f.first == key)
            return f.second;
    // An absent key and a field sent empty both read as empty text; contains() tells them apart.
    return QString();
}

bool FormMap::contains(const QString &key) const
{
    for (const Field &f : m_fields)
        if (f.first == key)
            return true;
    return false;
}

QStringList FormMap::keys() const
{
    QStringList out;
    for (const Field &f : m_fields)
        out << f.first;
    return out;
}

FormMap FormMap::refused(const QString &text)
{
    // The refusal text is itself the flag that ok() tests, so an empty text here would give a form
    // that counts as accepted.
    FormMap m;
    m.m_refusal = text;
    return m;
}

FormMap FormMap::asRead() const
{
    FormMap m = *this;
    m.m_read = true;
    return m;
}

FormBuilder::FormBuilder(QString modelName)
    : m_name(std::move(modelName))
{}

FormBuilder &FormBuilder::add(const QString &key, const QString &value)
{
    // After a refusal nothing more is appended, but the fields added before it stay in the map.
    if (m_map.ok())
        m_map.m_fields.append({key, value});
    return *this;
}

FormBuilder &FormBuilder::required(const QString &key, const QString &value)
{
    return required(key, value, key);
}

FormBuilder &FormBuilder::required(const QString &key, const QString &value, const QString &refusalKey)
{
    // Testing ok() first keeps the earliest refusal when several fields are empty. Once the
    // refusal is set, add() below drops this field by itself.
    if (m_map.ok() && value.isEmpty())
        m_map.m_refusal = refusalKey + QStringLiteral(" can't be null");
    return add(key, value);
}

namespace {

// The session fields by form key, in the order of SessionKey.
const QList<QPair<QLatin1StringView, QString Session::*>> &sessionFields()
{
    // session() uses a SessionKey as an index into this list, so a new or moved entry must be
    // matched in the enum, or values go out under the wrong key.
    static const QList<QPair<QLatin1StringView, QString Session::*>> fields{
        {QLatin1StringView("deviceType"), &Session::deviceType},
        {QLatin1StringView("deviceId"), &Session::deviceId},
        {QLatin1StringView("userId"), &Session::userId},
        {QLatin1StringView("sessionToken"), &Session::sessionToken},
        {QLatin1StringView("appVersion"), &Session::appVersion},
        {QLatin1StringView("company_id"), &Session::companyId},
        {QLatin1StringView("unit_id"), &Session::unitId}};
    return fields;
}

const QString *sessionValue(QLatin1StringView key, const Session &s)
{
    for (const auto &[name, member] : sessionFields())
        if (name == key)
            return &(s.*member);
    return nullptr;
}

} // namespace

FormBuilder &FormBuilder::session(const Session &s, std::initializer_list<SessionKey> keys)
{
    for (SessionKey k : keys) {
        const auto &[name, member] = sessionFields()[int(k)];
        required(name, s.*member);
    }
    return *this;
}

FormBuilder &FormBuilder::fields(const QString &option, const Session &s, const char *keys,
                                 std::initializer_list<FormValue> own)
{
    for (const char *p = keys; *p;) {
        if (*p == ' ') {
            ++p;
            continue;
        }
        const char *start = p;
        while (*p && *p != ' ')
            ++p;
        QLatin1StringView key(start, p - start);
        // The '?' has to come off before the bracket test, which expects ')' as the last
        // character; "key(name)?" therefore works too.
        const bool optional = key.endsWith(u'?');
        if (optional)
            key.chop(1);
        QLatin1StringView refusalKey = key;
        // For "appVersion(_appVersion)" the bracket is at 10 and the size is 23, so 11 characters
        // from position 11 give "_appVersion" and the key is cut to its first 10.
        if (const qsizetype open = key.indexOf(u'('); open > 0 && key.endsWith(u')')) {
            refusalKey = key.sliced(open + 1, key.size() - open - 2);
            key.truncate(open);
        }

        // The operation's own values are looked up first, so they override the option and the
        // session. With a key given twice in `own` the last one wins, as the loop does not stop at
        // a match.
        const QString *value = nullptr;
        for (const FormValue &f : own)
            if (key == QLatin1StringView(f.key))
                value = &f.value;
        if (!value && key == QLatin1StringView("option"))
            value = &option;
        if (!value)
            value = sessionValue(key, s);
        // The assertion is compiled out of release builds. There an unknown key carries empty
        // text, which refuses the form if the key is required and is sent empty if it is optional.
        Q_ASSERT_X(value, "core::form", "a key that is neither the option, a session field nor an own field");
        const QString text = value ? *value : QString();
        if (optional)
            add(key, text);
        else
            required(key, text, refusalKey);
    }
    return *this;
}

FormMap form(const char *modelName, const QString &option, const Session &s, const char *keys,
             std::initializer_list<FormValue> own)
{
    return FormBuilder(QString::fromLatin1(modelName)).fields(option, s, keys, own).build();
}

Session Session::fromPreferences()
{
    Session s;
    s.deviceType = AppPreferences::getDeviceType();
    s.deviceId = AppPreferences::getDeviceId();
    s.userId = AppPreferences::getUserId();
    s.sessionToken = AppPreferences::getSessionToken();
    s.appVersion = AppPreferences::getAppVersion();
    s.companyId = AppPreferences::getCompanyId();
    s.unitId = AppPreferences::getUnitId();
    return s;
}

FormMap FormBuilder::build() const
{
    if (m_map.ok())
        Log::formMap(m_name, m_map.fields());
    else
        Log::print(m_map.refusal());
    return m_map;
}

FormMap buildForm(const QString &modelName, std::initializer_list<FormEntry> fields)
{
    FormBuilder form(modelName);
    for (const FormEntry &f : fields) {
        if (!f.required)
            form.add(f.key, f.value);
        else
            form.required(f.key, f.value, f.refusalName.isEmpty() ? f.key : f.refusalName);
    }
    return form.build();
}

} // namespace core
