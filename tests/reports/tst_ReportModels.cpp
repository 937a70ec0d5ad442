#include "core/prefs/ListingData.h"
#include "reports/ReportDialogs.h"
#include "reports/ReportModels.h"

#include <QtTest>

using namespace reports;

Q_DECLARE_METATYPE(reports::ReportChoices)
Q_DECLARE_METATYPE(reports::PdfStem)

namespace {

core::ListingData record(const QString &id, const QString &name, const QString &type)
{
    return {id, name, true, type, {}, {}};
}

PickedRow row(const QString &k1, const QString &v1, const QString &k2 = {}, const QString &v2 = {})
{
    PickedRow r{{k1, v1}};
    if (!k2.isEmpty())
        r.append({k2, v2});
    return r;
}

// "id:name,id:name"
QList<ChoiceRow> rowsOf(const QString &text)
{
    QList<ChoiceRow> rows;
    for (const QString &r : text.split(u',', Qt::SkipEmptyParts)) {
        const int colon = r.indexOf(u':');
        rows.append({r.left(colon), r.mid(colon + 1)});
    }
    return rows;
}

PdfValues fullValues()
{
    PdfValues v;
    v.session = {"1", "dev", "42", "tok", "2.0", "5", "9"};
    v.jsonFilters = QStringLiteral("{}");
    v.reportType = QStringLiteral("2");
    v.bhiranStatus = QStringLiteral("1");
    v.bookMasterId = QStringLiteral("7");
    v.recordType = QStringLiteral("1");
    v.paymentMonth = QStringLiteral("2024-03");
    v.paymentYear = QStringLiteral("2024");
    v.labourId = QStringLiteral("3");
    return v;
}

} // namespace

