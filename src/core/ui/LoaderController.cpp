#include "core/ui/LoaderController.h"

namespace core {

LoaderController &LoaderController::instance()
{
    static LoaderController *c = new LoaderController;
    return *c;
}

void LoaderController::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    Q_EMIT isLoadingChanged(loading);
}

} // namespace core
