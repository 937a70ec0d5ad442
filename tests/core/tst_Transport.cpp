#include "core/api/Constant.h"
#include "core/api/ListReload.h"
#include "core/api/Road.h"
#include "core/api/ResponseEnvelope.h"
#include "core/nav/Navigator.h"
#include "core/net/NoInternetConformationDialog.h"
#include "core/ui/pages/LoaderController.h"
#include "core/ui/dialogs/ShowInformation.h"
#include "support/FakeService.h"
#include "support/TestEnv.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

using namespace core;
using testsupport::FakeReply;

namespace {

struct ProbeResponseModel : ResponseEnvelope
{
    static constexpr const char *modelName = "ProbeResponseModel";
    void fromMap(const QJsonObject &o) { readEnvelope(o); }
};

// A screen that sends one request through the common road and counts what came back.
class ProbeScreen : public QWidget
{
    Q_OBJECT
public:
    int successes = 0;
    int errors = 0;
    int refreshes = 0;
    QString lastError;
    bool ownErrorPolicy = true;
    bool errorPolicyOpensErrorScreen = false;
    // The form declared a read (FormMap::asRead), as a request model declares it.
    bool declaredRead = false;
    // Whether the screen hands over what a late status 1 must still bring about.
    bool hearsLate = true;
    SaveGate gate;

    Q_INVOKABLE void refresh() { ++refreshes; }
    static int &lateSuccessCount()
    {
        static int count = 0;
        return count;
    }

    // An empty `option` sends none; `fields` follow the session token.
    void sendProbe(bool validForm = true, const QString &option = QStringLiteral("probe"),
                   const QList<std::pair<QString, QString>> &fields = {})
    {
        if (!gate.tryEnter())
            return;
        FormBuilder builder("ProbeRequestModel");
        if (!option.isEmpty())
            builder.add("option", option);
        builder.required("sessionToken", validForm ? QStringLiteral("tok") : QString());
        for (const auto &[key, value] : fields)
            builder.add(key, value);
        const FormMap form = declaredRead ? builder.build().asRead() : builder.build();
        Road<ProbeResponseModel> road;
        road.gate = &gate;
        road.onSuccess = [this](const ProbeResponseModel &) { ++successes; };
        if (ownErrorPolicy) {
            road.onError = [this](const FetchDataException &e) {
                ++errors;
                lastError = e.toString();
                if (errorPolicyOpensErrorScreen)
                    ui::gotoErrorScreen(this);
            };
        }
        // Counted on a long-lived object: the screen is gone when it runs.
        if (hearsLate)
            road.onLateSuccess = [counter = &lateSuccessCount()](const ProbeResponseModel &) { ++*counter; };
        send(this, Constant::usersEndpoint(), form, road);
    }
};

} // namespace

