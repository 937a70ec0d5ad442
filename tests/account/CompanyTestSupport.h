#pragma once

// Shared pieces of the company profile, picture and picker tests.

#include "core/nav/CompanyProfileInterface.h"
#include "account/CompanyProfileMainActivity.h"
#include "core/platform/Platform.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/pages/PlaceholderPage.h"
#include "support/AppFixture.h"
#include "support/SignedIn.h"
#include "support/TestImages.h"

#include <QPointer>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <QWidget>

namespace companytest {

using Form = QList<QPair<QString, QString>>;

// The page that opened the company profile: records the picture paths it is told of.
class Opener : public QWidget, public core::CompanyProfileInterface
{
public:
    void updateProfileImage(const QString &path) override { paths << path; }
    QStringList paths;
};

// Opens the window on a new Opener page (named "opener", kept in `opener`) and pushes the company
// profile over it. `listener` (the opener when null) is told of the pictures; `onPopped` gets what
// the screen closes with.
inline account::CompanyProfileMainActivity *pushProfile(testsupport::AppFixture &f, QPointer<Opener> &opener,
                                                        core::CompanyProfileInterface *listener = nullptr,
                                                        core::Navigator::PopHandler onPopped = {})
{
    opener = new Opener;
    opener->setObjectName(QStringLiteral("opener"));
    f.open(opener);
    auto *screen = new account::CompanyProfileMainActivity(listener ? listener : opener.data());
    f.nav()->push(screen, std::move(onPopped));
    return screen;
}

// The file picker double: hands back `file` (empty: the user cancelled) and counts the asks.
class FakePicker : public core::platform::FilePicker
{
public:
    QString pickImage(QWidget *) override
    {
        ++images;
        return file;
    }
    QString pickVideo(QWidget *) override
    {
        ++videos;
        return file;
    }
    QString file;
    int images = 0;
    int videos = 0;
};

// Installs a FakePicker for the test and returns it (owned by the platform seam).
inline FakePicker *installPicker()
{
    auto picker = std::make_unique<FakePicker>();
    FakePicker *raw = picker.get();
    core::platform::setFilePicker(std::move(picker));
    return raw;
}

inline void signIn(const QString &userType = QStringLiteral("2"))
{
    using core::AppPreferences;
    testsupport::storeSignedInSession(QStringLiteral("5"));
    AppPreferences::setMobile(QStringLiteral("9876543210"));
    AppPreferences::setUserType(userType);
}

// The client against a FakeService with a signed-in session; the end of the session leads to a
// "Login" placeholder.
inline std::unique_ptr<testsupport::AppFixture> signedIn(const QString &userType = QStringLiteral("2"))
{
    core::Navigator::registerRoute(QStringLiteral("/loginActivity"),
                                   [] { return new core::ui::PlaceholderPage(QStringLiteral("Login")); });
    auto f = std::make_unique<testsupport::AppFixture>();
    signIn(userType);
    return f;
}

inline QJsonObject company(const QString &name = QStringLiteral("Shree Ganesh Mills"))
{
    return QJsonObject{{"company_id", "12"},
                       {"company_name", name},
                       {"address", "Plot 42"},
                       {"city", "Surat"},
                       {"state_id", "12"},
                       {"stateName", "Gujarat"},
                       {"country_id", "101"},
                       {"zipcode", "394221"},
                       {"mobile", "9876543210"},
                       {"phone", "0261-2345678"},
                       {"email", "accounts@ganesh.in"},
                       {"gst", "24ABCDE1234F1Z5"},
                       {"company_logo", ""}};
}

} // namespace companytest
