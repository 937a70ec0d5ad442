// Text from data shows as it is, on every shot of the gallery. The sample replies carry hard names
// ("Shah & Co", "R&D", names of 60 characters and more, Devanagari, an apostrophe, tags: "<B>",
// "Satin <S> Grade", "a < b > c"): a button, check box or radio button shows such a text with its
// "&" (never read as the mark of a shortcut), a label draws every character it holds (none read as
// markup), and a label or a box that shows a choice shows its whole text, or keeps to one line cut
// with an ellipsis, or wraps into the lines its height gives, and no more lines than it may take. A
// table's head shows each heading whole in the font the style sheet draws it in, and a table whose
// rows do not scroll shows them all.
//
// The shots are drawn and measured in the client's bundled font, so that what fits is the same on
// every machine; a text with a character that font lacks is drawn in whatever font the machine
// falls back on, so it is not measured.

#include "Gallery.h"
#include "ShotWidgets.h"

#include "core/nav/Navigator.h"
#include "core/ui/fields/ElidedLabel.h"
#include "core/ui/fields/ScrollingText.h"
#include "core/ui/theme/Theme.h"
#include "support/AppFixture.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>
#include <QtTest>

#include <cmath>

namespace {

// Labels that may take more than one line but only so many (the rest is cut with an ellipsis).
struct LineLimit
{
    const char *shot;  // a shot name, or "*" for every shot
    const char *label; // the label's object name
    int lines;
};
const QList<LineLimit> kLineLimits = {
    {"*", "khataTypeName", 2}, // the chosen khata type of the unit forms
};

using shotwidgets::nameOf;

// The widgets of `route` a user sees, with some size; a list's rows are the screen's own.
QList<QWidget *> shownWidgets(QWidget *route)
{
    QList<QWidget *> out;
    for (QWidget *w : shotwidgets::shownWidgets(route, true)) {
        if (w->width() > 0 && w->height() > 0)
            out << w;
    }
    return out;
}

// A "&" that a button reads as the mark of a shortcut: one not doubled.
bool hasShortcutMark(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        if (i + 1 < text.size() && text.at(i + 1) == u'&')
            ++i;
        else
            return true;
    }
    return false;
}

// Whether the widget's own font draws every character of `text` (no fallback to the machine's).
bool measurable(const QWidget *w, const QString &text)
{
    const QFontMetricsF metrics(w->font());
    for (const char32_t c : text.toUcs4()) {
        if (c != U'\n' && c != U'\u2026' && !metrics.inFontUcs4(c))
            return false;
    }
    return true;
}

// The texts of the sample names that markup would swallow.
const QStringList kTagTexts = {QStringLiteral("<B>"), QStringLiteral("<S>"), QStringLiteral("a < b > c")};

// The text a label draws. A label that takes its text as markup lays it out in a document of its
// text control and draws that ("<B>12" as a bold "12", a tag as nothing); any other draws its text
// as it is.
QString drawnText(const QLabel *label)
{
    label->sizeHint(); // the text is laid out
    for (const QObject *child : label->children()) {
        if (!child->inherits("QWidgetTextControl"))
            continue;
        if (const auto *doc = child->findChild<QTextDocument *>(QString(), Qt::FindDirectChildrenOnly))
            return doc->toPlainText();
    }
    return label->text();
}

// The labels: each draws the text it holds, character for character. A label whose markup is its
// own (Qt::RichText: a bold word, a link, the data in it escaped) draws fewer characters than it
// holds, but still every text of the sample names that markup would swallow.
QStringList markupLabels(QWidget *route)
{
    QStringList out;
    // A label whose markup draws nothing is laid out with no width: it counts too.
    for (QWidget *w : shotwidgets::shownWidgets(route, true)) {
        auto *label = qobject_cast<QLabel *>(w);
        if (!label || label->text().isEmpty())
            continue;
        const QString text = label->text();
        const QString drawn = drawnText(label);
        const QString what = nameOf(label) + QStringLiteral(" \"") + text + u'"';
        if (label->textFormat() != Qt::RichText) {
            if (drawn != text)
                out << QStringLiteral("%1 is drawn as markup: it shows \"%2\"").arg(what, drawn);
            continue;
        }
        for (const QString &tag : kTagTexts) {
            if (text.contains(tag) && !drawn.contains(tag))
                out << QStringLiteral("%1 draws \"%2\" as markup: it shows \"%3\"").arg(what, tag, drawn);
        }
    }
    return out;
}

