#pragma once
// Hands a connected controller's sticks and buttons to the ride under the ride's own gamepad
// input names (GamepadBindings), so the input state and the ride flow's gamepad buttons read the
// controller. Each frame it compares what the controller reports with what it handed over last and
// queues only the changes; they take effect with the next frame's input.
#include <string>
#include <string_view>
#include <vector>

namespace game {

class GamepadRelay {
public:
    // Queues the changes since the last call; the ride names end with this suffix.
    void Relay(std::string_view suffix);

private:
    struct Output {
        std::string name;
        bool isAxis = false;
        float value = 0.0f;
    };
    void Build(std::string_view suffix);

    std::string builtFor_;
    bool built_ = false;
    std::vector<Output> outputs_;
    // For each binding row, its output's index.
    std::vector<int> rowOutput_;
    // This frame's values, one per output (kept to spare an allocation per frame).
    std::vector<float> scratch_;
};

}  // namespace game
