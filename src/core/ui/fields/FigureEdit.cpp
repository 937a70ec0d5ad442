#include "core/ui/fields/FigureEdit.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>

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

void FigureEdit::paintEvent(QPaintEvent *event)
{
    if (!m_placed || !plainFigure()) {
        QLineEdit::paintEvent(event);
        // Its place is the figure's own only while it shows its start.
        m_placed = plainFigure();
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    m_ground.paint(painter, this, [&](QPainter &onPicture) {
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &onPicture, this);
    });

    // Where and as QLineEdit lays out and draws a read-only text shown from its start.
    const QRect room = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
    painter.setClipRect(room);
    const QFontMetrics metrics = fontMetrics();
    const QString shown = displayText();
    const int lineHeight = std::max(metrics.boundingRect(text()).height(), metrics.height());
    const QPoint lineAt(room.x() + kHorizontalMargin, room.y() + (room.height() - lineHeight + 1) / 2);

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

    painter.setPen(palette().text().color());
    layout.draw(&painter, lineAt - QPoint(0, ascent - metrics.ascent()), {}, QRectF(room));
}

} // namespace core::ui
