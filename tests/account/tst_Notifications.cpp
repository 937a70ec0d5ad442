/*
 * Runs the notifications screen against a fake service and checks which pages it asks for, which
 * rows it shows, and how it takes replies that fail, come late or hold nothing. A test scripts a
 * reply, lets open() push the screen over a home page and wait for the first rows, then scrolls to
 * the end or refreshes to cause the next request. Each reply has to be scripted before the step
 * that asks for it. The page numbers the service received are the main proof of correct paging.
 * The preferences, the loader and the quick actions factory are reached through static calls, not
 * through the fixture, so init() and cleanup() look after shared state.
 */
#include "account/NotificationActivity.h"
#include "core/app/MainWindow.h"
#include "core/app/MyApp.h"
#include "core/keyboard/NavigationStateManager.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/fields/ElidedLabel.h"
#include "core/ui/pages/LoaderController.h"
#include "core/ui/pages/PlaceholderPage.h"
#include "core/ui/pages/SideDrawer.h"
#include "support/AppFixture.h"
#include "support/SampleReply.h"
#include "support/TestImages.h"

#include <QApplication>
#include <QBuffer>
#include <QColor>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

using account::NotificationActivity;
using core::AppPreferences;
using testsupport::AppFixture;
using testsupport::sampleReply;
using testsupport::FakeReply;

namespace {

// The title and the comments differ on purpose, so a test can tell which of them a row shows. The
// name on screen is fullName, a space and last_name: "A0" gives "A0 Shah".
QJsonObject notification(const QString &name, const QString &createdOn = QString())
{
    return QJsonObject{{"notificationId", "1"},
                       {"title", QString("Title of " + name)},
                       {"comments", QString("About " + name)},
                       {"seen", "0"},
                       {"createdOn", createdOn},
                       {"fullName", name},
                       {"last_name", "Shah"},
                       {"profilePic", ""},
                       {"company_name", "Mills"}};
}

// `count` notifications named <prefix>0, <prefix>1, ...
QJsonObject page(const QString &prefix, int count, const QString &serverUrl = QString())
{
    QJsonArray rows;
    for (int i = 0; i < count; ++i)
        rows.append(notification(prefix + QString::number(i)));
    // The message goes out with filled pages too; emptyReplyShowsTheMessage() expects to see it
    // when `count` is 0.
    return QJsonObject{{"status", 1},
                       {"message", "No notification found"},
                       {"userId", "77"},
                       {"serverUrl", serverUrl},
                       {"allNotifications", rows}};
}

} // namespace

// The helpers look up the list, labels and requests anew on each call and keep no pointers, so
// QTRY_COMPARE can poll them while rows are being replaced.
class tst_Notifications : public QObject
{
    Q_OBJECT
    std::unique_ptr<AppFixture> f;

    // The screen over a home page, with the first page's reply shown.
    NotificationActivity *open(const QJsonObject &first)
    {
        // Scripted before the push, because the screen asks for page 0 by itself when it opens.
        f->fake().reply("notifications", "getAllNotifications", first);
        f->open(new core::ui::PlaceholderPage("Home"));
        // Low enough that even nine rows overflow the list; scrollToEnd() needs a scroll bar with
        // a range.
        f->app().window()->resize(800, 450);
        f->nav()->push(new NotificationActivity);
        auto *screen = f->topAs<NotificationActivity>();
        // Failures are reported as null, since QVERIFY returns without a value and cannot be used
        // in a function that returns a pointer. Callers therefore wrap open() in QVERIFY or check
        // the result.
        if (!screen || !f->fake().waitForRequest("getAllNotifications"))
            return nullptr;
        // The service having received the request does not mean that the screen has its answer;
        // the loader going away marks that.
        if (!QTest::qWaitFor([] { return !core::ui::LoaderController::instance().isLoading(); }))
            return nullptr;
        QCoreApplication::processEvents(); // runs what the answer left queued
        return screen;
    }
    QScrollBar *bar() const { return f->find<QScrollArea>("pagedList")->verticalScrollBar(); }
    void scrollToEnd() const
    {
        // On failure this returns from the helper only: the test is marked as failed but its next
        // lines still run.
        QTRY_VERIFY(bar()->maximum() > 0);
        // A scroll bar signals only when its value changes. Already at the end, setting the
        // maximum again would do nothing, so it goes to the top first.
        bar()->setValue(0);
        bar()->setValue(bar()->maximum());
    }
    // In the order received and with repeats kept, so a page asked for twice shows twice.
    QStringList pagesAsked() const
    {
        QStringList out;
        for (const auto &r : f->fake().requests("getAllNotifications"))
            out << r.value("page");
        return out;
    }
    // A missing label gives an empty string instead of a crash, so a test can poll for a row that
    // is not there yet.
    QString name(int i) const
    {
        auto *label = f->find<QLabel>(QStringLiteral("name_%1").arg(i));
        return label ? label->text() : QString();
    }
    // Needs the notifications screen on top. Under a dialog or an error screen, tests go through
    // their own `screen` pointer instead.
    int shown() const { return f->topAs<NotificationActivity>()->listView()->rowCount(); }

private Q_SLOTS:
    void initTestCase()
    {
        // Registered once for the whole run; sessionEndedGoesToLogin() needs it to have somewhere
        // to land.
        core::Navigator::registerRoute("/loginActivity", [] { return new core::ui::PlaceholderPage("Login"); });
    }
    void init()
    {
        f = std::make_unique<AppFixture>();
        AppPreferences::setDeviceType();
        AppPreferences::setAppVersion("2.0.0");
        AppPreferences::setUserId("77");
        AppPreferences::setSessionToken("validated-token-1");
        // These values come back in the request that openingReadsPageZero() compares: "12" as
        // company_id and "5" as unit_id.
        AppPreferences::setCompanyId("12");
        AppPreferences::setUnitId("5");
    }
    void cleanup()
    {
        f.reset();
        // quickActionsPanel() installs a factory that refers to a local variable of that test. The
        // variable is gone by now, so the factory must not stay for the next test.
        core::ui::setQuickActionsFactory({});
        core::NavigationStateManager::instance().reset();
    }

