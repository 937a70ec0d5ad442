#include "core/app/MainWindow.h"

#include "core/nav/Navigator.h"
#include "core/ui/LoaderOverlay.h"

#include <QResizeEvent>

namespace core {

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent)
    , m_navigator(new Navigator(this))
    , m_loader(new LoaderOverlay(this))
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

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_navigator->setGeometry(rect());
    m_loader->setGeometry(rect());
}

} // namespace core
