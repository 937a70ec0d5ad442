#pragma once
// What the gallery checks walk on a shot: the widgets a user sees and their names.

#include "Gallery.h"

#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QScrollBar>
#include <QString>
#include <QTabBar>
#include <QWidget>
#include <QtTest>

namespace shotwidgets {

// A part that Qt's own composite widgets build (a calendar's month buttons, a spin box's field,
// a scroll area's viewport): laid out and drawn by its owner, not by a screen. With
// `scrolledContent`, what a screen shows in a scroll area (a list's rows) is the screen's own.
inline bool internal(const QWidget *w, const QWidget *route, bool scrolledContent = false)
{
    for (const QWidget *p = w; p && p != route; p = p->parentWidget()) {
        if (scrolledContent && p != w && p->objectName() == u"qt_scrollarea_viewport")
            continue;
        if (p->objectName().startsWith(QLatin1String("qt_")))
            return true;
        if (p != w &&
            (qobject_cast<const QCalendarWidget *>(p) || qobject_cast<const QAbstractSpinBox *>(p) ||
             qobject_cast<const QComboBox *>(p) || qobject_cast<const QTabBar *>(p) ||
             qobject_cast<const QLineEdit *>(p)))
            return true;
        if (qobject_cast<const QScrollBar *>(p))
            return true;
    }
    return false;
}

// The widget by its name, after the nearest named widget that holds it.
inline QString nameOf(const QWidget *w)
{
    QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    const QWidget *owner = w->parentWidget();
    while (owner && owner->objectName().isEmpty())
        owner = owner->parentWidget();
    return owner ? owner->objectName() + u'/' + name : name;
}

// The widgets of `route` a user sees: shown, not Qt's own parts.
inline QList<QWidget *> shownWidgets(QWidget *route, bool scrolledContent = false)
{
    QList<QWidget *> out;
    for (QWidget *w : route->findChildren<QWidget *>()) {
        if (w->isWindow() || !w->isVisibleTo(route) || internal(w, route, scrolledContent))
            continue;
        out << w;
    }
    return out;
}

// One row per gallery shot, named by its area and name, with the shot's index; false when the
// gallery has no shots.
inline bool addShotRows()
{
    QTest::addColumn<int>("index");
    const QList<gallery::Shot> &shots = gallery::shots();
    for (int i = 0; i < shots.size(); ++i)
        QTest::newRow(qPrintable(QString(shots[i].area + u' ' + shots[i].name))) << i;
    return !shots.isEmpty();
}

} // namespace shotwidgets
