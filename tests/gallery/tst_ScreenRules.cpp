// Every shot of the gallery against its row of the screen rules (ScreenRules.cpp): a shot that
// shows a list, a search field, a one-line field, a side panel or a Save button must have a row,
// and then follows it: its empty text on one line or wrapped, its lists' pull on or off, the
// quick-actions panel, what Enter does in its fields, where the search field's clear icon leaves
// the focus, what a press outside the fields does, its Save greyed while the save is out, its
// title (text, place in the bar, the bar's kind and height) and the kind of its add button. A
// shot with a title bar or an add button needs a row too; one with a one-line or search field
// needs its press rule, one with a search field its clear icon's rule. The press rule is checked
// where it bites: on a label inside the form, a read-only box, a table header, an empty part of
// the form and of a list, the bar and a card of a list, each pressed as a user would. Two rules
// hold on every screen and need no row: a list whose pull is on asks for something when pulled,
// and wheel notches at the end of a list that does not scroll ask for more at most once.

#include "Gallery.h"
#include "ScreenRules.h"

#include "core/ui/ElidedLabel.h"
#include "core/ui/PagedListView.h"
#include "core/ui/SearchField.h"
#include "core/ui/SideDrawer.h"
#include "core/ui/TopBar.h"
#include "support/AppFixture.h"
#include "support/FakeService.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>

using screenrules::Add;
using screenrules::Align;
using screenrules::Bar;
using screenrules::Clear;
using screenrules::Rule;
using screenrules::Tap;
using screenrules::Text;

