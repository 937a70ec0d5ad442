#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace rapier {

// A short red message floating at half the height of `context`'s window for one second; a new
// one replaces the one shown. Object name "notice".
QLabel *showNotice(QWidget *context, const QString &text);

} // namespace rapier
