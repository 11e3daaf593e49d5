/*
 * Turns positions and times into a weighted mean of recent velocities: call reset() where a
 * movement starts, sample() as it goes on, and velocity() when the speed is needed.
 */
#include "ui/containers/VelocityTracker.h"

namespace fc::ui {

void VelocityTracker::reset(Point position, double time)
{
    // Old samples stay in the array, but velocity() reads only the first count_.
    count_ = 0;
    lastPosition_ = position;
    lastTime_ = time;
}

void VelocityTracker::sample(Point position, double time)
{
    if (time <= lastTime_)
        return;
    std::shift_right(samples_.begin(), samples_.end(), 1);
    // 8 units in 16 ms give 500 a second.
    samples_[0] = (position - lastPosition_) * (1000 / (time - lastTime_));
    count_ = std::min(count_ + 1, VELOCITY_MEMORY);
    lastPosition_ = position;
    lastTime_ = time;
}

Point VelocityTracker::velocity() const
{
    Point sum;
    double weights = 0;
    for (int i = 0; i < count_; ++i) {
        // Four samples weigh 1, 0.75, 0.5 and 0.25.
        const double weight = 1 - static_cast<double>(i) / count_;
        sum = sum + samples_[i] * weight;
        weights += weight;
    }
    return count_ > 0 ? sum * (1 / weights) : Point();
}

} // namespace fc::ui
