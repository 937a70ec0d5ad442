/*
 * Drives the create and edit screens of the warping formula as a user would, against a fake
 * server, and checks what is shown, what is sent and what happens after the answer. For each test
 * init() builds a signed-in app with default replies; open() pushes a screen on the navigator and
 * ties it to the form driver; the test types and clicks, then reads the recorded request or the
 * screens on the stack. Settings and replies that a test changes must be in place before open(),
 * since the edit screen asks for its formula by itself once it is opened. Answers arrive through
 * the event loop, so their effects are waited for with the QTRY macros.
 */
#include "support/Rights.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/pages/LoaderController.h"
#include "core/ui/pages/PlaceholderPage.h"
#include "core/ui/dialogs/Snackbar.h"
#include "core/ui/dialogs/ConfirmationDialog.h"
#include "support/FormDriver.h"
#include "support/SaveAnswers.h"
#include "support/SignedIn.h"
#include "support/SingleTapCheck.h"
#include "core/ui/fields/TableInputCell.h"
#include "warping/BeamRowsTable.h"
#include "warping/WarpingFormulaForm.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace warping;
using testsupport::FakeReply;

class tst_WarpingFormulaScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::AppFixture> f;
    testsupport::FormDriver d;
    // A QPointer, because a screen can be deleted while the test still runs, for example when the
    // session ends; it then reads null instead of dangling.
    QPointer<WarpingFormulaForm> form;
    // What the screens handed back when they closed. A successful save gives exactly one true, so
    // a list also catches a second close.
    QList<QVariant> closedWith;

    void open(WarpingFormulaForm *screen)
    {
        // The form and the driver are set before the push, so that both already point at the new
        // screen when its first events run.
        form = screen;
        d.setForm(screen);
        f->nav()->push(screen, [this](const QVariant &v) { closedWith.append(v); });
        // Lets events that are already queued run. It does not wait for a server answer, so tests
        // of the edit screen still wait for the rows to appear.
        QCoreApplication::processEvents();
    }
    // The worked example: one beam of 2400 ends and 1000 meters, Denier 150, Weight 50, Real 4.
    void fillExample()
    {
        // The third text is the order's pipe quantity. With "3" the form can grow to three rows,
        // which everyRowIsChecked() relies on.
        form->selectedOrderNumber("WO-101", "101", "3");
        // The yarn also brings the Denier, 150, and the lot id, "3"; that is why no denier is
        // typed here.
        form->backToSetYarnName("Polyester 75D", "5", "150", "3", "LOT-3");
        form->backToSetSerialNumber("S-12", "7");
        form->backToSetPartyName("Shree Textiles", "11");
        d.type("weight", "50");
        d.type("total_real", "4");
        fillRow(0);
    }
    void fillRow(int i)
    {
        // The row's index serves as its serial number, so the first row gets "0". A serial number
        // of 0 is accepted; the 0 checks cover ends and meter.
        const QString n = QString::number(i);
        d.type("srno_" + n, n);
        // The quality brings the ends, 2400, along with its name, so the ends cell needs no
        // typing.
        form->rowsTable()->setQuality(i, "Saree Silk", "2400");
        d.type("meter_" + n, "1000");
    }
    static QJsonObject details()
    {
        // The header's denier is 120 while both rows carry 150, so the 150 that the edit screen is
        // expected to show can only come from a row. With 500 meters a row weighs 20.0, half of
        // the worked example's 40, and the two rows together reach the same total of 40.
        return QJsonObject{{"status", 1},
                           {"arrData",
                            QJsonArray{QJsonObject{{"name", "Polyester 75D"},
                                                   {"party", "Shree Textiles"},
                                                   {"weight", "50"},
                                                   {"denier", "120"},
                                                   {"total_real", "4"},
                                                   {"warping_date", "2026-12-10"},
                                                   {"serial_number", "S-12"},
                                                   {"serial_number_id", "7"},
                                                   {"lot_number_id", "3"},
                                                   {"party_lot", "LOT-3"},
                                                   {"party_id", "11"},
                                                   {"description", "two beams"},
                                                   {"yarn_quality_id", "5"}}}},
                           {"warpingItems",
                            QJsonArray{QJsonObject{{"warping_formulas_item_id", "201"},
                                                   {"srno", "1"},
                                                   {"ends", "2400"},
                                                   {"denier", "150"},
                                                   {"meter_production", "500"},
                                                   {"quality", "Silk"},
                                                   {"col1", "20.0"},
                                                   {"col2", "40.0"}},
                                       QJsonObject{{"warping_formulas_item_id", "202"},
                                                   {"srno", "2"},
                                                   {"ends", "2400"},
                                                   {"denier", "150"},
                                                   {"meter_production", "500"},
                                                   {"quality", "Silk"},
                                                   {"col1", "20.0"},
                                                   {"col2", "40.0"}}}}};
    }
    bool shownButton(const char *name) const
    {
        // isVisibleTo() asks whether the button would show inside the form, whatever the state of
        // the window. A button that does not exist counts as not shown.
        auto *b = form->findChild<QPushButton *>(name);
        return b && b->isVisibleTo(form);
    }

