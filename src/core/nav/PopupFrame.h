#pragma once

#include "core/nav/Navigator.h"

class QGraphicsOpacityEffect;

namespace core {

// A pop-up route: the barrier over the window and the dialog content centred on it.
class PopupFrame : public QWidget
{
    Q_OBJECT
public:
    PopupFrame(QWidget *content, const Navigator::PopupOptions &options, QWidget *parent = nullptr);

    QWidget *content() const { return m_content; }
    const Navigator::PopupOptions &options() const { return m_options; }
    void runEntrance(int durationMs);

    // The ease-in-out-back curve of the entrance: cubic Bezier (0.68, -0.55), (0.265, 1.55).
    static QEasingCurve entranceCurve();

    // The card size a dialog takes as shares of the window (0..1 each; 0: its own size). The
    // card is never smaller than its content's size hint.
    static void setWindowShare(QWidget *content, double width, double height);
    static QSizeF windowShare(const QWidget *content);

    // A dialog that stands near the top of the window (a twentieth of its height down, at least
    // 16 px) rather than in its middle; it stays centred across.
    static void setNearTop(QWidget *content);
    static bool nearTop(const QWidget *content);

Q_SIGNALS:
    void barrierTapped();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();

    QPointer<QWidget> m_content;
    Navigator::PopupOptions m_options;
    double m_offset = 0; // vertical shift of the content during the entrance
    QGraphicsOpacityEffect *m_opacity = nullptr;
};

} // namespace core
