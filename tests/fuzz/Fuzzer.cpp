// The reply fuzzer's engine and its command line:
//
//   vorna_fuzz [N] [--seed S] [--data DIR]
//
// runs N inputs (default 10,000) from seed S (default 1; the same seed gives the same inputs),
// starting from the sample replies under DIR (default: the sample service's data folder of the
// source tree that holds the build).
// A crash, a failed assertion or an escaped exception stops the run with a report naming the
// model, the seed and the input number, and the input is written to fuzz-crash.bin.

#include "fuzz/ReplyFuzz.h"

#include "core/api/Logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QMap>
#include <QRandomGenerator>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iterator>

#if defined(__SANITIZE_ADDRESS__)
// GCC tells of the address sanitizer by a macro and Clang through __has_feature, so both are
// asked. The result decides whether main() installs a sanitizer callback or signal handlers.
#define VORNA_FUZZ_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VORNA_FUZZ_ASAN 1
#endif
#endif
#ifdef VORNA_FUZZ_ASAN
// The sanitizer reports first and then calls back, so that the input is reported too.
extern "C" void __sanitizer_set_death_callback(void (*callback)(void));
#endif

namespace fuzz {

// The list is a local static, made at the first call. Table objects in other source files register
// while statics are being set up, in no fixed order between files, and a plain global might not
// exist yet.
QList<Model> &models()
{
    static QList<Model> all;
    return all;
}

// Registers by being constructed; the first argument is not used. Models are appended in list
// order and duplicates are kept. The order matters, as run() picks the model by its position.
Table::Table(const char *, std::initializer_list<Model> list)
{
    for (const Model &m : list)
        models().append(m);
}

namespace {

// What is being decoded, for the report of a crash.
struct Current
{
    // Points into a byte array owned by run() and is set anew for each input.
    const char *model = "";
    // Null while nothing is being decoded; a report then gives the model, seed and number but
    // writes no file.
    const QByteArray *input = nullptr;
    quint64 index = 0;
    quint32 seed = 0;
    // One failure can arrive twice, first as a fatal message and then as SIGABRT. Only the first,
    // more exact reason is printed.
    bool reported = false;
};
// A global, because signal handlers and the sanitizer's callback are given no pointer of their
// own.
Current g_current;

// Prints where the run stood, saves the whole input to the working directory and shows its start
// on stderr. Called from the message handler, signal handlers, the sanitizer callback and the
// catch blocks in run().
void report(const char *what)
{
    if (g_current.reported)
        return;
    // Set before the printing, so that a second failure during the report does not start another
    // one.
    g_current.reported = true;
    std::fprintf(stderr, "\nvorna_fuzz: %s\n  model: %s\n  seed: %u, input number: %llu\n", what, g_current.model,
                 g_current.seed, static_cast<unsigned long long>(g_current.index));
    if (!g_current.input)
        return;
    if (std::FILE *f = std::fopen("fuzz-crash.bin", "wb")) {
        std::fwrite(g_current.input->constData(), 1, static_cast<size_t>(g_current.input->size()), f);
        std::fclose(f);
        std::fprintf(stderr, "  input (%lld bytes) written to fuzz-crash.bin; its start:\n  ",
                     static_cast<long long>(g_current.input->size()));
    }
    // Only the display is cut to 400 bytes; the file above has them all.
    const qsizetype shown = qMin<qsizetype>(g_current.input->size(), 400);
    for (qsizetype i = 0; i < shown; ++i) {
        // Plain char may be signed, and a byte such as 0xff would then fail the range test as a
        // negative number and print as \xffffffff.
        const unsigned char c = static_cast<unsigned char>(g_current.input->at(i));
        // The backslash is escaped as well, so that a printed \x41 can only be an escaped byte and
        // not four characters of the input.
        if (c >= 0x20 && c < 0x7f && c != '\\')
            std::fputc(c, stderr);
        else
            std::fprintf(stderr, "\\x%02x", c);
    }
    std::fputs("\n", stderr);
    std::fflush(stderr);
}

// Goes unused in a sanitizer build, hence the attribute.
[[maybe_unused]] void onSignal(int sig)
{
    report(sig == SIGABRT ? "abort (a failed assertion or a fatal message)" : "crash");
    // With the default action back, raising the signal again ends the process by that same signal,
    // so the caller sees a crash and not a normal exit.
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

[[maybe_unused]] void onSanitizerDeath()
{
    report("sanitizer report");
}

QtMessageHandler g_previousHandler = nullptr;

// Qt aborts after a fatal message once this returns. Reporting here keeps the text of the
// assertion, and the SIGABRT that follows finds the report already made. Debug messages are
// dropped to keep the output readable over many inputs.
void onMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "vorna_fuzz: fatal message: %s\n", qPrintable(message));
        report("fatal message (a failed assertion)");
    }
    if (g_previousHandler && type != QtDebugMsg)
        g_previousHandler(type, context, message);
}

