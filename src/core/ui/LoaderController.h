#pragma once

#include <QObject>

namespace core {

// The process-wide loading flag behind the shared loader overlay.
class LoaderController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isLoading READ isLoading WRITE setLoading NOTIFY isLoadingChanged)
public:
    static LoaderController &instance();

    bool isLoading() const { return m_loading; }
    void setLoading(bool loading);

Q_SIGNALS:
    void isLoadingChanged(bool loading);

private:
    LoaderController() = default;
    bool m_loading = false;
};

} // namespace core
