/*
 * Drives the team member screens through their widgets against a loopback service. A test sets up
 * the service's replies first, opens a page on the navigator, acts by click or key on widgets
 * found by object name, and then checks both the recorded request and what the screen shows. Where
 * nothing may be sent, it waits a short fixed time and counts requests. Pages are held in
 * QPointers, which turn null once a page is deleted, and so serve to tell that a screen has
 * closed.
 */
#include "support/ScreenFixture.h"

#include "core/app/Durations.h"
#include "core/ui/lists/PickerScreen.h"
#include "core/ui/fields/ElidedLabel.h"
#include "core/ui/fields/ErrorField.h"
#include "core/ui/fields/OtpCodeField.h"
#include "users/ChooseRoleDialog.h"
#include "users/MainUserManagementListingActivity.h"
#include "users/MemberForm.h"
#include "users/TransferUserDialogs.h"
#include "users/UserWidgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QWheelEvent>

using namespace users;
using testsupport::FakeReply;

// The team members listing, the add and edit member forms, the role chooser and the transfer.
class tst_MemberScreens : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // The last two characters of `id` end the mobile number: "11" gives 9876543211, which the
    // listing test expects. A two-character id therefore keeps the number at ten digits.
    static QJsonObject member(const QString &id, const QString &first, const QString &last = "Shah")
    {
        return QJsonObject{{"teamMemberId", id},     {"first_name", first},
                           {"last_name", last},      {"mobile_number", QString("98765432" + id.right(2))},
                           {"role_name", "Manager"}, {"role_id", "3"}};
    }

    // Opens the listing with `rows` as the service's answer and returns once the rights in that
    // answer have been applied, so that callers can check buttons at once. In the rights, given in
    // the order add, edit, delete, view, "0" grants and "1" denies. The reply has to be set before
    // the push, because opening the page sends the request.
    QPointer<MainUserManagementListingActivity>
    openListing(const QJsonArray &rows, const QJsonObject &rights = ScreenFixture::rights("0", "0", "0", "0"))
    {
        f.fake->reply("users", "getUsersListing", ScreenFixture::listReply(rows, {rights}, "No members"));
        auto *l = new MainUserManagementListingActivity;
        f.nav->push(l);
        // QVERIFY leaves its function with a plain return, which does not compile in one that
        // returns a value. The lambda takes that return: a failure is recorded, and the helper
        // still goes on to hand back the page.
        [&] { QVERIFY(f.fake->waitForRequest("getUsersListing")); }();
        [&] { QTRY_VERIFY(l->frame()->rights().known); }();
        return l;
    }

    // The add form over a listing, with a role chosen.
    QPointer<MemberForm> openAddForm(MainUserManagementListingActivity *owner, bool withRole = true)
    {
        auto *form = new CreateUserManagementActivity(owner);
        f.nav->push(form);
        // Sets the role's name and id directly, so that a test of the form needs neither the
        // chooser nor its getUserRoles request. Tests that don't need a listing pass a null owner.
        if (withRole)
            form->backToSetPartyName("Manager", "3");
        return form;
    }

    // Sends real key events rather than setting the text, so that the field's typing filter and
    // its clearing of errors take part. Repeated calls add to what is already there. A missing
    // field fails the test but returns from this helper only; the caller runs on.
    void type(const QString &field, const QString &text)
    {
        auto *e = f.find<QLineEdit>(field);
        QVERIFY(e);
        e->setFocus();
        QTest::keyClicks(e, text);
    }

    // Together with the role that openAddForm sets by default, these values make a form that
    // passes validation and is sent.
    void fillAddForm()
    {
        type("firstName", "Asha");
        type("lastName", "Rao");
        type("mobileNumber", "9876543210");
    }

    // The keys of addUser in the order sent. They are compared as a whole list, so a moved key
    // fails just as a missing one does; here "option" comes fifth, where the listing request has
    // it first.
    static QStringList addKeys()
    {
        return {"deviceType", "deviceId", "sessionToken", "userId",    "option",  "company_id", "mobile",
                "appVersion", "latitude", "longitude",    "firstName", "role_id", "lastName",   "unit_id"};
    }

