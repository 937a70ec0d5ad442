// Every screen and dialog of the gallery is laid out whole: nothing is squeezed below its minimum
// size, nothing covers a button, nothing reaches outside its parent, no label is cut although its
// text fits, every button and field is one of the kit's styled kinds, dialogs take the share of the
// window they are given and spread their content down a card of a fixed height, and a dialog whose
// content grows keeps room for it. The one-line fields of a screen are all one height and one box
// each, and every field's error tag, shown, stands over its field where its form placed it and
// shows its whole text. From the drawn pixels: a hint reads lighter than the value beside it, a
// field that can be typed in is not in the disabled grey, a search field on a page keeps the
// kit's room, no ground is the platform's window grey, a box that opens a chooser shows it,
// every radio button's and check box's mark stands out from its ground, and no dark shot shows a
// white area but a printed page's or a picture's.

#include "Gallery.h"
#include "ShotWidgets.h"

#include "account/FormField.h"

#include "core/nav/Navigator.h"
#include "core/nav/PopupFrame.h"
#include "core/ui/fields/ChoiceField.h"
#include "core/ui/fields/ElidedLabel.h"
#include "core/ui/fields/ErrorField.h"
#include "core/ui/fields/ScrollingText.h"
#include "core/ui/fields/SearchField.h"
#include "core/ui/buttons/Switch.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/lists/PagedListView.h"
#include "core/ui/pages/SideDrawer.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/pages/TopBar.h"
#include "support/AppFixture.h"
#include "support/Contrast.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <tuple>
#include <cstdlib>

