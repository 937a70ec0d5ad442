/*
 * Drives the drawer menu the way a user would and checks what is sent, stored and shown. Each test
 * starts a fixture with scripted replies, pushes a real dashboard and opens the drawer, which
 * sends the menu and company detail requests. It then taps entries or lets replies arrive, and
 * reads the result from the navigator's top route, the stored preferences and the recorded
 * requests. Replies can be held back, to look at the state while a request is out. Scripts must be
 * in place before the action that sends the request, and cleanup stops the fixture after each
 * test.
 */
#include "support/ScreenFixture.h"
#include "shell/SingleTap.h"

#include "account/LoginPage.h"
#include "account/UnitsListingDialog.h"
#include "core/api/JsonReaders.h"
#include "core/app/BuildSettings.h"
#include "core/keyboard/BackKeyHandler.h"
#include "core/keyboard/KeyboardShortcutHandler.h"
#include "core/nav/ScreenRegistry.h"
#include "items/ItemModels.h"
#include "core/platform/Platform.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/nav/Navigator.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/dialogs/LogoutDialog.h"
#include "core/ui/dialogs/ShowInformation.h"
#include "core/ui/pages/SideDrawer.h"
#include "core/ui/dialogs/ConfirmationDialog.h"
#include "shell/DashboardActivity.h"
#include "shell/MenuActivity.h"
#include "shell/ShareDialog.h"

#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

using core::AppPreferences;
using testsupport::FakeReply;

namespace {

// Replaces the platform's desktop, so that links are noted and no browser or mail program starts.
// The list is static because the object is handed over to the platform, and tests read it without
// keeping a pointer. It outlives each recorder and is therefore cleared in init.
class RecordingDesktop : public core::platform::Desktop
{
public:
    static inline QList<QUrl> opened;
    bool openUrl(const QUrl &url) override
    {
        opened << url;
        return core::platform::isWebAddress(url);
    }
    bool openFile(const QString &) override { return false; }
    QString documentsFolder() const override { return QString(); }
    bool shareFile(const QString &, const QString &) override { return false; }
};

// Builds a successful menu reply. The feeder value is left out of the object unless one is given.
// Undefined is the marker for that, so a JSON null could still be sent as a real value.
QJsonObject menuReply(const QJsonArray &rows, const QJsonArray &roles, const QJsonArray &members,
                      const QJsonValue &feeder = QJsonValue::Undefined)
{
    QJsonObject o{{"status", 1},     {"message", "Menu details"},    {"serverUrl", "http://files.test/"},
                  {"arrData", rows}, {"arrPermissionsRoles", roles}, {"arrPermissionsUserMgmt", members}};
    if (!feeder.isUndefined())
        o.insert("jobFeederRowsDefault", feeder);
    return o;
}

// One permission row in which only the view right varies. "0" shows the guarded entry and "1"
// hides it, as the rows of menuDetailsApply_data show, so the value reads the opposite way from a
// usual flag.
QJsonObject view(const QString &right)
{
    return {{"role_id", "1"},         {"module_id", "2"},         {"add_permission", "1"},
            {"edit_permission", "1"}, {"delete_permission", "1"}, {"view_permission", right}};
}

} // namespace

// The drawer menu in a real dashboard against the FakeService.
class tst_MenuActivity : public QObject
{
    Q_OBJECT

    ScreenFixture f;
    // Not deleted here: the pointer is for the tests' use only, and cleanup resets it once the
    // fixture has stopped.
    shell::DashboardActivity *dash = nullptr;

