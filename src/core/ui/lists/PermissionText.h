#pragma once

#include <QString>

class QLabel;
class QVBoxLayout;
class QWidget;

namespace core::ui {

// The centred, wrapping text ("permissionText") that a listing shows in place of its rows when
// the user may not see them; it takes the rest of `column`.
QLabel *permissionText(QVBoxLayout *column, QWidget *parent, const QString &text = QString());

} // namespace core::ui
