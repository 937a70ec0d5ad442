/*
 * Drives line edits the way a user would, by keys, insertion, clipboard and input method, and
 * compares the resulting text, caret, signals and error message with what the installed rule
 * allows. The install helper at the end of the class turns a rule name from a data row into a
 * chain of formatters on the field. Two kinds of change are kept apart throughout: text the
 * program sets is shown as it is, while each user edit is judged against the text before it and is
 * taken, reshaped or refused. A refused point additionally blocks the digits typed straight after
 * it, and several tests trace that state.
 */
#include "core/text/InputFormatters.h"
#include "core/text/LineEditFilter.h"
#include "core/ui/fields/ErrorField.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

using namespace core;

namespace {

using SG = SingleDigitFormatter::Variant;

// A line edit with a recorder on each signal of interest. The edit is declared first because the
// spies are built from its address and must be destroyed before it.
struct Field
{
    QLineEdit edit;
    QSignalSpy changed{&edit, &QLineEdit::textChanged};
    QSignalSpy edited{&edit, &QLineEdit::textEdited};
    QSignalSpy rejected{&edit, &QLineEdit::inputRejected};

    // Called after the setup steps, so that the counts cover just the edit under test.
    void clearSpies()
    {
        changed.clear();
        edited.clear();
        rejected.clear();
    }
};

} // namespace

