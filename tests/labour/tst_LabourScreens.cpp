/*
 * Exercises the labour register, from choosing and searching a labour to deleting and saving one,
 * with real clicks and keystrokes on the pushed screens. init() starts the fixture before each
 * data row, and a test then registers a reply, opens a screen and polls until the answer has been
 * drawn. The requests recorded by the fake service are the main evidence: their count shows
 * whether something was sent twice or not at all, and their fields show what was sent. Where
 * nothing should be sent, a short wait comes before the count. Delayed replies keep a request open
 * while the test provokes a second one.
 */
#include "support/ScreenFixture.h"

#include "core/keyboard/HardwareKeyboard.h"
#include "core/keyboard/NavigationStateManager.h"
#include "core/ui/dialogs/DatePickerDialog.h"
#include "core/ui/fields/ErrorField.h"
#include "core/ui/lists/PickerScreen.h"
#include "core/ui/fields/SearchField.h"
#include "core/ui/buttons/Switch.h"
#include "core/ui/dialogs/ConfirmationDialog.h"
#include "labour/ChooseLabourForReport.h"
#include "labour/CreateLabourActivity.h"
#include "labour/LabourManagementListActivity.h"
#include "labour/LaboursListingForPaymentTrack.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

using namespace labour;
using testsupport::FakeReply;

// The labour register screens against the loopback service: the picker, the list and the labour
// form; what they send, what they show and how they hold against double saves and stale replies.
class tst_LabourScreens : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // "0" grants a right and "1" withholds it; the fourth one is the view right.
    static QJsonArray allRights() { return {ScreenFixture::rights("0", "0", "0", "0")}; }
    // The codes here reappear as widget states in the form: labour_type "0" is the daily type and
    // is_active "1" the switch turned on. The join date is in ISO form, 2024-03-05, while the form
    // shows it as 05-03-2024.
    static QJsonObject labourRow(const QString &id, const QString &name, const QString &salary = "12000")
    {
        return {{"labour_id", id},        {"full_name", name},       {"labour_type", "0"},
                {"mobile", "9876543210"}, {"full_address", "Surat"}, {"join_date", "2024-03-05"},
                {"releaving_date", ""},   {"is_active", "1"},        {"salary", salary},
                {"aadhar_car_no", "1234"}};
    }
    // The second labour has no salary, so tests that choose it also cover an empty salary.
    static QJsonArray labours() { return {labourRow("31", "Ramesh"), labourRow("32", "Suresh", "")}; }
    QString text(const QString &name) const
    {
        if (auto *l = f.find<QLabel>(name))
            return l->text();
        if (auto *b = f.find<QPushButton>(name))
            return b->text();
        return QStringLiteral("<none>");
    }
    bool shown(const QString &name) const
    {
        auto *w = f.find<QWidget>(name);
        return w && w->isVisibleTo(w->window());
    }
    // The reply is registered before the push, since the list asks for its rows once it is pushed.
    // The rows aren't there yet on return; callers poll rows().
    LabourManagementListActivity *openList(const QJsonArray &rows = labours(), const QJsonArray &rights = allRights())
    {
        f.fake->reply("users", "getAllLaboursData", ScreenFixture::listReply(rows, rights));
        auto *list = new LabourManagementListActivity;
        f.nav->push(list);
        return list;
    }
    CreateLabourActivity *openForm(const QString &mode, const LabourFormValues &values)
    {
        auto *form = new CreateLabourActivity(nullptr, mode, values);
        f.nav->push(form);
        return form;
    }
    // Values for a form without a labour. The edit permission has to be "0" for the form to offer
    // its save button, so it is set even for a new labour.
    static LabourFormValues fresh(const QString &edit = "0")
    {
        LabourFormValues v;
        v.editPermission = edit;
        return v;
    }
    // Types key by key instead of calling setText(), so the fields filter the input as they do for
    // a user. The text that remains can therefore be shorter than the argument.
    void fill(const QString &name, const QString &salary)
    {
        QTest::keyClicks(f.find<QLineEdit>("name"), name);
        QTest::keyClicks(f.find<QLineEdit>("salary"), salary);
    }

    // Ctrl+Shift+S as the keyboard layer delivers it to the focused widget.
    static void ctrlShiftS(QWidget *focus)
    {
        core::KeyEvent e;
        e.key = Qt::Key_S;
        e.modifiers = Qt::ControlModifier | Qt::ShiftModifier;
        e.focus = focus;
        core::HardwareKeyboard::instance().dispatch(e);
    }
    // Checks all four widgets of the top bar. A half-switched bar, say with both the title and the
    // field showing, is neither closed nor opened, so it fails whichever state a test expects.
    bool searchClosed() const
    {
        return !shown("searchField") && shown("searchButton") && !shown("cancelSearch") && shown("title");
    }
    bool searchOpened() const
    {
        return shown("searchField") && !shown("searchButton") && shown("cancelSearch") && !shown("title");
    }

