#pragma once

#include <chrono>

// Every duration the client waits for comes from here, so that tests can shorten time.
namespace core::Durations {

// Multiplies every duration below; 1.0 in the client, small in tests.
void setScale(double scale);
double scale();

// Milliseconds after scaling, at least 0.
int ms(int milliseconds);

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