namespace {

template <class T>
QList<T *> shown(QWidget *top)
{
    QList<T *> out;
    for (T *w : top->findChildren<T *>()) {
        if (w->isVisibleTo(top))
            out.append(w);
    }
    return out;
}

bool insideSearch(const QWidget *w)
{
    for (const QWidget *p = w; p; p = p->parentWidget()) {
        if (qobject_cast<const core::SearchField *>(p))
            return true;
    }
    return false;
}

// The one-line fields a user types in, the search fields aside.
QList<QLineEdit *> oneLineFields(QWidget *top)
{
    QList<QLineEdit *> out;
    for (QLineEdit *e : shown<QLineEdit>(top)) {
        if (!e->isReadOnly() && e->isEnabled() && !insideSearch(e) && !qobject_cast<QAbstractSpinBox *>(e->parent())
            && !qobject_cast<QComboBox *>(e->parent()))
            out.append(e);
    }
    return out;
}

bool isSave(const QAbstractButton *b)
{
    static const QRegularExpression save(QStringLiteral("^\\s*save\\b"), QRegularExpression::CaseInsensitiveOption);
    return save.match(QString(b->text()).remove(QLatin1Char('&'))).hasMatch();
}

QList<QAbstractButton *> saveButtons(QWidget *top)
{
    QList<QAbstractButton *> out;
    for (QAbstractButton *b : shown<QAbstractButton>(top)) {
        if (isSave(b))
            out.append(b);
    }
    return out;
}

// The title bars a shot shows (those that name their kind), the highest first; of two at one
// height, the one drawn over the other (a side panel's over its screen's).
QList<QWidget *> titleBars(QWidget *top)
{
    QList<QWidget *> out;
    for (QWidget *w : shown<QWidget>(top)) {
        if (w->property("barKind").isValid())
            out.prepend(w);
    }
    std::stable_sort(out.begin(), out.end(), [top](QWidget *a, QWidget *b) {
        return a->mapTo(top, QPoint()).y() < b->mapTo(top, QPoint()).y();
    });
    return out;
}

// The add buttons a shot shows, by kind ("pill", "roundAdd").
QList<QAbstractButton *> addButtons(QWidget *top, const QString &kind)
{
    QList<QAbstractButton *> out;
    for (QAbstractButton *b : shown<QAbstractButton>(top)) {
        if (b->property("buttonKind").toString() == kind)
            out.append(b);
    }
    return out;
}

// The title of a shot: the label "title" in its first title bar, else the first label "title".
QLabel *titleOf(QWidget *top, QWidget *bar)
{
    if (bar) {
        for (QLabel *label : bar->findChildren<QLabel *>(QStringLiteral("title"))) {
            if (label->isVisibleTo(top))
                return label;
        }
    }
    for (QLabel *label : shown<QLabel>(top)) {
        if (label->objectName() == u"title")
            return label;
    }
    return nullptr;
}

// How far the middle of the label's drawn text stands from the middle of `bar`, in pixels.
int offCentre(QLabel *label, QWidget *bar)
{
    const QRect box = label->contentsRect();
    const int width = std::min(QFontMetrics(label->font()).horizontalAdvance(label->text()), box.width());
    const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    int x = box.left();
    if (align & Qt::AlignHCenter)
        x = box.left() + (box.width() - width) / 2;
    else if (align & Qt::AlignRight)
        x = box.right() + 1 - width;
    const int middle = label->mapTo(bar, QPoint(x + width / 2, 0)).x();
    return middle - bar->width() / 2;
}

const char *barName(Bar bar)
{
    switch (bar) {
    case Bar::Band:
        return "band";
    case Bar::Family:
        return "family";
    case Bar::Pushed:
        return "pushed";
    case Bar::Curved:
        return "curved";
    case Bar::Unsaid:
    case Bar::None:
        break;
    }
    return "";
}

// What of the rules' matter a shot shows; empty when nothing.
QStringList features(QWidget *top)
{
    QStringList out;
    if (!shown<core::PagedListView>(top).isEmpty())
        out << QStringLiteral("a list");
    if (!shown<core::SearchField>(top).isEmpty() || top->findChild<QAbstractButton *>(QStringLiteral("searchButton")))
        out << QStringLiteral("a search field");
    if (!oneLineFields(top).isEmpty())
        out << QStringLiteral("a one-line field");
    if (!top->findChildren<core::SideDrawer *>().isEmpty())
        out << QStringLiteral("a side panel");
    if (!saveButtons(top).isEmpty())
        out << QStringLiteral("a Save button");
    if (!titleBars(top).isEmpty())
        out << QStringLiteral("a title bar");
    if (!addButtons(top, QStringLiteral("pill")).isEmpty() || !addButtons(top, QStringLiteral("roundAdd")).isEmpty())
        out << QStringLiteral("an add button");
    return out;
}

QStringList names(const char *list)
{
    return QString::fromLatin1(list).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

core::SearchField *shownSearch(QWidget *top)
{
    const auto fields = shown<core::SearchField>(top);
    return fields.isEmpty() ? nullptr : fields.first();
}

// The field of that name: the search field for "search", else a line edit of that object name,
// or the first line edit inside a widget of that name (an ErrorField).
QLineEdit *fieldNamed(gallery::Stage &stage, QWidget *top, const QString &name)
{
    if (name == u"search") {
        if (!shownSearch(top)) {
            if (auto *open = top->findChild<QAbstractButton *>(QStringLiteral("searchButton")); open && open->isVisibleTo(top)) {
                open->click();
                stage.settle();
            }
        }
        core::SearchField *search = shownSearch(top);
        return search ? search->edit() : nullptr;
    }
    for (QWidget *w : top->findChildren<QWidget *>(name)) {
        if (!w->isVisibleTo(top))
            continue;
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            return edit;
        if (auto *edit = w->findChild<QLineEdit *>())
            return edit;
    }
    return nullptr;
}

bool focused(QWidget *w)
{
    return w->window()->focusWidget() == w;
}

// Whether a press at this widget lands on nothing that takes it: no control, no list, no card.
bool blank(QWidget *w, QWidget *top)
{
    for (QWidget *p = w; p; p = p->parentWidget()) {
        if (qobject_cast<QAbstractButton *>(p) || qobject_cast<QLineEdit *>(p) || qobject_cast<QAbstractSpinBox *>(p)
            || qobject_cast<QComboBox *>(p) || qobject_cast<QPlainTextEdit *>(p) || qobject_cast<QTextEdit *>(p)
            || qobject_cast<core::PagedListView *>(p) || qobject_cast<QScrollBar *>(p) || dynamic_cast<core::TapRow *>(p))
            return false;
        // A card that answers a tap (core::onTap) shows the pointing hand.
        if (p->findChild<QObject *>(QStringLiteral("tapFilter"), Qt::FindDirectChildrenOnly)
            && p->cursor().shape() == Qt::PointingHandCursor)
            return false;
        // A label takes a press where its text can be selected or holds a link.
        if (auto *label = qobject_cast<QLabel *>(p);
            label
            && ((label->textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextEditable))
                || label->text().contains(QLatin1String("<a "))))
            return false;
        if (p == top)
            break;
    }
    return true;
}

QString describe(const QWidget *w)
{
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName());
}

