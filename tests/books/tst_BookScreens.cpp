/*
 * Pushes the book screens onto the fixture's navigator, answers their requests from a scripted
 * fake service and checks both the fields sent and what the widgets then show. A test sets its
 * answers first, opens a screen through one of the open helpers, waits for the request and then
 * polls the widgets, because an answer reaches the screen through the event loop. The fixture f is
 * shared by the whole class and is started before and stopped after each test. The fake service
 * counts requests by option, so the number given to waitForRequest() is the total so far and not
 * the number of new ones. Widgets are looked up by object name, which makes those names part of
 * what is tested.
 */
#include "support/ButtonGap.h"
#include "support/PointerDrag.h"
#include "support/Rights.h"
#include "support/SingleTapCheck.h"
#include "support/SnackbarTexts.h"
#include "support/ScreenFixture.h"

#include "books/BookListingFragment.h"
#include "books/BookMasterListing.h"
#include "books/CashEntryDetailActivity.h"
#include "books/CashInActivity.h"
#include "books/CreateBookDialog.h"
#include "books/ViewEditHistory.h"
#include "books/BookEntriesListing.h"
#include "core/platform/Platform.h"
#include "core/ui/dialogs/DatePickerDialog.h"
#include "core/ui/fields/ErrorField.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/buttons/FloatingButtons.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/fields/SearchField.h"
#include "core/ui/buttons/TapCard.h"
#include "core/ui/dialogs/Snackbar.h"
#include "core/ui/dialogs/TimeWheelDialog.h"
#include "core/ui/pages/TutorialOverlay.h"
#include "core/text/DateText.h"

#include <QAction>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

using namespace books;
using testsupport::FakeReply;

namespace {

// In these rights "0" grants and "1" withholds. The tests that deny viewing put "1" in the fourth
// place.
QJsonArray allRights()
{
    return {ScreenFixture::rights("0", "0", "0", "0")};
}

// The number becomes both the id and the name, so a test can tell by id which reply a row came
// from. User "42" is the signed-in user, as the group list's row menu shows. created_on is left
// empty on purpose: listFields() checks the text for it.
QJsonObject book(int i, const QString &userId = QStringLiteral("42"))
{
    return {{"bookMasterId", QString::number(i)},
            {"name", QStringLiteral("Book %1").arg(i)},
            {"user_id", userId},
            {"created_on", ""},
            {"show_on_home", "1"},
            {"bookTotal", "100"}};
}

// Makes n books with ids counted up from the given one: bookRows(5, 2) holds books 5 and 6.
QJsonArray bookRows(int from, int n)
{
    QJsonArray a;
    for (int i = from; i < from + n; ++i)
        a.append(book(i));
    return a;
}

// A cash-in entry of the signed-in user. The day stands alone in datetimefilter, which sets the
// day shown, and again in front of the time in datetime. The last change is at 18:00 of the same
// day, so the creation and edit times can't be mistaken for each other.
QJsonObject entry(int i, const QString &day, const QString &time = QStringLiteral("14:30:15"))
{
    return {{"bookId", QString::number(i)},
            {"user_id", "42"},
            {"amount", "100"},
            {"entry_type", "1"},
            {"datetimefilter", day},
            {"datetime", QString(day + " " + time)},
            {"party_name", "Mehta"},
            {"party_id", "8"},
            {"party_type", "1"},
            {"payment_mode", "3"},
            {"payment_mode_name", "UPI"},
            {"tag_id", "4"},
            {"unit_id", "11"},
            {"unit_name", "Rs"},
            {"created_on", QString(day + " " + time)},
            {"updated_on", QString(day + " 18:00:00")}};
}

// The totals travel beside the rows and are the same for whatever rows are given: 500 in less 200
// out leaves 300.
QJsonObject entriesReply(const QJsonArray &rows, const QJsonArray &rights = allRights())
{
    QJsonObject o = ScreenFixture::listReply(rows, rights);
    o.insert("arrNetBalance", QJsonArray{QJsonObject{{"totalIn", "500"}, {"totalOut", "200"}, {"netBalance", "300"}}});
    return o;
}

// Status 1 accepts. Other tests answer 0 for a refusal with a message, 2 for an ended session and
// 3 for a status the screens don't know.
QJsonObject ok()
{
    return {{"status", 1}, {"message", "Done"}};
}

// A speech service that listens until told, or until the test ends the session.
class FakeSpeech : public core::platform::SpeechInput
{
public:
    // Public, so that a test can read it straight from the fake.
    bool listeningNow = false;
    bool initialize() override { return true; }
    bool isAvailable() const override { return true; }
    // The two time limits are ignored, so a session doesn't run out by itself during a test.
    void listen(std::chrono::milliseconds, std::chrono::milliseconds) override { listeningNow = true; }
    void stop() override
    {
        // Cleared before the signal, so that a slot on ended() that asks isListening() already
        // gets false.
        listeningNow = false;
        Q_EMIT ended();
    }
    bool isListening() const override { return listeningNow; }
};

} // namespace

// The books screens against the loopback service: the requests they send, what they show, and
// the sound behaviour where a save, a page or a late reply could go wrong.
class tst_BookScreens : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    QString text(const QString &name) const
    {
        if (auto *l = f.find<QLabel>(name))
            return l->text();
        if (auto *b = f.find<QPushButton>(name))
            return b->text();
        return QStringLiteral("<none>");
    }
    // Asks whether the widget would show inside the test window, whatever the state of the window
    // itself. A widget that was not built counts as not shown, so !shown() also holds for a
    // misspelt name.
    bool shown(const QString &name) const
    {
        auto *w = f.find<QWidget>(name);
        return w && w->isVisibleTo(f.window.get());
    }
    // A window so low that five rows overflow the list: only reaching its end asks for more.
    void lowWindow()
    {
        // The navigator gets the same size as the window, so that the screens pushed onto it are
        // laid out in the low height.
        f.window->resize(600, 220);
        f.nav->resize(600, 220);
    }
    void scrollToEnd()
    {
        auto *bar = f.find<QScrollArea>("pagedList")->verticalScrollBar();
        // The bar has no range until the rows are laid out, and a value set before that would be
        // clamped to 0. A failure here leaves just this helper, not the test that called it.
        QTRY_VERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
    }
    // Return in a field goes through the same save as the buttons, which the tests for a single
    // request rely on.
    static void enter(QWidget *w) { QTest::keyClick(w, Qt::Key_Return); }

    // Opens the personal or the group list with its first page scripted. It returns once the
    // request is seen, which can be before the rows are there, so callers poll rows().
    BookMasterListing *openList(Privacy p, const QJsonObject &first)
    {
        f.fake->script("users", "getBooksListing", FakeReply::json(first));
        auto *list = p == Privacy::Personal ? PrivateBookMasterActivity({}) : PublicBookMasterListingActivity({});
        f.nav->push(list);
        // QVERIFY returns without a value when it fails, which doesn't compile in a function that
        // returns a pointer. The lambda takes that return; the failure is recorded and the helper
        // goes on.
        [&] { QVERIFY(f.fake->waitForRequest("getBooksListing")); }();
        return list;
    }

    // Opens the entries of book "7", the id that the request tests expect as bookMasterId. Like
    // openList(), it waits for the request and not for the rows.
    BookEntriesListing *openEntries(const QJsonObject &first)
    {
        f.fake->script("users", "getAllBooksData", FakeReply::json(first));
        auto *list = new BookEntriesListing("7", "Shop Cash");
        f.nav->push(list);
        [&] { QVERIFY(f.fake->waitForRequest("getAllBooksData")); }();
        return list;
    }

    // Opens a new cash-in form for book "7" and returns when its first lookups are over. The
    // answers offer payment mode 5, which a save then sends unless the form was cleared, and the
    // single remark "Tea".
    BookEntryForm *openNewForm()
    {
        f.fake->reply("users", "getDefaultPaymentModes",
                      {{"status", 1}, {"arrData", QJsonArray{QJsonObject{{"paymentModeId", "5"}}}}});
        f.fake->reply("users", "getBookRemarkHistory",
                      {{"status", 1}, {"arrData", QJsonArray{QJsonObject{{"remarks", "Tea"}}}}});
        auto *form = CashInActivity("7", {});
        f.nav->push(form);
        [&] { QVERIFY(f.fake->waitForRequest("getDefaultPaymentModes")); }();
        // Seeing the request doesn't mean that its answer was used. Once the loader is gone, a
        // test can type and save with payment mode 5 in place.
        [&] { QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading()); }();
        return form;
    }

    // Opens the edit form on one row of a list of one. The row passes through fromMap() and its
    // time through timeText(), as texts from the service would. detailsClosed, if given, must
    // outlive the form, since the callback writes through the pointer.
    BookEntryForm *openEditForm(const QJsonObject &row, bool *detailsClosed = nullptr, const QJsonArray &remarks = {})
    {
        // No payment modes are offered, so a save must send the entry's own mode, 3.
        f.fake->reply("users", "getDefaultPaymentModes", {{"status", 1}});
        f.fake->reply("users", "getBookRemarkHistory", {{"status", 1}, {"arrData", remarks}});
        auto *form = EditBookingEntryActivity({GetBookingDataArrData::fromMap(row)}, 0,
                                              timeText(row["datetime"].toString()), "7", [detailsClosed] {
                                                  if (detailsClosed)
                                                      *detailsClosed = true;
                                              });
        f.nav->push(form);
        [&] { QVERIFY(f.fake->waitForRequest("getDefaultPaymentModes")); }();
        [&] { QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading()); }();
        return form;
    }

