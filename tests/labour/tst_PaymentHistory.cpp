/*
 * Opens one labour's payment history against a fake service and checks what the screen asks for
 * and how it shows the answer. A test registers a history reply built from payment() rows, opens
 * the screen and waits for the rows or the request before acting on them. Chips, delete and a
 * saved edit each lead to another history request, whose year is then compared. Receipts take two
 * steps, a request that returns an address and a download from it, with a fake desktop recording
 * the files opened. The fixture f is started and stopped around each test.
 */
#include "support/ScreenFixture.h"

#include "core/ui/dialogs/Notice.h"
#include "labour/MonthYearPicker.h"
#include "labour/PaymentHistoryDetailsActivity.h"
#include "labour/SaveLabourPaymentActivity.h"
#include "support/FakeDesktop.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using namespace labour;
using testsupport::FakeDesktop;
using testsupport::FakeReply;

namespace {

// Counts the download failure notices shown since it was made: a notice stays only a moment on
// the test clock, so it is counted as it shows.
class FailedNotices : public QObject
{
public:
    // Starts at 0 for each object, so a test makes one just before the failures it wants to count.
    int count = 0;
    // Installed on the application, the filter sees the events of its widgets without knowing them
    // in advance. Qt removes it when this object is destroyed.
    FailedNotices() { qApp->installEventFilter(this); }

protected:
    // Title and text must both match, so other notices are not counted. They are read as the
    // notice is being shown, which requires them to be set before that.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *n = qobject_cast<core::ui::Notice *>(watched);
                n && n->title() == QLatin1String("Failed") && n->text() == QLatin1String("Error downloading PDF"))
                ++count;
        // The event goes on to its receiver. Returning true would swallow events for the whole
        // application.
        return false;
    }
};

} // namespace

// One labour's payment history against the loopback service: the year asked for, the totals,
// edit, delete and the receipt.
class tst_PaymentHistory : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // The unit is 7 while the screen itself asks with unit 9, so a request shows whether its unit
    // came from the payment or from the session. Empty notes give a payment without a remark.
    static QJsonObject payment(const QString &id, const QString &notes = "Advance")
    {
        return {{"paymentId", id},
                {"labour_id", "31"},
                {"labour_name", "Ramesh"},
                {"unit_id", "7"},
                {"payment_date", "2024-03-05"},
                {"payment_amount", "2500"},
                {"notes", notes}};
    }
    // The totals are fixed and do not follow from the rows: one row still comes with 4 payments
    // and 17000 paid. A label showing them therefore took them from the reply. For view, "0"
    // allows and "1" denies.
    static QJsonObject history(const QJsonArray &rows, const QString &view = "0")
    {
        QJsonObject o = ScreenFixture::listReply(rows, {ScreenFixture::rights("0", "0", "0", view)}, "No payments yet");
        o.insert("total_paid", "17000");
        o.insert("total_no_of_payments", "4");
        return o;
    }
    QString text(const QString &name) const
    {
        auto *l = f.find<QLabel>(name);
        return l ? l->text() : QStringLiteral("<none>");
    }
    // Returns without waiting for the history, so the reply must be registered beforehand and the
    // caller waits for the rows or the request.
    PaymentHistoryDetailsActivity *open()
    {
        auto *screen = new PaymentHistoryDetailsActivity({"31", "Ramesh", "Daily", "45000"});
        f.nav->push(screen);
        return screen;
    }
    // A file is fetched by its path, which is recorded as the request's endpoint. Each true
    // comparison adds 1, and the result is a running total for the test.
    int downloads(const QString &file) const
    {
        int n = 0;
        for (const auto &r : f.fake->requests())
            n += r.endpoint == file;
        return n;
    }

