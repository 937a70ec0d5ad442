#pragma once

#include "core/api/Presenter.h"
#include "core/api/ResponseEnvelope.h"

#include <QWidget>

namespace core {
class Navigator;
} // namespace core

namespace core::ui {

class LoaderOverlay;

struct LogoutRequestModel
{
    QString userId, deviceType, deviceId, sessionToken, pushKey, companyId, unitId;
    QString option = QStringLiteral("logout");
    FormMap getMap() const;
};

struct LogoutResponseModel : ResponseEnvelope
{
    static constexpr const char *modelName = "LogoutResponseModel";
    void fromMap(const QJsonObject &o) { readEnvelope(o); }
};

// Asks to confirm the logout, ends the session on the service, then leaves the login screen alone.
class LogoutDialog : public QWidget
{
    Q_OBJECT
public:
    explicit LogoutDialog(QWidget *parent = nullptr);

    void callLogoutApi();

private:
    // The service has ended the session: the login screen alone in `nav`, the session's keys,
    // unit, filter choices and report copies cleared.
    static void sessionEnded(Navigator *nav);

    LoaderOverlay *m_loader;
    bool m_sending = false;
};

} // namespace core::ui