namespace {

using shotwidgets::internal;
using shotwidgets::nameOf;
using shotwidgets::shownWidgets;

// The part of `w` that its parents up to `route` do not clip, in the route's coordinates.
QRect unclipped(const QWidget *w, const QWidget *route)
{
    QRect r(w->mapTo(route, QPoint(0, 0)), w->size());
    for (const QWidget *p = w->parentWidget(); p && p != route; p = p->parentWidget())
        r &= QRect(p->mapTo(route, QPoint(0, 0)), p->size());
    return r & route->rect();
}

// The least size the layouts owe a widget: its minimum size where it has one, else its minimum
// size hint; nothing along a direction its size policy lets shrink to nothing.
QSize leastSize(const QWidget *w)
{
    const QSize hint = w->minimumSizeHint();
    QSize least(w->minimumWidth() > 0 ? w->minimumWidth() : std::max(0, hint.width()),
                w->minimumHeight() > 0 ? w->minimumHeight() : std::max(0, hint.height()));
    if (w->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored)
        least.setWidth(w->minimumWidth());
    if (w->sizePolicy().verticalPolicy() == QSizePolicy::Ignored)
        least.setHeight(w->minimumHeight());
    return least.boundedTo(w->maximumSize());
}

QStringList crushed(QWidget *route)
{
    QStringList out;
    for (QWidget *w : shownWidgets(route)) {
        const QSize least = leastSize(w);
        if (w->width() + 1 < least.width() || w->height() + 1 < least.height())
            out << QStringLiteral("%1 is %2x%3, below its least %4x%5")
                       .arg(nameOf(w))
                       .arg(w->width())
                       .arg(w->height())
                       .arg(least.width())
                       .arg(least.height());
    }
    return out;
}

// The widgets stacked above `w` within `route` that take the pointer over `area` (a widget that
// lets the pointer through counts by its own children).
void coverers(QWidget *over, const QRect &area, QWidget *route, QList<QWidget *> &out)
{
    // An open side panel lies over the whole screen on purpose, its barrier included, and so does
    // the loader while a request runs.
    if (!over->isVisibleTo(route) || over->isWindow() || qobject_cast<core::ui::SideDrawer *>(over) ||
        qobject_cast<core::ui::LoaderOverlay *>(over))
        return;
    const QRect r(over->mapTo(route, QPoint(0, 0)), over->size());
    if (!r.intersects(area))
        return;
    if (!over->testAttribute(Qt::WA_TransparentForMouseEvents)) {
        out << over;
        return;
    }
    for (QObject *child : over->children())
        if (auto *cw = qobject_cast<QWidget *>(child))
            coverers(cw, area, route, out);
}

// The buttons of `route` that something above them takes the pointer from; with `scrolledContent`,
// those in its lists and scrolled pages as well (scrolled to their ends, where the room under the
// last row lets a floating button cover none of them).
QStringList covered(QWidget *route, bool scrolledContent = false)
{
    QStringList out;
    for (QWidget *w : shownWidgets(route, scrolledContent)) {
        auto *button = qobject_cast<QAbstractButton *>(w);
        if (!button || !button->isEnabledTo(route))
            continue;
        const QRect area = unclipped(button, route).adjusted(1, 1, -1, -1);
        if (area.isEmpty())
            continue; // scrolled out of sight
        QList<QWidget *> above;
        for (QWidget *level = button; level && level != route; level = level->parentWidget()) {
            const QObjectList siblings = level->parentWidget() ? level->parentWidget()->children() : QObjectList();
            for (qsizetype i = siblings.indexOf(level) + 1; i < siblings.size(); ++i)
                if (auto *sibling = qobject_cast<QWidget *>(siblings.at(i)))
                    coverers(sibling, area, route, above);
        }
        for (QWidget *cover : std::as_const(above))
            out << nameOf(cover) + QStringLiteral(" covers ") + nameOf(button);
    }
    return out;
}

// Scrolls every shown scroll area of `route` to its end; false when none moved.
bool scrollToEnds(QWidget *route)
{
    bool scrolled = false;
    for (QAbstractScrollArea *area : route->findChildren<QAbstractScrollArea *>()) {
        QScrollBar *bar = area->verticalScrollBar();
        if (!area->isVisibleTo(route) || bar->value() == bar->maximum())
            continue;
        bar->setValue(bar->maximum());
        scrolled = true;
    }
    return scrolled;
}

QStringList outside(QWidget *route)
{
    QStringList out;
    const QRect window = route->window()->rect();
    if (!window.contains(QRect(route->mapTo(route->window(), QPoint(0, 0)), route->size())))
        out << nameOf(route) + QStringLiteral(" reaches outside the window");
    for (QWidget *w : shownWidgets(route)) {
        QWidget *parent = w->parentWidget();
        if (!parent || w->width() <= 0 || w->height() <= 0)
            continue;
        // A scroll area's content scrolls inside its viewport.
        if (parent->objectName() == u"qt_scrollarea_viewport")
            continue;
        if (!parent->rect().adjusted(-1, -1, 1, 1).contains(w->geometry()))
            out << QStringLiteral("%1 at %2,%3 %4x%5 reaches outside %6 (%7x%8)")
                       .arg(nameOf(w))
                       .arg(w->x())
                       .arg(w->y())
                       .arg(w->width())
                       .arg(w->height())
                       .arg(nameOf(parent))
                       .arg(parent->width())
                       .arg(parent->height());
    }
    return out;
}

// Labels are looked for in the lists' rows too.
QStringList cutLabels(QWidget *route)
{
    QStringList out;
    for (QWidget *w : route->findChildren<QWidget *>()) {
        if (w->isWindow() || !w->isVisibleTo(route) || internal(w, route, true))
            continue;
        auto *label = dynamic_cast<core::ui::ElidedLabel *>(w);
        if (!label || !label->oneLine() || label->text() == label->fullText())
            continue;
        if (label->fontMetrics().horizontalAdvance(label->fullText()) <= label->contentsRect().width())
            out << nameOf(label) + QStringLiteral(" cuts \"") + label->fullText() +
                    QStringLiteral("\" although it fits");
    }
    return out;
}

// The rules of a style sheet as (selector list, declarations); a sheet of bare declarations is one
// rule without a selector, which Qt applies to the widget that carries it and to all it holds.
QList<std::pair<QString, QString>> sheetRules(QString sheet)
{
    static const QRegularExpression comment(QStringLiteral("/\\*.*?\\*/"),
                                            QRegularExpression::DotMatchesEverythingOption);
    sheet.remove(comment);
    QList<std::pair<QString, QString>> rules;
    if (!sheet.contains(u'{')) {
        if (!sheet.trimmed().isEmpty())
            rules.append({QString(), sheet});
        return rules;
    }
    qsizetype at = 0;
    while (true) {
        const qsizetype open = sheet.indexOf(u'{', at);
        const qsizetype close = open < 0 ? -1 : sheet.indexOf(u'}', open);
        if (close < 0)
            break;
        rules.append({sheet.mid(at, open - at).trimmed(), sheet.mid(open + 1, close - open - 1)});
        at = close + 1;
    }
    return rules;
}

// Declarations that draw a control themselves (its ground or its border) instead of leaving it
// to the platform; a colour or a font alone leaves the platform's bevel and frame.
bool drawsControl(const QString &declarations)
{
    static const QRegularExpression draws(
        QStringLiteral("(^|[;{\\s])(background[\\w-]*|border(?![\\w-]*radius)[\\w-]*|image)\\s*:"));
    return declarations.contains(draws);
}

// The class names of `w` as a selector writes them, from its own class up.
QStringList selectorClasses(const QWidget *w)
{
    QStringList names;
    for (const QMetaObject *m = w->metaObject(); m; m = m->superClass())
        names << QString::fromLatin1(m->className()).replace(QLatin1String("::"), QLatin1String("--"));
    return names;
}

// Whether one compound selector ("QPushButton#save[marked=\"true\"]") picks `w`. With `control`,
// it must single the control out: by a class no wider than the kinds of control the check looks
// at, its name or a property; "*", "QWidget" and a bare state pick out nothing. A pseudo-state or
// a sub-control leaves the control's idle look to others, so such a selector picks out nothing.
bool picks(const QString &compound, const QWidget *w, bool control)
{
    static const QRegularExpression part(
        QStringLiteral("^(\\*|\\.?[A-Za-z_][\\w-]*)?((?:#[\\w-]+|\\[[^\\]]*\\])*)(.*)$"));
    const QRegularExpressionMatch m = part.match(compound);
    if (!m.hasMatch() || !m.captured(3).isEmpty())
        return false;
    const QString type = m.captured(1);
    bool singled = false;
    if (!type.isEmpty() && type != u"*") {
        const QStringList classes = selectorClasses(w);
        const bool exact = type.startsWith(u'.');
        const qsizetype at = classes.indexOf(exact ? type.mid(1) : type);
        if (at < 0 || (exact && at != 0))
            return false;
        // No wider than a button or a line edit.
        const qsizetype widest =
            std::max(classes.indexOf(QStringLiteral("QAbstractButton")), classes.indexOf(QStringLiteral("QLineEdit")));
        singled = widest >= 0 && at <= widest;
    }
    static const QRegularExpression each(
        QStringLiteral("#([\\w-]+)|\\[\\s*([\\w-]+)\\s*(?:=\\s*\"?([^\"\\]]*)\"?\\s*)?\\]"));
    for (auto it = each.globalMatch(m.captured(2)); it.hasNext();) {
        const QRegularExpressionMatch one = it.next();
        if (!one.captured(1).isEmpty()) {
            if (w->objectName() != one.captured(1))
                return false;
        } else {
            const QVariant value = w->property(one.captured(2).toLatin1().constData());
            if (!value.isValid() || (one.capturedLength(3) > 0 && value.toString() != one.captured(3)))
                return false;
        }
        singled = true;
    }
    return singled || !control;
}

// Whether the compounds of a selector up to `last` pick what holds a widget, from `at` up: each
// one some holder above the next one's, or its very parent after ">".
bool heldBy(const QStringList &parts, qsizetype last, const QWidget *at)
{
    if (last < 0)
        return true;
    const bool child = parts.at(last) == u">";
    if (child && --last < 0)
        return false;
    for (; at; at = at->parentWidget()) {
        if (picks(parts.at(last), at, false) && heldBy(parts, last - 1, at->parentWidget()))
            return true;
        if (child)
            return false;
    }
    return false;
}

// Whether a selector ("#topBar QToolButton", "QFrame > QPushButton") picks `w`: its last compound
// the control, those before it what holds the control, as Qt matches them.
bool selects(const QString &selector, const QWidget *w)
{
    QString spaced = selector;
    spaced.replace(u'>', QLatin1String(" > "));
    const QStringList parts = spaced.split(u' ', Qt::SkipEmptyParts);
    return !parts.isEmpty() && picks(parts.last(), w, true) && heldBy(parts, parts.size() - 2, w->parentWidget());
}

// Whether the kit dresses `w`: one of the kit's button kinds, a control that paints itself, or a rule of a style sheet
// (its own, a holder's or the application's) that picks out this control and draws it. A holder's bare declarations or
// its rules for every widget reach the control too, but only by chance.
bool dressed(const QWidget *w)
{
    // A kit kind, or a control that paints itself whole ("paintsItself").
    if (w->property("buttonKind").isValid() || w->property("paintsItself").toBool())
        return true;
    QList<std::pair<const QWidget *, QString>> sheets;
    for (const QWidget *p = w; p; p = p->isWindow() ? nullptr : p->parentWidget())
        sheets.append({p, p->styleSheet()});
    sheets.append({nullptr, qApp->styleSheet()});
    for (const auto &[carrier, sheet] : sheets) {
        for (const auto &[selectors, declarations] : sheetRules(sheet)) {
            if (!drawsControl(declarations))
                continue;
            if (selectors.isEmpty()) {
                if (carrier == w)
                    return true;
                continue;
            }
            for (const QString &selector : selectors.split(u',', Qt::SkipEmptyParts))
                if (selects(selector.trimmed(), w))
                    return true;
        }
    }
    return false;
}

// A button or field that the kit does not dress is drawn in the platform's own look. An icon
// alone on a flat tool button draws nothing of the platform's but the icon. The rows of lists and
// the forms in scroll areas count as well.
QStringList platformDrawn(QWidget *route)
{
    QStringList out;
    for (QWidget *w : shownWidgets(route, true)) {
        const auto *tool = qobject_cast<QToolButton *>(w);
        if (!tool && !qobject_cast<QPushButton *>(w) && !qobject_cast<QLineEdit *>(w))
            continue;
        if (tool && tool->autoRaise() && tool->text().isEmpty())
            continue;
        if (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && tool->autoRaise())
            continue;
        if (!dressed(w))
            out << nameOf(w) + QStringLiteral(" (") + QString::fromLatin1(w->metaObject()->className()) +
                    QStringLiteral(") is drawn in the platform's look");
    }
    return out;
}

// The widgets of `route` a user sees, those inside scrolling forms included, without the parts
// that Qt's composite widgets and item views build and draw themselves.
QList<QWidget *> formWidgets(QWidget *route)
{
    QList<QWidget *> out;
    for (QWidget *w : route->findChildren<QWidget *>()) {
        if (w->isWindow() || !w->isVisibleTo(route) || w->width() <= 0 || w->height() <= 0)
            continue;
        bool part = false;
        for (const QWidget *p = w->parentWidget(); p && p != route && !part; p = p->parentWidget())
            part = qobject_cast<const QCalendarWidget *>(p) || qobject_cast<const QAbstractSpinBox *>(p) ||
                qobject_cast<const QComboBox *>(p) || qobject_cast<const QTabBar *>(p) ||
                qobject_cast<const QLineEdit *>(p) || qobject_cast<const QScrollBar *>(p) ||
                qobject_cast<const QAbstractItemView *>(p);
        if (!part && !qobject_cast<QScrollBar *>(w))
            out << w;
    }
    return out;
}

bool isFieldBox(const QWidget *w)
{
    return w->property("fieldBox").toBool() && !w->property("wrappedBox").toBool();
}

// A style sheet that takes the border away.
bool noBorder(const QString &sheet)
{
    static const QRegularExpression none(QStringLiteral("border\\s*:\\s*(none|0)"));
    return sheet.contains(none);
}

// A style sheet that draws a border of its own.
bool drawsBorder(const QString &sheet)
{
    static const QRegularExpression border(QStringLiteral("border\\s*:\\s*\\d+px"));
    return sheet.contains(border) && !noBorder(sheet);
}

// Whether a line edit draws a box of its own.
bool framed(const QLineEdit *edit)
{
    return edit->hasFrame() && !noBorder(edit->styleSheet());
}

// The box a user sees around a one-line field: the kit's field box that holds it (one that may
// grow to more lines too), else a tight bordered frame just around it (up to two levels up), else
// the field itself.
QWidget *boxOf(QWidget *field, QWidget *route)
{
    for (QWidget *p = field; p && p != route; p = p->parentWidget())
        if (p->property("fieldBox").toBool())
            return p;
    int level = 0;
    for (QWidget *p = field->parentWidget(); p && p != route && level < 2; p = p->parentWidget(), ++level)
        if (drawsBorder(p->styleSheet()) && p->height() <= field->height() + 24)
            return p;
    return field;
}

// The one-line fields, drop-downs and date fields of the form on `route`, as the boxes that draw
// them. Search bars, the cells of a table of rows and fields of several lines are not form fields.
QList<QWidget *> fieldBoxes(QWidget *route)
{
    QList<QWidget *> boxes;
    for (QWidget *w : formWidgets(route)) {
        // A read-only value's box stands in its form row as a field does.
        const bool field = qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) ||
            qobject_cast<QAbstractSpinBox *>(w) || isFieldBox(w) || w->property("readOnlyValue").toBool();
        if (!field)
            continue;
        bool notOfTheForm = false;
        for (const QWidget *p = w; p && p != route && !notOfTheForm; p = p->parentWidget())
            notOfTheForm = qobject_cast<const core::ui::SearchField *>(p) || p->property("tableCell").toBool();
        if (notOfTheForm)
            continue;
        QWidget *box = qobject_cast<QLineEdit *>(w) ? boxOf(w, route) : w;
        if (!boxes.contains(box))
            boxes << box;
    }
    return boxes;
}

// The boxes of a form, its read-only value boxes among them, are all of one height.
QStringList fieldHeights(QWidget *route)
{
    QMap<int, QStringList> byHeight;
    for (QWidget *box : fieldBoxes(route))
        byHeight[box->height()] << nameOf(box);
    if (byHeight.size() < 2)
        return {};
    QStringList heights;
    for (auto it = byHeight.begin(); it != byHeight.end(); ++it)
        heights << QStringLiteral("%1 px: %2").arg(it.key()).arg(it.value().join(QStringLiteral(", ")));
    return {QStringLiteral("the fields are of %1 heights: ").arg(byHeight.size()) + heights.join(QStringLiteral("; "))};
}

