/*
 * Drives the quick-actions panel through real clicks and keys, then reads the navigator's top
 * screen, its depth and the drawer's state. A test either opens the panel in a drawer over a host
 * screen with openIn, or pushes it onto the navigator as a page. Screens and the panel factory are
 * registered once for the whole run, while the fixture is started by each test and stopped after
 * it. Where rights matter, the reply to getMenuDetails is scripted before the panel is built,
 * since the panel sends that request by itself.
 */
#include "support/ScreenFixture.h"
#include "shell/SingleTap.h"
#include "shell/RecordedScreen.h"

#include "account/CompanyProfileMainActivity.h"
#include "core/keyboard/BackKeyHandler.h"
#include "core/keyboard/KeyboardShortcutHandler.h"
#include "core/nav/ScreenRegistry.h"
#include "core/ui/pages/SideDrawer.h"
#include "shell/QuickActionsActivity.h"

#include <QApplication>
#include <QToolButton>
#include <QWidget>

using core::AppPreferences;
using shell::QuickActionsActivity;

// The quick-actions panel as the end drawer of a host screen and as a page of its own.
class tst_QuickActions : public QObject
{
    Q_OBJECT

    ScreenFixture f;
    // Set by openIn and reset by cleanup, like the drawer below, so neither may be used in a test
    // that pushes the panel as a page.
    QWidget *host = nullptr;
    core::ui::SideDrawer *drawer = nullptr;

    // Leaves two screens on the navigator, a plain widget and the host, with the drawer open over
    // the host. Returns null when the fixture does not start or the drawer's panel is of another
    // type, so callers check the result before using it.
    QuickActionsActivity *openIn(const QString &tag, const QString &khata)
    {
        if (!f.start(khata))
            return nullptr;
        f.nav->push(new QWidget); // the dashboard beneath
        host = new QWidget;
        host->setObjectName("host");
        drawer = core::ui::addQuickActions(host, tag);
        f.nav->push(host);
        drawer->open();
        return qobject_cast<QuickActionsActivity *>(drawer->panel());
    }
    // Finds a tile by its object name, "quick_" plus the id, so "beamStock" is looked up as
    // "quick_beamStock". A check that fails here marks the test as failed but returns from this
    // helper alone; the caller's next lines still run.
    static void tap(QWidget *panel, const QString &tile)
    {
        auto *b = panel->findChild<QToolButton *>("quick_" + tile);
        QVERIFY2(b && b->isVisible(), qPrintable(tile));
        QVERIFY(singleTap(b));
    }

private Q_SLOTS:
    void initTestCase()
    {
        core::KeyboardShortcutHandler::instance().init();
        core::BackKeyHandler::instance().init();
        // The drawer gets its panel from this factory together with the caller's tag, which is why
        // openIn can cast the panel and the tests can read callerTag() back.
        core::ui::setQuickActionsFactory([](const QString &tag) -> QWidget * { return new QuickActionsActivity(tag); });
        // The composition root's company profile.
        core::ScreenRegistry::add("CompanyProfileMainActivity",
                                  []() -> QWidget * { return new account::CompanyProfileMainActivity(nullptr); });
        for (const char *cls : {"MainListingActivity", "UnitWarpingFormulaListingActivity", "BeamStockMainActivity",
                                "DailyCostingActivity"}) {
            addRecordedScreen(QString::fromLatin1(cls));
        }
    }
    // Runs after each data row as well as after each plain test, so every row starts with a new
    // navigator and no pointers left from the row before.
    void cleanup()
    {
        f.stop();
        host = nullptr;
        drawer = nullptr;
    }

