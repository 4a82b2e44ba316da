#include "game/scenes/RideStateHash.h"

#include <bit>
#include <string_view>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/ride/rules/PlayManager.h"
#include "game/state/Levels.h"
#include "game/state/PlayerProgress.h"
#include "game/state/RideSettings.h"

namespace game {

namespace {

// FNV-1a over the values' bytes, with floats taken by their bits (so the hash never depends on
// how a float would print) and texts followed by their length (so "ab"+"c" differs from "a"+"bc").
class Hasher {
public:
    template <class T>
    Hasher& operator<<(T value) {
        if constexpr (std::is_enum_v<T>) {
            return *this << static_cast<std::int64_t>(value);
        } else if constexpr (std::is_same_v<T, float>) {
            return *this << std::bit_cast<std::uint32_t>(value);
        } else {
            static_assert(std::is_integral_v<T>);
            auto bits = static_cast<std::uint64_t>(value);
            for (int i = 0; i < 8; ++i, bits >>= 8) Byte(static_cast<unsigned char>(bits));
            return *this;
        }
    }
    Hasher& operator<<(std::string_view text) {
        for (const char c : text) Byte(static_cast<unsigned char>(c));
        return *this << text.size();
    }
    Hasher& operator<<(const engine::Vector3& v) { return *this << v.x << v.y << v.z; }
    Hasher& operator<<(const engine::Quaternion& q) { return *this << q.x << q.y << q.z << q.w; }

    std::uint64_t value() const { return hash_; }

private:
    void Byte(unsigned char byte) { hash_ = (hash_ ^ byte) * 1099511628211ull; }
    std::uint64_t hash_ = 1469598103934665603ull;
};

}  // namespace

std::uint64_t RideStateHash::Compute() {
    Hasher h;
    using R = RideSettings;
    // 1. The ride selection and the ride's shared state.
    h << R::mode << R::trafficDirection << R::location << R::timeOfDay << R::weatherWanted << R::isRaining
      << R::isSnowing << R::trafficWarmedUp << R::trafficDensity << R::roadMinX << R::roadMaxX
      << R::selectedBikeIndex << R::raceState << R::startPhase << R::scrapeSuppressed << R::careerMinTraffic
      << R::careerMaxTraffic;
    const Levels* levels = Levels::CachedInstance();
    h << (levels != nullptr ? levels->selectedMissionIndex : -1);

    // 2. The rules' tallies, once the scene has its referee.
    if (const PlayManager* rules = engine::Object::FindFirstObjectOfType<PlayManager>()) {
        h << rules->isOnFirstCountdown << rules->score << rules->distanceInMeters << rules->combo
          << rules->overtakeCount << rules->maxSpeedAchieved << rules->totalWheelieTimer << rules->scoreBoostState
          << rules->curHighSpeedTimer << rules->totalHighSpeedTimer << rules->curOpposingLaneTimer
          << rules->totalOpposingLaneTimer << rules->timeLeft << rules->gamePlayTime << rules->isMissionCompleted
          << rules->isMissionCompletedWithStar << rules->comboTimer << rules->endlessNonThrottleTime;
    }

    // 3. What the ride paid and counted into the player's profile.
    using P = PlayerProgress;
    h << P::cash << P::gold << P::playerXp << P::playerLevel << P::totalCashEarned << P::totalGoldEarned
      << P::ridesCompleted << P::crashCount << P::totalOvertakes << P::totalKm;

    // 4. Every object of the ride scene in creation order (the bike, the traffic, the road pieces,
    //    the cameras and the display among them): what it is and where it stands.
    for (const auto& object : engine::SceneManager::GetActiveScene().objects()) {
        const engine::Transform& t = object->transform();
        h << std::string_view(object->name()) << std::string_view(object->tag()) << object->layer()
          << object->activeSelf() << object->isDestroyRequested() << t.position() << t.rotation()
          << t.localScale();
    }

    // 5. Where every random stream stands, and how much time has passed.
    h << engine::Random::Fingerprint() << engine::Time::frameCount << engine::Time::fixedStepCount;
    return h.value();
}

}  // namespace game
