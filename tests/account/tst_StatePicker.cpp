/*
 * Drives the state picker dialog over a small opener page and checks its requests, its rows, the
 * delayed search, the offline path and the result it hands back. The open helper scripts the first
 * reply, shows the dialog and returns once the request is out, so tests wait for the rows
 * themselves. A choice reaches the opener's chosen list, and every close of that dialog adds its
 * result to closed; together they show what was picked and that the picker closed once. Later
 * replies are set before the typing or reconnecting that triggers the next request.
 */
#include "CompanyTestSupport.h"

#include "account/MasterDataCountryStateDialog.h"
#include "core/app/MyApp.h"
#include "core/nav/Navigator.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/pages/PlaceholderPage.h"
#include "core/ui/fields/SearchField.h"
#include "core/ui/theme/Theme.h"
#include "support/AppFixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>
#include <QtTest>

using account::MasterDataCountryStateDialog;
using companytest::Form;
using testsupport::AppFixture;
using testsupport::FakeReply;

namespace {

// Stands in for a page that asks for a state, so it is both a widget that can be opened and the
// receiver of the choice. Name and id go into one flat list: a choice of Goa leaves {"Goa", "2"},
// and a second call would make the list longer.
class StateOpener : public QWidget, public account::MasterDataCountryStateDialogInterface
{
public:
    void selectedValues(const QString &name, const QString &stateId) override { chosen << name << stateId; }
    QStringList chosen;
};

// The ids are made from the position, starting at 1, so for {"Gujarat", "Goa"} the second row,
// Goa, has stateId "2". An empty list of names gives a successful reply with no rows.
QJsonObject states(const QStringList &names)
{
    QJsonArray rows;
    for (int i = 0; i < names.size(); ++i)
        rows.append(QJsonObject{{"stateId", QString::number(i + 1)}, {"name", names[i]}, {"code", "XX"}});
    return {{"status", 1}, {"arrData", rows}, {"arrCountryData", QJsonArray()}};
}

} // namespace

class tst_StatePicker : public QObject
{
    Q_OBJECT

    std::unique_ptr<AppFixture> f;
    // A QPointer, so it turns null by itself once the widget is destroyed instead of dangling into
    // the next test.
    QPointer<StateOpener> opener;
    // One entry for each close: true after a choice, false after the close button. Comparing the
    // whole list therefore also checks that there was just one close.
    QList<QVariant> closed;

    // Returns nullptr if no request goes out. A valid pointer does not mean the rows are there,
    // because the answer may still be on its way.
    MasterDataCountryStateDialog *open(const FakeReply &first)
    {
        f->fake().script("users", "getCountryStates", first);
        opener = new StateOpener;
        opener->setObjectName("opener");
        f->open(opener);
        auto *dialog = new MasterDataCountryStateDialog(opener);
        core::ui::showSafeDialog(opener, dialog, false, [this](const QVariant &v) { closed << v; });
        if (!f->fake().waitForRequest("getCountryStates"))
            return nullptr;
        return dialog;
    }
    // These lookups return null when no picker is open, and they search the whole navigator by
    // name. With two pickers open the name is no longer unique, so a test has to search from the
    // dialog itself.
    QListWidget *list() const { return f->nav()->findChild<QListWidget *>("stateList"); }
    QLineEdit *search() const { return f->nav()->findChild<QLineEdit *>("searchField"); }
    QLabel *noData() const { return f->nav()->findChild<QLabel *>("noDataText"); }
    QStringList shown() const
    {
        QStringList out;
        for (int i = 0; i < list()->count(); ++i)
            out << list()->item(i)->text();
        return out;
    }
    // The click goes to the viewport because that is the widget which receives mouse events for
    // items, and visualItemRect gives its rectangle in viewport coordinates.
    void tapRow(int i) const
    {
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualItemRect(list()->item(i)).center());
    }

