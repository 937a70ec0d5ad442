/*
 * Shows a notice about a written file and opens that file on request. showExportDialog() builds
 * and sizes the card and hands it to the safe-dialog routine; once shown, the card moves the focus
 * to its bar. A click on the bar and the save intent both end in download(), which acts once per
 * dialog and then closes it.
 */
#include "core/ui/dialogs/CsvDownloadDialog.h"
#include "core/ui/dialogs/DialogCard.h"

#include "core/api/Logger.h"
#include "core/keyboard/IntentMap.h"
#include "core/nav/Navigator.h"
#include "core/nav/PopupFrame.h"
#include "core/platform/Platform.h"
#include "core/ui/theme/LookKinds.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/dialogs/SafeDialog.h"

#include <QMouseEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace core::ui {

CSVDownloadDialog::CSVDownloadDialog(const QString &filePath, const QString &message, QWidget *parent)
    : QWidget(parent)
    , m_filePath(filePath)
    , m_bar(new QLabel(QStringLiteral("Download"), this))
{
    setObjectName(QStringLiteral("csvDownloadDialog"));
    // A white card with the wide corners of the export notice.
    setDialogKind(this, DialogKind::Alert, DialogCorners::Wide);
    // The same shares as the fixed size worked out in showExportDialog(); change the two together.
    PopupFrame::setWindowShare(this, 0.40, 0.18);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 18, 0, 0);
    column->setSpacing(12);
    auto *text = new QLabel(message, this);
    text->setObjectName(QStringLiteral("exportMessage"));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    text->setContentsMargins(16, 0, 16, 0);
    // The stretch gives the message all the spare height, which keeps the bar at the foot of the
    // card.
    column->addWidget(text, 1);

    m_bar->setObjectName(QStringLiteral("exportDownload"));
    m_bar->setAlignment(Qt::AlignCenter);
    m_bar->setFocusPolicy(Qt::StrongFocus);
    m_bar->setCursor(Qt::PointingHandCursor);
    m_bar->setMinimumHeight(44);
    // The card's one action in the band's colour, under a thin line across the card.
    ui::setTextKind(m_bar, ui::TextKind::Accented);
    // A QLabel has no clicked signal, so eventFilter() picks the mouse release out of the bar's
    // events.
    m_bar->installEventFilter(this);
    column->addWidget(ui::divider(this));
    column->addWidget(m_bar);
    bindIntent(this, Intent::SaveIntent, [this] {
        Log::print(QStringLiteral("Enter key pressed for downloading file!"));
        download();
    });
}

void CSVDownloadDialog::download()
{
    if (m_done)
        return;
    // Set before the file is opened and not reset, so a second click or Enter cannot open it
    // twice.
    m_done = true;
    // Whether a program opened it is not looked at: the card closes either way.
    platform::desktop().openFile(m_filePath);
    if (auto *nav = Navigator::of(this); nav && nav->contains(this))
        nav->close(this);
}

bool CSVDownloadDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_bar) {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            download();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CSVDownloadDialog::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Waits for the event loop, so the focus moves after the show has been dealt with. With the
    // bar as the timer's context, the call is dropped if the bar is destroyed first.
    QTimer::singleShot(0, m_bar, [bar = m_bar] { bar->setFocus(Qt::PopupFocusReason); });
}

void showExportDialog(QWidget *context, const QString &filePath, const QString &message)
{
    auto *dialog = new CSVDownloadDialog(filePath, message);
    // Whole-number shares of the navigator's size with a floor: 1000 x 600 gives 400 x 130, since
    // 18% of 600 is only 108. Without a navigator no fixed size is set.
    if (QWidget *window = Navigator::of(context))
        dialog->setFixedSize(qMax(260, window->width() * 40 / 100), qMax(130, window->height() * 18 / 100));
    showSafeDialog(context, dialog, false);
}

} // namespace core::ui
