// Every screen the client opens by name builds a real screen once the routes are registered,
// never the placeholder page. The names come from the client itself: the shell's menu and quick
// action tables, the formula listing kinds, the labour reports list, and every call of
// core::ScreenRegistry::build in the sources (with the names handed to the helpers that pass a
// name on to it), given as a literal or as a screen contract (core::Screen) by its handle.

#include "app/Routes.h"
#include "core/nav/Navigator.h"
#include "core/nav/ScreenRegistry.h"
#include "core/ui/pages/PlaceholderPage.h"
#include "expenses/ExpenseModels.h"
#include "filters/FilterModels.h"
#include "formula/FormulaListing.h"
#include "labour/LabourReportsListActivity.h"
#include "reports/ReportModels.h"
#include "shell/ShellTables.h"
#include "support/AppFixture.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

// Where a name was found, for the failure message.
using Sources = QMap<QString, QStringList>;

// The arguments of the call whose '(' is at `open`, split at the commas outside brackets and
// string literals.
QStringList callArguments(const QString &text, qsizetype open)
{
    QStringList args;
    QString current;
    int depth = 0;
    for (qsizetype i = open + 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'"') {
            const qsizetype end = text.indexOf(u'"', i + 1);
            if (end < 0)
                break;
            current += text.mid(i, end - i + 1);
            i = end;
            continue;
        }
        if (c == u'(' || c == u'{' || c == u'[' || c == u'<')
            ++depth;
        else if (c == u')' || c == u'}' || c == u']' || c == u'>') {
            if (c == u'>' && i > 0 && text.at(i - 1) == u'-') { // "->" in a lambda's return type
                current += c;
                continue;
            }
            if (depth == 0) {
                args << current.trimmed();
                return args;
            }
            --depth;
        } else if (c == u',' && depth == 0) {
            args << current.trimmed();
            current.clear();
            continue;
        }
        current += c;
    }
    return args;
}

// The screen contracts' handles (`core::Screen<Args> Handle{"Name"}`) by their identifier.
QHash<QString, QString> &handles()
{
    static QHash<QString, QString> byIdentifier;
    return byIdentifier;
}

void readHandles(const QString &text)
{
    static const QRegularExpression re(QStringLiteral(R"re(core::Screen<[^>]*>\s+(\w+)\s*\{\s*"(\w+)")re"));
    auto it = re.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        handles().insert(m.captured(1), m.captured(2));
    }
}

// The screen name a literal argument spells ("X", QStringLiteral("X"), QLatin1String("X")), or
// the name of the contract it names (screens::X).
QString literalName(const QString &argument)
{
    static const QRegularExpression re(QStringLiteral(R"re(^(?:\w+(?:::\w+)*\s*\()?\s*"([\w/]+)"\s*\)?$)re"));
    if (const auto m = re.match(argument); m.hasMatch())
        return m.captured(1);
    static const QRegularExpression handle(QStringLiteral(R"(^(?:\w+::)*(\w+)$)"));
    const auto m = handle.match(argument);
    return m.hasMatch() ? handles().value(m.captured(1)) : QString();
}

// The last identifier of an expression: `QString::fromLatin1(className)` -> className.
QString lastIdentifier(const QString &expression)
{
    static const QRegularExpression re(QStringLiteral(R"((\w+)\W*$)"));
    const auto m = re.match(expression);
    return m.hasMatch() ? m.captured(1) : QString();
}

struct Function
{
    QString name;
    QStringList parameters;
};

// The function whose body holds `pos`: the last definition head before it.
Function enclosingFunction(const QString &text, qsizetype pos)
{
    static const QRegularExpression head(
        QStringLiteral(R"(\b(\w+)\s*(\((?:[^(){};]|\([^(){};]*\))*\))\s*(?:const\s*)?(?:override\s*)?\{)"));
    static const QSet<QString> keywords{QStringLiteral("if"), QStringLiteral("for"), QStringLiteral("while"),
                                        QStringLiteral("switch"), QStringLiteral("catch")};
    Function found;
    auto it = head.globalMatch(text.left(pos));
    while (it.hasNext()) {
        const auto m = it.next();
        if (keywords.contains(m.captured(1)))
            continue;
        found.name = m.captured(1);
        const QString params = m.captured(2);
        found.parameters = callArguments(params, 0);
    }
    return found;
}

