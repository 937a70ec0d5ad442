#pragma once

#include <QStringList>
#include <functional>

namespace core {

// A picker of many rows as its opener sees it when it built the picker by name: told, at every
// tick, the ids ticked so far, so that the opener keeps them also when the picker is left by its
// back arrow. It is given the listener after it was built.
class TicksSource
{
public:
    virtual ~TicksSource() = default;
    virtual void setTicksListener(std::function<void(const QStringList &ids)> listener) = 0;
};

} // namespace core
