/*
 * Derives one flag from a manual hold and a count of requests. Each change reads the old flag
 * first and passes it to update(), which signals only a flip: a second request starting emits
 * nothing.
 */
#include "core/ui/LoaderController.h"

namespace core {

LoaderController &LoaderController::instance()
{
    static LoaderController *c = new LoaderController;
    return *c;
}

void LoaderController::setLoading(bool loading)
{
    const bool before = isLoading();
    m_held = loading;
    update(before);
}

void LoaderController::requestStarted()
{
    const bool before = isLoading();
    ++m_inFlight;
    update(before);
}

void LoaderController::requestEnded()
{
    const bool before = isLoading();
    // An end without a start must not take the count to -1, or the next request would only bring
    // it back to 0 and not raise the flag.
    if (m_inFlight > 0)
        --m_inFlight;
    update(before);
}

void LoaderController::reset()
{
    const bool before = isLoading();
    m_held = false;
    m_inFlight = 0;
    update(before);
}

void LoaderController::update(bool before)
{
    if (isLoading() != before)
        Q_EMIT isLoadingChanged(isLoading());
}

} // namespace core
