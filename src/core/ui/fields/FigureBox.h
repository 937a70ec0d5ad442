#pragma once

#include "core/ui/fields/StyledGround.h"

#include <QString>
#include <QWidget>

class QLabel;

namespace core::ui {

// A figure a form works out while the user types (a weight, a total, a day's pick), in a label
// whose size never follows its text: the layout gives the box its width and the label its height
// (a field box's kFieldHeight, a cell's line). A new text repaints the label's own box and asks the
// window for no layout pass: a label alone asks for one at every new text, which at every key laid
// the whole form out again. A text longer than the box is cut with an ellipsis.
//
// The box holds the label and keeps it at its own size; label() carries the figure's object name
// and look, and shows the figure (cut where it does not fit). The box is what a form lays out.
//
// A label whose look draws a ground (a field's rounded box, a cell's border) has it drawn by the
// style once for its size and look, and shown from that picture at every new figure
// (StyledGround).
class FigureBox : public QWidget
{
public:
    // Takes `label` into the box, dressed already (its kind and its height), with the text it has.
    explicit FigureBox(QLabel *label, QWidget *parent = nullptr);

    QLabel *label() const { return m_label; }
    // The box that holds `label`, if one does.
    static FigureBox *holding(const QLabel *label);
    // The figure as given; label()->text() is what shows of it.
    const QString &text() const { return m_text; }
    void setText(const QString &text);

    // The label's height; no width of its own: the layout decides it.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int labelHeight() const;
    // The label shows the figure, cut to the room it has; the box asks for a layout pass only when
    // the label's height changed with it.
    void fit();

    QLabel *m_label;
    QString m_text;
    int m_minHeight; // the label's own heights, before the box held it at its size
    int m_maxHeight;
    mutable int m_height = -1; // the height the layout last read
    int m_widest = -1;         // the width of the widest character of the label's font
    bool m_sized = false;      // the layout gave the box its size
    TextReach m_reach;         // how far the label's figures reach
};

} // namespace core::ui
