#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <vector>

/// Small operations on vectors. To remove what passes a test, use std::erase_if.
namespace fc::inline foundation::ArrayUtils {

template <class T>
double sum(const std::vector<T>& list)
{
    return std::accumulate(list.begin(), list.end(), 0.0);
}

template <class T>
double mean(const std::vector<T>& list)
{
    return list.empty() ? 0 : sum(list) / static_cast<double>(list.size());
}

template <class T, class Item>
bool contains(const std::vector<T>& list, const Item& item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

template <class T>
void addOnce(std::vector<T>& list, const std::type_identity_t<T>& item)
{
    if (!contains(list, item))
        list.push_back(item);
}

/// Removes the first occurrence only, and tells whether there was one.
template <class T, class Item>
bool remove(std::vector<T>& list, const Item& item)
{
    const auto found = std::find(list.begin(), list.end(), item);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

template <class T>
void removeNull(std::vector<T>& list)
{
    std::erase_if(list, [](const T& item) { return !item; });
}

/// An order by one member, for std::stable_sort.
template <class Member>
auto sortOn(Member member, bool ascending = true)
{
    return [=](const auto& a, const auto& b) {
        return ascending ? std::invoke(member, a) < std::invoke(member, b)
                         : std::invoke(member, b) < std::invoke(member, a);
    };
}

template <class T>
std::vector<T>& concat(std::vector<T>& list, const std::vector<T>& more)
{
    list.insert(list.end(), more.begin(), more.end());
    return list;
}

/// Appends what the list does not hold yet.
template <class T>
std::vector<T>& merge(std::vector<T>& list, const std::vector<T>& more)
{
    for (const T& item : more)
        addOnce(list, item);
    return list;
}

template <class T, class Test>
std::vector<T> filter(std::vector<T> list, Test test)
{
    std::erase_if(list, [&](const T& item) { return !std::invoke(test, item); });
    return list;
}

/// The items that none of the other lists holds; those that all of them hold.
template <class T, class... Others>
std::vector<T> diff(std::vector<T> list, const Others&... others)
{
    return filter(std::move(list), [&](const T& item) { return (!contains(others, item) && ...); });
}
template <class T, class... Others>
std::vector<T> intersect(std::vector<T> list, const Others&... others)
{
    return filter(std::move(list), [&](const T& item) { return (contains(others, item) && ...); });
}

template <class T, class Member>
auto pluck(const std::vector<T>& list, Member member)
{
    std::vector<std::decay_t<std::invoke_result_t<Member, const T&>>> plucked;
    for (const T& item : list)
        plucked.push_back(std::invoke(member, item));
    return plucked;
}

/// `random` gives numbers in [0, 1), as MathUtils::random does.
template <class T, class Random>
std::vector<T>& shuffle(std::vector<T>& list, Random&& random)
{
    for (std::size_t count = list.size(); count > 1; --count)
        std::swap(list[count - 1], list[static_cast<std::size_t>(random() * static_cast<double>(count))]);
    return list;
}

} // namespace fc::inline foundation::ArrayUtils
