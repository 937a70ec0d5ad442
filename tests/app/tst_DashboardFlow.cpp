#include "account/LoginOtpActivity.h"
#include "app/Routes.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/fields/OtpCodeField.h"
#include "core/ui/pages/SideDrawer.h"
#include "shell/DashboardActivity.h"
#include "shell/MenuActivity.h"
#include "support/AppFixture.h"
#include "support/SampleReply.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QWidget>
#include <QtTest>

using core::AppPreferences;
using testsupport::AppFixture;
using testsupport::sampleReply;

namespace {

QWidget *focus(AppFixture &f)
{
    return QApplication::focusWidget() ? QApplication::focusWidget() : f.top();
}

} // namespace

// The whole window: sign in against the FakeService, the dashboard, its menu and the screens it
// opens, and Escape on the way back, in the first run and in a later run of the same process.
class tst_DashboardFlow : public QObject
{
    Q_OBJECT

    std::unique_ptr<AppFixture> f;

    void scriptSample()
    {
        const QString base = f->fake().baseUrl();
        for (const char *op : {"login", "validateOTP"})
            f->fake().reply("login", op, sampleReply(QStringLiteral("login/%1.json").arg(op), base));
        for (const char *op :
             {"home", "getMenuDetails", "getCompanyDetails", "deleteAccount", "getHelpAndSupportsListingVideos"})
            f->fake().reply("users", op, sampleReply(QStringLiteral("users/%1.json").arg(op), base));
    }
    shell::DashboardActivity *dashboard() const { return f->topAs<shell::DashboardActivity>(); }

    // The menu's entry opens its page over the dashboard; Escape closes the page, then the menu.
    void menuEntryAndBack(const QString &entry, const QString &page)
    {
        auto *dash = dashboard();
        QVERIFY(dash);
        dash->openDrawer();
        auto *menu = qobject_cast<shell::MenuActivity *>(dash->drawer()->panel());
        QVERIFY(menu);
        QTRY_COMPARE(menu->findChild<QLabel *>("nameText")->text(), QStringLiteral("Ravi Patel"));
        QVERIFY(menu->shownEntries().contains("roles"));
        QTest::mouseClick(menu->findChild<QToolButton *>("menu_" + entry), Qt::LeftButton);
        QVERIFY(f->waitForTop(page));
        QCOMPARE(f->nav()->depth(), 2);
        QTest::keyClick(focus(*f), Qt::Key_Escape);
        QVERIFY(f->waitForTop("DashboardActivity"));
        QVERIFY(dash->drawer()->isOpen());
        QTest::keyClick(focus(*f), Qt::Key_Escape);
        QVERIFY(!dash->drawer()->isOpen());
        QCOMPARE(f->nav()->depth(), 1);
        QCOMPARE(f->top(), dash);
    }

private Q_SLOTS:
    void initTestCase() { app::registerRoutes(); }
    void init() { f = std::make_unique<AppFixture>(); }
    void cleanup() { f.reset(); }

    void signInMenuAndEscape()
    {
        scriptSample();
        f->start();
        QVERIFY(f->waitForTop("LoginPage"));
        auto *mobile = f->find<QLineEdit>("mobileField");
        QTRY_VERIFY(mobile->hasFocus());
        QTest::keyClicks(mobile, "9876543210");
        QTest::keyClick(mobile, Qt::Key_Return);
        QVERIFY(f->waitForTop("LoginOtpActivity"));
        auto *code = f->find<core::ui::OtpCodeField>("otpField");
        QTRY_VERIFY(code->hasFocus());
        QTest::keyClicks(code, "1234");
        QTest::keyClick(code, Qt::Key_Return);
        QVERIFY(f->waitForTop("DashboardActivity"));
        QCOMPARE(f->nav()->depth(), 1);

        menuEntryAndBack("support", "HelpAndSupportActivity");
        menuEntryAndBack("shortage", "ShortageListingActivity");

        // A later run in the same process starts on the dashboard, and Escape still goes back.
        f->restart();
        QVERIFY(f->waitForTop("DashboardActivity", 8000));
        menuEntryAndBack("companyProfile", "CompanyProfileMainActivity");
    }

