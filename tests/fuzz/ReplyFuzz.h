#pragma once

// The reply fuzzer: every reply model of every area meets mutated sample replies, random objects
// built from the keys the samples use, and mutated bytes, through APIService::decode, as a reply
// from the service reaches it. Any crash, failed assertion or escaped exception is reported with
// the input that caused it.
//
// How an area adds its models: one table file per area, tests/fuzz/<area>.cpp, with one line per
// reply model and the sample replies (under tools/sample-service/data) it starts from:
//
//   #include "fuzz/ReplyFuzz.h"
//   #include "books/BookModels.h"
//
//   static const fuzz::Table bookModels("books", {
//       fuzz::model<books::GetBooksResponseModel>({"users/getBooks.json"}),
//       fuzz::model<books::SaveBookResponseModel>({"users/saveBook.json"}),
//   });
//
// The build picks the file up on its own (tests/fuzz/*.cpp) and links every area's library. A
// model without a sample still gets random objects and the other areas' samples.

#include "core/api/APIService.h"

#include <QStringList>
#include <functional>
#include <initializer_list>

namespace fuzz {

struct Model
{
    QString name;
    // Sample replies, relative to the sample service's data folder.
    QStringList samples;
    std::function<void(const core::RawReply &)> decode;
};

template <class M>
Model model(std::initializer_list<const char *> samples = {})
{
    Model m;
    m.name = QString::fromLatin1(M::modelName);
    for (const char *s : samples)
        m.samples << QString::fromLatin1(s);
    m.decode = [](const core::RawReply &raw) {
        M reply;
        core::FetchDataException failure;
        (void)core::APIService::decode(raw, reply, failure);
    };
    return m;
}

// Registers an area's models when the fuzzer starts.
struct Table
{
    Table(const char *area, std::initializer_list<Model> models);
};

// Every registered model, areas in the order their tables registered.
QList<Model> &models();

} // namespace fuzz