class tst_ReportModels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void filterJson_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<ReportChoices>("choices");
        QTest::addColumn<QString>("json");

        const QString books = QStringLiteral(R"({"date":[],"entryType":[],"party":[],"category":[],"paymentMode":[]})");
        QTest::newRow("books empty") << QString() << ReportChoices{} << books;
        QTest::newRow("payments: the books keys") << QStringLiteral("payments") << ReportChoices{} << books;
        QTest::newRow("grey: the books keys") << QStringLiteral("grey") << ReportChoices{} << books;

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

        ReportChoices s;
        s.qualities = {row("qualityId", "31", "name", "Cotton")};
        s.lots = {row("lotId", "21", "name", "L1")};
        QTest::newRow("stock")
            << QStringLiteral("stock") << s
            << QStringLiteral(
                   R"({"date":[],"entryType":[],"party":[],"quality":[{"qualityId":"31","name":"Cotton"}],"lots":[{"lotId":"21","name":"L1"}]})");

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

        ReportChoices e;
        e.shiftId = QStringLiteral("1");
        e.shift = {record("1", "Day", "Shift_Type")};
        e.machines = {row("id", "8", "name", "M8")};
        QTest::newRow("efficiency")
            << QStringLiteral("efficiency") << e
            << QStringLiteral(
                   R"({"date":[],"item_name":[],"shift":[{"id":"1","name":"Day","isSelected":true,"filterType":"Shift_Type","startDate":"","endDate":""}],"machine":[{"id":"8","name":"M8"}]})");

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
        QCOMPARE(reportFilterJson(kind, choices), json);
    }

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
        QTest::newRow("books other") << QString() << 0 << ""
                                     << ""
                                     << "getAllBooksData"
                                     << "getAllBooksDataPDF" << 0;
        QTest::newRow("unknown kind: books") << "odd" << 2 << ""
                                             << ""
                                             << "getAllBooksDataPartyWise"
                                             << "getAllBooksDataPDF" << 0;
        QTest::newRow("stock 1") << "stock" << 1 << ""
                                 << ""
                                 << "getAllYarnStocksAllEntries"
                                 << "generateYarnStockPDF" << 1;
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
        QTest::newRow("payments month") << "payments" << 1 << ""
                                        << "1"
                                        << "getAllPaidPayments"
                                        << "generatePaymentsPDF" << 0;
        QTest::newRow("payments year") << "payments" << 1 << ""
                                       << "2"
                                       << "getLabourPaymentHistory"
                                       << "generatePaymentsHistoryPDF" << 0;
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
        const ReportTypes types{type, type, type};
        QCOMPARE(dispatch(kind, types, false, labourId, tab).option, excel);
        const Dispatch p = dispatch(kind, types, true, labourId, tab);
        QVERIFY(p.serverPdf);
        QCOMPARE(p.option, pdf);
        QCOMPARE(p.reportType, pdfType);
    }

    void pdfFields_data()
    {
        QTest::addColumn<PdfStem>("stem");
        QTest::addColumn<QString>("keys");
        const QString s = QStringLiteral("option,userId,deviceType,deviceId,sessionToken,");
        QTest::newRow("grey") << PdfStem::GreyStock << s + "appVersion,company_id,unit_id";
        QTest::newRow("labour history") << PdfStem::LabourPaymentsHistory
                                        << s + "appVersion,paymentMonth,company_id,labour_id,unit_id";
        QTest::newRow("payments history")
            << PdfStem::PaymentsHistory << s + "appVersion,paymentYear,company_id,unit_id";
        QTest::newRow("payments") << PdfStem::Payments << s + "appVersion,paymentMonth,company_id,labours,unit_id";
        QTest::newRow("beam stock") << PdfStem::BeamStock
                                    << s + "company_id,appVersion,jsonFilters,searchText,reportType,unit_id";
        QTest::newRow("yarn stock") << PdfStem::YarnStock << s + "company_id,appVersion,jsonFilters,reportType,unit_id";
        QTest::newRow("book entries") << PdfStem::BookEntries
                                      << s + "company_id,appVersion,bookMasterId,jsonFilters,recordType,unit_id";
        QTest::newRow("efficiency") << PdfStem::Efficiency
                                    << s + "company_id,appVersion,jsonFilters,searchText,shift,unit_id";
        QTest::newRow("beam load") << PdfStem::BeamLoad
                                   << s + "company_id,appVersion,jsonFilters,searchText,bhiranStatus,unit_id";
    }
    void pdfFields()
    {
        QFETCH(PdfStem, stem);
        QFETCH(QString, keys);
        const core::FormMap form = pdfForm(stem, fullValues());
        QVERIFY2(form.ok(), qPrintable(form.refusal()));
        QCOMPARE(form.keys().join(u','), keys);
        QCOMPARE(form.value(QStringLiteral("option")), QLatin1String(pdfMember(stem).option));
    }

    void pdfRefusals()
    {
        PdfValues v = fullValues();
        v.session.appVersion.clear();
        for (PdfStem stem :
             {PdfStem::GreyStock, PdfStem::LabourPaymentsHistory, PdfStem::PaymentsHistory, PdfStem::Payments})
            QCOMPARE(pdfForm(stem, v).refusal(), QStringLiteral("_appVersion can't be null"));
        for (PdfStem stem :
             {PdfStem::BeamStock, PdfStem::YarnStock, PdfStem::BookEntries, PdfStem::Efficiency, PdfStem::BeamLoad})
            QCOMPARE(pdfForm(stem, v).refusal(), QStringLiteral("appVersion can't be null"));
        v = fullValues();
        v.bhiranStatus.clear();
        QCOMPARE(pdfForm(PdfStem::BeamLoad, v).refusal(), QStringLiteral("bhiranStatus can't be null"));
        // The books PDF goes without a filter; the payments one without labours.
        v = fullValues();
        v.jsonFilters.clear();
        QVERIFY(pdfForm(PdfStem::BookEntries, v).ok());
        QCOMPARE(pdfForm(PdfStem::YarnStock, v).refusal(), QStringLiteral("jsonFilters can't be null"));
        QVERIFY(pdfForm(PdfStem::Payments, v).ok());
        QCOMPARE(pdfForm(PdfStem::Payments, v).value(QStringLiteral("labours")), QString());
        QCOMPARE(pdfForm(PdfStem::Payments, v).value(QStringLiteral("paymentMonth")), QStringLiteral("2024-03"));
        QCOMPARE(pdfForm(PdfStem::Efficiency, v = fullValues()).value(QStringLiteral("shift")), QString());
    }

    void pdfReply()
    {
        GenerateReportPdfResponseModel m;
        m.fromMap(QJsonObject{{"status", 1}, {"pdfURL", " http://x/files/r.pdf "}});
        QCOMPARE(m.pdfURL, QStringLiteral("http://x/files/r.pdf"));
        GenerateReportPdfResponseModel none;
        none.fromMap(QJsonObject{{"message", "m"}});
        QCOMPARE(none.status, 0);
        QCOMPARE(none.pdfURL, QString());
    }

    void allRow_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("tap");
        QTest::addColumn<bool>("exclusive");
        QTest::addColumn<QStringList>("after");
        const QString five = QStringLiteral("0:All,1:A,2:B,3:C,4:D");
        QTest::newRow("all ticks every row")
            << five << QStringList{} << "0" << false << QStringList{"0", "1", "2", "3", "4"};
        QTest::newRow("all again unticks all")
            << five << QStringList{"0", "1", "2", "3", "4"} << "0" << false << QStringList{};
        QTest::newRow("one off unticks all")
            << five << QStringList{"0", "1", "2", "3", "4"} << "2" << false << QStringList{"1", "3", "4"};
        QTest::newRow("the last row ticks all again")
            << five << QStringList{"1", "3", "4"} << "2" << false << QStringList{"1", "3", "4", "2", "0"};
        QTest::newRow("no all row") << QStringLiteral("1:A,2:B") << QStringList{"1"} << "2" << false
                                    << QStringList{"1", "2"};
        QTest::newRow("named all in capitals")
            << QStringLiteral("1:A,9:ALL") << QStringList{} << "9" << false << QStringList{"9", "1"};
        QTest::newRow("beam load: 0 stands alone") << five << QStringList{"1", "2"} << "0" << true << QStringList{"0"};
        QTest::newRow("beam load: a row drops 0") << five << QStringList{"0"} << "3" << true << QStringList{"3"};
    }
    void allRow()
    {
        QFETCH(QString, rows);
        QFETCH(QStringList, before);
        QFETCH(QString, tap);
        QFETCH(bool, exclusive);
        QFETCH(QStringList, after);
        const QList<ChoiceRow> list = rowsOf(rows);
        ChoiceRow tapped;
        for (const ChoiceRow &r : list)
            if (r.id == tap)
                tapped = r;
        ReportFilterDialog::toggle(before, list, tapped, exclusive);
        QCOMPARE(before, after);
    }

    void popupOptions()
    {
        using K = ChoicePopup::Kind;
        QCOMPARE(ChoicePopup::options(K::EntryType, QString()).at(1).name, QStringLiteral("Cash In"));
        QCOMPARE(ChoicePopup::options(K::EntryType, QStringLiteral("stock")).at(2).name, QStringLiteral("Stock Out"));
        QCOMPARE(ChoicePopup::options(K::ShiftType, QString()).at(0).name, QStringLiteral("Both"));
        QCOMPARE(ChoicePopup::options(K::Duration, QString()).size(), 7);
        QCOMPARE(ChoicePopup::options(K::StockType, QString()).at(4).name, QStringLiteral("Other"));
    }
};

QTEST_MAIN(tst_ReportModels)
#include "tst_ReportModels.moc"
