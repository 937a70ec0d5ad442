#include "support/ScreenFixture.h"

#include "core/ui/lists/PagedListView.h"
#include "core/ui/pages/PageSwipe.h"
#include "labour/GetAllPaidPayments.h"
#include "labour/MonthYearPicker.h"
#include "labour/SaveLabourPaymentActivity.h"
#include "support/PointerDrag.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

using namespace labour;
using testsupport::FakeReply;

// The payments screen against the loopback service: the month's cards and their paging, the
// tabs, the year chips and the month-year picker.
class tst_PaymentsScreen : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    static QJsonArray allRights() { return {ScreenFixture::rights("0", "0", "0", "0")}; }
    static QJsonObject card(int i, const QString &earned = "12000", const QString &paid = "4500.5")
    {
        return {{"labour_id", QString::number(i)}, {"full_name", QStringLiteral("Labour %1").arg(i)},
                {"labor_type_name", "Daily"},      {"totalAttendance", "20"},
                {"totalSalaryTillNow", earned},    {"advancePayment", paid},
                {"paymentDetails", QJsonArray()}};
    }
    static QJsonObject monthReply(int from, int n)
    {
        QJsonArray rows;
        for (int i = 0; i < n; ++i)
            rows.append(card(from + i));
        QJsonObject o = ScreenFixture::listReply(rows, allRights(), "No labours");
        o.insert("total_salary", "45000");
        return o;
    }
    static QJsonObject historyReply()
    {
        return ScreenFixture::listReply(QJsonArray{QJsonObject{{"paymentId", "501"},
                                                               {"labour_name", "Ramesh"},
                                                               {"payment_date", "2024-03-05"},
                                                               {"payment_amount", "2500"},
                                                               {"payment_type_name", "Cash"}}},
                                        allRights(), "No payments");
    }
    QString text(const QString &name) const
    {
        auto *l = f.find<QLabel>(name);
        return l ? l->text() : QStringLiteral("<none>");
    }
    bool shown(const QString &name) const
    {
        auto *w = f.find<QWidget>(name);
        return w && w->isVisibleTo(w->window());
    }
    // The tabs drawn as the current one.
    QStringList markedTabs() const
    {
        QStringList out;
        for (const char *name : {"tab_0", "tab_1"})
            if (auto *tab = f.find<QPushButton>(name); tab && tab->property("marked").toBool())
                out << QString::fromLatin1(name);
        return out;
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(f.start("1"));
        f.fake->reply("users", "getLabourPaymentHistory", historyReply());
    }
    void cleanup() { f.stop(); }

    // The card's badge is the name's first character as it stands.
    void badgeKeepsTheCase_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("badge");
        QTest::newRow("capital") << "Ramesh"
                                 << "R";
        QTest::newRow("small") << "ramesh"
                               << "r";
        QTest::newRow("digit") << "7 Star"
                               << "7";
    }
    void badgeKeepsTheCase()
    {
        QFETCH(QString, name);
        QFETCH(QString, badge);
        QJsonObject row = card(1);
        row["full_name"] = name;
        QJsonObject reply = ScreenFixture::listReply(QJsonArray{row}, allRights(), "No labours");
        f.fake->reply("users", "getAllPaidPayments", reply);
        auto *screen = new GetAllPaidPayments;
        f.nav->push(screen);
        QTRY_COMPARE(screen->monthRows().size(), 1);
        QTRY_COMPARE(text("badge_0"), badge);
    }

    void cardsShowTheBalanceAndPagesEnd()
    {
        f.fake->reply("users", "getAllPaidPayments", monthReply(0, 50));
        auto *screen = new GetAllPaidPayments;
        f.nav->push(screen);
        QTRY_COMPARE(screen->monthRows().size(), 50);
        const testsupport::RecordedRequest first = f.fake->requests("getAllPaidPayments").first();
        QCOMPARE(first.value("page"), QString("0"));
        QCOMPARE(first.value("paymentMonth"), QDate::currentDate().toString("yyyy-MM"));
        QCOMPARE(first.value("hidePagination"), QString("1"));
        QCOMPARE(text("balance_0"), QString("Balance: 7500"));
        QCOMPARE(text("payments_0"), QString("Payments: 4500.5"));
        QCOMPARE(text("attendance_0"), QString("Attendance: 20 days"));
        QVERIFY(shown("addButton"));
        f.fake->reply("users", "getAllPaidPayments", monthReply(50, 20));
        auto *list = f.nav->findChild<core::ui::PagedListView *>()->scrollArea()->verticalScrollBar();
        QTRY_VERIFY(list->maximum() > 0);
        list->setValue(list->maximum());
        QVERIFY(f.fake->waitForRequest("getAllPaidPayments", 2));
        QTRY_COMPARE(screen->monthRows().size(), 70);
        QCOMPARE(f.fake->last("getAllPaidPayments").value("page"), QString("1"));
        QTRY_VERIFY(list->maximum() > 0);
        list->setValue(list->maximum());
        QTest::qWait(100); // a request would be sent now; nothing else shows that none was
        QCOMPARE(f.fake->count("getAllPaidPayments"), 2);
    }

    void tabsAskOnceAndHistoryFollowsTheChips()
    {
        f.fake->reply("users", "getAllPaidPayments", monthReply(0, 3));
        auto *screen = new GetAllPaidPayments;
        f.nav->push(screen);
        QTRY_COMPARE(screen->monthRows().size(), 3);
        ScreenFixture::ctrl(Qt::Key_P, screen);
        QVERIFY(f.fake->waitForRequest("getLabourPaymentHistory"));
        QTRY_COMPARE(screen->historyRows().size(), 1);
        QTest::qWait(50); // a request would be sent now; nothing else shows that none was
        QCOMPARE(f.fake->count("getLabourPaymentHistory"), 1);
        // "All Time" is marked, so all time is asked for.
        QCOMPARE(f.fake->last("getLabourPaymentHistory").value("paymentYear"), QString("all"));
        QCOMPARE(f.fake->last("getLabourPaymentHistory").value("labour_id"), QString());
        QVERIFY(!f.fake->last("getLabourPaymentHistory").has("page"));
        QTRY_COMPARE(text("paymentDate_0"), QString("  Mar 05, 2024"));
        QVERIFY(!shown("addButton"));
        const QString lastYear = QString::number(QDate::currentDate().year() - 1);
        ScreenFixture::click(f.find<QPushButton>("chip_" + lastYear));
        QVERIFY(f.fake->waitForRequest("getLabourPaymentHistory", 2));
        QCOMPARE(f.fake->last("getLabourPaymentHistory").value("paymentYear"), lastYear);
        QCOMPARE(screen->selectedMonth().year(), lastYear.toInt());
        ScreenFixture::click(f.find<QPushButton>("tab_0"));
        QVERIFY(f.fake->waitForRequest("getAllPaidPayments", 2));
        QTest::qWait(50); // a request would be sent now; nothing else shows that none was
        QCOMPARE(f.fake->count("getAllPaidPayments"), 2);
        QCOMPARE(f.fake->last("getAllPaidPayments").value("paymentMonth").left(4), lastYear);
    }

    // A month picked on the month tab moves a marked year chip to its year, so the history asks
    // for the year its chip marks; "All Time" stays marked and asks for all time. The month tab
    // asks for no history.
    void aMonthPickedOnTheMonthTabMovesTheYearChip_data()
    {
        QTest::addColumn<bool>("yearMarked");
        QTest::addColumn<int>("yearsBack"); // the picked month's year, before this one
        QTest::addColumn<QString>("asked");
        const int year = QDate::currentDate().year();
        QTest::newRow("a year marked") << true << 3 << QString::number(year - 3);
        QTest::newRow("all time marked") << false << 3 << "all";
        // Older than the chips go back: no chip is marked, and that year is asked for.
        QTest::newRow("a year without a chip") << true << 10 << QString::number(year - 10);
    }
    void aMonthPickedOnTheMonthTabMovesTheYearChip()
    {
        QFETCH(bool, yearMarked);
        QFETCH(int, yearsBack);
        QFETCH(QString, asked);
        f.fake->reply("users", "getAllPaidPayments", monthReply(0, 3));
        auto *screen = new GetAllPaidPayments;
        f.nav->push(screen);
        QTRY_COMPARE(screen->monthRows().size(), 3);
        ScreenFixture::ctrl(Qt::Key_P, screen);
        QVERIFY(f.fake->waitForRequest("getLabourPaymentHistory"));
        if (yearMarked) {
            const QString lastYear = QString::number(QDate::currentDate().year() - 1);
            ScreenFixture::click(f.find<QPushButton>("chip_" + lastYear));
            QVERIFY(f.fake->waitForRequest("getLabourPaymentHistory", 2));
        }
        ScreenFixture::ctrl(Qt::Key_A, screen);
        QVERIFY(f.fake->waitForRequest("getAllPaidPayments", 2));
        QTRY_COMPARE(screen->currentTab(), 0);
        const int histories = f.fake->count("getLabourPaymentHistory");
        screen->setSelectedMonth(QDate(QDate::currentDate().year() - yearsBack, 3, 1));
        QVERIFY(f.fake->waitForRequest("getAllPaidPayments", 3));
        QCOMPARE(f.fake->count("getLabourPaymentHistory"), histories);
        const QString marked = yearMarked ? asked : QStringLiteral("All Time");
        for (const QString &option : screen->yearSelector()->yearOptions())
            QVERIFY2(f.find<QPushButton>("chip_" + option)->property("marked").toBool() == (option == marked),
                     qPrintable(option));
        ScreenFixture::ctrl(Qt::Key_P, screen);
        QVERIFY(f.fake->waitForRequest("getLabourPaymentHistory", histories + 1));
        QCOMPARE(f.fake->last("getLabourPaymentHistory").value("paymentYear"), asked);
    }

    // A swipe over the pages turns the tabs as a tap does: a drag, or a wheel turn with Shift.
    void aSwipeTurnsTheTabs()
    {
        f.fake->reply("users", "getAllPaidPayments", monthReply(0, 3));
        f.fake->reply("users", "getLabourPaymentHistory", historyReply());
        auto *screen = new GetAllPaidPayments;
        f.nav->push(screen);
        QTRY_COMPARE(screen->monthRows().size(), 3);
        auto *pages = f.find<QWidget>("pages");
        QVERIFY(pages);
        const QPoint middle = pages->mapTo(f.window.get(), pages->rect().center());
        testsupport::dragInWindow(f.window.get(), middle, QPoint(-pages->width() * 3 / 4, 0), 6);
        QCOMPARE(screen->currentTab(), 1);
        QCOMPARE(markedTabs(), QStringList{"tab_1"});
        QVERIFY(f.fake->waitForRequest("getLabourPaymentHistory"));
        auto *swipe = screen->findChild<core::ui::PageSwipe *>();
        QVERIFY(swipe);
        QTRY_VERIFY(!swipe->moving());
        QTRY_VERIFY(shown("paymentName_0"));
        testsupport::wheelInWindow(f.window.get(), middle, QPoint(0, 120), Qt::ShiftModifier);
        QCOMPARE(screen->currentTab(), 0);
        QCOMPARE(markedTabs(), QStringList{"tab_0"});
        QVERIFY(f.fake->waitForRequest("getAllPaidPayments", 2));
    }

    // Only the current tab's page shows, and only its tab is marked.
    void onlyTheTabShownIsVisible()
    {
        f.fake->reply("users", "getAllPaidPayments", monthReply(0, 3));
        f.fake->reply("users", "getLabourPaymentHistory", historyReply());
        auto *screen = new GetAllPaidPayments;
        f.nav->push(screen);
        QTRY_COMPARE(screen->monthRows().size(), 3);
        QTRY_VERIFY(shown("name_0"));
        QCOMPARE(markedTabs(), QStringList{"tab_0"});
        ScreenFixture::click(f.find<QPushButton>("tab_1"));
        QTRY_COMPARE(screen->historyRows().size(), 1);
        QTRY_VERIFY(shown("paymentName_0"));
        QVERIFY2(!shown("name_0"), "the month tab's cards show under the history");
        QCOMPARE(markedTabs(), QStringList{"tab_1"});
        ScreenFixture::click(f.find<QPushButton>("tab_0"));
        QTRY_VERIFY(shown("name_0"));
        QCOMPARE(markedTabs(), QStringList{"tab_0"});
        QVERIFY2(!shown("paymentName_0"), "the history shows over the month tab");
    }

    void monthPickerMovesTheMonth()
    {
        f.fake->reply("users", "getAllPaidPayments", monthReply(0, 3));
        auto *screen = new GetAllPaidPayments;
        f.nav->push(screen);
        QTRY_COMPARE(screen->monthRows().size(), 3);
        screen->setSelectedMonth(QDate(2024, 3, 1));
        QVERIFY(f.fake->waitForRequest("getAllPaidPayments", 2));
        QCOMPARE(text("monthLabel"), QString("Mar 2024"));
        screen->showMonthYearPicker();
        QTRY_VERIFY(f.find<MonthYearPicker>("MonthYearPicker"));
        ScreenFixture::click(f.find<QToolButton>("nextYear"));
        QCOMPARE(text("pickerYear"), QString("2025"));
        QVERIFY(f.find<QPushButton>("month_3")->property("marked").toBool());
        // Only the chosen month is bold; the others are regular, in the same colour as it.
        const QColor ink = f.find<QPushButton>("month_3")->palette().color(QPalette::ButtonText);
        for (int m = 1; m <= 12; ++m) {
            auto *cell = f.find<QPushButton>(QStringLiteral("month_%1").arg(m));
            QVERIFY2(cell->font().bold() == (m == 3), qPrintable(cell->objectName()));
            QCOMPARE(cell->palette().color(QPalette::ButtonText), ink);
        }
        ScreenFixture::click(f.find<QPushButton>("cancel"));
        QTRY_VERIFY(!f.find<MonthYearPicker>("MonthYearPicker"));
        QCOMPARE(screen->selectedMonth(), QDate(2024, 3, 1));
        screen->showMonthYearPicker();
        QTRY_VERIFY(f.find<MonthYearPicker>("MonthYearPicker"));
        ScreenFixture::click(f.find<QToolButton>("nextYear"));
        ScreenFixture::click(f.find<QPushButton>("month_1"));
        QVERIFY(f.fake->waitForRequest("getAllPaidPayments", 3));
        QCOMPARE(f.fake->last("getAllPaidPayments").value("paymentMonth"), QString("2025-01"));
        QCOMPARE(f.fake->last("getAllPaidPayments").value("page"), QString("0"));
        QCOMPARE(text("monthLabel"), QString("Jan 2025"));
    }

    void withoutRightsTheTabStaysEmpty()
    {
        QJsonObject reply = monthReply(0, 3);
        reply.remove("arrPermissions");
        f.fake->reply("users", "getAllPaidPayments", reply);
        auto *screen = new GetAllPaidPayments;
        f.nav->push(screen);
        QTRY_COMPARE(screen->monthRows().size(), 3);
        QVERIFY(!shown("card_0"));
        QVERIFY(!shown("addButton"));
        ScreenFixture::ctrl(Qt::Key_I, screen);
        QTest::qWait(50); // a route would open now; nothing else shows that none did
        QCOMPARE(f.nav->depth(), 1);
    }

    // Ctrl+I adds a payment on the month tab only: on the history tab it does nothing.
    void ctrlIAddsOnlyOnTheMonthTab()
    {
        f.fake->reply("users", "getAllPaidPayments", monthReply(0, 3));
        auto *screen = new GetAllPaidPayments;
        f.nav->push(screen);
        QTRY_COMPARE(screen->monthRows().size(), 3);
        ScreenFixture::ctrl(Qt::Key_P, screen);
        QVERIFY(f.fake->waitForRequest("getLabourPaymentHistory"));
        QTRY_COMPARE(screen->historyRows().size(), 1);
        ScreenFixture::ctrl(Qt::Key_I, screen);
        QTest::qWait(50); // the form would open now; nothing else shows that it did not
        QVERIFY(!f.nav->findChild<SaveLabourPaymentActivity *>());
        ScreenFixture::click(f.find<QPushButton>("tab_0"));
        QVERIFY(f.fake->waitForRequest("getAllPaidPayments", 2));
        QTRY_VERIFY(shown("addButton"));
        ScreenFixture::ctrl(Qt::Key_I, screen);
        QTRY_VERIFY(f.nav->findChild<SaveLabourPaymentActivity *>());
    }
};

QTEST_MAIN(tst_PaymentsScreen)
#include "tst_PaymentsScreen.moc"
