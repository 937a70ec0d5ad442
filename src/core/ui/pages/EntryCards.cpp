/*
 * Builds the pieces of an entry's row and of its details: the tappable card, the letter badge, the
 * delete menu, the tinted frame, two buttons and the amount column. Each function makes new
 * objects, styles them and hands them back; nothing is remembered between calls. Functions that
 * take a parent give the new widget to it, while the tappable card, the amount column and the
 * padded holder come back without one, so the caller has to place them. The amount column gets its
 * texts through the shared label helper, which names and styles them.
 */
#include "core/ui/pages/EntryCards.h"

#include "core/text/Characters.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/buttons/TapCard.h"
#include "core/ui/pages/EntryLabels.h"
#include "core/ui/pages/RoundedFrame.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/theme/LookKinds.h"
#include "core/ui/theme/Theme.h"

#include <QAction>
#include <QColor>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace core::ui::entry {

// The card has no parent yet; the caller fills its grid and then places it, often by way of
// padded().
core::ui::TapCard *tapCard(const QString &name, core::ui::Colour ground)
{
    auto *card = new core::ui::TapCard(name);
    card->setLook(ground, core::ui::Colour::CardBorder, core::ui::metric::kCornerRadius);
    card->setCursor(Qt::PointingHandCursor);
    card->grid()->setContentsMargins(12, 8, 12, 8);
    return card;
}

// Upper-cases the first character only, so "anna" gives "A".
QLabel *letterMark(const QString &name, QWidget *parent)
{
    auto *mark = new core::ui::RoundBadge(core::firstCharacter(name).toUpper(), core::ui::Colour::Teal,
                                          core::ui::Colour::OnDark, 40, parent);
    // font() gives the current font, so a copy is changed and set back; the family stays as it
    // was.
    QFont font = mark->font();
    font.setBold(true);
    font.setPixelSize(16);
    mark->setFont(font);
    return mark;
}

QToolButton *entryMenuButton(QWidget *parent, QObject *context, std::function<void()> onDelete)
{
    auto *menuButton = new QToolButton(parent);
    menuButton->setObjectName(QStringLiteral("entryMenu"));
    // The dots in the bar's white, as large as the bar's other icons.
    setIconButton(menuButton, QStringLiteral("more_vert"), core::ui::colour(core::ui::Colour::OnDark),
                  QStringLiteral("More"));
    menuButton->setAutoRaise(true);
    // InstantPopup opens the menu on the press itself, so the button needs no click handler.
    menuButton->setPopupMode(QToolButton::InstantPopup);
    // The dots alone, no menu arrow beside them.
    menuButton->setProperty("rowMenu", true);
    // sizePolicy() returns a copy, so the change counts only once it is set back. With the size
    // retained, hiding the button leaves a gap of the same width and its neighbours in the layout
    // do not move.
    auto keep = menuButton->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    menuButton->setSizePolicy(keep);
    // setMenu() does not take ownership, so the button is made the menu's parent and deletes it.
    auto *menu = new QMenu(menuButton);
    QAction *del = menu->addAction(core::ui::icon(QStringLiteral("delete")), QStringLiteral("Delete Entry"));
    del->setObjectName(QStringLiteral("deleteEntry"));
    // With `context` as the receiver, Qt drops the connection when that object is destroyed, so
    // `onDelete` may use it without outliving it.
    QObject::connect(del, &QAction::triggered, context, std::move(onDelete));
    menuButton->setMenu(menu);
    return menuButton;
}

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

// The labels belong to `card` from the start, but the returned layout has no parent: add it to the
// layout of that same card. `n` only completes the object names, so "3" gives "amount_3" and
// "balance_3".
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
    // An empty balance falls back to the amount: "500" with no balance reads "Balance:500".
    auto *balance = label(QStringLiteral("Balance:") + (balanceText.isEmpty() ? amountText : balanceText),
                          QStringLiteral("balance_") + n, card, LabelLook{.tone = core::ui::Tone::Unmarked});
    balance->setAlignment(Qt::AlignRight);
    right->addWidget(balance);
    // The stretch takes the spare height, which keeps both lines at the top of a taller card.
    right->addStretch();
    return right;
}

// Wraps the card in a plain widget whose layout supplies the margins, so the gap between rows is
// part of the row. The list must hold the returned holder, not the card.
QWidget *padded(QWidget *card, const QMargins &margins)
{
    auto *holder = new QWidget;
    auto *pad = new QVBoxLayout(holder);
    pad->setContentsMargins(margins);
    // From here the holder owns the card and deletes it along with itself.
    card->setParent(holder);
    pad->addWidget(card);
    return holder;
}

} // namespace core::ui::entry
