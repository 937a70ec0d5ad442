/*
 * Runs the client's window against a local fake service, one run at a time. The constructor
 * prepares the environment, the service and the client's stored flags; start() or open() then puts
 * a new MyApp in m_app and shows its window. The route queries go through nav(), so before a first
 * run they give null or empty results.
 */
#include "support/AppFixture.h"

#include "core/api/Constant.h"
#include "core/app/MainWindow.h"
#include "core/app/MyApp.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/pages/LoaderController.h"

#include <QApplication>
#include <QTest>

namespace testsupport {

AppFixture::AppFixture(double durationScale)
    : m_env(std::make_unique<TestEnv>(durationScale))
    , m_fake(std::make_unique<FakeService>())
{
    // The call stands outside the assertion because Q_ASSERT may compile to nothing, and the
    // service would then never listen. It also comes before baseUrl(), whose port is known only
    // once the service listens.
    const bool started = m_fake->start();
    Q_ASSERT(started);
    Q_UNUSED(started);
    core::Constant::setBaseUrlForTests(m_fake->baseUrl());
    core::AppPreferences::writeFlag(QStringLiteral("INSTALLATION_MARKER"), true);
    core::AppPreferences::writeFlag(QStringLiteral("is_first_run"), false);
}

AppFixture::~AppFixture()
{
    // The window goes before the service and the environment it uses; screens it closed late go
    // with it, so that none of them ends in the next test, and the shared loader starts down.
    m_app.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_fake.reset();
    m_env.reset();
    core::ui::LoaderController::instance().reset();
}

core::MyApp &AppFixture::start()
{
    // Assigning alone would build the second MyApp while the first was still alive; the reset ends
    // the old run first.
    m_app.reset();
    m_app = std::make_unique<core::MyApp>();
    m_app->start();
    showWindow();
    return *m_app;
}

core::MyApp &AppFixture::open(QWidget *page)
{
    m_app.reset();
    m_app = std::make_unique<core::MyApp>();
    m_app->window()->navigator()->push(page);
    showWindow();
    return *m_app;
}

core::MyApp &AppFixture::restart()
{
    return start();
}

void AppFixture::showWindow()
{
    QWidget *w = m_app->window();
    w->show();
    QApplication::setActiveWindow(w);
    w->activateWindow();
    (void)QTest::qWaitForWindowActive(w, 1000);
    QApplication::processEvents();
}

core::Navigator *AppFixture::nav() const
{
    return m_app ? m_app->window()->navigator() : nullptr;
}

QWidget *AppFixture::keyTarget() const
{
    QWidget *w = m_app ? m_app->window() : nullptr;
    if (!w)
        return nullptr;
    return w->focusWidget() ? w->focusWidget() : w;
}

QWidget *AppFixture::top() const
{
    core::Navigator *n = nav();
    return n ? n->top() : nullptr;
}

QString AppFixture::topName() const
{
    QWidget *t = top();
    return t ? t->objectName() : QString();
}

QStringList AppFixture::routeNames() const
{
    QStringList names;
    if (core::Navigator *n = nav()) {
        // A null route adds an empty name, so positions in the list still match the stack.
        for (QWidget *r : n->routes())
            names << (r ? r->objectName() : QString());
    }
    return names;
}

bool AppFixture::waitForTop(const QString &objectName, int timeoutMs) const
{
    // The name is read afresh at each poll, so routes may come and go during the wait.
    return QTest::qWaitFor([&] { return topName() == objectName; }, timeoutMs);
}

} // namespace testsupport
