#pragma once

#include <QString>

namespace core {

// The one failure of the API layer.
class FetchDataException
{
public:
    FetchDataException() = default;
    explicit FetchDataException(QString message)
        : m_message(std::move(message))
        , m_hasMessage(true)
    {}

    const QString &message() const { return m_message; }
    // "Exception: <message>", or "Exception" when there is no message.
    QString toString() const
    {
        return m_hasMessage ? QStringLiteral("Exception: ") + m_message : QStringLiteral("Exception");
    }

    static FetchDataException httpStatus(int status)
    {
        return FetchDataException(QStringLiteral("An error occurred : [Status Code : %1]").arg(status));
    }
    static FetchDataException decode(const QString &error)
    {
        return FetchDataException(QStringLiteral("An error ocurred : [Status Code : %1]").arg(error));
    }
    // No answer within the request's time: the service may still have done what was asked.
    static FetchDataException timeOut()
    {
        FetchDataException e(QStringLiteral("The service did not answer in time."));
        e.m_timeOut = true;
        return e;
    }
    bool isTimeOut() const { return m_timeOut; }

private:
    QString m_message;
    bool m_hasMessage = false;
    bool m_timeOut = false;
};

} // namespace core
