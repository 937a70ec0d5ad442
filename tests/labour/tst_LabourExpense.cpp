/*
 * Drives the labour expense report, its filter and labour name dialogs and the export screen
 * through their widgets, while a fake service answers the requests. A test sets the reply for an
 * option, puts a screen on the fixture's navigator, waits until the reply has been applied, then
 * checks the widgets and the fields of the recorded request. The static helpers build reply JSON,
 * except labour(), which fills records directly for the CSV rows that need no service. Requests
 * and replies are asynchronous, so the reply must be set before the action that asks for it, and
 * results are awaited with the QTRY macros.
 */
#include "support/ScreenFixture.h"
#include "support/DialogHeaderCheck.h"

#include "core/text/CsvWriter.h"
#include "core/text/LineEditFilter.h"
#include "core/ui/lists/PickerScreen.h"
#include "core/ui/dialogs/ShowInformation.h"
#include "core/ui/fields/SearchField.h"
#include "labour/ExpenseReportModels.h"
#include "labour/LabourExpenseFilterDialog.h"
#include "labour/LabourExpenseReportActivity.h"
#include "labour/LabourNameDialog.h"
#include "labour/MonthYearPicker.h"
#include "labour/PdfAndExcelReportActivity.h"
#include "support/FakeDesktop.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

// The CSV test keeps these lists as columns of its data table, and QTest passes column values
// through QMetaType. The macro has to stand at global scope, outside the labour namespace.
Q_DECLARE_METATYPE(QList<labour::GetAttendanceMainArrData>)
Q_DECLARE_METATYPE(QList<labour::GetAttendanceLabourData>)

using namespace labour;
using testsupport::FakeDesktop;
using testsupport::FakeReply;

// The labour expense report against the loopback service: its rows, search, filter and the
// labour name dialog, and the export screen's CSV file and PDF request.
class tst_LabourExpense : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // One attendance entry of a labour as the service sends it. The day is cut from the end of the
    // date, so "2024-03-01" gives "01".
    static QJsonObject day(const QString &date, const QString &value)
    {
        return {{"attendanceDate", date}, {"attendance_value", value}, {"day", date.right(2)}};
    }
    // One labour of a reply; the totals are the same for each labour. The attendance total has
    // spaces round it, and theReportShowsEachMonth() expects the cell to read "2.5", so the
    // trimming is covered too.
    static QJsonObject labourRow(const QString &name, const QString &type, const QString &salary,
                                 const QJsonArray &days)
    {
        return {{"full_name", name},   {"salary", salary},         {"tmpTotalAttendance", " 2.5 "},
                {"labour_type", type}, {"perDaySalary", "400"},    {"totalPayableSalary", "1000"},
                {"labourId", "31"},    {"laboursAttendance", days}};
    }
    // Only the title and the labours vary: monthYearWise and first_date stay at March 2024 even
    // under another title. Tests that tell months apart therefore have to compare monthYear.
    static QJsonObject monthRow(const QString &title, const QJsonArray &labours)
    {
        return {{"monthYear", title}, {"monthYearWise", "2024-03"}, {"first_date", "2024-03-01"}, {"labours", labours}};
    }
    // Wraps the months and permission rows as a list reply. The text "No report" is the service's
    // message, which theViewRightDecidesTheBody() looks for when the list is empty.
    static QJsonObject report(const QJsonArray &months, const QJsonArray &rights)
    {
        return ScreenFixture::listReply(months, rights, "No report");
    }
    // Permission rows with only the fourth flag varied. The screen gives it back as viewFlag():
    // with "0" the report is shown, with "1" the permission message.
    static QJsonArray view(const QString &v) { return {ScreenFixture::rights("0", "0", "0", v)}; }
    // The usual reply: a March with two labours and a February with none. Both labours have the
    // same two dates, but Suresh's come in reverse, so cells placed by position would show the
    // wrong values. The salaries 200 and 300 make the 500.0 that the export test expects.
    static QJsonArray march()
    {
        return {monthRow("March 2024",
                         {labourRow("Ramesh", "0", "200", {day("2024-03-01", "1.0"), day("2024-03-02", "0.5")}),
                          labourRow("Suresh", "1", "300", {day("2024-03-02", "1.0"), day("2024-03-01", "0.5")})}),
                monthRow("February 2024", {})};
    }
    // A record for the CSV tests, built without JSON. The attendance total 2.0, the daily salary
    // 10 and the payable total 20 are fixed and come back in each expected labour row.
    static GetAttendanceLabourData labour(const QString &name, const QString &salary,
                                          const QList<QPair<QString, QString>> &days)
    {
        GetAttendanceLabourData l;
        l.fullName = name;
        l.salary = salary;
        l.tmpTotalAttendance = "2.0";
        l.perDaySalary = "10";
        l.totalPayableSalary = "20";
        // The pairs hold the date first, while the attendance record is filled with the value
        // first, so the two change places here.
        for (const auto &[date, value] : days)
            l.laboursAttendance.append({value, date});
        return l;
    }
    // Puts a new report screen on the navigator. The screen asks for the report without a further
    // step, so the reply has to be set before this is called.
    LabourExpenseReportActivity *open()
    {
        auto *screen = new LabourExpenseReportActivity;
        f.nav->push(screen);
        return screen;
    }
    QString cell(QWidget *screen, int month, int row, int column) const
    {
        auto *table = screen->findChild<QTableWidget *>(QStringLiteral("monthTable_%1").arg(month));
        return table && table->item(row, column) ? table->item(row, column)->text() : QStringLiteral("<none>");
    }

