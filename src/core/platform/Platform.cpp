/*
 * Implements the seams with Qt classes and keeps one current object behind each. An accessor such
 * as desktop() goes through slot(), which makes the default implementation at first use; a setter
 * goes through replace(), which puts in another object and destroys the one before. A reference
 * got from an accessor is therefore good only until that seam is set again.
 */
#include "core/platform/Platform.h"

#include "core/app/BuildSettings.h"
#include "core/net/Http.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPalette>
#include <QSettings>
#include <QStyleHints>
#include <QPointer>
#include <QScreen>
#include <QStandardPaths>
#include <QSysInfo>
#include <QWidget>

namespace core::platform {

namespace {

// The system's network state, told by the network module. It is loaded when the state is first
// asked, after the first frame; without it the client counts as online.
class SystemConnectivity : public Connectivity
{
public:
    // With no transport at this point nothing is watched and this object does not emit changed(),
    // while isOnline() asks for the transport anew at each call. The signal carries a fresh
    // isOnline() reading.
    SystemConnectivity()
    {
        // The module outlives this object: it tells only one that is still there.
        if (HttpTransport *t = http::transport()) {
            t->watchReachability([self = QPointer<SystemConnectivity>(this)] {
                if (self)
                    Q_EMIT self->changed(self->isOnline());
            });
        }
    }
    bool isOnline() const override
    {
        HttpTransport *t = http::transport();
        // Offline needs a transport that says so; a missing one counts as online.
        return !t || !t->offline();
    }
};

class SystemDeviceInfo : public DeviceInfo
{
public:
    QString machineId() const override { return QString::fromUtf8(QSysInfo::machineUniqueId()); }
    QString appVersion() const override { return QString::fromUtf8(build::appVersion); }
};

class SystemDesktop : public Desktop
{
public:
    // The address test comes first, so a file address or another program's scheme is not handed to
    // the desktop.
    bool openUrl(const QUrl &url) override { return isWebAddress(url) && QDesktopServices::openUrl(url); }
    bool openFile(const QString &path) override
    {
        // fromLocalFile() is needed because QUrl would read the drive letter of a Windows path
        // such as C:/a.pdf as a scheme. A missing file answers false without asking the desktop.
        return QFileInfo::exists(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }
    QString documentsFolder() const override
    {
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }
    // The desktop has no share sheet: the file is shown with the system's default program.
    bool shareFile(const QString &path, const QString &) override { return openFile(path); }
};

class SystemFilePicker : public FilePicker
{
public:
    QString pickImage(QWidget *parent) override
    {
        // Blocks until the dialog is closed. On cancel Qt returns a null string, which meets the
        // seam's promise of an empty result.
        return QFileDialog::getOpenFileName(
            parent, QString(), QString(),
            QStringLiteral("Images (*.jpg *.jpeg *.png *.bmp *.webp *.gif *.tif *.tiff *.apng)"));
    }
    QString pickVideo(QWidget *parent) override
    {
        return QFileDialog::getOpenFileName(
            parent, QString(), QString(), QStringLiteral("Videos (*.mov *.wmv *.mkv *.mp4 *.webm *.avi *.mpeg *.mpg)"));
    }
};

class SystemWindowControl : public WindowControl
{
public:
    void setTitle(QWidget *w, const QString &title) override { w->setWindowTitle(title); }
    void setMinimumSize(QWidget *w, int width, int height) override { w->setMinimumSize(width, height); }
    void setMaximumSize(QWidget *w, int width, int height) override
    {
        // Each side is decided alone: -1 and 600 give a free width and a height of at most 600.
        // QWIDGETSIZE_MAX is Qt's own value for no limit.
        w->setMaximumSize(width < 0 ? QWIDGETSIZE_MAX : width, height < 0 ? QWIDGETSIZE_MAX : height);
    }
    std::optional<QRect> screenFrame(QWidget *w) const override
    {
        QScreen *screen = w->screen();
        if (!screen)
            return std::nullopt;
        return screen->geometry();
    }
    void setFrame(QWidget *w, const QRect &frame) override { w->setGeometry(frame); }
};

// The system's scheme: Qt's own reading where it has one (6.5 and later), the user's app theme
// setting on Windows, else the lightness of the system's palette. The system tells a change of
// its look by a theme change event to the windows; the application's palette, which the theme
// sets, is put aside for a moment to read the system's own.
class SystemColourScheme : public ColourScheme
{
public:
    // There can be two sources of changed(): the style hints and the theme events caught by the
    // filter. One switch of the system may thus be told more than once, so receivers should read
    // isDark() and compare.
    SystemColourScheme()
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
        if (auto *hints = QGuiApplication::styleHints())
            connect(hints, &QStyleHints::colorSchemeChanged, this, &ColourScheme::changed);
#endif
        if (QCoreApplication *app = QCoreApplication::instance())
            app->installEventFilter(this);
    }