// Whether a press on `w` would act: a control, or a card that answers a tap (core::onTap).
bool answersTap(QWidget *w)
{
    return qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractSpinBox *>(w)
           || qobject_cast<QComboBox *>(w) || qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QTextEdit *>(w)
           || qobject_cast<QScrollBar *>(w) || dynamic_cast<core::TapRow *>(w)
           || (w->findChild<QObject *>(QStringLiteral("tapFilter"), Qt::FindDirectChildrenOnly)
               && w->cursor().shape() == Qt::PointingHandCursor);
}

// A place a press lands on: the widget the window hands the press to, and the point in it.
struct Press
{
    QString what;
    QPointer<QWidget> on;
    QPoint at;
};

// What the window hands a press at `p` (in `top`'s coordinates) to; null outside the window.
QWidget *receiver(QWidget *top, const QPoint &p)
{
    QWidget *window = top->window();
    const QPoint inWindow = top->mapTo(window, p);
    QWidget *w = window->childAt(inWindow);
    return w ? w : window;
}

// A press at the middle of `w`, where the window hands it to `w` or a child that takes no tap.
std::optional<Press> pressOn(QWidget *top, QWidget *w, const QString &what)
{
    if (!w->isVisibleTo(top) || w->width() <= 0 || w->height() <= 0)
        return std::nullopt;
    const QPoint p = w->mapTo(top, w->rect().center());
    if (!top->rect().contains(p))
        return std::nullopt;
    QWidget *on = receiver(top, p);
    if (on != w && !w->isAncestorOf(on))
        return std::nullopt;
    for (QWidget *q = on; q && q != w; q = q->parentWidget()) {
        if (answersTap(q))
            return std::nullopt;
    }
    return Press{what + QStringLiteral(" ") + describe(w), on, on->mapFrom(top, p)};
}

// The first point of `area` on a grid whose press lands on a widget that `fits`.
std::optional<Press> pressIn(QWidget *top, QWidget *area, const QString &what, const std::function<bool(QWidget *)> &fits)
{
    if (!area->isVisibleTo(top))
        return std::nullopt;
    const QRect box(area->mapTo(top, QPoint()), area->size());
    const QRect inside = box.intersected(top->rect());
    for (int y = inside.top() + 4; y < inside.bottom(); y += 8) {
        for (int x = inside.left() + 4; x < inside.right(); x += 12) {
            const QPoint p(x, y);
            QWidget *on = receiver(top, p);
            if (on != area && !area->isAncestorOf(on))
                continue;
            if (fits(on))
                return Press{what + QStringLiteral(" ") + describe(on), on, on->mapFrom(top, p)};
        }
    }
    return std::nullopt;
}

bool insideList(const QWidget *w)
{
    for (const QWidget *p = w; p; p = p->parentWidget()) {
        if (qobject_cast<const core::PagedListView *>(p))
            return true;
    }
    return false;
}

// The scroll areas of a form (the lists aside) that a shot shows.
QList<QScrollArea *> formScrolls(QWidget *top)
{
    QList<QScrollArea *> out;
    for (QScrollArea *scroll : shown<QScrollArea>(top)) {
        if (!insideList(scroll) && scroll->widget())
            out.append(scroll);
    }
    return out;
}