    // Brings up the fixture, the stored user and the dashboard, in that order, since the
    // preferences and scripts must exist before the dashboard sends its first request. It returns
    // a bool and not a QVERIFY of its own, so that the calling test can wrap it and stop there on
    // failure.
    bool start(const QString &khata = QStringLiteral("1"))
    {
        if (!f.start(khata))
            return false;
        AppPreferences::setFirstName("Ravi");
        AppPreferences::setLastName("Patel");
        AppPreferences::setMobile("9876543210");
        AppPreferences::setDeviceId("dev-1");
        AppPreferences::setDeviceType();
        AppPreferences::setAppVersion("2.3.4");
        AppPreferences::setServerUrl("http://files.test/");
        AppPreferences::setUnitName("Unit A");
        AppPreferences::setKhataName("Weaving");
        AppPreferences::setUserType("2");
        // The home tab and both requests of a menu opening are answered unless a test says otherwise.
        f.fake->reply("users", "home", {{"status", 1}});
        f.fake->reply("users", "getCompanyDetails", {{"status", 1}});
        f.fake->reply("users", "getMenuDetails", menuReply({}, {}, {}));
        dash = new shell::DashboardActivity;
        f.nav->push(dash);
        // The home tab's own request is answered before a test changes the scripts.
        return f.fake->waitForRequest("home");
    }
    // Returns as soon as the drawer is open, so both opening requests may still be out. The result
    // is null if the drawer's panel is not a menu.
    shell::MenuActivity *openMenu()
    {
        dash->openDrawer();
        return qobject_cast<shell::MenuActivity *>(dash->drawer()->panel());
    }
    // Finds a child at any depth by object name and type, and gives null when either does not
    // match. Tool buttons are the default because the entries and icons looked up here without a
    // type are of that class.
    template <class T = QToolButton>
    T *in(shell::MenuActivity *menu, const QString &name) const
    {
        return menu->findChild<T *>(name);
    }
    // Taps an entry by its name without the menu_ prefix. A failed check inside returns from this
    // helper only, so the calling test goes on to its next line although it is already marked as
    // failed.
    void tap(shell::MenuActivity *menu, const QString &entry)
    {
        QWidget *row = menu->findChild<QWidget *>("menu_" + entry);
        QVERIFY2(row, qPrintable(entry));
        // The menu's loader covers the entries until both opening requests have answered.
        QTRY_VERIFY(!menu->isLoading());
        QVERIFY(singleTap(row));
    }

private Q_SLOTS:
    // Runs once for the whole class. Routes and screens are registered as factories, so each visit
    // builds a new object; the tests that end on the login page or on a replaced dashboard depend
    // on this.
    void initTestCase()
    {
        core::KeyboardShortcutHandler::instance().init();
        core::BackKeyHandler::instance().init();
        core::Navigator::registerRoute("/loginActivity", [] { return new account::LoginPage; });
        core::Navigator::registerRoute("/dashboard", [] { return new shell::DashboardActivity; });
        core::ScreenRegistry::add("UnitsListingDialog",
                                  []() -> QWidget * { return new account::UnitsListingDialog(QString()); });
    }
    void init()
    {
        // Addresses recorded by an earlier test would otherwise count in the size checks of
        // shareAndLinks.
        RecordingDesktop::opened.clear();
        core::platform::setDesktop(std::make_unique<RecordingDesktop>());
    }
    void cleanup()
    {
        // The fixture stops first, while the recording desktop is still installed. Only then are
        // the pointer and the desktop given up.
        f.stop();
        dash = nullptr;
        core::platform::setDesktop(nullptr);
    }

    void openingSendsBothRequests()
    {
        QVERIFY(start());
        auto *menu = openMenu();
        QVERIFY(menu);
        QVERIFY(f.fake->waitForRequest("getMenuDetails"));
        QVERIFY(f.fake->waitForRequest("getCompanyDetails"));
        // The full field list is compared with its order and values. The stored names Ravi and
        // Patel go out in this request, yet the name line below stays blank until the reply brings
        // names of its own.
        const auto details = f.fake->last("getMenuDetails");
        QCOMPARE(details.endpoint, QStringLiteral("users"));
        QCOMPARE(details.fields,
                 (QList<QPair<QString, QString>>{{"option", "getMenuDetails"},
                                                 {"deviceType", "4"},
                                                 {"deviceId", "dev-1"},
                                                 {"userId", "42"},
                                                 {"sessionToken", "tok"},
                                                 {"company_id", "5"},
                                                 {"firstName", "Ravi"},
                                                 {"lastName", "Patel"},
                                                 {"unit_id", "9"}}));
        QCOMPARE(f.fake->last("getCompanyDetails").keys(),
                 (QStringList{"option", "userId", "deviceType", "deviceId", "sessionToken", "company_id", "unit_id"}));
        // Before any reply: a blank name line, no role, the stored mobile, no guarded entries.
        QCOMPARE(in<QLabel>(menu, "nameText")->text(), QStringLiteral(" "));
        QCOMPARE(in<QLabel>(menu, "roleText")->text(), QString());
        QCOMPARE(in<QLabel>(menu, "mobileText")->text(), QStringLiteral("9876543210"));
        QCOMPARE(in<QLabel>(menu, "appVersionText")->text(), QStringLiteral("App Version: 2.3.4"));
        // The entry's text joins the stored unit and khata names, so "Unit A" and "Weaving" give
        // "Unit (Unit A - Weaving)".
        QCOMPARE(in(menu, "menu_unit")->text(), QStringLiteral("Unit (Unit A - Weaving)"));
        QVERIFY(!menu->shownEntries().contains("roles"));
        QVERIFY(!menu->shownEntries().contains("addMember"));
    }

