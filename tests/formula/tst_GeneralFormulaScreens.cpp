/*
 * Drives the create and edit formula screens with real key presses and clicks in a shown window,
 * while a fake service records the requests and gives the answers. init() builds the surroundings
 * anew for each test; open() pushes a screen on the navigator and collects in closedWith what it
 * closes with. The helpers find widgets by object name, which for the fields is the request key,
 * so one key serves to type, to read the form and to look up what was sent. Expected requests come
 * from the same models the screens use, with some figures fixed as text.
 */
#include "core/api/Constant.h"
#include "core/nav/Navigator.h"
#include "core/net/NoInternetConformationDialog.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/pages/LoaderController.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/pages/PlaceholderPage.h"
#include "core/ui/dialogs/ShowInformation.h"
#include "formula/CreateFormulaActivity.h"
#include "formula/GeneralFormulaModels.h"
#include "formula/UpdateFormulaActivity.h"
#include "core/app/Durations.h"
#include "support/FakeService.h"
#include "support/SingleTapCheck.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QWidget>
#include <QtTest>

using namespace formula;
using testsupport::FakeReply;

namespace {

using Texts = QList<QPair<QString, QString>>;

// A whole formula as a user types it, field by field in the order of the form.
const Texts typedFormula{
    {"name", "Cotton 60"},     {"machine_rpm", "700"},    {"running_rpm", "600"},
    {"pick_on_machine", "60"}, {"efficiency", "80."},     {"warp_wt_end", "4000"},
    {"warp_wt_denier", "150"}, {"warp_wastage", "1.05"},  {"weft_wt_denier", "100"},
    {"weft_wt_width", "50"},   {"weft_wastage", "1.1"},   {"warp_yarn_rate", "250"},
    {"weft_yarn_rate", "300"}, {"warping_charges", "20"}, {"pick_charges_in_percent", ".02"},
    {"expected_profit", "5"},
};

// The calculated figures, under the keys that name both their widget and their entry in the
// request; this lets a test compare what was sent with what was shown. weft_pick is not among
// them, since it repeats the pick, and is checked on its own.
const QStringList figureKeys{"mpd_pick",
                             "per_day_mt_production",
                             "output_production",
                             "warp_wt",
                             "weft_wt",
                             "total_wt",
                             "warp_amount",
                             "weft_amount",
                             "warping_charges_amount",
                             "construction_charges",
                             "sub_total",
                             "profit_amount",
                             "sale_rate"};

// The sixteen fields that an empty save marks. The description is missing because it may stay
// empty. Each key needs a line edit and a child named key + "_errorIcon", as iconShown() uses the
// result of its search unchecked. The list also serves as a snapshot of the user's entries.
const QStringList validatedKeys{
    "name",           "machine_rpm",    "running_rpm",    "pick_on_machine", "efficiency",
    "warp_wt_end",    "warp_wt_denier", "warp_wastage",   "weft_wt_denier",  "weft_wt_width",
    "weft_wastage",   "warp_yarn_rate", "weft_yarn_rate", "warping_charges", "pick_charges_in_percent",
    "expected_profit"};

// Several values tell apart where the edit screen takes its text from: the two picks differ (48
// and 60), running_rpm is a number among strings, and total_wt is 999 although the inputs give
// 0.10666667.
GetHomeArrData storedRow()
{
    QJsonObject o{{"formulaId", "118"},      {"name", "Cotton 60"},     {"description", "plain weave"},
                  {"machine_rpm", "700"},    {"running_rpm", 600},      {"pick_on_machine", "48"},
                  {"efficiency", "80"},      {"warp_wt_end", "4000"},   {"warp_wt_denier", "150"},
                  {"warp_wastage", "1.05"},  {"weft_pick", "60"},       {"weft_wt_denier", "100"},
                  {"weft_wt_width", "50"},   {"weft_wastage", "1.1"},   {"warp_yarn_rate", "250"},
                  {"weft_yarn_rate", "300"}, {"warping_charges", "20"}, {"pick_charges_in_percent", "0"},
                  {"expected_profit", "5"},  {"total_wt", "999"}};
    return GetHomeArrData::fromMap(o);
}

} // namespace

