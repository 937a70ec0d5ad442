/*
 * Drives the labour payment form and its over-limit warning as a user would, and compares the
 * requests recorded by the fake service with what was typed or stored. A test usually registers an
 * answer, opens the form, waits until the payment types have loaded, fills the fields and clicks
 * save. An amount within the limit is sent straight away, while a larger one passes through the
 * warning, which can add a remark. The fixture f, started and stopped around each test, holds the
 * navigator and fake service. Answers must be registered before the click that sends the request.
 */
#include "support/ScreenFixture.h"

#include "core/app/Durations.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/fields/ErrorField.h"
#include "labour/SaveLabourPaymentActivity.h"
#include "support/SingleTapCheck.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace labour;
using testsupport::FakeReply;

// The payment form and its warning against the loopback service: the field rules, the limit,
// the remark, and one save at a time whatever answers.
class tst_PaymentForm : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // A missing label gives a marker text, so a comparison fails with a readable value instead of
    // crashing on a null pointer, and a missing label is not mistaken for an empty one.
    QString text(const QString &name) const
    {
        auto *l = f.find<QLabel>(name);
        return l ? l->text() : QStringLiteral("<none>");
    }
    // Asks whether the widget would be visible once its window is, so the answer rests on what was
    // hidden between the two and not on the window itself. A name that is not found counts as not
    // shown, so a negated check also passes when the widget does not exist.
    bool shown(const QString &name) const
    {
        auto *w = f.find<QWidget>(name);
        return w && w->isVisibleTo(w->window());
    }
    // Puts the form up as a dialog over an empty page and returns it without waiting for the
    // payment types. The callback writes the dialog's result through closed, so that variable must
    // still exist when the dialog closes.
    SaveLabourPaymentActivity *open(const PaymentFormValues &values = {}, QVariant *closed = nullptr)
    {
        auto *page = new QWidget;
        f.nav->push(page);
        auto *form = new SaveLabourPaymentActivity(values);
        core::ui::showSafeDialog(page, form, false, [closed](const QVariant &v) {
            if (closed)
                *closed = v;
        });
        return form;
    }
    void typeAmount(const QString &amount)
    {
        // Cleared first because key clicks add to the text already there.
        auto *e = f.find<QLineEdit>("amount");
        e->clear();
        QTest::keyClicks(e, amount);
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(f.start("1"));
        // The single type serves two purposes: a count of 1 tells a test that the types have
        // arrived, and "4" is the type expected in a request when the payment brings none of its
        // own.
        f.fake->reply("users", "getLabourPaymentTypes",
                      QJsonObject{{"status", 1}, {"arrData", QJsonArray{QJsonObject{{"payment_type_id", "4"}}}}});
    }
    void cleanup() { f.stop(); }

    // Saves twice with input that must be refused, first without a labour and then with letters as
    // the amount. The amount field stays hidden until a labour is selected, so the labour's error
    // has to come first.
    void needsALabourAndAValidAmount()
    {
        auto *form = open();
        QTRY_COMPARE(form->paymentTypeCount(), 1);
        QVERIFY(!shown("amount"));
        ScreenFixture::click(f.find<QPushButton>("save"));
        // The labour's error is the red icon and its tag, as every field's.
        auto *labour = f.find<core::ui::ErrorField>("labourBox");
        QVERIFY(labour);
        QVERIFY(labour->iconShown());
        QVERIFY(shown("labourErrorIcon"));
        QVERIFY(shown("labourError"));
        QCOMPARE(text("labourError"), QString("Select Labour"));
        // The third argument is the labour's limit: with 1000 here, the tests below save 1000
        // directly and are warned at 1000.5.
        form->selectLabour("31", "Ramesh", "1000");
        QVERIFY(!labour->iconShown());
        QVERIFY(!shown("labourError"));
        QCOMPARE(f.find<QLineEdit>("labour")->text(), QString("Ramesh"));
        QVERIFY(shown("amount"));
        typeAmount("abc");
        ScreenFixture::click(f.find<QPushButton>("save"));
        QCOMPARE(text("amountError"), QString("Enter valid amount"));
        QVERIFY(f.find<core::ui::ErrorField>("amountBox")->iconShown());
        QTest::qWait(50); // a request would be sent now; nothing else shows that none was
        QCOMPARE(f.fake->count("saveLaborPayment"), 0);
    }

    // The limit itself is still allowed: 1000 against a limit of 1000 is sent without a question,
    // so the warning needs an amount strictly above it.
    void anAmountAtTheLimitGoesWithoutWarning()
    {
        f.fake->reply("users", "saveLaborPayment", QJsonObject{{"status", 1}});
        QVariant closed;
        auto *form = open({}, &closed);
        QTRY_COMPARE(form->paymentTypeCount(), 1);
        form->selectLabour("31", "Ramesh", "1000");
        typeAmount("1000");
        // Only the year and month of this date are sent, as "2024-03". The payment date is
        // separate and stays today's.
        form->setPaymentMonth(QDate(2024, 3, 1));
        ScreenFixture::click(f.find<QPushButton>("save"));
        QVERIFY(f.fake->waitForRequest("saveLaborPayment"));
        // Looked for after the request has arrived, which shows that the save did not stop at a
        // warning.
        QVERIFY(!f.find<QWidget>("WarningDialogPayments"));
        const testsupport::RecordedRequest sent = f.fake->last("saveLaborPayment");
        QCOMPARE(sent.value("labour_id"), QString("31"));
        QCOMPARE(sent.value("payment_date"), QDate::currentDate().toString("yyyy-MM-dd"));
        QCOMPARE(sent.value("payment_type"), QString("4"));
        QCOMPARE(sent.value("payment_month"), QString("2024-03"));
        // The form was opened without values, so this unit does not come from a payment. An edit
        // sends the payment's own unit instead.
        QCOMPARE(sent.value("unit_id"), QString("9"));
        QCOMPARE(sent.value("remarks"), QString());
        // An unset QVariant converts to false, so this turns true only once the dialog has closed
        // with a true result.
        QTRY_COMPARE(closed.toBool(), true);
    }

    // Walks one payment through the whole warning: an empty remark is refused, a double tap is
    // ignored, one save fails, and a second save from the same warning succeeds and closes
    // everything.
    void aboveTheLimitAsksForARemarkAndAnswersAgainAfterAFailure()
    {
        // The failure is delayed by 100 ms so that the further taps and the shortcut below arrive
        // while the first save is still waiting for its answer.
        f.fake->script("users", "saveLaborPayment",
                       FakeReply::json(QJsonObject{{"status", 0}, {"message", "Try later"}}).after(100));
        QVariant closed;
        auto *form = open({}, &closed);
        QTRY_COMPARE(form->paymentTypeCount(), 1);
        form->selectLabour("31", "Ramesh", "1000");
        // Half a unit over the limit. A comparison that dropped the fraction would see 1000 and
        // give no warning.
        typeAmount("1000.5");
        ScreenFixture::click(f.find<QPushButton>("save"));
        QTRY_VERIFY(f.find<QWidget>("WarningDialogPayments"));
        // The warning stands near the top of the window, not in its middle.
        QWidget *warning = f.find<QWidget>("WarningDialogPayments");
        const int top = warning->mapTo(warning->window(), QPoint(0, 0)).y();
        // The top edge the warning would have if centred. In a window 800 high a warning 400 high
        // would start at 200, and the check then wants it above 100. The position is read again on
        // each try because the layout may still be settling, while top keeps the first reading for
        // the failure message.
        const int centredTop = (warning->window()->height() - warning->height()) / 2;
        QTRY_VERIFY2(warning->mapTo(warning->window(), QPoint(0, 0)).y() < centredTop / 2,
                     qPrintable(QString::number(top)));
        QCOMPARE(f.fake->count("saveLaborPayment"), 0);
        ScreenFixture::click(f.find<QPushButton>("warningSave"));
        QTRY_VERIFY(shown("remarkError"));
        QCOMPARE(text("remarkError"), QString("Enter remark"));
        // The spaces around the remark are there to show that it is trimmed: "Festival bonus" is
        // what must be sent.
        QTest::keyClicks(f.find<QPlainTextEdit>("remark"), "  Festival bonus ");
        // A quick double tap counts as no tap.
        ScreenFixture::click(f.find<QPushButton>("warningSave"));
        ScreenFixture::click(f.find<QPushButton>("warningSave"));
        // Waiting out the double tap interval gives a wrongly accepted tap time to send its
        // request, and lets the next click count as a single tap.
        testsupport::waitPastDoubleTap();
        QCOMPARE(f.fake->count("saveLaborPayment"), 0);
        // Three ways of saving follow each other at once and may produce just one request. That
        // request carries the remark, so the button that saves without one did not win.
        ScreenFixture::click(f.find<QPushButton>("warningSave"));
        ScreenFixture::click(f.find<QPushButton>("saveWithoutRemark"));
        ScreenFixture::ctrl(Qt::Key_S, f.find<QPlainTextEdit>("remark"));
        QVERIFY(f.fake->waitForRequest("saveLaborPayment"));
        QCOMPARE(f.fake->last("saveLaborPayment").value("remarks"), QString("Festival bonus"));
        // Waiting for the message means the failed answer has been handled before the requests are
        // counted.
        QTRY_COMPARE(text("informationMessage"), QString("Try later"));
        QCOMPARE(f.fake->count("saveLaborPayment"), 1);
        f.nav->pop(); // the message
        // The warning is still open after the failure, so the retry starts from it, this time with
        // a successful answer.
        f.fake->reply("users", "saveLaborPayment", QJsonObject{{"status", 1}});
        ScreenFixture::click(f.find<QPushButton>("saveWithoutRemark"));
        // The 2 is a running total that includes the failed save.
        QVERIFY(f.fake->waitForRequest("saveLaborPayment", 2));
        // The remark typed earlier must not be sent when this button is used.
        QCOMPARE(f.fake->last("saveLaborPayment").value("remarks"), QString());
        QTRY_COMPARE(closed.toBool(), true);
        QVERIFY(!f.find<QWidget>("WarningDialogPayments"));
        // Only the empty page from open() is left, so the message, the warning and the form are
        // all gone.
        QCOMPARE(f.nav->depth(), 1);
    }

    // A blank remark is refused in the field; the first key typed takes the icon and the tag away.
    void typingTakesTheRemarkErrorAway()
    {
        auto *form = open();
        QTRY_COMPARE(form->paymentTypeCount(), 1);
        form->selectLabour("31", "Ramesh", "1000");
        typeAmount("1200");
        ScreenFixture::click(f.find<QPushButton>("save"));
        QTRY_VERIFY(f.find<QWidget>("WarningDialogPayments"));
        auto *remark = f.find<QPlainTextEdit>("remark");
        // Spaces alone get a different message from an empty field: "Enter valid remark" instead
        // of "Enter remark".
        QTest::keyClicks(remark, "   ");
        ScreenFixture::click(f.find<QPushButton>("warningSave"));
        QTRY_VERIFY(shown("remarkError"));
        QCOMPARE(text("remarkError"), QString("Enter valid remark"));
        QVERIFY(shown("remarkErrorIcon"));
        // The checks after this key do not wait, so the error has to go while the key is being
        // handled.
        QTest::keyClicks(remark, "a");
        QVERIFY(!shown("remarkError"));
        QVERIFY(!shown("remarkErrorIcon"));
        QCOMPARE(f.fake->count("saveLaborPayment"), 0);
    }

    // The remark keeps the line breaks typed with Shift+Enter; Enter saves it.
    void theRemarkKeepsItsLinesAndEnterSaves()
    {
        f.fake->reply("users", "saveLaborPayment", QJsonObject{{"status", 1}});
        auto *form = open();
        QTRY_COMPARE(form->paymentTypeCount(), 1);
        form->selectLabour("31", "Ramesh", "1000");
        typeAmount("1200");
        ScreenFixture::click(f.find<QPushButton>("save"));
        QTRY_VERIFY(f.find<QWidget>("WarningDialogPayments"));
        auto *remark = f.find<QPlainTextEdit>("remark");
        QTest::keyClicks(remark, "Bonus");
        // The shifted key may only break the line. The count below is checked before the plain
        // Enter, so a save started here at once would be noticed.
        QTest::keyClick(remark, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(remark, "agreed");
        QCOMPARE(f.fake->count("saveLaborPayment"), 0);
        QTest::keyClick(remark, Qt::Key_Return);
        QVERIFY(f.fake->waitForRequest("saveLaborPayment"));
        // The break must reach the service as a plain newline, whatever character the editor keeps
        // for it.
        QCOMPARE(f.fake->last("saveLaborPayment").value("remarks"), QString("Bonus\nagreed"));
    }

    void editSendsThePaymentsUnitAndDate()
    {
        f.fake->reply("users", "updateLaborPayment", QJsonObject{{"status", 1}});
        // The values go by position: unit 7, the payment's date, the edit mode, payment 501, the
        // amount 2500 and, after the name, the limit 17000, so no warning comes up. The three
        // empty values at the end are the type, month and remark.
        auto *form = open({"31", "7", "2024-02-10", "edit", "501", "2500", "Ramesh", "n", "17000", "", "", ""});
        QTRY_COMPARE(form->paymentTypeCount(), 1);
        QCOMPARE(text("title"), QString("Edit Payment"));
        // No month was stored, so it is taken from the payment's date, 2024-02-10.
        QCOMPARE(text("monthBox"), QString("Feb 2024"));
        ScreenFixture::click(f.find<QPushButton>("save"));
        QVERIFY(f.fake->waitForRequest("updateLaborPayment"));
        const testsupport::RecordedRequest sent = f.fake->last("updateLaborPayment");
        QCOMPARE(sent.value("unit_id"), QString("7"));
        QCOMPARE(sent.value("payment_date"), QString("2024-02-10"));
        QCOMPARE(sent.value("paymentId"), QString("501"));
        QCOMPARE(sent.value("payment_month"), QString("2024-02"));
    }

    // An edit sends back the stored payment's type, month and remark unless the user changes
    // them; a payment that came without them takes the first loaded type, its date's month and
    // no remark.
    void editKeepsTheStoredTypeMonthAndRemark_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("remark");
        QTest::addColumn<QDate>("picked"); // a month picked before saving; none when invalid
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("sentType");
        QTest::addColumn<QString>("sentMonth");
        QTest::addColumn<QString>("sentRemark");
        // Type "2" is not among the loaded types, which hold only "4", and must still be sent. The
        // stored month, December, differs from the November date used below, so the row shows
        // which of them wins.
        QTest::newRow("stored") << "2"
                                << "2026-12"
                                << "Bonus agreed" << QDate() << "Dec 2026"
                                << "2"
                                << "2026-12"
                                << "Bonus agreed";
        QTest::newRow("without them") << ""
                                      << ""
                                      << "" << QDate() << "Nov 2026"
                                      << "4"
                                      << "2026-11"
                                      << "";
        // The picked month replaces the stored one and nothing else, here across the turn of the
        // year.
        QTest::newRow("a month picked") << "2"
                                        << "2026-12"
                                        << "Bonus agreed" << QDate(2027, 1, 1) << "Jan 2027"
                                        << "2"
                                        << "2027-01"
                                        << "Bonus agreed";
        // A stored month that cannot be parsed is not passed on; the month of the payment's date,
        // 2026-11, takes its place.
        QTest::newRow("a month that does not read") << "2"
                                                    << "December"
                                                    << "" << QDate() << "Nov 2026"
                                                    << "2"
                                                    << "2026-11"
                                                    << "";
    }
    void editKeepsTheStoredTypeMonthAndRemark()
    {
        QFETCH(QString, type);
        QFETCH(QString, month);
        QFETCH(QString, remark);
        QFETCH(QDate, picked);
        // This local hides the shown() helper for the rest of the function.
        QFETCH(QString, shown);
        QFETCH(QString, sentType);
        QFETCH(QString, sentMonth);
        QFETCH(QString, sentRemark);
        f.fake->reply("users", "updateLaborPayment", QJsonObject{{"status", 1}});
        auto *form =
            open({"31", "7", "2026-11-28", "edit", "501", "2500", "Ramesh", "n", "17000", type, month, remark});
        // The types must be there before saving, because a payment without a type takes the first
        // loaded one.
        QTRY_COMPARE(form->paymentTypeCount(), 1);
        if (picked.isValid())
            form->setPaymentMonth(picked);
        QCOMPARE(text("monthBox"), shown);
        ScreenFixture::click(f.find<QPushButton>("save"));
        QVERIFY(f.fake->waitForRequest("updateLaborPayment"));
        const testsupport::RecordedRequest sent = f.fake->last("updateLaborPayment");
        QCOMPARE(sent.value("payment_type"), sentType);
        QCOMPARE(sent.value("payment_month"), sentMonth);
        QCOMPARE(sent.value("remarks"), sentRemark);
        // Picking another month leaves the payment's date as it was.
        QCOMPARE(sent.value("payment_date"), QString("2026-11-28"));
    }

    // Above the limit, a remark given in the warning replaces the stored one; saving without a
    // remark keeps it.
    void aWarningRemarkReplacesTheStoredOne_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        QTest::newRow("a new remark") << "Diwali bonus"
                                      << "Diwali bonus";
        // An empty typed value makes the test use the button that saves without a remark.
        QTest::newRow("without a remark") << ""
                                          << "Bonus agreed";
    }
    void aWarningRemarkReplacesTheStoredOne()
    {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        f.fake->reply("users", "updateLaborPayment", QJsonObject{{"status", 1}});
        // The amount 2500 is above the limit of 1000, so saving brings up the warning.
        auto *form = open(
            {"31", "7", "2026-11-28", "edit", "501", "2500", "Ramesh", "n", "1000", "2", "2026-12", "Bonus agreed"});
        QTRY_COMPARE(form->paymentTypeCount(), 1);
        ScreenFixture::click(f.find<QPushButton>("save"));
        QTRY_VERIFY(f.find<QPlainTextEdit>("remark"));
        if (typed.isEmpty()) {
            ScreenFixture::click(f.find<QPushButton>("saveWithoutRemark"));
        } else {
            QTest::keyClicks(f.find<QPlainTextEdit>("remark"), typed);
            ScreenFixture::click(f.find<QPushButton>("warningSave"));
        }
        QVERIFY(f.fake->waitForRequest("updateLaborPayment"));
        QCOMPARE(f.fake->last("updateLaborPayment").value("remarks"), sent);
    }

    // An empty list of types stops the save, tells the user and makes the form ask for the types
    // again.
    void withoutPaymentTypesTheUserIsToldAndTheyAreAskedAgain()
    {
        // Takes away the answer init() registered, so that the empty list is what the form
        // receives.
        f.fake->clearScripts();
        f.fake->reply("users", "getLabourPaymentTypes", QJsonObject{{"status", 1}, {"arrData", QJsonArray()}});
        auto *form = open();
        // The count of types stays 0 here and cannot show that loading is done, so the request
        // itself is awaited.
        QVERIFY(f.fake->waitForRequest("getLabourPaymentTypes"));
        form->selectLabour("31", "Ramesh", "1000");
        // Well below the limit of 1000, which leaves the missing types as the only obstacle to the
        // save.
        typeAmount("100");
        QTest::qWait(50); // the empty list of types arrives; nothing shows that it did (the form keeps no types)
        ScreenFixture::click(f.find<QPushButton>("save"));
        QTRY_COMPARE(text("informationMessage"), QString("Payment types could not be loaded. Please try again."));
        // The first request came from opening the form, the second from the save that found no
        // types.
        QVERIFY(f.fake->waitForRequest("getLabourPaymentTypes", 2));
        QCOMPARE(f.fake->count("saveLaborPayment"), 0);
        QVERIFY(f.find<QPushButton>("save")->isEnabled());
    }
};

// The test class is declared in this source file, so its moc output has to be included below;
// without it the meta-object code would be missing at link time.
QTEST_MAIN(tst_PaymentForm)
#include "tst_PaymentForm.moc"