// The names a source file hands to ScreenRegistry::build (or, with `call`, to another function
// that opens a screen by name). A call whose name is neither a literal nor a parameter of its
// function reads it from a table; those files are listed in `tableDriven`, and the test reads
// their tables itself.
void scanFile(const QString &path, const QString &text, Sources &names, QStringList &unread,
              const QRegularExpression &buildCall = QRegularExpression(QStringLiteral(R"(ScreenRegistry::build\s*\()")),
              qsizetype nameIndex = 0)
{
    auto it = buildCall.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        const QStringList args = callArguments(text, m.capturedEnd() - 1);
        const QString first = args.value(nameIndex);
        const int line = int(text.left(m.capturedStart()).count(u'\n')) + 1;
        const QString where = path + u':' + QString::number(line);
        if (const QString name = literalName(first); !name.isEmpty()) {
            names[name] << where;
            continue;
        }
        // A helper that passes its parameter on: the names are the ones its callers give it.
        const QString id = lastIdentifier(first);
        const Function f = enclosingFunction(text, m.capturedStart());
        qsizetype index = -1;
        for (qsizetype i = 0; i < f.parameters.size(); ++i) {
            if (lastIdentifier(f.parameters[i]) == id)
                index = i;
        }
        if (index < 0) {
            unread << where + QStringLiteral(" (") + first + u')';
            continue;
        }
        const QRegularExpression call(QStringLiteral(R"((?<![\w:])%1\s*\()").arg(f.name));
        auto calls = call.globalMatch(text);
        int given = 0;
        while (calls.hasNext()) {
            const auto c = calls.next();
            const QString name = literalName(callArguments(text, c.capturedEnd() - 1).value(index));
            if (name.isEmpty())
                continue;
            names[name] << path + u':' + QString::number(text.left(c.capturedStart()).count(u'\n') + 1);
            ++given;
        }
        if (given == 0)
            unread << where + QStringLiteral(" (") + first + QStringLiteral(", no caller names it)");
    }
}

// Files whose calls take the name from a table that this test reads below.
bool tableDriven(const QString &path)
{
    return path == QLatin1String("src/shell/ShellTables.cpp") ||
        path == QLatin1String("src/formula/FormulaListing.cpp") ||
        path == QLatin1String("src/labour/LabourReportsListActivity.cpp");
}

} // namespace

class tst_Routes : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::AppFixture> f;