class tst_GeneralFormulaScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::TestEnv> env;
    // Started in init() and dropped in cleanup(), so recorded requests and counts begin at zero in
    // each test.
    std::unique_ptr<testsupport::FakeService> fake;
    // Holds the navigator and, through it, the screens. nav is a plain pointer that is not cleared
    // when the window goes, so it may be used only between init() and cleanup().
    std::unique_ptr<QWidget> window;
    core::Navigator *nav = nullptr;
    // Becomes null by itself when the screen is destroyed, which tests rely on after a save that
    // closes it. Helpers such as edit() go through it and need a screen that still exists.
    QPointer<GeneralFormulaForm> form;
    // One entry for each opened screen that has closed, in order, including screens a test pops
    // itself. An empty list therefore means that the form is still open.
    QList<QVariant> closedWith;

    // Opens a screen on top of the placeholder page. The pass through the event loop lets the
    // pending focus change happen now; later it could pull the focus away from a field that a test
    // has just chosen.
    void open(GeneralFormulaForm *screen)
    {
        form = screen;
        nav->push(screen, [this](const QVariant &v) { closedWith.append(v); });
        QCoreApplication::processEvents(); // the name field takes the focus after the first frame
    }
    void openCreate() { open(new CreateFormulaActivity); }
    void openEdit(const QString &permission = "0", const GetHomeArrData &row = storedRow())
    {
        // The stored row sits at index 1 behind an empty one, so a screen that read the wrong row
        // would show blank fields. Permission "0" allows saving, while "1" and "2" do not.
        open(new UpdateFormulaActivity("118", {GetHomeArrData{}, row}, 1, permission));
    }

    // Finds a line edit by its key and ends the run if there is none, which gives a clearer
    // message than a null pointer in the caller. The description is a QPlainTextEdit and can't be
    // fetched this way.
    QLineEdit *edit(const QString &key) const
    {
        auto *e = form->findChild<QLineEdit *>(key);
        if (!e)
            qFatal("no field %s", qPrintable(key));
        return e;
    }
    QString shown(const QString &key) const { return edit(key)->text(); }
    // Appends to what the field holds: the caret goes to the end without selecting anything, and
    // the text arrives key by key, so filters and calculations run for each character. Typing
    // "12", "." and "5" in three calls leaves "12.5". To replace a text, call clear() first.
    void type(const QString &key, const QString &text)
    {
        QLineEdit *e = edit(key);
        e->setFocus();
        e->end(false);
        QTest::keyClicks(e, text);
    }
    // Empties the field in one edit by key press, as a user would, so the screen reacts to it as
    // to typing.
    void clear(const QString &key)
    {
        QLineEdit *e = edit(key);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
    }
    void typeAll(const Texts &texts)
    {
        for (const auto &[key, text] : texts)
            type(key, text);
    }
    // isVisible() also asks that the form itself is on show, so read this while the form is the
    // top page. A field scrolled out of the view still counts as visible.
    bool iconShown(const QString &key) const { return form->findChild<QWidget *>(key + "_errorIcon")->isVisible(); }
    // The error message under a field; empty while it is hidden.
    QString message(const QString &key) const
    {
        auto *tag = form->findChild<QLabel *>(key + "_error");
        return tag->isVisible() ? tag->text() : QString();
    }
    // The save button acts once the double-tap time has passed.
    void clickSave()
    {
        // Needs a save button, which the edit screen lacks when the permission forbids saving.
        QTest::mouseClick(form->findChild<QPushButton *>("save"), Qt::LeftButton);
        waitPastDoubleTap();
    }
    static void waitPastDoubleTap()
    {
        // The pause is the behaviour: a tap acts only once the double-tap time has passed.
        QTest::qWait(core::Durations::ms(QApplication::doubleClickInterval()) + 5);
        // Runs whatever the end of the waiting time has just put in the queue, so that the tap's
        // effect is there when the caller looks.
        QCoreApplication::processEvents();
    }
    // The key goes to the widget that has the focus in the application, so some widget must hold
    // it; several tests set the focus on a field just before.
    void pressEnter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }
    void pressCtrlS() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier); }
    // Lets any request the screen may have sent reach the service: it comes before checks that
    // nothing (more) was sent, which nothing else can show.
    void settle() { QTest::qWait(50); }

    // The session values init() stores.
    static core::Session storedSession()
    {
        // Must agree with the values init() puts into the preferences, since whole requests are
        // compared with models built from this session.
        core::Session s;
        s.deviceId = "dev-7";
        s.deviceType = "4";
        s.appVersion = "2.3.1";
        s.userId = "21";
        s.sessionToken = "token-abcdefghijk";
        s.companyId = "3";
        s.unitId = "9";
        return s;
    }