    void openingReadsPageZero()
    {
        // Set to true first, so that finding it false at the end proves that the screen cleared
        // it.
        core::NavigationStateManager::instance().setOnHomeScreen(true);
        QVERIFY(open(::page("A", 10)));
        const auto r = f->fake().last("getAllNotifications");
        QCOMPARE(r.endpoint, QStringLiteral("notifications"));
        // Comparing the whole list checks the order of the fields as well, and that no further
        // field is sent.
        QCOMPARE(r.fields,
                 (QList<QPair<QString, QString>>{{"option", "getAllNotifications"},
                                                 {"userId", "77"},
                                                 {"deviceType", "4"},
                                                 {"deviceId", "123"},
                                                 {"sessionToken", "validated-token-1"},
                                                 {"appVersion", "2.0.0"},
                                                 {"page", "0"},
                                                 {"company_id", "12"},
                                                 {"unit_id", "5"}}));
        QCOMPARE(f->find<QLabel>("title")->text(), QStringLiteral("Notifications"));
        QCOMPARE(shown(), 10);
        QCOMPARE(name(0), QStringLiteral("A0 Shah"));
        QCOMPARE(name(9), QStringLiteral("A9 Shah"));
        // The row's text comes from the comments, not from the title.
        QCOMPARE(f->find<QLabel>("text_3")->text(), QStringLiteral("About A3"));
        // The global shortcuts stay quiet over this screen.
        QVERIFY(!core::NavigationStateManager::instance().isOnHomeScreen());
    }

    // Full pages keep the paging open; a short page ends it.
    void paging()
    {
        QVERIFY(open(::page("A", 10)));
        f->fake().reply("notifications", "getAllNotifications", ::page("B", 10));
        scrollToEnd();
        // The number is the total since the fixture was made, so 2 means page 0 and one more.
        QVERIFY(f->fake().waitForRequest("getAllNotifications", 2));
        QTRY_COMPARE(shown(), 20);
        // The new page is added below: B0 lands at index 10 and A9 keeps index 9.
        QCOMPARE(name(10), QStringLiteral("B0 Shah"));
        QCOMPARE(name(9), QStringLiteral("A9 Shah"));
        f->fake().reply("notifications", "getAllNotifications", ::page("C", 3));
        scrollToEnd();
        // 10 + 10 + 3 rows. Three are fewer than a full page of ten, so the next scroll must ask
        // for nothing.
        QTRY_COMPARE(shown(), 23);
        scrollToEnd();
        QTest::qWait(50); // a page would be asked for now; nothing else shows that none was
        QCOMPARE(pagesAsked(), (QStringList{"0", "1", "2"}));
        QVERIFY(!core::ui::LoaderController::instance().isLoading());
        // No row with a progress bar may stay at the end of the list once the paging is over.
        QVERIFY(!f->find<QProgressBar>("loaderRow")->isVisibleTo(f->top()));
    }

