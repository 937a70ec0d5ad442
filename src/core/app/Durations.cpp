#include "core/app/Durations.h"

#include <cmath>

namespace core::Durations {

namespace {
double g_scale = 1.0;
}

void setScale(double s) { g_scale = s < 0 ? 0 : s; }
double scale() { return g_scale; }
int ms(int milliseconds) { return int(std::lround(milliseconds * g_scale)); }

} // namespace core::Durations
