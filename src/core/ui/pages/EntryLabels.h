#pragma once

#include "core/ui/theme/LookKinds.h"

#include <QMargins>
#include <QString>

#include <optional>

class QLabel;
class QWidget;

namespace core::ui::entry {

// A label with an object name and a style.
QLabel *label(const QString &text, const QString &name, QWidget *parent);

// How a label of a list row differs from the text around it: its colour (none: the same), its
// weight (a QFont::Weight, 0: the same), its size in pixels (0: the same) and the room around its
// text. Rows use it instead of a style sheet of their own, which costs a parse and a polish of the
// label in every row.
struct LabelLook
{
    std::optional<core::ui::Tone> tone = {};
    int weight = 0;
    int pixelSize = 0;
    QMargins padding = {};
};
QLabel *label(const QString &text, const QString &name, QWidget *parent, const LabelLook &look);

// The net balance bar and the box of total in and total out over an entry list.
QWidget *totalsPanel(const QString &totalIn, const QString &totalOut, const QString &netBalance);

// A text between two short grey rules ("Showing 3 entries").
QWidget *countLine(const QString &text, const QString &name);

// A box of a caption at the left and, at the right, a name over the moment ("<key>Box",
// "<key>Label", "<key>Name", "<key>On").
QWidget *whoBox(const QString &caption, const QString &name, const QString &moment, const QString &key,
                QWidget *parent);

} // namespace core::ui::entry
