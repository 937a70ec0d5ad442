/*
 * Checks which empty fields refuse an account request, the exact keys of the update form, and how
 * replies are read from JSON. Each static helper returns a fresh model that gives an accepted
 * form, and a row clears fields in its own copy, so a refusal can have no other cause. The rows
 * hold a function that builds the form and the refusal expected of it; emptyFields calls the
 * function and compares.
 */
#include "account/AccountModels.h"

#include <QtTest>

using namespace account;

class tst_AccountModels : public QObject
{
    Q_OBJECT

    static LoginRequestModel login()
    {
        LoginRequestModel m;
        m.deviceType = "4";
        m.deviceId = "d";
        m.appVersion = "1.0.0";
        m.mobile = "9876543210";
        m.pushKey = "0";
        return m;
    }
    static ValidateOTPRequestModel validate()
    {
        // option is filled here, unlike in the other helpers, because this form is refused without
        // it.
        ValidateOTPRequestModel m;
        m.option = "validateOTP";
        m.deviceType = "4";
        m.deviceId = "d";
        m.appVersion = "1.0.0";
        m.userId = "7";
        m.sessionToken = "t";
        m.pushKey = "p";
        m.otp = "1234";
        return m;
    }
    static ResendOTPRequestModel resend()
    {
        ResendOTPRequestModel m;
        m.sessionToken = "t";
        m.deviceType = "4";
        m.deviceId = "d";
        m.userId = "7";
        m.appVersion = "1.0.0";
        return m;
    }
    static UpdateInformationRequestModel update()
    {
        // deviceId and option are left alone, since updateInformationSendsFixedDeviceId checks the
        // values that the model brings itself.
        UpdateInformationRequestModel m;
        m.deviceType = "4";
        m.userId = "7";
        m.sessionToken = "t";
        m.appVersion = "1.0.0";
        m.companyId = "c";
        m.firstName = "Ravi";
        m.lastName = "Patel";
        m.unitId = "u";
        return m;
    }
    static SignUpRequestModel signUp()
    {
        // The position is not set, and the form must still be accepted, as the row with the
        // optional names expects.
        SignUpRequestModel m;
        m.deviceType = "4";
        m.deviceId = "d";
        m.appVersion = "1.0.0";
        m.mobile = "9876543210";
        m.firstName = "Asha";
        m.lastName = "Rao";
        return m;
    }

private Q_SLOTS:
    // Which empty field stops a form, and with which text; an optional field is sent empty.
    void emptyFields_data()
    {
        // The type has to be the one that QFETCH names in emptyFields, or QtTest stops the test.
        QTest::addColumn<std::function<core::FormMap()>>("form");
        QTest::addColumn<QString>("refusal");
        using F = std::function<core::FormMap()>;
        // Taking the form as F turns each lambda into the column's type before it is streamed; a
        // bare lambda has a type of its own. An empty refusal means that the form must be
        // accepted.
        auto row = [](const char *tag, F form, const char *refusal) { QTest::newRow(tag) << form << QString(refusal); };
        row(
            "login: mobile",
            [] {
                auto m = login();
                m.mobile.clear();
                return m.getMapData();
            },
            "mobile can't be null");
        // The login form needs a push key, while the validate form below goes out without one.
        row(
            "login: push key",
            [] {
                auto m = login();
                m.pushKey.clear();
                return m.getMapData();
            },
            "pushKey can't be null");
        row(
            "login: app version",
            [] {
                auto m = login();
                m.appVersion.clear();
                return m.getMapData();
            },
            "appVersion can't be null");
        row(
            "validate: option",
            [] {
                auto m = validate();
                m.option.clear();
                return m.getMapData();
            },
            "option can't be null");
        row(
            "validate: user id",
            [] {
                auto m = validate();
                m.userId.clear();
                return m.getMapData();
            },
            "userId can't be null");
        row(
            "validate: token",
            [] {
                auto m = validate();
                m.sessionToken.clear();
                return m.getMapData();
            },
            "sessionToken can't be null");
        row(
            "validate: code",
            [] {
                auto m = validate();
                m.otp.clear();
                return m.getMapData();
            },
            "otp can't be null");
        // With the push key cleared the other fields are still filled, so the expected refusal is
        // empty and ok() must be true.
        row(
            "validate: push key optional",
            [] {
                auto m = validate();
                m.pushKey.clear();
                return m.getMapData();
            },
            "");
        row(
            "resend: token",
            [] {
                auto m = resend();
                m.sessionToken.clear();
                return m.getMapData();
            },
            "sessionToken can't be null");
        row(
            "resend: app version",
            [] {
                auto m = resend();
                m.appVersion.clear();
                return m.getMapData();
            },
            "appVersion can't be null");
        // The refusal names the key of the form and not the member: companyId is cleared, and the
        // text speaks of company_id.
        row(
            "update: company",
            [] {
                auto m = update();
                m.companyId.clear();
                return m.getMapData();
            },
            "company_id can't be null");
        row(
            "update: first name",
            [] {
                auto m = update();
                m.firstName.clear();
                return m.getMapData();
            },
            "first_name can't be null");
        row(
            "update: unit",
            [] {
                auto m = update();
                m.unitId.clear();
                return m.getMapData();
            },
            "unit_id can't be null");
        row(
            "update: last name optional",
            [] {
                auto m = update();
                m.lastName.clear();
                return m.getMapData();
            },
            "");
        row(
            "sign-up: device id",
            [] {
                auto m = signUp();
                m.deviceId.clear();
                return m.getMapData();
            },
            "deviceId can't be null");
        row(
            "sign-up: mobile",
            [] {
                auto m = signUp();
                m.mobile.clear();
                return m.getMapData();
            },
            "mobile can't be null");
        // Both names are cleared at once, which shows that neither is needed, not even when the
        // other is missing too.
        row(
            "sign-up: names optional",
            [] {
                auto m = signUp();
                m.firstName.clear();
                m.lastName.clear();
                return m.getMapData();
            },
            "");
    }
    void emptyFields()
    {
        QFETCH(std::function<core::FormMap()>, form);
        QFETCH(QString, refusal);
        const core::FormMap map = form();
        QCOMPARE(map.refusal(), refusal);
        // Ties the two answers together: ok() must be true exactly when no refusal is expected.
        // For "login: mobile" the refusal is not empty, so ok() has to be false.
        QCOMPARE(map.ok(), refusal.isEmpty());
    }