    void nineRowsEndThePaging()
    {
        // One row short of a full page, the closest case to the limit: page 0 is then the last
        // page too.
        QVERIFY(open(::page("A", 9)));
        QCOMPARE(shown(), 9);
        scrollToEnd();
        QTest::qWait(50); // a page would be asked for now; nothing else shows that none was
        QCOMPARE(pagesAsked(), QStringList{"0"});
    }

    // An empty page: its message in the middle, and the paging ends (no empty pages asked for).
    void emptyReplyShowsTheMessage()
    {
        QVERIFY(open(::page("A", 0)));
        auto *empty = f->find<QLabel>("emptyText");
        QVERIFY(empty->isVisibleTo(f->top()));
        QCOMPARE(empty->text(), QStringLiteral("No notification found"));
        QCOMPARE(empty->alignment(), Qt::AlignCenter);
        // A status 0 first reply shows no empty text of its own.
        f->fake().reply("notifications", "getAllNotifications", {{"status", 0}, {"message", "Unit closed"}});
        // A second screen is pushed over the first, so that the status 0 reply answers a first
        // page and not a later one.
        f->nav()->push(new NotificationActivity);
        QVERIFY(f->waitForTop("ShowInformation"));
        QCOMPARE(f->find<QLabel>("informationMessage")->text(), QStringLiteral("Unit closed"));
    }

    void pullToRefreshStartsAgain()
    {
        auto *screen = open(::page("A", 10));
        QVERIFY(screen);
        f->fake().reply("notifications", "getAllNotifications", ::page("B", 10));
        scrollToEnd();
        QTRY_COMPARE(shown(), 20);
        f->fake().reply("notifications", "getAllNotifications", ::page("C", 10));
        scrollToEnd();
        QTRY_COMPARE(shown(), 30);
        f->fake().reply("notifications", "getAllNotifications", ::page("R", 10));
        // Three pages are loaded by now, so going on instead of starting again would ask for page
        // 3.
        screen->refreshList();
        QVERIFY(f->find<QProgressBar>("refreshIndicator")->isVisibleTo(screen));
        QCOMPARE(f->fake().count("getAllNotifications"), 3); // the pull waits first
        QVERIFY(f->fake().waitForRequest("getAllNotifications", 4));
        QCOMPARE(pagesAsked(), (QStringList{"0", "1", "2", "0"}));
        QTRY_COMPARE(name(0), QStringLiteral("R0 Shah"));
        // The fresh page replaces all 30 rows; it is not added to them.
        QCOMPARE(shown(), 10);
        QVERIFY(!f->find<QProgressBar>("refreshIndicator")->isVisibleTo(screen));
        // Paging goes on from the fresh first page.
        f->fake().reply("notifications", "getAllNotifications", ::page("S", 2));
        scrollToEnd();
        QVERIFY(f->fake().waitForRequest("getAllNotifications", 5));
        QCOMPARE(pagesAsked().last(), QStringLiteral("1"));
        // 10 fresh rows and 2 more. Page 1 was asked for, so the refresh has reset the page
        // counter as well as the rows.
        QTRY_COMPARE(shown(), 12);
    }