QStringList boxesInBoxes(QWidget *route)
{
    QStringList out;
    for (QWidget *w : formWidgets(route)) {
        auto *edit = qobject_cast<QLineEdit *>(w);
        if (!edit && !isFieldBox(w))
            continue;
        // A field that draws a box per character (the code field) is boxes itself, and no kit
        // box may hold it, one of several lines neither.
        const bool cells = w->property("cellBoxes").toBool();
        QWidget *outer = nullptr;
        for (QWidget *p = w->parentWidget(); p && p != route && !outer; p = p->parentWidget())
            if (isFieldBox(p) || (cells && p->property("fieldBox").toBool()))
                outer = p;
        // A framed line edit in a kit box, a kit box in another, or a framed line edit in a tight
        // bordered frame of a screen's own.
        if (outer && (isFieldBox(w) || framed(edit) || cells))
            out << nameOf(w) + QStringLiteral(" draws a field box inside ") + nameOf(outer);
        else if (!outer && edit && (framed(edit) || cells) && boxOf(edit, route) != edit)
            out << nameOf(edit) + QStringLiteral(" draws a field box inside ") + nameOf(boxOf(edit, route));
    }
    return out;
}

// Shows the error of every field that has one (a field's own message, as its check would show
// it), so that every tag of the form is seen with its text.
void showEveryError(QWidget *route)
{
    for (auto *field : route->findChildren<core::ui::ErrorField *>())
        if (field->isVisibleTo(route))
            field->setError(true);
    for (auto *field : route->findChildren<account::FormField *>())
        if (field->isVisibleTo(route))
            field->showError();
}

// The error tags shown on `route` that do not show their whole text, or that take a row of the
// form instead of standing over their field.
QStringList cutTags(QWidget *route)
{
    QStringList out;
    for (QWidget *w : formWidgets(route)) {
        auto *tag = qobject_cast<QLabel *>(w);
        if (!tag || !tag->property("errorTagField").isValid() || tag->text().isEmpty())
            continue;
        const QString name = nameOf(tag) + QStringLiteral(" \"") + tag->text() + u'"';
        if (QLayout *layout = tag->parentWidget() ? tag->parentWidget()->layout() : nullptr;
            layout && layout->indexOf(tag) >= 0)
            out << name + QStringLiteral(" takes a row of the form");
        // Scrolled partly out of sight is not cut; standing out of what holds it is.
        if (!tag->parentWidget()->rect().contains(tag->geometry()))
            out << name + QStringLiteral(" is cut by ") + nameOf(tag->parentWidget());
        const QRect whole(tag->mapTo(route, QPoint(0, 0)), tag->size());
        const QRect room = tag->contentsRect();
        const QFontMetrics metrics(tag->font());
        const QRect need = tag->wordWrap()
            ? metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, tag->text())
            : QRect(QPoint(0, 0), metrics.size(Qt::TextSingleLine, tag->text()));
        if (need.width() > room.width() + 1 || need.height() > room.height() + 1)
            out << name +
                    QStringLiteral(" needs %1x%2 for its text but has %3x%4")
                        .arg(need.width())
                        .arg(need.height())
                        .arg(room.width())
                        .arg(room.height());
        if (auto *field = qobject_cast<QWidget *>(tag->property("errorTagField").value<QObject *>())) {
            // At the field's right end, where its form asked: inside the field's box at its lower
            // edge, clear of the box's border (a tag on the border would draw its edge over the
            // box's line), across the field's upper edge, or hanging from the field's lower edge.
            const QRect over(field->mapTo(route, QPoint(0, 0)), field->size());
            const QString placement = tag->property("errorTagPlacement").toString();
            const bool sideBySide = whole.left() <= over.right() && whole.right() >= over.left();
            bool placed = false;
            if (placement == QLatin1String("topRight"))
                placed = whole.top() < over.top() && whole.bottom() > over.top();
            else if (placement == QLatin1String("below"))
                placed = std::abs(whole.top() - (over.bottom() + 1)) <= 1;
            else
                placed = whole.intersects(over) && whole.bottom() < over.bottom() - 1 &&
                    whole.bottom() >= over.bottom() - 4 && whole.right() < over.right() - 1;
            if (!sideBySide || !placed)
                out << name +
                        QStringLiteral(" does not stand %1 its field")
                            .arg(placement == QLatin1String("topRight")    ? QStringLiteral("over the top right of")
                                     : placement == QLatin1String("below") ? QStringLiteral("under")
                                                                           : QStringLiteral("over the lower right of"));
        }
    }
    return out;
}

// The card sizes the dialogs are given, as shares of the window's width and height (0: the
// content decides). A dialog that stands as a page of its own has its card in the middle of it.
const QMap<QString, QSizeF> &cardShares()
{
    static const QMap<QString, QSizeF> shares{
        {QStringLiteral("AddShortageDialog"), {0.40, 0.40}},
        {QStringLiteral("AddMachineDialog"), {0.35, 0.40}},
        {QStringLiteral("NameDialog AddPartyDialog"), {0.45, 0.50}},
        {QStringLiteral("NameDialog CreateAmountUnitDialog"), {0.35, 0.40}},
        {QStringLiteral("NameDialog AddNewCategoryDialog"), {0.35, 0.40}},
        {QStringLiteral("NameDialog AddNewPaymentModeDialog"), {0.35, 0.40}},
        {QStringLiteral("CSVDownloadDialog"), {0.40, 0.18}},
        {QStringLiteral("ShowInformation"), {0.30, 0}},
        {QStringLiteral("ShowInformation inDoubt"), {0.30, 0}},
        {QStringLiteral("AddUnitsDialog"), {0.80, 0.40}},
        {QStringLiteral("KhataTypeListingDialog"), {0.95, 0.90}},
        {QStringLiteral("UnitsListingDialog"), {0.95, 0.80}},
        {QStringLiteral("TransferUserDialog"), {0.46, 0}},
        {QStringLiteral("TransferUserOtpDialog"), {0.43, 0.33}},
        {QStringLiteral("ItemNameDialog"), {0.40, 0.50}},
        {QStringLiteral("MachineNumberDialog"), {0.40, 0.50}},
        {QStringLiteral("HomeFilterDialog"), {0.50, 0}},
        {QStringLiteral("FilterDialog"), {0.50, 0.58}},
        {QStringLiteral("FilterDialog range"), {0.50, 0.58}},
        {QStringLiteral("AddItemDialog yarn"), {0.40, 0}},
        {QStringLiteral("AddIssueTypeDialog"), {0.40, 0.40}},
        {QStringLiteral("AddJobWorkTypeDialog"), {0.40, 0.40}},
        // A square half the window's height.
        {QStringLiteral("ChooseRoleDialog"), {0.5 * gallery::kHeight / gallery::kWidth, 0.5}},
    };
    return shares;
}

QStringList offShare(core::Navigator *nav, QWidget *route, const QString &shot)
{
    if (!cardShares().contains(shot))
        return {};
    const QSizeF share = cardShares().value(shot);
    QWidget *card = route;
    if (!nav->isPopup(route)) {
        const QList<QWidget *> inside = route->findChildren<QWidget *>();
        const auto it = std::find_if(inside.begin(), inside.end(),
                                     [](QWidget *w) { return core::PopupFrame::windowShare(w).isValid(); });
        if (it == inside.end())
            return {QStringLiteral("no card on the page takes a share of the window")};
        card = *it;
    }
    const double w = double(card->width()) / nav->width();
    const double h = double(card->height()) / nav->height();
    const auto off = [](double is, double given) { return given > 0 && std::abs(is - given) > 0.05 * given; };
    if (off(w, share.width()) || off(h, share.height()))
        return {QStringLiteral("the card is %1 x %2 of the window, not %3 x %4")
                    .arg(w, 0, 'f', 2)
                    .arg(h, 0, 'f', 2)
                    .arg(share.width(), 0, 'f', 2)
                    .arg(share.height(), 0, 'f', 2)};
    return {};
}

// Shows every part of a dialog that waits hidden (a field's message, a row that a choice brings)
// and lets the dialog place itself again: its content keeps at least its size hint.
QStringList squeezedAfterGrowth(QWidget *route)
{
    for (QWidget *w : route->findChildren<QWidget *>()) {
        if (!w->isWindow() && w->isHidden() && !internal(w, route) && w->parentWidget() &&
            w->parentWidget()->layout() && w->parentWidget()->layout()->indexOf(w) >= 0)
            w->show();
    }
    QApplication::processEvents();
    QApplication::processEvents();
    const QSize hint = route->sizeHint().boundedTo(route->parentWidget()->size()).boundedTo(route->maximumSize());
    if (route->width() < hint.width() || route->height() < hint.height())
        return {QStringLiteral("the content is %1x%2 after it grew, below its size hint %3x%4")
                    .arg(route->width())
                    .arg(route->height())
                    .arg(hint.width())
                    .arg(hint.height())};
    return {};
}

// The layout that holds `w` directly: its parent's layout or one nested in it.
QLayout *holdingLayout(QWidget *w)
{
    QWidget *parent = w->parentWidget();
    if (!parent || !parent->layout())
        return nullptr;
    QList<QLayout *> todo{parent->layout()};
    while (!todo.isEmpty()) {
        QLayout *l = todo.takeFirst();
        for (int i = 0; i < l->count(); ++i) {
            QLayoutItem *item = l->itemAt(i);
            if (item->widget() == w)
                return l;
            if (item->layout())
                todo << item->layout();
        }
    }
    return nullptr;
}

