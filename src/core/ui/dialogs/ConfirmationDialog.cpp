#include "core/ui/dialogs/ConfirmationDialog.h"
#include "core/ui/dialogs/DialogCard.h"
#include "core/ui/theme/LookKinds.h"

#include "core/api/Logger.h"
#include "core/keyboard/BackKeyHandler.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/nav/Navigator.h"
#include "core/ui/theme/Faces.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/pages/RoundedFrame.h"
#include "core/ui/theme/SizeConfig.h"
#include "core/ui/theme/Theme.h"

#include <QFontInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace core::ui {

ConfirmationDialog::ConfirmationDialog(const Confirmation &confirmation, QObject *listener,
                                       std::function<void()> onConfirm, const QString &openerMessage, QWidget *parent)
    : QWidget(parent)
    , m_row(confirmation)
    , m_message(openerMessage)
    , m_listener(listener)
    , m_hasListener(listener != nullptr)
    , m_onConfirm(std::move(onConfirm))
{
    setObjectName(m_row.title());
    setDialogKind(this, DialogKind::Alert);
    // The global Escape handler leaves a route open that refuses the back key.
    core::BackKeyHandler::setRefusesBack(this, m_row.refusesBack);

    if (QWidget *context = parent ? parent : qobject_cast<QWidget *>(listener))
        core::ui::SizeConfig::init(context);
    const double screenW = core::ui::SizeConfig::screenWidth;
    const double screenH = core::ui::SizeConfig::screenHeight;
    setFixedWidth(std::max(260, int(screenW * m_row.widthPercent / 100.0)));
    if (m_row.heightPercent > 0)
        setMinimumHeight(int(screenH * m_row.heightPercent / 100.0));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 16);
    column->setSpacing(12);
    column->addStretch(1);

    if (m_row.warningImage) {
        auto *image = new QLabel(this);
        image->setObjectName(QStringLiteral("warningImage"));
        const int side = std::max(32, int(screenH * 0.08));
        image->setPixmap(core::ui::iconPixmap(QStringLiteral("assets/images/warning.png"), side,
                                              core::ui::colour(core::ui::Colour::Caution)));
        image->setAlignment(Qt::AlignCenter);
        column->addWidget(image);
    }

    auto *text = new QLabel(message(), this);
    text->setObjectName(QStringLiteral("confirmationMessage"));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    QFont messageFont = ui::font(ui::Face::InterRegular, std::max(13, int(screenW * 0.013 * 1.02)));
    messageFont.setWeight(QFont::DemiBold);
    text->setFont(messageFont);
    ui::setTone(text, ui::Tone::Ink);
    column->addWidget(text);
    column->addStretch(1);

    m_confirmButton = core::ui::kindButton(core::ui::ButtonKind::Bar, QString::fromLatin1(m_row.confirmText),
                                           QStringLiteral("confirmButton"), this);
    m_cancelButton = core::ui::kindButton(core::ui::ButtonKind::Outlined, QString::fromLatin1(m_row.cancelText),
                                          QStringLiteral("cancelButton"), this);
    // The labels keep the size of the window's type.
    const QFont buttonFont = ui::font(ui::Face::AvenirLight, QFontInfo(m_confirmButton->font()).pixelSize());
    auto *row = new QHBoxLayout;
    const bool shareRow = m_row.buttonsFill;
    for (QPushButton *b : {m_confirmButton, m_cancelButton}) {
        b->setFont(buttonFont);
        b->setFocusPolicy(Qt::NoFocus);
        b->setMinimumSize(90, std::max(32, int(screenH * 0.05)));
        if (!shareRow)
            row->addStretch(1);
        row->addWidget(b, shareRow ? 1 : 0);
    }
    if (!shareRow)
        row->addStretch(1);
    column->addLayout(row);
    // The card is as tall as its wrapped message needs at its fixed width.
    setMinimumHeight(std::max(minimumHeight(), column->totalHeightForWidth(minimumWidth())));

    // Where Enter is heard decides which widget holds the keyboard focus when the dialog opens.
    // Even a dialog that ignores Enter takes the focus, so that keys never reach the screen below.
    setFocusPolicy(Qt::StrongFocus);
    if (m_row.enterOn == EnterOn::OkButton) {
        m_confirmButton->setFocusPolicy(Qt::StrongFocus);
        setFocusProxy(m_confirmButton);
    }

    connect(m_confirmButton, &QPushButton::clicked, this, &ConfirmationDialog::confirm);
    connect(m_cancelButton, &QPushButton::clicked, this, &ConfirmationDialog::cancel);
}

QString ConfirmationDialog::message() const
{
    return m_row.message ? QString::fromUtf8(m_row.message) : m_message;
}

void ConfirmationDialog::openOver(QWidget *context, core::Navigator::PopHandler onClosed)
{
    core::ui::showSafeDialog(context, this, barrierDismissible(), std::move(onClosed));
}

void ConfirmationDialog::confirm()
{
    if (m_underWay || m_closed)
        return;
    // The screen behind the callback has gone: there is nothing left to confirm.
    if (m_hasListener && !m_listener) {
        done();
        return;
    }
    setUnderWay(true);
    QPointer<ConfirmationDialog> self(this);
    if (m_onConfirm)
        m_onConfirm();
    if (self && m_row.afterConfirm == AfterConfirm::ClosesItself)
        done(true);
}

void ConfirmationDialog::cancel()
{
    done();
}

void ConfirmationDialog::done(const QVariant &value)
{
    if (m_closed)
        return;
    m_closed = true;
    if (core::Navigator *nav = core::Navigator::of(this))
        nav->close(this, value);
}

void ConfirmationDialog::closeConfirmed()
{
    done(m_row.closedWithTrue ? QVariant(true) : QVariant());
}

void ConfirmationDialog::operationEnded()
{
    setUnderWay(false);
}

void ConfirmationDialog::setUnderWay(bool on)
{
    if (m_underWay == on)
        return;
    m_underWay = on;
    Q_EMIT underWayChanged(on);
}

bool ConfirmationDialog::event(QEvent *event)
{
    if (event->type() == QEvent::ParentChange)
        watchFrame();
    return QWidget::event(event);
}

void ConfirmationDialog::watchFrame()
{
    // The pop-up frame around the card turns a tap on the barrier into a close; a dialog that
    // refuses to be dismissed swallows those taps.
    if (m_frame)
        m_frame->removeEventFilter(this);
    m_frame = parentWidget();
    if (m_frame && m_row.refusesBack)
        m_frame->installEventFilter(this);
}

bool ConfirmationDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_frame &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        event->accept();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ConfirmationDialog::keyPressEvent(QKeyEvent *event)
{
    // Only the main Enter key; the keypad's Enter is Qt::Key_Enter and is ignored.
    if (event->key() == Qt::Key_Return) {
        event->accept();
        if (m_row.enterOn == EnterOn::None)
            return;
        core::Log::print(QString::fromLatin1(m_row.enterLog));
        confirm();
        return;
    }
    // Escape normally goes back through the global key handler before it gets here; this keeps the
    // same rule where that handler is not installed.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        if (!m_row.refusesBack)
            done();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ConfirmationDialog::mousePressEvent(QMouseEvent *event)
{
    // A press on the card is the card's own; it never reaches the barrier behind it.
    event->accept();
}

bool ConfirmationDialog::focusNextPrevChild(bool)
{
    // Tab stays inside the dialog: the screen below must not receive Enter while it is open.
    return true;
}

} // namespace core::ui