// The places a press outside the field lands on, as a user makes them: a label inside the form,
// a read-only figure box, a table header, an empty part of the scrolled content, the empty part
// of a list, the bar, and (last, as it may act) a card of a list.
QList<Press> pressesOutside(QWidget *top, QWidget *field)
{
    QList<Press> out;
    const auto add = [&out](std::optional<Press> press) {
        if (press)
            out.append(*press);
    };
    const auto apart = [field](QWidget *w) { return w != field && !field->isAncestorOf(w) && !w->isAncestorOf(field); };
    const QList<QScrollArea *> scrolls = formScrolls(top);
    // A label inside the form (else anywhere off the bars and lists).
    std::optional<Press> label;
    for (QScrollArea *scroll : scrolls) {
        for (QLabel *l : shown<QLabel>(scroll->widget())) {
            if (!label && !l->text().isEmpty() && apart(l) && blank(l, top))
                label = pressOn(top, l, QStringLiteral("a label"));
        }
    }
    if (!label) {
        for (QLabel *l : shown<QLabel>(top)) {
            if (!label && !l->text().isEmpty() && apart(l) && blank(l, top) && !insideList(l)
                && !l->parentWidget()->property("barKind").isValid())
                label = pressOn(top, l, QStringLiteral("a label"));
        }
    }
    add(label);
    // A read-only figure box, or one that is greyed.
    std::optional<Press> box;
    for (QLineEdit *e : shown<QLineEdit>(top)) {
        if (!box && (e->isReadOnly() || !e->isEnabled()) && apart(e) && !insideSearch(e)
            && e->cursor().shape() != Qt::PointingHandCursor && !qobject_cast<QAbstractSpinBox *>(e->parent())
            && !qobject_cast<QComboBox *>(e->parent()))
            box = pressOn(top, e, QStringLiteral("a read-only box"));
    }
    add(box);
    // A table header: a header view, or a row of column names named so.
    std::optional<Press> header;
    for (QHeaderView *h : shown<QHeaderView>(top)) {
        if (!header)
            header = pressOn(top, h->viewport(), QStringLiteral("a table header"));
    }
    static const QRegularExpression headerName(QStringLiteral("header$"), QRegularExpression::CaseInsensitiveOption);
    for (QWidget *h : shown<QWidget>(top)) {
        if (!header && headerName.match(h->objectName()).hasMatch() && !h->property("barKind").isValid() && apart(h))
            header = pressIn(top, h, QStringLiteral("a table header"), [top](QWidget *on) { return blank(on, top); });
    }
    add(header);
    // An empty part of the scrolled content.
    std::optional<Press> ground;
    for (QScrollArea *scroll : scrolls) {
        if (!ground)
            ground = pressIn(top, scroll->viewport(), QStringLiteral("an empty part of the form"), [top](QWidget *on) {
                return blank(on, top) && !qobject_cast<QLabel *>(on);
            });
    }
    // A screen without a scrolling form: an empty part of it, off its bars.
    if (!ground)
        ground = pressIn(top, top, QStringLiteral("an empty part of the screen"), [top](QWidget *on) {
            for (QWidget *q = on; q && q != top; q = q->parentWidget()) {
                if (q->property("barKind").isValid())
                    return false;
            }
            return blank(on, top) && !qobject_cast<QLabel *>(on) && !insideList(on);
        });
    add(ground);
    // The empty part of a list, and a card of it.
    std::optional<Press> emptyList;
    std::optional<Press> card;
    for (core::PagedListView *view : shown<core::PagedListView>(top)) {
        QWidget *port = view->scrollArea()->viewport();
        if (!emptyList)
            emptyList = pressIn(top, port, QStringLiteral("the empty part of a list"), [port](QWidget *on) {
                return on == port || on->objectName() == u"emptyText";
            });
        // A card spans most of the list's width, whether it answers a tap or only shows a row; a
        // smaller control on it is no card, and a row that is a button or a check box is a
        // control of its own.
        if (!card)
            card = pressIn(top, port, QStringLiteral("a card of a list"), [port](QWidget *on) {
                if (on == port || on->objectName() == u"emptyText")
                    return false;
                QWidget *row = on;
                for (QWidget *q = on; q && q != port; q = q->parentWidget()) {
                    if (answersTap(q))
                        return q->width() >= port->width() / 2 && !qobject_cast<QLineEdit *>(q)
                               && !qobject_cast<QAbstractButton *>(q);
                    row = q;
                }
                return row->width() >= port->width() / 2;
            });
    }
    add(emptyList);
    // The bar: its title.
    if (const QList<QWidget *> bars = titleBars(top); !bars.isEmpty()) {
        if (QLabel *title = titleOf(top, bars.first()); title && bars.first()->isAncestorOf(title) && blank(title, top))
            add(pressOn(top, title, QStringLiteral("the bar's title")));
        else
            add(pressIn(top, bars.first(), QStringLiteral("the bar"), [top](QWidget *on) { return blank(on, top); }));
    }
    add(card);
    return out;
}

// Whether a tap waits out its double-tap time (core::singleTaps' timers).
bool tapWaiting()
{
    for (const QWidget *w : QApplication::topLevelWidgets())
        for (const QTimer *timer : w->findChildren<QTimer *>(QStringLiteral("singleTapTimer")))
            if (timer->isActive())
                return true;
    return false;
}

