#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>

class QHBoxLayout;
class QToolButton;
class QVBoxLayout;

namespace core {

// The blue band at the top of a list or form screen, added to `column`: a tool button at the left
// (made only when `left` is given, for the caller to dress), the title in the middle ("title"),
// and the row for controls at the right, which is returned.
QHBoxLayout *topBar(QVBoxLayout *column, QWidget *screen, const QString &title, QToolButton **left = nullptr);

// An icon-only tool button: the icon `name` (core::icon) in `color`, with its tool tip.
QToolButton *iconToolButton(const QString &name, const QString &toolTip, const QString &objectName, QWidget *parent,
                            const QColor &color = QColor(0x21, 0x21, 0x21));

// A list row that reports a left click released on itself.
class TapRow : public QWidget
{
public:
    explicit TapRow(std::function<void()> onTap, QWidget *parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::function<void()> m_onTap;
};

} // namespace core
