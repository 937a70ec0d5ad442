/*
 * Builds the bars at the top of a screen, their title, icon buttons and back arrow, and a tappable
 * row. One bar form is added to the caller's column and hands back its row for more widgets; the
 * other returns a frame that the caller places and may turn into a band whose height follows the
 * window. The back arrows end in one helper, which asks the screen's navigator to close it, with
 * or without a value. Setting up an arrow and choosing how its tap is handled are separate steps,
 * so the same look serves immediate and single-tap closing.
 */
#include "core/ui/TopBar.h"

#include "core/nav/Navigator.h"
#include "core/ui/Icons.h"
#include "core/ui/SingleTap.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace core {

namespace {

// Does nothing when no navigator is found for `screen`.
void closeRoute(QWidget *screen, const QVariant &popValue = {})
{
    if (Navigator *nav = Navigator::of(screen))
        nav->close(screen, popValue);
}

} // namespace

// `left` is an out parameter: null means no button. Otherwise the caller gets a bare button, with
// neither icon nor action until something like backArrowCloses supplies them.
QHBoxLayout *topBar(QVBoxLayout *column, QWidget *screen, const QString &title, QToolButton **left,
                    const TopBarLook &look)
{
    auto *bar = new QWidget(screen);
    bar->setObjectName(QStringLiteral("topBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    // name() gives "#rrggbb", so an alpha in the look's background is dropped.
    bar->setStyleSheet(QStringLiteral("#topBar { background: %1; } QLabel { color: white; font-weight: bold; }"
                                      " QToolButton { color: white; border: none; }")
                           .arg(look.background.name()));
    bar->setMinimumHeight(56);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(12, 6, 12, 6);
    if (left) {
        *left = new QToolButton(bar);
        (*left)->setAutoRaise(true);
        row->addWidget(*left);
    }
    auto *label = new QLabel(title, bar);
    label->setObjectName(QStringLiteral("title"));
    if (look.centred)
        label->setAlignment(Qt::AlignCenter);
    QFont f = label->font();
    // A 10-point label font becomes 13 points.
    f.setPointSizeF(f.pointSizeF() * 1.3);
    label->setFont(f);
    // The stretch gives the title the spare width, so widgets the caller adds to the returned row
    // stand at the right end.
    row->addWidget(label, 1);
    column->addWidget(bar);
    return row;
}

// Unlike the overload above, this adds the bar to no layout. `name` is both the object name and
// the style sheet's selector, so renaming the bar later loses its colours.
QFrame *topBar(const QString &title, QWidget *screen, bool centred, const QString &name)
{
    auto *bar = new QFrame(screen);
    bar->setObjectName(name);
    bar->setStyleSheet(QStringLiteral("#%1 { background: #1f3a5f; } #%1 QLabel, #%1 QToolButton"
                                      " { color: white; font-weight: bold; }").arg(name));
    auto *row = new QHBoxLayout(bar);
    row->addWidget(backArrow(screen, bar));
    auto *label = new QLabel(title, bar);
    label->setObjectName(QStringLiteral("title"));
    if (centred)
        label->setAlignment(Qt::AlignCenter);
    row->addWidget(label, 1);
    return bar;
}

// Null when the bar's layout is not a horizontal one.
QHBoxLayout *topBarRow(QFrame *bar)
{
    return qobject_cast<QHBoxLayout *>(bar->layout());
}

// Replaces the bar's whole style sheet and builds the selector from its object name, which must
// therefore be set before.
void setBandLook(QFrame *bar, double heightShare)
{
    const QString name = bar->objectName();
    bar->setStyleSheet(QStringLiteral("#%1 { background: #1f3a5f; border-bottom-left-radius: 16px;"
                                      " border-bottom-right-radius: 16px; } #%1 QLabel, #%1 QToolButton"
                                      " { color: white; font-weight: bold; }").arg(name));
    // The band follows the window's height: placed once it shows, and again at each resize.
    class BandHeight : public QObject
    {
    public:
        BandHeight(QFrame *bar, double share)
            : QObject(bar)
            , m_bar(bar)
            , m_share(share)
        {
            bar->installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            // The window is looked up on show because the bar may be put under another parent
            // after this object is made. If it has changed, the filter moves from the old window
            // to the new.
            if (watched == m_bar && event->type() == QEvent::Show && m_window != m_bar->window()) {
                if (m_window)
                    m_window->removeEventFilter(this);
                m_window = m_bar->window();
                m_window->installEventFilter(this);
                fit();
            } else if (watched == m_window && event->type() == QEvent::Resize) {
                fit();
            }
            // Only watches: the bar and the window still handle their events.
            return false;
        }

    private:
        // A share of 0.1 gives 80 pixels in a window 800 high; at 400 it would give 40, so the
        // floor of 48 applies.
        void fit() { m_bar->setMinimumHeight(std::max(48, int(m_bar->window()->height() * m_share))); }

        QFrame *m_bar;
        // Turns null if the window is destroyed first, so no filter is removed from a dead widget.
        QPointer<QWidget> m_window;
        double m_share;
    };
    // The bar is its parent and deletes it.
    new BandHeight(bar, heightShare);
}

QToolButton *backArrow(QWidget *screen, QWidget *bar, const QColor &color)
{
    auto *back = new QToolButton(bar);
    back->setObjectName(QStringLiteral("back"));
    setIconButton(back, QStringLiteral("assets/images/back.png"), color, QStringLiteral("Back"));
    back->setAutoRaise(true);
    // A tap on the arrow does not take the keyboard focus from a field.
    back->setFocusPolicy(Qt::NoFocus);
    // The route of `screen` goes once: a second tap finds it no more.
    QObject::connect(back, &QToolButton::clicked, screen, [screen] { closeRoute(screen); });
    return back;
}

void setUpBackArrow(QToolButton *left)
{
    left->setObjectName(QStringLiteral("back"));
    setIconButton(left, QStringLiteral("arrow_back"), Qt::white, QStringLiteral("Back"));
}

// `popValue` is copied now, so the route closes with the value as it was at this call, not at the
// tap.
void backArrowCloses(QToolButton *left, QWidget *screen, const QVariant &popValue)
{
    setUpBackArrow(left);
    onClick(left, screen, false, [screen, popValue] { closeRoute(screen, popValue); });
}

void backArrowClosesOnSingleTap(QToolButton *left, QWidget *screen, const QVariant &popValue)
{
    setUpBackArrow(left);
    onClick(left, screen, true, [screen, popValue] { closeRoute(screen, popValue); });
}

// Expects an arrow from backArrow made with the same `screen`: the disconnect finds the old
// handler by that receiver, and drops whatever else ties this button's click to it.
void backOnSingleTap(QToolButton *back, QWidget *screen)
{
    // The waiting close takes the place of the arrow's immediate one.
    QObject::disconnect(back, &QToolButton::clicked, screen, nullptr);
    onSingleTap(back, screen, [screen] { closeRoute(screen); });
}

QToolButton *iconToolButton(const QString &name, const QString &toolTip, const QString &objectName, QWidget *parent,
                            const QColor &color)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(objectName);
    b->setAutoRaise(true);
    setIconButton(b, name, color, toolTip);
    return b;
}

TapRow::TapRow(std::function<void()> onTap, QWidget *parent)
    : QWidget(parent)
    , m_onTap(std::move(onTap))
{
    setCursor(Qt::PointingHandCursor);
}

void TapRow::showEvent(QShowEvent *event)
{
    // The labels are added after the row is made.
    labelsPassTaps(this);
    QWidget::showEvent(event);
}

void TapRow::mousePressEvent(QMouseEvent *event)
{
    m_taps.press(event);
    QWidget::mousePressEvent(event); // the list under the row sees the press too
}

void TapRow::mouseMoveEvent(QMouseEvent *event)
{
    m_taps.move(event);
    event->ignore();
}

void TapRow::mouseReleaseEvent(QMouseEvent *event)
{
    // An empty `onTap` is allowed; calling it unchecked would throw.
    if (m_taps.release(event, this) && m_onTap)
        m_onTap();
}

} // namespace core
