/*
 * Drives the create and edit screens of the multiple yarn formula as a user would and checks what
 * reaches a scripted service. init() signs in, scripts the replies and opens a base page; open()
 * then pushes a screen, ties the form driver to it and records how it closes. Tests type the
 * worked example, save, and compare the recorded request with one built by the request models from
 * the form's inputs. Replies and layout arrive through the event loop, so checks on them wait, and
 * a check that nothing was sent first lets the loop run.
 */
#include "support/Rights.h"
#include "core/nav/Navigator.h"
#include "core/net/NoInternetConformationDialog.h"
#include "core/ui/pages/LoaderController.h"
#include "core/ui/pages/PlaceholderPage.h"
#include "core/ui/dialogs/ShowInformation.h"
#include "formula/EditMultipleCostActivity.h"
#include "formula/MultipleFormulaActivity.h"
#include "formula/MultipleFormulaModels.h"
#include "support/FormDriver.h"
#include "support/SignedIn.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace formula;
using testsupport::FakeReply;
using Texts = testsupport::FormDriver::Texts;

namespace {

// The worked example's head fields, in the order of the form.
const Texts head{{"name", "Jacquard 2"},    {"machine_rpm", "120"},
                 {"running_rpm", "100"},    {"efficiency", "90"},
                 {"warp_wt_end", "2400"},   {"warp_wt_denier", "150"},
                 {"warp_wastage", "1.05"},  {"warp_yarn_rate", "250"},
                 {"warping_charges", "10"}, {"pick_charges_in_percent", ".5"},
                 {"expected_profit", "2"}};
// Its two weft rows.
const Texts rows{{"pick_0", "40"},
                 {"denier_0", "150"},
                 {"width_0", "50"},
                 {"weft_item_total_0", "1.05"},
                 {"weft_yarn_amount_0", "200"},
                 {"pick_1", "20"},
                 {"denier_1", "300"},
                 {"width_1", "50"},
                 {"weft_item_total_1", "1.05"},
                 {"weft_yarn_amount_1", "180"}};

// The fields that carry an error icon, in form order. The description is left out because it may
// stay empty, and the weft rows because they share one message under their table.
const QStringList checkedKeys{
    "name",           "machine_rpm",  "running_rpm",    "efficiency",      "warp_wt_end",
    "warp_wt_denier", "warp_wastage", "warp_yarn_rate", "warping_charges", "pick_charges_in_percent",
    "expected_profit"};

// Builds a details reply with the given number of heads and weft rows. The sale_rate 999 and the
// row total 1 are deliberately at odds with the inputs, so a screen that showed stored figures
// instead of working them out would fail.
QJsonObject storedFormula(int heads, int weftRows)
{
    QJsonArray h;
    for (int i = 0; i < heads; ++i)
        h.append(QJsonObject{{"name", i ? "Second" : "First"},
                             {"machine_rpm", "120"},
                             {"running_rpm", 100},
                             {"efficiency", "90"},
                             {"warp_wt_end", "2400"},
                             {"warp_wt_denier", "150"},
                             {"warp_wastage", "1.05"},
                             {"warp_yarn_rate", "250"},
                             {"warping_charges", "10"},
                             {"pick_charges_in_percent", "0.5"},
                             {"expected_profit", "2"},
                             {"sale_rate", "999"},
                             {"description", "stored"}});
    QJsonArray w;
    // The first row is 40 picks and each later one 20, so two rows give the worked example's 60
    // and three rows give 80.
    for (int i = 0; i < weftRows; ++i)
        w.append(QJsonObject{{"pick", i == 0 ? "40" : "20"},
                             {"denier", i == 0 ? "150" : "300"},
                             {"width", "50"},
                             {"weft_item_total", "1.05"},
                             {"weft_yarn_amount", i == 0 ? "200" : "180"},
                             {"weft_yarn_amount_total", "1"}});
    return {{"status", 1}, {"message", "details"}, {"arrData", h}, {"arrWeftData", w}};
}

} // namespace

