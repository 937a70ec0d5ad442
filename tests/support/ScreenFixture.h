#pragma once

#include "core/api/Constant.h"
#include "core/keyboard/HardwareKeyboard.h"
#include "core/keyboard/KeyboardShortcutHandler.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/pages/LoaderController.h"
#include "support/FakeService.h"
#include "support/ShownRows.h"
#include "support/TestEnv.h"

#include <QJsonArray>
#include <QMouseEvent>
#include <QScrollArea>
#include <QtTest>
#include <memory>

// A signed-in session, a loopback service and a shown navigator for the item, machine and
// shortage screens.
struct ScreenFixture
{
    std::unique_ptr<testsupport::TestEnv> env;
    std::unique_ptr<testsupport::FakeService> fake;
    std::unique_ptr<QWidget> window;
    core::Navigator *nav = nullptr;

    bool start(const QString &khata = QStringLiteral("1"))
    {
        env = std::make_unique<testsupport::TestEnv>();
        fake = std::make_unique<testsupport::FakeService>();
        if (!fake->start())
            return false;
        core::Constant::setBaseUrlForTests(fake->baseUrl());
        using core::AppPreferences;
        AppPreferences::setUserId(QStringLiteral("42"));
        AppPreferences::setSessionToken(QStringLiteral("tok"));
        AppPreferences::setCompanyId(QStringLiteral("5"));
        AppPreferences::setUnitId(QStringLiteral("9"));
        AppPreferences::setKhataId(khata);
        window = std::make_unique<QWidget>();
        window->resize(1000, 700);
        nav = new core::Navigator(window.get());
        nav->resize(1000, 700);
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowExposed(window.get());
    }

    void stop()
    {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fake.reset();
        env.reset();
        core::ui::LoaderController::instance().reset();
    }

    // A child of the navigator by object name; a row of a list is built for it where it is not.
    template <class T = QWidget>
    T *find(const QString &name) const
    {
        if (T *w = nav->findChild<T *>(name))
            return w;
        return testsupport::rowChild<T>(nav, name);
    }

    // The keys of a request in the order sent.
    static QStringList keys(const testsupport::RecordedRequest &r) { return r.keys(); }

    static QJsonObject rights(const QString &add, const QString &edit, const QString &del, const QString &view)
    {
        return QJsonObject{
            {"add_permission", add}, {"edit_permission", edit}, {"delete_permission", del}, {"view_permission", view}};
    }

    static QJsonObject listReply(const QJsonArray &rows, const QJsonArray &permissions,
                                 const QString &message = QStringLiteral("No Data Found"))
    {
        return QJsonObject{{"status", 1}, {"message", message}, {"arrData", rows}, {"arrPermissions", permissions}};
    }

    // Ctrl+<key> as the keyboard layer delivers it to the focused widget.
    static bool ctrl(int key, QWidget *focus)
    {
        core::KeyEvent e;
        e.key = key;
        e.modifiers = Qt::ControlModifier;
        e.focus = focus;
        return core::HardwareKeyboard::instance().dispatch(e);
    }

    // A row of a list is scrolled into view first, as a reader would.
    static void click(QWidget *w)
    {
        QVERIFY(w);
        testsupport::scrollIntoView(w);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }

    // Drags `w` down by `distance` pixels and lets go: a pull on a list.
    static void drag(QWidget *w, int distance)
    {
        QVERIFY(w);
        const QPoint from = w->rect().center();
        const QPoint to = from + QPoint(0, distance);
        QMouseEvent press(QEvent::MouseButtonPress, from, w->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QMouseEvent move(QEvent::MouseMove, to, w->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, to, w->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(w, &release);
    }

    // The list area of a picker frame.
    static QWidget *listArea(QWidget *screen)
    {
        auto *scroll = screen->findChild<QScrollArea *>();
        return scroll ? scroll->viewport() : nullptr;
    }

    bool settle(int ms = 50)
    {
        QTest::qWait(ms);
        return true;
    }
};
