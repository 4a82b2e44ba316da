#pragma once
// State that belongs to one running component and must not travel with a copy of it (what is
// pressed now, live particles, a running tween): a copy starts with a fresh value, so copying a
// component copies its settings only.
#include <utility>

namespace engine {

template <class T>
struct RuntimeOnly {
    T value{};
    RuntimeOnly() = default;
    explicit RuntimeOnly(T v) : value(std::move(v)) {}
    RuntimeOnly(const RuntimeOnly&) {}
    RuntimeOnly& operator=(const RuntimeOnly&) { return *this; }
};

}  // namespace engine
