/*
 * Lets a widget size itself by the window it stands in. An event filter sits on the widget and,
 * once it is placed, on its window as well: a show or a change of parent looks the window up anew,
 * and a resize of that window runs the caller's function. followWindowShare() builds on this with
 * a function that turns fractions into minimum and maximum sizes.
 */
#include "core/ui/theme/WindowShare.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace core::ui {

namespace {

// The widget is its parent and deletes it, so m_widget needs no guard; the window can go first,
// hence the QPointer.
class WindowSizeFollower : public QObject
{
public:
    WindowSizeFollower(QWidget *widget, std::function<void(const QSize &)> fit)
        : QObject(widget)
        , m_widget(widget)
        , m_fit(std::move(fit))
    {
        widget->installEventFilter(this);
        follow();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget && (event->type() == QEvent::Show || event->type() == QEvent::ParentChange))
            follow();
        else if (watched == m_window && m_window != m_widget && event->type() == QEvent::Resize)
            fit();
        return false;
    }

private:
    void follow()
    {
        QWidget *window = m_widget->window();
        if (window != m_window) {
            if (m_window)
                m_window->removeEventFilter(this);
            m_window = window;
            if (window != m_widget)
                window->installEventFilter(this);
        }
        fit();
    }

    void fit()
    {
        const QSize size = m_widget->window()->size();
        // A widget that is not placed yet stands in a window of its own, sized by nothing.
        if (size.isEmpty() || size == m_fitted || (m_widget->isWindow() && !m_widget->isVisible()))
            return;
        // Remembered so that a repeated show at the same size does not run the function again.
        m_fitted = size;
        m_fit(size);
    }

    QWidget *m_widget;
    std::function<void(const QSize &)> m_fit;
    QPointer<QWidget> m_window;
    QSize m_fitted;
};

} // namespace

void followWindowSize(QWidget *widget, std::function<void(const QSize &window)> fit)
{
    new WindowSizeFollower(widget, std::move(fit));
}

void followWindowShare(QWidget *widget, double widthShare, double heightShare, ShareFit fit)
{
    followWindowSize(widget, [widget, widthShare, heightShare, fit](const QSize &window) {
        if (widthShare > 0) {
            // Adding 0.5 rounds to the nearest pixel: 0.85 of 1001 is 850.85 and gives 851.
            const int width = int(window.width() * widthShare + 0.5);
            widget->setMinimumWidth(width);
            if (fit == ShareFit::Exactly)
                widget->setMaximumWidth(width);
        }
        if (heightShare > 0) {
            const int height = int(window.height() * heightShare + 0.5);
            widget->setMinimumHeight(height);
            if (fit == ShareFit::Exactly)
                widget->setMaximumHeight(height);
        }
    });
}

} // namespace core::ui
