/*
 * Plays the payments screen against a fake server, then compares the CSV text it leaves behind and
 * the form fields it sent. A test scripts the reply first, opens the screen on a tab, taps for
 * Excel and reads the file back through the shared fixture, which is started before each test and
 * stopped after it. The last argument of open tells the month tab ("1") from the year tab ("2"),
 * and each tab has its own server option and columns.
 */
#include "reportFiles/ReportFileFixture.h"

#include "core/ui/pages/LoaderController.h"

#include <QLabel>

using testsupport::FakeReply;

// The labour payment report files from the report screen: the month's pay and the year's
// payments as "Payment Report.csv", for the labours chosen.
class tst_PaymentReports : public QObject
{
    Q_OBJECT
    ReportFileFixture r;

    // Payments is filled from salary (2500) and Balance from totalSalaryTillNow (-500);
    // advancePayment is set to a different figure, 3000, so a mix-up of fields would show in the
    // file.
    static QJsonObject labourPay(const QString &id, const QString &name)
    {
        return {{"labour_id", id},           {"full_name", name},          {"salary", "2500"},
                {"totalAttendance", "22.5"}, {"totalSalaryTillNow", -500}, {"advancePayment", "3000"}};
    }
    // The two amounts differ on purpose: the expected 1200 proves that the Payments column reads
    // salary and not payment_amount.
    static QJsonObject payment(const QString &name, const QString &date)
    {
        return {{"labour_name", name}, {"payment_date", date}, {"salary", "1200"}, {"payment_amount", "900"}};
    }

private Q_SLOTS:
    void init() { QVERIFY(r.start()); }
    void cleanup() { r.stop(); }

    void theMonthTabWritesEachLaboursPay()
    {
        core::AppPreferences::setJsonPdfLabour(QStringLiteral("[{\"id\":\"31\"}]"));
        // The reply holds labour 32 although only 31 was chosen, and both are expected in the
        // file: the rows are written as the server sends them, with no filtering here.
        r.f.fake->reply("users", "getAllPaidPayments",
                        ReportFileFixture::rows({labourPay("31", "Asha, R"), labourPay("32", "=Bina")}));
        auto *screen =
            r.open(QStringLiteral("payments"), QStringLiteral("Payments"), QStringLiteral("1"), QStringLiteral("1"));
        screen->setSelectedMonth(QDate(2025, 1, 1));
        r.excel();
        // A comma puts the name in quotes, and a leading = gets an apostrophe so that a
        // spreadsheet takes it as text, while the negative number -500 stays bare. Lines are
        // parted by CR LF, with none after the last.
        QCOMPARE(r.csv(QStringLiteral("Payment Report.csv")),
                 QStringLiteral("Name,ID,Attendance,Payments,Balance\r\n\"Asha, R\",31,22.5,2500,-500\r\n"
                                "'=Bina,32,22.5,2500,-500"));
        QTRY_VERIFY(r.exportDialog());
        const testsupport::RecordedRequest sent = r.f.fake->last("getAllPaidPayments");
        // The list comparison covers order as well as presence, so a field added, dropped or moved
        // fails here.
        QCOMPARE(sent.keys(),
                 (QStringList{"option", "userId", "deviceType", "deviceId", "page", "sessionToken", "appVersion",
                              "company_id", "paymentMonth", "hidePagination", "labours", "unit_id"}));
        QCOMPARE(sent.value("page"), QString("0"));
        QCOMPARE(sent.value("paymentMonth"), QString("2025-01"));
        QCOMPARE(sent.value("hidePagination"), QString("2"));
        QCOMPARE(sent.value("labours"), QString("[{\"id\":\"31\"}]"));
    }

