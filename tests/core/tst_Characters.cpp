/*
 * Runs two text functions over tables of sample names: one takes the first character, the other
 * prepares a name for a button label. The first is compared with a string that may span several
 * code points. The second is compared as text, then set on four kinds of button, where the visible
 * label must equal the name and yield no key sequence.
 */
#include "core/text/Characters.h"

#include <QCheckBox>
#include <QKeySequence>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

#include <memory>

// The first character of a name as a reader sees it, and a data text on a button shown as it is.
class tst_Characters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstCharacter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("first");
        QTest::newRow("plain") << QStringLiteral("Ravi") << QStringLiteral("R");
        // QString compares null and empty as equal, so either result passes here.
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("composed é") << QStringLiteral("\u00e9tienne") << QStringLiteral("\u00e9");
        // The letter and its accent are two UTF-16 units; taking one unit would give a bare "e"
        // and fail.
        QTest::newRow("decomposed é") << QStringLiteral("e\u0301tienne") << QStringLiteral("e\u0301");
        QTest::newRow("Devanagari with its vowel sign")
            << QStringLiteral("\u0930\u0947\u0936\u092e") << QStringLiteral("\u0930\u0947");
        QTest::newRow("emoji, a surrogate pair")
            << QStringLiteral("\U0001F9F5 Threads") << QStringLiteral("\U0001F9F5");
        QTest::newRow("emoji with a skin tone")
            << QStringLiteral("\U0001F44D\U0001F3FD ok") << QStringLiteral("\U0001F44D\U0001F3FD");
        // Two regional indicators, four UTF-16 units, make one flag and must stay together.
        QTest::newRow("flag") << QStringLiteral("\U0001F1EE\U0001F1F3 India") << QStringLiteral("\U0001F1EE\U0001F1F3");
        QTest::newRow("one character") << QStringLiteral("x") << QStringLiteral("x");
    }
    void firstCharacter()
    {
        QFETCH(QString, text);
        QTEST(core::firstCharacter(text), "first");
    }

    // Every kind of button shows a name with "&" whole, and gets no keyboard shortcut from it.
    void buttonText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("one &") << QStringLiteral("Ravi & Sons (Surat)") << QStringLiteral("Ravi && Sons (Surat)");
        // Each "&" is doubled by itself, so two become four.
        QTest::newRow("&&") << QStringLiteral("A&&B") << QStringLiteral("A&&&&B");
        QTest::newRow("& before a letter") << QStringLiteral("R&D") << QStringLiteral("R&&D");
        QTest::newRow("ending in &") << QStringLiteral("Patel &") << QStringLiteral("Patel &&");
        QTest::newRow("no &") << QStringLiteral("Cotton") << QStringLiteral("Cotton");
    }
    void buttonText()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QCOMPARE(core::buttonText(name), text);
        std::unique_ptr<QAbstractButton> buttons[] = {std::make_unique<QCheckBox>(), std::make_unique<QRadioButton>(),
                                                      std::make_unique<QPushButton>(), std::make_unique<QToolButton>()};
        for (const auto &b : buttons) {
            b->setText(core::buttonText(name));
            QVERIFY(QKeySequence::mnemonic(b->text()).isEmpty());
            // What the button draws: "&&" stands for "&", a lone "&" marks the next letter.
            QString shown = b->text();
            // The pairs are parked as \x01 before lone "&" signs are removed, or they would go
            // too: "R&&D" becomes "R\x01D", then "R&D".
            shown.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
            QCOMPARE(shown, name);
        }
    }
};

QTEST_MAIN(tst_Characters)
#include "tst_Characters.moc"
