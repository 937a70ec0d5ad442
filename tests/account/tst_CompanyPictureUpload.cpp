/*
 * Picks a picture on the company profile screen through a fake file picker and follows it to a
 * fake server and back. The path runs from the caption over the sheet to the picker, then to a
 * multipart request, and from the answer to the stored preference, the avatar and the opener
 * behind the screen. init() signs in, writes a real picture file and scripts the server's
 * pictures; a test then calls open(), scripts the upload's answer and calls pick(), in that order.
 * The tests cover success, refusal, being offline, cancelling, late and overlapping answers and an
 * ended session.
 */
#include "CompanyTestSupport.h"

#include "account/CompanyProfileMainActivity.h"
#include "core/app/MyApp.h"
#include "core/nav/Navigator.h"
#include "core/ui/pages/LoaderController.h"
#include "core/ui/pages/PlaceholderPage.h"
#include "support/AppFixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

using account::CompanyProfileMainActivity;
using companytest::Form;
using companytest::Opener;
using core::AppPreferences;
using testsupport::AppFixture;
using testsupport::FakeReply;

class tst_CompanyPictureUpload : public QObject
{
    Q_OBJECT

    std::unique_ptr<AppFixture> f;
    // Holds the picked file on disk for one test; the folder and its contents go when this is
    // reset.
    std::unique_ptr<QTemporaryDir> dir;
    // Set anew by init() and not to be used once cleanup() has taken the picker out. Its `file` is
    // the path handed back, and `images` counts how often a picture was asked for.
    companytest::FakePicker *picker = nullptr;
    // Filled by pushProfile(). As a QPointer it turns null if the page is destroyed, rather than
    // dangling.
    QPointer<Opener> opener;
    QString file;
    QByteArray bytes;

    // Opens the profile and waits until its record is in, which canSave() tells. On a timeout it
    // returns null, and the caller checks that with QVERIFY, since a failing QVERIFY leaves just
    // the function it stands in.
    CompanyProfileMainActivity *open()
    {
        // The record names the fake server as the picture server, so relative paths such as
        // "images/new.png" are fetched from it and can be counted.
        f->fake().reply(
            "users", "getCompanyDetails",
            {{"status", 1}, {"serverUrl", f->fake().baseUrl()}, {"arrData", QJsonArray{companytest::company()}}});
        auto *screen = companytest::pushProfile(*f, opener);
        if (!QTest::qWaitFor([screen] { return screen->canSave(); }))
            return nullptr;
        return screen;
    }

    template <class T = QWidget>
    T *find(const QString &name) const
    {
        return f->nav()->findChild<T *>(name);
    }
    QLabel *avatar() const { return find<QLabel>("avatar"); }
    // Tells where the shown picture came from: "network" for one of the server's, "file" for the
    // one just picked.
    QString source() const { return avatar()->property("pictureSource").toString(); }

    // Caption, then "Gallery" on the sheet; the picker hands back `file`.
    bool pick()
    {
        // False means that the sheet did not come up in time. True says no more than that Gallery
        // was clicked; the upload and its answer are for the caller to wait for.
        auto *caption = find<QLabel>("uploadCaption");
        QTest::mouseClick(caption, Qt::LeftButton, {}, caption->rect().center());
        if (!f->waitForTop("ImagePickerDialog"))
            return false;
        find<QPushButton>("galleryButton")->click();
        return true;
    }

private Q_SLOTS:
    void init()
    {
        // Comes first: the lines below script the fixture's server, and the stored picture has to
        // be set on top of the signed-in state.
        f = companytest::signedIn();
        AppPreferences::setUserProfile("images/old.png");
        picker = companytest::installPicker();
        dir = std::make_unique<QTemporaryDir>();
        // Nested folders and a space in the file name, so that a path leaking into the request, or
        // a name cut at the space, would show in the comparison of the part's file name.
        QVERIFY(QDir(dir->path()).mkpath("Pictures/private"));
        file = dir->filePath("Pictures/private/loom shed.png");
        // Red here, blue and green for the server's pictures: the three differ in content, so one
        // cannot pass for another.
        bytes = testsupport::pngBytes(Qt::red, 40);
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        // Closing flushes the bytes to disk before the screen can read the file.
        out.close();
        picker->file = file;
        // The server's pictures.
        f->fake().script("images/old.png", "", FakeReply::raw(testsupport::pngBytes(Qt::blue), 200, "image/png"));
        f->fake().script("images/new.png", "", FakeReply::raw(testsupport::pngBytes(Qt::green), 200, "image/png"));
    }
    void cleanup()
    {
        // The fixture goes while the picker and the file still exist, so that nothing it tears
        // down finds them missing.
        f.reset();
        core::platform::setFilePicker(nullptr);
        dir.reset();
    }

