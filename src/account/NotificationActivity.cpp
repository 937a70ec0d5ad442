#include "account/NotificationActivity.h"

#include "core/ui/PlaceholderPage.h"

#include <QVBoxLayout>

namespace account {

NotificationActivity::NotificationActivity(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("NotificationActivity"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new core::PlaceholderPage(QStringLiteral("Notifications"), this));
}

} // namespace account
