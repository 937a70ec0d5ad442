#include "app/Routes.h"

#include "account/LoginPage.h"
#include "account/SelectUnitKhataActivity.h"
#include "account/UpdateInformationActivity.h"

#include "core/nav/Navigator.h"
#include "core/ui/CommonWidget.h"
#include "core/ui/LogoutDialog.h"
#include "core/ui/PlaceholderPage.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace app {

namespace {

// Until the shell is in the client, the dashboard offers what the session needs: logging out.
QWidget *dashboardPlaceholder()
{
    auto *page = new core::PlaceholderPage(QStringLiteral("Dashboard"));
    auto *logout = new QPushButton(QStringLiteral("Logout"), page);
    logout->setObjectName(QStringLiteral("menuLogout"));
    page->column()->addWidget(logout, 0, Qt::AlignHCenter);
    QObject::connect(logout, &QPushButton::clicked, page, [page] {
        core::showSafeDialog(page, new core::LogoutDialog, true);
    });
    return page;
}

} // namespace

void registerRoutes()
{
    using core::Navigator;
    Navigator::registerRoute(QStringLiteral("/loginActivity"), [] { return new account::LoginPage; });
    Navigator::registerRoute(QStringLiteral("/dashboard"), [] { return dashboardPlaceholder(); });
    Navigator::registerRoute(QStringLiteral("/unit"), [] { return new account::SelectUnitKhataActivity; });
    Navigator::registerRoute(QStringLiteral("/updateInfo"), [] { return new account::UpdateInformationActivity; });
}

} // namespace app
