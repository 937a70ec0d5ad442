#include "core/ui/fields/FigureBox.h"

#include "core/ui/fields/ElidedLabel.h"
#include "core/ui/fields/StyledGround.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPicture>
#include <QStyle>

#include <algorithm>

namespace core::ui {

namespace {

// Whether `label` shows its text as plain text.
bool showsPlainText(const QLabel *label)
{
    return label->textFormat() == Qt::PlainText ||
        (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()));
}

// The columns of `label` that its one line of plain text may touch, over its whole height: from
// the side it is aligned to (its margin and indent included) to past the text's advance by a line's
// height, room for the glyphs' overhang; centred, as wide about the middle. Any other label (wrapped,
// rich text, several lines, justified) is repainted whole.
QRect textSpan(const QLabel *label, TextReach &reaches)
{
    const QString &text = label->text();
    const bool plain = showsPlainText(label);
    const Qt::Alignment horizontal = QStyle::visualAlignment(label->layoutDirection(), label->alignment()) &
        Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute;
    if (!plain || label->wordWrap() || text.contains(u'\n') || !label->pixmap().isNull() ||
        (horizontal != Qt::AlignLeft && horizontal != Qt::AlignRight && horizontal != Qt::AlignHCenter))
        return label->rect();
    const int line = reaches.line(label->font());
    const QRect room = label->contentsRect();
    const int reach = reaches.of(label->font(), text);
    // A centred line of ASCII text stands in the middle of the room, its ink within the line: the
    // rows above and below keep what they show.
    int top = 0;
    int height = label->height();
    if ((label->alignment() & Qt::AlignVertical_Mask) == Qt::AlignVCenter && TextReach::withinLine(text)) {
        const int margin = label->margin();
        const QRect inner = room.adjusted(margin, margin, -margin, -margin);
        top = std::max(0, inner.top() + (inner.height() - line) / 2 - TextReach::kInkRoom);
        height = std::min(height - top, line + 2 * TextReach::kInkRoom + 1);
    }
    if (horizontal == Qt::AlignHCenter) {
        const int middle = room.center().x();
        return QRect(middle - reach / 2 - line, top, reach + 2 * line, height);
    }
    const int indent = std::max(label->indent(), line) + label->margin();
    if (horizontal == Qt::AlignLeft)
        return QRect(0, top, room.left() + indent + reach, height);
    const int left = room.right() - indent - reach;
    return QRect(left, top, label->width() - left, height);
}

// Draws what QLabel's paint draws for `label` when all it shows is one plain text and no frame of
// its own: the text in its room (contents, margin, indent) by the style, in the label's palette,
// which its style sheet's polish set for each of its states (the sheet gives labels no rule for a
// state of the pointer or the focus). Any other label paints itself: false.
bool drawPlainText(QPainter &painter, const QLabel *label)
{
    const QString &text = label->text();
    if (label->frameShape() != QFrame::NoFrame || label->buddy() ||
        (label->textInteractionFlags() &
         (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable)) ||
        !showsPlainText(label) ||
        (text.isEmpty() && (!label->pixmap().isNull() || !label->picture().isNull() || label->movie())))
        return false;
    const int margin = label->margin();
    QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    const bool rightToLeft = text.isRightToLeft();
    int flags = QStyle::visualAlignment(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight, label->alignment());
    int indent = label->indent();
    if (indent < 0 && label->frameWidth())
        indent = label->fontMetrics().horizontalAdvance(u'x') / 2 - margin;
    if (indent > 0) {
        if (flags & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        if (flags & Qt::AlignRight)
            room.setRight(room.right() - indent);
        if (flags & Qt::AlignTop)
            room.setTop(room.top() + indent);
        if (flags & Qt::AlignBottom)
            room.setBottom(room.bottom() - indent);
    }
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    flags |= rightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
    label->style()->drawItemText(&painter, room, flags, label->palette(), label->isEnabled(), text,
                                 label->foregroundRole());
    return true;
}

} // namespace

FigureBox::FigureBox(QLabel *label, QWidget *parent)
    : QWidget(parent)
    , m_label(label)
    , m_text(label->text())
    , m_minHeight(label->minimumHeight())
    , m_maxHeight(label->maximumHeight())
{
    // The box takes the label's place: its policy and its heights.
    setSizePolicy(label->sizePolicy());
    setMinimumHeight(m_minHeight);
    setMaximumHeight(m_maxHeight);
    label->setParent(this);
    label->move(0, 0);
    // Its look (a style, a font) may change its height and the room its text has.
    label->installEventFilter(this);
    // A new figure repaints the label's ground from a picture, and its text on the same painter.
    StyledGround::takeOver(label, [label](QPainter &painter) { return drawPlainText(painter, label); });
}

FigureBox *FigureBox::holding(const QLabel *label)
{
    auto *box = label ? dynamic_cast<FigureBox *>(label->parentWidget()) : nullptr;
    return box && box->m_label == label ? box : nullptr;
}

void FigureBox::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    fit();
}

int FigureBox::labelHeight() const
{
    // A label of a fixed height (a field's box) keeps it; any other is as tall as its line, within
    // the heights it was given.
    if (m_minHeight == m_maxHeight)
        return m_minHeight;
    return std::clamp(m_label->sizeHint().height(), m_minHeight, m_maxHeight);
}

QSize FigureBox::sizeHint() const
{
    m_height = labelHeight();
    return {0, m_height};
}

QSize FigureBox::minimumSizeHint() const
{
    return sizeHint();
}

void FigureBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // At a fixed size the label's new texts ask nothing of the layout.
    m_label->setFixedSize(size());
    m_sized = true;
    fit();
}

bool FigureBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_label) {
        switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::ContentsRectChange:
            m_height = -1;
            m_widest = -1;
            m_reach.reset();
            fit();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FigureBox::fit()
{
    // Until the layout gives the box its size the whole figure stands. A figure that fits even in
    // its font's widest characters is not measured: measuring it costs a new figure more than its
    // paint.
    const int width = m_label->contentsRect().width() - 2 * m_label->margin() - std::max(0, m_label->indent());
    if (m_widest < 0)
        m_widest = QFontMetrics(m_label->font()).maxWidth();
    const bool fits = !m_sized || m_text.size() * qsizetype(m_widest) <= width;
    const QString shown = fits ? m_text : core::ui::elideToLines(m_text, m_label->font(), std::max(0, width), 1);
    if (m_label->text() != shown)
        StyledGround::repaintChange(
            m_label, [this] { return textSpan(m_label, m_reach); }, [&] { m_label->setText(shown); });
    if (!isVisible()) {
        // Not measured here: that would dress the label before its window does. Its layout
        // measures it again.
        m_height = -1;
        updateGeometry();
        return;
    }
    const int h = labelHeight();
    if (h != m_height) {
        m_height = h;
        updateGeometry();
    }
}

} // namespace core::ui
