// Whether the loader covers a listing while a page is on its way, by what asked for the page: a
// pull to refresh, or the end of the list for the next page. Each listing opens as the gallery
// opens it, with the sample replies; then its list operation is held open, the list is pulled or
// scrolled to its end, and once the request is out the window is looked at.

#include "Gallery.h"

#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/lists/PagedListView.h"
#include "support/AppFixture.h"
#include "support/FakeService.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

namespace {

enum Origin { Pull, Next };

struct Row
{
    const char *shot;   // the gallery's shot of the listing
    const char *option; // its list operation
    Origin origin;
    bool loader;  // the loader shows while the page is out
    int list = 0; // which of the lists shown
};

const Row kTable[] = {
    {"CostingListingActivity", "getWarpingCostingListing", Pull, false},
    {"CostingListingActivity", "getWarpingCostingListing", Next, true},
    {"OrdersListingActivity", "getWarpingOrders", Pull, false},
    {"OrdersListingActivity", "getWarpingOrders", Next, true},
    {"GetAllPaidPayments", "getAllPaidPayments", Pull, false},
    {"GetAllPaidPayments history", "getLabourPaymentHistory", Pull, true},
    {"PaymentHistoryDetailsActivity", "getLabourPaymentHistory", Pull, true},
    {"GetAllExpenses", "getAllExpenses", Pull, false},
    {"GetAllExpenses", "getAllExpenses", Next, true},
    {"StockListingActivity", "getStock", Pull, true},
    {"StockListingActivity", "getStock", Next, true},
    {"SalesListingActivity", "getSales", Pull, false},
    {"SalesListingActivity", "getSales", Next, false},
    {"EfficiencyMainActivity", "getEfficiencyListing", Pull, false},
    {"EfficiencyMainActivity", "getEfficiencyListing", Next, false},
    {"DailyCostingActivity", "getAllDailyCosting", Pull, false},
    {"DailyCostingActivity", "getAllDailyCosting", Next, false},
    {"BeamStockMainActivity", "getAllBeamStock", Pull, false},
    {"BeamStockMainActivity", "getAllBeamStock", Next, true},
    {"YarnStockListing", "getAllBooksData", Pull, false},
    {"YarnStockListing", "getAllBooksData", Next, true},
    {"MenuYarnStockListing", "getAllYarnStocks", Pull, false},
    {"MenuYarnStockListing", "getAllYarnStocks", Next, true},
    {"BookMasterListing Personal", "getBooksListing", Pull, false},
    {"BookMasterListing Personal", "getBooksListing", Next, true},
    {"JobCardListing", "getJobCardsListing", Pull, false},
    {"JobCardListing", "getJobCardsListing", Next, true},
    {"BootaCuttingListing", "getBootaCuttingListing", Pull, false},
    {"FormulaListing general", "getFormulaData", Pull, false},
    {"FormulaListing general", "getFormulaData", Next, true},
    {"LabourExpenseReportActivity", "getAttendanceReport", Pull, true},
};

const gallery::Shot *shotNamed(const QString &name)
{
    for (const gallery::Shot &shot : gallery::shots()) {
        if (shot.name == name)
            return &shot;
    }
    return nullptr;
}

core::ui::PagedListView *shownList(QWidget *top, int index)
{
    for (auto *view : top->findChildren<core::ui::PagedListView *>()) {
        if (view->isVisibleTo(top) && index-- == 0)
            return view;
    }
    return nullptr;
}

bool loaderShown(QWidget *window)
{
    for (const auto *overlay : window->findChildren<core::ui::LoaderOverlay *>()) {
        if (overlay->isVisible())
            return true;
    }
    return false;
}

} // namespace

class tst_ListingLoader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loaderByOrigin_data();
    void loaderByOrigin();
};

void tst_ListingLoader::loaderByOrigin_data()
{
    QTest::addColumn<QString>("shot");
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("origin");
    QTest::addColumn<bool>("loader");
    QTest::addColumn<int>("list");
    for (const Row &row : kTable) {
        QTest::addRow("%s, %s", row.shot, row.origin == Pull ? "pull" : "next page")
            << QString::fromLatin1(row.shot) << QString::fromLatin1(row.option) << int(row.origin) << row.loader
            << row.list;
    }
}

void tst_ListingLoader::loaderByOrigin()
{
    QFETCH(QString, shot);
    QFETCH(QString, option);
    QFETCH(int, origin);
    QFETCH(bool, loader);
    QFETCH(int, list);
    const gallery::Shot *s = shotNamed(shot);
    QVERIFY2(s, "no such shot");
    gallery::Stage stage;
    s->open(stage);
    testsupport::AppFixture &f = stage.fixture();
    QWidget *top = f.top();
    QVERIFY2(top, "the listing did not come up");
    QWidget *window = top->window();
    if (origin == Next) {
        // A low window, so that the first page scrolls.
        window->resize(gallery::kWidth, 360);
        stage.settle();
    }
    QVERIFY(!loaderShown(window));
    core::ui::PagedListView *view = shownList(top, list);
    QVERIFY2(view, "no list shown");

    testsupport::FakeService &fake = f.fake();
    const int before = fake.count(option);
    QVERIFY(before > 0);
    fake.script(QStringLiteral("users"), option, testsupport::FakeReply::held());
    if (origin == Pull) {
        view->pullToRefresh();
    } else {
        // The rows built near the end are measured as they come: scrolled until the end stays.
        QScrollBar *bar = view->scrollArea()->verticalScrollBar();
        QTRY_VERIFY2(bar->maximum() > 0, "the first page does not fill the list");
        for (int i = 0; i < 10 && fake.count(option) == before; ++i) {
            bar->setValue(bar->maximum());
            QTest::qWait(20);
        }
    }
    QVERIFY(fake.waitForRequest(option, before + 1));
    // Page 0 again (where the list has pages), or a later one.
    const QString page = fake.last(option).value(QStringLiteral("page"));
    QCOMPARE(page.isEmpty() || page == u"0", origin == Pull);
    QApplication::processEvents();
    QCOMPARE(loaderShown(window), loader);
    fake.answerHeld();
}

QTEST_MAIN(tst_ListingLoader)
#include "tst_ListingLoader.moc"
