/*
 * Drives the role screens as a user would, with clicks and keys, against a fake service whose
 * answers are set up by the tests. A test first queues the replies it needs, then pushes a screen
 * or popup on the fixture's navigator, acts on widgets found by object name, and checks the
 * requests recorded by the fake. Replies can be delayed or held, which lets tests look at a screen
 * while a request is in flight. QPointers returned by the open helpers turn null when a screen is
 * destroyed, and that is how closing is detected.
 */
#include "support/ScreenFixture.h"

#include "core/app/Durations.h"
#include "core/ui/lists/PickerScreen.h"
#include "users/CreateRolesDialog.h"
#include "users/RolesMainActivity.h"
#include "users/RolesPermissionScreen.h"
#include "support/SingleTapCheck.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace users;
using testsupport::FakeReply;

// The roles listing, the role name dialog and the role permission screen.
class tst_RoleScreens : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // The message matters only to the test of an empty listing, which expects to see it on the
    // screen.
    static QJsonObject roles(const QJsonArray &rows, const QString &message = "No roles")
    {
        return QJsonObject{{"status", 1}, {"message", message}, {"arrData", rows}};
    }
    static QJsonObject role(const QString &id, const QString &name)
    {
        return QJsonObject{{"roleId", id}, {"role_name", name}, {"company_id", "5"}};
    }

    // Opens the listing and returns once its rows have arrived. The reply is set before the screen
    // is pushed, so it is ready when the screen asks for it.
    QPointer<RolesMainActivity> openRoles(const QJsonArray &rows)
    {
        f.fake->reply("users", "getAllRoles", roles(rows));
        auto *r = new RolesMainActivity;
        f.nav->push(r);
        // The check macros leave the enclosing function with a bare return, which does not compile
        // in a function that returns a value; the lambda takes that return. A failure is still
        // recorded, but this helper carries on.
        [&] { QVERIFY(f.fake->waitForRequest("getAllRoles")); }();
        // With no rows expected this can hold before the answer has been handled, so a test of an
        // empty listing has to wait for something visible itself.
        [&] { QTRY_COMPARE(r->rows().size(), rows.size()); }();
        return r;
    }

    // A new role, or (`id` given) the role `name` to rename.
    QPointer<CreateRolesDialog> openDialog(const QString &name = {}, const QString &id = {})
    {
        // The dialog takes the id first and the name second, the reverse of this helper's
        // parameters. An empty id makes it an "Add Role" dialog.
        auto *d = new CreateRolesDialog({id, name});
        core::Navigator::PopupOptions o;
        // Without the animation tests need not wait for the popup to settle.
        o.animate = false;
        f.nav->pushPopup(d, o);
        return d;
    }

    static QJsonObject modules(const QJsonArray &rows)
    {
        return QJsonObject{{"status", 1}, {"message", ""}, {"arrData", rows}};
    }
    // As in the service's replies, "0" grants and "1" denies. Edit and delete are denied here, so
    // tests vary only add and view.
    static QJsonObject module(const QString &id, const QString &add, const QString &view)
    {
        return QJsonObject{{"module_id", id},
                           {"module_name", QString("Module " + id)},
                           {"permissions",
                            QJsonArray{QJsonObject{{"add_permission", add},
                                                   {"edit_permission", "1"},
                                                   {"delete_permission", "1"},
                                                   {"view_permission", view}}}}};
    }

    static void waitPastDoubleTap() { testsupport::waitPastDoubleTap(); }

    // Opens the screen with one module that has Add but not View, and waits until the table is
    // loaded, because a submit before that sends nothing.
    QPointer<RolesPermissionScreen> openPermissions()
    {
        f.fake->reply("users", "getAllModulesWithPermissions", modules({module("7", "0", "1")}));
        QPointer<RolesPermissionScreen> s = new RolesPermissionScreen("3", "Manager");
        f.nav->push(s);
        [&] { QTRY_VERIFY(s->table().loaded()); }();
        return s;
    }

