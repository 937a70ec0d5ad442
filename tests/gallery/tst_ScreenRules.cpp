// Every shot of the gallery against its row of the screen rules (ScreenRules.cpp): a shot that
// shows a list, a search field, a one-line field, a side panel or a Save button must have a row,
// and then follows it: its empty text on one line or wrapped, its lists' pull on or off, the
// quick-actions panel, what Enter does in its fields, where the search field's clear icon leaves
// the focus, what a press outside the fields does, its Save greyed while the save is out, its
// title (text, place in the bar, the bar's kind and height) and the kind of its add button. A
// shot with a title bar or an add button needs a row too; one with a one-line or search field
// needs its press rule, one with a search field its clear icon's rule. The press rule is checked
// where it bites: on a label inside the form, a read-only box, a table header, an empty part of
// the form and of a list, the bar and a card of a list, each pressed as a user would. Three rules
// hold on every screen and need no row: a list whose pull is on asks for something when pulled,
// wheel notches at the end of a list that does not scroll ask for more at most once, and a button
// floating over a list (the round add button, the quick actions' info button) meets no text or
// button of the rows shown while the list is at rest at its top.

#include "Gallery.h"
#include "ScreenRules.h"

#include "core/app/MainWindow.h"
#include "core/app/MyApp.h"
#include "core/nav/PopupFrame.h"
#include "core/ui/fields/ElidedLabel.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/buttons/TapCard.h"
#include "core/ui/lists/PagedListView.h"
#include "core/ui/fields/SearchField.h"
#include "core/ui/pages/SideDrawer.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/pages/TopBar.h"
#include "support/AppFixture.h"
#include "support/FakeService.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QHash>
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
using screenrules::Cross;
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
        if (qobject_cast<const core::ui::SearchField *>(p))
            return true;
    }
    return false;
}

