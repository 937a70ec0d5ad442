/*
 * Holds the scale and the floor behind the client's waits.
 */
#include "core/app/Durations.h"

#include <algorithm>
#include <cmath>

namespace core::Durations {

namespace {
double g_scale = 1.0;
int g_requestFloor = 0;
} // namespace

void setScale(double s)
{
    g_scale = s < 0 ? 0 : s;
}
double scale()
{
    return g_scale;
}
int ms(int milliseconds)
{
    return int(std::lround(milliseconds * g_scale));
}

void setRequestTimeoutFloor(int milliseconds)
{
    g_requestFloor = std::max(0, milliseconds);
}
int requestTimeoutMs()
{
    // The floor itself is not scaled: with scale 0.01 and floor 5000, 30000 shrinks to 300 and the
    // result is 5000.
    return std::max(ms(requestTimeout), g_requestFloor);
}

} // namespace core::Durations
