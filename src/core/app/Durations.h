#pragma once

#include <chrono>

// Every duration the client waits for comes from here, so that tests can shorten time.
namespace core::Durations {

// Multiplies every duration below; 1.0 in the client, small in tests.
void setScale(double scale);
double scale();

// Milliseconds after scaling, at least 0.
int ms(int milliseconds);

// How long a request waits for its answer: requestTimeout after scaling, and never less than the
// floor (0 unless set). Tests shorten every duration but keep a floor here, so that a loaded
// machine's slow answer is not taken for no answer; a test of the time-out itself lowers it.
void setRequestTimeoutFloor(int milliseconds);
int requestTimeoutMs();

inline constexpr int splashDelay = 3000;
inline constexpr int noInternetPoll = 1000;
inline constexpr int retryDelay = 100;
inline constexpr int dialogEntrance = 200;
inline constexpr int requestTimeout = 30000;
inline constexpr int pullToRefresh = 2000;
inline constexpr int snackbar = 4000;      // a message at the foot of the window
inline constexpr int snackbarShort = 2000; // the short form (limits, missing choices)
inline constexpr int notice = 3000;        // a floating notice (download status, failures)

} // namespace core::Durations
