/*
 * Builds a page with back and share buttons in a bar above one widget that takes the rest of the
 * height. The constructor settles once whether that widget is the module's PDF view or a text
 * note, and the later code treats both alike. The path and share text are stored as given, and
 * share() reads them at each call.
 */
#include "core/ui/pages/PdfViewerPage.h"

#include "core/app/Modules.h"
#include "core/nav/Navigator.h"
#include "core/platform/Platform.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/dialogs/ShowInformation.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/pages/PdfViewModule.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/pages/TopBar.h"
#include "core/ui/pages/PageFrame.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace core::ui {

PdfViewerPage::PdfViewerPage(const QString &title, const QString &path, const QString &shareText, QWidget *parent)
    : QWidget(parent)
    , m_path(path)
    , m_shareText(shareText)
{
    setObjectName(QStringLiteral("PdfViewerPage"));
    QVBoxLayout *column = pageColumn(this);
    QToolButton *back = nullptr;
    TopBarLook look;
    look.centred = false; // the title at the left, the share button at the right
    QHBoxLayout *bar = topBar(column, this, title, &back, look);
    setIconButton(back, QStringLiteral("assets/images/back.png"), ui::colour(ui::Colour::OnDark),
                  QStringLiteral("Back"), 24);
    back->setObjectName(QStringLiteral("backButton"));
    // The navigator is looked up at the click, since the page can be built before it is pushed;
    // with none found the click does nothing.
    connect(back, &QToolButton::clicked, this, [this] {
        if (Navigator *nav = Navigator::of(this))
            nav->close(this);
    });
    // A filled teal button with rounded corners, the share icon inside.
    m_shareButton = iconToolButton(QStringLiteral("share"), QStringLiteral("Share PDF"), QStringLiteral("shareButton"),
                                   this, ui::colour(ui::Colour::OnDark));
    ui::setButtonKind(m_shareButton, ui::ButtonKind::Bar);
    ui::setFamily(m_shareButton, ui::Colour::Teal);
    onSingleTap(m_shareButton, this, [this] { share(); });
    bar->addWidget(m_shareButton);

    // Both branches must set m_view: it has no initial value and is used right after.
    if (PdfViewFactory *module = moduleAs<PdfViewFactory>(VORNA_PDF_MODULE_FILE)) {
        m_view = module->createView(path, this);
    } else {
        const QString kept = QDir::toNativeSeparators(path);
        auto *note = new QLabel(QStringLiteral("The PDF viewer is missing: the file is kept at %1").arg(kept), this);
        note->setAlignment(Qt::AlignCenter);
        note->setWordWrap(true);
        m_view = note;
    }
    m_view->setObjectName(QStringLiteral("pdfView"));
    column->addWidget(m_view, 1);
}

// Only a failure is reported here, in a dialog over the page.
void PdfViewerPage::share()
{
    if (!platform::desktop().shareFile(m_path, m_shareText))
        ui::showInformationDialog(this, QStringLiteral("The file could not be shared."));
}

// The icon follows the top-level window's height, not the page's: at 1080 the sum is 19.94, cut to
// 19, and up to 916 it stays at 16.
void PdfViewerPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The icon is 0.018 of the window's height.
    const int side = std::max(16, int(window()->height() * 0.018 + 0.5));
    m_shareButton->setIconSize(QSize(side, side));
}

} // namespace core::ui
