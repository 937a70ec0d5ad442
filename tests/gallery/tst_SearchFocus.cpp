// What Enter does in a listing's search field: it keeps the field focused, or it ends the editing
// and the field gives up the focus. Each listing opens as the gallery opens it; a search kept
// behind the top bar's search icon is opened first.

#include "Gallery.h"

#include "core/ui/fields/SearchField.h"
#include "support/AppFixture.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

namespace {

struct Row
{
    const char *shot;
    bool keepsFocus;
};

// Each name must match a gallery shot's name exactly, or its row fails with "no such shot". The
// flag is the expected outcome after Enter: true where the field keeps the focus, false where it
// gives it up.
const Row kTable[] = {
    {"MainListingActivity", true},           {"UnitWarpingFormulaListingActivity", true},
    {"ChoosePartyActivity", true},           {"YarnStockListing", true},
    {"MenuYarnStockListing", true},          {"LabourManagementListActivity", true},
    {"LaboursListingForPaymentTrack", true}, {"GetAllExpenses", false},
    {"MachineMasterMainActivity", false},    {"ItemMasterMainActivity", false},
    {"YarnMasterMainActivity", false},
};

// Returns a pointer into the collection that shots() hands out, not a copy, or null for an unknown
// name; the test checks for null before opening the shot.
const gallery::Shot *shotNamed(const QString &name)
{
    for (const gallery::Shot &shot : gallery::shots()) {
        if (shot.name == name)
            return &shot;
    }
    return nullptr;
}

// Visibility is judged relative to `top`, so a field inside a hidden container is passed over even
// though findChildren returns it.
core::ui::SearchField *shownSearch(QWidget *top)
{
    for (auto *field : top->findChildren<core::ui::SearchField *>()) {
        if (field->isVisibleTo(top))
            return field;
    }
    return nullptr;
}

} // namespace

class tst_SearchFocus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void enterInTheSearchField_data();
    void enterInTheSearchField();
};

void tst_SearchFocus::enterInTheSearchField_data()
{
    QTest::addColumn<QString>("shot");
    QTest::addColumn<bool>("keepsFocus");
    for (const Row &row : kTable)
        QTest::addRow("%s", row.shot) << QString::fromLatin1(row.shot) << row.keepsFocus;
}

void tst_SearchFocus::enterInTheSearchField()
{
    QFETCH(QString, shot);
    QFETCH(bool, keepsFocus);
    const gallery::Shot *s = shotNamed(shot);
    QVERIFY2(s, "no such shot");
    gallery::Stage stage;
    s->open(stage);
    QWidget *top = stage.fixture().top();
    QVERIFY2(top, "the listing did not come up");
    if (!shownSearch(top)) {
        auto *open = top->findChild<QAbstractButton *>(QStringLiteral("searchButton"));
        QVERIFY2(open && open->isVisibleTo(top), "no search and no search icon");
        open->click();
        // The click must take effect before the second lookup, which would otherwise still find no
        // shown field.
        stage.settle();
    }
    core::ui::SearchField *search = shownSearch(top);
    QVERIFY2(search, "no search field");
    QLineEdit *edit = search->edit();
    edit->setFocus(Qt::OtherFocusReason);
    // Asks the window for its focus widget instead of calling hasFocus(), which would also need
    // the window to be active. It also proves the starting point: without it, a "false" row could
    // pass on a field that never had the focus.
    QCOMPARE(top->window()->focusWidget(), edit);
    QTest::keyClicks(edit, QStringLiteral("ab"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(top->window()->focusWidget() == edit, keepsFocus);
    stage.settle();
}

QTEST_MAIN(tst_SearchFocus)
#include "tst_SearchFocus.moc"