bool horizontal(const QLayout *l)
{
    const auto *box = qobject_cast<const QBoxLayout *>(l);
    return box && (box->direction() == QBoxLayout::LeftToRight || box->direction() == QBoxLayout::RightToLeft);
}

// The buttons of the kit that carry a label and stand side by side: the kinds of a form's or a
// dialog's actions. A strip of tabs, chips or choice tiles has its own look.
bool actionButton(const QWidget *w)
{
    static const QStringList kinds{QStringLiteral("bar"), QStringLiteral("outlined"), QStringLiteral("grey"),
                                   QStringLiteral("text"), QStringLiteral("pill")};
    const auto *button = qobject_cast<const QAbstractButton *>(w);
    return button && !button->text().isEmpty() && kinds.contains(w->property("buttonKind").toString());
}

// Buttons in one row of a layout share their height and the weight of their labels.
QStringList unevenButtonRows(QWidget *route)
{
    QStringList out;
    for (QBoxLayout *row : route->findChildren<QBoxLayout *>()) {
        if (!horizontal(row))
            continue;
        QList<QWidget *> buttons;
        for (int i = 0; i < row->count(); ++i)
            if (QWidget *w = row->itemAt(i)->widget();
                w && w->isVisibleTo(route) && actionButton(w) && !internal(w, route, true))
                buttons << w;
        if (buttons.size() < 2)
            continue;
        QStringList heights, weights;
        for (QWidget *b : std::as_const(buttons)) {
            heights << QStringLiteral("%1 %2 px").arg(nameOf(b)).arg(b->height());
            weights << QStringLiteral("%1 %2").arg(
                nameOf(b), b->font().bold() ? QStringLiteral("bold") : QStringLiteral("regular"));
        }
        const auto [least, most] = std::minmax_element(
            buttons.begin(), buttons.end(), [](QWidget *a, QWidget *b) { return a->height() < b->height(); });
        if ((*most)->height() - (*least)->height() > 2)
            out << QStringLiteral("the buttons of one row differ in height: ") + heights.join(QStringLiteral(", "));
        if (std::any_of(buttons.begin(), buttons.end(),
                        [&](QWidget *b) { return b->font().bold() != buttons.first()->font().bold(); }))
            out << QStringLiteral("the buttons of one row differ in weight: ") + weights.join(QStringLiteral(", "));
    }
    return out;
}

// A row of a form: a horizontal layout, or one row of a grid.
struct FormRow
{
    QLayout *layout = nullptr;
    int row = -1; // the grid's row, -1 for a horizontal layout
    bool operator<(const FormRow &o) const { return std::tie(layout, row) < std::tie(o.layout, o.row); }
};

// The row of a form that `box` stands in, and the place in it (the item or the grid's column):
// the nearest horizontal layout or grid above it, a few levels up at most (a field under its
// label stands in a column, the column in the row).
std::pair<FormRow, int> formRow(QWidget *box, QWidget *route)
{
    QWidget *w = box;
    for (int level = 0; level < 3 && w && w != route; ++level, w = w->parentWidget()) {
        QLayoutItem *child = nullptr;
        QLayout *l = holdingLayout(w);
        if (!l)
            continue;
        const int direct = l->indexOf(w);
        child = direct >= 0 ? l->itemAt(direct) : nullptr;
        while (l && child) {
            if (auto *grid = qobject_cast<QGridLayout *>(l)) {
                int row = 0, column = 0, rows = 0, columns = 0;
                grid->getItemPosition(grid->indexOf(child), &row, &column, &rows, &columns);
                return {{grid, row}, column};
            }
            if (horizontal(l))
                return {{l, -1}, l->indexOf(child)};
            child = l;
            l = qobject_cast<QLayout *>(l->parent());
        }
    }
    return {};
}

// The boxes a user types or picks in, table cells included, without the search fields.
QList<QWidget *> rowBoxes(QWidget *route)
{
    QList<QWidget *> boxes;
    for (QWidget *w : formWidgets(route)) {
        const bool box = qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) || isFieldBox(w);
        if (!box)
            continue;
        bool search = false;
        for (const QWidget *p = w; p && p != route && !search; p = p->parentWidget())
            search = qobject_cast<const core::ui::SearchField *>(p);
        QWidget *drawn = qobject_cast<QLineEdit *>(w) && !w->property("tableCell").toBool() ? boxOf(w, route) : w;
        if (!search && !boxes.contains(drawn))
            boxes << drawn;
    }
    return boxes;
}

// The boxes of one row of a form (side by side, in different places of the row) share their
// height and their top, within 2 px.
QStringList unevenFormRows(QWidget *route)
{
    QMap<FormRow, QList<std::pair<int, QWidget *>>> rows;
    for (QWidget *box : rowBoxes(route)) {
        const auto [row, place] = formRow(box, route);
        if (row.layout)
            rows[row].append({place, box});
    }
    QStringList out;
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        const auto &boxes = it.value();
        QSet<int> places;
        for (const auto &[place, box] : boxes)
            places.insert(place);
        if (places.size() < 2)
            continue;
        const QWidget *first = boxes.first().second;
        const int top = first->mapTo(route, QPoint(0, 0)).y();
        for (const auto &[place, box] : boxes) {
            const int at = box->mapTo(route, QPoint(0, 0)).y();
            if (std::abs(box->height() - first->height()) > 2 || std::abs(at - top) > 2)
                out << QStringLiteral("%1 (%2 px at %3) and %4 (%5 px at %6) stand in one row")
                           .arg(nameOf(first))
                           .arg(first->height())
                           .arg(top)
                           .arg(nameOf(box))
                           .arg(box->height())
                           .arg(at);
        }
    }
    return out;
}

// The title of a bar of the kit has the size the theme gives its kind.
QStringList offTitles(QWidget *route)
{
    static const QMap<QString, core::ui::BarKind> kinds{{QStringLiteral("band"), core::ui::BarKind::Band},
                                                        {QStringLiteral("family"), core::ui::BarKind::Family},
                                                        {QStringLiteral("pushed"), core::ui::BarKind::Pushed},
                                                        {QStringLiteral("curved"), core::ui::BarKind::Curved}};
    QStringList out;
    QList<QWidget *> bars = route->findChildren<QWidget *>();
    bars.prepend(route);
    for (QWidget *bar : std::as_const(bars)) {
        const QString kind = bar->property("barKind").toString();
        if (kind.isEmpty() || !bar->isVisibleTo(route->window()))
            continue;
        for (QLabel *title : bar->findChildren<QLabel *>(QStringLiteral("title"))) {
            if (!title->isVisibleTo(bar) || title->text().isEmpty())
                continue;
            const int is = QFontInfo(title->font()).pixelSize();
            const int wanted = core::ui::titleSize(kinds.value(kind));
            if (is != wanted || !title->font().bold())
                out << QStringLiteral("the title \"%1\" of a %2 bar is %3 px%4, not %5 px bold")
                           .arg(title->text(), kind)
                           .arg(is)
                           .arg(title->font().bold() ? QString() : QStringLiteral(" regular"))
                           .arg(wanted);
        }
    }
    return out;
}

// A widget a user sees something of: shown, and not a bare placeholder that holds nothing.
bool showsSomething(const QWidget *w, const QWidget *route)
{
    if (!w->isVisibleTo(route))
        return false;
    if (w->metaObject() != &QWidget::staticMetaObject)
        return true;
    const QList<QWidget *> inside = w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    return std::any_of(inside.begin(), inside.end(), [&](const QWidget *c) { return showsSomething(c, route); });
}

// A row of a layout whose widgets are all hidden (by rights or by state) takes no room: no slot
// kept for a hidden widget, no placeholder beside it. Controls that draw themselves around their
// parts (a button, a field) are not rows.
QStringList emptyRows(QWidget *route)
{
    QStringList out;
    for (QLayout *layout : route->findChildren<QLayout *>()) {
        QWidget *owner = layout->parentWidget();
        if (!owner || !owner->isVisibleTo(route->window()) || internal(owner, route, true) ||
            qobject_cast<QAbstractButton *>(owner) || qobject_cast<QLineEdit *>(owner) || isFieldBox(owner) ||
            owner->property("paintsItself").toBool())
            continue;
        int widgets = 0;
        bool anyShown = false;
        QList<QLayout *> todo{layout};
        while (!todo.isEmpty()) {
            QLayout *l = todo.takeFirst();
            for (int i = 0; i < l->count(); ++i) {
                QLayoutItem *item = l->itemAt(i);
                if (QWidget *child = item->widget()) {
                    ++widgets;
                    anyShown = anyShown || showsSomething(child, route);
                } else if (item->layout()) {
                    todo << item->layout();
                }
            }
        }
        const QRect room = layout->geometry();
        if (widgets > 0 && !anyShown && !layout->isEmpty() && room.height() > 2 && room.width() > 2)
            out << QStringLiteral("a row of %1 shows none of its %2 widgets but takes %3x%4")
                       .arg(nameOf(owner))
                       .arg(widgets)
                       .arg(room.width())
                       .arg(room.height());
    }
    return out;
}

// Whether two colours are near alike, channel by channel.
bool near(const QColor &a, const QColor &b, int within)
{
    return std::abs(a.red() - b.red()) <= within && std::abs(a.green() - b.green()) <= within &&
        std::abs(a.blue() - b.blue()) <= within;
}

using testsupport::DrawnText;
using testsupport::drawnPicture;
using testsupport::drawnText;

