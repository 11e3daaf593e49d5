#include "platform/runtime/Clock.h"

#include <chrono>
#include <cmath>

namespace fc::inline runtime {

namespace {

template <class ChronoClock>
double read()
{
    return std::chrono::duration<double, std::milli>(ChronoClock::now().time_since_epoch()).count();
}

} // namespace

SystemClock::SystemClock() : start_(read<std::chrono::steady_clock>()) {}

double SystemClock::wallTime() const
{
    return std::floor(read<std::chrono::system_clock>());
}

double SystemClock::runTime() const
{
    return read<std::chrono::steady_clock>() - start_;
}

} // namespace fc::inline runtime