private Q_SLOTS:
    // Type "1" serves for all tests here. If the start fails, Qt Test skips the test function for
    // that row.
    void init() { QVERIFY(f.start("1")); }
    void cleanup() { f.stop(); }

    // ---- the search behind the top bar's icon (list, picker, report chooser) ----

    void searchOpensBehindTheIcon_data()
    {
        // The number selects the screen to build: 0 the list, 1 the picker, 2 the report chooser.
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("shortcut"); // Ctrl+Shift+S opens and closes the search
        QTest::newRow("labour management") << 0 << true;
        QTest::newRow("labour picker") << 1 << false;
        QTest::newRow("report chooser") << 2 << false;
    }
    void searchOpensBehindTheIcon()
    {
        QFETCH(int, screen);
        QFETCH(bool, shortcut);
        f.fake->reply("users", "getAllLaboursData", ScreenFixture::listReply(labours(), allRights()));
        // The three classes differ, so each branch is cast to QWidget to give the conditional one
        // type.
        QWidget *page = screen == 0 ? static_cast<QWidget *>(new LabourManagementListActivity)
            : screen == 1           ? static_cast<QWidget *>(new LaboursListingForPaymentTrack)
                                    : static_cast<QWidget *>(new ChooseLabourForReport({}));
        f.nav->push(page);
        QVERIFY(f.fake->waitForRequest("getAllLaboursData"));
        QTRY_VERIFY(shown("row_1"));
        QVERIFY(searchClosed());
        // The field exists while the search is closed, so one pointer serves for the whole test.
        auto *field = f.find<QLineEdit>("searchField");

        // The shortcut opens the search only where the screen has it.
        ctrlShiftS(page);
        // On screens without the shortcut this proves that the key press leaves the search
        // unopened.
        QCOMPARE(searchOpened(), shortcut);
        if (shortcut) {
            QTRY_VERIFY(field->hasFocus());
            // Three keystrokes lead to one request. The first load was number 1, this search is
            // number 2, and the count below must still be 2.
            QTest::keyClicks(field, "Ram");
            QVERIFY(f.fake->waitForRequest("getAllLaboursData", 2));
            QCOMPARE(f.fake->last("getAllLaboursData").value("searchText"), QString("Ram"));
            // Again: closed, with the text and the rows as they were and nothing asked.
            ctrlShiftS(field);
            QVERIFY(searchClosed());
            QCOMPARE(field->text(), QString("Ram"));
            QTest::qWait(50); // a request would be sent now; nothing else shows that none was
            QCOMPARE(f.fake->count("getAllLaboursData"), 2);
            QVERIFY(shown("row_1"));
        }
        // The later counts build on this one, since it is 2 where the shortcut search ran and 1
        // elsewhere.
        const int asked = f.fake->count("getAllLaboursData");

        // The icon opens it and puts the focus in the field.
        ScreenFixture::click(f.find<QWidget>("searchButton"));
        QVERIFY(searchOpened());
        QTRY_VERIFY(field->hasFocus());
        // The shortcut part leaves "Ram" in the field; without clearing it the new text would be
        // "RamSur".
        field->clear();
        QTest::keyClicks(field, "Sur");
        QVERIFY(f.fake->waitForRequest("getAllLaboursData", asked + 1));
        QCOMPARE(f.fake->last("getAllLaboursData").value("searchText"), QString("Sur"));
        // The loader has to be idle before the cancel, or the check for it below could be met by
        // the search that is still running.
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());

        // Cancel closes it, asks for the whole register with the loader, and empties the field.
        ScreenFixture::click(f.find<QWidget>("cancelSearch"));
        QVERIFY(searchClosed());
        // Checked at once and not polled: the loader must be up as soon as the click returns, and
        // a quick reply could take it down again.
        QVERIFY(core::ui::LoaderController::instance().isLoading());
        QVERIFY(f.fake->waitForRequest("getAllLaboursData", asked + 2));
        QCOMPARE(f.fake->last("getAllLaboursData").value("searchText"), QString());
        QCOMPARE(field->text(), QString());
        QVERIFY(!field->hasFocus());
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        QTRY_VERIFY(shown("row_1"));
        QTest::qWait(50); // a request would be sent now; nothing else shows that none was
        // Emptying the field is itself a text change and must not start a search of its own. After
        // the load come the search, asked + 1, and the cancel, asked + 2, and nothing more.
        QCOMPARE(f.fake->count("getAllLaboursData"), asked + 2);
    }

    void searchNeedsTheViewRight_data()
    {
        QTest::addColumn<int>("screen");
        QTest::newRow("labour management") << 0;
        QTest::newRow("labour picker") << 1;
        QTest::newRow("report chooser") << 2;
    }
    void searchNeedsTheViewRight()
    {
        QFETCH(int, screen);
        // The reply carries rows even though the view right is withheld, so the screen has to go
        // by the right and not by an empty list.
        f.fake->reply("users", "getAllLaboursData",
                      ScreenFixture::listReply(labours(), {ScreenFixture::rights("0", "0", "0", "1")}));
        QWidget *page = screen == 0 ? static_cast<QWidget *>(new LabourManagementListActivity)
            : screen == 1           ? static_cast<QWidget *>(new LaboursListingForPaymentTrack)
                                    : static_cast<QWidget *>(new ChooseLabourForReport({}));
        f.nav->push(page);
        QTRY_VERIFY(shown("permissionText"));
        // The shortcut must not get round the missing right on the list, where it would otherwise
        // open the search.
        ctrlShiftS(page);
        QVERIFY(!shown("searchButton"));
        QVERIFY(!shown("cancelSearch"));
        QVERIFY(!shown("searchField"));
        QVERIFY(shown("title"));
    }

    // ---- picker ----

    void pickerHandsBackTheTappedLabour()
    {
        f.fake->reply("users", "getAllLaboursData", ScreenFixture::listReply(labours(), allRights()));
        QStringList got;
        // A marker that no picker result equals. It turns into an empty map, so the checks below
        // fail if the close callback hasn't run.
        QVariant closedWith = QStringLiteral("none");
        auto *picker =
            new LaboursListingForPaymentTrack([&got](const QString &id, const QString &name, const QString &salary) {
                got = {id, name, salary};
            });
        f.nav->push(picker, [&closedWith](const QVariant &v) { closedWith = v; });
        QTRY_COMPARE(picker->rows().size(), 2);
        QCOMPARE(f.fake->last("getAllLaboursData").value("searchText"), QString());
        QTRY_VERIFY(shown("row_1"));
        // Row 1 is the second labour, whose salary is empty; it must come back as an empty string.
        ScreenFixture::click(f.find<QWidget>("row_1"));
        QTRY_COMPARE(got, (QStringList{"32", "Suresh", ""}));
        // The choice is handed over twice, through the constructor's callback and as the result of
        // the closed screen, and both have to agree.
        const QVariantMap map = closedWith.toMap();
        QCOMPARE(map.value("labourId").toString(), QString("32"));
        QCOMPARE(map.value("fullName").toString(), QString("Suresh"));
        QCOMPARE(map.value("salary").toString(), QString(""));
    }

    void pickerBackChoosesNothingAndSearchIsFiltered()
    {
        f.fake->reply("users", "getAllLaboursData", ScreenFixture::listReply(labours(), allRights()));
        bool called = false;
        QVariant closedWith = QStringLiteral("none");
        auto *picker = new LaboursListingForPaymentTrack(
            [&called](const QString &, const QString &, const QString &) { called = true; });
        f.nav->push(picker, [&closedWith](const QVariant &v) { closedWith = v; });
        QTRY_COMPARE(picker->rows().size(), 2);
        auto *search = f.find<QLineEdit>("searchField");
        // The field drops the dash and the point as they are typed, so "Ra-m.e" becomes "Rame",
        // and that is also what is searched for.
        QTest::keyClicks(search, "Ra-m.e");
        QCOMPARE(search->text(), QString("Rame"));
        QVERIFY(f.fake->waitForRequest("getAllLaboursData", 2));
        QCOMPARE(f.fake->last("getAllLaboursData").value("searchText"), QString("Rame"));
        ScreenFixture::click(f.find<QWidget>("back"));
        // Waits until the marker has been replaced. Going back yields a value that isn't "none",
        // which ends the wait, and the next line then requires that it holds no labour.
        QTRY_VERIFY(!closedWith.toMap().isEmpty() || closedWith != QVariant(QStringLiteral("none")));
        QVERIFY(closedWith.toMap().isEmpty());
        QVERIFY(!called);
    }

    // The message comes from the stored preferences and not from the reply, so it is set before
    // the picker opens.
    void pickerWithoutViewRightShowsTheMessage()
    {
        core::AppPreferences::setPermissionMsg("You have no access");
        f.fake->reply("users", "getAllLaboursData",
                      ScreenFixture::listReply(labours(), {ScreenFixture::rights("0", "0", "0", "1")}));
        auto *picker = new LaboursListingForPaymentTrack;
        f.nav->push(picker);
        QTRY_VERIFY(shown("permissionText"));
        QCOMPARE(text("permissionText"), QString("You have no access"));
        QVERIFY(!shown("row_0"));
    }

    // ---- list ----

    void listShowsRowsAndReloadsKeepTheSearch()
    {
        auto *list = openList();
        QTRY_COMPARE(list->rows().size(), 2);
        QTRY_COMPARE(text("rowName_0"), QString("Ramesh"));
        auto *search = f.find<QLineEdit>("searchField");
        QTest::keyClicks(search, "Ram");
        QVERIFY(f.fake->waitForRequest("getAllLaboursData", 2));
        QCOMPARE(f.fake->last("getAllLaboursData").value("searchText"), QString("Ram"));
        // Both ways of reloading, the frame's refresh and the return from another screen, must
        // repeat the current search text. Otherwise the field would say "Ram" above an unfiltered
        // list.
        list->frame()->refreshList();
        QVERIFY(f.fake->waitForRequest("getAllLaboursData", 3));
        QCOMPARE(f.fake->last("getAllLaboursData").value("searchText"), QString("Ram"));
        list->backToRefresh();
        QVERIFY(f.fake->waitForRequest("getAllLaboursData", 4));
        QCOMPARE(f.fake->last("getAllLaboursData").value("searchText"), QString("Ram"));
    }

    // Two loads overlap: the first is answered after 300 ms, the second at once. The later request
    // must win although its answer comes first.
    void listDropsAnOlderReply()
    {
        f.fake->script("users", "getAllLaboursData",
                       FakeReply::json(ScreenFixture::listReply(labours(), allRights())).after(300));
        auto *list = new LabourManagementListActivity;
        f.nav->push(list);
        // The first request must have reached the service before the second reply is scripted, so
        // that the delayed answer belongs to the older load.
        QVERIFY(f.fake->waitForRequest("getAllLaboursData"));
        f.fake->script("users", "getAllLaboursData",
                       FakeReply::json(ScreenFixture::listReply({labourRow("33", "Mahesh")}, allRights())));
        list->backToRefresh();
        QTRY_COMPARE(list->rows().size(), 1);
        // 400 ms outlasts the 300 ms delay of the first answer. If that answer were accepted, the
        // count would go back from 1 to 2.
        QTest::qWait(400); // the older answer would arrive by now; it must not replace the rows
        QCOMPARE(list->rows().size(), 1);
        QCOMPARE(list->rows().at(0).fullName, QString("Mahesh"));
    }

    void listDeletesAfterConfirmation()
    {
        auto *list = openList();
        QTRY_COMPARE(list->rows().size(), 2);
        f.fake->reply("users", "deleteLabour", QJsonObject{{"status", 1}, {"message", "Deleted"}});
        // The row's menu holds "Edit" and "Delete".
        QTRY_VERIFY(shown("menu_0"));
        ScreenFixture::click(f.find<QWidget>("menu_0"));
        auto *menu = f.find<QMenu>("rowMenu_0");
        QTRY_VERIFY(menu && menu->isVisible());
        const QList<QAction *> entries = menu->actions();
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries.at(0)->text(), QString("Edit"));
        QCOMPARE(entries.at(1)->text(), QString("Delete"));
        // The popup is closed and the action triggered directly, so the test doesn't depend on
        // where the entry is drawn.
        menu->hide();
        entries.at(1)->trigger();
        // Choosing "Delete" opens a confirmation; the request is sent after its button is clicked.
        QTRY_VERIFY(f.find<QPushButton>("confirmButton"));
        ScreenFixture::click(f.find<QPushButton>("confirmButton"));
        QVERIFY(f.fake->waitForRequest("deleteLabour"));
        // Compares the field names in their order, so an added, missing or moved field fails here.
        QCOMPARE(f.fake->last("deleteLabour").keys(),
                 (QStringList{"option", "userId", "deviceType", "deviceId", "sessionToken", "labourId", "company_id",
                              "unit_id"}));
        QCOMPARE(f.fake->last("deleteLabour").value("labourId"), QString("31"));
        QTRY_VERIFY(!f.find<QPushButton>("confirmButton"));
        // A successful delete loads the list again: request 1 was the opening, request 2 is this
        // one.
        QVERIFY(f.fake->waitForRequest("getAllLaboursData", 2));
    }

    void listRightsDecideAddAndShortcuts()
    {
        // Everything but the view right is withheld, so the rows show while the add button and the
        // row menus don't.
        auto *list = openList(labours(), {ScreenFixture::rights("1", "1", "1", "0")});
        QTRY_COMPARE(list->rows().size(), 2);
        QVERIFY(!shown("addButton"));
        QVERIFY(!shown("menu_0"));
        ScreenFixture::ctrl(Qt::Key_I, list);
        QTest::qWait(50); // a route would open now; nothing else shows that none did
        QCOMPARE(f.nav->depth(), 1);
        // A row still opens the form, which cannot save without the edit right.
        ScreenFixture::click(f.find<QWidget>("row_0"));
        QTRY_COMPARE(f.nav->depth(), 2);
        auto *form = qobject_cast<CreateLabourActivity *>(f.nav->top());
        QVERIFY(form);
        QVERIFY(form->isEdit());
        // Without the edit right the button isn't created at all, so there is nothing to click or
        // enable.
        QVERIFY(!f.find<QPushButton>("save"));
        QCOMPARE(f.find<QLineEdit>("name")->text(), QString("Ramesh"));
        QCOMPARE(text("joinDate"), QString("05-03-2024"));
        // The row's labour_type "0" and is_active "1" must arrive as the daily button and the
        // switch turned on. Both differ from the defaults of a new form, so a form that ignored
        // the row would fail.
        QVERIFY(f.find<QRadioButton>("typeDaily")->isChecked());
        QVERIFY(f.find<core::ui::Switch>("active")->isChecked());
    }

    void listAddOpensTheEmptyFormAndRestoresTheHomeGuard()
    {
        // Set by hand to stand for the home screen beneath. The list has to clear the flag while
        // it is open and put it back afterwards.
        core::NavigationStateManager::instance().setOnHomeScreen(true);
        auto *list = openList();
        QTRY_COMPARE(list->rows().size(), 2);
        QVERIFY(!core::NavigationStateManager::instance().isOnHomeScreen());
        ScreenFixture::ctrl(Qt::Key_I, list);
        QTRY_COMPARE(f.nav->depth(), 2);
        auto *form = qobject_cast<CreateLabourActivity *>(f.nav->top());
        QVERIFY(form && !form->isEdit());
        QCOMPARE(text("save"), QString("Save"));
        // A new labour starts as monthly and inactive, and the date button shows its caption until
        // a date is chosen.
        QVERIFY(f.find<QRadioButton>("typeMonthly")->isChecked());
        QVERIFY(!f.find<core::ui::Switch>("active")->isChecked());
        QCOMPARE(text("joinDate"), QString("Join date"));
        // The first pop closes the form, the second the list.
        f.nav->pop();
        f.nav->pop();
        // Carries out pending deleteLater() calls now instead of leaving them to the event loop,
        // so that clean-up done in a destructor has run before the flag is read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(core::NavigationStateManager::instance().isOnHomeScreen());
    }

    // ---- form ----

    void emptyFormShowsErrorsAndSendsNothing()
    {
        openForm("create", fresh());
        ScreenFixture::click(f.find<QPushButton>("save"));
        QTest::qWait(50); // a request would be sent now; nothing else shows that none was
        QCOMPARE(f.fake->count("addLabour"), 0);
        auto *name = f.find<core::ui::ErrorField>("nameBox");
        auto *salary = f.find<core::ui::ErrorField>("salaryBox");
        QVERIFY(name->iconShown() && salary->iconShown());
        QCOMPARE(text("salaryError"), QString("Enter salary"));
        // Typing takes the error mark away again, even though "00" isn't a valid salary. The
        // amount is judged at the next save, with a different message from the one for an empty
        // field.
        QTest::keyClicks(f.find<QLineEdit>("salary"), "00");
        QVERIFY(!salary->iconShown());
        ScreenFixture::click(f.find<QPushButton>("save"));
        QTRY_VERIFY(salary->iconShown());
        QCOMPARE(text("salaryError"), QString("Enter valid salary"));
    }

    // The salary is a whole number: a typed point is refused with the field's message, and what
    // is sent is what the field shows, never the digits on both sides of the point run together.
    void salaryWithAPointIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // The digits 4, 5 and 0 are taken, the point is refused, and the "50" after it is dropped
        // too. Joining both sides would have turned 450.50 into 45050.
        QTest::newRow("wage with paise") << "450.50"
                                         << "450";
        // A letter is skipped and typing goes on, so "12a00" gives "1200"; from the first point
        // onwards nothing more is taken.
        QTest::newRow("letters and points") << "12a00.5.5"
                                            << "1200";
    }
    void salaryWithAPointIsRefused()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        f.fake->reply("users", "addLabour", QJsonObject{{"status", 1}});
        openForm("create", fresh());
        fill("Ramesh", typed);
        QCOMPARE(f.find<QLineEdit>("salary")->text(), shown);
        // The message appears while typing, before any save.
        QVERIFY(f.find<core::ui::ErrorField>("salaryBox")->messageShown());
        QCOMPARE(text("salaryError"), QString("Enter valid salary"));
        // The message is a notice and doesn't block: the remaining digits form a valid salary, so
        // the save goes through.
        ScreenFixture::click(f.find<QPushButton>("save"));
        QVERIFY(f.fake->waitForRequest("addLabour"));
        QCOMPARE(f.fake->last("addLabour").value("salary"), shown);
    }

    void addSendsOnceAndReArmsAfterARefusal()
    {
        // The 150 ms delay keeps the first save unanswered while the second click and the shortcut
        // below try to send another.
        f.fake->script("users", "addLabour",
                       FakeReply::json(QJsonObject{{"status", 0}, {"message", "Exists"}}).after(150));
        openForm("create", fresh());
        // The spaces around the name are trimmed before sending, while the salary goes out as
        // typed, with its leading zero.
        fill("  Ramesh  ", "0500");
        // Neither character may enter the field; the salary sent below is still "0500".
        QTest::keyClicks(f.find<QLineEdit>("salary"), "x-");
        ScreenFixture::click(f.find<QPushButton>("save"));
        ScreenFixture::click(f.find<QPushButton>("save"));
        ScreenFixture::ctrl(Qt::Key_S, f.find<QLineEdit>("name"));
        QVERIFY(f.fake->waitForRequest("addLabour"));
        const testsupport::RecordedRequest sent = f.fake->last("addLabour");
        QCOMPARE(sent.value("name"), QString("Ramesh"));
        QCOMPARE(sent.value("salary"), QString("0500"));
        // These are the codes of an untouched form: "1" for monthly and "0" for inactive.
        QCOMPARE(sent.value("labour_type"), QString("1"));
        QCOMPARE(sent.value("is_active"), QString("0"));
        QCOMPARE(sent.value("mobile"), QString(""));
        // The refusal's message marks the end of the first save, so a count of 1 at this point
        // means that both repeated attempts were swallowed.
        QTRY_VERIFY(f.find<QLabel>("informationMessage"));
        QCOMPARE(f.fake->count("addLabour"), 1);
        f.nav->pop(); // the message
        f.fake->reply("users", "addLabour", QJsonObject{{"status", 1}});
        // The switch turns the labour active from the keyboard as well.
        QTest::keyClick(f.find<core::ui::Switch>("active"), Qt::Key_Space);
        // A tap anywhere on the "Daily" tile, its far end too, makes the labour daily.
        auto *daily = f.find<QRadioButton>("typeDaily");
        // Clicks 6 pixels inside the right edge, at half height, well away from the round
        // indicator and probably past the text.
        QTest::mouseClick(daily, Qt::LeftButton, {}, QPoint(daily->width() - 6, daily->height() / 2));
        QVERIFY(daily->isChecked());
        ScreenFixture::click(f.find<QPushButton>("save"));
        // A second request shows that the refusal released the save; it must carry the switch and
        // the type as changed since.
        QVERIFY(f.fake->waitForRequest("addLabour", 2));
        QCOMPARE(f.fake->last("addLabour").value("is_active"), QString("1"));
        QCOMPARE(f.fake->last("addLabour").value("labour_type"), QString("0"));
        // The form was the only screen, so closing it after status 1 leaves the navigator empty.
        QTRY_COMPARE(f.nav->depth(), 0);
    }

    void otherStatusReleasesTheSave()
    {
        // Status 5 is neither the success nor the refusal used in the other tests. The form must
        // stay open and usable, or the user couldn't try again.
        f.fake->reply("users", "editLabour", QJsonObject{{"status", 5}});
        LabourFormValues v = fresh();
        v.labourId = "31";
        v.fullName = "Ramesh";
        v.salary = "100";
        openForm("edit", v);
        // The button's caption follows the mode: "Update" when editing, "Save" when creating.
        QCOMPARE(text("save"), QString("Update"));
        ScreenFixture::click(f.find<QPushButton>("save"));
        QVERIFY(f.fake->waitForRequest("editLabour"));
        QCOMPARE(f.fake->last("editLabour").value("labourId"), QString("31"));
        QTRY_VERIFY(f.find<QPushButton>("save")->isEnabled());
        ScreenFixture::click(f.find<QPushButton>("save"));
        // An enabled button alone wouldn't show that the guard against double saves is released as
        // well; a second request does.
        QVERIFY(f.fake->waitForRequest("editLabour", 2));
    }

    void relievingDateBeforeJoinIsRefused()
    {
        LabourFormValues v = fresh();
        v.joinDate = "2024-03-05";
        auto *form = openForm("edit", v);
        form->openRelievingDate();
        QTRY_VERIFY(f.nav->findChild<core::ui::DatePickerDialog *>());
        auto *picker = f.nav->findChild<core::ui::DatePickerDialog *>();
        // One day before the joining date of 5 March, the nearest date that must be refused.
        picker->calendar()->setSelectedDate(QDate(2024, 3, 4));
        picker->confirm();
        QTRY_VERIFY(f.find<QWidget>("choiceAlert"));
        QCOMPARE(f.find<QWidget>("choiceAlert")->findChild<QLabel *>("title")->text(), QString("Invalid Date"));
        QCOMPARE(text("alertText"), QString("Relieving date cannot be before the joining date."));
        ScreenFixture::click(f.find<QPushButton>("alertButton_0"));
        QTRY_VERIFY(!f.find<QWidget>("choiceAlert"));
        // The refusal leaves the date picker open under the alert, so the same picker can be used
        // for the next attempt.
        QVERIFY(f.nav->findChild<core::ui::DatePickerDialog *>());
        // The joining date itself is allowed: the rule refuses earlier dates, not equal ones.
        picker->calendar()->setSelectedDate(QDate(2024, 3, 5));
        picker->confirm();
        // The form keeps the date in ISO form for sending and shows it with the day first.
        QTRY_COMPARE(form->relievingDateText(), QString("2024-03-05"));
        QCOMPARE(text("relievingDate"), QString("05-03-2024"));
        // A new join date clears the relieving date.
        QTRY_VERIFY(!f.nav->findChild<core::ui::DatePickerDialog *>());
        // The first picker has to be gone before this, or the search below could find it instead
        // of the new one.
        form->openJoinDate();
        QTRY_VERIFY(f.nav->findChild<core::ui::DatePickerDialog *>());
        picker = f.nav->findChild<core::ui::DatePickerDialog *>();
        // The picker opens on the date already stored, not on today.
        QCOMPARE(picker->calendar()->selectedDate(), QDate(2024, 3, 5));
        picker->calendar()->setSelectedDate(QDate(2024, 4, 1));
        picker->confirm();
        QTRY_COMPARE(form->joinDateText(), QString("2024-04-01"));
        // The old relieving date, 5 March, would now lie before the new joining date, 1 April, so
        // it may not survive the change.
        QCOMPARE(form->relievingDateText(), QString());
    }
};

QTEST_MAIN(tst_LabourScreens)
#include "tst_LabourScreens.moc"
