/*
 * Runs the shortage list and its add/edit dialog against a fake service. A test sets the reply,
 * works the widgets by object name, then checks the fields of the request and what the screen
 * shows. openList pushes a list with one row, 1.05 with id 3, and a picked row comes back through
 * the callback into handed. Opening the list is itself a getShortage request, so the tests count
 * later loads from there. Replies have to be set before the action that asks for them.
 */
#include "support/ScreenFixture.h"

#include "core/ui/fields/SearchField.h"
#include "core/ui/pages/SideDrawer.h"
#include "support/PointerDrag.h"
#include "support/SingleTapCheck.h"
#include "items/AddShortageDialog.h"
#include "items/ShortageListingActivity.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

using namespace items;

// The shortage list (master and picker) and the shortage dialog.
class tst_ShortageScreens : public QObject
{
    Q_OBJECT
    ScreenFixture f;
    // Name and id of each picked row, one after the other. Qt Test runs all tests on one object,
    // so init has to empty it or a pick would leak into the next test.
    QStringList handed;

    // The QPointer turns null when the list is destroyed, which is how a test tells a closed list
    // from one still open.
    QPointer<ShortageListingActivity> openList(const QString &type)
    {
        f.fake->reply("users", "getShortage",
                      ScreenFixture::listReply({QJsonObject{{"shortageId", "3"}, {"name", "1.05"}}},
                                               {ScreenFixture::rights("0", "0", "0", "0")}));
        auto *l = new ShortageListingActivity([this](const QString &n, const QString &id) { handed << n << id; }, type);
        f.nav->push(l);
        // QTRY_VERIFY fails with a bare return, which does not compile in a function that returns
        // a value, so it sits in a lambda. A failure therefore leaves only the lambda: the test is
        // marked failed, but openList still returns l.
        [&] { QTRY_VERIFY(f.find<QWidget>("row_0")); }();
        return l;
    }

private Q_SLOTS:
    void init()
    {
        // A failure here makes Qt Test skip the test function, so no test runs on a fixture that
        // did not start.
        QVERIFY(f.start());
        handed.clear();
    }
    void cleanup() { f.stop(); }

    void pullDownRefreshes()
    {
        auto l = openList("");
        // The reload is answered 200 ms late, so there is a moment in which the indicator can be
        // seen. Its empty list replaces the reply that openList set.
        f.fake->script("users", "getShortage",
                       testsupport::FakeReply::json(ScreenFixture::listReply({}, {})).after(200));
        // The field holds 1.0 when the pull starts, so the single blank expected below shows that
        // the refresh does not send the field's text.
        l->frame()->searchField()->edit()->setText(QStringLiteral("1.0"));
        const int before = f.fake->count("getShortage");
        // A short drag is no pull; a pull that ends on a row picks nothing.
        ScreenFixture::drag(ScreenFixture::listArea(l), 10);
        QVERIFY(!f.find<QWidget>("refreshIndicator")->isVisibleTo(l));
        // The drag begins on a row of a list opened with the empty type, where a tap would pick.
        // If its end counted as a tap, handed would hold 1.05 and 3.
        ScreenFixture::drag(f.find<QWidget>("rowName_0"), 120);
        QVERIFY(f.find<QWidget>("refreshIndicator")->isVisibleTo(l));
        QTRY_COMPARE(f.fake->count("getShortage"), before + 1);
        QCOMPARE(f.fake->last("getShortage").value("searchText"), QStringLiteral(" "));
        QVERIFY(!core::ui::LoaderController::instance().isLoading());
        QVERIFY(!f.find<QWidget>("refreshIndicator")->isVisibleTo(l));
        QVERIFY(handed.isEmpty());
        QVERIFY(l);
    }

