#pragma once

#include "core/ui/buttons/TapCard.h"

#include <QFrame>
#include <QMargins>
#include <QString>

#include <functional>

class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace core::ui::entry {

// A card of a book list that reports a tap anywhere on it but on its buttons, on `background`.
core::ui::TapCard *tapCard(const QString &name, core::ui::Colour ground);

// The circular mark with the first character of a name.
QLabel *letterMark(const QString &name, QWidget *parent);

// The three dots of an entry's details ("entryMenu") with the menu's "Delete Entry" ("deleteEntry"),
// which runs `onDelete` while `context` exists. It keeps its room when hidden.
QToolButton *entryMenuButton(QWidget *parent, QObject *context, std::function<void()> onDelete);

// The tinted card of an entry's details ("entryCard"): cash or stock in, or out.
QFrame *entryCardFrame(bool in, QWidget *parent);

// "Edit Entry" with its icon ("editEntry") and the bar "VIEW EDIT HISTORY" ("viewEditHistory").
QPushButton *editEntryButton(QWidget *parent);
QPushButton *historyButton(QWidget *parent);

// The right side of an entry card: the amount over "Balance:" and the balance, or the amount
// when the balance is empty ("amount_<n>", "balance_<n>").
QVBoxLayout *amountAndBalance(const QString &amount, const QString &balance, const QString &n, bool in, QWidget *card);

// A card of an entry list in its margins, as the list holds it.
QWidget *padded(QWidget *card, const QMargins &margins = {10, 4, 10, 4});

} // namespace core::ui::entry
