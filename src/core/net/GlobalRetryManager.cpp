#include "core/net/GlobalRetryManager.h"

#include "core/app/Durations.h"

#include <QTimer>

#include <utility>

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
    // The screen is the timer's context: gone by then, its action does not run.
    QTimer::singleShot(Durations::ms(Durations::retryDelay), m_screen.data(), std::exchange(m_action, nullptr));
    m_screen = nullptr;
}

} // namespace core
