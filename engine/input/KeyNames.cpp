/*
 * Resolves a written key name to a KeyCode in three steps: single letters and digits by their
 * character code, F1 to F12 by arithmetic, and the rest through a table. Each name is lowered
 * before the last two steps, and an unknown name gives nullopt.
 */
#include "engine/input/KeyNames.h"

#include <cctype>
#include <string>

namespace engine {

namespace {

struct Named {
    const char* name;
    KeyCode key;
};

// Names here must be lower case, as Parse compares them with the lowered name. Several names may
// share a key, such as `enter` and `return`.
constexpr Named kNames[] = {
    {"backspace", KeyCode::Backspace}, {"tab", KeyCode::Tab},           {"return", KeyCode::Return},
    {"enter", KeyCode::Return},        {"escape", KeyCode::Escape},     {"space", KeyCode::Space},
    {"delete", KeyCode::Delete},       {"uparrow", KeyCode::UpArrow},   {"up", KeyCode::UpArrow},
    {"downarrow", KeyCode::DownArrow}, {"down", KeyCode::DownArrow},    {"leftarrow", KeyCode::LeftArrow},
    {"left", KeyCode::LeftArrow},      {"rightarrow", KeyCode::RightArrow}, {"right", KeyCode::RightArrow},
    {"insert", KeyCode::Insert},       {"home", KeyCode::Home},         {"end", KeyCode::End},
    {"pageup", KeyCode::PageUp},       {"pagedown", KeyCode::PageDown}, {"leftshift", KeyCode::LeftShift},
    {"rightshift", KeyCode::RightShift}, {"leftcontrol", KeyCode::LeftControl},
    {"rightcontrol", KeyCode::RightControl}, {"leftalt", KeyCode::LeftAlt}, {"rightalt", KeyCode::RightAlt},
    {"back", KeyCode::Back},
};

}  // namespace

std::optional<KeyCode> KeyNames::Parse(std::string_view name) {
    if (name.size() == 1) {
        const auto c = static_cast<unsigned char>(name[0]);
        // Relies on KeyCode giving letters their lower-case ASCII value: `W` becomes 119, the code
        // of `w`.
        if (std::isalpha(c)) return static_cast<KeyCode>(std::tolower(c));
        if (std::isdigit(c)) return static_cast<KeyCode>(c);
    }
    std::string lower;
    for (const char ch : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    // Two- and three-character names starting with `f` end here and never reach the table.
    if (lower.size() >= 2 && lower.size() <= 3 && lower[0] == 'f') {
        int n = 0;
        for (std::size_t i = 1; i < lower.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(lower[i]))) return std::nullopt;
            n = n * 10 + (lower[i] - '0');
        }
        // Needs F1 to F12 to be consecutive in KeyCode: `f5` gives F1 + 4. `f0` and `f13` are
        // refused.
        if (n >= 1 && n <= 12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + n - 1);
        return std::nullopt;
    }
    for (const Named& n : kNames)
        if (lower == n.name) return n.key;
    return std::nullopt;
}

}  // namespace engine
