#pragma once

#include "core/platform/ImagePickerDialogInterface.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace core {

class ImagePickerDialog;

// One per form that wants a picture or a video from the user's files: asks the platform's file
// picker and hands the chosen file to the form. A child of the form, so it goes with it.
//
//   m_imagePicker = new ImagePickerHandler(this, this);
//   m_imagePicker->init(this);
//   ...
//   m_imagePicker->showSheet();        // the "Gallery" / "Cancel" sheet, or
//   m_imagePicker->openGallery();      // straight to the file dialog
class ImagePickerHandler : public QObject
{
    Q_OBJECT
public:
    ImagePickerHandler(ImagePickerDialogInterface *listener, QWidget *form);

    // The widget the file dialog and the sheet are shown over (the form itself by default).
    void init(QWidget *context);

    // Shows the sheet over the form; `comeFrom` "gallery" makes its button ask for a video.
    ImagePickerDialog *showSheet(const QString &isOpenFrom = QString(), const QString &comeFrom = QString());

    // Closes the shown sheet shortly, then asks for one image; a chosen file goes to the form.
    void openGallery();
    // The same for one video.
    void openVideoGallery();

private:
    friend class ImagePickerDialog;
    void attach(ImagePickerDialog *sheet) { m_imagePicker = sheet; }
    void hand(const QString &file);

    ImagePickerDialogInterface *m_mListener;
    QPointer<QWidget> m_form;
    QPointer<QWidget> m_context;
    QPointer<ImagePickerDialog> m_imagePicker;
};

} // namespace core
