#include "game/state/Utility.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/resources/LevelTexts.h"
#include "game/resources/SceneNames.h"
#include "game/state/GameSettings.h"
#include "game/state/RideSettings.h"
#include "game/state/SoundController.h"

namespace game {

namespace {

constexpr float kPausedBelowScale = 0.1f;
// Not 0: the frame loop, real-time waits and the sound fades must go on behind the pause panel.
constexpr float kPausedTimeScale = 1e-7f;
constexpr float kKmToMiles = 0.621371f;

const char* LocationWord(Location location) {
    switch (location) {
        case Location::Desert: return SceneNames::kDesertWord;
        case Location::City: return SceneNames::kCityWord;
        case Location::Snow: return SceneNames::kSnowWord;
        default: return SceneNames::kHighwayWord;
    }
}

// The formulas grow with the square of their input; an absurd input must not overflow. Beyond
// this bound every result is past the int range anyway.
constexpr std::int64_t kFormulaInputBound = 100000;

std::int64_t BoundInput(int value) {
    return std::clamp<std::int64_t>(value, -kFormulaInputBound, kFormulaInputBound);
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

bool Utility::IsPaused() { return engine::Time::timeScale < kPausedBelowScale; }

void Utility::PauseGame(bool stopMusic) {
    engine::Time::timeScale = kPausedTimeScale;
    pauseStopsMusic = stopMusic;
    if (stopMusic) {
        SoundController::GetInstance()->FadeOutAll();
    } else {
        SoundController::GetInstance()->FadeOutEffects();
    }
}

void Utility::ResumeGame() {
    engine::Time::timeScale = 1.0f;
    if (!pauseStopsMusic) {
        SoundController::GetInstance()->FadeInEffects();
    } else {
        SoundController::GetInstance()->FadeInAll();
        pauseStopsMusic = false;
    }
}

void Utility::LoadSceneViaLoadingScreen(const std::string& sceneName) {
    GameSettings::nextSceneName = sceneName;
    // A build without the loading screen goes to the target at once.
    if (!engine::SceneManager::IsRegistered(SceneNames::kLoadingScene)) {
        engine::SceneManager::LoadScene(sceneName);
        return;
    }
    engine::SceneManager::LoadScene(SceneNames::kLoadingScene);
}

void Utility::ReloadRideScene() {
    const std::string name = RideSceneName(RideSettings::location, RideSettings::timeOfDay);
    SoundController::GetInstance()->StopAll(true, true);
    LoadSceneViaLoadingScreen(name);
}

std::string Utility::RideSceneName(Location location, TimeOfDay timeOfDay) {
    std::string name = SceneNames::kRidePrefix;
    name += timeOfDay == TimeOfDay::Night ? SceneNames::kNightWord : SceneNames::kDayWord;
    name += LocationWord(location);
    return name;
}

float Utility::SpeedToMph(float kmh) { return kmh * kKmToMiles; }

float Utility::DistanceToMiles(float km) { return km * kKmToMiles; }

std::string Utility::FormatFloat(float value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string Utility::FormatSecondsNumber(float value) {
    // to_chars, not printf: printf writes the decimal separator of the C library's locale.
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed,
                                            LevelTexts::kSecondsNumberDecimals);
    if (error != std::errc{}) return {};  // only a float beyond 10^60 does not fit
    return std::string(buffer, end);
}

std::string Utility::FormatGroupedNumber(int value) {
    // By hand rather than through a locale: the label must read back the same on every device.
    const bool negative = value < 0;
    // Magnitude in 64 bits so that the most negative int has one.
    const std::uint64_t magnitude = negative ? static_cast<std::uint64_t>(-static_cast<std::int64_t>(value))
                                             : static_cast<std::uint64_t>(value);
    const std::string digits = std::to_string(magnitude);
    std::string text = negative ? "-" : "";
    // The leading group holds 1 to 3 digits, every later group exactly 3.
    std::size_t next = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    text.append(digits, 0, next);
    for (; next < digits.size(); next += 3) {
        text += NumberTexts::kGroupSeparator;
        text.append(digits, next, 3);
    }
    return text;
}

int Utility::ParseGroupedNumber(std::string_view text) {
    const std::string_view separator = NumberTexts::kGroupSeparator;
    std::string digits;
    digits.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (!separator.empty() && text.substr(i, separator.size()) == separator) {
            i += separator.size();
        } else {
            digits.push_back(text[i]);
            ++i;
        }
    }
    std::string_view rest = digits;
    while (!rest.empty() && IsSpace(rest.front())) rest.remove_prefix(1);
    while (!rest.empty() && IsSpace(rest.back())) rest.remove_suffix(1);
    if (rest.size() > 1 && rest.front() == '+' && rest[1] != '-') rest.remove_prefix(1);

    int value = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (rest.empty() || error != std::errc{} || end != rest.data() + rest.size()) {
        engine::Log::Warning(std::string(NumberTexts::kUnreadableNumber) + "'" + std::string(text) + "'");
        return 0;
    }
    return value;
}

int Utility::ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

int Utility::SaturatingAdd(int value, int amount) {
    return ClampToInt(static_cast<std::int64_t>(value) + amount);
}

int Utility::GetCareerMissionXp(int missionIndex) {
    const std::int64_t i = BoundInput(missionIndex);
    return ClampToInt((i * 100 + 1150) * (i + 1) + 4500);
}

int Utility::GetXpForPlayerLevel(int level) {
    const std::int64_t l = BoundInput(level);
    return ClampToInt((l * 480 + 1250) * l + 3600);
}

void Utility::ResetToClassDefaults() { pauseStopsMusic = false; }

}  // namespace game