private Q_SLOTS:
    // Builds a test's world from the outside in: environment, service, stored session, default
    // answers, and at last the window with its navigator. A screen may be opened only after that,
    // as it works with the address and session set here.
    void init()
    {
        env = std::make_unique<testsupport::TestEnv>();
        fake = std::make_unique<testsupport::FakeService>();
        QVERIFY(fake->start());
        // A new service is started for each test, so its address has to be handed over each time,
        // and after start().
        core::Constant::setBaseUrlForTests(fake->baseUrl());
        core::AppPreferences::setDeviceId("dev-7");
        // Takes no value, unlike its neighbours; the requests are expected to carry "4", as
        // storedSession() says.
        core::AppPreferences::setDeviceType();
        core::AppPreferences::setAppVersion("2.3.1");
        core::AppPreferences::setUserId("21");
        core::AppPreferences::setSessionToken("token-abcdefghijk");
        core::AppPreferences::setCompanyId("3");
        core::AppPreferences::setUnitId("9");
        // Both saves succeed unless a test sets another answer with script() or reply() before it
        // saves.
        fake->reply("users", "createFormula", {{"status", 1}, {"message", "Formula created successfully"}});
        fake->reply("users", "editFormula", {{"status", 1}, {"message", "Formula updated successfully"}});

        window = std::make_unique<QWidget>();
        window->resize(480, 900);
        nav = new core::Navigator(window.get());
        nav->resize(480, 900);
        // Gives the navigator a page beneath the form, so that closing the form uncovers something
        // other than the form.
        nav->push(new core::ui::PlaceholderPage("General formulas"));
        window->show();
        QApplication::setActiveWindow(window.get());
        // Focus and key presses depend on an active window: without one
        // QApplication::focusWidget() can be null, and the keyboard helpers would have no target.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // QtTest runs all the tests on one object, so results from the test before would still be
        // in the list.
        closedWith.clear();
    }
    void cleanup()
    {
        // The window goes first, so that the screens are destroyed while the service and the
        // environment they work with still exist.
        window.reset();
        fake.reset();
        env.reset();
        // The controller is shared by the whole process and outlives the window. A loading state
        // left by a test that ended during a request would upset the isLoading() checks of the
        // next.
        core::ui::LoaderController::instance().reset();
    }

    // What the service receives after a user typed a whole formula into the create screen.
    // A field that takes the focus is scrolled into view with a share of the window free under
    // it: a quarter, WARP WT END 30 %.
    void focusKeepsRoomBelowTheField_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("room");
        QTest::newRow("warp wt denier") << "warp_wt_denier" << 0.25;
        QTest::newRow("warp wt end") << "warp_wt_end" << 0.30;
    }
    void focusKeepsRoomBelowTheField()
    {
        QFETCH(QString, key);
        QFETCH(double, room);
        // A low window, so that the field stands too near the list's bottom at first.
        window->resize(480, 500);
        // With a window of 500 the shares come to 125 and 150 pixels. They are taken from the
        // height of the window, not from that of the smaller scroll viewport.
        nav->resize(480, 500);
        openCreate();
        auto *scroll = form->findChild<QScrollArea *>("form");
        QLineEdit *field = edit(key);
        // Puts the focus elsewhere and the list at its top, so that the later setFocus() is a real
        // change of focus from a known position.
        edit("name")->setFocus();
        scroll->verticalScrollBar()->setValue(0);
        // Makes sure that there is too little room at the start; otherwise the test could pass
        // without any scrolling.
        QVERIFY(scroll->viewport()->height() - field->mapTo(scroll->viewport(), QPoint(0, field->height())).y() <
                int(window->height() * room));
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        // Measured from the caret's box, as the scroll area measures a line edit.
        const QRect caret = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // QRect::bottomLeft() is the last row inside the rectangle, so one pixel is added to reach
        // the first row under the caret before the distance is measured.
        const int free =
            scroll->viewport()->height() - field->mapTo(scroll->viewport(), caret.bottomLeft() + QPoint(0, 1)).y();
        QCOMPARE(free, int(window->height() * room));
    }

    void createSendsWhatWasTyped()
    {
        openCreate();
        typeAll(typedFormula);
        // The description is typed separately because type() handles line edits only.
        form->findChild<QPlainTextEdit *>("description")->setFocus();
        QTest::keyClicks(form->findChild<QPlainTextEdit *>("description"), "plain weave");
        clickSave();
        QVERIFY(fake->waitForRequest("createFormula"));
        const testsupport::RecordedRequest sent = fake->last("createFormula");

        CreateFormulaRequestModel expected;
        expected.session = storedSession();
        expected.name = "Cotton 60";
        expected.description = "plain weave";
        // Filled by position, so the order must follow the members of GeneralFormulaInputs: from
        // machine RPM through the warp, weft and rate values to the expected profit. The weft pick
        // is not an input. "80." and ".02" stay as typed, because the request carries the user's
        // own text.
        expected.inputs = {"700", "600", "60",  "80.", "4000", "150", "1.05", "100",
                           "50",  "1.1", "250", "300", "20",   ".02", "5"};
        QCOMPARE(sent.endpoint, QString("users"));
        QCOMPARE(sent.fields, expected.getMapData().fields());
        // A fixed text, since the comparison above uses the same model on both sides and would not
        // notice a changed formula: 31.40857143 + 0.01708767 = 31.42565910.
        QCOMPARE(sent.value("sale_rate"), QString("31.42565910"));
        QCOMPARE(sent.value("weft_pick"), QString("60"));

        // What is sent under a figure's key is what the form shows for it.
        for (const QString &key : figureKeys)
            QCOMPARE(sent.value(key), shown(key));

        // Status 1 closes the screen with true, for the listing to reload.
        QTRY_COMPARE(closedWith, QList<QVariant>{true});
        // The navigator may destroy the closed screen at once or a little later, so either state
        // is accepted.
        QVERIFY(form.isNull() || nav->top() != form);
    }

    // The edit screen starts from the listing's row and sends the formula id with the changes.
    void editSendsRowAndChanges()
    {
        openEdit();
        QCOMPARE(shown("name"), QString("Cotton 60"));
        // The row holds this value as a JSON number; it has to show without decimals, like the
        // ones stored as text.
        QCOMPARE(shown("running_rpm"), QString("600"));
        // One text for both picks: the stored weft pick wins.
        QCOMPARE(shown("pick_on_machine"), QString("60"));
        QCOMPARE(shown("weft_pick"), QString("60"));
        // A stored value the filter would refuse shows as stored; no field is marked.
        QCOMPARE(shown("pick_charges_in_percent"), QString("0"));
        for (const QString &key : validatedKeys)
            QVERIFY2(!iconShown(key), qPrintable(key));
        // The weights are worked out, not taken from the row.
        QCOMPARE(shown("total_wt"), QString("0.10666667"));

        // The stored "0" has to be removed first, because type() adds to the end of what is there.
        clear("pick_charges_in_percent");
        type("pick_charges_in_percent", ".02");
        clear("expected_profit");
        type("expected_profit", "7");
        // Held, so that the form, which closes on the answer, is still there to read below.
        fake->script("users", "editFormula",
                     FakeReply::held({{"status", 1}, {"message", "Formula updated successfully"}}));
        clickSave();
        QVERIFY(fake->waitForRequest("editFormula"));
        const testsupport::RecordedRequest sent = fake->last("editFormula");

        EditFormulaRequestModel expected;
        expected.session = storedSession();
        expected.formulaId = "118";
        expected.name = "Cotton 60";
        expected.description = "plain weave";
        // Unchanged inputs come from the row, hence "80" without the point that the create test
        // types, and 60 for the pick. The last two values are the ones changed above.
        expected.inputs = {"700", "600", "60",  "80",  "4000", "150", "1.05", "100",
                           "50",  "1.1", "250", "300", "20",   ".02", "7"};
        QCOMPARE(sent.fields, expected.getMapData().fields());
        QCOMPARE(sent.value("formulaId"), QString("118"));
        QCOMPARE(sent.value("pick_on_machine"), QString("60"));
        QCOMPARE(sent.value("weft_pick"), QString("60"));
        // This is the total shown, 0.10666667, less the warp weight of 0.07000; the loop below has
        // to leave the key out.
        QCOMPARE(sent.value("weft_wt"), QString("0.03666667"));
        for (const QString &key : figureKeys) {
            if (key != "weft_wt") // the edit screen shows the weft weight only within the total
                QCOMPARE(sent.value(key), shown(key));
        }
        // Up to here the service has kept the answer back, so the form could be read after the
        // request had gone out. Releasing it lets the save finish and the screen close.
        fake->answerHeld();
        QTRY_COMPARE(closedWith, QList<QVariant>{true});
    }

    // Every figure follows the keystroke that changes its inputs.
    void figuresWhileTyping_data()
    {
        // typed is entered in the given order into an empty create form, and figures lists just
        // the values of interest, not all that the form shows.
        QTest::addColumn<Texts>("typed");
        QTest::addColumn<Texts>("figures");
        // An untouched form shows zeros with the decimals that belong to each figure, while the
        // weft pick stays empty because it repeats the empty pick.
        QTest::newRow("fresh form") << Texts{}
                                    << Texts{{"mpd_pick", "0.00000"},    {"per_day_mt_production", "0.0000000"},
                                             {"warp_wt", "0.00000"},     {"weft_wt", "0.00000000"},
                                             {"total_wt", "0.00000000"}, {"construction_charges", "0.0"},
                                             {"weft_pick", ""}};
        // 10972.82195 / 48 picks is about 228.60046, and 85 % of 228.6004572 is 194.3103886. The
        // pick appears again under weft_pick.
        QTest::newRow("production") << Texts{{"running_rpm", "300"}, {"pick_on_machine", "48"}, {"efficiency", "85"}}
                                    << Texts{{"mpd_pick", "10972.82195"},
                                             {"per_day_mt_production", "228.6004572"},
                                             {"output_production", "194.3103886"},
                                             {"weft_pick", "48"}};
        QTest::newRow("weights") << Texts{{"warp_wt_end", "4000"},   {"warp_wt_denier", "150"},
                                          {"warp_wastage", "1.05"},  {"pick_on_machine", "60"},
                                          {"weft_wt_denier", "100"}, {"weft_wt_width", "50"},
                                          {"weft_wastage", "1.1"}}
                                 << Texts{
                                        {"warp_wt", "0.07000"}, {"weft_wt", "0.03666667"}, {"total_wt", "0.10666667"}};
        // A width of "." makes the weft weight 0, so the total equals the warp weight of 0.07, now
        // with eight decimals.
        QTest::newRow("a lone point reads as no number")
            << Texts{{"warp_wt_end", "4000"},   {"warp_wt_denier", "150"}, {"warp_wastage", "1.05"},
                     {"pick_on_machine", "60"}, {"weft_wt_denier", "100"}, {"weft_wt_width", "."},
                     {"weft_wastage", "1.1"}}
            << Texts{{"weft_wt", "0.00000000"}, {"total_wt", "0.07000000"}};
        // No output has been worked out, so the profit is 5 / 0. The form shows the word
        // "Infinity", and the sale rate takes it over.
        QTest::newRow("profit without production")
            << Texts{{"expected_profit", "5"}} << Texts{{"profit_amount", "Infinity"}, {"sale_rate", "Infinity"}};
        // The zero is typed as ".0" because the number fields refuse a zero as the first
        // character.
        QTest::newRow("a zero pick divides by zero")
            << Texts{{"running_rpm", "300"}, {"pick_on_machine", ".0"}, {"efficiency", "85"}}
            << Texts{{"per_day_mt_production", "Infinity"}, {"output_production", "Infinity"}};
        // 0.07 x 250 = 17.5 and 0.07 x 20 = 1.4, together 18.9. With the expected profit left
        // empty nothing is added, although the output is 0, so the sale rate equals the subtotal.
        QTest::newRow("rates") << Texts{{"warp_wt_end", "4000"},
                                        {"warp_wt_denier", "150"},
                                        {"warp_wastage", "1.05"},
                                        {"warp_yarn_rate", "250"},
                                        {"warping_charges", "20"}}
                               << Texts{{"warp_amount", "17.50000"},
                                        {"warping_charges_amount", "1.40000"},
                                        {"sub_total", "18.90000000"},
                                        {"sale_rate", "18.90000000"}};
    }
    void figuresWhileTyping()
    {
        QFETCH(Texts, typed);
        QFETCH(Texts, figures);
        openCreate();
        typeAll(typed);
        for (const auto &[key, text] : figures)
            QCOMPARE(shown(key), text);
    }

    // The amounts move on the keystroke itself, and a trailing point marks the field at once.
    void oneKeystrokeAtATime()
    {
        openCreate();
        // These inputs give a warp weight of 0.07, which makes the amounts easy to follow: 0.07 x
        // 12 = 0.84 below, and 0.07 x 12.5 = 0.875 after two more keys.
        typeAll({{"warp_wt_end", "4000"}, {"warp_wt_denier", "150"}, {"warp_wastage", "1.05"}});
        type("warp_yarn_rate", "12");
        QCOMPARE(shown("warp_amount"), QString("0.84000"));
        // The field now holds "12.", which is marked but still counts as 12 in the calculation.
        type("warp_yarn_rate", ".");
        QVERIFY(iconShown("warp_yarn_rate"));
        QCOMPARE(message("warp_yarn_rate"), QString("Enter valid warp yarn rate"));
        QCOMPARE(shown("warp_amount"), QString("0.84000"));
        type("warp_yarn_rate", "5");
        QVERIFY(!iconShown("warp_yarn_rate"));
        QCOMPARE(message("warp_yarn_rate"), QString());
        QCOMPARE(shown("warp_amount"), QString("0.87500"));
        QCOMPARE(shown("sale_rate"), QString("0.87500000"));
        // Emptying a field brings no message while typing; an empty field is marked by a save. The
        // amount falls back to zero at once.
        clear("warp_yarn_rate");
        QCOMPARE(message("warp_yarn_rate"), QString());
        QCOMPARE(shown("warp_amount"), QString("0.00000"));
    }

    // Messages of a trailing point while typing, where the two screens differ.
    void trailingPointWhileTyping_data()
    {
        // The messages are compared character by character, including capitals and a blank at the
        // end, so the rows keep the exact wording of each screen.
        QTest::addColumn<bool>("editScreen");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("message"); // empty: the field stays unmarked
        QTest::newRow("create machine rpm") << false << "machine_rpm"
                                            << "Enter valid machine RPM";
        QTest::newRow("create pick") << false << "pick_on_machine"
                                     << "Enter valid pick on machine ";
        QTest::newRow("edit pick") << true << "pick_on_machine"
                                   << "Enter valid pick on machine";
        // The create screen leaves "12." unmarked in this field, and saveChecks() shows that it
        // saves such a value too; the edit screen marks it.
        QTest::newRow("create efficiency") << false << "efficiency"
                                           << "";
        QTest::newRow("edit efficiency") << true << "efficiency"
                                         << "Enter valid efficiency";
        QTest::newRow("create weft wastage") << false << "weft_wastage"
                                             << "Enter valid weft wastage";
        QTest::newRow("edit weft wastage") << true << "weft_wastage"
                                           << "Enter valid Weft Wastage";
        QTest::newRow("warping charges") << false << "warping_charges"
                                         << "Enter valid costing charges";
    }
    void trailingPointWhileTyping()
    {
        QFETCH(bool, editScreen);
        QFETCH(QString, key);
        QFETCH(QString, message);
        editScreen ? openEdit() : openCreate();
        // The edit screen opens with stored values, to which type() would add; on the create
        // screen the field is empty already.
        clear(key);
        type(key, "12.");
        QCOMPARE(iconShown(key), !message.isEmpty());
        // The fetched column has the same name as the helper and hides it, hence this->.
        QCOMPARE(this->message(key), message);
    }

    // Edits the filters refuse leave the field as it was.
    void typingFilters_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::newRow("a first zero") << "machine_rpm"
                                      << "0"
                                      << "";
        // The whole part takes at most seven digits; the eighth key is ignored and the field keeps
        // "1234567".
        QTest::newRow("eighth digit") << "machine_rpm"
                                      << "12345678"
                                      << "1234567";
        QTest::newRow("third decimal") << "warp_wt_end"
                                       << "1.234"
                                       << "1.23";
        QTest::newRow("second point, and the digit after it") << "warp_wt_end"
                                                              << "1.2.3"
                                                              << "1.2";
        QTest::newRow("a leading point") << "weft_wt_width"
                                         << ".5"
                                         << ".5";
        // The efficiency stops at three digits, so the last key of "1000" has no effect.
        QTest::newRow("percent of four digits") << "efficiency"
                                                << "1000"
                                                << "100";
        // The refused zero leaves the field empty, and the 5 is then accepted as if it were the
        // first key.
        QTest::newRow("percent with a leading zero") << "warp_wastage"
                                                     << "05"
                                                     << "5";
        QTest::newRow("percent from a point") << "pick_charges_in_percent"
                                              << ".5"
                                              << ".5";
        // Letters, digits, blanks, dashes and underscores get through, and the sign between them
        // is dropped. As the next row shows, a dash or an underscore is refused at the start of a
        // name.
        QTest::newRow("name sign") << "name"
                                   << "Ab$c 1-_"
                                   << "Abc 1-_";
        QTest::newRow("name of dashes") << "name"
                                        << "-_"
                                        << "";
        QTest::newRow("name of 51") << "name" << QString(51, 'a') << QString(50, 'a');
    }
    void typingFilters()
    {
        QFETCH(QString, key);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        openCreate();
        type(key, keys);
        QCOMPARE(shown(key), text);
    }

    // Saving an empty form marks every checked field at once and sends nothing.
    void emptyFormMarksEveryField()
    {
        openCreate();
        bool loaderShown = false;
        // The change is recorded as it happens, because a loader that appeared and vanished would
        // be off again by the time of the check. Using the form as context ends the connection
        // when the form is destroyed.
        connect(&core::ui::LoaderController::instance(), &core::ui::LoaderController::isLoadingChanged, form,
                [&](bool on) { loaderShown |= on; });
        clickSave();
        // The save does not stop at the first empty field, so the user sees all that is missing at
        // once.
        for (const QString &key : validatedKeys) {
            QVERIFY2(iconShown(key), qPrintable(key));
            QVERIFY2(!message(key).isEmpty(), qPrintable(key));
        }
        QCOMPARE(message("name"), QString("Enter name"));
        QCOMPARE(message("warp_wt_denier"), QString("Enter warp wt denier"));
        settle();
        QCOMPARE(fake->count(), 0);
        QVERIFY(!loaderShown);
        // Typing a digit clears the field's error.
        type("warp_wt_denier", "1");
        QVERIFY(!iconShown("warp_wt_denier"));
        QCOMPARE(message("warp_wt_denier"), QString());
    }

    void saveChecks_data()
    {
        // Each row replaces values in typedFormula, so the rest of the form is valid and the
        // message can be traced to the one changed field.
        QTest::addColumn<Texts>("changes");
        QTest::addColumn<QString>("failing"); // empty: saved
        QTest::addColumn<QString>("message");
        QTest::newRow("trailing point") << Texts{{"warp_wt_denier", "."}} << "warp_wt_denier"
                                        << "Enter valid warp wt denier";
        QTest::newRow("name of blanks") << Texts{{"name", "   "}} << "name"
                                        << "Enter valid name";
        // A result that is not finite is never sent: the input behind it is marked instead.
        QTest::newRow("machine rpm of zero") << Texts{{"machine_rpm", ".0"}} << "machine_rpm"
                                             << "Enter valid machine RPM";
        // The unusable result is the production per day, but the user can only correct the pick,
        // so that is where the mark goes.
        QTest::newRow("pick of zero") << Texts{{"pick_on_machine", ".0"}} << "pick_on_machine"
                                      << "Enter valid pick on machine ";
        // An efficiency of 0 gives no output and so an infinite profit; the mark belongs to the
        // efficiency, not to the expected profit.
        QTest::newRow("efficiency of zero") << Texts{{"efficiency", ".0"}} << "efficiency"
                                            << "Enter valid efficiency";
        // The trailing point is read as plain 12, so the figures are finite and the request goes
        // out.
        QTest::newRow("efficiency 12. is accepted") << Texts{{"efficiency", "12."}} << ""
                                                    << "";
    }
    void saveChecks()
    {
        QFETCH(Texts, changes);
        QFETCH(QString, failing);
        QFETCH(QString, message);
        openCreate();
        Texts texts = typedFormula;
        // The changes go into a copy before anything is typed. The values therefore pass through
        // the filters in the normal order of the form, as if the user had entered them that way.
        for (auto &[key, text] : texts) {
            for (const auto &[changedKey, changed] : changes) {
                if (key == changedKey)
                    text = changed;
            }
        }
        typeAll(texts);
        clickSave();
        if (failing.isEmpty()) {
            QVERIFY(fake->waitForRequest("createFormula"));
            return;
        }
        QVERIFY(iconShown(failing));
        QCOMPARE(this->message(failing), message);
        // No second field may be marked, even where the failing input spoils several figures
        // further down.
        for (const QString &key : validatedKeys) {
            if (key != failing)
                QVERIFY2(!iconShown(key), qPrintable(key));
        }
        // Neither Enter nor Ctrl+S gets such a formula through.
        pressEnter();
        pressCtrlS();
        settle();
        QCOMPARE(fake->count(), 0);
        // A refused save must not leave the loader on, as no answer would come to switch it off.
        QVERIFY(!core::ui::LoaderController::instance().isLoading());
    }

    // A refused save brings its error into view, wherever the form was scrolled to: with
    // Efficiency empty and the view at the bottom (where the figures read "Infinity"), the
    // efficiency field and its message come into view.
    void refusedSaveShowsItsError()
    {
        openCreate();
        typeAll(typedFormula);
        clear("efficiency");
        // Takes the focus off the field before scrolling away, so that its return into view is the
        // work of the refused save.
        edit("efficiency")->clearFocus();
        auto *scroll = form->findChild<QScrollArea *>("form");
        QScrollBar *bar = scroll->verticalScrollBar();
        // The range is 0 until the layout has run, and the test makes sense only if the form is
        // taller than its viewport.
        QTRY_VERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        // Compares in the coordinates of the viewport and asks for the whole widget; one that is
        // cut off at an edge does not count as in view.
        const auto inView = [scroll](QWidget *w) {
            const QRect r(w->mapTo(scroll->viewport(), QPoint(0, 0)), w->size());
            return scroll->viewport()->rect().contains(r);
        };
        // The starting position has to be one where the field is hidden, or the checks after the
        // save would prove nothing.
        QVERIFY(!inView(edit("efficiency")));
        clickSave();
        QCOMPARE(message("efficiency"), QStringLiteral("Enter efficiency"));
        QTRY_VERIFY(inView(edit("efficiency")));
        QVERIFY(inView(form->findChild<QLabel *>("efficiency_error")));
        settle();
        QCOMPARE(fake->count(), 0);
    }

    // A save that fails leaves the form as the user left it, and saving works again. A request
    // that fails opens the error screen, on the edit screen as on the create screen.
    void failedSaveKeepsEntries_data()
    {
        QTest::addColumn<bool>("editScreen");
        QTest::addColumn<QString>("failure");
        // Two screens times eight failures make sixteen rows, named for instance "edit, HTTP 500".
        for (const bool editScreen : {false, true}) {
            const char *screen = editScreen ? "edit" : "create";
            for (const char *failure :
                 {"HTTP 500", "not JSON", "truncated", "empty", "array", "wrong type", "refused", "offline"})
                QTest::addRow("%s, %s", screen, failure) << editScreen << QString::fromLatin1(failure);
        }
    }
    void failedSaveKeepsEntries()
    {
        QFETCH(bool, editScreen);
        QFETCH(QString, failure);
        const QString option = editScreen ? "editFormula" : "createFormula";
        // Answers that can't be taken as a result: a failed HTTP status, a body that is no JSON
        // object, or a status of the wrong type. In the last one "1" is a string, which must not
        // pass for the number 1. "refused" and "offline" are missing here because they are set up
        // below in other ways.
        const QHash<QString, FakeReply> failed{
            {"HTTP 500", FakeReply::raw("<html>busy</html>", 500)},
            {"not JSON", FakeReply::raw("Service busy", 200)},
            {"truncated", FakeReply::raw("{\"status\":", 200)},
            {"empty", FakeReply::raw("", 200)},
            {"array", FakeReply::raw("[{\"status\":1}]", 200)},
            {"wrong type", FakeReply::raw("{\"status\":\"1\"}", 200)},
        };
        fake->clearScripts();
        if (failed.contains(failure))
            fake->script("users", option, failed.value(failure));
        else if (failure == "refused")
            fake->reply("users", option, {{"status", 0}, {"message", "Formula name already exists"}});
        editScreen ? openEdit() : openCreate();
        if (!editScreen)
            typeAll(typedFormula);
        QStringList before;
        for (const QString &key : validatedKeys)
            before << shown(key);

        // The connection is cut after the form has been opened and filled, so that the save is the
        // step that meets it.
        if (failure == "offline")
            env->setOnline(false);
        clickSave();
        if (failure == "offline") {
            // Three kinds of failure lead to three pages: no connection to the internet dialog,
            // status 0 to the information page with the service's own message, and an unusable
            // answer to the error screen. Offline there is no request to wait for.
            QTRY_VERIFY(qobject_cast<core::NoInternetConformationDialog *>(nav->top()));
        } else {
            QVERIFY(fake->waitForRequest(option));
            if (failure == "refused") {
                QTRY_VERIFY(qobject_cast<core::ui::ShowInformation *>(nav->top()));
                QCOMPARE(nav->top()->findChild<QLabel *>("informationMessage")->text(),
                         QString("Formula name already exists"));
            } else {
                QTRY_VERIFY(qobject_cast<core::ui::ErrorScreen *>(nav->top()));
            }
        }
        // The loading state is checked in the shared controller and, where the form has an overlay
        // of its own, in that overlay too.
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        if (auto *loader = form->findChild<core::ui::LoaderOverlay *>("loader"))
            QTRY_VERIFY(!loader->isVisible());
        // Removes the failure page. The form must be directly beneath it, and closedWith must be
        // empty because the form itself was not closed.
        nav->pop();
        QTRY_COMPARE(nav->top(), static_cast<QWidget *>(form.data()));
        QVERIFY(closedWith.isEmpty());

        QStringList after;
        for (const QString &key : validatedKeys)
            after << shown(key);
        QCOMPARE(after, before);

        env->setOnline(true);
        fake->clearScripts();
        fake->reply("users", option, {{"status", 1}, {"message", "saved"}});
        // The failed attempt may have been recorded already, so the retry is awaited relative to
        // this count: offline it starts from 0, with the other failures from at least 1.
        const int sent = fake->count(option);
        QVERIFY(form->findChild<QPushButton *>("save")->isEnabled());
        clickSave();
        QVERIFY(fake->waitForRequest(option, sent + 1));
        QTRY_COMPARE(closedWith, QList<QVariant>{true});
    }

    // Button, Enter and Ctrl+S share one save: while it is in flight none sends again.
    void oneSaveInFlight()
    {
        fake->clearScripts();
        // Held, so that the first save stays in flight while the other routes are tried. Status 0
        // keeps the form open afterwards for the second half.
        fake->script("users", "createFormula", FakeReply::held({{"status", 0}, {"message", "try later"}}));
        openCreate();
        typeAll(typedFormula);
        clickSave();
        QVERIFY(fake->waitForRequest("createFormula"));
        edit("expected_profit")->setFocus();
        pressEnter();
        pressCtrlS();
        clickSave();
        settle();
        // Enter, Ctrl+S and another click have been tried by now, and the request of the first
        // click must still be the only one.
        QCOMPARE(fake->count("createFormula"), 1);
        fake->answerHeld();
        QTRY_VERIFY(qobject_cast<core::ui::ShowInformation *>(nav->top()));
        nav->pop();
        QTRY_COMPARE(nav->top(), static_cast<QWidget *>(form.data()));
        // Over again: Enter and Ctrl+S each save once.
        fake->clearScripts();
        fake->reply("users", "createFormula", {{"status", 0}, {"message", "try later"}});
        edit("expected_profit")->setFocus();
        pressEnter();
        // The counts run on through the test, since clearScripts() leaves the recorded requests
        // alone: one from the first half, then 2 for Enter and 3 for Ctrl+S.
        QVERIFY(fake->waitForRequest("createFormula", 2));
        QTRY_VERIFY(qobject_cast<core::ui::ShowInformation *>(nav->top()));
        nav->pop();
        QTRY_COMPARE(nav->top(), static_cast<QWidget *>(form.data()));
        edit("expected_profit")->setFocus();
        pressCtrlS();
        QVERIFY(fake->waitForRequest("createFormula", 3));
    }

    // The close icon, the save button and the error icons take single taps only: a double tap
    // closes, saves and toggles nothing.
    void doubleTapDoesNothing_data()
    {
        QTest::addColumn<bool>("editScreen");
        QTest::addColumn<QString>("control");
        QTest::newRow("create: close") << false << "close";
        QTest::newRow("create: SAVE") << false << "save";
        QTest::newRow("edit: Update") << true << "save";
        QTest::newRow("create: error icon") << false << "machine_rpm_errorIcon";
    }
    void doubleTapDoesNothing()
    {
        QFETCH(bool, editScreen);
        QFETCH(QString, control);
        editScreen ? openEdit() : openCreate();
        // Returns how often the control has acted so far. The default counts closed screens; the
        // branches below switch to requests sent or to changes in the message's visibility, as
        // fits the control.
        std::function<int()> acted = [this] { return int(closedWith.size()); };
        if (control == QLatin1String("save")) {
            // The form must be complete, or a single tap would be refused and no request would
            // show that it had acted. The edit screen is filled from its row.
            if (!editScreen)
                typeAll(typedFormula);
            const QString option = editScreen ? "editFormula" : "createFormula";
            acted = [this, option] { return fake->count(option); };
        } else if (control.endsWith(QLatin1String("_errorIcon"))) {
            // A trailing point is needed to bring up the icon and its message before the icon can
            // be tapped.
            type("machine_rpm", "12.");
            QCOMPARE(message("machine_rpm"), QString("Enter valid machine RPM"));
            acted = testsupport::visibilityChanges(form->findChild<QWidget *>("machine_rpm_error"));
        }
        testsupport::singleTapsOnly(form->findChild<QWidget *>(control), acted);
    }

    // A tap on SAVE that waits out the double-tap time while Ctrl+S has started a save sends
    // nothing more; once that save is taken the screen closes, and a tap then sends nothing.
    void waitingTapWhileCtrlSSavesSendsNothingMore()
    {
        fake->clearScripts();
        // Status 1, unlike in oneSaveInFlight(), because this test also follows a tap that is
        // still waiting when the screen closes.
        fake->script("users", "createFormula",
                     FakeReply::held({{"status", 1}, {"message", "Formula created successfully"}}));
        openCreate();
        typeAll(typedFormula);
        QPushButton *save = form->findChild<QPushButton *>("save");
        // This tap has not acted yet: it waits to see whether a second one follows. Ctrl+S doesn't
        // wait, so its save goes out first, and the tap comes due while that save is in flight.
        QTest::mouseClick(save, Qt::LeftButton);
        edit("expected_profit")->setFocus();
        pressCtrlS();
        QVERIFY(fake->waitForRequest("createFormula"));
        waitPastDoubleTap();
        settle();
        QCOMPARE(fake->count("createFormula"), 1);
        // Now the order is turned round: the answer arrives while this second tap is still
        // waiting, so the tap comes due after the save has been taken.
        QTest::mouseClick(save, Qt::LeftButton);
        fake->answerHeld();
        QTRY_COMPARE(closedWith, QList<QVariant>{true});
        waitPastDoubleTap();
        settle();
        QCOMPARE(fake->count("createFormula"), 1);
    }

    // Without the edit permission the form is read and typed in but never saved.
    void editWithoutPermission_data()
    {
        QTest::addColumn<QString>("permission");
        QTest::newRow("denied") << "1";
        QTest::newRow("unknown") << "2";
    }
    void editWithoutPermission()
    {
        QFETCH(QString, permission);
        openEdit(permission);
        // The button is left out altogether, not just disabled. That doesn't cover the keyboard,
        // so Enter and Ctrl+S are tried separately below.
        QVERIFY(!form->findChild<QPushButton *>("save"));
        clear("expected_profit");
        type("expected_profit", "7");
        QCOMPARE(shown("expected_profit"), QString("7"));
        pressEnter();
        pressCtrlS();
        settle();
        QCOMPARE(fake->count(), 0);
    }

    // Moving the caret in a marked field that holds text clears its error.
    void caretMoveClearsError()
    {
        openCreate();
        typeAll(typedFormula);
        clear("weft_wt_width");
        type("weft_wt_width", "50.");
        QVERIFY(iconShown("weft_wt_width"));
        // The point had already marked the field while typing; after the save the mark belongs to
        // a refused save, and it is this one that the caret move has to clear.
        clickSave();
        QVERIFY(iconShown("weft_wt_width"));
        edit("weft_wt_width")->setFocus();
        // Moves the caret from behind the point to before it. The text stays "50.", so the error
        // goes because of the movement and not because of a correction.
        QTest::keyClick(edit("weft_wt_width"), Qt::Key_Left);
        QVERIFY(!iconShown("weft_wt_width"));
        QCOMPARE(message("weft_wt_width"), QString());
        QCOMPARE(shown("weft_wt_width"), QString("50."));
    }

    // The error icon shows and hides the message.
    void iconTogglesMessage()
    {
        openCreate();
        type("machine_rpm", "12.");
        QTest::mouseClick(form->findChild<QToolButton *>("machine_rpm_errorIcon"), Qt::LeftButton);
        // The icon waits out the double-tap time like the save button. Without this pause the
        // second click would count as part of a double tap and toggle nothing.
        waitPastDoubleTap();
        QVERIFY(iconShown("machine_rpm"));
        QCOMPARE(message("machine_rpm"), QString());
        QTest::mouseClick(form->findChild<QToolButton *>("machine_rpm_errorIcon"), Qt::LeftButton);
        waitPastDoubleTap();
        QCOMPARE(message("machine_rpm"), QString("Enter valid machine RPM"));
    }

    // The screens differ on line breaks, which the create screen refuses and the edit screen
    // keeps, but share the limit of 5000 characters.
    void description_data()
    {
        QTest::addColumn<bool>("editScreen");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<bool>("kept");
        QTest::newRow("create, one line") << false << "plain weave" << true;
        QTest::newRow("create, a line break") << false << "plain\nweave" << false;
        QTest::newRow("edit, a line break") << true << "plain\nweave" << true;
        QTest::newRow("create, over the limit") << false << QString(5001, 'x') << false;
        QTest::newRow("edit, over the limit") << true << QString(5001, 'x') << false;
    }
    void description()
    {
        QFETCH(bool, editScreen);
        QFETCH(QString, pasted);
        QFETCH(bool, kept);
        // The edit screen gets an empty row, so its box starts as blank as that of the create
        // screen.
        editScreen ? openEdit("0", GetHomeArrData{}) : openCreate();
        auto *box = form->findChild<QPlainTextEdit *>("description");
        box->insertPlainText("ab");
        // Inserted in one piece, as a paste would be. A refused insertion is dropped whole and not
        // cut to fit: "ab" plus 5001 characters would be 5003, and the box keeps "ab".
        box->insertPlainText(pasted);
        const QString expected = kept ? "ab" + pasted : QString("ab");
        QCOMPARE(box->toPlainText(), expected);
        // The counter follows the text that was kept, for example "13 / 5000" for "ab" and "plain
        // weave".
        QCOMPARE(form->findChild<QLabel *>("description_counter")->text(), QString("%1 / 5000").arg(expected.size()));
    }

    void screenTexts()
    {
        openCreate();
        QCOMPARE(form->findChild<QLabel *>("title")->text(), QString("General Machine"));
        QCOMPARE(form->findChild<QPushButton *>("save")->text(), QString("SAVE"));
        // isVisibleTo() asks whether the field itself was hidden within the form, regardless of
        // whether the form is on screen.
        QVERIFY(edit("weft_wt")->isVisibleTo(form));
        QCOMPARE(edit("weft_pick")->placeholderText(), QString("0.00000"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(edit("name")));
        // Popping the create screen reports a result as well, which is why two entries are
        // expected once the edit screen has closed.
        nav->pop();
        openEdit();
        QCOMPARE(form->findChild<QLabel *>("title")->text(), QString("Edit General Machine"));
        QCOMPARE(form->findChild<QPushButton *>("save")->text(), QString("Update"));
        QVERIFY(!edit("weft_wt")->isVisibleTo(form));
        // Closing without saving gives no result.
        QTest::mouseClick(form->findChild<QToolButton *>("close"), Qt::LeftButton);
        QTRY_COMPARE(closedWith.size(), 2);
        // Holds for false and for an empty variant alike; after a successful save the value would
        // be true.
        QVERIFY(!closedWith.last().toBool());
        QCOMPARE(fake->count(), 0);
    }
};

// Creates a QApplication, which the widgets, the focus and the double-click interval used here
// depend on.
QTEST_MAIN(tst_GeneralFormulaScreens)
#include "tst_GeneralFormulaScreens.moc"