    // When several permission rows arrive, the last one decides. In the middle case the roles list
    // ends with "1" and hides its entry, while the members list ends with "0" and shows its own.
    // No rows at all hides both.
    void menuDetailsApply_data()
    {
        QTest::addColumn<QJsonArray>("roles");
        QTest::addColumn<QJsonArray>("members");
        QTest::addColumn<bool>("rolesShown");
        QTest::addColumn<bool>("membersShown");
        QTest::newRow("both allowed") << QJsonArray{view("0")} << QJsonArray{view("0")} << true << true;
        QTest::newRow("last row counts") << QJsonArray{view("0"), view("1")} << QJsonArray{view("1"), view("0")}
                                         << false << true;
        QTest::newRow("no rows") << QJsonArray{} << QJsonArray{} << false << false;
    }
    void menuDetailsApply()
    {
        QFETCH(QJsonArray, roles);
        QFETCH(QJsonArray, members);
        QVERIFY(start("3"));
        // Drops the empty replies scripted by start(), so that the ones below are what the menu
        // receives.
        f.fake->clearScripts();
        f.fake->reply("users", "getMenuDetails",
                      menuReply({QJsonObject{{"firstName", "A"}, {"lastName", "B"}, {"role_name", "Clerk"}},
                                 QJsonObject{{"firstName", " Ravi "},
                                             {"lastName", "Shah"},
                                             {"role_name", "Owner"},
                                             {"profilePic", "pics/7.png"},
                                             {"user_id", "7"}}},
                                roles, members, "8"));
        f.fake->reply(
            "users", "getCompanyDetails",
            {{"status", 1}, {"arrData", QJsonArray{QJsonObject{{"state_id", "12"}, {"stateName", "Gujarat"}}}}});
        auto *menu = openMenu();
        // The second data row wins over the first, so Clerk is never the final role. The blanks
        // around " Ravi " are trimmed before the name is joined. Waiting for this text also means
        // that the menu reply has been applied, so the checks that follow can read directly.
        QTRY_COMPARE(in<QLabel>(menu, "nameText")->text(), QStringLiteral("Ravi Shah"));
        QCOMPARE(in<QLabel>(menu, "roleText")->text(), QStringLiteral("(Owner)"));
        // The relative path from the row is appended to the server address to give the full one.
        QCOMPARE(menu->profilePic(), QStringLiteral("http://files.test/pics/7.png"));
        QTEST(menu->shownEntries().contains("roles"), "rolesShown");
        QTEST(menu->shownEntries().contains("addMember"), "membersShown");
        QVERIFY(!menu->isLoading());
        QCOMPARE(AppPreferences::getJobRowCount(), QStringLiteral("8"));
        // The company reply is separate and may come after the menu's, so this check waits again.
        QTRY_COMPARE(AppPreferences::text("state_id", "-"), QStringLiteral("12"));
        QCOMPARE(AppPreferences::text("stateName", "-"), QStringLiteral("Gujarat"));
    }

