#pragma once

#include <QtPlugin>

class QString;
class QWidget;

// What the PDF view module offers: a view of a PDF file over Qt PDF. The client loads the module
// at the first PDF it shows, so that Qt PDF is not loaded at start. Header only: the module links
// Qt and nothing of the client.
namespace core::ui {

class PdfViewFactory
{
public:
    virtual ~PdfViewFactory() = default;
    // Every page of the file at `path`, one under the other, fitted to the view's width. The view
    // and its document are children of `parent`.
    virtual QWidget *createView(const QString &path, QWidget *parent) = 0;
};

} // namespace core::ui

#define VORNA_PDF_VIEW_IID "vorna.core.PdfViewFactory/1.0"
Q_DECLARE_INTERFACE(core::ui::PdfViewFactory, VORNA_PDF_VIEW_IID)
