#include "core/keyboard/KeyboardShortcutHandler.h"
#include "core/nav/Navigator.h"
#include "core/ui/dialogs/Notice.h"
#include "core/ui/dialogs/Snackbar.h"
#include "support/TestEnv.h"

#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QSemaphore>
#include <QThreadPool>
#include <QtTest>

using namespace core;

namespace {
struct Window
{
    QWidget window;
    Navigator *nav = new Navigator(&window);
    QWidget *page = new QWidget;
    Window()
    {
        window.resize(800, 600);
        nav->resize(800, 600);
        nav->push(page);
        window.show();
    }
};

// Set in the child process of poolThreadEndingAtExit.
constexpr char holdPoolThread[] = "VORNA_HOLD_POOL_THREAD";

// Keeps the thread that made it in its last clean-up until the process ends.
struct HeldAtThreadEnd
{
    ~HeldAtThreadEnd()
    {
        QSemaphore never;
        never.acquire();
    }
};
} // namespace

// The snack bar and the floating notices at the foot of the window.
class tst_Notices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void snackbarStylesAndTimes_data()
    {
        QTest::addColumn<int>("duration");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("ground");
        QTest::newRow("default") << int(Durations::snackbar) << int(ui::SnackbarStyle::Plain) << "#323232";
        QTest::newRow("short") << int(Durations::snackbarShort) << int(ui::SnackbarStyle::Plain) << "#323232";
        QTest::newRow("red short") << int(Durations::snackbarShort) << int(ui::SnackbarStyle::Error) << "#b71c1c";
    }
    void snackbarStylesAndTimes()
    {
        QFETCH(int, duration);
        QFETCH(int, style);
        QFETCH(QString, ground);
        testsupport::TestEnv env(0.05);
        Window w;
        QElapsedTimer clock;
        clock.start();
        QLabel *bar = ui::showSnackbar(w.page, "Please select at least one item", duration, ui::SnackbarStyle(style));
        QVERIFY(bar);
        QCOMPARE(bar->objectName(), QStringLiteral("snackbar"));
        QCOMPARE(bar->text(), QStringLiteral("Please select at least one item"));
        // The theme draws its ground beside the text.
        QCOMPARE(bar->grab().toImage().pixelColor(4, bar->height() / 2), QColor(ground));
        QVERIFY(bar->isVisible());
        QCOMPARE(ui::currentSnackbar(w.nav), bar);
        QPointer<QLabel> gone(bar);
        QTRY_VERIFY_WITH_TIMEOUT(!gone, 2000);
        // Gone after its own time (scaled), not before.
        QVERIFY(clock.elapsed() >= Durations::ms(duration) - 5);
        QVERIFY(!ui::currentSnackbar(w.nav));
    }

    void oneSnackbarAtATime()
    {
        testsupport::TestEnv env(1.0);
        Window w;
        QPointer<QLabel> first = ui::showSnackbar(w.page, "one");
        QLabel *second = ui::showSnackbar(w.page, "two");
        QCOMPARE(ui::currentSnackbar(w.page), second);
        QTRY_VERIFY(!first);
        QVERIFY(ui::hideSnackbar(w.page));
        QVERIFY(!ui::currentSnackbar(w.page));
        QVERIFY(!ui::hideSnackbar(w.page));
    }

    void escapeClosesTheSnackbarFirst()
    {
        testsupport::TestEnv env(1.0);
        Window w;
        w.nav->push(new QWidget);
        KeyboardShortcutHandler &keys = KeyboardShortcutHandler::instance();
        keys.setSnackbarCloser([] { return ui::hideSnackbar(); });
        ui::showSnackbar(w.page, "Copied to clipboard");
        QVERIFY(keys.goBack(w.page));
        QVERIFY(!ui::currentSnackbar(w.nav));
        QCOMPARE(w.nav->depth(), 2);
        keys.setSnackbarCloser({});
    }

    void noticesStackAndClose()
    {
        testsupport::TestEnv env(1.0);
        Window w;
        ui::Notice *a = ui::Notice::show(w.page, "Download Status", "Downloading PDF...", true);
        ui::Notice *b = ui::Notice::show(w.page, "Failed", "Error downloading PDF");
        QVERIFY(a && b);
        QCOMPARE(ui::Notice::shown(w.nav), (QList<ui::Notice *>{a, b}));
        QCOMPARE(a->findChild<QLabel *>("noticeTitle")->text(), QStringLiteral("Download Status"));
        QCOMPARE(a->findChild<QLabel *>("noticeText")->text(), QStringLiteral("Downloading PDF..."));
        QVERIFY(a->findChild<QProgressBar *>("noticeProgress"));
        QVERIFY(!b->findChild<QProgressBar *>("noticeProgress"));
        QVERIFY(a->isVisible() && b->isVisible());
        QVERIFY(a->geometry().bottom() < b->geometry().top()); // the newest at the foot
        QVERIFY(w.nav->rect().contains(a->geometry()));

        QVERIFY(ui::Notice::dismissCurrent(w.page));
        QCOMPARE(ui::Notice::shown(w.nav), QList<ui::Notice *>{a});
        ui::Notice::show(w.page, "Download Status", "again");
        ui::Notice::dismissAll(w.page);
        QVERIFY(ui::Notice::shown(w.nav).isEmpty());
        QVERIFY(!ui::Notice::dismissCurrent(w.page));
    }

    // The busy bar's long runs of spans are filled on the global thread pool. When the application
    // ends the pool is waited for, but a pool thread can still be in its last clean-up when the
    // sanitized build's leak check looks: what that thread still holds is no leak. The child
    // process, which inherits the sanitizer settings, leaves one pool thread there for good and
    // must end cleanly.
    void poolThreadEndingAtExit()
    {
        if (qEnvironmentVariableIsSet(holdPoolThread)) {
            QThreadPool::globalInstance()->start([] {
                static thread_local HeldAtThreadEnd held;
                Q_UNUSED(held);
            });
            return;
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(holdPoolThread), QStringLiteral("1"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("poolThreadEndingAtExit")});
        QVERIFY(child.waitForFinished(-1));
        const QByteArray output = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
        QVERIFY2(output.contains("PASS   : tst_Notices::poolThreadEndingAtExit()"), output.constData());
    }

    void noticeGoesByItself()
    {
        testsupport::TestEnv env(0.01);
        Window w;
        QPointer<ui::Notice> n = ui::Notice::show(w.page, "Download Status", "Downloading PDF...", true);
        QVERIFY(n);
        QTRY_VERIFY(!n);
        QVERIFY(ui::Notice::shown(w.nav).isEmpty());
    }
};

QTEST_MAIN(tst_Notices)
#include "tst_Notices.moc"
