/*
 * Answers lookups into one process-wide listing of shortcut rows. install() stores the listing's
 * spans and the lookups read them afresh on each call; before it has run, the spans are empty and
 * a row search returns null. Searches are linear, so the first matching row wins where two share a
 * name.
 */
#include "core/keyboard/ShortcutTable.h"

#include <algorithm>

namespace core {

namespace {

// The listing the lookups read: empty until one is installed.
ShortcutListing &installedListing()
{
    // Built on first use, so an install() made during another file's static initialisation finds
    // it constructed.
    static ShortcutListing listing;
    return listing;
}

template <class Row, class Pred>
const Row *findRow(std::span<const Row> rows, Pred pred)
{
    const auto it = std::find_if(rows.begin(), rows.end(), pred);
    return it == rows.end() ? nullptr : &*it;
}

} // namespace

void ShortcutTable::install(const ShortcutListing &listing)
{
    // Copies the spans, not the rows: row pointers handed out earlier still point into the earlier
    // table.
    installedListing() = listing;
}

std::span<const ShortcutHandlerRow> ShortcutTable::handlerRows()
{
    return installedListing().handlers;
}

std::span<const IntentRow> ShortcutTable::intentRows()
{
    return installedListing().intents;
}

std::span<const ShortcutBinding> ShortcutTable::globalBindings()
{
    return installedListing().global;
}

std::span<const std::string_view> ShortcutTable::keyboardListenerScreens()
{
    return installedListing().listenerScreens;
}

const ShortcutHandlerRow *ShortcutTable::rowForScreen(std::string_view screen)
{
    return findRow(handlerRows(), [screen](const ShortcutHandlerRow &r) {
        // Without the emptiness test, looking up an empty name would match the first row that has
        // no second screen.
        return r.screen == screen || (!r.otherScreen.empty() && r.otherScreen == screen);
    });
}

const ShortcutHandlerRow *ShortcutTable::rowForHandler(std::string_view handler)
{
    return findRow(handlerRows(), [handler](const ShortcutHandlerRow &r) { return r.handler == handler; });
}

const ShortcutHandlerRow *ShortcutTable::rowForGuard(std::string_view guard)
{
    return findRow(handlerRows(), [guard](const ShortcutHandlerRow &r) { return r.guard == guard; });
}

const IntentRow *ShortcutTable::intentRow(std::string_view screen)
{
    return findRow(intentRows(), [screen](const IntentRow &r) { return r.screen == screen; });
}

} // namespace core
