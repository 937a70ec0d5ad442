#pragma once

#include "core/platform/ImagePickerDialogInterface.h"
#include "core/api/SaveGate.h"

#include <QImage>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace core {
class ImagePickerHandler;
} // namespace core

namespace core::ui {
class ErrorField;
class LoaderOverlay;
} // namespace core::ui

namespace help {

// The support ticket form: subject (at most 40 characters), description (at most 500) and one
// optional picture. SAVE raises the ticket and then uploads the picture; the form closes when
// both are done. When the upload does not go through, the user is told and SAVE tries the upload
// of the same ticket again instead of raising another one.
//
// Object names: "SupportPageActivity", "subjectBox" (an ErrorField), "subjectCounter",
// "description", "descriptionCounter", "picture", "save".
class SupportPageActivity : public QWidget, public core::ImagePickerDialogInterface
{
    Q_OBJECT
public:
    explicit SupportPageActivity(QWidget *parent = nullptr);

    void userImage(const QString &file) override;

    void save();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The picture square at a quarter of the window's height, with the chosen picture.
    void showPicture();
    void createTicket(const QString &subject, const QString &details);
    void upload();
    void pictureNotAttached(const QString &why);
    void closeForm();

    core::ui::ErrorField *m_subject;
    QLabel *m_subjectCounter;
    QPlainTextEdit *m_description;
    QLabel *m_descriptionCounter;
    QToolButton *m_picture;
    QPushButton *m_save;
    core::ui::LoaderOverlay *m_loader;
    core::ImagePickerHandler *m_imagePicker;
    core::SaveGate m_gate;
    QString m_profileImage;
    QImage m_chosen;
    QString m_ticketId; // a ticket raised whose picture is not attached yet
};

inline constexpr int kSubjectMax = 40;
inline constexpr int kDescriptionMax = 500;

} // namespace help
