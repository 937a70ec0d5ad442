#pragma once

#include "core/api/FetchDataException.h"
#include "core/api/FormMap.h"
#include "core/api/JsonReaders.h"
#include "core/api/Logger.h"

#include <QJsonDocument>
#include <QObject>
#include <QPointer>
#include <functional>

namespace core {

// What came back from one post: the HTTP status and body, or the transport's own failure.
struct RawReply
{
    bool transportFailed = false;
    bool timedOut = false; // no answer in time
    QString error;
    int httpStatus = 0;
    QByteArray body;
};

// The API client: posts forms (and the one multipart upload shape) and decodes reply models.
class APIService
{
public:
    using RawHandler = std::function<void(const RawReply &)>;
    using Finally = std::function<void()>;

    // Posts `form` as an HTML form. `done` runs once, on the UI thread, whatever the outcome
    // (reply, refused connection, time-out); it is not run when `context` is gone by then.
    // `finally` runs in every case, before `done`, even when `context` is gone.
    static void postForm(const QString &address, const FormMap &form, QObject *context, RawHandler done,
                         Finally finally = {});
    // One multipart post: the form fields, then one file part "file" (application/octet-stream)
    // named by the file's own name only, never its folders.
    static void postMultipart(const QString &address, const FormMap &form, const QString &filePath, QObject *context,
                              RawHandler done, Finally finally = {});

    // Turns a raw reply into model M or the failure the screen sees.
    template <class M>
    static bool decode(const RawReply &raw, M &model, FetchDataException &failure)
    {
        if (raw.transportFailed) {
            failure = raw.timedOut ? FetchDataException::timeOut() : FetchDataException(raw.error);
            return false;
        }
        Log::replyBody(M::modelName, raw.body);
        if (raw.httpStatus != 200) {
            failure = FetchDataException::httpStatus(raw.httpStatus);
            return false;
        }
        QJsonParseError err{};
        const QJsonDocument doc = QJsonDocument::fromJson(raw.body, &err);
        if (err.error != QJsonParseError::NoError || !doc.isObject()) {
            failure = FetchDataException::decode(err.error != QJsonParseError::NoError
                                                     ? QStringLiteral("FormatException: ") + err.errorString()
                                                     : QStringLiteral("the reply is not a JSON object"));
            return false;
        }
        try {
            model = M();
            model.fromMap(doc.object());
        } catch (const json::DecodeError &e) {
            failure = FetchDataException::decode(e.text());
            return false;
        }
        return true;
    }

    // Posts and decodes: exactly one of `ok` and `fail` runs, unless `context` is gone.
    template <class M>
    static void request(const QString &address, const FormMap &form, QObject *context,
                        std::function<void(const M &)> ok, std::function<void(const FetchDataException &)> fail,
                        Finally finally = {})
    {
        postForm(address, form, context, handler<M>(std::move(ok), std::move(fail)), std::move(finally));
    }

    template <class M>
    static void upload(const QString &address, const FormMap &form, const QString &filePath, QObject *context,
                       std::function<void(const M &)> ok, std::function<void(const FetchDataException &)> fail,
                       Finally finally = {})
    {
        postMultipart(address, form, filePath, context, handler<M>(std::move(ok), std::move(fail)), std::move(finally));
    }

    template <class M>
    static RawHandler handler(std::function<void(const M &)> ok, std::function<void(const FetchDataException &)> fail)
    {
        return [ok = std::move(ok), fail = std::move(fail)](const RawReply &raw) {
            M model;
            FetchDataException failure;
            if (decode(raw, model, failure)) {
                if (ok)
                    ok(model);
            } else if (fail) {
                fail(failure);
            }
        };
    }
};

} // namespace core
