/*
 * Opens a daily costing form on a fake server, goes from its labour box to the labour picker and
 * back, and reads the chosen name from the box. Both replies are registered before the form is
 * pushed, since the form and the picker load from them.
 */
#include "support/ScreenFixture.h"

#include "app/Routes.h"
#include "core/ui/lists/PickerScreen.h"
#include "dailyCosting/MultipleCostingActivity.h"
#include "labour/LaboursListingForPaymentTrack.h"

#include <QLabel>
#include <QPushButton>

// A daily costing day picks its labour through the labour picker the client registers by name:
// the picker lists the register, a tap closes it, and the day shows the labour.
class tst_LabourPick : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    QString text(const QString &name) const
    {
        if (auto *l = f.find<QLabel>(name))
            return l->text();
        if (auto *b = f.find<QPushButton>(name))
            return b->text();
        return QStringLiteral("<none>");
    }

private Q_SLOTS:
    void initTestCase() { app::registerRoutes(); }
    void init() { QVERIFY(f.start("1")); }
    void cleanup() { f.stop(); }

    void dailyCostingPicksALabour()
    {
        f.fake->reply(
            "users", "getCostingTotals",
            QJsonObject{{"status", 1}, {"monthyExpenses", "0"}, {"perDayExpense", "0"}, {"perDayExpenseTillNow", "0"}});
        f.fake->reply(
            "users", "getAllLaboursData",
            ScreenFixture::listReply({QJsonObject{{"labour_id", "31"}, {"full_name", "Ramesh"}, {"salary", "12000"}},
                                      QJsonObject{{"labour_id", "32"}, {"full_name", "Suresh"}}},
                                     {ScreenFixture::rights("0", "0", "0", "0")}));
        auto *form = new dailyCosting::MultipleCostingActivity;
        f.nav->push(form);
        QTRY_VERIFY(f.find<QWidget>("labourBox"));
        ScreenFixture::click(f.find<QWidget>("labourBox"));
        QTRY_VERIFY(qobject_cast<labour::LaboursListingForPaymentTrack *>(f.nav->top()));
        auto *picker = qobject_cast<labour::LaboursListingForPaymentTrack *>(f.nav->top());
        QTRY_COMPARE(picker->rows().size(), 2);
        // The row widget may come later than the row data, so its existence is tested before its
        // visibility on each retry.
        QTRY_VERIFY(f.find<QWidget>("row_1") && f.find<QWidget>("row_1")->isVisibleTo(f.window.get()));
        // Row names count from zero: row_1 is the second labour, Suresh with id 32.
        ScreenFixture::click(f.find<QWidget>("row_1"));
        // Compares pointers: the same form must come back to the top, not a new one.
        QTRY_COMPARE(f.nav->top(), static_cast<QWidget *>(form));
        QTRY_COMPARE(text("labourBox"), QString("Suresh"));
    }
};

QTEST_MAIN(tst_LabourPick)
#include "tst_LabourPick.moc"
