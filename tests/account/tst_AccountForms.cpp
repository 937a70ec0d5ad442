/*
 * Compares the request forms of the account models with reference forms written out by hand. Each
 * Ref struct derives from a model and defines its own getMapData on FormBuilder, so both sides
 * read the same fields and differ only in how the form is put together. sameForms_data fills each
 * model, pairs it with its Ref struct and the text members to empty, and stores the result as one
 * check per row; sameForms runs that check and fails with the text it returns. The order of
 * builder calls in a Ref struct is thus the expected order of keys.
 */
#include "account/AccountModels.h"
#include "account/CompanyModels.h"
#include "account/NotificationModels.h"
#include "account/SettingsModels.h"
#include "account/UnitModels.h"
#include "support/FormCompare.h"

#include <QtTest>

using namespace account;
using core::FormBuilder;
using core::FormMap;
using core::SessionKey;

// Every request form of the area against the same form built field by field with the builder:
// the same keys, order, values, refusals and console print, with each field emptied in turn.
namespace {

// Starts the form that both settings requests share: a required option, then seven session values
// with UnitId before AppVersion. The builder is returned before build(), so a caller can still
// append its own fields, which then come after the session values.
core::FormBuilder settingsForm(const QString &modelName, const QString &option, const core::Session &session)
{
    core::FormBuilder form(modelName);
    form.required(QStringLiteral("option"), option)
        .session(session,
                 {SessionKey::UserId, SessionKey::DeviceType, SessionKey::DeviceId, SessionKey::SessionToken,
                  SessionKey::CompanyId, SessionKey::UnitId, SessionKey::AppVersion});
    return form;
}

// Like settingsForm but without UnitId, so the session part ends with CompanyId and AppVersion.
// Three reference forms start from it, those that save units, get units and get khata types, and a
// change here alters what is expected of all three.
FormBuilder companyForm(const QString &modelName, const QString &option, const core::Session &s)
{
    FormBuilder form(modelName);
    form.required(QStringLiteral("option"), option)
        .session(s,
                 {SessionKey::UserId, SessionKey::DeviceType, SessionKey::DeviceId, SessionKey::SessionToken,
                  SessionKey::CompanyId, SessionKey::AppVersion});
    return form;
}

// With required() an empty value refuses the whole form, while add() lets it go out empty. Here
// option may be empty and pushKey may not; RefValidateOTPRequestModel has these two the other way
// round.
struct RefLoginRequestModel : LoginRequestModel
{
    core::FormMap getMapData() const
    {
        return FormBuilder(QStringLiteral("LoginRequestModel"))
            .required(QStringLiteral("deviceType"), deviceType)
            .required(QStringLiteral("deviceId"), deviceId)
            .required(QStringLiteral("appVersion"), appVersion)
            .required(QStringLiteral("mobile"), mobile)
            .add(QStringLiteral("option"), option)
            .required(QStringLiteral("pushKey"), pushKey)
            .build();
    }
};

// Only pushKey may be empty. The user id and session token come after appVersion here, so this
// order cannot be swapped for that of the resend form, although most of the keys are the same.
struct RefValidateOTPRequestModel : ValidateOTPRequestModel
{
    core::FormMap getMapData() const
    {
        return FormBuilder(QStringLiteral("ValidateOTPRequestModel"))
            .required(QStringLiteral("option"), option)
            .required(QStringLiteral("deviceType"), deviceType)
            .required(QStringLiteral("deviceId"), deviceId)
            .required(QStringLiteral("appVersion"), appVersion)
            .required(QStringLiteral("userId"), userId)
            .required(QStringLiteral("sessionToken"), sessionToken)
            .add(QStringLiteral("pushKey"), pushKey)
            .required(QStringLiteral("otp"), otp)
            .build();
    }
};

// The session token comes second, ahead of the device fields, and userId stands between deviceId
// and appVersion. Only option may be empty.
struct RefResendOTPRequestModel : ResendOTPRequestModel
{
    core::FormMap getMapData() const
    {
        return FormBuilder(QStringLiteral("ResendOTPRequestModel"))
            .add(QStringLiteral("option"), option)
            .required(QStringLiteral("sessionToken"), sessionToken)
            .required(QStringLiteral("deviceType"), deviceType)
            .required(QStringLiteral("deviceId"), deviceId)
            .required(QStringLiteral("userId"), userId)
            .required(QStringLiteral("appVersion"), appVersion)
            .build();
    }
};

// Key and member names differ for some fields: companyId goes out as company_id and firstName as
// first_name, while deviceType and userId keep their spelling. A refusal names the key, so an
// empty companyId gives "company_id can't be null". Unlike in the other forms built from plain
// text fields, deviceId may be empty here.
struct RefUpdateInformationRequestModel : UpdateInformationRequestModel
{
    core::FormMap getMapData() const
    {
        return FormBuilder(QStringLiteral("UpdateInformationRequestModel"))
            .add(QStringLiteral("option"), option)
            .required(QStringLiteral("deviceType"), deviceType)
            .add(QStringLiteral("deviceId"), deviceId)
            .required(QStringLiteral("userId"), userId)
            .required(QStringLiteral("sessionToken"), sessionToken)
            .required(QStringLiteral("appVersion"), appVersion)
            .required(QStringLiteral("company_id"), companyId)
            .required(QStringLiteral("first_name"), firstName)
            .add(QStringLiteral("last_name"), lastName)
            .required(QStringLiteral("unit_id"), unitId)
            .build();
    }
};

// The one reference form with no option key. The position and both names may be empty, while the
// device fields, appVersion and mobile may not. The name keys are firstName and lastName here, not
// first_name and last_name as in the update form.
struct RefSignUpRequestModel : SignUpRequestModel
{
    core::FormMap getMapData() const
    {
        return FormBuilder(QStringLiteral("SignUpRequestModel"))
            .required(QStringLiteral("deviceType"), deviceType)
            .required(QStringLiteral("deviceId"), deviceId)
            .required(QStringLiteral("appVersion"), appVersion)
            .add(QStringLiteral("longitude"), longitude)
            .add(QStringLiteral("latitude"), latitude)
            .required(QStringLiteral("mobile"), mobile)
            .add(QStringLiteral("firstName"), firstName)
            .add(QStringLiteral("lastName"), lastName)
            .build();
    }
};

// The session values are taken from the model's session member in the order of the list, not from
// text fields of the model. UnitId closes the form, and AppVersion is not part of it.
struct RefGetCompanyDetailsRequestModel : GetCompanyDetailsRequestModel
{
    core::FormMap getMapData() const
    {
        return core::FormBuilder(QStringLiteral("GetCompanyDetailsRequestModel"))
            .required(QStringLiteral("option"), option)
            .session(session,
                     {SessionKey::UserId, SessionKey::DeviceType, SessionKey::DeviceId, SessionKey::SessionToken,
                      SessionKey::CompanyId, SessionKey::UnitId})
            .build();
    }
};

// UnitId has a session() call of its own so that it lands after gst as the last key; put into the
// first list it would come before company_name. Of the profile fields only company_name and mobile
// are required, so clearing the address or gst still gives a form.
struct RefUpdateCompanyProfileRequestModel : UpdateCompanyProfileRequestModel
{
    core::FormMap getMapData() const
    {
        return core::FormBuilder(QStringLiteral("UpdateCompanyProfileRequestModel"))
            .add(QStringLiteral("option"), option)
            .session(session,
                     {SessionKey::UserId, SessionKey::DeviceType, SessionKey::DeviceId, SessionKey::SessionToken,
                      SessionKey::CompanyId})
            .required(QStringLiteral("company_name"), companyName)
            .add(QStringLiteral("address"), address)
            .add(QStringLiteral("city"), city)
            .add(QStringLiteral("state_id"), stateId)
            .add(QStringLiteral("zipcode"), zipcode)
            .required(QStringLiteral("mobile"), mobile)
            .add(QStringLiteral("phone"), phone)
            .add(QStringLiteral("email"), email)
            .add(QStringLiteral("gst"), gst)
            .session(session, {SessionKey::UnitId})
            .build();
    }
};

// The session list is split in two to place option: four values go before it and three after.
// UserId is fourth here, whereas the other session lists begin with it.
struct RefUpdateProfilePicRequestModel : UpdateProfilePicRequestModel
{
    core::FormMap getMapData() const
    {
        // The service reads `option` fifth here.
        return core::FormBuilder(QStringLiteral("UpdateProfilePicRequestModel"))
            .session(session,
                     {SessionKey::DeviceType, SessionKey::DeviceId, SessionKey::SessionToken, SessionKey::UserId})
            .required(QStringLiteral("option"), option)
            .session(session, {SessionKey::AppVersion, SessionKey::CompanyId, SessionKey::UnitId})
            .build();
    }
};

// None of the model's own fields is required, so an empty search text or country still makes a
// form. UnitId again needs a separate call to follow the search text.
struct RefGetCountryStatesRequestModel : GetCountryStatesRequestModel
{
    core::FormMap getMapData() const
    {
        return core::FormBuilder(QStringLiteral("GetCountryStatesRequestModel"))
            .add(QStringLiteral("option"), option)
            .session(session,
                     {SessionKey::UserId, SessionKey::DeviceType, SessionKey::DeviceId, SessionKey::SessionToken,
                      SessionKey::CompanyId})
            .add(QStringLiteral("country_id"), countryId)
            .add(QStringLiteral("searchText"), searchText)
            .session(session, {SessionKey::UnitId})
            .build();
    }
};

// The page is a number in the model and becomes text here, so 3 is sent as "3". It is never empty
// as text, so its required() cannot refuse the form. CompanyId and UnitId follow it, apart from
// the other session values.
struct RefGetAllNotificationsRequestModel : GetAllNotificationsRequestModel
{
    core::FormMap getMapData() const
    {
        return core::FormBuilder(QStringLiteral("GetAllNotificationsRequestModel"))
            .required(QStringLiteral("option"), option)
            .session(session,
                     {SessionKey::UserId, SessionKey::DeviceType, SessionKey::DeviceId, SessionKey::SessionToken,
                      SessionKey::AppVersion})
            .required(QStringLiteral("page"), QString::number(page))
            .session(session, {SessionKey::CompanyId, SessionKey::UnitId})
            .build();
    }
};

// Adds no field of its own: the complete form is what settingsForm starts.
struct RefGetSettingsRequestModel : GetSettingsRequestModel
{
    core::FormMap getMapData() const
    {
        return settingsForm(QStringLiteral("GetSettingsRequestModel"), option, session).build();
    }
};

// job_card_type comes last, after AppVersion, and an empty value refuses the form.
struct RefUpdateSettingsRequestModel : UpdateSettingsRequestModel
{
    core::FormMap getMapData() const
    {
        return settingsForm(QStringLiteral("UpdateSettingsRequestModel"), option, session)
            .required(QStringLiteral("job_card_type"), jobCardType)
            .build();
    }
};

// The three fields of the model follow AppVersion and are all required, fromSignUp included, which
// is text and not a flag.
struct RefSaveUnitsRequestModel : SaveUnitsRequestModel
{
    core::FormMap getMapData() const
    {
        return companyForm(QStringLiteral("SaveUnitsRequestModel"), option, session)
            .required(QStringLiteral("name"), name)
            .required(QStringLiteral("khata_type"), khataType)
            .required(QStringLiteral("fromSignUp"), fromSignUp)
            .build();
    }
};

struct RefGetUnitsRequestModel : GetUnitsRequestModel
{
    core::FormMap getMapData() const
    {
        return companyForm(QStringLiteral("GetUnitsRequestModel"), option, session).build();
    }
};

// Does not start from companyForm because the session values are not in one run: pushKey stands
// between SessionToken and CompanyId, and unit_id between CompanyId and AppVersion. The unit_id is
// the model's own unitId, not the UnitId of the session, so the two must not be exchanged.
struct RefChangeUnitRequestModel : ChangeUnitRequestModel
{
    core::FormMap getMapData() const
    {
        return FormBuilder(QStringLiteral("ChangeUnitRequestModel"))
            .required(QStringLiteral("option"), option)
            .session(session,
                     {SessionKey::UserId, SessionKey::DeviceType, SessionKey::DeviceId, SessionKey::SessionToken})
            .required(QStringLiteral("pushKey"), pushKey)
            .session(session, {SessionKey::CompanyId})
            .required(QStringLiteral("unit_id"), unitId)
            .session(session, {SessionKey::AppVersion})
            .build();
    }
};

struct RefGetKhataTypesRequestModel : GetKhataTypesRequestModel
{
    core::FormMap getMapData() const
    {
        return companyForm(QStringLiteral("GetKhataTypesRequestModel"), option, session).build();
    }
};

} // namespace

