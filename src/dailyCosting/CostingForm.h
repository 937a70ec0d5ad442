#pragma once

#include "core/api/SaveGate.h"
#include "dailyCosting/DailyCostingArithmetic.h"
#include "dailyCosting/DailyCostingModels.h"
#include "dailyCosting/DailyCostingConfirmations.h"
#include "items/ItemModels.h"

#include <QDate>
#include <QHash>
#include <QPointer>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QSpacerItem;
class QToolButton;
class QVBoxLayout;

namespace core::ui {
class LoaderOverlay;
class FigureBox;
} // namespace core::ui

namespace dailyCosting {

// The day's rows of one date and one item, one row per loom, with the totals panel at the top
// and the day's pick and expense panel under the rows. Khata type "3" gives the rapier layout
// (saree, wastage, cut) in place of the meter production.
//
// The create form records a new day: a date, an item, a labour and its rate, and rows that take
// a machine, a serial number and their production; SAVE, Ctrl+S and Enter pass one save gate.
// The edit form shows a saved day read-only; its one change is deleting a saved row (swipe or
// context menu) after a confirmation.
class CostingForm : public QWidget, public dailyCosting::CostingEditDailyCostingDeleteDialogInterface
{
    Q_OBJECT
public:
    struct EditDay
    {
        QString dailyCostingDate;
        QString editPermission;
        QString deletePermission;
        QString itemId;
    };

    // The create form.
    explicit CostingForm(QWidget *parent = nullptr);
    // The edit form of a saved day.
    CostingForm(const EditDay &day, QWidget *parent = nullptr);

    bool isRapier() const { return m_rapier; }
    const QList<CostingRow> &rows() const { return m_rows; }
    const CostingTotals &totals() const { return m_totals; }
    QDate selectedDate() const { return m_selectedDate; }
    bool totalsPending() const { return m_totalsPending; }

    // Create form. The edit form's rows take no machine pick and no serial number.
    void addItemsList(const items::PickedItem &item);
    void addMoreFunction();
    void removeLast();
    void clearAllRecords();
    void backFromMachineListing(const QString &machineName, const QString &machineId, int rowIndex);
    void selectLabour(const QString &labourId, const QString &fullName, const QString &salary);
    void setDate(const QDate &date);
    void addDailyCosting();
    void openSerialDialog(int row);

    // Edit form: the confirmed delete of a saved row.
    void deleteRecord(const QString &id) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void build();
    // Two labelled columns side by side, centred, a gap apart that follows the window.
    QHBoxLayout *boxPair(QLayout *left, QLayout *right);
    // The boxes, their gaps and SAVE at their shares of the window.
    void fitToWindow(const QSize &window);
    void rebuildRows();
    QWidget *rowWidget(int index);
    void wireRowCells(QPushButton *serial, QPushButton *machine, int index);
    QWidget *headerRow();
    // Every figure: the rows' totals, the day's, and the boxes above the rows.
    void refreshFigures();
    // After an edit of row `index`: its total and the day's figures, nothing else.
    void rowEdited(int index);
    void showDayFigures();
    void setShowRequired(bool show);
    void setLoading(bool on);

    void callGetCostingTotal();
    void callGetMachineMeterProdData(int row, const QString &machineId);
    void checkPendingMeter(int row);
    bool isSerialNumberDuplicate(int row, const QString &serial) const;
    void callCheckSerialNumberApi(int row, const QString &prefix, const QString &number, QWidget *dialog);
    bool validateAllFields();
    void callAddDailyMultipleCosting();

    void callGetDailyCostingDetailsApi();
    void callDeleteDailyCostingApiFunction(const QString &id);
    bool isComplete(const CostingRow &row) const;
    void checkForSoldItemsAndShowDialog();

    bool m_editForm = false;
    EditDay m_day;
    bool m_rapier = false;
    QList<CostingRow> m_rows;
    CostingTotals m_totals;
    QDate m_openedAt;
    QDate m_selectedDate;
    QString m_itemName;
    QHash<QString, qint64> m_lastSerialNoByItem;
    QString m_labourName;
    QString m_labourId;
    bool m_showRequired = false;
    bool m_meterWarningShown = false;
    bool m_totalsPending = false;
    quint64 m_totalsSerial = 0;
    core::SaveGate m_gate;
    QPointer<QWidget> m_deleteDialog;
    // The rows rebuildRows() took off, until they are deleted.
    QPointer<QWidget> m_droppedRows;
    int m_loading = 0;

    // Widgets.
    QVBoxLayout *m_rowsLayout = nullptr;
    QWidget *m_headerSlot = nullptr;
    QVBoxLayout *m_headerLayout = nullptr;
    QPushButton *m_dateBox = nullptr;
    // A button that opens a picker on the create form, a read-only cell on the edit form.
    QWidget *m_itemBox = nullptr;
    QWidget *m_labourBox = nullptr;
    QToolButton *m_labourClear = nullptr;
    QLineEdit *m_rate = nullptr;
    QLabel *m_rateError = nullptr;
    QToolButton *m_rateErrorIcon = nullptr;
    core::ui::FigureBox *m_totalAmount = nullptr;
    QPushButton *m_removeLast = nullptr;
    QLabel *m_required = nullptr;
    QPushButton *m_addMore = nullptr;
    QPushButton *m_save = nullptr;
    core::ui::LoaderOverlay *m_loader = nullptr;
    QList<QSpacerItem *> m_boxGaps;
    // The figure labels, found once; the rows' total labels and their values, one per row.
    QList<core::ui::FigureBox *> m_figures;
    QList<core::ui::FigureBox *> m_rowTotalLabels;
    QList<double> m_rowTotalPicks;
};

} // namespace dailyCosting
