#include "core/app/MyApp.h"

#include "core/api/Logger.h"
#include "core/app/MainWindow.h"
#include "core/app/MyHomePage.h"
#include "core/app/StartUp.h"
#include "core/keyboard/BackKeyHandler.h"
#include "core/keyboard/KeyboardShortcutHandler.h"
#include "core/ui/lists/AccessibleScrollArea.h"
#include "core/ui/dialogs/Snackbar.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/theme/ThemeStart.h"
#include "core/nav/Navigator.h"
#include "core/platform/Platform.h"

#include <QApplication>
#include <QLocale>
#include <QScreen>
#include <QTimer>

namespace core {

MyApp::MyApp(QObject *parent)
    : QObject(parent)
    , m_window(new MainWindow)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The splash screen's first frame takes the scheme's palette alone: the faces, the style sheet
    // and the rules for labels come once it is out (and before any other screen, MyHomePage).
    ui::installPalette();
    connect(m_window, &MainWindow::firstFrameShown, this, [] { ui::installTheme(); });
    ui::installAccessibleInterfaces();
    auto &wc = platform::windowControl();
    wc.setTitle(m_window, QStringLiteral("Vorna"));
    wc.setMinimumSize(m_window, 600, 400);
    wc.setMaximumSize(m_window, -1, -1);

    // The text scale the system asks for, capped at 1.1.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const double system = screen->logicalDotsPerInch() / 96.0;
        const double wanted = effectiveTextScale(system);
        if (system > 0 && wanted != system) {
            QFont f = QApplication::font();
            if (f.pointSizeF() > 0) {
                f.setPointSizeF(f.pointSizeF() * wanted / system);
                QApplication::setFont(f);
            }
        }
    }
}

MyApp::~MyApp()
{
    KeyboardShortcutHandler::instance().dispose();
    delete m_window;
}

void MyApp::start()
{
    listenToKeys();
    m_window->navigator()->push(new MyHomePage);
    m_window->show();
    QTimer::singleShot(0, this, &MyApp::setWindowFrame);
}

void MyApp::listenToKeys()
{
    KeyboardShortcutHandler::instance().init();
    // Escape closes a message at the foot of the window before it closes a route.
    KeyboardShortcutHandler::instance().setSnackbarCloser([] { return ui::hideSnackbar(); });
    BackKeyHandler::instance().init();
}

void MyApp::setWindowFrame()
{
    auto &wc = platform::windowControl();
    const std::optional<QRect> frame = wc.screenFrame(m_window);
    if (!frame) {
        Log::print(QStringLiteral("The window's screen is unknown; the window keeps its place."));
        return;
    }
    wc.setFrame(m_window, QRect(0, 0, frame->width(), frame->height()));
}

} // namespace core
