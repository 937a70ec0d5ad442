#pragma once

#include <QStringList>
#include <QWidget>

// A stand-in for a screen of another area that records what it was given in its object name:
// "<class name>|<arguments joined by commas>".
inline QWidget *recordedScreen(const QString &className, const QStringList &args)
{
    auto *w = new QWidget;
    w->setObjectName(className + QLatin1Char('|') + args.join(QLatin1Char(',')));
    return w;
}