    void uploadShapeAndSuccess()
    {
        auto *screen = open();
        QVERIFY(screen);
        // The stored picture has to be in before the pick, so that the test starts from a settled
        // avatar.
        QVERIFY(QTest::qWaitFor([this] { return source() == "network"; }));
        AppPreferences::setCompanyId("13"); // read when the picture is picked
        f->fake().reply("users", "updateProfilePic", {{"status", 1}, {"profilePic", "images/new.png"}});
        QVERIFY(pick());
        QCOMPARE(picker->images, 1);
        QVERIFY(f->fake().waitForRequest("updateProfilePic"));
        const auto sent = f->fake().last("updateProfilePic");
        QVERIFY(sent.contentType.startsWith("multipart/form-data"));
        // Compared as a whole, so a missing or an additional field fails like a wrong value does.
        QCOMPARE(sent.fields,
                 (Form{{"deviceType", "4"},
                       {"deviceId", "machine-7"},
                       {"sessionToken", "validated-token-1"},
                       {"userId", "77"},
                       {"option", "updateProfilePic"},
                       {"appVersion", "2.0.0"},
                       {"company_id", "13"},
                       {"unit_id", "5"}}));
        // The eight fields above and the file, which comes last.
        QCOMPARE(sent.parts.size(), 9);
        const auto part = sent.parts.last();
        QCOMPARE(part.name, QStringLiteral("file"));
        // The file's own name only: the user's folders stay on the machine.
        QCOMPARE(part.fileName, QStringLiteral("loom shed.png"));
        QCOMPARE(part.contentType, QByteArray("application/octet-stream"));
        // The bytes go out as they are on disk, neither scaled nor encoded anew.
        QCOMPARE(part.data, bytes);

        // Comparing the whole list also shows that the opener was told once, and with the server's
        // path rather than the local one.
        QVERIFY(QTest::qWaitFor([this] { return opener->paths == QStringList{"images/new.png"}; }));
        QCOMPARE(AppPreferences::getUserProfile(), QStringLiteral("images/new.png"));
        QCOMPARE(screen->picturePath(), QStringLiteral("images/new.png"));
        QCOMPARE(avatar()->property("networkAddress").toString(), f->fake().baseUrl() + "images/new.png");
        QVERIFY(QTest::qWaitFor([this] { return source() == "network"; }));
        QVERIFY(f->waitForTop("CompanyProfileMainActivity")); // the sheet has gone
        QVERIFY(!core::ui::LoaderController::of(screen).isLoading());
    }