void wheelDown(QWidget *viewport)
{
    const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
}

// Types "field=text;..." into the fields of that name.
void fill(gallery::Stage &stage, QWidget *top, const char *entries)
{
    for (const QString &pair : QString::fromUtf8(entries).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = pair.section(QLatin1Char('='), 0, 0);
        QLineEdit *edit = fieldNamed(stage, top, name);
        QVERIFY2(edit, qPrintable(QStringLiteral("no field ") + name));
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, pair.section(QLatin1Char('='), 1));
    }
}

// The list whose own text `label` is, if any.
core::PagedListView *listOf(QWidget *label)
{
    for (QWidget *p = label->parentWidget(); p; p = p->parentWidget()) {
        if (auto *view = qobject_cast<core::PagedListView *>(p))
            return view;
    }
    return nullptr;
}

} // namespace

class tst_ScreenRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyShot_data();
    void everyShot();

private:
    void checkEmptyText(QWidget *top, const Rule &rule);
    void checkTitle(QWidget *top, const Rule &rule);
    void checkAdd(QWidget *top, const Rule &rule);
    void checkLists(gallery::Stage &stage, QWidget *top, const Rule *rule);
    void checkPanel(QWidget *top, const Rule &rule);
    void checkEnter(gallery::Stage &stage, QWidget *top, const Rule &rule);
    void checkTap(gallery::Stage &stage, QWidget *top, const Rule &rule);
    void checkClear(gallery::Stage &stage, QWidget *top, const Rule &rule);
    void checkSave(gallery::Stage &stage, QWidget *top, const Rule &rule);
};

void tst_ScreenRules::everyShot_data()
{
    QTest::addColumn<int>("index");
    const QList<gallery::Shot> &shots = gallery::shots();
    for (int i = 0; i < shots.size(); ++i)
        QTest::addRow("%s", qPrintable(shots.at(i).name)) << i;
}

void tst_ScreenRules::everyShot()
{
    QFETCH(int, index);
    const gallery::Shot &shot = gallery::shots().at(index);
    gallery::Stage stage;
    shot.open(stage);
    QWidget *top = stage.fixture().top();
    QVERIFY2(top, "the screen did not come up");
    const Rule *rule = screenrules::ruleFor(shot.name);
    const QStringList has = features(top);
    if (!rule && !has.isEmpty())
        QFAIL(qPrintable(QStringLiteral("no row in the screen rules, and it shows ") + has.join(QStringLiteral(", "))));
    // The checks that change nothing come first; the taps and Save last.
    if (rule)
        checkEmptyText(top, *rule);
    if (QTest::currentTestFailed())
        return;
    if (rule)
        checkTitle(top, *rule);
    if (QTest::currentTestFailed())
        return;
    if (rule)
        checkAdd(top, *rule);
    if (QTest::currentTestFailed())
        return;
    checkLists(stage, top, rule);
    if (QTest::currentTestFailed() || !rule)
        return;
    checkPanel(top, *rule);
    if (QTest::currentTestFailed())
        return;
    checkEnter(stage, top, *rule);
    if (QTest::currentTestFailed())
        return;
    checkClear(stage, top, *rule);
    if (QTest::currentTestFailed() || stage.fixture().top() != top)
        return;
    checkTap(stage, top, *rule);
    if (QTest::currentTestFailed() || stage.fixture().top() != top)
        return;
    checkSave(stage, top, *rule);
}

void tst_ScreenRules::checkEmptyText(QWidget *top, const Rule &rule)
{
    if (rule.empty == Text::Unsaid)
        return;
    QStringList labelNames{QStringLiteral("emptyText"), QStringLiteral("noDataText")};
    if (*rule.emptyLabel)
        labelNames = {QString::fromLatin1(rule.emptyLabel)};
    int checked = 0;
    for (QLabel *label : top->findChildren<QLabel *>()) {
        if (!labelNames.contains(label->objectName()))
            continue;
        // A list's own empty text counts where the screen gives it one.
        if (auto *view = listOf(label); view && label->objectName() == u"emptyText" && view->emptyText().isEmpty())
            continue;
        ++checked;
        auto *elided = dynamic_cast<core::ElidedLabel *>(label);
        const QString what = describe(label);
        if (rule.empty == Text::OneLine)
            QVERIFY2(elided && elided->oneLine(), qPrintable(what + " is not on one line with an ellipsis"));
        else
            QVERIFY2(label->wordWrap() && (!elided || !elided->oneLine()), qPrintable(what + " does not wrap"));
    }
    QVERIFY2(checked > 0, "the row says how the empty text shows, and there is none");
}

