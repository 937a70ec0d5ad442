/*
 * Drives the report screen the way a user does and checks what it shows, stores and asks for. Each
 * test opens a GenerateReportActivity on the fixture's navigator; f.fake answers its service
 * requests, the handler set in init() collects its data requests in "data", and opened addresses
 * arrive in "desktop". Replies have to be set before the screen opens, because it starts loading
 * then. Stored preferences are a second channel between screen and dialogs, so many tests check
 * both the screen's choices and the stored text.
 */
#include "support/ScreenFixture.h"
#include "support/ScreenModes.h"

#include "core/app/Durations.h"
#include "core/nav/ScreenRegistry.h"
#include "core/ui/dialogs/DatePickerDialog.h"
#include "core/ui/dialogs/DateRangeDialog.h"
#include "core/ui/lists/PagedListView.h"
#include "core/ui/dialogs/Notice.h"
#include "core/ui/fields/SearchField.h"
#include "labour/ChooseLabourForReport.h"
#include "labour/MonthYearPicker.h"
#include "labour/ReportModels.h"
#include "reports/GenerateReportActivity.h"
#include "reports/ReportDataModels.h"
#include "reports/ReportDialogs.h"
#include "reports/ReportPage.h"
#include "support/FakeDesktop.h"
#include "support/SingleTapCheck.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace reports;

// filterJson_data passes whole ReportChoices values through a test column, which needs the type
// registered, and outside any namespace.
Q_DECLARE_METATYPE(reports::ReportChoices)
using core::AppPreferences;
using testsupport::FakeReply;

namespace {

// The service name under which the replies of these tests are registered with the fake.
const QString kUsers = QStringLiteral("users");

// A chosen list entry: the true marks it as selected, and the start and end dates stay empty. In
// the filter JSON it appears as "isSelected":true with "startDate" and "endDate" as empty texts.
core::ListingData record(const QString &id, const QString &name, const QString &type)
{
    return {id, name, true, type, {}, {}};
}

// Builds a picked row as an ordered list of key and value pairs, so its JSON keeps the order given
// here. The second pair is left out when its key is empty: row("id", "5") becomes {"id":"5"}.
PickedRow row(const QString &k1, const QString &v1, const QString &k2 = {}, const QString &v2 = {})
{
    PickedRow r{{k1, v1}};
    if (!k2.isEmpty())
        r.append({k2, v2});
    return r;
}

// The shape of a successful listing reply: status 1 and the rows under "arrData".
QJsonObject rowsReply(const QJsonArray &rows)
{
    return {{"status", 1}, {"arrData", rows}};
}

// parties({"1", "2"}) gives two rows named "Party 1" and "Party 2". The ids come under "partyId",
// while the screen hands them on as "id".
QJsonArray parties(const QStringList &ids)
{
    QJsonArray rows;
    for (const QString &id : ids)
        rows.append(QJsonObject{{"partyId", id}, {"name", QString(QStringLiteral("Party ") + id)}});
    return rows;
}

// The weight a chooser row's name is drawn in: its "name" label's font, once dressed.
QFont::Weight nameWeight(QWidget *row)
{
    auto *name = row->findChild<QLabel *>(QStringLiteral("name"));
    // Thin stands for "no such label". The callers expect Normal or Medium, so a missing label
    // fails their comparison instead of crashing.
    if (!name)
        return QFont::Thin;
    // A style sheet's font reaches the label only when it is polished, which may not have happened
    // before the first paint.
    name->ensurePolished();
    return QFont::Weight(name->font().weight());
}

} // namespace

// Every test gets a freshly started fixture from init(), and so does every data row, because Qt
// Test calls init() and cleanup() around each row.
class tst_ReportScreens : public QObject
{
    Q_OBJECT

    ScreenFixture f;
    // Set again by init() for each test. Its list of urls shows which addresses the screen asked
    // the desktop to open.
    testsupport::FakeDesktop *desktop = nullptr;
    // The data requests caught by the handler, in the order they were made. The beam report adds
    // one while opening, so tests that count requests after a tap on that kind clear the list
    // first.
    QList<ReportDataRequest> data;

    // Opens the screen for a kind and returns it, so that tests can call its methods directly. An
    // empty kind means the books report. The start-up requests go out as a result, so replies set
    // after this call may come too late for them.
    GenerateReportActivity *open(const QString &kind, const QString &labourId = {}, const QString &tab = {})
    {
        auto *screen = new GenerateReportActivity(argsOf(kind, labourId, tab));
        f.nav->push(screen);
        return screen;
    }

    // The page of a kind on the screen opened for it, over a state of its own.
    struct PageOnScreen
    {
        // Builds a page without touching the screen's own page: the sources get an empty text and
        // a callback that does nothing.
        PageOnScreen(GenerateReportActivity *screen, const GenerateReportArgs &args)
            : sources(screen, QString(), [] {})
            , page(makeReportPage(args, *screen, state, sources))
        {}
        // The order of these three members matters. The page is built from the state and the
        // sources, so they must be constructed before it, and they outlive it because members are
        // destroyed in reverse.
        ReportState state;
        ReportSources sources;
        std::unique_ptr<ReportPage> page;
    };
    // Turns the short names used in the data rows into the screen's arguments. The year is fixed
    // at "2023", which paymentsMonthAndYear relies on to tell the listing's year from the picked
    // one.
    static GenerateReportArgs argsOf(const QString &kind, const QString &labourId = {}, const QString &tab = {})
    {
        using testsupport::modeOf;
        // Filled by position. Only the books report gets a book id, "7"; with any other kind the
        // id is empty. The beam-load type starts as UnderProduction in every test that comes
        // through here.
        return {QStringLiteral("Book"),
                kind.isEmpty() ? QStringLiteral("7") : QString(),
                modeOf<ReportKind>(kind),
                BeamLoadType::UnderProduction,
                modeOf<PaymentsTab>(tab),
                QStringLiteral("2023"),
                labourId};
    }

    // Finds a button by object name and clicks it. QVERIFY2 returns from this helper only: when
    // the button is missing the test is marked as failed, but the calling function still runs on.
    void tapButton(const QString &name)
    {
        auto *b = f.find<QPushButton>(name);
        QVERIFY2(b, qPrintable(name));
        b->click();
    }

private Q_SLOTS:
    // Runs once before all tests; the registrations are not repeated per test. Without them the
    // Labour tile and the month picker would have no screen to open under these names.
    void initTestCase()
    {
        // The labour screens the report screen opens by name, as the client registers them.
        core::ScreenRegistry::add(QStringLiteral("ChooseLabourForReport"),
                                  [](const labour::ChooseLabourArgs &a) -> QWidget * {
                                      return new labour::ChooseLabourForReport(a.chosenLabourIds);
                                  });
        // Only the selected month is taken from the arguments; the picker's second parameter is
        // left at its default value.
        core::ScreenRegistry::add(QStringLiteral("MonthYearPicker"), [](const labour::MonthYearArgs &a) -> QWidget * {
            return new labour::MonthYearPicker(a.selected, {});
        });
    }
    void init()
    {
        QVERIFY(f.start());
        desktop = testsupport::FakeDesktop::install();
        data.clear();
        // From here on the screen's data requests end up in the list instead of in a real handler.
        // The lambda holds "this", so cleanup() takes it out again.
        setReportDataHandler([this](QWidget *, const ReportDataRequest &r) { data.append(r); });
        // The PDF forms refuse an empty app version, so tests that tap "Generate PDF" depend on
        // this value.
        AppPreferences::setAppVersion(QStringLiteral("2.0"));
    }
    // Undoes what is shared between tests: the data handler, the fixture and the scale of the
    // durations, which would otherwise carry over into the next one.
    void cleanup()
    {
        setReportDataHandler({});
        f.stop();
        core::Durations::setScale(1.0);
    }