private Q_SLOTS:
    void initTestCase()
    {
        f = std::make_unique<testsupport::AppFixture>();
        app::registerRoutes();
    }
    void cleanupTestCase() { f.reset(); }

    // The scanner itself: a literal, a helper's parameter and a table read are told apart.
    void scannerFindsEveryForm()
    {
        const QString text = QStringLiteral(
            "void A::a() { nav->push(core::ScreenRegistry::build(QStringLiteral(\"Lit\"), QStringLiteral(\"T\"), "
            "{x})); }\n"
            "void A::open(int row, const char *className, std::function<void(const QVariantMap &)> f)\n"
            "{ auto *p = core::ScreenRegistry::build(QString::fromLatin1(className), \"t\"); }\n"
            "void A::b() { if (x) { open(1, \"Passed\", [this](const QVariantMap &) {}); } }\n"
            "void A::c() { const QString s = QLatin1String(m_row.screen); ScreenRegistry::build(s, t); }\n"
            "inline constexpr core::Screen<XArgs> Handle{\n    \"ByHandle\"};\n"
            "void A::d() { nav->push(core::ScreenRegistry::build(screens::Handle, QStringLiteral(\"T\"), XArgs{})); "
            "}\n");
        Sources names;
        QStringList unread;
        readHandles(text);
        scanFile(QStringLiteral("x.cpp"), text, names, unread);
        QCOMPARE(names.keys(),
                 (QStringList{QStringLiteral("ByHandle"), QStringLiteral("Lit"), QStringLiteral("Passed")}));
        QCOMPARE(unread.size(), 1);
        QVERIFY(unread.first().startsWith(QLatin1String("x.cpp:5 (s)")));
    }

    // A screen is built only with the argument struct its factory takes, or with none (its
    // defaults); any other arguments build the placeholder page and a warning.
    void argumentTypeIsChecked_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("given");
        QTest::addColumn<bool>("real");
        enum { None, Filter, Report, Strings };
        QTest::newRow("its own struct") << "FilterActivity" << int(Filter) << true;
        QTest::newRow("no arguments: the defaults") << "FilterActivity" << int(None) << true;
        QTest::newRow("another screen's struct") << "FilterActivity" << int(Report) << false;
        QTest::newRow("positional strings") << "EditExpenseActivity" << int(Strings) << false;
        QTest::newRow("a struct for a screen that takes none") << "RolesMainActivity" << int(Filter) << false;
        QTest::newRow("none for a screen that takes none") << "RolesMainActivity" << int(None) << true;
    }
    void argumentTypeIsChecked()
    {
        QFETCH(QString, name);
        QFETCH(int, given);
        QFETCH(bool, real);
        if (!real)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^%1 takes .*placeholder").arg(name)));
        std::unique_ptr<QWidget> screen;
        switch (given) {
        case 0:
            screen.reset(core::ScreenRegistry::build(name, name));
            break;
        case 1:
            screen.reset(core::ScreenRegistry::build(name, name, filters::FilterArgs{QStringLiteral("7")}));
            break;
        case 2:
            screen.reset(core::ScreenRegistry::build(name, name,
                                                     reports::GenerateReportArgs{.kind = reports::ReportKind::Beam}));
            break;
        default:
            screen.reset(
                core::ScreenRegistry::build(name, name, QStringList{"77", "Tea", "d", "1", "2024-03-20", "0"}));
        }
        QVERIFY(screen);
        QCOMPARE(!qobject_cast<core::ui::PlaceholderPage *>(screen.get()), real);
    }

    void everyNameBuildsARealScreen()
    {
        Sources names;
        QStringList unread;
        // Paths are taken relative to the source tree, so the folders above it (one of them may
        // itself be called "src") play no part.
        const QDir sourceDir(QStringLiteral(VORNA_SOURCE_DIR));
        QDirIterator files(sourceDir.filePath(QStringLiteral("src")), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                           QDir::Files, QDirIterator::Subdirectories);
        // The named routes of the navigator.
        static const QRegularExpression routeCall(
            QStringLiteral(R"(Navigator::buildRoute\s*\(|(?:->|\.)(?:pushNamed|replaceNamed)\s*\()"));
        Sources routes;
        int scanned = 0;
        QDirIterator contracts(sourceDir.filePath(QStringLiteral("src")), {QStringLiteral("*.h")}, QDir::Files,
                               QDirIterator::Subdirectories);
        while (contracts.hasNext()) {
            QFile file(contracts.next());
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            readHandles(QString::fromUtf8(file.readAll()));
        }
        QVERIFY(handles().size() > 50);
        while (files.hasNext()) {
            const QString path = files.next();
            const QString relative = sourceDir.relativeFilePath(path);
            if (relative.startsWith(QLatin1String("src/core/nav/ScreenRegistry.")) ||
                relative.startsWith(QLatin1String("src/core/nav/OpenPicker.")))
                continue;
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            QStringList unreadHere;
            const QString text = QString::fromUtf8(file.readAll());
            scanFile(relative, text, names, unreadHere);
            // The pickers opened by name: core::openPicker(opener, name, ...).
            static const QRegularExpression pickerCall(QStringLiteral(R"(core::openPicker\s*\()"));
            scanFile(relative, text, names, unreadHere, pickerCall, 1);
            if (!relative.startsWith(QLatin1String("src/core/nav/Navigator.")))
                scanFile(relative, text, routes, unreadHere, routeCall);
            if (!tableDriven(relative))
                unread << unreadHere;
            ++scanned;
        }
        QVERIFY(scanned > 100);
        QVERIFY2(
            unread.isEmpty(),
            qPrintable(QStringLiteral("a screen name from a table this test does not read:\n") + unread.join(u'\n')));

        // The shell's tables: their targets are built by shell::buildScreen.
        Sources shellNames;
        for (const shell::MenuEntry &e : shell::menuEntries()) {
            if (e.action == shell::MenuAction::Open)
                shellNames[e.target.className] << QStringLiteral("menu entry ") + e.id;
        }
        for (const shell::QuickTile &t : shell::quickTiles()) {
            shellNames[t.target.className] << QStringLiteral("quick tile ") + t.id;
            if (!t.warpingUnitTarget.className.isEmpty())
                shellNames[t.warpingUnitTarget.className]
                    << QStringLiteral("quick tile ") + t.id + QStringLiteral(" of a warping unit");
        }
        // The formula listings: the listing itself, its add button and, but for the general
        // machine's (built with the listing's rows), its card's edit screen.
        using K = formula::FormulaKind;
        for (const K kind : {K::General, K::Multiple, K::Warping, K::UnitWarping, K::Rapier}) {
            const formula::FormulaListingKind &k = formula::FormulaListingKind::of(kind);
            const QString where = QStringLiteral("formula listing kind ") + QString::number(int(kind));
            names[QLatin1String(k.screen)] << where;
            names[QLatin1String(k.createScreen)] << where + QStringLiteral(" (add)");
            if (kind != K::General)
                names[QLatin1String(k.editScreen)] << where + QStringLiteral(" (card)");
        }
        for (const QString &screen : labour::LabourReportsListActivity::screens())
            names[screen] << QStringLiteral("labour reports list");
        QVERIFY(names.size() + shellNames.size() > 50);
        QVERIFY(routes.contains(QStringLiteral("/dashboard")));

        QStringList placeholders;
        auto check = [&](const QString &name, const QStringList &from, QWidget *screen) {
            if (!screen || qobject_cast<core::ui::PlaceholderPage *>(screen))
                placeholders << name + QStringLiteral(" (") + from.join(QStringLiteral(", ")) + u')';
            delete screen;
        };
        for (auto it = names.cbegin(); it != names.cend(); ++it)
            check(it.key(), it.value(), core::ScreenRegistry::build(it.key(), it.key()));
        for (auto it = shellNames.cbegin(); it != shellNames.cend(); ++it)
            check(it.key(), it.value(), shell::buildScreen({it.key(), it.key(), {}}));
        for (auto it = routes.cbegin(); it != routes.cend(); ++it)
            check(it.key(), it.value(), core::Navigator::buildRoute(it.key()));
        QVERIFY2(placeholders.isEmpty(),
                 qPrintable(QStringLiteral("opens the placeholder page:\n") + placeholders.join(u'\n')));
    }
};

QTEST_MAIN(tst_Routes)
#include "tst_Routes.moc"
