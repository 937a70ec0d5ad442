// The gallery's rapier formula screens. How to add a line: see tools/gallery/core.cpp.

#include "Gallery.h"

#include "formula/RapierListingActivity.h"
#include "rapier/EditRapierFormulaActivity.h"
#include "rapier/RapierCostFormulaActivity.h"
#include "support/Rights.h"

namespace {

using gallery::Stage;

const gallery::Area
    area("rapier",
         {
             {"RapierListingActivity", [](Stage &s) { s.page(formula::RapierListingActivity()); }},
             {"RapierCostFormulaActivity", [](Stage &s) { s.pushed(new rapier::RapierCostFormulaActivity); }},
             {"EditRapierFormulaActivity",
              [](Stage &s) {
                  s.pushed(new rapier::EditRapierFormulaActivity(
                      {QStringLiteral("41"), testsupport::rights(QStringLiteral("0"))}));
              }},
             {"RapierCostFormulaActivity addMore",
              [](Stage &s) {
                  s.pushed(new rapier::RapierCostFormulaActivity);
                  s.tap(QStringLiteral("addMore"));
              }},
             {"EditRapierFormulaActivity addMore",
              [](Stage &s) {
                  s.pushed(new rapier::EditRapierFormulaActivity(
                      {QStringLiteral("41"), testsupport::rights(QStringLiteral("0"))}));
                  s.tap(QStringLiteral("addMore"));
              }},
             // The rapier listing is a page of the formula hub: "MainListingActivity Rapier" (formula.cpp).
         });

} // namespace