    // A reply without the feeder key overwrites the earlier "5" with an empty text; the old count
    // does not survive.
    void absentFeederRowsStoreAnEmptyText()
    {
        QVERIFY(start());
        AppPreferences::setJobRowCount("5");
        f.fake->clearScripts();
        f.fake->reply("users", "getMenuDetails", menuReply({}, {}, {}));
        openMenu();
        QVERIFY(f.fake->waitForRequest("getMenuDetails"));
        // The fallback "-" tells a stored empty text from a missing key, which would give "-"
        // here.
        QTRY_COMPARE(AppPreferences::text("jobFeederRowsDefault", "-"), QString());
    }

    void emptyFirstNameSendsNothing()
    {
        QVERIFY(start());
        AppPreferences::setFirstName("");
        auto *menu = openMenu();
        // The company request does not carry the first name, so it still goes out. Its arrival
        // shows that the opening has run and gives the wait below a fixed starting point.
        QVERIFY(f.fake->waitForRequest("getCompanyDetails"));
        QTest::qWait(30); // a request would be sent now; nothing else shows that none was
        QCOMPARE(f.fake->count("getMenuDetails"), 0);
        QVERIFY(!menu->isLoading());
    }

    void replyAfterTheDrawerClosedChangesNothing()
    {
        QVERIFY(start());
        f.fake->clearScripts();
        f.fake->reply("users", "getCompanyDetails", {{"status", 1}});
        // The held reply carries a feeder count of 9 and both view rights, so applying it late
        // would leave a visible trace in the preferences.
        f.fake->script("users", "getMenuDetails", FakeReply::held(menuReply({}, {view("0")}, {view("0")}, "9")));
        openMenu();
        QVERIFY(f.fake->waitForRequest("getMenuDetails"));
        dash->drawer()->close();
        QTRY_VERIFY(!dash->drawer()->panel());
        // Objects released with deleteLater normally go only when the event loop comes round.
        // Forcing it here makes sure the closed menu is really gone before the answer arrives.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        f.fake->answerHeld();
        QTest::qWait(50); // the late answer would be stored now; nothing else shows that it was not
        QVERIFY(!AppPreferences::contains("jobFeederRowsDefault"));
        QCOMPARE(f.nav->top(), dash);
    }

    // The company details show nothing in the menu: while they are out, the window's loader stays
    // down and the drawer's entries answer.
    void companyDetailsLeaveTheDrawerUsable()
    {
        QVERIFY(start());
        auto *overlay = new core::ui::LoaderOverlay(f.window.get());
        overlay->followSharedLoader();
        // No layout sizes the overlay, so it is stretched over the window by hand. Without that,
        // it could not be seen to cover the drawer.
        overlay->setGeometry(f.window->rect());
        f.fake->clearScripts();
        f.fake->script(
            "users", "getCompanyDetails",
            FakeReply::held(
                {{"status", 1}, {"arrData", QJsonArray{QJsonObject{{"state_id", "24"}, {"stateName", "Gujarat"}}}}}));
        f.fake->reply("users", "getMenuDetails", menuReply({}, {}, {}));
        auto *menu = openMenu();
        QVERIFY(f.fake->waitForRequest("getCompanyDetails"));
        // The menu's own loader ends while the company reply is still held, so that request does
        // not keep the entries blocked.
        QTRY_VERIFY(!menu->isLoading());
        QVERIFY(!core::ui::LoaderController::instance().isLoading());
        QVERIFY(!overlay->isVisible());
        tap(menu, "attendance");
        QCOMPARE(f.nav->top()->objectName(), QStringLiteral("placeholder:Attendance"));
        // The answer is still stored.
        f.fake->answerHeld();
        // The menu is now covered by the attendance page, and the late answer is stored all the
        // same.
        QTRY_COMPARE(AppPreferences::text("stateName", "-"), QStringLiteral("Gujarat"));
        QCOMPARE(AppPreferences::text("state_id", "-"), QStringLiteral("24"));
        QVERIFY(!core::ui::LoaderController::instance().isLoading());
    }

