#pragma once

#include "account/CompanyModels.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "shell/ShellConfirmations.h"
#include "shell/MenuModels.h"
#include "shell/ShellTables.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class QLabel;
class QToolButton;

namespace core::ui {
class ConfirmationDialog;
} // namespace core::ui

namespace shell {

// The dashboard's drawer menu: who is signed in, the unit, one entry per feature area (by khata
// type and by the two view rights of the menu details), the account entries, the version, the
// share button and the terms and privacy links. Made anew at each opening of the drawer, when it
// reads the stored values and asks the service for the company and menu details again. The close
// icon hides the menu, which closes its drawer.
//
// Object names: "menuClose", "profilePicture", "nameText", "roleText", "mobileText", the rows
// "menu_<id>" (ShellTables), "appVersionText", "shareApp", "termsLink", "privacyLink".
class MenuActivity : public QWidget, public shell::DeleteAccountDialogInterface
{
    Q_OBJECT
public:
    explicit MenuActivity(QWidget *parent = nullptr);

    void callMenuDetails();
    void callGetCompanyDetailsApiFunction();
    // The delete-account dialog confirmed: the account is deleted on the service.
    void deleteRecord() override;
    // The company profile saved a picture: its path on the server.
    void updateProfileImage(const QString &path);
    // Redraws from the state (the no-internet dialog's retry sends nothing again).
    Q_INVOKABLE void refresh();

    bool isLoading() const { return !m_loader->isHidden(); }
    QString profilePic() const { return m_profilePic; }
    // The entries shown now, in order.
    QStringList shownEntries() const;

private:
    void getLocalData();
    void buildLayout();
    QToolButton *addEntry(const MenuEntry &entry, QWidget *parent);
    void tapEntry(const MenuEntry &entry);
    void showUnits();
    void showDeleteAccount();
    void shareApp();
    void loadPicture();

    // State
    QString m_firstName, m_lastName, m_mobile, m_profilePic, m_roleName, m_appVersion, m_serverUrl;
    MenuRights m_rights;
    QString m_khataType, m_unitName, m_khataName;

    // Widgets
    QLabel *m_picture = nullptr;
    QLabel *m_name = nullptr;
    QLabel *m_role = nullptr;
    QLabel *m_mobileText = nullptr;
    QLabel *m_version = nullptr;
    QHash<QString, QToolButton *> m_rows;
    QHash<QString, QWidget *> m_rules;
    core::ui::LoaderOverlay *m_loader = nullptr;
    QString m_pictureShown;
    QPointer<core::ui::ConfirmationDialog> m_confirm;
};

} // namespace shell