int lineLimit(const QString &shot, const QWidget *label)
{
    for (const LineLimit &limit : kLineLimits) {
        if ((QLatin1String(limit.shot) == QLatin1String("*") || QLatin1String(limit.shot) == shot) &&
            label->objectName() == QLatin1String(limit.label))
            return limit.lines;
    }
    return -1;
}

// The buttons: no "&" read as a shortcut mark, and the text of a check box, a radio button or a
// push button (a cell of a form's table) whole within it.
QStringList buttonTexts(QWidget *route)
{
    QStringList out;
    for (QWidget *w : shownWidgets(route)) {
        auto *button = qobject_cast<QAbstractButton *>(w);
        if (!button || button->text().isEmpty())
            continue;
        const QString what = nameOf(button) + QStringLiteral(" \"") + button->text() + u'"';
        if (hasShortcutMark(button->text())) {
            out << what + QStringLiteral(" reads \"&\" as a shortcut mark");
            continue;
        }
        if (!measurable(button, button->text()) || qobject_cast<QToolButton *>(button))
            continue;
        QString shown = button->text();
        shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
        qreal text = 0;
        for (const QString &line : shown.split(u'\n'))
            text = std::max(text, std::ceil(QFontMetricsF(button->font()).horizontalAdvance(line)));
        if (qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QStyle::SubElement element =
                qobject_cast<QCheckBox *>(button) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
            const QRect room = button->style()->subElementRect(element, &option, button);
            if (text > room.width() + 1)
                out << QStringLiteral("%1 is cut at its edge (%2 of %3 px)").arg(what).arg(text).arg(room.width());
        } else if (qobject_cast<QPushButton *>(button) && text > button->contentsRect().width() + 1) {
            out << QStringLiteral("%1 is cut at its edge (%2 of %3 px)")
                       .arg(what)
                       .arg(text)
                       .arg(button->contentsRect().width());
        }
    }
    return out;
}

// The labels: whole, or one line cut with an ellipsis, or wrapped into the lines they have room
// and leave for.
QStringList cutLabels(const QString &shot, QWidget *route)
{
    QStringList out;
    for (QWidget *w : shownWidgets(route)) {
        auto *label = qobject_cast<QLabel *>(w);
        if (!label || label->text().isEmpty() || !measurable(label, label->text()))
            continue;
        const auto *elided = dynamic_cast<core::ui::ElidedLabel *>(label);
        if (elided && elided->oneLine())
            continue; // one line, cut with an ellipsis to its width
        if (qobject_cast<core::ui::ScrollingText *>(label))
            continue; // one line kept whole, scrolled sideways to its end
        const QString text = label->text();
        const QRect box =
            label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
        const bool rich =
            label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setDocumentMargin(0);
        if (rich)
            doc.setHtml(text);
        else
            doc.setPlainText(text);
        const QFontMetricsF metrics(label->font());
        const qreal lineHeight = metrics.lineSpacing();
        const QString what = nameOf(label) + QStringLiteral(" \"") + text + u'"';
        if (!label->wordWrap()) {
            const qreal width = std::ceil(doc.idealWidth());
            const qreal height = doc.lineCount() * metrics.height();
            if (width > box.width() + 1)
                out << QStringLiteral("%1 is cut at its edge (%2 of %3 px)").arg(what).arg(width).arg(box.width());
            else if (height > box.height() + 1)
                out << QStringLiteral("%1 is cut at its foot (%2 of %3 px)").arg(what).arg(height).arg(box.height());
            continue;
        }
        doc.setTextWidth(box.width());
        const qreal width = std::ceil(doc.idealWidth());
        const int lines = int(std::lround(doc.size().height() / lineHeight));
        const int limit = lineLimit(shot, label);
        if (width > box.width() + 1)
            out << QStringLiteral("%1 has a word wider than the label (%2 of %3 px)")
                       .arg(what)
                       .arg(width)
                       .arg(box.width());
        else if (doc.size().height() > box.height() + 1)
            out << QStringLiteral("%1 needs %2 lines, has room for %3")
                       .arg(what)
                       .arg(lines)
                       .arg(int(box.height() / lineHeight));
        else if (limit > 0 && lines > limit)
            out << QStringLiteral("%1 takes %2 lines, at most %3").arg(what).arg(lines).arg(limit);
    }
    return out;
}

