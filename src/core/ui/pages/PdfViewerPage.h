#pragma once

#include <QString>
#include <QWidget>

class QToolButton;

namespace core::ui {

// The page that shows a PDF the client wrote: the title and a share button in the top bar, the
// document below. A single tap on the share button hands the file to the system's share facility
// with `shareText`; a double tap does nothing. The back button closes the page. The document is
// shown through the PDF view module, loaded at the first page; without it the page says so.
// Object names: "PdfViewerPage", "backButton", "shareButton", "pdfView".
//   nav->push(new core::ui::PdfViewerPage(QStringLiteral("Books"), written.path));
class PdfViewerPage : public QWidget
{
    Q_OBJECT
public:
    PdfViewerPage(const QString &title, const QString &path, const QString &shareText = QStringLiteral("Share PDF"),
                  QWidget *parent = nullptr);

    QString path() const { return m_path; }
    QString shareText() const { return m_shareText; }
    // The document's view ("pdfView"): a QPdfView, or a note where the module is missing.
    QWidget *view() const { return m_view; }
    void share();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_path;
    QString m_shareText;
    QWidget *m_view;
    QToolButton *m_shareButton;
};

} // namespace core::ui