// The one-line fields a user types in, the search fields aside.
QList<QLineEdit *> oneLineFields(QWidget *top)
{
    QList<QLineEdit *> out;
    for (QLineEdit *e : shown<QLineEdit>(top)) {
        if (!e->isReadOnly() && e->isEnabled() && !insideSearch(e) && !qobject_cast<QAbstractSpinBox *>(e->parent()) &&
            !qobject_cast<QComboBox *>(e->parent()))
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
    if (!shown<core::ui::PagedListView>(top).isEmpty())
        out << QStringLiteral("a list");
    if (!shown<core::ui::SearchField>(top).isEmpty() ||
        top->findChild<QAbstractButton *>(QStringLiteral("searchButton")))
        out << QStringLiteral("a search field");
    if (!oneLineFields(top).isEmpty())
        out << QStringLiteral("a one-line field");
    if (!top->findChildren<core::ui::SideDrawer *>().isEmpty())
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

core::ui::SearchField *shownSearch(QWidget *top)
{
    const auto fields = shown<core::ui::SearchField>(top);
    return fields.isEmpty() ? nullptr : fields.first();
}

// The field of that name: the search field for "search", else a line edit of that object name,
// or the first line edit inside a widget of that name (an ErrorField).
QLineEdit *fieldNamed(gallery::Stage &stage, QWidget *top, const QString &name)
{
    if (name == u"search") {
        if (!shownSearch(top)) {
            if (auto *open = top->findChild<QAbstractButton *>(QStringLiteral("searchButton"));
                open && open->isVisibleTo(top)) {
                open->click();
                stage.settle();
            }
        }
        core::ui::SearchField *search = shownSearch(top);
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

QString describe(const QWidget *w)
{
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName());
}

// Whether a press on `w` would act: a control, or a card that answers a tap (core::ui::onTap).
bool answersTap(QWidget *w)
{
    return qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractSpinBox *>(w) ||
        qobject_cast<QComboBox *>(w) || qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QTextEdit *>(w) ||
        qobject_cast<QScrollBar *>(w) || dynamic_cast<core::ui::TapRow *>(w) ||
        (w->findChild<QObject *>(QStringLiteral("tapFilter"), Qt::FindDirectChildrenOnly) &&
         w->cursor().shape() == Qt::PointingHandCursor);
}

// What the window hands a press at `p` (in `top`'s coordinates) to; null outside the window.
QWidget *receiver(QWidget *top, const QPoint &p)
{
    QWidget *window = top->window();
    const QPoint inWindow = top->mapTo(window, p);
    QWidget *w = window->childAt(inWindow);
    return w ? w : window;
}

bool insideList(const QWidget *w)
{
    for (const QWidget *p = w; p; p = p->parentWidget()) {
        if (qobject_cast<const core::ui::PagedListView *>(p))
            return true;
    }
    return false;
}

// A place outside the field that a press may land on: a widget, pressed on a point of its own.
// A card of a list acts on its tap, so it is only pressed, and let go away from it.
struct Target
{
    QString what;
    QPointer<QWidget> widget;
    bool card = false;
};

// Whether a tap on `w` acts: a control, a card or row of a list that answers it (the kit shows
// the pointing hand on what it sets to answer a tap), or the rows of an item view.
bool actsOnTap(QWidget *w)
{
    if (answersTap(w) || dynamic_cast<core::ui::TapCard *>(w) ||
        (w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::PointingHandCursor))
        return true;
    auto *view = qobject_cast<QAbstractItemView *>(w->parentWidget());
    return view && view->viewport() == w;
}

// Whether a press on `w` lands on no control inside `within`: no button, field, list, scroll bar
// or card that answers a tap, and no label whose text takes the press.
bool blankWithin(QWidget *w, QWidget *within)
{
    for (QWidget *p = w; p; p = p->parentWidget()) {
        if (actsOnTap(p) || qobject_cast<QAbstractSpinBox *>(p) || qobject_cast<QComboBox *>(p))
            return false;
        if (auto *label = qobject_cast<QLabel *>(p); label &&
            ((label->textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextEditable)) ||
             label->text().contains(QLatin1String("<a "))))
            return false;
        if (p == within)
            break;
    }
    return true;
}

// A read-only figure box, or one that is greyed: a box that shows a value and takes no typing.
bool readOnlyBox(QWidget *w)
{
    auto *e = qobject_cast<QLineEdit *>(w);
    return e && (e->isReadOnly() || !e->isEnabled()) && !insideSearch(e) &&
        e->cursor().shape() != Qt::PointingHandCursor && !qobject_cast<QAbstractSpinBox *>(e->parent()) &&
        !qobject_cast<QComboBox *>(e->parent());
}

QString kindOf(QWidget *w, QWidget *top)
{
    if (qobject_cast<QLabel *>(w))
        return QStringLiteral("a label");
    if (readOnlyBox(w))
        return QStringLiteral("a read-only box");
    for (QWidget *p = w; p && p != top; p = p->parentWidget()) {
        if (qobject_cast<QHeaderView *>(p))
            return QStringLiteral("a table header");
        if (p->property("barKind").isValid())
            return QStringLiteral("the bar");
    }
    if (insideList(w))
        return QStringLiteral("a row or the empty part of a list");
    return QStringLiteral("an empty part of the form");
}

// Every place outside the field that takes no focus itself, as a user presses it: every label, read-only
// box, table header and cell, row and empty part of the form and of its lists, and the bar; then
// every card of a list.
QList<Target> targetsOutside(QWidget *top, QWidget *field)
{
    QList<Target> out;
    QList<Target> cards;
    // What holds the field is outside it where it shows around it, but for the field's own box
    // (a holder hardly taller than the field).
    const auto apart = [field](QWidget *w) {
        return w != field && !field->isAncestorOf(w) && (!w->isAncestorOf(field) || w->height() > field->height() + 16);
    };
    QList<QWidget *> all = shown<QWidget>(top);
    all.prepend(top);
    for (QWidget *w : all) {
        if (!apart(w) || insideSearch(w) || w->width() <= 0 || w->height() <= 0)
            continue;
        if (readOnlyBox(w)) {
            out.append({kindOf(w, top), w});
            continue;
        }
        // A control that takes the focus is no place outside the fields; what lies inside it is its own.
        if (w->focusPolicy() & Qt::ClickFocus)
            continue;
        // What acts on a tap (a card, a row of a list or of an item view) is pressed and let go
        // away from it; inside it, nothing more.
        if (actsOnTap(w)) {
            if (!qobject_cast<QLineEdit *>(w) && !qobject_cast<QAbstractButton *>(w) &&
                !qobject_cast<QScrollBar *>(w) &&
                (w->parentWidget() == nullptr || w == top || blankWithin(w->parentWidget(), top)))
                cards.append({QStringLiteral("a card or row that answers a tap"), w, true});
            continue;
        }
        if (blankWithin(w, top))
            out.append({kindOf(w, top), w});
    }
    return out + cards;
}

// Brings `w` into the view of every scroll area it lies in.
void bringIntoView(QWidget *w)
{
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        if (auto *scroll = qobject_cast<QScrollArea *>(p);
            scroll && scroll->widget() && scroll->widget()->isAncestorOf(w))
            scroll->ensureWidgetVisible(w, 0, 0);
    }
}

// A point of `w` (in its own coordinates) where the window hands a press to `w` itself, or to a
// child of it that takes no tap: its middle where it can, else the first of a coarse grid.
std::optional<QPoint> pointOn(QWidget *top, QWidget *w)
{
    const auto lands = [top, w](const QPoint &at) {
        const QPoint p = w->mapTo(top, at);
        if (!top->rect().contains(p) || !w->visibleRegion().contains(at))
            return false;
        QWidget *on = receiver(top, p);
        if (on != w && !(qobject_cast<QLabel *>(w) && w->isAncestorOf(on)))
            return false;
        return true;
    };
    const QPoint centre = w->rect().center();
    if (lands(centre))
        return centre;
    const int stepX = std::max(6, w->width() / 10);
    const int stepY = std::max(6, w->height() / 10);
    for (int y = std::min(3, w->height() / 2); y < w->height(); y += stepY) {
        for (int x = std::min(3, w->width() / 2); x < w->width(); x += stepX) {
            if (lands(QPoint(x, y)))
                return QPoint(x, y);
        }
    }
    return std::nullopt;
}

// Whether a tap waits out its double-tap time (core::ui::singleTaps' timers).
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
core::ui::PagedListView *listOf(QWidget *label)
{
    for (QWidget *p = label->parentWidget(); p; p = p->parentWidget()) {
        if (auto *view = qobject_cast<core::ui::PagedListView *>(p))
            return view;
    }
    return nullptr;
}

// The buttons floating over a screen (core::ui::floatAtFoot, floatAbove), by their place in `top`;
// one that an open panel or dialog covers floats over nothing.
QList<QPair<QWidget *, QRect>> floatingButtons(QWidget *top)
{
    QList<QPair<QWidget *, QRect>> out;
    for (QAbstractButton *b : shown<QAbstractButton>(top)) {
        if (!b->findChild<QObject *>(QStringLiteral("footFloat"), Qt::FindDirectChildrenOnly))
            continue;
        const QRect place(b->mapTo(top, QPoint()), b->size());
        const QWidget *drawn = top->childAt(place.center());
        if (drawn == b || b->isAncestorOf(drawn))
            out.append({b, place});
    }
    return out;
}

// Where `w` draws what a reader reads or taps, in its own coordinates: a label's text (or its
// picture) as laid out in its contents, a button whole; empty for a label with nothing to show.
QRect drawnPart(QWidget *w)
{
    auto *label = qobject_cast<QLabel *>(w);
    if (!label)
        return w->rect();
    if (label->text().trimmed().isEmpty())
        return label->pixmap().isNull() ? QRect() : label->contentsRect();
    const QRect room =
        label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    const QFontMetrics metrics(label->font());
    if (label->wordWrap())
        return metrics.boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, label->text()) & room;
    return label->style()->itemTextRect(metrics, room, int(label->alignment()), label->isEnabled(), label->text()) &
        room;
}

