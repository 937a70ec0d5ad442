// A reload of a list (a pull) asks with the search text that the field shows, so that the rows
// always match the search on screen. Each listing opens as the gallery opens it, with the sample
// replies; a search is typed, then the list is pulled.

#include "Gallery.h"

#include "core/ui/lists/PagedListView.h"
#include "core/ui/fields/SearchField.h"
#include "support/AppFixture.h"
#include "support/FakeService.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

namespace {

struct Row
{
    const char *shot;   // the gallery's shot of the listing
    const char *option; // its list operation
    const char *key;    // the form key of the search text
};

const Row kTable[] = {
    {"MenuYarnStockListing", "getAllYarnStocks", "searchText"},
    {"ChooseLotNumberActivity", "getYarnLotListing", "searchText"},
    {"ChooseWarpListing", "getBeamStockWarpOtherListing", "searchText"},
    {"BeamStockMainActivity", "getAllBeamStock", "searchText"},
    {"ColourListingActivity", "getColoursMaster", "searchText"},
    {"ShadeListingActivity", "getShadesMaster", "searchText"},
    {"FeederListingActivity", "getFeederMaster", "searchText"},
    {"ChoosePartyActivity", "getPartyListing", "searchText"},
    {"AmountUnitListingActivity", "getAmountUnits", "searchText"},
    {"MainListingActivity Rapier", "getRapiers", "searchText"},
    {"LaboursListingForPaymentTrack", "getAllLaboursData", "searchText"},
    {"ChooseLabourForReport", "getAllLaboursData", "searchText"},
    // Where the areas' own tests show it too.
    {"YarnStockListing", "getAllBooksData", "searchText"},
    {"LabourManagementListActivity", "getAllLaboursData", "searchText"},
    {"EfficiencyMainActivity", "getEfficiencyListing", "searchText"},
    {"GetAllExpenses", "getAllExpenses", "searchText"},
};

const gallery::Shot *shotNamed(const QString &name)
{
    for (const gallery::Shot &shot : gallery::shots()) {
        if (shot.name == name)
            return &shot;
    }
    return nullptr;
}

template <class T>
T *shown(QWidget *top)
{
    for (auto *w : top->findChildren<T *>()) {
        if (w->isVisibleTo(top))
            return w;
    }
    return nullptr;
}

} // namespace

class tst_ReloadSearchText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pullKeepsTheSearch_data();
    void pullKeepsTheSearch();
};

void tst_ReloadSearchText::pullKeepsTheSearch_data()
{
    QTest::addColumn<QString>("shot");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("key");
    for (const Row &row : kTable) {
        QTest::addRow("%s", row.shot) << QString::fromLatin1(row.shot) << QString::fromLatin1(row.option)
                                      << QString::fromLatin1(row.key);
    }
}

void tst_ReloadSearchText::pullKeepsTheSearch()
{
    QFETCH(QString, shot);
    QFETCH(QString, option);
    QFETCH(QString, key);
    const gallery::Shot *s = shotNamed(shot);
    QVERIFY2(s, "no such shot");
    gallery::Stage stage;
    s->open(stage);
    testsupport::AppFixture &f = stage.fixture();
    testsupport::FakeService &fake = f.fake();
    QWidget *top = f.top();
    QVERIFY2(top, "the listing did not come up");
    QVERIFY2(fake.count(option) > 0, "the list was not asked for");

    if (!shown<core::ui::SearchField>(top)) {
        auto *open = top->findChild<QAbstractButton *>(QStringLiteral("searchButton"));
        QVERIFY2(open && open->isVisibleTo(top), "no search and no search icon");
        open->click();
        QTRY_VERIFY2(shown<core::ui::SearchField>(top), "the search icon opened no search field");
    }
    core::ui::SearchField *search = shown<core::ui::SearchField>(top);
    QVERIFY2(search, "no search field");
    QTest::keyClicks(search->edit(), QStringLiteral("ab"));
    QTRY_COMPARE(fake.last(option).value(key), QStringLiteral("ab"));
    stage.settle();

    core::ui::PagedListView *view = shown<core::ui::PagedListView>(top);
    QVERIFY2(view, "no list shown");
    const int before = fake.count(option);
    view->pullToRefresh();
    QVERIFY(fake.waitForRequest(option, before + 1));
    QCOMPARE(search->edit()->text(), QStringLiteral("ab"));
    QCOMPARE(fake.last(option).value(key), QStringLiteral("ab"));
    // A reload starts from the first page, where the list has pages.
    const QString page = fake.last(option).value(QStringLiteral("page"));
    QVERIFY2(page.isEmpty() || page == u"0", qPrintable(page));
    stage.settle();
}

QTEST_MAIN(tst_ReloadSearchText)
#include "tst_ReloadSearchText.moc"