// The sample replies, and every key they use with the values it takes there.
struct Corpus
{
    // Keyed by file name. A sorted map gives the same order in each run, which sample() needs to
    // pick the same entry from the same seed.
    QMap<QString, QByteArray> samples;
    // Each key once, in the order first met, as a list so that one can be drawn by index.
    QStringList keys;
    // At most eight values for a key, repeats included. Objects and arrays are kept whole.
    QMap<QString, QList<QJsonValue>> values;
};

// Walks the whole tree, so keys of nested rows land in the same flat list as those at the top.
void collectKeys(const QJsonValue &v, Corpus &c)
{
    if (v.isObject()) {
        const QJsonObject o = v.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            // Must come before the lookup below, which inserts the key and would make it look
            // known.
            if (!c.values.contains(it.key()))
                c.keys << it.key();
            auto &seen = c.values[it.key()];
            // Later values are dropped, so a field found in hundreds of rows stays small; its
            // children are still walked.
            if (seen.size() < 8)
                seen << it.value();
            collectKeys(it.value(), c);
        }
    } else if (v.isArray()) {
        for (const QJsonValue &e : v.toArray())
            collectKeys(e, c);
    }
}

// Reads the samples of the registered models, so registration must be complete by then. A missing
// file ends the program with code 2, since fuzzing with fewer samples would quietly test less.
Corpus loadCorpus(const QString &dataDir)
{
    Corpus c;
    for (const Model &m : models()) {
        for (const QString &s : m.samples) {
            // Several models may name the same sample; it is read and counted once.
            if (c.samples.contains(s))
                continue;
            QFile f(QDir(dataDir).filePath(s));
            if (!f.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "vorna_fuzz: sample %s of %s is missing\n", qPrintable(s), qPrintable(m.name));
                std::exit(2);
            }
            QByteArray body = f.readAll();
            // Filled in so that links in the samples look like real addresses to the models.
            body.replace("${BASE}", "http://127.0.0.1:8765/");
            c.samples.insert(s, body);
            // A body that is not a JSON object gives an empty one here, and so adds no keys, but
            // its bytes remain usable as a sample.
            collectKeys(QJsonDocument::fromJson(body).object(), c);
        }
    }
    // Common reply fields are made available even if no sample has them.
    for (const char *k : {"status", "message", "arrData", "arrDataSet", "data", "permission", "total"}) {
        if (!c.values.contains(QString::fromLatin1(k))) {
            c.keys << QString::fromLatin1(k);
            // The lookup alone inserts an empty list; randomValue() answers that with random text.
            c.values[QString::fromLatin1(k)];
        }
    }
    return c;
}

// Makes replies from one seeded random source. Each draw moves that source on, so adding, removing
// or reordering a draw changes all later inputs, and an input number noted earlier no longer leads
// to the same bytes.
class Generator
{
public:
    Generator(const Corpus &corpus, quint32 seed)
        : m_corpus(corpus)
        , m_rng(seed)
    {}

