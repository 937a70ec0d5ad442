/*
 * Shows the picker sheet, runs the platform's file picker and passes the chosen path to the form.
 * Both open methods take the same path: start closing the attached sheet, wait in the picker, then
 * deliver through hand(). Form, context and sheet are held in QPointers, as they can be deleted
 * during that wait.
 */
#include "core/platform/ImagePickerHandler.h"

#include "core/platform/ImagePickerDialog.h"
#include "core/api/Logger.h"
#include "core/platform/Platform.h"
#include "core/ui/dialogs/SafeDialog.h"

#include <QWidget>

namespace core {

ImagePickerHandler::ImagePickerHandler(ImagePickerDialogInterface *listener, QWidget *form)
    : QObject(form)
    , m_mListener(listener)
    , m_form(form)
    , m_context(form)
{}

void ImagePickerHandler::init(QWidget *context)
{
    m_context = context;
}

ImagePickerDialog *ImagePickerHandler::showSheet(const QString &isOpenFrom, const QString &comeFrom)
{
    QWidget *over = m_context ? m_context.data() : m_form.data();
    if (!over)
        return nullptr;
    // The sheet's constructor calls attach(), so m_imagePicker already points to the new sheet
    // here.
    auto *sheet = new ImagePickerDialog(this, m_mListener, isOpenFrom, comeFrom);
    core::ui::showSafeDialog(over, sheet, false);
    return sheet;
}

void ImagePickerHandler::openGallery()
{
    if (m_imagePicker)
        m_imagePicker->startTime();
    QPointer<ImagePickerHandler> self(this);
    // The file dialog runs its own event loop: the form may close while it is open.
    const QString file = core::platform::filePicker().pickImage(m_context ? m_context->window() : nullptr);
    // The handler is a child of the form and is deleted with it, so no member may be read before
    // this test.
    if (!self)
        return;
    if (file.isEmpty()) {
        core::Log::print(QStringLiteral("No image selected."));
        return;
    }
    hand(file);
}

void ImagePickerHandler::openVideoGallery()
{
    if (m_imagePicker)
        m_imagePicker->startTime();
    QPointer<ImagePickerHandler> self(this);
    const QString file = core::platform::filePicker().pickVideo(m_context ? m_context->window() : nullptr);
    if (self && !file.isEmpty())
        hand(file);
}

void ImagePickerHandler::hand(const QString &file)
{
    // m_mListener is a plain pointer; m_form stands in as the sign that it is still alive, which
    // holds while the listener is the form itself or lives as long.
    if (m_form && m_mListener)
        m_mListener->userImage(file);
}

} // namespace core
