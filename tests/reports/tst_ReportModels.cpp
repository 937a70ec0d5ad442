/*
 * Checks the report models and the logic behind the choice dialogs without opening a screen. The
 * PDF tests start from fullValues(), which satisfies every form, and take single values away to
 * see which form refuses and with what text. The tick tests feed ReportFilterDialog::toggle small
 * row lists written as "id:name" text. Expected keys and ticks are compared with their order.
 */
#include "core/prefs/ListingData.h"
#include "reports/ReportDialogs.h"
#include "reports/ReportModels.h"

#include <QtTest>

using namespace reports;

// QFETCH and addColumn need the enum known to the meta type system, and the macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(reports::PdfStem)

namespace {

// "id:name,id:name"
QList<ChoiceRow> rowsOf(const QString &text)
{
    QList<ChoiceRow> rows;
    // An empty text yields no rows, because empty parts are skipped.
    for (const QString &r : text.split(u',', Qt::SkipEmptyParts)) {
        // Cuts at the first colon: "0:All" gives the id "0" and the name "All".
        const int colon = r.indexOf(u':');
        rows.append({r.left(colon), r.mid(colon + 1)});
    }
    return rows;
}

// Values that let each of the nine PDF forms through. The labours stay unset on purpose of the
// payments check in pdfRefusals, since that form accepts them empty.
PdfValues fullValues()
{
    PdfValues v;
    // Filled by position, so a member moved or inserted in the session type shifts these seven
    // texts.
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
    void pdfFields_data()
    {
        QTest::addColumn<PdfStem>("stem");
        QTest::addColumn<QString>("keys");
        // The five keys that open each form; the rows add only what follows them, in sending
        // order.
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
        // Joining the keys into one text checks their order as well as their presence.
        QCOMPARE(form.keys().join(u','), keys);
        QCOMPARE(form.value(QStringLiteral("option")), QLatin1String(pdfMember(stem).option));
    }

    void pdfRefusals()
    {
        PdfValues v = fullValues();
        // One missing value gives two different texts: the first four stems name it with a leading
        // underscore, the other five without.
        v.session.appVersion.clear();
        for (PdfStem stem :
             {PdfStem::GreyStock, PdfStem::LabourPaymentsHistory, PdfStem::PaymentsHistory, PdfStem::Payments})
            QCOMPARE(pdfForm(stem, v).refusal(), QStringLiteral("_appVersion can't be null"));
        for (PdfStem stem :
             {PdfStem::BeamStock, PdfStem::YarnStock, PdfStem::BookEntries, PdfStem::Efficiency, PdfStem::BeamLoad})
            QCOMPARE(pdfForm(stem, v).refusal(), QStringLiteral("appVersion can't be null"));
        // Starts again from full values, so that the refusal below can come only from the status
        // just cleared.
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
        // The assignment inside the call puts the filter back, which was cleared above and which
        // the other forms with a filter may need.
        QCOMPARE(pdfForm(PdfStem::Efficiency, v = fullValues()).value(QStringLiteral("shift")), QString());
    }

    void pdfReply()
    {
        GenerateReportPdfResponseModel m;
        // The address arrives with a blank at each end and must be stored without them.
        m.fromMap(QJsonObject{{"status", 1}, {"pdfURL", " http://x/files/r.pdf "}});
        QCOMPARE(m.pdfURL, QStringLiteral("http://x/files/r.pdf"));
        GenerateReportPdfResponseModel none;
        // A reply that lacks both status and address reads as status 0 and an empty address.
        none.fromMap(QJsonObject{{"message", "m"}});
        QCOMPARE(none.status, 0);
        QCOMPARE(none.pdfURL, QString());
    }

    // The lists "before" and "after" hold ticked ids in the order of ticking, and the test
    // compares that order too.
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
        // Tapping 2 appends "2" to 1, 3, 4; now every ordinary row is ticked, so the All row's "0"
        // is appended behind it.
        QTest::newRow("the last row ticks all again")
            << five << QStringList{"1", "3", "4"} << "2" << false << QStringList{"1", "3", "4", "2", "0"};
        QTest::newRow("no all row") << QStringLiteral("1:A,2:B") << QStringList{"1"} << "2" << false
                                    << QStringList{"1", "2"};
        // The All row is known by its name in any case, not by the id 0. Its own id comes first in
        // the result, although the row stands last in the list.
        QTest::newRow("named all in capitals")
            << QStringLiteral("1:A,9:ALL") << QStringList{} << "9" << false << QStringList{"9", "1"};
        // With exclusive set, 0 does not spread to the other rows: it replaces them, and any other
        // row replaces it.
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
        // toggle() wants the whole row, so the tapped id is looked up in the list first.
        ChoiceRow tapped;
        for (const ChoiceRow &r : list)
            if (r.id == tap)
                tapped = r;
        // Changes the list "before" in place, which is why that list is compared with "after"
        // below.
        ReportFilterDialog::toggle(before, list, tapped, exclusive);
        QCOMPARE(before, after);
    }

    void popupOptions()
    {
        using K = ChoicePopup::Kind;
        // The second argument picks the wording: entry types are cash names when it is empty and
        // stock names for "stock".
        QCOMPARE(ChoicePopup::options(K::EntryType, QString()).at(1).name, QStringLiteral("Cash In"));
        QCOMPARE(ChoicePopup::options(K::EntryType, QStringLiteral("stock")).at(2).name, QStringLiteral("Stock Out"));
        QCOMPARE(ChoicePopup::options(K::ShiftType, QString()).at(0).name, QStringLiteral("Both"));
        QCOMPARE(ChoicePopup::options(K::Duration, QString()).size(), 7);
        QCOMPARE(ChoicePopup::options(K::StockType, QString()).at(4).name, QStringLiteral("Other"));
    }
};

// The dialog classes are widgets, so this test runs under a full application object.
QTEST_MAIN(tst_ReportModels)
#include "tst_ReportModels.moc"
