#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

// An opener hands its pickers and dialogs a callback bound to its own lifetime, so an answer that
// comes after the opener has closed does nothing.
namespace core {

// A list told to reload after its add or edit dialog saved.
using ReloadListener = std::function<void()>;

// `fn` runs only while `context` exists.
template <class... Args>
std::function<void(Args...)> boundTo(QObject *context, std::function<void(Args...)> fn)
{
    return [ctx = QPointer<QObject>(context), fn = std::move(fn)](Args... args) {
        if (ctx && fn)
            fn(args...);
    };
}

} // namespace core
