#include "platform/runtime/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace fc::inline runtime {

namespace {

template <class ChronoClock>
double read()
{
    return std::chrono::duration<double, std::milli>(ChronoClock::now().time_since_epoch()).count();
}

/// The game's clock moves with the run time alone, so a machine asleep for an hour must count that hour, as the server
/// does, or every work would show an hour too much once it wakes. The steady clock stops during a sleep.
double sinceBoot()
{
#ifdef CLOCK_BOOTTIME
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) == 0)
        return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
#endif
    return read<std::chrono::steady_clock>();
}

} // namespace

SystemClock::SystemClock() : start_(sinceBoot()) {}

double SystemClock::wallTime() const
{
    return std::floor(read<std::chrono::system_clock>());
}

double SystemClock::runTime() const
{
    return sinceBoot() - start_;
}

SessionClock::SessionClock(const Clock& source) : source_(source), offset_(source.wallTime() - source.runTime()) {}

double SessionClock::wallTime() const
{
    return std::floor(offset_ + source_.runTime());
}

} // namespace fc::inline runtime
