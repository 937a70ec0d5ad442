// The gallery's core screens. One line per picture:
//     {"ClassName", [](Stage &s) { s.page(new ns::ClassName(...)); }},
// (s.dialog(opener, dialog) for a pop-up over a page; a name with a state after a space, such as
// "ErrorScreen offline", where one class has several pictures). Each area keeps its own table in
// tools/gallery/<area>.cpp; a new area adds its file, the build finds it.

#include "Gallery.h"

#include "books/BookModels.h"
#include "core/api/Road.h"
#include "core/app/MyHomePage.h"
#include "core/net/NoInternetConformationDialog.h"
#include "core/ui/dialogs/CsvDownloadDialog.h"
#include "core/ui/dialogs/DatePickerDialog.h"
#include "core/ui/dialogs/DateRangeDialog.h"
#include "core/ui/pages/EditHistoryPage.h"
#include "core/ui/dialogs/LogoutDialog.h"
#include "core/ui/pages/PlaceholderPage.h"
#include "core/ui/dialogs/ShowInformation.h"
#include "core/ui/dialogs/TimeWheelDialog.h"

#include <QDate>
#include <QFrame>
#include <QTime>

namespace {

using gallery::Stage;

QWidget *opener()
{
    return new core::ui::PlaceholderPage(QStringLiteral("Dashboard"));
}

// The history page itself, as the book and stock histories build on it: one day with a change of
// the payment mode, and the entry as created.
class HistoryPage : public core::ui::EditHistoryPage
{
public:
    HistoryPage()
        : EditHistoryPage(QStringLiteral("EditHistoryPage"), core::ui::HistoryFields::Book)
    {
        core::GetEditHistoryDateWiseArrData change;
        change.datetime = QStringLiteral("2026-12-14 18:12:00");
        change.fieldName = QStringLiteral("payment_mode");
        change.oldPaymentModeName = QStringLiteral("UPI");
        change.newPaymentModeName = QStringLiteral("Cash");
        change.updatedByFirstName = QStringLiteral("Ravi");
        change.updatedByLastName = QStringLiteral("Shah");
        const std::function<QWidget *()> created = [] {
            return core::ui::createdCardFrame(QStringLiteral("created_0"), false, QStringLiteral("Cash Out"),
                                              QStringLiteral("2026-12-12 10:20:00"), QStringLiteral("1,200.00"), true);
        };
        showHistory(QStringLiteral("1"), {{QStringLiteral("2026-12-14"), {change}}}, {created});
    }

protected:
    // Opened with the history above; a pull asks for a book entry's history, as the book's
    // history page does.
    void callGetEditHistory(bool showLoader) override
    {
        sendHistory<books::GetEditHistoryResponseModel>(
            books::EditHistoryRequestModel{core::Session::fromPreferences(), QStringLiteral("1")}.getMapData(),
            showLoader, [](const books::GetInitialDataArrData &r, const QString &name) {
                return core::ui::createdCardFrame(name, r.entryTypeName == QLatin1String("Cash In"), r.entryTypeName,
                                                  r.datetime, r.amount, false);
            });
    }
};

const gallery::Area
    area("core",
         {
             {"MyHomePage", [](Stage &s) { s.page(new core::MyHomePage); }},
             {"PlaceholderPage", [](Stage &s) { s.page(opener()); }},
             {"ShowInformation",
              [](Stage &s) {
                  s.dialog(opener(), new core::ui::ShowInformation(QStringLiteral("Unit saved successfully")));
              }},
             // The longest message it shows: every line of it whole.
             {"ShowInformation inDoubt",
              [](Stage &s) { s.dialog(opener(), new core::ui::ShowInformation(core::road::saveInDoubtMessage())); }},
             {"ErrorScreen", [](Stage &s) { s.page(new core::ui::ErrorScreen); }},
             {"EditHistoryPage", [](Stage &s) { s.pushed(new HistoryPage); }},
             {"NoInternetConformationDialog",
              [](Stage &s) { s.dialog(opener(), new core::NoInternetConformationDialog, false); }},
             {"LogoutDialog", [](Stage &s) { s.dialog(opener(), new core::ui::LogoutDialog); }},
             {"DatePickerDialog",
              [](Stage &s) {
                  const QDate day(2026, 12, 15);
                  s.dialog(opener(), new core::ui::DatePickerDialog(day, day.addYears(-5), day, {}));
              }},
             {"DateRangeDialog",
              [](Stage &s) {
                  s.dialog(opener(), new core::ui::DateRangeDialog(QDate(2026, 12, 1), QDate(2026, 12, 15), {}));
              }},
             // An end chosen before the start.
             {"RangeAlert",
              [](Stage &s) {
                  auto *range = new core::ui::DateRangeDialog(QDate(2026, 12, 10), QDate(2026, 12, 15), {});
                  s.dialog(opener(), range);
                  range->setEditingEnd(true);
                  range->pick(QDate(2026, 12, 5));
                  s.settle();
              }},
             {"TimeWheelDialog",
              [](Stage &s) { s.dialog(opener(), new core::ui::TimeWheelDialog(QTime(9, 30), {}), false); }},
             {"CSVDownloadDialog",
              [](Stage &s) {
                  s.dialog(opener(),
                           new core::ui::CSVDownloadDialog(QStringLiteral("/tmp/Item Master.csv"),
                                                           QStringLiteral("Item Master.csv saved in Downloads")),
                           false);
              }},
         });

} // namespace
