/*
 * Dresses a dialog as a card with a title row, and ends a form after a successful save. The two
 * functions share no state: one runs while the dialog is built, the other when its work is done.
 */
#include "core/ui/DialogCard.h"

#include "core/nav/Navigator.h"
#include "core/ui/Icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

namespace core {

QToolButton *buildDialogCard(QWidget *dialog, QVBoxLayout *column, const QString &title)
{
    dialog->setAttribute(Qt::WA_StyledBackground);
    // The object name is read once, here, so the dialog must have it before this call. The id
    // selector keeps the background and rounded corners off the child widgets.
    dialog->setStyleSheet(QStringLiteral("#%1 { background: #f5f7f8; border-radius: 12px; }").arg(dialog->objectName()));
    dialog->setMinimumWidth(380);
    // A card larger than its content (a share of the window) keeps the content at its top.
    column->setAlignment(Qt::AlignTop);
    auto *bar = new QHBoxLayout;
    auto *close = new QToolButton(dialog);
    close->setObjectName(QStringLiteral("close"));
    core::setIconButton(close, QStringLiteral("assets/images/cross.png"), QColor(0x21, 0x21, 0x21), QStringLiteral("Close"));
    close->setAutoRaise(true);
    bar->addWidget(close);
    auto *heading = new QLabel(title, dialog);
    heading->setObjectName(QStringLiteral("title"));
    bar->addWidget(heading, 1);
    column->addLayout(bar);
    // The icon is not connected to anything yet; the caller decides what closing means.
    return close;
}

void closeSaved(QWidget *form, const ReloadListener &listener)
{
    // The opener reloads before the form closes, and an empty listener is skipped. Without a
    // navigator the form stays open.
    if (listener)
        listener();
    if (core::Navigator *nav = core::Navigator::of(form))
        nav->close(form, true);
}

} // namespace core
