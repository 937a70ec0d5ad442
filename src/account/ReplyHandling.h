#pragma once

#include "core/api/Road.h"

#include <functional>

class QWidget;

namespace core {
struct ResponseEnvelope;
}

// The sign-in screens (login, sign-up, the one-time password, the first update of the user's
// information) give every reply, whatever its status, to one reply handler of their own, which
// deals with status 1 and leaves the rest to notAccepted().
namespace account {

// A reply whose status is not 1: status 0 shows the reply's message, status 2 leads back to the
// login screen, any other status does nothing.
void notAccepted(QWidget *screen, const core::ResponseEnvelope &reply);

// A failed request: `what` and the failure go to the console (nothing when `what` is empty), then
// the error screen opens.
void requestFailed(QWidget *screen, const QString &what, const core::FetchDataException &error);

// What a step of signing in or up does at its end.
template <class M>
struct StepEnd
{
    // Runs first at every end: with the reply, whatever its status, or with null for a failure.
    std::function<void(const M *reply)> ended;
    // A reply with status 1; any other goes to notAccepted().
    std::function<void(const M &reply)> accepted;
    // The console's line for a failure (see requestFailed()).
    QString failure;
};

// Sends one step of signing in or up along `road` (the screen's gate and loader on it): every
// status goes to `end`, and so does a failure.
template <class M>
void sendStep(QWidget *screen, const QString &address, const core::FormMap &form, core::Road<M> road, StepEnd<M> end)
{
    const auto onReply = [screen, end](const M &reply) {
        if (end.ended)
            end.ended(&reply);
        if (reply.status == 1)
            end.accepted(reply);
        else
            notAccepted(screen, reply);
    };
    road.onSuccess = onReply;
    road.onRefused = onReply;
    road.onSessionEnded = onReply;
    road.onOtherStatus = onReply;
    road.onError = [screen, end](const core::FetchDataException &error) {
        if (end.ended)
            end.ended(nullptr);
        requestFailed(screen, end.failure, error);
    };
    core::send(screen, address, form, road);
}

} // namespace account
