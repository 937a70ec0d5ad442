/*
 * Builds the title bars of screens and wires their back arrows to the navigator. Both topBar()
 * overloads create a bar, mark it through setBarKind() and put a left button, a stretching title
 * and any later controls in one row. A centred title gets a helper object that watches label and
 * bar and refits the label's margins. Back arrows close their screen through closeRoute(), either
 * on the click or after the double-tap wait. TapRow stands apart: it passes mouse events to a tap
 * tracker and runs its callback when a tap is reported.
 */
#include "core/ui/pages/TopBar.h"

#include "core/nav/Navigator.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/theme/LabelsWithin.h"
#include "core/ui/theme/LookProperty.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/theme/WindowShare.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

namespace core::ui {

namespace {

// Does nothing when no navigator is found for `screen`.
void closeRoute(QWidget *screen, const QVariant &popValue = {})
{
    if (Navigator *nav = Navigator::of(screen))
        nav->close(screen, popValue);
}

// The margins of keepTitleCentred(), fitted again whenever the bar or the label changes size.
class TitleCentring : public QObject
{
public:
    // The label is the parent, so this helper and its event filters go away with the label.
    TitleCentring(QLabel *title, QWidget *bar)
        : QObject(title)
        , m_title(title)
        , m_bar(bar)
    {
        title->installEventFilter(this);
        bar->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((watched == m_title || watched == m_bar) &&
            (event->type() == QEvent::Resize || event->type() == QEvent::Show || event->type() == QEvent::Move))
            fit();
        // Only listens: label and bar still handle the event themselves.
        return false;
    }

private:
    // A margin on one side moves the centred text by half its size, so the whole difference
    // between the two side gaps is the margin. With a bar 400 wide and a label from x 60, 328
    // wide, the gaps are 60 and 12: shift is -48, and a right margin of 48 leaves 60 to 340, whose
    // middle is 200.
    void fit()
    {
        const QRect box(m_title->mapTo(m_bar, QPoint()), m_title->size());
        const int text = m_title->fontMetrics().horizontalAdvance(m_title->text());
        // Positive: the label's box stands left of the bar's middle, so its text moves right.
        const int shift = m_bar->width() - box.left() - box.right() - 1;
        // Caps the margin so that it never cuts the text: if the text in that label were 300 wide,
        // room would be 28 and the title would stop short of the middle.
        const int room = std::max(0, box.width() - text);
        const int margin = std::min(std::abs(shift), room);
        const QMargins wanted = shift > 0 ? QMargins(margin, 0, 0, 0) : QMargins(0, 0, margin, 0);
        // New margins can make the layout resize the label, which leads back here; the comparison
        // lets that settle.
        if (m_title->contentsMargins() != wanted)
            m_title->setContentsMargins(wanted);
    }