// Where a button's text stands: inside its frame, and beside the icon it draws at either end.
QRect buttonTextRoom(const QAbstractButton *button)
{
    QRect room = button->rect().adjusted(3, 3, -3, -3);
    if (!button->icon().isNull()) {
        const int icon = button->iconSize().width() + 12;
        room.adjust(icon, 0, -icon, 0);
    }
    return room;
}

// The room a line edit draws `text` in: between the frame's edges, where its alignment puts the
// text, as wide as the text and the padding beside it (clear of what stands inside the box at its
// other end, an arrow or an icon).
QRect lineTextRoom(const QLineEdit *edit, const QString &text)
{
    const QRect inner = edit->rect().adjusted(3, 3, -3, -3);
    const int width = edit->fontMetrics().horizontalAdvance(text) + 24;
    const Qt::Alignment align = QStyle::visualAlignment(edit->layoutDirection(), edit->alignment());
    int left = edit->contentsRect().left() + edit->textMargins().left();
    if (align & Qt::AlignHCenter)
        left = edit->contentsRect().center().x() - width / 2;
    else if (align & Qt::AlignRight)
        left = edit->contentsRect().right() - edit->textMargins().right() - width;
    return QRect(left, 3, width, edit->height() - 6).intersected(inner);
}

// The text cursor of `edit`, with the edges of its stroke, which a drawn text leaves out.
QRect cursorOf(const QLineEdit *edit)
{
    return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().adjusted(-2, -2, 2, 2);
}

// A value a user typed or may type in, as the route draws it: the text of a field that can be
// typed in.
struct Value
{
    QLineEdit *edit;
    DrawnText drawn;
};

// The filled line edits the route shows whole that a user can type in (not read-only, not out of
// use), search fields among them, with the colours their pictures show where their texts stand.
QList<Value> shownValues(QWidget *route)
{
    QList<Value> out;
    for (QWidget *w : shownWidgets(route, true)) {
        auto *edit = qobject_cast<QLineEdit *>(w);
        if (!edit || edit->text().isEmpty() || edit->isReadOnly() || !edit->isEnabledTo(route->window()) ||
            edit->echoMode() != QLineEdit::Normal || edit->property("paintsItself").toBool())
            continue;
        const QRect shown = unclipped(edit, route);
        if (shown.width() < edit->width() || shown.height() < edit->height())
            continue; // partly out of sight
        out << Value{edit, drawnText(drawnPicture(edit), lineTextRoom(edit, edit->displayText()), cursorOf(edit))};
    }
    return out;
}

// A control that can be used is never drawn in the colour of one that cannot: the text its
// picture shows is not in the disabled grey.
QStringList enabledInGrey(QWidget *route)
{
    QStringList out;
    const QColor disabled = core::ui::colour(core::ui::Colour::Disabled);
    for (QWidget *w : shownWidgets(route, true)) {
        auto *button = qobject_cast<QAbstractButton *>(w);
        // A field's box shows its hint as its text until a value is chosen.
        if (!button || button->text().isEmpty() || !button->isEnabledTo(route->window()) || isFieldBox(button) ||
            button->property("placeholder").toBool())
            continue;
        const QRect shown = unclipped(button, route);
        if (shown.width() < button->width() || shown.height() < button->height())
            continue; // partly out of sight
        const DrawnText drawn = drawnText(drawnPicture(button), buttonTextRoom(button));
        if (drawn.found && near(drawn.text, disabled, 24))
            out << QStringLiteral("%1 \"%2\" can be used but is drawn in %3, the grey of a control that cannot")
                       .arg(nameOf(button), button->text(), drawn.text.name());
    }
    for (const Value &v : shownValues(route)) {
        if (v.drawn.found && near(v.drawn.text, disabled, 24))
            out << QStringLiteral("%1 \"%2\" can be typed in but is drawn in %3, the grey of a field that cannot")
                       .arg(nameOf(v.edit), v.edit->text(), v.drawn.text.name());
    }
    return out;
}

// The colour most of `image` shows.
QColor mostDrawn(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    QRgb most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(most))
            most = it.key();
    return QColor::fromRgb(most);
}

// The calendars the route shows that are not drawn in the theme: the navigation bar on another
// ground than the surface, a day's cell on a ground that is neither the surface, the shade of a
// chosen range nor the chosen day's fill (the platform's blue bar, its grey weeks outside the range).
QStringList unthemedCalendars(QWidget *route)
{
    using core::ui::Colour;
    QStringList out;
    const QColor surface = core::ui::colour(Colour::Surface);
    for (auto *calendar : route->findChildren<QCalendarWidget *>()) {
        if (!calendar->isVisibleTo(route))
            continue;
        if (auto *bar = calendar->findChild<QWidget *>(QStringLiteral("qt_calendar_navigationbar"))) {
            const QColor ground = mostDrawn(drawnPicture(bar));
            if (!near(ground, surface, 8))
                out << QStringLiteral("%1's month bar is drawn on %2, not on the theme's surface")
                           .arg(nameOf(calendar), ground.name());
        }
        auto *days = calendar->findChild<QTableView *>(QStringLiteral("qt_calendar_calendarview"));
        if (!days)
            continue;
        const QImage picture = drawnPicture(days->viewport());
        const QList<QColor> grounds{surface, core::ui::colour(Colour::Chosen), core::ui::colour(Colour::Action)};
        for (int row = 1; row < days->model()->rowCount(); ++row)
            for (int column = 0; column < days->model()->columnCount(); ++column) {
                const QRect cell = days->visualRect(days->model()->index(row, column));
                const QColor ground = picture.pixelColor(cell.topLeft() + QPoint(2, 2));
                if (std::none_of(grounds.begin(), grounds.end(), [&](const QColor &c) { return near(ground, c, 8); })) {
                    out << QStringLiteral("%1 draws the day \"%2\" on %3, no ground of the theme")
                               .arg(nameOf(calendar), days->model()->index(row, column).data().toString(),
                                    ground.name());
                    row = days->model()->rowCount(); // one day tells
                    break;
                }
            }
    }
    return out;
}

// A text that stands for a value not given yet, as the route draws it.
struct Hint
{
    QWidget *widget;
    QString text;
    DrawnText drawn;
};

// The hints the route shows: an empty field's, a chooser's with nothing chosen, and a box's or a
// cell's that the kit marks as showing its placeholder; each with the colours its picture shows
// where its text stands.
QList<Hint> shownHints(QWidget *route)
{
    QList<Hint> out;
    for (QWidget *w : shownWidgets(route, true)) {
        const QRect shown = unclipped(w, route);
        if (shown.width() < w->width() || shown.height() < w->height() || !w->isEnabled())
            continue; // partly out of sight, or not to be used
        if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            if (!edit->text().isEmpty() || edit->placeholderText().isEmpty())
                continue;
            // The hint stands where a text would; the text cursor at its start is left out.
            const QRect room = lineTextRoom(edit, edit->placeholderText());
            out << Hint{edit, edit->placeholderText(), drawnText(drawnPicture(edit), room, cursorOf(edit))};
            continue;
        }
        auto *label = qobject_cast<QLabel *>(w);
        auto *button = qobject_cast<QPushButton *>(w);
        if ((!label && !button) || (label ? label->text() : button->text()).isEmpty())
            continue;
        // A chooser's name, shown on a line in its box beside the field.
        const core::ui::ChoiceField *chooser = nullptr;
        for (const QWidget *p = w->parentWidget(); p && !chooser && p != route; p = p->parentWidget())
            chooser = qobject_cast<const core::ui::ChoiceField *>(p);
        const bool chooserLine = label && chooser && label->parentWidget() == chooser->field()->edit()->parentWidget();
        // A box that names what it holds with its field's caption, as the forms' read-only boxes
        // do while they hold nothing (a box that holds a choice of its own, a radio's, is none).
        bool captionShown = false;
        const QWidget *box = w->parentWidget();
        if (label && box && isFieldBox(box) && box->parentWidget() &&
            box->findChildren<QAbstractButton *>().isEmpty()) {
            for (const QLabel *caption : box->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
                captionShown = captionShown || (caption != label && caption->text() == label->text());
        }
        const bool hint = w->property("placeholder").toBool() ||
            w->property("textKind").toString() == QLatin1String("placeholder") ||
            (chooserLine && chooser->chosenName().isEmpty()) || captionShown;
        if (!hint)
            continue;
        const QRect room = label ? label->contentsRect() : buttonTextRoom(button);
        out << Hint{w, label ? label->text() : button->text(), drawnText(drawnPicture(w), room)};
    }
    return out;
}

// The hint of an empty field or box stands out from its ground at least 3:1, and it is greyed: it
// is not drawn as a value is. Both as the picture shows them.
QStringList faintHints(const QList<Hint> &hints)
{
    QStringList out;
    for (const Hint &h : hints) {
        if (h.drawn.found && h.drawn.contrast() < 3.0)
            out << QStringLiteral("the hint \"%1\" of %2 is drawn in %3 on %4, a contrast of %5:1")
                       .arg(h.text, nameOf(h.widget), h.drawn.text.name(), h.drawn.ground.name())
                       .arg(h.drawn.contrast(), 0, 'f', 2);
    }
    return out;
}

QStringList hintsAsValues(const QList<Hint> &hints)
{
    QStringList out;
    const QColor ink = core::ui::colour(core::ui::Colour::Ink);
    const QColor onDark = core::ui::colour(core::ui::Colour::OnDark);
    for (const Hint &h : hints) {
        if (h.drawn.found && !testsupport::drawnGreyed(h.drawn, ink, onDark))
            out << QStringLiteral("the hint \"%1\" of %2 is drawn in %3 on %4, as a value, not greyed")
                       .arg(h.text, nameOf(h.widget), h.drawn.text.name(), h.drawn.ground.name());
    }
    return out;
}

