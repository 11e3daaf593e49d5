#pragma once

namespace fc::inline runtime {

/// The source of time, in milliseconds.
class Clock {
public:
    virtual ~Clock() = default;

    /// Since 1970. It jumps when the user sets the date.
    virtual double wallTime() const = 0;
    /// Since the clock was made, the machine's sleep included. It never goes back, nor moves with the date, so
    /// deadlines use it.
    virtual double runTime() const = 0;
};

/// The wall clock as it stood when this was made, moved on by the run time since: a date set meanwhile changes nothing.
/// The built-in server keeps it, as a server elsewhere keeps its own clock whatever the player's machine says.
class SessionClock final : public Clock {
public:
    explicit SessionClock(const Clock& source);
    double wallTime() const override;
    double runTime() const override { return source_.runTime(); }

private:
    const Clock& source_;
    double offset_;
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