    // While a tab waits for its list, only the tab's body is covered: the bottom bar and the info
    // button take the pointer, another tab can be chosen, and the late reply of the tab that was
    // left changes nothing.
    void waitingTabLeavesTheBarUsable()
    {
        scriptSample();
        // The formula tab's lists.
        for (const char *op : {"getModulePermissions", "getFormulaData", "getMultipleFormulaData", "getRapiers"})
            f->fake().script("users", QLatin1String(op),
                             testsupport::FakeReply::held(QJsonObject{{"status", 0}, {"message", "late reply"}}));
        AppPreferences::setSessionToken("sample-session-token-3b9e07a2c6d1");
        AppPreferences::setUserId("1001");
        AppPreferences::setCompanyId("501");
        AppPreferences::setUnitId("701");
        AppPreferences::setProfileComplete("3");
        f->start();
        QVERIFY(f->waitForTop("DashboardActivity", 8000));
        auto *dash = dashboard();
        QWidget *window = dash->window();
        // What the pointer meets at the middle of `w`.
        const auto hit = [window](QWidget *w) { return window->childAt(w->mapTo(window, w->rect().center())); };
        auto *formula = dash->findChild<QToolButton *>("tab_FormulaFragment");
        QTest::mouseClick(hit(formula), Qt::LeftButton);
        QTRY_VERIFY(f->fake().heldCount() > 0);
        QTRY_COMPARE(dash->currentScreen(), QStringLiteral("FormulaFragment"));
        auto *body = dash->findChild<QWidget *>("body");
        QVERIFY2(body->findChild<QWidget *>("loader", Qt::FindDirectChildrenOnly), "the tab's body has no loader");
        QTRY_VERIFY(body->findChild<QWidget *>("loader", Qt::FindDirectChildrenOnly)->isVisible());
        QWidget *waiting = dash->widParentScreen();
        QCOMPARE(hit(waiting)->objectName(), QStringLiteral("loader")); // the tab's body is covered

        auto *home = dash->findChild<QToolButton *>("tab_HomeFragment");
        QCOMPARE(hit(home), home);
        auto *info = dash->findChild<QToolButton *>("infoButton");
        QCOMPARE(hit(info), info);
        QTest::mouseClick(hit(info), Qt::LeftButton);
        QTRY_VERIFY(dash->endDrawer()->isOpen());
        QTest::keyClick(focus(*f), Qt::Key_Escape);
        QTRY_VERIFY(!dash->endDrawer()->isOpen());

        QTRY_COMPARE(hit(home), home); // the drawer has gone
        QTest::mouseClick(hit(home), Qt::LeftButton);
        QTRY_COMPARE(dash->currentScreen(), QStringLiteral("HomeFragment"));
        QTRY_VERIFY(!body->findChild<QWidget *>("loader", Qt::FindDirectChildrenOnly)->isVisible());
        f->fake().answerHeld();
        QTRY_COMPARE(f->fake().heldCount(), 0);
        QTest::qWait(50); // the late answer must NOT open anything: nothing to wait on but the time
        QCOMPARE(f->nav()->depth(), 1);
        QCOMPARE(f->top(), dash);
        QCOMPARE(dash->currentScreen(), QStringLiteral("HomeFragment"));
        // The home tab's own reload may still be on its way on a slow machine: its loader goes
        // with its reply, and nothing the waiting tab left brings one back.
        QTRY_VERIFY(!body->findChild<QWidget *>("loader", Qt::FindDirectChildrenOnly)->isVisible());
        QVERIFY(!window->findChild<QWidget *>("loader", Qt::FindDirectChildrenOnly)->isVisible());
    }

    // A deleted account leaves the login screen as the only route, in this run and the next.
    void deleteAccountEndsTheSession()
    {
        scriptSample();
        AppPreferences::setSessionToken("sample-session-token-3b9e07a2c6d1");
        AppPreferences::setUserId("1001");
        AppPreferences::setFirstName("Ravi");
        AppPreferences::setCompanyId("501");
        AppPreferences::setUnitId("701");
        AppPreferences::setProfileComplete("3");
        f->start();
        QVERIFY(f->waitForTop("DashboardActivity", 8000));
        dashboard()->openDrawer();
        auto *menu = qobject_cast<shell::MenuActivity *>(dashboard()->drawer()->panel());
        QTest::mouseClick(menu->findChild<QToolButton *>("menu_deleteAccount"), Qt::LeftButton);
        QVERIFY(f->waitForTop("DeleteAccountDialog"));
        QTest::mouseClick(f->find<QWidget>("confirmButton"), Qt::LeftButton);
        QVERIFY(f->waitForTop("LoginPage"));
        QCOMPARE(f->routeNames(), QStringList{"LoginPage"});
        QCOMPARE(AppPreferences::getSessionToken(), QString());
        f->restart();
        QVERIFY(f->waitForTop("LoginPage", 8000));
        QCOMPARE(f->nav()->depth(), 1);
    }
};

QTEST_MAIN(tst_DashboardFlow)
#include "tst_DashboardFlow.moc"
