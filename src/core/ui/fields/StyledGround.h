#pragma once

#include <QBrush>
#include <QFontMetrics>
#include <QPixmap>

#include <array>
#include <functional>
#include <optional>

class QEvent;
class QLineEdit;
class QPainter;
class QRect;
class QString;
class QWidget;

namespace core::ui {

// A widget's ground as the style sheet draws it (a field's rounded box, a cell's border), drawn by
// the style once for the widget's size and look and shown from that picture afterwards. A figure
// that changes at every key repaints its ground with it, and the style's rounded boxes cost that
// repaint more than the figure's text (FigureBox, FigureEdit).
class StyledGround
{
public:
    // Paints the ground at the widget's origin; `draw` draws it for the widget when there is no
    // picture of its size and look yet.
    //
    // Where all that the window paints under the widget is one opaque fill (a plain page that
    // fills its background, with only plain containers between, nothing of their own under it),
    // the picture is also kept over that fill, and from then on the widget paints its box whole
    // (WA_OpaquePaintEvent): the window no longer fills the room under it, and the ground is a
    // copy instead of a blend. The pixels are those of the fill with the picture drawn over it.
    void paint(QPainter &painter, QWidget *widget, const std::function<void(QPainter &)> &draw);
    // The widget's picture over the one fill under it (drawn by `draw` first when there is none of
    // its size and look yet); null where what is under it is not one fill.
    const QPixmap *onGround(QWidget *widget, const std::function<void(QPainter &)> &draw);
    // The ground is drawn again at the next paint, and the window paints what is under the widget.
    void reset();
    // The widget paints itself whole without this ground (its own paint, the style's): what is
    // under it is filled first where the window left it out, and the window paints it again from
    // the next paint on.
    void leave(QPainter &painter);
    // Whether the widget paints its box whole on this ground.
    bool standsOnGround() const { return m_opaque; }
    // Whether `event` to the widget may change its ground: a look property, its style, palette,
    // font, enabled or focus state.
    static bool changesLook(const QEvent *event);

    // Draws the styled background of `widget` (its style sheet ground, which the style draws under
    // its paint, QWidget's WA_StyledBackground) from a picture from its second paint on; the style
    // draws it again once after each change of look. A widget's second call only gives it its
    // `drawOver`, if one is given.
    //
    // `drawOver`, when given, draws what the widget's own paint would on the same painter, after
    // the ground (none is drawn when the widget has none); where it returns true the widget's own
    // paint is left out. A plain box (a plain widget, a frame without a shape) has no paint of its
    // own to leave in.
    using DrawOver = std::function<bool(QPainter &)>;
    static void takeOver(QWidget *widget, DrawOver drawOver = {});

    // `part`, inside a plain box whose ground is taken over (a field's line edit in its box), shows
    // the piece of the box's picture under it and paints its box whole while the box stands on one
    // fill: a new text repaints the part alone, not the window down to it. A second call does
    // nothing.
    static void standOnParent(QWidget *part);

    // Draws the rounded box of a typed line edit (a field of setFieldLook) from a picture, under
    // the line edit's own paint of its text, cursor and selection: a key repaints the line edit,
    // and the style's box cost that paint more than the text. The edit carries the property
    // "boxPicture", whose rule leaves its box out (and keeps its text where it stood); the picture
    // is the box the style draws for a line edit of the edit's other look properties in its state
    // (focus, enabled, read-only), drawn again after each change of look. A second call does
    // nothing.
    static void drawBoxUnder(QLineEdit *edit);

    // Runs `change`, a new text of `widget`, with the widget's own repaints held back, and repaints
    // only what `span` gives before and after it (the rest of the widget, its ground and the text
    // around, shows as it was): a new figure repaints the room of its text, not its whole box.
    // A hidden widget, or one whose repaints are held already, just changes.
    static void repaintChange(QWidget *widget, const std::function<QRect()> &span, const std::function<void()> &change);

private:
    void drawPictures(QWidget *widget, const std::function<void(QPainter &)> &draw);
    void standOnGround(QWidget *widget, bool on);

    QPixmap m_picture;
    QPixmap m_onGround;          // the picture over the fill under the widget, when that is known
    QBrush m_ground;             // that fill
    QWidget *m_opaque = nullptr; // the widget this made paint its box whole
};

// At least the width a text's glyphs may cover in one line of a font, their overhang included,
// without shaping it (a new figure's repaint asks it of the figure before and the one after): a
// Latin-1 text's characters' advances, each read once, and a line's height more; any other text
// the widest character's advance for each.
class TextReach
{
public:
    int of(const QFont &font, const QString &text);
    // The height of a line of the font.
    int line(const QFont &font);
    // The font may have changed: its advances are read again.
    void reset();
    // Whether the text's ink stands within its font's line (ASCII, in the kit's faces), give or
    // take kInkRoom pixels for where the line falls between two rows.
    static bool withinLine(const QString &text);
    static constexpr int kInkRoom = 3;

private:
    std::optional<QFontMetrics> m_metrics;
    std::array<qint16, 256> m_advances{};
};

} // namespace core::ui
