/*
 * Puts plain widgets in the screen registry under the names of other areas' screens, so that a
 * test can navigate and then read back which screen was opened and with what. Registration has to
 * come before the navigation under test. The class name selects the argument struct the factory
 * accepts, and the chosen fields become text in the widget's object name. A name outside the chain
 * gets a factory without arguments.
 */
#pragma once

#include "books/BookModels.h"
#include "core/nav/ScreenRegistry.h"
#include "dailyCosting/DailyCostingModels.h"
#include "expenses/ExpenseModels.h"
#include "formula/FormulaListingModels.h"
#include "items/ItemModels.h"
#include "warping/WarpingModels.h"
#include "warpingCosting/WarpingCostingModels.h"

#include <QStringList>
#include <QWidget>

// A stand-in for a screen of another area that records what it was given in its object name:
// "<class name>|<arguments joined by commas>".
inline QWidget *recordedScreen(const QString &className, const QStringList &args)
{
    // The widget has no parent, so whoever receives it must take it over or delete it.
    auto *w = new QWidget;
    // The bar is written even without arguments, so an empty list gives "GetX|" for a class named
    // GetX.
    w->setObjectName(className + QLatin1Char('|') + args.join(QLatin1Char(',')));
    return w;
}

// Registers the stand-in for `className` with the argument struct the real screen takes.
inline void addRecordedScreen(const QString &className)
{
    using core::ScreenRegistry;
    // Captures the name by value, because the factory runs after this function has returned and
    // the reference parameter may be gone.
    auto record = [className](const QStringList &args) { return recordedScreen(className, args); };
    if (className == QLatin1String("OrdersListingActivity"))
        ScreenRegistry::add(
            className, [record](const warping::OrdersListingArgs &a) { return record({screens::text(a.openerTag)}); });
    else if (className == QLatin1String("UnitWarpingFormulaListingActivity"))
        ScreenRegistry::add(className, [record](const formula::UnitWarpingFormulaListingArgs &a) {
            return record({screens::text(a.originMark)});
        });
    else if (className == QLatin1String("MainListingActivity"))
        ScreenRegistry::add(className, [record](const formula::MainListingArgs &a) {
            // Order matters to tests that compare the name: the start mark comes before the origin
            // mark, separated by a comma.
            return record({screens::text(a.startMark), screens::text(a.originMark)});
        });
    else if (className == QLatin1String("CostingListingActivity"))
        ScreenRegistry::add(className, [record](const warpingCosting::CostingListingArgs &a) {
            return record({screens::text(a.tag)});
        });
    else if (className == QLatin1String("BookListingFragment"))
        ScreenRegistry::add(className,
                            [record](const books::BookListingArgs &a) { return record({screens::text(a.source)}); });
    else if (className == QLatin1String("GetAllExpenses"))
        ScreenRegistry::add(
            className, [record](const expenses::GetAllExpensesArgs &a) { return record({screens::text(a.source)}); });
    else if (className == QLatin1String("DailyCostingActivity"))
        ScreenRegistry::add(className, [record](const dailyCosting::DailyCostingArgs &a) {
            return record({screens::text(a.openedFrom)});
        });
    else if (className == QLatin1String("ShortageListingActivity"))
        ScreenRegistry::add(
            className, [record](const items::ShortageListingArgs &a) { return record({screens::text(a.screenType)}); });
    else
        ScreenRegistry::add(className, [record]() { return record({}); });
}
