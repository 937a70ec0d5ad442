/*
 * Drives the item and yarn forms with clicks and key presses, then checks the widgets, the form
 * state and the requests caught by a fake service. The fixture is started and stopped around each
 * test and holds the navigator and that service, which the helpers share. Replies are scripted
 * before the dialog or the save that uses them, and pickers are answered either by popping the
 * navigator with a value or by calling the dialog's back functions. Taps act only after the
 * double-tap time, so many steps wait or retry, and a check that nothing happened has to wait
 * first.
 */
#include "support/ScreenFixture.h"

#include "core/app/Durations.h"
#include "core/ui/fields/ScrollingText.h"
#include "core/ui/theme/Theme.h"
#include "items/AddItemDialog.h"
#include "support/Contrast.h"
#include "support/PointerDrag.h"
#include "support/SingleTapCheck.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

using namespace items;
using testsupport::FakeReply;

// The item form through its widgets: rows, choices, weft row delete and the save.
class tst_AddItemDialog : public QObject
{
    Q_OBJECT
    ScreenFixture f;
    // Counts the calls of the callback handed to each dialog; init() sets it back to 0, so a test
    // can expect an exact number, such as 1 after a successful save.
    int reloads = 0;

    // Builds the form and pushes it on the navigator. "Edit" passes item id 70, the id
    // loadTwoStoredRows() answers for; another mode passes an empty id. The last value, 0.12, is
    // the expense per pick behind the Job Charges expected below. The QPointer turns null when the
    // dialog is destroyed, which lets a test see that a save closed it.
    QPointer<AddItemDialog> open(const QString &mode, const QString &kind = QString())
    {
        auto *d = new AddItemDialog([this] { ++reloads; },
                                    {itemKindFromText(kind), QStringLiteral("7"),
                                     mode == "Edit" ? QStringLiteral("70") : QString(), QStringLiteral("0.12")});
        f.nav->push(d);
        return d;
    }

    // Only the id, pick and feeder differ between stored rows, so a check on one of these tells
    // which row it has met. The numbers are sent as texts.
    static QJsonObject storedRow(const QString &id, const QString &pick, const QString &feeder)
    {
        return QJsonObject{{"item_weft_data_id", id}, {"yarn_id", "21"},  {"pick", pick},
                           {"denier", "150"},         {"width", "50"},    {"shortage", "3"},
                           {"rate", "180"},           {"feeder", feeder}, {"yarn_name", "Viscose"}};
    }

    // Scripts the details of item 70 with weft rows 501 (pick 60) and 502 (pick 40). Call it
    // before open("Edit"), so the answer is ready when the form asks for the details.
    void loadTwoStoredRows()
    {
        f.fake->reply(
            "users", "getItemDetails",
            QJsonObject{{"status", 1},
                        {"arrData",
                         QJsonArray{QJsonObject{{"itemId", "70"},
                                                {"item_name", "Georgette"},
                                                {"ends", "4000"},
                                                {"shortageName", "1.05"},
                                                {"shortage", "3"},
                                                {"yarn_name", "Poly"},
                                                {"denier", "75"},
                                                {"yarn_id", "11"},
                                                {"rate", "250"},
                                                {"warping_charges", "5"},
                                                {"item_prefix", "GT"}}}},
                        {"arrDataSet", QJsonArray{storedRow("501", "60", "1"), storedRow("502", "40", "2")}}});
    }

    // A tap on the choice `name` (its box, or its name shown whole); the picker it opens is pushed
    // once the double-tap time has passed.
    void choose(const QString &name)
    {
        // The depth is read before the click, so the wait below sees exactly one more route,
        // whatever the navigator already holds.
        const int depth = f.nav->depth();
        ScreenFixture::click(f.find<QWidget>(name));
        QTRY_COMPARE(f.nav->depth(), depth + 1);
    }

    static void type(QLineEdit *e, const QString &text)
    {
        QVERIFY(e);
        // Selecting everything first makes the first key replace the old text. Real key presses
        // are used rather than setText(), so the field's own input rules run on each character.
        e->selectAll();
        QTest::keyClicks(e, text);
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(f.start(QStringLiteral("3")));
        reloads = 0;
    }
    void cleanup() { f.stop(); }

    // A new row's feeder is the last row's feeder plus one, not the row's index plus one: the
    // first rows give 1, 2, 3, and once the last is changed to 7 the next gets 8.
    void feedersNumberOnFromTheLastRow()
    {
        auto d = open("create");
        QCOMPARE(f.find<QLineEdit>("feeder_0")->text(), QStringLiteral("1"));
        // With a single row there is nothing to remove, so the button is hidden; it is seen again
        // below, once there are four rows.
        QVERIFY(!f.find<QPushButton>("removeLast")->isVisibleTo(d));
        // A quick double tap adds no row; two taps apart add two.
        ScreenFixture::click(f.find<QPushButton>("addMore"));
        ScreenFixture::click(f.find<QPushButton>("addMore"));
        // Without this wait the check below would pass too early, since even a single tap adds its
        // row only after the double-tap time.
        testsupport::waitPastDoubleTap();
        QVERIFY(!f.find<QLineEdit>("feeder_1"));
        ScreenFixture::click(f.find<QPushButton>("addMore"));
        // Waiting for the row here also keeps the next click from joining this one as a double
        // tap.
        QTRY_VERIFY(f.find<QLineEdit>("feeder_1"));
        ScreenFixture::click(f.find<QPushButton>("addMore"));
        QTRY_VERIFY(f.find<QLineEdit>("feeder_2"));
        QCOMPARE(f.find<QLineEdit>("feeder_1")->text(), QStringLiteral("2"));
        QCOMPARE(f.find<QLineEdit>("feeder_2")->text(), QStringLiteral("3"));
        // A feeder typed by hand carries the numbering on from it.
        type(f.find<QLineEdit>("feeder_2"), "7");
        ScreenFixture::click(f.find<QPushButton>("addMore"));
        QTRY_VERIFY(f.find<QLineEdit>("feeder_3"));
        QCOMPARE(f.find<QLineEdit>("feeder_3")->text(), QStringLiteral("8"));
        QVERIFY(f.find<QPushButton>("removeLast")->isVisibleTo(d));
        ScreenFixture::click(f.find<QPushButton>("removeLast"));
        // The rows feeder_0 to feeder_3 were four; one removal leaves three.
        QCOMPARE(d->state().weftRows.size(), 3);
    }

