#include "core/app/MainWindow.h"

#include "core/nav/Navigator.h"
#include "core/ui/pages/LoaderOverlay.h"

#include <QLoggingCategory>
#include <QResizeEvent>
#include <QTimer>

namespace core {

namespace {
// The window's first frame; off unless QT_LOGGING_RULES="vorna.nav.debug=true".
Q_LOGGING_CATEGORY(lcWindow, "vorna.nav", QtInfoMsg)
} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent)
    , m_navigator(new Navigator(this))
    , m_loader(new ui::LoaderOverlay(this))
{
    setObjectName(QStringLiteral("mainWindow"));
    m_loader->followSharedLoader();
    // The loader stays above every route the navigator adds.
    connect(m_navigator, &Navigator::routesChanged, m_loader, [this] {
        if (m_loader->isVisible())
            m_loader->raise();
    });
    resize(1024, 700);
}

bool MainWindow::event(QEvent *event)
{
    const bool firstPaint = !m_painted && event->type() == QEvent::Paint;
    const bool handled = QWidget::event(event);
    if (firstPaint) {
        m_painted = true;
        // The routes inside are painted after the window itself and the frame is flushed after
        // them: the frame is whole once this paint has returned to the event loop.
        QTimer::singleShot(0, this, [this] {
            qCDebug(lcWindow) << "first frame";
            Q_EMIT firstFrameShown();
        });
    }
    return handled;
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_navigator->setGeometry(rect());
    m_loader->setGeometry(rect());
}

} // namespace core
