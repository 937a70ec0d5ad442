#pragma once

#include "core/api/APIService.h"

namespace core {

// The presenter of one operation family: holds its screen's callbacks and starts the request.
// Exactly one callback runs per call, and none once the screen (the view object) is gone.
template <class M>
class Presenter
{
public:
    using Success = std::function<void(const M &)>;
    using Error = std::function<void(const FetchDataException &)>;

    Presenter(QObject *view, Success onSuccess, Error onError)
        : m_view(view)
        , m_success(std::move(onSuccess))
        , m_error(std::move(onError))
    {}

    void call(const QString &address, const FormMap &form, APIService::Finally finally = {}) const
    {
        APIService::request<M>(address, form, m_view, m_success, m_error, std::move(finally));
    }

    void upload(const QString &address, const FormMap &form, const QString &filePath,
                APIService::Finally finally = {}) const
    {
        APIService::upload<M>(address, form, filePath, m_view, m_success, m_error, std::move(finally));
    }

private:
    QPointer<QObject> m_view;
    Success m_success;
    Error m_error;
};

} // namespace core