    bool isDark() const override
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
        // An Unknown answer falls through to the next source instead of counting as light.
        if (auto *hints = QGuiApplication::styleHints()) {
            if (hints->colorScheme() != Qt::ColorScheme::Unknown)
                return hints->colorScheme() == Qt::ColorScheme::Dark;
        }
#endif
#ifdef Q_OS_WIN
        const QSettings personalize(
            QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize"),
            QSettings::NativeFormat);
        // 0 means dark. When the value is absent the palette decides.
        if (personalize.contains(QStringLiteral("AppsUseLightTheme")))
            return personalize.value(QStringLiteral("AppsUseLightTheme")).toInt() == 0;
#endif
        // The palette belongs to QGuiApplication; under a plain QCoreApplication, or none, the
        // answer is light.
        if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            return false;
        const QPalette current = QGuiApplication::palette();
        // A resolve mask other than 0 marks a palette in which the application has set colours.
        // Only then is it swapped: setting a default QPalette, whose mask is 0, makes Qt fall back
        // to the system's colours, and the saved palette is put back right after the reading.
        const bool own = current.resolveMask() != 0;
        if (own)
            QGuiApplication::setPalette(QPalette());
        const QPalette system = QGuiApplication::palette();
        if (own)
            QGuiApplication::setPalette(current);
        // Dark means a background darker than the text on it: lightness 30 under text of 240 is
        // dark, 240 under text of 0 is light. Equal values count as light.
        return system.color(QPalette::Window).lightness() < system.color(QPalette::WindowText).lightness();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter sits on the application and sees the events of its other objects too.
        // isWindowType() is true for a QWindow but not for a widget, so a theme change passed on
        // to widgets is not told again for each of them.
        if (event->type() == QEvent::ThemeChange && watched->isWindowType())
            Q_EMIT changed();
        // The event still goes on to its receiver.
        return false;
    }
};

// No push client exists for this desktop: there is never a player identifier.
class NoPushService : public PushService
{
public:
    void setAppId(const QString &) override {}
    std::optional<QString> playerId() override { return std::nullopt; }
    void promptForPermission() override {}
};

// No speech service on this system: nothing to listen with.
class NoSpeechInput : public SpeechInput
{
public:
    // listen() starts no session here, so no ended() follows it; callers have to go by
    // initialize() or isAvailable() first.
    bool initialize() override { return false; }
    bool isAvailable() const override { return false; }
    void listen(std::chrono::milliseconds, std::chrono::milliseconds) override {}
    void stop() override {}
    bool isListening() const override { return false; }
};

// There is one static pointer for each pair of T and Real. The accessor and the setter of a seam
// must name the same pair, or the setter would fill a pointer that the accessor does not read.
template <class T, class Real>
std::unique_ptr<T> &slot()
{
    static std::unique_ptr<T> p;
    if (!p)
        p = std::make_unique<Real>();
    return p;
}

// A null `v` makes a new Real; an earlier one is not brought back. If the seam was not used
// before, slot() first makes a Real that the assignment destroys at once. Signal connections to a
// replaced QObject are lost with it, so receivers have to connect to the new object.
template <class T, class Real>
void replace(std::unique_ptr<T> v)
{
    slot<T, Real>() = v ? std::move(v) : std::make_unique<Real>();
}

} // namespace

bool isWebAddress(const QUrl &url)
{
    // A bare host name without a scheme fails, because QUrl reads it as a relative path. The host
    // test refuses an http address that names no server.
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
        !url.host().isEmpty();
}

Connectivity &connectivity()
{
    return *slot<Connectivity, SystemConnectivity>();
}
ColourScheme &colourScheme()
{
    return *slot<ColourScheme, SystemColourScheme>();
}
DeviceInfo &deviceInfo()
{
    return *slot<DeviceInfo, SystemDeviceInfo>();
}
Desktop &desktop()
{
    return *slot<Desktop, SystemDesktop>();
}
FilePicker &filePicker()
{
    return *slot<FilePicker, SystemFilePicker>();
}
WindowControl &windowControl()
{
    return *slot<WindowControl, SystemWindowControl>();
}
PushService &pushService()
{
    return *slot<PushService, NoPushService>();
}
SpeechInput &speechInput()
{
    return *slot<SpeechInput, NoSpeechInput>();
}

void setConnectivity(std::unique_ptr<Connectivity> c)
{
    replace<Connectivity, SystemConnectivity>(std::move(c));
}
void setColourScheme(std::unique_ptr<ColourScheme> s)
{
    replace<ColourScheme, SystemColourScheme>(std::move(s));
}
void setDeviceInfo(std::unique_ptr<DeviceInfo> d)
{
    replace<DeviceInfo, SystemDeviceInfo>(std::move(d));
}
void setDesktop(std::unique_ptr<Desktop> d)
{
    replace<Desktop, SystemDesktop>(std::move(d));
}
void setFilePicker(std::unique_ptr<FilePicker> f)
{
    replace<FilePicker, SystemFilePicker>(std::move(f));
}
void setPushService(std::unique_ptr<PushService> p)
{
    replace<PushService, NoPushService>(std::move(p));
}
void setSpeechInput(std::unique_ptr<SpeechInput> s)
{
    replace<SpeechInput, NoSpeechInput>(std::move(s));
}

} // namespace core::platform