    void updateInformationSendsFixedDeviceId()
    {
        const core::FormMap map = update().getMapData();
        // Lists are compared in order, so a moved key fails as well as a missing or an extra one.
        QCOMPARE(map.keys(),
                 (QStringList{"option", "deviceType", "deviceId", "userId", "sessionToken", "appVersion", "company_id",
                              "first_name", "last_name", "unit_id"}));
        QCOMPARE(map.value("deviceId"), QStringLiteral("123"));
        QCOMPARE(map.value("option"), QStringLiteral("updateUserLoginData"));
    }

    void replies()
    {
        ValidateOTPResponseModel v;
        // Numbers and text both end up as text: 12 becomes "12", 5.0 becomes "5" without its
        // fraction, and " 6 " loses its blanks.
        v.fromMap(QJsonDocument::fromJson(R"({"status":1,"company_id":12,"unit_id":5.0,"khata_type":" 6 ",
            "profile_complete":"3","sessionToken":"tok","userId":99})")
                      .object());
        QCOMPARE(v.status, 1);
        QCOMPARE(v.companyId, QStringLiteral("12"));
        QCOMPARE(v.unitId, QStringLiteral("5"));
        QCOMPARE(v.khataType, QStringLiteral("6"));
        QCOMPARE(v.profile_complete, QStringLiteral("3"));
        // profile_complete and profileComplete are separate members. The reply has only the first
        // key, so the second stays empty, as does companyLogo, whose key is absent; a missing text
        // is no error.
        QCOMPARE(v.profileComplete, QString());
        QCOMPARE(v.companyLogo, QString());

        LoginResponseModel l;
        l.fromMap(QJsonDocument::fromJson(R"({"status":1,"userId":77})").object());
        QCOMPARE(l.userId, QStringLiteral("77"));
        QCOMPARE(l.loginSignup, QString());

        SignUpResponseModel s;
        // The leniency goes one way: a number is taken for a text field, but the text "1" is not
        // taken for the numeric status and throws.
        QVERIFY_THROWS_EXCEPTION(core::json::DecodeError,
                                 s.fromMap(QJsonDocument::fromJson(R"({"status":"1"})").object()));
    }
};

// No application object is created, so a test added here must not rely on one, for example for an
// event loop.
QTEST_APPLESS_MAIN(tst_AccountModels)
#include "tst_AccountModels.moc"
