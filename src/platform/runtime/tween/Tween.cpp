/*
 * Moves a list of properties by reading start values once and writing a mix of start and end on
 * each render. The clock or a timeline drives it through apply, while the static functions create
 * tweens or pass lookups and kills to the loop's clock. Each property has an owner that is checked
 * before reading or writing; killing a property just clears that owner, so the list never changes
 * length.
 */
#include "platform/runtime/tween/Tween.h"

#include "platform/runtime/Loop.h"
#include "platform/runtime/tween/TweenClock.h"

#include <algorithm>
#include <utility>

namespace fc::inline runtime {

Tween::Tween(double duration, TweenProperties properties, const TweenOptions& options)
    : Animation(duration, options),
      properties_(std::move(properties.list)),
      ease_(options.ease ? options.ease : Ease::quadOut)
{}

std::shared_ptr<Tween> Tween::to(double duration, TweenProperties properties, const TweenOptions& options)
{
    auto tween = started(std::shared_ptr<Tween>(new Tween(duration, std::move(properties), options)));
    // The tween has already joined the clock, but it completes here, and the next sweep removes
    // it.
    if (tween->totalDuration() == 0 && tween->delay() == 0 && !tween->paused())
        tween->render(0);
    return tween;
}

std::shared_ptr<Tween> Tween::from(double duration, TweenProperties properties, const TweenOptions& options)
{
    for (auto& property : properties.list) {
        // The given value becomes the start and the present one the end: with alpha at 1, from 0
        // runs from 0 to 1. The present value has to be read before the set below overwrites it.
        property.start = std::exchange(property.end, property.get());
        property.set(*property.start);
    }
    return to(duration, std::move(properties), options);
}

std::shared_ptr<Tween> Tween::delayedCall(Owner owner, double delay, std::function<void()> call)
{
    const TweenOptions options{.delay = delay, .onComplete = {std::move(owner), std::move(call)}};
    // Bypasses `to`, whose immediate render would fire a call with no delay before the caller has
    // the tween.
    return started(std::shared_ptr<Tween>(new Tween(0, {}, options)));
}

std::vector<std::shared_ptr<Tween>> Tween::tweensOf(const Lifetime& target)
{
    return Loop::current().tweens().tweensOf(target);
}

void Tween::killTweensOf(const Lifetime& target)
{
    Loop::current().tweens().killTweensOf(target);
}

void Tween::killTweensOf(const Lifetime& target, std::string_view property)
{
    Loop::current().tweens().killTweensOf(target, property);
}

bool Tween::moves(const Lifetime& target) const
{
    return std::ranges::any_of(properties_, [&](const auto& p) { return p.target == &target && p.owner.alive(); });
}

std::optional<double> Tween::endValue(std::string_view name) const
{
    for (const auto& property : properties_)
        if (property.name == name && property.owner.alive())
            return property.end;
    return std::nullopt;
}

void Tween::setEndValue(std::string_view name, double end)
{
    for (auto& property : properties_) {
        if (property.name != name)
            continue;
        // Move the start so that the new way passes through the present value.
        if (property.start && !property.interpolate && pending() && ratio_ != 1)
            *property.start += (property.end - end) * ratio_ / (1 - ratio_);
        property.end = end;
    }
}

void Tween::killTarget(const Lifetime& target)
{
    for (auto& property : properties_)
        if (property.target == &target)
            property.owner = {};
    // Other targets may still be moving, so the tween is killed only when no property has a living
    // owner.
    if (orphaned())
        kill();
}

void Tween::killProperty(const Lifetime& target, std::string_view name)
{
    for (auto& property : properties_)
        if (property.target == &target && property.name == name)
            property.owner = {};
}

void Tween::apply(double time)
{
    // Handled apart so that a zero duration is never divided by and the end value arrives without
    // rounding error.
    const bool atEnd = time >= duration_;
    ratio_ = atEnd ? 1 : ease_(time / duration_);
    // One setter may change what another property reads, so all start values are taken first.
    for (auto& property : properties_)
        if (!property.start && property.owner.alive())
            property.start = property.get();

    // Owners are checked anew here because an earlier setter may have killed a later property or
    // destroyed its target.
    for (const auto& property : properties_) {
        if (!property.owner.alive())
            continue;
        const double start = *property.start;
        if (atEnd)
            property.set(property.end);
        else if (property.interpolate)
            property.set(property.interpolate(start, property.end, ratio_));
        else
            property.set(start + (property.end - start) * ratio_);
    }
}

bool Tween::silent() const
{
    // onComplete is left out on purpose of the test: such a tween needs no tick before its end,
    // which lets the clock sleep until then.
    return properties_.empty() && !onStart && !onUpdate && !onRepeat;
}

bool Tween::orphaned() const
{
    // A tween without properties, such as a delayed call, has no targets to lose and must not
    // count as orphaned.
    return !properties_.empty() && std::ranges::none_of(properties_, &Owner::alive, &TweenProperty::owner);
}

} // namespace fc::inline runtime
