/*
 * Checks the serial-number list and its add and edit dialog against a fake server: which controls
 * the permission rows allow, what is sent, what the field accepts and how the dialog recovers from
 * a refused or failed save. openMaster queues the first listing, pushes the screen and returns
 * once the loader is gone, so a reload after it is request 2. Tests of the dialog alone push it as
 * a popup. There the row from serialNumber decides between adding and editing, and with that which
 * operation the fake must answer.
 */
#include "support/ScreenFixture.h"

#include "bookMasters/BookMasterModels.h"
#include "bookMasters/ChooseSerialNumberActivity.h"
#include "bookMasters/NameDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace bookMasters;

namespace {

// Ids count from 1 and names from 100, so one can't be taken for the other: index 1 has id 2 and
// name 101.
QJsonArray serials(int count)
{
    QJsonArray rows;
    for (int i = 0; i < count; ++i)
        rows.append(QJsonObject{{"serialNumberId", QString::number(i + 1)}, {"name", QString::number(100 + i)}});
    return rows;
}

// The row a table's mode opens the dialog with: "Edit" edits serial number 3, named 12; any other
// mode adds one.
GetSerialNumberListingArrData serialNumber(const QString &mode)
{
    if (mode == QLatin1String("Edit"))
        return {QStringLiteral("3"), QStringLiteral("12")};
    // An empty row makes the dialog add: dialogFields expects the add title and saveSerialNumber
    // for it.
    return {};
}

} // namespace

// The serial-number master and its add and edit dialog.
class tst_SerialNumbers : public QObject
{
    Q_OBJECT
    ScreenFixture f;
    // Name, then id, of each chosen serial number.
    QStringList handed;