// The hint of an empty field is drawn visibly lighter than the value of the filled field nearest
// to it on the same ground: it stands out from the ground by no more than three quarters of what
// that value does, as the picture shows both.
QStringList hintsNotLighter(QWidget *route, const QList<Hint> &hints)
{
    const QList<Value> values = shownValues(route);
    QStringList out;
    for (const Hint &h : hints) {
        if (!h.drawn.found)
            continue;
        const QPoint at = h.widget->mapTo(route, h.widget->rect().center());
        const Value *nearest = nullptr;
        int nearestDistance = 0;
        for (const Value &v : values) {
            if (!v.drawn.found || !near(v.drawn.ground, h.drawn.ground, 8) || v.edit == h.widget)
                continue;
            const int distance = (v.edit->mapTo(route, v.edit->rect().center()) - at).manhattanLength();
            if (!nearest || distance < nearestDistance) {
                nearest = &v;
                nearestDistance = distance;
            }
        }
        if (nearest && h.drawn.contrast() > 0.75 * nearest->drawn.contrast())
            out << QStringLiteral("the hint \"%1\" of %2 (%3 on %4, %5:1) is not lighter than the value \"%6\" of %7 "
                                  "(%8, %9:1)")
                       .arg(h.text, nameOf(h.widget), h.drawn.text.name(), h.drawn.ground.name())
                       .arg(h.drawn.contrast(), 0, 'f', 2)
                       .arg(nearest->edit->text(), nameOf(nearest->edit), nearest->drawn.text.name())
                       .arg(nearest->drawn.contrast(), 0, 'f', 2);
    }
    return out;
}

// An empty field's hint is drawn in the theme's hint colour, not in the platform's placeholder grey
// nor a faded text colour: the most contrasting pixels of its letters, within a small blend of the
// edges that thin strokes keep. A search field in a bar draws the bar's search box and its pale
// hint.
QStringList hintsOffColour(const QList<Hint> &hints)
{
    QStringList out;
    for (const Hint &h : hints) {
        auto *edit = qobject_cast<QLineEdit *>(h.widget);
        if (!edit || !h.drawn.found)
            continue;
        // A search field standing in a bar draws its box and hint in the bar's search look.
        bool search = false;
        bool inBar = false;
        for (const QWidget *p = edit->parentWidget(); p && !inBar; p = p->parentWidget()) {
            search = search || qobject_cast<const core::ui::SearchField *>(p);
            inBar = search && p->property("barKind").isValid();
        }
        const QColor hint = core::ui::colour(inBar ? core::ui::Colour::HintOnDark : core::ui::Colour::Hint);
        if (!near(h.drawn.text, hint, 12))
            out << QStringLiteral("the hint \"%1\" of %2 is drawn in %3, not the theme's hint colour %4")
                       .arg(h.text, nameOf(h.widget), h.drawn.text.name(), hint.name());
        const QColor box = core::ui::colour(core::ui::Colour::SearchOnDark);
        if (inBar && !near(h.drawn.ground, box, 2))
            out << QStringLiteral("%1 stands in a bar on %2, not the bar's search box %3")
                       .arg(nameOf(h.widget), h.drawn.ground.name(), box.name());
    }
    return out;
}

// Of a choice between buttons standing side by side (checkable, one of them checked), each one not
// chosen draws its text greyed: a grey, not a colour, and lighter than a value would be on its
// ground, as the picture shows it.
QStringList unchosenNotGreyed(QWidget *route)
{
    QStringList out;
    const QColor ink = core::ui::colour(core::ui::Colour::Ink);
    const QColor onDark = core::ui::colour(core::ui::Colour::OnDark);
    for (QWidget *w : shownWidgets(route, true)) {
        auto *button = qobject_cast<QPushButton *>(w);
        if (!button || !button->isCheckable() || !button->autoExclusive() || button->isChecked() ||
            button->text().isEmpty() || unclipped(button, route).size() != button->size())
            continue;
        bool inChoice = false;
        for (const QPushButton *other : button->parentWidget()->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly))
            inChoice = inChoice || (other != button && other->autoExclusive() && other->isChecked());
        if (!inChoice)
            continue;
        const DrawnText drawn = drawnText(drawnPicture(button), buttonTextRoom(button));
        if (!drawn.found)
            continue;
        const QColor c = drawn.text;
        const int spread = std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()});
        if (spread > 24 || !testsupport::drawnGreyed(drawn, ink, onDark))
            out << QStringLiteral("%1 \"%2\", not chosen, draws its text in %3 on %4, not greyed")
                       .arg(nameOf(button), button->text(), c.name(), drawn.ground.name());
    }
    return out;
}

// What a label, button or header section draws as its text: its words, in the font it is drawn in
// once the theme has dressed it, and the room it draws them in.
struct TextRoom
{
    QWidget *widget;
    QString text;
    QFont font;
    QRect room;         // in the widget's coordinates
    bool large = false; // large type, which reads at less contrast
};

// Large type as WCAG counts it: 24 px (18 pt) and up, or 18.66 px (14 pt) and up in bold, read from
// the font the text is drawn in.
bool largeType(const QFont &font)
{
    const double pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    return pixels >= 24 || (pixels >= 18.66 && font.weight() >= QFont::Bold);
}

// The plain one-line texts the route shows, each in the room it is drawn in: a label that neither
// wraps nor elides, a button's text beside its icon, a table header's section. The fonts are read
// after polish: what a style sheet of the theme sets counts.
QList<TextRoom> shownTexts(QWidget *route)
{
    QList<TextRoom> out;
    for (QWidget *w : shownWidgets(route, true)) {
        if (w->width() <= 0 || w->height() <= 0)
            continue;
        w->ensurePolished();
        if (auto *label = qobject_cast<QLabel *>(w)) {
            const QString text = label->text();
            // An elided label cuts its text on purpose, a scrolling one moves it through its room.
            if (text.isEmpty() || label->wordWrap() || dynamic_cast<core::ui::ElidedLabel *>(label) ||
                qobject_cast<core::ui::ScrollingText *>(label) || label->textFormat() == Qt::RichText ||
                (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)) || text.contains(u'\n'))
                continue;
            const int margin = label->margin();
            QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
            if (label->indent() > 0)
                room.adjust(label->indent(), 0, 0, 0);
            out << TextRoom{label, text, label->font(), room, largeType(label->font())};
            continue;
        }
        if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            const QString text = QString(button->text()).remove(QLatin1Char('&'));
            // A switch names itself with its text but draws only its track.
            if (text.isEmpty() || text.contains(u'\n') || qobject_cast<core::ui::Switch *>(button))
                continue;
            QRect room = button->rect();
            if (!button->icon().isNull())
                room.adjust(button->iconSize().width() + 4, 0, 0, 0);
            out << TextRoom{button, text, button->font(), room, largeType(button->font())};
            continue;
        }
        if (auto *header = qobject_cast<QHeaderView *>(w)) {
            if (header->orientation() != Qt::Horizontal || !header->model())
                continue;
            for (int i = 0; i < header->count(); ++i) {
                if (header->isSectionHidden(i))
                    continue;
                const QString text = header->model()->headerData(i, Qt::Horizontal).toString();
                if (text.isEmpty() || text.contains(u'\n'))
                    continue;
                const QRect room(header->sectionViewportPosition(i), 0, header->sectionSize(i), header->height());
                out << TextRoom{header, text, header->font(), room, largeType(header->font())};
            }
        }
    }
    return out;
}

// No text is wider than the room it is drawn in, in the font it is drawn in: a label, a button or
// a header section narrower than its words cuts them.
QStringList cutTexts(const QList<TextRoom> &texts)
{
    QStringList out;
    for (const TextRoom &t : texts) {
        const int needs = QFontMetrics(t.font).horizontalAdvance(t.text);
        if (needs > t.room.width())
            out << QStringLiteral("%1 draws \"%2\" (%3 px in %4 %5 px) in %6 px")
                       .arg(nameOf(t.widget), t.text)
                       .arg(needs)
                       .arg(t.font.family())
                       .arg(QFontInfo(t.font).pixelSize())
                       .arg(t.room.width());
    }
    return out;
}

// Every text stands out from the ground it is drawn on, as the picture shows it, by the WCAG rule:
// 4.5:1, large type 3:1; a hint, a greyed control's text and a placeholder have their own rules.
// What an open side panel lies over (its barrier dims the screen on purpose) is not read there.
QStringList lowContrast(QWidget *route, const QList<TextRoom> &texts)
{
    QList<core::ui::SideDrawer *> panels;
    for (core::ui::SideDrawer *panel : route->findChildren<core::ui::SideDrawer *>())
        if (panel->isVisibleTo(route) && panel->isOpen())
            panels << panel;
    QStringList out;
    for (const TextRoom &t : texts) {
        QWidget *w = t.widget;
        if (!w->isEnabled() || w->property("placeholder").toBool() ||
            w->property("textKind").toString() == QLatin1String("placeholder"))
            continue;
        const QRect shown = unclipped(w, route);
        if (shown.width() < w->width() || shown.height() < w->height())
            continue; // partly out of sight
        if (std::any_of(panels.begin(), panels.end(), [&](core::ui::SideDrawer *panel) {
                return !panel->isAncestorOf(w) && unclipped(panel, route).intersects(shown);
            }))
            continue; // under an open side panel
        const DrawnText drawn = drawnText(drawnPicture(w), t.room);
        const double least = t.large ? 3.0 : 4.5;
        if (drawn.found && drawn.contrast() < least)
            out << QStringLiteral("%1 draws \"%2\" in %3 on %4, a contrast of %5:1 (%6:1 wanted)")
                       .arg(nameOf(w), t.text, drawn.text.name(), drawn.ground.name())
                       .arg(drawn.contrast(), 0, 'f', 2)
                       .arg(least, 0, 'f', 1);
    }
    return out;
}

