#pragma once

#include <QString>

namespace core {

// The opener of the company profile: told of the picture path (relative to the server address)
// after an upload and after a save.
class CompanyProfileInterface
{
public:
    virtual ~CompanyProfileInterface() = default;
    virtual void updateProfileImage(const QString &path) = 0;
};

// The company profile screen as its opener sees it when it built the screen by name: it is
// given the listener after it was built.
class CompanyProfileSource
{
public:
    virtual ~CompanyProfileSource() = default;
    virtual void setCompanyProfileListener(CompanyProfileInterface *listener) = 0;
};

} // namespace core
