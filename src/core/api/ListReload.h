#pragma once

#include <QObject>

namespace core {

// Asks every list on screen for its first page again, as a pull does: a save may have reached
// the service without its answer, so what the lists show may be out of date.
class ListReload : public QObject
{
    Q_OBJECT
public:
    static ListReload &instance();
    static void requestAll() { Q_EMIT instance().requested(); }

Q_SIGNALS:
    void requested();

private:
    ListReload() = default;
};

} // namespace core
