// Reply models of the business expenses for the reply fuzzer: one line per model (see ReplyFuzz.h).
#include "fuzz/ReplyFuzz.h"

#include "expenses/ExpenseModels.h"

// Hands the business expense replies to the fuzzer, covering the listing, the changes to an
// expense and the bill upload. A type listed here must be default-constructible, have a modelName
// and be accepted by APIService::decode, or its fuzz::model line won't compile. The listing alone
// has two samples.
static const fuzz::Table
    expensesModels("expenses",
                   {
                       fuzz::model<expenses::GetAllExpensesResponseModel>({"users/getAllExpenses.json",
                                                                           "users/getAllExpenses_page1.json"}),
                       fuzz::model<expenses::DeleteExpensesResponseModel>({"users/deleteExpense.json"}),
                       fuzz::model<expenses::AddExpenseResponseModel>({"users/addExpenseDetails.json"}),
                       fuzz::model<expenses::EditExpenseResponseModel>({"users/editExpenseDetails.json"}),
                       fuzz::model<expenses::UploadExpenseBillResponseModel>({"users/uploadExpenseBill.json"}),
                   });