// The lowest edge, in `card`'s coordinates, of what a user sees on it: the shown widgets that hold
// nothing shown of their own (a label, a button, a field, a list), without the loader that lies
// over the card while a request runs and without bare placeholders. -1 when it shows nothing.
int lastControlBottom(QWidget *card)
{
    int bottom = -1;
    for (QWidget *w : shownWidgets(card)) {
        if (w->width() <= 0 || w->height() <= 0 || w->metaObject() == &QWidget::staticMetaObject)
            continue;
        bool overlay = false;
        for (const QWidget *p = w; p && p != card && !overlay; p = p->parentWidget())
            overlay = qobject_cast<const core::ui::LoaderOverlay *>(p);
        if (overlay)
            continue;
        const QList<QWidget *> inside = w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        const bool holds = std::any_of(inside.begin(), inside.end(), [&](const QWidget *c) {
            return !c->isWindow() && c->isVisibleTo(card) && !internal(c, card);
        });
        if (!holds)
            bottom = std::max(bottom, w->mapTo(card, QPoint(0, w->height())).y());
    }
    return bottom;
}

// A card whose height is a share of the window (a dialog, or a card centred on a page of its own)
// is taller than what it holds may need: it spreads its content down, leaving no more than a third
// of itself empty under its last control.
QStringList emptyCardFoot(QWidget *route)
{
    QStringList out;
    QList<QWidget *> cards = route->findChildren<QWidget *>();
    cards.prepend(route);
    for (QWidget *card : std::as_const(cards)) {
        if (!(core::PopupFrame::windowShare(card).height() > 0) || !card->isVisibleTo(route->window()) ||
            card->height() <= 0)
            continue;
        const int bottom = lastControlBottom(card);
        const int empty = card->height() - std::max(bottom, 0);
        if (3 * empty > card->height())
            out << QStringLiteral("%1 (%2x%3, a share of the window) is %4 % empty under its last control")
                       .arg(nameOf(card))
                       .arg(card->width())
                       .arg(card->height())
                       .arg(100 * empty / card->height());
    }
    return out;
}

// The run of pixels of `picture` from `from` on, a step of `step` at a time, that keep near
// `colour`.
int runOf(const QImage &picture, QPoint from, QPoint step, const QColor &colour)
{
    int run = 0;
    for (QPoint p = from; picture.rect().contains(p) && near(picture.pixelColor(p), colour, 6); p += step)
        ++run;
    return run;
}

// The room the window draws beside a search field's box on its side `out` points to: the run of
// the ground the field stands on (the ground its rounded corner leaves showing) across the
// middle of that side, from the box's edge inside the field out to what stands beyond it (the
// window's edge, a bar, a pane's border).
int roomBeside(const QImage &picture, const QRect &at, QPoint out)
{
    const QColor ground = picture.pixelColor(at.topLeft());
    const QPoint edge = out.x() < 0 ? QPoint(at.left(), at.center().y())
        : out.x() > 0               ? QPoint(at.right(), at.center().y())
                                    : QPoint(at.center().x(), at.top());
    if (!near(picture.pixelColor(edge), ground, 6))
        return runOf(picture, edge + out, out, ground);
    return runOf(picture, edge, -out, ground) + runOf(picture, edge + out, out, ground);
}

// Every search field standing on a page (not in a bar, which places its box, nor in a dialog's
// card) keeps the kit's room, as the window draws it: to its left and right, up to the window's
// edges or a pane's border, and above it, up to the bar, metric::kSearchMargin of its ground,
// within a pixel for the rounded edge's blend.
QStringList offSearchFields(core::Navigator *nav, QWidget *route)
{
    if (nav->isPopup(route))
        return {};
    QWidget *window = route->window();
    QImage picture;
    QStringList out;
    for (core::ui::SearchField *field : route->findChildren<core::ui::SearchField *>()) {
        if (!field->isVisibleTo(window) || field->width() <= 0)
            continue;
        bool inBar = false;
        for (const QWidget *p = field->parentWidget(); p && !inBar; p = p->parentWidget())
            inBar = p->property("barKind").isValid();
        const QRect shown = unclipped(field, route);
        if (inBar || shown.size() != field->size())
            continue;
        if (picture.isNull())
            picture = window->grab().toImage();
        const QRect at(field->mapTo(window, QPoint(0, 0)), field->size());
        const int left = roomBeside(picture, at, QPoint(-1, 0));
        const int right = roomBeside(picture, at, QPoint(1, 0));
        const int above = roomBeside(picture, at, QPoint(0, -1));
        const int room = core::ui::metric::kSearchMargin;
        const auto off = [room](int is) { return std::abs(is - room) > 1; };
        if (off(left) || off(right) || off(above))
            out << QStringLiteral("%1 stands %2 px from what is at its left, %3 px from what is at its right and %4 "
                                  "px under what is above it, not %5 px")
                       .arg(nameOf(field))
                       .arg(left)
                       .arg(right)
                       .arg(above)
                       .arg(room);
    }
    return out;
}

// No shot stands on the platform's window grey (Qt's own #efefef) where the theme gives its page
// ground: a screen whose ground shows it (a page, a form, a list's viewport) was not dressed.
QStringList platformGround(QWidget *route)
{
    const QColor platform = QApplication::style()->standardPalette().color(QPalette::Active, QPalette::Window);
    const QImage picture = route->window()->grab().toImage();
    qint64 count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += (picture.pixel(x, y) | 0xff000000u) == (platform.rgb() | 0xff000000u);
    // A ground is more than a line or a frame: a hundredth of the window.
    const qint64 most = qint64(picture.width()) * picture.height() / 100;
    if (count <= most)
        return {};
    return {QStringLiteral("%1 of the window's pixels are the platform's window grey %2, not a ground of the theme")
                .arg(count)
                .arg(platform.name())};
}

// A box whose Part draws it without an arrow, by shot and box name, with the reason.
struct Arrowless
{
    const char *shot; // a shot name, or "*" for every shot
    const char *box;  // the box's object name
    const char *reason;
};
const QList<Arrowless> kArrowless = {};

// Whether `w` shows something drawn (not one colour all over) where the window draws it.
bool drawsSomething(QWidget *w)
{
    const QImage picture = drawnPicture(w);
    const QRgb first = picture.pixel(0, 0);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != first)
                return true;
    return false;
}

// Whether one of `candidates` shows the box's arrow or clear icon: a visible tool button or an
// "...Arrow" of the box's, in the right half of `box`, drawing something.
bool showsEndMark(const QList<QWidget *> &candidates, const QWidget *box)
{
    return std::any_of(candidates.begin(), candidates.end(), [box](QWidget *inside) {
        return inside->isVisibleTo(box) &&
            inside->mapTo(box->window(), QPoint(0, 0)).x() >
            box->mapTo(box->window(), QPoint(box->width() / 2, 0)).x() &&
            (inside->objectName().endsWith(QLatin1String("Arrow")) || qobject_cast<QToolButton *>(inside)) &&
            drawsSomething(inside);
    });
}

// A box of the kit that opens a list or a dialog on a tap shows that it does: the kit's arrow at
// its right end, or the clear icon that stands there once something is chosen, or the calendar or
// clock icon its kind draws before its text; each as the window draws it. The boxes are the field
// buttons (a choice, a picker's cell, a date or a time) and the read-only lines a tap opens a
// picker from (they show the hand a tap target shows), whose arrow or clear icon stands in the
// line or beside it in the line's field box.
QStringList arrowlessChoosers(QWidget *route, const QString &shot)
{
    QStringList out;
    const auto known = [&shot](const QWidget *box) {
        return std::any_of(kArrowless.begin(), kArrowless.end(), [&](const Arrowless &a) {
            return (QLatin1String(a.shot) == QLatin1String("*") || QLatin1String(a.shot) == shot) &&
                box->objectName() == QLatin1String(a.box);
        });
    };
    for (QWidget *w : shownWidgets(route, true)) {
        if (!w->isEnabledTo(route->window()) || unclipped(w, route).size() != w->size())
            continue; // not to be used, or partly out of sight
        if (auto *box = qobject_cast<QPushButton *>(w); box && box->property("fieldBox").toBool()) {
            const bool shows =
                !box->icon().isNull() || showsEndMark(box->findChildren<QWidget *>(Qt::FindDirectChildrenOnly), box);
            if (!shows && !known(box))
                out << QStringLiteral("%1 \"%2\" opens a chooser but draws no arrow").arg(nameOf(box), box->text());
            continue;
        }
        auto *line = qobject_cast<QLineEdit *>(w);
        if (!line || !line->isReadOnly() || !line->testAttribute(Qt::WA_SetCursor) ||
            line->cursor().shape() != Qt::PointingHandCursor)
            continue;
        QWidget *box = line;
        QList<QWidget *> marks = line->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        if (QWidget *holder = line->parentWidget(); holder && holder->property("fieldBox").toBool()) {
            box = holder;
            marks << holder->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
            marks.removeAll(line);
        }
        if (!line->actions().isEmpty() || showsEndMark(marks, box) || known(line))
            continue;
        out << QStringLiteral("%1 \"%2\" opens a chooser but draws no arrow")
                   .arg(nameOf(line), line->text().isEmpty() ? line->placeholderText() : line->text());
    }
    return out;
}

