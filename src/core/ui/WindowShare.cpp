/*
 * Holds a widget's minimum size, and with ShareFit::Exactly its maximum too, at a share of the
 * window it stands in. An event filter owned by the widget waits for its Show, since only then is
 * the window it ends up in looked up, and fits it at once. From then on each Resize of that window
 * fits it again, until the widget is destroyed and the filter with it.
 */
#include "core/ui/WindowShare.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace core {

namespace {

// Watches the widget for the window it shows in, and that window for its resizes.
class WindowShare : public QObject
{
public:
    WindowShare(QWidget *widget, double widthShare, double heightShare, ShareFit fit)
        : QObject(widget)
        , m_widget(widget)
        , m_width(widthShare)
        , m_height(heightShare)
        , m_fit(fit)
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget && event->type() == QEvent::Show) {
            // A widget moved to another window between two shows must stop following the old one,
            // so the filter changes windows here.
            if (m_window != m_widget->window()) {
                if (m_window)
                    m_window->removeEventFilter(this);
                m_window = m_widget->window();
                m_window->installEventFilter(this);
            }
            fit();
        } else if (watched == m_window && event->type() == QEvent::Resize) {
            fit();
        }
        return false;
    }

private:
    void fit()
    {
        const QSize window = m_window->size();
        if (m_width > 0) {
            // Adding 0.5 before the cut rounds to the nearest pixel: a share of 0.5 of 1001 gives
            // 500.5, then 501. A share of 0 or less leaves this side unconstrained.
            const int width = int(window.width() * m_width + 0.5);
            m_widget->setMinimumWidth(width);
            if (m_fit == ShareFit::Exactly)
                m_widget->setMaximumWidth(width);
        }
        if (m_height > 0) {
            const int height = int(window.height() * m_height + 0.5);
            m_widget->setMinimumHeight(height);
            if (m_fit == ShareFit::Exactly)
                m_widget->setMaximumHeight(height);
        }
    }

    QWidget *m_widget;
    // Guarded, because the followed window can be destroyed while the widget lives on in another
    // one.
    QPointer<QWidget> m_window;
    double m_width;
    double m_height;
    ShareFit m_fit;
};

} // namespace

void followWindowShare(QWidget *widget, double widthShare, double heightShare, ShareFit fit)
{
    new WindowShare(widget, widthShare, heightShare, fit);
}

} // namespace core
