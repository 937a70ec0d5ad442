#pragma once

#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "core/nav/BoundCallback.h"

#include <QList>
#include <QPointer>
#include <QVariant>

#include <type_traits>
#include <utility>

namespace core::ui {
class LoaderOverlay;
} // namespace core::ui

namespace core {

// What a form shows while its save is out: the road's shared loader, the form's own loader
// overlay, or no loader at all; and the buttons that rest meanwhile, enabled again at every end
// of the save while the form exists.
class SaveLook
{
public:
    static SaveLook shared(const QList<QWidget *> &resting = {});
    static SaveLook own(ui::LoaderOverlay *loader, const QList<QWidget *> &resting = {});
    static SaveLook none(const QList<QWidget *> &resting = {});

    template <class M>
    void dress(Road<M> &road) const
    {
        road.setLoading = loading();
        road.setBusy = busy();
    }

private:
    enum class Loader { Shared, Own, None };
    SaveLook(Loader kind, ui::LoaderOverlay *loader, const QList<QWidget *> &resting);
    // With its own loader the buttons follow the loader; else they are the road's busy state.
    std::function<void(bool)> loading() const;
    std::function<void(bool)> busy() const;
    std::function<void(bool)> resting() const;

    Loader m_kind;
    QPointer<QWidget> m_loader;
    QList<QPointer<QWidget>> m_resting;
};

// What a save's success does to its gate: leaves it to the road's release, or lets nothing more
// through (a form that closes for good after it).
enum class SaveEnd { Release, Finish };

// After a save the service accepted: the opener's list loads again (`refresh`, if any) and
// `form` closes with `value`.
void closeSaved(QWidget *form, const ReloadListener &refresh = {}, const QVariant &value = true);
// closeSaved() as a save's success step; nothing once `form` is gone.
std::function<void()> closing(QWidget *form, ReloadListener refresh = {}, QVariant value = true);

// The road of a form's save: `gate`, what `look` shows while it is out, and `saved` (called with
// the reply, or with nothing) on status 1, after the gate is finished when `end` says so. Every
// other exit is the common road's.
template <class M, class Saved>
Road<M> saveRoad(SaveGate &gate, const SaveLook &look, Saved saved, SaveEnd end = SaveEnd::Release)
{
    Road<M> road;
    road.gate = &gate;
    look.dress(road);
    road.onSuccess = [gate = &gate, end, saved = std::move(saved)](const M &m) {
        if (end == SaveEnd::Finish)
            gate->finish();
        if constexpr (std::is_invocable_v<const Saved &, const M &>)
            saved(m);
        else
            saved();
    };
    return road;
}

// Sends `request` on the save road from `form`.
//   core::sendSave<EditShortageResponseModel>(this, model.getMapData(), m_gate, core::SaveLook::own(m_loader),
//                                             core::closing(this, m_listener), core::SaveEnd::Finish);
template <class M, class Saved>
void sendSave(QWidget *form, const FormMap &request, SaveGate &gate, const SaveLook &look, Saved saved,
              SaveEnd end = SaveEnd::Release)
{
    send<M>(form, Constant::usersEndpoint(), request, saveRoad<M>(gate, look, std::move(saved), end));
}

} // namespace core
