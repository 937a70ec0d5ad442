/*
 * Keeps a loading flag that is up while a hold is set or a request count is above zero. Every
 * change follows one path: read the flag, change the state, then let update() compare the two.
 * of() picks the flag for a widget by walking up its parents, then tries the scope under
 * construction, then falls back to the shared instance.
 */
#include "core/ui/pages/LoaderController.h"

#include <QWidget>

#include <utility>

namespace core::ui {

namespace {
const QString kScope = QStringLiteral("loaderScope");
LoaderController *g_building = nullptr;
} // namespace

// Remembers the scope that was current, so nested Building objects must end in reverse order for
// each to restore the one outside it.
LoaderController::Building::Building(LoaderController *scope)
    : m_outer(std::exchange(g_building, scope))
{}

LoaderController::Building::~Building()
{
    g_building = m_outer;
}

LoaderController &LoaderController::instance()
{
    static LoaderController *c = new LoaderController;
    return *c;
}

LoaderController *LoaderController::makeScope(QWidget *area)
{
    auto *scope = new LoaderController(area);
    scope->setObjectName(kScope);
    return scope;
}

LoaderController &LoaderController::of(const QWidget *screen)
{
    const QWidget *top = nullptr;
    for (const QWidget *w = screen; w; w = w->parentWidget()) {
        if (auto *scope = w->findChild<LoaderController *>(kScope, Qt::FindDirectChildrenOnly))
            return *scope;
        top = w;
    }
    // A screen still being built has no parent yet.
    if (g_building && top && !top->isVisible())
        return *g_building;
    return instance();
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
    // An end that arrives after reset() leaves the count at 0; at -1 the next request would not
    // raise the flag.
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
    // With two requests in flight, the first end (2 to 1) emits nothing and the second (1 to 0)
    // emits false.
    if (isLoading() != before)
        Q_EMIT isLoadingChanged(isLoading());
}

std::function<void(bool)> withoutLoader(std::function<void(bool)> loading)
{
    return [loading = std::move(loading)](bool on) {
        if (on)
            return;
        if (loading)
            loading(false);
        else
            LoaderController::instance().setLoading(false);
    };
}

} // namespace core::ui
