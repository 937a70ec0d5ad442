#pragma once

#include "core/ui/dialogs/ConfirmationDialogs.h"
#include "labour/LabourRegister.h"

#include <QPointer>
#include <QWidget>

namespace core::ui {
class PickerScreen;
class ConfirmationDialog;
} // namespace core::ui

namespace labour {

// "Labour Management": the unit's labours, searched by any text. A row (or its edit icon) opens
// the labour form with the row and the list's edit right; its delete icon (by the delete right)
// removes the labour after a confirmation; the add button and Ctrl+I (by the add and view
// rights) open the empty form; Ctrl+Shift+S puts the keyboard in the search field.
//
// The register comes whole: reaching the end of the list asks for nothing. Every reload (the
// pull to refresh, a delete, a saved form) keeps the search the field shows; a reply to an older
// query is dropped. The home tab's shortcuts stay quiet while the screen is open.
class LabourManagementListActivity : public QWidget, public core::ui::DeleteLabourDialogInterface
{
    Q_OBJECT
public:
    explicit LabourManagementListActivity(QWidget *parent = nullptr);
    ~LabourManagementListActivity() override;

    void addLabour();
    void openSearch();
    // The labour form saved: the register again with the field's search and the loader.
    void backToRefresh();
    void deleteRecord(const QString &labourId) override;

    const QList<GetAllLaboursDataArrData> &rows() const { return m_list.rows(); }
    core::ui::PickerScreen *frame() const { return m_frame; }

private:
    void callGetAllLaboursDataApi(bool showLoader);
    void callDeleteLabourApiFunction(const QString &labourId);
    void openEdit(int index);
    void askDelete(int index);

    core::ui::PickerScreen *m_frame;
    LabourList m_list;
    QPointer<core::ui::ConfirmationDialog> m_confirm;
    bool m_globalWasHome = false;
};

} // namespace labour
