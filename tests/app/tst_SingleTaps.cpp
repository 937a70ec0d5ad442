/*
 * Checks that controls of the picker screens and of the weft rows editor answer to one tap and
 * ignore a quick double tap. open() scripts the reply a screen needs, pushes the screen and waits
 * for its first row; the test then picks a way to count what a tap does and passes control and
 * counter to singleTapsOnly(). A second test builds the rows again while a tap is still waiting,
 * and expects the tap to be reported all the same.
 */
#include "support/ScreenFixture.h"

#include "bookMasters/AmountUnitListingActivity.h"
#include "bookMasters/ChoosePartyActivity.h"
#include "bookMasters/ChooseSerialNumberActivity.h"
#include "core/text/InputFormatters.h"
#include "core/ui/lists/PickerScreen.h"
#include "core/ui/fields/SearchField.h"
#include "core/ui/fields/WeftRowsEditor.h"
#include "jobWork/MasterPickers.h"
#include "support/SingleTapCheck.h"

#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QVBoxLayout>

// The controls that act on a single tap only: a quick double tap on them does nothing, and a
// single tap acts once.
class tst_SingleTaps : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    enum Screen { Party, Serials, AmountUnits, Vendors, WeftRows };

    static QJsonObject rows(const QJsonArray &rows)
    {
        return ScreenFixture::listReply(rows, {ScreenFixture::rights("0", "0", "0", "0")});
    }

    // Opens the screen and returns its picker frame (none for the weft rows).
    core::ui::PickerScreen *open(Screen screen)
    {
        QWidget *page = nullptr;
        switch (screen) {
        case Party:
            // Here and in the other picker cases the reply is scripted before the page is made, so
            // that it is ready however early the page asks for its rows.
            f.fake->reply("users", "getPartyListing",
                          rows({QJsonObject{{"partyId", 1}, {"name", "Party 1"}, {"party_type_name", "Customer"}}}));
            page =
                new bookMasters::ChoosePartyActivity([](const QString &, const QString &, const QString &) {}, "7", "");
            break;
        case Serials:
            f.fake->reply("users", "getSerialNumbers", rows({QJsonObject{{"serialNumberId", "1"}, {"name", "100"}}}));
            page = new bookMasters::ChooseSerialNumberActivity([](const QString &, const QString &) {});
            break;
        case AmountUnits:
            f.fake->reply("users", "getAmountUnits", rows({QJsonObject{{"unitId", 4}, {"name", "Kg"}}}));
            page = new bookMasters::AmountUnitListingActivity({}, "7");
            break;
        case Vendors:
            f.fake->reply(
                "users", "getBootaCuttingPartyListing",
                rows({QJsonObject{
                    {"id", "5"}, {"party_company_name", "Shree Cutters"}, {"contact_person_name", "Mohan Lal"}}}));
            page = new jobWork::ChooseVendorActivity([](const QString &, const QString &) {});
            break;
        // This page asks the server for nothing. The editor hands out its two tables separately,
        // so they are laid out here, and its object name is how the test finds it again.
        case WeftRows: {
            page = new QWidget;
            auto *editor = new core::ui::WeftRowsEditor(
                core::SingleDotFormatter(core::SingleDotFormatter::Variant::TenCharactersTwoDecimals), 1, page);
            editor->setObjectName(QStringLiteral("weftRows"));
            auto *column = new QVBoxLayout(page);
            column->addWidget(editor->weftTable());
            column->addWidget(editor->rateTable());
            break;
        }
        }
        f.nav->push(page);
        auto *frame = page->findChild<core::ui::PickerScreen *>();
        // QTRY_VERIFY returns without a value when it fails, which a function returning a pointer
        // does not allow; the lambda takes that return. A timeout marks the test as failed, but
        // open() still goes on.
        if (frame)
            [&] { QTRY_VERIFY(f.find<QWidget>("row_0")); }();
        // Null for the weft rows, so a caller may use the frame only for controls of a picker.
        return frame;
    }

