#pragma once

namespace core {

// The online test every request makes first.
class InternetChecker
{
public:
    static bool checkInternet();
};

} // namespace core