    // Success takes three things together: an HTTP status that is no error, a "status" of 1 and a
    // path. Each row lacks at least one of them. The server's own message is shown where a refusal
    // brings one; the other rows fall back to the fixed text.
    void failureIsReported_data()
    {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<QString>("message");
        const QString fallback = "The picture could not be uploaded. Please try again.";
        QTest::newRow("refused with message")
            << FakeReply::json({{"status", 0}, {"message", "File too large"}}) << "File too large";
        QTest::newRow("refused without message") << FakeReply::json({{"status", 0}}) << fallback;
        // This row and the HTTP 500 one bring a path that must be ignored. No request for
        // images/x.png, checked at the end, shows that it was.
        QTest::newRow("other status") << FakeReply::json({{"status", 5}, {"profilePic", "images/x.png"}}) << fallback;
        QTest::newRow("HTTP 500 saying 1")
            << FakeReply::json({{"status", 1}, {"profilePic", "images/x.png"}}, 500) << fallback;
        QTest::newRow("not JSON") << FakeReply::raw("<html>oops</html>") << fallback;
        QTest::newRow("no path") << FakeReply::json({{"status", 1}}) << fallback;
        QTest::newRow("no answer in time") << FakeReply::held() << fallback;
    }
    void failureIsReported()
    {
        // A named local, so that it lives until the test ends and covers the upload that pick()
        // starts.
        const testsupport::ShortRequestTimeout shortTimeOut; // a row gets no answer in time
        QFETCH(FakeReply, reply);
        QFETCH(QString, message);
        auto *screen = open();
        QVERIFY(screen);
        f->fake().script("users", "updateProfilePic", reply);
        QVERIFY(pick());
        QVERIFY(f->waitForTop("ShowInformation"));
        QCOMPARE(find<QLabel>("informationMessage")->text(), message);
        QCOMPARE(AppPreferences::getUserProfile(), QStringLiteral("images/old.png"));
        QVERIFY(opener->paths.isEmpty());
        // The stored picture is shown again, not the one the server did not take; no server
        // address is glued to the picked file's path.
        QCOMPARE(avatar()->property("networkAddress").toString(), f->fake().baseUrl() + "images/old.png");
        QVERIFY(QTest::qWaitFor([this] { return source() == "network"; }));
        QCOMPARE(f->fake().count("images/x.png"), 0);
        // The picked file lies under a folder called "Pictures", so an address built from its
        // local path would contain that word.
        for (const auto &r : f->fake().requests())
            QVERIFY2(!r.endpoint.contains("Pictures"), qPrintable(r.endpoint));

        // A later save tells the opener the server's picture, never the local file.
        f->nav()->pop();
        // With the message popped the form is on top again. The opener has been told nothing so
        // far, so the one path found below comes from this save.
        f->fake().reply("users", "updateCompanyProfile", {{"status", 1}});
        find<QPushButton>("saveButton")->click();
        QVERIFY(QTest::qWaitFor([this] { return !opener->paths.isEmpty(); }));
        QCOMPARE(opener->paths, QStringList{"images/old.png"});
        QVERIFY(screen); // still alive until deleted later
    }

    void fullViewOfAPictureNotUploaded()
    {
        QVERIFY(open());
        // Holding the answer keeps the upload in flight, so the avatar still shows the local file
        // when it is tapped.
        f->fake().script("users", "updateProfilePic",
                         FakeReply::held({{"status", 1}, {"profilePic", "images/new.png"}}));
        QVERIFY(pick());
        QVERIFY(f->fake().waitForRequest("updateProfilePic"));
        QVERIFY(f->waitForTop("CompanyProfileMainActivity"));
        QTest::mouseClick(avatar(), Qt::LeftButton, {}, avatar()->rect().center());
        QVERIFY(f->waitForTop("FullViewImageActivity"));
        // One layer and no "network" beside it: the full view must not ask the server for a
        // picture it does not have yet.
        QCOMPARE(f->top()->property("layers").toStringList(), QStringList{"file"});
    }