// A radio button or check box whose Part draws its mark otherwise, by shot and object name, with
// the reason.
struct MarkLook
{
    const char *shot; // a shot name, or "*" for every shot
    const char *box;  // the button's object name
    const char *reason;
};
const QList<MarkLook> kFaintMarks = {};

// Every radio button and check box that can be used shows its mark, chosen or not, as the window
// draws it: the ring or box stands out from the ground inside and around it by 3:1 at least, the
// least contrast of a control's edge. A mark drawn in the ground's own colours is no control to
// the eye, whatever the button's state.
QStringList faintMarks(QWidget *route, const QString &shot)
{
    QStringList out;
    for (QWidget *w : shownWidgets(route, true)) {
        auto *button = qobject_cast<QAbstractButton *>(w);
        const bool radio = qobject_cast<QRadioButton *>(w);
        if (!button || (!radio && !qobject_cast<QCheckBox *>(w)) || !button->isEnabledTo(route->window()))
            continue;
        const QRect shown = unclipped(button, route);
        if (shown.size() != button->size())
            continue; // partly out of sight
        const bool known = std::any_of(kFaintMarks.begin(), kFaintMarks.end(), [&](const MarkLook &m) {
            return (QLatin1String(m.shot) == QLatin1String("*") || QLatin1String(m.shot) == shot) &&
                button->objectName() == QLatin1String(m.box);
        });
        if (known)
            continue;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        const QRect mark = button->style()
                               ->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator,
                                                &option, button)
                               .adjusted(-1, -1, 1, 1);
        const DrawnText drawn = drawnText(drawnPicture(button), mark);
        if (!drawn.found || drawn.contrast() < 3.0)
            out << QStringLiteral("%1 \"%2\" (%3) draws its mark in %4 on %5, a contrast of %6:1 (3:1 wanted)")
                       .arg(nameOf(button), button->text(),
                            button->isChecked() ? QStringLiteral("chosen") : QStringLiteral("not chosen"),
                            drawn.text.name(), drawn.ground.name())
                       .arg(drawn.found ? drawn.contrast() : 1.0, 0, 'f', 2);
    }
    return out;
}

// A shot that shows a white area in the dark scheme as in the light one, with the reason; a name
// ending in "*" stands for every shot it begins.
struct WhiteInDark
{
    const char *shot;
    const char *reason;
};
const QList<WhiteInDark> kWhiteInDark = {
    {"PdfViewerPage *", "a report file's page is shown as it prints, on white"},
    {"SheetViewer", "the calculator sheet is a report file's page, shown as it prints"},
    {"MyHomePage", "the logo is a picture of our own and keeps its white ground (no dark rendition of it)"},
    {"LoginPage", "the logo keeps its white ground"},
    {"LoginPage errors", "the logo keeps its white ground"},
    {"SignUpPage", "the logo keeps its white ground"},
    {"UpdateInformationActivity", "the logo keeps its white ground"},
};

// In the dark scheme no shot shows a white area (a card, a ground, a field left in the light
// look): no more than a hundredth of the window is pure white, as the window draws it, but for
// the pictures of its row.
QStringList whiteInDark(QWidget *route, const QString &shot)
{
    if (core::ui::scheme() != core::ui::Scheme::Dark)
        return {};
    const bool allowed = std::any_of(kWhiteInDark.begin(), kWhiteInDark.end(), [&](const WhiteInDark &w) {
        const QString name = QString::fromLatin1(w.shot);
        return name.endsWith(u'*') ? shot.startsWith(name.chopped(1)) : shot == name;
    });
    if (allowed)
        return {};
    const QImage picture = route->window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    qint64 count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            count += (row[x] & 0xffffffu) == 0xffffffu;
    }
    const qint64 most = qint64(picture.width()) * picture.height() / 100;
    if (count <= most)
        return {};
    return {QStringLiteral("%1 of the window's pixels are white on a dark shot").arg(count)};
}

// Findings known not to hold yet, by rule, shot and what the finding names, each with its reason.
struct Known
{
    const char *rule;
    const char *shot;    // a shot name, or "*" for every shot
    const char *finding; // a part of the finding's text
    const char *reason;
};
// A finding that cannot be mended yet gets a row here with its reason, rather than a looser rule.
// The rows only go: each names a screen whose area has not moved onto the theme yet.
const QList<Known> kKnown = {};

QStringList unknown(const char *rule, const QString &shot, const QStringList &findings)
{
    QStringList out;
    for (const QString &finding : findings) {
        const bool known = std::any_of(kKnown.begin(), kKnown.end(), [&](const Known &k) {
            return QLatin1String(k.rule) == QLatin1String(rule) &&
                (QLatin1String(k.shot) == QLatin1String("*") || QLatin1String(k.shot) == shot) &&
                finding.contains(QLatin1String(k.finding));
        });
        if (!known)
            out << QString::fromLatin1(rule) + QStringLiteral(": ") + finding;
    }
    return out;
}

} // namespace

class tst_Layout : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyShot_data()
    {
        QVERIFY(shotwidgets::addShotRows());
        const QList<gallery::Shot> &shots = gallery::shots();
        for (auto it = cardShares().begin(); it != cardShares().end(); ++it)
            QVERIFY2(
                std::any_of(shots.begin(), shots.end(), [&](const gallery::Shot &s) { return s.name == it.key(); }),
                qPrintable(it.key() + QStringLiteral(" has a share but no shot")));
    }

    void everyShot()
    {
        QFETCH(int, index);
        const gallery::Shot &shot = gallery::shots().at(index);
        QStringList found;
        bool shown = false;
        gallery::take(shot, [&](gallery::Stage &stage) {
            core::Navigator *nav = stage.fixture().nav();
            QWidget *top = nav->top();
            shown = top;
            if (!top)
                return;
            // The theme's rules, on the shot as it first shows.
            found << unknown("button row", shot.name, unevenButtonRows(top));
            found << unknown("form row", shot.name, unevenFormRows(top));
            found << unknown("title", shot.name, offTitles(top));
            found << unknown("empty row", shot.name, emptyRows(top));
            found << unknown("disabled colour", shot.name, enabledInGrey(top));
            found << unknown("calendar", shot.name, unthemedCalendars(top));
            const QList<Hint> hints = shownHints(top);
            found << unknown("hint contrast", shot.name, faintHints(hints));
            found << unknown("hint greyed", shot.name, hintsAsValues(hints));
            found << unknown("hint lighter", shot.name, hintsNotLighter(top, hints));
            found << unknown("hint colour", shot.name, hintsOffColour(hints));
            found << unknown("unchosen greyed", shot.name, unchosenNotGreyed(top));
            found << unknown("search room", shot.name, offSearchFields(nav, top));
            found << unknown("platform ground", shot.name, platformGround(top));
            found << unknown("chooser arrow", shot.name, arrowlessChoosers(top, shot.name));
            found << unknown("mark contrast", shot.name, faintMarks(top, shot.name));
            found << unknown("white in dark", shot.name, whiteInDark(top, shot.name));
            const QList<TextRoom> texts = shownTexts(top);
            found << unknown("text cut", shot.name, cutTexts(texts));
            found << unknown("text contrast", shot.name, lowContrast(top, texts));
            found << unknown("empty card foot", shot.name, emptyCardFoot(top));
            found << unknown("crushed", shot.name, crushed(top));
            found << unknown("covered", shot.name, covered(top));
            // Scrolled to their ends, the lists leave their last rows' controls free as well. The
            // sample replies answer every page alike: the lists hold what they have as their last
            // page, and go to their ends until the rows that came into sight settle.
            for (core::ui::PagedListView *view : top->findChildren<core::ui::PagedListView *>())
                view->setMoreExpected(false);
            bool scrolled = false;
            for (int i = 0; i < 5 && scrollToEnds(top); ++i) {
                scrolled = true;
                stage.settle();
            }
            if (scrolled)
                found << unknown("covered at the end", shot.name, covered(top, true));
            found << unknown("outside", shot.name, outside(top));
            found << unknown("cut", shot.name, cutLabels(top));
            found << unknown("platform", shot.name, platformDrawn(top));
            found << unknown("field heights", shot.name, fieldHeights(top));
            found << unknown("box in box", shot.name, boxesInBoxes(top));
            // The tags the shot shows, then every field's.
            found << unknown("tag", shot.name, cutTags(top));
            showEveryError(top);
            QApplication::processEvents();
            found << unknown("tag", shot.name, cutTags(top));
            found << unknown("share", shot.name, offShare(nav, top, shot.name));
            if (nav->isPopup(top))
                found << unknown("grown", shot.name, squeezedAfterGrowth(top));
        });
        QVERIFY2(shown, "the screen did not come up");
        QVERIFY2(found.isEmpty(), qPrintable(u'\n' + found.join(u'\n')));
    }
};

QTEST_MAIN(tst_Layout)
#include "tst_Layout.moc"
