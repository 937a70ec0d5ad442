// The gallery's job card screens: the listing, the item-wise and standalone forms, the details
// of both kinds, the start and end dialogs, and the colour, shade and feeder masters with their
// add and edit dialogs. How to add a line: see tools/gallery/core.cpp.

#include "Gallery.h"

#include "jobCards/AddMasterDialog.h"
#include "jobCards/JobCardDatesDialog.h"
#include "jobCards/JobCardDetails.h"
#include "jobCards/JobCardListing.h"
#include "jobCards/JobCardMakingForm.h"
#include "jobCards/MasterListing.h"

#include <QWidget>

namespace {

using gallery::Stage;

// The listing's row of job card 41.
jobCards::GetJobCardListingArrData card(const QString &startDateTime, const QString &jobStatusName)
{
    // Three fields are filled and the rest keep their defaults, so a screen that reads another
    // field of the row gets an empty or default value. Add the field here if a picture needs it.
    jobCards::GetJobCardListingArrData row;
    row.jobCardId = QStringLiteral("41");
    // An empty text means a card that has not been started; the Pending entry uses it so. A
    // started card has the form "2026-03-05 14:07:00".
    row.startDateTime = startDateTime;
    row.jobStatusName = jobStatusName;
    return row;
}

// Details of a card in progress. It has an entry of its own and is also the page under the start
// and end dialogs, so changing this card changes three pictures. Each call makes a new widget,
// which the caller passes on to the stage.
QWidget *details()
{
    // The start time and the status have to agree: a card "In Progress" has a start, here 5 March
    // 2026 at 14:07.
    return new jobCards::JobCardMakingForDetails(
        card(QStringLiteral("2026-03-05 14:07:00"), QStringLiteral("In Progress")));
}

// Screens are built inside the lambdas, so no widget exists until its entry is run; building one
// here, at start-up, would come before the application object that Qt widgets need.
const gallery::Area
    area("jobCards",
         {
             {"JobCardListing", [](Stage &s) { s.pushed(new jobCards::JobCardListing); }},
             {"JobCardMakingForm", [](Stage &s) { s.pushed(new jobCards::JobCardMakingForm); }},

             {"JobCardMakingForm Design",
              [](Stage &s) {
                  auto *form = new jobCards::JobCardMakingForm;
                  s.pushed(form);
                  // The form is settled before the item is added, so that its opening work is over
                  // and does not run into the change. The second settle covers what the item
                  // brings in.
                  s.settle();
                  // The name comes first and the id second; both are strings, so swapping them
                  // would still compile.
                  form->addItemsList(QStringLiteral("Silk Saree 44"), QStringLiteral("7"));
                  s.settle();
              }},
             {"JobCardMakingFormStandalone",
              [](Stage &s) {
                  auto *form = new jobCards::JobCardMakingFormStandalone;
                  s.pushed(form);
                  // Adds two rows through the form's own method, without a tap. The cells below
                  // are then set in row 0, so the added rows stay as they were created and the
                  // picture shows filled and blank rows together.
                  form->addMoreFunction();
                  form->addMoreFunction();
                  // The arguments are the column, the row counted from 0, the text shown and the
                  // id behind it. Feeder and colour are separate columns, so both can use id "1".
                  form->setCell(jobCards::JobCardForm::Column::Feeder, 0, QStringLiteral("F1"), QStringLiteral("1"));
                  form->setCell(jobCards::JobCardForm::Column::Colour, 0, QStringLiteral("Red 12"),
                                QStringLiteral("1"));
              }},
             // The item-wise form has no "Add More"; the standalone one adds a row under its last.
             {"JobCardMakingFormStandalone addMore",
              [](Stage &s) {
                  // Goes through the button, where the entry above calls the method directly. The
                  // tap needs the form on the stage first.
                  s.pushed(new jobCards::JobCardMakingFormStandalone);
                  s.tap(QStringLiteral("addMore"));
              }},
             {"JobCardMakingForDetails", [](Stage &s) { s.pushed(details()); }},
             {"JobCardMakingForDetailsStandalone",
              [](Stage &s) {
                  // Pending goes with an empty start time, the counterpart of the started card in
                  // details().
                  s.pushed(new jobCards::JobCardMakingForDetailsStandalone(card(QString(), QStringLiteral("Pending"))));
              }},
             {"UpdateJobCardDatesDialog",
              [](Stage &s) { s.dialog(details(), new jobCards::UpdateJobCardDatesDialog(QStringLiteral("41"))); }},
             {"EndUpdateJobCardDatesDialog",
              [](Stage &s) { s.dialog(details(), new jobCards::EndUpdateJobCardDatesDialog(QStringLiteral("41"))); }},
             {"ColourListingActivity", [](Stage &s) { s.pushed(new jobCards::ColourListingActivity(0)); }},
             {"ShadeListingActivity", [](Stage &s) { s.pushed(new jobCards::ShadeListingActivity(0)); }},
             {"FeederListingActivity", [](Stage &s) { s.pushed(new jobCards::FeederListingActivity(0)); }},
             {"AddColourDialog",
              [](Stage &s) {
                  // The dialog opens over the listing it belongs to. For "create" the id and the
                  // name are both empty.
                  s.dialog(new jobCards::ColourListingActivity(0),
                           new jobCards::AddColourDialog({}, QString(), QString(), QStringLiteral("create")));
              }},
             {"AddShadeDialog Edit",
              [](Stage &s) {
                  // For "Edit" the id "2" and the name "S-9" are filled in, so the dialog opens
                  // with a value to change. The mode is a plain string whose case differs between
                  // "create" and "Edit", so copy it exactly.
                  s.dialog(new jobCards::ShadeListingActivity(0),
                           new jobCards::AddShadeDialog({}, QStringLiteral("2"), QStringLiteral("S-9"),
                                                        QStringLiteral("Edit")));
              }},
             {"AddFeederDialog",
              [](Stage &s) {
                  // Follows the colour entry with the feeder's own listing and dialog; keep the
                  // pair together so that the page behind matches the dialog.
                  s.dialog(new jobCards::FeederListingActivity(0),
                           new jobCards::AddFeederDialog({}, QString(), QString(), QStringLiteral("create")));
              }},
         });

} // namespace
