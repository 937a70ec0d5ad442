// Every dialog, alert and confirmation the sources open has a picture in the gallery, so that the
// layout and kit checks, which walk the gallery, see it. The dialogs come from the sources
// themselves: what each call of `pushPopup` and `core::ui::showSafeDialog` opens (the class it builds,
// or the class built into the variable it hands over), the title of every `core::ui::ChoiceAlert` and
// every confirmation kind named. A dialog is named in the gallery by a shot whose name starts with
// its class ("AddUnitsDialog", "AddUnitsDialog khataType"); an alert by "ChoiceAlert <title>"; a
// confirmation kind by "ConfirmationDialog <kind>".

#include "Gallery.h"

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QtTest>

namespace {

// Where each dialog is opened, for the failure message.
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
            qsizetype end = i + 1;
            while (end < text.size() && text.at(end) != u'"')
                end += text.at(end) == u'\\' ? 2 : 1;
            current += text.mid(i, end - i + 1);
            i = end;
            continue;
        }
        if (c == u'(' || c == u'{' || c == u'[') {
            ++depth;
        } else if (c == u')' || c == u'}' || c == u']') {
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

QString lineOf(const QString &path, const QString &text, qsizetype at)
{
    return path + u':' + QString::number(text.left(at).count(u'\n') + 1);
}

// The names a dialog is known by in `rhs`, the expression that builds it: each `new ns::X(...)`,
// a name built by the registry, a helper `ns::X(...)` that builds one; a dialog made of a plain
// widget is known by its object name. `body` is where the expression stands, for the object
// names given there.
QStringList namesBuilt(const QString &text, const QString &body, const QString &variable, const QString &rhs)
{
    static const QRegularExpression created(QStringLiteral(R"(\bnew\s+(?:\w+::)*(\w+))"));
    // By its registered name, or by its contract, whose name is the registered one.
    static const QRegularExpression registry(
        QStringLiteral(R"re(ScreenRegistry::build\(\s*(?:screens::(\w+)\b|(?:QStringLiteral\()?"(\w+)"))re"));
    static const QRegularExpression helper(QStringLiteral(R"(^(?:\w+::)*(\w+)\s*\()"));
    QStringList found;
    auto it = created.globalMatch(rhs);
    while (it.hasNext())
        found << it.next().captured(1);
    if (const auto m = registry.match(rhs); m.hasMatch())
        return {m.captured(1).isEmpty() ? m.captured(2) : m.captured(1)};
    if (const auto m = helper.match(rhs); found.isEmpty() && m.hasMatch()) {
        const QString name = m.captured(1);
        if (name.at(0).isUpper())
            return {name};
        // A helper of the file that builds a plain widget: the object name it gives it.
        const QRegularExpression definition(QStringLiteral(R"(\b%1\s*\([^;{]*\)\s*\{)").arg(name));
        const auto d = definition.match(text);
        if (!d.hasMatch())
            return {};
        static const QRegularExpression named(QStringLiteral(R"re(setObjectName\(QStringLiteral\("(\w+)"\)\))re"));
        const auto n = named.match(text, d.capturedEnd());
        return n.hasMatch() ? QStringList{n.captured(1)} : QStringList{};
    }
    // A plain widget: the object name the function gives it.
    for (QString &name : found) {
        if (name.size() > 1 && name.at(0) == u'Q' && name.at(1).isUpper()) {
            const QRegularExpression named(
                QStringLiteral(R"re(\b%1->setObjectName\(QStringLiteral\("(\w+)"\)\))re").arg(variable));
            const auto n = named.match(body);
            name = n.hasMatch() ? n.captured(1) : QString();
        }
    }
    found.removeAll(QString());
    return found;
}

// The names of the dialogs that `expression`, handed to a route at `at`, builds: the expression
// itself, or the variable that its function (or, for a member, the file) fills or takes as a
// parameter of a dialog's type. Empty when it cannot be told.
QStringList builtClasses(const QString &text, qsizetype at, const QString &expression)
{
    static const QRegularExpression word(QStringLiteral(R"(^(\w+)$)"));
    const qsizetype start = std::max<qsizetype>(0, text.lastIndexOf(QStringLiteral("\n}"), at));
    const QString body = text.mid(start, at - start);
    const auto w = word.match(expression);
    if (!w.hasMatch())
        return namesBuilt(text, body, QString(), expression);
    const QString variable = w.captured(1);
    const QRegularExpression assigned(QStringLiteral(R"(\b%1\s*=\s*([^;]*);)").arg(variable));
    const QRegularExpression parameter(QStringLiteral(R"(\b(?:\w+::)*([A-Z]\w+)\s*\*\s*%1\s*[,)])").arg(variable));
    QStringList found;
    for (const QString &where : {body, variable.startsWith(QLatin1String("m_")) ? text : QString()}) {
        auto it = assigned.globalMatch(where);
        while (it.hasNext())
            found << namesBuilt(text, where, variable, it.next().captured(1).trimmed());
        if (const auto p = parameter.match(where); found.isEmpty() && p.hasMatch())
            found << p.captured(1);
        if (!found.isEmpty())
            break;
    }
    found.removeDuplicates();
    return found;
}

// The dialogs of one source file: opened routes by class, alerts by title (or by the name of what
// gives the title), confirmations by kind.
void scanFile(const QString &path, const QString &text, Sources &dialogs, QStringList &unread)
{
    static const QRegularExpression opens(QStringLiteral(R"((?:\bpushPopup|\bshowSafeDialog)\s*\()"));
    auto it = opens.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        // The definition of showSafeDialog itself and the navigator's own plumbing, not a call.
        if (text.mid(m.capturedEnd(), 20).startsWith(QLatin1String("QWidget *context")) ||
            path.startsWith(QLatin1String("src/core/nav/Navigator")))
            continue;
        const QStringList args = callArguments(text, m.capturedEnd() - 1);
        const bool popup = m.captured(0).startsWith(QLatin1String("pushPopup"));
        const QString content = args.value(popup ? 0 : 1);
        const QString where = lineOf(path, text, m.capturedStart());
        // The kit's own dialogs hand themselves (or what their callers built) on: their shots are
        // checked where they are built.
        if (content == u"this" || content == u"content" ||
            (content == u"dialog" && path.startsWith(QLatin1String("src/core/"))))
            continue;
        const QStringList names = builtClasses(text, m.capturedStart(), content);
        if (names.isEmpty())
            unread << where + QStringLiteral(" (") + content + u')';
        for (const QString &name : names)
            dialogs[name] << where;
    }
    static const QRegularExpression alerts(QStringLiteral(R"(ChoiceAlert::(?:open|inform)\s*\()"));
    // The alert's own file builds what its callers name.
    auto a = alerts.globalMatch(path == u"src/core/ui/dialogs/ChoiceAlert.cpp" ? QString() : text);
    while (a.hasNext()) {
        const auto m = a.next();
        const QString title = callArguments(text, m.capturedEnd() - 1).value(1);
        static const QRegularExpression literal(QStringLiteral("\"([^\"]*)\""));
        const auto t = literal.match(title);
        // A title from data or a helper is named by the expression's last name.
        static const QRegularExpression last(QStringLiteral(R"((\w+)\W*$)"));
        const QString name = t.hasMatch() ? t.captured(1) : last.match(title).captured(1);
        if (name.isEmpty())
            unread << lineOf(path, text, m.capturedStart()) + QStringLiteral(" (") + title + u')';
        else
            dialogs[QStringLiteral("ChoiceAlert ") + name] << lineOf(path, text, m.capturedStart());
    }
    static const QRegularExpression kinds(QStringLiteral(R"(ConfirmationKind::(\w+))"));
    auto k = kinds.globalMatch(text);
    while (k.hasNext()) {
        const auto m = k.next();
        dialogs[QStringLiteral("ConfirmationDialog ") + m.captured(1)] << lineOf(path, text, m.capturedStart());
    }
}