    // The tag names the area the panel was opened from. The top column is the object name expected
    // on top after the tap, where "host" means that nothing was opened, and panelOpen is the
    // drawer's state at that same moment.
    void tapByCallerTag_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("khata");
        QTest::addColumn<QString>("tile");
        QTest::addColumn<QString>("top");
        QTest::addColumn<bool>("panelOpen");
        QTest::newRow("own tile only closes") << "Yarn"
                                              << "1"
                                              << "yarnStock"
                                              << "host" << false;
        QTest::newRow("another tile opens its screen") << "Yarn"
                                                       << "1"
                                                       << "beamStock"
                                                       << "BeamStockMainActivity|" << false;
        QTest::newRow("orders listing, own tile") << "Orders"
                                                  << "6"
                                                  << "orders"
                                                  << "host" << false;
        QTest::newRow("orders listing, yarn stock") << "Orders"
                                                    << "6"
                                                    << "yarnStock"
                                                    << "placeholder:Yarn Stock" << false;
        // With the Formula tag the warping tile just closes the panel, for khata 6 and for khata 1
        // alike. Without a tag the same tile opens a different screen for each of the two, as the
        // "no tag" rows show.
        QTest::newRow("formula hub, warping unit") << "Formula"
                                                   << "6"
                                                   << "warping"
                                                   << "host" << false;
        QTest::newRow("formula hub, other unit") << "Formula"
                                                 << "1"
                                                 << "warping"
                                                 << "host" << false;
        QTest::newRow("no tag, warping unit") << ""
                                              << "6"
                                              << "warping"
                                              << "UnitWarpingFormulaListingActivity|Quick" << false;
        QTest::newRow("no tag, other unit") << ""
                                            << "1"
                                            << "warping"
                                            << "MainListingActivity|Menu,Quick" << false;
        QTest::newRow("no tag, company profile") << ""
                                                 << "1"
                                                 << "companyProfile"
                                                 << "CompanyProfileMainActivity" << false;
        QTest::newRow("daily costing") << "Books"
                                       << "1"
                                       << "dailyCosting"
                                       << "DailyCostingActivity|Quick" << false;
        // For this tile and the next three the drawer stays open beneath the new screen, so going
        // back lands on the panel again instead of on the bare host.
        QTest::newRow("sales leaves the panel open") << ""
                                                     << "1"
                                                     << "sales"
                                                     << "placeholder:Sales" << true;
        QTest::newRow("payments leave it open") << "Yarn"
                                                << "1"
                                                << "payments"
                                                << "placeholder:Payments" << true;
        QTest::newRow("grey stock leaves it open") << ""
                                                   << "1"
                                                   << "greyStock"
                                                   << "placeholder:Grey Stock" << true;
        QTest::newRow("attendance leaves it open") << ""
                                                   << "6"
                                                   << "attendance"
                                                   << "placeholder:Attendance" << true;
        QTest::newRow("formula is the calculators") << ""
                                                    << "1"
                                                    << "formula"
                                                    << "placeholder:Formula" << false;
    }
    void tapByCallerTag()
    {
        QFETCH(QString, tag);
        QFETCH(QString, khata);
        QFETCH(QString, tile);
        QFETCH(QString, top);
        QFETCH(bool, panelOpen);
        auto *panel = openIn(tag, khata);
        QVERIFY(panel);
        QCOMPARE(panel->callerTag(), tag);
        tap(panel, tile);
        QCOMPARE(f.nav->top()->objectName(), top);
        // Two screens are there from openIn, the plain widget and the host; an opened screen makes
        // three. A tile that only closes the panel must leave the depth at 2.
        QCOMPARE(f.nav->depth(), top == QLatin1String("host") ? 2 : 3);
        QCOMPARE(drawer->isOpen(), panelOpen);
        if (panelOpen) {
            // Back from the opened screen, the panel is still showing.
            f.nav->pop();
            QVERIFY(drawer->isOpen());
            QCOMPARE(drawer->panel(), panel);
        }
    }

    // A view permission of "0" grants and "1" denies. An empty id in an expected row stands for a
    // slot whose tile is hidden or that holds none, so a row keeps its three slots whatever the
    // rights are.
    void rightsAsInTheMenu_data()
    {
        QTest::addColumn<QString>("roles");
        QTest::addColumn<QString>("members");
        QTest::addColumn<QStringList>("fourthRow");
        QTest::addColumn<QStringList>("fifthRow");
        QTest::newRow("both allowed") << "0"
                                      << "0" << QStringList{"manageCodes", "report", "roles"}
                                      << QStringList{"addMember", "payments", ""};
        QTest::newRow("both denied") << "1"
                                     << "1" << QStringList{"manageCodes", "report", ""}
                                     << QStringList{"", "payments", ""};
    }
    void rightsAsInTheMenu()
    {
        QFETCH(QString, roles);
        QFETCH(QString, members);
        QFETCH(QStringList, fourthRow);
        QFETCH(QStringList, fifthRow);
        QVERIFY(f.start("6"));
        // The menu-details form refuses an empty first name, so without this the request the test
        // waits for would not go out.
        AppPreferences::setFirstName("Ravi");
        const QJsonObject reply{{"status", 1},
                                {"arrPermissionsRoles", QJsonArray{QJsonObject{{"view_permission", roles}}}},
                                {"arrPermissionsUserMgmt", QJsonArray{QJsonObject{{"view_permission", members}}}}};
        // The 40 ms delay leaves time to look at the panel before the rights arrive; with an
        // immediate answer the hidden state checked below could already be gone.
        f.fake->script("users", "getMenuDetails", testsupport::FakeReply::json(reply).after(40));
        auto *panel = new QuickActionsActivity;
        f.nav->push(panel);
        // Hidden until the service grants them.
        QCOMPARE(panel->shownRows().value(3), (QStringList{"manageCodes", "report", ""}));
        QCOMPARE(panel->shownRows().value(4), (QStringList{"", "payments", ""}));
        QVERIFY(f.fake->waitForRequest("getMenuDetails"));
        QCOMPARE(f.fake->last("getMenuDetails").value("firstName"), QStringLiteral("Ravi"));
        // When both rights are granted, this waits for the last slot of the fourth row to turn
        // from empty into "roles". Rows are counted from 0, so value(3) is the fourth.
        QTRY_COMPARE(panel->shownRows().value(3), fourthRow);
        QCOMPARE(panel->shownRows().value(4), fifthRow);
        QCOMPARE(panel->shownRows().size(), 7); // five operational rows and two of masters
        QCOMPARE(f.nav->top(), panel);          // no message, no dialog
        // A hidden tile keeps its slot: every tile stands in its column, as in the full first row.
        const auto left = [panel](const QString &id) {
            // Measured against the panel and not the button's own parent, so that tiles from
            // different rows can be compared. A tile that does not exist gives -1.
            auto *b = panel->findChild<QToolButton *>("quick_" + id);
            return b ? b->mapTo(panel, QPoint(0, 0)).x() : -1;
        };
        const QStringList first = panel->shownRows().value(0);
        // The first row is the ruler for the loop below, so it must have a tile in each slot; an
        // empty one would leave a column with nothing to measure against.
        QCOMPARE(first.count(QString()), 0);
        for (const QStringList &row : panel->shownRows())
            for (int column = 0; column < row.size(); ++column)
                if (!row[column].isEmpty())
                    QVERIFY2(left(row[column]) == left(first[column]), qPrintable(row[column]));
    }

    // A row whose every tile is hidden by rights takes no room: the Masters heading stands under
    // the row above it, as if the hidden row were not there.
    void aRowHiddenByRightsTakesNoRoom_data()
    {
        QTest::addColumn<QString>("members");
        QTest::addColumn<bool>("shown");
        QTest::newRow("allowed") << "0" << true;
        QTest::newRow("denied") << "1" << false;
    }
    void aRowHiddenByRightsTakesNoRoom()
    {
        QFETCH(QString, members);
        QFETCH(bool, shown);
        // With this khata the roles tile is not part of the panel, so the row between Sales and
        // the Masters heading depends on addMember alone and can be hidden as a whole.
        QVERIFY(f.start("123"));
        AppPreferences::setFirstName("Ravi");
        const QJsonObject reply{{"status", 1},
                                {"arrPermissionsRoles", QJsonArray{QJsonObject{{"view_permission", "0"}}}},
                                {"arrPermissionsUserMgmt", QJsonArray{QJsonObject{{"view_permission", members}}}}};
        f.fake->reply("users", "getMenuDetails", reply);
        auto *panel = new QuickActionsActivity;
        f.nav->push(panel);
        QVERIFY(f.fake->waitForRequest("getMenuDetails"));
        auto *addMember = panel->findChild<QToolButton *>("quick_addMember");
        auto *sales = panel->findChild<QToolButton *>("quick_sales");
        auto *masters = panel->findChild<QWidget *>("section_Masters");
        QVERIFY(addMember && sales && masters);
        QTRY_COMPARE(addMember->isVisible(), shown);
        // The free height between the bottom edge of the Sales tile and the top of the Masters
        // heading, both taken in the panel's coordinates.
        const auto gap = [panel, masters, sales] {
            return masters->mapTo(panel, QPoint(0, 0)).y() - sales->mapTo(panel, QPoint(0, sales->height())).y();
        };
        // The layout may settle a little after the tile changes, hence the retries. For a tile 80
        // high, a shown row needs a gap of at least 80 and a hidden one must leave less than 40,
        // which still allows for ordinary spacing.
        if (shown)
            QTRY_VERIFY2(gap() >= addMember->height(), qPrintable(QString::number(gap())));
        else
            QTRY_VERIFY2(gap() < addMember->height() / 2, qPrintable(QString::number(gap())));
    }

    void unanswerableRightsShowNothing()
    {
        QVERIFY(f.start("6"));
        AppPreferences::setFirstName("Ravi");
        // Status 500 with a body that is not JSON: no rights can be read from it, so the tiles
        // that depend on them must stay hidden.
        f.fake->script("users", "getMenuDetails", testsupport::FakeReply::raw("<html>", 500));
        auto *panel = new QuickActionsActivity("Home");
        f.nav->push(panel);
        QVERIFY(f.fake->waitForRequest("getMenuDetails"));
        QTest::qWait(30); // an error screen would open now; nothing else shows that none did
        QCOMPARE(f.nav->top(), panel);
        QVERIFY(!panel->findChild<QToolButton *>("quick_roles")->isVisible());
    }

    // Without a drawer the panel is a screen itself, so leaving it takes it off the navigator. The
    // depth is 2 after each part: the plain widget below and, once the tile is tapped, the
    // Efficiency screen that took the panel's place.
    void asAPageFromTheHomeTab()
    {
        QVERIFY(f.start("1"));
        f.nav->push(new QWidget);
        // A guarded pointer, because the tap may delete the page. The check after it accepts
        // either a deleted panel or one that is no longer on the navigator.
        QPointer<QuickActionsActivity> panel = new QuickActionsActivity("Home");
        f.nav->push(panel);
        tap(panel, "efficiency");
        QCOMPARE(f.nav->depth(), 2);
        QCOMPARE(f.nav->top()->objectName(), QStringLiteral("placeholder:Efficiency"));
        QVERIFY(!panel || !f.nav->contains(panel));

        // Pushed over the Efficiency screen, which makes three; Escape, and then the back button
        // for the third panel, must each bring the depth back to 2.
        auto *again = new QuickActionsActivity("Home");
        f.nav->push(again);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(f.nav->depth(), 2);
        auto *third = new QuickActionsActivity("Home");
        f.nav->push(third);
        ScreenFixture::click(third->findChild<QToolButton *>("back"));
        QTRY_COMPARE(f.nav->depth(), 2);
    }

    void escapeAndBackCloseTheDrawer()
    {
        auto *panel = openIn("Yarn", "1");
        QVERIFY(panel);
        // Escape is sent to whichever widget has the focus, so the focus must be inside the panel
        // or on the drawer for the key to mean anything here.
        QVERIFY(panel->isAncestorOf(QApplication::focusWidget()) || drawer->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!drawer->isOpen());
        QCOMPARE(f.nav->top(), host);
        drawer->open();
        // Asked for again after the drawer reopens, since the pointer from the first opening need
        // not be the panel that is showing now.
        auto *second = qobject_cast<QuickActionsActivity *>(drawer->panel());
        QVERIFY(second);
        ScreenFixture::click(second->findChild<QToolButton *>("back"));
        QTRY_VERIFY(!drawer->isOpen());
        QCOMPARE(f.nav->top(), host);
    }

    void doubleTapChangesNothing()
    {
        auto *panel = openIn("", "1");
        QVERIFY(panel);
        auto *tile = panel->findChild<QToolButton *>("quick_books");
        // Two plain clicks in a row instead of singleTap, which the other tests use to get a tap
        // accepted. Together they must leave the drawer open and the host on top.
        QTest::mouseClick(tile, Qt::LeftButton);
        QTest::mouseClick(tile, Qt::LeftButton);
        QTest::qWait(40); // the second tap would open a route now; nothing else shows that none did
        QVERIFY(drawer->isOpen());
        QCOMPARE(f.nav->top(), host);
    }
};

QTEST_MAIN(tst_QuickActions)
#include "tst_QuickActions.moc"