class tst_Transport : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::TestEnv> env;
    std::unique_ptr<testsupport::FakeService> fake;
    std::unique_ptr<QWidget> window;
    Navigator *nav = nullptr;
    ProbeScreen *screen = nullptr;

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<testsupport::TestEnv>();
        fake = std::make_unique<testsupport::FakeService>();
        QVERIFY(fake->start());
        Constant::setBaseUrlForTests(fake->baseUrl());
        window = std::make_unique<QWidget>();
        window->resize(800, 600);
        nav = new Navigator(window.get());
        nav->resize(800, 600);
        window->show();
        screen = new ProbeScreen;
        nav->push(screen);
    }
    void cleanup()
    {
        window.reset();
        fake.reset();
        env.reset();
    }

    void everyExitClearsTheLoaderAndTheGate_data()
    {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<int>("successes");
        QTest::addColumn<QString>("error");
        QTest::newRow("status 1") << FakeReply::json({{"status", 1}}) << 1 << "";
        QTest::newRow("status 0") << FakeReply::json({{"status", 0}, {"message", "No"}}) << 0 << "";
        QTest::newRow("http 404") << FakeReply::json({{"status", 1}}, 404) << 0
                                  << "Exception: An error occurred : [Status Code : 404]";
        QTest::newRow("http 502 page") << FakeReply::raw("<html>Bad gateway</html>", 502) << 0
                                       << "Exception: An error occurred : [Status Code : 502]";
        QTest::newRow("not json") << FakeReply::raw("<html>ok</html>", 200) << 0
                                  << "Exception: An error ocurred : [Status Code : ";
        QTest::newRow("time-out") << FakeReply::held() << 0 << "Exception: The service did not answer in time.";
    }
    void everyExitClearsTheLoaderAndTheGate()
    {
        const testsupport::ShortRequestTimeout shortTimeOut; // a row gets no answer in time
        QFETCH(FakeReply, reply);
        QFETCH(int, successes);
        QFETCH(QString, error);
        fake->script("users", "probe", reply);
        screen->sendProbe();
        QVERIFY(ui::LoaderController::instance().isLoading());
        QVERIFY(screen->gate.busy());
        QTRY_VERIFY_WITH_TIMEOUT(!ui::LoaderController::instance().isLoading(), 5000);
        QVERIFY(!screen->gate.busy());
        QCOMPARE(screen->successes, successes);
        if (error.isEmpty())
            QCOMPARE(screen->errors, 0);
        else
            QVERIFY2(screen->lastError.startsWith(error), qPrintable(screen->lastError));
        QCOMPARE(fake->count("probe"), 1);
    }

    // With the API prints on, a reply body of any shape prints its secrets masked.
    void debugPrintMasksSecrets_data()
    {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<QString>("kept");
        QTest::newRow("print_r page") << FakeReply::raw(
                                             "<pre>Array\n(\n    [sessionToken] => tok-9f\n    [otp] => 5501\n)</pre>",
                                             500)
                                      << "[otp] => ***";
        QTest::newRow("XML reply")
            << FakeReply::raw("<reply><status>1</status><sessionToken>tok-9f</sessionToken><otp>5501</otp></reply>",
                              200, "text/xml")
            << "<status>1</status>";
        QTest::newRow("form in a JSON text")
            << FakeReply::json({{"status", 0}, {"message", "bad: sessionToken=tok-9f&otp=5501&x=1"}}) << "x=1";
    }
    void debugPrintMasksSecrets()
    {
        QFETCH(FakeReply, reply);
        QFETCH(QString, kept);
        static QStringList *sink;
        QStringList lines;
        sink = &lines;
        QLoggingCategory::setFilterRules(QStringLiteral("vorna.api.debug=true"));
        const auto old =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) { sink->append(m); });
        fake->script("users", "probe", reply);
        screen->sendProbe();
        const bool ended = QTest::qWaitFor([&] { return !screen->gate.busy(); }, 5000);
        qInstallMessageHandler(old);
        QLoggingCategory::setFilterRules(QString());
        QVERIFY(ended);
        const QString printed = lines.join(u'\n');
        QVERIFY2(printed.contains("ProbeResponseModel"), qPrintable(printed));
        QVERIFY2(!printed.contains("tok-9f"), qPrintable(printed));
        QVERIFY2(!printed.contains("5501"), qPrintable(printed));
        QVERIFY2(printed.contains(kept), qPrintable(printed));
    }

    // A save that got no answer in time may have been made: the lists load again and the message
    // says so, in place of the error screen. A request that its model declares a read (a receipt
    // made for download, a step of signing in) is an ordinary failure, whatever its option reads
    // like; each operation's declaration is checked in app/tst_RequestKinds.
    void saveThatTimedOutMayHaveBeenSaved_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("declaredRead");
        QTest::addColumn<bool>("ownErrorPolicy");
        QTest::addColumn<bool>("opensErrorScreen");
        QTest::addColumn<bool>("inDoubt");
        QTest::newRow("save") << "addShortage" << false << false << false << true;
        QTest::newRow("save with its own error policy") << "addShortage" << false << true << false << true;
        // Its handler still runs, but the message is not covered by an error screen.
        QTest::newRow("save whose handler opens the error screen") << "addShortage" << false << true << true << true;
        QTest::newRow("read") << "getShortage" << true << false << false << false;
        QTest::newRow("read whose handler opens the error screen") << "getShortage" << true << true << true << false;
        // What the option's name looks like tells nothing.
        QTest::newRow("read named generate…") << "generatePaymentReceipt" << true << true << true << false;
        QTest::newRow("save named get…") << "getShortage" << false << false << false << true;
    }
    void saveThatTimedOutMayHaveBeenSaved()
    {
        const testsupport::ShortRequestTimeout shortTimeOut; // a row gets no answer in time
        QFETCH(QString, option);
        QFETCH(bool, declaredRead);
        QFETCH(bool, ownErrorPolicy);
        QFETCH(bool, opensErrorScreen);
        QFETCH(bool, inDoubt);
        screen->declaredRead = declaredRead;
        screen->ownErrorPolicy = ownErrorPolicy;
        screen->errorPolicyOpensErrorScreen = opensErrorScreen;
        QSignalSpy reloads(&ListReload::instance(), &ListReload::requested);
        fake->script("users", option, FakeReply::held(QJsonObject{{"status", 1}}));
        screen->sendProbe(true, option);
        QTRY_VERIFY_WITH_TIMEOUT(!screen->gate.busy(), 5000);
        QCOMPARE(reloads.count(), inDoubt ? 1 : 0);
        QCOMPARE(screen->errors, ownErrorPolicy ? 1 : 0);
        if (inDoubt) {
            QTRY_VERIFY(qobject_cast<ui::ShowInformation *>(nav->top()));
            QCOMPARE(nav->top()->findChild<QLabel *>("informationMessage")->text(),
                     QStringLiteral("The service did not answer in time. The entry may have been saved: look at the "
                                    "list before you save it again."));
            QCOMPARE(nav->depth(), 2); // no error screen under the message
            QTest::keyClick(nav->top(), Qt::Key_Return);
            QCOMPARE(nav->top(), screen);
            // The hold ends with the failure: a later error screen opens.
            ui::gotoErrorScreen(screen);
            QCOMPARE(nav->top()->objectName(), QStringLiteral("ErrorScreen"));
        } else {
            QTRY_COMPARE(nav->top()->objectName(), QStringLiteral("ErrorScreen"));
        }
        // Sending again is the user's choice, and only one request went out.
        QCOMPARE(fake->count(option), 1);
    }

    void statusZeroShowsTheMessage()
    {
        fake->reply("users", "probe", {{"status", 0}, {"message", "  Nothing to show  "}});
        screen->sendProbe();
        QTRY_VERIFY(qobject_cast<ui::ShowInformation *>(nav->top()));
        auto *label = nav->top()->findChild<QLabel *>("informationMessage");
        QCOMPARE(label->text(), QStringLiteral("Nothing to show"));
        QTest::keyClick(nav->top(), Qt::Key_Return);
        QCOMPARE(nav->top(), screen);
    }

    void refusedFormSendsNothing()
    {
        screen->sendProbe(false);
        QVERIFY(!ui::LoaderController::instance().isLoading());
        QVERIFY(!screen->gate.busy());
        QTest::qWait(50); // a request would be sent now; nothing else shows that none was
        QCOMPARE(fake->count(), 0);
    }

    void secondPressWhileInFlightSendsNothing()
    {
        fake->script("users", "probe", FakeReply::json({{"status", 1}}).after(100));
        screen->sendProbe();
        screen->sendProbe();
        QTRY_COMPARE(screen->successes, 1);
        QCOMPARE(fake->count("probe"), 1);
    }

    void lateReplyAfterTheScreenClosed()
    {
        fake->script("users", "probe", FakeReply::held(QJsonObject{{"status", 0}, {"message", "late"}}));
        screen->sendProbe();
        QVERIFY(fake->waitForRequest("probe"));
        QVERIFY(ui::LoaderController::instance().isLoading());
        nav->close(screen);
        // The reply is held: the loader can only go down for the closed screen.
        QTRY_VERIFY2(!ui::LoaderController::instance().isLoading(), "the loader waited for the closed screen's reply");
        fake->answerHeld();
        QTRY_VERIFY(!ui::LoaderController::instance().isLoading());
        QCOMPARE(nav->depth(), 0); // no information dialog for a screen that is gone
    }

    // A save answered after its screen closed still lets the lists know, and what the screen
    // handed over for that case runs; so does what a read hands over (a logout whose dialog has
    // closed); any other late reply changes nothing.
    void lateAnswerOfAClosedSave_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("declaredRead");
        QTest::addColumn<bool>("hearsLate");
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<int>("reloads");
        QTest::addColumn<int>("lateSuccesses");
        const FakeReply ok = FakeReply::held(QJsonObject{{"status", 1}});
        QTest::newRow("save, status 1") << "addShortage" << false << true << ok << 1 << 1;
        QTest::newRow("save, status 0") << "addShortage" << false << true << FakeReply::held(QJsonObject{{"status", 0}})
                                        << 0 << 0;
        QTest::newRow("save, status 2") << "addShortage" << false << true << FakeReply::held(QJsonObject{{"status", 2}})
                                        << 0 << 0;
        QTest::newRow("read, status 1, heard late") << "logout" << true << true << ok << 0 << 1;
        QTest::newRow("read, status 1") << "getShortage" << true << false << ok << 0 << 0;
    }
    void lateAnswerOfAClosedSave()
    {
        QFETCH(QString, option);
        QFETCH(bool, declaredRead);
        QFETCH(bool, hearsLate);
        QFETCH(FakeReply, reply);
        QFETCH(int, reloads);
        QFETCH(int, lateSuccesses);
        screen->declaredRead = declaredRead;
        screen->hearsLate = hearsLate;
        ProbeScreen::lateSuccessCount() = 0;
        QSignalSpy reloaded(&ListReload::instance(), &ListReload::requested);
        fake->script("users", option, reply);
        screen->sendProbe(true, option);
        QVERIFY(fake->waitForRequest(option));
        nav->close(screen);
        QTRY_VERIFY(!ui::LoaderController::instance().isLoading());
        fake->answerHeld();
        QTRY_COMPARE(fake->heldCount(), 0);
        if (reloads > 0)
            QTRY_COMPARE(reloaded.count(), reloads); // the reply reaches the client
        else if (lateSuccesses > 0)
            QTRY_COMPARE(ProbeScreen::lateSuccessCount(), lateSuccesses);
        else
            QTest::qWait(50); // the reply reaches the client; nothing shows that it reloaded nothing
        QCOMPARE(reloaded.count(), reloads);
        QCOMPARE(ProbeScreen::lateSuccessCount(), lateSuccesses);
        QCOMPARE(nav->depth(), 0);
    }

    // Two requests in flight share the loader: it stays up until the last one ends, and a screen
    // closed with its request on the way takes only its own count with it.
    void loaderCountsRequestsInFlight_data()
    {
        QTest::addColumn<bool>("firstEndsFirst");
        QTest::addColumn<bool>("closeTheHeldScreen");
        QTest::newRow("the quick one ends first") << true << false;
        QTest::newRow("the held one answers first") << false << false;
        QTest::newRow("the held one's screen closes") << true << true;
    }
    void loaderCountsRequestsInFlight()
    {
        QFETCH(bool, firstEndsFirst);
        QFETCH(bool, closeTheHeldScreen);
        auto *other = new ProbeScreen;
        nav->push(other);
        fake->script("users", "held", FakeReply::held(QJsonObject{{"status", 1}}));
        fake->script("users", "quick",
                     firstEndsFirst ? FakeReply::json({{"status", 1}}) : FakeReply::held(QJsonObject{{"status", 1}}));
        screen->sendProbe(true, QStringLiteral("held"));
        QVERIFY(fake->waitForRequest("held"));
        auto &loader = ui::LoaderController::instance();
        QCOMPARE(loader.requestsInFlight(), 1);
        other->sendProbe(true, QStringLiteral("quick"));
        QCOMPARE(loader.requestsInFlight(), 2);
        if (firstEndsFirst) {
            QTRY_COMPARE(other->successes, 1);
            QVERIFY2(loader.isLoading(), "the loader went down while a request was still in flight");
            if (closeTheHeldScreen) {
                nav->pop(); // the other screen, on top
                nav->close(screen);
                QTRY_VERIFY(!loader.isLoading()); // the reply is held: only the closing brings it down
                fake->answerHeld();
                QTest::qWait(20); // the late answer would change the count now; nothing else shows that it did not
                QCOMPARE(loader.requestsInFlight(), 0);
                return;
            }
            fake->answerHeld();
        } else {
            QVERIFY(fake->waitForRequest("quick"));
            QCOMPARE(fake->heldCount(), 2);
            fake->answerHeld(); // "held" first, then "quick"
        }
        QTRY_VERIFY(!loader.isLoading());
        QCOMPARE(loader.requestsInFlight(), 0);
        QCOMPARE(screen->successes, 1);
        QCOMPARE(other->successes, 1);
    }

    // A flight ends when it is destroyed, whether or not anything ended it: one that is dropped
    // on some path cannot hold the loader up for good.
    void droppedFlightEndsItsCount()
    {
        auto &loader = ui::LoaderController::instance();
        auto ended = road::Flight::start(screen);
        auto dropped = road::Flight::start(screen);
        auto other = road::Flight::start(screen);
        QCOMPARE(loader.requestsInFlight(), 3);
        dropped.reset();
        QCOMPARE(loader.requestsInFlight(), 2);
        ended->end();
        ended.reset(); // an ended flight is not counted off twice
        QCOMPARE(loader.requestsInFlight(), 1);
        QVERIFY(loader.isLoading());
        other.reset();
        QCOMPARE(loader.requestsInFlight(), 0);
        QVERIFY(!loader.isLoading());
    }

    void heldLoaderAndRequestsAreApart()
    {
        auto &loader = ui::LoaderController::instance();
        loader.setLoading(true);
        fake->script("users", "probe", FakeReply::json({{"status", 1}}));
        screen->sendProbe();
        QTRY_COMPARE(screen->successes, 1);
        QCOMPARE(loader.requestsInFlight(), 0);
        QVERIFY(loader.isLoading()); // still held by hand
        loader.setLoading(false);
        QVERIFY(!loader.isLoading());
    }

    void offlineOpensTheDialogAndRetriesTheScreen()
    {
        env->setOnline(false);
        screen->sendProbe();
        QCOMPARE(fake->count(), 0);
        QVERIFY(!screen->gate.busy());
        QVERIFY(qobject_cast<NoInternetConformationDialog *>(nav->top()));
        env->setOnline(true);
        QTRY_COMPARE(nav->top(), screen);
        QTRY_COMPARE(screen->refreshes, 1);
        QTest::qWait(50); // a second refresh would come now; nothing else shows that none did
        QCOMPARE(screen->refreshes, 1);
    }

    void noInternetDialogClosesOnce_data()
    {
        QTest::addColumn<bool>("enter");
        QTest::newRow("TRY AGAIN") << false;
        QTest::newRow("Enter") << true;
    }
    void noInternetDialogClosesOnce()
    {
        QFETCH(bool, enter);
        env->setOnline(false);
        screen->sendProbe();
        auto *dialog = qobject_cast<NoInternetConformationDialog *>(nav->top());
        QVERIFY(dialog);
        if (enter) {
            QTest::keyClick(dialog->focusProxy(), Qt::Key_Return);
            QTest::keyClick(dialog->focusProxy(), Qt::Key_Return);
        } else {
            auto *button = dialog->findChild<QPushButton *>("tryAgainButton");
            button->click();
        }
        QTRY_COMPARE(nav->depth(), 1);
        QCOMPARE(nav->top(), screen);
        QTRY_COMPARE(screen->refreshes, 1);
    }

    void retryRebuildsOnlyTheLastFailedScreen()
    {
        auto *second = new ProbeScreen;
        nav->push(second);
        env->setOnline(false);
        screen->sendProbe();
        second->sendProbe();
        QCOMPARE(nav->depth(), 4);
        env->setOnline(true);
        QTRY_COMPARE(nav->depth(), 2);
        QTRY_COMPARE(second->refreshes, 1);
        QTest::qWait(50); // a refresh would come now; nothing else shows that none did
        QCOMPARE(screen->refreshes, 0);
    }
};

QTEST_MAIN(tst_Transport)
#include "tst_Transport.moc"