// Dialogs that a shot of another name shows.
const QMap<QString, QString> kShownBy = {
    {QStringLiteral("serialDialog"), QStringLiteral("MultipleCostingActivity serial number")},
    {QStringLiteral("AddMasterDialog"), QStringLiteral("AddColourDialog")},
    {QStringLiteral("CreateEntryDialog"), QStringLiteral("CreateLotNumberDialog")},
};

// Dialogs without a shot yet, each with its reason; any other fails.
const QMap<QString, QString> kWithoutShot = {
    {QStringLiteral("ChoiceAlert Invalid Date"),
     QStringLiteral("reached only through the relieving date picker of a labour form")},
    {QStringLiteral("ChoiceAlert Invalid Selection"),
     QStringLiteral("reached only through a day after today, which the pickers do not offer")},
    {QStringLiteral("ChoiceAlert Sold Items Notice"),
     QStringLiteral("does not come up over the gallery's edit form, whose sample day has a sold row")},
    {QStringLiteral("chipProgress"), QStringLiteral("shows only while a tag's save is out")},
    {QStringLiteral("duplicatesDialog"), QStringLiteral("needs a machine save answered with names the unit has")},
};

bool hasShot(const QString &dialog)
{
    const QList<gallery::Shot> &shots = gallery::shots();
    // A confirmation built by its kind's helper (core::ui::DeleteLabourDialog) is the shot of that kind.
    return std::any_of(shots.begin(), shots.end(), [&](const gallery::Shot &s) {
        return s.name == dialog || s.name.startsWith(dialog + u' ') || s.name == kShownBy.value(dialog) ||
            s.name == QStringLiteral("ConfirmationDialog ") + dialog;
    });
}

} // namespace

