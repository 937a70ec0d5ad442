// The gallery's filter screen: each kind's column and every pane, with the two date dialogs.
// How to add a line: see tools/gallery/core.cpp.

#include "Gallery.h"
#include "support/ScreenModes.h"

#include "core/prefs/AppPreferences.h"

#include "filters/FilterActivity.h"
#include "filters/FilterListPane.h"
#include "filters/FilterPanes.h"

#include <QCoreApplication>

namespace {

using gallery::Stage;
using filters::FilterActivity;

// The screen of `kind` showing the pane of `type`, its first rows ticked by `ticks` taps.
std::function<void(Stage &)> pane(const QString &kind, const QString &type, int ticks = 0)
{
    // Captured by value: the table passes temporary strings, which are gone long before the
    // closure runs.
    return [kind, type, ticks](Stage &s) {
        // An empty kind stands for the plain screen in the table below; the other kinds in use are
        // "stock", "beam" and "efficiency". The hub is always built with "1", and another pane is
        // selected afterwards.
        auto *hub = new FilterActivity({QStringLiteral("1"), testsupport::modeOf<filters::FilterKind>(kind)});
        s.pushed(hub);
        // Type "1" is what the hub was built with, so there is nothing to select. Returning here
        // also skips the ticks, so a tick count given together with "1" has no effect.
        if (type == QLatin1String("1"))
            return;
        hub->selectType(type);
        s.settle();
        // A pane that is not a list gives null here and is left as it opened, so a tick count does
        // no harm on such a type.
        if (auto *list = qobject_cast<filters::FilterListPane *>(hub->pane())) {
            // Row 0 is passed over, so the taps start at row 1. With ticks = 2 and four rows, rows
            // 1 and 2 are tapped; with two rows only row 1 is, since 2 < 2 ends the loop. An empty
            // list gets no taps. The rows are asked for again on each pass, so the bound holds
            // even if a tap changes the list.
            for (int i = 0; i < ticks && i + 1 < list->shownRows().size(); ++i)
                list->tap(list->shownRows().at(i + 1));
            // Lets the events queued by the taps be handled before the picture's function returns.
            // It runs with no ticks too.
            QCoreApplication::processEvents();
        }
    };
}

// Shows the hub after one of its date choices has been made; the table uses "6" for a single day
// and "7" for a range. The id is copied into the closure for the same reason as in pane().
std::function<void(Stage &)> datePick(const QString &id)
{
    return [id](Stage &s) {
        auto *hub = new FilterActivity({QStringLiteral("1")});
        s.pushed(hub);
        // No pane is selected first: this relies on "1" opening the date pane. If the pane were of
        // another type, the cast would give null and the picture would show the hub with no choice
        // made.
        if (auto *date = qobject_cast<filters::FilterDateActivity *>(hub->pane()))
            date->choose(id);
        s.settle();
    };
}

// The number after the type is the count of rows to tap, and leaving it out means none. Each call
// to pane() or datePick() runs while the table is built, but a hub is not created until its entry
// is run.
const gallery::Area
    area("filters",
         {
             {"FilterActivity", pane(QString(), QStringLiteral("1"))},
             {"FilterActivity Stock", pane(QStringLiteral("stock"), QStringLiteral("1"))},
             {"FilterActivity Beam", pane(QStringLiteral("beam"), QStringLiteral("1"))},
             {"FilterActivity Efficiency", pane(QStringLiteral("efficiency"), QStringLiteral("1"))},
             {"FilterDateActivity Stored Range",
              [](Stage &s) {
                  // The stored filter is written before the hub is constructed, so that it is
                  // already there when the screen reads its preferences. Id "7" is the range
                  // choice, and the two dates give it 1 to 10 March 2024.
                  core::AppPreferences::setDateSelectedId(QStringLiteral("7"));
                  core::AppPreferences::setStartDate(QStringLiteral("2024-03-01"));
                  core::AppPreferences::setEndDate(QStringLiteral("2024-03-10"));
                  // The stored parties are a JSON array of objects with an "id" each, here 11 and
                  // 12. The raw string literal saves escaping the quotes.
                  core::AppPreferences::setJsonParty(QStringLiteral(R"([{"id":"11"},{"id":"12"}])"));
                  s.pushed(new FilterActivity({QStringLiteral("1")}));
              }},
             {"FilterDateActivity Single Day", datePick(QStringLiteral("6"))},
             {"FilterDateActivity Date Range", datePick(QStringLiteral("7"))},
             {"FilterEntryTypeActivity", pane(QString(), QStringLiteral("2"))},
             {"FilterEntryTypeActivity Stock", pane(QStringLiteral("stock"), QStringLiteral("2"))},
             {"FilterShiftTypeActivity", pane(QStringLiteral("efficiency"), QStringLiteral("13"))},
             {"FilterChooseActivity", pane(QStringLiteral("beam"), QStringLiteral("9"))},
             {"FilterPartyActivity", pane(QString(), QStringLiteral("3"), 2)},
             {"FilterCategoryActivity", pane(QString(), QStringLiteral("4"), 1)},
             {"FilterPaymentModeActivity", pane(QString(), QStringLiteral("5"), 1)},
             {"FilterQualityListingActivity", pane(QStringLiteral("stock"), QStringLiteral("6"), 1)},
             {"FilterLotListingActivity", pane(QStringLiteral("stock"), QStringLiteral("7"), 2)},
             {"FilterSerialNumberListingActivity", pane(QStringLiteral("beam"), QStringLiteral("8"), 1)},
             {"FilterQtyListingActivity", pane(QStringLiteral("beam"), QStringLiteral("10"), 1)},
             {"FilterWarpListingActivity", pane(QStringLiteral("beam"), QStringLiteral("11"), 1)},
             {"FilterItemNameActivity", pane(QStringLiteral("efficiency"), QStringLiteral("12"), 2)},
             {"FilterMachineActivity", pane(QStringLiteral("efficiency"), QStringLiteral("14"), 1)},
         });

} // namespace
