/*
 * Shared pieces of the member and role screens: a header band, a listing frame and a waiting
 * circle. The two functions lay out their widgets and wire the back and add actions to callbacks,
 * while the circle runs a timer only between its show and hide events.
 */
#include "users/UserWidgets.h"
#include "core/ui/theme/Theme.h"

#include "core/keyboard/ScreenShortcutHandler.h"
#include "core/nav/Navigator.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/pages/TopBar.h"

#include <QBoxLayout>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace users {

QBoxLayout *topBar(QWidget *page, QVBoxLayout *column, const QString &title, const std::function<void()> &back)
{
    QToolButton *arrow = nullptr;
    // The header band of the members' forms and of a role's permissions.
    QHBoxLayout *row = core::ui::topBar(column, page, title, &arrow);
    core::ui::setUpBackArrow(arrow);
    // The page is the context object, so the connection ends with it.
    QObject::connect(arrow, &QToolButton::clicked, page, back);
    return row;
}

core::ui::PickerScreen *listingFrame(QWidget *screen, const char *name, const core::ui::PickerScreen::Options &options,
                                     const char *addAction, const std::function<void()> &add, bool backOnSingleTap)
{
    screen->setObjectName(QString::fromLatin1(name));
    auto *column = new QVBoxLayout(screen);
    column->setContentsMargins(0, 0, 0, 0);
    auto *frame = new core::ui::PickerScreen(options, screen);
    column->addWidget(frame);
    const auto back = [screen] { core::Navigator::of(screen)->close(screen); };
    if (backOnSingleTap)
        QObject::connect(frame, &core::ui::PickerScreen::backTapped, screen,
                         core::ui::singleTaps(screen, screen, back));
    else
        QObject::connect(frame, &core::ui::PickerScreen::backTapped, screen, back);
    frame->setAdd(core::ui::PickerScreen::plainAddCaption(), add);
    auto &keys = core::ScreenShortcutHandler::forScreen(name);
    keys.attach(screen);
    keys.bind(addAction, screen, add);
    return frame;
}

Spinner::Spinner(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(20, 20);
    // Clicks pass through to the button beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Spinner::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(core::ui::colour(core::ui::Colour::OnDark), 2.5, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arcs in sixteenths of a degree, and negative angles run clockwise: angle 30 starts
    // at -480 and spans 4320, three quarters of a circle. The inset of 2 keeps the 2.5 wide pen
    // inside the widget.
    p.drawArc(QRectF(rect()).adjusted(2, 2, -2, -2), -m_angle * 16, 270 * 16);
}

void Spinner::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A second show event must not start another timer, whose id would overwrite the first.
    if (!m_timer)
        m_timer = startTimer(50);
}

void Spinner::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (m_timer)
        killTimer(m_timer);
    // Zero marks the timer as stopped, so the next show starts one.
    m_timer = 0;
}

void Spinner::timerEvent(QTimerEvent *)
{
    // Twelve steps of 50 ms make a turn of 600 ms; 330 wraps to 0.
    m_angle = (m_angle + 30) % 360;
    update();
}

} // namespace users