// Qt Test runs all slots on one object, so these members outlive a single test; init() and
// cleanup() bring them back to a known state around every test and every data row.
class tst_MultipleFormulaScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::AppFixture> f;
    testsupport::FormDriver d;
    // A guarded pointer: it turns null when the screen is destroyed, so it cannot dangle after a
    // close.
    QPointer<MultipleFormulaForm> form;
    // Collects the result of each close in order. Comparing it with a list holding a single true
    // shows both that the save succeeded and that the screen closed once.
    QList<QVariant> closedWith;
    int savedCalls = 0;

    core::Navigator *nav() const { return f->nav(); }
    // Common path of both screens. The driver and the saved callback are in place before the push,
    // so nothing that happens while the screen opens is missed, and the events are processed so
    // that the caller finds it shown.
    void open(MultipleFormulaForm *screen)
    {
        form = screen;
        d.setForm(screen);
        screen->setOnSaved([this] { ++savedCalls; });
        nav()->push(screen, [this](const QVariant &v) { closedWith.append(v); });
        QCoreApplication::processEvents();
    }
    void openCreate() { open(new MultipleFormulaActivity); }
    // Opens the edit screen and lets the details reply arrive.
    // `loads`: the details reply fills the form (its name shows); otherwise the caller waits for
    // what the reply brings instead.
    void openEdit(const QString &permission = "0", bool loads = true)
    {
        // A test may open the edit screen more than once, as filters() does. Waiting for one
        // request more than before keeps an earlier one from being taken for this one's.
        const int before = f->fake().count("getMultipleFormulaDetails");
        open(new EditMultipleCostActivity({"41", testsupport::rights(permission)}));
        QVERIFY(f->fake().waitForRequest("getMultipleFormulaDetails", before + 1));
        if (loads)
            QTRY_VERIFY(!d.shown("name").isEmpty()); // the details are applied
    }
    // A fresh form has one weft row, so the second has to be added before the texts of both rows
    // can be typed.
    void typeExample()
    {
        d.typeAll(head);
        d.tap("addMore");
        d.typeAll(rows);
    }
    // Lets any request the screen may have sent reach the service: it comes before checks that
    // nothing (more) was sent, which nothing else can show.
    void settle() { QTest::qWait(50); }
    // The details reply the edit screen gets, in place of the sample one.
    void scriptDetails(const FakeReply &reply)
    {
        // Clearing removes what init() scripted, so the answer to the edit save is set again
        // beside the new details reply; otherwise a test that goes on to save would have none.
        f->fake().clearScripts();
        f->fake().reply("users", "editFormulaMultiple", {{"status", 1}, {"message", "updated"}});
        f->fake().script("users", "getMultipleFormulaDetails", reply);
    }
    // Tells whether the top page is a T or derived from it; with no top page the cast gives null
    // and the answer is false.
    template <class T>
    bool topIs() const
    {
        return qobject_cast<T *>(nav()->top()) != nullptr;
    }
    // Closes the information or error page lying over the form and waits until the form itself is
    // on top again. The cast gives QCOMPARE two operands of the same type.
    void backToForm()
    {
        nav()->pop();
        QTRY_COMPARE(nav()->top(), static_cast<QWidget *>(form.data()));
    }

