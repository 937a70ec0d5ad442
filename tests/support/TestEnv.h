#pragma once

#include "core/platform/Platform.h"

#include <QTemporaryDir>
#include <memory>

namespace testsupport {

// Connectivity the test sets by hand.
class FakeConnectivity : public core::platform::Connectivity
{
public:
    bool isOnline() const override { return online; }
    void set(bool value)
    {
        online = value;
        Q_EMIT changed(value);
    }
    bool online = true;
};

// The system's colour scheme as the test sets it: light unless told.
class FakeColourScheme : public core::platform::ColourScheme
{
public:
    bool isDark() const override { return dark; }
    void set(bool value)
    {
        dark = value;
        Q_EMIT changed();
    }
    bool dark = false;
};

class FakeDeviceInfo : public core::platform::DeviceInfo
{
public:
    QString machineId() const override { return QStringLiteral("machine-test-id"); }
    QString appVersion() const override { return QStringLiteral("1.0.0"); }
};

// VORNA_TEST_TIME_FACTOR where it is given and above 1, else 1.
double timeFactor();
// A wait's time limit, lengthened by timeFactor(): a slow build waits as long for the same thing.
int timeLimit(int ms);

// However short a test makes its durations, a request waits at least this long (times
// timeFactor()) for the fake service: a loaded machine's slow answer is not taken for no answer.
inline constexpr int kRequestTimeoutFloor = 5000;

// For a test of the time-out itself: while it lives, a request gets no answer in time after the
// scaled time-out alone, with no floor.
class ShortRequestTimeout
{
public:
    ShortRequestTimeout();
    ~ShortRequestTimeout();
    ShortRequestTimeout(const ShortRequestTimeout &) = delete;
    ShortRequestTimeout &operator=(const ShortRequestTimeout &) = delete;
};

// Ends every request still in flight on the client's network module and forgets its
// connections, so that nothing of one test reaches the service of the next.
void endRequestsInFlight();

// A clean client environment for one test: a fresh preferences file, an in-memory credential
// store, short durations, connectivity, colour scheme (light, unless VORNA_COLOR_SCHEME forces
// one) and device doubles. Restores the defaults when it ends, with no
// request of its own still in flight. VORNA_TEST_TIME_FACTOR (at least 1) lengthens the durations of
// a slow build, such as the sanitized one, so that a time-out there still means no answer.
class TestEnv
{
public:
    explicit TestEnv(double durationScale = 0.01);
    ~TestEnv();

    FakeConnectivity &connectivity() { return *m_connectivity; }
    FakeColourScheme &colourScheme() { return *m_colourScheme; }
    void setOnline(bool online) { m_connectivity->set(online); }
    QString prefsFile() const;

private:
    QTemporaryDir m_dir;
    FakeConnectivity *m_connectivity;
    FakeColourScheme *m_colourScheme;
};

} // namespace testsupport
