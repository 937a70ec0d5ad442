#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <QUrl>
#include <chrono>
#include <memory>
#include <optional>

class QWidget;

// Seams to the operating system. Each has a real Qt implementation; tests set doubles.
namespace core::platform {

class Connectivity : public QObject
{
    Q_OBJECT
public:
    // Connected or not; a status the system cannot tell counts as connected.
    virtual bool isOnline() const = 0;
Q_SIGNALS:
    void changed(bool online);
};

class DeviceInfo
{
public:
    virtual ~DeviceInfo() = default;
    // The system's own machine identifier; empty when it has none.
    virtual QString machineId() const = 0;
    virtual QString appVersion() const = 0;
};

class Desktop
{
public:
    virtual ~Desktop() = default;
    // Only http(s) addresses are opened.
    virtual bool openUrl(const QUrl &url) = 0;
    virtual bool openFile(const QString &path) = 0;
    virtual QString documentsFolder() const = 0;
    // Hands the file to the system's share facility with `text` (its type from its extension).
    virtual bool shareFile(const QString &path, const QString &text) = 0;
};

class FilePicker
{
public:
    virtual ~FilePicker() = default;
    // The chosen file, or empty when the user cancels.
    virtual QString pickImage(QWidget *parent) = 0;
    virtual QString pickVideo(QWidget *parent) = 0;
};

class WindowControl
{
public:
    virtual ~WindowControl() = default;
    virtual void setTitle(QWidget *window, const QString &title) = 0;
    virtual void setMinimumSize(QWidget *window, int width, int height) = 0;
    // -1, -1: no maximum.
    virtual void setMaximumSize(QWidget *window, int width, int height) = 0;
    // The full frame (task bar included) of the screen the window lies on; none without a screen.
    virtual std::optional<QRect> screenFrame(QWidget *window) const = 0;
    virtual void setFrame(QWidget *window, const QRect &frame) = 0;
};

class PushService
{
public:
    virtual ~PushService() = default;
    virtual void setAppId(const QString &appId) = 0;
    // The device's player identifier, none without a device state.
    virtual std::optional<QString> playerId() = 0;
    virtual void promptForPermission() = 0;
};

// Speech to text. A session listens for at most `listenFor`, ends by itself after a pause of
// `pauseFor`, and reports the words heard so far (partial) and at its end (final). Every end of
// a session, stop() included, is reported once by ended(). Where the system offers no speech
// service the seam is unavailable: initialize() answers false and listen() does nothing.
class SpeechInput : public QObject
{
    Q_OBJECT
public:
    // Prepares the service; true when it can listen. A prepared service answers at once.
    virtual bool initialize() = 0;
    virtual bool isAvailable() const = 0;
    virtual void listen(std::chrono::milliseconds listenFor, std::chrono::milliseconds pauseFor) = 0;
    virtual void stop() = 0;
    virtual bool isListening() const = 0;
Q_SIGNALS:
    // The words heard in this session; `final` at its end.
    void result(const QString &words, bool final);
    void status(const QString &status);
    void error(const QString &error);
    // The session is over (time up, the pause, an error or stop()).
    void ended();
};

// The colour scheme the system asks for: dark or light. `changed` tells that the system's
// choice may have changed; read isDark() again.
class ColourScheme : public QObject
{
    Q_OBJECT
public:
    virtual bool isDark() const = 0;
Q_SIGNALS:
    void changed();
};

Connectivity &connectivity();
ColourScheme &colourScheme();
DeviceInfo &deviceInfo();
Desktop &desktop();
FilePicker &filePicker();
WindowControl &windowControl();
PushService &pushService();
SpeechInput &speechInput();

// Tests replace a seam; passing nullptr restores the real one.
void setConnectivity(std::unique_ptr<Connectivity> c);
void setColourScheme(std::unique_ptr<ColourScheme> s);
void setDeviceInfo(std::unique_ptr<DeviceInfo> d);
void setDesktop(std::unique_ptr<Desktop> d);
void setFilePicker(std::unique_ptr<FilePicker> f);
void setPushService(std::unique_ptr<PushService> p);
void setSpeechInput(std::unique_ptr<SpeechInput> s);

bool isWebAddress(const QUrl &url);

} // namespace core::platform
