#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class QBoxLayout;
class QPropertyAnimation;

namespace core::ui {

// A panel that slides in over a screen from its start (the menu) or end edge (quick actions),
// over a dimmed barrier; a tap on the barrier or Escape closes it. The drawer is a child of the
// screen it serves and covers it while open; the panel is owned by the drawer: handed over once
// (setPanel), or made anew at every opening and discarded when the drawer has closed
// (setPanelFactory). While open, the drawer is the screen's focus proxy, so the screen's focus
// (and with it Escape) comes back to the drawer when a page pushed over the screen closes, and Tab
// and Shift+Tab go round the panel's controls only: the dimmed screen is out of the keyboard's reach.
// A drag that starts within kEdgeDragWidth of the drawer's edge of the screen and moves inward
// pulls the closed panel in with the pointer; let go, it opens when more than half of it shows
// and slides back otherwise. Where screens with drawers lie one inside another, the innermost
// takes the drag.
// Object name: "drawer" or "endDrawer" by side.
class SideDrawer : public QWidget
{
    Q_OBJECT
public:
    enum class Side { Start, End };
    // What the panel's width is a share of.
    enum class Basis { ScreenWidth, ScreenHeight };

    SideDrawer(Side side, QWidget *screen);
    ~SideDrawer() override;

    static constexpr int kEdgeDragWidth = 20;

    // The content; the drawer takes ownership. Its width is `widthPercent` of the screen's.
    void setPanel(QWidget *panel, int widthPercent = 70);
    // A new panel from `factory` at every opening; the closed panel is deleted.
    void setPanelFactory(std::function<QWidget *()> factory, int widthPercent = 70);
    // The width as a share of the screen's height (never wider than the screen); default: width.
    void setWidthBasis(Basis basis);
    // The panel shown now; null while a drawer with a factory is closed.
    QWidget *panel() const { return m_panel; }

    bool isOpen() const { return m_open; }

public Q_SLOTS:
    void open();
    void close();

Q_SIGNALS:
    void opened();
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    friend class EdgeDrags;
    // The edge drag: whether a press at `global` may start one, its course, and its end.
    bool takesEdgePress(QWidget *under, const QPoint &global) const;
    void dragTo(int inward);
    void endDrag();
    void slideOpen();

    QRect panelRect(bool shown) const;
    void relayout();
    void adopt(QWidget *panel);
    void discardPanel();
    void finishClosing();

    Side m_side;
    QPointer<QWidget> m_panel;
    QPropertyAnimation *m_slide = nullptr;
    std::function<QWidget *()> m_factory;
    QPointer<QWidget> m_previousProxy;
    Basis m_basis = Basis::ScreenWidth;
    int m_widthPercent = 70;
    bool m_open = false;
    bool m_dragging = false;
};

// The quick-actions panel that many screens carry as their end drawer is built by the shell,
// which every area below it cannot link; the composition root hands the shell's builder here.
// `callerTag` names the host screen ("CompanyProfile", "Notification", ...): the entry of the
// same tag only closes the panel. The panel asks its drawer to close by being hidden or deleted.
using QuickActionsFactory = std::function<QWidget *(const QString &callerTag)>;
void setQuickActionsFactory(QuickActionsFactory factory);

// Gives `screen` the quick-actions end drawer; nullptr when no shell is linked (area tests).
SideDrawer *addQuickActions(QWidget *screen, const QString &callerTag);
// The same, with the button that opens it ("quickActionsButton", with its tool tip) added at the
// end of `bar` (a top bar's row).
SideDrawer *addQuickActionsButton(QWidget *screen, QBoxLayout *bar, const QString &callerTag);

} // namespace core::ui