// The boxes that show a choice (a read-only field): the whole name, or one cut with an ellipsis.
QStringList cutBoxes(QWidget *route)
{
    QStringList out;
    for (QWidget *w : shownWidgets(route)) {
        auto *box = qobject_cast<QLineEdit *>(w);
        if (!box || !box->isReadOnly() || box->text().isEmpty() || box->echoMode() != QLineEdit::Normal ||
            !measurable(box, box->text()))
            continue;
        QStyleOptionFrame option;
        option.initFrom(box);
        option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
        QRect room = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
        const QMargins margins = box->textMargins();
        room = room.marginsRemoved(margins);
        int width = room.width() - 4; // the line edit keeps two pixels either side of its text
        for (const QToolButton *side : box->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly)) {
            if (side->isVisibleTo(box))
                width -= side->width();
        }
        const qreal text = std::ceil(QFontMetricsF(box->font()).horizontalAdvance(box->text()));
        if (text > width + 1)
            out << QStringLiteral("%1 \"%2\" is cut at its edge (%3 of %4 px)")
                       .arg(nameOf(box), box->text())
                       .arg(text)
                       .arg(width);
    }
    return out;
}

// The tables: every head's section as wide and as tall as its text needs in the font and the
// padding the style sheet draws it in (the style's measure of the section, once the sheet has
// dressed the head), and a table whose rows do not scroll shows its last row whole.
QStringList cutHeaders(QWidget *route)
{
    QStringList out;
    for (QWidget *w : shownWidgets(route)) {
        auto *table = qobject_cast<QTableView *>(w);
        if (!table || !table->model())
            continue;
        QHeaderView *head = table->horizontalHeader();
        if (head->isVisibleTo(route)) {
            for (int i = 0; i < head->count(); ++i) {
                const QString text = table->model()->headerData(i, Qt::Horizontal).toString();
                if (head->isSectionHidden(i) || text.isEmpty() || !measurable(head, text))
                    continue;
                const int need = head->sectionSizeHint(i);
                if (head->sectionSize(i) + 1 < need)
                    out << QStringLiteral("%1 heading \"%2\" is cut at its edges (%3 of %4 px)")
                               .arg(nameOf(table), text)
                               .arg(head->sectionSize(i))
                               .arg(need);
            }
            const int tall = head->sizeHint().height();
            if (head->height() + 1 < tall)
                out << QStringLiteral("%1's head is cut at its foot (%2 of %3 px)")
                           .arg(nameOf(table))
                           .arg(head->height())
                           .arg(tall);
        }
        if (table->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) {
            const int rows = table->verticalHeader()->length();
            const int room = table->viewport()->height();
            if (rows > room + 1)
                out << QStringLiteral("%1 shows its rows in %2 of the %3 px they take: the last is cut")
                           .arg(nameOf(table))
                           .arg(room)
                           .arg(rows);
        }
    }
    return out;
}

// Findings known not to hold yet, by shot and a part of the finding's text, each with its reason;
// any other finding fails.
struct Known
{
    const char *shot;
    const char *finding;
    const char *reason;
};
const QList<Known> kKnown = {};

QStringList unknown(const QString &shot, const QStringList &findings)
{
    QStringList out;
    for (const QString &finding : findings) {
        const bool known = std::any_of(kKnown.begin(), kKnown.end(), [&](const Known &k) {
            return shot == QLatin1String(k.shot) && finding.contains(QLatin1String(k.finding));
        });
        if (!known)
            out << finding;
    }
    return out;
}

} // namespace

