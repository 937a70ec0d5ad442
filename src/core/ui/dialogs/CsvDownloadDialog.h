#pragma once

#include <QWidget>

class QLabel;

namespace core::ui {

// The export-complete card: the message and the "Download" bar, which opens the written file
// with the system's default program and closes the card. The bar holds the keyboard focus from
// the start, so Enter does the same; a tap beside the card, or on the message, does nothing.
// Opened by showExportDialog. Object names: "csvDownloadDialog",
// "exportMessage", "exportDownload".
class CSVDownloadDialog : public QWidget
{
    Q_OBJECT
public:
    CSVDownloadDialog(const QString &filePath, const QString &message, QWidget *parent = nullptr);

    QString filePath() const { return m_filePath; }
    void download();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString m_filePath;
    QLabel *m_bar;
    bool m_done = false;
};

// The export-complete dialog for a file the client has just written: `message` and the
// "Download" bar (also Enter), which opens `filePath` with the system's default program and
// closes the dialog. Returns at once; a tap beside the card does not close it.
void showExportDialog(QWidget *context, const QString &filePath, const QString &message);

} // namespace core::ui
