/*
 * Drives the party picker and the add-party dialog against a fake server and checks what they
 * send, what they show and what they hand back. openPicker queues the first listing reply, pushes
 * the screen and waits until the loader is gone, so in a test that uses it the next
 * getPartyListing request is number 2. Replies are queued on the fake before the action that makes
 * the request. The picker's callback adds to handed, which init empties before each test. Where no
 * request is expected, a test waits a moment and then compares the count.
 */
#include "support/ScreenFixture.h"

#include "bookMasters/ChoosePartyActivity.h"
#include "bookMasters/NameDialog.h"
#include "core/ui/lists/PickerScreen.h"
#include "core/ui/fields/SearchField.h"
#include "support/ShownRows.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

using namespace bookMasters;

namespace {

// Ids and names run from from + 1: parties(10, 20) gives ids 21 to 30, named Party 21 to Party 30.
// The offset lets a test tell from a name alone which reply a row came in. partyId is a JSON
// number here, while the picker hands the id over as a string.
QJsonArray parties(int count, int from = 0, const QString &type = QStringLiteral("Customer"))
{
    QJsonArray rows;
    for (int i = from; i < from + count; ++i)
        rows.append(QJsonObject{{"partyId", i + 1},
                                {"name", QStringLiteral("Party %1").arg(i + 1)},
                                {"party_type_name", type},
                                {"mobile", ""}});
    return rows;
}

// The envelope of a successful listing. The message is sent along whether or not there are rows.
QJsonObject page(const QJsonArray &rows)
{
    return QJsonObject{{"status", 1}, {"message", "No party found"}, {"arrData", rows}};
}

} // namespace

// The party picker and the add-party dialog.
class tst_PartyPicker : public QObject
{
    Q_OBJECT
    ScreenFixture f;
    // Name, id and type of each chosen party, three entries for each choice, in the order the
    // callback received them.
    QStringList handed;