    // A later page that fails: the rows stay, no loader is left up, and the same page is asked
    // for again at the end of the list.
    void failedPageIsAskedAgain_data()
    {
        // `answer` selects the kind of failure in the test below, and `top` is the route expected
        // over the list. A refusal by the service shows its own message, a reply that cannot be
        // used shows the error screen, and a lost connection has its own dialog.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("top");
        QTest::newRow("status 0") << "status0"
                                  << "ShowInformation";
        QTest::newRow("HTTP 500") << "http500"
                                  << "ErrorScreen";
        QTest::newRow("not JSON") << "html"
                                  << "ErrorScreen";
        QTest::newRow("rows not a list") << "badRows"
                                         << "ErrorScreen";
        QTest::newRow("offline") << "offline"
                                 << "NoInternetConformationDialog";
    }
    void failedPageIsAskedAgain()
    {
        QFETCH(QString, answer);
        QFETCH(QString, top);
        auto *screen = open(::page("A", 10));
        QVERIFY(screen);
        // Page 0 has been answered already, so what is set up here meets the request for page 1
        // that scrollToEnd() causes.
        if (answer == "status0")
            f->fake().reply("notifications", "getAllNotifications", {{"status", 0}, {"message", "Try again later"}});
        else if (answer == "http500")
            f->fake().script("notifications", "getAllNotifications", FakeReply::raw("oops", 500));
        else if (answer == "html")
            f->fake().script("notifications", "getAllNotifications", FakeReply::raw("<html>"));
        else if (answer == "badRows")
            f->fake().reply("notifications", "getAllNotifications", {{"status", 1}, {"allNotifications", "none"}});
        else
            f->env().setOnline(false);
        scrollToEnd();
        QVERIFY(f->waitForTop(top));
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        QVERIFY(!f->find<QProgressBar>("loaderRow") ||
                !screen->findChild<QProgressBar *>("loaderRow")->isVisibleTo(screen));
        if (answer == "status0")
            QCOMPARE(f->find<QLabel>("informationMessage")->text(), QStringLiteral("Try again later"));
        // The connection and a good reply are restored before anything can retry, or the retry
        // would fail like the first attempt.
        f->env().setOnline(true);
        f->fake().reply("notifications", "getAllNotifications", ::page("B", 10));
        // Offline, the failed attempt does not reach the service, so the retry is request 2. In
        // the other cases the failed attempt was request 2 and the retry is request 3.
        if (answer == "offline") {
            // Back online, the dialog's retry asks for the page that could not be read.
            QVERIFY(f->fake().waitForRequest("getAllNotifications", 2));
        } else {
            QVERIFY(f->nav()->pop());
            QTRY_VERIFY(f->topAs<NotificationActivity>());
            // The failure has neither removed rows nor added any.
            QCOMPARE(shown(), 10);
            scrollToEnd();
            QVERIFY(f->fake().waitForRequest("getAllNotifications", answer == "offline" ? 2 : 3));
        }
        QCOMPARE(pagesAsked().last(), QStringLiteral("1"));
        // Read through `screen`, because shown() needs the list on top and the offline branch does
        // not wait for its dialog to go.
        QTRY_COMPARE(screen->listView()->rowCount(), 20);
        // Index 10 is the first row of page 1, so the retried page went right after the ten old
        // rows. fullName is the raw field, without the last name.
        QCOMPARE(screen->rows().at(10).fullName, QStringLiteral("B0"));
    }

    // A later page whose reply comes after a refresh began is dropped.
    void staleReplyIsDropped()
    {
        auto *screen = open(::page("A", 10));
        QVERIFY(screen);
        // Held back for 300 ms, which leaves time to start the refresh while this page is still on
        // its way.
        f->fake().script("notifications", "getAllNotifications", FakeReply::json(::page("B", 10)).after(300));
        scrollToEnd();
        // The refresh must begin after the service has this request; otherwise there would be no
        // late reply to drop.
        QVERIFY(f->fake().waitForRequest("getAllNotifications", 2));
        f->fake().reply("notifications", "getAllNotifications", ::page("R", 10));
        screen->refreshList();
        QVERIFY(f->fake().waitForRequest("getAllNotifications", 3));
        QTRY_COMPARE(name(0), QStringLiteral("R0 Shah"));
        // Longer than the 300 ms delay, which started earlier, so the late reply is in before the
        // checks.
        QTest::qWait(400); // the late page 1 arrives
        QCOMPARE(shown(), 10);
        // The screen's data and the list are checked separately. Had page 1 been added, both would
        // hold 20 rows and the last would be B9.
        QCOMPARE(screen->rows().size(), 10);
        QCOMPARE(screen->rows().last().fullName, QStringLiteral("R9"));
        // Dropping the reply must still take down the loader that its request put up.
        QVERIFY(!core::ui::LoaderController::instance().isLoading());
    }

    void sessionEndedGoesToLogin()
    {
        // open() is not used here: it returns the notifications screen, and status 2 sends the
        // user away from it.
        f->fake().reply("notifications", "getAllNotifications", {{"status", 2}, {"message", "Session expired"}});
        f->open(new core::ui::PlaceholderPage("Home"));
        f->nav()->push(new NotificationActivity);
        QVERIFY(f->waitForTop("placeholder:Login"));
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
    }