    // The list carries the quick actions with the tag "ShortageMaster", opened by a drag from
    // the list's right edge.
    void quickActionsOpenFromTheEdge()
    {
        // The factory is global, so it is set before the list opens and cleared right after, to
        // keep it out of other tests. Putting the tag into the object name lets the last check
        // read which tag the list passed.
        core::ui::setQuickActionsFactory([](const QString &tag) -> QWidget * {
            auto *panel = new QWidget;
            panel->setObjectName("quickActions:" + tag);
            return panel;
        });
        auto l = openList("Menu");
        core::ui::setQuickActionsFactory({});
        auto *drawer = l->findChild<core::ui::SideDrawer *>("endDrawer");
        QVERIFY(drawer);
        QVERIFY(!drawer->isOpen());
        // Starts 4 pixels inside the right edge at half height, in window coordinates because the
        // drag is sent to the window. For a list 400 wide, the press is at x 396 and the move is
        // 300 to the left.
        const QPoint edge = l->mapTo(f.window.get(), QPoint(l->width() - 4, l->height() / 2));
        testsupport::dragInWindow(f.window.get(), edge, QPoint(-l->width() * 3 / 4, 0));
        QTRY_VERIFY(drawer->isOpen());
        QVERIFY(drawer->panel());
        QCOMPARE(drawer->panel()->objectName(), QStringLiteral("quickActions:ShortageMaster"));
    }

