#pragma once

#include "core/costing/WeftRow.h"
#include "core/text/InputFormatter.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace core::ui {
class TableInputCell;

// The weft rows of a many-weft formula form, shown in two tables that stand apart in the form:
// the weft table (PICK, DENIER, WIDTH, WT % and the row's weight, "Total Amount", then
// "Remove Item", the rows' message and "Add More") and the rate table (each row's rate and
// cost, "Total Amount"). Line i of both tables is row i.
//
// "Add More" appends an empty row; "Remove Item", shown from two rows on, drops the last row
// whichever the user typed in. A change in a row's PICK, DENIER, WIDTH or WT % and "Remove
// Item" clear the rows' message; a rate change leaves it. The form works the figures out and
// hands their texts back through showFigures.
//
// Object names: "pick_<i>", "denier_<i>", "width_<i>", "weft_item_total_<i>",
// "weft_yarn_amount_<i>", "weft_amt_<i>", "weft_total_<i>", "weftWeightTotal",
// "weftCostTotal", "addMore", "removeItem", "weftError".
class WeftRowsEditor : public QObject
{
    Q_OBJECT
public:
    // What Enter in a row's cell does: what it does on the rest of the form (its save), or it
    // takes the focus from the cell, and no other cell takes it.
    enum class CellEnter { AsForm, DropsFocus };

    // `number` filters PICK, DENIER, WIDTH and the rate; WT % takes ThreeDigitFormatter.
    WeftRowsEditor(const core::InputFormatter &number, int rows, QObject *parent, CellEnter enter = CellEnter::AsForm);
    ~WeftRowsEditor() override;

    QWidget *weftTable() const { return m_weftTable; }
    QWidget *rateTable() const { return m_rateTable; }

    int count() const { return int(m_rows.size()); }
    // The rows' texts as typed.
    QList<WeftRow> rows() const;
    // Replaces every row (stored texts are not filtered).
    void setRows(const QList<WeftRow> &rows);
    void addRow();
    void removeRow();

    // True when every row has its PICK, DENIER, WIDTH and WT %; no row: nothing to check.
    bool complete() const;
    void setError(bool on);
    bool hasError() const { return m_error; }
    // The filled rows give a figure that is not finite: a total pick of 0 or else a total weight
    // of 0 marks the cells that read 0, and the message names that total ("*Total pick must be
    // more than 0."); otherwise the required-fields message shows. Cleared as the error is.
    void markZeroTotals();

    // The figures of each row (weight, cost) and the two totals, as the form writes them.
    void showFigures(const QStringList &weights, const QString &weightTotal, const QStringList &costs,
                     const QString &costTotal);

Q_SIGNALS:
    // After every change of the rows or their texts.
    void changed();
    // A typed row text that ends with a point.
    void trailingPoint();

private:
    struct Row
    {
        QWidget *weftLine = nullptr;
        QWidget *rateLine = nullptr;
        core::ui::TableInputCell *pick = nullptr;
        core::ui::TableInputCell *denier = nullptr;
        core::ui::TableInputCell *width = nullptr;
        core::ui::TableInputCell *share = nullptr;
        core::ui::TableInputCell *rate = nullptr;
        QLabel *weight = nullptr;
        QLabel *cost = nullptr;
    };

    void appendRow(const WeftRow &texts);
    void dropLastRow();
    core::ui::TableInputCell *cell(QWidget *line, const QString &name, const core::InputFormatter &filter,
                                   const QString &text, bool clearsError);
    void showState();

    core::InputFormatter m_number;
    const CellEnter m_enter;
    QList<Row> m_rows;
    bool m_error = false;
    enum class Zero { None, Pick, Weight } m_zero = Zero::None;
    bool m_filling = false;

    // Owned by the form that places them; until then by the editor.
    QPointer<QWidget> m_weftTable;
    QPointer<QWidget> m_rateTable;
    QVBoxLayout *m_weftLines;
    QVBoxLayout *m_rateLines;
    QLabel *m_weightTotal;
    QLabel *m_costTotal;
    QPushButton *m_remove;
    QPushButton *m_add;
    QLabel *m_message;
};

} // namespace core::ui
