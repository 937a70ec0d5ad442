/*
 * Drives the beam stock listing and its add and edit forms as real widgets, with a fake service in
 * place of the network. A test sets the service's replies first, opens a screen through the
 * fixture's navigator, acts on widgets found by object name, and then checks the recorded request
 * or what the screen shows. The order matters because the screens send requests as they open, so a
 * reply has to be waiting by then. Rights travel as text, where "0" grants and "1" denies. The
 * fixture is shared state, started before and stopped after each test function and each of its
 * data rows.
 */
#include "support/ScreenFixture.h"

#include "beamStock/BeamStockForm.h"
#include "beamStock/BeamStockMainActivity.h"
#include "core/text/DateText.h"
#include "core/ui/fields/ErrorField.h"
#include "core/ui/fields/SearchField.h"
#include "core/ui/dialogs/TimeWheelDialog.h"
#include "support/FakeService.h"
#include "support/SingleTapCheck.h"

#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

using namespace beamStock;
using testsupport::FakeReply;

namespace {

// The listing's row of stock entry `id` the edit form opens on.
GetAllBeamStockListingDetailsArrData entry(const QString &id, const QString &warpingId)
{
    GetAllBeamStockListingDetailsArrData row;
    row.beamStockId = id;
    row.warpingId = warpingId;
    return row;
}

// Builds one listing row as the service sends it, with the counts as text. The number i feeds the
// id, the serial number and the order number, so stockRow(2) is id "2", "SN2" and "WO-2". A
// warpingId other than "0" marks the row as belonging to a warping order, which takes away its
// delete button.
QJsonObject stockRow(int i, const QString &warpingId = QStringLiteral("0"))
{
    return QJsonObject{{"beamStockId", QString::number(i)},
                       {"serial_number", QStringLiteral("SN%1").arg(i)},
                       {"meter", "1000"},
                       {"warp_other", "Warp"},
                       {"stock", "1"},
                       {"bp", "0"},
                       {"bc", "0"},
                       {"br", "0"},
                       {"stock_date", "2026-03-05 10:20:00"},
                       {"warping_id", warpingId},
                       {"item_name", "Cotton"},
                       {"item_id", "21"},
                       {"stock_other", "0"},
                       {"warping_status_name", "Pending"},
                       {"order_no", QStringLiteral("WO-%1").arg(i)}};
}

// Ids run from from + 1 to from + count: stockRows(3, 10) gives ids 11, 12 and 13, which carries
// on after the ten rows of stockRows(10) without a duplicate.
QJsonArray stockRows(int count, int from = 0)
{
    QJsonArray rows;
    for (int i = from; i < from + count; ++i)
        rows.append(stockRow(i + 1));
    return rows;
}

// The default rights grant everything, since "0" means allowed; a test of a denied right passes
// its own object.
QJsonObject listing(const QJsonArray &rows, const QJsonObject &rights = ScreenFixture::rights("0", "0", "0", "0"))
{
    return ScreenFixture::listReply(rows, QJsonArray{rights}, QStringLiteral("No beam stock found"));
}

// Only the edit right varies here. It is the right inside the details reply, separate from the
// edit argument the form is opened with, and the tests set the two apart from each other.
QJsonObject details(const QJsonObject &entry, const QJsonArray &loads, const QString &edit = QStringLiteral("0"))
{
    return QJsonObject{{"status", 1},
                       {"message", ""},
                       {"arrData", QJsonArray{entry}},
                       {"arrLoadDetails", loads},
                       {"arrPermissions", QJsonArray{ScreenFixture::rights("0", edit, "0", "0")}}};
}

// The details of a stored entry, which without changes is a BL one because "bc" is the only choice
// value at 1. Unlike the listing rows, the choice values are JSON numbers. This overload takes a
// JSON object; the one taking two strings builds the listing row the form is opened on.
QJsonObject entry(const QJsonObject &changes = {})
{
    QJsonObject e{{"serial_number", "SN2"},
                  {"meter", "1050"},
                  {"qty", "1"},
                  {"warp_other", "Warp 60s"},
                  {"stock", 0},
                  {"bp", 0},
                  {"bc", 1},
                  {"br", 0},
                  {"stock_other", 0},
                  {"stock_date", "2024-03-05 14:07:09"},
                  {"item_name", "Entry item"},
                  {"item_id", "22"},
                  {"warping_order_id", "0"},
                  {"order_no", ""},
                  {"warping_status_id", "1"}};
    // Inserting under an existing key replaces its value, so a test names only the fields it cares
    // about and the rest keep their defaults.
    for (auto it = changes.begin(); it != changes.end(); ++it)
        e.insert(it.key(), it.value());
    return e;
}

// A save posts the whole form as JSON text in the single field "dataSet". If that text does not
// parse, the result is an empty object, and the comparisons on its values then fail.
QJsonObject record(const testsupport::RecordedRequest &r)
{
    return QJsonDocument::fromJson(r.value("dataSet").toUtf8()).object();
}

// "stock", "bp", "br", "bc" and "stock_other" of a record; -1 for one that is not a JSON number.
QList<int> choiceValues(const QJsonObject &o)
{
    QList<int> values;
    // The order of the keys is the order in which the expected lists are written, so {0, 1, 0, 1,
    // 0} means "bp" and "bc" are 1. Both have to change together.
    for (const char *key : {"stock", "bp", "br", "bc", "stock_other"})
        values << (o.value(QLatin1String(key)).isDouble() ? o.value(QLatin1String(key)).toInt() : -1);
    return values;
}

} // namespace

