#pragma once
// The scale of game time, and the holds that freeze it.
//
// The game sets the scale as it likes (1 running, 1e-7 paused, 0 behind a help panel). What must
// freeze the game whatever the game set underneath (an advertisement on screen, a lost
// connection, a popup) takes a hold instead of writing 0: while any hold is taken the scale
// reads 0; setting it meanwhile changes only the scale underneath, which comes back when the
// last hold is released. So overlapping freezes, released in any order, neither leave the game
// frozen nor unpause it by mistake.
//
// It reads and writes as a float (`Time::timeScale = 1e-7f`, `Time::timeScale < 0.1f`).
#include <array>

namespace engine {

class TimeScale {
public:
    // Holds told apart at once. Beyond them a hold still freezes, but any release of an id not
    // listed frees one of them; no part of the game comes near it.
    static constexpr int kMaxHolds = 64;

    constexpr explicit TimeScale(float scale = 1.0f) : underneath_(scale) {}
    TimeScale(const TimeScale&) = delete;
    TimeScale& operator=(const TimeScale&) = delete;

    TimeScale& operator=(float scale) {
        underneath_ = scale;
        return *this;
    }
    // The scale in force: 0 while held.
    operator float() const { return held() ? 0.0f : underneath_; }

    // The scale the game set, in force once no hold is left.
    float underneath() const { return underneath_; }
    bool held() const { return holdCount() > 0; }
    int holdCount() const { return listed_ + beyondList_; }

    // Takes a hold; returns its id, never 0.
    int Hold();
    // Releases the hold `id`. An id that is not held (0, released already, taken before a reset)
    // changes nothing.
    void Release(int id);

    // Scale 1, no holds.
    void Reset();

private:
    float underneath_;
    // Trivially destructible, so a hold released during static destruction finds it whole.
    std::array<int, kMaxHolds> holds_{};
    int listed_ = 0;
    int beyondList_ = 0;
    static inline int nextId_ = 0;
};

}  // namespace engine
