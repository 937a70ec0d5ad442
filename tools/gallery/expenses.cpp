// The gallery's business expenses: the listing from the quick actions, its date filter with
// Reset, the add form (empty, with its errors, with a bill attached) and the
// edit form (with and without the edit right). How to add a line: see tools/gallery/core.cpp.

#include "Gallery.h"

#include "expenses/ExpenseForm.h"
#include "expenses/GetAllExpenses.h"
#include "support/Rights.h"

#include <QDate>

namespace {

using gallery::Stage;

expenses::EditExpenseActivity *editForm(const QString &editFlag)
{
    return new expenses::EditExpenseActivity({{QStringLiteral("901"), QStringLiteral("2026-12-15"), QString(),
                                               QStringLiteral("150"), QStringLiteral("Tea and snacks")},
                                              testsupport::rights(editFlag)});
}

const gallery::Area
    area("expenses",
         {
             {"GetAllExpenses", [](Stage &s) { s.pushed(new expenses::GetAllExpenses(QStringLiteral("Quick"))); }},
             {"GetAllExpenses filter",
              [](Stage &s) {
                  auto *listing = new expenses::GetAllExpenses(QStringLiteral("Quick"));
                  s.pushed(listing);
                  s.settle();
                  listing->openFilter();
                  s.settle();
              }},
             {"AddExpenseActivity", [](Stage &s) { s.pushed(new expenses::AddExpenseActivity(nullptr)); }},
             {"AddExpenseActivity errors",
              [](Stage &s) {
                  auto *form = new expenses::AddExpenseActivity(nullptr);
                  s.pushed(form);
                  s.settle();
                  form->save();
                  s.settle();
              }},
             {"AddExpenseActivity bill",
              [](Stage &s) {
                  auto *form = new expenses::AddExpenseActivity(nullptr);
                  s.pushed(form);
                  s.settle();
                  form->pickDate(QDate(2026, 12, 14));
                  form->userImage(QStringLiteral("/home/user/Pictures/diesel-bill.jpg"));
                  s.settle();
              }},
             {"EditExpenseActivity", [](Stage &s) { s.pushed(editForm(QStringLiteral("0"))); }},
             {"EditExpenseActivity read only", [](Stage &s) { s.pushed(editForm(QStringLiteral("1"))); }},
         });

} // namespace
