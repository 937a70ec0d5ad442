#pragma once

#include "core/platform/ImagePickerDialogInterface.h"

#include <QPointer>
#include <QWidget>

namespace core {

class ImagePickerHandler;

// The picker sheet: "Gallery" and "Cancel" at the bottom centre over the form. "Gallery" (or
// Enter) closes the sheet 200 ms later and opens the file dialog through the handler; "Cancel"
// only closes it. Object names: "galleryButton", "cancelButton".
class ImagePickerDialog : public QWidget
{
    Q_OBJECT
public:
    // `comeFrom` "gallery" picks a video; anything else an image. `isOpenFrom` is kept for the
    // openers that name themselves.
    ImagePickerDialog(ImagePickerHandler *listener, ImagePickerDialogInterface *callback,
                      const QString &isOpenFrom = QString(), const QString &comeFrom = QString(),
                      QWidget *parent = nullptr);

    // Closes the sheet after 200 ms (once, however often it is asked).
    void startTime();
    QString comeFrom() const { return m_comeFrom; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void gallery();
    void navigationPage();

    QPointer<ImagePickerHandler> m_listener;
    ImagePickerDialogInterface *m_callback;
    QString m_isOpenFrom;
    QString m_comeFrom;
    bool m_closing = false;
};

} // namespace core
