// The PDF view module: the client's PDF viewer page shows its file through it (see
// core/ui/pages/PdfViewModule.h).
#include "core/ui/pages/PdfViewModule.h"

#include <QObject>
#include <QPdfDocument>
#include <QPdfView>

namespace {

class PdfViewModule final : public QObject, public core::ui::PdfViewFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VORNA_PDF_VIEW_IID)
    Q_INTERFACES(core::ui::PdfViewFactory)

public:
    QWidget *createView(const QString &path, QWidget *parent) override
    {
        auto *view = new QPdfView(parent);
        // Beside the view, not inside it: a document closed while the view is half torn down
        // would still tell the view of its new status.
        auto *document = new QPdfDocument(parent);
        view->setPageMode(QPdfView::PageMode::MultiPage);
        view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
        document->load(path);
        view->setDocument(document);
        return view;
    }
};

} // namespace

#include "PdfViewModule.moc"
