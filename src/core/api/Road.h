#pragma once

#include "core/api/APIService.h"
#include "core/api/SaveGate.h"

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <memory>

namespace core::ui {
class LoaderController;
} // namespace core::ui

namespace core {

// What a screen states about one request; everything else follows the common road.
template <class M>
struct Road
{
    // Status 1.
    std::function<void(const M &)> onSuccess;
    // Status 0; by default the reply's message in the information dialog.
    std::function<void(const M &)> onRefused;
    // Any status but 0, 1 and 2 (default: nothing).
    std::function<void(const M &)> onOtherStatus;
    // Transport, HTTP and decode failures; by default the error screen. A save (a request with a
    // gate whose form is not declared a read, FormMap::isRead) that got no answer in time may have
    // been made: then the lists on screen load again and a message says so, in place of the
    // error screen; the screen's own handler still runs, but any error screen it opens stays shut.
    std::function<void(const FetchDataException &)> onError;
    // Status 1 that arrives after its screen closed, for what must not be lost with the screen
    // (it must not touch the screen). A request that sets it is heard after its screen closed,
    // save or not; after a save every list on screen loads again first, so that the entry shows.
    std::function<void(const M &)> onLateSuccess;
    // The screen's loader in place of the shared one, which the road raises by default; an empty
    // function for none. It belongs to the screen: it is called only while the screen exists, so
    // it never raises the window's loader (a screen's button state goes in setBusy).
    std::function<void(bool)> setLoading;
    // The screen's own state while the request is out (a save button greyed): on at the start,
    // off at every end while the screen exists. The loader stays the road's business.
    std::function<void(bool)> setBusy;
    // Offline: by default the no-internet dialog remembers the screen's refresh.
    std::function<void()> onOffline;
    // A save in flight that the end of the request releases.
    SaveGate *gate = nullptr;
    bool checkOnline = true;
    // Status 2 goes back to the login screen unless the screen handles it itself.
    std::function<void(const M &)> onSessionEnded;
    // Multipart: the file sent as the part "file".
    QString uploadFile;
};

namespace road {
// One request on the loader that covers its screen (core::ui::LoaderController::of): counted from
// start() until the first end(), or until it is destroyed, so that a flight dropped on any path
// cannot hold the loader up. Only the road starts flights.
class Flight
{
public:
    static std::shared_ptr<Flight> start(const QWidget *screen);
    Flight() = default;
    Flight(const Flight &) = delete;
    Flight &operator=(const Flight &) = delete;
    ~Flight() { end(); }
    void end();

private:
    QPointer<ui::LoaderController> m_loader;
    bool m_ended = false;
};
bool online(QWidget *screen, const std::function<void()> &onOffline);
// Whether `screen` is gone for its replies: deleted, or in a route that has been closed and only
// waits to be deleted.
bool gone(const QWidget *screen);
void showMessage(QWidget *screen, const QString &message);
void showErrorScreen(QWidget *screen);
void sessionEnded(QWidget *screen);
// Whether `form` with `gate` is a save: a request that may record an entry that a list shows (not
// one its request model declares a read).
bool isSave(const FormMap &form, const SaveGate *gate);
// A save that got no answer in time: every list on screen loads again, and the message says that
// the entry may have been saved, so that sending it again is the user's choice.
void saveInDoubt(QWidget *screen);
QString saveInDoubtMessage();
// A save answered with status 1 after its screen closed: every list on screen loads again.
void savedAfterClose();
// What outlives every screen: the context of a save's reply, which must be heard after its
// screen closed.
QObject *lastingContext();
// Runs `fn` with the error screen held shut (core::ui::ErrorScreenHeld).
void withoutErrorScreen(const std::function<void()> &fn);
} // namespace road

// Runs one operation for `screen`: online check, loader on, form, post, decode, dispatch on the
// status. Whatever the outcome the loader goes off and the gate is released; a reply that arrives
// after the screen closed touches nothing of it, and the shared loader goes off when the screen
// closes. A save answered after its screen closed still lets the lists know.
template <class M>
void send(QWidget *screen, const QString &address, const FormMap &form, Road<M> r)
{
    if (r.checkOnline && !road::online(screen, r.onOffline)) {
        if (r.gate)
            r.gate->release();
        return;
    }
    if (!form.ok()) {
        if (r.setLoading)
            r.setLoading(false);
        if (r.gate)
            r.gate->release();
        return;
    }
    QPointer<QWidget> s(screen);
    const bool save = road::isSave(form, r.gate);
    // The shared loader counts the requests in flight: it stays up until the last one ends. A
    // screen closed while its request is on its way ends its count at once instead of leaving the
    // next screen covered until the reply; its late reply then leaves the count alone.
    std::shared_ptr<road::Flight> flight;
    QMetaObject::Connection closing;
    if (r.setLoading) {
        r.setLoading(true);
    } else {
        flight = road::Flight::start(screen);
        if (screen)
            closing = QObject::connect(screen, &QObject::destroyed, [flight] { flight->end(); });
    }
    if (r.setBusy)
        r.setBusy(true);
    auto finally = [setLoading = r.setLoading, setBusy = r.setBusy, gate = r.gate, s, closing, flight] {
        QObject::disconnect(closing);
        if (flight)
            flight->end();
        // The gate and a screen's own loader and state belong to the screen.
        if (!s)
            return;
        if (!flight && setLoading)
            setLoading(false);
        if (setBusy)
            setBusy(false);
        if (gate)
            gate->release();
    };
    auto ok = [s, r, save](const M &m) {
        if (road::gone(s)) {
            if (m.status == 1) {
                if (save)
                    road::savedAfterClose();
                if (r.onLateSuccess)
                    r.onLateSuccess(m);
            }
            return;
        }
        switch (m.status) {
        case 1:
            if (r.onSuccess)
                r.onSuccess(m);
            break;
        case 0:
            if (r.onRefused)
                r.onRefused(m);
            else
                road::showMessage(s, m.message);
            break;
        case 2:
            if (r.onSessionEnded)
                r.onSessionEnded(m);
            else
                road::sessionEnded(s);
            break;
        default:
            if (r.onOtherStatus)
                r.onOtherStatus(m);
            break;
        }
    };
    auto fail = [s, onError = r.onError, save](const FetchDataException &e) {
        Log::print(e.toString());
        const bool inDoubt = save && e.isTimeOut();
        if (road::gone(s)) {
            if (inDoubt)
                road::saveInDoubt(nullptr);
            return;
        }
        if (!inDoubt) {
            if (onError)
                onError(e);
            else
                road::showErrorScreen(s);
            return;
        }
        // The entry may have been made: the message says so, and nothing contradicts it.
        if (onError)
            road::withoutErrorScreen([&] { onError(e); });
        road::saveInDoubt(s);
    };
    // A save's answer, and one the screen wants heard late, is heard after its screen closed; the
    // handlers above look after the screen.
    QObject *context = save || r.onLateSuccess ? road::lastingContext() : screen;
    if (r.uploadFile.isEmpty())
        APIService::request<M>(address, form, context, ok, fail, finally);
    else
        APIService::upload<M>(address, form, r.uploadFile, context, ok, fail, finally);
}

// A road whose success applies only the reply to the newest request of `key`: every call counts
// one more request of that key in `serials`, and a reply to an older one is dropped, as is a
// reply that arrives after `screen` closed. `serials` belongs to the screen.
//   core::send(this, address, form, core::latestOnly<M>(m_serials, int(Source::Parties), this, apply));
template <class M>
Road<M> latestOnly(QHash<int, quint64> &serials, int key, QWidget *screen, std::function<void(const M &)> apply)
{
    const quint64 serial = ++serials[key];
    Road<M> road;
    QPointer<QWidget> s(screen);
    road.onSuccess = [&serials, key, serial, s, apply = std::move(apply)](const M &m) {
        if (s && serials.value(key) == serial)
            apply(m);
    };
    return road;
}

} // namespace core