private Q_SLOTS:
    // When this check fails, QTest does not run the test function, so no test works on a service
    // that did not start.
    void init() { QVERIFY(f.start("1")); }
    void cleanup() { f.stop(); }

    // ---- the records and the CSV rows ----

    void theFormsKeepTheirOrder()
    {
        // Both forms read the session as the fixture left it in the preferences. It has to be
        // complete, because an empty required field turns a form into a refusal, as the end of
        // this test shows.
        core::Session s = core::Session::fromPreferences();
        const core::FormMap report = GetAttendanceReportRequestModel{s, "ram", "31", "2024-03"}.getMapData();
        // Comparing the whole key list catches a key that is added, dropped or moved. The order
        // differs between the two forms: here company_id and page come before appVersion, in the
        // PDF form appVersion comes before company_id.
        QCOMPARE(report.keys(),
                 (QStringList{"option", "userId", "deviceType", "deviceId", "sessionToken", "company_id", "page",
                              "appVersion", "searchText", "labour_id", "month", "unit_id"}));
        QCOMPARE(report.value("page"), QString("0"));
        QCOMPARE(report.value("month"), QString("2024-03"));
        const core::FormMap pdf = GenerateLabourReportPdfRequestModel{s, "31"}.getMapData();
        QCOMPARE(pdf.keys(),
                 (QStringList{"option", "userId", "deviceType", "deviceId", "sessionToken", "appVersion", "company_id",
                              "searchText", "startDate", "endDate", "labour_id", "unit_id"}));
        QCOMPARE(pdf.value("option"), QString("generateLabourReportPDF"));
        // Both models refuse an empty app version, but they name it differently: the PDF form says
        // "_appVersion" and the report form "appVersion", although both send the value under the
        // key appVersion.
        s.appVersion.clear();
        const core::FormMap refusedPdf = GenerateLabourReportPdfRequestModel{s, ""}.getMapData();
        QCOMPARE(refusedPdf.refusal(), QString("_appVersion can't be null"));
        const core::FormMap refusedReport = GetAttendanceReportRequestModel{s, "", "", ""}.getMapData();
        QCOMPARE(refusedReport.refusal(), QString("appVersion can't be null"));
    }

    // Reading is lenient: text is trimmed, a number is taken where text is usual, and a list entry
    // of the wrong kind is left out without losing the rest of the month.
    void theRowsReadWhatTheyCan()
    {
        // Each list holds one good and one bad entry. The 7 among the days and the text among the
        // labours are dropped, which leaves one day and one labour, and the number 1200 becomes
        // the text "1200".
        const QJsonObject o{{"monthYear", " March 2024 "},
                            {"labours",
                             QJsonArray{QJsonObject{{"full_name", "A"},
                                                    {"salary", 1200},
                                                    {"laboursAttendance", QJsonArray{day("2024-03-01", "1.0"), 7}}},
                                        "not a labour"}}};
        const GetAttendanceMainArrData month = GetAttendanceMainArrData::fromMap(o);
        QCOMPARE(month.monthYear, QString("March 2024"));
        QCOMPARE(month.labours.size(), 1);
        QCOMPARE(month.labours.first().salary, QString("1200"));
        QCOMPARE(month.labours.first().laboursAttendance.size(), 1);
        // A list that is absent from the reply reads as an empty one, so the record itself is
        // still usable.
        QVERIFY(GetAttendanceMainArrData::fromMap({{"monthYear", "x"}}).labours.isEmpty());
        QVERIFY(GetAttendanceLabourData::fromMap({{"full_name", "x"}}).laboursAttendance.isEmpty());
    }

    // Each row gives months, labours and the full CSV text expected. The day columns are the same
    // throughout, since the test function passes fixed days; a labour's own days only decide which
    // of those cells are filled.
    void theCsvHoldsSortedDaysAndTheSalaryTotal_data()
    {
        QTest::addColumn<QList<GetAttendanceMainArrData>>("months");
        QTest::addColumn<QList<GetAttendanceLabourData>>("labours");
        QTest::addColumn<QString>("csv");
        // Two months go in, but the rows carry the first title only: "April 2024" occurs in none
        // of the expected texts.
        const QList<GetAttendanceMainArrData> march{{"March 2024", {}}, {"April 2024", {}}};
        // The record date 2024-03-03 becomes the heading 03-03-2024. Lines are parted by CR LF and
        // the last line has none after it, so the expected texts end with the total row.
        const QString head = "Month,Name,01-03-2024,03-03-2024,Total Attendance,Monthly Salary,Per Day Salary,"
                             "Total Payable Salary\r\n";
        // Asha's days come as the 3rd, then the 1st, and land as 0.5,1.0 in column order. The
        // second labour has no entry for the 3rd, which leaves an empty cell, and the 9th has no
        // column, so its value is dropped. A comma or quote puts the name in quotes, with inner
        // quotes doubled. The total, 200 + 300 = 500.0, stands under Monthly Salary.
        QTest::newRow("two labours, a missing day, a day not among the columns")
            << march
            << QList<GetAttendanceLabourData>{labour("Asha, R", "200", {{"2024-03-03", "1.0"}, {"2024-03-01", "0.5"}}),
                                              labour("Say \"Bo\"", "300",
                                                     {{"2024-03-01", "1.0"}, {"2024-03-09", "1.0"}})}
            << head +
                "March 2024,\"Asha, R\",0.5,1.0,2.0,200,10,20\r\n"
                "March 2024,\"Say \"\"Bo\"\"\",1.0,,2.0,300,10,20\r\n"
                "Total,,,,,500.0,,";
        // The salary "abc" is written as it stands but adds nothing, so the total stays at 200 +
        // 300 = 500.0.
        QTest::newRow("a salary that is no number still has its row")
            << march
            << QList<GetAttendanceLabourData>{labour("A", "200", {}), labour("B", "300", {}), labour("C", "abc", {})}
            << head +
                "March 2024,A,,,2.0,200,10,20\r\nMarch 2024,B,,,2.0,300,10,20\r\nMarch 2024,C,,,2.0,abc,10,20\r\n"
                "Total,,,,,500.0,,";
        // The name begins with "=" and gets an apostrophe in front, so a spreadsheet takes it as
        // text. The salary "-200" begins with a sign too, but it is a number and stays as it is,
        // which gives the total -200.0.
        QTest::newRow("a text a spreadsheet would run")
            << march << QList<GetAttendanceLabourData>{labour("=HYPERLINK(1)", "-200", {})}
            << head + "March 2024,'=HYPERLINK(1),,,2.0,-200,10,20\r\nTotal,,,,,-200.0,,";
        // Without labours the heading keeps its date columns and the total is 0.0.
        QTest::newRow("no labours") << march << QList<GetAttendanceLabourData>{} << head + "Total,,,,,0.0,,";
        // Without a month the first cell is left empty and the labour still has its row.
        QTest::newRow("no months") << QList<GetAttendanceMainArrData>{}
                                   << QList<GetAttendanceLabourData>{labour("A", "12.5", {})}
                                   << head + ",A,,,2.0,12.5,10,20\r\nTotal,,,,,12.5,,";
    }
    void theCsvHoldsSortedDaysAndTheSalaryTotal()
    {
        QFETCH(QList<GetAttendanceMainArrData>, months);
        QFETCH(QList<GetAttendanceLabourData>, labours);
        QFETCH(QString, csv);
        // The first labour's days: the 3rd, the 1st and the 3rd again give two columns.
        const QList<GetAttendanceLaboursAttendanceData> days{
            {"1.0", "2024-03-03"}, {"0.5", "2024-03-01"}, {"1.0", "2024-03-03"}};
        // The rows go through the writer, so quoting, line ends and the number of cells are
        // compared together with the values.
        QCOMPARE(core::CsvWriter::text(labourExpenseCsvRows(months, days, labours)), csv);
    }

    // ---- the report ----

    void theReportShowsEachMonth()
    {
        f.fake->reply("users", "getAttendanceReport", report(march(), view("0")));
        auto *screen = open();
        QTRY_COMPARE(screen->months().size(), 2);
        // Before a search or filter is set, these fields go out empty. QString treats null and
        // empty as equal, so comparing with QString() accepts both.
        const testsupport::RecordedRequest sent = f.fake->last("getAttendanceReport");
        QCOMPARE(sent.value("page"), QString("0"));
        QCOMPARE(sent.value("searchText"), QString());
        QCOMPARE(sent.value("labour_id"), QString());
        QCOMPARE(sent.value("month"), QString());
        // months() can be filled before the list has built its widgets. Waiting for the second
        // month's heading makes sure the widgets exist before they are read.
        QTRY_VERIFY(f.find<QLabel>("monthHeading_1"));
        QCOMPARE(f.find<QLabel>("monthHeading_0")->text(), QString("March 2024"));
        auto *table = f.find<QTableWidget>("monthTable_0");
        QStringList headings;
        for (int c = 0; c < table->columnCount(); ++c)
            headings << table->horizontalHeaderItem(c)->text();
        // The screen writes dates with slashes where the CSV has hyphens. With two day columns the
        // attendance total is column 3 and the monthly salary column 4, which the cell checks
        // below rely on.
        QCOMPARE(headings,
                 (QStringList{"Name", "01/03/2024", "02/03/2024", "Total Attendance", "Monthly Salary",
                              "Per Day Salary", "Total Payable Salary"}));
        // Cells follow the dates, whatever order a labour's days come in; daily wage shows "-".
        QCOMPARE(cell(screen, 0, 0, 0), QString("Ramesh"));
        // Ramesh has labour type "0" and a salary of 200 in the reply, yet the cell holds a dash.
        // Suresh, with type "1", shows the 300 that was sent.
        QCOMPARE(cell(screen, 0, 0, 4), QString("-"));
        // Suresh's reply gives 1.0 for 2 March first and 0.5 for 1 March second; the table has 0.5
        // under the earlier date.
        QCOMPARE(cell(screen, 0, 1, 1), QString("0.5"));
        QCOMPARE(cell(screen, 0, 1, 2), QString("1.0"));
        QCOMPARE(cell(screen, 0, 1, 3), QString("2.5"));
        QCOMPARE(cell(screen, 0, 1, 4), QString("300"));
        QCOMPARE(f.find<QLabel>("noLabourText_1")->text(), QString("No labour data available"));
        QVERIFY(!f.find<QWidget>("permissionMessage")->isVisibleTo(screen));
    }

    // Takes one screen through three answers: no permission rows, view flag "1" and view flag "0".
    // saveFilter() with empty values serves to make the screen ask again.
    void theViewRightDecidesTheBody()
    {
        // The text shown for flag "1" comes from the preferences, so it is stored before the
        // screen is opened.
        core::AppPreferences::setPermissionMsg("Ask your admin");
        f.fake->reply("users", "getAttendanceReport", report(march(), {}));
        auto *screen = open();
        QTRY_COMPARE(screen->months().size(), 2);
        // No permission rows yet: nothing below the top bar.
        QVERIFY(!f.find<QWidget>("pagedList")->isVisibleTo(screen));
        QVERIFY(!f.find<QWidget>("permissionMessage")->isVisibleTo(screen));
        // The toggle has no visible effect while the body is hidden, but it is remembered: at the
        // end of the test the search field is visible without a second toggle.
        screen->toggleSearch();
        QVERIFY(!screen->searchField()->isVisibleTo(screen));
        // This reply still carries both months, so the message appears because of the flag and not
        // for want of rows.
        f.fake->reply("users", "getAttendanceReport", report(march(), view("1")));
        screen->saveFilter("", "", "");
        QTRY_COMPARE(screen->viewFlag(), QString("1"));
        QVERIFY(f.find<QWidget>("permissionMessage")->isVisibleTo(screen));
        QCOMPARE(f.find<QLabel>("permissionMessage")->text(), QString("Ask your admin"));
        f.fake->reply("users", "getAttendanceReport", report({}, view("0")));
        screen->saveFilter("", "", "");
        QTRY_COMPARE(screen->viewFlag(), QString("0"));
        QTRY_VERIFY(screen->months().isEmpty());
        QVERIFY(screen->searchField()->isVisibleTo(screen));
        // The empty text may still be hidden at this point; if it is visible, it has to be the
        // service's message.
        QVERIFY(!f.find<QLabel>("emptyText")->isVisibleTo(screen) ||
                f.find<QLabel>("emptyText")->text() == "No report");
    }

    // The request count is checked after each action: opening makes it 1, the typed search 2, the
    // filter 3, the refresh 4 and the cleared filter 5. Each recorded request is then read for the
    // fields it carried.
    void theSearchTravelsWithTheFilterAndTheRefresh()
    {
        f.fake->reply("users", "getAttendanceReport", report(march(), view("0")));
        auto *screen = open();
        QTRY_COMPARE(f.fake->count("getAttendanceReport"), 1);
        // The search row comes with the view right of the first reply.
        QTRY_COMPARE(screen->viewFlag(), QString("0"));
        screen->toggleSearch();
        QVERIFY(screen->searchField()->isVisibleTo(screen));
        // Three key presses lead to one request: the count goes from 1 to 2, and that request
        // holds the whole "Ram".
        QTest::keyClicks(screen->searchField()->edit(), "Ram");
        QTRY_COMPARE(f.fake->count("getAttendanceReport"), 2);
        QCOMPARE(f.fake->last("getAttendanceReport").value("searchText"), QString("Ram"));
        // Hidden again, the field keeps its text, and the filter sends it.
        screen->toggleSearch();
        QVERIFY(!screen->searchField()->isVisibleTo(screen));
        screen->saveFilter("31", "Ramesh", "2024-03");
        QTRY_COMPARE(f.fake->count("getAttendanceReport"), 3);
        testsupport::RecordedRequest sent = f.fake->last("getAttendanceReport");
        QCOMPARE(sent.value("searchText"), QString("Ram"));
        QCOMPARE(sent.value("labour_id"), QString("31"));
        QCOMPARE(sent.value("month"), QString("2024-03"));
        // The refresh keeps the search the field shows and the filter.
        f.nav->findChild<core::ui::PagedListView *>()->pullToRefresh();
        QTRY_COMPARE(f.fake->count("getAttendanceReport"), 4);
        sent = f.fake->last("getAttendanceReport");
        QCOMPARE(sent.value("searchText"), QString("Ram"));
        QCOMPARE(sent.value("labour_id"), QString("31"));
        // The filter cleared asks for everything.
        screen->saveFilter("", "", "");
        QTRY_COMPARE(f.fake->count("getAttendanceReport"), 5);
        sent = f.fake->last("getAttendanceReport");
        QCOMPARE(sent.value("labour_id"), QString());
        QCOMPARE(sent.value("month"), QString());
        QCOMPARE(screen->labourName(), QString());
    }

    // Two filters are saved one after the other and the first is answered last. The rows have to
    // be those of the second, whatever order the answers come in.
    void theLatestRequestWins()
    {
        f.fake->reply("users", "getAttendanceReport", report(march(), view("0")));
        auto *screen = open();
        QTRY_COMPARE(screen->months().size(), 2);
        f.fake->script("users", "getAttendanceReport", FakeReply::held(report({monthRow("Old", {})}, view("0"))));
        screen->saveFilter("", "", "2024-01");
        // The first request must have reached the service before the reply is changed and the
        // second is sent. Otherwise the second could be the one that is held.
        QTRY_COMPARE(f.fake->heldCount(), 1);
        f.fake->reply("users", "getAttendanceReport", report({monthRow("New", {})}, view("0")));
        screen->saveFilter("", "", "2024-02");
        QTRY_COMPARE(screen->months().size(), 1);
        QCOMPARE(screen->months().first().monthYear, QString("New"));
        f.fake->answerHeld();
        QTest::qWait(100); // the older answer would arrive by now; it must not replace the rows
        QCOMPARE(screen->months().first().monthYear, QString("New"));
    }

    void theExportGetsTheFirstMonthWhole()
    {
        f.fake->reply("users", "getAttendanceReport", report(march(), view("0")));
        auto *screen = open();
        QTRY_COMPARE(screen->months().size(), 2);
        // The first month is handed over with both of its labours; the empty February is not part
        // of the export.
        const GetAttendanceMainArrData month = screen->exportedMonth();
        QCOMPARE(month.monthYear, QString("March 2024"));
        QCOMPARE(month.labours.size(), 2);
        ScreenFixture::click(f.find<QToolButton>("export"));
        QTRY_VERIFY(qobject_cast<PdfAndExcelReportActivity *>(f.nav->top()));
        // Its CSV has the first month's text and labours and the first labour's days.
        auto *desktop = FakeDesktop::install();
        // The desktop is installed before the export because the file is written to its documents
        // folder. The cast needs no check, as the wait above ends only when the top screen has
        // this type.
        static_cast<PdfAndExcelReportActivity *>(f.nav->top())->exportDataToCsv();
        QFile file(desktop->documentsFolder() + "/Labour Expense Report.csv");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY(text.startsWith("Month,Name,01-03-2024,02-03-2024,"));
        // The leading line break ties the match to the start of a row. Suresh's values follow the
        // heading dates, 0.5 for the 1st and 1.0 for the 2nd.
        QVERIFY(text.contains("\r\nMarch 2024,Suresh,0.5,1.0,"));
        QVERIFY(text.endsWith("Total,,,,,500.0,,"));
    }

    // ---- the filter and the labour names ----

    // "Filter" in the dialog title at the left of its row, the cross at the right.
    void theFilterIsHeadedByItsTitleAndCross()
    {
        auto *dialog = LabourExpenseFilterDialog::open(f.nav, {}, "Ramesh", "31");
        testsupport::titleLeftCrossRight(dialog, QStringLiteral("Filter"), QStringLiteral("close"));
    }

    // Leaves the dialog in four ways: SAVE, Enter, Clear and the cross. The first three call the
    // listener with id, name and month in that order, the cross does not, so three calls are
    // counted at the end.
    void theFilterHandsOnItsChoice()
    {
        QStringList heard;
        int calls = 0;
        // The listener writes to the test's local variables by reference, so a dialog must not
        // outlive the test. The waits for depth 0 make sure each one is closed.
        auto listener = [&](const QString &id, const QString &name, const QString &month) {
            ++calls;
            heard = {id, name, month};
        };
        // No month is passed to open(), and the dialog starts at the current one. It is handed on
        // as year and month, such as "2024-03".
        const QString thisMonth = QDate::currentDate().toString("yyyy-MM");
        // SAVE with no labour: the month shown, every labour.
        auto *dialog = LabourExpenseFilterDialog::open(f.nav, listener, "", "");
        // The prompt is for display only: the name handed on below is empty and not this text.
        QCOMPARE(f.find<QLabel>("labourName")->text(), QString("Select labour name"));
        ScreenFixture::click(f.find<QPushButton>("save"));
        QCOMPARE(heard, (QStringList{"", "", thisMonth}));
        // The listener has been called by the time the click returns, while the closing of the
        // dialog is waited for.
        QTRY_COMPARE(f.nav->depth(), 0);
        // The report's labour comes in; a month picked in another year goes out; Enter saves.
        dialog = LabourExpenseFilterDialog::open(f.nav, listener, "Ramesh", "31");
        QCOMPARE(dialog->findChild<QLabel *>("labourName")->text(), QString("Ramesh"));
        dialog->showMonthYearPicker();
        auto *picker = f.nav->findChild<MonthYearPicker *>();
        QVERIFY(picker);
        // The year is stepped back first, then February is picked. In 2025 that gives 1 February
        // 2024, as the dialog keeps the first day of the chosen month.
        picker->stepYear(-1);
        picker->pickMonth(2);
        const QDate picked(QDate::currentDate().year() - 1, 2, 1);
        QCOMPARE(dialog->month(), picked);
        QCOMPARE(dialog->findChild<QLabel *>("monthText")->text(), month::label(picked));
        // keyClick() gives the key straight to the dialog whatever has the focus. This wait shows
        // that the focus has come back from the picker, which a real key press depends on.
        QTRY_VERIFY(dialog->hasFocus());
        QTest::keyClick(dialog, Qt::Key_Return);
        QCOMPARE(heard, (QStringList{"31", "Ramesh", picked.toString("yyyy-MM")}));
        QTRY_COMPARE(f.nav->depth(), 0);
        // Clear hands on nothing chosen; the cross closes without a call.
        dialog = LabourExpenseFilterDialog::open(f.nav, listener, "Ramesh", "31");
        ScreenFixture::click(dialog->findChild<QPushButton *>("clear"));
        // SAVE without a choice still hands on the month shown, but Clear empties the month as
        // well.
        QCOMPARE(heard, (QStringList{"", "", ""}));
        QTRY_COMPARE(f.nav->depth(), 0);
        dialog = LabourExpenseFilterDialog::open(f.nav, listener, "Ramesh", "31");
        ScreenFixture::click(dialog->findChild<QToolButton *>("close"));
        QTRY_COMPARE(f.nav->depth(), 0);
        QCOMPARE(calls, 3);
    }

    // Opens the name dialog from the filter, searches, clears the search and picks a row. The
    // navigator has depth 1 again when the name dialog is gone and the filter is on top.
    void theLabourNamesPickOne()
    {
        // The view flag is "1", with which the report screen shows its permission message instead
        // of the report.
        const QJsonArray rights{ScreenFixture::rights("0", "0", "0", "1")};
        f.fake->reply("users", "getAllLaboursData",
                      ScreenFixture::listReply({QJsonObject{{"labour_id", "31"}, {"full_name", "Ramesh"}},
                                                QJsonObject{{"labour_id", "32"}, {"full_name", "Suresh"}}},
                                               rights, "No labour"));
        auto *filter = LabourExpenseFilterDialog::open(f.nav, {}, "", "");
        filter->openLabourNames();
        auto *names = f.nav->findChild<LabourNameDialog *>();
        QVERIFY(names);
        // Rows show whatever the view right; the search has at most 50 characters.
        QTRY_VERIFY(f.find<QWidget>("row_1") && f.find<QWidget>("row_1")->isVisibleTo(names));
        QCOMPARE(core::LineEditFilter::maxLength(names->frame()->searchField()->edit()), 50);
        const testsupport::RecordedRequest first = f.fake->last("getAllLaboursData");
        // Unlike the report form, this one has neither page nor appVersion.
        QCOMPARE(first.keys(),
                 (QStringList{"option", "userId", "deviceType", "deviceId", "sessionToken", "company_id", "searchText",
                              "unit_id"}));
        f.fake->reply("users", "getAllLaboursData", ScreenFixture::listReply({}, rights, "No labour"));
        QTest::keyClicks(names->frame()->searchField()->edit(), "zz");
        // Waits for the text of the latest request and not for a count, so it does not matter how
        // many requests the two key presses make.
        QTRY_COMPARE(f.fake->last("getAllLaboursData").value("searchText"), QString("zz"));
        QTRY_VERIFY(f.find<QLabel>("noDataText")->isVisibleTo(names));
        QCOMPARE(f.find<QLabel>("noDataText")->text(), QString("No labour"));
        // The clear icon brings the register back; a tapped name is the filter's labour.
        f.fake->reply("users", "getAllLaboursData",
                      ScreenFixture::listReply({QJsonObject{{"labour_id", "32"}, {"full_name", "Suresh"}}}, rights));
        // Emitting the signal takes the place of a click on the icon. The new reply is set before
        // it, because the signal starts the request.
        Q_EMIT names->frame()->searchField()->clearTapped();
        QTRY_COMPARE(names->rows().size(), 1);
        QCOMPARE(f.fake->last("getAllLaboursData").value("searchText"), QString());
        QTRY_VERIFY(names->findChild<QWidget *>("row_0"));
        // Row 0 is Suresh with id 32 now, since the last reply holds a single labour.
        Q_EMIT names->frame()->rowTapped(0);
        QTRY_COMPARE(f.nav->depth(), 1);
        QCOMPARE(filter->labourName(), QString("Suresh"));
        QCOMPARE(filter->labourId(), QString("32"));
        QCOMPARE(filter->findChild<QLabel *>("labourName")->text(), QString("Suresh"));
        // "Close" keeps the choice.
        filter->openLabourNames();
        QTRY_VERIFY(f.nav->top() != filter);
        // The button is looked up in the top screen, because names still points to the first name
        // dialog, which has been closed.
        ScreenFixture::click(f.nav->top()->findChild<QPushButton *>("closeButton"));
        QTRY_COMPARE(f.nav->depth(), 1);
        QCOMPARE(filter->labourId(), QString("32"));
    }

    // The dialog gets its whole list in one reply: reaching the end or pulling sends no request.
    // It also drops an older search that is answered after a newer one.
    void theLabourNamesAreWholeAndTheLatestSearchWins()
    {
        const QJsonArray rights{ScreenFixture::rights("0", "0", "0", "0")};
        // Fifty labours, L0 to L49, with the index as id, so many[1] and many[2] below are L1 and
        // L2.
        QJsonArray many;
        for (int i = 0; i < 50; ++i)
            many.append(QJsonObject{{"labour_id", QString::number(i)}, {"full_name", QStringLiteral("L%1").arg(i)}});
        f.fake->reply("users", "getAllLaboursData", ScreenFixture::listReply(many, rights));
        auto *names = LabourNameDialog::open(f.nav, {});
        QTRY_COMPARE(names->rows().size(), 50);
        // The end of the list asks for nothing more.
        Q_EMIT names->frame()->endReached();
        Q_EMIT names->frame()->scrolledToEnd();
        QTest::qWait(50); // a request would be sent now; nothing else shows that none was
        QCOMPARE(f.fake->count("getAllLaboursData"), 1);
        // An older search answered last is dropped; the refresh asks with the field's text.
        f.fake->script("users", "getAllLaboursData", FakeReply::held(ScreenFixture::listReply({many.first()}, rights)));
        QTest::keyClicks(names->frame()->searchField()->edit(), "L1");
        QTRY_COMPARE(f.fake->heldCount(), 1);
        // The older search is answered with one row and the newer with two, so the number of rows
        // tells which answer was used. The fake service does not filter: "L12" gets L1 and L2
        // because that is the reply set here.
        f.fake->reply("users", "getAllLaboursData", ScreenFixture::listReply({many[1], many[2]}, rights));
        QTest::keyClick(names->frame()->searchField()->edit(), '2');
        QTRY_COMPARE(names->rows().size(), 2);
        f.fake->answerHeld();
        QTest::qWait(100); // the older answer would arrive by now; it must not replace the rows
        QCOMPARE(names->rows().size(), 2);
        // The list has no pull to refresh: a pull asks for nothing.
        const int asked = f.fake->count("getAllLaboursData");
        names->frame()->refreshList();
        QTest::qWait(100); // a request would be sent now; nothing else shows that none was
        QCOMPARE(f.fake->count("getAllLaboursData"), asked);
        QVERIFY(!names->frame()->listView()->pullEnabled());
    }

    // ---- the export screen ----

    void aFailedWriteIsShownWithoutTheExportDialog()
    {
        auto *desktop = FakeDesktop::install();
        // Opening for writing creates the file. No CSV can be created below a path that is itself
        // a file, so the export fails whatever rights the user running the test has.
        QFile blocker(desktop->documentsFolder() + "/blocked");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        desktop->folder = blocker.fileName(); // a file where the folder should be
        auto *screen = new PdfAndExcelReportActivity({}, {}, {}, {});
        f.nav->push(screen);
        ScreenFixture::click(f.find<QWidget>("generateExcel"));
        QTRY_VERIFY(f.nav->findChild<core::ui::ShowInformation *>());
        // Only the start is compared; the reason after the colon may differ with the cause of the
        // failure.
        QVERIFY(f.find<QLabel>("informationMessage")->text().startsWith("The CSV file could not be saved: "));
        QVERIFY(!f.find<QWidget>("csvDownloadDialog"));
        // Written: the export dialog opens the file.
        desktop->folder.clear();
        // Takes the information dialog off, which leaves the export screen on top for a second try
        // with the folder usable again.
        f.nav->pop();
        screen->exportDataToCsv();
        QTRY_VERIFY(f.find<QWidget>("csvDownloadDialog"));
        QCOMPARE(f.find<QLabel>("exportMessage")->text(),
                 QString("CSV file exported. Tap to download and Save on your device."));
    }

    // "shown" is the object name expected on top of the navigator after the reply; an empty one
    // means that the top is not compared.
    void thePdfOpensOnlyAWebAddressAndReArms_data()
    {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QString>("shown");
        QTest::newRow("web address") << FakeReply::json({{"status", 1}, {"pdfURL", "https://example.com/r.pdf"}})
                                     << true << "";
        // The status is 1 here too, so it is the file scheme of the address that leads to the
        // information dialog and keeps the desktop from opening it.
        QTest::newRow("not a web address")
            << FakeReply::json({{"status", 1}, {"pdfURL", "file:///etc/passwd"}}) << false << "ShowInformation";
        QTest::newRow("refused") << FakeReply::json({{"status", 0}, {"message", "No data"}}) << false
                                 << "ShowInformation";
        // Status 5 is neither the 1 of a success nor the 0 of a refusal, and nothing is opened.
        QTest::newRow("other status") << FakeReply::json({{"status", 5}}) << false << "";
        QTest::newRow("HTTP 500") << FakeReply::raw("<html>", 500) << false << "ErrorScreen";
    }
    // The first request is held to show that a second tap is ignored meanwhile. Its answer with
    // status 5 opens nothing, and then the reply of the data row is asked for.
    void thePdfOpensOnlyAWebAddressAndReArms()
    {
        QFETCH(FakeReply, reply);
        QFETCH(bool, opened);
        QFETCH(QString, shown);
        auto *desktop = FakeDesktop::install();
        auto *screen = new PdfAndExcelReportActivity({}, {}, {}, "31");
        f.nav->push(screen);
        f.fake->script("users", "generateLabourReportPDF", FakeReply::held(QJsonObject{{"status", 5}}));
        ScreenFixture::click(f.find<QWidget>("generatePdf"));
        QTRY_COMPARE(f.fake->heldCount(), 1);
        // A second tap while the request is out sends nothing.
        ScreenFixture::click(f.find<QWidget>("generatePdf"));
        QTest::qWait(50); // a request would be sent now; nothing else shows that none was
        QCOMPARE(f.fake->count("generateLabourReportPDF"), 1);
        const testsupport::RecordedRequest sent = f.fake->last("generateLabourReportPDF");
        QCOMPARE(sent.value("labour_id"), QString("31"));
        QCOMPARE(sent.value("searchText"), QString());
        f.fake->answerHeld();
        // The flag falls once the answer has been handled. Without this wait, generatePdf() below
        // could be ignored like the second tap.
        QTRY_VERIFY(!screen->isPdfRequested());
        f.fake->script("users", "generateLabourReportPDF", reply);
        screen->generatePdf();
        QTRY_COMPARE(f.fake->count("generateLabourReportPDF"), 2);
        // The count rises when the service gets the request, which is before the answer is
        // handled, so the flag is awaited as well before the opened addresses are counted.
        QTRY_VERIFY(!screen->isPdfRequested());
        QCOMPARE(desktop->urls.size(), opened ? 1 : 0);
        if (!shown.isEmpty())
            QTRY_COMPARE(f.nav->top()->objectName(), shown);
    }
};

// QTEST_MAIN creates the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_LabourExpense)
#include "tst_LabourExpense.moc"
