/*
 * Shows one text and offers to copy it or to hand it to one of four services. Each target button
 * leads to shareTo, which gets the address from shareAddress, opens it and closes the dialog;
 * copying takes a shorter path through the clipboard. Both end in closeDialog, which goes through
 * the navigator.
 */
#include "shell/ShareDialog.h"

#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/dialogs/DialogCard.h"
#include "core/ui/dialogs/Snackbar.h"

#include "core/api/Logger.h"
#include "core/nav/Navigator.h"
#include "core/platform/Platform.h"
#include "shell/ShellWidgets.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

ShareDialog::ShareDialog(const QString &text, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
{
    setObjectName(QStringLiteral("ShareDialog"));
    // An alert without a cross; the theme dresses its title as every dialog's.
    core::ui::setDialogKind(this, core::ui::DialogKind::Alert);
    setMinimumWidth(360);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 20);
    auto *title = new QLabel(QStringLiteral("Share"), this);
    title->setObjectName(QStringLiteral("title"));
    column->addWidget(title);
    auto *shown = new QLabel(text, this);
    shown->setObjectName(QStringLiteral("shareText"));
    shown->setWordWrap(true);
    shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(shown);
    auto *copy = core::ui::kindButton(core::ui::ButtonKind::Outlined, QStringLiteral("Copy to clipboard"),
                                      QStringLiteral("copyButton"), this);
    connect(copy, &QPushButton::clicked, this, &ShareDialog::copyToClipboard);
    column->addWidget(copy);
    auto *targets = new QHBoxLayout;
    const struct
    {
        Target target;
        const char *name;
        const char *label;
    } rows[] = {{Email, "shareEmail", "E-mail"},
                {Telegram, "shareTelegram", "Telegram"},
                {WhatsApp, "shareWhatsApp", "WhatsApp"},
                {Reddit, "shareReddit", "Reddit"}};
    for (const auto &row : rows) {
        auto *b = core::ui::kindButton(core::ui::ButtonKind::Outlined, QString::fromLatin1(row.label),
                                       QString::fromLatin1(row.name), this);
        // The lambda runs after the constructor has returned and the local table is gone, so it
        // captures the target by value.
        const Target t = row.target;
        connect(b, &QPushButton::clicked, this, [this, t] { shareTo(t); });
        targets->addWidget(b);
    }
    column->addLayout(targets);
}

// Encoding keeps the text inside one query value: "a b&c" becomes "a%20b%26c", where a raw "&"
// would start another parameter. The text goes into the body of a mail, into "text" for WhatsApp
// and into "url" for Telegram and Reddit.
QUrl ShareDialog::shareAddress(Target target, const QString &text)
{
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(text));
    switch (target) {
    case Email:
        return QUrl(QStringLiteral("mailto:?subject=&body=") + encoded);
    case Telegram:
        return QUrl(QStringLiteral("https://t.me/share/url?url=") + encoded + QStringLiteral("&text="));
    case WhatsApp:
        return QUrl(QStringLiteral("https://wa.me/?text=") + encoded);
    case Reddit:
        return QUrl(QStringLiteral("https://www.reddit.com/submit?url=") + encoded + QStringLiteral("&title="));
    }
    // Reached only for a value outside the enum; the address is then empty.
    return {};
}

void ShareDialog::copyToClipboard()
{
    QGuiApplication::clipboard()->setText(m_text);
    // The parent is fetched before closing, because the message must hang on a widget that stays
    // after the dialog has gone.
    QWidget *context = parentWidget();
    closeDialog();
    core::ui::showSnackbar(context, QStringLiteral("Copied to clipboard"));
}

void ShareDialog::shareTo(Target target)
{
    const QUrl url = shareAddress(target, m_text);
    // The mail program is no web address, which the desktop seam refuses to open; the address
    // is our own, so it goes to the system directly.
    const bool opened = target == Email ? QDesktopServices::openUrl(url) : core::platform::desktop().openUrl(url);
    // A failed launch is only logged, and the dialog closes just as after a success.
    if (!opened)
        core::Log::print(QStringLiteral("Could not launch ") + url.toString());
    closeDialog();
}

void ShareDialog::closeDialog()
{
    // Without a navigator, or when it does not hold this dialog, nothing happens, so a dialog
    // placed elsewhere stays open.
    if (core::Navigator *nav = core::Navigator::of(this); nav && nav->contains(this))
        nav->close(this);
}

} // namespace shell
