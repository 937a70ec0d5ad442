#pragma once

class QLineEdit;
class QWidget;

namespace core::ui {

// Every one-line field of a form is this tall, whatever draws it.
constexpr int kFieldHeight = 40;

// A one-line field on its own: a white box with a thin grey border and rounded corners,
// kFieldHeight tall, its border dark while it has the focus.
void setFieldLook(QLineEdit *edit);

// A box that draws a field around the line edit inside it (a field with its error icon): the
// same box, kFieldHeight tall unless it holds several lines.
void setFieldBoxLook(QWidget *box, bool oneLine = true);

// The line edit inside such a box, or inside a bar that draws its own ground (the search bar):
// no frame and no ground of its own, so no second box shows inside the first.
void setInnerFieldLook(QLineEdit *edit);

} // namespace core::ui
