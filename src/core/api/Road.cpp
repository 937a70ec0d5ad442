#include "core/api/Road.h"

#include "core/api/ListReload.h"
#include "core/net/InternetChecker.h"
#include "core/ui/CommonWidget.h"
#include "core/ui/LoaderController.h"

#include <utility>

namespace core::road {

void setLoading(const std::function<void(bool)> &custom, bool on)
{
    if (custom)
        custom(on);
    else
        LoaderController::instance().setLoading(on);
}

std::shared_ptr<Flight> Flight::start(const QWidget *screen)
{
    auto flight = std::make_shared<Flight>();
    flight->m_loader = &LoaderController::of(screen);
    flight->m_loader->requestStarted();
    return flight;
}

void Flight::end()
{
    if (std::exchange(m_ended, true) || !m_loader)
        return;
    m_loader->requestEnded();
}

bool online(QWidget *screen, const std::function<void()> &onOffline)
{
    if (InternetChecker::checkInternet())
        return true;
    if (onOffline)
        onOffline();
    else
        CommonWidget::noInternetDialogNew(screen);
    return false;
}

void showMessage(QWidget *screen, const QString &message)
{
    if (screen)
        CommonWidget::showInformationDialog(screen, message);
}

void showErrorScreen(QWidget *screen)
{
    if (screen)
        CommonWidget::gotoErrorScreen(screen);
}

void sessionEnded(QWidget *screen)
{
    if (screen)
        CommonWidget::gotoLoginPage(screen);
}

bool isSave(const FormMap &form, const SaveGate *gate)
{
    if (!gate)
        return false;
    // Reads and the steps of signing in record no entry: their time-out needs no warning.
    const QString option = form.value(QStringLiteral("option"));
    static const QLatin1String notSaves[] = {QLatin1String("get"), QLatin1String("login"),
                                             QLatin1String("validateOTP"), QLatin1String("resendOTP")};
    for (const QLatin1String &prefix : notSaves) {
        if (option.startsWith(prefix))
            return false;
    }
    return true;
}

void saveInDoubt(QWidget *screen)
{
    ListReload::requestAll();
    if (screen)
        CommonWidget::showInformationDialog(
            screen, QStringLiteral("The service did not answer in time. The entry may have been saved: look at the list "
                                   "before you save it again."));
}

} // namespace core::road
