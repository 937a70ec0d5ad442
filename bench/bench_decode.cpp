// A 1,000-row getShortage reply through APIService::decode, next to parsing the same body with
// QJsonDocument::fromJson and walking every value.
#include "BenchLine.h"

#include "core/api/APIService.h"
#include "items/ListModels.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>

namespace {

// Ids count from 1 and names step by a thousandth, so with 1,000 rows the first is "1" with
// "1.000" and the last "1000" with "1.999". Apart from `status`, each scalar is a JSON string,
// even where it holds a number.
QByteArray shortageReply(int rows)
{
    QJsonArray data;
    for (int i = 0; i < rows; ++i)
        data.append(QJsonObject{{QStringLiteral("shortageId"), QString::number(i + 1)},
                                {QStringLiteral("name"), QString::number(1 + i / 1000.0, 'f', 3)}});
    const QJsonObject perm{{QStringLiteral("role_id"), QStringLiteral("1")},
                           {QStringLiteral("module_id"), QStringLiteral("7")},
                           {QStringLiteral("add_permission"), QStringLiteral("0")},
                           {QStringLiteral("edit_permission"), QStringLiteral("0")},
                           {QStringLiteral("delete_permission"), QStringLiteral("0")},
                           {QStringLiteral("view_permission"), QStringLiteral("0")}};
    return QJsonDocument(QJsonObject{{QStringLiteral("status"), 1},
                                     {QStringLiteral("message"), QStringLiteral("")},
                                     {QStringLiteral("arrData"), data},
                                     {QStringLiteral("arrPermissions"), QJsonArray{perm}}})
        .toJson(QJsonDocument::Compact);
}

// Recurses through the tree and sums the key lengths, the string lengths and 1 for any other
// scalar: {"status": 1} gives 6 + 1 = 7. The total matters only as a result that depends on each
// value having been read.
qsizetype walk(const QJsonValue &v)
{
    switch (v.type()) {
    case QJsonValue::Object: {
        qsizetype n = 0;
        const QJsonObject o = v.toObject();
        for (auto it = o.begin(); it != o.end(); ++it)
            n += it.key().size() + walk(it.value());
        return n;
    }
    case QJsonValue::Array: {
        qsizetype n = 0;
        for (const QJsonValue &e : v.toArray())
            n += walk(e);
        return n;
    }
    case QJsonValue::String:
        return v.toString().size();
    default:
        return 1;
    }
}

// Volatile, so the compiler must carry out each store and cannot drop the timed work as unused.
volatile qsizetype sink = 0;

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    core::RawReply raw;
    raw.httpStatus = 200;
    raw.body = shortageReply(1000);

    // The elapsed time is read before the locals are destroyed, so building the model is timed but
    // freeing it is not; the same holds for the document in `floor`.
    const auto client = [&] {
        QElapsedTimer t;
        t.start();
        items::GetShortageResponseModel model;
        core::FetchDataException failure;
        // Ends the process, so that a decode that gave up early is never counted as a fast run.
        if (!core::APIService::decode(raw, model, failure))
            qFatal("the sample reply did not decode");
        sink = sink + model.rows.size();
        return t.nsecsElapsed() / 1e6;
    };
    const auto floor = [&] {
        QElapsedTimer t;
        t.start();
        const QJsonDocument doc = QJsonDocument::fromJson(raw.body);
        sink = sink + walk(doc.object());
        return t.nsecsElapsed() / 1e6;
    };
    // With 31 pairs each median is a measured value, the 16th in order, not a mean of two.
    bench::Line(QStringLiteral("1,000-row getShortage reply through decode"), QStringLiteral("ms"),
                QStringLiteral("ratio <= 1.5"))
        .run(31, client, floor);
    return 0;
}
