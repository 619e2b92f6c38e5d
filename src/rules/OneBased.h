#pragma once
// Fixed arrays indexed from 1 (HandPos(1) .. HandPos(5)), as the game's controls and variables are
// numbered. Every index is checked: a bad one raises error 9, never undefined behaviour.

#include "rules/GameError.h"

#include <array>
#include <cstddef>

namespace qn {

template <typename T, std::size_t N, int First = 1>
class OneBased {
public:
    static constexpr int first = First;
    static constexpr int last = First + static_cast<int>(N) - 1;

    T& operator()(int i) { return items_[offset(i)]; }
    const T& operator()(int i) const { return items_[offset(i)]; }

    static bool contains(int i) { return i >= first && i <= last; }
    void fill(const T& value) { items_.fill(value); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    bool operator==(const OneBased&) const = default;

private:
    static std::size_t offset(int i)
    {
        if (!contains(i))
            throw GameError(err::SubscriptOutOfRange);
        return static_cast<std::size_t>(i - First);
    }
    std::array<T, N> items_{};
};

}  // namespace qn
