#pragma once

#include "core/ui/lists/PagedList.h"
#include "users/UserModels.h"

#include <QPointer>
#include <QWidget>

namespace core::ui {
class PickerScreen;
} // namespace core::ui

namespace users {

// How the role chooser hands the picked role to the form that opened it.
class ChooseRoleInterface
{
public:
    virtual ~ChooseRoleInterface() = default;
    virtual void backToSetPartyName(const QString &roleName, const QString &roleId) = 0;
};

// "Select Role": the company's roles, fetched at every opening. A tap on a role hands it to the
// opener and closes the dialog; "Close" closes it with false and hands nothing.
class ChooseRoleDialog : public QWidget
{
    Q_OBJECT
public:
    // `opener` is also a QObject (a form): the dialog calls it only while it exists.
    explicit ChooseRoleDialog(ChooseRoleInterface *opener, QWidget *parent = nullptr);

    void callGetUserRolesApiFunction();

    const QList<GetAllRolesArrData> &rows() const { return m_list.rows(); }
    core::ui::PickerScreen *frame() const { return m_frame; }
    QSize sizeHint() const override;

private:
    void pick(int index);

    ChooseRoleInterface *m_opener;
    QPointer<QObject> m_openerAlive;
    core::ui::PickerScreen *m_frame;
    core::ui::PagedList<GetAllRolesArrData> m_list;
};

} // namespace users
