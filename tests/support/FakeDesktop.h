#pragma once

#include "core/platform/Platform.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

namespace testsupport {

// A desktop that records what the client asks it to open, with a documents folder of its own
// (a fresh temporary folder unless `folder` is set).
//   auto *desktop = FakeDesktop::install();   // owned by the platform slot until the next set
class FakeDesktop : public core::platform::Desktop
{
public:
    static FakeDesktop *install()
    {
        auto owned = std::make_unique<FakeDesktop>();
        FakeDesktop *d = owned.get();
        core::platform::setDesktop(std::move(owned));
        return d;
    }

    bool openUrl(const QUrl &url) override
    {
        urls << url;
        return canOpen && core::platform::isWebAddress(url);
    }
    bool openFile(const QString &path) override
    {
        files << path;
        return canOpen;
    }
    QString documentsFolder() const override { return folder.isNull() ? m_dir.path() : folder; }
    bool shareFile(const QString &path, const QString &text) override
    {
        shared << path;
        sharedTexts << text;
        return canOpen;
    }

    QList<QUrl> urls;
    QStringList files;
    QStringList shared;
    QStringList sharedTexts; // the text handed with each shared file
    bool canOpen = true;
    QString folder; // null: the temporary folder

private:
    QTemporaryDir m_dir;
};

} // namespace testsupport
