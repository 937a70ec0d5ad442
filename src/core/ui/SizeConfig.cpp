/*
 * Calls a function with the size of a widget's window whenever that size changes, and works out
 * plain screen and grid measures. The follower watches the widget to learn when it is shown or
 * moved to another parent, and watches the window for resizes; both paths end in fit(), which
 * drops sizes that are of no use or already reported.
 */
#include "core/ui/SizeConfig.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace core {

namespace {

class WindowSizeFollower : public QObject
{
public:
    WindowSizeFollower(QWidget *widget, std::function<void(const QSize &)> fit)
        : QObject(widget)
        , m_widget(widget)
        , m_fit(std::move(fit))
    {
        widget->installEventFilter(this);
        // `fit` may run here, before followWindowSize returns, if the widget already stands in a
        // sized window.
        follow();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget && (event->type() == QEvent::Show || event->type() == QEvent::ParentChange))
            follow();
        else if (watched == m_window && m_window != m_widget && event->type() == QEvent::Resize)
            fit();
        // Events are only observed, so the widget and its window still handle them.
        return false;
    }

private:
    void follow()
    {
        QWidget *window = m_widget->window();
        if (window != m_window) {
            // The filter moves along with the widget; left on the old window, it would stay there
            // for nothing. The QPointer covers a window that was deleted in the meantime.
            if (m_window)
                m_window->removeEventFilter(this);
            m_window = window;
            // A widget that is its own window already has the filter from the constructor.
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
        // Stored before the call, so that a resize to the same size caused by `m_fit` does not
        // call it again.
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

void SizeConfig::init(const QWidget *context)
{
    // Without a context every measure becomes 0.
    const QWidget *w = context ? context->window() : nullptr;
    screenWidth = w ? w->width() : 0;
    screenHeight = w ? w->height() : 0;
    bottomPadding = 0;
    usableHeight = screenHeight - bottomPadding;
    blockSizeHorizontal = screenWidth / 100;
    blockSizeVertical = screenHeight / 100;
    horizontalPadding = 0;
    verticalPadding = 0;
}

SliverGridDelegateWithFixedCrossAxisCountAndFixedHeight::Layout
SliverGridDelegateWithFixedCrossAxisCountAndFixedHeight::getLayout(double extent, bool reversed) const
{
    // A count below 1 is taken as 1, which also keeps the division below from dividing by zero.
    const int n = crossAxisCount < 1 ? 1 : crossAxisCount;
    // Only the gaps between the tiles are taken off: extent 320 with 3 columns and spacing 10
    // gives (320 - 20) / 3 = 100, and a stride of 110 from one tile to the next.
    const double w = (extent - crossAxisSpacing * (n - 1)) / n;
    return {w, height, height + mainAxisSpacing, w + crossAxisSpacing, reversed};
}

} // namespace core
