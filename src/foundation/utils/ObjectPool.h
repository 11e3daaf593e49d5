#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace fc::inline foundation {

/// Idle objects, to be used again in place of new ones. The last given back is the first handed out.
template <class T>
class ObjectPool {
public:
    using Factory = std::function<std::shared_ptr<T>()>;

    explicit ObjectPool(Factory factory, std::size_t size = 0) : factory_(std::move(factory))
    {
        while (idle_.size() < size)
            idle_.push_back(make());
    }

    std::shared_ptr<T> getObject()
    {
        if (idle_.empty())
            return make();
        auto object = std::move(idle_.back());
        idle_.pop_back();
        return object;
    }

    void giveObject(std::shared_ptr<T> object) { idle_.push_back(std::move(object)); }
    std::size_t length() const { return idle_.size(); }
    const std::vector<std::shared_ptr<T>>& idle() const { return idle_; }

private:
    std::shared_ptr<T> make() const
    {
        return factory_ ? factory_() : throw std::logic_error("No constructor for object pool");
    }

    Factory factory_;
    std::vector<std::shared_ptr<T>> idle_;
};

} // namespace fc::inline foundation
