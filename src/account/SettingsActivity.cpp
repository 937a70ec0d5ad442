#include "account/SettingsActivity.h"

#include "core/ui/PlaceholderPage.h"

#include <QVBoxLayout>

namespace account {

SettingsActivity::SettingsActivity(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SettingsActivity"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new core::PlaceholderPage(QStringLiteral("Settings"), this));
}

} // namespace account
