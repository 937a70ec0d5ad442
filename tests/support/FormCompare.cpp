/*
 * Compares two builders of one form by running them and describing the first mismatch as text.
 * formDifference checks the forms first and calls printsOf for the console lines only when these
 * agree.
 */
#include "support/FormCompare.h"

#include "support/ConsoleLines.h"

namespace testsupport {

// All values differ so that a builder reading the wrong session field produces a different form.
core::Session distinctSession()
{
    return {QStringLiteral("dt1"),  QStringLiteral("dev2"), QStringLiteral("usr3"), QStringLiteral("tok4"),
            QStringLiteral("ver5"), QStringLiteral("co6"),  QStringLiteral("un7")};
}

namespace {
QString describe(const core::FormMap &f)
{
    if (!f.ok())
        return QStringLiteral("refused \"%1\"").arg(f.refusal());
    QStringList parts;
    for (const auto &[key, value] : f.fields())
        parts << key + u'=' + value;
    return u'{' + parts.join(u',') + u'}';
}
} // namespace

QStringList printsOf(const std::function<core::FormMap()> &build)
{
    // The category is off in release builds; the prints are compared in every build.
    const ConsoleLines printed;
    build();
    return printed.lines();
}

QString formDifference(const std::function<core::FormMap()> &expected, const std::function<core::FormMap()> &actual)
{
    const core::FormMap e = expected();
    const core::FormMap a = actual();
    if (e.ok() != a.ok() || e.refusal() != a.refusal() || e.fields() != a.fields())
        return QStringLiteral("expected %1, got %2").arg(describe(e), describe(a));
    // Each builder runs a second time here, so it must give the same result on repeated calls.
    const QStringList ep = printsOf(expected);
    const QStringList ap = printsOf(actual);
    if (ep != ap)
        return QStringLiteral("printed %1, expected %2").arg(ap.join(u'|'), ep.join(u'|'));
    return QString();
}

} // namespace testsupport
