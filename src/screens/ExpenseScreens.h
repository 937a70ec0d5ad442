#pragma once

#include "screens/Screens.h"

// Company expenses. The edit form ("EditExpenseActivity") takes the expense row it edits, a
// reply row of its own area, so its handle is declared with that row (expenses/ExpenseModels.h).
namespace screens {

// The listing: the dashboard's tab, or the quick actions' page.
struct GetAllExpensesArgs
{
    OpenedFrom source = OpenedFrom::Tab;
};
inline constexpr core::Screen<GetAllExpensesArgs> GetAllExpenses{"GetAllExpenses"};
// The add form opened by name, with no listing to hand a bill to.
inline constexpr core::Screen<> AddExpenseActivity{"AddExpenseActivity"};

} // namespace screens
