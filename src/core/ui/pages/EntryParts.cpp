/*
 * Makes the parts from which the entry screens are assembled: the top bar, scrolling body, totals,
 * cards, menus, form buttons and toggles, together with the grouping of rows under headers.
 * Screens usually start from a column layout, which topBar() and scrollColumn() extend, and fill
 * the returned row or body with the other parts. Object names and dynamic properties are set along
 * the way so that widgets can be found and the theme can style them. The two drawn icons are
 * shared through the picture store; the other functions build new objects on each call. Parts made
 * without a parent must be placed by the caller.
 */
#include "core/text/Characters.h"
#include "core/ui/pages/EntryParts.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/theme/FieldLook.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/theme/LabelsWithin.h"
#include "core/ui/theme/LookKinds.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/theme/SharedPictures.h"
#include "core/ui/pages/RoundedFrame.h"
#include "core/ui/buttons/TapCard.h"
#include "core/ui/pages/TopBar.h"
#include "core/ui/lists/ScrollAreas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QAction>
#include <QMap>
#include <QMenu>
#include <QScrollArea>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace core::ui::entry {

namespace {

// A label in the grey of a caption beside its value.
QLabel *secondary(QLabel *l)
{
    core::ui::setTextKind(l, core::ui::TextKind::Secondary);
    // Returning the label allows the call to be nested around label().
    return l;
}

} // namespace

// Comes back without a parent and with an empty grid; the caller adds the content and places the
// card.
core::ui::TapCard *tapCard(const QString &name, core::ui::Colour ground)
{
    auto *card = new core::ui::TapCard(name);
    card->setLook(ground, core::ui::Colour::CardBorder, core::ui::metric::kCornerRadius);
    card->setCursor(Qt::PointingHandCursor);
    card->grid()->setContentsMargins(12, 8, 12, 8);
    return card;
}

// Takes one character of the name, in upper case: "ravi" is marked "R".
QLabel *letterMark(const QString &name, QWidget *parent)
{
    auto *mark = new core::ui::RoundBadge(core::firstCharacter(name).toUpper(), core::ui::Colour::Teal,
                                          core::ui::Colour::OnDark, 40, parent);
    // The badge's own font is copied and set back, so just its weight and pixel size differ.
    QFont font = mark->font();
    font.setBold(true);
    font.setPixelSize(16);
    mark->setFont(font);
    return mark;
}

namespace {

// Draws three dots of radius 2.2 on a 24 by 24 picture, centred at heights 5, 12 and 19. They
// reach from 2.8 to 21.2, so no dot is cut off at an edge.
QIcon drawMoreIcon()
{
    QPixmap pix(24, 24);
    // A new pixmap starts with undefined content, so it has to be cleared before anything is drawn
    // on it.
    pix.fill(Qt::transparent);
    {
        // The painter lives in its own block so that it has finished with the pixmap before the
        // icon is made from it.
        QPainter p(&pix);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(core::ui::colour(core::ui::Colour::Icon));
        for (int y : {5, 12, 19})
            p.drawEllipse(QPointF(12, y), 2.2, 2.2);
    }
    return QIcon(pix);
}

// Draws a capsule, a cradle around its lower half, a stem and a foot on a 48 by 48 picture. The
// parts share the centre line x = 24, so moving one means moving the others.
QIcon drawMicIcon()
{
    QPixmap pix(48, 48);
    pix.fill(Qt::transparent);
    {
        QPainter p(&pix);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(core::ui::colour(core::ui::Colour::OnDark));
        // The corner radius of 6 is half the width of 12, which turns the top and bottom into half
        // circles.
        p.drawRoundedRect(QRectF(18, 6, 12, 22), 6, 6);
        // The capsule was filled without an outline; the cradle, stem and foot are strokes and
        // need a pen of their own.
        QPen pen(core::ui::colour(core::ui::Colour::OnDark), 3);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
        // The arc starts at 200 degrees and sweeps 140 to 340, passing 270, the lowest point. Its
        // rectangle ends at 12 + 22 = 34, which is where the stem begins.
        p.drawArc(QRectF(12, 12, 24, 22), 200 * 16, 140 * 16);
        p.drawLine(QPointF(24, 34), QPointF(24, 41));
        p.drawLine(QPointF(18, 41), QPointF(30, 41));
    }
    return QIcon(pix);
}

} // namespace

// Drawn once and shared: every card's menu button holds the same icon.
QIcon moreIcon()
{
    // The drawing function is passed, not called, so that the store can run it when it needs the
    // picture. The key must differ from that of any other shared icon.
    return core::ui::sharedIcon(QStringLiteral("entry:more"), drawMoreIcon);
}

QIcon micIcon()
{
    // Shared in the same way under its own key.
    return core::ui::sharedIcon(QStringLiteral("entry:mic"), drawMicIcon);
}

