#pragma once

#include <QString>
#include <QValidator>
#include <functional>

class QLineEdit;

// The input rules of the item, machine and shortage fields, as whole-text rules: an edit whose
// result breaks the rule is refused and the text stays as it was. Digits are the ASCII digits.
namespace items::FieldFilters {

// Empty, or digits with at most one point, not starting with it, at most 10 characters and at
// most 2 characters after the point.
bool singleDot(const QString &text);
// Letters A-Z a-z, digits and blanks, at most `maxLength` characters.
bool alphanumWithSpace(const QString &text, int maxLength);
// The cut: digits with at most one point and at most 2 digits after it; a leading point gets a
// "0" in front (the result is returned in `text`).
bool cut(QString &text);

// Puts a rule on a field (the field owns it).
void install(QLineEdit *edit, std::function<bool(QString &text)> rule);

} // namespace items::FieldFilters
