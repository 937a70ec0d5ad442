#pragma once

#include "core/ui/buttons/SingleTap.h"
#include "core/ui/theme/Theme.h"

#include <QColor>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <functional>

class QAbstractButton;
class QFrame;
class QHBoxLayout;
class QLabel;
class QToolButton;
class QVBoxLayout;

namespace core::ui {

// The kinds of title bar the screens draw. Each bar names its kind in its property "barKind"
// ("band", "family", "pushed", "curved"), and its title is the label "title", so that checks
// over every screen can read them. A bar of any kind stands at least the theme's kBarHeight tall
// unless it is given a fixed height of its own (a share of the window).
enum class BarKind {
    Band,   // the blue band of a list or form screen, square corners
    Family, // the same band in the colour a family of screens has for its own
    Pushed, // the dark bar of a pushed screen
    Curved, // a band with curved lower corners
};
void setBarKind(QWidget *bar, BarKind kind);

// Keeps `title`, a label of `bar` whose text is centred, in the middle of the bar whatever stands
// at its sides (a back arrow at one end only, a row of buttons at the other): the label takes
// inner margins that make up the difference, as far as its text leaves room.
void keepTitleCentred(QLabel *title, QWidget *bar);

// How a top bar of topBar() looks: the band's colour (a family of screens has its own), whether
// the title is centred or follows the left button, its height and its lower corners.
struct TopBarLook
{
    QColor background = ui::colour(ui::Colour::Band);
    bool centred = true;
    // When above 0: the band is this share of the window's height tall (followWindowHeight()).
    double heightShare = 0;
    // Curved lower corners (BarKind::Curved).
    bool curved = false;
};

// The blue band at the top of a list or form screen, added to `column`: a tool button at the left
// (made only when `left` is given, for the caller to dress), the title in the middle ("title"),
// and the row for controls at the right, which is returned.
QHBoxLayout *topBar(QVBoxLayout *column, QWidget *screen, const QString &title, QToolButton **left = nullptr,
                    const TopBarLook &look = {});

// The dark top bar of a pushed screen: the back arrow "back", which closes `screen`, and the title
// "title" (centred, or after the arrow). Further buttons go at the end of the bar's row.
QFrame *topBar(const QString &title, QWidget *screen, bool centred, const QString &name = QStringLiteral("topBar"));
QHBoxLayout *topBarRow(QFrame *bar);

// Makes a bar of topBar() a band `heightShare` of the window's height tall, with curved lower
// corners, as the listings whose band is a share of the window have it (BarKind::Curved).
void setBandLook(QFrame *bar, double heightShare);

// Makes `bar` follow the window's height: `heightShare` of it, 48 px at least, whatever the
// layout it stands in has to spare.
void followWindowHeight(QWidget *bar, double heightShare);

// The back arrow ("back") of a top bar: a tap closes the route of `screen`, once. `color` is
// for an arrow on a light ground (the theme's ink); on a bar it stays white.
QToolButton *backArrow(QWidget *screen, QWidget *bar, const QColor &color = {});

// Dresses a button as the back arrow "back" of any bar: the "arrow_back" icon at the theme's
// kBackArrow, white (or in `color`, on a light ground), with the tool tip "Back". What a tap does
// is the caller's.
void setUpBackArrow(QAbstractButton *left, const QColor &color = {});

// The left button of topBar() as the back arrow (setUpBackArrow()): a tap closes the route of
// `screen`, handing `popValue` to its opener. With `singleTaps`, on a single tap only: the route
// closes once the double-tap time has passed; a quick double tap does nothing.
void backArrowCloses(QToolButton *left, QWidget *screen, const QVariant &popValue = {}, bool singleTaps = false);

// Makes a back arrow made by backArrow() take single taps only: a single tap closes the route of
// `screen` once the double-tap time has passed; a quick double tap does nothing.
void backOnSingleTap(QToolButton *back, QWidget *screen);

// An icon-only tool button: the icon `name` (core::ui::icon) in `color` (the theme's ink unless
// given), with its tool tip.
QToolButton *iconToolButton(const QString &name, const QString &toolTip, const QString &objectName, QWidget *parent,
                            const QColor &color = {});

// A list row that reports a tap (TapTracker) on itself, its labels included.
class TapRow : public QWidget
{
public:
    explicit TapRow(std::function<void()> onTap, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::function<void()> m_onTap;
    TapTracker m_taps;
};

} // namespace core::ui
