#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace core::ui {

// The process-wide loading flag behind the shared loader overlay. It is up while any request
// on the common road is in flight (counted: it stays up until the last of them ends) or while a
// screen holds it up by hand with setLoading(true).
//
// A part of the window can be a loader scope of its own (the dashboard's tab body): the requests
// of the screens inside it count on its flag, and its overlay covers that part only, so the rest
// of the window stays usable while they wait.
class LoaderController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isLoading READ isLoading WRITE setLoading NOTIFY isLoadingChanged)
public:
    static LoaderController &instance();
    // Makes `area` a loader scope; the flag belongs to `area`.
    static LoaderController *makeScope(QWidget *area);
    // The flag of the nearest scope that holds `screen`, or the shared one.
    static LoaderController &of(const QWidget *screen);
    // While it lives, screens being built for `scope` (not yet placed in it) count on it: a tab
    // screen sends its first request from its constructor.
    class Building
    {
    public:
        explicit Building(LoaderController *scope);
        ~Building();
        Building(const Building &) = delete;
        Building &operator=(const Building &) = delete;

    private:
        LoaderController *m_outer;
    };

    bool isLoading() const { return m_held || m_inFlight > 0; }
    // Holds the loader up, or lets go of the hold; requests in flight keep it up either way.
    void setLoading(bool loading);

    // One request in flight more, or one less.
    void requestStarted();
    void requestEnded();
    int requestsInFlight() const { return m_inFlight; }

    // Down, with nothing held or counted (a fresh start, as tests make it).
    void reset();

Q_SIGNALS:
    void isLoadingChanged(bool loading);

private:
    explicit LoaderController(QObject *parent = nullptr)
        : QObject(parent)
    {}
    void update(bool before);

    bool m_held = false;
    int m_inFlight = 0;
};

// The loader of a request sent without it (a Road's setLoading): `loading` (by default the shared
// flag) is only ever taken down, at the request's end.
std::function<void(bool)> withoutLoader(std::function<void(bool)> loading = {});

} // namespace core::ui
