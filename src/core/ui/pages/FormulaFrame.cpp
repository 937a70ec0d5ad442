/*
 * Builds the frame of a formula screen and keeps the focused field in sight. screenFrame stacks
 * the title bar over a body with the scrolling form and, at its foot, a save bar, an empty room or
 * nothing, then hands back the pieces the caller fills. Closing goes through the Navigator found
 * for the screen. The focus part works through a property on the field: setFocusRoom stores it and
 * the handler of keepFocusInView reads it at each focus change, so the two may be called in either
 * order.
 */
#include "core/ui/pages/FormulaFrame.h"

#include "core/nav/Navigator.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/lists/ScrollAreas.h"
#include "core/ui/pages/TopBar.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/theme/LookKinds.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/theme/WindowShare.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace core::ui::parts {

namespace {

// The shares of the window's height that the title bar and the save bar (or its empty room) take.
constexpr double kTitleShare = 0.12;
constexpr double kFootShare = 0.10;

// The one key under which setFocusRoom writes and keepFocusInView reads.
const char *const kFocusRoom = "focusRoom";

} // namespace

QWidget *titleBar(QWidget *screen, const QString &text, bool singleTapClose)
{
    auto *bar = new QFrame(screen);
    bar->setObjectName(QStringLiteral("titleBar"));
    ui::setFamily(bar, ui::Colour::Teal);
    // A share of the window's height, taller only where its title needs it.
    bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    core::ui::followWindowShare(bar, 0, kTitleShare, core::ui::ShareFit::AtLeast);
    core::ui::setBarKind(bar, core::ui::BarKind::Curved);
    auto *line = new QHBoxLayout(bar);
    // As wide as the close button, so the stretched title between them is centred in the whole bar
    // and not only in the room left of the button.
    auto *placeholder = new QWidget(bar);
    placeholder->setFixedSize(32, 32);
    auto *title = new QLabel(text, bar);
    title->setObjectName(QStringLiteral("title"));
    title->setAlignment(Qt::AlignCenter);
    auto *close = new QToolButton(bar);
    close->setObjectName(QStringLiteral("close"));
    core::ui::setIconButton(close, QStringLiteral("close"), ui::colour(ui::Colour::OnDark), QObject::tr("Close"));
    close->setFixedSize(32, 32);
    close->setAutoRaise(true);
    close->setFocusPolicy(Qt::NoFocus);
    // The navigator is looked up at the tap, not while the bar is built; without one the tap does
    // nothing.
    auto closeScreen = [screen] {
        if (core::Navigator *nav = core::Navigator::of(screen))
            nav->close(screen);
    };
    core::ui::onClick(close, screen, singleTapClose, closeScreen);
    line->addWidget(placeholder);
    line->addWidget(title, 1);
    line->addWidget(close);
    return bar;
}

// `button` must not be null: it is written without a check.
QWidget *saveBar(QWidget *parent, const QString &label, QPushButton **button)
{
    auto *bar = new QFrame(parent);
    bar->setObjectName(QStringLiteral("saveBar"));
    ui::setGround(bar, ui::Ground::FootBar);
    // A share of the window's height, taller only where its button needs it.
    bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    core::ui::followWindowShare(bar, 0, kFootShare, core::ui::ShareFit::AtLeast);
    auto *line = new QHBoxLayout(bar);
    line->setContentsMargins(16, 8, 16, 8);
    auto *save = new QPushButton(label, bar);
    save->setObjectName(QStringLiteral("save"));
    save->setFocusPolicy(Qt::NoFocus);
    ui::setButtonKind(save, ui::ButtonKind::Bar, ui::colour(ui::Colour::Teal));
    line->addWidget(save);
    *button = save;
    return bar;
}

ScreenFrame screenFrame(QWidget *screen, const QString &title, const QString &saveLabel, bool keepRoom,
                        bool singleTapClose)
{
    ScreenFrame f;
    auto *page = new QVBoxLayout(screen);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    // The bars take their shares of the window; the form takes what is left, however tall its
    // content is.
    page->addWidget(titleBar(screen, title, singleTapClose));

    f.body = new QWidget(screen);
    auto *bodyColumn = new QVBoxLayout(f.body);
    bodyColumn->setContentsMargins(0, 0, 0, 0);
    bodyColumn->setSpacing(0);
    f.scroll = core::ui::plainScrollArea(f.body);
    f.scroll->setObjectName(QStringLiteral("form"));
    // Ignored drops the height the form would ask for, so long content scrolls instead of pressing
    // on the bars.
    f.scroll->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    auto *content = new QWidget(f.scroll);
    f.column = new QVBoxLayout(content);
    f.column->setContentsMargins(16, 12, 16, 12);
    f.column->setSpacing(10);
    f.scroll->setWidget(content);
    // A save label wins over `keepRoom`; with neither, f.save stays null and the form reaches the
    // bottom.
    const bool withSave = !saveLabel.isEmpty();
    bodyColumn->addWidget(f.scroll, 1);
    if (withSave) {
        bodyColumn->addWidget(saveBar(f.body, saveLabel, &f.save));
    } else if (keepRoom) {
        auto *room = new QWidget(f.body);
        room->setObjectName(QStringLiteral("saveBarRoom"));
        room->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // The same share as the save bar's, so the form ends where it would above a bar that keeps
        // to its share.
        core::ui::followWindowShare(room, 0, kFootShare);
        bodyColumn->addWidget(room);
    }
    page->addWidget(f.body, 1);

    keepFocusInView(f.scroll, 0.25);
    return f;
}

void setFocusRoom(QWidget *field, double share)
{
    field->setProperty(kFocusRoom, share);
}

void keepFocusInView(QScrollArea *scroll, double share)
{
    // The signal comes from the whole application. With `scroll` as the context object the
    // connection ends when the area is destroyed, so the captured pointer is not used after that.
    QObject::connect(qApp, &QApplication::focusChanged, scroll, [scroll, share](QWidget *, QWidget *now) {
        // `now` is null when the focus leaves the application, and it may be a widget outside this
        // form; neither may scroll it.
        if (!now || !scroll->widget() || !scroll->widget()->isAncestorOf(now))
            return;
        const QVariant own = now->property(kFocusRoom);
        // A field's own share counts once it is set, even when it is 0; only an unset property
        // falls back to `share`.
        const double room = own.isValid() ? own.toDouble() : share;
        // In a window 810 pixels high a share of 0.25 gives 202.5, cut to a margin of 202 pixels.
        scroll->ensureWidgetVisible(now, 0, int(scroll->window()->height() * room));
    });
}

} // namespace core::ui::parts
