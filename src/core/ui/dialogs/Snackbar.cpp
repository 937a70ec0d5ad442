/*
 * Shows one passing message bar per host window as a child label of the host. No pointer to the
 * bar is kept: it is found again by object name among the host's direct children, and a "closing"
 * property tells a bar on its way out from the live one. Showing a bar first hides the one before,
 * and a timer ends each bar that is not replaced sooner.
 */
#include "core/ui/dialogs/Snackbar.h"

#include "core/nav/Navigator.h"

#include <QLabel>
#include <QTimer>

namespace core::ui {

namespace {

const char *const kName = "snackbar";

} // namespace

QLabel *currentSnackbar(const QWidget *context)
{
    QWidget *host = Navigator::of(context);
    if (!host)
        return nullptr;
    for (QLabel *bar : host->findChildren<QLabel *>(QLatin1String(kName), Qt::FindDirectChildrenOnly)) {
        if (!bar->property("closing").toBool())
            return bar;
    }
    return nullptr;
}

bool hideSnackbar(const QWidget *context)
{
    QLabel *bar = currentSnackbar(context);
    if (!bar)
        return false;
    // deleteLater() leaves the bar among the host's children until the event loop runs, so the
    // mark keeps currentSnackbar() from returning it meanwhile.
    bar->setProperty("closing", true);
    bar->hide();
    bar->deleteLater();
    return true;
}

QLabel *showSnackbar(QWidget *context, const QString &text, int durationMs, SnackbarStyle style)
{
    QWidget *host = Navigator::of(context);
    if (!host)
        return nullptr;
    hideSnackbar(context);
    auto *bar = new QLabel(text, host);
    bar->setObjectName(QLatin1String(kName));
    bar->setProperty("snackbarStyle",
                     style == SnackbarStyle::Error ? QStringLiteral("error") : QStringLiteral("plain"));
    // The theme draws a snackbar by its style: white on dark grey, or on the error colour.
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setWordWrap(false);
    bar->adjustSize();
    if (bar->width() > host->width() - 32) {
        bar->setWordWrap(true);
        bar->setFixedWidth(qMax(120, host->width() - 32));
        bar->adjustSize();
    }
    bar->move((host->width() - bar->width()) / 2, host->height() - bar->height() - 24);
    bar->show();
    bar->raise();
    // With the bar as the timer's context, a bar destroyed early takes its pending call with it.
    QTimer::singleShot(Durations::ms(durationMs), bar, [bar] {
        bar->setProperty("closing", true);
        bar->deleteLater();
    });
    return bar;
}

} // namespace core::ui