class tst_LineEditFilter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Typed one key at a time: each key is one edit judged against the text before it.
    void typing_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::newRow("digits only drops letters") << "digits"
                                                   << "1a2b3"
                                                   << "123" << 3;
        // A zero typed into the empty field is refused, then the point and the 5 are taken, which
        // leaves ".5" with the caret at 2.
        QTest::newRow("lone zero refused, point first") << "sevenTwo"
                                                        << "0.5"
                                                        << ".5" << 2;
        // "1.23" would fit two decimals, yet the 3 is refused: it follows a refused point, and
        // taking it would turn "1.2.3" into a number nobody typed.
        QTest::newRow("second point refused, and the digit after it") << "sevenTwo"
                                                                      << "1.2.3"
                                                                      << "1.2" << 3;
        QTest::newRow("limit ignores the ninth digit") << "limited"
                                                       << "123456789"
                                                       << "12345678" << 8;
        // The third digit makes the rule put in the point itself: "12" and 3 become "12.3", and
        // the caret has to move by two places to end at 4.
        QTest::newRow("hours: point after two digits") << "hours"
                                                       << "123"
                                                       << "12.3" << 4;
        // A leading point gets a zero in front, so the caret ends at 2 after a single key.
        QTest::newRow("hours: point first") << "hours"
                                            << "."
                                            << "0." << 2;
        QTest::newRow("hours: full value") << "hours"
                                           << "1234"
                                           << "12.34" << 5;
        // Unlike a refused point, a refused letter does not block what follows, so the 2 is still
        // taken.
        QTest::newRow("hours: letters ignored") << "hours"
                                                << "1x2"
                                                << "12" << 2;
    }
    // The keys go out one by one through the normal event path, so each one passes the filter as
    // its own edit.
    void typing()
    {
        QFETCH(QString, rule);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QLineEdit edit;
        install(&edit, rule);
        QTest::keyClicks(&edit, keys);
        QCOMPARE(edit.text(), text);
        QCOMPARE(edit.cursorPosition(), cursor);
    }

    // A point that the field's rule refuses is never folded into the digits: the edit is refused,
    // the field says so with its message, and digits typed straight after it are refused too until
    // the caret moves or something is deleted. Keys: "<" Left, "^" Home, "#" Backspace, "!" the
    // focus leaves and comes back; the others are typed.
    void refusedPointIsNotFolded_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("message");
        // After "450" the point is refused, and so are the 5 and the 0. Dropping the point alone
        // would have given 45050, a hundred times the amount meant.
        QTest::newRow("whole: wage with paise") << "whole"
                                                << "450.50"
                                                << "450" << true;
        // The letter is skipped and both zeros after it are taken, giving 1200. The first point
        // then blocks all the rest.
        QTest::newRow("whole: letters and points") << "whole"
                                                   << "12a00.5.5"
                                                   << "1200" << true;
        QTest::newRow("whole: letter alone") << "whole"
                                             << "12a00"
                                             << "1200" << false;
        QTest::newRow("whole: plain digits") << "whole"
                                             << "450"
                                             << "450" << false;
        QTest::newRow("whole: point first") << "whole"
                                            << ".5"
                                            << "" << true;
        // Backspace lifts the block and removes the 0, leaving "45", so the 5 is taken and gives
        // "455". The message stays up even though the later digit was accepted.
        QTest::newRow("whole: digits after a deletion") << "whole"
                                                        << "450.#5"
                                                        << "455" << true;
        // Home moves the caret away from the refused point, so the 1 goes in at the front.
        QTest::newRow("whole: digits where the caret moved") << "whole"
                                                             << "450.^1"
                                                             << "1450" << true;
        // Losing and regaining the focus leaves the caret where it was, so the 5 is still refused.
        QTest::newRow("whole: digits after the field was left and taken again") << "whole"
                                                                                << "450.!5"
                                                                                << "450" << true;
        QTest::newRow("ten digits: pick") << "tenDigits"
                                          << "56.0.0"
                                          << "56" << true;
        QTest::newRow("ten digits: pick and letters") << "tenDigits"
                                                      << "56.0.0abc"
                                                      << "56" << true;
        QTest::newRow("one point: decimal taken") << "sevenTwo"
                                                  << "12.5"
                                                  << "12.5" << false;
        QTest::newRow("one point: second point") << "sevenTwo"
                                                 << "1520.5.5"
                                                 << "1520.5" << true;
        // A second point directly after the first counts as a key hit twice: it changes nothing,
        // shows no message and does not block the 2.
        QTest::newRow("one point: the point typed twice") << "sevenTwo"
                                                          << "5..2"
                                                          << "5.2" << false;
        // The third decimal is refused because of its place and not because of a point, so there
        // is no message.
        QTest::newRow("one point: third decimal") << "sevenTwo"
                                                  << "1.255"
                                                  << "1.25" << false;
        // With "15.2" the caret is at 4 when the second point is refused. Two steps left bring it
        // to 2, and the 3 goes in there, giving "153.2".
        QTest::newRow("one point: caret moved back") << "sevenTwo"
                                                     << "15.2.<<3"
                                                     << "153.2" << true;
        // This rule refuses a leading point, which the sevenTwo rule takes, and the 5 behind it is
        // refused with it.
        QTest::newRow("no leading point: point first") << "tenCharacters"
                                                       << ".5"
                                                       << "" << true;
        QTest::newRow("meter: second point") << "meter"
                                             << "1520.5.5"
                                             << "1520.5" << true;
        QTest::newRow("hours: second point") << "hours"
                                             << "12.3.4"
                                             << "12.3" << true;
    }
    // Types the keys of a row into a real error field inside a shown window, since the message and
    // the focus changes are part of what is checked.
    void refusedPointIsNotFolded()
    {
        QFETCH(QString, rule);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(bool, message);
        QWidget window;
        // A second field gives the focus somewhere to go for the "!" key.
        auto *other = new QLineEdit(&window);
        // The field lives on the stack and becomes a child of the window. That works because it is
        // declared after the window: it is destroyed first and takes itself out of the parent, so
        // the window does not delete it a second time.
        ui::ErrorField field(QStringLiteral("amount"), QString(), QString(), QStringLiteral("Enter amount"));
        field.setParent(&window);
        field.setPointMessage(QStringLiteral("Enter valid amount"));
        auto *column = new QVBoxLayout(&window);
        column->addWidget(other);
        column->addWidget(&field);
        QLineEdit *edit = field.edit();
        install(edit, rule);
        window.show();
        // Focus changes depend on a window that is really on screen, so nothing is typed before it
        // is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        edit->setFocus();
        for (QChar key : keys) {
            if (key == u'<')
                QTest::keyClick(edit, Qt::Key_Left);
            else if (key == u'^')
                QTest::keyClick(edit, Qt::Key_Home);
            else if (key == u'#')
                QTest::keyClick(edit, Qt::Key_Backspace);
            else if (key == u'!') {
                other->setFocus();
                edit->setFocus();
            } else
                QTest::keyClicks(edit, QString(key));
        }
        QCOMPARE(edit->text(), text);
        QCOMPARE(field.messageShown(), message);
        QCOMPARE(field.iconShown(), message);
        if (message) {
            // The message widget is found by its object name, the field's name followed by
            // "Error". It may be the label itself or hold one, and both are accepted.
            auto *tag = window.findChild<QWidget *>(QStringLiteral("amountError"));
            QVERIFY(tag);
            auto *label = qobject_cast<QLabel *>(tag) ? qobject_cast<QLabel *>(tag) : tag->findChild<QLabel *>();
            QVERIFY(label);
            QCOMPARE(label->text(), QStringLiteral("Enter valid amount"));
        }
    }

    // A paste that holds a point the rule refuses (or would drop) is refused whole.
    void pastedPointIsRefused_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("text");
        // The field stays empty. Neither the part before the point nor the digits with the point
        // dropped may remain.
        QTest::newRow("whole: wage with paise") << "whole"
                                                << ""
                                                << "450.50"
                                                << "";
        QTest::newRow("whole: digits") << "whole"
                                       << "4"
                                       << "50"
                                       << "450";
        QTest::newRow("one point: second point") << "sevenTwo"
                                                 << "1.5"
                                                 << "2.5"
                                                 << "1.5";
        QTest::newRow("one point: one point") << "sevenTwo"
                                              << ""
                                              << "2.5"
                                              << "2.5";
    }
    void pastedPointIsRefused()
    {
        QFETCH(QString, rule);
        QFETCH(QString, before);
        QFETCH(QString, inserted);
        QFETCH(QString, text);
        ui::ErrorField field(QStringLiteral("amount"), QString(), QString(), QStringLiteral("Enter amount"));
        field.setPointMessage(QStringLiteral("Enter valid amount"));
        install(field.edit(), rule);
        // setText bypasses the rule, which makes it fit for the starting text. insert goes through
        // the rule as a single edit, as a paste does.
        field.edit()->setText(before);
        field.edit()->insert(inserted);
        QCOMPARE(field.edit()->text(), text);
        // A message is expected if the insertion held a point and changed nothing. "450.50" under
        // the whole rule qualifies; "2.5" put into an empty sevenTwo field holds a point but is
        // taken, so no message shows.
        QCOMPARE(field.messageShown(), inserted.contains(u'.') && text == before);
    }

    // A refused key must leave no trace except one inputRejected: no change of text or caret, and
    // no textChanged that listeners could mistake for input.
    void refusedEditChangesNothing()
    {
        Field f;
        LineEditFilter::install(&f.edit, SingleDigitFormatter(SG::DigitsOnly));
        f.edit.setText(QStringLiteral("1234"));
        f.edit.setCursorPosition(2);
        // Setting the text and moving the caret are preparation, so what they emitted is dropped.
        f.clearSpies();

        QTest::keyClicks(&f.edit, QStringLiteral("x"));
        QCOMPARE(f.edit.text(), QStringLiteral("1234"));
        QCOMPARE(f.edit.cursorPosition(), 2);
        QCOMPARE(f.changed.count(), 0);
        QCOMPARE(f.edited.count(), 0);
        QCOMPARE(f.rejected.count(), 1);

        QTest::keyClicks(&f.edit, QStringLiteral("5"));
        // The caret was still at 2 after the refusal, so the 5 lands between "12" and "34". One
        // signal carries the final text.
        QCOMPARE(f.edit.text(), QStringLiteral("12534"));
        QCOMPARE(f.changed.count(), 1);
        QCOMPARE(f.changed.at(0).at(0).toString(), QStringLiteral("12534"));
        QCOMPARE(f.edited.count(), 1);
    }

    void refusedEditKeepsSelection()
    {
        QLineEdit edit;
        LineEditFilter::install(&edit, SingleDigitFormatter(SG::DigitsOnly));
        edit.setText(QStringLiteral("12345"));
        // The negative length selects backwards from 4 to 1, so the caret sits at the left end,
        // the harder side to restore.
        edit.setSelection(4, -3); // "234" selected, caret before it
        QTest::keyClicks(&edit, QStringLiteral("a"));
        QCOMPARE(edit.text(), QStringLiteral("12345"));
        QCOMPARE(edit.selectedText(), QStringLiteral("234"));
        QCOMPARE(edit.cursorPosition(), 1);
        // An accepted key replaces the selection as usual: 1, then 9 in place of 234, then 5. It
        // also proves that the refused letter did not delete the selection first.
        QTest::keyClicks(&edit, QStringLiteral("9"));
        QCOMPARE(edit.text(), QStringLiteral("195"));
    }

    // What the program sets is shown as it is, and does not weaken the filter afterwards.
    void programTextIsNotFiltered()
    {
        Field f;
        LineEditFilter::install(&f.edit, SingleDigitFormatter(SG::SevenDigitsTwoDecimals));
        // A lone zero is refused when typed into an empty field, but the program may set it. The
        // letter after it is refused, while the 5 is taken and gives "05".
        f.edit.setText(QStringLiteral("0"));
        QCOMPARE(f.edit.text(), QStringLiteral("0"));
        QTest::keyClicks(&f.edit, QStringLiteral("a"));
        QCOMPARE(f.edit.text(), QStringLiteral("0"));
        QTest::keyClicks(&f.edit, QStringLiteral("5"));
        QCOMPARE(f.edit.text(), QStringLiteral("05"));

        // Text that breaks the rule outright stays as set, and a further letter is refused without
        // the filter trying to tidy up what is there.
        f.edit.setText(QStringLiteral("123.456 and more"));
        QCOMPARE(f.edit.text(), QStringLiteral("123.456 and more"));
        QTest::keyClicks(&f.edit, QStringLiteral("x"));
        QCOMPARE(f.edit.text(), QStringLiteral("123.456 and more"));
    }

    // Enter still reaches the form when the field holds a text the filter would refuse.
    void enterWithProgramText()
    {
        // QLineEdit emits returnPressed only while its validator finds the text acceptable. The
        // filter must therefore accept a text it did not let in itself, or Enter would do nothing
        // on a form with stored values.
        QLineEdit edit;
        LineEditFilter::install(&edit, MeterAndRpmSingleDotFormatter());
        edit.setText(QStringLiteral("0.00"));
        QSignalSpy returned(&edit, &QLineEdit::returnPressed);
        QTest::keyClick(&edit, Qt::Key_Return);
        QCOMPARE(returned.count(), 1);
        QVERIFY(edit.hasAcceptableInput());
    }

    // Deleting the 3 from "12.3" takes the point along, because the rule put it there. The text
    // goes straight to "12" with the caret at 2, and each signal comes once, so listeners do not
    // see "12." on the way.
    void hoursDeletion()
    {
        Field f;
        LineEditFilter::install(&f.edit, SingleDotHourFormatter());
        QTest::keyClicks(&f.edit, QStringLiteral("123"));
        QCOMPARE(f.edit.text(), QStringLiteral("12.3"));
        f.clearSpies();
        QTest::keyClick(&f.edit, Qt::Key_Backspace);
        QCOMPARE(f.edit.text(), QStringLiteral("12"));
        QCOMPARE(f.edit.cursorPosition(), 2);
        QCOMPARE(f.changed.count(), 1);
        QCOMPARE(f.changed.last().at(0).toString(), QStringLiteral("12"));
        QCOMPARE(f.edited.count(), 1);
        QCOMPARE(f.edited.last().at(0).toString(), QStringLiteral("12"));
        // Two more presses must empty the field; a rule that put characters back after a deletion
        // would get stuck here.
        QTest::keyClick(&f.edit, Qt::Key_Backspace);
        QTest::keyClick(&f.edit, Qt::Key_Backspace);
        QCOMPARE(f.edit.text(), QString());
    }

    // Insertions of several characters at once, as a paste makes them.
    void pasted_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("text");
        // Refused as a whole: the 3 and the 5 are not picked out of the insertion, which would
        // give "1235".
        QTest::newRow("digits with a point refused") << "digits"
                                                     << "12"
                                                     << "3.5"
                                                     << "12";
        QTest::newRow("digits with a space refused") << "digits"
                                                     << ""
                                                     << "1 2"
                                                     << "";
        // Going over the length is handled differently from a wrong character: the run is cut to
        // eight digits, not refused.
        QTest::newRow("long run cut to the limit") << "limited"
                                                   << ""
                                                   << "1234567890"
                                                   << "12345678";
        QTest::newRow("hours: six characters refused") << "hours"
                                                       << ""
                                                       << "123.45"
                                                       << "";
        // Put in at once, four digits stay without a point, whereas the same digits typed one at a
        // time become "12.34".
        QTest::newRow("hours: four digits stay") << "hours"
                                                 << ""
                                                 << "1234"
                                                 << "1234";
        // The zero in front of a leading point is added for an insertion just as it is for a key.
        QTest::newRow("hours: leading point") << "hours"
                                              << ""
                                              << ".5"
                                              << "0.5";
        QTest::newRow("description: line break refused") << "description"
                                                         << "ab"
                                                         << "c\nd"
                                                         << "ab";
    }
    void pasted()
    {
        QFETCH(QString, rule);
        QFETCH(QString, before);
        QFETCH(QString, inserted);
        QFETCH(QString, text);
        QLineEdit edit;
        install(&edit, rule);
        edit.setText(before);
        edit.insert(inserted);
        QCOMPARE(edit.text(), text);
    }

    // A pasted line break or tab shows, and is sent, as a blank: on a field with a rule, on a
    // field with only a length limit, and on a field the screen gave nothing (it gets the rule
    // when it is first shown).
    void pastedLineBreaks_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain field") << "none"
                                     << ""
                                     << "Line one\nLine two\tcol2"
                                     << "Line one Line two col2";
        // The CR LF pair becomes one blank, not two.
        QTest::newRow("plain field, CR LF") << "none"
                                            << "Remark: "
                                            << "a\r\nb"
                                            << "Remark: a b";
        // The breaks are turned first and the length is counted afterwards: "ab cd ef" has eight
        // characters and is cut to six, which leaves the blank at the end.
        QTest::newRow("length limit counts the blanks") << "max6"
                                                        << ""
                                                        << "ab\r\ncd\nef"
                                                        << "ab cd ";
        QTest::newRow("a rule that takes line breaks") << "anything"
                                                       << "x"
                                                       << "\ty\n"
                                                       << "x y ";
        // Where the rule refuses the break, the whole paste is refused and no blank is put in its
        // place.
        QTest::newRow("a rule that refuses them") << "description"
                                                  << "ab"
                                                  << "c\nd"
                                                  << "ab";
        QTest::newRow("nothing to turn") << "none"
                                         << "a"
                                         << "b c"
                                         << "ab c";
    }
    void pastedLineBreaks()
    {
        QFETCH(QString, rule);
        QFETCH(QString, before);
        QFETCH(QString, pasted);
        QFETCH(QString, text);
        Field f;
        // The first two rules are set up here because the install helper does not know them.
        // "none" is left without any call, since what matters there is what the field gets on its
        // own.
        if (rule == u"max6")
            LineEditFilter::setMaxLength(&f.edit, 6);
        else if (rule == u"anything")
            LineEditFilter::install(&f.edit, InputFormatter::accepting([](const QString &) { return true; }));
        else if (rule != u"none")
            install(&f.edit, rule);
        // Shown before the paste on purpose: a field without any setup receives its rule at that
        // moment.
        f.edit.show();
        f.edit.setText(before);
        // Puts the caret behind the starting text without selecting it, so the paste is added and
        // does not replace anything.
        f.edit.end(false);
        f.clearSpies();
        QGuiApplication::clipboard()->setText(pasted);
        f.edit.paste();
        QCOMPARE(f.edit.text(), text);
        // One textEdited must carry the text with the blanks already in place, because a listener
        // that stores it would otherwise keep the line break.
        if (text != before) {
            QCOMPARE(f.edited.size(), 1);
            QCOMPARE(f.edited.first().first().toString(), text);
        }
    }

    // Input methods deliver text in an event of their own and not as key presses, so the filter
    // has to hold on that path as well.
    void inputMethodCommit()
    {
        QLineEdit edit;
        LineEditFilter::install(&edit, SingleDigitFormatter(SG::DigitsOnly));
        auto commit = [&edit](const QString &text) {
            QInputMethodEvent event;
            event.setCommitString(text);
            QCoreApplication::sendEvent(&edit, &event);
        };
        commit(QStringLiteral("12"));
        QCOMPARE(edit.text(), QStringLiteral("12"));
        // This character is a decimal digit in Unicode, but the digits rule does not take it, so
        // the text stays "12".
        commit(QString::fromUtf8("३"));
        QCOMPARE(edit.text(), QStringLiteral("12"));
    }

    // The letters get through, which the first chain would refuse, and the 1 is refused by the
    // second. So the new chain replaces the old one and does not stack on it, and the field keeps
    // a single filter child.
    void installingAgainReplacesTheChain()
    {
        QLineEdit edit;
        LineEditFilter::install(&edit, SingleDigitFormatter(SG::DigitsOnly));
        LineEditFilter::install(&edit, NameFormatter());
        QTest::keyClicks(&edit, QStringLiteral("Ab1 c"));
        QCOMPARE(edit.text(), QStringLiteral("Ab c"));
        QCOMPARE(edit.findChildren<LineEditFilter *>().size(), 1);
    }

    // The field's length limit holds for typing and pasting; a stored value is shown and kept
    // whole, and the user can still edit it.
    void lengthLimitKeepsStoredText_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("keys"); // "<" is Backspace
        QTest::addColumn<QString>("text");
        QTest::newRow("amount: shown whole") << "amount"
                                             << "1234567890.12"
                                             << ""
                                             << "1234567890.12";
        // The stored text has 13 characters and the limit is 10. It is neither cut nor allowed to
        // grow.
        QTest::newRow("amount: typing refused") << "amount"
                                                << "1234567890.12"
                                                << "5"
                                                << "1234567890.12";
        QTest::newRow("amount: backspace") << "amount"
                                           << "1234567890.12"
                                           << "<"
                                           << "1234567890.1";
        // One deletion leaves 12 characters, still above 10, so the 9 is refused.
        QTest::newRow("amount: backspace, then no typing") << "amount"
                                                           << "1234567890.12"
                                                           << "<9"
                                                           << "1234567890.1";
        QTest::newRow("amount: separators can be deleted") << "amount"
                                                           << "5,000.00"
                                                           << "<<"
                                                           << "5,000.";
        // Eight characters are well within the limit, so here it is the rule and not the length
        // that refuses the key.
        QTest::newRow("amount: separators refuse typing") << "amount"
                                                          << "5,000.00"
                                                          << "1"
                                                          << "5,000.00";
        QTest::newRow("name: shown whole") << "name"
                                           << "SN-2024-00017"
                                           << ""
                                           << "SN-2024-00017";
        QTest::newRow("name: typing refused") << "name"
                                              << "SN-2024-00017"
                                              << "x"
                                              << "SN-2024-00017";
        // Four deletions bring 13 characters down to 9, "SN-2024-0". The 7 makes exactly 10, which
        // is still allowed.
        QTest::newRow("name: down to the limit, then typing") << "name"
                                                              << "SN-2024-00017"
                                                              << "<<<<7"
                                                              << "SN-2024-07";
        QTest::newRow("limit only: shown whole") << "limit" << QString(60, u'a') << "" << QString(60, u'a');
        QTest::newRow("limit only: backspace") << "limit" << QString(60, u'a') << "<" << QString(59, u'a');
    }
    // Sets up the limit with a rule or alone, stores a text, then types at its end and compares
    // the result.
    void lengthLimitKeepsStoredText()
    {
        QFETCH(QString, rule);
        QFETCH(QString, stored);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QLineEdit edit;
        if (rule == u"amount") {
            // The limit is set before the rule here and after it in the next branch, so the rows
            // cover both orders of the two calls.
            LineEditFilter::setMaxLength(&edit, 10);
            LineEditFilter::install(&edit, SingleDotInputFormatter());
        } else if (rule == u"name") {
            LineEditFilter::install(&edit,
                                    InputFormatter::accepting([](const QString &t) { return t.count(u'.') <= 1; }));
            LineEditFilter::setMaxLength(&edit, 10);
        } else {
            LineEditFilter::setMaxLength(&edit, 50);
        }
        edit.setText(stored);
        // Typing and deleting start at the end of the stored text, which is where the rows count
        // from.
        edit.setCursorPosition(int(stored.size()));
        for (QChar key : keys) {
            if (key == u'<')
                QTest::keyClick(&edit, Qt::Key_Backspace);
            else
                QTest::keyClicks(&edit, QString(key));
        }
        QCOMPARE(edit.text(), text);
    }

    // The limit belongs to the field: it holds under a chain installed later, and a paste into a
    // field within the limit is cut to it.
    void lengthLimitStaysWithTheField()
    {
        QLineEdit edit;
        LineEditFilter::setMaxLength(&edit, 5);
        LineEditFilter::install(&edit, SingleDigitFormatter(SG::DigitsOnly));
        QCOMPARE(LineEditFilter::maxLength(&edit), 5);
        // The widget's own limit stays at Qt's default. If the filter used it, setText would cut
        // stored values to the limit.
        QCOMPARE(edit.maxLength(), 32767);
        // The letter is refused by the rule and the 6 by the limit, which leaves "12345".
        QTest::keyClicks(&edit, QStringLiteral("12a3456"));
        QCOMPARE(edit.text(), QStringLiteral("12345"));
        edit.clear();
        edit.insert(QStringLiteral("98765432"));
        QCOMPARE(edit.text(), QStringLiteral("98765"));
        // A limit of -1 removes the limit but not the rule: the 4 is taken as the sixth character
        // and the x is still refused.
        LineEditFilter::setMaxLength(&edit, -1);
        QTest::keyClicks(&edit, QStringLiteral("4x"));
        QCOMPARE(edit.text(), QStringLiteral("987654"));
        // setMaxLength and install work on the same filter object, in whichever order they are
        // called, so there is one child and not one per call.
        QCOMPARE(edit.findChildren<LineEditFilter *>().size(), 1);
    }