private Q_SLOTS:
    void init()
    {
        f = companytest::signedIn();
        // The test object lives through the whole run, so results of an earlier test would
        // otherwise still be in the list.
        closed.clear();
    }
    void cleanup() { f.reset(); }

    void opensWithOneRequest()
    {
        // The 40 ms delay leaves a gap between request and answer, in which the picker must not
        // yet claim that there is no data.
        auto *dialog = open(FakeReply::json(states({"Gujarat", "Goa"})).after(40));
        QVERIFY(dialog);
        QCOMPARE(f->fake().last("getCountryStates").fields,
                 (Form{{"option", "getCountryStates"},
                       {"userId", "77"},
                       {"deviceType", "4"},
                       {"deviceId", "machine-7"},
                       {"sessionToken", "validated-token-1"},
                       {"company_id", "12"},
                       {"country_id", "101"},
                       {"searchText", ""},
                       {"unit_id", "5"}}));
        // Nothing has arrived yet: no "No Data Available".
        QVERIFY(!noData()->isVisible());
        QVERIFY(QTest::qWaitFor([this] { return list()->count() == 2; }));
        QCOMPARE(shown(), (QStringList{"Gujarat", "Goa"}));
        QVERIFY(!noData()->isVisible());
        QVERIFY(search()->hasFocus());
        QCOMPARE(f->fake().count("getCountryStates"), 1);
    }

    // The states stand one a row as every picker's rows do: a row of the theme's height each,
    // not lines packed at the type's height.
    void rowsAreAPickersRows()
    {
        QVERIFY(open(FakeReply::json(states({"Gujarat", "Goa"}))));
        QVERIFY(QTest::qWaitFor([this] { return list()->count() == 2; }));
        QTRY_COMPARE(list()->visualItemRect(list()->item(0)).height(), core::ui::metric::kListRowHeight);
        // The second row starts where the first one ends, so the rows follow each other without a
        // gap.
        QCOMPARE(list()->visualItemRect(list()->item(1)).top(), core::ui::metric::kListRowHeight);
    }

    void emptyListSaysSo()
    {
        auto *dialog = open(FakeReply::json(states({})));
        QVERIFY(dialog);
        // Waits for loaded() because the row count is 0 both before and after an empty answer and
        // can not show that it has arrived.
        QVERIFY(QTest::qWaitFor([dialog] { return dialog->loaded(); }));
        QVERIFY(noData()->isVisible());
        QCOMPARE(noData()->text(), QStringLiteral("No Data Available"));
    }

    // The count of 2 is the read on opening plus one search for both letters. A search for each
    // key would give 3.
    void typingSearchesOnceAfterThePause()
    {
        QVERIFY(open(FakeReply::json(states({"Gujarat", "Goa", "Kerala"}))));
        QVERIFY(QTest::qWaitFor([this] { return list()->count() == 3; }));
        f->fake().reply("users", "getCountryStates", states({"Gujarat", "Goa"}));
        // The field drops the "#", so the text shown and the text searched for are both "gu".
        QTest::keyClicks(search(), "g#u");
        QCOMPARE(search()->text(), QStringLiteral("gu"));
        QVERIFY(f->fake().waitForRequest("getCountryStates", 2));
        QTest::qWait(30); // a second request would follow now; nothing else shows that none did
        QCOMPARE(f->fake().count("getCountryStates"), 2);
        QCOMPARE(f->fake().last("getCountryStates").value("searchText"), QStringLiteral("gu"));
        QVERIFY(QTest::qWaitFor([this] { return list()->count() == 2; }));

        // Deleting the text searches for everything again.
        QTest::keyClick(search(), Qt::Key_Backspace);
        QTest::keyClick(search(), Qt::Key_Backspace);
        // The two deletions fall within one pause, so the third request already carries the empty
        // text and "g" is never searched for by itself.
        QVERIFY(f->fake().waitForRequest("getCountryStates", 3));
        QCOMPARE(f->fake().last("getCountryStates").value("searchText"), QString());
    }

    void clearIconSearchesAtOnce()
    {
        QVERIFY(open(FakeReply::json(states({"Gujarat"}))));
        QTest::keyClicks(search(), "ke");
        f->nav()->findChild<QToolButton *>("searchClear")->click();
        // The clear icon does not wait, and the pending search of "ke" is dropped.
        QCOMPARE(f->fake().count("getCountryStates"), 1);
        QVERIFY(f->fake().waitForRequest("getCountryStates", 2));
        // The empty text shows that this is the search of the clear icon and not the delayed one
        // for "ke".
        QCOMPARE(f->fake().last("getCountryStates").value("searchText"), QString());
        QTest::qWait(30); // a second request would follow now; nothing else shows that none did
        QCOMPARE(f->fake().count("getCountryStates"), 2);
        QVERIFY(search()->text().isEmpty());
    }

    // The clear icon stays in place and takes taps while the field is empty, drawn transparent.
    void clearIconIsFaintWhileTheTextIsBlank()
    {
        QVERIFY(open(FakeReply::json(states({"Gujarat"}))));
        auto *clear = f->nav()->findChild<QToolButton *>("searchClear");
        QVERIFY(clear->isVisible());
        QCOMPARE(clear->property("faint").toBool(), true);
        // A space alone still counts as blank, so the icon stays faint; it takes the "k" after it
        // to change that.
        QTest::keyClicks(search(), " ");
        QCOMPARE(clear->property("faint").toBool(), true);
        QTest::keyClicks(search(), "k");
        QCOMPARE(clear->property("faint").toBool(), false);
        clear->click();
        QCOMPARE(clear->property("faint").toBool(), true);
        QVERIFY(clear->isVisible());
    }

    void refusedReplyKeepsTheRows()
    {
        QVERIFY(open(FakeReply::json(states({"Gujarat", "Goa"}))));
        QVERIFY(QTest::qWaitFor([this] { return list()->count() == 2; }));
        // Set after the first rows are in, so that only the search is refused and there are rows
        // to keep.
        f->fake().reply("users", "getCountryStates", {{"status", 0}, {"message", "Search failed"}});
        QTest::keyClicks(search(), "x");
        QVERIFY(f->waitForTop("ShowInformation"));
        QCOMPARE(f->nav()->findChild<QLabel *>("informationMessage")->text(), QStringLiteral("Search failed"));
        QCOMPARE(shown(), (QStringList{"Gujarat", "Goa"}));
    }

    void anOlderSearchAnsweringLateIsDropped()
    {
        // The first answer takes 150 ms and the search is answered without delay, so the replies
        // arrive in the opposite order to their requests.
        QVERIFY(open(FakeReply::json(states({"Everything"})).after(150)));
        f->fake().script("users", "getCountryStates", FakeReply::json(states({"Goa"})));
        QTest::keyClicks(search(), "go");
        QVERIFY(f->fake().waitForRequest("getCountryStates", 2));
        QVERIFY(QTest::qWaitFor([this] { return list()->count() == 1; }));
        QTest::qWait(250); // the older answer would arrive by now; it must not replace the rows
        // Both answers hold a single row, so the count can not tell them apart and the text has to
        // be compared.
        QCOMPARE(shown(), QStringList{"Goa"});
    }

    void offlineOpensTheNoInternetDialogThenLoads()
    {
        f->env().setOnline(false);
        f->fake().reply("users", "getCountryStates", states({"Gujarat"}));
        opener = new StateOpener;
        f->open(opener);
        // Goes through the dialog's own static open, as callers do. The helper of this class would
        // wait for a request that does not come while offline.
        MasterDataCountryStateDialog::open(opener, opener);
        QVERIFY(f->waitForTop("NoInternetConformationDialog"));
        QCOMPARE(f->fake().count(), 0);
        f->env().setOnline(true);
        QVERIFY(f->waitForTop("MasterDataCountryStateDialog"));
        QVERIFY(f->fake().waitForRequest("getCountryStates"));
        QVERIFY(QTest::qWaitFor([this] { return list()->count() == 1; }));
    }

    void failureOpensTheErrorScreen()
    {
        // The request itself goes out, so open succeeds here; the failure lies in the answer,
        // which is a 503 with a body that is not JSON.
        QVERIFY(open(FakeReply::raw("<html>", 503)));
        QVERIFY(f->waitForTop("ErrorScreen"));
    }

    void choosingHandsBackNameThenId()
    {
        QJsonObject reply = states({"Gujarat", "Goa"});
        QJsonArray rows = reply["arrData"].toArray();
        // The row without id and name still takes its place in the list, which is why three rows
        // are awaited.
        rows.append(QJsonObject{{"code", "ZZ"}}); // no id, no name
        reply["arrData"] = rows;
        QVERIFY(open(FakeReply::json(reply)));
        QVERIFY(QTest::qWaitFor([this] { return list()->count() == 3; }));
        tapRow(1);
        // Compared directly after the tap: the callback, the close result and the return to the
        // opener have all happened by the time the click is over.
        QCOMPARE(opener->chosen, (QStringList{"Goa", "2"}));
        QCOMPARE(closed, QList<QVariant>{true});
        QCOMPARE(f->topName(), QStringLiteral("opener"));
    }

    // Missing keys do not stop the choice: the opener is still called, with two empty texts. The
    // reply also lacks arrCountryData, and its row is listed all the same.
    void rowWithoutKeysHandsBackEmptyTexts()
    {
        QVERIFY(open(FakeReply::json({{"status", 1}, {"arrData", QJsonArray{QJsonObject{{"code", "ZZ"}}}}})));
        QVERIFY(QTest::qWaitFor([this] { return list()->count() == 1; }));
        tapRow(0);
        QCOMPARE(opener->chosen, (QStringList{"", ""}));
    }

    void closeOnce()
    {
        QVERIFY(open(FakeReply::json(states({"Gujarat"}))));
        // The button can be destroyed along with the dialog, so it is held in a QPointer and
        // tested before the second click.
        QPointer<QPushButton> close = f->nav()->findChild<QPushButton *>("closeButton");
        close->click();
        QTRY_COMPARE(closed, QList<QVariant>{false});
        // A later tap finds the dialog closing or gone.
        if (close)
            close->click();
        // past three double-tap times the picker still has not closed again
        QTest::qWait(3 * QApplication::doubleClickInterval());
        QCOMPARE(closed, QList<QVariant>{false});
        // A depth of 1 is the opener page alone, so the second tap has not closed anything below
        // the picker either.
        QCOMPARE(f->nav()->depth(), 1);
        QVERIFY(opener->chosen.isEmpty());
    }

    void closedOpenerIsNotCalled()
    {
        QVERIFY(open(FakeReply::json(states({"Gujarat"}))));
        QVERIFY(QTest::qWaitFor([this] { return list()->count() == 1; }));
        // An opener that is gone (another dialog that closed first) is never called.
        auto *other = new StateOpener;
        // This receiver is never shown and has no parent, so the test can delete it while its
        // picker is still open.
        auto *dialog = new MasterDataCountryStateDialog(other);
        core::ui::showSafeDialog(opener, dialog);
        QVERIFY(f->fake().waitForRequest("getCountryStates", 2));
        // Asks this dialog for its rows, because list() could find the first picker, which has a
        // list of the same name.
        QVERIFY(QTest::qWaitFor([dialog] { return dialog->rows().size() == 1; }));
        delete other;
        auto *l = dialog->findChild<QListWidget *>("stateList");
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(0)).center());
        // Three levels were open: the opener page, the first picker and this one. A depth of 2
        // shows that the tap still closes the picker although nobody is left to be told.
        QCOMPARE(f->nav()->depth(), 2);
    }

    // A search sent while offline is sent again with the text shown once the no-internet
    // dialog's retry comes.
    void offlineSearchIsRetriedWithTheTextShown()
    {
        QVERIFY(open(FakeReply::json(states({"Gujarat", "Goa", "Kerala"}))));
        QVERIFY(QTest::qWaitFor([this] { return list()->count() == 3; }));
        // Goes offline only after the first rows are in, so it is the search that meets the
        // missing connection and not the opening.
        f->env().setOnline(false);
        QTest::keyClicks(search(), "ke");
        QVERIFY(f->waitForTop("NoInternetConformationDialog"));
        // Only the read on opening is counted: the search made while offline never reached the
        // service.
        QCOMPARE(f->fake().count("getCountryStates"), 1);
        f->fake().reply("users", "getCountryStates", states({"Kerala"}));
        f->env().setOnline(true);
        QVERIFY(f->fake().waitForRequest("getCountryStates", 2));
        QCOMPARE(f->fake().last("getCountryStates").value("searchText"), QStringLiteral("ke"));
        QVERIFY(QTest::qWaitFor([this] { return list()->count() == 1; }));
        // The typed text has to outlast the dialog, since the retry takes its search text from the
        // field.
        QCOMPARE(search()->text(), QStringLiteral("ke"));
    }
};

QTEST_MAIN(tst_StatePicker)
#include "tst_StatePicker.moc"