    QLabel *m_title;
    QWidget *m_bar;
};

} // namespace

void keepTitleCentred(QLabel *title, QWidget *bar)
{
    // fit() reckons with text centred between the margins; another alignment would make its result
    // wrong.
    title->setAlignment(Qt::AlignCenter);
    new TitleCentring(title, bar);
}

void setBarKind(QWidget *bar, BarKind kind)
{
    // By BarKind, in its order.
    static const char *const names[] = {"band", "family", "pushed", "curved"};
    // The enumerator's value is the index into names, so a new BarKind needs its entry at the same
    // place in the table.
    ui::setLookProperty(bar, "barKind", QString::fromLatin1(names[int(kind)]));
    ui::setLabelsWithin(bar, ui::Within::Bar, true);
    // Every bar stands at the theme's bar height, unless it is given a height of its own (a share
    // of the window).
    if (bar->minimumHeight() < ui::metric::kBarHeight && bar->maximumHeight() >= ui::metric::kBarHeight)
        bar->setMinimumHeight(ui::metric::kBarHeight);
}

QHBoxLayout *topBar(QVBoxLayout *column, QWidget *screen, const QString &title, QToolButton **left,
                    const TopBarLook &look)
{
    auto *bar = new QWidget(screen);
    bar->setObjectName(QStringLiteral("topBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setProperty("family", ui::familyName(look.background));
    // Curved wins over the colour; a flat bar counts as Family as soon as its colour differs from
    // the default look's.
    if (look.curved)
        setBarKind(bar, BarKind::Curved);
    else
        setBarKind(bar, look.background == TopBarLook().background ? BarKind::Band : BarKind::Family);
    // Comes after setBarKind(), so the fixed height set here replaces the minimum height set
    // there.
    if (look.heightShare > 0)
        followWindowHeight(bar, look.heightShare);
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
        keepTitleCentred(label, bar);
    // The stretch gives the title all spare width, which pushes controls added to the returned row
    // to the right end.
    row->addWidget(label, 1);
    column->addWidget(bar);
    return row;
}

QFrame *topBar(const QString &title, QWidget *screen, bool centred, const QString &name)
{
    // The bar is only a child of `screen`; unlike the other overload, this one leaves placing it
    // in a layout to the caller.
    auto *bar = new QFrame(screen);
    bar->setObjectName(name);
    bar->setAttribute(Qt::WA_StyledBackground);
    setBarKind(bar, BarKind::Pushed);
    auto *row = new QHBoxLayout(bar);
    row->addWidget(backArrow(screen, bar));
    auto *label = new QLabel(title, bar);
    label->setObjectName(QStringLiteral("title"));
    if (centred)
        keepTitleCentred(label, bar);
    row->addWidget(label, 1);
    return bar;
}

QHBoxLayout *topBarRow(QFrame *bar)
{
    // Null when the bar has no layout or one of another type.
    return qobject_cast<QHBoxLayout *>(bar->layout());
}

void setBandLook(QFrame *bar, double heightShare)
{
    bar->setAttribute(Qt::WA_StyledBackground);
    setBarKind(bar, BarKind::Curved);
    followWindowHeight(bar, heightShare);
}

void followWindowHeight(QWidget *bar, double heightShare)
{
    // The product is cut to whole pixels before the floor applies: a share of 0.125 gives 100 for
    // a window 800 tall, but 48 rather than 40 for one 320 tall.
    followWindowSize(bar, [bar, heightShare](const QSize &window) {
        bar->setFixedHeight(std::max(48, int(window.height() * heightShare)));
    });
}

QToolButton *backArrow(QWidget *screen, QWidget *bar, const QColor &color)
{
    auto *back = new QToolButton(bar);
    setUpBackArrow(back, color);
    back->setAutoRaise(true);
    // Keeps a click or Tab from moving the keyboard focus to the arrow.
    back->setFocusPolicy(Qt::NoFocus);
    // The route of `screen` goes once: a second tap finds it no more.
    QObject::connect(back, &QToolButton::clicked, screen, [screen] { closeRoute(screen); });
    return back;
}

void setUpBackArrow(QAbstractButton *left, const QColor &color)
{
    // An invalid colour, which is what the default argument is, stands for "not given" and selects
    // the white of dark bars.
    left->setObjectName(QStringLiteral("back"));
    setIconButton(left, QStringLiteral("arrow_back"), color.isValid() ? color : ui::colour(ui::Colour::OnDark),
                  QStringLiteral("Back"), ui::metric::kBackArrow);
}

void backArrowCloses(QToolButton *left, QWidget *screen, const QVariant &popValue, bool singleTaps)
{
    setUpBackArrow(left);
    // `popValue` is captured by value, since the tap comes long after this call has returned.
    onClick(left, screen, singleTaps, [screen, popValue] { closeRoute(screen, popValue); });
}

// Relies on backArrow() having connected with `screen` as the receiver. The disconnect drops every
// connection from this arrow's clicked signal to `screen`, so other handlers of that pair must be
// connected afterwards.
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
    setIconButton(b, name, color.isValid() ? color : ui::colour(ui::Colour::Ink), toolTip);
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
    // QWidget's handler ignores the event, which is what lets it travel on to the parent.
    QWidget::mousePressEvent(event); // the list under the row sees the press too
}

void TapRow::mouseMoveEvent(QMouseEvent *event)
{
    m_taps.move(event);
    // Ignored for the same reason as the press: the parent can follow the drag while the tracker
    // does.
    event->ignore();
}

void TapRow::mouseReleaseEvent(QMouseEvent *event)
{
    // The tracker is told of the release first, even without a callback; the second test matters
    // because calling an empty std::function throws.
    if (m_taps.release(event, this) && m_onTap)
        m_onTap();
}

} // namespace core::ui