// The texts and buttons of the rows a scrolling list shows, as drawn in `top` (the part within
// the list's viewport), each with what it is.
QList<QPair<QString, QRect>> shownRowParts(QWidget *top, QAbstractScrollArea *area)
{
    QList<QPair<QString, QRect>> out;
    QWidget *viewport = area->viewport();
    const QRect shownPart(viewport->mapTo(top, QPoint()), viewport->size());
    for (QWidget *w : viewport->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(top) || !(qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w)))
            continue;
        const QRect part = drawnPart(w);
        if (part.isEmpty())
            continue;
        const QRect drawn = QRect(w->mapTo(top, part.topLeft()), part.size()) & shownPart;
        if (!drawn.isEmpty()) {
            const QString text = qobject_cast<QLabel *>(w) ? static_cast<QLabel *>(w)->text() : QString();
            out.append({describe(w) + (text.isEmpty() ? QString() : QStringLiteral(" (\"%1\")").arg(text)), drawn});
        }
    }
    return out;
}

// The dialog cards a shot shows: every shown widget that names its dialog kind and stands in no
// other such card.
QList<QWidget *> dialogCards(QWidget *window)
{
    QList<QWidget *> out;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->property("dialogKind").isValid() || !w->isVisibleTo(window))
            continue;
        bool inner = false;
        for (QWidget *p = w->parentWidget(); p && p != window && !inner; p = p->parentWidget())
            inner = p->property("dialogKind").isValid();
        if (!inner)
            out.append(w);
    }
    return out;
}

