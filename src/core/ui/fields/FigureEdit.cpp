#include "core/ui/fields/FigureEdit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <algorithm>

namespace core::ui {

namespace {

// QLineEdit's room around its text inside the contents rectangle.
constexpr int kHorizontalMargin = 2;

} // namespace

FigureEdit::FigureEdit(QWidget *parent)
    : QLineEdit(parent)
{}

bool FigureEdit::event(QEvent *event)
{
    if (StyledGround::changesLook(event) || event->type() == QEvent::Resize ||
        event->type() == QEvent::LayoutDirectionChange) {
        m_ground.reset();
        m_reach.reset();
        m_placed = false;
    }
    return QLineEdit::event(event);
}

bool FigureEdit::plainFigure() const
{
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    return isReadOnly() && isEnabled() && !hasFocus() && echoMode() == Normal && inputMask().isEmpty() &&
        !hasSelectedText() && cursorPosition() == 0 && (horizontal == Qt::AlignLeft || horizontal == 0) &&
        (alignment() & Qt::AlignVertical_Mask) == Qt::AlignVCenter && layoutDirection() == Qt::LeftToRight &&
        !text().isRightToLeft() && (!text().isEmpty() || placeholderText().isEmpty()) && actions().isEmpty();
}

void FigureEdit::showFigure(const QString &text)
{
    if (this->text() == text && cursorPosition() == 0)
        return;
    StyledGround::repaintChange(
        this, [this] { return textSpan(); },
        [&] {
            if (this->text() != text)
                setText(text);
            if (cursorPosition() != 0)
                setCursorPosition(0);
        });
}

QRect FigureEdit::textSpan() const
{
    if (!m_placed || !plainFigure())
        return rect();
    const QString shown = displayText();
    const int width = m_room.x() + kHorizontalMargin + m_reach.of(font(), shown);
    if (!TextReach::withinLine(shown))
        return QRect(0, 0, width, height());
    // The rows of the line the paint places the text on (an ASCII text's ink stands within it).
    const int line = m_reach.line(font());
    const int top = std::max(0, m_room.y() + (m_room.height() - line + 1) / 2 - TextReach::kInkRoom);
    return QRect(0, top, width, std::min(height() - top, line + 2 * TextReach::kInkRoom + 1));
}

void FigureEdit::paintEvent(QPaintEvent *event)
{
    QStyleOptionFrame panel;
    if (!m_placed || !plainFigure()) {
        if (m_ground.standsOnGround()) {
            QPainter painter(this);
            m_ground.leave(painter);
        }
        QLineEdit::paintEvent(event);
        // Its place is the figure's own only while it shows its start.
        m_placed = plainFigure();
        if (m_placed) {
            initStyleOption(&panel);
            m_room = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
        }
        return;
    }
    QPainter painter(this);
    initStyleOption(&panel);
    m_ground.paint(painter, this, [&](QPainter &onPicture) {
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &onPicture, this);
    });

    // Where and as QLineEdit lays out and draws a read-only text shown from its start.
    const QRect room = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
    m_room = room;
    painter.setClipRect(room);
    const QFontMetrics metrics = fontMetrics();
    const QString shown = displayText();
    // QLineEdit centres the taller of the font's line and the text's ink; an ASCII text's ink stands
    // within the line in the kit's faces, and is not measured (which would shape the text once more).
    const QString &typed = text();
    const bool ascii = TextReach::withinLine(typed);
    const int lineHeight = ascii ? metrics.height() : std::max(metrics.boundingRect(typed).height(), metrics.height());
    const QPoint lineAt(room.x() + kHorizontalMargin, room.y() + (room.height() - lineHeight + 1) / 2);

    painter.setPen(palette().text().color());
    if (ascii) {
        // One run of one face, not broken into lines: its baseline stands where the line edit's
        // layout puts its line's.
        const qreal lineAscent = QFontMetricsF(font()).ascent();
        painter.drawText(QPointF(lineAt.x(), lineAt.y() - qRound(lineAscent) + metrics.ascent() + lineAscent), shown);
        return;
    }
    QTextLayout layout(shown, font());
    QTextOption option = layout.textOption();
    option.setTextDirection(Qt::LeftToRight);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const int ascent = qRound(line.ascent());
    layout.draw(&painter, lineAt - QPoint(0, ascent - metrics.ascent()), {}, QRectF(room));
}

} // namespace core::ui