    // Each kind of failure leads to a different top screen: a refusal shows its message, a bad
    // HTTP status or a malformed row shows the error screen, and status 2 ends the session. The
    // malformed row comes with status 1, so a successful status alone is not enough.
    void failuresOfTheMenuDetails_data()
    {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<QString>("top");
        QTest::newRow("refused") << FakeReply::json({{"status", 0}, {"message", "No menu"}}) << "ShowInformation";
        QTest::newRow("http error") << FakeReply::raw("<html>", 500) << "ErrorScreen";
        QTest::newRow("not an object in arrData")
            << FakeReply::json({{"status", 1}, {"arrData", QJsonArray{1}}}) << "ErrorScreen";
        QTest::newRow("session ended") << FakeReply::json({{"status", 2}}) << "LoginPage";
    }
    void failuresOfTheMenuDetails()
    {
        QFETCH(FakeReply, reply);
        QFETCH(QString, top);
        QVERIFY(start());
        f.fake->clearScripts();
        f.fake->reply("users", "getCompanyDetails", {{"status", 1}});
        f.fake->script("users", "getMenuDetails", reply);
        auto *menu = openMenu();
        // Ending the session takes the dashboard and its menu away. A guarded pointer turns null
        // in that case, where a plain one would dangle.
        QPointer<shell::MenuActivity> alive(menu);
        QTRY_COMPARE(f.nav->top()->objectName(), top);
        if (top == QLatin1String("LoginPage")) {
            // Depth 1 shows that the login page replaced the whole stack and was not pushed on top
            // of it.
            QCOMPARE(f.nav->depth(), 1);
            QCOMPARE(AppPreferences::getSessionToken(), QString());
        } else {
            // After the other failures the menu is still there under the message and its loader is
            // down, so the user can go on.
            QVERIFY(alive && !alive->isLoading());
        }
    }

