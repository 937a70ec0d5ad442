/*
 * Drives the screen that picks labours for a report, with a fake service supplying the rows. Ticks
 * are kept by labour id apart from the listed rows, so they outlast a search that hides a labour.
 * Each tested change goes to the opener through one callback, while Next alone uses the other,
 * stores the JSON and closes the screen. Tests set a reply before pushing the chooser or
 * searching, since both send a request, and then wait for the rows.
 */
#include "support/ScreenFixture.h"

#include "core/ui/lists/PickerScreen.h"
#include "core/ui/fields/SearchField.h"
#include "labour/ChooseLabourForReport.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using namespace labour;
using testsupport::FakeReply;

// The labours of a payments report against the loopback service: ticks, the Next button's JSON,
// the search and the order of replies.
class tst_ChooseLabourForReport : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    static QJsonObject labourRow(const QString &id, const QString &name)
    {
        return {{"labour_id", id}, {"full_name", name}, {"salary", "12000"}};
    }
    // The view right is the last of the four: "0" shows the list and "1" puts the permission text
    // in its place.
    static QJsonObject reply(const QJsonArray &rows, const QString &view = "0")
    {
        return ScreenFixture::listReply(rows, {ScreenFixture::rights("0", "0", "0", view)}, "No labour found");
    }
    // Ids count up from 100, so labours(3) gives 100, 101 and 102. Lists of different lengths let
    // a test tell by row count which reply was accepted.
    static QJsonArray labours(int n)
    {
        QJsonArray rows;
        for (int i = 0; i < n; ++i)
            rows.append(labourRow(QString::number(100 + i), QStringLiteral("Labour %1").arg(i)));
        return rows;
    }
    QToolButton *next() const { return f.find<QToolButton>("next"); }

