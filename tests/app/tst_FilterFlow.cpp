/*
 * Drives the filter screen from a book's entry list against a fake server. Each test starts with a
 * new signed-in fixture, opens the list, presses its filter button and waits for the filter screen
 * to reach the top. That screen is then ended by apply, clear all, Escape or the back arrow. The
 * outcome is read from the number of getAllBooksData requests and from the jsonFilters field of
 * the last one, so the request counts build up through a test.
 */
#include "app/Routes.h"
#include "core/app/MyApp.h"
#include "books/BookEntriesListing.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "filters/FilterActivity.h"
#include "filters/FilterListPane.h"
#include "filters/FilterPanes.h"
#include "support/AppFixture.h"
#include "support/SampleReply.h"
#include "support/SignedIn.h"

#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using testsupport::sampleReply;

// A book's entries open the filter screen by its name, and what it applies or clears reaches the
// list's next request.
class tst_FilterFlow : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::AppFixture> f;

private Q_SLOTS:
    void initTestCase() { app::registerRoutes(); }
    void init()
    {
        f = testsupport::signedIn(QStringLiteral("1"));
        // The replies are registered before a test opens a screen, so the first requests of the
        // list and of the filter panes already have an answer. The fixture must exist by now
        // because its base URL goes into the sample data.
        for (const char *op :
             {"getAllBooksData", "getCategoryListing", "getPaymentModesListing", "getPartyListingFilters"})
            f->fake().reply("users", op, sampleReply(QStringLiteral("users/%1.json").arg(op), f->fake().baseUrl()));
    }
    void cleanup() { f.reset(); }

    void applyAndClearFromTheBookEntries()
    {
        f->open(new books::BookEntriesListing(QStringLiteral("1"), QStringLiteral("Shop Cash")));
        QVERIFY(f->fake().waitForRequest("getAllBooksData"));
        QTest::mouseClick(f->find<QToolButton>("filterButton"), Qt::LeftButton);
        QVERIFY(f->waitForTop("FilterActivity"));
        auto *hub = f->topAs<filters::FilterActivity>();
        // Opened from a book, the screen gets the book's id and an empty kind.
        QCOMPARE(hub->kind(), QString());
        QCOMPARE(hub->bookMasterId(), QStringLiteral("1"));
        qobject_cast<filters::FilterDateActivity *>(hub->pane())->choose("2");
        hub->selectType("3");
        auto *pane = qobject_cast<filters::FilterListPane *>(hub->pane());
        // The rows come with a server reply, so first() is only reached once the list has
        // something in it.
        QTRY_VERIFY(!pane->shownRows().isEmpty());
        pane->tap(pane->shownRows().first());
        // Copied before apply is clicked, while the pane is still on screen.
        const QString party = pane->shownRows().first().id;
        QTest::mouseClick(hub->findChild<QPushButton *>("apply"), Qt::LeftButton);
        QVERIFY(f->waitForTop("YarnStockListing"));
        // The count is a total: request 1 came from opening the list, request 2 from applying the
        // filter.
        QVERIFY(f->fake().waitForRequest("getAllBooksData", 2));
        const QString sent = f->fake().last("getAllBooksData").value("jsonFilters");
        // The filter is compared as raw text, so key order and spacing inside the JSON count too.
        QVERIFY2(sent.contains(R"("party":[{"id":")" + party + R"("}])"), qPrintable(sent));
        QVERIFY(sent.contains(R"("name":"Today")"));
        QVERIFY(f->find<QWidget>("filterDot")->isVisibleTo(f->top()));

        QTest::mouseClick(f->find<QToolButton>("filterButton"), Qt::LeftButton);
        QVERIFY(f->waitForTop("FilterActivity"));
        QTest::mouseClick(f->top()->findChild<QPushButton *>("clearAll"), Qt::LeftButton);
        QVERIFY(f->waitForTop("YarnStockListing"));
        QVERIFY(f->fake().waitForRequest("getAllBooksData", 3));
        QCOMPARE(f->fake().last("getAllBooksData").value("jsonFilters"), QString());
        QVERIFY(!f->find<QWidget>("filterDot")->isVisibleTo(f->top()));
        QVERIFY(core::AppPreferences::getJsonParty().isEmpty());
    }

    // Escape closes the screen with nothing: the list does not reload. The back arrow reloads it.
    void escapeAndBack()
    {
        f->open(new books::BookEntriesListing(QStringLiteral("1"), QStringLiteral("Shop Cash"))).listenToKeys();
        QVERIFY(f->fake().waitForRequest("getAllBooksData"));
        QTest::mouseClick(f->find<QToolButton>("filterButton"), Qt::LeftButton);
        QVERIFY(f->waitForTop("FilterActivity"));
        // Escape is pressed only after the filter screen has sent its own request, so the close is
        // tested on a screen that has begun to load.
        QTRY_VERIFY(f->fake().count("getPaymentModesListing") == 1);
        QTest::keyClick(f->keyTarget(), Qt::Key_Escape);
        QVERIFY(f->waitForTop("YarnStockListing"));
        QVERIFY(f->fake().staysAt("getAllBooksData", 1));
        QTest::mouseClick(f->find<QToolButton>("filterButton"), Qt::LeftButton);
        QVERIFY(f->waitForTop("FilterActivity"));
        QTest::mouseClick(f->top()->findChild<QToolButton *>("back"), Qt::LeftButton);
        QVERIFY(f->waitForTop("YarnStockListing"));
        // The first request is still the one from opening, as Escape added none; the back arrow
        // makes the second, with no filter in it.
        QVERIFY(f->fake().waitForRequest("getAllBooksData", 2));
        QCOMPARE(f->fake().last("getAllBooksData").value("jsonFilters"), QString());
    }
};

QTEST_MAIN(tst_FilterFlow)
#include "tst_FilterFlow.moc"