private Q_SLOTS:
    void init()
    {
        // QVERIFY in init() makes Qt Test skip the test function when the fixture doesn't start.
        QVERIFY(f.start());
        // The text that the screens show when viewing is denied; viewDeniedShowsOnlyTheMessage()
        // compares it.
        core::AppPreferences::setPermissionMsg(QStringLiteral("You are not allowed"));
    }
    void cleanup()
    {
        f.stop();
        // The speech service is global to the process, so a fake set by one test would otherwise
        // still be there in the next.
        core::platform::setSpeechInput(nullptr);
    }

    // ---- first-run tutorial ----

    // The books hub and a book's entries each offer the tutorial while the stored flag is true,
    // clear it at once, and show their steps in order; without the flag, nothing shows.
    void tutorial_data()
    {
        QTest::addColumn<bool>("hub");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<QStringList>("messages");
        // The texts are compared in full and in order, so a changed wording has to be changed here
        // too.
        const QStringList hub{"Here, you'll find various books organized into different categories.",
                              "This is your personal space where you can manage and organize your books privately."};
        const QStringList entries{"Here, you can refine your book data to view specific information.",
                                  "Here, you can view PDF documents seamlessly."};
        QTest::newRow("hub, flag set") << true << true << hub;
        QTest::newRow("hub, no flag") << true << false << QStringList();
        QTest::newRow("entries, flag set") << false << true << entries;
        QTest::newRow("entries, no flag") << false << false << QStringList();
    }
    void tutorial()
    {
        QFETCH(bool, hub);
        QFETCH(bool, flag);
        QFETCH(QStringList, messages);
        // The stored flag is set before the screen is opened, because the screen reads it on
        // opening.
        core::AppPreferences::setIsShowTutorialForForBooks(flag);
        f.fake->reply(
            "users", "getModulePermissions",
            {{"status", 1}, {"arrBooksModulesPermission", QJsonArray{QJsonObject{{"view_permission", "0"}}}}});
        f.fake->reply("users", "getBooksListing", ScreenFixture::listReply(bookRows(0, 2), allRights()));
        // Used twice, so that the second opening goes the same way as the first. For the entries
        // it scripts a fresh answer each time.
        const auto open = [&] {
            if (hub)
                f.nav->push(new BookListingFragment({}));
            else
                openEntries(entriesReply(QJsonArray{entry(1, "2024-03-05")}));
        };
        open();
        // Checked right after the push, before the overlay is waited for: the flag is cleared on
        // offering the tutorial, not on finishing it.
        QVERIFY(!core::AppPreferences::getIsShowTutorialForBooks());
        QStringList shown;
        if (!messages.isEmpty()) {
            // The overlay goes away after its last step, and the QPointer then turns null where a
            // plain pointer would dangle.
            QPointer<core::ui::TutorialOverlay> o;
            QTRY_VERIFY((o = f.window->findChild<core::ui::TutorialOverlay *>()));
            // Stops early if the overlay closes too soon. The list of texts is then too short, and
            // the comparison below reports it.
            for (int i = 0; i < messages.size() && o; ++i) {
                shown << o->findChild<QLabel *>("tutorialMessage")->text();
                // A click near the corner, away from the message, is enough to go to the next
                // step.
                QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(5, 5));
            }
            QTRY_VERIFY(!o);
        }
        QCOMPARE(shown, messages);
        // Offered once: the next opening shows nothing.
        f.nav->pop();
        // The flag is not set again here, so the rows that start with true show that the cleared
        // value was really stored.
        open();
        QTest::qWait(50); // the tutorial would show now; nothing else shows that it did not
        QVERIFY(!f.window->findChild<core::ui::TutorialOverlay *>());
    }

    // ---- book lists ----

    void listFields_data()
    {
        // The enum is carried as an int, which needs no registration with Qt's meta types, and is
        // cast back in the test.
        QTest::addColumn<int>("privacy");
        QTest::addColumn<QString>("sent");
        // The values sent are 2 for personal books and 1 for group books.
        QTest::newRow("personal") << int(Privacy::Personal) << "2";
        QTest::newRow("group") << int(Privacy::Group) << "1";
    }
    void listFields()
    {
        QFETCH(int, privacy);
        QFETCH(QString, sent);
        openList(Privacy(privacy), ScreenFixture::listReply(bookRows(0, 2), allRights()));
        const auto r = f.fake->last("getBooksListing");
        // The extra parentheses keep the commas inside the braces from being read as further
        // arguments of the macro.
        QCOMPARE(r.keys(),
                 (QStringList{"option", "userId", "deviceType", "deviceId", "sessionToken", "page", "privacy",
                              "company_id", "searchText", "unit_id"}));
        QCOMPARE(r.value("privacy"), sent);
        QCOMPARE(r.value("page"), QStringLiteral("0"));
        QTRY_VERIFY(f.find<QWidget>("book_1"));
        // An empty creation date leaves the caption with nothing behind it, not even the
        // placeholder for a bad date.
        QCOMPARE(text("createdOn_0"), QStringLiteral("Created on "));
    }

    // Four rows end the paging; five keep it, and the next page is added below.
    void paging()
    {
        lowWindow();
        auto *list = openList(Privacy::Personal, ScreenFixture::listReply(bookRows(0, 4), allRights()));
        QTRY_COMPARE(list->rows().size(), 4);
        // The signal is emitted by hand, so the check doesn't depend on how far the list can
        // scroll.
        Q_EMIT f.nav->findChild<core::ui::PagedListView *>()->endReached();
        QTest::qWait(50); // a request would be sent now; nothing else shows that none was
        QCOMPARE(f.fake->count("getBooksListing"), 1);
        f.nav->pop();
        // Drops the count of the first half, so request 2 below is the second page of the second
        // list.
        f.fake->clear();
        list = openList(Privacy::Personal, ScreenFixture::listReply(bookRows(0, 5), allRights()));
        f.fake->script("users", "getBooksListing",
                       FakeReply::json(ScreenFixture::listReply(bookRows(5, 2), allRights())));
        QTRY_COMPARE(list->rows().size(), 5);
        Q_EMIT f.nav->findChild<core::ui::PagedListView *>()->endReached();
        QVERIFY(f.fake->waitForRequest("getBooksListing", 2));
        // Pages are counted from 0, so the second page is asked for as 1.
        QCOMPARE(f.fake->last("getBooksListing").value("page"), QStringLiteral("1"));
        // Five rows and two more make seven: a later page is added and doesn't replace the first.
        QTRY_COMPARE(list->rows().size(), 7);
    }

    // A search after later pages asks page 0 with its text; later pages keep it; a reply to the
    // older load that comes after is dropped.
    void searchFromFirstPageAndStaleReplyDropped()
    {
        lowWindow();
        auto *list = openList(Privacy::Personal, ScreenFixture::listReply(bookRows(0, 5), allRights()));
        // The answers are handed out in the order scripted. After the first page come books 5 to
        // 9, then books 10 to 14 held back for 300 ms, then 50 to 54 for the search and book 60
        // for the search's second page.
        f.fake->script("users", "getBooksListing",
                       FakeReply::json(ScreenFixture::listReply(bookRows(5, 5), allRights())));
        f.fake->script("users", "getBooksListing",
                       FakeReply::json(ScreenFixture::listReply(bookRows(10, 5), allRights())).after(300));
        f.fake->script("users", "getBooksListing",
                       FakeReply::json(ScreenFixture::listReply(bookRows(50, 5), allRights())));
        f.fake->script("users", "getBooksListing",
                       FakeReply::json(ScreenFixture::listReply(bookRows(60, 1), allRights())));
        QTRY_COMPARE(list->rows().size(), 5);
        Q_EMIT f.nav->findChild<core::ui::PagedListView *>()->endReached();
        // The second page must be in before the end is reached again, so that the third request
        // asks for page 2.
        QTRY_COMPARE(list->rows().size(), 10);
        Q_EMIT f.nav->findChild<core::ui::PagedListView *>()->endReached();
        QVERIFY(f.fake->waitForRequest("getBooksListing", 3));
        // Page 2 is on its way (late) when the search starts again from page 0.
        list->loadFromFirstPage(true, "Cash");
        // Request 4 goes out while request 3 is still unanswered, so a search doesn't wait for the
        // load before it.
        QVERIFY(f.fake->waitForRequest("getBooksListing", 4));
        QCOMPARE(f.fake->last("getBooksListing").value("page"), QStringLiteral("0"));
        QCOMPARE(f.fake->last("getBooksListing").value("searchText"), QStringLiteral("Cash"));
        // Ten rows shrink to five, because page 0 replaces what was there. The id 50 shows that
        // these are the search's rows.
        QTRY_COMPARE(list->rows().size(), 5);
        QCOMPARE(list->rows().first().bookMasterId, QStringLiteral("50"));
        Q_EMIT f.nav->findChild<core::ui::PagedListView *>()->endReached();
        QVERIFY(f.fake->waitForRequest("getBooksListing", 5));
        QCOMPARE(f.fake->last("getBooksListing").value("searchText"), QStringLiteral("Cash"));
        QCOMPARE(f.fake->last("getBooksListing").value("page"), QStringLiteral("1"));
        // Five rows of the search and book 60. Had the late page been added as well, there would
        // be eleven.
        QTRY_COMPARE(list->rows().size(), 6);
        // Longer than the 300 ms for which the old answer is held back.
        QTest::qWait(400); // the older answer would arrive by now; it must not replace the rows
        QCOMPARE(list->rows().size(), 6);
        QCOMPARE(list->rows().first().bookMasterId, QStringLiteral("50"));
    }

    // The group list offers the row menu only on the user's own books.
    void groupMenuOnlyOnOwnBooks()
    {
        // Book 1 belongs to user 42, who is signed in, and book 2 to someone else.
        auto *list =
            openList(Privacy::Group, ScreenFixture::listReply(QJsonArray{book(1, "42"), book(2, "77")}, allRights()));
        QTRY_COMPARE(list->rows().size(), 2);
        QTRY_VERIFY(shown("rowMenu_0"));
        QVERIFY(!shown("rowMenu_1"));
        QVERIFY(f.find<QAction>("editBook_0"));
        // The actions are not just hidden: for a book of another user they don't exist, so they
        // can't be triggered in some other way.
        QVERIFY(!f.find<QAction>("editBook_1"));
    }

    // Every card of the list holds the same menu icons: one picture however many cards are built.
    void cardsShareTheirIcons()
    {
        // Enough cards to show an icon made anew per card. All come in one reply, so no second
        // page is needed.
        constexpr int kCards = 40;
        auto *list = openList(Privacy::Personal, ScreenFixture::listReply(bookRows(0, kCards), allRights()));
        QTRY_COMPARE(list->rows().size(), kCards);
        auto *first = f.find<QToolButton>("rowMenu_0");
        QVERIFY(first);
        QVERIFY(!first->icon().isNull());
        for (int i = 1; i < kCards; ++i) {
            const QString n = QString::number(i);
            auto *menu = f.find<QToolButton>("rowMenu_" + n);
            QVERIFY2(menu, qPrintable(n));
            // Copies of one QIcon share a cache key, while icons made separately from the same
            // picture have different ones. Equal keys therefore mean that the picture is held
            // once.
            QCOMPARE(menu->icon().cacheKey(), first->icon().cacheKey());
            // The icons of the two menu entries are held to the same rule, each against that of
            // card 0.
            for (const char *action : {"editBook_", "deleteBook_"}) {
                auto *a = f.find<QAction>(QLatin1String(action) + n);
                QVERIFY2(a, qPrintable(QLatin1String(action) + n));
                QCOMPARE(a->icon().cacheKey(),
                         f.find<QAction>(QLatin1String(action) + QLatin1Char('0'))->icon().cacheKey());
            }
        }
    }

    // At the list's end the last book lies clear of the buttons floating over the list: the add
    // button, and on the dashboard's tab the info button above it; also in a low window.
    void roomUnderTheLastBook_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("buttons");
        // Opened with the source "Quick", the list has just the add button over it; with an empty
        // source the info button is there too.
        QTest::newRow("from the quick actions") << "Quick" << 1;
        QTest::newRow("on the dashboard's tab") << "" << 2;
    }
    void roomUnderTheLastBook()
    {
        QFETCH(QString, source);
        QFETCH(int, buttons);
        f.window->resize(600, 300);
        f.nav->resize(600, 300);
        // Four books end the paging, so scrolling to the end asks for nothing and the last card
        // stays the last.
        f.fake->script("users", "getBooksListing",
                       FakeReply::json(ScreenFixture::listReply(bookRows(0, 4), allRights())));
        f.nav->push(PublicBookMasterListingActivity(source));
        QVERIFY(f.fake->waitForRequest("getBooksListing"));
        QTRY_VERIFY(f.find<QWidget>("book_3"));
        scrollToEnd();
        QWidget *view = f.find<QScrollArea>("pagedList")->viewport();
        QWidget *last = f.find<QWidget>("book_3");
        // The room left is the height of the viewport less the bottom edge of the last card,
        // measured in the viewport. If the card ended at 180 in a view 260 high, 80 px would be
        // free.
        const int free = view->height() - last->mapTo(view, QPoint(0, last->height())).y();
        // The height taken by the buttons: one size for each, a gap between neighbours and the
        // margin at the foot. One button needs no gap, two need one.
        const int floating =
            buttons * core::ui::metric::kRoundAddSize + (buttons - 1) * core::ui::kButtonGap + core::ui::kFootMargin;
        QVERIFY2(
            free >= floating,
            qPrintable(QStringLiteral("%1 px free under the last book, %2 px float there").arg(free).arg(floating)));
    }

    void viewDeniedShowsOnlyTheMessage()
    {
        // The reply still carries two books. The withheld view right must hide them, so the screen
        // can't go by the rows alone.
        openList(Privacy::Personal,
                 ScreenFixture::listReply(bookRows(0, 2), {ScreenFixture::rights("0", "0", "0", "1")}));
        QTRY_VERIFY(shown("permissionText"));
        QCOMPARE(text("permissionText"), QStringLiteral("You are not allowed"));
        QVERIFY(!shown("pagedList"));
        // The add button goes too, although the other three rights are granted.
        QVERIFY(!shown("addButton"));
    }

    // A late delete reply takes out the deleted book's row, not the row now at its old index.
    void deleteRemovesTheDeletedBook()
    {
        auto *list = openList(Privacy::Personal, ScreenFixture::listReply(bookRows(0, 3), allRights()));
        QTRY_COMPARE(list->rows().size(), 3);
        // Held back for 200 ms, so that the list can be loaded again in another order while the
        // delete is out.
        f.fake->script("users", "deleteBookMaster", FakeReply::json(ok()).after(200));
        // Book 1 lies at index 1 now. After the reload it lies at index 0, and index 1 holds book
        // 0.
        f.find<QAction>("deleteBook_1")->trigger();
        ScreenFixture::click(f.find<QPushButton>("confirmButton"));
        QVERIFY(f.fake->waitForRequest("deleteBookMaster"));
        QCOMPARE(f.fake->last("deleteBookMaster").value("bookMasterId"), QStringLiteral("1"));
        // The list reloads with another order before the delete answers.
        f.fake->script("users", "getBooksListing",
                       FakeReply::json(ScreenFixture::listReply(QJsonArray{book(1), book(0), book(2)}, allRights())));
        list->loadFromFirstPage(false, {});
        // The new order must be in place before the delete's answer, or the test would show
        // nothing about the index.
        QTRY_COMPARE(list->rows().first().bookMasterId, QStringLiteral("1"));
        QTRY_COMPARE(list->rows().size(), 2);
        // Books 0 and 2 remain. Removal by the old index 1 would have taken out book 0 and left 1
        // and 2.
        QCOMPARE(list->rows().at(0).bookMasterId, QStringLiteral("0"));
        QCOMPARE(list->rows().at(1).bookMasterId, QStringLiteral("2"));
    }

    // ---- create and edit dialog ----

    void dialogFields_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("showOnHome");
        const QStringList head{"option", "userId", "deviceType", "deviceId", "sessionToken", "name", "company_id"};
        // A create sends the privacy of the new book, an edit the id of the old one. The two also
        // differ in show_on_home, 0 against 1.
        QTest::newRow("create") << "create"
                                << "addNewBookMaster" << head + QStringList{"privacy", "show_on_home", "unit_id"}
                                << "0";
        QTest::newRow("edit") << "edit"
                              << "updateBookMaster" << head + QStringList{"bookMasterId", "show_on_home", "unit_id"}
                              << "1";
    }
    // Enter twice and a tap while the save is in flight send one request, in both modes.
    void dialogFields()
    {
        QFETCH(QString, mode);
        QFETCH(QString, option);
        QFETCH(QStringList, keys);
        QFETCH(QString, showOnHome);
        int reloads = 0;
        // The delay keeps the first save in flight while the second Return and the click arrive.
        f.fake->script("users", option, FakeReply::json(ok()).after(200));
        // The callback counts the reloads asked for. It holds a reference to a local variable,
        // which is safe to use because the test doesn't end before the dialog is gone.
        auto *dialog =
            new CreateBookDialog([&reloads] { ++reloads; }, mode, "7", "Old", "2", mode == "edit" ? "1" : "");
        openCreateBookDialog(f.nav, dialog);
        auto *field = f.find<QLineEdit>("bookName");
        // The field takes the focus by itself once the dialog is open.
        QTRY_VERIFY(field->hasFocus());
        // The dialog was given the name "Old", which must not stay in front of the typed text.
        field->clear();
        QTest::keyClicks(field, "  Shop Cash ");
        // The counter counts what is typed, spaces included: two in front, nine for "Shop Cash"
        // and one behind make 12. The name sent further down is trimmed to the nine.
        QCOMPARE(text("counter"), QStringLiteral("12 / 25"));
        enter(field);
        enter(field);
        ScreenFixture::click(f.find<QPushButton>("save"));
        QVERIFY(f.fake->waitForRequest(option));
        // The reload comes with the accepted answer, and once, however often the save was tried.
        QTRY_COMPARE(reloads, 1);
        QCOMPARE(f.fake->count(option), 1);
        const auto r = f.fake->last(option);
        QCOMPARE(r.keys(), keys);
        QCOMPARE(r.value("name"), QStringLiteral("Shop Cash"));
        QCOMPARE(r.value("show_on_home"), showOnHome);
        // The accepted save also closes the dialog, in both modes.
        QTRY_VERIFY(!f.find<QWidget>("CreateBookDialog"));
    }

    void dialogRefusals_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refused");
        QTest::newRow("blank") << "create"
                               << "   " << true;
        // A name that ends in a point is accepted for a new book and refused for an edited one;
        // the two modes have rules of their own.
        QTest::newRow("point on create") << "create"
                                         << "Cash." << false;
        QTest::newRow("point on edit") << "edit"
                                       << "Cash." << true;
    }
    void dialogRefusals()
    {
        QFETCH(QString, mode);
        QFETCH(QString, name);
        QFETCH(bool, refused);
        // Both operations have an answer ready, so a wrongly sent request would be counted and not
        // end in an error screen.
        f.fake->reply("users", "addNewBookMaster", ok());
        f.fake->reply("users", "updateBookMaster", ok());
        openCreateBookDialog(f.nav, new CreateBookDialog({}, mode, "7", "", "1", ""));
        auto *field = f.find<QLineEdit>("bookName");
        QTest::keyClicks(field, name);
        ScreenFixture::click(f.find<QPushButton>("save"));
        const QString option = mode == "edit" ? "updateBookMaster" : "addNewBookMaster";
        if (refused) {
            QTest::qWait(100); // a request would be sent now; nothing else shows that none was
            QCOMPARE(f.fake->count(option), 0);
        } else {
            QVERIFY(f.fake->waitForRequest(option));
        }
        // The error icon goes with the refusal: it shows exactly when no request was sent.
        QCOMPARE(shown("bookNameErrorIcon"), refused);
        // In create mode the next typed character takes the error away, before any new save.
        if (refused && mode == "create") {
            QTest::keyClicks(field, "A");
            QVERIFY(!shown("bookNameErrorIcon"));
        }
    }

    // A refused create keeps the dialog with its name; after an error screen the save works again.
    void dialogFailures()
    {
        // Three answers for three saves: a refusal with a message, a failure of the service and an
        // accepted save.
        f.fake->script("users", "addNewBookMaster", FakeReply::json({{"status", 0}, {"message", "Name taken"}}));
        f.fake->script("users", "addNewBookMaster", FakeReply::raw("oops", 500));
        f.fake->script("users", "addNewBookMaster", FakeReply::json(ok()));
        openCreateBookDialog(f.nav, new CreateBookDialog({}, "create", "", "", "1", ""));
        QTest::keyClicks(f.find<QLineEdit>("bookName"), "Cash");
        ScreenFixture::click(f.find<QPushButton>("save"));
        QTRY_VERIFY(f.find<QWidget>("ShowInformation"));
        QCOMPARE(text("informationMessage"), QStringLiteral("Name taken"));
        // The message has to be closed before the dialog under it can be used again.
        ScreenFixture::click(f.find<QPushButton>("okButton"));
        QTRY_VERIFY(!f.find<QWidget>("ShowInformation"));
        // The typed name is still there, so the user can change it and doesn't have to start over.
        QCOMPARE(f.find<QLineEdit>("bookName")->text(), QStringLiteral("Cash"));
        ScreenFixture::click(f.find<QPushButton>("save"));
        QTRY_VERIFY(f.find<QWidget>("ErrorScreen"));
        ScreenFixture::click(f.find<QPushButton>("tryAgainButton"));
        // The try-again button brings the dialog back, and the save is then clicked anew.
        QTRY_VERIFY(!f.find<QWidget>("ErrorScreen"));
        ScreenFixture::click(f.find<QPushButton>("save"));
        // The third request shows that neither the refusal nor the error left the dialog blocked
        // as still saving.
        QVERIFY(f.fake->waitForRequest("addNewBookMaster", 3));
        QTRY_VERIFY(!f.find<QWidget>("CreateBookDialog"));
    }

    // ---- entries ----

    void entriesFieldsTotalsAndDays()
    {
        lowWindow();
        // The days are mixed on purpose, so that the grouping has to sort them. Five rows are
        // enough to keep the paging going.
        auto *list =
            openEntries(entriesReply(QJsonArray{entry(1, "2024-03-05"), entry(2, "2024-03-06"), entry(3, "2024-03-05"),
                                                entry(4, "2024-03-04"), entry(5, "2024-03-06")}));
        // Scripted after the list was opened, so it answers the second page.
        f.fake->script(
            "users", "getAllBooksData",
            FakeReply::json(entriesReply(QJsonArray{entry(6, "2024-03-05"), entry(7, "2024-03-07", "00:05:00")})));
        const auto r = f.fake->last("getAllBooksData");
        QCOMPARE(r.keys(),
                 (QStringList{"option", "userId", "deviceType", "deviceId", "sessionToken", "company_id", "page",
                              "searchText", "bookMasterId", "jsonFilters", "unit_id"}));
        QCOMPARE(r.value("bookMasterId"), QStringLiteral("7"));
        QTRY_COMPARE(list->rows().size(), 5);
        // The totals come from the reply's arrNetBalance and are not added up from the rows, which
        // hold 100 each.
        QCOMPARE(text("netBalance"), QStringLiteral("300"));
        QCOMPARE(text("totalIn"), QStringLiteral("500"));
        // User 42 is signed in, so the entry is said to be "by you". The 14:30:15 is shown without
        // its seconds.
        QCOMPARE(text("entryBy_0"), QStringLiteral("Entry by you at 02:30 PM"));
        QCOMPARE(text("balance_0"), QStringLiteral("Balance:100"));
        Q_EMIT f.nav->findChild<core::ui::PagedListView *>()->endReached();
        QTRY_COMPARE(list->rows().size(), 7);
        // One header per day, newest first, across both pages.
        const auto days = BookEntriesListing::groupByDay(list->rows());
        QCOMPARE(days.size(), 4);
        QCOMPARE(days[0].first, QStringLiteral("2024-03-07"));
        QCOMPARE(days[2].first, QStringLiteral("2024-03-05"));
        // The numbers are indexes into rows(), not entry ids. The rows at 0, 2 and 5 are of 5
        // March, the last of them from the second page, so a day that continues on a later page
        // gets no second header.
        QCOMPARE(days[2].second, (QList<int>{0, 2, 5}));
        // The header is named after the raw day, and shows it written out.
        QCOMPARE(text("day_2024-03-05"), QStringLiteral("05 March 2024"));
        // Row 6 is entry 7, made at 00:05. Row names go on counting across the pages.
        QCOMPARE(text("entryBy_6"), QStringLiteral("Entry by you at 12:05 AM"));
    }

    // The PDF button shows the PDF icon.
    void pdfButtonShowsThePdfIcon()
    {
        openEntries(entriesReply(QJsonArray{entry(1, "2024-03-05")}));
        auto *pdf = f.find<QToolButton>("pdfButton");
        QVERIFY(pdf);
        // The icons are compared as drawn, since two icons made separately have different cache
        // keys even when they look the same.
        const auto drawn = [](const QIcon &i) { return i.pixmap(QSize(24, 24)).toImage(); };
        QCOMPARE(drawn(pdf->icon()), drawn(core::ui::icon("picture_as_pdf", Qt::white)));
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
        // The answer is a map with the filter's json and a flag for whether a filter is set.
        QTest::newRow("applied") << QVariant(
                                        QVariantMap{{"json", R"({"party":["9"],"category":["4"]})"}, {"applied", true}})
                                 << true << R"({"party":["9"],"category":["4"]})" << true;
        QTest::newRow("cleared") << QVariant(QVariantMap{{"json", QString()}, {"applied", false}}) << true << QString()
                                 << false;
        // The json expected here is the one set before the filter screen was opened, since a plain
        // true carries no new one.
        QTest::newRow("back arrow") << QVariant(true) << true << R"({"party":["8"]})" << true;
        QTest::newRow("closed with nothing") << QVariant() << false << R"({"party":["8"]})" << true;
    }
    void filterAnswer()
    {
        QFETCH(QVariant, answer);
        QFETCH(bool, asked);
        QFETCH(QString, json);
        QFETCH(bool, marked);
        QPointer<BookEntriesListing> list = openEntries(entriesReply(QJsonArray{entry(1, "2024-03-05")}));
        // Sets the filter without asking for the list; the last row counts on that when it expects
        // a single request at the end.
        list->sendFilterJson(QStringLiteral(R"({"party":["8"]})"), true);
        ScreenFixture::click(f.find<QToolButton>("filterButton"));
        // The filter screen must be on top, or the pop below would take away the list itself.
        QTRY_VERIFY(f.nav->top() != list.data());
        f.fake->reply("users", "getAllBooksData", entriesReply(QJsonArray{entry(1, "2024-03-05")}));
        // The value given to pop() is what the list receives as the screen's answer.
        QVERIFY(f.nav->pop(answer));
        QTRY_COMPARE(f.nav->top(), list.data());
        if (asked) {
            QVERIFY(f.fake->waitForRequest("getAllBooksData", 2));
            // For the cleared filter the expected json is empty, and the key is still sent with
            // it.
            QCOMPARE(f.fake->last("getAllBooksData").value("jsonFilters"), json);
        } else {
            QTest::qWait(50);
            QCOMPARE(f.fake->count("getAllBooksData"), 1);
        }
        QCOMPARE(list->filterMarked(), marked);
    }

    // The red dot shows while this list sends a filter, whatever an earlier visit stored.
    void filterMarker()
    {
        // The stored flag says that a filter shows, as an earlier visit may have left it. A fresh
        // list must not go by it.
        core::AppPreferences::setIsFilterShow(true);
        auto *list = openEntries(entriesReply(QJsonArray{entry(1, "2024-03-05")}));
        QVERIFY(!list->filterMarked());
        f.fake->reply("users", "getAllBooksData", entriesReply(QJsonArray{entry(1, "2024-03-05")}));
        list->sendFilterJson(R"({"party":["8"]})", true);
        // Setting the filter changes the marker and the next request, but the list has to be asked
        // for again by itself.
        list->reload();
        QVERIFY(f.fake->waitForRequest("getAllBooksData", 2));
        QCOMPARE(f.fake->last("getAllBooksData").value("jsonFilters"), QStringLiteral(R"({"party":["8"]})"));
        QVERIFY(list->filterMarked());
        // Clearing takes the dot away at once, with no reload in between.
        list->sendFilterJson(QString(), false);
        QVERIFY(!list->filterMarked());
    }

    // A reload from page 0 carries the text the search field shows; the field drops other characters.
    void reloadKeepsTheSearchShown()
    {
        auto *list = openEntries(entriesReply(QJsonArray{entry(1, "2024-03-05")}));
        // The search bar comes up with the list's reply, so it has to be waited for.
        QTRY_VERIFY(shown("searchBar"));
        f.fake->reply("users", "getAllBooksData", entriesReply(QJsonArray{entry(1, "2024-03-05")}));
        auto *search = f.find<core::ui::SearchField>("searchBar");
        // Typing by itself leads to the second request. The hyphen is dropped in the field, so
        // "a-b" becomes "ab" both on screen and in the request.
        QTest::keyClicks(search->edit(), "a-b");
        QCOMPARE(search->text(), QStringLiteral("ab"));
        QVERIFY(f.fake->waitForRequest("getAllBooksData", 2));
        QCOMPARE(f.fake->last("getAllBooksData").value("searchText"), QStringLiteral("ab"));
        // No text is passed to reload(), so the third request must take "ab" from what the field
        // shows.
        list->reload();
        QVERIFY(f.fake->waitForRequest("getAllBooksData", 3));
        QCOMPARE(f.fake->last("getAllBooksData").value("searchText"), QStringLiteral("ab"));
        QCOMPARE(f.fake->last("getAllBooksData").value("page"), QStringLiteral("0"));
    }

    // The entries end short of the "+ Add Entry" pill floating over their right side.
    void entriesEndShortOfTheAddEntryPill()
    {
        openEntries(entriesReply(QJsonArray{entry(1, "2024-03-05")}, allRights()));
        QTRY_VERIFY(shown("entry_0"));
        auto *pill = f.find<QPushButton>("addEntry");
        QTRY_VERIFY(shown("addEntry"));
        QWidget *card = f.find<QWidget>("entry_0");
        // Both edges are mapped into the window, because the card and the pill have different
        // parents and their own positions can't be compared.
        const int cardRight = card->mapTo(f.window.get(), QPoint(card->width(), 0)).x();
        const int pillLeft = pill->mapTo(f.window.get(), QPoint(0, 0)).x();
        QVERIFY2(cardRight <= pillLeft,
                 qPrintable(
                     QStringLiteral("the card ends at %1 px, the pill starts at %2 px").arg(cardRight).arg(pillLeft)));
    }

    void entriesViewDenied()
    {
        // The entry and the totals are in the reply all the same; it is the fourth right that
        // hides them.
        openEntries(entriesReply(QJsonArray{entry(1, "2024-03-05")}, {ScreenFixture::rights("0", "0", "0", "1")}));
        QTRY_VERIFY(shown("permissionText"));
        QVERIFY(!shown("searchBar"));
        QVERIFY(!shown("addEntry"));
        QVERIFY(!shown("pagedList"));
    }

    // ---- details ----

    void detailsDeleteClosesWithTrue()
    {
        QVariant closed;
        const auto row = GetBookingDataArrData::fromMap(entry(3, "2024-03-05"));
        // In this helper the first right is for editing and the second for deleting: "1", "0"
        // leaves out the edit button and keeps the delete action. The callback stores what the
        // screen closes with.
        f.nav->push(new CashEntryDetailActivity({row}, 0, "02:30 PM", "7", testsupport::rights("1", "0")),
                    [&closed](const QVariant &v) { closed = v; });
        QCOMPARE(text("createdByName"), QStringLiteral("You"));
        // The day is written out and followed by the creation time without seconds.
        QCOMPARE(text("createdByOn"), QStringLiteral("On 05 March 2024, 02:30 PM"));
        QCOMPARE(text("paymentMode"), QStringLiteral("Payment Mode: UPI"));
        QVERIFY(!f.find<QWidget>("editEntry"));
        f.fake->reply("users", "deleteBookEntry", ok());
        // The action opens a question first; the request goes out after the confirm button.
        f.find<QAction>("deleteEntry")->trigger();
        ScreenFixture::click(f.find<QPushButton>("confirmButton"));
        QVERIFY(f.fake->waitForRequest("deleteBookEntry"));
        QCOMPARE(f.fake->last("deleteBookEntry").keys(),
                 (QStringList{"option", "userId", "deviceType", "deviceId", "sessionToken", "bookId", "company_id",
                              "unit_id"}));
        // An unset value reads as false, so this waits until the screen has really closed with
        // true.
        QTRY_COMPARE(closed.toBool(), true);
    }

    // "Last Edited By" names the last editor, also on an entry the signed-in user created.
    void lastEditorIsTheOneWhoEditedLast()
    {
        // The entry belongs to user 42, who is signed in, so its creator is shown as "You" and the
        // name "Asha" is not used. The editor's name comes from a field of its own.
        QJsonObject e = entry(3, "2024-03-05");
        e["enteredByFirstName"] = "Asha";
        e["updatedByFirstName"] = "Ravi";
        f.nav->push(new CashEntryDetailActivity({GetBookingDataArrData::fromMap(e)}, 0, "02:30 PM", "7",
                                                testsupport::rights("1", "0")));
        QCOMPARE(text("createdByName"), QStringLiteral("You"));
        QCOMPARE(text("editedByName"), QStringLiteral("Ravi"));
        // Taken from updated_on, which is 18:00 and not the 14:30 of the creation.
        QCOMPARE(text("editedByOn"), QStringLiteral("On 05 March 2024, 06:00 PM"));
    }

    void detailsUnreadableDates()
    {
        QJsonObject e = entry(3, "2024-03-05");
        e["created_on"] = "soon";
        e["updated_on"] = "";
        f.nav->push(new CashEntryDetailActivity({GetBookingDataArrData::fromMap(e)}, 0, "", "7",
                                                testsupport::rights("0", "1")));
        // An unreadable date becomes the placeholder "-" and its time becomes empty, while the
        // comma between them stays.
        QCOMPARE(text("createdByOn"), QStringLiteral("On -, "));
        // Without a readable date the edit line drops its comma and time altogether, unlike the
        // creation line.
        QCOMPARE(text("editedByOn"), QStringLiteral("On -"));
        // The rights are the other way round here: editing is granted and deleting is not, so the
        // menu goes and the edit button stays.
        QVERIFY(!shown("entryMenu"));
        QVERIFY(f.find<QWidget>("editEntry"));
    }

    // ---- entry forms ----

    // The two save buttons at the foot stand apart, not edge to edge.
    void saveButtonsStandApart()
    {
        openNewForm();
        // The shared check takes the screen on top, which is the form just opened.
        testsupport::saveButtonsStandApart(f.nav->top());
    }

    // The field captions of both entry forms have one look, the kit's field caption's, also those
    // that stand in a row of their own beside the unit box and the counter.
    void captionsShareOneLook_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::newRow("new entry") << false;
        QTest::newRow("edit entry") << true;
    }
    void captionsShareOneLook()
    {
        QFETCH(bool, edit);
        QWidget *form = edit ? openEditForm(entry(1, "2024-03-05")) : openNewForm();
        // The party caption serves as the measure for the other four.
        QLabel *party = form->findChild<QLabel *>("partyLabel");
        QVERIFY(party);
        // Fonts from the style sheet are applied when a widget is polished. Without this call an
        // unpolished caption could be compared with the font it had before.
        party->ensurePolished();
        for (const char *name : {"amountLabel", "remarksLabel", "categoryLabel", "paymentModeLabel"}) {
            auto *caption = form->findChild<QLabel *>(QString::fromLatin1(name));
            QVERIFY2(caption, name);
            caption->ensurePolished();
            QVERIFY2(caption->font().weight() == party->font().weight(), name);
            QCOMPARE(caption->font().pixelSize(), party->font().pixelSize());
        }
    }

    // "Save" and "Save & Create New" share the foot row: "Save" the narrower, yet wider than its
    // text.
    void saveButtonsShareTheFootRow()
    {
        QWidget *form = openNewForm();
        auto *save = form->findChild<QPushButton *>("save");
        auto *saveAndNew = form->findChild<QPushButton *>("saveAndCreateNew");
        // The widths mean nothing until the form has been laid out.
        QTRY_VERIFY(save->width() > 0);
        // The size hint is what the button needs for its text, so more than twice that means that
        // it was stretched over its share of the row.
        QVERIFY2(save->width() > 2 * save->sizeHint().width(), qPrintable(QString::number(save->width())));
        QVERIFY(save->width() < saveAndNew->width());
        QCOMPARE(save->height(), saveAndNew->height());
    }

    // Enter, Save and "Save & Create New" share one gate: a burst sends one entry.
    void newEntryOneSaveInFlight()
    {
        // The form closes after the save, so it is held by a QPointer that turns null if the form
        // is deleted.
        QPointer<BookEntryForm> form = openNewForm();
        // The 200 ms keep the first save open while the rest of the burst arrives.
        f.fake->script("users", "bookEntry", FakeReply::json(ok()).after(200));
        QTest::keyClicks(f.find<QLineEdit>("amount"), "5");
        // The first Return is the plain save, so it is this one that decides that the form closes.
        // The clicks and the second Return behind it must be ignored.
        enter(f.find<QLineEdit>("amount"));
        ScreenFixture::click(f.find<QPushButton>("saveAndCreateNew"));
        ScreenFixture::click(f.find<QPushButton>("saveAndCreateNew"));
        enter(f.find<QLineEdit>("amount"));
        QVERIFY(f.fake->waitForRequest("bookEntry"));
        QTest::qWait(300); // a second request would follow now; nothing else shows that none did
        QCOMPARE(f.fake->count("bookEntry"), 1);
        const auto r = f.fake->last("bookEntry");
        QCOMPARE(r.keys(),
                 (QStringList{"option", "userId", "deviceType", "deviceId", "sessionToken", "company_id", "datetime",
                              "amount", "party_type", "remarks", "category_id", "payment_mode", "entry_type",
                              "party_id", "bookMasterId", "tag_id", "unit_id"}));
        // The id offered in the payment mode lookup, sent though the user chose nothing.
        QCOMPARE(r.value("payment_mode"), QStringLiteral("5"));
        // 1 stands for cash in, with which CashInActivity() starts.
        QCOMPARE(r.value("entry_type"), QStringLiteral("1"));
        QCOMPARE(r.value("amount"), QStringLiteral("5"));
        // Deletion may come later than closing, so either a form that is gone or one that has left
        // the navigator will do.
        QTRY_VERIFY(!form || !f.nav->contains(form));
    }

    void newEntryCreateNewClears()
    {
        auto *form = openNewForm();
        f.fake->reply("users", "bookEntry", ok());
        // Switches the form that was opened for cash in, so the entry type sent must be 2.
        ScreenFixture::click(f.find<QPushButton>("cashOut"));
        // Stands for the answer of the party screen: the name, the id 8 and the party's type.
        form->backToSetPartyName("Mehta", "8", "1");
        // Choosing a party leaves the unit unchosen, so the button still shows its placeholder
        // look.
        QVERIFY(f.find<QPushButton>("amountUnit")->property("placeholder").toBool());
        form->backToCashInForAmountUnit("Rs", "11");
        // A chosen unit is drawn in the dark text, the placeholder again in pale grey once cleared.
        QVERIFY(!f.find<QPushButton>("amountUnit")->property("placeholder").toBool());
        QTest::keyClicks(f.find<QLineEdit>("amount"), "12.5");
        ScreenFixture::click(f.find<QPushButton>("saveAndCreateNew"));
        QVERIFY(f.fake->waitForRequest("bookEntry"));
        QCOMPARE(f.fake->last("bookEntry").value("entry_type"), QStringLiteral("2"));
        QCOMPARE(f.fake->last("bookEntry").value("unit_id"), QStringLiteral("11"));
        QCOMPARE(f.fake->last("bookEntry").value("party_id"), QStringLiteral("8"));
        // The amount empties when the answer has been accepted, which marks the moment when the
        // form is ready for the next entry.
        QTRY_COMPARE(f.find<QLineEdit>("amount")->text(), QString());
        // The form stays open after this save, unlike after "Save".
        QVERIFY(f.nav->contains(form));
        QCOMPARE(text("amountUnit"), QStringLiteral("Select Unit"));
        QVERIFY(f.find<QPushButton>("amountUnit")->property("placeholder").toBool());
        QTest::keyClicks(f.find<QLineEdit>("amount"), "3");
        ScreenFixture::click(f.find<QPushButton>("saveAndCreateNew"));
        QVERIFY(f.fake->waitForRequest("bookEntry", 2));
        // The party of the first entry must not slip into the second one.
        QCOMPARE(f.fake->last("bookEntry").value("party_id"), QString());
        // The default payment mode is cleared too and isn't filled in again, so the second entry
        // is sent without one.
        QCOMPARE(f.fake->last("bookEntry").value("payment_mode"), QString());
        // Cash out stays chosen; clearing the form doesn't set it back to cash in.
        QCOMPARE(f.fake->last("bookEntry").value("entry_type"), QStringLiteral("2"));
    }

    // Save is greyed while a "Save & Create New" request is out, and usable again after it;
    // "Save & Create New" stays active.
    void saveGreyedWhileCreateNewIsOut()
    {
        QPointer<BookEntryForm> form = openNewForm();
        f.fake->script("users", "bookEntry", FakeReply::json(ok()).after(200));
        QTest::keyClicks(f.find<QLineEdit>("amount"), "5");
        auto *save = f.find<QPushButton>("save");
        auto *createNew = f.find<QPushButton>("saveAndCreateNew");
        // The starting state, without which the greyed button below would prove nothing.
        QVERIFY(save->isEnabled());
        ScreenFixture::click(createNew);
        QVERIFY(f.fake->waitForRequest("bookEntry"));
        // Still within the 200 ms for which the answer is held back.
        QVERIFY(!save->isEnabled());
        QVERIFY(createNew->isEnabled());
        // The cleared amount shows that the answer was handled; the button is waited for after
        // that.
        QTRY_COMPARE(f.find<QLineEdit>("amount")->text(), QString());
        QTRY_VERIFY(save->isEnabled());
        QVERIFY(form && f.nav->contains(form));
    }

    // The remark suggestions: the new form shows its chips once the remark field is tapped, the
    // edit form while the remark is not empty. A chip fills the remark and asks for nothing; a
    // typed change asks for the suggestions again.
    void remarkChips_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::newRow("new form, after a tap") << false;
        QTest::newRow("edit form, while not empty") << true;
    }
    void remarkChips()
    {
        QFETCH(bool, edit);
        // Two different remarks, so that the second chip can be told from the first.
        const QJsonArray remarks{QJsonObject{{"remarks", "Tea"}}, QJsonObject{{"remarks", "Milk"}}};
        if (edit) {
            QJsonObject row = entry(3, "2024-03-05");
            // The edit form shows its suggestions while the remark has text, so the entry needs
            // one.
            row["remarks"] = "Old";
            openEditForm(row, nullptr, remarks);
        } else {
            // Set before openNewForm() adds its own answer with "Tea" alone: chip_1 below needs
            // these two remarks to reach the first lookup.
            f.fake->reply("users", "getBookRemarkHistory", {{"status", 1}, {"arrData", remarks}});
            openNewForm();
        }
        QVERIFY(f.fake->waitForRequest("getBookRemarkHistory"));
        // This operation names the book book_master_id, where the others use bookMasterId.
        QCOMPARE(f.fake->last("getBookRemarkHistory").value("book_master_id"), QStringLiteral("7"));
        // The chips are built from the answer. Waiting for the second one makes sure that both are
        // there.
        QTRY_VERIFY(f.find<QPushButton>("chip_1"));
        auto *remark = f.find<QLineEdit>("remarks");
        if (edit) {
            QVERIFY(shown("suggestions"));
            // A change made by program, like the setText() after it: both move the suggestions but
            // must not start a lookup, as the count of 1 below shows.
            remark->clear();
            QVERIFY(!shown("suggestions"));
            remark->setText("Old");
        } else {
            // The chips exist already and stay hidden until the remark field is tapped.
            QVERIFY(!shown("suggestions"));
            QTest::mouseClick(remark, Qt::LeftButton);
        }
        QVERIFY(shown("suggestions"));
        QCOMPARE(f.find<QPushButton>("chip_0")->text(), QStringLiteral("Tea"));
        ScreenFixture::click(f.find<QPushButton>("chip_1"));
        QTRY_COMPARE(remark->text(), QStringLiteral("Milk"));
        // The chip sends no lookup of its own,
        QVERIFY(f.fake->staysAt("getBookRemarkHistory", 1));
        // and the next request is the one the typing sends.
        QTest::keyClicks(remark, "s");
        // Filling in a chip and typing are told apart: "Milk" from the chip sent nothing, while
        // the "s" typed behind it sends the lookup.
        QVERIFY(f.fake->waitForRequest("getBookRemarkHistory", 2));
        QCOMPARE(f.fake->count("getBookRemarkHistory"), 2);
        QCOMPARE(remark->text(), QStringLiteral("Milks"));
    }

    void amountRules_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("sent");
        // The two forms judge the same text differently: "12." is refused for a new entry and
        // accepted in an edit. A lone point is refused by both.
        QTest::newRow("new: trailing point") << false << "12." << false;
        QTest::newRow("new: lone point") << false << "." << false;
        QTest::newRow("new: point first") << false << ".5" << true;
        QTest::newRow("edit: lone point") << true << "." << false;
        QTest::newRow("edit: trailing point") << true << "12." << true;
        QTest::newRow("edit: zero") << true << "0" << true;
    }
    void amountRules()
    {
        QFETCH(bool, edit);
        QFETCH(QString, typed);
        QFETCH(bool, sent);
        const QString option = edit ? "editBookEntry" : "bookEntry";
        f.fake->reply("users", option, ok());
        if (edit)
            openEditForm(entry(3, "2024-03-05"));
        else
            openNewForm();
        auto *amount = f.find<QLineEdit>("amount");
        // The edit form starts with the entry's 100, and the typed text would otherwise be added
        // to it.
        amount->clear();
        QTest::keyClicks(amount, typed);
        ScreenFixture::click(f.find<QPushButton>("save"));
        if (sent)
            QVERIFY(f.fake->waitForRequest(option));
        else
            QTest::qWait(100); // a request would be sent now; nothing else shows that none was
        QCOMPARE(f.fake->count(option), sent ? 1 : 0);
        // The amount goes out as typed, so ".5" is not turned into "0.5" nor "12." into "12".
        if (sent)
            QCOMPARE(f.fake->last(option).value("amount"), typed);
        else
            QVERIFY(shown("amountErrorIcon"));
    }

    // The edit sends the entry's own seconds unless a time is picked; a picked time keeps its seconds.
    void editTimeKeepsSeconds()
    {
        bool detailsClosed = false;
        // The seconds are not zero, so that losing them would be noticed.
        auto *form = openEditForm(entry(3, "2024-03-05", "14:30:15"), &detailsClosed);
        QCOMPARE(text("timeRow"), QStringLiteral("02:30 PM"));
        // The row shows no seconds, so the form must hold the full time apart from the text on
        // screen.
        QCOMPARE(form->dateTimeToSend(), QStringLiteral("2024-03-05 14:30:15"));
        ScreenFixture::click(f.find<QPushButton>("timeRow"));
        auto *wheel = f.find<core::ui::TimeWheelDialog>("timeWheelDialog");
        QTRY_VERIFY(wheel);
        // Other seconds than the entry's own, so that the two can't be confused: 30 now, 15
        // before.
        wheel->setValue(QTime(14, 5, 30));
        wheel->done();
        QCOMPARE(text("timeRow"), QStringLiteral("02:05 PM"));
        // The day is untouched by the time wheels.
        QCOMPARE(form->dateTimeToSend(), QStringLiteral("2024-03-05 14:05:30"));
        // The delay keeps the save open during the second Return and the click, and the last line
        // counts one request.
        f.fake->script("users", "editBookEntry", FakeReply::json(ok()).after(150));
        enter(f.find<QLineEdit>("amount"));
        enter(f.find<QLineEdit>("amount"));
        ScreenFixture::click(f.find<QPushButton>("save"));
        QVERIFY(f.fake->waitForRequest("editBookEntry"));
        const auto r = f.fake->last("editBookEntry");
        QCOMPARE(r.value("datetime"), QStringLiteral("2024-03-05 14:05:30"));
        QCOMPARE(r.value("bookId"), QStringLiteral("3"));
        // The tag isn't touched in the form, yet it must go out again with the edit, as must the
        // unit and the payment mode, or saving would change them.
        QCOMPARE(r.value("tag_id"), QStringLiteral("4"));
        QCOMPARE(r.value("unit_id"), QStringLiteral("11"));
        QCOMPARE(r.value("payment_mode"), QStringLiteral("3"));
        // An accepted edit calls the callback given on opening, which lets the details screen
        // below close as well.
        QTRY_VERIFY(detailsClosed);
        QCOMPARE(f.fake->count("editBookEntry"), 1);
    }

    // The new entry's time follows the wheels while they turn; closed any way but "Done" it
    // shows again the time that will be sent.
    void newEntryTimeShownIsTheTimeSent_data()
    {
        QTest::addColumn<bool>("done");
        QTest::newRow("Done") << true;
        QTest::newRow("Escape") << false;
    }
    void newEntryTimeShownIsTheTimeSent()
    {
        QFETCH(bool, done);
        auto *form = openNewForm();
        // Both the text shown and the time to send are kept, because after a cancel each must be
        // back at its old value.
        const QString before = text("timeRow");
        const QString sentBefore = form->dateTimeToSend();
        ScreenFixture::click(f.find<QPushButton>("timeRow"));
        QPointer<core::ui::TimeWheelDialog> wheel = f.find<core::ui::TimeWheelDialog>("timeWheelDialog");
        QTRY_VERIFY(wheel);
        // The first eleven characters are the day and a blank, so mid(11) is the time. Three hours
        // and one minute change both the hour and the minute; past midnight the time wraps, so
        // 23:30 gives 02:31.
        const QTime moved = QTime::fromString(sentBefore.mid(11), "HH:mm:ss").addSecs(3 * 3600 + 60);
        wheel->setValue(moved);
        // Checked before "Done", while the dialog is open: the row already follows the wheels. The
        // English locale gives AM and PM whatever the language of the machine.
        QCOMPARE(text("timeRow"), QLocale(QLocale::English).toString(moved, "hh:mm AP"));
        if (done)
            wheel->done();
        else
            QVERIFY(f.nav->pop()); // what Escape does
        // The row is put back when the dialog closes, so its end is waited for first.
        QTRY_VERIFY(!wheel);
        QCOMPARE(text("timeRow"), done ? QLocale(QLocale::English).toString(moved, "hh:mm AP") : before);
        // Just the time is compared, since the day plays no part in the wheels.
        QCOMPARE(form->dateTimeToSend().mid(11), done ? moved.toString("HH:mm:ss") : sentBefore.mid(11));
    }

    // An edited entry whose time does not read is refused for its time, not for its amount.
    void editUnreadableTimeSaysSo()
    {
        f.fake->reply("users", "editBookEntry", ok());
        QJsonObject e = entry(3, "2024-03-05");
        // timeText() makes an empty text of this, so the form opens without a time. The day comes
        // from datetimefilter and still reads.
        e["datetime"] = "later";
        auto *form = openEditForm(e);
        ScreenFixture::click(f.find<QPushButton>("save"));
        QTRY_VERIFY(core::ui::currentSnackbar(form));
        // The amount is a good 100, so the message has to name the time.
        QCOMPARE(core::ui::currentSnackbar(form)->text(), QStringLiteral("Please select a time"));
        QVERIFY(!shown("amountErrorIcon"));
        QTest::qWait(50); // a request would be sent now; nothing else shows that none was
        QCOMPARE(f.fake->count("editBookEntry"), 0);
        // A time picked with "Done" is sent.
        ScreenFixture::click(f.find<QPushButton>("timeRow"));
        auto *wheel = f.find<core::ui::TimeWheelDialog>("timeWheelDialog");
        QTRY_VERIFY(wheel);
        wheel->setValue(QTime(9, 15, 0));
        wheel->done();
        ScreenFixture::click(f.find<QPushButton>("save"));
        QVERIFY(f.fake->waitForRequest("editBookEntry"));
        // The picked time is joined to the entry's own day, which shows that the bad datetime has
        // left no trace.
        QCOMPARE(f.fake->last("editBookEntry").value("datetime"), QStringLiteral("2024-03-05 09:15:00"));
    }

    // The entry forms' calendar says "Done" and "Cancel"; "Cancel" keeps the day shown.
    void entryCalendarTexts()
    {
        openNewForm();
        const QString shown = text("dateRow");
        ScreenFixture::click(f.find<QPushButton>("dateRow"));
        // The picker goes away when it is cancelled, and the QPointer shows that by turning null.
        QPointer<core::ui::DatePickerDialog> picker = f.find<core::ui::DatePickerDialog>("datePicker");
        QTRY_VERIFY(picker);
        QCOMPARE(picker->findChild<QPushButton *>("dateOk")->text(), QStringLiteral("Done"));
        QCOMPARE(picker->findChild<QPushButton *>("dateCancel")->text(), QStringLiteral("Cancel"));
        ScreenFixture::click(picker->findChild<QPushButton *>("dateCancel"));
        QTRY_VERIFY(!picker);
        QCOMPARE(text("dateRow"), shown);
    }

    // The edit form's calendar opens on the entry's own day, not on today, so "Done" without a
    // move keeps the entry's day; after a pick it opens on the day picked.
    void editCalendarOpensOnTheEntrysDay()
    {
        auto *form = openEditForm(entry(3, "2024-03-05"));
        const auto openCalendar = [this] {
            ScreenFixture::click(f.find<QPushButton>("dateRow"));
            QPointer<core::ui::DatePickerDialog> picker;
            // The assignment is polled until the dialog is found. The inner lambda is there
            // because the macro returns without a value, while the outer one returns the picker.
            [&] { QTRY_VERIFY((picker = f.find<core::ui::DatePickerDialog>("datePicker"))); }();
            return picker;
        };
        QPointer<core::ui::DatePickerDialog> picker = openCalendar();
        QVERIFY(picker);
        QCOMPARE(picker->calendar()->selectedDate(), QDate(2024, 3, 5));
        // Confirming without a move must leave the day and the time with its seconds as they were.
        picker->confirm();
        QTRY_VERIFY(!picker);
        QCOMPARE(form->dateTimeToSend(), QStringLiteral("2024-03-05 14:30:15"));
        picker = openCalendar();
        QVERIFY(picker);
        // Another day than both the entry's and, in all likelihood, today's, so the third opening
        // shows where its day comes from.
        picker->calendar()->setSelectedDate(QDate(2024, 3, 9));
        picker->confirm();
        QTRY_VERIFY(!picker);
        // A picked day replaces the day alone; 14:30:15 is kept.
        QCOMPARE(form->dateTimeToSend(), QStringLiteral("2024-03-09 14:30:15"));
        picker = openCalendar();
        QVERIFY(picker);
        QCOMPARE(picker->calendar()->selectedDate(), QDate(2024, 3, 9));
    }

    // An entry without its day shows today and sends today, not a blank date.
    void editWithoutDaySendsToday()
    {
        QJsonObject e = entry(3, "2024-03-05");
        // The full datetime still holds the day 2024-03-05. The form must not fall back on it but
        // on today.
        e["datetimefilter"] = "";
        auto *form = openEditForm(e);
        const QString today = QDate::currentDate().toString("yyyy-MM-dd");
        QVERIFY(form->dateTimeToSend().startsWith(today + " "));
        // The row shows the day in another form than the one sent, so both are checked.
        QCOMPARE(text("dateRow"), QDate::currentDate().toString("dd/MM/yyyy"));
    }

    // An unknown status, a refusal and an HTTP error all leave the next save working.
    void editEveryEndReleasesTheGate_data()
    {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<QString>("shows");
        // A status that the screens don't know shows nothing at all, so the second column is empty
        // and nothing has to be closed.
        QTest::newRow("status 3") << FakeReply::json({{"status", 3}}) << "";
        QTest::newRow("status 0") << FakeReply::json({{"status", 0}, {"message", "No"}}) << "ShowInformation";
        QTest::newRow("http 500") << FakeReply::raw("oops", 500) << "ErrorScreen";
    }
    void editEveryEndReleasesTheGate()
    {
        QFETCH(FakeReply, reply);
        QFETCH(QString, shows);
        auto *form = openEditForm(entry(3, "2024-03-05"));
        f.fake->script("users", "editBookEntry", reply);
        enter(f.find<QLineEdit>("amount"));
        QVERIFY(f.fake->waitForRequest("editBookEntry"));
        if (!shows.isEmpty()) {
            QTRY_VERIFY(f.find<QWidget>(shows));
            // Closes the message or the error screen, so that the form is on top again.
            f.nav->pop();
        }
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        // The failed save leaves the fields as they were.
        QCOMPARE(f.find<QLineEdit>("amount")->text(), QStringLiteral("100"));
        f.fake->reply("users", "editBookEntry", ok());
        QTRY_COMPARE(f.nav->top(), form);
        f.find<QLineEdit>("amount")->setFocus();
        // The focus has to be back in the field before Return is sent for the second try.
        QTRY_VERIFY(f.find<QLineEdit>("amount")->hasFocus());
        enter(f.find<QLineEdit>("amount"));
        // A second request can go out only if the first one's end opened the form for saving
        // again.
        QVERIFY(f.fake->waitForRequest("editBookEntry", 2));
    }

    void sessionEndedGoesToLogin()
    {
        openNewForm();
        // Status 2 says that the session has ended.
        f.fake->reply("users", "bookEntry", {{"status", 2}, {"message", "ended"}});
        QTest::keyClicks(f.find<QLineEdit>("amount"), "5");
        ScreenFixture::click(f.find<QPushButton>("save"));
        QVERIFY(f.fake->waitForRequest("bookEntry"));
        // An emptied session token is the mark of the user having been signed out.
        QTRY_VERIFY(core::AppPreferences::getSessionToken().isEmpty());
    }

    // Listening ends when the service stops by itself, so the next tap listens again.
    void listeningClearedOnEnd()
    {
        auto speech = std::make_unique<FakeSpeech>();
        // The pointer is taken before the ownership moves to the platform. It is valid until
        // cleanup() sets another service.
        FakeSpeech *s = speech.get();
        // Must be in place before the microphone is tapped.
        core::platform::setSpeechInput(std::move(speech));
        auto *form = openNewForm();
        ScreenFixture::click(f.find<QToolButton>("microphone"));
        QVERIFY(form->listening());
        Q_EMIT s->result("Tea and snacks", false);
        // What was heard goes straight into the remark field.
        QCOMPARE(f.find<QLineEdit>("remarks")->text(), QStringLiteral("Tea and snacks"));
        // Emitted directly and not through stop(), as when a service ends a session without being
        // asked.
        Q_EMIT s->ended();
        QVERIFY(!form->listening());
        ScreenFixture::click(f.find<QToolButton>("microphone"));
        QVERIFY(form->listening());
        QVERIFY(s->listeningNow);
    }

    // ---- edit history ----

    void historyTable_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("from");
        QTest::newRow("amount") << "amount"
                                << "Amount"
                                << "new"
                                << "old";
        // For a payment mode the names are shown and not the raw old and new values. The party row
        // works the same way.
        QTest::newRow("payment mode") << "payment_mode"
                                      << "Payment Mode"
                                      << "UPI"
                                      << "Cash";
        // Both values carry a time, and just the day is shown, though the label says Date/Time.
        QTest::newRow("date only") << "datetime"
                                   << "Date/Time"
                                   << "06-03-2024"
                                   << "05-03-2024";
        QTest::newRow("party") << "party_id"
                               << "Party Name"
                               << "Mehta"
                               << "Shah";
        // A field that isn't known gets an empty label and the payment mode names, not the raw
        // values.
        QTest::newRow("unknown") << "colour"
                                 << ""
                                 << "UPI"
                                 << "Cash";
    }
    void historyTable()
    {
        QFETCH(QString, field);
        QFETCH(QString, label);
        QFETCH(QString, to);
        QFETCH(QString, from);
        // The raw values and both pairs of names are filled in at once, so a text taken from the
        // wrong pair shows up in the comparison.
        GetEditHistoryDateWiseArrData c;
        c.fieldName = field;
        // The date field needs values that read as dates; the plain words would not.
        c.oldValue = field == "datetime" ? "2024-03-05 10:00:00" : "old";
        c.newValue = field == "datetime" ? "2024-03-06 11:00:00" : "new";
        c.oldPaymentModeName = "Cash";
        c.newPaymentModeName = "UPI";
        c.oldPartyName = "Shah";
        c.newPartyName = "Mehta";
        const HistoryChange shown = describeChange(c);
        QCOMPARE(shown.label, label);
        QCOMPARE(shown.to, to);
        QCOMPARE(shown.from, from);
    }

    void historyScreen()
    {
        // One change under a day that can't be read, and one set of first values that has just a
        // type and an amount.
        f.fake->reply(
            "users", "getBookEntryEditHistory",
            {{"status", 1},
             {"totalRecordCounts", "3"},
             {"arrData",
              QJsonArray{QJsonObject{
                  {"datetimeGroup", "not a date"},
                  {"dateWiseData",
                   QJsonArray{QJsonObject{{"field_name", "amount"}, {"old_value", "1"}, {"new_value", "2"}}}}}}},
             {"arrInitialData", QJsonArray{QJsonObject{{"entry_type_name", "Cash Out"}, {"amount", "9"}}}}});
        f.nav->push(new ViewEditHistory("3"));
        // Before the answer there is no count yet. It is taken as 0, and the added one gives 1;
        // the 3 of the answer then gives 4.
        QCOMPARE(text("countLine"), QStringLiteral("Showing 1 activities"));
        QVERIFY(f.fake->waitForRequest("getBookEntryEditHistory"));
        QCOMPARE(f.fake->last("getBookEntryEditHistory").value("bookId"), QStringLiteral("3"));
        QTRY_COMPARE(text("countLine"), QStringLiteral("Showing 4 activities"));
        // The change is still listed under its day, with the placeholder as the header.
        QCOMPARE(text("day_0"), core::DateText::placeholder());
        // The name holds the number of the day and then the number of the change in it.
        QCOMPARE(text("change_0_0To"), QStringLiteral("To: 2"));
        // A missing unit leaves its caption standing alone, while a missing category leaves out
        // the whole line.
        QCOMPARE(text("created_0Unit"), QStringLiteral("Unit: "));
        QVERIFY(!f.find<QLabel>("created_0Category"));
    }

    // ---- hub ----

    void hubTabsAndSearch()
    {
        // "0" grants viewing, which the hub needs before it offers the search.
        f.fake->reply(
            "users", "getModulePermissions",
            {{"status", 1}, {"arrBooksModulesPermission", QJsonArray{QJsonObject{{"view_permission", "0"}}}}});
        // Both tabs ask with the same option, so the privacy sent is what tells their requests
        // apart.
        f.fake->reply("users", "getBooksListing", ScreenFixture::listReply(bookRows(0, 2), allRights()));
        auto *hub = new BookListingFragment({});
        f.nav->push(hub);
        QVERIFY(f.fake->waitForRequest("getModulePermissions"));
        QCOMPARE(f.fake->last("getModulePermissions").keys(),
                 (QStringList{"option", "userId", "deviceType", "deviceId", "sessionToken", "company_id", "pushKey",
                              "unit_id"}));
        QVERIFY(f.fake->waitForRequest("getBooksListing"));
        // The hub starts on the group books, which are sent as 1.
        QCOMPARE(f.fake->last("getBooksListing").value("privacy"), QStringLiteral("1"));
        // The search button waits for the answer about the rights, so it isn't there at once.
        QTRY_VERIFY(shown("searchButton"));
        ScreenFixture::click(f.find<QPushButton>("personalTab"));
        QCOMPARE(hub->tabName(), QStringLiteral("Private"));
        // The personal list asks for its books when its tab is first turned to: this is the second
        // request in all.
        QVERIFY(f.fake->waitForRequest("getBooksListing", 2));
        QCOMPARE(f.fake->last("getBooksListing").value("privacy"), QStringLiteral("2"));
        hub->openSearch();
        QVERIFY(hub->searchOpen());
        QTest::keyClicks(f.find<core::ui::SearchField>("searchBar")->edit(), "ca");
        // The search goes to the tab on show and starts again from page 0.
        QVERIFY(f.fake->waitForRequest("getBooksListing", 3));
        QCOMPARE(f.fake->last("getBooksListing").value("searchText"), QStringLiteral("ca"));
        QCOMPARE(f.fake->last("getBooksListing").value("page"), QStringLiteral("0"));
        ScreenFixture::click(f.find<QPushButton>("cancelSearch"));
        QVERIFY(!hub->searchOpen());
        // Cancelling does more than close the field: it loads the list again without the text.
        QVERIFY(f.fake->waitForRequest("getBooksListing", 4));
        QCOMPARE(f.fake->last("getBooksListing").value("searchText"), QString());
    }

    // A swipe over the lists turns them as the tabs do.
    void aSwipeTurnsTheHubsPage()
    {
        f.fake->reply(
            "users", "getModulePermissions",
            {{"status", 1}, {"arrBooksModulesPermission", QJsonArray{QJsonObject{{"view_permission", "0"}}}}});
        f.fake->reply("users", "getBooksListing", ScreenFixture::listReply(bookRows(0, 2), allRights()));
        auto *hub = new BookListingFragment({});
        f.nav->push(hub);
        QVERIFY(f.fake->waitForRequest("getBooksListing"));
        auto *pages = f.find<QWidget>("pages");
        QVERIFY(pages);
        // The drag is measured by the width of the pages, so they have to be laid out first.
        QTRY_VERIFY(pages->isVisible() && pages->width() > 0);
        // The events go to the window, so the start point is mapped into it.
        const QPoint middle = pages->mapTo(f.window.get(), pages->rect().center());
        // To the left by three quarters of the width, which turns to the page on the right. Half
        // the width lies left of the middle, so the drag ends beyond the edge of the pages.
        testsupport::dragInWindow(f.window.get(), middle, QPoint(-pages->width() * 3 / 4, 0), 6);
        QCOMPARE(hub->tabName(), QStringLiteral("Private"));
        QCOMPARE(hub->currentPage(), 1);
        // A swipe loads the personal books just as a tap on their tab does.
        QVERIFY(f.fake->waitForRequest("getBooksListing", 2));
        QCOMPARE(f.fake->last("getBooksListing").value("privacy"), QStringLiteral("2"));
        // Back to the right: the groups again.
        QTRY_VERIFY(f.find<QWidget>("pages") && !f.find<QWidget>("pageSwipeCover"));
        testsupport::dragInWindow(f.window.get(), middle, QPoint(pages->width() * 3 / 4, 0), 6);
        QCOMPARE(hub->tabName(), QStringLiteral("Public"));
    }

    void hubWithoutViewRightOffersNoSearch()
    {
        // "1" withholds viewing. The listing still answers with rights of its own, so the hub has
        // to go by this answer.
        f.fake->reply(
            "users", "getModulePermissions",
            {{"status", 1}, {"arrBooksModulesPermission", QJsonArray{QJsonObject{{"view_permission", "1"}}}}});
        f.fake->reply("users", "getBooksListing", ScreenFixture::listReply(bookRows(0, 1), allRights()));
        f.nav->push(new BookListingFragment({}));
        QVERIFY(f.fake->waitForRequest("getModulePermissions"));
        QTest::qWait(100); // the rights are applied by now; nothing else shows that the search stays hidden
        QVERIFY(!shown("searchButton"));
        // The search can't be open either, so its cancel button must be missing too.
        QVERIFY(!shown("cancelSearch"));
    }

    // Ctrl+P shows the personal books, Ctrl+G the group books, Ctrl+Shift+S the search.
    void hubShortcuts()
    {
        f.fake->reply(
            "users", "getModulePermissions",
            {{"status", 1}, {"arrBooksModulesPermission", QJsonArray{QJsonObject{{"view_permission", "0"}}}}});
        f.fake->reply("users", "getBooksListing", ScreenFixture::listReply(bookRows(0, 2), allRights()));
        auto *hub = new BookListingFragment({});
        f.nav->push(hub);
        QVERIFY(f.fake->waitForRequest("getBooksListing"));
        // The helper reports whether the key was taken, so a shortcut that nobody handles fails
        // here.
        QVERIFY(ScreenFixture::ctrl(Qt::Key_P, hub));
        QCOMPARE(hub->tabName(), QStringLiteral("Private"));
        QVERIFY(f.fake->waitForRequest("getBooksListing", 2));
        QCOMPARE(f.fake->last("getBooksListing").value("privacy"), QStringLiteral("2"));
        QVERIFY(ScreenFixture::ctrl(Qt::Key_G, hub));
        QCOMPARE(hub->tabName(), QStringLiteral("Public"));
        // Coming back to the group books loads them again, which makes this the third request.
        QVERIFY(f.fake->waitForRequest("getBooksListing", 3));
        QCOMPARE(f.fake->last("getBooksListing").value("privacy"), QStringLiteral("1"));
        QVERIFY(!hub->searchOpen());
        // This shortcut needs Shift as well, so the event is put together here and handed to the
        // keyboard dispatcher. Its focus is the hub, as if the key had been pressed there.
        core::KeyEvent e;
        e.key = Qt::Key_S;
        e.modifiers = Qt::ControlModifier | Qt::ShiftModifier;
        e.focus = hub;
        QVERIFY(core::HardwareKeyboard::instance().dispatch(e));
        QVERIFY(hub->searchOpen());
    }

    // "Save & Create New" says "Book entry saved successfully."; a saved new entry brings the
    // entries list back to its top, loaded again from page 0.
    void savedEntryIsToldAndTheListGoesBackToTheTop()
    {
        // The rows must overflow the window, or the list would be at its top all the time and the
        // last check would say nothing.
        lowWindow();
        const QJsonArray five{entry(1, "2024-03-06"), entry(2, "2024-03-06"), entry(3, "2024-03-05"),
                              entry(4, "2024-03-05"), entry(5, "2024-03-04")};
        auto *list = openEntries(entriesReply(five));
        QTRY_COMPARE(list->rows().size(), 5);
        // One more row for the second page, which scrolling to the end asks for.
        f.fake->script("users", "getAllBooksData", FakeReply::json(entriesReply(QJsonArray{entry(6, "2024-03-03")})));
        scrollToEnd();
        QVERIFY(f.fake->waitForRequest("getAllBooksData", 2));
        QTRY_COMPARE(list->rows().size(), 6);
        // The added row has made the list longer, so the bar is moved to the new end.
        auto *bar = f.find<QScrollArea>("pagedList")->verticalScrollBar();
        bar->setValue(bar->maximum());
        // Makes sure that the list really stands away from its top before the entry is saved.
        QVERIFY(bar->value() > 0);
        f.fake->reply("users", "getDefaultPaymentModes", {{"status", 1}});
        f.fake->reply("users", "getBookRemarkHistory", {{"status", 1}});
        f.fake->reply("users", "bookEntry", ok());
        // The answer for the reload: the five first rows again, without the sixth.
        f.fake->reply("users", "getAllBooksData", entriesReply(five));
        ScreenFixture::click(f.find<QPushButton>("addEntry"));
        QTRY_VERIFY(qobject_cast<BookEntryForm *>(f.nav->top()));
        // Taken from the navigator, because the button and not the test made this form.
        QPointer<BookEntryForm> form = qobject_cast<BookEntryForm *>(f.nav->top());
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        QTest::keyClicks(f.find<QLineEdit>("amount"), "5");
        // Set up before the click, so that a message that is soon gone is still recorded.
        testsupport::SnackbarTexts shown;
        ScreenFixture::click(f.find<QPushButton>("saveAndCreateNew"));
        QVERIFY(f.fake->waitForRequest("bookEntry"));
        QTRY_COMPARE(shown.texts(), QStringList{QStringLiteral("Book entry saved successfully.")});
        // The form was cleared and stayed open, so a second entry can be typed into it. Saving
        // that one with "Save" closes the form.
        QTest::keyClicks(f.find<QLineEdit>("amount"), "7");
        ScreenFixture::click(f.find<QPushButton>("save"));
        QVERIFY(f.fake->waitForRequest("bookEntry", 2));
        QTRY_VERIFY(!form || !f.nav->contains(form));
        // The list is asked for from its first page and not from the page it had reached.
        QTRY_COMPARE(f.fake->last("getAllBooksData").value("page"), QStringLiteral("0"));
        // Six rows become five: the reload replaces the rows and doesn't add to them.
        QTRY_COMPARE(list->rows().size(), 5);
        // The scroll area is looked up again, so the check doesn't hang on a bar from before the
        // reload.
        QTRY_COMPARE(f.find<QScrollArea>("pagedList")->verticalScrollBar()->value(), 0);
    }

    // A double click on Save saves once, and its second click dies with the form that closed: it
    // never opens the entry of the list that now lies under the pointer. A click of its own does.
    void secondClickOfADoubleClickOnSaveDiesWithTheForm()
    {
        QJsonArray rows;
        // Enough rows for the list to reach down to where the form's save button lies.
        for (int i = 1; i <= 12; ++i)
            rows.append(entry(i, "2024-03-06"));
        auto *list = openEntries(entriesReply(rows));
        QTRY_COMPARE(list->rows().size(), 12);
        f.fake->reply("users", "getDefaultPaymentModes", {{"status", 1}});
        f.fake->reply("users", "getBookRemarkHistory", {{"status", 1}});
        f.fake->reply("users", "bookEntry", ok());
        f.fake->reply("users", "getAllBooksData", entriesReply(rows));
        ScreenFixture::click(f.find<QPushButton>("addEntry"));
        QTRY_VERIFY(qobject_cast<BookEntryForm *>(f.nav->top()));
        QPointer<BookEntryForm> form = qobject_cast<BookEntryForm *>(f.nav->top());
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        QTest::keyClicks(f.find<QLineEdit>("amount"), "5");
        auto *save = f.find<QPushButton>("save");
        // Kept in the coordinates of the window, because the button is gone by the time the second
        // click comes.
        const QPoint at = save->mapTo(f.window.get(), save->rect().center());

        // The first click saves and the form closes on the reply, before the second click comes.
        QTest::mouseClick(save, Qt::LeftButton, {}, save->rect().center());
        QVERIFY(f.fake->waitForRequest("bookEntry"));
        QTRY_VERIFY(!form || !f.nav->contains(form));
        // The saved entry makes the list load again. Its rows must be settled before one is looked
        // for under the pointer.
        QVERIFY(f.fake->waitForRequest("getAllBooksData", 2));
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        // Carries out the pending deleteLater() calls, so that childAt() can't find a widget that
        // is about to go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QWidget *under = f.window->childAt(at);
        QVERIFY(under);
        // childAt() gives the innermost widget, which may be a label, so the parents are searched
        // for the card that takes the tap.
        const auto inRow = [](const QWidget *w) {
            for (; w; w = w->parentWidget())
                if (qobject_cast<const core::ui::TapCard *>(w))
                    return true;
            return false;
        };
        // If no row lay under the pointer, the click could open nothing and the test would pass
        // without showing anything.
        QVERIFY2(inRow(under),
                 qPrintable(QString::fromLatin1(under->metaObject()->className()) + u' ' + under->objectName() +
                            " lies under the pointer, not a row of the list"));

        // The second click, as the window delivers it: a double click on what is under the pointer.
        const QPoint local = under->mapFrom(f.window.get(), at);
        QTest::mouseDClick(under, Qt::LeftButton, {}, local);
        QTest::mouseRelease(under, Qt::LeftButton, {}, local);
        // A card may wait to see whether a second tap follows. After this time an entry that was
        // going to open would have opened.
        testsupport::waitPastDoubleTap();
        // Still the list: neither the details nor a new form came up, and the count below shows
        // that nothing was saved twice.
        QCOMPARE(f.nav->top(), list);
        QCOMPARE(f.fake->count("bookEntry"), 1);

        // The same spot and the same widget, now with a click that belongs to the list. It shows
        // that just the stray click was dropped and that the row still works.
        QTest::mouseClick(under, Qt::LeftButton, {}, local);
        QTRY_VERIFY(qobject_cast<CashEntryDetailActivity *>(f.nav->top()));
    }

    // A pull asks for the first page of the books again.
    void pullReloadsTheFirstPage()
    {
        lowWindow();
        auto *list = openList(Privacy::Personal, ScreenFixture::listReply(bookRows(0, 5), allRights()));
        // A full second page, so that the list has gone past page 0 before it is pulled.
        f.fake->script("users", "getBooksListing",
                       FakeReply::json(ScreenFixture::listReply(bookRows(5, 5), allRights())));
        QTRY_COMPARE(list->rows().size(), 5);
        Q_EMIT f.nav->findChild<core::ui::PagedListView *>()->endReached();
        QVERIFY(f.fake->waitForRequest("getBooksListing", 2));
        QTRY_COMPARE(list->rows().size(), 10);
        f.fake->script("users", "getBooksListing",
                       FakeReply::json(ScreenFixture::listReply(bookRows(20, 2), allRights())));
        // Called directly, which stands for the gesture of pulling the list down.
        f.nav->findChild<core::ui::PagedListView *>()->pullToRefresh();
        QVERIFY(f.fake->waitForRequest("getBooksListing", 3));
        QCOMPARE(f.fake->last("getBooksListing").value("page"), QStringLiteral("0"));
        // Ten rows become the two of the new answer, so the pull starts the list afresh.
        QTRY_COMPARE(list->rows().size(), 2);
    }
};

// Widgets need a full application object, which this macro creates. The .moc include is needed
// because the Q_OBJECT classes are declared in this source file.
QTEST_MAIN(tst_BookScreens)
#include "tst_BookScreens.moc"