private Q_SLOTS:
    void init() { QVERIFY(f.start("1")); }
    void cleanup() { f.stop(); }

    void theNextButtonHandsOnTheTicks()
    {
        f.fake->reply("users", "getAllLaboursData", reply({labourRow("31", "Asha"), labourRow("32", "Bina")}));
        QString heardJson;
        QStringList heardIds;
        QStringList mirrored;
        // Takes the ids ticked at the start, then the callback for Next, then the one for changes
        // to the ticks.
        auto *chooser = new ChooseLabourForReport(
            {"32"},
            [&](const QString &json, const QStringList &ids) {
                heardJson = json;
                heardIds = ids;
            },
            [&](const QStringList &ids) { mirrored = ids; });
        f.nav->push(chooser);
        // The opener's ids come ticked before any row is touched.
        QCOMPARE(next()->text(), QString("Next (1)"));
        QVERIFY(next()->isEnabled());
        // Tick boxes are numbered by row, not by id, so id 32 is tick_1 here. They exist only once
        // the reply has been listed, hence the wait.
        QTRY_VERIFY(f.find<QCheckBox>("tick_1"));
        QVERIFY(f.find<QCheckBox>("tick_1")->isChecked());
        QVERIFY(!f.find<QCheckBox>("tick_0")->isChecked());
        // Compares the complete list of keys in order, so a parameter that is added, dropped or
        // moved fails the test.
        QCOMPARE(f.fake->last("getAllLaboursData").keys(),
                 (QStringList{"option", "userId", "deviceType", "deviceId", "sessionToken", "company_id", "searchText",
                              "unit_id"}));
        // A tap on a row and on a tick box both toggle; every change reaches the opener at once.
        Q_EMIT chooser->frame()->rowTapped(1);
        // Bina was the only tick, so tapping her row leaves none, and Next is disabled at zero.
        QCOMPARE(next()->text(), QString("Next (0)"));
        QVERIFY(!next()->isEnabled());
        QCOMPARE(mirrored, QStringList{});
        QTRY_VERIFY(f.find<QCheckBox>("tick_0"));
        f.find<QCheckBox>("tick_0")->click();
        QCOMPARE(mirrored, QStringList{"31"});
        // The box is looked up afresh after the click instead of reusing the earlier pointer, and
        // has to show the new tick.
        QTRY_VERIFY(f.find<QCheckBox>("tick_0") && f.find<QCheckBox>("tick_0")->isChecked());
        // A search that hides Asha; Bina ticked there.
        f.fake->reply("users", "getAllLaboursData", reply({labourRow("32", "Bina")}));
        QTest::keyClicks(chooser->frame()->searchField()->edit(), "Bi");
        QTRY_COMPARE(chooser->rows().size(), 1);
        QCOMPARE(f.fake->last("getAllLaboursData").value("searchText"), QString("Bi"));
        // Row 0 is now Bina, the only row listed. Asha's tick still counts although she is hidden,
        // which makes two.
        chooser->toggle(0);
        QCOMPARE(next()->text(), QString("Next (2)"));
        // The listed labour first, then the one the search hides.
        ScreenFixture::click(next());
        const QString json = "[{\"id\":\"32\"},{\"id\":\"31\"}]";
        QCOMPARE(heardJson, json);
        // The id list keeps the order of ticking, 31 and then 32, whereas the JSON puts the listed
        // 32 first.
        QCOMPARE(heardIds, (QStringList{"31", "32"}));
        QCOMPARE(core::AppPreferences::getJsonPdfLabour(), json);
        // Next closes the chooser by itself, leaving the navigator empty.
        QTRY_COMPARE(f.nav->depth(), 0);
    }

    // Leaving by the back arrow still leaves the opener with the changed ticks, 31 and 32, but the
    // Next callback stays silent and the stored JSON keeps only 31.
    void theBackArrowKeepsTheStoredChoice()
    {
        core::AppPreferences::setJsonPdfLabour("[{\"id\":\"31\"}]");
        f.fake->reply("users", "getAllLaboursData", reply({labourRow("31", "Asha"), labourRow("32", "Bina")}));
        QStringList mirrored{"31"};
        bool handed = false;
        auto *chooser = new ChooseLabourForReport(
            mirrored, [&](const QString &, const QStringList &) { handed = true; },
            [&](const QStringList &ids) { mirrored = ids; });
        f.nav->push(chooser);
        QTRY_COMPARE(chooser->rows().size(), 2);
        chooser->toggle(1);
        ScreenFixture::click(f.find<QToolButton>("back"));
        QTRY_COMPARE(f.nav->depth(), 0);
        QCOMPARE(mirrored, (QStringList{"31", "32"}));
        QVERIFY(!handed);
        QCOMPARE(core::AppPreferences::getJsonPdfLabour(), QString("[{\"id\":\"31\"}]"));
    }

    void theListIsWholeAndTheLatestRequestWins()
    {
        f.fake->reply("users", "getAllLaboursData", reply(labours(50)));
        // Both callbacks may be left out when the opener needs only the list.
        auto *chooser = new ChooseLabourForReport({});
        f.nav->push(chooser);
        QTRY_COMPARE(chooser->rows().size(), 50);
        // The end of the list asks for nothing more.
        Q_EMIT chooser->frame()->endReached();
        // Both signals for reaching the end are raised, because either could be wired to load
        // another page.
        Q_EMIT chooser->frame()->scrolledToEnd();
        QTest::qWait(50); // a request would be sent now; nothing else shows that none was
        QCOMPARE(f.fake->count("getAllLaboursData"), 1);
        // An older search answered last is dropped.
        f.fake->script("users", "getAllLaboursData", FakeReply::held(reply(labours(3))));
        QTest::keyClicks(chooser->frame()->searchField()->edit(), "La");
        // The search has to be waiting at the service before the reply is changed, so that its
        // three rows remain the older answer.
        QTRY_COMPARE(f.fake->heldCount(), 1);
        f.fake->reply("users", "getAllLaboursData", reply(labours(2)));
        Q_EMIT chooser->frame()->searchField()->clearTapped();
        // Two rows can come only from the cleared search: the opening list had 50 and the held
        // search has three.
        QTRY_COMPARE(chooser->rows().size(), 2);
        QCOMPARE(f.fake->last("getAllLaboursData").value("searchText"), QString());
        f.fake->answerHeld();
        QTest::qWait(100); // the older answer would arrive by now; it must not replace the rows
        QCOMPARE(chooser->rows().size(), 2);
    }

    void theViewRightDecidesTheList()
    {
        core::AppPreferences::setPermissionMsg("Ask your admin");
        f.fake->reply("users", "getAllLaboursData", reply({}, "0"));
        auto *chooser = new ChooseLabourForReport({});
        f.nav->push(chooser);
        QTRY_VERIFY(f.find<QLabel>("noDataText")->isVisibleTo(chooser));
        QCOMPARE(f.find<QLabel>("noDataText")->text(), QString("No labour found"));
        // The reply now has a row but withholds the view right, so the permission text has to win
        // over the list. Clearing the search serves here to load again.
        f.fake->reply("users", "getAllLaboursData", reply({labourRow("31", "Asha")}, "1"));
        Q_EMIT chooser->frame()->searchField()->clearTapped();
        QTRY_VERIFY(f.find<QLabel>("permissionText")->isVisibleTo(chooser));
        QCOMPARE(f.find<QLabel>("permissionText")->text(), QString("Ask your admin"));
    }
};

QTEST_MAIN(tst_ChooseLabourForReport)
#include "tst_ChooseLabourForReport.moc"