    // first is the whole reply and not just its rows, since the permission rows in it are what
    // some tests vary.
    QPointer<ChooseSerialNumberActivity> openMaster(const QJsonObject &first)
    {
        f.fake->reply("users", "getSerialNumbers", first);
        auto *m = new ChooseSerialNumberActivity([this](const QString &n, const QString &id) { handed << n << id; });
        f.nav->push(m);
        // The macros return without a value when they fail, so they stand in void lambdas. A
        // failure is recorded, but openMaster still goes on and returns the screen.
        [&] { QVERIFY(f.fake->waitForRequest("getSerialNumbers")); }();
        [&] { QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading()); }();
        return m;
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(f.start());
        handed.clear();
    }
    void cleanup() { f.stop(); }

    // The last permission row decides what shows.
    void rights_data()
    {
        QTest::addColumn<QJsonArray>("permissions");
        QTest::addColumn<bool>("rows");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("del");
        QTest::addColumn<bool>("add");
        QTest::addColumn<bool>("message");
        using F = ScreenFixture;
        // In a permission row 0 allows and 1 forbids.
        QTest::newRow("all allowed") << QJsonArray{F::rights("0", "0", "0", "0")} << true << true << true << true
                                     << false;
        // The second row differs from the first in its last value, and that 1 hides the rows with
        // their controls and brings up the message. None of the first row's rights are added to
        // it.
        QTest::newRow("last row wins") << QJsonArray{F::rights("0", "0", "0", "0"), F::rights("0", "0", "0", "1")}
                                       << false << false << false << false << true;
        // The two 1s take away edit and add; the rows and their delete icons stay.
        QTest::newRow("delete only") << QJsonArray{F::rights("1", "1", "0", "0")} << true << false << true << false
                                     << false;
        // Having no permission row is not the same as being refused: the rows and controls stay
        // hidden, but no message shows.
        QTest::newRow("no rights yet") << QJsonArray{} << false << false << false << false << false;
    }
    void rights()
    {
        QFETCH(QJsonArray, permissions);
        QFETCH(bool, rows);
        QFETCH(bool, edit);
        QFETCH(bool, del);
        QFETCH(bool, add);
        QFETCH(bool, message);
        // The text shown on a refusal is read from the stored preferences, so it is set before the
        // screen opens.
        core::AppPreferences::setPermissionMsg(QStringLiteral("You are not allowed"));
        auto m = openMaster(ScreenFixture::listReply(serials(4), permissions));
        QCOMPARE(f.fake->last("getSerialNumbers").keys(),
                 (QStringList{"option", "deviceType", "deviceId", "userId", "sessionToken", "company_id", "unit_id"}));
        // The model holds the four rows whatever the rights are; the rights decide what is shown
        // of them.
        QTRY_COMPARE(m->rows().size(), 4);
        // A widget that was never built counts as not shown, just like a hidden one. isVisibleTo
        // asks whether it would show if the screen did, so the answer doesn't depend on the window
        // being up.
        const auto shown = [m](const char *name) {
            auto *w = m->findChild<QWidget *>(QString::fromLatin1(name));
            return w && w->isVisibleTo(m);
        };
        // The rows' widgets are laid out after the model fills.
        QTRY_COMPARE(shown("rowName_0"), rows);
        QTRY_COMPARE(shown("edit_0"), edit);
        QTRY_COMPARE(shown("delete_0"), del);
        QTRY_COMPARE(shown("addButton"), add);
        QTRY_COMPARE(shown("permissionText"), message);
        if (message)
            QCOMPARE(m->findChild<QLabel *>("permissionText")->text(), QStringLiteral("You are not allowed"));
    }

    // Taps index 1, which has name 101 and id 2. The callback gets the name first, and the map the
    // screen closes with has the id under serialNumberId.
    void tapHandsTheSerialNumberBack()
    {
        QVariant closed;
        f.fake->reply("users", "getSerialNumbers",
                      ScreenFixture::listReply(serials(2), {ScreenFixture::rights("0", "0", "0", "0")}));
        auto *m = new ChooseSerialNumberActivity([this](const QString &n, const QString &id) { handed << n << id; });
        f.nav->push(m, [&closed](const QVariant &v) { closed = v; });
        QTRY_VERIFY(f.find<QWidget>("rowName_1"));
        ScreenFixture::click(f.find<QWidget>("rowName_1"));
        QTRY_COMPARE(handed, (QStringList{"101", "2"}));
        QTRY_COMPARE(closed.toMap().value("serialNumberId").toString(), QStringLiteral("2"));
    }

    // Goes from the row's icon through the confirmation to the request and on to the reload. The
    // replies to both are queued beforehand, because the reload follows the delete without another
    // tap and leaves no moment to queue one in between.
    void deleteAfterConfirmation()
    {
        auto m = openMaster(ScreenFixture::listReply(serials(3), {ScreenFixture::rights("0", "0", "0", "0")}));
        QTRY_VERIFY(f.find<QWidget>("delete_1"));
        f.fake->reply("users", "deleteSerialNumber", QJsonObject{{"status", 1}});
        f.fake->reply("users", "getSerialNumbers", ScreenFixture::listReply(serials(2), {}));
        ScreenFixture::click(f.find<QWidget>("delete_1"));
        QTRY_VERIFY(f.find<QPushButton>("confirmButton"));
        ScreenFixture::click(f.find<QPushButton>("confirmButton"));
        QVERIFY(f.fake->waitForRequest("deleteSerialNumber"));
        const auto r = f.fake->last("deleteSerialNumber");
        QCOMPARE(r.keys(),
                 (QStringList{"option", "deviceType", "deviceId", "userId", "sessionToken", "appVersion", "company_id",
                              "serialNumberId", "unit_id"}));
        // The id of the second row is 2; its index, 1, must not be sent in its place.
        QCOMPARE(r.value("serialNumberId"), QStringLiteral("2"));
        QTRY_VERIFY(!f.find<QWidget>("DeleteSerialNumberDialog"));
        QVERIFY(f.fake->waitForRequest("getSerialNumbers", 2));
        QTRY_COMPARE(m->rows().size(), 2);
        // Rights kept from the earlier reply.
        QVERIFY(f.find<QWidget>("delete_0"));
    }

    // Adding and editing differ in operation, texts and the order of the fields, and only editing
    // sends serialNumberId.
    void dialogFields_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("add") << ""
                             << "saveSerialNumber"
                             << "Add Serial Number"
                             << "Add Serial Number"
                             << QStringList{"option",     "deviceType", "deviceId", "userId", "sessionToken",
                                            "company_id", "belongs_to", "name",     "unit_id"};
        QTest::newRow("edit") << "Edit"
                              << "editSerialNumber"
                              << "Edit Serial Number"
                              << "Update Serial Number"
                              << QStringList{"deviceType", "deviceId", "sessionToken", "userId",         "option",
                                             "company_id", "name",     "belongs_to",   "serialNumberId", "unit_id"};
    }
    // Enter is pressed twice, and one request with one reload at the end shows that the second
    // press was ignored. Status 1 makes the dialog close itself, which turns d null.
    void dialogFields()
    {
        QFETCH(QString, mode);
        QFETCH(QString, option);
        QFETCH(QString, title);
        QFETCH(QString, button);
        QFETCH(QStringList, keys);
        int reloads = 0;
        f.fake->reply("users", option, QJsonObject{{"status", 1}});
        QPointer<NameDialog> d = AddSerialNumberDialog([&reloads] { ++reloads; }, serialNumber(mode));
        f.nav->pushPopup(d, {});
        QCOMPARE(f.find<QLabel>("title")->text(), title);
        QCOMPARE(f.find<QPushButton>("save")->text(), button);
        auto *e = f.find<QLineEdit>("serialNumber");
        QCOMPARE(e->text(), mode == "Edit" ? QStringLiteral("12") : QString());
        // When editing, the field starts with 12, and typing would add to that instead of sending
        // 7 alone.
        e->clear();
        QTest::keyClicks(e, "7");
        e->setFocus();
        QTest::keyClick(e, Qt::Key_Return);
        e->setFocus();
        QTest::keyClick(e, Qt::Key_Return);
        QVERIFY(f.fake->waitForRequest(option));
        QCOMPARE(f.fake->last(option).keys(), keys);
        QCOMPARE(f.fake->last(option).value("name"), QStringLiteral("7"));
        QCOMPARE(f.fake->last(option).value("belongs_to"), QStringLiteral("1"));
        QTRY_VERIFY(!d);
        // Read without a further wait, so the reload has to be called by the time the dialog is
        // destroyed.
        QCOMPARE(reloads, 1);
        QCOMPARE(f.fake->count(option), 1);
    }

    void serialNumberFilter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("digits") << "123"
                                << "123";
        // The 1 is taken, the a and the point are refused, and the 2 after the point doesn't get
        // in either. The result is therefore 1 and not 12, the digits that were typed.
        QTest::newRow("letter and point refused, and the digit after the point") << "1a.2"
                                                                                 << "1";
        QTest::newRow("eleventh digit refused") << "12345678901"
                                                << "1234567890";
    }
    void serialNumberFilter()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        f.nav->pushPopup(AddSerialNumberDialog({}, {}), {});
        auto *e = f.find<QLineEdit>("serialNumber");
        QTest::keyClicks(e, typed);
        QCOMPARE(e->text(), shown);
    }

    // After an edit reply or a failure, the button and Enter both submit again.
    void dialogReadyAfterEveryEnd_data()
    {
        // HTTP 200 comes with status 0 in the body, a refusal by the service; with 500 the request
        // itself has failed.
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("http");
        QTest::newRow("edit refused") << "Edit" << 200;
        QTest::newRow("edit failed") << "Edit" << 500;
        QTest::newRow("save failed") << "" << 500;
    }
    // Submits three times, twice with the button and once with Enter, after popping what the reply
    // before it brought up. If the dialog stayed busy after one of the replies, request 3 would
    // never come.
    void dialogReadyAfterEveryEnd()
    {
        QFETCH(QString, mode);
        QFETCH(int, http);
        const QString option = mode == "Edit" ? "editSerialNumber" : "saveSerialNumber";
        f.fake->script("users", option,
                       testsupport::FakeReply::json(QJsonObject{{"status", 0}, {"message", "Taken"}}, http));
        QPointer<NameDialog> d = AddSerialNumberDialog({}, serialNumber(mode));
        f.nav->pushPopup(d, {});
        auto *e = f.find<QLineEdit>("serialNumber");
        // When editing, the 5 joins the 12 already there. The text doesn't matter here as long as
        // the field isn't empty.
        QTest::keyClicks(e, "5");
        ScreenFixture::click(f.find<QPushButton>("save"));
        QVERIFY(f.fake->waitForRequest(option));
        // A refusal shows the information popup and a failed request the error screen. Either lies
        // over the dialog and is popped before the next submit.
        QTRY_VERIFY(f.find<QWidget>(http == 200 ? "ShowInformation" : "ErrorScreen"));
        f.nav->pop();
        ScreenFixture::click(f.find<QPushButton>("save"));
        QVERIFY(f.fake->waitForRequest(option, 2));
        QTRY_VERIFY(f.find<QWidget>(http == 200 ? "ShowInformation" : "ErrorScreen"));
        f.nav->pop();
        e->setFocus();
        QTest::keyClick(e, Qt::Key_Return);
        QVERIFY(f.fake->waitForRequest(option, 3));
        // Neither a refusal nor a failure may close the dialog, or the typed number would be lost.
        QVERIFY(d);
    }

    void emptyFieldShowsTheError()
    {
        f.nav->pushPopup(AddSerialNumberDialog({}, {}), {});
        auto *e = f.find<QLineEdit>("serialNumber");
        e->setFocus();
        QTest::keyClick(e, Qt::Key_Return);
        // Read without a wait, so the icon has to come up while the key press is being handled.
        QVERIFY(f.find<QWidget>("serialNumberErrorIcon")->isVisible());
        QTest::keyClicks(e, "7");
        QVERIFY(!f.find<QWidget>("serialNumberErrorIcon")->isVisible());
        QCOMPARE(f.fake->count("saveSerialNumber"), 0);
    }
};

// The .moc include has to follow the class, since the generated code needs its full definition.
QTEST_MAIN(tst_SerialNumbers)
#include "tst_SerialNumbers.moc"
