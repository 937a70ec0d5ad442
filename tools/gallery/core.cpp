// The gallery's core screens. One line per picture:
//     {"ClassName", [](Stage &s) { s.page(new ns::ClassName(...)); }},
// (s.dialog(opener, dialog) for a pop-up over a page; a name with a state after a space, such as
// "ErrorScreen offline", where one class has several pictures). Each area keeps its own table in
// tools/gallery/<area>.cpp; a new area adds its file, the build finds it.

#include "Gallery.h"

#include "core/app/MyHomePage.h"
#include "core/net/NoInternetConformationDialog.h"
#include "core/ui/CommonWidget.h"
#include "core/ui/CsvDownloadDialog.h"
#include "core/ui/DatePickerDialog.h"
#include "core/ui/DateRangeDialog.h"
#include "core/ui/LogoutDialog.h"
#include "core/ui/PlaceholderPage.h"
#include "core/ui/ShowInformation.h"
#include "core/ui/TimeWheelDialog.h"

#include <QDate>
#include <QTime>

namespace {

using gallery::Stage;

QWidget *opener()
{
    return new core::PlaceholderPage(QStringLiteral("Dashboard"));
}

const gallery::Area area("core", {
    {"MyHomePage", [](Stage &s) { s.page(new core::MyHomePage); }},
    {"PlaceholderPage", [](Stage &s) { s.page(opener()); }},
    {"ShowInformation", [](Stage &s) { s.dialog(opener(), new core::ShowInformation(QStringLiteral("Unit saved successfully"))); }},
    {"ErrorScreen", [](Stage &s) { s.page(new core::ErrorScreen); }},
    {"NoInternetConformationDialog", [](Stage &s) { s.dialog(opener(), new core::NoInternetConformationDialog, false); }},
    {"LogoutDialog", [](Stage &s) { s.dialog(opener(), new core::LogoutDialog); }},
    {"DatePickerDialog", [](Stage &s) {
        const QDate day(2026, 12, 15);
        s.dialog(opener(), new core::DatePickerDialog(day, day.addYears(-5), day, {}));
    }},
    {"DateRangeDialog", [](Stage &s) {
        s.dialog(opener(), new core::DateRangeDialog(QDate(2026, 12, 1), QDate(2026, 12, 15), {}));
    }},
    {"TimeWheelDialog", [](Stage &s) { s.dialog(opener(), new core::TimeWheelDialog(QTime(9, 30), {}), false); }},
    {"CSVDownloadDialog", [](Stage &s) {
        s.dialog(opener(), new core::CSVDownloadDialog(QStringLiteral("/tmp/Item Master.csv"),
                                                       QStringLiteral("Item Master.csv saved in Downloads")), false);
    }},
});

} // namespace
