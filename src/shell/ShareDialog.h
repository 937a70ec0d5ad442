#pragma once

#include <QUrl>
#include <QWidget>

namespace shell {

// The share dialog "Share" for one text: the text, "Copy to clipboard" and four share targets
// (e-mail, Telegram, WhatsApp, Reddit) that open the target's share address in the browser.
// Each action closes the dialog.
class ShareDialog : public QWidget
{
    Q_OBJECT
public:
    enum Target { Email, Telegram, WhatsApp, Reddit };

    explicit ShareDialog(const QString &text, QWidget *parent = nullptr);

    // The share address of `target` for `text`, with an empty subject.
    static QUrl shareAddress(Target target, const QString &text);

    void copyToClipboard();
    void shareTo(Target target);

private:
    void closeDialog();

    QString m_text;
};

} // namespace shell
