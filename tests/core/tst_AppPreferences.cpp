/*
 * Exercises the preference store through the static functions of AppPreferences: what an empty
 * store answers, how lists and the session token are kept, who may read the file and which keys
 * each clearing call takes away. The store is shared by the whole process, so a test that uses it
 * first makes a local TestEnv; the file mode test opens a file of its own instead. Two further
 * checks cover the fresh install step, which works on the same store, and the text scale, which
 * needs no store.
 */
#include "core/app/StartUp.h"
#include "core/prefs/AppPreferences.h"
#include "core/prefs/SecretStore.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QSettings>
#include <QtTest>

using core::AppPreferences;
using Getter = QString (*)();

// Lets a QVariant carry the function pointer, which a test data column of this type needs.
Q_DECLARE_METATYPE(Getter)

class tst_AppPreferences : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The conversion to Getter fixes the type streamed in, since a value must match the type its
    // column was declared with. Row names are labels only: the row khata_type reads through
    // getKhataId.
    void textDefaults_data()
    {
        QTest::addColumn<Getter>("getter");
        QTest::addColumn<QString>("fallback");
        QTest::newRow("deviceId") << Getter(&AppPreferences::getDeviceId) << "123";
        QTest::newRow("deviceType") << Getter(&AppPreferences::getDeviceType) << "1";
        QTest::newRow("appVersion") << Getter(&AppPreferences::getAppVersion) << "1.0.0";
        QTest::newRow("khata_type") << Getter(&AppPreferences::getKhataId) << "123";
        QTest::newRow("profileComplete") << Getter(&AppPreferences::getProfileComplete) << "0";
        QTest::newRow("push_key") << Getter(&AppPreferences::getPushKey) << "0";
        QTest::newRow("fbpKey") << Getter(&AppPreferences::getFBPKey) << "0";
        QTest::newRow("userId") << Getter(&AppPreferences::getUserId) << "";
        QTest::newRow("sessionToken") << Getter(&AppPreferences::getSessionToken) << "";
        QTest::newRow("unit_id") << Getter(&AppPreferences::getUnitId) << "";
        QTest::newRow("loginSignup") << Getter(&AppPreferences::getLoginSignUp) << "";
        QTest::newRow("permissionMessage") << Getter(&AppPreferences::getPermissionMsg) << "";
    }
    void textDefaults()
    {
        // Must come before the getter runs. As a local it is made anew for each row, so no row
        // sees what another stored.
        testsupport::TestEnv env;
        QFETCH(Getter, getter);
        QFETCH(QString, fallback);
        QCOMPARE(getter(), fallback);
    }

    void freshStoreFlagsAndLists()
    {
        testsupport::TestEnv env;
        QVERIFY(!AppPreferences::getIsShowTutorialForHome());
        QVERIFY(!AppPreferences::getIsFilterShow());
        QVERIFY(AppPreferences::getDateSelectedJson().isEmpty());
        // Takes no argument: the getter then gives 4, where an empty store gives 1 as in the
        // deviceType row above.
        AppPreferences::setDeviceType();
        QCOMPARE(AppPreferences::getDeviceType(), QStringLiteral("4"));
        AppPreferences::setExpencesVisibility();
        QVERIFY(!AppPreferences::getExpencesVisibility());
    }

    void listRoundTrip()
    {
        testsupport::TestEnv env;
        // The second entry carries quotes inside its name, which must be escaped in the JSON text
        // and come back unchanged, along with a false flag.
        const QList<core::ListingData> list{{"1", "This month", true, "date", "2026-12-01", "2026-12-31"},
                                            {"2", "Party \"A\"", false, "party", "", ""}};
        AppPreferences::setDateSelectedJson(list);
        QCOMPARE(AppPreferences::getDateSelectedJson(), list);
        // Compares the exact text, so the order of the keys and the unquoted boolean are fixed
        // too. Reordering the keys would fail here even though the JSON meant the same.
        QCOMPARE(list.first().toJsonText(),
                 QStringLiteral("{\"id\":\"1\",\"name\":\"This month\",\"isSelected\":true,\"filterType\":\"date\","
                                "\"startDate\":\"2026-12-01\",\"endDate\":\"2026-12-31\"}"));
    }

    // One unusable record must not cost the user the rest of the list, so reading drops it and
    // goes on.
    void badListRecordIsLeftOut()
    {
        testsupport::TestEnv env;
        // Writes the raw strings under the list's key, past the setter, which takes only
        // ListingData. The first is valid JSON but no full record, the second is good and the
        // third does not parse; only the one with id 2 comes back.
        AppPreferences::getInstance().setValue(
            "listingDataList",
            QStringList{"{\"id\":1}", core::ListingData{"2", "b", false, "t", "", ""}.toJsonText(), "not json"});
        const auto list = AppPreferences::getDateSelectedJson();
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.first().id, QStringLiteral("2"));
    }

    void sessionTokenStaysOutOfTheFile()
    {
        testsupport::TestEnv env;
        AppPreferences::setUserId("7");
        AppPreferences::setSessionToken("secret-token-123");
        // QSettings holds changes back for a while, so the file must be synced before its bytes
        // are read.
        AppPreferences::getInstance().sync();
        QFile f(env.prefsFile());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(!f.readAll().contains("secret-token-123"));
        // Absence from the file is not enough, since a setter that dropped the token would pass
        // that check. The getter and the secret store must both still give it.
        QCOMPARE(AppPreferences::getSessionToken(), QStringLiteral("secret-token-123"));
        QCOMPARE(core::SecretStore::instance().read("sessionToken"), QStringLiteral("secret-token-123"));
    }

    void preferencesAreTheUsersAlone()
    {
#ifndef Q_OS_UNIX
        // QSKIP returns from the test, so nothing below runs on other platforms.
        QSKIP("file modes are a Unix matter");
#endif
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("Vorna"));
        QDir().mkpath(folder);
        // In Qt's permission bits this gives owner and user full access, and group and others read
        // and execute. The folder thus starts out open to others, and opening the store in it has
        // to narrow that.
        QFile::setPermissions(folder, QFileDevice::Permissions(0x7755));
        AppPreferences::open(QDir(folder).filePath(QStringLiteral("Vorna.ini")));
        AppPreferences::setUserId("7");
        AppPreferences::setMobile("9876543210");
        AppPreferences::getInstance().sync();
        // Holds the bits that must all be clear. The owner's and user's bits are left out, as the
        // file must stay readable to its owner.
        const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        const QFileInfo file(QDir(folder).filePath(QStringLiteral("Vorna.ini")));
        QVERIFY(file.exists());
        QCOMPARE(file.permissions() & others, QFileDevice::Permissions());
        QVERIFY(file.permissions() & QFileDevice::ReadOwner);
        QCOMPARE(QFileInfo(folder).permissions() & others, QFileDevice::Permissions());
        // A later sync may replace the file with a new one, so the modes are checked again after a
        // second write. A new QFileInfo is made for it because the earlier one caches what it
        // read.
        AppPreferences::setUserId("8");
        AppPreferences::getInstance().sync();
        QCOMPARE(QFileInfo(file.filePath()).permissions() & others, QFileDevice::Permissions());
    }

    // Signing out of the account data is partial: the token, the user id and the filter flag go,
    // while the company, profile state, unit and party text stay.
    void clearAppPreferenceKeepsUnitCompanyAndFilters()
    {
        testsupport::TestEnv env;
        AppPreferences::setSessionToken("tok");
        AppPreferences::setUserId("7");
        AppPreferences::setCompanyId("c1");
        AppPreferences::setProfileComplete("3");
        AppPreferences::setUnitId("u1");
        AppPreferences::setJsonParty("[1]");
        AppPreferences::setIsFilterShow(true);
        AppPreferences::clearAppPreference();
        QCOMPARE(AppPreferences::getSessionToken(), QString());
        QCOMPARE(AppPreferences::getUserId(), QString());
        QVERIFY(!AppPreferences::getIsFilterShow());
        QCOMPARE(AppPreferences::getCompanyId(), QStringLiteral("c1"));
        QCOMPARE(AppPreferences::getProfileComplete(), QStringLiteral("3"));
        QCOMPARE(AppPreferences::getUnitId(), QStringLiteral("u1"));
        QCOMPARE(AppPreferences::getJsonParty(), QStringLiteral("[1]"));
    }

    // Each row names a call, a key it must remove and a key it must leave. A key kept in one row
    // may be removed in another: clearAuthData takes userId and leaves profileComplete, and
    // clearProfileComplete does the reverse.
    void clearOperations_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("json removes userProfile") << "clearJson"
                                                  << "userProfile"
                                                  << "listingDataList";
        QTest::newRow("json removes party") << "clearJson"
                                            << "party"
                                            << "companyId";
        QTest::newRow("unit") << "clearUnit"
                              << "khata_type"
                              << "companyId";
        QTest::newRow("auth") << "clearAuthData"
                              << "userId"
                              << "profileComplete";
        QTest::newRow("profile") << "clearProfileComplete"
                                 << "profileComplete"
                                 << "userId";
        QTest::newRow("loginSignup") << "clearLoginSignUp"
                                     << "loginSignup"
                                     << "userId";
        // The kept key is the beginning of the removed one, so a clear that matched by prefix
        // would fail here.
        QTest::newRow("entry pdf") << "clearEntryPDF"
                                   << "entryType_Pdf"
                                   << "entryType";
        QTest::newRow("date pdf") << "clearDatePDF"
                                  << "selectedDate_pdf"
                                  << "selectedId";
    }
    void clearOperations()
    {
        testsupport::TestEnv env;
        QFETCH(QString, operation);
        QFETCH(QString, removed);
        QFETCH(QString, kept);
        // Plain text will do even for a key that normally holds a list, as only the presence of
        // the key is checked.
        AppPreferences::setText(removed, "x");
        AppPreferences::setText(kept, "y");
        // An operation named in a row must have an entry here, because a lookup that misses gives
        // a null function pointer.
        static const QHash<QString, void (*)()> ops{{"clearJson", &AppPreferences::clearJson},
                                                    {"clearUnit", &AppPreferences::clearUnit},
                                                    {"clearAuthData", &AppPreferences::clearAuthData},
                                                    {"clearProfileComplete", &AppPreferences::clearProfileComplete},
                                                    {"clearLoginSignUp", &AppPreferences::clearLoginSignUp},
                                                    {"clearEntryPDF", &AppPreferences::clearEntryPDF},
                                                    {"clearDatePDF", &AppPreferences::clearDatePDF}};
        ops.value(operation)();
        // Asks for the key itself, since a getter answers with its default when the key is absent.
        QVERIFY(!AppPreferences::contains(removed));
        QVERIFY(AppPreferences::contains(kept));
    }

    void freshInstall_data()
    {
        QTest::addColumn<QVariant>("marker");
        QTest::addColumn<bool>("cleared");
        // An invalid QVariant stands for a marker that was never written, which must count the
        // same as one stored as false.
        QTest::newRow("missing") << QVariant() << true;
        QTest::newRow("false") << QVariant(false) << true;
        QTest::newRow("true") << QVariant(true) << false;
    }
    void freshInstall()
    {
        testsupport::TestEnv env;
        QFETCH(QVariant, marker);
        QFETCH(bool, cleared);
        if (marker.isValid())
            AppPreferences::writeFlag("INSTALLATION_MARKER", marker.toBool());
        AppPreferences::setSessionToken("a-valid-token-123");
        AppPreferences::setCompanyId("c1");
        core::checkIfFreshInstall();
        QCOMPARE(AppPreferences::getSessionToken().isEmpty(), cleared);
        QCOMPARE(AppPreferences::getCompanyId().isEmpty(), cleared);
        QVERIFY(AppPreferences::readFlag("INSTALLATION_MARKER"));
        QCOMPARE(AppPreferences::readFlag("FORCE_LOGIN"), cleared);
        // After a clear the two flags just read are what remains. The token is checked separately
        // above because it is not kept in this file.
        if (cleared)
            QCOMPARE(AppPreferences::getInstance().allKeys().size(), 2);
    }

    void textScale_data()
    {
        QTest::addColumn<double>("system");
        QTest::addColumn<double>("effective");
        QTest::newRow("0.85") << 0.85 << 0.85;
        QTest::newRow("1.0") << 1.0 << 1.0;
        // Tells a step from a cap: limiting to 1.1 would leave 1.05 as it is, but a scale above
        // 1.0 is expected to become 1.1, while 0.85 and 1.0 pass unchanged.
        QTest::newRow("1.05") << 1.05 << 1.1;
        QTest::newRow("1.5") << 1.5 << 1.1;
        QTest::newRow("3.0") << 3.0 << 1.1;
    }
    void textScale()
    {
        QFETCH(double, system);
        QFETCH(double, effective);
        QCOMPARE(core::effectiveTextScale(system), effective);
    }
};

// Runs without a GUI application, so no widget may be created in these tests.
QTEST_GUILESS_MAIN(tst_AppPreferences)
#include "tst_AppPreferences.moc"
