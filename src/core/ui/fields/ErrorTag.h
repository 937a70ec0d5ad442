#pragma once

#include <QString>

class QWidget;

namespace core::ui {

// Where a field's error tag stands, at the field's right end (left of its error icon).
enum class TagPlacement {
    LowerRight, // over the field's lower right corner, its lower edge on the field's
    TopRight,   // over the field's top right corner, across the field's upper edge
    Below,      // under the field, hanging from its lower edge
};

// The error tag stacked over a form field: red bold text in a white rounded box, laid over
// the field at `placement` (left of `beside`, the field's error icon, while that shows).
// It takes no room in the form, so showing it moves nothing; it follows the field as the form
// moves or scrolls, hides while the field is hidden, grows to as many lines as its text needs
// (never wider than the field) and stands inside the form or dialog that holds the field, so
// none of its text is cut. The pointer goes through it to the field. The tag carries its
// field in the property "errorTagField" and its placement in "errorTagPlacement"
// ("lowerRight", "topRight", "below").
QWidget *errorTag(QWidget *field, const QString &objectName, QWidget *beside = nullptr,
                  TagPlacement placement = TagPlacement::LowerRight);

// Moves a tag of errorTag to another place on its field.
void setTagPlacement(QWidget *tag, TagPlacement placement);

// Shows or hides the tag with `text`. The first tag that appears on a scrolling form (the
// highest of those that appear together) is brought into view with its field, so a refused
// save always shows its error.
void showErrorTag(QWidget *tag, bool visible, const QString &text);

} // namespace core::ui
