#pragma once

#include <QString>

class QHBoxLayout;
class QLabel;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace core::ui {
class TapCard;
}

#include "core/ui/buttons/TapCard.h"
#include "core/ui/pages/TopBar.h"
// The building blocks the beam stock and beam load screens share.
namespace beamStock::ui {

// The top band of a screen: the back arrow ("back", returned through `back`), the title and the
// row for controls at the right, which is returned.
QHBoxLayout *topBar(QVBoxLayout *column, QWidget *screen, const QString &title, QToolButton **back,
                    const core::ui::TopBarLook &look = {});

// A service date (or date and time, year first) written with `pattern`: "0" and the empty text
// give the empty text, and a text that does not read as a date is shown unchanged.
QString formatDate(const QString &text, const QString &pattern = QStringLiteral("dd-MMM-yyyy"));

// The stored permission message, centred ("permissionText"), shown where a list is when viewing
// is denied.
QLabel *permissionText(QWidget *screen);

// A white card of a list ("<name>") that reports a tap anywhere on it but its buttons.
core::ui::TapCard *listCard(const QString &name);
// `card` in the list's row, with the row's margins; the row takes ownership.
QWidget *listRow(QWidget *card);

// A one-line label "<caption><value>" named `name`.
QLabel *line(const QString &caption, const QString &value, const QString &name, QWidget *parent);

} // namespace beamStock::ui