private Q_SLOTS:
    void init()
    {
        f = testsupport::signedIn("1");
        // Unit 6 is the one whose screens show an order number. Tests of other units set their own
        // id before they open a screen.
        core::AppPreferences::setKhataId("6");
        // Default answers for a run in which everything succeeds. A test that wants another answer
        // calls clearScripts() first, which drops these too, so it must register again whatever it
        // still needs.
        f->fake().reply("users", "createWarpingFormula", {{"status", 1}, {"message", "created"}});
        f->fake().reply("users", "updateWarpingFormula", {{"status", 1}, {"message", "updated"}});
        f->fake().reply("users", "deleteWarpingFormulaItem", {{"status", 1}, {"message", "deleted"}});
        f->fake().reply("users", "getWarpingFormulaDetails", details());
        testsupport::registerPlaceholderRoutes();
        // A page below the form gives the navigator something to return to when the form closes.
        f->open(new core::ui::PlaceholderPage("Warping formulas"));
        // The test object lives through all test functions, so results of an earlier one would
        // otherwise be counted here.
        closedWith.clear();
    }
    void cleanup()
    {
        // The fixture goes first, and its screens with it. The loader is a single instance for the
        // whole process, so a loading state left on would carry over into the next test and must
        // be switched off by hand.
        f.reset();
        core::ui::LoaderController::instance().setLoading(false);
    }

    void createSendsTheExample()
    {
        open(new CreateWarpingActivity);
        QCOMPARE(form->findChild<QLabel *>("title")->text(), QString("Warping Formula"));
        fillExample();
        // Both figures are recalculated while the fields are filled, before any save. On the
        // screen they have eight decimals; the request below carries 40.0 and 172.5.
        QCOMPARE(d.shown("total_weight"), QString("40.00000000"));
        QCOMPARE(d.shown("final_denier"), QString("172.50000000"));
        d.click("save");
        QVERIFY(f->fake().waitForRequest("createWarpingFormula"));
        const testsupport::RecordedRequest sent = f->fake().last("createWarpingFormula");
        QCOMPARE(sent.keys().size(), 29);
        QCOMPARE(sent.value("total"), QString("40.0"));
        QCOMPARE(sent.value("total_hidden_one"), QString("15.0"));
        QCOMPARE(sent.value("total_denier"), QString("172.5"));
        // The ids come from the pickers' calls in fillExample(): the order gives 101 and the yarn
        // gives lot 3, though neither id is typed in a field.
        QCOMPARE(sent.value("warping_order_id"), QString("101"));
        QCOMPARE(sent.value("lot_number_id"), QString("3"));
        // No day picked: today at midnight.
        QCOMPARE(sent.value("warping_date"), QDate::currentDate().toString("yyyy-MM-dd") + " 00:00:00.000");
        // The request is recorded before its answer is handled, so the close with true has to be
        // waited for.
        QTRY_COMPARE(closedWith, QList<QVariant>{true});
    }

    // The order number stands in a warping unit only, with the order the screen was opened with;
    // on both screens the Weight field has the focus once the screen shows.
    void orderAndFocus_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("khata");
        QTest::addColumn<bool>("hasOrder");
        QTest::addColumn<QString>("order");
        // The create screen is opened without an order, so the field is there but empty, unlike in
        // the other units where it does not exist at all.
        QTest::newRow("create, warping unit") << false << "6" << true << "";
        QTest::newRow("create, other unit") << false << "1" << false << "";
        QTest::newRow("edit, warping unit") << true << "6" << true << "WO-101";
        QTest::newRow("edit, other unit") << true << "3" << false << "";
    }
    void orderAndFocus()
    {
        QFETCH(bool, edit);
        QFETCH(QString, khata);
        QFETCH(bool, hasOrder);
        QFETCH(QString, order);
        // Replaces the unit set by init(), and must come before the screen is built, because the
        // unit decides whether the order field is made.
        core::AppPreferences::setKhataId(khata);
        if (edit)
            open(new EditWarpingActivity({"31", testsupport::rights("0"), "101", "WO-101"}));
        else
            open(new CreateWarpingActivity);
        auto *orderNo = form->findChild<QLineEdit *>("orderNo");
        // Existence is compared first; the text is read only when there is a field to read.
        QCOMPARE(orderNo != nullptr, hasOrder);
        if (orderNo)
            QCOMPARE(orderNo->text(), order);
        QVERIFY(form->findChild<QLineEdit *>("yarnName"));
        QTRY_VERIFY(d.edit("weight")->hasFocus());
    }

    // The yarn box, its arrow and clear icon, and the error icons take single taps only: a double
    // tap opens, clears and toggles nothing.
    void doubleTapDoesNothing_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("yarn box") << "yarnName";
        QTest::newRow("yarn arrow") << "yarnNameArrow";
        QTest::newRow("yarn clear icon") << "yarnNameClear";
        QTest::newRow("yarn error icon") << "yarnNameErrorIcon";
        QTest::newRow("weight error icon") << "weight_errorIcon";
    }
    void doubleTapDoesNothing()
    {
        QFETCH(QString, control);
        open(new CreateWarpingActivity);
        // Reports how often the control has acted, so that one check can serve different effects:
        // a cleared text, a message toggled or a screen opened.
        std::function<int()> acted;
        if (control == QLatin1String("yarnNameClear")) {
            form->backToSetYarnName("Polyester 75D", "5", "150", "3", "LOT-3");
            acted = [this] { return d.shown("yarnName").isEmpty() ? 1 : 0; };
        } else if (control == QLatin1String("yarnNameErrorIcon")) {
            // Saving the empty form brings up the yarn's error and with it the icon. The message
            // must be showing before the counter is attached, or its first appearance would count
            // as a toggle.
            d.click("save");
            QWidget *message = form->findChild<QWidget *>("yarnNameError");
            QTRY_VERIFY(message->isVisibleTo(form));
            acted = testsupport::visibilityChanges(message);
        } else if (control == QLatin1String("weight_errorIcon")) {
            // A weight that ends with a point is reported while typing, so no save is needed to
            // get the icon.
            d.type("weight", "12.");
            QVERIFY(!d.message("weight").isEmpty());
            acted = testsupport::visibilityChanges(form->findChild<QWidget *>("weight_error"));
        } else {
            // The number of open screens is taken before the taps, so the result is how many the
            // control has opened.
            const int routes = f->routeNames().size();
            acted = [this, routes] { return int(f->routeNames().size()) - routes; };
        }
        testsupport::singleTapsOnly(form->findChild<QWidget *>(control), acted);
    }

    void addMoreByPipeQuantity_data()
    {
        QTest::addColumn<QString>("pipeQty");
        QTest::addColumn<int>("rows");
        QTest::newRow("3") << "3" << 3;
        // The quantity has to be written as a whole number: "3.0" adds no rows, just like an order
        // without a quantity, and the form stays at its one row.
        QTest::newRow("3.0") << "3.0" << 1;
        QTest::newRow("none") << "" << 1;
    }
    void addMoreByPipeQuantity()
    {
        QFETCH(QString, pipeQty);
        QFETCH(int, rows);
        open(new CreateWarpingActivity);
        form->selectedOrderNumber("WO-1", "1", pipeQty);
        // The loop ends because the button goes once the quantity is reached: with "3" it is
        // clicked twice, which with the first row makes three.
        while (shownButton("addMore"))
            d.click("addMore");
        QCOMPARE(form->rowsTable()->count(), rows);
        // The button for taking a row off needs at least two rows, so the last one always stays.
        QCOMPARE(shownButton("removeItem"), rows >= 2);
    }

    // A row's quality cell: a tap on its box asks for the picker for that row; the clear icon in
    // the box empties that row's name (on the create screen its ends too) and opens nothing.
    void qualityCellPicksAndClears_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::newRow("create") << false;
        QTest::newRow("edit") << true;
    }
    void qualityCellPicksAndClears()
    {
        QFETCH(bool, edit);
        if (edit) {
            open(new EditWarpingActivity({"31", testsupport::rights("0"), "101", "WO-101"}));
            // The rows come with the server's answer; their quality is "Silk" as well, so both
            // screens start from the same state.
            QTRY_COMPARE(form->rowsTable()->count(), 2);
        } else {
            open(new CreateWarpingActivity);
            // A pipe quantity of 2 is what makes the Add More button available for a second row.
            form->selectedOrderNumber("WO-1", "1", "2");
            d.click("addMore");
            form->rowsTable()->setQuality(0, "Silk", "2400");
            form->rowsTable()->setQuality(1, "Silk", "2400");
        }
        QSignalSpy wanted(form->rowsTable(), &BeamRowsTable::qualityWanted);
        auto *quality = form->findChild<QPushButton *>("quality_1");
        QVERIFY(quality);
        QCOMPARE(quality->text(), QString("Silk"));
        // Clicks near the left edge at half height, well away from the clear icon in the same box.
        QTest::mouseClick(quality, Qt::LeftButton, {}, QPoint(12, quality->height() / 2));
        QCOMPARE(wanted.size(), 1);
        // The signal's first argument is the row's index, here 1 for the second row.
        QCOMPARE(wanted.at(0).at(0).toInt(), 1);
        // The clear icon lies in the box and is taken for itself.
        QVERIFY(d.visible("qualityClear_1"));
        d.click("qualityClear_1");
        QCOMPARE(wanted.size(), 1);
        QCOMPARE(quality->text(), QString("Select"));
        QVERIFY(!d.visible("qualityClear_1"));
        const QList<BeamRow> rows = form->rowsTable()->rows();
        QCOMPARE(rows.at(1).quality, QString());
        // The two screens differ here: clearing the name on the create screen takes the ends with
        // it, while on the edit screen the stored 2400 stays.
        QCOMPARE(rows.at(1).ends, edit ? QString("2400") : QString());
        QCOMPARE(rows.at(0).quality, QString("Silk"));
        QCOMPARE(rows.at(0).ends, QString("2400"));
        // Empty, the whole box opens the picker.
        d.click("quality_1");
        QCOMPARE(wanted.size(), 2);
    }

    // Every row is checked: an empty earlier row keeps the formula from being sent.
    void everyRowIsChecked()
    {
        open(new CreateWarpingActivity);
        fillExample();
        // With a pipe quantity of 3 two more rows fit. Row 1 is left empty between the filled rows
        // 0 and 2, so a check of the last row alone would miss it.
        d.click("addMore");
        d.click("addMore");
        fillRow(2);
        d.click("save");
        QVERIFY(d.visible("rowsError"));
        QVERIFY(f->fake().staysAt("createWarpingFormula", 0));
        fillRow(1);
        // Completing the row takes the note down at once, before another save. Enter then sends
        // the formula without the button.
        QVERIFY(!d.visible("rowsError"));
        d.pressEnter();
        QVERIFY(f->fake().waitForRequest("createWarpingFormula"));
    }

    // The rows' note goes when the user types a Denier on the create screen; typing in Weight or
    // Real (In Hand), or any of them on the edit screen, leaves it.
    void rowsNoteAndTheDenier_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("noteStays");
        QTest::newRow("create, denier") << false << "denier" << false;
        QTest::newRow("create, weight") << false << "weight" << true;
        QTest::newRow("create, real") << false << "total_real" << true;
        QTest::newRow("edit, denier") << true << "denier" << true;
    }
    void rowsNoteAndTheDenier()
    {
        QFETCH(bool, edit);
        QFETCH(QString, key);
        QFETCH(bool, noteStays);
        if (edit) {
            open(new EditWarpingActivity({"31", testsupport::rights("0"), "101", "WO-101"}));
            QTRY_COMPARE(form->rowsTable()->count(), 2);
            // A loaded formula is complete, so one serial number is emptied to make the save raise
            // the note. The create screen needs nothing, as its first row starts empty.
            d.clear("srno_0");
        } else {
            open(new CreateWarpingActivity);
        }
        d.click("save");
        QVERIFY(d.visible("rowsError"));
        // The typed text is added to what the field holds: on the edit screen the Denier becomes
        // 1501. No row is corrected by this, so a note that goes away does so because of the
        // typing alone.
        d.type(key, "1");
        QCOMPARE(d.visible("rowsError"), noteStays);
    }

    // The marks of a field: on the create screen a yarn's Denier and a caret move take them down;
    // on the edit screen they stay until the user types.
    void editMarksStayUntilTyped_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("caret"); // the caret moves; else a yarn fills the Denier
        QTest::newRow("create, yarn") << false << false;
        QTest::newRow("create, caret") << false << true;
        QTest::newRow("edit, yarn") << true << false;
        QTest::newRow("edit, caret") << true << true;
    }
    void editMarksStayUntilTyped()
    {
        QFETCH(bool, edit);
        QFETCH(bool, caret);
        if (edit) {
            open(new EditWarpingActivity({"31", testsupport::rights("0"), "101", "WO-101"}));
            QTRY_COMPARE(form->rowsTable()->count(), 2);
        } else {
            open(new CreateWarpingActivity);
        }
        // Emptied first, since typing adds to the text: a loaded 150 would otherwise turn into
        // "15012.".
        d.clear("denier");
        if (caret)
            d.type("denier", "12.");
        else
            d.click("save");
        QVERIFY(d.iconShown("denier"));
        if (caret)
            d.edit("denier")->setCursorPosition(0);
        else
            form->backToSetYarnName("Polyester 75D", "5", "150", "3", "LOT-3");
        // Moving the caret to the start changes no text, and backToSetYarnName() sets the Denier
        // without typing. Both count on the create screen, neither does on the edit screen.
        QCOMPARE(d.iconShown("denier"), edit);
        // A blank Denier and one ending with a point carry the same message, so a single expected
        // text covers both edit cases.
        QCOMPARE(d.message("denier"), edit ? QString("Enter valid denier") : QString());
    }

    // The save says so when the header Denier ends with a point, as for a row's texts.
    void denierEndingWithAPointIsSaid()
    {
        open(new CreateWarpingActivity);
        fillExample();
        // Typed behind the yarn's 150, which makes "150.". The calculation reads that as 150, so
        // it is the save that has to object.
        d.type("denier", ".");
        // Nothing pops up while typing, because the user may be about to type a decimal.
        QVERIFY(!core::ui::currentSnackbar());
        d.click("save");
        QTRY_VERIFY(core::ui::currentSnackbar());
        QCOMPARE(core::ui::currentSnackbar()->text(), QString("Please enter a value after decimal point"));
        QVERIFY(d.iconShown("denier"));
    }

    // A total weight of 0 would send Infinity: nothing goes, and the input that gives the 0 shows
    // why, every other field being filled.
    void noInfiniteFigures_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("denierError");
        QTest::addColumn<QStringList>("marked"); // the rows' cells marked as reading 0
        // Filled, but zero: the text passes a test for emptiness, so a check of the number is what
        // stops it. 0 meters give a total weight of 0 and a division by it.
        QTest::newRow("meter 0") << "meter_0"
                                 << "0.0" << false << QStringList{"meter_0"};
        QTest::newRow("ends 0") << "ends_0"
                                << "0.00" << false << QStringList{"ends_0"};
        QTest::newRow("denier 0") << "denier"
                                  << "0.0" << true << QStringList{};
    }
    void noInfiniteFigures()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(bool, denierError);
        QFETCH(QStringList, marked);
        open(new CreateWarpingActivity);
        fillExample();
        // The example has already put text in the field, and typing adds to it; without clearing,
        // "0.0" would land behind the old value.
        d.clear(key);
        d.type(key, text);
        // The final denier is infinite here and is displayed as 0.0, so the screen alone does not
        // tell why the save does nothing; the marks checked below do.
        if (!denierError)
            QCOMPARE(d.shown("final_denier"), QString("0.0"));
        d.click("save");
        // The fault is shown in one place: on the Denier field when that is 0, otherwise in the
        // rows' note and the cells.
        QCOMPARE(d.iconShown("denier"), denierError);
        QCOMPARE(d.visible("rowsError"), !marked.isEmpty());
        QCOMPARE(form->rowsTable()->zeroMarked(), !marked.isEmpty());
        if (!marked.isEmpty())
            QCOMPARE(form->findChild<QLabel *>("rowsError")->text(), QString("*ENDS and METER must be more than 0."));
        for (const char *cell : {"ends_0", "meter_0"}) {
            auto *input = qobject_cast<core::ui::TableInputCell *>(d.edit(cell));
            // Without this check a cell of another type would give a null pointer and crash the
            // next line instead of failing the test.
            QVERIFY(input);
            QCOMPARE(input->zeroMarked(), marked.contains(cell));
        }
        // Checks that the count of requests remains 0; a single look right after the click could
        // come too early.
        QVERIFY(f->fake().staysAt("createWarpingFormula", 0));
        // An edit of the rows takes the marks away; a filled row with weight is sent.
        d.clear(key);
        // Puts back the worked example's value for whichever field was spoiled, so the formula is
        // complete again.
        d.type(key, key == "ends_0" ? "2400" : key == "meter_0" ? "1000" : "150");
        QVERIFY(!form->rowsTable()->zeroMarked());
        QVERIFY(!d.visible("rowsError"));
        d.click("save");
        QVERIFY(f->fake().waitForRequest("createWarpingFormula"));
    }

    // A quality picked in a row takes the rows' note down, whichever it was, with the cells'
    // marks of a 0.
    void qualityPickTakesTheNoteDown_data()
    {
        QTest::addColumn<QString>("meter"); // the first row's meter before the save
        QTest::addColumn<QString>("note");
        // An empty meter and a meter of 0 lead to different notes, and the pick has to take down
        // both.
        QTest::newRow("a row not filled") << ""
                                          << "*Please fill all the required fields.";
        QTest::newRow("a meter of 0") << "0.0"
                                      << "*ENDS and METER must be more than 0.";
    }
    void qualityPickTakesTheNoteDown()
    {
        QFETCH(QString, meter);
        QFETCH(QString, note);
        open(new CreateWarpingActivity);
        fillExample();
        // Spoils the one cell the pick does not fill. After the pick the meter is still empty or
        // 0, so a missing note does not mean the row can be sent; the next save checks again.
        d.clear("meter_0");
        if (!meter.isEmpty())
            d.type("meter_0", meter);
        d.click("save");
        QVERIFY(d.visible("rowsError"));
        QCOMPARE(form->findChild<QLabel *>("rowsError")->text(), note);
        form->rowsTable()->setQuality(0, "Saree Silk", "2400");
        QVERIFY(!d.visible("rowsError"));
        QVERIFY(!form->rowsTable()->zeroMarked());
    }

    // The beam cells take 8 decimals on the create screen and 2 on the edit screen.
    void beamCellDecimals_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("create ends") << false << "ends_0"
                                     << "12.345"
                                     << "12.345";
        QTest::newRow("create meter") << false << "meter_0"
                                      << "1.234567891"
                                      << "1.23456789";
        // The third decimal is refused rather than rounded: 12.345 stays at 12.34.
        QTest::newRow("edit ends") << true << "ends_0"
                                   << "12.345"
                                   << "12.34";
        QTest::newRow("edit meter") << true << "meter_0"
                                    << "1.23456789"
                                    << "1.23";
        // A second point is dropped and typing goes on, so the 2 still becomes the first decimal.
        QTest::newRow("edit double point") << true << "meter_0"
                                           << "5..2"
                                           << "5.2";
    }
    void beamCellDecimals()
    {
        QFETCH(bool, edit);
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        if (edit) {
            open(new EditWarpingActivity({"31", testsupport::rights("0"), "101", "WO-101"}));
            QTRY_COMPARE(form->rowsTable()->count(), 2);
        } else {
            open(new CreateWarpingActivity);
        }
        // Loaded cells hold 2400 and 500. They are emptied first so that the result is made of the
        // typed characters alone.
        d.clear(key);
        d.type(key, typed);
        QCOMPARE(d.shown(key), kept);
    }

    // An update sends back the stored order and date that the user left alone, in every unit.
    void editSendsBackTheStoredOrderAndDate_data()
    {
        QTest::addColumn<QString>("khata");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("sent");
        // The same midnight form that a new formula sends when no day was picked.
        const QString today = QDate::currentDate().toString("yyyy-MM-dd") + " 00:00:00.000";
        // Shown as day-month-year, but sent back exactly as stored, with its time. Rebuilding the
        // date from the button's text would lose the 08:30.
        QTest::newRow("warping unit, date and time") << "6"
                                                     << "2026-12-10 08:30:00"
                                                     << "10-12-2026"
                                                     << "2026-12-10 08:30:00";
        QTest::newRow("other unit, date and time") << "1"
                                                   << "2026-12-10 08:30:00"
                                                   << "10-12-2026"
                                                   << "2026-12-10 08:30:00";
        QTest::newRow("other unit, date") << "3"
                                          << "2026-12-10"
                                          << "10-12-2026"
                                          << "2026-12-10";
        // With nothing stored there is nothing to send back, so today is sent while the button
        // still reads "Select Date".
        QTest::newRow("other unit, no date") << "1"
                                             << ""
                                             << "Select Date" << today;
    }
    void editSendsBackTheStoredOrderAndDate()
    {
        QFETCH(QString, khata);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, sent);
        core::AppPreferences::setKhataId(khata);
        // toArray() and toObject() return copies, so a changed header has to be put back into the
        // array, and the array into the reply, or the fake would serve the old date.
        QJsonObject reply = details();
        QJsonArray heads = reply.value("arrData").toArray();
        QJsonObject head = heads.at(0).toObject();
        head["warping_date"] = stored;
        heads[0] = head;
        reply["arrData"] = heads;
        // Drops the details registered by init(), which would serve the unchanged date. The
        // update's reply goes with them and is registered again.
        f->fake().clearScripts();
        f->fake().reply("users", "getWarpingFormulaDetails", reply);
        f->fake().reply("users", "updateWarpingFormula", {{"status", 1}, {"message", "updated"}});
        open(new EditWarpingActivity({"31", testsupport::rights("0"), "101", "WO-101"}));
        // Saving before the answer is in would send a form that is not loaded yet.
        QTRY_COMPARE(form->rowsTable()->count(), 2);
        QCOMPARE(form->findChild<QPushButton *>("warpingDate")->text(), shown);
        d.click("save");
        QVERIFY(f->fake().waitForRequest("updateWarpingFormula"));
        const testsupport::RecordedRequest request = f->fake().last("updateWarpingFormula");
        // The order id comes from the screen's arguments, so it is sent in units 1 and 3 too,
        // where no order field exists.
        QCOMPARE(request.value("warping_order_id"), QString("101"));
        QCOMPARE(request.value("warping_date"), sent);
    }

    // A stored formula that carries its serial number and party by name only can be updated:
    // the edit tests the names, and sends the empty ids back as they came.
    void editTestsTheNamesNotTheIds()
    {
        QJsonObject reply = details();
        QJsonArray heads = reply.value("arrData").toArray();
        QJsonObject head = heads.at(0).toObject();
        // The ids are emptied while the names "S-12" and "Shree Textiles" stay in the reply, so a
        // check on the ids would block this save.
        head["serial_number_id"] = "";
        head["party_id"] = "";
        heads[0] = head;
        reply["arrData"] = heads;
        f->fake().clearScripts();
        f->fake().reply("users", "getWarpingFormulaDetails", reply);
        f->fake().reply("users", "updateWarpingFormula", {{"status", 1}, {"message", "updated"}});
        open(new EditWarpingActivity({"31", testsupport::rights("0"), "101", "WO-101"}));
        QTRY_COMPARE(form->rowsTable()->count(), 2);
        d.click("save");
        QVERIFY(f->fake().waitForRequest("updateWarpingFormula"));
        const testsupport::RecordedRequest request = f->fake().last("updateWarpingFormula");
        // Both ids go out empty; the lot id, left alone in the reply, still arrives as 3.
        QCOMPARE(request.value("serial_number_id"), QString());
        QCOMPARE(request.value("party_id"), QString());
        QCOMPARE(request.value("lot_number_id"), QString("3"));
    }

    // After a failed request the save is open again, by the button, Enter and Ctrl+S alike.
    void failedSaveCanBeRepeated()
    {
        f->fake().clearScripts();
        // A bare server error instead of a JSON answer, so the request fails without a status to
        // read.
        f->fake().script("users", "createWarpingFormula", FakeReply::raw("down", 500));
        open(new CreateWarpingActivity);
        fillExample();
        d.click("save");
        QVERIFY(f->fake().waitForRequest("createWarpingFormula"));
        // The request is recorded before its failure is handled; the end of loading shows that the
        // form has been through the answer.
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        // A screen that the failure put on top is closed first, as keys and clicks have to reach
        // the form again.
        if (f->nav()->top() != form)
            f->nav()->close(f->nav()->top());
        QTRY_COMPARE(f->nav()->top(), form.data());
        d.pressCtrlS();
        // The second argument is the total number of requests, so this waits for a new one and is
        // not satisfied by the first.
        QVERIFY(f->fake().waitForRequest("createWarpingFormula", 2));
        QTRY_VERIFY(f->nav()->top() != form);
        f->nav()->close(f->nav()->top());
        QTRY_COMPARE(f->nav()->top(), form.data());
        d.click("save");
        QVERIFY(f->fake().waitForRequest("createWarpingFormula", 3));
    }

    void editLoadsDeletesOneRowAndUpdates()
    {
        open(new EditWarpingActivity({"31", testsupport::rights("0"), "101", "WO-101"}));
        QVERIFY(f->fake().waitForRequest("getWarpingFormulaDetails"));
        QTRY_COMPARE(form->rowsTable()->count(), 2);
        QCOMPARE(d.shown("denier"), QString("150")); // the last row's denier
        QCOMPARE(form->findChild<QPushButton *>("warpingDate")->text(), QString("10-12-2026"));
        // Added behind the loaded "1", giving "19". This unsaved edit is the witness that the
        // delete below does not reload the form.
        d.type("srno_0", "9");
        // The second row's Delete asks first, then only that row leaves.
        Q_EMIT form->rowsTable()->deleteWanted(1);
        core::ui::ConfirmationDialog *dialog = nullptr;
        // The inner parentheses hold an assignment: each retry looks at the top screen again and
        // keeps it once it is the dialog.
        QTRY_VERIFY((dialog = qobject_cast<core::ui::ConfirmationDialog *>(f->nav()->top())));
        QCOMPARE(dialog->objectName(), QString("DeleteAccountsCustomerDialog"));
        // Nothing may be deleted on the server before the user confirms.
        QCOMPARE(f->fake().count("deleteWarpingFormulaItem"), 0);
        dialog->confirm();
        QVERIFY(f->fake().waitForRequest("deleteWarpingFormulaItem"));
        QCOMPARE(f->fake().last("deleteWarpingFormulaItem").value("warping_formulas_item_id"), QString("202"));
        QTRY_COMPARE(form->rowsTable()->count(), 1);
        // The first row still has its typed text, and the details were asked for once: the row was
        // taken out of the table without loading the formula again.
        QCOMPARE(d.shown("srno_0"), QString("19"));
        QCOMPARE(f->fake().count("getWarpingFormulaDetails"), 1);
        d.click("save");
        QVERIFY(f->fake().waitForRequest("updateWarpingFormula"));
        const testsupport::RecordedRequest sent = f->fake().last("updateWarpingFormula");
        QCOMPARE(sent.keys().size(), 30);
        // The stored serial number is "S-12" with id 7; an update carries the id under
        // serial_number.
        QCOMPARE(sent.value("serial_number"), QString("7"));
        QCOMPARE(sent.value("warping_formula_id"), QString("31"));
        // The item keeps its id 201 together with the edited "19". The deleted row was removed by
        // its own request.
        QVERIFY(sent.value("jsonWeftData").startsWith(R"({"items":[{"id":"201","srno":"19")"));
        QTRY_COMPARE(closedWith, QList<QVariant>{true});
    }

    // A press on a row's figure cell (its denier or weight, which take no focus) leaves the focus
    // in the cell being typed in: the digits typed next go there, and Delete removes no row, on
    // either form (the edit form would ask first; the create form removes at once).
    void pressOnARowsFigureKeepsTheCell_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("figure");
        QTest::newRow("create, denier") << false << "rowDenier_0";
        QTest::newRow("create, weight") << false << "rowWeight_0";
        QTest::newRow("edit, denier") << true << "rowDenier_0";
        QTest::newRow("edit, weight") << true << "rowWeight_0";
    }
    void pressOnARowsFigureKeepsTheCell()
    {
        QFETCH(bool, edit);
        QFETCH(QString, figure);
        if (edit) {
            open(new EditWarpingActivity({"31", testsupport::rights("0"), "101", "WO-101"}));
            QVERIFY(f->fake().waitForRequest("getWarpingFormulaDetails"));
            QTRY_COMPARE(form->rowsTable()->count(), 2);
        } else {
            open(new CreateWarpingActivity);
            d.type("denier", "150");
        }
        const int rows = form->rowsTable()->count();
        auto *meter = form->findChild<QLineEdit *>("meter_0");
        meter->setFocus(Qt::MouseFocusReason);
        // With the caret at the end, the digit typed below lands behind the text and the Delete
        // key finds no character to remove, so the expected text is simply the old one plus "5".
        meter->setCursorPosition(meter->text().size());
        const QString before = meter->text();
        auto *cell = form->findChild<QWidget *>(figure);
        QVERIFY(cell && cell->isVisibleTo(form));
        QTest::mouseClick(cell, Qt::LeftButton, Qt::NoModifier, cell->rect().center());
        // Read from the window, which remembers its focus widget even when the window system has
        // not made it active.
        QCOMPARE(form->window()->focusWidget(), meter);
        // The keys go to whichever widget has the focus, not to the meter by name, so a press that
        // moved the focus would show up as a missing digit.
        QTest::keyClicks(form->window()->focusWidget(), "5");
        QTest::keyClick(form->window()->focusWidget(), Qt::Key_Delete);
        QCoreApplication::processEvents();
        QCOMPARE(meter->text(), before + "5");
        // Covers the create form, which would have dropped the row at once; the dialog and request
        // checks after it cover the edit form.
        QCOMPARE(form->rowsTable()->count(), rows);
        QVERIFY(!qobject_cast<core::ui::ConfirmationDialog *>(f->nav()->top()));
        QCOMPARE(f->fake().count("deleteWarpingFormulaItem"), 0);
    }

    // "Remove Item" takes a stored row off the table only: the update sends it with its loaded
    // values and "isDeleted" "1", and the rows left with their current texts.
    void removeItemThenUpdateSendsTheRowAsDeleted()
    {
        open(new EditWarpingActivity({"31", testsupport::rights("0"), "101", "WO-101"}));
        QTRY_COMPARE(form->rowsTable()->count(), 2);
        // Makes the cell read 5009. The request must still carry the stored 500.
        d.type("meter_1", "9"); // an edit of the row that is then taken off: not sent
        QVERIFY(d.visible("removeItem"));
        d.tap("removeItem");
        QTRY_COMPARE(form->rowsTable()->count(), 1);
        // One row is left, so the button is gone again.
        QVERIFY(!d.visible("removeItem"));
        // Unlike a row's Delete, this makes no request of its own; the removal travels with the
        // update.
        QCOMPARE(f->fake().count("deleteWarpingFormulaItem"), 0);
        d.click("save");
        QVERIFY(f->fake().waitForRequest("updateWarpingFormula"));
        const QJsonArray items =
            QJsonDocument::fromJson(f->fake().last("updateWarpingFormula").value("jsonWeftData").toUtf8())
                .object()
                .value("items")
                .toArray();
        // Two items, though the table shows one row: the removed row follows the kept one.
        QCOMPARE(items.size(), 2);
        const QJsonObject kept = items.at(0).toObject();
        QCOMPARE(kept.value("id").toString(), QString("201"));
        QCOMPARE(kept.value("meter_production").toString(), QString("500"));
        QCOMPARE(kept.value("isDeleted").toString(), QString("0"));
        // QJsonObject keeps its keys sorted, so the expected text is in alphabetical order and
        // says nothing about the order in which the request was written. col1 and col2 are quoted
        // because they are the stored texts.
        QCOMPARE(QJsonDocument(items.at(1).toObject()).toJson(QJsonDocument::Compact),
                 QByteArray(R"({"col1":"20.0","col2":"40.0","denier":"150","ends":"2400","id":"202",)"
                            R"("isDeleted":"1","meter_production":"500","quality":"Silk","srno":"2"})"));
        QTRY_COMPARE(closedWith, QList<QVariant>{true});
    }

    // The details load's answers: status 0 shows the message over an empty table, status 2 ends
    // the session; offline opens the no-internet dialog, and the load is asked for again once the
    // connection is back.
    void loadAnswers_data() { testsupport::saveAnswersTable(); }
    void loadAnswers()
    {
        QFETCH(int, status);
        QFETCH(QString, top);
        // A negative status stands for being offline. The default replies are then left in place,
        // because the load succeeds once the connection returns.
        if (status >= 0) {
            f->fake().clearScripts();
            f->fake().reply("users", "getWarpingFormulaDetails",
                            {{"status", status}, {"message", "Formula not found"}});
        }
        // Set before open(), since the load starts with the screen.
        f->env().setOnline(status >= 0);
        open(new EditWarpingActivity({"31", testsupport::rights("0"), "101", "WO-101"}));
        QVERIFY(f->waitForTop(top));
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        // Offline, the request is held back before it reaches the server, so none is counted.
        QCOMPARE(f->fake().count("getWarpingFormulaDetails"), status >= 0 ? 1 : 0);
        if (status == 2) {
            // The form and the page below it are gone, and Login is the one screen left.
            QCOMPARE(f->routeNames(), QStringList{"placeholder:Login"});
            QVERIFY(!closedWith.contains(QVariant(true))); // removed, not saved
            return;
        }
        if (status == 0) {
            QCOMPARE(f->nav()->findChild<QLabel *>("informationMessage")->text(), QString("Formula not found"));
            f->nav()->close(f->nav()->top());
            QTRY_COMPARE(f->nav()->top(), form.data());
            // A status of 0 is a final answer: closing the message does not ask again, unlike the
            // failed request in failedLoadIsRetried().
            QVERIFY(f->fake().staysAt("getWarpingFormulaDetails", 1));
            QCOMPARE(form->rowsTable()->count(), 0);
            return;
        }
        // The dialog goes by itself and the form is back on top, without a tap.
        f->env().setOnline(true);
        QVERIFY(f->fake().waitForRequest("getWarpingFormulaDetails"));
        QTRY_COMPARE(f->nav()->top(), form.data());
        QTRY_COMPARE(form->rowsTable()->count(), 2);
    }

    // A load that failed is asked for again when the error screen is left.
    void failedLoadIsRetried()
    {
        f->fake().clearScripts();
        // Two answers for the same request, used in order: the first load fails, the second brings
        // the two rows.
        f->fake().script("users", "getWarpingFormulaDetails", FakeReply::raw("down", 500));
        f->fake().script("users", "getWarpingFormulaDetails", FakeReply::json(details()));
        open(new EditWarpingActivity({"31", testsupport::rights("0"), "101", "WO-101"}));
        QVERIFY(f->fake().waitForRequest("getWarpingFormulaDetails"));
        QTRY_VERIFY(f->nav()->top() != form);
        // Leaving the error screen is what triggers the second request; the test does nothing else
        // in between.
        f->nav()->close(f->nav()->top());
        QVERIFY(f->fake().waitForRequest("getWarpingFormulaDetails", 2));
        QTRY_COMPARE(form->rowsTable()->count(), 2);
    }

    void noEditRightNoSave()
    {
        open(new EditWarpingActivity({"31", testsupport::rights("1"), "101", "WO-101"}));
        // Once the formula has loaded it is complete enough to be sent: only the right stops it.
        QVERIFY(f->fake().waitForRequest("getWarpingFormulaDetails"));
        QTRY_COMPARE(form->rowsTable()->count(), 2);
        QCOMPARE(d.shown("srno_1"), QString("2"));
        // Without the right the button is not made at all, rather than hidden or disabled. Keys do
        // not need a button, so they are tried separately below.
        QVERIFY(!form->findChild<QPushButton *>("save"));
        // Enter on the last row's meter is what saves a formula that may be saved.
        d.edit("meter_1")->setFocus();
        // Waits until the cell really has the focus, or Enter would go elsewhere and the test
        // would pass for the wrong reason.
        QTRY_VERIFY(d.edit("meter_1")->hasFocus());
        d.pressEnter();
        d.pressCtrlS();
        QVERIFY(f->fake().staysAt("updateWarpingFormula", 0));
    }

    // "Real (In Hand)" takes what the other number fields take: digits and one point.
    void realTakesNumbersOnly_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // Refused characters are dropped while the rest of the typing is kept; the field is not
        // emptied.
        QTest::newRow("letters") << "4a"
                                 << "4";
        QTest::newRow("second point, and the digit after it") << "4.5.6"
                                                              << "4.5";
        // The sign is dropped, so typing -4 leaves a positive 4.
        QTest::newRow("sign") << "-4"
                              << "4";
    }
    void realTakesNumbersOnly()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        open(new CreateWarpingActivity);
        d.type("total_real", typed);
        QCOMPARE(d.shown("total_real"), kept);
    }

    // The save's answers: status 0 shows the message and keeps the form and its save; status 2
    // ends the session; offline sends nothing and opens the no-internet dialog.
    void saveAnswers_data() { testsupport::saveAnswersTable(); }
    void saveAnswers()
    {
        // The form is handed over as a function, not ready-made, so that checkSaveAnswer() decides
        // when it is opened and filled. The return type is spelled out because form is a QPointer,
        // and the lambda would otherwise return that instead of a plain QWidget pointer.
        testsupport::checkSaveAnswer(
            *f, d, "createWarpingFormula",
            [this]() -> QWidget * {
                open(new CreateWarpingActivity);
                fillExample();
                return form;
            },
            closedWith);
    }
};

// Widgets, focus and key events need a full QApplication, unlike the calculation tests.
QTEST_MAIN(tst_WarpingFormulaScreens)
#include "tst_WarpingFormulaScreens.moc"
