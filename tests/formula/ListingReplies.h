#pragma once

#include "core/app/MainWindow.h"
#include "core/app/MyApp.h"
#include "core/ui/PlaceholderPage.h"
#include "formula/FormulaListing.h"
#include "support/AppFixture.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>
#include <functional>

// Replies of the formula listings as the service writes them, for the listing tests.
namespace testsupport::listing {

inline QJsonObject permission(const QString &add, const QString &edit, const QString &del, const QString &view)
{
    return {{"role_id", "1"}, {"module_id", "3"}, {"add_permission", add}, {"edit_permission", edit},
            {"delete_permission", del}, {"view_permission", view}};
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
    f.open(new core::PlaceholderPage("Home"));
    f.app().window()->resize(900, 500);
    f.nav()->push(listing);
    if (!f.fake().waitForRequest(option))
        return nullptr;
    auto *l = qobject_cast<formula::FormulaListing *>(f.top());
    if (!l || !QTest::qWaitFor([l] { return l->listView()->received(); }))
        return nullptr;
    return l;
}

inline QByteArray pdfBytes() { return "%PDF-1.4\n%%EOF\n"; }

} // namespace testsupport::listing
