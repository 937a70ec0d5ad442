#pragma once

class QLineEdit;
class QPushButton;
class QWidget;

namespace core::ui {

// Every one-line field of a form is metric::kFieldHeight tall (Theme.h), whatever draws it: a text
// field, a choice field (drop-down) or a date field.

// A one-line field on its own: a white box with a thin grey border and rounded corners,
// the field height tall, its border dark while it has the focus.
void setFieldLook(QLineEdit *edit);

// A box that draws a field around what it holds (a line edit with its error icon, a date with its
// calendar icon and arrow, a chosen name with its arrow): the same box, the field height tall unless
// it holds several lines. Every such box carries the property "fieldBox"; one of several lines
// also carries "wrappedBox".
void setFieldBoxLook(QWidget *box, bool oneLine = true);

// Greys a box of setFieldBoxLook (property "greyed"): it holds a value the user reads but cannot
// change (a stored mobile number).
void setReadOnlyFieldBoxLook(QWidget *box);

// A field that opens a picker when tapped (a date field): the same box around its icon and text,
// the text at the left, the field height tall.
void setFieldButtonLook(QPushButton *button);

// The line edit inside such a box, or inside a bar that draws its own ground (the search bar):
// no frame and no ground of its own, so no second box shows inside the first.
void setInnerFieldLook(QLineEdit *edit);

} // namespace core::ui
