/*
 * Makes the text parts of the entry screens: single labels, the totals panel, the count line and
 * the box naming who did something and when. The larger parts are put together from label(), which
 * fixes the object name and plain text, and from secondary(), which greys a caption. Looks are set
 * through tones, text kinds and grounds of the theme rather than by style sheets written here. The
 * totals panel and the count line are returned without a parent, so the caller places them; no
 * state is kept between calls.
 */
#include "core/ui/pages/EntryLabels.h"

#include "core/ui/theme/Icons.h"
#include "core/ui/theme/LabelsWithin.h"
#include "core/ui/theme/LookKinds.h"
#include "core/ui/theme/Theme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace core::ui::entry {

namespace {

// A label in the grey of a caption beside its value.
QLabel *secondary(QLabel *l)
{
    core::ui::setTextKind(l, core::ui::TextKind::Secondary);
    // Handing the same label back lets the call wrap label() inside an addWidget().
    return l;
}

} // namespace

QLabel *label(const QString &text, const QString &name, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    // By default QLabel guesses whether a text is rich text. Entry texts may come from users, so
    // plain text is forced and "<b>" is shown as typed.
    l->setTextFormat(Qt::PlainText);
    return l;
}

// Builds on the plain overload and applies only what `look` sets; a default LabelLook leaves the
// label as that overload made it.
QLabel *label(const QString &text, const QString &name, QWidget *parent, const LabelLook &look)
{
    QLabel *l = label(text, name, parent);
    if (look.tone)
        core::ui::setTone(l, *look.tone);
    if (look.weight > 0 || look.pixelSize > 0) {
        // Weight and size are changed on one copy of the font, so a field left at 0 keeps the
        // label's own value.
        QFont font = l->font();
        if (look.weight > 0)
            font.setWeight(QFont::Weight(look.weight));
        if (look.pixelSize > 0)
            font.setPixelSize(look.pixelSize);
        l->setFont(font);
    }
    // isNull() is true only when all four margins are 0, so padding on a single side is enough to
    // get here.
    if (!look.padding.isNull()) {
        l->setContentsMargins(look.padding);
        // A label framed by padding indents its text by half an x, as a style sheet's padding
        // (which counts as the label's frame) did.
        l->setIndent(l->fontMetrics().horizontalAdvance(u'x') / 2);
    }
    return l;
}

// Stacks the net balance bar over a card with two halves. The three values are shown exactly as
// passed in; nothing is added up or formatted here.
QWidget *totalsPanel(const QString &totalIn, const QString &totalOut, const QString &netBalance)
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("totals"));
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(10, 10, 10, 4);
    auto *net = new QFrame(panel);
    net->setObjectName(QStringLiteral("netBalanceBar"));
    // Lets the bar's background be painted from a style sheet.
    net->setAttribute(Qt::WA_StyledBackground);
    net->setProperty("formPart", QStringLiteral("netBalance"));
    core::ui::setLabelsWithin(net, core::ui::Within::NetBalance, true);
    auto *netRow = new QHBoxLayout(net);
    // The stretch of 1 gives the caption all spare width and pushes the value to the right edge.
    netRow->addWidget(label(QStringLiteral("Net Balance"), QStringLiteral("netBalanceLabel"), net), 1);
    netRow->addWidget(label(netBalance, QStringLiteral("netBalance"), net));
    column->addWidget(net);
    auto *card = new QFrame(panel);
    card->setObjectName(QStringLiteral("totalsCard"));
    core::ui::setGround(card, core::ui::Ground::Card);
    auto *halves = new QHBoxLayout(card);
    // Adds one half to the card's row: the arrow, then the value over its caption. `in` picks both
    // the picture and the colours, so the two cannot disagree within a half.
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
        // The caption's object name derives from the value's: "totalIn" gives "totalInLabel".
        box->addWidget(secondary(label(caption, name + QStringLiteral("Label"), card)));
        // Both halves have stretch 1 and the arrows none, so the width left beside the arrows is
        // shared evenly.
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
    // A widget can sit in a layout only once, so each call makes a new rule, 40 wide and 1 high.
    const auto rule = [line] {
        auto *f = new QFrame(line);
        f->setFixedSize(40, 1);
        core::ui::setGround(f, core::ui::Ground::Rule);
        return f;
    };
    // Equal stretches at both ends keep the rules and the text together in the middle.
    row->addStretch();
    row->addWidget(rule());
    row->addWidget(secondary(label(text, name, line)));
    row->addWidget(rule());
    row->addStretch();
    return line;
}

// All four object names start with `key`: "created" gives "createdBox", "createdLabel",
// "createdName" and "createdOn". Two boxes on one screen need different keys if they are to be
// found by name.
QWidget *whoBox(const QString &caption, const QString &name, const QString &moment, const QString &key, QWidget *parent)
{
    auto *box = new QFrame(parent);
    box->setObjectName(key + QStringLiteral("Box"));
    core::ui::setGround(box, core::ui::Ground::Card);
    auto *row = new QHBoxLayout(box);
    row->addWidget(secondary(label(caption, key + QStringLiteral("Label"), box)), 1);
    // The layout gets its parent when it is added to the row below; the labels in it are children
    // of the box already.
    auto *right = new QVBoxLayout;
    auto *who = label(name, key + QStringLiteral("Name"), box);
    core::ui::setTextKind(who, core::ui::TextKind::Strong);
    who->setAlignment(Qt::AlignRight);
    auto *when = secondary(label(moment, key + QStringLiteral("On"), box));
    when->setAlignment(Qt::AlignRight);
    right->addWidget(who);
    right->addWidget(when);
    row->addLayout(right);
    return box;
}

} // namespace core::ui::entry