    core::RawReply next(const Model &model)
    {
        core::RawReply raw;
        raw.httpStatus = 200;
        // Of a hundred rolls, 0 and 1 are a failed connection with an empty body, 2 to 5 take
        // another HTTP status, and the rest stay at 200.
        const int roll = below(100);
        if (roll < 2) {
            raw.transportFailed = true;
            raw.error = QStringLiteral("Connection refused");
            return raw;
        }
        if (roll < 6)
            raw.httpStatus = pick<int>({0, 201, 204, 301, 400, 401, 404, 500, 502, 503});
        // 40 in 100 bodies are samples changed as JSON, which stay well formed and get deep into
        // the models. 30 are damaged byte by byte, half of them after a JSON change, 25 are built
        // from nothing and 5 are junk.
        const int kind = below(100);
        if (kind < 40)
            raw.body = toBytes(mutate(QJsonDocument::fromJson(sample(model)).object(), 0, 1 + below(4)));
        else if (kind < 70)
            raw.body = mutateBytes(below(2) ? sample(model)
                                            : toBytes(mutate(QJsonDocument::fromJson(sample(model)).object(), 0, 1)));
        else if (kind < 95)
            raw.body = toBytes(randomObject(0));
        else
            raw.body = junk();
        return raw;
    }

private:
    // Gives 0 to n - 1. For n of zero or less it gives 0 without drawing, which callers must not
    // take for a valid index into an empty list.
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(m_rng.bounded(n)); }
    // The list must not be empty. Repeating a value raises its odds: {0, 1, 2, 1, 1} gives 1 three
    // times in five.
    template <class T>
    T pick(std::initializer_list<T> list)
    {
        return *(list.begin() + below(static_cast<int>(list.size())));
    }

    QByteArray sample(const Model &model)
    {
        // Eight times in ten the model gets one of its own samples. Otherwise the choice is from
        // all samples, so that a model also meets replies shaped for another.
        if (!model.samples.isEmpty() && below(10) < 8)
            return m_corpus.samples.value(model.samples.at(below(static_cast<int>(model.samples.size()))));
        if (m_corpus.samples.isEmpty())
            return "{}";
        // Map iterators cannot jump, so this steps along the map; with a handful of samples that
        // costs little.
        return std::next(m_corpus.samples.cbegin(), below(static_cast<int>(m_corpus.samples.size()))).value();
    }

    // A document holds only an object or an array, but mutate() may turn the root into a plain
    // value. That is wrapped and cut out again: true becomes [true], and without its first and
    // last character it is true.
    static QByteArray toBytes(const QJsonValue &v)
    {
        if (v.isObject())
            return QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact);
        if (v.isArray())
            return QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact);
        // A bare value as the whole body.
        return QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
    }

    // Text chosen to upset conversions: numbers with spaces, a number too large for a double,
    // words for non-numbers, impossible dates. The last of the sixteen cases returns a key name as
    // a value.
    QString randomText()
    {
        switch (below(16)) {
        case 0:
            return QString();
        case 1:
            return QStringLiteral("0");
        case 2:
            return QStringLiteral("1");
        case 3:
            return QStringLiteral("2");
        case 4:
            return QStringLiteral(" 1 ");
        case 5:
            return QStringLiteral("-12.50");
        case 6:
            return QStringLiteral("1e400");
        case 7:
            return pick<QString>({QStringLiteral("NaN"), QStringLiteral("Infinity"), QStringLiteral("-Infinity")});
        case 8:
            return QStringLiteral("null");
        case 9:
            // From 1 to 2000 nines, for digits far beyond any number type and for very long text.
            return QString(below(2000) + 1, QChar(u'9'));
        case 10:
            return pick<QString>({QStringLiteral("2024-02-30"), QStringLiteral("31-12-2024"),
                                  QStringLiteral("2024-12-31 25:61:00"), QStringLiteral("0000-00-00")});
        case 11:
            // A null character in front: code that treats the text as a C string would see it as
            // empty.
            return QString(QChar(0)) + QStringLiteral("x");
        case 12:
            return QString::fromUtf8("\xf0\x9f\xa7\xb5 K\xc4\x81pad");
        case 13:
            return QString(QChar(0xd800)); // a lone surrogate
        case 14:
            // With no letters drawn the host is empty; the path climbs above its root.
            return QStringLiteral("http://") + QString(below(50), u'a') + QStringLiteral("/../../x.pdf");
        default: {
            const auto &keys = m_corpus.keys;
            return keys.isEmpty() ? QStringLiteral("x") : keys.at(below(static_cast<int>(keys.size())));
        }
        }
    }

    // Beyond depth 2 only the first ten cases can be drawn, none of which builds a new container,
    // so the recursion ends. From the root: randomObject(0) draws values at depth 1, an object
    // there is depth 2, and its values at depth 3 are no longer nested.
    QJsonValue randomValue(int depth)
    {
        switch (below(depth > 2 ? 10 : 13)) {
        case 0:
            return QJsonValue();
        case 1:
            return below(2) == 1;
        case 2:
            return pick<int>({0, 1, 2, 3, -1});
        case 3:
            // Values at the edges: just outside a signed 32-bit integer, a whole number a double
            // cannot hold exactly, near the largest and at the smallest size, and a negative zero.
            return pick<double>(
                {2147483648.0, -2147483649.0, 9007199254740993.0, 1e308, -1e308, 5e-324, -0.0, 0.5, 1.005});
        case 4:
            // Shifts an unsigned 32-bit draw to cover the signed range, -2147483648 to 2147483647.
            return static_cast<double>(m_rng.generate()) - 2147483648.0;
        case 5:
        case 6:
        case 7:
        case 8:
            return randomText();
        // A value seen under some key, drawn without regard to the key it will be stored under, so
        // that believable data turns up in the wrong field.
        case 9: {
            const QString key =
                m_corpus.keys.isEmpty() ? QString() : m_corpus.keys.at(below(static_cast<int>(m_corpus.keys.size())));
            const auto seen = m_corpus.values.value(key);
            return seen.isEmpty() ? QJsonValue(randomText()) : seen.at(below(static_cast<int>(seen.size())));
        }
        case 10: {
            QJsonArray a;
            const int n = below(6);
            for (int i = 0; i < n; ++i)
                a.append(below(3) ? randomObject(depth + 1) : randomValue(depth + 1));
            return a;
        }
        default:
            return randomObject(depth + 1);
        }
    }

    QJsonObject randomObject(int depth)
    {
        QJsonObject o;
        // Three in four top-level objects get a status, mostly a believable one, so that decoding
        // goes past that check. The loop below may still overwrite it.
        if (depth == 0 && below(4))
            o.insert(QStringLiteral("status"),
                     below(3) ? QJsonValue(pick<int>({0, 1, 2, 1, 1})) : randomValue(depth + 1));
        // An upper bound: a key drawn twice replaces its earlier value.
        const int n = below(depth == 0 ? 12 : 8);
        for (int i = 0; i < n && !m_corpus.keys.isEmpty(); ++i) {
            const QString key = m_corpus.keys.at(below(static_cast<int>(m_corpus.keys.size())));
            o.insert(key, randomValue(depth + 1));
        }
        return o;
    }

    // Changes `budget` places of a sample reply: values of other types, keys gone or added,
    // lists emptied, grown or turned into objects.
    QJsonValue mutate(const QJsonValue &v, int depth, int budget)
    {
        if (budget <= 0)
            return v;
        // Says whether to change this very value or go further down. A plain value has nothing
        // below it, so it is always changed here.
        const bool here = below(depth == 0 ? 6 : 4) == 0 || (!v.isObject() && !v.isArray());
        if (here) {
            // Two of the seven draws fall to the default: containers then go on to the steps
            // below, and plain values end at the random value in the last line.
            switch (below(7)) {
            case 0:
                return randomValue(depth);
            case 1:
                // Swaps list and object: an array goes under the key "0", and anything else
                // becomes a list of one.
                return v.isArray() ? QJsonValue(QJsonObject{{QStringLiteral("0"), v}}) : QJsonValue(QJsonArray{v});
            case 2:
                // Text turns into a number, 0 if it does not parse, and a number or boolean into
                // text. An object or array has no text form and becomes an empty string.
                return v.isString() ? QJsonValue(v.toString().toDouble()) : QJsonValue(v.toVariant().toString());
            case 3:
                return v.isArray() ? QJsonValue(QJsonArray()) : QJsonValue(QJsonObject());
            case 4: {
                if (!v.isArray() || v.toArray().isEmpty())
                    return randomValue(depth);
                QJsonArray a = v.toArray();
                const QJsonValue e = a.at(below(static_cast<int>(a.size())));
                // Up to 199 copies of one element, which makes a long list whose rows all share
                // the same id.
                const int copies = below(200);
                for (int i = 0; i < copies; ++i)
                    a.append(e);
                return a;
            }
            default:
                break;
            }
        }
        if (v.isObject()) {
            QJsonObject o = v.toObject();
            // An empty object must be handled here, as there is no key to pick below. It can occur
            // after an earlier round removed the last key.
            if (o.isEmpty() || below(5) == 0) {
                if (!m_corpus.keys.isEmpty())
                    o.insert(m_corpus.keys.at(below(static_cast<int>(m_corpus.keys.size()))), randomValue(depth + 1));
                return o;
            }
            const QString key = o.keys().at(below(static_cast<int>(o.size())));
            if (below(6) == 0)
                o.remove(key);
            else
                o.insert(key, mutate(o.value(key), depth + 1, budget));
            // The child has already been given the full budget, so a budget of 4 can lead to more
            // than four changes. It ends because each round lowers the budget and each descent
            // goes a level deeper.
            return budget > 1 ? mutate(o, depth, budget - 1) : QJsonValue(o);
        }
        if (v.isArray()) {
            QJsonArray a = v.toArray();
            if (a.isEmpty()) {
                a.append(randomObject(depth + 1));
                return a;
            }
            // Lists get one change and no further round, whatever budget is left.
            const int i = below(static_cast<int>(a.size()));
            if (below(6) == 0)
                a.removeAt(i);
            else
                a.replace(i, mutate(a.at(i), depth + 1, budget));
            return a;
        }
        return randomValue(depth);
    }

    // Works on its own copy and may break the JSON at any place, which mutate() cannot do.
    QByteArray mutateBytes(QByteArray b)
    {
        // Pieces that unbalance the syntax, bytes that are not valid UTF-8 by themselves, and
        // named fields outside proper JSON, which the masking in run() gets to see as well.
        static const QByteArrayList tokens{"{",       "}",           "[",
                                           "]",       "\"",          ",",
                                           ":",       "null",        "true",
                                           "\\u0000", "\\ud800",     "1e999",
                                           "-",       "\"status\":", "\"arrData\":",
                                           "\xff",    "\xc3",        "\\",
                                           "0x1F",    "<html>",      "sessionToken=",
                                           "'otp': '"};
        const int ops = 1 + below(8);
        for (int i = 0; i < ops; ++i) {
            // Runs from 0 to the size itself, so that text can be added at the end. Overwriting
            // needs an existing byte, so case 0 limits it to the last one and skips an empty body.
            const int at = below(static_cast<int>(b.size()) + 1);
            switch (below(6)) {
            case 0:
                if (!b.isEmpty())
                    b[qMin<qsizetype>(at, b.size() - 1)] = static_cast<char>(m_rng.bounded(256));
                break;
            case 1:
                b.insert(at, static_cast<char>(m_rng.bounded(256)));
                break;
            case 2:
                b.remove(at, below(16));
                break;
            case 3:
                // Cuts the body off as a broken connection would; at 0 nothing is left.
                b.truncate(at);
                break;
            case 4:
                // Repeats up to 63 bytes from elsewhere in the body, which can double keys or
                // brackets.
                b.insert(at, b.mid(below(static_cast<int>(b.size()) + 1), below(64)));
                break;
            default:
                b.insert(at, tokens.at(below(static_cast<int>(tokens.size()))));
                break;
            }
        }
        return b;
    }

    QByteArray junk()
    {
        switch (below(5)) {
        case 0:
            return QByteArray();
        case 1:
            return "<html><body>502 Bad Gateway</body></html>";
        case 2:
            // Up to 4095 open brackets, for nesting far deeper than the other generators reach.
            return QByteArray(below(4096), '[');
        case 3:
            return "[1,2,3]";
        default: {
            QByteArray b(below(256), '\0');
            for (char &c : b)
                c = static_cast<char>(m_rng.bounded(256));
            return b;
        }
        }
    }

    // Held by reference, so the corpus must outlive the generator; run() declares it first.
    const Corpus &m_corpus;
    QRandomGenerator m_rng;
};

} // namespace

