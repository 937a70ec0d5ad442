/*
 * Turns a form's choice of loader and resting buttons into the two callbacks a Road takes, and
 * closes the form after an accepted save. For each kind of look, either loading() or busy()
 * switches the buttons, not both. The callbacks keep guarded pointers, so a widget deleted while
 * the request is out is skipped.
 */
#include "core/api/SaveRoad.h"

#include "core/nav/Navigator.h"
#include "core/ui/pages/LoaderOverlay.h"

namespace core {

SaveLook::SaveLook(Loader kind, ui::LoaderOverlay *loader, const QList<QWidget *> &resting)
    : m_kind(kind)
    , m_loader(loader)
{
    for (QWidget *w : resting)
        m_resting.append(w);
}

SaveLook SaveLook::shared(const QList<QWidget *> &resting)
{
    return SaveLook(Loader::Shared, nullptr, resting);
}

SaveLook SaveLook::own(ui::LoaderOverlay *loader, const QList<QWidget *> &resting)
{
    return SaveLook(Loader::Own, loader, resting);
}

SaveLook SaveLook::none(const QList<QWidget *> &resting)
{
    return SaveLook(Loader::None, nullptr, resting);
}

std::function<void(bool)> SaveLook::resting() const
{
    if (m_resting.isEmpty())
        return {};
    return [resting = m_resting](bool on) {
        for (const QPointer<QWidget> &w : resting) {
            if (w)
                w->setEnabled(!on);
        }
    };
}

std::function<void(bool)> SaveLook::loading() const
{
    switch (m_kind) {
    case Loader::Shared:
        // Empty makes send() raise the shared loader; the do-nothing function for None counts as
        // set, so send() starts no flight.
        return {};
    case Loader::None:
        return [](bool) {};
    case Loader::Own:
        break;
    }
    return [loader = m_loader, resting = resting()](bool on) {
        if (auto *overlay = static_cast<ui::LoaderOverlay *>(loader.data()))
            overlay->setLoading(on);
        if (resting)
            resting(on);
    };
}

std::function<void(bool)> SaveLook::busy() const
{
    return m_kind == Loader::Own ? std::function<void(bool)>() : resting();
}

void closeSaved(QWidget *form, const ReloadListener &refresh, const QVariant &value)
{
    if (refresh)
        refresh();
    if (Navigator *nav = Navigator::of(form))
        nav->close(form, value);
}

std::function<void()> closing(QWidget *form, ReloadListener refresh, QVariant value)
{
    // The pointer is tested when the closure runs, so a deleted form skips the refresh as well as
    // the close.
    return [form = QPointer<QWidget>(form), refresh = std::move(refresh), value = std::move(value)] {
        if (form)
            closeSaved(form, refresh, value);
    };
}

} // namespace core
