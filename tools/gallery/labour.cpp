// The gallery's labour register: the labour list, the labour picker, the add form (empty and
// with its errors), the edit form (with and without the edit right) and its refused relieving
// date; the attendance of a day; the payments by month and by year
// with the month-year picker; the payment form and its warning; one labour's payment history
// with its delete question; the reports hub, the labour-wise and wastage reports; the labour
// expense report with its search, filter, labour names and export; the payments report's labours. How to add a line:
// see tools/gallery/core.cpp.

#include "Gallery.h"

#include "core/ui/dialogs/DatePickerDialog.h"
#include "labour/AttendanceListActivity.h"
#include "labour/ChooseLabourForReport.h"
#include "labour/CreateLabourActivity.h"
#include "labour/GetAllPaidPayments.h"
#include "labour/MonthYearPicker.h"
#include "labour/SaveLabourPaymentActivity.h"
#include "labour/LabourExpenseFilterDialog.h"
#include "labour/LabourExpenseReportActivity.h"
#include "labour/LabourManagementListActivity.h"
#include "labour/LabourNameDialog.h"
#include "labour/PdfAndExcelReportActivity.h"
#include "labour/LabourReportListing.h"
#include "labour/LabourReportsListActivity.h"
#include "labour/PaymentHistoryDetailsActivity.h"
#include "labour/LaboursListingForPaymentTrack.h"

#include <QCalendarWidget>
#include <QPushButton>