    void offlinePickIsShownButNotUploaded()
    {
        QVERIFY(open());
        f->fake().clear();
        f->env().setOnline(false);
        QVERIFY(pick());
        QVERIFY(f->waitForTop("NoInternetConformationDialog"));
        // The pick is shown at once, while the dialog is still up and nothing has been sent.
        QCOMPARE(source(), QStringLiteral("file"));
        // Coming back online closes the dialog but does not start the upload that was put off;
        // that takes another pick.
        f->env().setOnline(true);
        QVERIFY(f->waitForTop("CompanyProfileMainActivity"));
        QTest::qWait(30); // a request would be sent now; nothing else shows that none was
        QCOMPARE(f->fake().count("updateProfilePic"), 0);
        // Picking it again once online uploads it.
        f->fake().reply("users", "updateProfilePic", {{"status", 1}, {"profilePic", "images/new.png"}});
        QVERIFY(pick());
        QVERIFY(f->fake().waitForRequest("updateProfilePic"));
    }

    void cancelledPickerChangesNothing()
    {
        QVERIFY(open());
        // An empty path is how the picker reports that nothing was chosen.
        picker->file.clear();
        QVERIFY(pick());
        QVERIFY(f->waitForTop("CompanyProfileMainActivity"));
        QTest::qWait(20); // a request would be sent now; nothing else shows that none was
        QCOMPARE(f->fake().count("updateProfilePic"), 0);
        // Proves that the picker was really asked; without this the test would also pass if
        // Gallery did nothing.
        QCOMPARE(picker->images, 1);
    }

    void replyAfterTheScreenClosedChangesNothing()
    {
        QVERIFY(open());
        f->fake().script("users", "updateProfilePic",
                         FakeReply::held({{"status", 1}, {"profilePic", "images/new.png"}}));
        QVERIFY(pick());
        QVERIFY(f->fake().waitForRequest("updateProfilePic"));
        QVERIFY(f->waitForTop("CompanyProfileMainActivity"));
        find<QWidget>("back")->setFocus();
        QTest::mouseClick(find<QWidget>("back"), Qt::LeftButton);
        QVERIFY(f->waitForTop("opener"));
        // The answer is released after the screen has closed. The opener is still alive and would
        // record a path if the answer were acted on.
        f->fake().answerHeld();
        QTest::qWait(50); // the late answer would act now; nothing else shows that it did not
        QCOMPARE(AppPreferences::getUserProfile(), QStringLiteral("images/old.png"));
        QVERIFY(opener->paths.isEmpty());
    }

    void onlyTheLatestPickCounts()
    {
        QVERIFY(open());
        // The answers are used in the order scripted: the first pick's comes after 150 ms, the
        // second's at once. The newer answer thus overtakes the older, which arrives during the
        // 250 ms wait below and must be dropped.
        f->fake().script("users", "updateProfilePic",
                         FakeReply::json({{"status", 1}, {"profilePic", "images/first.png"}}).after(150));
        f->fake().script("users", "updateProfilePic",
                         FakeReply::json({{"status", 1}, {"profilePic", "images/new.png"}}));
        QVERIFY(pick());
        // The first upload has to be out before the second pick, or the two could not be told
        // apart by their scripted answers.
        QVERIFY(f->fake().waitForRequest("updateProfilePic"));
        QVERIFY(f->waitForTop("CompanyProfileMainActivity"));
        QVERIFY(pick());
        QVERIFY(QTest::qWaitFor([this] { return !opener->paths.isEmpty(); }));
        QTest::qWait(250); // a second opening would follow now; nothing else shows that none did
        QCOMPARE(opener->paths, QStringList{"images/new.png"});
        QCOMPARE(AppPreferences::getUserProfile(), QStringLiteral("images/new.png"));
    }

    void sessionEndedGoesToLogin()
    {
        QVERIFY(open());
        f->fake().reply("users", "updateProfilePic", {{"status", 2}});
        QVERIFY(pick());
        QVERIFY(f->waitForTop("placeholder:Login"));
        // Login replaces the whole stack, so there is no way back to the profile of the ended
        // session.
        QCOMPARE(f->nav()->depth(), 1);
    }
};

QTEST_MAIN(tst_CompanyPictureUpload)
#include "tst_CompanyPictureUpload.moc"
