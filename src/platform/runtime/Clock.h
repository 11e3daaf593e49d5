#pragma once

namespace fc::inline runtime {

/// The source of time, in milliseconds.
class Clock {
public:
    virtual ~Clock() = default;

    /// Since 1970. It jumps when the user sets the date.
    virtual double wallTime() const = 0;
    /// Since the clock was made. It never goes back, so deadlines use it.
    virtual double runTime() const = 0;
};

class SystemClock final : public Clock {
public:
    SystemClock();
    double wallTime() const override;
    double runTime() const override;

private:
    double start_;
};

} // namespace fc::inline runtime