    void rowTexts_data()
    {
        QTest::addColumn<QString>("comments");
        QTest::addColumn<QString>("createdOn");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("time");
        // Ninety minutes lies well between one and two hours, so the seconds spent before the
        // check cannot change "1 hour ago". It also shows that the half hour is cut off, not
        // rounded up.
        const QString ninetyMinutesAgo =
            QDateTime::currentDateTime().addSecs(-90 * 60).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        QTest::newRow("comments and a time") << "Beam B-17 loaded" << ninetyMinutesAgo << "Beam B-17 loaded"
                                             << "1 hour ago";
        QTest::newRow("no comments: the title") << "" << ninetyMinutesAgo << "Loaded"
                                                << "1 hour ago";
        QTest::newRow("no time") << "x"
                                 << ""
                                 << "x"
                                 << "";
        // A time that cannot be read gives a dash, unlike a missing one in the row above, which
        // leaves the label blank.
        QTest::newRow("a time that does not read") << "x"
                                                   << "31/31/2026"
                                                   << "x"
                                                   << "-";
    }
    void rowTexts()
    {
        QFETCH(QString, comments);
        QFETCH(QString, createdOn);
        QJsonObject row{{"title", "Loaded"},
                        {"comments", comments},
                        {"createdOn", createdOn},
                        {"fullName", "Imran"},
                        {"last_name", ""}};
        // No serverUrl, message or userId is sent, so the rows also have to appear without them.
        QVERIFY(open({{"status", 1}, {"allNotifications", QJsonArray{row}}}));
        // The space that joins the two names stays even without a last name.
        QCOMPARE(name(0), QStringLiteral("Imran "));
        // QTEST compares with the data column of the given name, which is why `text` and `time`
        // are not fetched above.
        QTEST(f->find<QLabel>("text_0")->text(), "text");
        QTEST(f->find<QLabel>("time_0")->text(), "time");
    }

