// The gallery's warping costing screens: the listing, the add form filled in, the add form with
// its marks after an empty send, and the edit form of a saved costing. How to add a line: see
// tools/gallery/core.cpp.

#include "Gallery.h"

#include "warpingCosting/AddCostingActivity.h"
#include "warpingCosting/CalculatorActivity.h"
#include "warpingCosting/CalculatorMainActivity.h"
#include "warpingCosting/CalculatorSheet.h"
#include "warpingCosting/CostingListingActivity.h"

#include "core/ui/fields/ErrorField.h"
#include "core/ui/pages/PdfViewerPage.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>

namespace {

using gallery::Stage;

// The form is returned before it is on the stage; the caller pushes it.
warpingCosting::AddCostingActivity *filledForm()
{
    auto *form = new warpingCosting::AddCostingActivity(QString(), {}, 0, QString());
    // The two lists are matched by position: "3000" goes to tar, "1000" to meter, "75" to denier,
    // and so on to "300" for saleRate. A new field needs an entry at the same place in both.
    const QStringList values{"3000", "1000", "75", "0.5", "100", "10", "200", "300"};
    const QStringList keys{"tar",        "meter",       "denier",         "jobCharge",
                           "tempaBhadu", "splitMajuri", "motherYarnRate", "saleRate"};
    // The loop counts the keys, so a key without a value would read past the end of `values`,
    // while a value without a key would be passed over.
    for (int i = 0; i < keys.size(); ++i)
        form->field(keys.at(i))->setText(values.at(i));
    form->addItemsList(QStringLiteral("Georgette 60"), QStringLiteral("70"));
    return form;
}

using Kind = warpingCosting::FormulaCalculator::Kind;

// Fills the inputs by position, so {"72", "48", "24"} puts 72 in input 0, 48 in input 1 and 24 in
// input 2. The list may not be longer than the inputs that the kind has; a shorter one leaves the
// rest as they were.
warpingCosting::CalculatorActivity *calculator(Kind kind, const QStringList &texts)
{
    auto *screen = new warpingCosting::CalculatorActivity(kind);
    for (int i = 0; i < texts.size(); ++i)
        screen->input(i)->setText(texts.at(i));
    return screen;
}

// The ends sheet of 72 x 48 + 24 in the viewer.
QWidget *endsSheet()
{
    const auto &c = warpingCosting::FormulaCalculator::of(Kind::Ends);
    // These are the texts of the EndsCalculationActivity entry too, so the sheet and the screen
    // show the same sum: 72 x 48 is 3456, and 24 more makes 3480.
    const QStringList texts{"72", "48", "24"};
    // The name is fixed, so each run writes over the sheet of the run before and the files do not
    // pile up.
    const QString path = QDir::temp().filePath(QStringLiteral("vorna-gallery-ENDS Formula.pdf"));
    QFile file(path);
    // The date is a fixed text, not the current time, so the sheet reads the same on whatever day
    // it is made.
    if (file.open(QIODevice::WriteOnly))
        file.write(warpingCosting::CalculatorSheet::write(c, texts, QStringLiteral("05 Mar 2024, 02:07 pm"),
                                                          QSizeF(gallery::kWidth, gallery::kHeight)));
    // Closing flushes what QFile still buffers. It has to come before the viewer is built, because
    // the viewer is given the path and not the bytes.
    file.close();
    return new core::ui::PdfViewerPage(c.title, path);
}

const gallery::Area
    area("warpingCosting",
         {
             {"CostingListingActivity",
              [](Stage &s) { s.pushed(new warpingCosting::CostingListingActivity(QStringLiteral("Quick"))); }},
             {"AddCostingActivity", [](Stage &s) { s.pushed(filledForm()); }},
             {"AddCostingActivity marks",
              [](Stage &s) {
                  auto *form = new warpingCosting::AddCostingActivity(QString(), {}, 0, QString());
                  s.pushed(form);
                  // Nothing has been typed, so sending is what brings up the marks. The form is
                  // pushed first, so they appear on a form already on the stage.
                  form->send();
              }},
             {"AddCostingActivity edit",
              [](Stage &s) {
                  // The 2 picks the row within the sample reply. The list handed to the form below
                  // holds that row alone, which is why its index there is 0.
                  const auto row = warpingCosting::GetWarpingCostingListingArrData::fromMap(
                      gallery::sampleRow(QStringLiteral("users/getWarpingCostingListing.json"), 2));
                  s.pushed(new warpingCosting::AddCostingActivity(QStringLiteral("Edit"), {row}, 0, row.costingId));
              }},
             {"GSMCalculationActivity", [](Stage &s) { s.pushed(new warpingCosting::GSMCalculationActivity); }},
             {"EndsCalculationActivity",
              [](Stage &s) {
                  s.pushed(calculator(Kind::Ends, {"72", "48", "24"}));
              }},
             {"GSMCalculationFormulaActivity",
              [](Stage &s) {
                  s.pushed(calculator(Kind::Gsm, {"250", "44.5"}));
              }},
             {"PickProductionFormulaActivity", [](Stage &s) { s.pushed(calculator(Kind::PickProduction, {"100"})); }},
             {"WarpingFormulaActivity",
              [](Stage &s) {
                  s.pushed(calculator(Kind::Warping, {"500", "8"}));
              }},
             {"SheetViewer", [](Stage &s) { s.pushed(endsSheet()); }},
             {"CalculatorMainActivity",
              [](Stage &s) {
                  auto *calc = new warpingCosting::CalculatorMainActivity;
                  // The keys are pressed one at a time, as a user would: "1" then "2" for 12, then
                  // + 3 =. This happens before the push, so the calculator arrives with the sum
                  // already entered.
                  for (const char *k : {"1", "2", "+", "3", "="})
                      calc->onButtonPressed(QString::fromLatin1(k));
                  s.pushed(calc);
              }},
         });

} // namespace
