/*
 * Builds the information card and the full-page error screen, and opens them through the Navigator
 * of the given context. Their buttons close them with true through that Navigator, and the handler
 * given at opening learns of it. Where no Navigator is found, nothing opens and the handler is not
 * called. A counter shared by the whole program can hold the error screen back.
 */
#include "core/ui/dialogs/ShowInformation.h"
#include "core/ui/dialogs/DialogCard.h"

#include "core/keyboard/IntentMap.h"
#include "core/nav/Navigator.h"
#include "core/nav/PopupFrame.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/pages/NoticePage.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/theme/WindowShare.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace core::ui {

ShowInformation::ShowInformation(const QString &message, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ShowInformation"));
    setDialogKind(this, DialogKind::Alert);
    // 30 % of the window wide; the popup frame gives the card its share.
    PopupFrame::setWindowShare(this, 0.30, 0);
    setFocusPolicy(Qt::StrongFocus);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 16);
    auto *text = ui::boldLabel(message, this);
    text->setObjectName(QStringLiteral("informationMessage"));
    column->addWidget(text);
    auto *ok = ui::kindButton(ui::ButtonKind::Bar, QStringLiteral("Ok"), QStringLiteral("okButton"), this);
    // Keeps keyboard focus off the button, so that Enter is left to the SaveIntent binding below.
    ok->setFocusPolicy(Qt::NoFocus);
    // At least 12 % of the window's height, though never under 80 px: a window 1000 high gives
    // 120, one 600 high gives 80 instead of 72.
    followWindowSize(ok, [ok](const QSize &window) { ok->setMinimumWidth(std::max(80, int(window.height() * 0.12))); });
    column->addWidget(ok, 0, Qt::AlignHCenter);
    onSingleTap(ok, this, [this] { closeWithTrue(); });
    bindIntent(this, Intent::SaveIntent, [this] { closeWithTrue(); });
}

void ShowInformation::closeWithTrue()
{
    if (m_closed)
        return;
    // Set before closing, so a tap and an Enter that both arrive close the card once.
    m_closed = true;
    if (auto *nav = Navigator::of(this))
        nav->close(this, true);
}

ErrorScreen::ErrorScreen(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ErrorScreen"));
    auto *button = ui::buildNoticePage(this, QStringLiteral(":/images/error_show.png"), 15,
                                       QStringLiteral("Something went wrong"));
    button->setObjectName(QStringLiteral("tryAgainButton"));
    onSingleTap(button, this, [this] {
        if (auto *nav = Navigator::of(this))
            nav->close(this, true);
    });
}

namespace {

// A count rather than a flag, since holders may overlap: with two alive, the end of one still
// leaves the screen held.
int g_errorScreenHeld = 0;
} // namespace

void showInformationDialog(QWidget *context, const QString &message, std::function<void()> onClosed)
{
    Navigator *nav = Navigator::of(context);
    if (!nav)
        return;
    // The closing value is dropped, so onClosed cannot tell Ok from another way of closing.
    nav->pushPopup(new ShowInformation(message), Navigator::PopupOptions{}, [onClosed](const QVariant &) {
        if (onClosed)
            onClosed();
    });
}

ErrorScreenHeld::ErrorScreenHeld()
{
    ++g_errorScreenHeld;
}

ErrorScreenHeld::~ErrorScreenHeld()
{
    --g_errorScreenHeld;
}

void gotoErrorScreen(QWidget *context, Navigator::PopHandler onClosed)
{
    // While held, the request is dropped, not postponed, and onClosed is not called.
    if (g_errorScreenHeld > 0)
        return;
    if (Navigator *nav = Navigator::of(context))
        nav->push(new ErrorScreen, std::move(onClosed));
}

} // namespace core::ui
