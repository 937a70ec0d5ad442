/*
 * Shows a Switch for each data row, sends it one click or key press and compares both its state
 * and its count of toggled signals, so a turn without a signal fails just as a signal without a
 * turn does.
 */
#include "core/ui/buttons/Switch.h"

#include <QSignalSpy>
#include <QtTest>

// The switch turns over on a click and on Space, tells every turn, and keeps still while
// disabled.
class tst_Switch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void turnsOver_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("checked");
        QTest::newRow("a click") << true << "click" << true;
        QTest::newRow("Space") << true << "space" << true;
        QTest::newRow("Enter leaves it to the form") << true << "enter" << false;
        QTest::newRow("a click while disabled") << false << "click" << false;
        QTest::newRow("Space while disabled") << false << "space" << false;
    }
    void turnsOver()
    {
        QFETCH(bool, enabled);
        QFETCH(QString, how);
        QFETCH(bool, checked);
        core::ui::Switch s;
        s.setEnabled(enabled);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        // Attached before any input, so that the first turn is counted too.
        QSignalSpy toggled(&s, &QAbstractButton::toggled);
        if (how == QLatin1String("click"))
            QTest::mouseClick(&s, Qt::LeftButton);
        else
            QTest::keyClick(&s, how == QLatin1String("space") ? Qt::Key_Space : Qt::Key_Return);
        QCOMPARE(s.isChecked(), checked);
        // A row that expects no turn expects no signal either.
        QCOMPARE(toggled.size(), checked ? 1 : 0);
        if (checked) {
            // The second click turns the switch back: two signals in all, the last one carrying
            // false.
            QTest::mouseClick(&s, Qt::LeftButton);
            QVERIFY(!s.isChecked());
            QCOMPARE(toggled.size(), 2);
            QCOMPARE(toggled.last().first().toBool(), false);
        }
    }
};

QTEST_MAIN(tst_Switch)
#include "tst_Switch.moc"