    // The total pick, and with it Job Charges and Final DCV, follow Remove Last at once; an added
    // empty row changes neither.
    void removeLastTakesItsPickOutOfTheCharges()
    {
        auto d = open("create");
        // With a cut of 1, Final DCV comes to the same amount as Job Charges, so one sum checks
        // both labels; they differ only in their decimals, two against eight.
        type(f.find<QLineEdit>("cut"), "1");
        type(f.find<QLineEdit>("pick_0"), "60");
        ScreenFixture::click(f.find<QPushButton>("addMore"));
        QTRY_VERIFY(f.find<QLineEdit>("pick_1"));
        type(f.find<QLineEdit>("pick_1"), "40");
        QCOMPARE(f.find<QLabel>("jobCharges")->text(), QStringLiteral("12.00")); // 100 x 0.12
        QCOMPARE(f.find<QLabel>("finalDcv")->text(), QStringLiteral("12.00000000"));
        // The last click on this button was moments ago; without the wait the two could count as
        // one double tap and add no row.
        testsupport::waitPastDoubleTap();
        ScreenFixture::click(f.find<QPushButton>("addMore"));
        QTRY_VERIFY(f.find<QLineEdit>("pick_2"));
        QCOMPARE(f.find<QLabel>("jobCharges")->text(), QStringLiteral("12.00"));
        testsupport::waitPastDoubleTap();
        // Takes away the empty third row first. The second removal takes the row with pick 40,
        // which leaves pick 60 alone in the total.
        ScreenFixture::click(f.find<QPushButton>("removeLast"));
        QTRY_COMPARE(d->state().weftRows.size(), 2);
        testsupport::waitPastDoubleTap();
        ScreenFixture::click(f.find<QPushButton>("removeLast"));
        QTRY_COMPARE(d->state().weftRows.size(), 1);
        QCOMPARE(f.find<QLabel>("jobCharges")->text(), QStringLiteral("7.20")); // 60 x 0.12
        QCOMPARE(f.find<QLabel>("finalDcv")->text(), QStringLiteral("7.20000000"));
    }

