#pragma once

#include "core/ui/lists/PagedList.h"
#include "items/ListModels.h"

#include <QWidget>

class QPushButton;

namespace core::ui {
class PickerScreen;
} // namespace core::ui

namespace masters {

// The machine master "Machine Number": the unit's machines with a search. By the rights it adds
// machines one at a time ("Single", Ctrl+I) or many at once ("Multiple"), renames a machine and
// deletes one after a confirmation.
class MachineMasterMainActivity : public QWidget
{
    Q_OBJECT
public:
    explicit MachineMasterMainActivity(QWidget *parent = nullptr);

    void callGetMachineListingApiFunction(bool showLoader, const QString &searchText);
    // "Single" and Ctrl+I.
    void addMachine();
    // A machine dialog saved: the whole list again.
    void backToMachine();

    const QList<items::GetMachinesListingArrData> &rows() const { return m_list.rows(); }
    bool choiceShown() const { return m_choiceShown; }

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void setChoiceShown(bool shown);
    void openMultiple();
    void openDialog(const items::AddMachineArgs &machine);
    void deleteRow(int index);
    void showChoice();

    core::ui::PickerScreen *m_frame;
    core::ui::PagedList<items::GetMachinesListingArrData> m_list;
    QPushButton *m_single;
    QPushButton *m_multiple;
    bool m_choiceShown = false;
};

} // namespace masters
