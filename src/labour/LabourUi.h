#pragma once

#include "core/ui/theme/LookKinds.h"

#include <QString>
#include <QWidget>
#include <functional>

class QToolButton;
class QColor;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace labour {

// A forward arrow: the back arrow of the icon set turned to face right, on `button` with its tip.
void setForwardIcon(QToolButton *button, const QColor &color, const QString &toolTip);

// A labour screen's frame: `screen` white under a top bar titled `title` whose back arrow
// ("back") closes it; `column` gets the screen's column. Returns the bar's row for more controls.
QHBoxLayout *screenFrame(QWidget *screen, const QString &title, QVBoxLayout **column);
// The payments report icon ("report") at the end of `bar`.
QToolButton *addReportButton(QHBoxLayout *bar, QWidget *screen);
// The stored permission message a list screen shows in place of its list ("permissionMessage").
QLabel *permissionLine(const QString &text, QWidget *parent);
// A field's box that a tap opens a picker from ("<name>Row"): its text ("<name>", handed out
// through `label`) and the calendar icon, after the text or, with `iconFirst`, before it.
QWidget *calendarBox(const QString &name, QLabel **label, QWidget *parent, std::function<void()> onTap,
                     bool iconFirst = false);
// A label named `name`, of the text kind `kind`.
QLabel *textLine(const QString &text, const QString &name, QWidget *parent,
                 core::ui::TextKind kind = core::ui::TextKind::Plain);
// The same on one line, cut with an ellipsis where it does not fit (a name in a row or a card).
QLabel *elidedLine(const QString &text, const QString &name, QWidget *parent,
                   core::ui::TextKind kind = core::ui::TextKind::Plain);

} // namespace labour
