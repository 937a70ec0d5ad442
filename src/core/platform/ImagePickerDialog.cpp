/*
 * Builds a sheet with two buttons and turns a click or the Enter key into a call on the handler.
 * The constructor registers the sheet with the handler, which calls startTime() back when it opens
 * a file dialog. Both buttons lead through startTime(), where m_closing is set and a timer is
 * started that takes the sheet's route off the navigator. m_closing is not reset, so a sheet
 * serves one choice.
 */
#include "core/platform/ImagePickerDialog.h"

#include "core/platform/ImagePickerHandler.h"
#include "core/app/Durations.h"
#include "core/nav/Navigator.h"
#include "core/ui/buttons/ButtonKinds.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace core {

namespace {
constexpr int kCloseDelayMs = 200;

QPushButton *sheetButton(const QString &text, const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    // Without focus of their own the buttons leave the keyboard to the sheet, whose keyPressEvent
    // handles Enter.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(260, 44);
    ui::setButtonKind(button, ui::ButtonKind::Outlined);
    return button;
}
} // namespace

ImagePickerDialog::ImagePickerDialog(ImagePickerHandler *listener, ImagePickerDialogInterface *callback,
                                     const QString &isOpenFrom, const QString &comeFrom, QWidget *parent)
    : QWidget(parent)
    , m_listener(listener)
    , m_callback(callback)
    , m_isOpenFrom(isOpenFrom)
    , m_comeFrom(comeFrom)
{
    setObjectName(QStringLiteral("ImagePickerDialog"));
    // The sheet spans its frame; its buttons sit at the bottom centre.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::StrongFocus);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 24);
    column->setSpacing(10);
    column->addStretch(1);
    auto *gallery = sheetButton(QStringLiteral("Gallery"), QStringLiteral("galleryButton"), this);
    auto *cancel = sheetButton(QStringLiteral("Cancel"), QStringLiteral("cancelButton"), this);
    column->addWidget(gallery, 0, Qt::AlignHCenter);
    column->addWidget(cancel, 0, Qt::AlignHCenter);
    connect(gallery, &QPushButton::clicked, this, &ImagePickerDialog::gallery);
    connect(cancel, &QPushButton::clicked, this, &ImagePickerDialog::startTime);
    // Without a handler the sheet still shows and "Cancel" closes it, but gallery() returns at
    // once.
    if (listener)
        listener->attach(this);
}

void ImagePickerDialog::startTime()
{
    if (m_closing)
        return;
    m_closing = true;
    // The sheet is the timer's context object: if it is deleted sooner, the call is dropped.
    QTimer::singleShot(core::Durations::ms(kCloseDelayMs), this, &ImagePickerDialog::navigationPage);
}

void ImagePickerDialog::navigationPage()
{
    // This sheet's own route, wherever it stands now (a dialog may have opened over it).
    if (core::Navigator *nav = core::Navigator::of(this))
        nav->close(this);
}

void ImagePickerDialog::gallery()
{
    // One choice per sheet: a second tap while it closes does nothing.
    if (m_closing || !m_listener)
        return;
    // Started before the handler call, which may block in a file dialog while the timer fires and
    // the sheet goes. For that reason no member is touched after the call. The handler's own
    // startTime() then finds m_closing set and does nothing.
    startTime();
    if (m_comeFrom == QLatin1String("gallery"))
        m_listener->openVideoGallery();
    else
        m_listener->openGallery();
}

void ImagePickerDialog::keyPressEvent(QKeyEvent *event)
{
    // Repeats of a held key are passed on, so an Enter still held down from before cannot choose
    // by itself.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        gallery();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace core
