/*
 * Shows the offline notice and leaves it by a single path: the button, the keyboard intent and the
 * poll timer all end in closeOnce, which closes the route and then asks for the remembered retry.
 */
#include "core/net/NoInternetConformationDialog.h"

#include "core/api/Logger.h"
#include "core/app/Durations.h"
#include "core/keyboard/IntentMap.h"
#include "core/nav/Navigator.h"
#include "core/net/GlobalRetryManager.h"
#include "core/net/InternetChecker.h"
#include "core/ui/pages/NoticePage.h"
#include "core/ui/buttons/SingleTap.h"

#include <QPushButton>
#include <QTimer>

namespace core {

NoInternetConformationDialog::NoInternetConformationDialog(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("NoInternetConformationDialog"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_button = ui::buildNoticePage(this, QStringLiteral(":/images/no_internet.png"), 20,
                                   QStringLiteral("Opps, No Internet Connection"));
    m_button->setObjectName(QStringLiteral("tryAgainButton"));
    // Focus given to this page lands on the button.
    setFocusProxy(m_button);
    // The button acts on a single tap only; Enter at once.
    ui::onSingleTap(m_button, this, [this] { closeOnce(); });

    m_timer = new QTimer(this);
    m_timer->setInterval(Durations::ms(Durations::noInternetPoll));
    // The first check comes one full interval after construction, not at once.
    connect(m_timer, &QTimer::timeout, this, [this] {
        if (InternetChecker::checkInternet())
            closeOnce();
    });
    m_timer->start();
    bindIntent(this, Intent::SaveIntent, [this] {
        Log::print(QStringLiteral("enter button pressed!"));
        closeOnce();
    });
}

void NoInternetConformationDialog::closeOnce()
{
    // Several triggers can arrive close together, such as a tap and a timer tick; only the first
    // may close the route and retry.
    if (m_closed)
        return;
    m_closed = true;
    m_timer->stop();
    if (auto *nav = Navigator::of(this))
        nav->close(this);
    // This only schedules the action, which runs later from the event loop.
    GlobalRetryManager::instance().retryLastOperation();
}

} // namespace core
