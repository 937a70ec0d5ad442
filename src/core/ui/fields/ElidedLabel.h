#pragma once

#include <QLabel>

namespace core::ui {

// A label of plain text (a "<" in it is a character, never the start of markup) whose text stays
// on one line, cut with an ellipsis where it does not fit the label's width (again at every
// resize); with setMaxLines(n) it wraps into at most n lines, the last cut with an ellipsis; with
// setOneLine(false) it wraps whole as a plain label does. fullText() is the text asked for; text()
// is the one shown. On one line it asks for no width of its own (a layout may make it as narrow as
// it needs to) and prefers the width of its whole text.
class ElidedLabel : public QLabel
{
public:
    explicit ElidedLabel(QWidget *parent = nullptr);
    explicit ElidedLabel(const QString &text, QWidget *parent = nullptr);

    void setFullText(const QString &text);
    const QString &fullText() const { return m_full; }
    void setOneLine(bool oneLine);
    bool oneLine() const { return m_maxLines == 1; }
    // The most lines the text takes; 0: as many as it needs.
    void setMaxLines(int lines);
    int maxLines() const { return m_maxLines; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fit();
    // The text as it shows in `width`: its lines (at most m_maxLines), the last cut where more follows.
    QString shownAt(int width) const;
    int textWidth(int labelWidth) const;

    QString m_full;
    int m_maxLines = 1;
};

// `text` as it shows in `width` pixels of `font` on at most `maxLines` lines (1: one line), each line
// broken at a word where it can be and the last one cut with an ellipsis where more follows; the
// lines are joined by "\n". ElidedLabel and the kit's name cells cut their texts with it.
QString elideToLines(const QString &text, const QFont &font, int width, int maxLines);

} // namespace core::ui
