#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class QWidget;

namespace core {

class Navigator;

// The second click of a double click belongs to what the first one pressed. Where the first click
// closed its route (a Save that closed its form, a back arrow, a dialog's button), the second one
// dies with that route: its press, as the double-click event the window delivers it, and its
// release go nowhere, so it never acts on the screen that the close uncovered. A route that stays
// open after the first click gets the second one as before (a control that takes single taps only
// sees the double tap and ignores it). The navigator holds one for its routes.
class SecondClickGuard : public QObject
{
public:
    explicit SecondClickGuard(Navigator *navigator);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Navigator *m_navigator;
    // The route the last press landed in, and where it was made; none when it landed elsewhere.
    QPointer<QWidget> m_pressRoute;
    bool m_pressInRoute = false;
    QPoint m_pressAt;
    // The button of a second click that dies, until its release.
    Qt::MouseButton m_dying = Qt::NoButton;
};

} // namespace core
