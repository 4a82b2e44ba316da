#pragma once
// One hold on the time scale (see TimeScale), released when it is released, moved from or
// destroyed. A component that freezes the game keeps one for as long as it freezes it.
namespace engine {

class TimeHold {
public:
    TimeHold() = default;
    // Takes a hold on Time::timeScale.
    static TimeHold Take();

    TimeHold(TimeHold&& other) noexcept : id_(other.id_) { other.id_ = 0; }
    TimeHold& operator=(TimeHold&& other) noexcept;
    TimeHold(const TimeHold&) = delete;
    TimeHold& operator=(const TimeHold&) = delete;
    ~TimeHold() { Release(); }

    // Gives the hold back; nothing when none is held. A hold taken before an engine reset is
    // gone already: releasing it changes nothing.
    void Release();
    bool held() const { return id_ != 0; }

private:
    explicit TimeHold(int id) : id_(id) {}
    int id_ = 0;
};

}  // namespace engine
