#pragma once

#include "core/text/InputFormatter.h"

#include <QLineEdit>
#include <QList>

#include <functional>

namespace core::ui {

// One input cell of a table of rows (the weft rows of a formula or an item, the beam rows of a
// warping order): a one-line field with its name, hint, first text and input filter. A ruled cell
// draws a square thin border, so that the cells of a line meet as a grid, and can be marked red
// for a 0 that leaves a total empty; a field cell is drawn as a field of the form (FieldLook).
// Every cell carries the property "tableCell": it is a cell of its table, not a field of the
// form around it.
class TableInputCell : public QLineEdit
{
    Q_OBJECT
public:
    enum class Look {
        Ruled, // a square thin border
        Field, // the rounded box of a form's field, the field height tall
    };

    struct Shape
    {
        QString name = {};
        QString hint = {};
        QString text = {};
        // The cell's input filter (LineEditFilter); none when empty.
        QList<core::InputFormatter> filter = {};
        Qt::Alignment alignment = Qt::AlignCenter;
        Look look = Look::Ruled;
        int padding = 6;     // round the text of a ruled cell
        bool filled = false; // a ruled cell on a white ground; else the table's shows through
    };

    explicit TableInputCell(const Shape &shape, QWidget *parent = nullptr);

    // Enter in the cell runs `enter`, ahead of what Enter does on the rest of the form (its save).
    void setEnter(std::function<void()> enter);
    // Marks a ruled cell red while `on` and its text reads 0; `on` false takes the mark away.
    void markZero(bool on);
    bool zeroMarked() const { return m_zeroMarked; }

private:
    void showLook();

    Look m_look;
    int m_padding;
    bool m_filled;
    bool m_zeroMarked = false;
};

} // namespace core::ui