    // For each kind, the options the screen must request on opening. Payments and grey have empty
    // lists: they must ask for nothing.
    void startUpLoads_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("options");
        QTest::newRow("books") << QString()
                               << QStringList{"getCategoryListing", "getPaymentModesListing", "getPartyListingFilters"};
        QTest::newRow("stock") << "stock"
                               << QStringList{"getPartyListingFilters", "getBeamStockFieldsValuesFilters",
                                              "getAllLots"};
        QTest::newRow("beam") << "beam" << QStringList{"getBeamStockFieldsValuesFilters"};
        QTest::newRow("efficiency") << "efficiency" << QStringList{"getEfficiencyFilters"};
        QTest::newRow("beam_load") << "beam_load" << QStringList{"getItemsForBeamLoad"};
        QTest::newRow("payments") << "payments" << QStringList{};
        QTest::newRow("grey") << "grey" << QStringList{};
    }
    void startUpLoads()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, options);
        open(kind);
        // Waits for each expected request first, in any order. The total is compared afterwards,
        // so one request too many fails as well.
        for (const QString &o : options)
            QVERIFY2(f.fake->waitForRequest(o), qPrintable(o));
        QTRY_COMPARE(f.fake->count(), int(options.size()));
        if (kind.isEmpty()) {
            // The party listing is shared by two kinds and differs in its flags: books send an
            // empty isFlag, stock sends "1" as checked below.
            const auto party = f.fake->last(QStringLiteral("getPartyListingFilters"));
            QCOMPARE(party.value(QStringLiteral("page")), QStringLiteral("0"));
            QCOMPARE(party.value(QStringLiteral("report")), QStringLiteral("1"));
            QCOMPARE(party.value(QStringLiteral("isFlag")), QString());
            QCOMPARE(party.value(QStringLiteral("searchText")), QString());
        }
        if (kind == QLatin1String("stock"))
            QCOMPARE(f.fake->last(QStringLiteral("getPartyListingFilters")).value(QStringLiteral("isFlag")),
                     QStringLiteral("1"));
        // The beam report fetches today's beam stock, which writes no file.
        QCOMPARE(data.size(), kind == QLatin1String("beam") ? 1 : 0);
        if (kind == QLatin1String("beam"))
            QVERIFY(!data.first().writes);
    }

    // The tiles are listed in the order they must appear, by object name without the "tile_" in
    // front. "types" is the number of report type cards, 0 where the kind offers no choice.
    void framePerKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("tiles");
        QTest::addColumn<int>("types");
        QTest::newRow("books") << QString()
                               << QStringList{"Duration", "Entry_Type", "Party", "Payment_Mode", "Category"} << 4;
        QTest::newRow("stock") << "stock" << QStringList{"Duration", "Entry_Type", "Party", "Quality", "Lot_Number"}
                               << 4;
        QTest::newRow("beam") << "beam"
                              << QStringList{"Duration", "Serial_Number", "Choose_Stock_BP_BR_BL", "Quality",
                                             "Warp_Other"}
                              << 4;
        QTest::newRow("efficiency") << "efficiency" << QStringList{"Duration", "Shift_Type", "Item_Name", "Machine"}
                                    << 1;
        QTest::newRow("beam_load") << "beam_load" << QStringList{"Duration"} << 0;
        QTest::newRow("payments") << "payments" << QStringList{"Duration", "Labour"} << 0;
        QTest::newRow("grey") << "grey" << QStringList{} << 0;
    }
    void framePerKind()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, tiles);
        QFETCH(int, types);
        auto *screen = open(kind);
        QStringList shown;
        // findChildren walks the widget tree in order, so the list collected here also checks the
        // sequence of the tiles. mid(5) cuts the prefix: "tile_Entry_Type" leaves "Entry_Type".
        for (QWidget *w : screen->findChildren<QWidget *>())
            if (w->objectName().startsWith(QLatin1String("tile_")) &&
                !w->objectName().startsWith(QLatin1String("tick_")))
                shown << w->objectName().mid(5);
        QCOMPARE(shown, tiles);
        int radios = 0;
        // Counts the cards by probing the names type_1 to type_4, so efficiency with its single
        // card gives 1.
        for (int v = 1; v <= 4; ++v)
            radios += screen->findChild<QWidget *>(QStringLiteral("type_%1").arg(v)) ? 1 : 0;
        QCOMPARE(radios, types);
        QVERIFY(f.find<QPushButton>(QStringLiteral("generateExcel")));
        QVERIFY(f.find<QPushButton>(QStringLiteral("generatePdf")));
    }

    // Each kind's type card sets the type its requests carry: the data request's report type and
    // the PDF's field, tapped through the cards as the user does.
    void filterJson_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<ReportChoices>("choices");
        QTest::addColumn<QString>("json");

        // The five keys of the books filter with nothing chosen. Each key is present with an empty
        // array, and payments and grey send this same text.
        const QString books = QStringLiteral(R"({"date":[],"entryType":[],"party":[],"category":[],"paymentMode":[]})");
        QTest::newRow("books empty") << QString() << ReportChoices{} << books;
        QTest::newRow("payments: the books keys") << QStringLiteral("payments") << ReportChoices{} << books;
        QTest::newRow("grey: the books keys") << QStringLiteral("grey") << ReportChoices{} << books;

        // Books with a date, a party and a category. The date has its id beside the list and goes
        // out as a full record; the entry type has a record but no id, so its array stays empty.
        ReportChoices c;
        c.dateId = QStringLiteral("2");
        c.date = {record("2", "Today", "Date")};
        c.entryType = {record("1", "Cash In", "Entry_Type")}; // no id: dropped
        c.parties = {row("id", "11", "name", "Silk")};
        c.categories = {row("id", "4", "name", "Rent")};
        QTest::newRow("books chosen")
            << QString() << c
            << QStringLiteral(
                   R"({"date":[{"id":"2","name":"Today","isSelected":true,"filterType":"Date","startDate":"","endDate":""}],)"
                   R"("entryType":[],"party":[{"id":"11","name":"Silk"}],"category":[{"id":"4","name":"Rent"}],"paymentMode":[]})");

        // The qualities go out under "quality" in the singular while the lots keep the plural, and
        // each picked row keeps its own id key, "qualityId" or "lotId".
        ReportChoices s;
        s.qualities = {row("qualityId", "31", "name", "Cotton")};
        s.lots = {row("lotId", "21", "name", "L1")};
        QTest::newRow("stock")
            << QStringLiteral("stock") << s
            << QStringLiteral(
                   R"({"date":[],"entryType":[],"party":[],"quality":[{"qualityId":"31","name":"Cotton"}],"lots":[{"lotId":"21","name":"L1"}]})");

        // The beam filter names its keys after the service's columns. "meter" is there without a
        // choice behind it in this row, so it appears as an empty array between the serial numbers
        // and the quantities.
        ReportChoices b;
        b.serialNumbers = {row("beamId", "31", "serial_number", "B1")};
        b.qtys = {row("beamId", "32", "qty", "Poly")};
        b.warpOthers = {row("beamId", "33", "warp_other", "Warp")};
        b.stockTypes = {row("id", "2", "stock", "BP")};
        QTest::newRow("beam")
            << QStringLiteral("beam") << b
            << QStringLiteral(
                   R"({"date":[],"serial_number":[{"beamId":"31","serial_number":"B1"}],"meter":[],)"
                   R"("qty":[{"beamId":"32","qty":"Poly"}],"warp_other":[{"beamId":"33","warp_other":"Warp"}],"stock":[{"id":"2","stock":"BP"}]})");

        // A shift follows the pattern of the date: with shiftId set, its record goes out in full
        // with "filterType":"Shift_Type".
        ReportChoices e;
        e.shiftId = QStringLiteral("1");
        e.shift = {record("1", "Day", "Shift_Type")};
        e.machines = {row("id", "8", "name", "M8")};
        QTest::newRow("efficiency")
            << QStringLiteral("efficiency") << e
            << QStringLiteral(
                   R"({"date":[],"item_name":[],"shift":[{"id":"1","name":"Day","isSelected":true,"filterType":"Shift_Type","startDate":"","endDate":""}],"machine":[{"id":"8","name":"M8"}]})");

        // The page of the beam-load report writes "machine" before "items", and the rows hold
        // nothing but an id.
        ReportChoices l;
        l.beamLoadItems = {row("id", "5")};
        l.beamLoadMachines = {row("id", "9"), row("id", "10")};
        QTest::newRow("beam_load") << QStringLiteral("beam_load") << l
                                   << QStringLiteral(
                                          R"({"date":[],"machine":[{"id":"9"},{"id":"10"}],"items":[{"id":"5"}]})");
    }
    void filterJson()
    {
        QFETCH(QString, kind);
        QFETCH(ReportChoices, choices);
        QFETCH(QString, json);
        // The page works on choices passed in as an argument, so the case needs no taps. The
        // screen is opened only because a page cannot be built without one.
        const PageOnScreen p(open(kind), argsOf(kind));
        // Compares the whole text, so a changed key order fails just like a changed value.
        QCOMPARE(p.page->filterJson(choices), json);
    }

    // What each kind asks for by report type. "excel" is the option in data mode and "pdf" the
    // option in PDF mode; pdfType is the type the dispatch carries for the PDF, 0 for kinds whose
    // PDF takes none from it.
    void dispatchTable_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("labourId");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("excel");
        QTest::addColumn<QString>("pdf");
        QTest::addColumn<int>("pdfType");

        QTest::newRow("books 1") << QString() << 1 << ""
                                 << ""
                                 << "getAllBooksData"
                                 << "getAllBooksDataPDF" << 0;
        QTest::newRow("books 2") << QString() << 2 << ""
                                 << ""
                                 << "getAllBooksDataPartyWise"
                                 << "getAllBooksDataPDF" << 0;
        QTest::newRow("books 3") << QString() << 3 << ""
                                 << ""
                                 << "getAllBooksDataPaymentModeWise"
                                 << "getAllBooksDataPDF" << 0;
        QTest::newRow("books 4") << QString() << 4 << ""
                                 << ""
                                 << "getAllBooksDataCategoryWise"
                                 << "getAllBooksDataPDF" << 0;
        // Type 0 belongs to no card and falls back to the option of type 1.
        QTest::newRow("books other") << QString() << 0 << ""
                                     << ""
                                     << "getAllBooksData"
                                     << "getAllBooksDataPDF" << 0;
        QTest::newRow("stock 1") << "stock" << 1 << ""
                                 << ""
                                 << "getAllYarnStocksAllEntries"
                                 << "generateYarnStockPDF" << 1;
        // The option ends in PDF but is the data request for type 2; the server's own PDF comes
        // from generateYarnStockPDF.
        QTest::newRow("stock 2") << "stock" << 2 << ""
                                 << ""
                                 << "getAllYarnStocksPDF"
                                 << "generateYarnStockPDF" << 2;
        QTest::newRow("stock 3") << "stock" << 3 << ""
                                 << ""
                                 << "getAllYarnStocksQualityWise"
                                 << "generateYarnStockPDF" << 3;
        QTest::newRow("stock 4") << "stock" << 4 << ""
                                 << ""
                                 << "getAllYarnStocksLotWise"
                                 << "generateYarnStockPDF" << 4;
        // Type 0 is what the stock screen holds after a filter was chosen. It has a data option of
        // its own, while the PDF is asked for with type 1.
        QTest::newRow("stock 0") << "stock" << 0 << ""
                                 << ""
                                 << "getAllYarnStocks"
                                 << "generateYarnStockPDF" << 1;
        QTest::newRow("beam 1") << "beam" << 1 << ""
                                << ""
                                << "getAllBeamStock"
                                << "generateBeamStockPDF" << 1;
        QTest::newRow("beam 2") << "beam" << 2 << ""
                                << ""
                                << "getAllBeamStockSerialNumberWise"
                                << "generateBeamStockPDF" << 2;
        QTest::newRow("beam 3") << "beam" << 3 << ""
                                << ""
                                << "getAllBeamStockQualityWise"
                                << "generateBeamStockPDF" << 3;
        QTest::newRow("beam 4") << "beam" << 4 << ""
                                << ""
                                << "getAllBeamStockWarpOtherWise"
                                << "generateBeamStockPDF" << 4;
        // An unknown type, here 7, is treated as type 1 in both modes.
        QTest::newRow("beam other") << "beam" << 7 << ""
                                    << ""
                                    << "getAllBeamStock"
                                    << "generateBeamStockPDF" << 1;
        QTest::newRow("efficiency") << "efficiency" << 1 << ""
                                    << ""
                                    << "getEfficiencyListingPDF"
                                    << "generateEfficiencyPDF" << 0;
        QTest::newRow("beam_load") << "beam_load" << 1 << ""
                                   << ""
                                   << "getBeamLoadDataForPDF"
                                   << "generateBeamLoadPDF" << 0;
        // The tab decides between the two payment reports: "1" stands for the month's payments,
        // "2" for the year's history.
        QTest::newRow("payments month") << "payments" << 1 << ""
                                        << "1"
                                        << "getAllPaidPayments"
                                        << "generatePaymentsPDF" << 0;
        QTest::newRow("payments year") << "payments" << 1 << ""
                                       << "2"
                                       << "getLabourPaymentHistory"
                                       << "generatePaymentsHistoryPDF" << 0;
        // A labour id outweighs the tab: tab "1" alone would give getAllPaidPayments, but with
        // labour "3" both modes ask for that labour's history.
        QTest::newRow("one labour: the PDF in both modes") << "payments" << 1 << "3"
                                                           << "1"
                                                           << "generateLabourPaymentsHistoryPDF"
                                                           << "generateLabourPaymentsHistoryPDF" << 0;
        QTest::newRow("grey: the PDF in both modes") << "grey" << 1 << ""
                                                     << ""
                                                     << "generateGreyStockPDF"
                                                     << "generateGreyStockPDF" << 0;
    }
    void dispatchTable()
    {
        QFETCH(QString, kind);
        QFETCH(int, type);
        QFETCH(QString, labourId);
        QFETCH(QString, tab);
        QFETCH(QString, excel);
        QFETCH(QString, pdf);
        QFETCH(int, pdfType);
        // Screen and page get the same arguments, since the page reads the labour id and the tab
        // from its own copy.
        PageOnScreen p(open(kind, labourId, tab), argsOf(kind, labourId, tab));
        // Puts the same number in all three types, so the case holds whichever of them the page of
        // this kind reads.
        p.state.types = ReportTypes{type, type, type};
        // false asks for the data behind the EXCEL file, true for the PDF, which each kind must
        // leave to the server.
        QCOMPARE(p.page->dispatch(false).option, excel);
        const Dispatch d = p.page->dispatch(true);
        QVERIFY(d.serverPdf);
        QCOMPARE(d.option, pdf);
        QCOMPARE(d.reportType, pdfType);
    }

    // One row per kind: the card to tap, then what the two buttons must send. pdfKey names one
    // field of the PDF form that shows the choice has arrived, such as recordType "3" for the
    // third books card.
    void typeCardsAndRequestsPerKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<int>("card");           // 0: the kind has no type cards
        QTest::addColumn<QString>("dataOption"); // empty: "Generate EXCEL" asks for the PDF too
        QTest::addColumn<int>("dataType");
        QTest::addColumn<QString>("pdfOption");
        QTest::addColumn<QString>("pdfKey");
        QTest::addColumn<QString>("pdfValue");
        // No month is picked in this test, so the payments PDF must carry the current one in the
        // form "2024-03".
        const QString month = QDate::currentDate().toString(QStringLiteral("yyyy-MM"));
        QTest::newRow("books") << QString() << QString() << 3 << "getAllBooksDataPaymentModeWise" << 3
                               << "getAllBooksDataPDF"
                               << "recordType"
                               << "3";
        QTest::newRow("stock") << "stock" << QString() << 4 << "getAllYarnStocksLotWise" << 4 << "generateYarnStockPDF"
                               << "reportType"
                               << "4";
        QTest::newRow("beam") << "beam" << QString() << 2 << "getAllBeamStockSerialNumberWise" << 2
                              << "generateBeamStockPDF"
                              << "reportType"
                              << "2";
        // The efficiency PDF has no type field, so its empty filter is checked instead.
        QTest::newRow("efficiency") << "efficiency" << QString() << 1 << "getEfficiencyListingPDF" << 1
                                    << "generateEfficiencyPDF"
                                    << "jsonFilters"
                                    << R"({"date":[],"item_name":[],"shift":[],"machine":[]})";
        // Without cards the data request still carries type 1, and the PDF reports the state under
        // production as bhiranStatus "1".
        QTest::newRow("beam_load") << "beam_load" << QString() << 0 << "getBeamLoadDataForPDF" << 1
                                   << "generateBeamLoadPDF"
                                   << "bhiranStatus"
                                   << "1";
        QTest::newRow("payments") << "payments"
                                  << "1" << 0 << "getAllPaidPayments" << 1 << "generatePaymentsPDF"
                                  << "paymentMonth" << month;
        // Grey has no data request at all: both buttons lead to the same PDF.
        QTest::newRow("grey") << "grey" << QString() << 0 << QString() << 0 << "generateGreyStockPDF"
                              << "option"
                              << "generateGreyStockPDF";
    }
    void typeCardsAndRequestsPerKind()
    {
        QFETCH(QString, kind);
        QFETCH(QString, tab);
        QFETCH(int, card);
        QFETCH(QString, dataOption);
        QFETCH(int, dataType);
        QFETCH(QString, pdfOption);
        QFETCH(QString, pdfKey);
        QFETCH(QString, pdfValue);
        auto *screen = open(kind, QString(), tab);
        if (card) {
            const QString radio = QStringLiteral("radio_%1").arg(card);
            auto *button = screen->findChild<QRadioButton *>(radio);
            QVERIFY2(button, qPrintable(radio));
            button->click();
            // Choosing a type may replace the cards. Carrying out pending deletions first keeps
            // the next search from finding a radio button that is already on its way out, which is
            // also why the button is looked up anew.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(screen->findChild<QRadioButton *>(radio)->isChecked());
        }
        // Drops what opening the screen has recorded, so that the count below covers the EXCEL tap
        // alone.
        data.clear();
        tapButton(QStringLiteral("generateExcel"));
        // An empty dataOption means the EXCEL tap must not reach the data handler; its PDF request
        // is counted further down.
        if (dataOption.isEmpty()) {
            QVERIFY(data.isEmpty());
        } else {
            QCOMPARE(data.size(), 1);
            QCOMPARE(data.first().option, dataOption);
            QCOMPARE(data.first().reportType, dataType);
            QVERIFY(data.first().writes);
        }
        tapButton(QStringLiteral("generatePdf"));
        // For grey the EXCEL tap has already asked for the PDF once, so this tap must bring the
        // second request. For the other kinds it is the first.
        QVERIFY(f.fake->waitForRequest(pdfOption, dataOption.isEmpty() ? 2 : 1));
        QCOMPARE(f.fake->last(pdfOption).value(pdfKey), pdfValue);
    }

    // With a labour id the report is about that one person, so the tile for choosing labours must
    // be gone while the duration stays.
    void oneLabourShowsOnlyDuration()
    {
        auto *screen = open(QStringLiteral("payments"), QStringLiteral("3"), QStringLiteral("1"));
        QVERIFY(screen->findChild<QWidget *>(QStringLiteral("tile_Duration")));
        QVERIFY(!screen->findChild<QWidget *>(QStringLiteral("tile_Labour")));
    }

    void greyPdfOpensTheAddress()
    {
        // The address points at the fake service itself, so it passes as an http address. The
        // reply is set before the tap that asks for it.
        f.fake->reply(
            kUsers, QStringLiteral("generateGreyStockPDF"),
            QJsonObject{{"status", 1}, {"pdfURL", QString(f.fake->baseUrl() + QStringLiteral("files/report.pdf"))}});
        open(QStringLiteral("grey"));
        tapButton(QStringLiteral("generatePdf"));
        QVERIFY(f.fake->waitForRequest(QStringLiteral("generateGreyStockPDF")));
        QTRY_COMPARE(desktop->urls.size(), 1);
        QCOMPARE(desktop->urls.first().toString(), f.fake->baseUrl() + QStringLiteral("files/report.pdf"));
        // The keys of the request as sent, in order: the form from pdfForm must arrive unchanged.
        QCOMPARE(f.fake->last(QStringLiteral("generateGreyStockPDF")).keys().join(u','),
                 QStringLiteral("option,userId,deviceType,deviceId,sessionToken,appVersion,company_id,unit_id"));
        QTRY_VERIFY(core::ui::Notice::shown(f.nav).isEmpty());
    }

    // Replies that report success but bring an address the screen must not open: none at all, and
    // one that is well formed but does not use http.
    void badAddressIsTold_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("empty") << QString();
        QTest::newRow("not http") << QStringLiteral("file:///etc/passwd");
    }
    void badAddressIsTold()
    {
        QFETCH(QString, address);
        f.fake->reply(kUsers, QStringLiteral("generateGreyStockPDF"), QJsonObject{{"status", 1}, {"pdfURL", address}});
        open(QStringLiteral("grey"));
        tapButton(QStringLiteral("generatePdf"));
        // The message repeats the address as received, so for the empty one it ends right after
        // "Could not launch ".
        QTRY_VERIFY(f.find<QLabel>(QStringLiteral("informationMessage")));
        QCOMPARE(f.find<QLabel>(QStringLiteral("informationMessage"))->text(),
                 QStringLiteral("Could not launch ") + address);
        QVERIFY(desktop->urls.isEmpty());
    }

    void pdfRetapGuard()
    {
        // A refusal brings no address, so nothing is opened and the test is about the requests
        // alone.
        f.fake->reply(kUsers, QStringLiteral("generateGreyStockPDF"), {{"status", 0}, {"message", "No"}});
        open(QStringLiteral("grey"));
        tapButton(QStringLiteral("generatePdf"));
        // The second tap follows at once, while the guard of the first is still running, and must
        // be swallowed.
        tapButton(QStringLiteral("generatePdf"));
        QVERIFY(f.fake->waitForRequest(QStringLiteral("generateGreyStockPDF")));
        // Gives a second request the chance to go out before the count; without this turn of the
        // event loop it might be missed.
        QCoreApplication::processEvents();
        QCOMPARE(f.fake->count(QStringLiteral("generateGreyStockPDF")), 1);
        // After the guard's time a tap asks again.
        QTest::qWait(core::Durations::ms(2000) + 20); // the guard's time is what is checked
        // Two requests in all: the first tap's and this one's. The tap in between never counts.
        tapButton(QStringLiteral("generatePdf"));
        QVERIFY(f.fake->waitForRequest(QStringLiteral("generateGreyStockPDF"), 2));
    }

    void stockPdfCarriesTheFilter()
    {
        auto *screen = open(QStringLiteral("stock"));
        // Hands a lot to the screen as its dialog would, without opening the dialog.
        screen->handBack(
            Source::Lots,
            {{{QStringLiteral("lotId"), QStringLiteral("21")}, {QStringLiteral("name"), QStringLiteral("L1")}}});
        // Choosing a filter sets the stock type to 0, so none of the four cards applies any more.
        // The PDF turns this into type "1", while the data request below has its own option for
        // it.
        QCOMPARE(screen->stockReportType(), 0);
        tapButton(QStringLiteral("generatePdf"));
        QVERIFY(f.fake->waitForRequest(QStringLiteral("generateYarnStockPDF")));
        const auto r = f.fake->last(QStringLiteral("generateYarnStockPDF"));
        QCOMPARE(r.value(QStringLiteral("reportType")), QStringLiteral("1"));
        QCOMPARE(r.value(QStringLiteral("jsonFilters")),
                 QStringLiteral(
                     R"({"date":[],"entryType":[],"party":[],"quality":[],"lots":[{"lotId":"21","name":"L1"}]})"));
        // Excel with type 0: the entries' data.
        tapButton(QStringLiteral("generateExcel"));
        // The stock report records no data request while opening, so the list needs no clearing
        // here.
        QCOMPARE(data.size(), 1);
        QCOMPARE(data.first().option, QStringLiteral("getAllYarnStocks"));
        QVERIFY(data.first().writes);
    }

    void excelKeepsItsModeDuringAPdfTap()
    {
        auto *screen = open(QStringLiteral("beam"));
        // Removes the fetch of today's stock that the beam report makes on opening.
        data.clear();
        tapButton(QStringLiteral("generateExcel"));
        // Tapped while the EXCEL request is still unanswered: the mode changes to "pdf" for the
        // screen, but the request already made must stay as it was.
        tapButton(QStringLiteral("generatePdf"));
        QCOMPARE(screen->reportMode(), QStringLiteral("pdf"));
        // The PDF tap asks the service for its PDF; the one data request is the EXCEL's.
        QCOMPARE(data.size(), 1);
        QCOMPARE(data.first().option, QStringLiteral("getAllBeamStock"));
        QVERIFY(f.fake->waitForRequest(QStringLiteral("generateBeamStockPDF")));
    }

    // The year tab's data asks for the picked date's year (today's until a month is picked); its
    // server PDF always asks for the year of the listing that opened the screen ("2023").
    void paymentsMonthAndYear_data()
    {
        QTest::addColumn<QDate>("picked"); // none: no month picked
        QTest::addColumn<QString>("dataYear");
        // Worked out when the row is built, so the expectation follows the calendar.
        QTest::newRow("no month picked") << QDate() << QString::number(QDate::currentDate().year());
        QTest::newRow("March 2024 picked") << QDate(2024, 3, 1) << "2024";
    }
    void paymentsMonthAndYear()
    {
        QFETCH(QDate, picked);
        QFETCH(QString, dataYear);
        // Tab "2" is the yearly history, the one whose two buttons take their year from different
        // places.
        auto *screen = open(QStringLiteral("payments"), QString(), QStringLiteral("2"));
        // The row without a date leaves the screen's own month alone, which starts at today's.
        if (picked.isValid()) {
            screen->setSelectedMonth(picked);
            QCOMPARE(screen->getFormattedMonthDate(), picked.toString(QStringLiteral("yyyy-MM")));
        }
        tapButton(QStringLiteral("generatePdf"));
        QVERIFY(f.fake->waitForRequest(QStringLiteral("generatePaymentsHistoryPDF")));
        QCOMPARE(f.fake->last(QStringLiteral("generatePaymentsHistoryPDF")).value(QStringLiteral("paymentYear")),
                 QStringLiteral("2023"));
        tapButton(QStringLiteral("generateExcel"));
        // last() rather than first(): only the newest data request matters here.
        QCOMPARE(data.last().option, QStringLiteral("getLabourPaymentHistory"));
        QCOMPARE(data.last().year, dataYear);
    }

    void staleSearchIsDropped()
    {
        // Holds back the answer to the request made on opening, so that a later search can
        // overtake it.
        f.fake->script(kUsers, QStringLiteral("getPartyListingFilters"), FakeReply::held(rowsReply(parties({"1"}))));
        auto *screen = open(QString());
        QVERIFY(f.fake->waitForRequest(QStringLiteral("getPartyListingFilters")));
        // The scripted answer must be gone before the search, or the search would be held as well.
        f.fake->clearScripts();
        f.fake->reply(kUsers, QStringLiteral("getPartyListingFilters"), rowsReply(parties({"2", "3"})));
        // The second request gets its two rows at once. The first one's single row is still on
        // hold and is by now out of date.
        screen->search(Source::Parties, QStringLiteral("P"));
        QTRY_COMPARE(screen->rows(Source::Parties).size(), 2);
        // Releases the old answer. Were it taken, the list would shrink from two rows to one.
        f.fake->answerHeld();
        QTRY_COMPARE(f.fake->heldCount(), 0);
        QTest::qWait(50); // the older answer must NOT replace the rows: nothing to wait on but the time
        QCOMPARE(screen->rows(Source::Parties).size(), 2);
    }

    // A stored selection ticks its rows in the first reply that carries them, and never again: a
    // row the user unticked stays unticked through the reloads a search starts (lots, beam stock
    // values and efficiency choices reload on every keystroke).
    void storedSelectionTicksOnce_data()
    {
        QTest::addColumn<QString>("kind");
        // The source travels as an int and is cast back in the test, since the enum is not
        // registered as a column type here.
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<QString>("storedKey");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("afterGenerate"); // ticked by hand, a Generate, then unticked
        QTest::newRow("parties") << QString() << int(Source::Parties) << "getPartyListingFilters"
                                 << rowsReply(parties({"7"})) << "party"
                                 << R"([{"id":"7"}])"
                                 << "7" << false;
        QTest::newRow("lots") << "stock" << int(Source::Lots) << "getAllLots"
                              << rowsReply({QJsonObject{{"lotId", "21"}, {"name", "L1"}}}) << "lot"
                              << R"([{"lotId":"21"}])"
                              << "21" << false;
        // This selection is stored by value, not by id: the stored "qty":"40" has to find the row
        // with that text, whose id is "3".
        QTest::newRow("qualities") << "stock" << int(Source::Qtys) << "getBeamStockFieldsValuesFilters"
                                   << QJsonObject{{"status", 1},
                                                  {"arrQtyFilters",
                                                   QJsonArray{QJsonObject{{"beamId", "3"}, {"qty", "40"}}}}}
                                   << "qty"
                                   << R"([{"qty":"40"}])"
                                   << "3" << false;
        // Matched by its text as well: "W" leads to the row with the id "4".
        QTest::newRow("warp/other") << "beam" << int(Source::Warps) << "getBeamStockFieldsValuesFilters"
                                    << QJsonObject{{"status", 1},
                                                   {"arrWarpFilters",
                                                    QJsonArray{QJsonObject{{"beamId", "4"}, {"warp_other", "W"}}}}}
                                    << "warp"
                                    << R"([{"warp_other":"W"}])"
                                    << "4" << false;
        QTest::newRow("machines") << "efficiency" << int(Source::Machines) << "getEfficiencyFilters"
                                  << QJsonObject{{"status", 1},
                                                 {"arrMachineData",
                                                  QJsonArray{QJsonObject{{"efficiencyId", "9"}, {"machine", "M9"}}}}}
                                  << "machine"
                                  << R"([{"efficiencyId":"9"}])"
                                  << "9" << false;
        // From this row on nothing is stored beforehand. The tick is made by hand and stored by
        // the dialog, and the Generate that reads it back must not bring it to life again later.
        QTest::newRow("categories after a Generate") << QString() << int(Source::Categories) << "getCategoryListing"
                                                     << rowsReply({QJsonObject{{"categoryId", "4"}, {"name", "Rent"}}})
                                                     << "categoryPdf" << QString() << "4" << true;
        QTest::newRow("payment modes after a Generate")
            << QString() << int(Source::PaymentModes) << "getPaymentModesListing"
            << rowsReply({QJsonObject{{"paymentModeId", "6"}, {"name", "Cash"}}}) << "paymentPdf" << QString() << "6"
            << true;
        QTest::newRow("beam-load items after a Generate")
            << "beam_load" << int(Source::BeamLoadItems) << "getItemsForBeamLoad"
            << rowsReply({QJsonObject{{"itemId", "5"}, {"item_name", "Cotton"}}}) << "item_name" << QString() << "5"
            << true;
        QTest::newRow("beam-load machines after a Generate")
            << "beam_load" << int(Source::BeamLoadMachines) << "getMachinesForBeamLoad"
            << rowsReply({QJsonObject{{"machine_id", "9"}, {"machine_no", "M-9"}}}) << "machine_no" << QString() << "9"
            << true;
    }
    void storedSelectionTicksOnce()
    {
        QFETCH(QString, kind);
        QFETCH(int, source);
        QFETCH(QString, option);
        QFETCH(QJsonObject, reply);
        QFETCH(QString, storedKey);
        QFETCH(QString, stored);
        QFETCH(QString, id);
        QFETCH(bool, afterGenerate);
        const Source s = Source(source);
        // Stored before the screen opens, because the ticks are set from the first reply that
        // holds the rows.
        if (!afterGenerate)
            AppPreferences::setText(storedKey, stored);
        f.fake->reply(kUsers, option, reply);
        auto *screen = open(kind);
        // The beam-load machines are asked for once the machine-wise report is chosen.
        if (s == Source::BeamLoadMachines)
            screen->chooseBeamLoadType(2);
        QTRY_COMPARE(screen->rows(s).size(), 1);
        auto *dialog = ReportFilterDialog::open(screen, s);
        if (afterGenerate) {
            QVERIFY(screen->ticked(s).isEmpty());
            // The only row in the list, so index 0 is the row with the expected id.
            dialog->tap(dialog->shown().at(0));
            QCOMPARE(screen->ticked(s), QStringList{id});
            // The dialog has stored its choice; a Generate reads the stored choices again.
            QVERIFY(AppPreferences::text(storedKey, QString()).contains(QLatin1String("\"") + id + u'"'));
            // Reads the stored choices while the row is still ticked. The untick that follows has
            // to win over what was read here.
            screen->generateExcel();
        } else {
            QCOMPARE(screen->ticked(s), QStringList{id});
        }
        // In both branches the row is ticked at this point, so the tap takes the tick away.
        dialog->tap(dialog->shown().at(0));
        QVERIFY(screen->ticked(s).isEmpty());
        const int before = f.fake->count(option);
        // Two edits make two requests, "x" and then the empty text, hence before + 2 below.
        dialog->setSearchText(QStringLiteral("x"));
        dialog->setSearchText(QString());
        QVERIFY(f.fake->waitForRequest(option, before + 2));
        // Seeing a request does not mean its reply was taken in. Only when the loader is idle have
        // the reloads had their chance to tick the row.
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        QVERIFY(screen->ticked(s).isEmpty());
        if (afterGenerate)
            return;
        // Opening leaves the stored selection as it was and empties "categoryPdf".
        QCOMPARE(AppPreferences::text(storedKey, QString()), stored);
        QCOMPARE(AppPreferences::getJsonPdfCategory(), QString());
    }

    // The serial numbers' dialog has no search, its All ticks every row the screen holds now, and
    // without rows it shows no "No data found".
    void serialNumberDialog()
    {
        // Builds one serial row as the service sends it; the row with the id "0" and the name
        // "All" is part of the reply, not added by the screen.
        auto serial = [](const char *id, const char *number) {
            return QJsonObject{{"beamId", id}, {"serial_number", number}};
        };
        f.fake->reply(kUsers, QStringLiteral("getBeamStockFieldsValuesFilters"),
                      QJsonObject{{"status", 1},
                                  {"arrSerialNumbersData",
                                   QJsonArray{serial("0", "All"), serial("5", "S-5"), serial("6", "S-6")}}});
        auto *screen = open(QStringLiteral("beam"));
        QTRY_COMPARE(screen->rows(Source::Serials).size(), 3);
        auto *dialog = ReportFilterDialog::open(screen, Source::Serials);
        QCOMPARE(dialog->title(), QStringLiteral("Select Serial Number"));
        QVERIFY(!dialog->findChild<QLineEdit *>());
        // The screen's rows have grown since the dialog opened: All takes them all.
        screen->rows(Source::Serials).append({QStringLiteral("7"), QStringLiteral("S-7")});
        dialog->tap(dialog->shown().at(0));
        // Four ticks, though the dialog was opened with three rows: the appended "7" is among
        // them.
        QCOMPARE(screen->ticked(Source::Serials), (QStringList{"0", "5", "6", "7"}));
        QCOMPARE(screen->choices().serialNumbers.size(), 4);
        dialog->tap(dialog->shown().at(0));
        QVERIFY(screen->ticked(Source::Serials).isEmpty());
        // A new dialog is opened after the rows are gone, so this one is closed first to leave
        // only one on the stack.
        f.nav->close(dialog);
        screen->rows(Source::Serials).clear();
        auto *empty = ReportFilterDialog::open(screen, Source::Serials);
        QTest::qWait(50); // the "no data" text must NOT show: nothing to wait on but the time
        QVERIFY(!empty->findChild<QLabel *>(QStringLiteral("noData")));
    }

    void dialogHandsBackWhatIsTicked()
    {
        f.fake->reply(kUsers, QStringLiteral("getPartyListingFilters"), rowsReply(parties({"1", "2", "3"})));
        auto *screen = open(QString());
        QTRY_COMPARE(screen->rows(Source::Parties).size(), 3);
        auto *dialog = ReportFilterDialog::open(screen, Source::Parties);
        QCOMPARE(dialog->title(), QStringLiteral("Select Party"));
        // Two separate taps, on party 1 and party 3. Both must reach the screen at once, without a
        // closing step.
        dialog->tap(dialog->shown().at(0));
        dialog->tap(dialog->shown().at(2));
        QCOMPARE(screen->choices().parties.size(), 2);
        QVERIFY(screen->isChosen(QStringLiteral("Party")));
        // The screen's rows are refilled without party 1: the tick shown still goes out.
        screen->rows(Source::Parties) = {{"2", "Party 2"}, {"3", "Party 3"}};
        // The dialog still lists its own three rows, so index 1 is party 2. In the screen's list
        // of two it would be party 3, and the tap would take its tick away.
        dialog->tap(dialog->shown().at(1));
        // The rows the screen holds come first in their order, 2 and 3; party 1, known only to the
        // dialog by now, follows at the end.
        const Picked &picked = screen->choices().parties;
        QCOMPARE(picked.size(), 3);
        QCOMPARE(
            pickedJson(picked),
            QStringLiteral(R"([{"id":"2","name":"Party 2"},{"id":"3","name":"Party 3"},{"id":"1","name":"Party 1"}])"));
        // Only the category choice is kept under "categoryPdf".
        QCOMPARE(AppPreferences::getJsonPdfCategory(), QString());
        // Clearing has to reach the party that is missing from the screen's rows as well.
        dialog->clearAll();
        QVERIFY(screen->choices().parties.isEmpty());
        QVERIFY(screen->ticked(Source::Parties).isEmpty());
    }

    // The dialog's search narrows its rows and asks the service at every edit; the clear cross
    // shows while the field holds a text, and a tap on it empties the field, shows every row
    // again, asks with no text and takes the focus from the field.
    void dialogSearchField()
    {
        const QString option = QStringLiteral("getPartyListingFilters");
        f.fake->reply(kUsers, option, rowsReply(parties({"1", "2", "12"})));
        auto *screen = open(QString());
        QTRY_COMPARE(screen->rows(Source::Parties).size(), 3);
        auto *dialog = ReportFilterDialog::open(screen, Source::Parties);
        auto *search = dialog->findChild<core::ui::SearchField *>(QStringLiteral("dialogSearch"));
        QVERIFY(search);
        QVERIFY(!search->clearVisible());
        const int before = f.fake->count(option);
        // The field needs the focus to begin with, or the check at the end that the cross takes it
        // away would prove nothing.
        search->edit()->setFocus();
        QTest::keyClicks(search->edit(), QStringLiteral("1"));
        // "1" fits "Party 1" and "Party 12" but not "Party 2". The rows are narrowed at once,
        // before the service has answered.
        QCOMPARE(dialog->shown().size(), 2);
        QVERIFY(search->isVisible() && search->clearVisible());
        QVERIFY(f.fake->waitForRequest(option, before + 1));
        QCOMPARE(f.fake->last(option).value(QStringLiteral("searchText")), QStringLiteral("1"));
        auto *clear = search->findChild<QToolButton *>(QStringLiteral("searchClear"));
        QVERIFY(clear && clear->isVisible());
        // One click on the cross stands for an edit to the empty text, so it counts as the second
        // request after "before".
        QTest::mouseClick(clear, Qt::LeftButton);
        QCOMPARE(search->text(), QString());
        QVERIFY(!search->clearVisible());
        QCOMPARE(dialog->shown().size(), 3);
        QVERIFY(!search->edit()->hasFocus());
        QVERIFY(f.fake->waitForRequest(option, before + 2));
        QCOMPARE(f.fake->last(option).value(QStringLiteral("searchText")), QString());
    }

    void categoryDialogStoresItsChoice()
    {
        f.fake->reply(kUsers, QStringLiteral("getCategoryListing"),
                      rowsReply({QJsonObject{{"categoryId", "4"}, {"name", "Rent"}}}));
        auto *screen = open(QString());
        QTRY_COMPARE(screen->rows(Source::Categories).size(), 1);
        auto *dialog = ReportFilterDialog::open(screen, Source::Categories);
        // The service names the id "categoryId", but what is stored for the PDF uses plain "id"
        // beside the name.
        dialog->tap(dialog->shown().at(0));
        QCOMPARE(AppPreferences::getJsonPdfCategory(), QStringLiteral(R"([{"id":"4","name":"Rent"}])"));
    }

    void beamLoadDialogsStoreTheirChoices()
    {
        f.fake->reply(kUsers, QStringLiteral("getItemsForBeamLoad"),
                      rowsReply({QJsonObject{{"itemId", "5"}, {"item_name", "Cotton"}}}));
        f.fake->reply(kUsers, QStringLiteral("getMachinesForBeamLoad"),
                      rowsReply({QJsonObject{{"machine_id", "9"}, {"machine_no", "M-9"}}}));
        auto *screen = open(QStringLiteral("beam_load"));
        QTRY_COMPARE(screen->rows(Source::BeamLoadItems).size(), 1);
        auto *items = ReportFilterDialog::open(screen, Source::BeamLoadItems);
        items->tap(items->shown().at(0));
        // Beam-load choices are stored with the id alone, unlike categories, which keep the name
        // too.
        QCOMPARE(AppPreferences::getItemNameType(), QStringLiteral(R"([{"id":"5"}])"));
        QCOMPARE(AppPreferences::getMachineNameBeamLoadType(), QString());
        // The machines are asked for once an item was chosen, so their rows arrive later than the
        // items'.
        QTRY_COMPARE(screen->rows(Source::BeamLoadMachines).size(), 1);
        auto *machines = ReportFilterDialog::open(screen, Source::BeamLoadMachines);
        machines->tap(machines->shown().at(0));
        QCOMPARE(AppPreferences::getMachineNameBeamLoadType(), QStringLiteral(R"([{"id":"9"}])"));
        // The two choices have separate keys: choosing a machine must leave the stored items as
        // they were.
        QCOMPARE(AppPreferences::getItemNameType(), QStringLiteral(R"([{"id":"5"}])"));
        QCOMPARE(AppPreferences::getJsonPdfCategory(), QString());
        // Clearing stores an empty array rather than an empty text, so "cleared" and "never
        // chosen" can be told apart.
        items->clearAll();
        QCOMPARE(AppPreferences::getItemNameType(), QStringLiteral("[]"));
    }

    void durationPopup()
    {
        auto *screen = open(QStringLiteral("stock"));
        openPopup(screen, QStringLiteral("Duration"));
        auto *popup = f.find<ChoicePopup>(QStringLiteral("choicePopup"));
        QVERIFY(popup);
        // The single day's calendar says "Done" and "Cancel".
        popup->choose(QStringLiteral("6"));
        // The guarded pointer turns null when the dialog is destroyed, which is how the test can
        // see that Cancel has really closed it.
        QPointer<core::ui::DatePickerDialog> day = f.find<core::ui::DatePickerDialog>(QStringLiteral("datePicker"));
        QTRY_VERIFY(day);
        QCOMPARE(day->findChild<QPushButton *>(QStringLiteral("dateOk"))->text(), QStringLiteral("Done"));
        QCOMPARE(day->findChild<QPushButton *>(QStringLiteral("dateCancel"))->text(), QStringLiteral("Cancel"));
        day->cancel();
        QTRY_VERIFY(!day);
        // The pop-up is still usable after the calendar was cancelled. A fixed period is taken at
        // once, with no calendar in between.
        popup->choose(QStringLiteral("2"));
        // A chosen duration sets the stock type to 0, just as a filter does.
        QCOMPARE(screen->stockReportType(), 0);
        QCOMPARE(AppPreferences::getDateSelectedIdForPdf(), QStringLiteral("2"));
        QCOMPARE(screen->choices().date.size(), 1);
        QCOMPARE(screen->choices().date.first().filterType, QStringLiteral("Date"));
        popup->clearAll();
        // CLEAR ALL empties the list; the id and the mark stay, so "date" goes out empty.
        QVERIFY(screen->choices().date.isEmpty());
        QCOMPARE(screen->choices().dateId, QStringLiteral("2"));
        QVERIFY(screen->isChosen(QStringLiteral("Duration")));
    }

    // "Date Range": a range held from before is handed back again when the picker is dismissed;
    // with none held, a dismissed picker hands nothing back.
    void dismissedDateRange_data()
    {
        // The dates held before the picker opens. With empty texts the test skips the step that
        // stores them.
        QTest::addColumn<QString>("heldStart");
        QTest::addColumn<QString>("heldEnd");
        QTest::newRow("a range held") << "2026-03-01"
                                      << "2026-03-09";
        QTest::newRow("none held") << QString() << QString();
    }
    void dismissedDateRange()
    {
        QFETCH(QString, heldStart);
        QFETCH(QString, heldEnd);
        auto *screen = open(QStringLiteral("stock"));
        // Puts a range in place as if it had been picked earlier. The id "7" is the pop-up's entry
        // for a date range, chosen again below.
        if (!heldStart.isEmpty())
            screen->shareDurationID(QStringLiteral("7"), {}, heldStart, heldEnd);
        // Empties the list of dates. The start and end of the range must survive this, since they
        // are what a dismissed picker falls back on.
        screen->clearDate();
        openPopup(screen, QStringLiteral("Duration"));
        auto *popup = f.find<ChoicePopup>(QStringLiteral("choicePopup"));
        QVERIFY(popup);
        popup->choose(QStringLiteral("7"));
        // Guarded for the same reason as the single day's calendar: null afterwards means the
        // dialog is gone.
        QPointer<core::ui::DateRangeDialog> range = f.nav->findChild<core::ui::DateRangeDialog *>();
        QTRY_VERIFY(range);
        range->cancel();
        QTRY_VERIFY(!range);
        if (heldStart.isEmpty()) {
            QVERIFY(screen->choices().date.isEmpty());
            return;
        }
        // The record is back under the id "7" with both of its dates, and the screen's own start
        // and end are unchanged.
        QCOMPARE(screen->choices().dateId, QStringLiteral("7"));
        QCOMPARE(screen->choices().date.size(), 1);
        QCOMPARE(screen->choices().date.first().startDate, heldStart);
        QCOMPARE(screen->choices().date.first().endDate, heldEnd);
        QCOMPARE(screen->durationStart(), heldStart);
        QCOMPARE(screen->durationEnd(), heldEnd);
    }

    void entryAndShiftPopups()
    {
        auto *screen = open(QStringLiteral("efficiency"));
        // Pop-ups are opened by the tile's title with a blank, whereas the tile's object name and
        // the filter type use an underscore.
        openPopup(screen, QStringLiteral("Shift Type"));
        auto *popup = f.find<ChoicePopup>(QStringLiteral("choicePopup"));
        popup->choose(QStringLiteral("2"));
        QCOMPARE(screen->choices().shiftId, QStringLiteral("2"));
        QCOMPARE(screen->choices().shift.first().name, QStringLiteral("Night"));
        QCOMPARE(screen->choices().shift.first().filterType, QStringLiteral("Shift_Type"));
        QCOMPARE(AppPreferences::getShiftTypeSelectedId(), QStringLiteral("2"));
        popup->clearAll();
        QVERIFY(screen->choices().shift.isEmpty());
        // Clearing the shift stores the word "none", not an empty text as clearing the entry type
        // does. Code that reads this key has to expect both forms.
        QCOMPARE(AppPreferences::getShiftTypeSelectedId(), QStringLiteral("none"));
    }

    // The payment mode dialog keeps its choice under "paymentPdf" (and leaves "categoryPdf");
    // CLEAR ALL stores "[]". Its card is 40 % of the window wide and 60 % high; a chosen row is
    // tinted, the All row bordered in the ordinary weight.
    void paymentModeDialog()
    {
        f.fake->reply(kUsers, QStringLiteral("getPaymentModesListing"),
                      rowsReply({QJsonObject{{"paymentModeId", "0"}, {"name", "All"}},
                                 QJsonObject{{"paymentModeId", "1"}, {"name", "Cash"}},
                                 QJsonObject{{"paymentModeId", "2"}, {"name", "Bank"}}}));
        auto *screen = open(QString());
        QTRY_COMPARE(screen->rows(Source::PaymentModes).size(), 3);
        // Set after the screen has opened, because opening empties this key and would wipe the
        // marker.
        AppPreferences::setJsonPdfCategory(QStringLiteral("kept"));
        auto *dialog = ReportFilterDialog::open(screen, Source::PaymentModes);
        QCOMPARE(dialog->title(), QStringLiteral("Select Payment Mode Filter"));
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("title"))->text(),
                 QStringLiteral("Select Payment Mode Filter"));
        const QSize window = screen->window()->size();
        // The share has a lower bound: a window 1000 wide gives a card of 400, one 800 wide would
        // give 320 and is raised to 360. The height works alike with 320 as its least value.
        QCOMPARE(dialog->width(), std::max(360, int(window.width() * 0.4)));
        QCOMPARE(dialog->height(), std::max(320, int(window.height() * 0.6)));
        dialog->tap(dialog->shown().at(1));
        // With Cash and Bank ticked no ordinary row is left, so All is ticked too. That is why
        // three entries are stored after two taps, in the order of the rows.
        dialog->tap(dialog->shown().at(2));
        QCOMPARE(AppPreferences::text(QStringLiteral("paymentPdf"), QString()),
                 QStringLiteral(R"([{"id":"0","name":"All"},{"id":"1","name":"Cash"},{"id":"2","name":"Bank"}])"));
        QCOMPARE(screen->choices().paymentModes.size(), 3);
        QCOMPARE(AppPreferences::getJsonPdfCategory(), QStringLiteral("kept"));
        auto *view = dialog->findChild<core::ui::PagedListView *>();
        // Row widgets are made by the list view in its own time, so the test waits for one before
        // reading its look.
        QTRY_VERIFY(view->rowWidget(1));
        // The "ground" property names the background a row is drawn with: "chosen" for a ticked
        // row, "chosenCard" for the bordered All row when it is ticked.
        QCOMPARE(view->rowWidget(1)->property("ground").toString(), QStringLiteral("chosen"));
        QCOMPARE(view->rowWidget(0)->property("ground").toString(), QStringLiteral("chosenCard"));
        QCOMPARE(nameWeight(view->rowWidget(0)), QFont::Normal);
        dialog->clearAll();
        QCOMPARE(AppPreferences::text(QStringLiteral("paymentPdf"), QString()), QStringLiteral("[]"));
        // Closing is at once: the dialog is off the stack without a closing motion.
        QVERIFY(!f.nav->contains(dialog));
    }

    // The party dialog's All row is bordered and its name medium; an unticked row is not tinted.
    void partyDialogAllRow()
    {
        // Party "0" plays the All row, although its name is "Party 0" and not "All".
        f.fake->reply(kUsers, QStringLiteral("getPartyListingFilters"), rowsReply(parties({"0", "1"})));
        auto *screen = open(QString());
        QTRY_COMPARE(screen->rows(Source::Parties).size(), 2);
        auto *dialog = ReportFilterDialog::open(screen, Source::Parties);
        auto *view = dialog->findChild<core::ui::PagedListView *>();
        QTRY_VERIFY(view->rowWidget(1));
        // The unticked counterpart of "chosenCard". An ordinary unticked row has no such property
        // at all, which the check on row 1 shows.
        QCOMPARE(view->rowWidget(0)->property("ground").toString(), QStringLiteral("card"));
        QCOMPARE(nameWeight(view->rowWidget(0)), QFont::Medium);
        QVERIFY(!view->rowWidget(1)->property("ground").isValid());
        QCOMPARE(nameWeight(view->rowWidget(1)), QFont::Normal);
        // A tap on the row beside its box ticks it too.
        QTest::mouseClick(view->rowWidget(1), Qt::LeftButton, {}, QPoint(view->rowWidget(1)->width() - 4, 4));
        QTRY_COMPARE(screen->ticked(Source::Parties), (QStringList{"1", "0"})); // every row: All too
    }

    void stockTypeChooser()
    {
        auto *screen = open(QStringLiteral("beam"));
        // The title contains a line break. The same text identifies the tile in isChosen() below,
        // so it must be written the same way in each place.
        openPopup(screen, QStringLiteral("Choose\nStock/BP/BR/BL"));
        auto *chooser = f.find<ChoicePopup>(QStringLiteral("choicePopup"));
        QVERIFY(chooser);
        QCOMPARE(chooser->findChild<QLabel *>(QStringLiteral("title"))->text(), QStringLiteral("Choose Stock Type"));
        QCOMPARE(chooser->findChild<QLabel *>(QStringLiteral("chooseLabel"))->text(),
                 QStringLiteral("Choose Stock/BP/BR/BL"));
        // Three lines: "Stock" and "BP", "BR" and "BL", "Other"; none is marked at first.
        const QStringList names{"Stock", "BP", "BR", "BL", "Other"};
        // The options are numbered from 1 while the loop counts from 0, hence i + 1 in the object
        // name.
        for (int i = 0; i < names.size(); ++i) {
            auto *box = chooser->findChild<QRadioButton *>(QStringLiteral("option_%1").arg(i + 1));
            QVERIFY(box);
            QCOMPARE(box->text(), names.at(i));
            QVERIFY(!box->isChecked());
            auto *grid = qobject_cast<QGridLayout *>(box->parentWidget()->layout());
            QVERIFY(grid);
            // Started with -1, a value the grid never reports for a widget it holds, so a failed
            // look-up cannot pass as the first cell.
            int row = -1, column = -1, rows = 0, columns = 0;
            grid->getItemPosition(grid->indexOf(box), &row, &column, &rows, &columns);
            // Two options to a line: "BL" at i = 3 belongs in row 1, column 1, and "Other" at i =
            // 4 in row 2, column 0.
            QCOMPARE(QPair(row, column), QPair(i / 2, i % 2));
        }
        chooser->choose(QStringLiteral("5"));
        // The name goes under the key "stock", as the beam filter expects it, and the same text is
        // stored.
        QCOMPARE(pickedJson(screen->choices().stockTypes), QStringLiteral(R"([{"id":"5","stock":"Other"}])"));
        QCOMPARE(AppPreferences::getStockType(), QStringLiteral(R"([{"id":"5","stock":"Other"}])"));
        QVERIFY(screen->isChosen(QStringLiteral("Choose\nStock/BP/BR/BL")));
        // An empty list handed over takes the mark off the tile again.
        screen->getFilterChooseCount({});
        QVERIFY(!screen->isChosen(QStringLiteral("Choose\nStock/BP/BR/BL")));
    }

    void reportTypesAndReset()
    {
        auto *screen = open(QString());
        // Picks a type other than the first, so that the check after reset() can tell a kept value
        // from a restored one.
        screen->chooseReportType(4);
        QCOMPARE(screen->booksReportType(), 4);
        AppPreferences::setDateSelectedIdForPdf(QStringLiteral("3"));
        AppPreferences::setEntryTypeSelectedIdForPdf(QStringLiteral("1"));
        AppPreferences::setJsonParty(QStringLiteral("[]"));
        // Gives the screen a choice in memory besides the stored keys, since reset() has to clear
        // both.
        screen->shareEntryPopUPId(QStringLiteral("1"), {{"1", "Cash In", true, "Entry_Type", {}, {}}});
        screen->reset();
        // reset() treats the three types differently: the books type keeps its 4, the stock type
        // becomes 1 and the efficiency type 0.
        QCOMPARE(screen->booksReportType(), 4);
        QCOMPARE(screen->stockReportType(), 1);
        QCOMPARE(screen->efficiencyReportType(), 0);
        QVERIFY(!screen->isChosen(QStringLiteral("Entry Type")));
        QVERIFY(screen->choices().entryType.isEmpty());
        QCOMPARE(AppPreferences::getDateSelectedIdForPdf(), QString());
        QCOMPARE(AppPreferences::getEntryTypeSelectedIdForPdf(), QString());
        QCOMPARE(AppPreferences::getJsonParty(), QString());
    }

    // The back arrow acts on a single tap only: a quick double tap leaves the screen open.
    void backTakesSingleTapsOnly()
    {
        // A plain widget below gives the navigator something to go back to when the report screen
        // closes.
        f.nav->push(new QWidget);
        open(QStringLiteral("payments"));
        // The back arrow is tried only once loading has ended, so that an overlay cannot take the
        // taps.
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        const int depth = f.nav->depth();
        // The lambda reports how many screens have closed since the depth was taken: 0 while the
        // report is open, 1 after a single tap.
        testsupport::singleTapsOnly(f.find<QWidget>(QStringLiteral("back")), [&] { return depth - f.nav->depth(); });
    }

    void leavingRemovesTheKeys()
    {
        auto *screen = open(QStringLiteral("stock"));
        // Chooses a duration through the screen, which keeps both its id and its list in the
        // preferences. Only the id may go when the screen is left.
        screen->shareDurationID(QStringLiteral("2"), {{"2", "Today", true, "Date", {}, {}}}, {}, {});
        AppPreferences::setJsonLot(QStringLiteral(R"([{"lotId":"1"}])"));
        f.nav->close(screen);
        // The closed screen may be waiting for its deferred deletion; this carries it out now
        // instead of at some later turn of the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_COMPARE(AppPreferences::getDateSelectedIdForPdf(), QString());
        QCOMPARE(AppPreferences::getJsonLot(), QString());
        // The stored duration list stays for the next opening.
        QCOMPARE(AppPreferences::getDateSelectedJsonForPdf().size(), 1);
    }

    void beamLoadOptions()
    {
        f.fake->reply(kUsers, QStringLiteral("getItemsForBeamLoad"),
                      rowsReply({QJsonObject{{"itemId", "5"}, {"item_name", "Cotton"}}}));
        auto *screen = open(QStringLiteral("beam_load"));
        // The heading follows the beam-load type the screen was opened with.
        QCOMPARE(f.find<QLabel>(QStringLiteral("beamLoadHeading"))->text(), QStringLiteral("Under Production"));
        QTRY_COMPARE(screen->rows(Source::BeamLoadItems).size(), 1);
        QVERIFY(screen->showBeamLoadItemRow());
        // Choosing an item brings up the machine selector and sends the request for the machines
        // that fit.
        screen->getItemWiseBeamLoadList({{{QStringLiteral("id"), QStringLiteral("5")}}});
        QVERIFY(screen->showBeamLoadMachineRow());
        // This filter, sent with the machine request, uses the key "machines"; the filter of the
        // PDF further down uses "machine". The two come from different methods and must not be
        // mixed up.
        QCOMPARE(screen->beamLoadFilterJson(), QStringLiteral(R"({"date":[],"machines":[],"items":[{"id":"5"}]})"));
        QVERIFY(f.fake->waitForRequest(QStringLiteral("getMachinesForBeamLoad")));
        QCOMPARE(f.fake->last(QStringLiteral("getMachinesForBeamLoad")).value(QStringLiteral("jsonFilters")),
                 screen->beamLoadFilterJson());
        // Type 2 is the machine-wise report: the machine selector comes first and the item
        // selector above it disappears.
        screen->chooseBeamLoadType(2);
        QVERIFY(!screen->showBeamLoadItemRow());
        QVERIFY(screen->showBeamLoadMachineRow());
        screen->getMachineWiseBeamLoadList({{{QStringLiteral("id"), QStringLiteral("9")}}});
        QVERIFY(screen->showBeamLoadMachineItemRow());
        // A machine choice keeps the item selector above the machines hidden, so a second one
        // still shows the item selector below them.
        QVERIFY(!screen->showBeamLoadItemRow());
        screen->getMachineWiseBeamLoadList({{{QStringLiteral("id"), QStringLiteral("9")}}});
        QVERIFY(!screen->showBeamLoadItemRow());
        QVERIFY(screen->showBeamLoadMachineItemRow());
        tapButton(QStringLiteral("generatePdf"));
        QVERIFY(f.fake->waitForRequest(QStringLiteral("generateBeamLoadPDF")));
        const auto r = f.fake->last(QStringLiteral("generateBeamLoadPDF"));
        // The item chosen before the change of type is still part of the filter, together with the
        // machine.
        QCOMPARE(r.value(QStringLiteral("jsonFilters")),
                 QStringLiteral(R"({"date":[],"machine":[{"id":"9"}],"items":[{"id":"5"}]})"));
        QCOMPARE(r.value(QStringLiteral("bhiranStatus")), QStringLiteral("1"));
    }

    void labourTileChoosesTheLabours()
    {
        // One labour is enough here. The reply also carries a set of rights for the chooser, each
        // of them "0".
        f.fake->reply(kUsers, "getAllLaboursData",
                      ScreenFixture::listReply({QJsonObject{{"labour_id", "31"}, {"full_name", "Asha"}}},
                                               {ScreenFixture::rights("0", "0", "0", "0")}));
        auto *screen = open(QStringLiteral("payments"), QString(), QStringLiteral("1"));
        // Goes through the tile rather than a method call, so the registration from initTestCase()
        // is used to open the chooser.
        ScreenFixture::click(f.find<QWidget>(QStringLiteral("tile_Labour")));
        QTRY_VERIFY(qobject_cast<labour::ChooseLabourForReport *>(f.nav->top()));
        auto *chooser = static_cast<labour::ChooseLabourForReport *>(f.nav->top());
        QTRY_COMPARE(chooser->rows().size(), 1);
        // A tick reaches the screen at once; Next hands on the JSON and closes the chooser.
        chooser->toggle(0);
        QCOMPARE(screen->selectedLabourIds(), QStringList{QStringLiteral("31")});
        // A tick alone does not mark the tile; that happens when the chooser hands over its JSON.
        QVERIFY(!screen->isChosen(QStringLiteral("Labour")));
        chooser->createJson();
        // Waits until the chooser has left the stack and the same report screen is on top again.
        QTRY_COMPARE(f.nav->top(), screen);
        QVERIFY(screen->isChosen(QStringLiteral("Labour")));
        QCOMPARE(AppPreferences::getJsonPdfLabour(), QStringLiteral("[{\"id\":\"31\"}]"));
        // Opened again, the chooser shows the tick.
        ScreenFixture::click(f.find<QWidget>(QStringLiteral("tile_Labour")));
        QTRY_VERIFY(qobject_cast<labour::ChooseLabourForReport *>(f.nav->top()));
        // The ids reach the new chooser through its arguments, which the screen fills from what
        // was ticked before.
        QCOMPARE(static_cast<labour::ChooseLabourForReport *>(f.nav->top())->chosenLabourIds(),
                 QStringList{QStringLiteral("31")});
    }

    void monthYearPicker()
    {
        auto *screen = open(QStringLiteral("payments"), QString(), QStringLiteral("1"));
        screen->openMonthYearPicker();
        auto *picker = f.nav->findChild<labour::MonthYearPicker *>();
        QVERIFY(picker);
        const int year = picker->year();
        // Thirty steps back must all count: the picker has no lower limit within that span.
        for (int i = 0; i < 30; ++i)
            picker->stepYear(-1);
        QCOMPARE(picker->year(), year - 30);
        picker->pickMonth(3);
        // A month is kept as its first day: picking 3 gives March 1 of the year shown. The mark on
        // the duration tile comes with it.
        QCOMPARE(screen->selectedMonthDate(), QDate(year - 30, 3, 1));
        QVERIFY(screen->isChosen(QStringLiteral("Duration")));
    }

    // The entry-type pop-up hands the chosen type to the screen and stores it; CLEAR ALL takes
    // it away again.
    void entryTypePopupChoosesAndClears_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        // Both kinds choose the id "1", but its name depends on the kind, so the row checks that
        // the right wording was loaded.
        QTest::newRow("books") << QString() << "Cash In";
        QTest::newRow("yarn stock") << "stock"
                                    << "Stock In";
    }
    void entryTypePopupChoosesAndClears()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        auto *screen = open(kind);
        openPopup(screen, QStringLiteral("Entry Type"));
        auto *popup = f.find<ChoicePopup>(QStringLiteral("choicePopup"));
        QVERIFY(popup);
        popup->choose(QStringLiteral("1"));
        QCOMPARE(screen->choices().entryTypeId, QStringLiteral("1"));
        QCOMPARE(screen->choices().entryType.size(), 1);
        QCOMPARE(screen->choices().entryType.first().name, name);
        QCOMPARE(screen->choices().entryType.first().filterType, QStringLiteral("Entry_Type"));
        QCOMPARE(AppPreferences::getEntryTypeSelectedIdForPdf(), QStringLiteral("1"));
        // The stock type goes to 0 with any entry type chosen, even when the screen shows the
        // books report.
        QCOMPARE(screen->stockReportType(), 0);
        popup->clearAll();
        QVERIFY(screen->choices().entryType.isEmpty());
        // Here clearing takes the id away too, unlike the duration, whose id stays when its list
        // is emptied.
        QVERIFY(screen->choices().entryTypeId.isEmpty());
        QCOMPARE(AppPreferences::getEntryTypeSelectedIdForPdf(), QString());
    }

    // The back arrow closes the screen with false: the opener has nothing to reload.
    void backArrowClosesWithFalse()
    {
        f.nav->push(new QWidget);
        // A list instead of a single value, so that a callback called twice would be noticed.
        QList<QVariant> closed;
        // Built by hand because open() pushes the screen without a callback, and the result is
        // what this test needs.
        auto *screen = new GenerateReportActivity({QStringLiteral("Book"), QStringLiteral("7"), ReportKind::Books,
                                                   BeamLoadType::UnderProduction, PaymentsTab::None,
                                                   QStringLiteral("2023"), QString()});
        // The callback receives the value the screen closes with.
        f.nav->push(screen, [&closed](const QVariant &v) { closed.append(v); });
        QTRY_VERIFY(!core::ui::LoaderController::instance().isLoading());
        QTest::mouseClick(f.find<QWidget>(QStringLiteral("back")), Qt::LeftButton);
        QTRY_COMPARE(closed.size(), 1);
        // Compared as a QVariant, so an empty value without a type would not pass for false.
        QCOMPARE(closed.first(), QVariant(false));
    }
};

// The screens are widgets and need a full application object, as do the simulated clicks and keys.
QTEST_MAIN(tst_ReportScreens)
#include "tst_ReportScreens.moc"