namespace {

using gallery::Stage;

// Registers the "labour" scenes: a table of names, each with a lambda that takes a Stage and
// brings one screen into the state to be pictured. Plain screens are just pushed; the others are
// put on the stage, settled, and then driven through their own methods, such as saveLabour or
// askDelete, because these need the widget to be in place first. The two helpers give the labour
// form its values: a filled record whose edit permission the caller picks, or a blank one. The
// same labour, "Ramesh Patel", recurs through the scenes, so dates and ids in one helper can
// matter to a scene further down.
labour::LabourFormValues saved(const QString &editPermission)
{
    labour::LabourFormValues v;
    v.labourId = QStringLiteral("31");
    v.fullName = QStringLiteral("Ramesh Patel");
    v.mobile = QStringLiteral("9876543210");
    v.fullAddress = QStringLiteral("Udhna, Surat");
    // The scene with the invalid relieving date depends on this day: it picks 2024-03-01, which
    // must stay earlier than the join date for the form to refuse it.
    v.joinDate = QStringLiteral("2024-03-05");
    v.isActive = QStringLiteral("1");
    v.labourType = QStringLiteral("0");
    v.salary = QStringLiteral("12000");
    // The scenes pass "0" for the form that can be edited and "1" for the one named read only, so
    // a "1" here takes the right away instead of giving it.
    v.editPermission = editPermission;
    v.aadharCarNo = QStringLiteral("123412341234");
    return v;
}

// Leaves each field but the permission at the default of LabourFormValues. The permission is set
// to "0", the value the editable form also uses, so that the blank form is not pictured as a read
// only one.
labour::LabourFormValues empty()
{
    labour::LabourFormValues v;
    v.editPermission = QStringLiteral("0");
    return v;
}

// This object is built during static initialisation, before main creates the QApplication, so
// widgets may be created only inside the lambdas and never as plain values in the table. Names
// must stay distinct after main has turned characters other than letters, digits, '_' and '-' into
// '_': "CreateLabourActivity read only" becomes labour_CreateLabourActivity_read_only.png, and a
// second scene that maps to the same name would overwrite that picture. The name filter looks at
// area and name together, so "createlabour" takes all five scenes of that form.
const gallery::Area area(
    "labour",
    {
        {"LabourManagementListActivity", [](Stage &s) { s.pushed(new labour::LabourManagementListActivity); }},
        {"LaboursListingForPaymentTrack", [](Stage &s) { s.pushed(new labour::LaboursListingForPaymentTrack); }},
        {"CreateLabourActivity",
         [](Stage &s) { s.pushed(new labour::CreateLabourActivity(nullptr, QStringLiteral("create"), empty())); }},
        {"CreateLabourActivity errors",
         [](Stage &s) {
             auto *form = new labour::CreateLabourActivity(nullptr, QStringLiteral("create"), empty());
             s.pushed(form);
             s.settle();
             // Saving while nothing has been filled in is what brings up the errors; the settle
             // that follows lets them show.
             form->saveLabour();
             s.settle();
         }},
        {"CreateLabourActivity edit",
         [](Stage &s) {
             s.pushed(new labour::CreateLabourActivity(nullptr, QStringLiteral("edit"), saved(QStringLiteral("0"))));
         }},
        {"CreateLabourActivity read only",
         [](Stage &s) {
             s.pushed(new labour::CreateLabourActivity(nullptr, QStringLiteral("edit"), saved(QStringLiteral("1"))));
         }},
        {"CreateLabourActivity invalid relieving date",
         [](Stage &s) {
             auto *form = new labour::CreateLabourActivity(nullptr, QStringLiteral("edit"), saved(QStringLiteral("0")));
             s.pushed(form);
             s.settle();
             // The picker is opened through the form, as its own date field would do it, so that
             // the confirmed date comes back to the form's check.
             form->openRelievingDate();
             s.settle();
             // The search starts at the window because the dialog need not be a child of the form.
             // If no picker is found, the scene goes on and the picture shows the form without the
             // refused date.
             if (auto *picker = form->window()->findChild<core::ui::DatePickerDialog *>()) {
                 // Four days before the join date of saved(): 1 March against 5 March 2024.
                 picker->calendar()->setSelectedDate(QDate(2024, 3, 1));
                 picker->confirm();
             }
             s.settle();
         }},
        {"AttendanceListActivity", [](Stage &s) { s.pushed(new labour::AttendanceListActivity); }},
        {"GetAllPaidPayments", [](Stage &s) { s.pushed(new labour::GetAllPaidPayments); }},
        {"GetAllPaidPayments history",
         [](Stage &s) {
             auto *screen = new labour::GetAllPaidPayments;
             s.pushed(screen);
             s.settle();
             // The switch comes after a settled push, so it acts on a screen that is already laid
             // out; the scene above shows the same screen without it.
             screen->switchToHistory();
             s.settle();
         }},
        {"GetAllPaidPayments month picker",
         [](Stage &s) {
             auto *screen = new labour::GetAllPaidPayments;
             s.pushed(screen);
             s.settle();
             screen->showMonthYearPicker();
             s.settle();
         }},
        {"SaveLabourPaymentActivity",
         [](Stage &s) {
             // The form gets default values and lies over a bare QWidget, so nothing behind it
             // adds content to the picture.
             s.dialog(new QWidget, new labour::SaveLabourPaymentActivity(labour::PaymentFormValues{}), false);
         }},
        {"SaveLabourPaymentActivity errors",
         [](Stage &s) {
             auto *form = new labour::SaveLabourPaymentActivity(labour::PaymentFormValues{});
             s.dialog(new QWidget, form, false);
             s.settle();
             form->handleButtonPress(); // no labour chosen
             s.settle();
             // Choosing a labour gets the form past the complaint of the first press, so that the
             // second press reaches the check of the amount, which is still empty. Without this
             // line both presses would stop at the same place.
             form->selectLabour(QStringLiteral("9"), QStringLiteral("Ramesh Patel"), QStringLiteral("17000"));
             s.settle();
             form->handleButtonPress(); // no amount
         }},
        {"SaveLabourPaymentActivity edit",
         [](Stage &s) {
             // The twelve values are matched by position and are all strings, so the compiler will
             // not notice two that have changed places. Keep them in the order that
             // PaymentFormValues expects.
             s.dialog(new QWidget,
                      new labour::SaveLabourPaymentActivity(
                          {QStringLiteral("31"), QStringLiteral("9"), QStringLiteral("2026-12-05"),
                           QStringLiteral("edit"), QStringLiteral("501"), QStringLiteral("2500"),
                           QStringLiteral("Ramesh Patel"), QStringLiteral("Festival"), QStringLiteral("17000.5"),
                           QStringLiteral("2"), QStringLiteral("2026-11"), QString()}),
                      false);
         }},
        {"WarningDialogPayments",
         [](Stage &s) {
             auto *warning = new labour::WarningDialogPayments({}, false);
             s.dialog(new QWidget, warning, false);
             s.settle();
             // Saves at once, with nothing entered in the dialog, so the picture shows how the
             // warning answers an empty save.
             warning->save();
         }},
        {"PaymentHistoryDetailsActivity",
         [](Stage &s) {
             s.pushed(new labour::PaymentHistoryDetailsActivity({QStringLiteral("31"), QStringLiteral("Ramesh Patel"),
                                                                 QStringLiteral("Daily"), QStringLiteral("45000")}));
         }},
        {"PaymentHistoryDetailsActivity delete",
         [](Stage &s) {
             // Takes the same four values as the scene above, so the two pictures differ only by
             // the delete question.
             auto *screen =
                 new labour::PaymentHistoryDetailsActivity({QStringLiteral("31"), QStringLiteral("Ramesh Patel"),
                                                            QStringLiteral("Daily"), QStringLiteral("45000")});
             s.pushed(screen);
             s.settle();
             // Asks about the entry at index 0, so the sample reply has to hold at least one
             // payment and the settle before this call has to stay.
             screen->askDelete(0);
             s.settle();
         }},
        {"LabourReportsListActivity", [](Stage &s) { s.pushed(new labour::LabourReportsListActivity); }},
        {"LabourWiseReportListing", [](Stage &s) { s.pushed(new labour::LabourWiseReportListing); }},
        {"WastageReportListing", [](Stage &s) { s.pushed(new labour::WastageReportListing); }},
        {"LabourExpenseReportActivity", [](Stage &s) { s.pushed(new labour::LabourExpenseReportActivity); }},
        {"LabourExpenseReportActivity search",
         [](Stage &s) {
             auto *screen = new labour::LabourExpenseReportActivity;
             s.pushed(screen);
             s.settle();
             // Called once on a fresh screen, where the search is still closed; a second call
             // would toggle it back.
             screen->toggleSearch();
             s.settle();
         }},
        {"LabourExpenseFilterDialog",
         [](Stage &s) {
             // The name and the id belong together: "31" is also the id that saved() gives to this
             // labour. The next scene passes three empty values instead, to show the dialog with
             // nothing chosen.
             s.dialog(new labour::LabourExpenseReportActivity,
                      new labour::LabourExpenseFilterDialog({}, QStringLiteral("Ramesh Patel"), QStringLiteral("31")),
                      false);
         }},
        {"LabourExpenseFilterDialog empty",
         [](Stage &s) {
             s.dialog(new labour::LabourExpenseReportActivity, new labour::LabourExpenseFilterDialog({}, {}, {}),
                      false);
         }},
        {"LabourNameDialog",
         [](Stage &s) { s.dialog(new labour::LabourExpenseReportActivity, new labour::LabourNameDialog({}), false); }},
        {"PdfAndExcelReportActivity",
         [](Stage &s) { s.pushed(new labour::PdfAndExcelReportActivity({}, {}, {}, {})); }},
        {"ChooseLabourForReport",
         [](Stage &s) { s.pushed(new labour::ChooseLabourForReport({QStringLiteral("32")})); }},
        {"ChooseLabourForReport none", [](Stage &s) { s.pushed(new labour::ChooseLabourForReport({})); }},
    });

} // namespace
