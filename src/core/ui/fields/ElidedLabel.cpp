#include "core/ui/fields/ElidedLabel.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace core::ui {

ElidedLabel::ElidedLabel(QWidget *parent)
    : ElidedLabel(QString(), parent)
{}

ElidedLabel::ElidedLabel(const QString &text, QWidget *parent)
    : QLabel(parent)
    , m_full(text)
{
    // Names come from the service and the user: shown as they are, never read as markup.
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    fit();
}

void ElidedLabel::setFullText(const QString &text)
{
    m_full = text;
    fit();
    updateGeometry();
}

void ElidedLabel::setOneLine(bool oneLine)
{
    setMaxLines(oneLine ? 1 : 0);
}

void ElidedLabel::setMaxLines(int lines)
{
    lines = std::max(0, lines);
    if (m_maxLines == lines)
        return;
    m_maxLines = lines;
    setWordWrap(lines != 1);
    fit();
    updateGeometry();
}

QSize ElidedLabel::sizeHint() const
{
    const QSize hint = QLabel::sizeHint();
    if (m_maxLines != 1)
        return hint;
    const QMargins m = contentsMargins();
    // The text's width rounded up: a width rounded down is a fraction short, and the text is cut.
    const int text = int(std::ceil(QFontMetricsF(font()).horizontalAdvance(m_full)));
    const int whole = text + m.left() + m.right() + 2 * margin() + std::max(0, indent());
    return {whole, hint.height()};
}

QSize ElidedLabel::minimumSizeHint() const
{
    const QSize hint = QLabel::minimumSizeHint();
    return m_maxLines == 1 ? QSize(0, hint.height()) : hint;
}

int ElidedLabel::heightForWidth(int width) const
{
    if (m_maxLines <= 1)
        return QLabel::heightForWidth(width);
    // The height of the lines the text takes at that width, however few or many it shows now.
    const QString shown = shownAt(textWidth(width));
    const int lines = shown.isEmpty() ? 1 : int(shown.count(u'\n')) + 1;
    const QMargins m = contentsMargins();
    return lines * fontMetrics().lineSpacing() + m.top() + m.bottom() + 2 * margin();
}

void ElidedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    if (m_maxLines != 0)
        fit();
}

int ElidedLabel::textWidth(int labelWidth) const
{
    const QMargins m = contentsMargins();
    return labelWidth - m.left() - m.right() - 2 * margin() - std::max(0, indent());
}

QString ElidedLabel::shownAt(int width) const
{
    return elideToLines(m_full, font(), width, m_maxLines);
}

QString elideToLines(const QString &text, const QFont &font, int width, int maxLines)
{
    width = std::max(0, width);
    const QFontMetrics metrics(font);
    if (maxLines == 1)
        return metrics.elidedText(text, Qt::ElideRight, width);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (lines.size() + 1 == maxLines) {
            // The last line there is room for: the rest of the text, cut where it goes on.
            lines << metrics.elidedText(text.mid(line.textStart()).trimmed(), Qt::ElideRight, width);
            break;
        }
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    // Each line ends where it is broken, so that a label wraps the text just there.
    return lines.join(u'\n');
}

void ElidedLabel::fit()
{
    if (m_maxLines == 0) {
        setText(m_full);
        return;
    }
    setText(shownAt(textWidth(contentsRect().width())));
}

} // namespace core::ui