    void theYearTabWritesThePayments()
    {
        r.f.fake->reply(
            "users", "getLabourPaymentHistory",
            ReportFileFixture::rows({payment("Asha", "2025-01-05"), payment("Bina", "2025-02-10 10:00:00")}));
        auto *screen =
            r.open(QStringLiteral("payments"), QStringLiteral("Payments"), QStringLiteral("1"), QStringLiteral("2"));
        // Only the year of this date reaches the request, as "2025"; the month tab sends "2025-01"
        // for the same date.
        screen->setSelectedMonth(QDate(2025, 1, 1));
        r.excel();
        // The dates as received.
        QCOMPARE(r.csv(QStringLiteral("Payment Report.csv")),
                 QStringLiteral("Name,Date,Payments\r\nAsha,2025-01-05,1200\r\nBina,2025-02-10 10:00:00,1200"));
        const testsupport::RecordedRequest sent = r.f.fake->last("getLabourPaymentHistory");
        QCOMPARE(sent.keys(),
                 (QStringList{"option", "userId", "deviceType", "deviceId", "sessionToken", "appVersion", "company_id",
                              "labour_id", "paymentYear", "hidePagination", "labours", "unit_id"}));
        QCOMPARE(sent.value("paymentYear"), QString("2025"));
        // An empty value compares equal to QString(), so it is the key list above that proves the
        // field is sent at all.
        QCOMPARE(sent.value("labour_id"), QString());
        QCOMPARE(sent.value("hidePagination"), QString("2"));
        QCOMPARE(sent.value("labours"), QString());
    }

    void anEmptyReplyWritesTheHeaderAndARefusalNothing()
    {
        r.f.fake->reply("users", "getAllPaidPayments", ReportFileFixture::rows({}));
        r.open(QStringLiteral("payments"), QStringLiteral("Payments"), QStringLiteral("1"), QStringLiteral("1"));
        r.excel();
        QCOMPARE(r.csv(QStringLiteral("Payment Report.csv")), QStringLiteral("Name,ID,Attendance,Payments,Balance"));
        // Removed so that the last check can only find a file written by the second tap.
        QVERIFY(QFile::remove(r.path(QStringLiteral("Payment Report.csv"))));
        QTRY_VERIFY(r.exportDialog());
        r.f.nav->pop();
        r.f.fake->reply("users", "getAllPaidPayments", {{"status", 0}, {"message", "No payments"}});
        QTest::qWait(core::Durations::ms(2100)); // the button's guard against a second tap runs out
        r.excel();
        // Waiting for the message first shows that the refusal has been handled, so the missing
        // file is not merely late.
        QTRY_VERIFY(r.f.find<QLabel>(QStringLiteral("informationMessage")));
        QCOMPARE(r.f.find<QLabel>(QStringLiteral("informationMessage"))->text(), QStringLiteral("No payments"));
        QVERIFY(!QFile::exists(r.path(QStringLiteral("Payment Report.csv"))));
    }

    void noLoaderAndAPdfTapChangesNothing()
    {
        r.f.fake->script("users", "getAllPaidPayments",
                         FakeReply::held(ReportFileFixture::rows({labourPay("31", "Asha")})));
        r.f.fake->reply("users", "generatePaymentsPDF", {{"status", 1}, {"pdfURL", "https://example.com/p.pdf"}});
        r.open(QStringLiteral("payments"), QStringLiteral("Payments"), QStringLiteral("1"), QStringLiteral("1"));
        r.excel();
        // The request must have arrived before the loader is checked, or the check could pass
        // simply because nothing had started.
        QTRY_COMPARE(r.f.fake->heldCount(), 1);
        QVERIFY(!core::ui::LoaderController::instance().isLoading());
        r.pdf();
        QVERIFY(r.f.fake->waitForRequest("generatePaymentsPDF"));
        r.f.fake->answerHeld();
        QCOMPARE(r.csv(QStringLiteral("Payment Report.csv")),
                 QStringLiteral("Name,ID,Attendance,Payments,Balance\r\nAsha,31,22.5,2500,-500"));
        QTest::qWait(50); // the viewer must NOT open: nothing to wait on but the time
        QVERIFY(!r.viewer());
    }
};

QTEST_MAIN(tst_PaymentReports)
#include "tst_PaymentReports.moc"
