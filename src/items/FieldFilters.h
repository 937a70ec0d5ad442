#pragma once

#include <QString>
#include <QValidator>
#include <functional>

class QLineEdit;

// The item form's own rule for the cut, as a whole-text rule: an edit whose result breaks it is
// refused and the text stays as it was. Digits are the ASCII digits.
namespace items::FieldFilters {

// The cut: digits with at most one point and at most 2 digits after it; a leading point gets a
// "0" in front (the result is returned in `text`).
bool cut(QString &text);

// Puts a rule on a field (the field owns it).
void install(QLineEdit *edit, std::function<bool(QString &text)> rule);

} // namespace items::FieldFilters