    // The weft headings are as tall as their texts need ("Warp\nWeight" on two lines), however
    // few rows the table holds: the table takes no room that a heading would have to fill.
    void weftHeadingsKeepTheirHeight_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("one row") << 1;
        QTest::newRow("three rows") << 3;
    }
    void weftHeadingsKeepTheirHeight()
    {
        QFETCH(int, rows);
        auto d = open("create");
        // Starts at 1 because the form opens with one row; for three rows it clicks twice and
        // waits for pick_1, then pick_2.
        for (int i = 1; i < rows; ++i) {
            testsupport::waitPastDoubleTap();
            ScreenFixture::click(f.find<QPushButton>("addMore"));
            QTRY_VERIFY(f.find<QLineEdit>(QStringLiteral("pick_%1").arg(i)));
        }
        QLabel *weight = nullptr;
        // The heading is looked up by its text, so the test doesn't depend on the column's place.
        // The name prefix keeps out a label elsewhere on the form that has the same text.
        for (QLabel *h : d->findChildren<QLabel *>()) {
            if (h->objectName().startsWith(QLatin1String("weftHeading_")) && h->text() == QLatin1String("Warp\nWeight"))
                weight = h;
        }
        QVERIFY(weight);
        QTRY_VERIFY(weight->isVisible());
        // The height settles with the layout, after the label is shown, so the comparison is
        // retried. A table squeezed by too few rows would leave it below the size hint.
        QTRY_COMPARE(weight->height(), weight->sizeHint().height());
        // The first heading is as tall as the two-line one: the headings share one height.
        QCOMPARE(f.find<QLabel>("weftHeading_0")->height(), weight->height());
    }

    // Rows put into the weft table while the form shows (Add More, a stored item's rows arriving)
    // stand whole inside it: the table grows with them, so every row's cells can be seen and
    // typed in.
    void weftRowsStayInView_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("addMore");
        // The number of rows expected at the end, including the one Add More puts in.
        QTest::addColumn<int>("rows");
        QTest::newRow("new item, Add More") << "create" << true << 2;
        QTest::newRow("stored item, details arrive") << "Edit" << false << 2;
        QTest::newRow("stored item, Add More") << "Edit" << true << 3;
    }
    void weftRowsStayInView()
    {
        QFETCH(QString, mode);
        QFETCH(bool, addMore);
        QFETCH(int, rows);
        // The reply has to be scripted before the form opens, because the form asks for the
        // details by itself.
        if (mode == QLatin1String("Edit"))
            loadTwoStoredRows();
        auto d = open(mode);
        // Waits for the last row that stands before Add More. For a stored item with Add More,
        // rows is 3: pick_1 is awaited here, and pick_2 after the click. Without Add More, rows is
        // 2 and pick_1 is already the last.
        QTRY_VERIFY(f.find<QLineEdit>(QStringLiteral("pick_%1").arg(addMore ? rows - 2 : rows - 1)));
        if (addMore) {
            ScreenFixture::click(f.find<QPushButton>("addMore"));
            QTRY_VERIFY(f.find<QLineEdit>(QStringLiteral("pick_%1").arg(rows - 1)));
        }
        auto *table = f.find<QScrollArea>("weftTable");
        QVERIFY(table);
        // True when the row's pick cell lies wholly between the top and bottom of the table's
        // viewport. The cell is mapped to viewport coordinates, so a row that is scrolled or cut
        // off fails. The width is not looked at. The cell is found anew on each call, because rows
        // can be rebuilt while the check is retried.
        const auto inView = [&](int row) {
            auto *pick = f.find<QLineEdit>(QStringLiteral("pick_%1").arg(row));
            if (!pick || !pick->isVisible())
                return false;
            const QRect shown(pick->mapTo(table->viewport(), QPoint(0, 0)), pick->size());
            return table->viewport()->rect().top() <= shown.top() &&
                shown.bottom() <= table->viewport()->rect().bottom();
        };
        for (int row = 0; row < rows; ++row)
            QTRY_VERIFY2(inView(row),
                         qPrintable(QStringLiteral("row %1, table %2 px high").arg(row).arg(table->height())));
        QCOMPARE(d->state().weftRows.size(), rows);
    }

    // Both answers carry row 0, so the row cannot tell warp from weft: the chooser opened last
    // decides where the yarn goes. The warp choice comes second, to show that it doesn't overwrite
    // weft row 0.
    void warpYarnChoiceLeavesTheWeftRows()
    {
        auto d = open("create");
        choose("weftYarn_0Shown");
        // Closes the picker without a value; the answer is then given by the direct call below,
        // the other way a picker reports back.
        f.nav->pop();
        d->backToSetYarnName({"Viscose", "21", "180", "150", "L1", "Lot"}, 0);
        choose("warpYarn");
        f.nav->pop();
        d->backToSetYarnName({"Poly", "11", "250", "75", "L2", "Lot"}, 0);
        const WeftRow &row = d->state().weftRows.at(0);
        QCOMPARE(row.yarnId, QStringLiteral("21"));
        QCOMPARE(row.rate, QStringLiteral("180"));
        QCOMPARE(row.denier, QStringLiteral("150"));
        QCOMPARE(d->state().warpYarnId, QStringLiteral("11"));
        // The state is set at once, but the row's widgets may follow later, so the cell is read
        // with a retry.
        QTRY_COMPARE(f.find<QLineEdit>("weftRate_0")->text(), QStringLiteral("180"));
        QCOMPARE(f.find<QLabel>("warpRate")->text(), QStringLiteral("250"));
    }

    // The warp's rate and a weft row's yarn stand whole on their line, scrolling sideways where
    // they are too long: a drag along the yarn brings its end into view and opens no picker. The
    // row's yarn has no clear icon, and keeps its arrow once chosen.
    void longValuesStandWhole()
    {
        auto d = open("create");
        // A rate of 120 digits, longer than its box can show, so the label has to scroll.
        const QString rate = QStringLiteral("1234567890").repeated(12);
        const QString yarn = QStringLiteral("Viscose filament yarn, bright, of the second lot from the north mill");
        QVERIFY(f.find<QWidget>("weftYarn_0Arrow")->isVisibleTo(d));
        choose("warpYarn");
        // Closing the picker with a map is the answer itself; no call to the dialog is needed.
        f.nav->pop(
            QVariantMap{{"yarnName", "Poly"}, {"yarnId", "11"}, {"avgRate", rate}, {"denier", "75"}, {"row", 0}});
        choose("weftYarn_0Shown");
        f.nav->pop(
            QVariantMap{{"yarnName", yarn}, {"yarnId", "21"}, {"avgRate", "180"}, {"denier", "150"}, {"row", 0}});
        QTRY_COMPARE(d->state().weftRows.at(0).yarnId, QStringLiteral("21"));
        for (const auto &[name, whole] : {std::pair{"warpRate", rate}, std::pair{"weftYarn_0Shown", yarn}}) {
            // The cast fails for a plain label, so the test also holds the form to the scrolling
            // kind for both values.
            auto *shown = qobject_cast<core::ui::ScrollingText *>(f.find<QLabel>(QString::fromLatin1(name)));
            QVERIFY2(shown, name);
            QTRY_VERIFY(shown->isVisible());
            QCOMPARE(shown->text(), whole);
            // maxOffset() above 0 means the text is wider than its box; otherwise the drag below
            // would have nothing to move.
            QVERIFY2(shown->maxOffset() > 0, name);
        }
        auto *yarnShown = f.find<core::ui::ScrollingText>("weftYarn_0Shown");
        const int depth = f.nav->depth();
        testsupport::waitPastDoubleTap();
        const QPoint middle = yarnShown->mapTo(yarnShown->window(), yarnShown->rect().center());
        // Dragging 60 pixels to the left brings the later part of the yarn's name into view, so
        // the offset has to rise above 0.
        testsupport::dragInWindow(yarnShown->window(), middle, QPoint(-60, 0), 6);
        QVERIFY2(yarnShown->offset() > 0, qPrintable(QString::number(yarnShown->offset())));
        // A tap opens its picker only after the double-tap time. Comparing the depth before that
        // would pass even if the drag had been taken for a tap.
        testsupport::waitPastDoubleTap();
        QCOMPARE(f.nav->depth(), depth);

        // A chosen weft yarn can be replaced but not cleared here, unlike the warp yarn, whose
        // arrow gives way to a clear icon.
        QVERIFY(!f.find<QWidget>("weftYarn_0Clear")->isVisibleTo(d));
        QVERIFY(f.find<QWidget>("weftYarn_0Arrow")->isVisibleTo(d));
    }

    // A box that shows its placeholder draws it in the hint's grey, and the value chosen into it in
    // the window's text colour, as the picture of the form shows them: the warp's Denier and Rate,
    // and a weft row's yarn.
    void placeholdersAreDrawnGreyed()
    {
        auto d = open("create");
        const QStringList boxes{QStringLiteral("warpDenier"), QStringLiteral("warpRate"),
                                QStringLiteral("weftYarn_0Shown")};
        const QColor ink = core::ui::colour(core::ui::Colour::Ink);
        const QColor onDark = core::ui::colour(core::ui::Colour::OnDark);
        // Reads the colours from the label as it is drawn, within its contents rectangle, so a
        // style that overrides the palette is noticed. The label is found anew each time, since a
        // choice rebuilds the weft rows.
        const auto drawn = [&](const QString &name) {
            auto *label = f.find<QLabel>(name);
            return testsupport::drawnText(testsupport::drawnPicture(label), label->contentsRect());
        };
        QTRY_VERIFY(f.find<QLabel>("warpDenier")->isVisible());
        QApplication::processEvents();
        for (const QString &name : boxes) {
            const testsupport::DrawnText hint = drawn(name);
            QVERIFY2(hint.found, qPrintable(name));
            QVERIFY2(testsupport::drawnGreyed(hint, ink, onDark),
                     qPrintable(QStringLiteral("%1 draws its placeholder \"%2\" in %3 on %4")
                                    .arg(name, f.find<QLabel>(name)->text(), hint.text.name(), hint.ground.name())));
            // Greyed must still be readable: the hint needs a contrast of at least 3.0 against its
            // own ground.
            QVERIFY2(hint.contrast() >= 3.0, qPrintable(name));
        }
        choose("warpYarn");
        f.nav->pop(
            QVariantMap{{"yarnName", "Poly"}, {"yarnId", "11"}, {"avgRate", "250"}, {"denier", "75"}, {"row", 0}});
        // Keeps the tap that opens the weft picker apart from the one that opened the warp's.
        testsupport::waitPastDoubleTap();
        choose("weftYarn_0Shown");
        f.nav->pop(
            QVariantMap{{"yarnName", "Viscose"}, {"yarnId", "21"}, {"avgRate", "180"}, {"denier", "150"}, {"row", 0}});
        QTRY_COMPARE(d->state().weftRows.at(0).yarnId, QStringLiteral("21"));
        // The weft rows are built again with the choice: the row's new cell, once it shows.
        QTRY_COMPARE(f.find<QLabel>("weftYarn_0Shown")->text(), QStringLiteral("Viscose"));
        QTRY_VERIFY(f.find<QLabel>("weftYarn_0Shown")->isVisible());
        // The loop below draws each label once without retrying, so the new cell must already have
        // visible text here.
        QTRY_VERIFY(drawn(QStringLiteral("weftYarn_0Shown")).found);
        // The same boxes again: each must now draw a text, and that text must no longer be in the
        // hint's grey.
        for (const QString &name : boxes) {
            const testsupport::DrawnText value = drawn(name);
            QVERIFY2(value.found && !testsupport::drawnGreyed(value, ink, onDark),
                     qPrintable(QStringLiteral("%1 draws its value in %2 on %3")
                                    .arg(name, value.text.name(), value.ground.name())));
        }
    }

    void clearingAChooserClearsTheIdSent()
    {
        // Status 1 accepts the save, which closes the form and calls the reload callback; both are
        // checked at the end.
        f.fake->reply("users", "saveItem", QJsonObject{{"status", 1}});
        auto d = open("create");
        // Fills what the save asks for, so that it goes out even with no warp yarn chosen.
        type(f.find<QLineEdit>("itemName"), "Georgette");
        type(f.find<QLineEdit>("ends"), "4000");
        type(f.find<QLineEdit>("warpingCharges"), "5");
        type(f.find<QLineEdit>("prefix"), "GT");
        type(f.find<QLineEdit>("cut"), "6");
        type(f.find<QLineEdit>("pick_0"), "60");
        type(f.find<QLineEdit>("width_0"), "50");
        // A shortage has a shown value, 1.05, and an id, 3; the request carries the id.
        d->backToDailyCosting("1.05", "3");
        choose("warpYarn");
        f.nav->pop();
        d->backToSetYarnName({"Poly", "11", "250", "75", "", ""}, 0);
        QTRY_VERIFY(f.find<QWidget>("warpYarnClear")->isVisibleTo(d));
        // The clear icon is there only while a yarn is chosen. Once it is used the box is empty
        // and the arrow is back.
        ScreenFixture::click(f.find<QWidget>("warpYarnClear"));
        QTRY_VERIFY(f.find<QLineEdit>("warpYarn")->text().isEmpty());
        QVERIFY(f.find<QWidget>("warpYarnArrow")->isVisibleTo(d));
        ScreenFixture::click(f.find<QPushButton>("save"));
        QVERIFY(f.fake->waitForRequest("saveItem"));
        const auto r = f.fake->last("saveItem");
        // Clearing must empty the id and the rate that came with the yarn, not just the text in
        // the box. If only the text went, 11 and 250 would still be sent.
        QCOMPARE(r.value("yarn_id"), QString());
        QCOMPARE(r.value("rate"), QString());
        // The other inputs are untouched by the clearing.
        QCOMPARE(r.value("shortage"), QStringLiteral("3"));
        QCOMPARE(r.value("cut"), QStringLiteral("6"));
        // The dialog is destroyed after the reply is read, so this wait comes before the reload
        // count is compared.
        QTRY_VERIFY(!d);
        QCOMPARE(reloads, 1);
    }

    // The back arrow, the save button, a clear icon and an error icon take single taps only: a
    // double tap closes, saves, clears and toggles nothing.
    void doubleTapDoesNothing_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("back") << "back";
        QTest::newRow("save") << "save";
        QTest::newRow("clear icon") << "warpYarnClear";
        QTest::newRow("error icon") << "endsErrorIcon";
    }
    void doubleTapDoesNothing()
    {
        QFETCH(QString, control);
        // A plain page under the form leaves a route on the navigator when the form closes, so
        // closing shows as a fall in depth.
        f.nav->push(new QWidget);
        auto d = open("create");
        const int routes = f.nav->depth();
        // Counts how often the control has acted. This first version suits the back arrow: it
        // gives the routes closed since the start, 0 until a tap works. The other controls put in
        // their own measure.
        std::function<int()> acted = [this, routes] { return routes - f.nav->depth(); };
        if (control == QLatin1String("save")) {
            // A save with the weft rows empty marks them: the mark tells that the save ran.
            type(f.find<QLineEdit>("itemName"), "Georgette");
            acted = [this, d] { return f.find<QLabel>("weftError")->isVisibleTo(d) ? 1 : 0; };
        } else if (control == QLatin1String("warpYarnClear")) {
            // A yarn is needed first, as the clear icon shows only with a value. The act is then
            // seen as an empty box.
            d->backToSetYarnName({"Poly", "11", "250", "75", "", ""}, 0);
            QTRY_VERIFY(f.find<QWidget>("warpYarnClear")->isVisibleTo(d));
            acted = [this] { return f.find<QLineEdit>("warpYarn")->text().isEmpty() ? 1 : 0; };
        } else if (control == QLatin1String("endsErrorIcon")) {
            // Saving with ENDS empty brings up the icon and its text. A tap on the icon toggles
            // that text, so the changes of its visibility are counted; comparing only the end
            // state would miss a double tap that hid it and showed it again.
            d->saveItem();
            QTRY_VERIFY(f.find<QWidget>("endsErrorIcon")->isVisibleTo(d));
            QVERIFY(f.find<QLabel>("endsError")->isVisibleTo(d));
            acted = testsupport::visibilityChanges(f.find<QWidget>("endsError"));
        }
        testsupport::singleTapsOnly(f.find<QWidget>(control), acted);
    }

    void missingWeftValuesStopTheSave()
    {
        auto d = open("create");
        type(f.find<QLineEdit>("itemName"), "Georgette");
        // One press marks every missing part at once: the weft error and the ENDS error both show,
        // and no request is sent.
        ScreenFixture::click(f.find<QPushButton>("save"));
        QTRY_VERIFY(f.find<QLabel>("weftError")->isVisibleTo(d));
        QCOMPARE(f.fake->count("saveItem"), 0);
        QVERIFY(f.find<QWidget>("endsErrorIcon")->isVisibleTo(d));
        QCOMPARE(f.find<QLabel>("endsError")->text(), QStringLiteral("Enter valid ENDS"));
        // Typing in a weft cell takes the weft error away immediately, though the row's other
        // cells are still empty; the next save would judge them again.
        type(f.find<QLineEdit>("pick_0"), "6");
        QVERIFY(!f.find<QLabel>("weftError")->isVisibleTo(d));
    }

    void weftRowDelete_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("rowsAfter");
        // The service would agree here too, so a request sent in spite of the cancel would remove
        // the row and fail the test.
        QTest::newRow("cancelled") << false << 1 << 2;
        QTest::newRow("service agrees") << true << 1 << 1;
        QTest::newRow("service refuses") << true << 0 << 2;
    }
    void weftRowDelete()
    {
        QFETCH(bool, confirm);
        QFETCH(int, status);
        QFETCH(int, rowsAfter);
        loadTwoStoredRows();
        f.fake->reply("users", "deleteItemWeftData", QJsonObject{{"status", status}, {"message", "Not allowed"}});
        auto d = open("Edit");
        // Both stored rows are on the form once the second delete icon exists; only then are the
        // edits typed, so the details can't overwrite them.
        QTRY_VERIFY(f.find<QWidget>("deleteRow_1"));
        QCOMPARE(f.find<QLineEdit>("itemName")->text(), QStringLiteral("Georgette"));
        // Edits the user made before the delete.
        type(f.find<QLineEdit>("itemName"), "Georgette 60");
        // The edit goes into the second row while the first is deleted, to show that a row keeps
        // its input when it moves up.
        type(f.find<QLineEdit>("width_1"), "48");
        ScreenFixture::click(f.find<QWidget>("deleteRow_0"));
        ScreenFixture::click(f.find<QPushButton>(confirm ? "confirmButton" : "cancelButton"));
        if (confirm) {
            QVERIFY(f.fake->waitForRequest("deleteItemWeftData"));
            const auto r = f.fake->last("deleteItemWeftData");
            // The whole list is compared, so a missing field, an extra one or a changed order
            // fails.
            QCOMPARE(r.keys(),
                     (QStringList{"option", "deviceType", "deviceId", "userId", "sessionToken", "appVersion",
                                  "company_id", "item_weft_data_id", "itemId", "unit_id"}));
            // The service is given the stored row's id, 501, not its place in the table.
            QCOMPARE(r.value("item_weft_data_id"), QStringLiteral("501"));
            QCOMPARE(r.value("itemId"), QStringLiteral("70"));
            QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading()); // the reply has been read
        } else {
            // Nothing can be awaited after a cancel, so the request count is watched for a short
            // time and must stay 0.
            QVERIFY(f.fake->staysAt("deleteItemWeftData", 0, 100));
        }
        QCOMPARE(d->state().weftRows.size(), rowsAfter);
        QCOMPARE(d->state().itemName, QStringLiteral("Georgette 60"));
        // The edited row is the last one either way: index 0 once the first row is gone, index 1
        // when both remain. Its stored id, 502, shows that the right row was kept.
        const WeftRow &edited = d->state().weftRows.at(rowsAfter - 1);
        QCOMPARE(edited.savedId(), QStringLiteral("502"));
        QCOMPARE(edited.width, QStringLiteral("48"));
        // The details were fetched once, at opening. Fetching them again after the delete would
        // replace the user's edits with the stored values.
        QCOMPARE(f.fake->count("getItemDetails"), 1);
        if (rowsAfter == 2)
            QCOMPARE(d->state().weftRows.at(0).pick, QStringLiteral("60")); // nothing emptied
    }

    void oneSavePerAction()
    {
        loadTwoStoredRows();
        // The answer is held back for 200 ms, so the attempts below meet a save that is still
        // running, and it then refuses.
        f.fake->script("users", "editItem",
                       FakeReply::json(QJsonObject{{"status", 0}, {"message", "Busy"}}).after(200));
        auto d = open("Edit");
        // The details have to arrive before anything is typed, or they could overwrite the input.
        QTRY_COMPARE(f.find<QLineEdit>("ends")->text(), QStringLiteral("4000"));
        type(f.find<QLineEdit>("cut"), "2");
        auto *name = f.find<QLineEdit>("itemName");
        name->setFocus();
        // Return, the button and Ctrl+S each start a save. Fired one after the other, they must
        // make a single request.
        QTest::keyClick(name, Qt::Key_Return);
        ScreenFixture::click(f.find<QPushButton>("save"));
        ScreenFixture::ctrl(Qt::Key_S, name);
        QVERIFY(f.fake->waitForRequest("editItem"));
        testsupport::waitPastDoubleTap();
        // The watch is longer than the 200 ms delay, so it also covers the moment the refusal
        // arrives; a save queued behind the first would show here.
        QVERIFY(f.fake->staysAt("editItem", 1, 300));
        QCOMPARE(f.fake->last("editItem").value("itemId"), QStringLiteral("70"));
        // Refused: the form keeps its inputs and saves again.
        QVERIFY(d);
        QCOMPARE(d->state().cut, QStringLiteral("2"));
        // The button is usable again only after the refusal has been handled, so this is retried.
        QTRY_VERIFY(f.find<QPushButton>("save")->isEnabled());
    }

    // A number that ends with a point is unfinished, so the field holds the focus: "12." keeps it,
    // while "12" and an empty field let it go.
    void endsKeepsTheFocusWhileItEndsWithAPoint_data()
    {
        QTest::addColumn<QString>("ends");
        QTest::addColumn<bool>("kept");
        QTest::newRow("trailing point") << "12." << true;
        QTest::newRow("whole number") << "12" << false;
        QTest::newRow("empty") << "" << false;
    }
    void endsKeepsTheFocusWhileItEndsWithAPoint()
    {
        QFETCH(QString, ends);
        QFETCH(bool, kept);
        open("create");
        auto *endsEdit = f.find<QLineEdit>("ends");
        endsEdit->setFocus();
        QTRY_VERIFY(endsEdit->hasFocus());
        if (!ends.isEmpty())
            QTest::keyClicks(endsEdit, ends);
        auto *name = f.find<QLineEdit>("itemName");
        // A real click on another field, since that is how a user would leave; calling setFocus()
        // would pass over the mouse handling.
        QTest::mouseClick(name, Qt::LeftButton, {}, name->rect().center());
        if (kept)
            QTest::qWait(20); // the focus must NOT move: there is nothing to wait on but the time
        // Just one of the two fields has the focus, so the name field's focus is the opposite of
        // kept.
        QTRY_COMPARE(name->hasFocus(), !kept);
        QCOMPARE(endsEdit->hasFocus(), kept);
    }

    void cutRule_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("digits") << "12"
                                << "12";
        QTest::newRow("two decimals") << "1.25"
                                      << "1.25";
        QTest::newRow("third decimal refused") << "1.253"
                                               << "1.25";
        QTest::newRow("leading point gets a zero") << ".5"
                                                   << "0.5";
        // Dropping only the second point would give 1.23, which has two decimals and would be
        // allowed. The digit after the refused point must go too, so that a mistyped number
        // doesn't turn into another valid one.
        QTest::newRow("second point refused, and the digit after it") << "1.2.3"
                                                                      << "1.2";
        QTest::newRow("letters refused") << "1a2"
                                         << "12";
        QTest::newRow("at most ten characters") << "12345678901"
                                                << "1234567890";
    }
    void cutRule()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        open("create");
        auto *cut = f.find<QLineEdit>("cut");
        cut->setFocus();
        QTest::keyClicks(cut, typed);
        QCOMPARE(cut->text(), shown);
        // The cursor stays at the end even when the field changes the text itself: after ".5"
        // becomes "0.5" it stands at 3, so typing carries on in the right place.
        QCOMPARE(cut->cursorPosition(), int(shown.size()));
    }

    void prefixIsWrittenInCapitals()
    {
        open("create");
        auto *prefix = f.find<QLineEdit>("prefix");
        // Small letters turn into capitals as they are typed, while the digit stays as it is.
        type(prefix, "gt1x");
        QCOMPARE(prefix->text(), QStringLiteral("GT1X"));
        QTest::keyClicks(prefix, "ab"); // at most 5 characters
        QCOMPARE(prefix->text(), QStringLiteral("GT1XA"));
    }

    void enterInAWeftCellMovesTheFocus_data()
    {
        QTest::addColumn<QString>("cell");
        // The form has two rows. Enter in pick_0 goes on to the denier of the next row, in
        // feeder_1 to the denier of its own row, and in width_0 to the shortage of the next row.
        // From a denier or rate cell the focus just leaves.
        QTest::addColumn<QString>("focused"); // empty: no weft cell keeps the focus
        QTest::newRow("pick") << "pick_0"
                              << "weftDenier_1";
        QTest::newRow("feeder") << "feeder_1"
                                << "weftDenier_1";
        QTest::newRow("width") << "width_0"
                               << "weftShortage_1";
        QTest::newRow("denier") << "weftDenier_0"
                                << "";
        QTest::newRow("rate") << "weftRate_1"
                              << "";
    }
    void enterInAWeftCellMovesTheFocus()
    {
        QFETCH(QString, cell);
        QFETCH(QString, focused);
        f.fake->reply("users", "saveItem", QJsonObject{{"status", 1}});
        auto d = open("create");
        // The targets lie in row 1, so a second row is needed first.
        ScreenFixture::click(f.find<QPushButton>("addMore"));
        QTRY_VERIFY(f.find<QLineEdit>("pick_1"));
        auto *from = f.find<QLineEdit>(cell);
        QTRY_VERIFY(from->isVisible());
        from->setFocus();
        QTRY_VERIFY(from->hasFocus());
        QTest::keyClick(from, Qt::Key_Return);
        if (focused.isEmpty())
            QTRY_VERIFY(!from->hasFocus());
        else
            QTRY_VERIFY(f.find<QWidget>(focused)->hasFocus());
        // Enter in a cell moves on; it does not save the form.
        QCOMPARE(f.fake->count("saveItem"), 0);
        // With an empty form a save would stop before sending, so the request count alone proves
        // little. The name's error staying hidden shows that the save's checks did not run either.
        QVERIFY(!f.find<QLabel>("itemNameError")->isVisibleTo(d));
    }

    void pickersOfOtherAreasAnswerByTheirCloseValue()
    {
        auto d = open("create");
        choose("weftYarn_0Shown");
        // The map names the yarn and its row but not warp or weft; the chooser opened before it
        // decides that. The weft answer must leave the warp empty, and the later warp answer must
        // leave the weft yarn at 21.
        f.nav->pop(QVariantMap{{"yarnName", "Viscose"},
                               {"yarnId", "21"},
                               {"avgRate", "180"},
                               {"denier", "150"},
                               {"lotNumber", "L1"},
                               {"lotName", "Lot"},
                               {"row", 0}});
        QTRY_COMPARE(d->state().weftRows.at(0).yarnId, QStringLiteral("21"));
        QCOMPARE(d->state().warpYarnId, QString());
        choose("warpYarn");
        f.nav->pop(
            QVariantMap{{"yarnName", "Poly"}, {"yarnId", "11"}, {"avgRate", "250"}, {"denier", "75"}, {"row", 0}});
        QTRY_COMPARE(d->state().warpYarnId, QStringLiteral("11"));
        QCOMPARE(d->state().weftRows.at(0).yarnId, QStringLiteral("21"));
        // Closed without a choice: nothing changes.
        choose("warpYarn");
        f.nav->pop();
        // Only the form is left on the navigator, so the picker's closing has been handled before
        // the old choice is checked.
        QTRY_COMPARE(f.nav->depth(), 1);
        QCOMPARE(d->state().warpYarnId, QStringLiteral("11"));
    }

    void colourAndShadePickersAnswerByTheirCloseValue()
    {
        // The yarn kind is shown as a popup rather than a page; its choosers still push their
        // pickers on the same navigator.
        auto *d = new AddItemDialog([this] { ++reloads; }, {.kind = ItemKind::Yarn, .moduleId = "19"});
        f.nav->pushPopup(d, {});
        choose("colour");
        f.nav->pop(QVariantMap{{"name", "Red"}, {"id", "4"}, {"row", 0}});
        QTRY_COMPARE(d->state().colourId, QStringLiteral("4"));
        QCOMPARE(f.find<QLineEdit>("colour")->text(), QStringLiteral("Red"));
        choose("shade");
        // Colour and shade answers have the same keys, so only the chooser that was opened tells
        // them apart; the colour must stay 4 when the shade arrives.
        f.nav->pop(QVariantMap{{"name", "S-12"}, {"id", "8"}, {"row", 0}});
        QTRY_COMPARE(d->state().shadeId, QStringLiteral("8"));
        QCOMPARE(d->state().colourId, QStringLiteral("4"));
    }

    void yarnFormByKhata_data()
    {
        QTest::addColumn<QString>("khata");
        QTest::addColumn<bool>("extra");
        QTest::newRow("khata 3") << "3" << true;
        QTest::newRow("other") << "1" << false;
    }
    void yarnFormByKhata()
    {
        QFETCH(QString, khata);
        QFETCH(bool, extra);
        // Set before the dialog is made, so that the form is built for this khata.
        core::AppPreferences::setKhataId(khata);
        f.fake->reply("users", "saveItem", QJsonObject{{"status", 1}});
        auto *d = new AddItemDialog([this] { ++reloads; }, {.kind = ItemKind::Yarn, .moduleId = "19"});
        QVERIFY(d->isYarnCard());
        f.nav->pushPopup(d, {});
        QCOMPARE(f.find<QLabel>("title")->text(), QStringLiteral("Add Yarn Name"));
        // The extra fields are absent from the form with the other khata, not merely hidden, so
        // the test looks for the widgets themselves.
        QCOMPARE(f.find<QWidget>("colour") != nullptr, extra);
        QCOMPARE(f.find<QWidget>("actualDenier") != nullptr, extra);
        type(f.find<QLineEdit>("itemName"), "Poly 75");
        // Three digits, but the value is zero: the field accepts the typing and the save refuses
        // it.
        type(f.find<QLineEdit>("denier"), "000");
        ScreenFixture::click(f.find<QPushButton>("save"));
        QTRY_COMPARE(f.find<QLabel>("denierError")->text(), QStringLiteral("Enter valid denier"));
        QVERIFY(f.fake->staysAt("saveItem", 0));
        type(f.find<QLineEdit>("denier"), "75");
        ScreenFixture::click(f.find<QPushButton>("save"));
        QVERIFY(f.fake->waitForRequest("saveItem"));
        QCOMPARE(f.fake->last("saveItem").value("item_belongs_to"), QStringLiteral("2"));
        // A yarn has no weft rows, so jsonData goes out empty. The module id is the one given to
        // the dialog.
        QCOMPARE(f.fake->last("saveItem").value("jsonData"), QString());
        QCOMPARE(f.fake->last("saveItem").value("module_id"), QStringLiteral("19"));
    }

    // The yarn's deniers are figures, under the item form's number rule: digits, one point, two
    // decimals, ten characters; what is shown is what is sent.
    void yarnDeniersTakeFigures_data()
    {
        QTest::addColumn<QString>("field");
        // The name in the request, which differs from the widget's: actualDenier is sent as
        // actual_denier.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("second point, the digit after it and letters") << "denier"
                                                                      << "denier"
                                                                      << "150.5.5a"
                                                                      << "150.5";
        // The extra decimal is refused, not rounded: rounding 75.125 would show 75.13.
        QTest::newRow("third decimal") << "denier"
                                       << "denier"
                                       << "75.125"
                                       << "75.12";
        QTest::newRow("eleventh character") << "denier"
                                            << "denier"
                                            << "12345678901"
                                            << "1234567890";
        QTest::newRow("actual: letters") << "actualDenier"
                                         << "actual_denier"
                                         << "7x5.5"
                                         << "75.5";
        QTest::newRow("actual: blank and sign") << "actualDenier"
                                                << "actual_denier"
                                                << " -80"
                                                << "80";
    }
    void yarnDeniersTakeFigures()
    {
        QFETCH(QString, field);
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        core::AppPreferences::setKhataId(QStringLiteral("3"));
        f.fake->reply("users", "saveItem", QJsonObject{{"status", 1}});
        auto *d = new AddItemDialog([this] { ++reloads; }, {.kind = ItemKind::Yarn, .moduleId = "19"});
        f.nav->pushPopup(d, {});
        type(f.find<QLineEdit>("itemName"), "Poly 75");
        // The save needs a valid denier, so it is filled in when the actual denier is the field
        // under test.
        if (field != QLatin1String("denier"))
            type(f.find<QLineEdit>("denier"), "75");
        type(f.find<QLineEdit>(field), typed);
        QCOMPARE(f.find<QLineEdit>(field)->text(), shown);
        ScreenFixture::click(f.find<QPushButton>("save"));
        QVERIFY(f.fake->waitForRequest("saveItem"));
        // The request is compared with the text the box shows, so what the user sees is what gets
        // stored.
        QCOMPARE(f.fake->last("saveItem").value(key), shown);
    }

    // In Edit mode a row added on the form has no delete icon: it is not on the service, and
    // "Remove Last" takes it away.
    void rowAddedInEditModeHasNoDeleteIcon()
    {
        loadTwoStoredRows();
        auto d = open("Edit");
        QTRY_VERIFY(f.find<QWidget>("deleteRow_1"));
        ScreenFixture::click(f.find<QPushButton>("addMore"));
        QTRY_COMPARE(d->state().weftRows.size(), 3);
        // The row enters the state before its cells are sure to exist. Waiting for width_2 gives
        // the missing deleteRow_2 a meaning: the row is drawn, and has no icon.
        QTRY_VERIFY(f.find<QLineEdit>("width_2"));
        QVERIFY(f.find<QWidget>("deleteRow_0"));
        QVERIFY(f.find<QWidget>("deleteRow_1"));
        QVERIFY(!f.find<QWidget>("deleteRow_2"));
    }
};

// Makes the QApplication that the widgets need and runs each private slot as a test. The moc
// include below is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_AddItemDialog)
#include "tst_AddItemDialog.moc"
