#pragma once

#include "core/ui/fields/StyledGround.h"

#include <QLineEdit>

namespace core::ui {

// A read-only line edit that shows a figure a form works out (a formula's weight, a cost), in its
// field box. It is a QLineEdit in every other way (its text, look and name); what differs is its
// paint of a new figure: the field box comes from a picture the style drew once (StyledGround),
// and only the text is laid out and drawn, where and as the line edit draws it. Any other state
// (focus, a selection, a cursor away from the start, a placeholder, another alignment) is painted
// by QLineEdit itself, as is the first paint after a change of size or look.
class FigureEdit : public QLineEdit
{
public:
    explicit FigureEdit(QWidget *parent = nullptr);

    // Shows `text` from its start. A figure shown as a figure repaints only the room of its old
    // and new texts; its ground and the rest of its box stay as they are.
    void showFigure(const QString &text);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Whether the edit shows its text as a figure does: read-only, at its start, left to right.
    bool plainFigure() const;
    // The columns a new figure may change: from the box's left edge to past its text.
    QRect textSpan() const;

    StyledGround m_ground;
    // QLineEdit keeps the text's place from its last paint; its own paint sets it again after a
    // change of size or look.
    bool m_placed = false;
    QRect m_room;              // where the text stands, while placed
    mutable TextReach m_reach; // how far its figures reach
};

} // namespace core::ui
