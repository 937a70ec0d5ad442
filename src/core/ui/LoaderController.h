#pragma once

#include <QObject>

namespace core {

// The process-wide loading flag behind the shared loader overlay. It is up while any request
// on the common road is in flight (counted: it stays up until the last of them ends) or while a
// screen holds it up by hand with setLoading(true).
class LoaderController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isLoading READ isLoading WRITE setLoading NOTIFY isLoadingChanged)
public:
    static LoaderController &instance();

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
    LoaderController() = default;
    void update(bool before);

    bool m_held = false;
    int m_inFlight = 0;
};

} // namespace core