    // The type given to the list decides what a tap does: with "Menu" the row stays put, with the
    // empty type the row is handed over and the list closes.
    void rowTapByScreenType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("picks");
        QTest::newRow("menu") << "Menu" << false;
        QTest::newRow("item form") << "" << true;
    }
    void rowTapByScreenType()
    {
        QFETCH(QString, type);
        QFETCH(bool, picks);
        auto l = openList(type);
        // QStringList compares element by element, so this fixes the order of the keys as well as
        // their names.
        QCOMPARE(f.fake->last("getShortage").keys(),
                 (QStringList{"option", "deviceType", "deviceId", "userId", "sessionToken", "company_id", "searchText",
                              "unit_id"}));
        ScreenFixture::click(f.find<QWidget>("rowName_0"));
        if (picks) {
            QCOMPARE(handed, (QStringList{"1.05", "3"}));
            // The list may be destroyed only after control returns to the event loop, so the check
            // has to keep trying.
            QTRY_VERIFY(!l);
        } else {
            // Checked at once, an empty handed would prove little, as a tap could still take
            // effect a little later. The wait comes first so that the two checks below mean
            // something.
            testsupport::waitPastDoubleTap();
            QVERIFY(handed.isEmpty());
            QVERIFY(l);
        }
    }

    // Opening the list is request 1, the two typed characters are expected together in request 2,
    // and the clear gives request 3. The cleared field is empty, yet the request carries one
    // space.
    void clearSendsOneBlank()
    {
        openList("Menu");
        auto *field = f.find<QLineEdit>("searchField");
        QTest::keyClicks(field, "1.");
        QVERIFY(f.fake->waitForRequest("getShortage", 2));
        QCOMPARE(f.fake->last("getShortage").value("searchText"), QStringLiteral("1."));
        QTRY_VERIFY(f.find<QWidget>("searchClear")->isVisible());
        ScreenFixture::click(f.find<QWidget>("searchClear"));
        QVERIFY(f.fake->waitForRequest("getShortage", 3));
        QCOMPARE(f.fake->last("getShortage").value("searchText"), QStringLiteral(" "));
        QCOMPARE(field->text(), QString());
    }

    void deleteAfterConfirmationReloadsWithTheSearch()
    {
        f.fake->reply("users", "deleteShortage", QJsonObject{{"status", 1}});
        openList("Menu");
        // The row's button only asks; the request is expected after the confirm button. The id 3
        // checked below is that of the row from openList, and the second getShortage is the reload
        // after the deletion.
        ScreenFixture::click(f.find<QWidget>("delete_0"));
        ScreenFixture::click(f.find<QPushButton>("confirmButton"));
        QVERIFY(f.fake->waitForRequest("deleteShortage"));
        QCOMPARE(f.fake->last("deleteShortage").keys(),
                 (QStringList{"option", "deviceType", "deviceId", "userId", "sessionToken", "appVersion", "company_id",
                              "shortageId", "unit_id"}));
        QCOMPARE(f.fake->last("deleteShortage").value("shortageId"), QStringLiteral("3"));
        QVERIFY(f.fake->waitForRequest("getShortage", 2));
    }

    // The filter and the check on Save are separate steps. "00" and "7." pass the filter and stay
    // in the field, but Save refuses them. "1.234" loses its last digit in the filter, and the
    // 1.23 that is left is valid and is sent.
    void dialogValues_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown"); // what the filter lets stand
        QTest::addColumn<bool>("sent");
        QTest::newRow("value") << "12.5"
                               << "12.5" << true;
        QTest::newRow("zero point five") << "0.5"
                                         << "0.5" << true;
        QTest::newRow("zero") << "0"
                              << "0" << false;
        QTest::newRow("zeros") << "00"
                               << "00" << false;
        QTest::newRow("trailing point") << "7."
                                        << "7." << false;
        QTest::newRow("empty") << ""
                               << "" << false;
        QTest::newRow("third decimal refused") << "1.234"
                                               << "1.23" << true;
        QTest::newRow("leading point refused, with the digit after it") << ".5"
                                                                        << "" << false;
        QTest::newRow("letter refused") << "1a"
                                        << "1" << true;
    }
    void dialogValues()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, sent);
        int reloads = 0;
        f.fake->reply("users", "addShortage", QJsonObject{{"status", 1}});
        // An empty second argument opens the dialog for adding; an id and a name there open it for
        // editing. The QPointer shows later that the dialog is gone after a successful save.
        QPointer<AddShortageDialog> d = new AddShortageDialog([&] { ++reloads; }, {});
        f.nav->pushPopup(d, {});
        auto *e = f.find<QLineEdit>("shortage");
        QTest::keyClicks(e, typed);
        QCOMPARE(e->text(), shown);
        ScreenFixture::click(f.find<QPushButton>("save"));
        if (!sent) {
            QTRY_VERIFY(f.find<QWidget>("shortageErrorIcon")->isVisibleTo(d));
            // The error icon alone would not show that nothing was sent, so the request count must
            // also stay at zero.
            QVERIFY(f.fake->staysAt("addShortage", 0));
            return;
        }
        QVERIFY(f.fake->waitForRequest("addShortage"));
        const auto r = f.fake->last("addShortage");
        QCOMPARE(r.keys(),
                 (QStringList{"deviceType", "deviceId", "sessionToken", "userId", "option", "company_id", "name",
                              "appVersion", "unit_id"}));
        // The value sent is what stands in the field, not what was typed.
        QCOMPARE(r.value("name"), shown);
        QTRY_VERIFY(!d);
        QCOMPARE(reloads, 1);
    }

    // An add that got no answer in time may have been made: the message says so, the list loads
    // again under the dialog, and the dialog keeps what was typed; a second add only if the user
    // presses Save again.
    void addThatTimedOutReloadsTheList()
    {
        // Has to be a named local: it stays in force to the end of the test, while an unnamed
        // temporary would be gone after this line.
        const testsupport::ShortRequestTimeout shortTimeOut; // a row gets no answer in time
        auto l = openList("");
        // The request arrives and is counted, but the dialog gets no answer, which is the case
        // where the entry may exist on the service.
        f.fake->script("users", "addShortage", testsupport::FakeReply::held(QJsonObject{{"status", 1}}));
        ScreenFixture::click(f.find<QPushButton>("addButton"));
        QTRY_VERIFY(f.find<QLineEdit>("shortage"));
        QPointer<AddShortageDialog> d = qobject_cast<AddShortageDialog *>(f.nav->top());
        QVERIFY(d);
        QTest::keyClicks(f.find<QLineEdit>("shortage"), "12.5");
        const int lists = f.fake->count("getShortage");
        ScreenFixture::click(f.find<QPushButton>("save"));
        QVERIFY(f.fake->waitForRequest("addShortage"));
        QTRY_COMPARE_WITH_TIMEOUT(f.nav->top()->objectName(), QStringLiteral("ShowInformation"), 5000);
        QCOMPARE(f.find<QLabel>("informationMessage")->text(),
                 QStringLiteral("The service did not answer in time. The entry may have been saved: look at the list "
                                "before you save it again."));
        // The reload is expected while the message is still open, before Return closes it.
        QTRY_COMPARE(f.fake->count("getShortage"), lists + 1);
        QTest::keyClick(f.nav->top(), Qt::Key_Return);
        // Compares with the pointer taken earlier, so it must be the same dialog that comes back,
        // not a new one. The add count of 1 below shows that nothing was sent again without the
        // user.
        QTRY_COMPARE(f.nav->top(), d.data());
        QCOMPARE(f.find<QLineEdit>("shortage")->text(), QStringLiteral("12.5"));
        QCOMPARE(f.fake->count("addShortage"), 1);
        f.fake->reply("users", "addShortage", QJsonObject{{"status", 1}});
        ScreenFixture::click(f.find<QPushButton>("save"));
        QTRY_VERIFY(!d);
        QCOMPARE(f.fake->count("addShortage"), 2);
        QVERIFY(l);
    }

    void editSendsTheRowIdAndEnterSavesOnce()
    {
        // The refusal comes after 150 ms, so the two Enter keys and the click on Save fall into
        // the time when the first request is still open.
        f.fake->script("users", "editShortage",
                       testsupport::FakeReply::json(QJsonObject{{"status", 0}, {"message", "Exists"}}).after(150));
        auto *d = new AddShortageDialog({}, {QStringLiteral("3"), QStringLiteral("12.5")});
        f.nav->pushPopup(d, {});
        QCOMPARE(f.find<QLabel>("title")->text(), QStringLiteral("Edit Shortage"));
        QCOMPARE(f.find<QPushButton>("save")->text(), QStringLiteral("Update Shortage"));
        auto *e = f.find<QLineEdit>("shortage");
        e->setFocus();
        QTest::keyClick(e, Qt::Key_Return);
        QTest::keyClick(e, Qt::Key_Return);
        ScreenFixture::click(f.find<QPushButton>("save"));
        QVERIFY(f.fake->waitForRequest("editShortage"));
        testsupport::waitPastDoubleTap();
        // Watches for longer than the reply takes, so a second save held back until the answer
        // came would be caught too.
        QVERIFY(f.fake->staysAt("editShortage", 1, 250));
        const auto r = f.fake->last("editShortage");
        QCOMPARE(r.keys(),
                 (QStringList{"option", "userId", "deviceType", "deviceId", "sessionToken", "name", "appVersion",
                              "company_id", "shortageId", "unit_id"}));
        QCOMPARE(r.value("shortageId"), QStringLiteral("3"));
        QCOMPARE(r.value("name"), QStringLiteral("12.5"));
    }

    // The mark appears at the point itself, without Save. A tap on the icon hides only the error
    // text, and the next digit makes 7.5, which is valid, so the icon goes as well.
    void trailingPointMarksWhileTyping()
    {
        auto *d = new AddShortageDialog({}, {});
        f.nav->pushPopup(d, {});
        auto *e = f.find<QLineEdit>("shortage");
        QTest::keyClicks(e, "7.");
        QVERIFY(f.find<QWidget>("shortageErrorIcon")->isVisibleTo(d));
        QVERIFY(f.find<QWidget>("shortageError")->isVisibleTo(d));
        ScreenFixture::click(f.find<QWidget>("shortageErrorIcon"));
        QTRY_VERIFY(!f.find<QWidget>("shortageError")->isVisibleTo(d));
        QTest::keyClicks(e, "5");
        QVERIFY(!f.find<QWidget>("shortageErrorIcon")->isVisibleTo(d));
    }
};

// Widgets need a QApplication, which this macro creates. The moc file is included below because
// the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(tst_ShortageScreens)
#include "tst_ShortageScreens.moc"