private:
    // Maps the rule names of the data rows to formatter chains. A name it does not know fails the
    // test, so a misspelt row cannot pass with an unfiltered field. QFAIL returns from this helper
    // alone, and the calling test carries on.
    static void install(QLineEdit *edit, const QString &rule)
    {
        if (rule == u"digits")
            LineEditFilter::install(edit, SingleDigitFormatter(SG::DigitsOnly));
        else if (rule == u"sevenTwo")
            LineEditFilter::install(edit, SingleDigitFormatter(SG::SevenDigitsTwoDecimals));
        else if (rule == u"limited")
            LineEditFilter::install(edit, SingleDigitFormatter(SG::TenDigits), InputFormatter::lengthLimit(8));
        else if (rule == u"whole") // the labour form's salary
            LineEditFilter::install(edit, InputFormatter::allow(QStringLiteral("[0-9]")),
                                    InputFormatter::lengthLimit(10));
        else if (rule == u"tenDigits") // the job card's pick and repeat
            LineEditFilter::install(edit, SingleDigitFormatter(SG::TenDigits));
        else if (rule == u"tenCharacters") // the item form's figures
            LineEditFilter::install(edit, SingleDotFormatter(SingleDotFormatter::Variant::TenCharactersTwoDecimals));
        else if (rule == u"meter")
            LineEditFilter::install(edit, MeterAndRpmSingleDotFormatter());
        else if (rule == u"hours")
            LineEditFilter::install(edit, SingleDotHourFormatter());
        else if (rule == u"description")
            LineEditFilter::install(edit, CustomTextFormatter());
        else
            QFAIL("unknown rule");
    }
};

QTEST_MAIN(tst_LineEditFilter)
#include "tst_LineEditFilter.moc"
