#include "core/text/InputFormatter.h"
#include "core/ui/fields/TableInputCell.h"
#include "core/ui/theme/Theme.h"

#include <QRegularExpression>
#include <QtTest>

using core::ui::TableInputCell;

Q_DECLARE_METATYPE(TableInputCell::Look)

// The input cell of a table of rows: its red mark for a 0, and its filter, which holds for
// typing and leaves a stored text whole.
class tst_TableInputCell : public QObject
{
    Q_OBJECT

private:
    // The cell as the window draws it.
    static QImage drawn(TableInputCell &cell)
    {
        cell.resize(80, 30);
        return cell.grab().toImage();
    }

private Q_SLOTS:
    void initTestCase() { core::ui::installTheme(); }

    void zeroMark_data()
    {
        QTest::addColumn<TableInputCell::Look>("look");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("marked");
        const auto ruled = TableInputCell::Look::Ruled;
        QTest::newRow("0 asked") << ruled << "0" << true << true;
        QTest::newRow("0.00 asked") << ruled << "0.00" << true << true;
        QTest::newRow("empty asked") << ruled << "" << true << true;
        QTest::newRow("a number asked") << ruled << "12.5" << true << false;
        QTest::newRow("0 not asked") << ruled << "0" << false << false;
        QTest::newRow("a field cell has no mark") << TableInputCell::Look::Field << "0" << true << false;
    }
    void zeroMark()
    {
        QFETCH(TableInputCell::Look, look);
        QFETCH(QString, text);
        QFETCH(bool, on);
        QFETCH(bool, marked);

        TableInputCell cell({.name = QStringLiteral("ends_0"), .text = text, .look = look});
        const QImage plain = drawn(cell);
        cell.markZero(on);
        QCOMPARE(cell.zeroMarked(), marked);
        // A marked cell's border is the error colour.
        QCOMPARE(drawn(cell).pixelColor(0, 15) == core::ui::colour(core::ui::Colour::Error), marked);
        // The mark goes when it is no longer asked for, and the cell looks as it did.
        cell.markZero(false);
        QVERIFY(!cell.zeroMarked());
        QCOMPARE(drawn(cell), plain);
    }

    void filterHoldsForTypingOnly()
    {
        const core::InputFormatter threeDigits = core::InputFormatter::accepting(
            [](const QString &t) { return QRegularExpression(QStringLiteral("^\\d{0,3}$")).match(t).hasMatch(); });
        TableInputCell cell({.name = QStringLiteral("pick_0"),
                             .hint = QStringLiteral("Enter Value"),
                             .text = QStringLiteral("12345"),
                             .filter = {threeDigits},
                             .alignment = Qt::AlignRight});
        QCOMPARE(cell.objectName(), QStringLiteral("pick_0"));
        QCOMPARE(cell.placeholderText(), QStringLiteral("Enter Value"));
        QCOMPARE(cell.alignment(), Qt::AlignRight);
        QVERIFY(cell.property("tableCell").toBool());
        // A stored text is shown whole.
        QCOMPARE(cell.text(), QStringLiteral("12345"));

        cell.clear();
        cell.show();
        cell.setFocus();
        // A refused point takes the digits typed straight after it along: "1a2.34" is no 1234.
        QTest::keyClicks(&cell, QStringLiteral("1a2.34"));
        QCOMPARE(cell.text(), QStringLiteral("12"));
    }
};

QTEST_MAIN(tst_TableInputCell)
#include "tst_TableInputCell.moc"
