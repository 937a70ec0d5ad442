#pragma once

#include "dailyCosting/DailyCostingActivity.h"

#include <QDate>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace core::ui {
class PagedListView;
} // namespace core::ui

namespace dailyCosting {

// "Filter" of the daily costing listing: one date or a range, an item name and a machine
// number. SAVE (Ctrl+S, Enter) and Reset (Ctrl+R) hand the choice to the opener and close; the
// cross closes without one. A range whose start is after its end is refused, also when one of its
// dates was left empty and stands for today.
class FilterDialog : public QWidget
{
    Q_OBJECT
public:
    using Listener = std::function<void(const CostingFilter &filter)>;

    FilterDialog(const CostingFilter &filter, Listener listener, QWidget *parent = nullptr);
    static FilterDialog *open(QWidget *context, const CostingFilter &filter, Listener listener);

    const CostingFilter &choice() const { return m_filter; }
    void saveFilter();
    void resetFilter();
    void addItemValue(const QString &itemId, const QString &itemName);
    void addMachineNoValue(const QString &machineNo, const QString &machineId);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void refreshView();
    void pickDate(bool toDate);
    // The choice handed back, or nothing when the range is out of order.
    bool handBack();
    void closeDialog();

    CostingFilter m_filter;
    Listener m_listener;
    QDate m_openedAt;
    QPushButton *m_single = nullptr;
    QPushButton *m_range = nullptr;
    QWidget *m_singleBox = nullptr;
    QWidget *m_rangeBox = nullptr;
    QPushButton *m_date = nullptr;
    QPushButton *m_from = nullptr;
    QPushButton *m_to = nullptr;
    QPushButton *m_item = nullptr;
    QPushButton *m_machine = nullptr;
};

// The searchable picker of the filter: item names (getItemNames) or machine numbers
// (getMachinNos). A tap hands the row to the opener, which closes the picker.
class NamePickerDialog : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { ItemNames, MachineNumbers };
    using Picked = std::function<void(const QString &first, const QString &second)>;

    NamePickerDialog(Kind kind, Picked picked, QWidget *parent = nullptr);
    void callApi(const QString &searchText);
    int rowCount() const;

private:
    void showRows(const QList<std::pair<QString, QString>> &rows);

    Kind m_kind;
    Picked m_picked;
    core::ui::PagedListView *m_rows = nullptr;
    QLabel *m_empty = nullptr;
    QLineEdit *m_search = nullptr;
    quint64 m_serial = 0;
    int m_count = 0;
};

// The two pickers by the names the filter opens them under.
NamePickerDialog *ItemNameDialog(NamePickerDialog::Picked addItemValue);
NamePickerDialog *MachineNumberDialog(NamePickerDialog::Picked addMachineNoValue);

} // namespace dailyCosting
