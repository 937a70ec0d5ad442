#include "account/UnitsListingDialog.h"

#include "core/ui/PlaceholderPage.h"

#include <QVBoxLayout>

namespace account {

UnitsListingDialog::UnitsListingDialog(const QString &, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("UnitsListingDialog"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new core::PlaceholderPage(QStringLiteral("Units"), this));
}

} // namespace account