class tst_DialogShots : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The scanner itself: a built class, a variable filled before, a registry name, an alert's
    // title and a confirmation kind are each found.
    void scannerFindsEveryForm()
    {
        const QString text = QStringLiteral(
            "void A::a() { core::ui::showSafeDialog(this, new ns::FirstDialog(x, y), false); }\n"
            "void A::b() { auto *d = new SecondDialog(this);\n d->setX(1);\n nav->pushPopup(d, options); }\n"
            "void A::c() { nav->pushPopup(core::ScreenRegistry::build(QStringLiteral(\"ThirdDialog\"), t), o); }\n"
            "void A::d() { core::ui::ChoiceAlert::open(this, QStringLiteral(\"Wait\"), {\"OK\"}, 0, f); }\n"
            "void A::g() { core::ui::ChoiceAlert::inform(this, m_totals.changeMessage(), t); }\n"
            "void A::h()\n{\n    auto *d = ns::KindDialog(this);\n    if (x)\n        d = new OtherDialog;\n    "
            "core::ui::showSafeDialog(this, d, true);\n}\n"
            "void A::e() { core::ui::ConfirmationDialog(core::ConfirmationKind::DeleteThing, f, this, g); }\n"
            "void A::f() { core::ui::showSafeDialog(this, m_unknown, true); }\n");
        Sources dialogs;
        QStringList unread;
        scanFile(QStringLiteral("src/x.cpp"), text, dialogs, unread);
        QCOMPARE(dialogs.keys(),
                 (QStringList{QStringLiteral("ChoiceAlert Wait"), QStringLiteral("ChoiceAlert changeMessage"),
                              QStringLiteral("ConfirmationDialog DeleteThing"), QStringLiteral("FirstDialog"),
                              QStringLiteral("KindDialog"), QStringLiteral("OtherDialog"),
                              QStringLiteral("SecondDialog"), QStringLiteral("ThirdDialog")}));
        QCOMPARE(unread, (QStringList{QStringLiteral("src/x.cpp:16 (m_unknown)")}));
    }

    void everyDialogHasAShot()
    {
        const QString root = QStringLiteral(QT_TESTCASE_SOURCEDIR "/..");
        Sources dialogs;
        QStringList unread;
        QDirIterator it(root + QStringLiteral("/src"), {QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        int files = 0;
        while (it.hasNext()) {
            QFile file(it.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            ++files;
            scanFile(QDir(root).relativeFilePath(file.fileName()), QString::fromUtf8(file.readAll()), dialogs, unread);
        }
        QVERIFY(files > 100);
        QVERIFY2(dialogs.size() > 40, "the scan finds the dialogs");
        QVERIFY2(unread.isEmpty(), qPrintable(QStringLiteral("dialogs the scan cannot name:\n") + unread.join(u'\n')));
        QStringList missing;
        for (auto d = dialogs.cbegin(); d != dialogs.cend(); ++d) {
            if (!hasShot(d.key()) && !kWithoutShot.contains(d.key()))
                missing << d.key() + QStringLiteral(" (") + d.value().join(QStringLiteral(", ")) + u')';
        }
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("%1 dialogs without a shot:\n").arg(missing.size()) + missing.join(u'\n')));
    }
};

QTEST_MAIN(tst_DialogShots)
#include "tst_DialogShots.moc"
