#include "shell/HomeFragment.h"

#include <QLabel>
#include <QVBoxLayout>

namespace shell {

HomeFragment::HomeFragment(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("HomeFragment"));
    auto *column = new QVBoxLayout(this);
    column->addWidget(new QLabel(QStringLiteral("Home"), this), 0, Qt::AlignCenter);
}

} // namespace shell