    // The time at a row's top right shows whole wherever the row has room for it, beside a
    // short name and a long one.
    void timeShowsWholeWhereItFits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("daysAgo");
        QTest::addColumn<QString>("time");
        QTest::newRow("a week") << "Imran" << 7 << "1 week ago";
        QTest::newRow("weeks") << "Imran" << 14 << "2 weeks ago";
        // One day short of 365, so the age is still told in months.
        QTest::newRow("months") << "Imran" << 364 << "12 months ago";
        QTest::newRow("beside a long name") << "Maheshwari Venkataraman Subramanian Iyer" << 7 << "1 week ago";
    }
    void timeShowsWholeWhereItFits()
    {
        QFETCH(QString, name);
        QFETCH(int, daysAgo);
        QFETCH(QString, time);
        // The extra minute puts the age just past the full number of days, so that 7 days cannot
        // fall short and be told as 6.
        const QString createdOn =
            QDateTime::currentDateTime().addDays(-daysAgo).addSecs(-60).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        QJsonObject row = notification(name, createdOn);
        QVERIFY(open({{"status", 1}, {"allNotifications", QJsonArray{row}}}));
        // The cast gives access to fullText(), which a plain QLabel does not have.
        auto *label = dynamic_cast<core::ui::ElidedLabel *>(f->find<QLabel>("time_0"));
        QVERIFY(label);
        // The label has no useful width until the layout has run.
        QTRY_VERIFY(label->width() > 0);
        QCOMPARE(label->fullText(), time);
        // fullText() is what the label was given and text() is what it displays; they are equal
        // only when nothing was cut off.
        QCOMPARE(label->text(), time);
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(time));
    }

    // The sender's picture replaces the placeholder once it has come.
    void senderPicture()
    {
        f->fake().script("pics/a.png", QString(), FakeReply::raw(testsupport::pngBytes(Qt::red), 200, "image/png"));
        QJsonObject reply = ::page("A", 2, f->fake().baseUrl() + "pics/");
        // Qt's JSON getters return copies, so the changed row has to be put back into the array
        // and the array back into the reply.
        QJsonArray rows = reply.value("allNotifications").toArray();
        QJsonObject first = rows.at(0).toObject();
        first.insert("profilePic", "a.png");
        rows.replace(0, first);
        reply.insert("allNotifications", rows);
        auto *screen = open(reply);
        QVERIFY(screen);
        // The prefix is taken from the reply's serverUrl. Joined with "a.png" it leads to the
        // pics/a.png scripted above.
        QCOMPARE(screen->pictureAddressPrefix(), f->fake().baseUrl() + "pics/");
        auto *avatar = f->find<QLabel>("avatar_0");
        // The picture is fetched after the rows are shown, hence the retry; its colour tells it
        // from the placeholder.
        QTRY_COMPARE(avatar->pixmap().toImage().pixelColor(24, 24), QColor(Qt::red));
        // The empty picture name asks for the prefix alone; what comes is no picture, and the
        // placeholder stays.
        QVERIFY(f->find<QLabel>("avatar_1")->pixmap().toImage().pixelColor(24, 24) != QColor(Qt::red));
    }

    // The sample service's two pages: ten rows, then four that end the paging.
    void sampleReplies()
    {
        const QJsonObject first = sampleReply("notifications/getAllNotifications.json", f->fake().baseUrl());
        // Stops here if the sample could not be read, instead of failing later with a puzzling row
        // count.
        QVERIFY(!first.isEmpty());
        auto *screen = open(first);
        QVERIFY(screen);
        QCOMPARE(shown(), 10);
        f->fake().reply("notifications", "getAllNotifications",
                        sampleReply("notifications/getAllNotifications_page1.json", f->fake().baseUrl()));
        scrollToEnd();
        // 10 + 4 rows; a page of four is short, so the scroll that follows must not ask for page
        // 2.
        QTRY_COMPARE(shown(), 14);
        scrollToEnd();
        QTest::qWait(50); // a page would be asked for now; nothing else shows that none was
        QCOMPARE(pagesAsked(), (QStringList{"0", "1"}));
        // Runs over all 14 rows, so the times of both sample pages are covered.
        for (int i = 0; i < shown(); ++i)
            QVERIFY(!f->find<QLabel>(QStringLiteral("time_%1").arg(i))->text().isEmpty());
    }

    void backArrowAndEscapeClose()
    {
        QVERIFY(open(::page("A", 1)));
        QVERIFY(!f->find<QToolButton>("quickActionsButton")); // no shell linked: no panel, no button
        f->find<QToolButton>("back")->click();
        QVERIFY(f->waitForTop("placeholder:Home"));
        // The arrow has closed the first screen, so Escape gets a newly opened one.
        QVERIFY(open(::page("A", 1)));
        // Needed before the key is sent, so that the application hears Escape.
        f->app().listenToKeys();
        QTest::keyClick(f->keyTarget(), Qt::Key_Escape);
        QVERIFY(f->waitForTop("placeholder:Home"));
    }

    void quickActionsPanel()
    {
        QString tag;
        // Installed before open(), as a screen opened without a factory has no drawer and no
        // button. The factory notes the caller's tag, so an empty `tag` proves that it has not run
        // yet.
        core::ui::setQuickActionsFactory([&tag](const QString &callerTag) {
            tag = callerTag;
            auto *panel = new QLabel("panel");
            panel->setObjectName("quickActionsPanel");
            return panel;
        });
        auto *screen = open(::page("A", 1));
        QVERIFY(screen);
        QVERIFY(screen->quickActions());
        QVERIFY(!screen->quickActions()->isOpen());
        QVERIFY2(tag.isEmpty(), "the panel is made when the drawer opens");
        f->find<QToolButton>("quickActionsButton")->click();
        // The drawer may take a moment to open, so its state is polled; the tag and the panel are
        // checked only afterwards.
        QTRY_VERIFY(screen->quickActions()->isOpen());
        QCOMPARE(tag, QStringLiteral("Notification"));
        QVERIFY(screen->quickActions()->panel());
    }

    // An empty later page ends the paging; an empty first page, after a pull, clears the rows.
    void emptyPagesEndThePagingAndAnEmptyFirstPageClearsTheRows()
    {
        auto *screen = open(::page("A", 10));
        QVERIFY(screen);
        f->fake().reply("notifications", "getAllNotifications", ::page("B", 0));
        scrollToEnd();
        QVERIFY(f->fake().waitForRequest("getAllNotifications", 2));
        // Receiving the request is not enough: scrolling before the empty page is applied would
        // not show whether it ended the paging.
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading()); // the empty page is applied
        scrollToEnd();
        QTest::qWait(50); // a page would be asked for now; nothing else shows that none was
        QCOMPARE(pagesAsked(), (QStringList{"0", "1"}));
        // A later page without rows leaves the ten rows alone.
        QCOMPARE(shown(), 10);
        f->fake().reply("notifications", "getAllNotifications", ::page("C", 0));
        screen->refreshList();
        QVERIFY(f->fake().waitForRequest("getAllNotifications", 3));
        QCOMPARE(pagesAsked().last(), QStringLiteral("0"));
        // The same empty reply as page 0 replaces the list, so the rows go and the message takes
        // their place.
        QTRY_COMPARE(shown(), 0);
        QTRY_VERIFY(f->find<QLabel>("emptyText")->isVisibleTo(screen));
    }
};

// Creates the QApplication that widgets need, then runs initTestCase() once and the private slots
// in their order.
QTEST_MAIN(tst_Notifications)
#include "tst_Notifications.moc"
