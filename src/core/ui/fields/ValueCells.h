#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QVBoxLayout;
class QWidget;

namespace core::ui {

// A frameless line edit for a form field, with its object name and hint.
QLineEdit *textField(const QString &name, const QString &hint);

// A cell of a card: the bold label above the value ("<name>" holds the value), the value in the
// quiet grey, or in the colour `colour` names when it is the Positive, Caution or Error role's.
QWidget *cell(const QString &label, const QString &value, const QString &name, QWidget *parent,
              const QString &colour = QString());

// A labelled read-only value in a shaded box ("<name>"), at the field height of the form it stands in.
QLabel *readOnlyBox(const QString &label, const QString &name, QVBoxLayout *column, QWidget *parent);

} // namespace core::ui
