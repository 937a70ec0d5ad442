#pragma once

#include "core/ui/PdfViewerPage.h"

#include <QPdfDocument>
#include <QPdfView>

namespace testsupport {

// The document a PDF viewer page shows; null where its view is not a PDF view (no module).
inline QPdfDocument *shownPdf(const core::PdfViewerPage *page)
{
    auto *view = page ? qobject_cast<QPdfView *>(page->view()) : nullptr;
    return view ? view->document() : nullptr;
}

} // namespace testsupport