// The beam stock listing and its add and edit forms.
class tst_BeamStockScreens : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // Opens the listing and returns once its first page is in, so a test that goes on from here
    // counts that page as request 1 and its own next one as request 2. The screen is held by a
    // QPointer, which turns null if the screen is deleted.
    QPointer<BeamStockMainActivity> openListing(const QJsonObject &reply)
    {
        f.fake->reply("users", "getAllBeamStock", reply);
        auto *p = new BeamStockMainActivity;
        f.nav->push(p);
        // QVERIFY and QTRY_VERIFY contain a plain return, which does not compile in a function
        // that returns a value, so each one sits in a lambda of its own. A failure is still
        // recorded, but it leaves only the lambda and the helper carries on.
        [&] { QVERIFY(f.fake->waitForRequest("getAllBeamStock")); }();
        [&] { QTRY_VERIFY(f.nav->findChild<core::ui::PagedListView *>()->received()); }();
        // The loader is one instance shared by the application; waiting for it to finish keeps a
        // test from acting while the first page is still loading.
        [&] { QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading()); }();
        return p;
    }

    // The argument is the add right: "0" allows saving and "1" hides the save button. The QPointer
    // lets a test see the form being deleted after a successful save.
    QPointer<BeamStockForm> openAdd(const QString &add = QStringLiteral("0"))
    {
        auto *form = CreateBeamStockListing(add);
        f.nav->push(form);
        return form;
    }

    // Opens the edit form on entry "2" and waits until its details are loaded. warpingId and edit
    // are what the listing hands over and they decide the lock; reply is what the service then
    // answers, with rights of its own.
    QPointer<BeamStockForm> openEdit(const QJsonObject &reply, const QString &warpingId = QStringLiteral("0"),
                                     const QString &edit = QStringLiteral("0"))
    {
        f.fake->reply("users", "getBeamStockDetails", reply);
        // An empty item list is enough here, as the quality under test comes from the details and
        // not from this list.
        f.fake->reply("users", "getItemNames", QJsonObject{{"status", 1}, {"arrData", QJsonArray()}});
        auto *form = UpdateBeamStockListing(entry(QStringLiteral("2"), warpingId), edit);
        f.nav->push(form);
        [&] { QVERIFY(f.fake->waitForRequest("getBeamStockDetails")); }();
        [&] { QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading()); }();
        return form;
    }

    // Fills what a Stock entry needs to be saved. Serial number and meter are typed as a user
    // would; quality and warp are handed straight to the methods that take a picker's answer, so
    // no picker screen has to be opened. No machine is set, so a BL entry would still be refused.
    void fill(BeamStockForm *form)
    {
        QTest::keyClicks(f.find<QLineEdit>("serialNumber"), "SN9");
        QTest::keyClicks(f.find<QLineEdit>("meterProduction"), "1200");
        form->backToDailyCosting(QStringLiteral("Cotton"), QStringLiteral("21"));
        form->backToChooseWarpNumber(QStringLiteral("Warp 40s"), QStringLiteral("7"));
    }

    static void scrollToEnd(QWidget *p)
    {
        // The window is made 300 pixels high so that a page of rows does not fit. Without
        // something to scroll, the bar's maximum stays 0 and there is no end to reach.
        p->window()->resize(800, 300);
        core::Navigator::of(p)->resize(800, 300);
        QScrollBar *bar = p->findChild<QScrollArea *>()->verticalScrollBar();
        // The range of the bar is updated by the layout, which runs later in the event loop, so it
        // has to be waited for before the value is set.
        QTRY_VERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and again for each data row, so the rows of one
    // table do not share a started fixture.
    void init() { QVERIFY(f.start()); }
    void cleanup() { f.stop(); }

    // ---- the listing ----

    // A double tap on the listing's back arrow does nothing; a single tap closes the listing.
    void singleTaps_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("listing: back") << "back";
    }
    void singleTaps()
    {
        QFETCH(QString, control);
        auto p = openListing(listing(stockRows(1)));
        const int depth = f.nav->depth();
        // The lambda reports how many screens have been closed since the start: 0 while the
        // listing is still on the stack and 1 once it has gone.
        testsupport::singleTapsOnly(p->findChild<QWidget *>(control), [this, depth] { return depth - f.nav->depth(); });
    }

    void listingRequestAndRights()
    {
        // The second row has warping id "7" and the first keeps "0", so one reply covers both an
        // entry that can be deleted and one that cannot.
        auto p = openListing(listing(QJsonArray{stockRow(1), stockRow(2, "7")}));
        const auto r = f.fake->last("getAllBeamStock");
        // Without a chosen period the listing asks for today alone, so both ends of the range are
        // the same date in the service's own text form.
        const QString today = core::DateText::toServiceText(QDate::currentDate());
        QCOMPARE(r.value("fromDate"), today);
        QCOMPARE(r.value("toDate"), today);
        QCOMPARE(r.value("page"), QStringLiteral("0"));
        // Names of row widgets end in the row's index from 0, not in its id: "serial_1" is the
        // second row, the one with id "2". Finding it shows that both rows have been built before
        // the buttons are looked at.
        QTRY_VERIFY(f.find<QLabel>("serial_1"));
        QVERIFY(f.find<QPushButton>("addButton")->isVisible());
        QVERIFY(f.find<QToolButton>("delete_0"));
        QVERIFY(!f.find<QToolButton>("delete_1")); // an entry of a warping order
        QCOMPARE(f.find<QLabel>("date_0")->text(), QStringLiteral("05-Mar-2026"));
        QCOMPARE(f.find<QLabel>("bl_0")->text(), QStringLiteral("BL: 0"));
        // The order number belongs to the cards of a warping unit, so here it has not merely been
        // hidden but was never built.
        QVERIFY(!f.find<QLabel>("orderNo_0"));
    }

    void deniedViewShowsTheMessage()
    {
        // The message is stored before the listing opens, because the screen shows it as soon as
        // the reply brings the denied rights.
        core::AppPreferences::setPermissionMsg(QStringLiteral("No rights"));
        // The reply holds a row on purpose: the list has to stay hidden because of the rights and
        // not because there is nothing to show.
        openListing(listing(stockRows(1), ScreenFixture::rights("1", "0", "0", "1")));
        QTRY_VERIFY(f.find<QLabel>("permissionText")->isVisible());
        for (const char *name : {"searchButton", "filterButton", "pdfButton"})
            QVERIFY(!f.find<QToolButton>(name)->isVisible());
        QVERIFY(!f.find<QPushButton>("addButton")->isVisible());
        QVERIFY(!f.nav->findChild<core::ui::PagedListView *>()->isVisible());
    }

    void warpingUnitCards()
    {
        // Khata id "6" switches the screens to their warping unit form. It has to be set before
        // the listing is opened, and the cards then show order number and status in place of the
        // BL count.
        core::AppPreferences::setKhataId(QStringLiteral("6"));
        openListing(listing(stockRows(1)));
        QTRY_VERIFY(f.find<QLabel>("orderNo_0"));
        QVERIFY(!f.find<QLabel>("bl_0"));
        QCOMPARE(f.find<QLabel>("status_0")->text(), QStringLiteral("Status: Pending"));
    }

    // The red dot shows only while a filter is sent: a stored "filterShow" left by another list
    // lights nothing over a list asked for without a filter.
    void filterMarker()
    {
        core::AppPreferences::setIsFilterShow(true);
        auto p = openListing(listing(stockRows(1)));
        QVERIFY(!p->filterMarked());
        QCOMPARE(f.fake->last("getAllBeamStock").value("jsonFilters"), QString());
        // Setting the filter marks the listing at once. It sends no request by itself; the json
        // goes out with the next one.
        p->sendFilterJson(QStringLiteral("{\"stock\":[\"1\"]}"), true);
        QVERIFY(p->filterMarked());
    }

    // The filter screen's answer, read by the listing scaffold: applied, the list is asked for again
    // with its json and the dot shows; cleared, with none and no dot; left by its back arrow (true),
    // asked for again as it stood; closed with nothing (removed), not asked for.
    void filterAnswer_data()
    {
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("marked");
        // The json is sent on exactly as the filter screen gave it, including an empty list such
        // as "bp", which is neither dropped nor rewritten.
        QTest::newRow("applied") << QVariant(QVariantMap{{"json", R"({"stock":["2"],"bp":[]})"}, {"applied", true}})
                                 << true << R"({"stock":["2"],"bp":[]})" << true;
        QTest::newRow("cleared") << QVariant(QVariantMap{{"json", QString()}, {"applied", false}}) << true << QString()
                                 << false;
        // The back arrow answers with a plain true and no json, so the filter set before the
        // screen was opened, {"stock":["1"]}, is expected again.
        QTest::newRow("back arrow") << QVariant(true) << true << R"({"stock":["1"]})" << true;
        // With no answer there is no new request, so the json in this row is not compared; only
        // the mark is, and it stays lit from the earlier filter.
        QTest::newRow("closed with nothing") << QVariant() << false << R"({"stock":["1"]})" << true;
    }
    void filterAnswer()
    {
        QFETCH(QVariant, answer);
        QFETCH(bool, asked);
        QFETCH(QString, json);
        QFETCH(bool, marked);
        auto p = openListing(listing(stockRows(1)));
        // Starts each row from a list that already has a filter, so that "cleared" has something
        // to clear and the other ways out have something to keep.
        p->sendFilterJson(QStringLiteral(R"({"stock":["1"]})"), true);
        ScreenFixture::click(f.find<QToolButton>("filterButton"));
        QTRY_VERIFY(f.nav->top() != p.data());
        // The reply is replaced before the filter screen closes, since closing it is what makes
        // the listing ask again.
        f.fake->reply("users", "getAllBeamStock", listing(stockRows(1)));
        QVERIFY(f.nav->pop(answer));
        QTRY_COMPARE(f.nav->top(), p.data());
        if (asked) {
            // Number 2 because opening the listing was request 1 and setting the filter sent none.
            QVERIFY(f.fake->waitForRequest("getAllBeamStock", 2));
            QCOMPARE(f.fake->last("getAllBeamStock").value("jsonFilters"), json);
        } else {
            // Nothing signals a request that does not come, so the event loop gets 50 ms in which
            // a wrong one could show up before the count is read.
            QTest::qWait(50);
            QCOMPARE(f.fake->count("getAllBeamStock"), 1);
        }
        QCOMPARE(p->filterMarked(), marked);
    }

    // Later pages keep the search and the filter; a search starts again at page 0.
    void pagesKeepSearchAndFilter()
    {
        // Ten rows, so that the listing goes on to ask for a further page when it is scrolled to
        // its end.
        auto p = openListing(listing(stockRows(10)));
        p->sendFilterJson(QStringLiteral("{\"stock\":[]}"), true);
        QVERIFY(p->filterMarked());
        ScreenFixture::click(f.find<QToolButton>("searchButton"));
        QVERIFY(p->searchOpen());
        f.fake->reply("users", "getAllBeamStock", listing(stockRows(10)));
        QTest::keyClicks(p->findChild<core::ui::SearchField *>()->edit(), "SN");
        // The request after the typing has to carry the whole text "SN" together with the filter
        // set earlier.
        QVERIFY(f.fake->waitForRequest("getAllBeamStock", 2));
        QCOMPARE(f.fake->last("getAllBeamStock").value("searchText"), QStringLiteral("SN"));
        QCOMPARE(f.fake->last("getAllBeamStock").value("jsonFilters"), QStringLiteral("{\"stock\":[]}"));
        // The search has to finish loading before the next reply is set and the list is scrolled;
        // otherwise the scroll would happen over rows that are about to be replaced.
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        f.fake->reply("users", "getAllBeamStock", listing(stockRows(3, 10)));
        scrollToEnd(p);
        QVERIFY(f.fake->waitForRequest("getAllBeamStock", 3));
        const auto r = f.fake->last("getAllBeamStock");
        QCOMPARE(r.value("page"), QStringLiteral("1"));
        QCOMPARE(r.value("searchText"), QStringLiteral("SN"));
        QCOMPARE(r.value("jsonFilters"), QStringLiteral("{\"stock\":[]}"));
        // 10 rows from the search plus 3 from page 1 make 13. If the search had added to the first
        // list instead of replacing it, there would be 23.
        QTRY_COMPARE(p->rows().size(), 13);
    }

    void deleteReloadsPageZero()
    {
        auto p = openListing(listing(stockRows(3)));
        f.fake->reply("users", "deleteBeamStock", QJsonObject{{"status", 1}, {"message", "Deleted"}});
        // Both replies are set before the tap, because the reload follows the delete with no
        // further action. This one holds ids "2" and "3", what is left of three rows once "1" is
        // gone.
        f.fake->reply("users", "getAllBeamStock", listing(stockRows(2, 1)));
        ScreenFixture::click(f.find<QToolButton>("delete_0"));
        // The delete button only opens a question; the request goes out after the confirm button
        // is pressed.
        QTRY_VERIFY(f.find<QPushButton>("confirmButton"));
        ScreenFixture::click(f.find<QPushButton>("confirmButton"));
        QVERIFY(f.fake->waitForRequest("deleteBeamStock"));
        QCOMPARE(f.fake->last("deleteBeamStock").value("beamStockId"), QStringLiteral("1"));
        QVERIFY(f.fake->waitForRequest("getAllBeamStock", 2));
        QCOMPARE(f.fake->last("getAllBeamStock").value("page"), QStringLiteral("0"));
        QTRY_COMPARE(p->rows().size(), 2);
        // The first row being id "2" shows that the rows were replaced by the new page 0, not
        // merely shortened or added to.
        QCOMPARE(p->rows().at(0).beamStockId, QStringLiteral("2"));
    }

    void failuresAreShown_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("http");
        QTest::addColumn<QString>("shows");
        // Three kinds of failure are told apart: an HTTP error opens the error screen, status 0
        // with HTTP 200 shows the service's message, and status 2 ends the session.
        QTest::newRow("listing 500") << "getAllBeamStock" << QByteArray("oops") << 500 << "ErrorScreen";
        QTest::newRow("delete 500") << "deleteBeamStock" << QByteArray("oops") << 500 << "ErrorScreen";
        QTest::newRow("delete refused") << "deleteBeamStock" << QByteArray(R"({"status":0,"message":"In use"})") << 200
                                        << "ShowInformation";
        QTest::newRow("delete session ended")
            << "deleteBeamStock" << QByteArray(R"({"status":2,"message":"x"})") << 200 << "login";
    }
    void failuresAreShown()
    {
        QFETCH(QString, option);
        QFETCH(QByteArray, body);
        QFETCH(int, http);
        QFETCH(QString, shows);
        auto p = openListing(listing(stockRows(2)));
        // Scripted after the listing has opened, so the first page loads normally and the failure
        // meets a screen that already has rows.
        f.fake->script("users", option, FakeReply::raw(body, http));
        if (option == QLatin1String("getAllBeamStock")) {
            p->reload();
        } else {
            ScreenFixture::click(f.find<QToolButton>("delete_0"));
            QTRY_VERIFY(f.find<QPushButton>("confirmButton"));
            ScreenFixture::click(f.find<QPushButton>("confirmButton"));
        }
        // The listing's own request was already sent once on opening, so its failing one is the
        // second; a delete has not been sent before, so its first one counts.
        QVERIFY(f.fake->waitForRequest(option, option == QLatin1String("getAllBeamStock") ? 2 : 1));
        if (shows == QLatin1String("login"))
            QTRY_VERIFY(core::AppPreferences::getSessionToken().isEmpty());
        else
            QTRY_VERIFY(f.find<QWidget>(shows));
        // The loader has to go away after a failure too, or it would keep covering the screen.
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
    }

    // ---- the add form ----

    void addFormChecksEveryField()
    {
        auto form = openAdd();
        QTRY_COMPARE(QApplication::focusWidget(), f.find<QLineEdit>("serialNumber"));
        QCOMPARE(form->choice(), StockChoice::Stock);
        QVERIFY(!f.find<QWidget>("blSection")->isVisible());
        // Three spaces count as an empty serial number, so this field has to show its error
        // although text was typed.
        QTest::keyClicks(f.find<QLineEdit>("serialNumber"), "   ");
        // BL is picked because it brings in the machine: under Stock the BL section is hidden and
        // the machine name would not be among the checked fields.
        f.find<QRadioButton>("choice_BL")->click();
        ScreenFixture::click(f.find<QPushButton>("save"));
        for (const char *name : {"serialNumber", "meterProduction", "quality", "warpOther", "machineName"}) {
            // The error icon belongs to the ErrorField around the line edit, which may be several
            // parents up. The loop ends at that field or at null, and QVERIFY2 then names the
            // field that failed.
            auto *field = f.find<QLineEdit>(name)->parentWidget();
            while (field && !qobject_cast<core::ui::ErrorField *>(field))
                field = field->parentWidget();
            QVERIFY2(field && static_cast<core::ui::ErrorField *>(field)->iconShown(), name);
        }
        QVERIFY(f.fake->staysAt("insertBeamStock", 0));
    }

    void addFormRecordAndOneSave()
    {
        auto form = openAdd();
        fill(form);
        // Typed after the "1200" from fill: the letter is refused and ".5" is accepted, which
        // gives "1200.5".
        QTest::keyClicks(f.find<QLineEdit>("meterProduction"), "a.5");
        QCOMPARE(f.find<QLineEdit>("meterProduction")->text(), QStringLiteral("1200.5"));
        f.find<QRadioButton>("choice_BL")->click();
        // The machine is picked under BL and the choice then goes back to Stock. The record below
        // still carries machine id "4", so changing the choice does not empty the hidden section.
        form->backFromMachineListing(QStringLiteral("M-4"), QStringLiteral("4"), 0);
        f.find<QRadioButton>("choice_Stock")->click();
        form->setEntryTime(QTime(9, 15, 30));
        // The screen shows hours and minutes only; the 30 seconds are kept and appear in the
        // record as "09:15:30".
        QCOMPARE(form->shownTime(), QStringLiteral("09:15 AM"));
        // The reply is held back for 100 ms so that the second click and the Return key arrive
        // while the first save is still under way.
        f.fake->script("users", "insertBeamStock", FakeReply::json({{"status", 1}}).after(100));
        ScreenFixture::click(f.find<QPushButton>("save"));
        ScreenFixture::click(f.find<QPushButton>("save"));
        QTest::keyClick(f.find<QLineEdit>("serialNumber"), Qt::Key_Return);
        QVERIFY(f.fake->waitForRequest("insertBeamStock"));
        const QJsonObject o = record(f.fake->last("insertBeamStock"));
        QCOMPARE(o.value("serial_number").toString(), QStringLiteral("SN9"));
        QCOMPARE(o.value("meter").toString(), QStringLiteral("1200.5"));
        QCOMPARE(o.value("stock").toInt(), 1);
        QCOMPARE(o.value("machine_id").toString(), QStringLiteral("4"));
        QCOMPARE(o.value("beam_load_date").toString(), QString());
        // Only the time is compared, as the date in front of it was not set by this test.
        QVERIFY(o.value("stock_date").toString().endsWith(QStringLiteral(" 09:15:30")));
        QCOMPARE(o.value("item_id").toString(), QStringLiteral("21"));
        // A successful save closes and deletes the form, which the QPointer shows by turning null.
        // The count is read after that, when a second save would have been recorded.
        QTRY_VERIFY(!form);
        QCOMPARE(f.fake->count("insertBeamStock"), 1);
    }

    // Meter Production takes a meter with one point and two decimals, on both forms; a stored
    // meter with a point can be typed again.
    // The meter takes one point and two decimals, and goes out only as a figure: a lone point or a
    // trailing one keeps the form with the meter's error and sends nothing; a leading point (a
    // typed "0.5", whose "0" the meter rule refuses) goes out with its "0". `sent` empty: refused.
    void meterTakesOnePoint_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("sent");
        QTest::newRow("decimal") << false << "1520.5"
                                 << "1520.5"
                                 << "1520.5";
        // The digit after the refused second point is dropped as well. Were it kept, the result
        // would be "1520.55", which has two decimals and would pass as a different meter.
        QTest::newRow("second point, the digit after it and letters") << false << "1520.5.5abc"
                                                                      << "1520.5"
                                                                      << "1520.5";
        QTest::newRow("third decimal") << false << "12.345"
                                       << "12.34"
                                       << "12.34";
        // The whole part stops at ten digits: of the eleven typed, the last is not taken.
        QTest::newRow("eleventh digit") << false << "12345678901"
                                        << "1234567890"
                                        << "1234567890";
        QTest::newRow("lone point") << false << "."
                                    << "."
                                    << "";
        QTest::newRow("trailing point") << false << "1200."
                                        << "1200."
                                        << "";
        // The leading "0" is refused as it is typed, so ".5" is shown until the save; the save
        // writes "0.5" both to the record and back into the field.
        QTest::newRow("below one") << false << "0.5"
                                   << ".5"
                                   << "0.5";
        // The value is what counts here: ".0" has a digit after its point, yet it is zero and is
        // refused like a lone point.
        QTest::newRow("zero after a point") << false << ".0"
                                            << ".0"
                                            << "";
        QTest::newRow("zero after a point, two decimals") << false << ".00"
                                                          << ".00"
                                                          << "";
        QTest::newRow("edit: stored decimal typed again") << true << "1520.5"
                                                          << "1520.5"
                                                          << "1520.5";
        QTest::newRow("edit: second point, and the digit after it") << true << "1.2.3"
                                                                    << "1.2"
                                                                    << "1.2";
        QTest::newRow("edit: lone point") << true << "."
                                          << "."
                                          << "";
        QTest::newRow("edit: trailing point") << true << "1200."
                                              << "1200."
                                              << "";
        QTest::newRow("edit: below one") << true << "0.5"
                                         << ".5"
                                         << "0.5";
        QTest::newRow("edit: zero after a point") << true << ".00"
                                                  << ".00"
                                                  << "";
    }
    void meterTakesOnePoint()
    {
        QFETCH(bool, edit);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, sent);
        // The edit form gets a stored meter that already has a point, so the rows also show that
        // such a text can be deleted and typed again.
        QPointer<BeamStockForm> form = edit ? openEdit(details(entry({{"meter", "1520.5"}}), {})) : openAdd();
        auto *meter = f.find<QLineEdit>("meterProduction");
        if (edit) {
            QCOMPARE(meter->text(), QStringLiteral("1520.5"));
            meter->selectAll();
            QTest::keyClick(meter, Qt::Key_Delete);
            form->backFromMachineListing(QStringLiteral("M-4"), QStringLiteral("4"), 0); // the entry is BL
        } else {
            // The fields are filled one by one instead of through fill, which would put "1200"
            // into the meter before the row's own text.
            QTest::keyClicks(f.find<QLineEdit>("serialNumber"), "SN9");
            form->backToDailyCosting(QStringLiteral("Cotton"), QStringLiteral("21"));
            form->backToChooseWarpNumber(QStringLiteral("Warp 40s"), QStringLiteral("7"));
        }
        QTest::keyClicks(meter, typed);
        QCOMPARE(meter->text(), shown);
        // The service refuses the save on purpose: a success would close the form, and the meter
        // field could no longer be read afterwards.
        f.fake->reply("users", "insertBeamStock", QJsonObject{{"status", 0}, {"message", "Kept"}});
        ScreenFixture::click(f.find<QPushButton>("save"));
        auto *field = qobject_cast<core::ui::ErrorField *>(meter->parentWidget());
        for (QWidget *w = meter->parentWidget(); w && !field; w = w->parentWidget())
            field = qobject_cast<core::ui::ErrorField *>(w);
        QVERIFY(field);
        if (sent.isEmpty()) {
            QVERIFY(field->iconShown());
            QCOMPARE(f.fake->count("insertBeamStock"), 0);
            QCOMPARE(meter->text(), shown);
            return;
        }
        QVERIFY(f.fake->waitForRequest("insertBeamStock"));
        QCOMPARE(record(f.fake->last("insertBeamStock")).value("meter").toString(), sent);
        // The field shows what was sent: for "0.5" it changes from ".5" to "0.5", and in the other
        // accepted rows it stays as it was.
        QCOMPARE(meter->text(), sent);
        QVERIFY(!field->iconShown());
    }

    // A failed or refused save leaves the form usable, with everything typed.
    void saveIsUsableAgain_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("http");
        QTest::addColumn<QString>("shows");
        QTest::newRow("500") << QByteArray("oops") << 500 << "ErrorScreen";
        QTest::newRow("refused") << QByteArray(R"({"status":0,"message":"Serial taken"})") << 200 << "ShowInformation";
    }
    void saveIsUsableAgain()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, http);
        QFETCH(QString, shows);
        auto form = openAdd();
        fill(form);
        f.fake->script("users", "insertBeamStock", FakeReply::raw(body, http));
        ScreenFixture::click(f.find<QPushButton>("save"));
        QTRY_VERIFY(f.find<QWidget>(shows));
        // The form has to be out of its loading state before its content and the second save are
        // checked.
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        QCOMPARE(f.find<QLineEdit>("serialNumber")->text(), QStringLiteral("SN9"));
        // The two dialogs are closed by different buttons, and the dialog has to be gone before
        // the form can take the next key press.
        ScreenFixture::click(
            f.find<QPushButton>(shows == QLatin1String("ErrorScreen") ? "tryAgainButton" : "okButton"));
        QTRY_VERIFY(!f.find<QWidget>(shows));
        f.fake->reply("users", "insertBeamStock", QJsonObject{{"status", 1}});
        // The second save goes through Ctrl+S with nothing typed again, so it also proves that the
        // fields still pass the form's checks. Request 2 is this one; the failed save was request
        // 1.
        QVERIFY(ScreenFixture::ctrl(Qt::Key_S, f.find<QLineEdit>("serialNumber")));
        QVERIFY(f.fake->waitForRequest("insertBeamStock", 2));
    }

    void noAddRightNoSave()
    {
        auto form = openAdd(QStringLiteral("1"));
        // The form is filled completely so that the missing right, and not an empty field, is what
        // stops the save. The button, Ctrl+S and Return are covered in turn.
        fill(form);
        QVERIFY(!f.find<QPushButton>("save")->isVisible());
        ScreenFixture::ctrl(Qt::Key_S, f.find<QLineEdit>("serialNumber"));
        QTest::keyClick(f.find<QLineEdit>("serialNumber"), Qt::Key_Return);
        QVERIFY(f.fake->staysAt("insertBeamStock", 0));
    }

    void warpingUnitAddForm()
    {
        core::AppPreferences::setKhataId(QStringLiteral("6"));
        auto form = openAdd();
        QVERIFY(!f.find<QWidget>("choice_Stock"));
        QVERIFY(f.find<QRadioButton>("status_1")->isChecked());
        fill(form);
        // An order is picked and then cleared. On this form clearing empties the order's number
        // but leaves its id, so the record has an empty "order_no" next to "70".
        form->selectedOrderNumber(QStringLiteral("WO-7"), QStringLiteral("70"), QStringLiteral("12"));
        ScreenFixture::click(f.find<QToolButton>("orderNumberClear"));
        f.find<QRadioButton>("status_3")->click();
        f.fake->reply("users", "insertBeamStock", QJsonObject{{"status", 1}});
        ScreenFixture::click(f.find<QPushButton>("save"));
        QVERIFY(f.fake->waitForRequest("insertBeamStock"));
        const QJsonObject o = record(f.fake->last("insertBeamStock"));
        // The record of a warping unit has 12 keys. The exact count catches a key that is added or
        // lost, which the single comparisons would not notice.
        QCOMPARE(o.size(), 12);
        QCOMPARE(o.value("warping_status_name").toString(), QStringLiteral("Delivered"));
        QCOMPARE(o.value("order_no").toString(), QString());
        QCOMPARE(o.value("warping_order_id").toString(), QStringLiteral("70"));
    }

    // ---- the edit form ----

    void editFilledFromDetails()
    {
        // The load details name another item than the entry: "Load item" with id "23" against
        // "Entry item" with id "22". For this BL entry the load's item has to win, both on the
        // screen and in the record.
        auto form = openEdit(details(entry(),
                                     QJsonArray{QJsonObject{{"machine", "M-4"},
                                                            {"machine_name", "M-4"},
                                                            {"machine_id", "4"},
                                                            {"item_name", "Load item"},
                                                            {"item_id", "23"},
                                                            {"date", "0"}}}));
        const auto r = f.fake->last("getBeamStockDetails");
        QCOMPARE(r.value("beamStockId"), QStringLiteral("2"));
        QCOMPARE(form->choice(), StockChoice::BL);
        QCOMPARE(f.find<QLineEdit>("quality")->text(), QStringLiteral("Load item"));
        // A load date of "0" means none was set: the button shows its prompt, and the record
        // further down sends "0" back unchanged.
        QCOMPARE(f.find<QPushButton>("beamLoadDate")->text(), QStringLiteral("Select Date"));
        QCOMPARE(form->shownDate(), QStringLiteral("05/03/2024"));
        QCOMPARE(form->shownTime(), QStringLiteral("02:07 PM"));
        QVERIFY(f.find<QPushButton>("save")->isVisible());
        f.fake->reply("users", "insertBeamStock", QJsonObject{{"status", 1}});
        // Saved without touching anything, so every value compared below is one that went from the
        // reply through the form and back.
        QTest::keyClick(f.find<QLineEdit>("serialNumber"), Qt::Key_Return);
        QVERIFY(f.fake->waitForRequest("insertBeamStock"));
        const QJsonObject o = record(f.fake->last("insertBeamStock"));
        QCOMPARE(o.size(), 15);
        QVERIFY(!o.contains("other"));
        QCOMPARE(o.value("id").toString(), QStringLiteral("2"));
        // The seconds are never shown, yet 14:07:09 has to come back whole; rebuilding the moment
        // from "02:07 PM" would lose the 09.
        QCOMPARE(o.value("stock_date").toString(), QStringLiteral("2024-03-05 14:07:09"));
        QCOMPARE(o.value("beam_load_date").toString(), QStringLiteral("0"));
        QCOMPARE(o.value("bc").toInt(), 1);
        QCOMPARE(o.value("item_id").toString(), QStringLiteral("23"));
    }

    // The five choice values go back as they came, even those no choice writes (no 1, two 1s, a
    // 2), until the user picks a choice; the form shows the last value that is 1.
    void editKeepsTheStoredChoiceValues_data()
    {
        QTest::addColumn<QList<int>>("stored"); // stock, bp, br, bc, stock_other
        QTest::addColumn<int>("shown");
        // With no value at 1 the form falls back to showing Stock, though the record must not turn
        // "stock" into 1.
        QTest::newRow("all zeros") << QList<int>{0, 0, 0, 0, 0} << int(StockChoice::Stock);
        // "bp" and "bc" are both 1. "bc" comes later in the order stock, bp, br, bc, stock_other,
        // so BL is shown.
        QTest::newRow("two 1s") << QList<int>{0, 1, 0, 1, 0} << int(StockChoice::BL);
        // Only an exact 1 selects a choice, so the 2 in "bp" is passed over and Stock is shown.
        QTest::newRow("a 2") << QList<int>{0, 2, 0, 0, 0} << int(StockChoice::Stock);
        QTest::newRow("one 1") << QList<int>{0, 0, 1, 0, 0} << int(StockChoice::BR);
    }
    void editKeepsTheStoredChoiceValues()
    {
        QFETCH(QList<int>, stored);
        QFETCH(int, shown);
        auto form = openEdit(details(entry({{"stock", stored[0]},
                                            {"bp", stored[1]},
                                            {"br", stored[2]},
                                            {"bc", stored[3]},
                                            {"stock_other", stored[4]}}),
                                     {}));
        QCOMPARE(int(form->choice()), shown);
        f.fake->reply("users", "insertBeamStock", QJsonObject{{"status", 1}});
        // A BL entry is not saved without a machine, and these details bring no load to take one
        // from. Setting the machine does not count as picking a choice.
        form->backFromMachineListing(QStringLiteral("M-4"), QStringLiteral("4"), 0);
        ScreenFixture::click(f.find<QPushButton>("save"));
        QVERIFY(f.fake->waitForRequest("insertBeamStock"));
        QCOMPARE(choiceValues(record(f.fake->last("insertBeamStock"))), stored);
    }

    // A picked choice writes all five values, also the one shown.
    void editPickedChoiceWritesTheValues()
    {
        auto form = openEdit(details(entry({{"stock", 0}, {"bp", 1}, {"br", 0}, {"bc", 1}, {"stock_other", 2}}), {}));
        QCOMPARE(form->choice(), StockChoice::BL);
        // BL is already the shown choice. Clicking a checked radio button emits clicked() but not
        // toggled(), so the form cannot rely on a change of state to notice this pick.
        f.find<QRadioButton>("choice_BL")->click();
        QCOMPARE(choiceValues(QJsonDocument::fromJson(form->record().toUtf8()).object()), (QList<int>{0, 0, 0, 1, 0}));
    }

    // The stored moment goes back as it came, in whichever shape the service wrote it; one that
    // does not read goes back as its text, shown as the placeholder.
    void editKeepsTheStoredDate_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("sent");
        QTest::newRow("with seconds") << "2024-03-05 14:07:09"
                                      << "05/03/2024"
                                      << "02:07 PM"
                                      << "2024-03-05 14:07:09";
        // A date without a time reads as midnight, which is shown as 12:00 AM and sent back with
        // the time written out.
        QTest::newRow("date alone") << "2024-03-05"
                                    << "05/03/2024"
                                    << "12:00 AM"
                                    << "2024-03-05 00:00:00";
        // The fraction is dropped on the way back: 14:07:09.500 is sent as 14:07:09, not rounded
        // up.
        QTest::newRow("with milliseconds") << "2024-03-05 14:07:09.500"
                                           << "05/03/2024"
                                           << "02:07 PM"
                                           << "2024-03-05 14:07:09";
        // Text that is no date is kept beside the placeholder, so saving the form does not wipe it
        // or put today's date in its place.
        QTest::newRow("not a date") << "soon"
                                    << "-"
                                    << "-"
                                    << "soon";
    }
    void editKeepsTheStoredDate()
    {
        QFETCH(QString, stored);
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QString, sent);
        auto form = openEdit(details(entry({{"stock_date", stored}}), {}));
        QCOMPARE(form->shownDate(), date);
        QCOMPARE(form->shownTime(), time);
        // The record is read straight from the form, so no save and none of its field checks are
        // involved.
        QCOMPARE(QJsonDocument::fromJson(form->record().toUtf8()).object().value("stock_date").toString(), sent);
    }

    // Clearing the order number on the edit form empties its id too; the add form keeps the id
    // (warpingUnitAddForm).
    void editClearsTheOrderAndItsId()
    {
        core::AppPreferences::setKhataId(QStringLiteral("6"));
        auto form = openEdit(details(entry({{"warping_order_id", "77"}, {"order_no", "WO-77"}}), {}));
        // Read once before the clearing, to show that the id and number came in from the details
        // and are not empty from the start.
        QJsonObject o = QJsonDocument::fromJson(form->record().toUtf8()).object();
        QCOMPARE(o.value("warping_order_id").toString(), QStringLiteral("77"));
        QCOMPARE(o.value("order_no").toString(), QStringLiteral("WO-77"));
        ScreenFixture::click(f.find<QToolButton>("orderNumberClear"));
        o = QJsonDocument::fromJson(form->record().toUtf8()).object();
        QCOMPARE(o.value("warping_order_id").toString(), QString());
        QCOMPARE(o.value("order_no").toString(), QString());
    }

    void editLockRule_data()
    {
        QTest::addColumn<QString>("warpingId");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("locked");
        // Either condition locks the form by itself: a warping id other than "0", or an edit
        // argument of "1".
        QTest::newRow("editable") << "0"
                                  << "0" << false;
        QTest::newRow("warping order") << "7"
                                       << "0" << true;
        QTest::newRow("no edit right") << "0"
                                       << "1" << true;
    }
    void editLockRule()
    {
        QFETCH(QString, warpingId);
        QFETCH(QString, edit);
        QFETCH(bool, locked);
        // The entry is made a Stock one, so that picking BP at the end is a real change of choice.
        auto form = openEdit(details(entry({{"bc", 0}, {"stock", 1}}), {}), warpingId, edit);
        QCOMPARE(form->locked(), locked);
        QCOMPARE(f.find<QLineEdit>("serialNumber")->isReadOnly(), locked);
        QCOMPARE(f.find<QToolButton>("qualityClear")->isVisible(), !locked);
        ScreenFixture::click(f.find<QPushButton>("entryTime"));
        // For a locked form the check below expects no dialog and would pass at once. The wait
        // gives a wrongly opened one time to appear first.
        if (locked)
            testsupport::waitPastDoubleTap();
        QTRY_COMPARE(bool(f.find<QWidget>("timeWheelDialog")), !locked);
        // The choice still works.
        if (!locked)
            return;
        // The lock covers the fields and the time, not the choice, which can still be changed on a
        // locked form.
        f.find<QRadioButton>("choice_BP")->click();
        QCOMPARE(form->choice(), StockChoice::BP);
    }

    void editWithoutEditRightHasNoUpdate()
    {
        // Here the form is opened with the edit right and the details reply denies it. The save
        // button and the Return key follow the right in the reply.
        openEdit(details(entry(), {}, QStringLiteral("1")));
        QVERIFY(!f.find<QPushButton>("save")->isVisible());
        QTest::keyClick(f.find<QLineEdit>("serialNumber"), Qt::Key_Return);
        QVERIFY(f.fake->staysAt("insertBeamStock", 0));
    }

    // The wheels show the time at once; leaving the dialog without Done shows the time kept.
    void editTimeDialogRevertsWithoutDone()
    {
        auto form = openEdit(details(entry(), {}));
        ScreenFixture::click(f.find<QPushButton>("entryTime"));
        QTRY_VERIFY(f.find<core::ui::TimeWheelDialog>("timeWheelDialog"));
        auto *dialog = f.find<core::ui::TimeWheelDialog>("timeWheelDialog");
        // Two hours on from 14:07 is 16:07, so the form behind the dialog already reads 04:07 PM
        // before anything is confirmed.
        dialog->hours()->step(2);
        QCOMPARE(form->shownTime(), QStringLiteral("04:07 PM"));
        // Closed through the navigator and not through done(), which stands for leaving the dialog
        // without accepting; the form then returns to 02:07 PM.
        core::Navigator::of(dialog)->close(dialog);
        QTRY_VERIFY(!f.find<QWidget>("timeWheelDialog"));
        QTRY_COMPARE(form->shownTime(), QStringLiteral("02:07 PM"));
        ScreenFixture::click(f.find<QPushButton>("entryTime"));
        QTRY_VERIFY(f.find<core::ui::TimeWheelDialog>("timeWheelDialog"));
        // Looked up again because the first dialog is gone and the old pointer must not be used
        // any more.
        dialog = f.find<core::ui::TimeWheelDialog>("timeWheelDialog");
        dialog->minutes()->step(1);
        dialog->done();
        QTRY_COMPARE(form->shownTime(), QStringLiteral("02:08 PM"));
        // One minute on from the kept 14:07:09 gives 14:08:09. The earlier step of two hours has
        // left no trace, and the seconds survive although the wheels moved are hours and minutes.
        QVERIFY(QJsonDocument::fromJson(form->record().toUtf8()).object().value("stock_date").toString() ==
                QStringLiteral("2024-03-05 14:08:09"));
    }

    void editRefusedAndFailedDetails_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("http");
        QTest::addColumn<QString>("shows");
        QTest::newRow("500") << QByteArray("oops") << 500 << "ErrorScreen";
        QTest::newRow("refused") << QByteArray(R"({"status":0,"message":"Gone"})") << 200 << "ShowInformation";
    }
    void editRefusedAndFailedDetails()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, http);
        QFETCH(QString, shows);
        // The form is pushed directly here, because openEdit would set a JSON reply of its own for
        // the details, while these rows need a raw body and an HTTP status.
        f.fake->script("users", "getBeamStockDetails", FakeReply::raw(body, http));
        f.fake->reply("users", "getItemNames", QJsonObject{{"status", 1}});
        f.nav->push(UpdateBeamStockListing(entry(QStringLiteral("2"), QStringLiteral("0")), QStringLiteral("0")));
        QTRY_VERIFY(f.find<QWidget>(shows));
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        // With no details loaded there is nothing to update, so the save button stays hidden after
        // the failure as well.
        QVERIFY(!f.find<QPushButton>("save")->isVisible());
    }
};

// Supplies main() with a QApplication, which widgets need, and runs the private slots as tests.
// The .moc include after it is required because a class with Q_OBJECT is defined in this source
// file and not in a header.
QTEST_MAIN(tst_BeamStockScreens)
#include "tst_BeamStockScreens.moc"
#include "core/nav/Navigator.h"
