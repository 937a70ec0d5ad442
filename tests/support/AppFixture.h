#pragma once

#include "support/FakeService.h"
#include "support/ShownRows.h"
#include "support/TestEnv.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

namespace core {
class MyApp;
class Navigator;
} // namespace core

namespace testsupport {

// The whole client in one window against a FakeService, for tests that drive real screens:
// a clean environment (TestEnv), the service started and the client pointed at it, the
// installation marked as set up. Register the named routes (app::registerRoutes()) in the
// test's initTestCase when the screens navigate by name.
//
//   testsupport::AppFixture f;
//   f.start();                                    // from the splash screen, or
//   f.open(new account::LoginPage);               // with one screen as the only route
//   QVERIFY(f.waitForTop("LoginPage"));
//   f.fake().reply("login", "login", {{"status", 1}});
//   f.restart();                                  // a new run on the same stored data
class AppFixture
{
public:
    explicit AppFixture(double durationScale = 0.01);
    ~AppFixture();

    TestEnv &env() { return *m_env; }
    FakeService &fake() { return *m_fake; }

    // Starts the client as a run does: the splash screen first.
    core::MyApp &start();
    // Opens the window with `page` as its only route (no splash screen).
    core::MyApp &open(QWidget *page);
    // Ends this run and starts a new one from the splash screen; the stored preferences and
    // the credential store stay as the last run left them.
    core::MyApp &restart();

    core::MyApp &app() { return *m_app; }
    core::Navigator *nav() const;
    QWidget *top() const;
    QString topName() const;
    // The object names of the routes, bottom first.
    QStringList routeNames() const;

    // Where a key press goes, as a user's would: the window's focus widget, or the window itself
    // while nothing in it holds the focus.
    QWidget *keyTarget() const;

    // Waits until the top route is named `objectName`.
    bool waitForTop(const QString &objectName, int timeoutMs = 5000) const;
    template <class T>
    T *topAs() const
    {
        return qobject_cast<T *>(top());
    }
    // A child of the top route by object name; a row of a list is built for it where it is not.
    template <class T>
    T *find(const QString &objectName) const
    {
        QWidget *t = top();
        if (!t)
            return nullptr;
        if (T *w = t->findChild<T *>(objectName))
            return w;
        return rowChild<T>(t, objectName);
    }

private:
    void showWindow();

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<FakeService> m_fake;
    std::unique_ptr<core::MyApp> m_app;
};

} // namespace testsupport
