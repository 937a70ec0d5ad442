#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace core::ui {
class TapCard;
}

// The building blocks the beam stock and beam load screens share.
namespace beamStock::ui {

// A service date (or date and time, year first) written with `pattern`: "0" and the empty text
// give the empty text, and a text that does not read as a date is shown unchanged.
QString formatDate(const QString &text, const QString &pattern = QStringLiteral("dd-MMM-yyyy"));

// A white card of a list ("<name>") that reports a tap anywhere on it but its buttons.
core::ui::TapCard *listCard(const QString &name);

// A one-line label "<caption><value>" named `name`.
QLabel *line(const QString &caption, const QString &value, const QString &name, QWidget *parent);

} // namespace beamStock::ui
