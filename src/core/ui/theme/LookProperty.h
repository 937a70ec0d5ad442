#pragma once

class QVariant;
class QWidget;

// How a widget takes a look property: the application's style sheet reads the properties of a
// widget when it dresses (polishes) it, which it does when the widget is first shown or measured,
// and again only when asked to. Every setter of a look property goes through these two.

namespace core::ui {

// Dresses `w` again, so that the style sheet reads the properties it has now. A widget the style
// has not dressed yet is left as it is: it is dressed, with every property it has then, before it
// is first shown or measured (dressing it now as well would match it against the whole sheet twice).
void repolish(QWidget *w);

// Sets the look property `name` of `w` to `value` and, where that changed it, dresses `w` again
// (as repolish). Whether the value changed.
bool setLookProperty(QWidget *w, const char *name, const QVariant &value);

} // namespace core::ui
