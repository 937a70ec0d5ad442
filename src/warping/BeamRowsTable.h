#pragma once

#include "core/text/InputFormatter.h"
#include "warping/WarpingFormulaChain.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace core::ui {
class SwipeActionRow;
class PickerCell;
class TableInputCell;
} // namespace core::ui

namespace warping {

// The "Beam Details" table of a warping formula: S.No, Quality, ENDS, DENIER (the header's),
// METER and WEIGHT of every beam row, the total row, and "Remove Item", the rows' note and
// "Add More" (shown while the rows are fewer than the order's pipe quantity, a whole number).
// Each row's swipe action "Delete" asks the form (deleteWanted); the form decides what a delete
// does. On the edit screen "Remove Item" only hides the last row, which "Add More" brings back
// with its texts; on the create screen it drops it.
//
// Object names: "srno_<i>", "quality_<i>", "qualityClear_<i>", "ends_<i>", "rowDenier_<i>",
// "meter_<i>", "rowWeight_<i>", "beamRow_<i>" (the swipe row), "beamTotal", "removeItem",
// "rowsError", "addMore".
class BeamRowsTable : public QWidget
{
    Q_OBJECT
public:
    // `number` filters the ENDS and METER cells (the screen's number fields' filter).
    BeamRowsTable(bool edit, const QString &totalLabel, core::InputFormatter number, QWidget *parent = nullptr);

    int count() const { return m_count; }
    QList<BeamRow> rows() const;
    // Replaces every row (stored texts are not filtered).
    void setRows(const QList<BeamRow> &rows);
    void setPipeQty(const QString &pipeQty);
    void addRow();
    void removeLast();
    // Takes row `index` out of the table.
    void dropRow(int index);
    // The quality picker's answer for row `index`: its name, and its ends in place of the typed ones.
    void setQuality(int index, const QString &name, const QString &ends);

    // True when every shown row has its S.No, quality, ends and meter; no row is never complete.
    bool complete() const;
    // A shown row text, or the header `denier` the rows show, ending with a point.
    bool trailingPointLeft(const QString &denier) const;
    void setError(bool on);
    bool hasError() const { return m_error; }
    // The rows give a total weight of 0: each ENDS and METER cell that reads 0 is marked, and the
    // note says that they must be more than 0. The next edit clears it, as it clears the error.
    void markZeroCells();
    bool zeroMarked() const { return m_zero; }

    void showFigures(const QString &denier, const QStringList &weights, const QString &total);

Q_SIGNALS:
    void changed();
    void trailingPoint();
    void qualityWanted(int index);
    void deleteWanted(int index);

private:
    struct Row
    {
        core::ui::SwipeActionRow *line = nullptr;
        core::ui::TableInputCell *srno = nullptr;
        core::ui::PickerCell *quality = nullptr;
        QToolButton *clear = nullptr;
        core::ui::TableInputCell *ends = nullptr;
        QLabel *denier = nullptr;
        core::ui::TableInputCell *meter = nullptr;
        QLabel *weight = nullptr;
        QString qualityName;
    };

    void appendRow(const BeamRow &texts);
    void showQuality(Row &row);
    void renumber();
    void showState();
    int indexOf(const QObject *line) const;

    const bool m_edit;
    core::InputFormatter m_number;
    QList<Row> m_rows; // on the edit screen, rows past m_count are hidden and kept
    int m_count = 0;
    int m_pipeQty = 0;
    bool m_error = false;
    bool m_zero = false;
    bool m_filling = false;
    QVBoxLayout *m_lines;
    QLabel *m_total;
    QPushButton *m_remove;
    QPushButton *m_add;
    QLabel *m_message;
};

} // namespace warping
