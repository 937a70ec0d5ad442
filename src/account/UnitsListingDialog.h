#pragma once

#include "account/UnitModels.h"
#include "core/api/SaveGate.h"
#include "core/ui/lists/PagedList.h"

#include <QWidget>

namespace core {
class Navigator;
} // namespace core

namespace core::ui {
class PickerScreen;
} // namespace core::ui

namespace account {

// The unit switcher: the company's units ("getUnits"), the current one marked. A tap on a unit
// asks "Change Unit"; on "Yes" the service is told ("changeUnit") and, only once it has agreed,
// the unit is stored as the current one and a new dashboard replaces every route. A change that is
// refused, fails or cannot be sent leaves the client in the unit it was in; one the service agrees
// to after the switcher was closed is taken up all the same. The Add button opens the add-unit
// dialog and a unit saved there reloads the list, as does a request to load the lists again. The
// close icon closes the switcher with false.
class UnitsListingDialog : public QWidget
{
    Q_OBJECT
public:
    explicit UnitsListingDialog(const QString &text, QWidget *parent = nullptr);

    void callGetUnitsApi();
    // A tap on a row: the confirmation first.
    void askChangeUnit(int index);
    void callChangeUnitApi(const GetUnitsArrData &unit);
    void openAddUnit();

    const QList<GetUnitsArrData> &rows() const { return m_list.rows(); }

private:
    // `unit` becomes the current unit and a new dashboard replaces every route of `nav`.
    static void adoptUnit(const GetUnitsArrData &unit, core::Navigator *nav);

    core::ui::PickerScreen *m_frame;
    core::ui::PagedList<GetUnitsArrData> m_list;
    core::Permissions m_rights;
    QString m_currentUnitId;
    core::SaveGate m_changeGate;
};

} // namespace account
