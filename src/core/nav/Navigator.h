#pragma once

#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <functional>

namespace core {

// The stack of routes inside the one main window. Full pages and pop-up dialogs are both routes,
// so replacing the top route, Escape and the back key treat them alike. A route's content widget is
// owned by the navigator and deleted (later) when its route leaves the stack, which is how a screen
// "unmounts": replies and timers connected with the screen as context stop with it.
class Navigator : public QWidget
{
    Q_OBJECT
public:
    using PopHandler = std::function<void(const QVariant &value)>;
    using Factory = std::function<QWidget *()>;

    struct PopupOptions
    {
        bool barrierDismissible = false; // a tap on the barrier closes the pop-up
        bool animate = true;             // slide down from 200 px above while fading in
        bool barrier = true;             // dim what lies below with black
        double barrierOpacity = 0.5;     // how dark the barrier is
    };

    explicit Navigator(QWidget *parent = nullptr);
    ~Navigator() override;

    // The navigator of the main window (the last one created that still exists).
    static Navigator *instance();
    // The navigator holding `w`, or instance() when `w` lies in none.
    static Navigator *of(const QWidget *w);

    static void registerRoute(const QString &name, Factory factory);
    static QWidget *buildRoute(const QString &name);

    void push(QWidget *page, PopHandler onPopped = {});
    void pushPopup(QWidget *content, const PopupOptions &options, PopHandler onPopped = {});

    // Replaces the top route by `page`; the replaced route's handler gets an invalid value.
    void replace(QWidget *page);
    bool replaceNamed(const QString &name);
    // Pushes `page`, then removes every route below it for which `keep` is false (no `keep`:
    // every route goes, and `page` is the only route).
    void pushAndRemoveUntil(QWidget *page, const std::function<bool(QWidget *)> &keep = {});

    // Closes the top route with `value`. False when there is no route. A single tap on the route
    // that still waits out the double-tap time acts first (core::ui::runWaitingTaps); where it closed
    // the route itself, nothing more closes, and where it opened a route, that one closes.
    bool pop(const QVariant &value = {});
    // Closes the route whose content is, or contains, `w` (wherever it stands). False if none.
    // A waiting single tap on it acts first, as for pop().
    bool close(const QWidget *w, const QVariant &value = {});

    int depth() const { return int(m_routes.size()); }
    QWidget *top() const;
    QWidget *routeAt(int index) const;
    QList<QWidget *> routes() const;
    bool isPopup(const QWidget *content) const;
    bool contains(const QWidget *w) const;
    // The route content holding `w`, or nullptr.
    QWidget *routeOf(const QWidget *w) const;
    // Whether `w` lies in a route that has been closed and waits to be deleted.
    static bool inClosedRoute(const QWidget *w);

Q_SIGNALS:
    void routesChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Route
    {
        QPointer<QWidget> frame;   // what is laid over the window (the page itself, or a barrier frame)
        QPointer<QWidget> content; // the screen or dialog content
        PopHandler onPopped;
        bool popup = false;
    };

    void add(Route route, bool animate);
    void removeAt(int index, const QVariant &value);
    void relayout();
    void focusRoute(QWidget *content);
    int indexOf(const QWidget *w) const;
    // Whether the route laid over the window as `frame` is still on the stack.
    bool routeShows(const QWidget *frame) const;

    QList<Route> m_routes;
};

// Makes a new dashboard ("/dashboard") the only route of the navigator of `w`.
void showDashboardAlone(const QWidget *w);

// Wraps a continuation so that it runs only while `context` exists.
template <class Fn>
Navigator::PopHandler guarded(QObject *context, Fn fn)
{
    return [ctx = QPointer<QObject>(context), fn = std::move(fn)](const QVariant &v) {
        if (ctx)
            fn(v);
    };
}

} // namespace core
