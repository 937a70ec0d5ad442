#pragma once

#include "core/app/MainWindow.h"
#include "core/app/MyApp.h"
#include "core/ui/fields/ElidedLabel.h"
#include "core/ui/pages/PlaceholderPage.h"
#include "formula/FormulaListing.h"
#include "support/AppFixture.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QVBoxLayout>
#include <QTest>
#include <functional>

// Replies of the formula listings as the service writes them, for the listing tests.
namespace testsupport::listing {

inline QJsonObject permission(const QString &add, const QString &edit, const QString &del, const QString &view)
{
    return {{"role_id", "1"},          {"module_id", "3"},         {"add_permission", add},
            {"edit_permission", edit}, {"delete_permission", del}, {"view_permission", view}};
}

// A list reply of rows `from` to `from + count - 1`, each made by `row`.
inline QJsonObject page(const std::function<QJsonObject(int)> &row, int from, int count,
                        const QJsonArray &perms = {permission("0", "0", "0", "0")})
{
    QJsonArray rows;
    for (int i = from; i < from + count; ++i)
        rows.append(row(i));
    return {{"status", 1}, {"message", "No formula found"}, {"arrData", rows}, {"arrPermissions", perms}};
}

// Pushes `listing` over a home page in a window of 900 x 500 once `option` is answered with
// `first`; the listing once its first reply is shown, nullptr when it did not come.
inline formula::FormulaListing *openListing(AppFixture &f, const char *option, const QJsonObject &first,
                                            formula::FormulaListing *listing)
{
    f.fake().reply("users", option, first);
    f.open(new core::ui::PlaceholderPage("Home"));
    f.app().window()->resize(900, 500);
    f.nav()->push(listing);
    if (!f.fake().waitForRequest(option))
        return nullptr;
    auto *l = qobject_cast<formula::FormulaListing *>(f.top());
    if (!l || !QTest::qWaitFor([l] { return l->listView()->received(); }))
        return nullptr;
    return l;
}

// The whole text of the card text `name` under `root` (its label, then its value, under it where
// it stands under the label); "<none>" when there is no such text.
inline QString cardText(const QWidget *root, const QString &name)
{
    const auto *cell = root->findChild<QWidget *>(name);
    if (!cell)
        return QStringLiteral("<none>");
    QStringList parts;
    for (const QLabel *l : cell->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        const auto *elided = dynamic_cast<const core::ui::ElidedLabel *>(l);
        parts << (elided ? elided->fullText() : l->text());
    }
    return parts.join(qobject_cast<QVBoxLayout *>(cell->layout()) ? QStringLiteral("\n") : QString());
}

// The texts of card `index` line by line: the texts that stand side by side, left to right.
// Empty when a text overlaps the line above it or a line's texts overlap.
inline QList<QStringList> cardLines(const QWidget *root, int index)
{
    QList<QStringList> lines;
    QRect last;          // the text before
    int lineBottom = -1; // of the line above
    int bottom = -1;     // of the line so far
    for (int n = 0;; ++n) {
        const QString name = QStringLiteral("line_%1_%2").arg(index).arg(n);
        const auto *cell = root->findChild<QWidget *>(name);
        if (!cell)
            return lines;
        const QRect r(cell->mapTo(cell->window(), QPoint(0, 0)), cell->size());
        if (n > 0 && r.top() == last.top()) {
            if (r.left() <= last.right())
                return {};
            lines.last() << cardText(root, name);
        } else {
            lineBottom = bottom;
            if (r.top() <= lineBottom)
                return {};
            lines << QStringList{cardText(root, name)};
        }
        bottom = std::max(bottom, r.bottom());
        last = r;
    }
}

inline QByteArray pdfBytes()
{
    return "%PDF-1.4\n%%EOF\n";
}

} // namespace testsupport::listing
