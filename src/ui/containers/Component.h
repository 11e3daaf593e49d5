#pragma once

#include "platform/runtime/Numbers.h"
#include "ui/layouts/Layout.h"

namespace fc::ui {

/// The size and lifecycle that Container and Container3D add to their kind of display container.
///
/// Nothing is deferred: a component lays its children out inside setW(), setH() or resize(), after calling the base.
template <class Base>
class Component : public Base {
public:
    /// As a width or height, makes the component report its measured size again.
    static constexpr double UNSET = -1;

    /// The size that the owner granted, else the measured one. Unlike setWidth(), setW() never scales.
    virtual double w() const { return w_ == UNSET ? this->width() : w_; }
    virtual double h() const { return h_ == UNSET ? this->height() : h_; }
    virtual void setW(double w) { w_ = w; }
    virtual void setH(double h) { h_ = h; }

    /// Sets the width first, so setW() still sees the old height.
    virtual void resize(double width, double height)
    {
        setW(width);
        setH(height);
    }

    void centerPivot() { this->setPivot(half(w()), half(h())); }

    /// Lets go of what setup took and subscribed to. It may run many times, and the component stays usable.
    virtual void cleanup() {}

    void dispose() override
    {
        cleanup();
        Base::dispose();
    }

    /// Puts a layout of this container in the slot: `setLayout<LayoutVertical>(gap)`.
    template <class L, class... Args>
    L& setLayout(Args... args)
    {
        layout = std::make_unique<L>(*this, args...);
        return static_cast<L&>(*layout);
    }

    /// Only a slot: whoever fills it also updates it.
    std::unique_ptr<Layout> layout;

private:
    double w_ = UNSET;
    double h_ = UNSET;
};

} // namespace fc::ui
