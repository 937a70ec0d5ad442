#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

namespace core {

// Remembers the one screen that last found the machine offline, and how to rebuild it.
class GlobalRetryManager
{
public:
    static GlobalRetryManager &instance();

    void setLastFailedOperation(QWidget *screen, std::function<void()> action);
    // Runs the remembered action once, 100 ms later, if its screen still exists.
    void retryLastOperation();

private:
    QPointer<QWidget> m_screen;
    std::function<void()> m_action;
};

} // namespace core
