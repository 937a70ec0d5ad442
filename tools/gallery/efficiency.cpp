// The gallery's loom efficiency: the listing of a day, its search pane, the entry form (empty and
// with its errors) and the edit form (with and without the rights). How to add a line: see
// tools/gallery/core.cpp.

#include "Gallery.h"
#include "support/Rights.h"

#include "efficiency/EfficiencyForm.h"
#include "efficiency/EfficiencyMainActivity.h"

namespace {

using gallery::Stage;

const gallery::Area
    area("efficiency",
         {
             {"EfficiencyMainActivity", [](Stage &s) { s.pushed(new efficiency::EfficiencyMainActivity); }},
             {"EfficiencyMainActivity search",
              [](Stage &s) {
                  auto *listing = new efficiency::EfficiencyMainActivity;
                  s.pushed(listing);
                  s.settle();
                  listing->openSearch();
                  s.settle();
              }},
             {"CreateEfficiencyActivity",
              [](Stage &s) { s.pushed(new efficiency::CreateEfficiencyActivity({}, QString())); }},
             {"CreateEfficiencyActivity errors",
              [](Stage &s) {
                  auto *form = new efficiency::CreateEfficiencyActivity({}, QString());
                  s.pushed(form);
                  s.settle();
                  form->save();
                  s.settle();
              }},
             {"EditEfficiencyActivity",
              [](Stage &s) {
                  s.pushed(new efficiency::EditEfficiencyActivity(QStringLiteral("3100"), testsupport::rights("0", "0"),
                                                                  {}));
              }},
             {"EditEfficiencyActivity read only",
              [](Stage &s) {
                  s.pushed(new efficiency::EditEfficiencyActivity(QStringLiteral("3100"), testsupport::rights("1", "1"),
                                                                  {}));
              }},
         });

} // namespace