// QtTest calls sameForms_data first and then sameForms once for each row added there. A new
// request model needs a Ref struct above and a block with a row below; without the row it is not
// compared at all.
class tst_AccountForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each block has its own M and its own model, so no value carries over from one row to the
    // next. The text values differ within a model, so two swapped fields show up as a difference,
    // and they have a blank at each end, so both sides must also treat surrounding blanks alike.
    void sameForms_data()
    {
        using testsupport::sameForms;
        // The column name and type must be the same as in the QFETCH of sameForms, which looks the
        // value up by them.
        QTest::addColumn<testsupport::FormCheck>("check");
        // Copied into each model that has a session member. Its values must differ from one
        // another, or two session keys in the wrong order would have equal values.
        const core::Session s = testsupport::distinctSession();
        {
            using M = LoginRequestModel;
            // option is not set, so the row runs with the value a new model starts with. It is
            // still in the list below and is therefore emptied in turn like the others.
            M m;
            m.deviceType = QStringLiteral(" dev1 ");
            m.deviceId = QStringLiteral(" dev2 ");
            m.appVersion = QStringLiteral(" app3 ");
            m.mobile = QStringLiteral(" mob4 ");
            m.pushKey = QStringLiteral(" pus5 ");
            // The list holds the text members to empty one by one. A member missing from it is
            // compared with its filled value only, so a field added to a model belongs both in the
            // Ref struct and here.
            QTest::newRow("LoginRequestModel") << sameForms<RefLoginRequestModel>(
                m, {&M::deviceType, &M::deviceId, &M::appVersion, &M::mobile, &M::option, &M::pushKey});
        }
        {
            using M = ValidateOTPRequestModel;
            M m;
            // This is the only row that fills option itself; the other models with an option keep
            // their initial one.
            m.option = QStringLiteral(" opt6 ");
            m.deviceType = QStringLiteral(" dev7 ");
            m.deviceId = QStringLiteral(" dev8 ");
            m.appVersion = QStringLiteral(" app9 ");
            m.userId = QStringLiteral(" use10 ");
            m.sessionToken = QStringLiteral(" ses11 ");
            m.pushKey = QStringLiteral(" pus12 ");
            m.otp = QStringLiteral(" otp13 ");
            QTest::newRow("ValidateOTPRequestModel")
                << sameForms<RefValidateOTPRequestModel>(m,
                                                         {&M::option, &M::deviceType, &M::deviceId, &M::appVersion,
                                                          &M::userId, &M::sessionToken, &M::pushKey, &M::otp});
        }
        {
            using M = ResendOTPRequestModel;
            M m;
            m.sessionToken = QStringLiteral(" ses14 ");
            m.deviceType = QStringLiteral(" dev15 ");
            m.deviceId = QStringLiteral(" dev16 ");
            m.userId = QStringLiteral(" use17 ");
            m.appVersion = QStringLiteral(" app18 ");
            QTest::newRow("ResendOTPRequestModel") << sameForms<RefResendOTPRequestModel>(
                m, {&M::option, &M::sessionToken, &M::deviceType, &M::deviceId, &M::userId, &M::appVersion});
        }
        {
            using M = UpdateInformationRequestModel;
            M m;
            m.deviceType = QStringLiteral(" dev19 ");
            m.deviceId = QStringLiteral(" dev20 ");
            m.userId = QStringLiteral(" use21 ");
            m.sessionToken = QStringLiteral(" ses22 ");
            m.appVersion = QStringLiteral(" app23 ");
            m.companyId = QStringLiteral(" com24 ");
            m.firstName = QStringLiteral(" fir25 ");
            m.lastName = QStringLiteral(" las26 ");
            m.unitId = QStringLiteral(" uni27 ");
            QTest::newRow("UpdateInformationRequestModel") << sameForms<RefUpdateInformationRequestModel>(
                m,
                {&M::option, &M::deviceType, &M::deviceId, &M::userId, &M::sessionToken, &M::appVersion, &M::companyId,
                 &M::firstName, &M::lastName, &M::unitId});
        }
        {
            using M = SignUpRequestModel;
            M m;
            m.deviceType = QStringLiteral(" dev28 ");
            m.deviceId = QStringLiteral(" dev29 ");
            m.appVersion = QStringLiteral(" app30 ");
            m.longitude = QStringLiteral(" lon31 ");
            m.latitude = QStringLiteral(" lat32 ");
            m.mobile = QStringLiteral(" mob33 ");
            m.firstName = QStringLiteral(" fir34 ");
            m.lastName = QStringLiteral(" las35 ");
            QTest::newRow("SignUpRequestModel")
                << sameForms<RefSignUpRequestModel>(m,
                                                    {&M::deviceType, &M::deviceId, &M::appVersion, &M::longitude,
                                                     &M::latitude, &M::mobile, &M::firstName, &M::lastName});
        }
        {
            using M = GetCompanyDetailsRequestModel;
            M m;
            m.session = s;
            QTest::newRow("GetCompanyDetailsRequestModel")
                << sameForms<RefGetCompanyDetailsRequestModel>(m, {&M::option});
        }
        {
            using M = UpdateCompanyProfileRequestModel;
            M m;
            // The session values are not in the list of this row: the list takes members of the
            // model, so only the model's own text fields are emptied.
            m.session = s;
            m.companyName = QStringLiteral(" com36 ");
            m.address = QStringLiteral(" add37 ");
            m.city = QStringLiteral(" cit38 ");
            m.stateId = QStringLiteral(" sta39 ");
            m.zipcode = QStringLiteral(" zip40 ");
            m.mobile = QStringLiteral(" mob41 ");
            m.phone = QStringLiteral(" pho44 ");
            m.email = QStringLiteral(" ema42 ");
            m.gst = QStringLiteral(" gst43 ");
            QTest::newRow("UpdateCompanyProfileRequestModel") << sameForms<RefUpdateCompanyProfileRequestModel>(
                m,
                {&M::option, &M::companyName, &M::address, &M::city, &M::stateId, &M::zipcode, &M::mobile, &M::phone,
                 &M::email, &M::gst});
        }
        {
            using M = UpdateProfilePicRequestModel;
            M m;
            m.session = s;
            QTest::newRow("UpdateProfilePicRequestModel")
                << sameForms<RefUpdateProfilePicRequestModel>(m, {&M::option});
        }
        {
            using M = GetCountryStatesRequestModel;
            M m;
            m.session = s;
            m.countryId = QStringLiteral(" cou44 ");
            m.searchText = QStringLiteral(" sea45 ");
            QTest::newRow("GetCountryStatesRequestModel")
                << sameForms<RefGetCountryStatesRequestModel>(m, {&M::option, &M::countryId, &M::searchText});
        }
        {
            using M = GetAllNotificationsRequestModel;
            M m;
            m.session = s;
            // Being a number, the page cannot join the text members in the list, which leaves
            // option as the only one to empty.
            m.page = 3;
            QTest::newRow("GetAllNotificationsRequestModel")
                << sameForms<RefGetAllNotificationsRequestModel>(m, {&M::option});
        }
        {
            using M = GetSettingsRequestModel;
            M m;
            m.session = s;
            QTest::newRow("GetSettingsRequestModel") << sameForms<RefGetSettingsRequestModel>(m, {&M::option});
        }
        {
            using M = UpdateSettingsRequestModel;
            M m;
            m.session = s;
            m.jobCardType = QStringLiteral(" job46 ");
            QTest::newRow("UpdateSettingsRequestModel")
                << sameForms<RefUpdateSettingsRequestModel>(m, {&M::option, &M::jobCardType});
        }
        {
            using M = SaveUnitsRequestModel;
            M m;
            m.session = s;
            m.name = QStringLiteral(" nam47 ");
            m.khataType = QStringLiteral(" kha48 ");
            m.fromSignUp = QStringLiteral(" fro49 ");
            // The order here is not that of the form, where option comes first. The list says
            // which members to empty and has no say in the key order.
            QTest::newRow("SaveUnitsRequestModel")
                << sameForms<RefSaveUnitsRequestModel>(m, {&M::name, &M::khataType, &M::fromSignUp, &M::option});
        }
        {
            using M = GetUnitsRequestModel;
            M m;
            m.session = s;
            QTest::newRow("GetUnitsRequestModel") << sameForms<RefGetUnitsRequestModel>(m, {&M::option});
        }
        {
            using M = ChangeUnitRequestModel;
            M m;
            // The session's UnitId takes no part in this form, so the unit_id compared is the text
            // set below.
            m.session = s;
            m.pushKey = QStringLiteral(" pus50 ");
            m.unitId = QStringLiteral(" uni51 ");
            QTest::newRow("ChangeUnitRequestModel")
                << sameForms<RefChangeUnitRequestModel>(m, {&M::pushKey, &M::unitId, &M::option});
        }
        {
            using M = GetKhataTypesRequestModel;
            M m;
            m.session = s;
            QTest::newRow("GetKhataTypesRequestModel") << sameForms<RefGetKhataTypesRequestModel>(m, {&M::option});
        }
    }
    // The check is called here and not while the rows are made, so a failure is reported under the
    // name of its model. An empty text means that the two forms agree; any other text becomes the
    // failure message.
    void sameForms()
    {
        QFETCH(testsupport::FormCheck, check);
        const QString difference = check();
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

// Runs the test with a QCoreApplication and no GUI, so it needs no display. The moc file has to be
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_AccountForms)
#include "tst_AccountForms.moc"
