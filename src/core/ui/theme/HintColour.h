#pragma once

class QWidget;

// The hint an empty field shows (its placeholder text) is drawn in the theme's hint colour: the
// hint's grey, or the pale hint of a dark ground where the field stands on one (setHintOnDark).
// The style sheet would draw it in the field's text colour half faded wherever a rule gives a field
// its text colour (a table's cell, a search field in a bar); the rule puts the theme's colour back
// each time the style dresses a field.

namespace core::ui {

// Installs the rule on the application; calling it again does nothing. installTheme() calls it.
void installHintColour();

// The field's hint in the pale hint of a dark ground (else the hint's grey).
void setHintOnDark(QWidget *field, bool onDark);

} // namespace core::ui