private Q_SLOTS:
    void init() { QVERIFY(f.start()); }
    void cleanup() { f.stop(); }

    void doubleTapDoesNothing_data()
    {
        // The enum travels as an int and is cast back in the test, which spares registering it as
        // a meta type.
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("control");
        QTest::newRow("party picker: back") << int(Party) << "back";
        QTest::newRow("party picker: row") << int(Party) << "rowName_0";
        QTest::newRow("party picker: add") << int(Party) << "addButton";
        QTest::newRow("party picker: clear") << int(Party) << "searchClear";
        QTest::newRow("serial numbers: row") << int(Serials) << "rowName_0";
        QTest::newRow("serial numbers: edit") << int(Serials) << "edit_0";
        QTest::newRow("serial numbers: delete") << int(Serials) << "delete_0";
        QTest::newRow("amount units: row") << int(AmountUnits) << "rowName_0";
        QTest::newRow("vendor picker: row") << int(Vendors) << "rowName_0";
        QTest::newRow("vendor picker: edit") << int(Vendors) << "edit_0";
        QTest::newRow("weft rows: Add More") << int(WeftRows) << "addMore";
    }
    void doubleTapDoesNothing()
    {
        QFETCH(int, screen);
        QFETCH(QString, control);
        core::ui::PickerScreen *frame = open(Screen(screen));
        // What a tap on the control does, counted.
        std::function<int()> acted;
        // The counter below refers to this spy, so the spy has to live until singleTapsOnly() has
        // returned.
        std::unique_ptr<QSignalSpy> spy;
        if (control == QLatin1String("back"))
            spy = std::make_unique<QSignalSpy>(frame, &core::ui::PickerScreen::backTapped);
        else if (control.startsWith(QLatin1String("rowName")))
            spy = std::make_unique<QSignalSpy>(frame, &core::ui::PickerScreen::rowTapped);
        else if (control.startsWith(QLatin1String("edit")))
            spy = std::make_unique<QSignalSpy>(frame, &core::ui::PickerScreen::editTapped);
        else if (control.startsWith(QLatin1String("delete")))
            spy = std::make_unique<QSignalSpy>(frame, &core::ui::PickerScreen::deleteTapped);
        else if (control == QLatin1String("searchClear"))
            spy = std::make_unique<QSignalSpy>(frame->searchField(), &core::ui::SearchField::clearTapped);
        // Each counter starts at 0 and reads 1 after one tap. The add button opens a screen over
        // the picker, so the depth goes from 1 to 2; Add More takes the editor from its one
        // initial row to 2. Both subtract the 1 that was there before.
        if (spy)
            acted = [&spy] { return int(spy->count()); };
        else if (control == QLatin1String("addButton"))
            acted = [this] { return f.nav->depth() - 1; };
        else
            acted = [this] { return f.nav->findChild<core::ui::WeftRowsEditor *>("weftRows")->count() - 1; };
        // Enters a search text and shows the clear control, so that there is something to tap.
        if (control == QLatin1String("searchClear")) {
            QTest::keyClicks(frame->searchField()->edit(), "P");
            frame->searchField()->setClearVisible(true);
        }

        testsupport::singleTapsOnly(f.find<QWidget>(control), acted);
    }

    // A tap waits out the double-tap time; a reply that builds the rows again meanwhile must not
    // lose it with the row it was on.
    void tapKeptWhileTheRowsAreBuiltAgain_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("row") << "rowName_0";
        QTest::newRow("edit icon") << "edit_0";
        QTest::newRow("delete icon") << "delete_0";
    }
    void tapKeptWhileTheRowsAreBuiltAgain()
    {
        QFETCH(QString, control);
        core::ui::PickerScreen *frame = open(Serials);
        // All three signals are watched, so a tap reported as the wrong action is noticed too.
        QSignalSpy rows(frame, &core::ui::PickerScreen::rowTapped);
        QSignalSpy edits(frame, &core::ui::PickerScreen::editTapped);
        QSignalSpy deletions(frame, &core::ui::PickerScreen::deleteTapped);
        // Becomes null once the row's widget is deleted, which is how the test knows that the rows
        // really were replaced.
        QPointer<QWidget> tapped = f.find<QWidget>(control);
        QVERIFY(tapped);
        QTest::mouseClick(tapped, Qt::LeftButton, {}, tapped->rect().center());
        frame->setRows({QStringLiteral("100")}, {QStringLiteral("built again")});
        // Carries out pending deleteLater() calls at once. The event loop has not run since the
        // click, so the tap is still waiting when its widget goes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(!tapped, "the rows were not built again");
        // Waits for the sum, so the wait ends with whichever signal comes first; the checks below
        // then tell whether it was the right one.
        QTRY_COMPARE(rows.count() + edits.count() + deletions.count(), 1);
        QSignalSpy &expected = control.startsWith(QLatin1String("edit")) ? edits
            : control.startsWith(QLatin1String("delete"))                ? deletions
                                                                         : rows;
        QCOMPARE(expected.count(), 1);
        // The signal's first argument is the row index, which must survive the rebuilding as well.
        QCOMPARE(expected.first().first().toInt(), 0);
    }
};

QTEST_MAIN(tst_SingleTaps)
#include "tst_SingleTaps.moc"