    // Opens the picker with rows as its first page and returns once that page has loaded. The
    // QPointer turns null if the screen is destroyed, so a test can hold it while routes are
    // closed.
    QPointer<ChoosePartyActivity> openPicker(const QJsonArray &rows, const QString &book = QStringLiteral("7"),
                                             const QString &isFlag = QString())
    {
        f.fake->reply("users", "getPartyListing", page(rows));
        auto *p = new ChoosePartyActivity(
            [this](const QString &n, const QString &id, const QString &type) { handed << n << id << type; }, book,
            isFlag);
        f.nav->push(p);
        // On failure QVERIFY and QTRY_VERIFY return without a value, which a function with a
        // return type can't do, so they stand in void lambdas. A failure is recorded, but it ends
        // just the lambda: openPicker goes on and returns the screen.
        [&] { QVERIFY(f.fake->waitForRequest("getPartyListing")); }();
        // The request having arrived says nothing about its reply; the loader going away marks the
        // end of the load.
        [&] { QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading()); }();
        return p;
    }

    // Moves to the last row, which makes the picker ask for its next page if the last one was
    // full. A failed wait in here returns from this helper and not from the test that called it.
    static void scrollToEnd(ChoosePartyActivity *p)
    {
        // A short window, so that ten rows scroll.
        p->window()->resize(800, 300);
        core::Navigator::of(p)->resize(800, 300);
        QScrollBar *bar = p->findChild<QScrollArea *>()->verticalScrollBar();
        // The scroll range follows from a layout that comes after the resize. Without the wait the
        // maximum could still be 0, and setting the bar to it would scroll nothing.
        QTRY_VERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(f.start());
        // One test object runs all the test functions, so entries from an earlier test would still
        // be here.
        handed.clear();
    }
    void cleanup() { f.stop(); }

    void listingFields()
    {
        auto p = openPicker(parties(3), "7", "1");
        const auto r = f.fake->last("getPartyListing");
        // The lists are compared in order, so the position of a field counts as well as its name.
        QCOMPARE(r.keys(),
                 (QStringList{"deviceType", "deviceId", "option", "userId", "sessionToken", "page", "company_id",
                              "searchText", "book_master_id", "isFlag", "unit_id"}));
        QCOMPARE(r.value("page"), QStringLiteral("0"));
        QCOMPARE(r.value("book_master_id"), QStringLiteral("7"));
        QCOMPARE(r.value("isFlag"), QStringLiteral("1"));
        // Row widgets come later than the reply; once the third one is there, the first can be
        // read.
        QTRY_VERIFY(f.find<QLabel>("rowName_2"));
        QCOMPARE(f.find<QLabel>("rowDetail_0")->text(), QStringLiteral("Customer"));
    }

    // Goes through three requests: the opening page, a search for Pa from page 0 and page 1 of
    // that search. The search brings ids 21 to 30 and must replace ids 1 to 10; the next page
    // brings ids 11 to 13 and must be added, so 10 + 3 rows give 13, with Party 13 at index 12.
    void pagesAppendAndCarryTheSearch()
    {
        auto p = openPicker(parties(10));
        auto *field = f.find<QLineEdit>("searchField");
        f.fake->reply("users", "getPartyListing", page(parties(10, 20)));
        QTest::keyClicks(field, "Pa");
        QVERIFY(f.fake->waitForRequest("getPartyListing", 2));
        QCOMPARE(f.fake->last("getPartyListing").value("searchText"), QStringLiteral("Pa"));
        QCOMPARE(f.fake->last("getPartyListing").value("page"), QStringLiteral("0"));
        // Index 0 exists from the opening page on, so it can be read while waiting; its name
        // changes from Party 1 to Party 21 when the search has replaced the rows.
        QTRY_COMPARE(p->rows().at(0).name, QStringLiteral("Party 21"));
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        f.fake->reply("users", "getPartyListing", page(parties(3, 10)));
        scrollToEnd(p);
        QVERIFY(f.fake->waitForRequest("getPartyListing", 3));
        QCOMPARE(f.fake->last("getPartyListing").value("page"), QStringLiteral("1"));
        QCOMPARE(f.fake->last("getPartyListing").value("searchText"), QStringLiteral("Pa"));
        QTRY_COMPARE(p->rows().size(), 13);
        QCOMPARE(p->rows().at(12).name, QStringLiteral("Party 13"));
        // Fewer than ten rows: the end asks for nothing more.
        scrollToEnd(p);
        QTest::qWait(30); // a request would be sent now; nothing else shows that none was
        QCOMPARE(f.fake->count("getPartyListing"), 3);
    }

    // Rows are built only in and near the shown part; a later page comes in under the reader,
    // who stays on the row they were reading; a new first page shows from the top.
    void laterPageKeepsTheReadersPlace()
    {
        auto p = openPicker(parties(200));
        p->window()->resize(800, 300);
        core::Navigator::of(p)->resize(800, 300);
        core::ui::PagedListView *view = testsupport::pagedList(p);
        QVERIFY(view);
        QTRY_COMPARE(view->rowCount(), 200);
        QTRY_VERIFY(!view->builtRows().isEmpty());
        // Rows just outside the window may be built too, so the limit is loose: under half of the
        // 200 instead of an exact count.
        QVERIFY(view->builtRows().size() < 100);

        f.fake->reply("users", "getPartyListing", page(parties(10, 200)));
        QScrollBar *bar = view->scrollArea()->verticalScrollBar();
        // Stops 10 short of the end: coming near it is enough to ask for page 1, without touching
        // it.
        bar->setValue(bar->maximum() - 10);
        QVERIFY(f.fake->waitForRequest("getPartyListing", 2));
        // Row 195 of 200 stands for the row being read. It has to be among the built ones, as a
        // row without a widget has no position to measure.
        const int reading = view->builtRows().contains(195) ? 195 : -1;
        QVERIFY(reading >= 0);
        // The row's position and the bar's value are noted here and compared again once the list
        // has grown to 210 rows.
        const int top = view->rowAt(reading)->y();
        const int value = bar->value();
        QTRY_COMPARE(p->rows().size(), 210);
        QTRY_COMPARE(view->rowCount(), 210);
        QCOMPARE(bar->value(), value);
        QVERIFY(view->rowAt(reading));
        // The same bar value would not be enough if rows above had changed their height; the same
        // y for the same row rules that out.
        QCOMPARE(view->rowAt(reading)->y(), top);
        // Row indexes start at 0 and party ids at 1, so index 195 shows Party 196.
        QCOMPARE(view->rowAt(reading)->findChild<QLabel *>("rowName_195")->text(), QStringLiteral("Party 196"));

        // A search asks for page 0 again: its rows show from the top.
        f.fake->reply("users", "getPartyListing", page(parties(30, 500)));
        QTest::keyClicks(f.find<QLineEdit>("searchField"), "P");
        QTRY_COMPARE(p->rows().size(), 30);
        QTRY_COMPARE(view->rowCount(), 30);
        QCOMPARE(bar->value(), 0);
    }

    // Three keys typed without a pause make one request with the whole text, 2 in all with the
    // opening one. A request for each key would make 4.
    void typingFastSendsOneSearch()
    {
        openPicker(parties(2));
        QTest::keyClicks(f.find<QLineEdit>("searchField"), "Par");
        QVERIFY(f.fake->waitForRequest("getPartyListing", 2));
        QTest::qWait(30); // a second search would follow now; nothing else shows that none did
        QCOMPARE(f.fake->count("getPartyListing"), 2);
        QCOMPARE(f.fake->last("getPartyListing").value("searchText"), QStringLiteral("Par"));
    }

    // Makes two replies arrive in the wrong order. The search for a gets five rows after 150 ms,
    // the search for ab gets Party 41 at once, so the row count, 5 or 1, tells which of them is
    // shown.
    void staleSearchReplyIsDropped()
    {
        auto p = openPicker(parties(2));
        auto *field = f.find<QLineEdit>("searchField");
        f.fake->script("users", "getPartyListing", testsupport::FakeReply::json(page(parties(5))).after(150));
        QTest::keyClick(field, 'a');
        // The first search has to be under way before the second key is typed, or the two keys
        // would go out as one search and there would be no older reply.
        QVERIFY(f.fake->waitForRequest("getPartyListing", 2));
        f.fake->script("users", "getPartyListing", testsupport::FakeReply::json(page(parties(1, 40))));
        QTest::keyClick(field, 'b');
        QVERIFY(f.fake->waitForRequest("getPartyListing", 3));
        QTRY_COMPARE(p->rows().size(), 1);
        QTest::qWait(250); // the older answer would arrive by now; it must not replace the rows
        QCOMPARE(p->rows().size(), 1);
        QCOMPARE(p->rows().at(0).name, QStringLiteral("Party 41"));
    }

    // Reloads in two ways, through the frame's refreshList and through refreshBackToList. Each
    // must repeat the search text: without it, unfiltered rows would stand under a field that
    // still reads Pa.
    void refreshAndReloadsKeepTheSearchShown()
    {
        auto p = openPicker(parties(2));
        QTest::keyClicks(f.find<QLineEdit>("searchField"), "Pa");
        QVERIFY(f.fake->waitForRequest("getPartyListing", 2));
        p->frame()->refreshList();
        QVERIFY(f.fake->waitForRequest("getPartyListing", 3));
        QCOMPARE(f.fake->last("getPartyListing").value("searchText"), QStringLiteral("Pa"));
        QCOMPARE(f.fake->last("getPartyListing").value("page"), QStringLiteral("0"));
        p->refreshBackToList();
        QVERIFY(f.fake->waitForRequest("getPartyListing", 4));
        QCOMPARE(f.fake->last("getPartyListing").value("searchText"), QStringLiteral("Pa"));
    }

    // The exact name Customer gives type 1. The other names here give 2, and that includes
    // customer in lower case and an empty name.
    void typeOfTheChosenParty_data()
    {
        QTest::addColumn<QString>("typeName");
        QTest::addColumn<QString>("type");
        QTest::newRow("customer") << "Customer"
                                  << "1";
        QTest::newRow("supplier") << "Supplier"
                                  << "2";
        QTest::newRow("lower case") << "customer"
                                    << "2";
        QTest::newRow("empty") << ""
                               << "2";
    }
    // Pushes the picker itself, because openPicker has no way to pass the navigator's close
    // callback. A tap answers twice, through the picker's callback and through the map it closes
    // with, and both must carry the same type.
    void typeOfTheChosenParty()
    {
        QFETCH(QString, typeName);
        QFETCH(QString, type);
        QVariant closed;
        f.fake->reply("users", "getPartyListing", page(parties(1, 0, typeName)));
        auto *p = new ChoosePartyActivity(
            [this](const QString &n, const QString &id, const QString &t) { handed << n << id << t; }, "7", "");
        f.nav->push(p, [&closed](const QVariant &v) { closed = v; });
        QTRY_VERIFY(f.find<QWidget>("rowName_0"));
        ScreenFixture::click(f.find<QWidget>("rowName_0"));
        QTRY_COMPARE(handed, (QStringList{"Party 1", "1", type}));
        QTRY_VERIFY(closed.isValid());
        QCOMPARE(closed.toMap().value("partyType").toString(), type);
        QCOMPARE(closed.toMap().value("partyId").toString(), QStringLiteral("1"));
    }

    // The typed name goes out without its outer blanks, and Supplier goes out as record_type 2,
    // the same number the picker hands over for a supplier. After a successful add the listing is
    // asked for again, as request 2, and the dialog closes.
    void addPartyFieldsAndReload()
    {
        auto p = openPicker(parties(2), "7", "");
        f.fake->reply("users", "addParty", QJsonObject{{"status", 1}, {"message", "Added"}});
        ScreenFixture::click(f.find<QPushButton>("addButton"));
        QTRY_VERIFY(f.find<QLineEdit>("partyName"));
        auto *name = f.find<QLineEdit>("partyName");
        QTest::keyClicks(name, "  New Mill ");
        ScreenFixture::click(f.find<QPushButton>("supplier"));
        ScreenFixture::click(f.find<QPushButton>("save"));
        QVERIFY(f.fake->waitForRequest("addParty"));
        const auto r = f.fake->last("addParty");
        QCOMPARE(r.keys(),
                 (QStringList{"option", "userId", "deviceType", "deviceId", "sessionToken", "name", "mobile",
                              "record_type", "company_id", "isFlag", "book_master_id", "unit_id"}));
        QCOMPARE(r.value("name"), QStringLiteral("New Mill"));
        QCOMPARE(r.value("record_type"), QStringLiteral("2"));
        // A null and an empty QString compare equal, so this alone would also pass for an absent
        // field; the list of keys above shows that mobile is sent.
        QCOMPARE(r.value("mobile"), QString());
        QCOMPARE(r.value("book_master_id"), QStringLiteral("7"));
        QVERIFY(f.fake->waitForRequest("getPartyListing", 2));
        QTRY_VERIFY(!f.find<QWidget>("AddPartyDialog"));
        // The picker must outlive the dialog that was opened over it.
        QVERIFY(p);
    }

    // A refused key is dropped and typing goes on: A&B.c loses & and the point and leaves ABc.
    // Where a character stands matters too: a dash or an underscore gets in after a letter, as in
    // A-1_b, but not as the start of the text.
    void partyNameFilter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letters and blank") << "Ram Lal"
                                           << "Ram Lal";
        QTest::newRow("digits dash underscore") << "A-1_b"
                                                << "A-1_b";
        QTest::newRow("zero alone refused") << "0"
                                            << "";
        QTest::newRow("dashes only refused") << "-_"
                                             << "";
        QTest::newRow("other characters refused") << "A&B.c"
                                                  << "ABc";
        QTest::newRow("stops at 50") << QString(55, u'x') << QString(50, u'x');
    }
    void partyNameFilter()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        auto *d = AddPartyDialog({}, "7", "");
        f.nav->pushPopup(d, {});
        auto *e = f.find<QLineEdit>("partyName");
        // The keys arrive one at a time, so the filter judges each against the text so far, as in
        // real typing.
        QTest::keyClicks(e, typed);
        QCOMPARE(e->text(), shown);
    }

    // Blanks alone count as no name: Enter shows the error icon, and the next letter typed takes
    // it away.
    void blankNameShowsTheErrorAndSendsNothing()
    {
        auto *d = AddPartyDialog({}, "7", "");
        f.nav->pushPopup(d, {});
        auto *e = f.find<QLineEdit>("partyName");
        QTest::keyClicks(e, "   ");
        e->setFocus();
        QTest::keyClick(e, Qt::Key_Return);
        QVERIFY(f.find<QWidget>("partyNameErrorIcon")->isVisible());
        QTest::qWait(20); // a request would be sent now; nothing else shows that none was
        QCOMPARE(f.fake->count("addParty"), 0);
        QTest::keyClicks(e, "a");
        QVERIFY(!f.find<QWidget>("partyNameErrorIcon")->isVisible());
    }

    // One submission in flight, whichever way it starts; any end of it makes the dialog ready.
    void oneSubmissionAtATime_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("refused") << 0;
        QTest::newRow("unknown status") << 5;
    }
    // Starts the same save in four ways, Enter twice, the button and Ctrl+S, while the reply is
    // held back 100 ms. Only one request may result, and neither of the two statuses may close the
    // dialog.
    void oneSubmissionAtATime()
    {
        QFETCH(int, status);
        f.fake->script("users", "addParty",
                       testsupport::FakeReply::json(QJsonObject{{"status", status}, {"message", "Exists"}}).after(100));
        QPointer<NameDialog> d = AddPartyDialog({}, "7", "");
        f.nav->pushPopup(d, {});
        auto *e = f.find<QLineEdit>("partyName");
        QTest::keyClicks(e, "Mill");
        e->setFocus();
        QTest::keyClick(e, Qt::Key_Return);
        // The focus is set again so that a lost focus can't be the reason why the second Enter
        // sends nothing.
        e->setFocus();
        QTest::keyClick(e, Qt::Key_Return);
        ScreenFixture::click(f.find<QPushButton>("save"));
        ScreenFixture::ctrl(Qt::Key_S, e);
        QVERIFY(f.fake->waitForRequest("addParty"));
        QTest::qWait(250); // a second request would follow now; nothing else shows that none did
        QCOMPARE(f.fake->count("addParty"), 1);
        QVERIFY(d);
        // Ready again.
        if (status == 0) {
            // A refusal puts an information popup over the dialog, which has to go before the
            // button is clicked. Status 5 is not expected to bring one.
            QTRY_VERIFY(f.find<QWidget>("ShowInformation"));
            f.nav->pop();
        }
        // Had the dialog stayed busy after the first reply, this click would send nothing and the
        // count would stay at 1.
        ScreenFixture::click(f.find<QPushButton>("save"));
        QVERIFY(f.fake->waitForRequest("addParty", 2));
    }

    void ctrlIOpensOneDialog()
    {
        openPicker(parties(1));
        const int before = f.nav->depth();
        QVERIFY(ScreenFixture::ctrl(Qt::Key_I, f.find<QLineEdit>("searchField")));
        QTRY_COMPARE(f.nav->depth(), before + 1);
        ScreenFixture::ctrl(Qt::Key_I, f.find<QLineEdit>("partyName"));
        QTest::qWait(30); // a second dialog would open now; nothing else shows that none did
        QCOMPARE(f.nav->depth(), before + 1);
        QCOMPARE(f.nav->findChildren<NameDialog *>().size(), 1);
    }
};

// Supplies main and runs the private slots as tests, taking a slot whose name ends in _data as the
// table for the test it is named after. The .moc include is needed because the Q_OBJECT class is
// defined in a .cpp file.
QTEST_MAIN(tst_PartyPicker)
#include "tst_PartyPicker.moc"
#include "core/nav/Navigator.h"
