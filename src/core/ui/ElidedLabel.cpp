/*
 * Keeps the full text apart from the text QLabel shows, and derives the shown one from it. Changes
 * of text, mode or width lead to fit(), which cuts or restores the text; text set straight through
 * QLabel is overwritten there.
 */
#include "core/ui/ElidedLabel.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace core {

ElidedLabel::ElidedLabel(QWidget *parent)
    : ElidedLabel(QString(), parent)
{
}

ElidedLabel::ElidedLabel(const QString &text, QWidget *parent)
    : QLabel(parent)
    , m_full(text)
{
    setWordWrap(false);
    fit();
}

void ElidedLabel::setFullText(const QString &text)
{
    m_full = text;
    fit();
}

void ElidedLabel::setOneLine(bool oneLine)
{
    if (m_oneLine == oneLine)
        return;
    m_oneLine = oneLine;
    setWordWrap(!oneLine);
    fit();
}

QSize ElidedLabel::sizeHint() const
{
    const QSize hint = QLabel::sizeHint();
    if (!m_oneLine)
        return hint;
    const QMargins m = contentsMargins();
    // The text's width rounded up: a width rounded down is a fraction short, and the text is cut.
    const int text = int(std::ceil(QFontMetricsF(font()).horizontalAdvance(m_full)));
    // Measured from the full text, since a hint taken from the cut text would keep the label
    // narrow. Text 80.3 wide becomes 81; with side margins of 4, margin 2 and indent -1 the result
    // is 81 + 8 + 4 + 0 = 93.
    const int whole = text + m.left() + m.right() + 2 * margin() + std::max(0, indent());
    return {whole, hint.height()};
}

QSize ElidedLabel::minimumSizeHint() const
{
    const QSize hint = QLabel::minimumSizeHint();
    return m_oneLine ? QSize(0, hint.height()) : hint;
}

void ElidedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    if (m_oneLine)
        fit();
}

void ElidedLabel::fit()
{
    if (!m_oneLine) {
        setText(m_full);
        return;
    }
    // Takes off the same insets as sizeHint(), so a label given its hinted width shows its text
    // whole. A label narrower than its insets gives a negative width, taken as 0 below.
    const int width = contentsRect().width() - 2 * margin() - std::max(0, indent());
    setText(fontMetrics().elidedText(m_full, Qt::ElideRight, std::max(0, width)));
}

} // namespace core
