#pragma once

#include <QLabel>

namespace core {

// A label whose text stays on one line, cut with an ellipsis where it does not fit the label's
// width (again at every resize), or, with setOneLine(false), wraps whole as a plain label does.
// fullText() is the text asked for; text() is the one shown. On one line it asks for no width of
// its own (a layout may make it as narrow as it needs to) and prefers the width of its whole text.
class ElidedLabel : public QLabel
{
public:
    explicit ElidedLabel(QWidget *parent = nullptr);
    explicit ElidedLabel(const QString &text, QWidget *parent = nullptr);

    void setFullText(const QString &text);
    const QString &fullText() const { return m_full; }
    void setOneLine(bool oneLine);
    bool oneLine() const { return m_oneLine; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fit();

    QString m_full;
    bool m_oneLine = true;
};

} // namespace core