    void entryOpensItsScreenOverTheDrawer()
    {
        QVERIFY(start());
        auto *menu = openMenu();
        tap(menu, "attendance");
        // The open drawer is not a route of its own: the dashboard and the page make 2.
        QCOMPARE(f.nav->depth(), 2);
        QCOMPARE(f.nav->top()->objectName(), QStringLiteral("placeholder:Attendance"));
        // Keys go to the focused widget, as real ones would. The first Escape removes only the
        // page and leaves the same menu object open; the second closes the drawer and leaves the
        // dashboard in place.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(f.nav->top(), dash);
        QVERIFY(dash->drawer()->isOpen());
        QCOMPARE(dash->drawer()->panel(), menu);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!dash->drawer()->isOpen());
        QCOMPARE(f.nav->depth(), 1);
    }

    void entryArguments()
    {
        // The starting text "none" would remain if the factory were never called, which tells that
        // case from a wrong argument.
        QString given = QStringLiteral("none");
        // The factory accepts the typed arguments, notes the screen type and returns a bare
        // widget, so the test does not need the real listing.
        core::ScreenRegistry::add("ShortageListingActivity", [&](const items::ShortageListingArgs &args) {
            given = screens::text(args.screenType);
            auto *w = new QWidget;
            w->setObjectName("ShortageListingActivity");
            return w;
        });
        QVERIFY(start());
        tap(openMenu(), "shortage");
        QCOMPARE(f.nav->top()->objectName(), QStringLiteral("ShortageListingActivity"));
        QCOMPARE(given, QStringLiteral("Menu"));
    }

    void doubleTapOpensNothing()
    {
        QVERIFY(start());
        auto *menu = openMenu();
        QWidget *row = menu->findChild<QWidget *>("menu_support");
        QTest::mouseClick(row, Qt::LeftButton);
        // Sent straight after the first, so the pair counts as a double tap and neither click
        // opens the page.
        QTest::mouseClick(row, Qt::LeftButton);
        QTest::qWait(40); // the second tap would open a page now; nothing else shows that none did
        QCOMPARE(f.nav->depth(), 1);
        // Two separate taps open the page twice: the menu has no guard.
        tap(menu, "support");
        QCOMPARE(f.nav->depth(), 2);
        // The first page is hidden and not popped, so it still counts as a route. The dashboard
        // and two support pages then make a depth of 3.
        f.nav->top()->hide();
        QTest::mouseClick(row, Qt::LeftButton);
        QTRY_COMPARE(f.nav->depth(), 3);
    }

    void unitEntry_data()
    {
        // Only user type "2" may open the unit list. An empty type is treated like a member's and
        // does nothing.
        QTest::addColumn<QString>("userType");
        QTest::addColumn<bool>("opens");
        QTest::newRow("owner") << "2" << true;
        QTest::newRow("member") << "1" << false;
        QTest::newRow("none stored") << "" << false;
    }
    void unitEntry()
    {
        QFETCH(QString, userType);
        QFETCH(bool, opens);
        QVERIFY(start());
        f.fake->reply("users", "getUnits", {{"status", 1}, {"arrData", QJsonArray{}}});
        // Replaces the "2" stored by start(), and has to happen before the menu is opened and
        // tapped.
        AppPreferences::setUserType(userType);
        tap(openMenu(), "unit");
        auto *units = qobject_cast<account::UnitsListingDialog *>(f.nav->top());
        QCOMPARE(units != nullptr, opens);
        // Without the dialog the top route is the dashboard itself, so there is nothing to pop.
        if (!opens)
            return;
        QVERIFY(f.nav->isPopup(units));
        // A changed unit: a new dashboard is the only route.
        f.nav->pop(true);
        QCOMPARE(f.nav->depth(), 1);
        QVERIFY(qobject_cast<shell::DashboardActivity *>(f.nav->top()));
        QVERIFY(f.nav->top() != dash);
    }

    // Two outcomes sign the user out, success and an ended session. The other two leave the
    // account alone and put a message or an error over the confirmation.
    void deleteAccount_data()
    {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<QString>("top");
        QTest::newRow("deleted") << FakeReply::json({{"status", 1}, {"message", "Deleted"}}) << "LoginPage";
        QTest::newRow("session ended") << FakeReply::json({{"status", 2}}) << "LoginPage";
        QTest::newRow("refused") << FakeReply::json({{"status", 0}, {"message", "Settle dues first"}})
                                 << "ShowInformation";
        QTest::newRow("server error") << FakeReply::raw("oops", 502) << "ErrorScreen";
    }
    void deleteAccount()
    {
        QFETCH(FakeReply, reply);
        QFETCH(QString, top);
        QVERIFY(start());
        f.fake->script("users", "deleteAccount", reply);
        auto *menu = openMenu();
        tap(menu, "deleteAccount");
        auto *dialog = qobject_cast<core::ui::ConfirmationDialog *>(f.nav->top());
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("DeleteAccountDialog"));
        auto *confirm = dialog->findChild<QPushButton *>("confirmButton");
        // Both presses happen before the event loop runs again, so the second meets a dialog whose
        // request has not been answered. The count of 1 is checked after the outcome is shown,
        // when a second request would have been recorded.
        confirm->click();
        confirm->click(); // a second press while the first is under way
        QVERIFY(f.fake->waitForRequest("deleteAccount"));
        QCOMPARE(f.fake->last("deleteAccount").fields,
                 (QList<QPair<QString, QString>>{{"option", "deleteAccount"},
                                                 {"userId", "42"},
                                                 {"deviceType", "4"},
                                                 {"deviceId", "dev-1"},
                                                 {"sessionToken", "tok"},
                                                 {"appVersion", "2.3.4"},
                                                 {"company_id", "5"},
                                                 {"unit_id", "9"}}));
        QTRY_COMPARE(f.nav->top()->objectName(), top);
        QCOMPARE(f.fake->count("deleteAccount"), 1);
        QVERIFY(!core::ui::LoaderController::instance().isLoading());
        if (top == QLatin1String("LoginPage")) {
            // No signed-in screen is left to go back to.
            QCOMPARE(f.nav->depth(), 1);
            QCOMPARE(AppPreferences::getSessionToken(), QString());
            QVERIFY(!AppPreferences::contains("userId"));
            // The login page may have no focused widget, in which case the key goes to the page
            // itself. Escape must not leave an empty navigator, so the depth stays 1.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : f.nav->top(), Qt::Key_Escape);
            QCOMPARE(f.nav->depth(), 1);
            return;
        }
        // The confirmation stays open under the message and may be confirmed again.
        QCOMPARE(f.nav->routeAt(f.nav->depth() - 2), dialog);
        // The stack here is dashboard, confirmation, message, so depth 3 minus 2 gives index 1,
        // the confirmation. Popping the message uncovers it again.
        f.nav->pop();
        // The dialog ignores presses while it is under way, so the second attempt has to wait
        // until that state has ended. The request count then rises to 2.
        QTRY_VERIFY(!dialog->isUnderWay());
        confirm->click();
        QVERIFY(f.fake->waitForRequest("deleteAccount", 2));
    }

    // While the deletion is out, the window's loader stays down over the drawer and the
    // confirmation; the confirmation is under way, and a second press sends nothing.
    void deleteAccountWaitsWithoutTheLoader()
    {
        QVERIFY(start());
        auto *overlay = new core::ui::LoaderOverlay(f.window.get());
        overlay->followSharedLoader();
        overlay->setGeometry(f.window->rect());
        // Holding the refusal keeps the request open for as long as the checks below need.
        f.fake->script("users", "deleteAccount", FakeReply::held({{"status", 0}, {"message", "Settle dues first"}}));
        auto *menu = openMenu();
        tap(menu, "deleteAccount");
        auto *dialog = qobject_cast<core::ui::ConfirmationDialog *>(f.nav->top());
        QVERIFY(dialog);
        auto *confirm = dialog->findChild<QPushButton *>("confirmButton");
        confirm->click();
        QVERIFY(f.fake->waitForRequest("deleteAccount"));
        QVERIFY(dialog->isUnderWay());
        QVERIFY(!core::ui::LoaderController::instance().isLoading());
        QVERIFY(!overlay->isVisible());
        // childAt gives the topmost widget at a point. Getting the button itself at its own centre
        // shows that nothing lies over it.
        QCOMPARE(f.window->childAt(confirm->mapTo(f.window.get(), confirm->rect().center())), confirm);
        confirm->click();
        QCOMPARE(f.fake->count("deleteAccount"), 1);
        f.fake->answerHeld();
        QTRY_COMPARE(f.nav->top()->objectName(), QStringLiteral("ShowInformation"));
        QVERIFY(!dialog->isUnderWay());
        QVERIFY(!core::ui::LoaderController::instance().isLoading());
    }

    void deleteWithoutSessionSendsNothing()
    {
        QVERIFY(start());
        auto *menu = openMenu();
        tap(menu, "deleteAccount");
        auto *dialog = qobject_cast<core::ui::ConfirmationDialog *>(f.nav->top());
        QVERIFY(dialog);
        // The token is removed after the dialog has opened, so it is the confirmation that has to
        // notice, not the menu entry.
        AppPreferences::setSessionToken("");
        dialog->findChild<QPushButton *>("confirmButton")->click();
        QTest::qWait(30); // a request would be sent now; nothing else shows that none was
        QCOMPARE(f.fake->count("deleteAccount"), 0);
        // The dialog stays open and is not left under way, so its button is not locked by a
        // request that never went out.
        QCOMPARE(f.nav->top(), dialog);
        QVERIFY(!dialog->isUnderWay());
        QVERIFY(!core::ui::LoaderController::instance().isLoading());
    }

    void profilePictureFromTheCompanyProfile()
    {
        QVERIFY(start());
        auto *menu = openMenu();
        // Takes a path relative to the server address and shows the full one at once. No event
        // loop turn lies between this call and the checks, so the pending menu reply cannot change
        // the picture in between.
        menu->updateProfileImage("uploads/new.png");
        QCOMPARE(menu->profilePic(), QStringLiteral("http://files.test/uploads/new.png"));
        QCOMPARE(in<QLabel>(menu, "profilePicture")->property("profilePic").toString(), menu->profilePic());
    }

    void logoutEntry()
    {
        QVERIFY(start());
        // The counter is compared with its earlier value and not with zero, so the test depends
        // only on the change made by this dialog: one up when it opens, one down when it is
        // popped.
        const int before = core::ui::safeDialogsOpen();
        tap(openMenu(), "logout");
        QVERIFY(qobject_cast<core::ui::LogoutDialog *>(f.nav->top()));
        QCOMPARE(core::ui::safeDialogsOpen(), before + 1);
        f.nav->pop();
        QCOMPARE(core::ui::safeDialogsOpen(), before);
    }

    void shareAndLinks()
    {
        QVERIFY(start());
        auto *menu = openMenu();
        ScreenFixture::click(in<QAbstractButton>(menu, "termsLink"));
        // Links open with a delay or not at all, so the list is polled. The growing size shows
        // that each click opened exactly one address.
        QTRY_COMPARE(RecordingDesktop::opened.size(), 1);
        QCOMPARE(RecordingDesktop::opened.last().toString(), QString::fromUtf8(core::build::termsUrl));
        ScreenFixture::click(in<QAbstractButton>(menu, "privacyLink"));
        QTRY_COMPARE(RecordingDesktop::opened.size(), 2);
        QCOMPARE(RecordingDesktop::opened.last().toString(), QString::fromUtf8(core::build::privacyUrl));

        ScreenFixture::click(in(menu, "shareApp"));
        QTRY_VERIFY(qobject_cast<shell::ShareDialog *>(f.nav->top()));
        const QString address = QString::fromUtf8(core::build::appUrl);
        QCOMPARE(f.nav->top()->findChild<QLabel *>("shareText")->text(), address);
        f.nav->top()->findChild<QPushButton *>("shareTelegram")->click();
        // The shared address is percent-encoded as a whole, including its colon and slashes, so
        // that it stays one value of the url parameter.
        QCOMPARE(RecordingDesktop::opened.last(),
                 QUrl(QStringLiteral("https://t.me/share/url?url=") +
                      QString::fromLatin1(QUrl::toPercentEncoding(address)) + QStringLiteral("&text=")));
        // Choosing a target closes the dialog at once, and the copy button further down does the
        // same.
        QCOMPARE(f.nav->top(), dash);

        ScreenFixture::click(in(menu, "shareApp"));
        QTRY_VERIFY(qobject_cast<shell::ShareDialog *>(f.nav->top()));
        f.nav->top()->findChild<QPushButton *>("copyButton")->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), address);
        QCOMPARE(f.nav->top(), dash);
        // Checked before its text is read, since the lookup gives null when no snackbar is shown.
        // The last check waits until it has gone away by itself.
        QVERIFY(f.nav->findChild<QLabel *>("snackbar"));
        QCOMPARE(f.nav->findChild<QLabel *>("snackbar")->text(), QStringLiteral("Copied to clipboard"));
        QTRY_VERIFY(!f.nav->findChild<QLabel *>("snackbar"));
    }

    // The enum travels as an int, because a test column needs a type known to the meta-object
    // system, and is cast back in the test. The sample address has a query of its own: its "?"
    // becomes %3F and its "=" becomes %3D, so y=1 is not taken for a parameter of the sharing
    // site.
    void shareAddresses_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("address");
        QTest::newRow("e-mail") << int(shell::ShareDialog::Email)
                                << "mailto:?subject=&body=https%3A%2F%2Fa.test%2Fx%3Fy%3D1";
        QTest::newRow("whatsapp") << int(shell::ShareDialog::WhatsApp)
                                  << "https://wa.me/?text=https%3A%2F%2Fa.test%2Fx%3Fy%3D1";
        QTest::newRow("reddit") << int(shell::ShareDialog::Reddit)
                                << "https://www.reddit.com/submit?url=https%3A%2F%2Fa.test%2Fx%3Fy%3D1&title=";
    }
    void shareAddresses()
    {
        QFETCH(int, target);
        QFETCH(QString, address);
        // FullyEncoded keeps every escape in the text; the default form of toString may show some
        // of them decoded.
        QCOMPARE(shell::ShareDialog::shareAddress(shell::ShareDialog::Target(target), "https://a.test/x?y=1")
                     .toString(QUrl::FullyEncoded),
                 address);
    }
};

// Starts a full application with a user interface, which the widgets, focus and clipboard used
// above need.
QTEST_MAIN(tst_MenuActivity)
#include "tst_MenuActivity.moc"
