/*
 * Keeps two values of independent types and hands them out by reference.
 */
#pragma once
// A holder of two values.
#include <utility>

namespace game {

template <class T1, class T2>
class Pair {
public:
    Pair() = default;
    // The setters assign over value-initialized members, so both types must be default
    // constructible and assignable.
    Pair(T1 first, T2 second) {
        SetFirst(std::move(first));
        SetSecond(std::move(second));
    }

    const T1& First() const { return first_; }
    T1& First() { return first_; }
    void SetFirst(T1 value) { first_ = std::move(value); }
    const T2& Second() const { return second_; }
    T2& Second() { return second_; }
    void SetSecond(T2 value) { second_ = std::move(value); }

private:
    T1 first_{};
    T2 second_{};
};

}  // namespace game
