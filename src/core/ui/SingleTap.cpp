#include "core/ui/SingleTap.h"

#include "core/app/Durations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <memory>
#include <utility>

namespace core {

void onSingleTap(QAbstractButton *button, QObject *context, std::function<void()> action)
{
    auto *timer = new QTimer(button);
    timer->setSingleShot(true);
    auto taps = std::make_shared<int>(0);
    QObject::connect(button, &QAbstractButton::clicked, timer, [timer, taps] {
        ++*taps;
        timer->start(Durations::ms(QApplication::doubleClickInterval()));
    });
    QObject::connect(timer, &QTimer::timeout, context ? context : button, [taps, action = std::move(action)] {
        if (std::exchange(*taps, 0) == 1 && action)
            action();
    });
}

} // namespace core
