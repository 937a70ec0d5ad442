#pragma once

#include <QString>

namespace account {

// The opener of the company profile: told of the picture path (relative to the server address)
// after an upload and after a save.
class CompanyProfileInterface
{
public:
    virtual ~CompanyProfileInterface() = default;
    virtual void updateProfileImage(const QString &path) = 0;
};

} // namespace account
