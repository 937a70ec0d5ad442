#pragma once

#include "core/api/APIService.h"
#include "core/api/SaveGate.h"

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <memory>

namespace core {

class LoaderController;

// What a screen states about one request; everything else follows the common road.
template <class M>
struct Road {
    // Status 1.
    std::function<void(const M &)> onSuccess;
    // Status 0; by default the reply's message in the information dialog.
    std::function<void(const M &)> onRefused;
    // Any status but 0, 1 and 2 (default: nothing).
    std::function<void(const M &)> onOtherStatus;
    // Transport, HTTP and decode failures; by default the error screen. A save (a request with a
    // gate that is neither a "get…" nor a step of signing in) that got no answer in time may have
    // been made: then the lists on screen load again and a message says so, in place of the
    // error screen.
    std::function<void(const FetchDataException &)> onError;
    // The screen's loader; by default the shared loading flag.
    std::function<void(bool)> setLoading;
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
void setLoading(const std::function<void(bool)> &custom, bool on);
// One request on the loader that covers its screen (core::LoaderController::of): counted from
// start() until the first end().
class Flight
{
public:
    static std::shared_ptr<Flight> start(const QWidget *screen);
    void end();

private:
    QPointer<LoaderController> m_loader;
    bool m_ended = false;
};
bool online(QWidget *screen, const std::function<void()> &onOffline);
void showMessage(QWidget *screen, const QString &message);
void showErrorScreen(QWidget *screen);
void sessionEnded(QWidget *screen);
// Whether `form` with `gate` is a save: a request that may change what the service holds.
bool isSave(const FormMap &form, const SaveGate *gate);
// A save that got no answer in time: every list on screen loads again, and the message says that
// the entry may have been saved, so that sending it again is the user's choice.
void saveInDoubt(QWidget *screen);
} // namespace road

// Runs one operation for `screen`: online check, loader on, form, post, decode, dispatch on the
// status. Whatever the outcome the loader goes off and the gate is released; a reply that arrives
// after the screen closed touches nothing, and the shared loader goes off when the screen closes.
template <class M>
void send(QWidget *screen, const QString &address, const FormMap &form, Road<M> r)
{
    if (r.checkOnline && !road::online(screen, r.onOffline)) {
        if (r.gate)
            r.gate->release();
        return;
    }
    if (!form.ok()) {
        road::setLoading(r.setLoading, false);
        if (r.gate)
            r.gate->release();
        return;
    }
    QPointer<QWidget> s(screen);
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
    auto finally = [setLoading = r.setLoading, gate = r.gate, s, closing, flight] {
        QObject::disconnect(closing);
        if (flight)
            flight->end();
        // The gate and a screen's own loader belong to the screen.
        else if (s && setLoading)
            setLoading(false);
        if (gate && s)
            gate->release();
    };
    auto ok = [s, r](const M &m) {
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
    auto fail = [s, onError = r.onError, save = road::isSave(form, r.gate)](const FetchDataException &e) {
        Log::print(e.toString());
        const bool inDoubt = save && e.isTimeOut();
        if (onError)
            onError(e);
        else if (!inDoubt)
            road::showErrorScreen(s);
        if (inDoubt)
            road::saveInDoubt(s);
    };
    if (r.uploadFile.isEmpty())
        APIService::request<M>(address, form, screen, ok, fail, finally);
    else
        APIService::upload<M>(address, form, r.uploadFile, screen, ok, fail, finally);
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
