#pragma once

// Every label of the window shows its text as plain text unless it says otherwise. Names, notes
// and messages come from the service and from the user, and a "<" in them ("<B>12", "Satin <S>
// Grade", "a < b > c") is a character, never the start of markup. A label that draws markup of its
// own (a link, a bold word) sets Qt::RichText; a label left to guess (Qt::AutoText, the toolkit's
// default) is made plain the first time it is polished, which every label is before it shows.
// Qt's own label classes (a tool tip's) keep their ways.
//
// The same rule gives a label, as it is first dressed and whenever it or a part holding it moves to
// another parent, the looks of the containers it stands in (takeLabelsWithin, LabelsWithin.h).

namespace core::ui {

// Installs the rule on the application; calling it again does nothing. installTheme() calls it.
void installPlainTextLabels();

} // namespace core::ui