void tst_ScreenRules::checkTitle(QWidget *top, const Rule &rule)
{
    const QList<QWidget *> bars = titleBars(top);
    QWidget *bar = bars.isEmpty() ? nullptr : bars.first();
    if (rule.bar == Bar::None) {
        if (bar)
            QFAIL(qPrintable(QStringLiteral("a title bar that its row does not have: ") + describe(bar)));
    } else if (rule.bar != Bar::Unsaid) {
        QVERIFY2(bar, qPrintable(QStringLiteral("no title bar, the row has the ") + barName(rule.bar)));
        const QString kind = bar->property("barKind").toString();
        QVERIFY2(kind == QLatin1String(barName(rule.bar)),
                 qPrintable(QStringLiteral("the title bar is the %1, the row has the %2").arg(kind, barName(rule.bar))));
    }
    if (rule.share > 0) {
        QVERIFY2(bar, "no title bar to measure");
        const int wanted = top->window()->height() * rule.share / 100;
        QVERIFY2(std::abs(bar->height() - wanted) <= 2,
                 qPrintable(QStringLiteral("the title bar is %1 px high, not %2 % of the window (%3 px)")
                                .arg(bar->height())
                                .arg(rule.share)
                                .arg(wanted)));
    }
    if (!*rule.title && rule.align == Align::Unsaid)
        return;
    QLabel *title = titleOf(top, bar);
    QVERIFY2(title, "no title");
    if (*rule.title) {
        const QString wanted = QString::fromUtf8(rule.title);
        if (wanted.size() > 1 && wanted.startsWith(QLatin1Char('/')) && wanted.endsWith(QLatin1Char('/'))) {
            const QRegularExpression pattern(QRegularExpression::anchoredPattern(wanted.mid(1, wanted.size() - 2)));
            QVERIFY2(pattern.match(title->text()).hasMatch(),
                     qPrintable(QStringLiteral("the title \"%1\" is not of the form %2").arg(title->text(), wanted)));
        } else {
            QCOMPARE(title->text(), wanted);
        }
    }
    if (rule.align == Align::Unsaid)
        return;
    QWidget *frame = bar ? bar : title->parentWidget();
    // A title in the middle stands within a few pixels of the bar's middle, whatever the bar
    // carries at its sides; one at the left stands in the bar's left part.
    const int off = offCentre(title, frame);
    if (rule.align == Align::Centred)
        QVERIFY2(std::abs(off) <= 12,
                 qPrintable(QStringLiteral("the title stands %1 px off the middle of its bar").arg(off)));
    else
        QVERIFY2(off < -frame->width() / 8,
                 qPrintable(QStringLiteral("the title stands %1 px off the middle, not at the left").arg(off)));
}

void tst_ScreenRules::checkAdd(QWidget *top, const Rule &rule)
{
    if (rule.add == Add::Unsaid)
        return;
    const int pills = addButtons(top, QStringLiteral("pill")).size();
    const int rounds = addButtons(top, QStringLiteral("roundAdd")).size();
    switch (rule.add) {
    case Add::None:
        QVERIFY2(pills + rounds == 0, "an add button that its row does not have");
        break;
    case Add::Pill:
        QVERIFY2(pills > 0 && rounds == 0,
                 rounds > 0 ? "the round add button where the row has the pill" : "no add pill");
        break;
    case Add::Round:
        QVERIFY2(rounds > 0 && pills == 0,
                 pills > 0 ? "the add pill where the row has the round add button" : "no round add button");
        break;
    case Add::Unsaid:
        break;
    }
}