private Q_SLOTS:
    // Runs before every test and data row. The fixture must exist before replies can be scripted,
    // and the base page goes in before any screen so that a closing form has a page to return to.
    void init()
    {
        f = testsupport::signedIn("9");
        // Success is the default answer for all three requests; tests about failures replace it.
        f->fake().reply("users", "createFormulaMultiple", {{"status", 1}, {"message", "created"}});
        f->fake().reply("users", "editFormulaMultiple", {{"status", 1}, {"message", "updated"}});
        f->fake().reply("users", "getMultipleFormulaDetails", storedFormula(1, 2));
        // Gives routes such as the login a placeholder page, which editLoadFails() recognises by
        // its name when the session has ended.
        testsupport::registerPlaceholderRoutes();
        f->open(new core::ui::PlaceholderPage("Multiple yarn formulas"));
        closedWith.clear();
        savedCalls = 0;
    }
    void cleanup()
    {
        f.reset();
        // The loader is a single instance shared by the whole process. A test that ends with a
        // request still held would otherwise leave it loading, and the next test's checks on it
        // would fail.
        core::ui::LoaderController::instance().setLoading(false);
    }

    // A field that takes the focus is scrolled into view with a share of the window free under
    // it: a quarter, WARP WT END 30 %.
    void focusKeepsRoomBelowTheField_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("room");
        QTest::newRow("warp wt denier") << "warp_wt_denier" << 0.25;
        QTest::newRow("warp wt end") << "warp_wt_end" << 0.30;
    }
    // Compares the free space under the focused field with a share of the whole window's height,
    // not of the scroll view: at 500 high, 125 for a quarter and 150 for 30 %.
    void focusKeepsRoomBelowTheField()
    {
        QFETCH(QString, key);
        QFETCH(double, room);
        // A low window, so that the field stands too near the list's bottom at first.
        QWidget *window = nav()->window();
        window->resize(480, 500);
        openCreate();
        // A resize may take effect only later, and the expected shares are computed from this
        // height.
        QTRY_COMPARE(window->height(), 500);
        auto *scroll = form->findChild<QScrollArea *>("form");
        QLineEdit *field = d.edit(key);
        // Putting the focus on the first field and the view at the top makes the later setFocus()
        // a real change of focus, starting from a known position.
        d.edit("name")->setFocus();
        scroll->verticalScrollBar()->setValue(0);
        // Precondition: the field must have too little room at first, or the test would pass
        // without any scrolling. A field below the view gives a negative value and meets it as
        // well.
        QVERIFY(scroll->viewport()->height() - field->mapTo(scroll->viewport(), QPoint(0, field->height())).y() <
                int(window->height() * room));
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        // Measured from the caret's box, as the scroll area measures a line edit.
        const QRect caret = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // The bottom of a QRect lies on its last row of pixels, hence the added 1 to reach the
        // first free one below the caret.
        const int free =
            scroll->viewport()->height() - field->mapTo(scroll->viewport(), caret.bottomLeft() + QPoint(0, 1)).y();
        QCOMPARE(free, int(window->height() * room));
    }

    // What the service receives after a user typed the worked example into the create screen.
    void createSendsWhatWasTyped()
    {
        openCreate();
        QCOMPARE(form->findChild<QLabel *>("title")->text(), QString("Multiple Yarn Machine"));
        // The first field has the focus as soon as the screen opens, so typing can begin without a
        // click.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(d.edit("name")));
        QVERIFY(!d.visible("removeItem"));
        typeExample();
        QVERIFY(d.visible("removeItem"));
        // Shown and sent texts can differ in form: the screen shows 60 here while the request
        // below carries 60.0.
        QCOMPARE(d.shown("pick_on_machine"), QString("60"));
        // Row 1 weighs 0.035, as does row 0. At the rates 200 and 180 they cost 7 and 6.3, which
        // makes the 13.3 of the total; 0.042 of warp and 0.07 of weft make 0.112.
        QCOMPARE(d.shown("weft_amt_1"), QString("0.03500000"));
        QCOMPARE(d.shown("weft_total_0"), QString("7.0000000"));
        QCOMPARE(d.shown("weftCostTotal"), QString("13.300000"));
        QCOMPARE(d.shown("total_wt"), QString("0.1120000000"));
        QCOMPARE(d.shown("sale_rate"), QString("59.25645370"));
        d.click("save");
        QVERIFY(f->fake().waitForRequest("createFormulaMultiple"));
        const testsupport::RecordedRequest sent = f->fake().last("createFormulaMultiple");

        // The expected request is built by the model from the form's own inputs, which ties the
        // screen to the model. The literal values after it guard against both being wrong in the
        // same way.
        CreateFormulaMultipleRequestModel expected;
        expected.session = core::Session::fromPreferences();
        expected.name = "Jacquard 2";
        expected.inputs = form->inputs();
        QCOMPARE(sent.endpoint, QString("users"));
        QCOMPARE(sent.fields, expected.getMapData().fields());
        QCOMPARE(sent.value("pick_on_machine"), QString("60.0"));
        QCOMPARE(sent.value("construction_charges"), QString("35.0"));
        QCOMPARE(sent.value("sale_rate"), d.shown("sale_rate"));
        // The closing brackets in the text pin this total to the last row.
        QVERIFY(sent.value("jsonWeftData").contains("\"weft_yarn_amount_total\":\"6.300000000000001\"}]}"));
        // The close follows the service's reply, so it is waited for, and by then the saved
        // callback has run exactly once.
        QTRY_COMPARE(closedWith, QList<QVariant>{true});
        QCOMPARE(savedCalls, 1);
    }

    // The edit screen takes the stored texts, works every figure out anew and saves them.
    void editLoadsAndSaves_data()
    {
        QTest::addColumn<int>("heads");
        QTest::addColumn<int>("weftRows");
        // Only this row reproduces the worked example, so its figures are checked as literals; the
        // others test which head is taken and how many rows appear.
        QTest::newRow("one head, two rows") << 1 << 2;
        QTest::newRow("two heads: the second wins") << 2 << 3;
        QTest::newRow("no rows") << 1 << 0;
    }
    void editLoadsAndSaves()
    {
        QFETCH(int, heads);
        QFETCH(int, weftRows);
        scriptDetails(FakeReply::json(storedFormula(heads, weftRows)));
        openEdit();
        const testsupport::RecordedRequest asked = f->fake().last("getMultipleFormulaDetails");
        QCOMPARE(asked.value("formulaId"), QString("41"));
        QTRY_COMPARE(d.shown("name"), QString(heads == 2 ? "Second" : "First"));
        QCOMPARE(form->findChild<QLabel *>("title")->text(), QString("Edit Multiple Yarn Machine"));
        QCOMPARE(form->findChild<QPushButton *>("save")->text(), QString("Update"));
        // The description has no place in the form driver's checks, so it is read from its own
        // text widget.
        QCOMPARE(form->findChild<QPlainTextEdit *>("description")->toPlainText(), QString("stored"));
        // Rows added to a shown form are shown from the event loop.
        QTRY_COMPARE(d.visible(QString("pick_%1").arg(weftRows - 1)), weftRows > 0);
        // Rows are numbered from 0, so the name after the last one must not exist. With no stored
        // rows that is pick_0: the form does not keep its starting row.
        QVERIFY(!form->findChild<QLineEdit *>(QString("pick_%1").arg(weftRows)));
        QTRY_COMPARE(d.visible("removeItem"), weftRows >= 2);
        if (weftRows == 2) {
            QCOMPARE(d.shown("pick_on_machine"), QString("60.0"));
            QCOMPARE(d.shown("sale_rate"), QString("59.25645370"));
            QCOMPARE(d.shown("weft_total_0"), QString("7.0000000"));
        }
        // Loading stored texts must not mark a field; icons are for a refused save.
        for (const QString &key : checkedKeys)
            QVERIFY2(!d.iconShown(key), qPrintable(key));

        d.click("save");
        if (weftRows == 0) {
            // No pick on the machine: nothing is sent, the weft rows show their message.
            settle();
            QCOMPARE(f->fake().count("editFormulaMultiple"), 0);
            QVERIFY(d.visible("weftError"));
            return;
        }
        QVERIFY(f->fake().waitForRequest("editFormulaMultiple"));
        const testsupport::RecordedRequest sent = f->fake().last("editFormulaMultiple");
        // Name and inputs are read back from the form, so this comparison shows that the loaded
        // texts reach the save. It also covers the three-row case, which has no literal sale rate.
        EditMultipleFormulaRequestModel expected;
        expected.session = core::Session::fromPreferences();
        expected.formulaId = "41";
        expected.name = d.shown("name");
        expected.description = "stored";
        expected.inputs = form->inputs();
        QCOMPARE(sent.fields, expected.getMapData().fields());
        QVERIFY(!sent.has("weft_pick"));
        // The pick on machine: the edit sends no weft pick of its own.
        QCOMPARE(sent.value("weft_wt"), QString(weftRows == 2 ? "60.0" : "80.0"));
        QTRY_COMPARE(closedWith, QList<QVariant>{true});
    }

    void editLoadFails_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("refused") << "status0";
        QTest::newRow("session ended") << "status2";
        QTest::newRow("HTTP error") << "http";
    }
    // Three ways to fail lead to three places: a refused reply shows its message over the form, an
    // ended session leaves the login as the sole route, and a reply with HTTP status 500 opens the
    // error page.
    void editLoadFails()
    {
        QFETCH(QString, failure);
        if (failure == "status0")
            scriptDetails(FakeReply::json({{"status", 0}, {"message", "No formula"}}));
        else if (failure == "status2")
            scriptDetails(FakeReply::json({{"status", 2}, {"message", "ended"}}));
        else
            scriptDetails(FakeReply::raw("<html>", 500));
        // The name never appears in these cases, so the helper must not wait for it.
        openEdit("0", false);
        if (failure == "status0") {
            QTRY_VERIFY(topIs<core::ui::ShowInformation>());
            backToForm();
            // After the message is closed the form is still there, empty and with its starting
            // weft row, as on a new formula.
            QCOMPARE(d.shown("name"), QString());
            QVERIFY(d.visible("pick_0"));
        } else if (failure == "status2") {
            QTRY_COMPARE(f->routeNames(), QStringList{"placeholder:Login"});
        } else {
            QTRY_VERIFY(topIs<core::ui::ErrorScreen>());
        }
    }

    // An empty form marks every checked field and the weft rows at once, and sends nothing.
    void emptyFormMarksEverything()
    {
        openCreate();
        d.click("save");
        // All fields are marked by a single save; the check does not stop at the first one that
        // fails.
        for (const QString &key : checkedKeys) {
            QVERIFY2(d.iconShown(key), qPrintable(key));
            QVERIFY2(!d.message(key).isEmpty(), qPrintable(key));
        }
        QCOMPARE(d.message("name"), QString("Enter name"));
        QCOMPARE(d.message("warping_charges"), QString("Enter costing charges"));
        QVERIFY(d.visible("weftError"));
        QCOMPARE(form->findChild<QLabel *>("weftError")->text(), QString("*Please fill all the required fields."));
        settle();
        // Called without a name, count() covers every request, so this also rules out one of
        // another kind.
        QCOMPARE(f->fake().count(), 0);
        QVERIFY(!core::ui::LoaderController::instance().isLoading());
        // A rate change and a new row leave the message; a DENIER clears it.
        d.type("weft_yarn_amount_0", "5");
        d.tap("addMore");
        QVERIFY(d.visible("weftError"));
        d.type("denier_1", "5");
        QVERIFY(!d.visible("weftError"));
        // Typing in a head field takes away its icon at once, without another save.
        d.type("running_rpm", "1");
        QVERIFY(!d.iconShown("running_rpm"));
    }

    // Each checked field against the worked example; non-finite figures mark their cause.
    void saveChecks_data()
    {
        QTest::addColumn<Texts>("changes");
        QTest::addColumn<QString>("failing"); // "weft": the rows' message; empty: saved
        QTest::addColumn<QString>("message");
        // The rules differ by field: a trailing point is refused for the machine speed but
        // accepted for the efficiency, two rows below.
        QTest::newRow("machine rpm 12.") << Texts{{"machine_rpm", "12."}} << "machine_rpm"
                                         << "Enter valid machine RPM";
        // A name of blanks is reported as not valid, whereas an empty one asks to enter a name.
        QTest::newRow("name of blanks") << Texts{{"name", "   "}} << "name"
                                        << "Enter valid name";
        QTest::newRow("efficiency 90. is sent") << Texts{{"efficiency", "90."}} << ""
                                                << "";
        QTest::newRow("efficiency 0.") << Texts{{"efficiency", "0."}} << "efficiency"
                                       << "Enter valid efficiency";
        QTest::newRow("machine rpm .0") << Texts{{"machine_rpm", ".0"}} << "machine_rpm"
                                        << "Enter valid machine RPM";
        // Both rows are complete here, so the message is about the sum of the picks and not about
        // missing fields.
        QTest::newRow("picks of 0.") << Texts{{"pick_0", "0."}, {"pick_1", "0."}} << "weft"
                                     << "*Total pick must be more than 0.";
        // With three rows and the last one complete, an empty first row still stops the save.
        QTest::newRow("an empty first row")
            << Texts{{"pick_0", ""}, {"pick_2", "5"}, {"denier_2", "5"}, {"width_2", "5"}, {"weft_item_total_2", "5"}}
            << "weft"
            << "*Please fill all the required fields.";
        // The rate is the one weft cell that may stay empty.
        QTest::newRow("an empty rate is sent") << Texts{{"weft_yarn_amount_1", ""}} << ""
                                               << "";
    }
    void saveChecks()
    {
        QFETCH(Texts, changes);
        QFETCH(QString, failing);
        QFETCH(QString, message);
        openCreate();
        // Changes to fields of the example are merged into its texts before typing, so each field
        // is typed once with its final text and the order of the form is kept.
        Texts texts = head + rows;
        for (auto &[key, text] : texts) {
            for (const auto &[changedKey, changed] : changes) {
                if (key == changedKey)
                    text = changed;
            }
        }
        for (const auto &[key, text] : texts) {
            // The second row is created just before its first cell is typed; until then the form
            // has no field of that name.
            if (key == "pick_1")
                d.tap("addMore");
            d.type(key, text);
        }
        // Changes of fields the example leaves out: a further row.
        for (const auto &[key, text] : changes) {
            // With the empty first row case, pick_2 finds no such field and adds the third row;
            // denier_2 and the keys after it then find theirs. Fields already filled from the
            // merged texts are skipped.
            if (!form->findChild<QLineEdit *>(key))
                d.tap("addMore");
            if (d.shown(key).isEmpty())
                d.type(key, text);
        }
        d.click("save");
        if (failing.isEmpty()) {
            QVERIFY(f->fake().waitForRequest("createFormulaMultiple"));
            return;
        }
        if (failing == "weft") {
            QVERIFY(d.visible("weftError"));
            QCOMPARE(form->findChild<QLabel *>("weftError")->text(), message);
        } else {
            QVERIFY(d.iconShown(failing));
            QCOMPARE(d.message(failing), message);
        }
        // No field but the failing one may be marked. For the weft rows no icon at all may show,
        // since "weft" is not among the checked keys.
        for (const QString &key : checkedKeys) {
            if (key != failing)
                QVERIFY2(!d.iconShown(key), qPrintable(key));
        }
        // The keys have to be stopped by the same checks as the button, so they are tried on the
        // refused form before the requests are counted.
        d.pressEnter();
        d.pressCtrlS();
        settle();
        QCOMPARE(f->fake().count(), 0);
        QVERIFY(!core::ui::LoaderController::instance().isLoading());
    }

    // A refused save brings the rows' message into view, wherever the form was scrolled to: with
    // a weft WIDTH emptied and the view down at the rates, the message under the weft table
    // comes into view.
    void refusedSaveShowsTheRowsMessage_data()
    {
        QTest::addColumn<bool>("fromTheEnd");
        QTest::newRow("from the form's end") << true;
        QTest::newRow("from its top") << false;
    }
    // Starts from either end of a low window, because the message under the weft table has to be
    // scrolled to from below as well as from above.
    void refusedSaveShowsTheRowsMessage()
    {
        QFETCH(bool, fromTheEnd);
        QWidget *window = nav()->window();
        window->resize(480, 500);
        openCreate();
        QTRY_COMPARE(window->height(), 500);
        typeExample();
        d.clear("width_0");
        d.edit("width_0")->clearFocus();
        auto *scroll = form->findChild<QScrollArea *>("form");
        QScrollBar *bar = scroll->verticalScrollBar();
        // The bar has no range until the form is laid out, and a value set before that would be
        // cut to 0, leaving the view at the top.
        QTRY_VERIFY(bar->maximum() > 0);
        bar->setValue(fromTheEnd ? bar->maximum() : 0);
        // Asks for the whole widget, in the view's coordinates: one cut off at an edge does not
        // count as in view.
        const auto inView = [scroll](QWidget *w) {
            const QRect r(w->mapTo(scroll->viewport(), QPoint(0, 0)), w->size());
            return scroll->viewport()->rect().contains(r);
        };
        auto *message = form->findChild<QLabel *>("weftError");
        QVERIFY(message);
        // Precondition for the start from the end: the line must be out of view. The button stands
        // in for the message, which has no place of its own to measure before the save.
        if (fromTheEnd) {
            // "Add More" shares the message's line.
            QVERIFY(!inView(form->findChild<QPushButton *>("addMore")));
        }
        d.click("save");
        QVERIFY(d.visible("weftError"));
        // Whole, above the SAVE bar, once the form has laid out the message's line.
        settle();
        // The failure text gives the position and the view's height, so a run without a visible
        // window still shows how far off the message was.
        QVERIFY2(inView(message),
                 qPrintable(QString("the message stands at %1 to %2 of a view %3 high")
                                .arg(message->mapTo(scroll->viewport(), QPoint(0, 0)).y())
                                .arg(message->mapTo(scroll->viewport(), QPoint(0, message->height())).y())
                                .arg(scroll->viewport()->height())));
        QCOMPARE(f->fake().count(), 0);
    }

    // Button, Enter and Ctrl+S share one save held until its request ends; after a failure the
    // save works again.
    void oneSaveInFlight()
    {
        auto &fake = f->fake();
        fake.clearScripts();
        // A held reply keeps the request open until answerHeld(), which leaves time to try all
        // three ways of saving while the first is still under way.
        fake.script("users", "createFormulaMultiple", FakeReply::held({{"status", 0}, {"message", "try later"}}));
        openCreate();
        typeExample();
        // Enter saves from a head field but not from a weft cell, so the focus has to be put here
        // first.
        d.edit("expected_profit")->setFocus();
        d.pressEnter();
        d.pressCtrlS();
        d.click("save");
        QVERIFY(fake.waitForRequest("createFormulaMultiple"));
        // Gives a wrongly sent second request time to arrive before the requests are counted.
        settle();
        QCOMPARE(fake.count("createFormulaMultiple"), 1);
        QVERIFY(core::ui::LoaderController::instance().isLoading());
        fake.answerHeld();
        QTRY_VERIFY(topIs<core::ui::ShowInformation>());
        backToForm();

        fake.clearScripts();
        fake.script("users", "createFormulaMultiple", FakeReply::raw("<html>busy</html>", 500));
        d.edit("expected_profit")->setFocus();
        d.pressCtrlS();
        // Counts run on through the test, clearing the scripts notwithstanding: this is the second
        // save and the one at the end the third.
        QVERIFY(fake.waitForRequest("createFormulaMultiple", 2));
        QTRY_VERIFY(topIs<core::ui::ErrorScreen>());
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        backToForm();
        // A failed save must leave the typed texts in place, so the user can save again without
        // typing anew.
        QCOMPARE(d.shown("name"), QString("Jacquard 2"));
        fake.clearScripts();
        fake.reply("users", "createFormulaMultiple", {{"status", 1}, {"message", "created"}});
        d.edit("expected_profit")->setFocus();
        d.pressEnter();
        QVERIFY(fake.waitForRequest("createFormulaMultiple", 3));
        QTRY_COMPARE(closedWith, QList<QVariant>{true});
    }

    void offlineKeepsSaveUsable()
    {
        openCreate();
        typeExample();
        f->env().setOnline(false);
        d.click("save");
        QTRY_VERIFY(topIs<core::NoInternetConformationDialog>());
        QVERIFY(!core::ui::LoaderController::instance().isLoading());
        f->env().setOnline(true);
        // The test does not close the dialog itself: once the connection is back it has to leave
        // by itself, and the form is usable again.
        QTRY_COMPARE(nav()->top(), static_cast<QWidget *>(form.data()));
        d.click("save");
        QVERIFY(f->fake().waitForRequest("createFormulaMultiple"));
    }

    // Without the edit permission ("1", or none known) the form has no save bar and no key saves.
    void editWithoutPermission_data()
    {
        QTest::addColumn<QString>("permission");
        QTest::newRow("denied") << "1";
        QTest::newRow("unknown") << "";
    }
    void editWithoutPermission()
    {
        QFETCH(QString, permission);
        openEdit(permission);
        QTRY_COMPARE(d.shown("name"), QString("First"));
        // The button must not exist at all; a hidden one would fail this check. The formula is
        // still loaded, so the screen serves for reading.
        QVERIFY(!form->findChild<QPushButton *>("save"));
        d.edit("expected_profit")->setFocus();
        d.pressEnter();
        d.pressCtrlS();
        settle();
        QCOMPARE(f->fake().count("editFormulaMultiple"), 0);
    }

    void weftRows()
    {
        openCreate();
        // A quick double tap adds no row.
        d.click("addMore");
        d.tap("addMore");
        QVERIFY(!form->findChild<QLineEdit *>("pick_1"));
        // These two taps count singly and bring rows 1 and 2, which the next lines type into.
        d.tap("addMore");
        d.tap("addMore");
        d.type("pick_0", "7");
        d.type("pick_2", "9");
        // The focus is put in the first row to show that "remove" takes the last row and not the
        // one being edited.
        d.edit("pick_0")->setFocus();
        d.click("removeItem");
        QVERIFY(!form->findChild<QLineEdit *>("pick_2"));
        QCOMPARE(d.shown("pick_0"), QString("7"));
        // The sum follows the removal: 7 + 9 before, 7 after the row with the 9 is gone.
        QCOMPARE(d.shown("pick_on_machine"), QString("7"));
        d.click("removeItem");
        // The last remaining row cannot be removed, so the button goes while "Add More" stays.
        QVERIFY(!d.visible("removeItem"));
        QVERIFY(d.visible("addMore"));
    }

    // Enter in a weft cell takes the focus from it, gives it to no other field and saves
    // nothing, also on a form that would save; Enter in a head field still saves.
    void enterInWeftCell_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::newRow("pick") << "pick_0";
        QTest::newRow("wt %") << "weft_item_total_1";
        QTest::newRow("rate") << "weft_yarn_amount_1";
    }
    void enterInWeftCell()
    {
        QFETCH(QString, cell);
        openCreate();
        typeExample();
        // A guarded pointer, because a wrongly triggered save would close the form and destroy the
        // cell; the check after Enter then fails instead of touching a dead widget.
        const QPointer<QLineEdit> edit = d.edit(cell);
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        d.pressEnter();
        settle();
        QVERIFY2(edit, "the form closed on Enter");
        QVERIFY(!edit->hasFocus());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(nullptr));
        QCOMPARE(f->fake().count("createFormulaMultiple"), 0);
        // Proves that the form was complete, so it was the cell that kept Enter from saving and
        // not a failed check.
        d.edit("expected_profit")->setFocus();
        d.pressEnter();
        QVERIFY(f->fake().waitForRequest("createFormulaMultiple"));
    }

    // Filters of the rate and charge fields, for a text put in whole.
    void filters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("create");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("percent");
        // The create and edit columns apply to the rates, the charges, the profit and the first
        // pick; the percent column applies to its one field on both screens.
        QTest::newRow("0") << "0" << false << false << false;
        QTest::newRow("0.5") << "0.5" << true << true << true;
        QTest::newRow(".5") << ".5" << true << true << true;
        QTest::newRow("point") << "." << true << true << true;
        QTest::newRow("05") << "05" << true << true << false;
        // The create screen takes seven digits before the point and eight after it, but refuses
        // eight before it in the next row. The edit screen already refuses the three decimals of
        // 12.123.
        QTest::newRow("1234567.12345678") << "1234567.12345678" << true << false << false;
        QTest::newRow("12345678") << "12345678" << false << false << false;
        QTest::newRow("12.123") << "12.123" << true << false << false;
        QTest::newRow("999.99") << "999.99" << true << true << true;
        // The percent field stops below four digits before the point: 999.99 passes and 1000 does
        // not.
        QTest::newRow("1000") << "1000" << true << true << false;
    }
    void filters()
    {
        QFETCH(QString, text);
        QFETCH(bool, create);
        QFETCH(bool, edit);
        QFETCH(bool, percent);
        for (bool editScreen : {false, true}) {
            // openEdit() returns after the stored texts are in, so the late reply cannot overwrite
            // what is inserted next.
            editScreen ? openEdit() : openCreate();
            for (const char *key :
                 {"warp_yarn_rate", "warping_charges", "expected_profit", "pick_charges_in_percent", "pick_0"}) {
                QLineEdit *e = d.edit(key);
                e->clear();
                // The whole text goes in at once, so a filter either keeps it all or leaves the
                // cleared field empty.
                e->insert(text);
                const bool kept = QLatin1String(key) == QLatin1String("pick_charges_in_percent") ? percent
                    : editScreen                                                                 ? edit
                                                                                                 : create;
                QCOMPARE(e->text(), kept ? text : QString());
            }
            // Closes the screen before the next one opens, so the two never lie on top of each
            // other.
            nav()->pop();
        }
    }
};

// Unlike the models' test this one needs an application object, since it shows widgets, moves the
// focus and waits on the event loop.
QTEST_MAIN(tst_MultipleFormulaScreens)
#include "tst_MultipleFormulaScreens.moc"