class tst_DataTexts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { core::ui::installTheme(); }

    void hardNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("ampersand") << QStringLiteral("Shah & Co");
        QTest::newRow("ampersand in a word") << QStringLiteral("R&D12");
        QTest::newRow("doubled") << QStringLiteral("A && B");
    }
    // The mark is found where a button would read one, and not in a doubled "&".
    void hardNames()
    {
        QFETCH(QString, text);
        QCOMPARE(hasShortcutMark(text), !text.contains(QLatin1String("&&")));
    }

    // A cut label shows a name as it is: a "<" or an "&" in it is a character, not markup.
    void cutLabelShowsMarkupAsText()
    {
        core::ui::ElidedLabel label(QStringLiteral("<b>Shah & Co</b>"));
        label.resize(400, 40);
        QCOMPARE(label.textFormat(), Qt::PlainText);
        label.setMaxLines(2);
        QCOMPARE(label.textFormat(), Qt::PlainText);
        QCOMPARE(label.text(), QStringLiteral("<b>Shah & Co</b>"));
    }

    void labelsDrawTagsAsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("bold tag") << QStringLiteral("<B>12");
        QTest::newRow("strike tag") << QStringLiteral("Satin <S> Grade");
        QTest::newRow("comparison") << QStringLiteral("a < b > c");
        QTest::newRow("entity") << QStringLiteral("Shah &lt; Co");
    }
    // A label of any screen, made as a screen makes one, draws a name with a tag in it as it is;
    // one that asks for markup draws its markup, which is how the check above tells them apart.
    void labelsDrawTagsAsText()
    {
        QFETCH(QString, text);
        QWidget page;
        auto *label = new QLabel(text, &page);
        auto *rich = new QLabel(&page);
        rich->setTextFormat(Qt::RichText);
        rich->setText(QStringLiteral("Sign <b>Up</b>"));
        page.show();
        QCOMPARE(drawnText(label), text);
        QCOMPARE(drawnText(rich), QStringLiteral("Sign Up"));
        QVERIFY(markupLabels(&page).isEmpty());
    }

    void cutLabelKeepsToItsLines_data()
    {
        QTest::addColumn<int>("maxLines");
        QTest::addColumn<int>("words");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("cut");
        QTest::newRow("one line, fits") << 1 << 1 << 1 << false;
        QTest::newRow("one line, long") << 1 << 30 << 1 << true;
        QTest::newRow("two lines, fits one") << 2 << 1 << 1 << false;
        QTest::newRow("two lines, long") << 2 << 30 << 2 << true;
        QTest::newRow("no limit") << 0 << 30 << -1 << false;
    }
    // A label kept to some lines breaks the text into them and cuts the last with an ellipsis;
    // its height for a width is that of the lines it shows.
    void cutLabelKeepsToItsLines()
    {
        QFETCH(int, maxLines);
        QFETCH(int, words);
        QFETCH(int, lines);
        QFETCH(bool, cut);
        const QString text = QStringLiteral("Shah weaving ").repeated(words).trimmed();
        core::ui::ElidedLabel label(text);
        label.setMaxLines(maxLines);
        label.resize(160, 200);
        label.show(); // the resize reaches a label once it shows
        const int shownLines = int(label.text().count(u'\n')) + 1;
        if (lines > 0) {
            QCOMPARE(shownLines, lines);
            QCOMPARE(label.text().endsWith(QChar(0x2026)), cut);
            QCOMPARE(label.fullText(), text);
        } else {
            QCOMPARE(label.text(), text);
        }
        if (maxLines > 1) {
            QCOMPARE(label.heightForWidth(160), lines * label.fontMetrics().lineSpacing());
            for (const QString &line : label.text().split(u'\n'))
                QVERIFY2(label.fontMetrics().horizontalAdvance(line) <= 160, qPrintable(line));
        }
    }

    void everyShot_data() { QVERIFY(shotwidgets::addShotRows()); }

    void everyShot()
    {
        QFETCH(int, index);
        const gallery::Shot &shot = gallery::shots().at(index);
        QStringList found;
        bool shown = false;
        gallery::take(shot, [&](gallery::Stage &stage) {
            QWidget *top = stage.fixture().nav()->top();
            shown = top;
            if (!top)
                return;
            found << unknown(shot.name,
                             buttonTexts(top) + markupLabels(top) + cutLabels(shot.name, top) + cutBoxes(top) +
                                 cutHeaders(top));
        });
        QVERIFY2(shown, "the screen did not come up");
        QVERIFY2(found.isEmpty(), qPrintable(u'\n' + found.join(u'\n')));
    }
};

QTEST_MAIN(tst_DataTexts)
#include "tst_DataTexts.moc"