// What a kind draws: its card's ground and where its cross stands.
struct KindLook
{
    const char *kind;
    core::ui::Colour ground;
    Cross cross;
};

const KindLook kKindLooks[] = {
    {"card", core::ui::Colour::DialogGround, Cross::Start}, {"sheet", core::ui::Colour::Surface, Cross::Start},
    {"filter", core::ui::Colour::Surface, Cross::End},      {"picker", core::ui::Colour::Surface, Cross::None},
    {"alert", core::ui::Colour::Surface, Cross::None},
};

const char *crossName(Cross cross)
{
    switch (cross) {
    case Cross::Start:
        return "before the title";
    case Cross::End:
        return "at the header's end";
    case Cross::None:
        break;
    }
    return "none";
}

// The colour drawn most often along the inside of the card's edges, 3 px in, clear of its rounded
// corners: the card's ground, whatever its content.
QColor drawnGround(const QImage &shot, const QRect &card)
{
    QHash<QRgb, int> counts;
    const int corner = 16;
    const auto count = [&](int x, int y) {
        if (shot.rect().contains(x, y))
            ++counts[shot.pixel(x, y)];
    };
    for (int x = card.left() + corner; x <= card.right() - corner; ++x) {
        count(x, card.top() + 3);
        count(x, card.bottom() - 3);
    }
    for (int y = card.top() + corner; y <= card.bottom() - corner; ++y) {
        count(card.left() + 3, y);
        count(card.right() - 3, y);
    }
    QRgb most = 0;
    int best = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > best) {
            best = it.value();
            most = it.key();
        }
    }
    return QColor::fromRgb(most);
}