// Wraps the general top bar with the teal colour of the entry screens. The returned row is where a
// screen adds its own buttons, such as the entry menu.
QHBoxLayout *topBar(QVBoxLayout *column, QWidget *screen, const QString &title, QToolButton **back)
{
    // A local pointer takes the arrow, because the arrow is set up here even when the caller does
    // not ask for it.
    QToolButton *arrow = nullptr;
    QHBoxLayout *row =
        core::ui::topBar(column, screen, title, &arrow, {core::ui::colour(core::ui::Colour::Teal), false});
    core::ui::setUpBackArrow(arrow);
    // A book's title is the user's text: shown as it was typed.
    if (auto *t = row->parentWidget()->findChild<QLabel *>(QStringLiteral("title")))
        t->setTextFormat(Qt::PlainText);
    // `back` may be null for a screen that has no use for the arrow.
    if (back)
        *back = arrow;
    return row;
}

QLabel *label(const QString &text, const QString &name, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    // Without this QLabel may take a typed text for rich text and swallow its tags.
    l->setTextFormat(Qt::PlainText);
    return l;
}

// Starts from the plain overload, then applies the tone, font and padding that `look` carries;
// fields at their defaults change nothing.
QLabel *label(const QString &text, const QString &name, QWidget *parent, const LabelLook &look)
{
    QLabel *l = label(text, name, parent);
    if (look.tone)
        core::ui::setTone(l, *look.tone);
    if (look.weight > 0 || look.pixelSize > 0) {
        // One copied font takes both changes, so a row that sets only the size keeps its weight.
        QFont font = l->font();
        if (look.weight > 0)
            font.setWeight(QFont::Weight(look.weight));
        if (look.pixelSize > 0)
            font.setPixelSize(look.pixelSize);
        l->setFont(font);
    }
    // Zero on all four sides counts as no padding, and then the indent is left alone too.
    if (!look.padding.isNull()) {
        l->setContentsMargins(look.padding);
        // A label framed by padding indents its text by half an x, as a style sheet's padding
        // (which counts as the label's frame) did.
        l->setIndent(l->fontMetrics().horizontalAdvance(u'x') / 2);
    }
    return l;
}

// Returns row positions, not the rows, so the caller can look up its own data by index. The keys
// "b", "c", "b" give ("c", [1]) and then ("b", [0, 2]). The order is that of text, so "9" comes
// before "10"; keys that stand for days must be written so that text order is day order. No keys
// give an empty list.
QList<QPair<QString, QList<int>>> groupByKey(const QStringList &keys)
{
    QMap<QString, QList<int>> days;
    // operator[] creates an empty list for a key seen for the first time. Going up through `i`
    // keeps the positions within a key in ascending order.
    for (int i = 0; i < keys.size(); ++i)
        days[keys.at(i)].append(i);
    QList<QPair<QString, QList<int>>> out;
    // The map sorts ascending, so it is walked from the end. The iterator steps back before it is
    // read, since the end itself holds no entry; for an empty map both ends are equal and the loop
    // does not run.
    for (auto it = days.constEnd(); it != days.constBegin();) {
        --it;
        out.append({it.key(), it.value()});
    }
    return out;
}

// Takes finished texts and does no arithmetic, so the caller must see to it that the net balance
// fits the two totals.
QWidget *totalsPanel(const QString &totalIn, const QString &totalOut, const QString &netBalance)
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("totals"));
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(10, 10, 10, 4);
    auto *net = new QFrame(panel);
    net->setObjectName(QStringLiteral("netBalanceBar"));
    // Makes the widget draw the background that a style sheet gives it.
    net->setAttribute(Qt::WA_StyledBackground);
    net->setProperty("formPart", QStringLiteral("netBalance"));
    core::ui::setLabelsWithin(net, core::ui::Within::NetBalance, true);
    auto *netRow = new QHBoxLayout(net);
    // The caption takes the spare width, which leaves the value at the right edge.
    netRow->addWidget(label(QStringLiteral("Net Balance"), QStringLiteral("netBalanceLabel"), net), 1);
    netRow->addWidget(label(netBalance, QStringLiteral("netBalance"), net));
    column->addWidget(net);
    auto *card = new QFrame(panel);
    card->setObjectName(QStringLiteral("totalsCard"));
    core::ui::setGround(card, core::ui::Ground::Card);
    auto *halves = new QHBoxLayout(card);
    // The pointers are captured by value and the lambda is used only within this function. Each
    // call appends to the same row, so the order of the two calls below is the order on screen.
    const auto half = [card, halves](const QString &value, const QString &name, const QString &caption, bool in) {
        auto *mark = new QLabel(card);
        core::ui::setIconLabel(
            mark, in ? QStringLiteral("assets/images/increase.png") : QStringLiteral("assets/images/decrease.png"),
            core::ui::colour(in ? core::ui::Colour::CashIn : core::ui::Colour::CashOut), 28);
        halves->addWidget(mark);
        auto *box = new QVBoxLayout;
        box->addWidget(label(value, name, card,
                             LabelLook{.tone = in ? core::ui::Tone::CashIn : core::ui::Tone::CashOut,
                                       .weight = QFont::Bold,
                                       .pixelSize = 16}));
        // Adding "Label" to the value's name keeps the pair findable: "totalOut" and
        // "totalOutLabel".
        box->addWidget(secondary(label(caption, name + QStringLiteral("Label"), card)));
        // With stretch 1 on each side, the two boxes share the width that the arrows leave.
        halves->addLayout(box, 1);
    };
    half(totalIn, QStringLiteral("totalIn"), QStringLiteral("Total In (+)"), true);
    half(totalOut, QStringLiteral("totalOut"), QStringLiteral("Total Out (-)"), false);
    column->addWidget(card);
    return panel;
}

