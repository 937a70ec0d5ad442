#pragma once

#include <QAbstractButton>

namespace core::ui {

// An on/off switch: a rounded track with a round knob at its left (off) or right (on). A click,
// or Space while it has the focus, turns it over at once and emits toggled(). It draws no text of
// its own: the form's label names it, and its text, when set, is what assistive tools read.
class Switch : public QAbstractButton
{
    Q_OBJECT
public:
    explicit Switch(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace core::ui
