#pragma once

#include <QWidget>

class QPushButton;

namespace core::ui {

// A list row with one action behind it: dragging the row towards its start (to the left)
// reveals the action at its end, half the row's width wide ("Delete" in white on red unless
// set otherwise); a tap on it closes the row again and emits actionTriggered(). On the desktop
// the same action is in the row's context menu and on the Delete key while the row itself has the
// focus, which it takes by Tab only (a press on a cell never gives it the row; Delete in one of
// its cells is the cell's). A row whose swipe is off offers nothing.
//   auto *row = new core::ui::SwipeActionRow(cells);
//   connect(row, &core::ui::SwipeActionRow::actionTriggered, this, [this, i] { deleteRow(i); });
// Object names: "swipeRow" (unless set), "swipeAction".
class SwipeActionRow : public QWidget
{
    Q_OBJECT
public:
    explicit SwipeActionRow(QWidget *content, QWidget *parent = nullptr);

    QWidget *content() const { return m_content; }
    QPushButton *actionButton() const { return m_action; }

    void setActionText(const QString &text);
    void setSwipeEnabled(bool enabled);

    bool isRevealed() const { return m_offset != 0; }
    void conceal();
    // What a tap on the revealed action does.
    void trigger();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void actionTriggered();

protected:
    void resizeEvent(QResizeEvent *) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int actionWidth() const { return width() / 2; }
    void setOffset(int offset);
    void watch(QObject *object);
    void restyle();

    QWidget *m_content;
    QPushButton *m_action;
    bool m_enabled = true;
    int m_offset = 0;       // how far the content is moved to the left
    bool m_pressed = false; // a press that may start a drag
    int m_pressX = 0;       // its global x (negative on a screen left of the first)
    int m_pressOffset = 0;
    bool m_dragging = false;
};

} // namespace core::ui