QWidget *countLine(const QString &text, const QString &name)
{
    auto *line = new QWidget;
    auto *row = new QHBoxLayout(line);
    // Called twice, since one frame cannot stand in two places of a layout.
    const auto rule = [line] {
        auto *f = new QFrame(line);
        f->setFixedSize(40, 1);
        core::ui::setGround(f, core::ui::Ground::Rule);
        return f;
    };
    row->addStretch();
    row->addWidget(rule());
    row->addWidget(secondary(label(text, name, line)));
    row->addWidget(rule());
    // Matches the stretch at the start, so the text stays centred at any width.
    row->addStretch();
    return line;
}

// The parts are named after `key`, as in "updatedBox" and "updatedName", so each box on a screen
// needs a key of its own. The name stands out through the strong text kind, while caption and
// moment are grey.
QWidget *whoBox(const QString &caption, const QString &name, const QString &moment, const QString &key, QWidget *parent)
{
    auto *box = new QFrame(parent);
    box->setObjectName(key + QStringLiteral("Box"));
    core::ui::setGround(box, core::ui::Ground::Card);
    auto *row = new QHBoxLayout(box);
    row->addWidget(secondary(label(caption, key + QStringLiteral("Label"), box)), 1);
    auto *right = new QVBoxLayout;
    auto *who = label(name, key + QStringLiteral("Name"), box);
    core::ui::setTextKind(who, core::ui::TextKind::Strong);
    who->setAlignment(Qt::AlignRight);
    auto *when = secondary(label(moment, key + QStringLiteral("On"), box));
    when->setAlignment(Qt::AlignRight);
    right->addWidget(who);
    right->addWidget(when);
    // Adding the layout here gives it its parent; its labels already belong to the box.
    row->addLayout(right);
    return box;
}

// Callers add content to the returned layout, not to `column`, or it would not scroll.
QVBoxLayout *scrollColumn(QVBoxLayout *column, QWidget *screen, int side)
{
    auto *scroll = core::ui::plainScrollArea(screen);
    auto *page = new QWidget;
    auto *body = new QVBoxLayout(page);
    body->setContentsMargins(side, 12, side, 12);
    body->setSpacing(10);
    // The page gets its layout before it is handed over, as QScrollArea requires for it to show.
    // The scroll area owns the page from then on.
    scroll->setWidget(page);
    // The stretch of 1 gives the scroll area the height that the bars above and below do not need.
    column->addWidget(scroll, 1);
    return body;
}

QToolButton *entryMenuButton(QWidget *parent, QObject *context, std::function<void()> onDelete)
{
    auto *menuButton = new QToolButton(parent);
    menuButton->setObjectName(QStringLiteral("entryMenu"));
    // The dots in the bar's white, as large as the bar's other icons.
    setIconButton(menuButton, QStringLiteral("more_vert"), core::ui::colour(core::ui::Colour::OnDark),
                  QStringLiteral("More"));
    menuButton->setAutoRaise(true);
    // A press opens the menu at once; the button has no action of its own.
    menuButton->setPopupMode(QToolButton::InstantPopup);
    // The dots alone, no menu arrow beside them.
    menuButton->setProperty("rowMenu", true);
    // The policy is a copy and must be written back. It keeps the button's space reserved while
    // hidden, so a screen can hide or show the menu without the bar's title moving.
    auto keep = menuButton->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    menuButton->setSizePolicy(keep);
    // The button is the parent because setMenu() leaves ownership with the caller.
    auto *menu = new QMenu(menuButton);
    QAction *del = menu->addAction(core::ui::icon(QStringLiteral("delete")), QStringLiteral("Delete Entry"));
    del->setObjectName(QStringLiteral("deleteEntry"));
    // The connection ends with `context`, so a callback that captures the screen is not run after
    // the screen is gone, provided the screen is passed as `context`.
    QObject::connect(del, &QAction::triggered, context, std::move(onDelete));
    menuButton->setMenu(menu);
    return menuButton;
}

