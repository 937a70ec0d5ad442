#pragma once

#include "account/CompanyModels.h"
#include "core/nav/CompanyProfileInterface.h"
#include "core/platform/ImagePickerDialogInterface.h"
#include "account/MasterDataCountryStateDialog.h"
#include "core/api/SaveGate.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace core {
class ImagePickerHandler;
} // namespace core

namespace core::ui {
class SideDrawer;
} // namespace core::ui

namespace account {

class FormField;

// The company's record and picture. Everyone sees it; a user of user type "2" can change it:
// Save ("updateCompanyProfile") and a new picture, uploaded as soon as it is picked
// ("updateProfilePic"). Saving needs the stored record first: until the details have arrived the
// form cannot be saved over it. The opener is told of the picture after an upload and a save.
class CompanyProfileMainActivity : public QWidget,
                                   public core::ImagePickerDialogInterface,
                                   public MasterDataCountryStateDialogInterface,
                                   public core::CompanyProfileSource
{
    Q_OBJECT
public:
    explicit CompanyProfileMainActivity(core::CompanyProfileInterface *listener, QWidget *parent = nullptr);
    // The opener may close before this screen does: it is called only while it exists.
    void setCompanyProfileListener(core::CompanyProfileInterface *listener) override;

    void callGetCompanyDetailsApiFunction();
    void callUpdateCompanyProfileApiFunction();

    void selectedValues(const QString &name, const QString &stateId) override;
    void userImage(const QString &file) override;

    // The retry of the no-internet dialog: fetches the record again while it has not arrived.
    Q_INVOKABLE void refresh();

    // Save is possible: user type "2", the record has arrived and no request is under way.
    bool canSave() const;
    // The picture's path on the server (stored, or the last upload's); never a local path.
    QString picturePath() const { return m_profilePic.profilePic; }
    QString stateId() const { return m_stateId; }
    core::ui::SideDrawer *endDrawer() const { return m_endDrawer; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *getAddTopBarLayout();
    QWidget *getAddPictureLayout();
    QWidget *getAddFormLayout();
    QWidget *getAddSaveLayout();

    void getLocalData();
    void refreshState();
    void refreshAvatar();
    void openFullView();
    void openImagePicker();
    void openStatePicker();
    void callUserProfilePicUpdate(const QString &file);
    void uploadFailed(const QString &message = QString());
    void tellListener();
    bool shown() const;

    void checkGst();

    core::CompanyProfileInterface *m_listener = nullptr;
    QPointer<QObject> m_listenerObject;
    bool m_listenerIsObject = false;

    core::ImagePickerHandler *m_imagePicker = nullptr;
    core::ui::SideDrawer *m_endDrawer = nullptr;

    // Picture: the server's path, the base address it is relative to, the file picked here and
    // whether that file is newer than the server's picture (not uploaded yet), and the file of
    // the last upload the server took, shown again when a later one fails.
    UpdateUserProfilePicsResponseModel m_profilePic;
    QString m_serverUrl;
    QString m_profileImage;
    bool m_pictureIsLocal = false;
    QString m_uploadedImage;
    QImage m_networkPicture;
    QString m_networkAddress;
    quint64 m_uploadSerial = 0;

    QString m_stateName;
    QString m_stateId;
    QString m_phone; // not shown; sent back as the record holds it
    QString m_mobile;
    QString m_userType;
    core::Session m_session;

    bool m_shownOnce = false;
    bool m_detailsLoaded = false;
    bool m_fetching = false;
    core::SaveGate m_gate;

    QLabel *m_avatar = nullptr;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_area = nullptr;
    QLineEdit *m_pinCode = nullptr;
    QLineEdit *m_city = nullptr;
    QLineEdit *m_email = nullptr;
    QLineEdit *m_gst = nullptr;
    FormField *m_nameField = nullptr;
    FormField *m_pinCodeField = nullptr;
    FormField *m_emailField = nullptr;
    FormField *m_gstField = nullptr;
    QPushButton *m_stateBox = nullptr;
    QPushButton *m_save = nullptr;
};

} // namespace account
