#pragma once

class QLabel;
class QString;
class QWidget;

namespace core::ui {

// The widget's own font made bold, and `scale` times as large: a badge's letter, a heading, a name
// in a row.
void setBoldFont(QWidget *w, double scale = 1);

// A field's caption over its box: `text` in the label's own font, made bold.
QLabel *boldCaption(const QString &text, QWidget *parent);

} // namespace core::ui