void tst_ScreenRules::checkLists(gallery::Stage &stage, QWidget *top, const Rule *rule)
{
    testsupport::FakeService &fake = stage.fixture().fake();
    for (const QPointer<core::PagedListView> view : shown<core::PagedListView>(top)) {
        if (rule)
            QVERIFY2(view->pullEnabled() == rule->pull,
                     qPrintable(QStringLiteral("a list's pull is ") + (view->pullEnabled() ? u"on" : u"off")));
        if (view->pullEnabled()) {
            const int before = fake.count();
            view->pullToRefresh();
            QVERIFY2(QTest::qWaitFor([&] { return fake.count() > before; }, 2000), "a pull asks for nothing");
            stage.settle();
        }
        if (!view)
            continue;
        QScrollBar *bar = view->scrollArea()->verticalScrollBar();
        if (bar->maximum() > 0)
            continue;
        const int before = fake.count();
        for (int i = 0; i < 3 && view; ++i) {
            wheelDown(view->scrollArea()->viewport());
            stage.settle();
        }
        QVERIFY2(fake.count() - before <= 1,
                 qPrintable(QStringLiteral("three wheel notches at the end asked %1 times").arg(fake.count() - before)));
    }
}

void tst_ScreenRules::checkPanel(QWidget *top, const Rule &rule)
{
    const auto drawers = top->findChildren<core::SideDrawer *>(QStringLiteral("endDrawer"));
    QVERIFY2(drawers.isEmpty() != rule.panel,
             rule.panel ? "no quick-actions panel" : "a quick-actions panel that its row does not have");
}

void tst_ScreenRules::checkEnter(gallery::Stage &stage, QWidget *top, const Rule &rule)
{
    for (const bool keeps : {true, false}) {
        for (const QString &name : names(keeps ? rule.keeps : rule.drops)) {
            QPointer<QLineEdit> edit = fieldNamed(stage, top, name);
            QVERIFY2(edit, qPrintable(QStringLiteral("no field ") + name));
            edit->setFocus(Qt::OtherFocusReason);
            QVERIFY2(focused(edit), qPrintable(name + QStringLiteral(" takes no focus")));
            QTest::keyClick(edit, Qt::Key_Return);
            QCoreApplication::processEvents();
            QVERIFY2(edit, qPrintable(name + QStringLiteral(" went on Enter")));
            QVERIFY2(focused(edit) == keeps,
                     qPrintable(name + (keeps ? QStringLiteral(" lost the focus") : QStringLiteral(" kept the focus"))));
            stage.settle();
            if (!edit || stage.fixture().top() != top)
                return;
            edit->clearFocus();
        }
    }
}

void tst_ScreenRules::checkTap(gallery::Stage &stage, QWidget *top, const Rule &rule)
{
    const auto fields = oneLineFields(top);
    const bool searches = !shown<core::SearchField>(top).isEmpty() || top->findChild<QAbstractButton *>(QStringLiteral("searchButton"));
    if (rule.tap == Tap::Unsaid) {
        QVERIFY2(fields.isEmpty() && !searches,
                 "the row does not say what a press outside its field does, and it shows a field");
        return;
    }
    QPointer<QLineEdit> edit = fields.isEmpty() ? fieldNamed(stage, top, QStringLiteral("search")) : fields.first();
    QVERIFY2(edit, "no field to press away from");
    const bool keeps = rule.tap == Tap::KeepsFocus;
    edit->setFocus(Qt::OtherFocusReason);
    QVERIFY2(focused(edit), qPrintable(describe(edit) + QStringLiteral(" takes no focus")));
    const QList<Press> presses = pressesOutside(top, edit);
    QVERIFY2(!presses.isEmpty(), "nothing to press outside the field");
    QStringList faults;
    for (const Press &press : presses) {
        if (!edit || !press.on || stage.fixture().top() != top)
            break;
        edit->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        const bool card = press.what.startsWith(QLatin1String("a card"));
        // A card acts on its tap: its press alone is what moves the focus, and only where the
        // field keeps it is there a rule to check.
        if ((card && !keeps) || !press.on)
            continue;
        QTest::mousePress(press.on, Qt::LeftButton, Qt::NoModifier, press.at);
        if (!card && press.on) {
            QTest::mouseRelease(press.on, Qt::LeftButton, Qt::NoModifier, press.at);
            // A single tap acts once its double-tap time has run out.
            QTRY_VERIFY_WITH_TIMEOUT(!tapWaiting(), 10000);
        }
        QCoreApplication::processEvents();
        if (!edit)
            break;
        if (focused(edit) != keeps) {
            QWidget *now = edit->window()->focusWidget();
            faults << press.what + QStringLiteral(" pressed: the focus now at ")
                          + (now ? describe(now) : QStringLiteral("nothing"));
        }
        if (card && press.on)
            QTest::mouseRelease(press.on, Qt::LeftButton, Qt::NoModifier, press.at);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(describe(edit ? edit.data() : top)
                                          + (keeps ? QStringLiteral(" should keep the focus; ")
                                                   : QStringLiteral(" should lose the focus; "))
                                          + faults.join(QStringLiteral("; "))));
}

