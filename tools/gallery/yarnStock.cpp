// The gallery's yarn stock: the listing (with its search and its delete confirmation), an
// entry's details, the add and edit forms and the edit history. How to add a line: see
// tools/gallery/core.cpp.

#include "Gallery.h"

#include "support/Rights.h"
#include "yarnStock/MenuYarnStockListing.h"
#include "yarnStock/YarnStockDetailActivity.h"
#include "yarnStock/YarnStockForm.h"
#include "yarnStock/YarnStockModels.h"
#include "yarnStock/YarnViewEditHistory.h"

#include <QPushButton>
#include <QToolButton>

namespace {

using gallery::Stage;
using namespace yarnStock;

const QString kEntries = QStringLiteral("users/getAllYarnStocks.json");

// Reads four rows, indexes 0 to 3. The entries below use 0, 1 and 2, and the whole list goes along
// with the index because the screens take both.
QList<GetAllYarnStocksArrData> entryRows()
{
    QList<GetAllYarnStocksArrData> rows;
    for (int i = 0; i < 4; ++i)
        rows.append(GetAllYarnStocksArrData::fromMap(gallery::sampleRow(kEntries, i)));
    return rows;
}

std::function<void(Stage &)> details(int index)
{
    // The index is captured by value because the parameter is gone by the time the gallery runs
    // the entry. Calling details(1) in the table only makes this function; the sample is read when
    // it runs.
    return [index](Stage &s) {
        const QList<GetAllYarnStocksArrData> rows = entryRows();
        // `r` refers into `rows`, so the list has to stay alive and unchanged until the
        // constructor below has returned.
        const GetAllYarnStocksArrData &r = rows.at(index);
        // left(10) keeps the date part of the text, ten characters as in 2024-03-05. The time is a
        // fixed 10:20, the same for all three details entries.
        s.pushed(new YarnStockDetailActivity(rows, index, r.datetimefilter.left(10), twelveHourText(QTime(10, 20)),
                                             testsupport::rights("0", "0")));
    };
}

const gallery::Area
    area("yarnStock",
         {
             {"MenuYarnStockListing", [](Stage &s) { s.pushed(new MenuYarnStockListing); }},
             {"MenuYarnStockListing Search",
              [](Stage &s) {
                  auto *list = new MenuYarnStockListing;
                  s.pushed(list);
                  // The search is opened on a listing that is already pushed, and the stage
                  // settles again afterwards because opening it changes the page.
                  list->openSearch();
                  s.settle();
              }},
             {"MenuYarnStockListing Delete",
              [](Stage &s) {
                  auto *list = new MenuYarnStockListing;
                  s.pushed(list);
                  // The first row's button is found by its object name, so the row must be there
                  // already, hence the push first. findChild gives null when there is no such
                  // button, and the entry then shows the plain listing.
                  if (auto *del = list->findChild<QToolButton *>(QStringLiteral("delete_0")))
                      del->click();
                  s.settle();
              }},
             {"YarnStockDetailActivity", details(0)},
             {"YarnStockDetailActivity Stock Out", details(1)},
             {"YarnStockDetailActivity Daily Costing", details(2)},
             {"YarnStockListingActivity", [](Stage &s) { s.pushed(addYarnStockForm()); }},
             {"YarnStockListingActivity Errors",
              [](Stage &s) {
                  auto *form = addYarnStockForm();
                  s.pushed(form);
                  // Stock out is chosen before saving, so the errors shown are those of the form
                  // in that state. Saving first would check the form as it opens.
                  if (auto *out = form->findChild<QPushButton *>(QStringLiteral("stockOut")))
                      out->click();
                  if (auto *save = form->findChild<QPushButton *>(QStringLiteral("save")))
                      save->click();
                  s.settle();
              }},
             {"EditYarnStockActivity",
              [](Stage &s) {
                  const QList<GetAllYarnStocksArrData> rows = entryRows();
                  // The date and the full date and time come from the same row that index 0 names,
                  // so the form's arguments agree with each other.
                  s.pushed(EditYarnStockActivity(rows, 0, rows.at(0).datetimefilter.left(10), rows.at(0).datetimefilter,
                                                 {}));
              }},
             {"YarnViewEditHistory", [](Stage &s) { s.pushed(new YarnViewEditHistory(QStringLiteral("501"))); }},
         });

} // namespace
