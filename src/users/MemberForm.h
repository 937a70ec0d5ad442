#pragma once

#include "core/api/SaveGate.h"
#include "users/ChooseRoleDialog.h"
#include "users/UserModels.h"

#include <QPointer>
#include <QWidget>

class QPushButton;
class QTimer;

namespace core::ui {
class ErrorField;
} // namespace core::ui

namespace users {

class MainUserManagementListingActivity;
class Spinner;

// The add and edit member forms: first name, last name, mobile number and role. One class; the
// two differ by the table in the source (title, button, request, mobile limit, what status 0
// does, the Save button's pause and Ctrl+S of the add form). The button, Enter and Ctrl+S pass
// through one save gate, held until the reply.
class MemberForm : public QWidget, public ChooseRoleInterface
{
    Q_OBJECT
public:
    enum class Mode { Add, Edit };

    // The role chosen in the role chooser.
    void backToSetPartyName(const QString &roleName, const QString &roleId) override;

    // The Save / Update button.
    void tapSave();
    // The guarded save of the add form (its button and Ctrl+S).
    void saveMember();
    // Validates and sends, through the save gate (Enter runs it directly).
    void callApi();

    bool saving() const { return m_gate.busy(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    MemberForm(Mode mode, MainUserManagementListingActivity *owner, const GetUserListingArrData &row,
               const QString &editFlag, QWidget *parent);

private:
    struct Kind;
    const Kind &kind() const;
    core::ui::ErrorField *addField(const QString &name, const QString &label, const QString &hint);
    void updateMessages();
    void updateButton();
    bool validate(const QString &first, const QString &last, const QString &mobile);
    void sendAdd(const core::Session &session, const MemberFields &member);
    void sendEdit(const core::Session &session, const MemberFields &member);
    void closeSaved();
    // After the road has released the gate.
    void afterReply();

    Mode m_mode;
    QPointer<MainUserManagementListingActivity> m_owner;
    QString m_memberId;
    QString m_roleId;
    QString m_latitude;
    QString m_longitude;
    bool m_canSave;
    bool m_buttonIdle = true;
    core::ui::ErrorField *m_first;
    core::ui::ErrorField *m_last;
    core::ui::ErrorField *m_mobile;
    core::ui::ErrorField *m_role;
    QPushButton *m_save = nullptr;
    Spinner *m_spinner = nullptr;
    QTimer *m_reArm = nullptr;
    core::SaveGate m_gate;
};

// "Add Member": adds a member; a member the service does not add directly can be transferred.
class CreateUserManagementActivity : public MemberForm
{
    Q_OBJECT
public:
    explicit CreateUserManagementActivity(MainUserManagementListingActivity *owner, QWidget *parent = nullptr);
};

// "Edit Member": changes a member; it saves only with the edit right ("0").
class EditUserActivity : public MemberForm
{
    Q_OBJECT
public:
    EditUserActivity(MainUserManagementListingActivity *owner, const GetUserListingArrData &row,
                     const QString &editFlag, QWidget *parent = nullptr);
};

} // namespace users