private Q_SLOTS:
    void init() { QVERIFY(f.start("1")); }
    void cleanup() { f.stop(); }

    // Follows the year through three requests: all time on opening, one year's chip, then all time
    // again.
    void theChipsDecideTheYearAndTheTotalsNameIt()
    {
        // The second payment has no notes, for the check of remarks_1 below.
        f.fake->reply("users", "getLabourPaymentHistory", history({payment("501"), payment("502", "")}));
        auto *screen = open();
        QTRY_COMPARE(screen->historyRows().size(), 2);
        const QString thisYear = QString::number(QDate::currentDate().year());
        const testsupport::RecordedRequest first = f.fake->last("getLabourPaymentHistory");
        QCOMPARE(first.value("paymentYear"), QString("all"));
        QCOMPARE(first.value("labour_id"), QString("31"));
        QCOMPARE(first.value("hidePagination"), QString("1"));
        QCOMPARE(first.value("unit_id"), QString("9"));
        QCOMPARE(screen->yearSelector()->selectedOption(), QString("All Time"));
        // The screen opens on all time and asks for "all", yet the title and the count name the
        // current year.
        QCOMPARE(text("totalTitle"), "Total Payments (" + thisYear + ")");
        QCOMPARE(text("totalPaid"), QString("17000"));
        QCOMPARE(text("paymentCount"), "4 Payments Processed in " + thisYear);
        QCOMPARE(text("labourId"), QString("ID: 31"));
        QCOMPARE(text("labourType"), QString("Daily"));
        QCOMPARE(text("paymentDate_0"), QString("Mar 05, 2024"));
        // Without notes the label keeps its heading and adds nothing after it.
        QCOMPARE(text("remarks_1"), QString("<b>Remarks: </b>"));

        // Two years back, despite the name: during 2026 this is 2024.
        const QString lastYear = QString::number(QDate::currentDate().year() - 2);
        ScreenFixture::click(f.find<QPushButton>("chip_" + lastYear));
        QVERIFY(f.fake->waitForRequest("getLabourPaymentHistory", 2));
        QCOMPARE(f.fake->last("getLabourPaymentHistory").value("paymentYear"), lastYear);
        QCOMPARE(text("totalTitle"), "Total Payments (" + lastYear + ")");
        ScreenFixture::click(f.find<QPushButton>("chip_All Time"));
        QVERIFY(f.fake->waitForRequest("getLabourPaymentHistory", 3));
        QCOMPARE(f.fake->last("getLabourPaymentHistory").value("paymentYear"), QString("all"));
        // All time changes the request but not the title, which keeps the year chosen before it.
        QCOMPARE(text("totalTitle"), "Total Payments (" + lastYear + ")");
    }

    // The header's badge is the name's first character as it stands.
    void badgeKeepsTheCase_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("badge");
        QTest::newRow("capital") << "Ramesh"
                                 << "R";
        QTest::newRow("small") << "ramesh"
                               << "r";
    }
    void badgeKeepsTheCase()
    {
        QFETCH(QString, name);
        QFETCH(QString, badge);
        f.fake->reply("users", "getLabourPaymentHistory", history({payment("501")}));
        f.nav->push(new PaymentHistoryDetailsActivity({"31", name, "Daily", "45000"}));
        // Compared without waiting for the reply, because the badge comes from the name handed to
        // the constructor.
        QCOMPARE(text("badge"), badge);
    }

    // The labour's name in the header stays on one line, cut with an ellipsis to its width.
    void longNameIsCutOnOneLine()
    {
        // The 50 characters are repeated to 150, meant to be wider than the header.
        const QString name = QStringLiteral("Rameshchandra Bhagwandas Patel of the Night Shift ").repeated(3);
        f.fake->reply("users", "getLabourPaymentHistory", history({payment("501")}));
        f.nav->push(new PaymentHistoryDetailsActivity({"31", name, "Daily", "45000"}));
        auto *label = f.find<QLabel>("labourName");
        // The cut depends on the label's final width, so the label has to be on screen first.
        QTRY_VERIFY(label->isVisible() && label->width() > 0);
        // Makes sure the full name really does not fit; otherwise the checks below would prove
        // nothing about the cut.
        QVERIFY(label->fontMetrics().horizontalAdvance(name) > label->width());
        QVERIFY2(label->text().endsWith(QChar(0x2026)), qPrintable(label->text()));
        // With the ellipsis taken off, the rest must be the unchanged start of the name: "Rames"
        // followed by an ellipsis would leave "Rames".
        QVERIFY(name.startsWith(label->text().chopped(1)));
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
    }

    void anEmptyHistoryShowsTheMessageOnlyWhenViewIsAllowed_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("shown");
        QTest::newRow("allowed") << "0"
                                 << "No payments yet";
        QTest::newRow("denied") << "1"
                                << "";
        // An empty view makes the test remove the permission list from the reply altogether.
        // Missing permissions count as denied, so no message is shown.
        QTest::newRow("no permission rows") << ""
                                            << "";
    }
    void anEmptyHistoryShowsTheMessageOnlyWhenViewIsAllowed()
    {
        QFETCH(QString, view);
        QFETCH(QString, shown);
        QJsonObject reply = history({}, view);
        if (view.isEmpty())
            reply.remove("arrPermissions");
        f.fake->reply("users", "getLabourPaymentHistory", reply);
        auto *screen = open();
        QVERIFY(f.fake->waitForRequest("getLabourPaymentHistory"));
        // The total comes with the same reply as the permissions. Once it is shown, the reply has
        // been applied and a hidden message is a decision rather than a delay.
        QTRY_COMPARE(text("totalPaid"), QString("17000"));
        auto *empty = screen->findChild<QLabel *>("emptyText");
        QVERIFY(empty);
        // A hidden label counts as empty text, so one column covers both the message and its
        // absence.
        QCOMPARE(empty->isVisibleTo(screen) ? empty->text() : QString(), shown);
    }

    // Cancels the first question and confirms the second, so just one delete request may be sent.
    void deleteAsksFirstAndReloadsAllTime()
    {
        f.fake->reply("users", "getLabourPaymentHistory", history({payment("501")}));
        f.fake->reply("users", "deleteLaborPayment", QJsonObject{{"status", 1}, {"message", "Deleted"}});
        auto *screen = open();
        QTRY_COMPARE(screen->historyRows().size(), 1);
        // A single year is selected before deleting. The "all" at the end then shows that the
        // screen went back to all time, not merely that it never left it.
        const QString lastYear = QString::number(QDate::currentDate().year() - 1);
        ScreenFixture::click(f.find<QPushButton>("chip_" + lastYear));
        QVERIFY(f.fake->waitForRequest("getLabourPaymentHistory", 2));
        ScreenFixture::click(f.find<QToolButton>("delete_0"));
        QTRY_VERIFY(f.find<QPushButton>("cancelButton"));
        ScreenFixture::click(f.find<QPushButton>("cancelButton"));
        QTRY_VERIFY(!f.find<QPushButton>("cancelButton"));
        QTest::qWait(50); // a request would be sent now; nothing else shows that none was
        QCOMPARE(f.fake->count("deleteLaborPayment"), 0);
        ScreenFixture::click(f.find<QToolButton>("delete_0"));
        QTRY_VERIFY(f.find<QPushButton>("confirmButton"));
        ScreenFixture::click(f.find<QPushButton>("confirmButton"));
        QVERIFY(f.fake->waitForRequest("deleteLaborPayment"));
        const testsupport::RecordedRequest sent = f.fake->last("deleteLaborPayment");
        // Lists compare in order, so this fixes both the names of the fields and their sequence.
        QCOMPARE(sent.keys(),
                 (QStringList{"deviceType", "deviceId", "appVersion", "sessionToken", "userId", "option", "paymentId",
                              "company_id", "labour_id"}));
        QCOMPARE(sent.value("paymentId"), QString("501"));
        QCOMPARE(sent.value("labour_id"), QString("31"));
        // The third history request: the first came from opening, the second from the chip and
        // this one from the delete.
        QVERIFY(f.fake->waitForRequest("getLabourPaymentHistory", 3));
        QCOMPARE(f.fake->last("getLabourPaymentHistory").value("paymentYear"), QString("all"));
        QTRY_VERIFY(!f.find<QPushButton>("confirmButton"));
    }

    void aSavedEditReloadsTheSelectedYear()
    {
        f.fake->reply("users", "getLabourPaymentHistory", history({payment("501")}));
        // The edit form loads its types when it opens and cannot save without them, so this test
        // has to answer for them as well.
        f.fake->reply("users", "getLabourPaymentTypes",
                      QJsonObject{{"status", 1}, {"arrData", QJsonArray{QJsonObject{{"payment_type_id", "4"}}}}});
        f.fake->reply("users", "updateLaborPayment", QJsonObject{{"status", 1}});
        auto *screen = open();
        QTRY_COMPARE(screen->historyRows().size(), 1);
        // Called directly because the tap on the card has its own test below.
        screen->editPayment(0);
        // The form is looked up under the navigator, since editPayment() does not hand it to the
        // test.
        auto *form = f.nav->findChild<SaveLabourPaymentActivity *>();
        QVERIFY(form);
        QVERIFY(form->isEdit());
        QTRY_COMPARE(form->paymentTypeCount(), 1);
        ScreenFixture::click(f.find<QPushButton>("save"));
        QVERIFY(f.fake->waitForRequest("updateLaborPayment"));
        QCOMPARE(f.fake->last("updateLaborPayment").value("paymentId"), QString("501"));
        // The unit of the payment's row, not the 9 the history was asked with.
        QCOMPARE(f.fake->last("updateLaborPayment").value("unit_id"), QString("7"));
        // "All Time" is marked, yet the year of the selected date is asked for.
        QVERIFY(f.fake->waitForRequest("getLabourPaymentHistory", 2));
        QCOMPARE(f.fake->last("getLabourPaymentHistory").value("paymentYear"),
                 QString::number(QDate::currentDate().year()));
    }

    // A tap anywhere on a card but its Receipt button and its bin opens the payment form.
    void aTapOnTheCardOpensThePayment_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("opens");
        QTest::newRow("name") << "paymentName_0" << true;
        QTest::newRow("date") << "paymentDate_0" << true;
        QTest::newRow("remarks") << "remarks_0" << true;
        QTest::newRow("amount") << "paymentAmount_0" << true;
        // This row aims at the card itself instead of one of its labels, and is pressed near the
        // corner.
        QTest::newRow("the card's edge") << "payment_0" << true;
        QTest::newRow("delete") << "delete_0" << false;
    }
    void aTapOnTheCardOpensThePayment()
    {
        QFETCH(QString, target);
        QFETCH(bool, opens);
        f.fake->reply("users", "getLabourPaymentHistory", history({payment("501")}));
        f.fake->reply("users", "getLabourPaymentTypes",
                      QJsonObject{{"status", 1}, {"arrData", QJsonArray{QJsonObject{{"payment_type_id", "4"}}}}});
        auto *screen = open();
        QTRY_COMPARE(screen->historyRows().size(), 1);
        // The card is built from the reply, so its widgets must exist and be visible before one of
        // them is clicked.
        QTRY_VERIFY(f.find<QWidget>(target) && f.find<QWidget>(target)->isVisible());
        auto *w = f.find<QWidget>(target);
        QTest::mouseClick(w, Qt::LeftButton, {}, target == "payment_0" ? QPoint(3, 3) : w->rect().center());
        // An opening form can be polled for, while one that must stay closed gives no signal and
        // needs a fixed wait.
        if (opens)
            QTRY_VERIFY(f.nav->findChild<SaveLabourPaymentActivity *>());
        else
            QTest::qWait(20); // the form would open now; nothing else shows that it did not
        QCOMPARE(f.nav->findChild<SaveLabourPaymentActivity *>() != nullptr, opens);
    }

    // Taps the same receipt four times and gets four answers in turn: a PDF, a newer PDF, a 404
    // and an HTML page. The first two are written and opened, the last two are refused with a
    // notice.
    void receiptsAreDownloadedAndOpened()
    {
        auto *desktop = FakeDesktop::install();
        f.fake->reply("users", "getLabourPaymentHistory", history({payment("501")}));
        // The address leads back to the fake service, so the download is answered by the scripts
        // below and can be counted.
        f.fake->reply("users", "generatePaymentReceipt",
                      QJsonObject{{"status", 1}, {"pdfURL", QString(f.fake->baseUrl() + "files/r.pdf")}});
        f.fake->script("files/r.pdf", "", FakeReply::raw("%PDF-1.4\n%%EOF\n", 200, "application/pdf"));
        f.fake->script("files/r.pdf", "", FakeReply::raw("%PDF-1.4\n% later\n%%EOF\n", 200, "application/pdf"));
        f.fake->script("files/r.pdf", "", FakeReply::raw("gone", 404));
        // Status 200 alone is not enough to accept a file; this body is no PDF and must be refused
        // as well.
        f.fake->script("files/r.pdf", "", FakeReply::raw("<html>no</html>", 200, "text/html"));
        auto *screen = open();
        QTRY_COMPARE(screen->historyRows().size(), 1);
        ScreenFixture::click(f.find<QPushButton>("receipt_0"));
        QVERIFY(f.fake->waitForRequest("generatePaymentReceipt"));
        // The order of the fields is compared too, and it differs from that of the delete request.
        QCOMPARE(f.fake->last("generatePaymentReceipt").keys(),
                 (QStringList{"option", "userId", "deviceType", "deviceId", "sessionToken", "appVersion", "paymentId",
                              "company_id", "unit_id"}));
        QCOMPARE(f.fake->last("generatePaymentReceipt").value("paymentId"), QString("501"));
        const QString path = desktop->documentsFolder() + "/Receipt.pdf";
        QTRY_COMPARE(desktop->files, QStringList{path});
        // A second receipt replaces the first.
        ScreenFixture::click(f.find<QPushButton>("receipt_0"));
        // The list has an entry for each time a file was opened, so it grows to 2 although both
        // receipts share the one path.
        QTRY_COMPARE(desktop->files.size(), 2);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("later"));
        file.close();
        // 404 and a body that is no PDF write and open nothing, and each says so; the button
        // answers every time.
        FailedNotices failed;
        ScreenFixture::click(f.find<QPushButton>("receipt_0"));
        // The count includes the two good downloads, so 3 is the first failing one. The notice can
        // only follow the download, hence the second wait.
        QTRY_COMPARE(downloads("files/r.pdf"), 3);
        QTRY_COMPARE(failed.count, 1);
        ScreenFixture::click(f.find<QPushButton>("receipt_0"));
        QTRY_COMPARE(downloads("files/r.pdf"), 4);
        QTRY_COMPARE(failed.count, 2);
        QTest::qWait(100); // a file would be written now; nothing else shows that none was
        QCOMPARE(desktop->files.size(), 2);
        // The file still holds the second receipt, so neither failure emptied or replaced it.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("later"));
        core::platform::setDesktop(nullptr);
    }

    // Two receipts share one file name, so the answers may arrive in the wrong order. The receipt
    // asked for last has to win, even when the earlier download finishes after it.
    void theLaterReceiptIsKeptWhenTheEarlierDownloadIsSlower()
    {
        auto *desktop = FakeDesktop::install();
        f.fake->reply("users", "getLabourPaymentHistory", history({payment("501"), payment("502")}));
        f.fake->reply("users", "generatePaymentReceipt",
                      QJsonObject{{"status", 1}, {"pdfURL", QString(f.fake->baseUrl() + "files/r.pdf")}});
        // The earlier receipt's file is held until the later one has been written.
        FakeReply earlier = FakeReply::raw("%PDF-1.4\n% earlier\n%%EOF\n", 200, "application/pdf");
        // Keeps the first download open until answerHeld() is called.
        earlier.noAnswer = true;
        f.fake->script("files/r.pdf", "", earlier);
        f.fake->script("files/r.pdf", "", FakeReply::raw("%PDF-1.4\n% later\n%%EOF\n", 200, "application/pdf"));
        auto *screen = open();
        QTRY_COMPARE(screen->historyRows().size(), 2);
        ScreenFixture::click(f.find<QPushButton>("receipt_0"));
        // The scripts are used up in the order the downloads arrive. Waiting here makes sure the
        // held answer goes to the first receipt and the quick one to the second.
        QTRY_COMPARE(downloads("files/r.pdf"), 1);
        ScreenFixture::click(f.find<QPushButton>("receipt_1"));
        QTRY_COMPARE(downloads("files/r.pdf"), 2);
        const QString path = desktop->documentsFolder() + "/Receipt.pdf";
        QTRY_COMPARE(desktop->files, QStringList{path});
        // By now the later receipt is written and opened, so the earlier answer arrives last.
        f.fake->answerHeld();
        // Past the earlier answer: it wrote and opened nothing.
        QTest::qWait(testsupport::timeLimit(500));
        // An unchanged list shows that the earlier file was not opened. The content is read as
        // well, because overwriting the file without opening it would leave the list the same.
        QCOMPARE(desktop->files.size(), 1);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("later"));
        core::platform::setDesktop(nullptr);
    }

    void theReportIconOpensThisLaboursReport()
    {
        // The report needs no payments, so an empty history will do.
        f.fake->reply("users", "getLabourPaymentHistory", history({}));
        open();
        QVERIFY(f.fake->waitForRequest("getLabourPaymentHistory"));
        ScreenFixture::click(f.find<QToolButton>("report"));
        // The history screen is the first level and the report opened over it the second. The
        // depth tells that something opened, not which labour it is for.
        QTRY_COMPARE(f.nav->depth(), 2);
    }
};

// As the class lives in this source file, the moc include below is needed for its meta-object
// code.
QTEST_MAIN(tst_PaymentHistory)
#include "tst_PaymentHistory.moc"
