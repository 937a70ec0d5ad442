#pragma once

#include <QWidget>

#include "account/CompanyProfileInterface.h"

namespace account {

// The company profile; tells its opener of a new picture.
class CompanyProfileMainActivity : public QWidget
{
    Q_OBJECT
public:
    explicit CompanyProfileMainActivity(CompanyProfileInterface *listener, QWidget *parent = nullptr);
};

} // namespace account
