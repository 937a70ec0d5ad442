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

// A road on which every status goes to `onReply` and every failure to `onError`.
template <class M>
core::Road<M> handledRoad(std::function<void(const M &)> onReply,
                          std::function<void(const core::FetchDataException &)> onError)
{
    core::Road<M> road;
    road.onSuccess = onReply;
    road.onRefused = onReply;
    road.onSessionEnded = onReply;
    road.onOtherStatus = std::move(onReply);
    road.onError = std::move(onError);
    return road;
}

// A reply whose status is not 1: status 0 shows the reply's message, status 2 leads back to the
// login screen, any other status does nothing.
void notAccepted(QWidget *screen, const core::ResponseEnvelope &reply);

// A failed request: `what` and the failure go to the console, then the error screen opens.
void requestFailed(QWidget *screen, const QString &what, const core::FetchDataException &error);

} // namespace account