void tst_ScreenRules::checkClear(gallery::Stage &stage, QWidget *top, const Rule &rule)
{
    const bool searches = !shown<core::SearchField>(top).isEmpty() || top->findChild<QAbstractButton *>(QStringLiteral("searchButton"));
    if (!searches) {
        QVERIFY2(rule.clear == Clear::Unsaid, "the row says where a clear icon leaves the focus, and there is no search field");
        return;
    }
    QPointer<QLineEdit> edit = fieldNamed(stage, top, QStringLiteral("search"));
    QVERIFY2(edit, "no search field");
    // Once from the field being typed in, once with the focus out of it.
    for (const bool typing : {true, false}) {
        edit->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(edit, QStringLiteral("ab"));
        auto *field = qobject_cast<core::SearchField *>(edit->parentWidget());
        QVERIFY2(field, "the search field is no core::SearchField");
        QPointer<QWidget> clear = field->findChild<QWidget *>(QStringLiteral("searchClear"));
        QVERIFY2(clear, "no clear icon");
        stage.settle();
        // A search field whose clear icon does not show once its search has settled has none.
        if (!QTest::qWaitFor([&] { return !clear || clear->isVisibleTo(top); }, 2000)) {
            QVERIFY2(typing, "the clear icon showed only the first time");
            QVERIFY2(rule.clear == Clear::Unsaid, "the row says where the clear icon leaves the focus, and none shows");
            edit->clear();
            stage.settle();
            return;
        }
        QVERIFY2(edit && clear && stage.fixture().top() == top, "the screen went on a search");
        QVERIFY2(rule.clear != Clear::Unsaid, "the row does not say where the search field's clear icon leaves the focus");
        if (!typing)
            edit->clearFocus();
        QTest::mouseClick(clear, Qt::LeftButton, Qt::NoModifier, clear->rect().center());
        // The icon acts on a single tap, once its double-tap time has run out, where it takes
        // single taps only.
        QTRY_VERIFY_WITH_TIMEOUT(!tapWaiting(), 10000);
        QCoreApplication::processEvents();
        QVERIFY2(edit, "the search field went on the clear icon");
        QVERIFY2(edit->text().isEmpty(), "the clear icon left the text");
        const bool wanted = rule.clear == Clear::Focuses || (rule.clear == Clear::Stays && typing);
        QVERIFY2(focused(edit) == wanted,
                 qPrintable(QStringLiteral("after the clear icon, tapped with the focus %1 the field, the focus is %2")
                                .arg(typing ? u"in" : u"out of")
                                .arg(focused(edit) ? u"in it" : u"out of it")));
        stage.settle();
        if (!edit || stage.fixture().top() != top)
            return;
    }
    edit->clearFocus();
}

void tst_ScreenRules::checkSave(gallery::Stage &stage, QWidget *top, const Rule &rule)
{
    const QStringList greyed = names(rule.greyed);
    if (greyed.isEmpty())
        return;
    fill(stage, top, rule.fill);
    if (QTest::currentTestFailed())
        return;
    testsupport::FakeService &fake = stage.fixture().fake();
    for (const QString &name : greyed) {
        auto *button = top->findChild<QAbstractButton *>(name);
        QVERIFY2(button && button->isVisibleTo(top) && button->isEnabled(), qPrintable(QStringLiteral("no Save ") + name));
        // How the button looks when the save's request reaches the service, its reply not yet read.
        QPointer<QAbstractButton> b(button);
        int seen = 0;
        bool grey = false;
        const auto heard = connect(&fake, &testsupport::FakeService::requestReceived, this, [&] {
            if (seen++ == 0)
                grey = b && !b->isEnabled();
        });
        button->click();
        const bool went = QTest::qWaitFor([&] { return seen > 0; }, 5000);
        disconnect(heard);
        QVERIFY2(went, qPrintable(name + QStringLiteral(": no save went out")));
        QVERIFY2(grey, qPrintable(name + QStringLiteral(" is not greyed while its save is out")));
        stage.settle();
        if (stage.fixture().top() != top)
            return;
    }
}

QTEST_MAIN(tst_ScreenRules)
#include "tst_ScreenRules.moc"
