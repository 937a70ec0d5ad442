#pragma once

#include "core/ui/lists/PagedList.h"
#include "core/ui/lists/PickerScreen.h"
#include "items/ItemCallbacks.h"
#include "items/ListModels.h"

#include <QWidget>

namespace items {

// The machine number picker "Machine Number". A tap hands the machine to the opener and closes;
// with the caller tag "DailyCosting" the service is first asked whether a beam is loaded on the
// machine, and a machine without one is handed back only after the user proceeds.
class DailyMachineListingActivity : public QWidget
{
    Q_OBJECT
public:
    DailyMachineListingActivity(DailyMachineListingInterface listener, int rowIndex, const QString &callerTag,
                                QWidget *parent = nullptr);

    void callGetMachineListingApiFunction(bool showLoader, const QString &searchText);
    void addMachineDailyCosting();

    const QList<GetMachinesListingArrData> &rows() const { return m_list.rows(); }
    core::ui::PickerScreen *frame() const { return m_frame; }

private:
    void pick(int index);
    void callGetMachineMeterProdData(const GetMachinesListingArrData &machine);
    void handBack(const GetMachinesListingArrData &machine);
    void openDialog(const AddMachineArgs &machine);
    void deleteRow(int index);

    DailyMachineListingInterface m_listener;
    int m_rowIndex;
    QString m_callerTag;
    core::ui::PickerScreen *m_frame;
    core::ui::PagedList<GetMachinesListingArrData> m_list;
    // The beam-load check in force: only its answer counts.
    quint64 m_checkSerial = 0;
};

} // namespace items
