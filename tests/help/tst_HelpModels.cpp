/*
 * Exercises the help models and text helpers directly, without a window or a service. Request
 * models are filled from a test session and turned into forms, whose keys or refusal are then
 * compared; response models are fed parsed JSON and their fields read back. Most tests take their
 * rows from a matching _data function, so a new case is usually just a new row. The expected keys
 * and texts are written out as literals instead of taken from shared constants, so a changed
 * constant shows up here.
 */
#include "help/HelpModels.h"
#include "support/ModelSession.h"

#include <QJsonDocument>
#include <QtTest>

using namespace help;

// The help operations' forms key by key and their refusals, the replies read, the chat address
// and the time text of the players.
class tst_HelpModels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keyOrder_data()
    {
        QTest::addColumn<core::FormMap>("form");
        QTest::addColumn<QStringList>("keys");
        const core::Session s = testsupport::modelSession();
        // The "0" is a real category value, the one the question list sends for "All"; an empty
        // category would be refused.
        QTest::newRow("getHelpAndSupportsListing")
            << GetHelpAndSupportListingRequestModel{s, "0"}.getMapData()
            << QStringList{"option",       "userId",     "deviceType",  "deviceId",
                           "sessionToken", "company_id", "category_id", "unit_id"};
        // The details form accepts an empty id, whereas the vote form refuses one.
        QTest::newRow("getHelpAndSupportsDetails: empty supportId still sent")
            << GetHelpAndSupportDetailsRequestModel{s, ""}.getMapData()
            << QStringList{"option",       "userId",     "deviceType", "deviceId",
                           "sessionToken", "company_id", "supportId",  "unit_id"};
        QTest::newRow("likeSupportDetails: token second")
            << SupportVoteRequestModel{s, "8", true}.getMapData()
            << QStringList{"option", "sessionToken", "deviceType", "deviceId",
                           "userId", "company_id",   "supportId",  "unit_id"};
        QTest::newRow("getHelpAndSupportsListingVideos")
            << GetHelpAndSupportVideoListingRequestModel{s}.getMapData()
            << QStringList{"option", "userId", "deviceType", "deviceId", "sessionToken", "company_id", "unit_id"};
        QTest::newRow("createSupport: option third, empty details sent")
            << CreateSupportRequestModel{s, "Printer", ""}.getMapData()
            << QStringList{"deviceType", "deviceId", "option",     "userId", "sessionToken",
                           "subject",    "details",  "company_id", "unit_id"};
        QTest::newRow("uploadSupportTicketMedia: option fifth")
            << UploadSupportTicketMediaRequestModel{s, "31"}.getMapData()
            << QStringList{"deviceType", "deviceId", "sessionToken", "userId",
                           "option",     "ticketId", "company_id",   "unit_id"};
    }
    void keyOrder()
    {
        QFETCH(core::FormMap, form);
        QFETCH(QStringList, keys);
        // Checked before the keys so that a refused form fails with its reason instead of a
        // puzzling difference between lists.
        QVERIFY2(form.ok(), qPrintable(form.refusal()));
        // Comparing whole lists catches a missing, extra or moved key alike.
        QCOMPARE(form.keys(), keys);
    }

    // Each form has just one empty value that is not allowed, so the refusal can name only that
    // field.
    void refusals_data()
    {
        QTest::addColumn<core::FormMap>("form");
        QTest::addColumn<QString>("refusal");
        const core::Session s = testsupport::modelSession();
        // Works on a copy, because the other rows need the session with its unit still in place.
        core::Session noUnit = s;
        noUnit.unitId.clear();
        QTest::newRow("category") << GetHelpAndSupportListingRequestModel{s, ""}.getMapData()
                                  << "category_id can't be null";
        QTest::newRow("vote without id") << SupportVoteRequestModel{s, "", false}.getMapData()
                                         << "supportId can't be null";
        QTest::newRow("no unit") << GetHelpAndSupportVideoListingRequestModel{noUnit}.getMapData()
                                 << "unit_id can't be null";
        QTest::newRow("subject") << CreateSupportRequestModel{s, "", "d"}.getMapData() << "subject can't be null";
        QTest::newRow("ticket") << UploadSupportTicketMediaRequestModel{s, ""}.getMapData() << "ticketId can't be null";
    }
    void refusals()
    {
        QFETCH(core::FormMap, form);
        QFETCH(QString, refusal);
        // A form must report itself as not ok as well as carry the message; the text names the key
        // as it is sent, such as category_id, not the member categoryId.
        QVERIFY(!form.ok());
        QCOMPARE(form.refusal(), refusal);
    }

    void optionsOfTheVote()
    {
        const core::Session s = testsupport::modelSession();
        // The parentheses around the braces are needed: the preprocessor would otherwise split the
        // macro's arguments at the commas inside them.
        QCOMPARE(SupportVoteRequestModel({s, "8", true}).getMapData().value("option"),
                 QStringLiteral("likeSupportDetails"));
        QCOMPARE(SupportVoteRequestModel({s, "8", false}).getMapData().value("option"),
                 QStringLiteral("unlikeSupportDetails"));
    }

    void repliesRead()
    {
        GetHelpAndSupportListingResponseModel list;
        // The reply mixes types and padding on purpose: supportId is a number here and category_id
        // a string, and the message and title have blanks around them.
        list.fromMap(QJsonDocument::fromJson(
                         "{\"status\":1,\"message\":\" None \",\"arrData\":[{\"supportId\":4, \"title\":\" How to add "
                         "a unit \",\"category_id\":\"2\"}],\"arrDataCategory\":[{\"supportCategoryId\":\"2\", "
                         "\"categoryName\":\"Units\"}]}")
                         .object());
        // Blanks at both ends are trimmed, in the message as in the title below.
        QCOMPARE(list.message, QStringLiteral("None"));
        QCOMPARE(list.rows.size(), 1);
        // The JSON number 4 is read as the text "4", so callers can treat ids as strings whichever
        // way the service sends them.
        QCOMPARE(list.rows[0].supportId, QStringLiteral("4"));
        QCOMPARE(list.rows[0].title, QStringLiteral("How to add a unit"));
        QCOMPARE(list.categories[0].categoryName, QStringLiteral("Units"));

        GetHelpAndSupportDetailsResponseModel details;
        // `liked` comes as a number and strWhatsAppsMessage is absent from this reply.
        details.fromMap(
            QJsonDocument::fromJson(
                "{\"status\":1,\"liked\":2,\"serverUrl\":\"https://media.example/\", "
                "\"arrData\":[{\"supportId\":\"4\",\"video_url\":\"v/1.mp4\",\"description\":\"Open the menu\"}]}")
                .object());
        QCOMPARE(details.liked, QStringLiteral("2"));
        // An absent key gives an empty text and does not spoil the reading of the rest.
        QCOMPARE(details.strWhatsAppsMessage, QString());
        // The path stays as the service sent it; it is not joined with serverUrl while the reply
        // is read.
        QCOMPARE(details.rows[0].videoUrl, QStringLiteral("v/1.mp4"));

        CreateSupportResponseModel created;
        created.fromMap(QJsonDocument::fromJson("{\"status\":1,\"ticketId\":31}").object());
        // The ticket id is also accepted as a number; the upload form later takes it as text.
        QCOMPARE(created.ticketId, QStringLiteral("31"));
    }

    void mediaAddressOnlyWeb_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("address");
        QTest::newRow("joined as is") << "https://media.example/"
                                      << "v/1.mp4"
                                      << "https://media.example/v/1.mp4";
        // The path is not inspected, even when it is a full address itself: the base is put in
        // front regardless.
        QTest::newRow("full path still prefixed") << "https://media.example/"
                                                  << "https://x/1.mp4"
                                                  << "https://media.example/https://x/1.mp4";
        // The base decides whether there is an address at all. A file: base gives an empty result,
        // so a reply cannot point the player at a local file this way.
        QTest::newRow("not a web address") << "file:///etc/"
                                           << "passwd"
                                           << "";
        // Without a base the result is empty, not the bare path.
        QTest::newRow("empty base") << ""
                                    << "v/1.mp4"
                                    << "";
    }
    void mediaAddressOnlyWeb()
    {
        QFETCH(QString, base);
        QFETCH(QString, path);
        QFETCH(QString, address);
        QCOMPARE(mediaAddress(base, path), address);
    }

    void chatAddressEncodesTheMessage()
    {
        // Only the end of the address is compared, which leaves its host open. The "&" has to
        // become %26, or it would end the text parameter and cut the message to "a b".
        QVERIFY(chatAddress("91", "a b&c").endsWith(QStringLiteral("91?text=a%20b%26c")));
        QVERIFY(chatAddress("91", "").endsWith(QStringLiteral("91?text=")));
        // These marks stay as they are and only the blank is encoded, which is the set that
        // JavaScript's encodeURIComponent leaves alone.
        QVERIFY(chatAddress("91", "it's (ok)!*~").endsWith(QStringLiteral("?text=it's%20(ok)!*~")));
        // Letters outside ASCII are encoded as their UTF-8 bytes: U+00E9 becomes C3 A9.
        QVERIFY(chatAddress("91", QStringLiteral("\u00e9")).endsWith(QStringLiteral("?text=%C3%A9")));
    }

    void durationText_data()
    {
        // The column type has to match exactly, which is why the rows wrap their numbers in
        // qint64(); a plain int would trip Qt Test's type check.
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "00:00";
        QTest::newRow("65 s") << qint64(65000) << "01:05";
        // The last value without an hour part: 3599 s is 59 min 59 s, and one second more switches
        // to three groups.
        QTest::newRow("59:59") << qint64(3599000) << "59:59";
        QTest::newRow("one hour") << qint64(3600000) << "01:00:00";
        // 3723 s is 3600 + 2 * 60 + 3, so each of the three groups has its own digit and a mix-up
        // would show.
        QTest::newRow("3723 s") << qint64(3723000) << "01:02:03";
        // Part of a second is dropped, not rounded up: 999 ms still reads as zero.
        QTest::newRow("part of a second") << qint64(999) << "00:00";
    }
    void durationText()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(formatDuration(ms), text);
    }
};

QTEST_GUILESS_MAIN(tst_HelpModels)
#include "tst_HelpModels.moc"