// Returns 0 when all inputs went through, 1 after an escaped exception and 2 when no model is
// registered. A crash does not return at all and is reported by the handlers that main()
// installed.
int run(quint64 runs, quint32 seed, const QString &dataDir)
{
    const QList<Model> &all = models();
    // Must come first, because the choice of the model below divides by the number of models.
    if (all.isEmpty()) {
        std::fprintf(stderr, "vorna_fuzz: no reply models registered\n");
        return 2;
    }
    const Corpus corpus = loadCorpus(dataDir);
    Generator gen(corpus, seed);
    g_current.seed = seed;
    for (quint64 i = 0; i < runs; ++i) {
        // Takes the models in turn: with three of them, input 7 goes to index 1. The inputs are
        // thus spread evenly, whatever the seed.
        const Model &model = all.at(static_cast<qsizetype>(i % static_cast<quint64>(all.size())));
        const core::RawReply raw = gen.next(model);
        // A named variable, since g_current keeps a pointer to its bytes while the model decodes.
        const QByteArray name = model.name.toLatin1();
        g_current.model = name.constData();
        g_current.input = &raw.body;
        g_current.index = i;
        try {
            // The result is not looked at: any outcome will do for damaged input as long as
            // nothing crashes or throws.
            model.decode(raw);
            // The console print of the same body, masked.
            (void)core::Log::maskedText(raw.body);
        } catch (const std::exception &e) {
            std::fprintf(stderr, "vorna_fuzz: exception: %s\n", e.what());
            report("escaped exception");
            return 1;
        } catch (...) {
            report("escaped exception");
            return 1;
        }
        // Cleared before `raw` goes out of scope, so that a report made between inputs does not
        // read a body that is gone.
        g_current.input = nullptr;
    }
    std::printf("vorna_fuzz: %llu inputs through %lld reply models (seed %u): no crash, no assertion, "
                "no escaped exception\n",
                static_cast<unsigned long long>(runs), static_cast<long long>(all.size()), seed);
    return 0;
}

} // namespace fuzz

