// The screen index (docs/screens.md) leads from every name the client opens by to the file that
// declares what builds it. Its rows are checked against the registry as the composition root
// fills it, against the headers they point at, and against the screens the names build.

#include "app/Routes.h"
#include "core/nav/Navigator.h"
#include "core/nav/ScreenRegistry.h"
#include "support/AppFixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

// One row of an index table: | `Name` | `ns::Class` or `ns::function()` | [path](../path) | ... |
struct Row
{
    int line = 0;
    QString name;
    QString builtBy; // namespace-qualified, without "()"
    bool function = false;
    QString file; // relative to the source tree
};

struct Index
{
    QList<Row> screens; // the first table
    QList<Row> routes;  // the table under "## Named routes"
    QStringList malformed;
};

Index parseIndex(const QString &text)
{
    static const QRegularExpression row(
        QStringLiteral(R"re(^\|\s*`([^`]+)`\s*\|\s*`([\w:]+)(\(\))?`\s*\|\s*\[([^\]]+)\]\(([^)]+)\)\s*\|)re"));
    Index index;
    bool inRoutes = false;
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (line.startsWith(QLatin1String("## Named routes")))
            inRoutes = true;
        if (!line.startsWith(QLatin1String("| `")))
            continue;
        const auto m = row.match(line);
        if (!m.hasMatch()) {
            index.malformed << QStringLiteral("line %1: %2").arg(i + 1).arg(line);
            continue;
        }
        Row r{i + 1, m.captured(1), m.captured(2), m.hasCaptured(3), m.captured(4)};
        // The link's target must be the file the row names, seen from docs/.
        if (m.captured(5) != QLatin1String("../") + r.file)
            index.malformed
                << QStringLiteral("line %1: the link goes to %2, not to %3").arg(r.line).arg(m.captured(5), r.file);
        (inRoutes ? index.routes : index.screens) << r;
    }
    return index;
}

// Whether `text` (a header) declares `name`: a class or struct of that name, or a function of
// that name that returns a pointer (a screen built by a function).
bool declares(const QString &text, const QString &name, bool function)
{
    const QString id = QRegularExpression::escape(name);
    const QRegularExpression re(
        function ? QStringLiteral(R"(\*\s*%1\s*\()").arg(id)
                 : QStringLiteral(R"(\b(?:class|struct)\s+(?:\w+\s+)?%1\s*(?:final\s*)?[:{])").arg(id));
    return re.match(text).hasMatch();
}

QString sourceDir()
{
    return QStringLiteral(VORNA_SOURCE_DIR);
}

