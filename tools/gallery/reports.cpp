// The gallery's report screen: each kind's tiles and types, the beam-load options, the filter
// dialogs and the pop-ups, from the sample replies.
// How to add a line: see tools/gallery/core.cpp.

#include "Gallery.h"
#include "support/ScreenModes.h"

#include "reports/GenerateReportActivity.h"
#include "reports/ReportDialogs.h"

namespace {

using gallery::Stage;
using reports::GenerateReportActivity;
using reports::Source;

// Pictures one report screen in many states, and each scene starts here: the helper pushes the
// screen for a kind, settles it and returns it for further steps. An empty kind gives the cash
// book, with the name "Cash Book" and the id "1"; for a named kind such as "beam" both stay empty
// and the kind alone decides the mode. The helpers below wrap this call in lambdas for the table,
// adding a filter dialog or a pop-up on top. They run nothing while the table is being built.
GenerateReportActivity *report(Stage &s, const QString &kind, const QString &labourId = {})
{
    auto *screen = new GenerateReportActivity(
        {kind.isEmpty() ? QStringLiteral("Cash Book") : QString(), kind.isEmpty() ? QStringLiteral("1") : QString(),
         testsupport::modeOf<reports::ReportKind>(kind), reports::BeamLoadType::UnderProduction,
         reports::PaymentsTab::ActiveWorkers, QStringLiteral("2024"), labourId});
    s.pushed(screen);
    s.settle();
    return screen;
}

// The kind is captured by value because the lambda runs long after this call has returned; a
// reference would dangle by then.
std::function<void(Stage &)> screen(const QString &kind)
{
    return [kind](Stage &s) { report(s, kind); };
}

// The dialog of `source` over the report of `kind`, its first `ticks` rows ticked.
std::function<void(Stage &)> dialog(const QString &kind, Source source, int ticks = 0)
{
    return [kind, source, ticks](Stage &s) {
        auto *r = report(s, kind);
        auto *d = reports::ReportFilterDialog::open(r, source);
        // Stops at whichever ends first, the wanted ticks or the rows shown: with two ticks and a
        // single row, one row is tapped. The list is asked for again in each round, so a tap that
        // changes it cannot leave an old index in use.
        for (int i = 0; i < ticks && i < d->shown().size(); ++i)
            d->tap(d->shown().at(i));
        s.settle();
    };
}

// Opens the pop-up that belongs to a tile of the report and, if a choice is given, picks it.
// Without a choice, as for "Shift Type", the pop-up stays open for the picture. The tile is named
// by its full text, including the line break in "Choose\nStock/BP/BR/BL".
std::function<void(Stage &)> popup(const QString &kind, const QString &tile, const QString &choice = {})
{
    return [kind, tile, choice](Stage &s) {
        auto *r = report(s, kind);
        reports::openPopup(r, tile);
        s.settle();
        // The pop-up is searched for by type and object name from the window down, after the
        // settle above. If it is not found the choice is skipped without a message, and the
        // picture shows the state before it.
        if (!choice.isEmpty())
            if (auto *p = r->window()->findChild<reports::ChoicePopup *>(QStringLiteral("choicePopup")))
                p->choose(choice);
        s.settle();
    };
}

const gallery::Area
    area("reports",
         {
             {"GenerateReportActivity", screen(QString())},
             {"GenerateReportActivity Stock", screen(QStringLiteral("stock"))},
             {"GenerateReportActivity Beam", screen(QStringLiteral("beam"))},
             {"GenerateReportActivity Efficiency", screen(QStringLiteral("efficiency"))},
             {"GenerateReportActivity Payments", screen(QStringLiteral("payments"))},
             {"GenerateReportActivity Grey", screen(QStringLiteral("grey"))},
             {"GenerateReportActivity Beam Load", screen(QStringLiteral("beam_load"))},
             {"GenerateReportActivity Beam Load Items Chosen",
              [](Stage &s) {
                  auto *r = report(s, QStringLiteral("beam_load"));
                  // Hands the chosen item, id "14", straight to the screen, so this scene does not
                  // depend on the rows of the item dialog.
                  r->getItemWiseBeamLoadList({{{QStringLiteral("id"), QStringLiteral("14")}}});
                  s.settle();
              }},
             {"GenerateReportActivity Chosen",
              [](Stage &s) {
                  auto *r = report(s, QString());
                  // Two filters are set one after the other without their dialogs: first the
                  // duration "2", whose entry reads "Today", then one party. The single settle
                  // afterwards covers both.
                  r->shareDurationID(QStringLiteral("2"), {{"2", "Today", true, "Date", {}, {}}}, {}, {});
                  r->handBack(
                      Source::Parties,
                      {{{QStringLiteral("id"), QStringLiteral("1")}, {QStringLiteral("name"), QStringLiteral("A")}}});
                  s.settle();
              }},
             {"PartyFilterDialog", dialog(QString(), Source::Parties, 2)},
             {"CategoryFilterDialog", dialog(QString(), Source::Categories, 1)},
             {"PaymentModeDialog", dialog(QString(), Source::PaymentModes, 1)},
             {"LotFilterDialog", dialog(QStringLiteral("stock"), Source::Lots, 1)},
             {"QualityFilterDialog", dialog(QStringLiteral("stock"), Source::Qtys)},
             {"SerialFilterDialog", dialog(QStringLiteral("beam"), Source::Serials, 1)},
             {"QtyFilterDialog", dialog(QStringLiteral("beam"), Source::Items)},
             {"WarpFilterDialog", dialog(QStringLiteral("beam"), Source::Warps)},
             {"ItemFilterDialog", dialog(QStringLiteral("efficiency"), Source::ItemNames, 1)},
             {"MachineFilterDialog", dialog(QStringLiteral("efficiency"), Source::Machines)},
             {"BeamLoadItemSelectionDialog", dialog(QStringLiteral("beam_load"), Source::BeamLoadItems, 1)},
             {"FilterDurationPopActivity", popup(QString(), QStringLiteral("Duration"), QStringLiteral("4"))},
             {"FilterEntryTypePopUPActivity", popup(QString(), QStringLiteral("Entry Type"), QStringLiteral("1"))},
             {"ShiftTypePopUp", popup(QStringLiteral("efficiency"), QStringLiteral("Shift Type"))},
             {"ChooseFilterDialog", popup(QStringLiteral("beam"), QStringLiteral("Choose\nStock/BP/BR/BL"))},
             {"MonthYearPicker",
              [](Stage &s) {
                  auto *r = report(s, QStringLiteral("payments"));
                  // Uses the payments kind and the screen's own method, so the picker lies over
                  // the report it belongs to.
                  r->openMonthYearPicker();
                  s.settle();
              }},
         });

} // namespace