// Only the frame is made here; its content and layout are up to the caller.
QFrame *entryCardFrame(bool in, QWidget *parent)
{
    // Drawn as the entry lists' cards are, in the tint of its side, with no border.
    auto *card = new core::ui::RoundedFrame(in ? core::ui::Colour::CashInTint : core::ui::Colour::CashOutTint,
                                            QColor(Qt::transparent), core::ui::metric::kCornerRadius, parent);
    card->setObjectName(QStringLiteral("entryCard"));
    return card;
}

QPushButton *editEntryButton(QWidget *parent)
{
    auto *edit =
        ui::kindButton(ui::ButtonKind::Text, QStringLiteral("Edit Entry"), QStringLiteral("editEntry"), parent);
    // The icon in the colour of the kind's text.
    edit->setIcon(core::ui::icon(QStringLiteral("edit"), core::ui::colour(core::ui::Colour::Action)));
    return edit;
}

QPushButton *historyButton(QWidget *parent)
{
    auto *history = ui::kindButton(ui::ButtonKind::Grey, QStringLiteral("VIEW EDIT HISTORY"),
                                   QStringLiteral("viewEditHistory"), parent);
    return history;
}

// Two right-aligned lines in a layout without a parent, to be added to the layout of `card`, which
// already owns the labels. Only the amount is coloured by side; the balance stays unmarked.
QVBoxLayout *amountAndBalance(const QString &amountText, const QString &balanceText, const QString &n, bool in,
                              QWidget *card)
{
    auto *right = new QVBoxLayout;
    auto *amount = label(amountText, QStringLiteral("amount_") + n, card,
                         LabelLook{.tone = in ? core::ui::Tone::CashIn : core::ui::Tone::CashOut,
                                   .weight = QFont::Bold,
                                   .pixelSize = 16});
    amount->setAlignment(Qt::AlignRight);
    right->addWidget(amount);
    // With an empty balance the amount is repeated: "250" alone gives "Balance:250".
    auto *balance = label(QStringLiteral("Balance:") + (balanceText.isEmpty() ? amountText : balanceText),
                          QStringLiteral("balance_") + n, card, LabelLook{.tone = core::ui::Tone::Unmarked});
    balance->setAlignment(Qt::AlignRight);
    right->addWidget(balance);
    right->addStretch();
    return right;
}

// The list holds the returned widget, and the 10 and 4 pixel margins around the card belong to the
// row.
QWidget *padded(QWidget *card)
{
    auto *holder = new QWidget;
    auto *pad = new QVBoxLayout(holder);
    pad->setContentsMargins(10, 4, 10, 4);
    card->setParent(holder);
    pad->addWidget(card);
    return holder;
}

// Hands the dot out through `dot`, which must point to a variable, so that the screen can show it
// while a filter is set.
QToolButton *filterButton(QWidget *parent, QLabel **dot)
{
    auto *filter = new QToolButton(parent);
    filter->setObjectName(QStringLiteral("filterButton"));
    core::ui::setIconButton(filter, QStringLiteral("assets/images/filter_icon.png"),
                            core::ui::colour(core::ui::Colour::Teal), QStringLiteral("Filter"), 20);
    filter->setProperty("formPart", QStringLiteral("filter"));
    // The dot is a child placed by position and not by a layout, so showing or hiding it does not
    // resize the button. At 22 with a width of 8 it covers 22 to 30 across, along the top edge.
    auto *mark = new QLabel(filter);
    mark->setObjectName(QStringLiteral("filterDot"));
    mark->setFixedSize(8, 8);
    mark->setProperty("formPart", QStringLiteral("filterDot"));
    mark->move(22, 0);
    // An explicit hide is needed, or the dot would appear together with its button.
    mark->hide();
    *dot = mark;
    return filter;
}

// Comes without text; the caller sets it, for instance to the chosen date or time.
QPushButton *boxButton(const QString &name, QWidget *parent)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(name);
    core::ui::setFieldButtonLook(b);
    return b;
}

// Touches one button only, so a change of side takes a call for both: the new one with `selected`
// true and the other with false.
void styleToggle(QPushButton *button, bool selected, bool in)
{
    // The theme fills the chosen toggle in its side's colour: in, or out.
    const QString side = in ? QStringLiteral("in") : QStringLiteral("out");
    // On a button's first call the property is unset and reads as an empty text, which equals
    // neither side, so it is written. Later calls with the same side leave it alone.
    if (button->property("entryToggle").toString() != side)
        button->setProperty("entryToggle", side);
    ui::setMarked(button, selected);
}

} // namespace core::ui::entry
