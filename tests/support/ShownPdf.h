#pragma once

#include "core/ui/pages/PdfViewerPage.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfView>
#include <QTemporaryDir>

namespace testsupport {

// The document a PDF viewer page shows; null where its view is not a PDF view (no module).
inline QPdfDocument *shownPdf(const core::ui::PdfViewerPage *page)
{
    auto *view = page ? qobject_cast<QPdfView *>(page->view()) : nullptr;
    return view ? view->document() : nullptr;
}

// The first page of the PDF `bytes`, drawn on white at one pixel per point (A4: 595 × 842); a
// null image where it cannot be read.
inline QImage firstPageImage(const QByteArray &bytes)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("page.pdf")));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QImage();
    file.close();
    QPdfDocument doc;
    if (doc.load(file.fileName()) != QPdfDocument::Error::None || doc.pageCount() < 1)
        return QImage();
    QImage page(595, 842, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter(&page).drawImage(0, 0, doc.render(0, page.size()));
    return page;
}

} // namespace testsupport
