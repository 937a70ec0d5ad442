/*
 * Tells a single tap from a double one by counting taps until a timer runs out, and makes plain
 * widgets answer taps. singleTaps holds the counter and the timer; onSingleTap feeds it button
 * clicks and singleTapsByIndex adds a row number to it. For other widgets an event filter turns a
 * mouse release into a call, and tapTakesFocusAway puts the counter behind that filter.
 */
#include "core/ui/SingleTap.h"

#include "core/app/Durations.h"

#include <QAbstractButton>
#include <QEvent>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <utility>

namespace core {

namespace {

class TapFilter : public QObject
{
public:
    TapFilter(QObject *parent, std::function<void()> action)
        : QObject(parent)
        , m_action(std::move(action))
    {
        // Named, so that a check for buttons without a handler can see that this one has one.
        setObjectName(QStringLiteral("tapFilter"));
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // A double click brings two releases, so a counter behind this filter sees 2.
        if (event->type() != QEvent::MouseButtonRelease)
            return false;
        if (m_action)
            m_action();
        return true;
    }

private:
    std::function<void()> m_action;
};

} // namespace

std::function<void()> singleTaps(QObject *owner, QObject *context, std::function<void()> action)
{
    auto *timer = new QTimer(owner);
    timer->setSingleShot(true);
    auto taps = std::make_shared<int>(0);
    // The count is reset as it is read: two quick taps make it 2, so nothing runs and the next tap
    // starts again from 1.
    QObject::connect(timer, &QTimer::timeout, context ? context : owner, [taps, action = std::move(action)] {
        if (std::exchange(*taps, 0) == 1 && action)
            action();
    });
    // The QPointer turns null when the timer is deleted with `owner`, so a later tap is dropped.
    return [timer = QPointer<QTimer>(timer), taps] {
        if (!timer)
            return;
        ++*taps;
        // Starting a running timer restarts it, so the wait is measured from the last tap.
        timer->start(Durations::ms(QApplication::doubleClickInterval()));
    };
}

std::function<void(int)> singleTapsByIndex(QObject *owner, std::function<void(int)> action)
{
    // One index and one count serve all rows: tapping row 3 and quickly row 5 counts 2 and runs
    // nothing.
    auto index = std::make_shared<int>(-1);
    auto taps = singleTaps(owner, owner, [index, action = std::move(action)] {
        if (action)
            action(*index);
    });
    return [index, taps = std::move(taps)](int tapped) {
        *index = tapped;
        taps();
    };
}

void onSingleTap(QAbstractButton *button, QObject *context, std::function<void()> action)
{
    QObject::connect(button, &QAbstractButton::clicked, button, singleTaps(button, context, std::move(action)));
}

void onTap(QWidget *widget, std::function<void()> action)
{
    widget->installEventFilter(new TapFilter(widget, std::move(action)));
    widget->setCursor(Qt::PointingHandCursor);
}

void tapTakesFocusAway(QWidget *page)
{
    onTap(page, singleTaps(page, page, [page] {
              if (QWidget *focused = page->window()->focusWidget(); focused && page->isAncestorOf(focused))
                  focused->clearFocus();
          }));
    // Has to follow onTap, which sets the pointing hand.
    page->unsetCursor();
}

} // namespace core