Index readIndex()
{
    QFile file(QDir(sourceDir()).filePath(QStringLiteral("docs/screens.md")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parseIndex(QString::fromUtf8(file.readAll()));
}

// The rows whose file does not declare what they name.
QStringList undeclared(const QList<Row> &rows)
{
    QStringList wrong;
    const QDir root(sourceDir());
    for (const Row &r : rows) {
        QFile file(root.filePath(r.file));
        if (!r.file.startsWith(QLatin1String("src/")) || !file.open(QIODevice::ReadOnly)) {
            wrong << QStringLiteral("line %1: %2: no file %3").arg(r.line).arg(r.name, r.file);
            continue;
        }
        const QString text = QString::fromUtf8(file.readAll());
        const QString area = r.builtBy.section(QStringLiteral("::"), 0, 0);
        const QString bare = r.builtBy.section(QStringLiteral("::"), -1);
        // The file lies in the folder of the row's namespace (one namespace per area folder).
        if (r.file.section(u'/', 1, 1) != area)
            wrong << QStringLiteral("line %1: %2: %3 is not in src/%4/").arg(r.line).arg(r.name, r.file, area);
        else if (!declares(text, bare, r.function))
            wrong << QStringLiteral("line %1: %2: %3 does not declare %4%5")
                         .arg(r.line)
                         .arg(r.name, r.file, r.builtBy, r.function ? QStringLiteral("()") : QString());
    }
    return wrong;
}

} // namespace

class tst_ScreenIndex : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::AppFixture> f;
    Index index;

private Q_SLOTS:
    void initTestCase()
    {
        f = std::make_unique<testsupport::AppFixture>();
        app::registerRoutes();
        index = readIndex();
        QVERIFY2(index.screens.size() > 50, "docs/screens.md holds no screen table");
        QVERIFY2(!index.routes.isEmpty(), "docs/screens.md holds no route table");
    }
    void cleanupTestCase() { f.reset(); }

    // The reader and the declaration check themselves, on rows and headers made up here.
    void readerTellsRowsApart()
    {
        const Index read =
            parseIndex(QStringLiteral("| Name | Built by | File | What it is |\n"
                                      "|---|---|---|---|\n"
                                      "| `A` | `x::A` | [src/x/A.h](../src/x/A.h) | a screen |\n"
                                      "| `B` | `x::makeB()` | [src/x/Bs.h](../src/x/Bs.h) | a function |\n"
                                      "| `C` | x::C | [src/x/C.h](../src/x/C.h) | no backticks |\n"
                                      "| `D` | `x::D` | [src/x/D.h](../src/x/E.h) | a link elsewhere |\n"
                                      "## Named routes\n"
                                      "| `/r` | `x::R` | [src/x/R.h](../src/x/R.h) | a route |\n"));
        QCOMPARE(read.screens.size(), 3);
        QCOMPARE(read.screens[0].builtBy, QStringLiteral("x::A"));
        QVERIFY(!read.screens[0].function);
        QCOMPARE(read.screens[1].builtBy, QStringLiteral("x::makeB"));
        QVERIFY(read.screens[1].function);
        QCOMPARE(read.screens[1].file, QStringLiteral("src/x/Bs.h"));
        QCOMPARE(read.malformed.size(), 2);
        QVERIFY(read.malformed[0].startsWith(QLatin1String("line 5:")));
        QVERIFY(read.malformed[1].startsWith(QLatin1String("line 6:")));
        QCOMPARE(read.routes.size(), 1);
        QCOMPARE(read.routes[0].name, QStringLiteral("/r"));

        const QString header = QStringLiteral("class Other;\n"
                                              "class VORNA_EXPORT Shown final : public QWidget\n{\n};\n"
                                              "struct Plain {\n};\n"
                                              "QWidget *makeB(QWidget *parent);\n"
                                              "void Called();\n");
        QVERIFY(declares(header, QStringLiteral("Shown"), false));
        QVERIFY(declares(header, QStringLiteral("Plain"), false));
        QVERIFY(!declares(header, QStringLiteral("Other"), false)); // only named ahead
        QVERIFY(!declares(header, QStringLiteral("Show"), false));
        QVERIFY(declares(header, QStringLiteral("makeB"), true));
        QVERIFY(!declares(header, QStringLiteral("Called"), true)); // returns no screen
        QVERIFY(!declares(header, QStringLiteral("Shown"), true));
    }

    void everyRowIsWellFormed()
    {
        QVERIFY2(index.malformed.isEmpty(),
                 qPrintable(QStringLiteral("docs/screens.md: rows not read:\n") + index.malformed.join(u'\n')));
    }

    // Every registered name has one row, and every row names a registered name.
    void everyRegisteredNameHasItsRow()
    {
        QStringList indexed;
        QStringList twice;
        for (const Row &r : std::as_const(index.screens)) {
            if (indexed.contains(r.name))
                twice << r.name;
            indexed << r.name;
        }
        const QStringList registered = core::ScreenRegistry::names();
        QVERIFY(registered.size() > 50);
        QStringList missing;
        for (const QString &name : registered) {
            if (!indexed.contains(name))
                missing << name;
        }
        QStringList unknown;
        for (const QString &name : std::as_const(indexed)) {
            if (!registered.contains(name))
                unknown << name;
        }
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("registered, but not in docs/screens.md: ") + missing.join(u' ')));
        QVERIFY2(unknown.isEmpty(),
                 qPrintable(QStringLiteral("in docs/screens.md, but not registered: ") + unknown.join(u' ')));
        QVERIFY2(twice.isEmpty(), qPrintable(QStringLiteral("twice in docs/screens.md: ") + twice.join(u' ')));
    }

    // Each row's file declares the class or function the row names.
    void everyRowPointsAtItsDeclaration()
    {
        const QStringList wrong = undeclared(index.screens) + undeclared(index.routes);
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("docs/screens.md:\n") + wrong.join(u'\n')));
    }

    // What a name builds is of the row's class (a row built by a function names no class).
    void everyNameBuildsItsClass()
    {
        QStringList wrong;
        auto check = [&](const Row &r, QWidget *screen) {
            const QByteArray cls = r.builtBy.toLatin1();
            if (!screen)
                wrong << QStringLiteral("%1: builds nothing").arg(r.name);
            else if (!r.function && !screen->inherits(cls.constData()))
                wrong << QStringLiteral("line %1: %2 builds %3, not %4")
                             .arg(r.line)
                             .arg(r.name, QLatin1String(screen->metaObject()->className()), r.builtBy);
            delete screen;
        };
        for (const Row &r : std::as_const(index.screens))
            check(r, core::ScreenRegistry::build(r.name, r.name));
        for (const Row &r : std::as_const(index.routes))
            check(r, core::Navigator::buildRoute(r.name));
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("docs/screens.md:\n") + wrong.join(u'\n')));
    }
};

QTEST_MAIN(tst_ScreenIndex)
#include "tst_ScreenIndex.moc"
