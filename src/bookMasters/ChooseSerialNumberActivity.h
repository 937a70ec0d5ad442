#pragma once

#include "bookMasters/BookMasterCallbacks.h"
#include "bookMasters/BookMasterModels.h"
#include "core/ui/lists/PagedList.h"
#include "bookMasters/BookMasterConfirmations.h"

#include <QPointer>
#include <QWidget>

namespace core::ui {
class PickerScreen;
class ConfirmationDialog;
} // namespace core::ui

namespace bookMasters {

// "Choose Serial Number": the serial-number master of the unit under the user's rights (the last
// permission row of a reply). Rows carry the edit and delete icons their rights allow; Add and
// the edit icon open the serial-number dialog; a delete asks first. A tapped row goes to the
// listener and the screen closes with {name, serialNumberId}.
class ChooseSerialNumberActivity : public QWidget, public bookMasters::DeleteSerialNumberDialogInterface
{
    Q_OBJECT
public:
    explicit ChooseSerialNumberActivity(ChooseSerialNumberInterface listener, QWidget *parent = nullptr);

    void callGetSerialNumberListingApiFunction(bool showLoader);
    // The serial-number dialog saved.
    void refreshApiList();
    // The confirmation's Ok: sends the delete and closes the confirmation.
    void deleteRecord(const QString &serialNumberId) override;

    const QList<GetSerialNumberListingArrData> &rows() const { return m_list.rows(); }
    core::ui::PickerScreen *frame() const { return m_frame; }

private:
    void callDeleteSerialNumberFunction(const QString &serialNumberId);
    void pick(int index);
    void openDialog(int index);

    ChooseSerialNumberInterface m_listener;
    core::ui::PickerScreen *m_frame;
    core::ui::PagedList<GetSerialNumberListingArrData> m_list;
    QPointer<core::ui::ConfirmationDialog> m_confirm;
};

} // namespace bookMasters
