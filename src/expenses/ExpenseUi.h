#pragma once

#include <QString>

class QLabel;
class QWidget;

// The small drawing helpers of the expenses screens.
namespace expenses::ui {

QLabel *cell(const QString &text, const QString &objectName, QWidget *parent, bool bold = false,
             Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
} // namespace expenses::ui
