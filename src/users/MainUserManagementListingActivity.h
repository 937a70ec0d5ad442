#pragma once

#include "core/ui/lists/PagedList.h"
#include "users/UserConfirmations.h"
#include "users/UserModels.h"

#include <QPointer>
#include <QWidget>

namespace core::ui {
class PickerScreen;
class ConfirmationDialog;
} // namespace core::ui

namespace users {

// The company's team members ("Add Member"): one card per member with the name, mobile number
// and role. A card opens the edit form, its delete icon (by the delete right) removes the member
// after a confirmation, the add button and Ctrl+I (by the add right) open the add form.
class MainUserManagementListingActivity : public QWidget, public users::DeleteUserInterface
{
    Q_OBJECT
public:
    explicit MainUserManagementListingActivity(QWidget *parent = nullptr);

    void callGetUserListingApi(bool showLoader);
    // The add or edit form saved: the list again, with the loader.
    void backToListing();
    void addMember();
    // The delete confirmation: the member goes on the service.
    void deleteRecord(int index, const QString &memberId) override;

    const QList<GetUserListingArrData> &rows() const { return m_list.rows(); }
    core::ui::PickerScreen *frame() const { return m_frame; }

private:
    QWidget *getAddListItemsLayout(int index, QWidget *parent);
    // The delete icon of the card `index`: the confirmation for its member.
    void askDelete(int index);
    void callDeleteUserApiFunction(const QString &memberId);
    void openEdit(int index);

    core::ui::PickerScreen *m_frame;
    core::ui::PagedList<GetUserListingArrData> m_list;
    QPointer<core::ui::ConfirmationDialog> m_confirm;
};

} // namespace users