// Reads the arguments before any handler is installed, so a usage error ends with code 2 and no
// crash report.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    quint64 runs = 10000;
    quint32 seed = 1;
    // build/tests/fuzz/vorna_fuzz in the source tree
    QString dataDir =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../../../tools/sample-service/data"));
    const QStringList args = QCoreApplication::arguments().mid(1);
    for (qsizetype i = 0; i < args.size(); ++i) {
        bool ok = true;
        // An option given last, without its value, falls through to the number branch, fails to
        // parse there and brings up the usage line.
        if (args.at(i) == QLatin1String("--seed") && i + 1 < args.size())
            seed = args.at(++i).toUInt(&ok);
        else if (args.at(i) == QLatin1String("--data") && i + 1 < args.size())
            dataDir = args.at(++i);
        else
            runs = args.at(i).toULongLong(&ok);
        if (!ok) {
            std::fprintf(stderr, "usage: vorna_fuzz [N] [--seed S] [--data DIR]\n");
            return 2;
        }
    }
    // The body prints are off: the fuzzer masks each body itself, without printing it.
    QLoggingCategory::setFilterRules(QStringLiteral("vorna.api.debug=false"));
    fuzz::g_previousHandler = qInstallMessageHandler(fuzz::onMessage);
#ifdef VORNA_FUZZ_ASAN
    // The sanitizer catches these signals itself, so the handlers below are left out; they would
    // take the crash away before it could print its own report.
    __sanitizer_set_death_callback(fuzz::onSanitizerDeath);
#else
    for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGILL})
        std::signal(sig, fuzz::onSignal);
#endif
    return fuzz::run(runs, seed, dataDir);
}