// Where the close cross of `card` is drawn: an icon button without text that says "Close", in
// the upper half of the card; its side by its middle against the card's.
Cross drawnCross(QWidget *card, QWidget *window)
{
    for (QAbstractButton *b : card->findChildren<QAbstractButton *>()) {
        if (!b->isVisibleTo(window) || !b->text().isEmpty() || b->icon().isNull())
            continue;
        if (b->toolTip() != u"Close" && b->accessibleName() != u"Close")
            continue;
        const QPoint middle = b->mapTo(card, b->rect().center());
        if (middle.y() > card->height() / 2)
            continue;
        return middle.x() < card->width() / 2 ? Cross::Start : Cross::End;
    }
    return Cross::None;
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
    void checkBarHeight(QWidget *top, const Rule &rule);
    void checkAdd(QWidget *top, const Rule &rule);
    void checkLists(gallery::Stage &stage, QWidget *top, const Rule *rule);
    void checkFloatingClear(QWidget *top);
    void checkDialogLook(gallery::Stage &stage);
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
        checkBarHeight(top, *rule);
    if (QTest::currentTestFailed())
        return;
    if (rule)
        checkAdd(top, *rule);
    if (QTest::currentTestFailed())
        return;
    checkFloatingClear(top);
    if (QTest::currentTestFailed())
        return;
    checkDialogLook(stage);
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
        auto *elided = dynamic_cast<core::ui::ElidedLabel *>(label);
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
        QVERIFY2(
            kind == QLatin1String(barName(rule.bar)),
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

// Bars of one kind stand at one height: a bar that takes no share of the window (its row gives
// none, and it keeps no fixed height of its own) is the theme's bar height tall, whatever it
// carries in its row. A bar that holds the search field under its title is taller by it.
void tst_ScreenRules::checkBarHeight(QWidget *top, const Rule &rule)
{
    if (rule.share > 0)
        return;
    for (QWidget *bar : titleBars(top)) {
        if (bar->minimumHeight() == bar->maximumHeight() || !shown<core::ui::SearchField>(bar).isEmpty())
            continue;
        QVERIFY2(bar->height() == core::ui::metric::kBarHeight,
                 qPrintable(QStringLiteral("the %1 bar %2 is %3 px high, not the %4 px of its kind")
                                .arg(bar->property("barKind").toString(), describe(bar))
                                .arg(bar->height())
                                .arg(core::ui::metric::kBarHeight)));
    }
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
    for (const QPointer<core::ui::PagedListView> view : shown<core::ui::PagedListView>(top)) {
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
        QVERIFY2(
            fake.count() - before <= 1,
            qPrintable(QStringLiteral("three wheel notches at the end asked %1 times").arg(fake.count() - before)));
    }
}

void tst_ScreenRules::checkFloatingClear(QWidget *top)
{
    const QList<QPair<QWidget *, QRect>> floating = floatingButtons(top);
    if (floating.isEmpty())
        return;
    for (QAbstractScrollArea *area : shown<QAbstractScrollArea>(top)) {
        // At rest: a list the reader has not scrolled.
        if (area->verticalScrollBar()->value() != 0)
            continue;
        for (const auto &[what, drawn] : shownRowParts(top, area)) {
            for (const auto &[button, place] : floating) {
                if (drawn.intersects(place))
                    QFAIL(qPrintable(QStringLiteral("the floating %1 covers %2 of a row").arg(describe(button), what)));
            }
        }
    }
}

// Every dialog names its kind, and every card of a kind draws the kind's ground (read from the
// window's pixels) and its cross on the kind's side, or where the dialog's row of exceptions says.
void tst_ScreenRules::checkDialogLook(gallery::Stage &stage)
{
    QWidget *window = stage.fixture().app().window();
    // A dialog that fills the window is a page of its own; a card under a later dialog's barrier
    // is dimmed by it, and only the top dialog's cards are read.
    QList<core::PopupFrame *> frames;
    for (core::PopupFrame *frame : window->findChildren<core::PopupFrame *>()) {
        QWidget *content = frame->content();
        if (!frame->isVisible() || !content || content->width() >= window->width())
            continue;
        frames.append(frame);
        const bool named = content->property("dialogKind").isValid() ||
            std::any_of(dialogCards(window).cbegin(), dialogCards(window).cend(),
                        [content](QWidget *card) { return content->isAncestorOf(card); });
        QVERIFY2(named, qPrintable(QStringLiteral("the dialog %1 names no dialog kind").arg(content->objectName())));
    }
    std::sort(frames.begin(), frames.end(), [](QWidget *a, QWidget *b) {
        return a->parentWidget()->children().indexOf(a) < b->parentWidget()->children().indexOf(b);
    });
    const QImage shot = stage.grab();
    for (QWidget *card : dialogCards(window)) {
        if (!frames.isEmpty() && !frames.last()->isAncestorOf(card))
            continue;
        const QString kind = card->property("dialogKind").toString();
        const auto look = std::find_if(std::begin(kKindLooks), std::end(kKindLooks),
                                       [&kind](const KindLook &k) { return kind == QLatin1String(k.kind); });
        QVERIFY2(look != std::end(kKindLooks), qPrintable(QStringLiteral("no such dialog kind: ") + kind));
        const QString name = card->objectName().isEmpty() && card->parentWidget() ? card->parentWidget()->objectName()
                                                                                  : card->objectName();
        const screenrules::DialogCross *exception = screenrules::dialogCrossFor(name);
        const QRect place(card->mapTo(window, QPoint()), card->size());
        const QColor ground = drawnGround(shot, place);
        const QColor wanted = core::ui::colour(look->ground);
        QVERIFY2(ground.name() == wanted.name(),
                 qPrintable(QStringLiteral("the %1 card %2 stands on %3, not its kind's %4")
                                .arg(kind, name, ground.name(), wanted.name())));
        const Cross want = exception ? exception->cross : look->cross;
        const Cross drawn = drawnCross(card, window);
        QVERIFY2(drawn == want,
                 qPrintable(QStringLiteral("the %1 card %2 draws its cross %3, not %4")
                                .arg(kind, name, QLatin1String(crossName(drawn)), QLatin1String(crossName(want)))));
    }
}

void tst_ScreenRules::checkPanel(QWidget *top, const Rule &rule)
{
    const auto drawers = top->findChildren<core::ui::SideDrawer *>(QStringLiteral("endDrawer"));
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
            QVERIFY2(
                focused(edit) == keeps,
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
    const bool searches = !shown<core::ui::SearchField>(top).isEmpty() ||
        top->findChild<QAbstractButton *>(QStringLiteral("searchButton"));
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
    const QList<Target> targets = targetsOutside(top, edit);
    QVERIFY2(!targets.isEmpty(), "nothing to press outside the field");
    QWidget *window = top->window();
    QStringList faults;
    int pressed = 0;
    for (const Target &target : targets) {
        if (!edit || stage.fixture().top() != top)
            break;
        // A card acts on its tap: its press alone is what moves the focus, and only where the
        // field keeps it is there a rule to check.
        if (!target.widget || !target.widget->isVisibleTo(top) || (target.card && !keeps))
            continue;
        edit->setFocus(Qt::OtherFocusReason);
        bringIntoView(target.widget);
        const std::optional<QPoint> at = pointOn(top, target.widget);
        if (!at)
            continue;
        QPointer<QWidget> on = receiver(top, target.widget->mapTo(top, *at));
        const QPoint local = on->mapFrom(target.widget, *at);
        ++pressed;
        QTest::mousePress(on, Qt::LeftButton, Qt::NoModifier, local);
        if (!on)
            break;
        // A card is let go away from it, so its tap does not act; anything else is tapped, and a
        // single tap acts as its double-tap time runs out (made to run out now).
        QTest::mouseRelease(on, Qt::LeftButton, Qt::NoModifier, target.card ? QPoint(-100000, -100000) : local);
        core::ui::runWaitingTaps(window);
        QCoreApplication::processEvents();
        // A press that opened or closed a page acted: the focus went with it, and the walk ends.
        if (!edit || stage.fixture().top() != top)
            break;
        if (focused(edit) != keeps) {
            QWidget *now = window->focusWidget();
            faults << target.what + QStringLiteral(" ") + describe(target.widget ? target.widget.data() : on.data()) +
                    QStringLiteral(" pressed: the focus now at ") + (now ? describe(now) : QStringLiteral("nothing"));
        }
    }
    QVERIFY2(pressed > 0, "nothing to press outside the field");
    if (faults.size() > 12)
        faults = faults.mid(0, 12) << QStringLiteral("and %1 more").arg(faults.size() - 12);
    QVERIFY2(
        faults.isEmpty(),
        qPrintable(describe(edit ? edit.data() : top) +
                   (keeps ? QStringLiteral(" should keep the focus; ") : QStringLiteral(" should lose the focus; ")) +
                   faults.join(QStringLiteral("; "))));
}

void tst_ScreenRules::checkClear(gallery::Stage &stage, QWidget *top, const Rule &rule)
{
    const bool searches = !shown<core::ui::SearchField>(top).isEmpty() ||
        top->findChild<QAbstractButton *>(QStringLiteral("searchButton"));
    if (!searches) {
        QVERIFY2(rule.clear == Clear::Unsaid,
                 "the row says where a clear icon leaves the focus, and there is no search field");
        return;
    }
    QPointer<QLineEdit> edit = fieldNamed(stage, top, QStringLiteral("search"));
    QVERIFY2(edit, "no search field");
    // Once from the field being typed in, once with the focus out of it.
    for (const bool typing : {true, false}) {
        edit->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(edit, QStringLiteral("ab"));
        auto *field = qobject_cast<core::ui::SearchField *>(edit->parentWidget());
        QVERIFY2(field, "the search field is no core::ui::SearchField");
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
        QVERIFY2(rule.clear != Clear::Unsaid,
                 "the row does not say where the search field's clear icon leaves the focus");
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
        QVERIFY2(button && button->isVisibleTo(top) && button->isEnabled(),
                 qPrintable(QStringLiteral("no Save ") + name));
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
