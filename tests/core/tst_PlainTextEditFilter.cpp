/*
 * Drives a real QPlainTextEdit with key events and program calls to pin down how
 * PlainTextEditFilter holds it to a length. The limit acts on edits made at the caret, while text
 * set through setPlainText() stays whole even when it is too long. Each test builds its own box
 * and sets the limit before any text goes in.
 */
#include "core/text/InputFormatters.h"
#include "core/text/PlainTextEditFilter.h"

#include <QPlainTextEdit>
#include <QtTest>

using namespace core;

class tst_PlainTextEditFilter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A stored text longer than the limit is shown whole and can be shortened; typing into a
    // full or over-long box is refused, and a long paste is cut to the limit.
    void lengthLimit_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("keys"); // "<" is Backspace
        QTest::addColumn<QString>("text");
        const QString full(10, u'a');
        const QString over(14, u'b');
        QTest::newRow("within") << QString() << "abc"
                                << "abc";
        QTest::newRow("typing stops at the limit") << QString() << "0123456789xy"
                                                   << "0123456789";
        QTest::newRow("full: typing refused") << full << "x" << full;
        QTest::newRow("over-long: shown whole") << over << "" << over;
        QTest::newRow("over-long: typing refused") << over << "x" << over;
        // Two Backspaces take 14 characters to 12, still over the limit of 10, so an edit that
        // shortens must pass even when its result is too long.
        QTest::newRow("over-long: backspace") << over << "<<" << QString(12, u'b');
    }
    void lengthLimit()
    {
        QFETCH(QString, stored);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QPlainTextEdit edit;
        PlainTextEditFilter::setMaxLength(&edit, 10);
        edit.setPlainText(stored);
        // setPlainText() leaves the caret at the start, where Backspace has nothing to delete.
        edit.moveCursor(QTextCursor::End);
        for (QChar key : keys) {
            if (key == u'<')
                QTest::keyClick(&edit, Qt::Key_Backspace);
            else
                QTest::keyClicks(&edit, QString(key));
        }
        QCOMPARE(edit.toPlainText(), text);
    }

    void pasteIsCut()
    {
        QPlainTextEdit edit;
        PlainTextEditFilter::setMaxLength(&edit, 10);
        QTest::keyClicks(&edit, QStringLiteral("ab"));
        // Two characters are typed already, so 8 of these ten fit: "89" is dropped and the caret
        // ends at 10.
        edit.insertPlainText(QStringLiteral("0123456789"));
        QCOMPARE(edit.toPlainText(), QStringLiteral("ab01234567"));
        QCOMPARE(edit.textCursor().position(), 10);
    }

    // A refused edit puts back the text and caret it replaced; the chain keeps the limit.
    void chainAndLimit()
    {
        QPlainTextEdit edit;
        PlainTextEditFilter::setMaxLength(&edit, 8);
        PlainTextEditFilter::install(&edit, {CustomTextFormatter()});
        QTest::keyClicks(&edit, QStringLiteral("abcd"));
        QTextCursor c = edit.textCursor();
        c.setPosition(2);
        edit.setTextCursor(c);
        QTest::keyClick(&edit, Qt::Key_Return);
        QCOMPARE(edit.toPlainText(), QStringLiteral("abcd"));
        QCOMPARE(edit.textCursor().position(), 2);
        // Four of the eight places are taken, so "1234" goes in at the caret and "56" is refused.
        QTest::keyClicks(&edit, QStringLiteral("123456"));
        QCOMPARE(edit.toPlainText(), QStringLiteral("ab1234cd"));

        // Set by the program, 17 characters with a line break get past both the limit of 8 and the
        // chain that refused Return.
        edit.setPlainText(QStringLiteral("line one\nline two"));
        QCOMPARE(edit.toPlainText(), QStringLiteral("line one\nline two"));
    }
};

QTEST_MAIN(tst_PlainTextEditFilter)
#include "tst_PlainTextEditFilter.moc"
