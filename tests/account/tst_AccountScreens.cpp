/*
 * Opens four account screens in turn and hands the closing control of each to a shared tap check.
 * A data row names the screen and the object name of its control; the test pushes a home page,
 * scripts the answer for a screen that fetches something, opens the screen, then waits for the
 * request and for the loader. The fixture is started and stopped around each row, so a row does
 * not build on the pages of the one before.
 */
#include "support/ScreenFixture.h"

#include "account/FullViewImageActivity.h"
#include "account/MasterDataCountryStateDialog.h"
#include "account/NotificationActivity.h"
#include "account/SettingsActivity.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/pages/PlaceholderPage.h"
#include "support/SingleTapCheck.h"

#include <QJsonArray>

using namespace account;

namespace {

// Plays both parts the state picker needs: the widget it is shown over and the receiver of the
// choice. No row picks a state, so the callback stays empty.
class StateOpener : public QWidget, public MasterDataCountryStateDialogInterface
{
public:
    void selectedValues(const QString &, const QString &) override {}
};

} // namespace

// The controls of the account screens that act on a single tap only: a quick double tap on them
// does nothing, and a single tap closes the screen once.
class tst_AccountScreens : public QObject
{
    Q_OBJECT
    ScreenFixture f;

private Q_SLOTS:
    void init()
    {
        QVERIFY(f.start());
        core::AppPreferences::setAppVersion(QStringLiteral("2.0"));
    }
    void cleanup() { f.stop(); }

    void doubleTapDoesNothing_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("control");
        QTest::newRow("state picker: Close") << "states"
                                             << "closeButton";
        QTest::newRow("full-view image: back") << "image"
                                               << "back";
        QTest::newRow("settings: back") << "settings"
                                        << "back";
        QTest::newRow("notifications: back") << "notifications"
                                             << "back";
    }
    void doubleTapDoesNothing()
    {
        QFETCH(QString, screen);
        QFETCH(QString, control);
        auto *home = new core::ui::PlaceholderPage(QStringLiteral("Home"));
        f.nav->push(home);
        if (screen == QLatin1String("states")) {
            // Scripted before the dialog exists, so that its request finds the answer ready.
            f.fake->reply("users", "getCountryStates",
                          {{"status", 1}, {"arrData", QJsonArray{QJsonObject{{"stateId", "1"}, {"name", "Gujarat"}}}}});
            auto *opener = new StateOpener;
            f.nav->push(opener);
            core::ui::showSafeDialog(opener, new MasterDataCountryStateDialog(opener), false);
            QVERIFY(f.fake->waitForRequest("getCountryStates"));
        } else if (screen == QLatin1String("image")) {
            f.nav->push(new FullViewImageActivity({}));
        } else if (screen == QLatin1String("settings")) {
            f.fake->reply("users", "getSettings",
                          {{"status", 1}, {"arrData", QJsonArray{QJsonObject{{"job_card_type", "1"}}}}});
            f.nav->push(new SettingsActivity);
            QVERIFY(f.fake->waitForRequest("getSettings"));
        } else {
            f.fake->reply("notifications", "getAllNotifications",
                          {{"status", 1}, {"message", "No notification found"}, {"allNotifications", QJsonArray{}}});
            f.nav->push(new NotificationActivity);
            QVERIFY(f.fake->waitForRequest("getAllNotifications"));
        }
        // A request that has been seen may still lack its answer; the taps must wait until the
        // answer is handled and the loader is down.
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        f.settle();
        // Taken once the screen is up. The lambda below counts the routes closed since: a depth of
        // 2 that falls to 1 gives 1, an ignored tap gives 0.
        const int depth = f.nav->depth();
        testsupport::singleTapsOnly(f.find<QWidget>(control), [&] { return depth - f.nav->depth(); });
    }
};

QTEST_MAIN(tst_AccountScreens)
#include "tst_AccountScreens.moc"