private Q_SLOTS:
    // QtTest runs this before each test function and again for each data row, so request counts
    // and open pages start afresh every time.
    void init() { QVERIFY(f.start()); }
    void cleanup() { f.stop(); }

    void listingShowsCardsByRights()
    {
        core::AppPreferences::setPermissionMsg("Not allowed");
        auto l = openListing({member("11", "Ramesh", "Patel")});
        QCOMPARE(f.fake->last("getUsersListing").keys(),
                 (QStringList{"option", "deviceType", "deviceId", "userId", "sessionToken", "company_id", "appVersion",
                              "unit_id"}));
        QTRY_VERIFY(f.find<QWidget>("name_0"));
        // The label may shorten the text it paints, so the full text is compared; otherwise the
        // result would depend on the width of the window.
        QCOMPARE(dynamic_cast<core::ui::ElidedLabel *>(f.find<QLabel>("name_0"))->fullText(),
                 QStringLiteral("Name : Ramesh Patel"));
        QCOMPARE(f.find<QLabel>("mobile_0")->text(), QStringLiteral("Mobile : 9876543211"));
        QCOMPARE(f.find<QLabel>("role_0")->text(), QStringLiteral("Role : Manager"));
        QVERIFY(f.find<QWidget>("delete_0"));
        QVERIFY(!f.find<QWidget>("edit_0")); // the card itself opens the edit form
        QVERIFY(f.find<QWidget>("addButton")->isVisibleTo(l));
    }

    void viewDeniedKeepsAddByItsOwnRight()
    {
        core::AppPreferences::setPermissionMsg("Not allowed");
        // Add and edit are granted here, delete and view denied. The text expected in place of the
        // list is the one stored in the preferences above, not the "No members" that comes with
        // the reply.
        auto l = openListing({member("11", "Ramesh")}, ScreenFixture::rights("0", "0", "1", "1"));
        QVERIFY(f.find<QLabel>("permissionText")->isVisibleTo(l));
        QCOMPARE(f.find<QLabel>("permissionText")->text(), QStringLiteral("Not allowed"));
        QVERIFY(f.find<QWidget>("addButton")->isVisibleTo(l));
        QVERIFY(!f.find<QWidget>("delete_0"));
    }

    void emptyListShowsTheMessage()
    {
        auto l = openListing({});
        QTRY_VERIFY(f.find<QLabel>("noDataText")->isVisibleTo(l));
        // This is the message openListing puts into the reply: the page repeats the service's
        // words for an empty list.
        QCOMPARE(f.find<QLabel>("noDataText")->text(), QStringLiteral("No members"));
    }

    void longNameIsElided()
    {
        openListing({member("11", QString(25, 'M'), QString(25, 'N'))});
        auto *name = dynamic_cast<core::ui::ElidedLabel *>(f.find<QLabel>("name_0"));
        QTRY_VERIFY(name);
        // Fifty letters cannot fit into 120 pixels, so the shown text has to end in U+2026, the
        // single ellipsis character. The check polls, which leaves time for the label to be laid
        // out again.
        name->resize(120, name->height());
        QTRY_VERIFY(name->text().endsWith(QChar(0x2026)));
    }

    void deleteRemovesTheMemberById()
    {
        auto l = openListing({member("11", "A"), member("12", "B")});
        // Both answers are set before the click. The reload that follows the delete gets its list
        // 200 ms late and without member 11, matching what the service would hold by then.
        f.fake->reply("users", "deleteTeamUser", QJsonObject{{"status", 1}});
        // The list moves while the delete is under way: the member asked about goes, not the index.
        f.fake->script("users", "getUsersListing",
                       FakeReply::json(ScreenFixture::listReply({member("12", "B")}, {})).after(200));
        ScreenFixture::click(f.find<QWidget>("delete_0"));
        ScreenFixture::click(f.find<QPushButton>("confirmButton"));
        QVERIFY(f.fake->waitForRequest("deleteTeamUser"));
        const auto r = f.fake->last("deleteTeamUser");
        QCOMPARE(r.keys(),
                 (QStringList{"option", "deviceType", "deviceId", "userId", "sessionToken", "appVersion", "company_id",
                              "teamMemberId", "unit_id"}));
        QCOMPARE(r.value("teamMemberId"), QStringLiteral("11"));
        QTRY_COMPARE(l->rows().size(), 1);
        QCOMPARE(l->rows().constFirst().teamMemberId, QStringLiteral("12"));
        // The count includes the request made on opening, so the second one is the reload after
        // the delete.
        QVERIFY(f.fake->waitForRequest("getUsersListing", 2));
    }

    void olderListReplyIsDropped()
    {
        // Two reloads overlap below. The first is answered after 300 ms with member 21, the second
        // at once with member 31. A page that applied answers simply as they came in would end up
        // showing 21.
        auto l = openListing({member("11", "A")});
        f.fake->script("users", "getUsersListing",
                       FakeReply::json(ScreenFixture::listReply({member("21", "Old")}, {})).after(300));
        l->callGetUserListingApi(false);
        f.fake->script("users", "getUsersListing",
                       FakeReply::json(ScreenFixture::listReply({member("31", "New")}, {})));
        l->callGetUserListingApi(false);
        QTRY_COMPARE(l->rows().constFirst().teamMemberId, QStringLiteral("31"));
        // the older answer comes 300 ms after it was asked for; past that it must not replace the rows
        QTest::qWait(400);
        QCOMPARE(l->rows().constFirst().teamMemberId, QStringLiteral("31"));
    }

    void ctrlIFollowsTheAddRight()
    {
        // The "1" denies adding, so the shortcut must do nothing at first.
        auto l = openListing({}, ScreenFixture::rights("1", "0", "0", "0"));
        ScreenFixture::ctrl(Qt::Key_I, l);
        QTest::qWait(30); // the form would open now; nothing else shows that it did not
        QVERIFY(!f.find<QWidget>("CreateUserManagementActivity"));
        // Hands the frame a new set of rights without a request, so that the same open page can be
        // tried again with adding granted.
        l->frame()->applyList({}, {core::PermissionArrData::fromMap(ScreenFixture::rights("0", "0", "0", "0"))},
                              QString());
        ScreenFixture::ctrl(Qt::Key_I, l);
        QTRY_VERIFY(f.find<QWidget>("CreateUserManagementActivity"));
        // While the form is open, Ctrl+I opens no second one.
        ScreenFixture::ctrl(Qt::Key_I, f.find<QWidget>("firstName"));
        QTest::qWait(30); // a second form would open now; nothing else shows that none did
        QCOMPARE(f.nav->findChildren<CreateUserManagementActivity *>().size(), 1);
    }

    void validationTexts_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<bool>("role");
        QTest::addColumn<QStringList>("errors"); // first, last, mobile, role; "-" for no error
        QTest::newRow("empty form") << ""
                                    << "" << false
                                    << QStringList{"Enter first name", "Enter last name", "Enter mobile number",
                                                   "Select role"};
        // Empty and blank are told apart: an untouched field asks for "Enter first name", while
        // three spaces give "Enter valid first name". Nine zeros can be typed, as mobileFilter
        // shows, but do not pass on saving.
        QTest::newRow("blank first name, nine zeros")
            << "   "
            << "000000000" << true
            << QStringList{"Enter valid first name", "Enter last name", "Enter valid mobile number", "-"};
        QTest::newRow("short mobile") << "Asha"
                                      << "98765" << true
                                      << QStringList{"-", "Enter last name", "Enter valid mobile number", "-"};
    }
    void validationTexts()
    {
        QFETCH(QString, first);
        QFETCH(QString, mobile);
        QFETCH(bool, role);
        QFETCH(QStringList, errors);
        // The role is either set here or left empty; that alone decides whether the fourth error
        // is expected.
        auto form = openAddForm(nullptr, role);
        type("firstName", first);
        type("mobileNumber", mobile);
        ScreenFixture::click(f.find<QPushButton>("save"));
        QTest::qWait(30); // a request would be sent now; nothing else shows that none was
        QCOMPARE(f.fake->count("addUser"), 0);
        const QStringList fields{"firstName", "lastName", "mobileNumber", "role"};
        // Fields and errors share an index. For "short mobile", errors[0] is "-", so
        // firstNameErrorIcon must be hidden, while errors[2] must be the text of
        // mobileNumberError.
        for (int i = 0; i < fields.size(); ++i) {
            const bool shown = errors.at(i) != "-";
            QCOMPARE(f.find<QWidget>(fields.at(i) + "ErrorIcon")->isVisibleTo(form), shown);
            if (shown)
                QCOMPARE(f.find<QLabel>(fields.at(i) + "Error")->text(), errors.at(i));
        }
        // A non-blank character clears a field's error, a blank does not.
        type("lastName", " ");
        // No data row types a last name, so this error is up whichever row is running.
        QVERIFY(f.find<QWidget>("lastNameErrorIcon")->isVisibleTo(form));
        type("lastName", "R");
        QVERIFY(!f.find<QWidget>("lastNameErrorIcon")->isVisibleTo(form));
    }

    void mobileFilter()
    {
        openAddForm(nullptr);
        auto *e = f.find<QLineEdit>("mobileNumber");
        type("mobileNumber", "000000000");
        type("mobileNumber", "0");
        QCOMPARE(e->text(), QStringLiteral("000000000")); // the tenth zero is refused
        e->clear();
        // The x is dropped, and of the eleven digits that remain the last is refused: 98765 and
        // 43210 stay, the final 1 does not.
        type("mobileNumber", "98765x432101");
        QCOMPARE(e->text(), QStringLiteral("9876543210"));
    }

    void addSendsOnceWhileHeld()
    {
        auto l = openListing({});
        auto form = openAddForm(l);
        fillAddForm();
        // The held reply keeps the first save unanswered until answerHeld, so each Enter, Ctrl+S
        // and click below falls while it is under way. With an immediate answer the form could
        // close before the repeats were tried.
        f.fake->script("users", "addUser", FakeReply::held(QJsonObject{{"status", 1}}));
        auto *first = f.find<QLineEdit>("firstName");
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Return);
        ScreenFixture::ctrl(Qt::Key_S, first);
        ScreenFixture::ctrl(Qt::Key_S, first);
        ScreenFixture::click(f.find<QPushButton>("save"));
        QTest::keyClick(first, Qt::Key_Return);
        QVERIFY(f.fake->waitForRequest("addUser"));
        QTest::qWait(50); // a second request would follow now; nothing else shows that none did
        QCOMPARE(f.fake->count("addUser"), 1);
        const auto r = f.fake->last("addUser");
        QCOMPARE(r.keys(), addKeys());
        // The location keys are sent even when there is no location, with an empty value; dropping
        // them would change the key list compared above.
        QCOMPARE(r.value("latitude"), QString());
        QCOMPARE(r.value("mobile"), QStringLiteral("9876543210"));
        QCOMPARE(r.value("role_id"), QStringLiteral("3"));
        // Taken before the answer is released, so that waiting for one more request means the
        // reload caused by this save and not the one made on opening.
        const int lists = f.fake->count("getUsersListing");
        f.fake->answerHeld();
        QTRY_VERIFY(!form);
        QVERIFY(f.fake->waitForRequest("getUsersListing", lists + 1));
        // A plain add closes the form only; the listing below it stays open. A completed transfer
        // closes both, as transferRoad checks.
        QVERIFY(l);
    }

    void otherStatusLeavesTheFormUsable()
    {
        auto form = openAddForm(nullptr);
        fillAddForm();
        // Status 5 is neither the 1 that closes the form nor the 0 that offers a transfer. The
        // form must still leave its saving state and release the loader, or the second Enter below
        // would send nothing.
        f.fake->reply("users", "addUser", QJsonObject{{"status", 5}});
        f.find<QLineEdit>("firstName")->setFocus();
        QTest::keyClick(f.find<QLineEdit>("firstName"), Qt::Key_Return);
        QVERIFY(f.fake->waitForRequest("addUser"));
        QTRY_VERIFY(!form->saving());
        QVERIFY(!core::ui::LoaderController::instance().isLoading());
        QTest::keyClick(f.find<QLineEdit>("firstName"), Qt::Key_Return);
        QVERIFY(f.fake->waitForRequest("addUser", 2));
    }

    void roleChooser()
    {
        f.fake->reply("users", "getUserRoles",
                      QJsonObject{{"status", 1},
                                  {"message", "None"},
                                  {"arrData",
                                   QJsonArray{QJsonObject{{"roleId", "4"}, {"role_name", "Operator"}},
                                              QJsonObject{{"role_name", "No id"}}}}});
        auto form = openAddForm(nullptr, false);
        QTest::mouseClick(f.find<QLineEdit>("role"), Qt::LeftButton);
        QVERIFY(f.fake->waitForRequest("getUserRoles"));
        QCOMPARE(f.fake->last("getUserRoles").keys(),
                 (QStringList{"option", "deviceType", "deviceId", "userId", "sessionToken", "company_id", "appVersion",
                              "unit_id"}));
        // The second entry came without a roleId and is listed all the same, so waiting for row_1
        // shows that both entries were built.
        QTRY_VERIFY(f.find<QWidget>("row_1"));
        ScreenFixture::click(f.find<QWidget>("rowName_0"));
        QTRY_VERIFY(!f.find<QWidget>("ChooseRoleDialog"));
        QCOMPARE(f.find<QLineEdit>("role")->text(), QStringLiteral("Operator"));
        // "Close" hands nothing back.
        QTest::mouseClick(f.find<QLineEdit>("role"), Qt::LeftButton);
        QTRY_VERIFY(f.find<QWidget>("row_1"));
        // A role is already set at this point, so closing the chooser must leave "Operator" in the
        // field rather than empty it.
        ScreenFixture::click(f.find<QPushButton>("closeButton"));
        QTRY_VERIFY(!f.find<QWidget>("ChooseRoleDialog"));
        QCOMPARE(f.find<QLineEdit>("role")->text(), QStringLiteral("Operator"));
    }

    // The role chooser has no refresh: pulling its list (the wheel up at the top, or a drag down)
    // shows no indicator and asks for nothing.
    void roleChooserTakesNoPull()
    {
        f.fake->reply("users", "getUserRoles",
                      QJsonObject{{"status", 1},
                                  {"arrData", QJsonArray{QJsonObject{{"roleId", "4"}, {"role_name", "Operator"}}}}});
        auto form = openAddForm(nullptr, false);
        QTest::mouseClick(f.find<QLineEdit>("role"), Qt::LeftButton);
        QVERIFY(f.fake->waitForRequest("getUserRoles"));
        QTRY_VERIFY(f.find<QWidget>("row_0"));
        // The first load is left to finish, so that an indicator or a request seen later can only
        // come from the pull.
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        auto *dialog = f.find<QWidget>("ChooseRoleDialog");
        QWidget *port = dialog->findChild<QScrollArea *>("pagedList")->viewport();
        auto *indicator = dialog->findChild<QWidget *>("refreshIndicator");
        // An angle delta of 120 is one notch of an ordinary wheel, and a positive value turns it
        // up, here with the list already at its top.
        QWheelEvent up(QPointF(20, 20), port->mapToGlobal(QPointF(20, 20)), {}, {0, 120}, Qt::NoButton, {},
                       Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(port, &up);
        QVERIFY(!indicator->isVisibleTo(dialog));
        // `button` is the button that changed and `held` the ones still down, as Qt reports them:
        // a move has no changed button but the left one held, and a release has nothing held. The
        // events go straight to the viewport, where a real drag would arrive.
        const auto send = [port](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
            QMouseEvent e(type, at, port->mapToGlobal(at), button, held, Qt::NoModifier);
            QCoreApplication::sendEvent(port, &e);
        };
        send(QEvent::MouseButtonPress, {20, 5}, Qt::LeftButton, Qt::LeftButton);
        // The pointer goes from 5 to 150, a pull of 145 pixels, and the indicator is checked
        // before the release, while a refreshing list would be showing it.
        send(QEvent::MouseMove, {20, 150}, Qt::NoButton, Qt::LeftButton);
        QVERIFY(!indicator->isVisibleTo(dialog));
        send(QEvent::MouseButtonRelease, {20, 150}, Qt::LeftButton, Qt::NoButton);
        // the pull is timed: twice its time passes and still no second request
        QTest::qWait(core::Durations::ms(core::Durations::pullToRefresh) * 2);
        QCOMPARE(f.fake->count("getUserRoles"), 1);
        QVERIFY(f.find<QWidget>("ChooseRoleDialog"));
    }

    void transferRoad()
    {
        auto l = openListing({});
        auto form = openAddForm(l);
        fillAddForm();
        // On an add, status 0 leads to the offer of a transfer, with the service's message as its
        // text. From there the road is: transfer dialog, request for a code, code dialog,
        // validation, and then all four screens closed.
        f.fake->reply("users", "addUser", QJsonObject{{"status", 0}, {"message", "Already a member elsewhere"}});
        f.fake->reply("users", "transferUserOTP", QJsonObject{{"status", 1}});
        f.fake->reply("users", "validateOTPAndTransfer", QJsonObject{{"status", 1}});
        ScreenFixture::click(f.find<QPushButton>("save"));
        QTRY_VERIFY(f.find<QWidget>("TransferUserDialog"));
        QCOMPARE(f.find<QLabel>("message")->text(), QStringLiteral("Already a member elsewhere"));
        QVERIFY(!f.find<QWidget>("ShowInformation"));

        ScreenFixture::click(f.find<QPushButton>("transferUser"));
        ScreenFixture::click(f.find<QPushButton>("transferUser")); // a second press while waiting does nothing
        QVERIFY(f.fake->waitForRequest("transferUserOTP"));
        QCOMPARE(f.fake->last("transferUserOTP").keys(),
                 (QStringList{"option", "deviceType", "deviceId", "appVersion", "userId", "sessionToken", "mobile",
                              "company_id"}));
        QTRY_VERIFY(f.find<QWidget>("TransferUserOtpDialog"));
        QCOMPARE(f.fake->count("transferUserOTP"), 1);

        auto *code = f.find<core::ui::OtpCodeField>("otpField");
        code->setFocus();
        QTest::keyClicks(code, "4821");
        // The 150 ms delay leaves the validation unanswered while Enter is pressed, so the count
        // of 1 at the end shows that the key was ignored.
        f.fake->script("users", "validateOTPAndTransfer", FakeReply::json(QJsonObject{{"status", 1}}).after(150));
        ScreenFixture::click(f.find<QPushButton>("validateOtp"));
        QTest::keyClick(code, Qt::Key_Return); // no second validation while one is under way
        QVERIFY(f.fake->waitForRequest("validateOTPAndTransfer"));
        const auto v = f.fake->last("validateOTPAndTransfer");
        // The validation carries the names, role and unit besides the code, since the add form's
        // own request was turned down. Its name keys are first_name and last_name, where addUser
        // has firstName and lastName.
        QCOMPARE(v.keys(),
                 (QStringList{"option", "deviceType", "deviceId", "appVersion", "userId", "sessionToken", "mobile",
                              "company_id", "otp", "first_name", "last_name", "role_id", "unit_id"}));
        QCOMPARE(v.value("otp"), QStringLiteral("4821"));
        QCOMPARE(v.value("first_name"), QStringLiteral("Asha"));
        // This is the unit that ScreenFixture::start stores in the preferences.
        QCOMPARE(v.value("unit_id"), QStringLiteral("9"));
        QTRY_VERIFY(!l);
        QVERIFY(!form);
        QVERIFY(!f.find<QWidget>("TransferUserDialog"));
        QVERIFY(!f.find<QWidget>("TransferUserOtpDialog"));
        QCOMPARE(f.fake->count("validateOTPAndTransfer"), 1);
    }

    // The OTP dialog closed while its validation is out, and the service transfers the member
    // after all: the add form and the listing close as after a timely answer, and no transfer
    // dialog is left to ask a new code for a member already moved.
    void transferAnsweredAfterTheOtpDialogClosed_data()
    {
        QTest::addColumn<bool>("transferDialogCancelled");
        QTest::newRow("transfer dialog still up") << false;
        QTest::newRow("transfer dialog cancelled meanwhile") << true;
    }
    void transferAnsweredAfterTheOtpDialogClosed()
    {
        QFETCH(bool, transferDialogCancelled);
        auto l = openListing({});
        auto form = openAddForm(l);
        fillAddForm();
        f.fake->reply("users", "addUser", QJsonObject{{"status", 0}, {"message", "Already a member elsewhere"}});
        f.fake->reply("users", "transferUserOTP", QJsonObject{{"status", 1}});
        // Held, so that one or both dialogs can be closed before the answer comes. Waiting for a
        // held count of 1 further down makes sure the request has reached the service before the
        // cancel; otherwise the test could cancel before anything was sent.
        f.fake->script("users", "validateOTPAndTransfer", FakeReply::held(QJsonObject{{"status", 1}}));
        ScreenFixture::click(f.find<QPushButton>("save"));
        QTRY_VERIFY(f.find<QWidget>("TransferUserDialog"));
        ScreenFixture::click(f.find<QPushButton>("transferUser"));
        QTRY_VERIFY(f.find<QWidget>("TransferUserOtpDialog"));
        auto *code = f.find<core::ui::OtpCodeField>("otpField");
        code->setFocus();
        QTest::keyClicks(code, "4821");
        ScreenFixture::click(f.find<QPushButton>("validateOtp"));
        QTRY_COMPARE(f.fake->heldCount(), 1);
        // Both dialogs are open and both have a button named "cancel", so the lookup starts from
        // the dialog that is meant.
        ScreenFixture::click(f.find<QWidget>("TransferUserOtpDialog")->findChild<QPushButton *>("cancel"));
        QTRY_VERIFY(!f.find<QWidget>("TransferUserOtpDialog"));
        QPointer<QWidget> transfer = f.find<QWidget>("TransferUserDialog");
        QVERIFY(transfer);
        if (transferDialogCancelled) {
            ScreenFixture::click(transfer->findChild<QPushButton *>("cancel"));
            QTRY_VERIFY(!transfer);
        }
        // The form must still be open here, which ties its closing below to the late answer and
        // not to the cancelled dialogs.
        QVERIFY(form);
        f.fake->answerHeld();
        QTRY_VERIFY(!form);
        QTRY_VERIFY(!l);
        QVERIFY(!f.find<QWidget>("TransferUserDialog"));
        QCOMPARE(f.fake->count("validateOTPAndTransfer"), 1);
    }

    void otpRefused_data()
    {
        QTest::addColumn<QString>("code");
        // Four digits alone are not enough: a code of zeros is refused like a short or an empty
        // one, with the same text.
        QTest::newRow("zeros") << "0000";
        QTest::newRow("three digits") << "123";
        QTest::newRow("empty") << "";
    }
    void otpRefused()
    {
        QFETCH(QString, code);
        // Opened by itself, with the mobile number, first name, last name and role id a form would
        // supply, and an empty second argument, since no validation succeeds in this test.
        auto *d = new TransferUserOtpDialog({"9876543210", "Asha", "Rao", "3"}, {});
        f.nav->pushPopup(d, {});
        auto *field = f.find<core::ui::OtpCodeField>("otpField");
        field->setFocus();
        QTest::keyClicks(field, code);
        ScreenFixture::click(f.find<QPushButton>("validateOtp"));
        QVERIFY(f.find<QWidget>("otpErrorIcon")->isVisibleTo(d));
        QCOMPARE(f.find<QLabel>("otpError")->text(), QStringLiteral("Enter valid OTP"));
        QTest::qWait(30); // a request would be sent now; nothing else shows that none was
        QCOMPARE(f.fake->count("validateOTPAndTransfer"), 0);
        field->clear();
        // A single digit is still no valid code, yet it takes the error away: the error goes with
        // the typing, and the code is judged again only when validation is asked for.
        QTest::keyClick(field, Qt::Key_5);
        QVERIFY(!f.find<QWidget>("otpErrorIcon")->isVisibleTo(d));
    }

    void transferCancelKeepsTheForm()
    {
        auto form = openAddForm(nullptr);
        fillAddForm();
        // The dialog is shown directly over the filled form, which spares the refused add request
        // that normally leads to it. Cancelling must leave the typed values in place for another
        // try.
        showTransferUserDialog(form, "Known", "9876543210", "Asha", "Rao", "3", {});
        QTRY_VERIFY(f.find<QWidget>("TransferUserDialog"));
        ScreenFixture::click(f.find<QPushButton>("cancel"));
        QTRY_VERIFY(!f.find<QWidget>("TransferUserDialog"));
        QCOMPARE(f.find<QLineEdit>("firstName")->text(), QStringLiteral("Asha"));
    }

    void editForm()
    {
        auto l = openListing({member("11", "Ramesh", "Patel")});
        // The card itself is clicked, as it has no edit button of its own.
        ScreenFixture::click(f.find<QWidget>("row_0"));
        QTRY_VERIFY(f.find<QWidget>("EditUserActivity"));
        QCOMPARE(f.find<QLineEdit>("firstName")->text(), QStringLiteral("Ramesh"));
        QCOMPARE(f.find<QLineEdit>("role")->text(), QStringLiteral("Manager"));
        // The delay keeps the first save under way during the second Enter and the click, both of
        // which must be ignored; the count of 1 after the form has closed confirms it.
        f.fake->script("users", "editUser", FakeReply::json(QJsonObject{{"status", 1}}).after(150));
        auto *first = f.find<QLineEdit>("firstName");
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Return);
        QTest::keyClick(first, Qt::Key_Return);
        ScreenFixture::click(f.find<QPushButton>("save"));
        QVERIFY(f.fake->waitForRequest("editUser"));
        const auto r = f.fake->last("editUser");
        QCOMPARE(r.keys(),
                 (QStringList{"deviceType", "deviceId", "sessionToken", "userId", "option", "company_id", "mobile",
                              "appVersion", "latitude", "longitude", "firstName", "lastName", "teamMemberId", "role_id",
                              "unit_id"}));
        QCOMPARE(r.value("teamMemberId"), QStringLiteral("11"));
        // No location is stored (this client's sign-up sends none): the edit still goes out.
        QCOMPARE(r.value("latitude"), QString(""));
        QCOMPARE(r.value("longitude"), QString(""));
        QCOMPARE(f.find<QPushButton>("save")->text(), QStringLiteral("Update"));
        QTRY_VERIFY(!f.find<QWidget>("EditUserActivity"));
        QCOMPARE(f.fake->count("editUser"), 1);
        // The first listing request was made on opening, so the second is the reload that follows
        // a successful edit.
        QVERIFY(f.fake->waitForRequest("getUsersListing", 2));
        QVERIFY(l);
    }

    // A stored name with characters the name rule never lets be typed takes the letters typed
    // after it, refuses a figure, and goes out as it shows.
    void storedNamesTakeNewLetters_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("first name, letters") << "firstName"
                                             << "Zoë-Anne"
                                             << " Marie"
                                             << "Zoë-Anne Marie";
        // Of "M2a" the figure is refused and both letters stay, so "Ma" follows the stored name.
        // The stored hyphen and accented letter must not make the field turn down the letters as
        // well.
        QTest::newRow("first name, a figure among them") << "firstName"
                                                         << "Zoë-Anne"
                                                         << "M2a"
                                                         << "Zoë-AnneMa";
        QTest::newRow("last name, letters") << "lastName"
                                            << "D'Souza Mistry"
                                            << "n"
                                            << "D'Souza Mistryn";
        // The mark is refused even though the stored name already holds one the rule does not
        // allow; only the k is added.
        QTest::newRow("last name, a refused mark") << "lastName"
                                                   << "D'Souza Mistry"
                                                   << "-k"
                                                   << "D'Souza Mistryk";
    }
    void storedNamesTakeNewLetters()
    {
        QFETCH(QString, field);
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        // The row holds both names whichever field is under test. The `stored` column has to
        // repeat the one for its field, because it is compared before any typing.
        GetUserListingArrData row{"11", "9876543210", "Zoë-Anne", "D'Souza Mistry", "Manager", "3"};
        auto *form = new EditUserActivity(nullptr, row, "0");
        f.nav->push(form);
        auto *edit = f.find<QLineEdit>(field);
        QVERIFY(edit);
        QCOMPARE(edit->text(), stored);
        edit->setFocus();
        // Moves the cursor to the end without selecting, so that the typed letters follow the
        // stored name instead of replacing it.
        edit->end(false);
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), shown);
        f.fake->reply("users", "editUser", QJsonObject{{"status", 1}});
        ScreenFixture::click(f.find<QPushButton>("save"));
        QVERIFY(f.fake->waitForRequest("editUser"));
        // The field's object name is also its key in the request, so one column serves for both
        // lookups.
        QCOMPARE(f.fake->last("editUser").value(field), shown);
    }

    void editWithoutTheRightCannotSave()
    {
        GetUserListingArrData row;
        row.teamMemberId = "11";
        row.firstName = "Ramesh";
        row.lastName = "Patel";
        row.mobileNumber = "+919876543210";
        row.roleId = "3";
        // The "1" denies editing, where the other edit tests pass "0". The save button is then
        // absent altogether, and Enter in a field must not become a way round it.
        auto *form = new EditUserActivity(nullptr, row, "1");
        f.nav->push(form);
        QVERIFY(!f.find<QPushButton>("save"));
        // With its prefix the stored number is longer than the ten digits the add form lets one
        // type, and it must still be shown whole.
        QCOMPARE(f.find<QLineEdit>("mobileNumber")->text(), QStringLiteral("+919876543210"));
        auto *first = f.find<QLineEdit>("firstName");
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Return);
        QTest::qWait(30); // a request would be sent now; nothing else shows that none was
        QCOMPARE(f.fake->count("editUser"), 0);
    }

    void editStatusZeroShowsTheMessage()
    {
        GetUserListingArrData row{"11", "9876543210", "Ramesh", "Patel", "Manager", "3"};
        auto *form = new EditUserActivity(nullptr, row, "0");
        f.nav->push(form);
        f.fake->reply("users", "editUser", QJsonObject{{"status", 0}, {"message", "Mobile taken"}});
        ScreenFixture::click(f.find<QPushButton>("save"));
        // The same status 0 that offers a transfer on an add only brings up a message on an edit,
        // and the form stays open underneath so that the values can be changed.
        QTRY_VERIFY(f.find<QWidget>("ShowInformation"));
        QVERIFY(!f.find<QWidget>("TransferUserDialog"));
        QVERIFY(f.find<QWidget>("EditUserActivity"));
    }
};

QTEST_MAIN(tst_MemberScreens)
#include "tst_MemberScreens.moc"
