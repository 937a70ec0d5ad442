#include "account/CompanyProfileMainActivity.h"

#include "core/ui/PlaceholderPage.h"

#include <QVBoxLayout>

namespace account {

CompanyProfileMainActivity::CompanyProfileMainActivity(CompanyProfileInterface *, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CompanyProfileMainActivity"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new core::PlaceholderPage(QStringLiteral("Company Profile"), this));
}

} // namespace account
