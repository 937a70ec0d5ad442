#include "core/net/GlobalRetryManager.h"

#include "core/app/Durations.h"

#include <QTimer>

namespace core {

GlobalRetryManager &GlobalRetryManager::instance()
{
    static GlobalRetryManager m;
    return m;
}

void GlobalRetryManager::setLastFailedOperation(QWidget *screen, std::function<void()> action)
{
    m_screen = screen;
    m_action = std::move(action);
}

void GlobalRetryManager::retryLastOperation()
{
    if (!m_action || !m_screen)
        return;
    auto action = std::move(m_action);
    QPointer<QWidget> screen = m_screen;
    m_action = nullptr;
    m_screen = nullptr;
    QTimer::singleShot(Durations::ms(Durations::retryDelay), screen, [screen, action] {
        if (screen)
            action();
    });
}

} // namespace core