private Q_SLOTS:
    // Qt Test runs init() and cleanup() around each test function and each of its data rows, so
    // replies and request counts do not carry over from one to the next.
    void init() { QVERIFY(f.start()); }
    void cleanup() { f.stop(); }

    void listingRequestsAndRows()
    {
        auto r = openRoles({role("3", "Manager"), role("4", "Operator")});
        // The list comparison is sensitive to order, so this pins the order of the request's
        // fields as well as their names.
        QCOMPARE(f.fake->last("getAllRoles").keys(),
                 (QStringList{"option", "deviceType", "deviceId", "userId", "sessionToken", "company_id", "appVersion",
                              "unit_id"}));
        // Widget names end in the row's index, counted from 0. Waiting for the second row's name
        // means the first row is there for the plain checks below.
        QTRY_VERIFY(f.find<QWidget>("roleName_1"));
        QVERIFY(f.find<QWidget>("permissions_0"));
        QVERIFY(f.find<QWidget>("editRole_0"));
        QVERIFY(f.find<QWidget>("deleteRole_0"));
        QVERIFY(f.find<QWidget>("addButton")->isVisibleTo(r));
    }

    void emptyListShowsTheMessage()
    {
        auto r = openRoles({});
        // The label is waited for because openRoles() may return before an empty answer has been
        // shown.
        QTRY_VERIFY(f.find<QLabel>("noDataText")->isVisibleTo(r));
        QCOMPARE(f.find<QLabel>("noDataText")->text(), QStringLiteral("No roles"));
    }

    // Deleting takes two steps, the row's button and then the confirmation, and success makes the
    // listing ask for its rows again.
    void deleteThenReload()
    {
        openRoles({role("3", "Manager")});
        f.fake->reply("users", "deleteRole", QJsonObject{{"status", 1}});
        ScreenFixture::click(f.find<QPushButton>("deleteRole_0"));
        // The confirmation does not open within the click itself, so it has to be waited for.
        QTRY_VERIFY(f.find<QPushButton>("confirmButton"));
        ScreenFixture::click(f.find<QPushButton>("confirmButton"));
        QVERIFY(f.fake->waitForRequest("deleteRole"));
        QCOMPARE(f.fake->last("deleteRole").keys(),
                 (QStringList{"option", "deviceType", "deviceId", "userId", "sessionToken", "appVersion", "company_id",
                              "role_id", "unit_id"}));
        // The id must be that of the row whose button was pressed.
        QCOMPARE(f.fake->last("deleteRole").value("role_id"), QStringLiteral("3"));
        // The first request came from opening the screen, so a second one is the reload.
        QVERIFY(f.fake->waitForRequest("getAllRoles", 2));
    }

    // The refresh control sends its own request, and once that succeeds the listing is asked for
    // again.
    void superAdminUpdate()
    {
        openRoles({});
        f.fake->reply("users", "updateRolesPermissionsForSuperAdmin", QJsonObject{{"status", 1}});
        ScreenFixture::click(f.find<QWidget>("superAdminRefresh"));
        QVERIFY(f.fake->waitForRequest("updateRolesPermissionsForSuperAdmin"));
        QCOMPARE(f.fake->last("updateRolesPermissionsForSuperAdmin").keys(),
                 (QStringList{"option", "userId", "deviceType", "deviceId", "sessionToken", "appVersion", "company_id",
                              "unit_id"}));
        QVERIFY(f.fake->waitForRequest("getAllRoles", 2));
    }

    // Two reloads overlap and the first one is answered last; only the answer to the newest
    // request may fill the listing.
    void olderReplyIsDropped()
    {
        auto r = openRoles({role("3", "A")});
        // Each answer is scripted just before the call it belongs to: the first call gets the slow
        // "Old" rows, the second the immediate "New" ones.
        f.fake->script("users", "getAllRoles", FakeReply::json(roles({role("8", "Old")})).after(300));
        r->callGetAllRoleApiFunction();
        f.fake->script("users", "getAllRoles", FakeReply::json(roles({role("9", "New")})));
        r->callGetAllRoleApiFunction();
        // The newer rows must show up without waiting for the slower answer.
        QTRY_COMPARE(r->rows().constFirst().roleId, QStringLiteral("9"));
        // The older answer comes 300 ms after it was asked for; past that it must not replace the rows.
        QTest::qWait(400);
        QCOMPARE(r->rows().constFirst().roleId, QStringLiteral("9"));
    }

    void addByCtrlIWaitsForTheDialog()
    {
        auto r = openRoles({});
        ScreenFixture::ctrl(Qt::Key_I, r);
        QTRY_VERIFY(f.find<QWidget>("CreateRolesDialog"));
        // The key goes to the dialog's own name field, where the focus of someone typing would be.
        ScreenFixture::ctrl(Qt::Key_I, f.find<QWidget>("roleName"));
        QTest::qWait(30); // a second dialog would open now; nothing else shows that none did
        QCOMPARE(f.nav->findChildren<CreateRolesDialog *>().size(), 1);
        f.fake->reply("users", "createRole", QJsonObject{{"status", 1}});
        QTest::keyClicks(f.find<QLineEdit>("roleName"), "Weaver");
        ScreenFixture::click(f.find<QPushButton>("save"));
        QVERIFY(f.fake->waitForRequest("createRole"));
        // Request one was the opening of the listing; request two follows the created role.
        QVERIFY(f.fake->waitForRequest("getAllRoles", 2));
    }

    // The rows draw the line between the two refusals: an empty field or a single "0" counts as
    // nothing entered, while text of only blanks or several zeros counts as entered but not valid.
    // One other character, as in "0a" or "00 1", makes the name acceptable.
    void roleNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");    // empty: refused
        QTest::addColumn<QString>("message"); // the error text when refused
        QTest::newRow("0") << "0"
                           << ""
                           << "Enter role";
        QTest::newRow("000") << "000"
                             << ""
                             << "Enter valid role";
        QTest::newRow(" 00 ") << " 00 "
                              << ""
                              << "Enter valid role";
        // Blanks alone are not treated like an empty field: they get the message for an invalid
        // name.
        QTest::newRow("three blanks") << "   "
                                      << ""
                                      << "Enter valid role";
        QTest::newRow("empty") << ""
                               << ""
                               << "Enter role";
        QTest::newRow("0a") << "0a"
                            << "0a"
                            << "";
        QTest::newRow("10") << "10"
                            << "10"
                            << "";
        QTest::newRow("00 1") << "00 1"
                              << "00 1"
                              << "";
        // Only the outer blanks go; the one between the words is kept.
        QTest::newRow("trimmed") << "  Head Weaver "
                                 << "Head Weaver"
                                 << "";
    }
    // Each row follows one of two paths. A refused name sends no request and shows an icon and
    // text in the dialog; an accepted one is sent as expected and closes the dialog.
    void roleNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        QFETCH(QString, message);
        f.fake->reply("users", "createRole", QJsonObject{{"status", 1}});
        auto d = openDialog();
        QCOMPARE(f.find<QLabel>("title")->text(), QStringLiteral("Add Role"));
        QTest::keyClicks(f.find<QLineEdit>("roleName"), typed);
        ScreenFixture::click(f.find<QPushButton>("save"));
        if (sent.isEmpty()) {
            QTest::qWait(30); // a request would be sent now; nothing else shows that none was
            QCOMPARE(f.fake->count("createRole"), 0);
            // The refusal is shown inside the dialog, which has to stay open for it.
            QVERIFY(f.find<QWidget>("roleNameErrorIcon")->isVisibleTo(d));
            QCOMPARE(f.find<QLabel>("roleNameError")->text(), message);
            // Leaves the test here, since the checks below wait for a request that a refused name
            // does not cause.
            return;
        }
        QVERIFY(f.fake->waitForRequest("createRole"));
        const auto r = f.fake->last("createRole");
        QCOMPARE(r.keys(),
                 (QStringList{"option", "userId", "deviceType", "deviceId", "sessionToken", "role_name", "company_id",
                              "appVersion", "unit_id"}));
        QCOMPARE(r.value("role_name"), sent);
        // The pointer turns null when the dialog is destroyed, which must follow a successful
        // answer without further input.
        QTRY_VERIFY(!d);
    }

    // The name field filters while typing and stops at a length limit.
    void roleFilter()
    {
        openDialog();
        auto *e = f.find<QLineEdit>("roleName");
        QTest::keyClicks(e, "Head-Weaver_" + QString(30, 'x'));
        // The hyphen and underscore are dropped and do not use up room: "HeadWeaver" is 10
        // characters, and 15 of the 30 typed x's fit, which makes 25.
        QCOMPARE(e->text(), QStringLiteral("HeadWeaver") + QString(15, 'x'));
    }

    // Enter, Ctrl+S and the button all lead to saving, and while one save is unanswered the others
    // must not send another.
    void editSendsOnceWhileHeld()
    {
        // The answer is kept back until answerHeld(), so the four attempts below all fall within
        // one unfinished save.
        f.fake->script("users", "updateRole", FakeReply::held(QJsonObject{{"status", 1}}));
        auto d = openDialog("Manager", "3");
        // Passing an id switches both the title and the button text to editing.
        QCOMPARE(f.find<QLabel>("title")->text(), QStringLiteral("Edit Role"));
        QCOMPARE(f.find<QPushButton>("save")->text(), QStringLiteral("Update"));
        auto *e = f.find<QLineEdit>("roleName");
        // The field is given the focus first, as the keys below are meant for someone typing in
        // it.
        e->setFocus();
        QTest::keyClick(e, Qt::Key_Return);
        QTest::keyClick(e, Qt::Key_Return);
        ScreenFixture::ctrl(Qt::Key_S, e);
        ScreenFixture::click(f.find<QPushButton>("save"));
        QVERIFY(f.fake->waitForRequest("updateRole"));
        QTest::qWait(50); // a second request would follow now; nothing else shows that none did
        QCOMPARE(f.fake->count("updateRole"), 1);
        const auto r = f.fake->last("updateRole");
        QCOMPARE(r.keys(),
                 (QStringList{"option", "deviceType", "deviceId", "userId", "sessionToken", "appVersion", "company_id",
                              "role_name", "role_id", "unit_id"}));
        // The id given to the dialog is what tells the service which role to rename.
        QCOMPARE(r.value("role_id"), QStringLiteral("3"));
        f.fake->answerHeld();
        // The dialog closes only after the held answer has been released.
        QTRY_VERIFY(!d);
    }

    // When the service refuses a name, the message appears over the dialog and the dialog stays
    // open, so the typed name can be changed.
    void refusedNameStaysForCorrection()
    {
        f.fake->reply("users", "createRole", QJsonObject{{"status", 0}, {"message", "Role exists"}});
        auto d = openDialog();
        QTest::keyClicks(f.find<QLineEdit>("roleName"), "Manager");
        ScreenFixture::click(f.find<QPushButton>("save"));
        QTRY_VERIFY(f.find<QWidget>("ShowInformation"));
        QVERIFY(d);
        // The saving state must end after a refusal too, otherwise the dialog could not be saved
        // again.
        QTRY_VERIFY(!d->saving());
    }

    // Follows one visit to the permission screen from loading through ticking to sending, and
    // checks that the screen closes only when the service has answered.
    void permissionsLoadAndSubmit()
    {
        // The two modules are mirror images: row 0 has Add without View, row 1 has View without
        // Add. That way a mix-up of rows or columns would show.
        f.fake->reply("users", "getAllModulesWithPermissions", modules({module("7", "0", "1"), module("8", "1", "0")}));
        f.fake->script("users", "updateRolesPermissions", FakeReply::held(QJsonObject{{"status", 1}}));
        QPointer<RolesPermissionScreen> s = new RolesPermissionScreen("3", "Manager");
        f.nav->push(s);
        QVERIFY(f.fake->waitForRequest("getAllModulesWithPermissions"));
        QCOMPARE(f.fake->last("getAllModulesWithPermissions").keys(),
                 (QStringList{"option", "deviceType", "deviceId", "userId", "sessionToken", "appVersion", "company_id",
                              "role_id", "unit_id"}));
        // Row 1 is the last row, so once its box exists the boxes of row 0 can be read without
        // waiting.
        QTRY_VERIFY(f.find<QCheckBox>("add_1"));
        QVERIFY(f.find<QCheckBox>("add_0")->isChecked());
        QVERIFY(!f.find<QCheckBox>("view_0")->isChecked());
        QVERIFY(f.find<QCheckBox>("view_1")->isChecked());
        // Ticking the Add header gives both rows Add, and View with it. Row 0 thereby gains View,
        // and as row 1 already had it the View header is ticked as well.
        ScreenFixture::click(f.find<QCheckBox>("header_Add"));
        QVERIFY(f.find<QCheckBox>("add_1")->isChecked());
        QVERIFY(f.find<QCheckBox>("view_0")->isChecked());
        QVERIFY(f.find<QCheckBox>("header_View")->isChecked());
        // Untick the row's View box through the button itself.
        f.find<QCheckBox>("view_1")->click();
        // Taking View away from row 1 also takes the Add that the header has just given it.
        QVERIFY(!f.find<QCheckBox>("add_1")->isChecked());

        ScreenFixture::click(f.find<QPushButton>("submit"));
        QVERIFY(f.fake->waitForRequest("updateRolesPermissions"));
        // A second tap and Enter while the send is in flight send nothing.
        ScreenFixture::click(f.find<QPushButton>("submit"));
        QTest::keyClick(s, Qt::Key_Return);
        // A tap is acted on only after the double-tap time, so counting earlier could miss a
        // request from the second tap.
        waitPastDoubleTap();
        QCOMPARE(f.fake->count("updateRolesPermissions"), 1);
        const auto r = f.fake->last("updateRolesPermissions");
        QCOMPARE(r.keys(),
                 (QStringList{"option", "deviceType", "deviceId", "userId", "sessionToken", "appVersion", "company_id",
                              "role_id", "permissions", "unit_id"}));
        // Module 7 kept Add and View from the header tick, hence the two zeros; module 8 lost both
        // when its View was unticked, hence four ones.
        QCOMPARE(
            r.value("permissions"),
            QStringLiteral("[{\"module_id\":\"7\",\"add_permission\":0,\"edit_permission\":1,\"delete_permission\":1,"
                           "\"view_permission\":0},{\"module_id\":\"8\",\"add_permission\":1,\"edit_permission\":1,"
                           "\"delete_permission\":1,\"view_permission\":1}]"));
        // The screen stays, under the loader, until the service has taken the rights.
        QVERIFY(s);
        // The loader is a single shared instance, so its state is read from there and not from the
        // screen.
        QVERIFY(core::ui::LoaderController::instance().isLoading());
        f.fake->answerHeld();
        // A successful answer closes the screen, and the loader must be gone with it.
        QTRY_VERIFY(!s);
        QVERIFY(!core::ui::LoaderController::instance().isLoading());
    }

    // A server error must leave the screen open with the user's ticks in place, so that the rights
    // can be submitted again.
    void failedSubmitKeepsTheTicks()
    {
        // Nothing is granted at first, so the Add right found at the end can only come from the
        // tick made here.
        f.fake->reply("users", "getAllModulesWithPermissions", modules({module("7", "1", "1")}));
        // Status 500 with a body that is not JSON stands for a broken answer, as opposed to a
        // refusal with a status of its own.
        f.fake->script("users", "updateRolesPermissions", FakeReply::raw("<html>", 500));
        QPointer<RolesPermissionScreen> s = new RolesPermissionScreen("3", "Manager");
        f.nav->push(s);
        // The rows' boxes show (and are laid out) from the event loop once they are built.
        QTRY_VERIFY(s->findChild<QCheckBox *>("add_0") && s->findChild<QCheckBox *>("add_0")->isVisible());
        // The loader has to be gone before the clicks, so that it does not stand between them and
        // the boxes.
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        ScreenFixture::click(s->findChild<QCheckBox *>("add_0"));
        QVERIFY(s->findChild<QCheckBox *>("add_0")->isChecked());
        ScreenFixture::click(s->findChild<QPushButton *>("submit"));
        QTRY_VERIFY(f.find<QWidget>("ErrorScreen"));
        QVERIFY(s);
        // Checks the table and not just the box, since the table holds the rights.
        QVERIFY(s->table().flag("7", PermissionTable::Add));
        QVERIFY(!core::ui::LoaderController::instance().isLoading());
    }

    // Three ways in which the modules are not there yet: no answer so far, a refusal with a
    // message, and a status other than 1.
    void submitBeforeALoadSendsNothing_data()
    {
        QTest::addColumn<QJsonObject>("reply"); // empty: no answer yet
        QTest::newRow("still loading") << QJsonObject{};
        QTest::newRow("status 0") << QJsonObject{{"status", 0}, {"message", "Try later"}};
        QTest::newRow("other status") << QJsonObject{{"status", 4}};
    }
    void submitBeforeALoadSendsNothing()
    {
        QFETCH(QJsonObject, reply);
        // An empty object marks the row in which the request stays unanswered; the other rows are
        // answered with the object itself.
        if (reply.isEmpty())
            f.fake->script("users", "getAllModulesWithPermissions", FakeReply::held());
        else
            f.fake->reply("users", "getAllModulesWithPermissions", reply);
        QPointer<RolesPermissionScreen> s = new RolesPermissionScreen("3", "Manager");
        f.nav->push(s);
        QVERIFY(f.fake->waitForRequest("getAllModulesWithPermissions"));
        // The modules load without the loader, and a refused answer leaves nothing on the screen:
        // nothing shows that it has come but a short pause.
        QTest::qWait(30);
        // Calls submit() directly and then presses Enter, so neither the method nor the key may
        // get past the missing load. Sending here would pass on rights that were never read from
        // the service.
        s->submit();
        QTest::keyClick(s, Qt::Key_Return);
        QTest::qWait(30); // a request would be sent now; nothing else shows that none was
        QCOMPARE(f.fake->count("updateRolesPermissions"), 0);
        QVERIFY(s);
    }

    // The counterpart of the test above: a successful answer without modules counts as loaded, so
    // submitting does send a request.
    void noModulesSendsAnEmptyList()
    {
        f.fake->reply("users", "getAllModulesWithPermissions", modules({}));
        f.fake->reply("users", "updateRolesPermissions", QJsonObject{{"status", 1}});
        QPointer<RolesPermissionScreen> s = new RolesPermissionScreen("3", "Manager");
        f.nav->push(s);
        QTRY_VERIFY(s->table().loaded());
        // With no module lacking a right, select-all is ticked.
        QVERIFY(f.find<QCheckBox>("selectAll")->isChecked());
        ScreenFixture::click(f.find<QPushButton>("submit"));
        QVERIFY(f.fake->waitForRequest("updateRolesPermissions"));
        // The list is sent as an empty array, not left out or sent as empty text.
        QCOMPARE(f.fake->last("updateRolesPermissions").value("permissions"), QStringLiteral("[]"));
    }

    // The controls that act on a single tap only: a quick double tap on them does nothing.
    void doubleTapDoesNothing_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("roles: back") << "back";
        QTest::newRow("roles: Permissions") << "permissions_0";
        QTest::newRow("roles: Delete") << "deleteRole_0";
        QTest::newRow("role permissions: Submit") << "submit";
    }
    // Prepares a counter of what the control has done, then hands the control and the counter to
    // the shared single-tap check.
    void doubleTapDoesNothing()
    {
        QFETCH(QString, control);
        // Puts a plain screen underneath, so that Back has something to return to and the depth
        // can drop.
        f.nav->push(new QWidget);
        std::function<int()> acted;
        if (control == QLatin1String("submit")) {
            // The send is held so that the screen does not close while the taps are still being
            // counted.
            f.fake->script("users", "updateRolesPermissions", FakeReply::held(QJsonObject{{"status", 1}}));
            openPermissions();
            acted = [this] { return f.fake->count("updateRolesPermissions"); };
        } else {
            openRoles({role("3", "Manager")});
            f.fake->reply("users", "getAllModulesWithPermissions", modules({module("7", "0", "1")}));
            // Taken after the listing is up, so the counters below start at 0.
            const int depth = f.nav->depth();
            // Back closes the listing; Permissions opens its screen, Delete its confirmation.
            acted = control == QLatin1String("back")
                ? std::function<int()>([this, depth] { return depth - f.nav->depth(); })
                : std::function<int()>([this, depth] { return f.nav->depth() - depth; });
        }
        // The control is looked up here because it exists only after its screen has been opened
        // above.
        testsupport::singleTapsOnly(f.find<QWidget>(control), acted);
    }

    // A tap waiting out the double-tap time is kept when a reply builds the rows again meanwhile.
    void tapKeptWhileTheRowsAreBuiltAgain_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("Permissions") << "permissions_0";
        QTest::newRow("Delete") << "deleteRole_0";
    }
    // Replaces the rows between a tap and the end of its waiting time, and expects the tap to take
    // effect although the button it landed on no longer exists.
    void tapKeptWhileTheRowsAreBuiltAgain()
    {
        QFETCH(QString, control);
        f.nav->push(new QWidget);
        QPointer<RolesMainActivity> r = openRoles({role("3", "Manager")});
        f.fake->reply("users", "getAllModulesWithPermissions", modules({module("7", "0", "1")}));
        const int depth = f.nav->depth();
        // A QPointer, because the button is about to be destroyed and the test has to notice that.
        QPointer<QWidget> button = f.find<QWidget>(control);
        QVERIFY(button);
        // A single click only starts the double-tap wait; nothing has opened yet.
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        // Sets the rows directly instead of waiting for a reply, which keeps the rebuild inside
        // the double-tap time. The role name stays the same and the second text differs.
        r->frame()->setRows({QStringLiteral("Manager")}, {QStringLiteral("built again")});
        // Widgets released with deleteLater() are destroyed only when this event is delivered.
        // Sending it here does so at once, without running the event loop in which the waiting tap
        // could fire.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // If the old button had survived, the check below would prove nothing about rebuilt rows.
        QVERIFY2(!button, "the rows were not built again");
        // Exactly one screen or popup opens: the permission screen or the delete confirmation.
        QTRY_COMPARE(f.nav->depth(), depth + 1);
    }

    // Enter sends at once; the tap that was waiting then finds the send in flight and sends
    // nothing, and the screen closes once the rights are taken.
    void enterDuringATapWaitSendsOnce()
    {
        f.fake->script("users", "updateRolesPermissions", FakeReply::held(QJsonObject{{"status", 1}}));
        QPointer<RolesPermissionScreen> s = openPermissions();
        // This tap is still waiting out the double-tap time when Enter is pressed on the next
        // line.
        QTest::mouseClick(f.find<QPushButton>("submit"), Qt::LeftButton);
        QTest::keyClick(s, Qt::Key_Return);
        QVERIFY(f.fake->waitForRequest("updateRolesPermissions"));
        // Lets the waiting tap come due while the answer is still held, which is the moment a
        // second request could be sent.
        waitPastDoubleTap();
        QCOMPARE(f.fake->count("updateRolesPermissions"), 1);
        f.fake->answerHeld();
        QTRY_VERIFY(!s);
        // Counted again after the screen has closed, in case the answer or the closing set off
        // another send.
        QCOMPARE(f.fake->count("updateRolesPermissions"), 1);
    }
};

// These tests create real widgets, so they need the main that sets up a full QApplication.
QTEST_MAIN(tst_RoleScreens)
#include "tst_RoleScreens.moc"
#include "core/nav/Navigator.h"
