/*
 * Pairs clip names with their length and loop flag as compile-time constants; nothing here loads
 * or plays a sound. Numbered names are variants of one sound, and their lengths differ, so a wait
 * for the end has to use the length of the variant that was chosen. The loop flag alone says
 * whether a clip repeats, whatever its name suggests.
 */
#pragma once
// The sounds of the first scene's sound controller: clip name, length in seconds, looping.
namespace game::SoundClips {

// A plain aggregate filled by position: name, seconds, loop. Reordering the fields means
// reordering every entry below.
struct Clip {
    // Points at a string literal, so it stays valid for the whole run and needs no freeing.
    const char* name;
    float seconds;
    bool loop;
};

// The four crash variants run from 1.1 to 1.4 seconds.
inline constexpr Clip kCarCrash1{"car_crash_1", 1.4f, false};
inline constexpr Clip kCarCrash2{"car_crash_2", 1.2f, false};
inline constexpr Clip kCarCrash3{"car_crash_3", 1.3f, false};
inline constexpr Clip kCarCrash4{"car_crash_4", 1.1f, false};
inline constexpr Clip kCarImpact1{"car_impact_1", 0.6f, false};
inline constexpr Clip kCarImpact2{"car_impact_2", 0.5f, false};
inline constexpr Clip kCarImpact3{"car_impact_3", 0.7f, false};
inline constexpr Clip kTrafficPass1{"traffic_pass_1", 0.9f, false};
inline constexpr Clip kTrafficPass2{"traffic_pass_2", 1.0f, false};
inline constexpr Clip kTrafficPass3{"traffic_pass_3", 0.8f, false};
inline constexpr Clip kCarHorn1{"car_horn_1", 0.8f, false};
inline constexpr Clip kCarHorn2{"car_horn_2", 0.7f, false};
inline constexpr Clip kBusHorn1{"bus_horn_1", 1.1f, false};
inline constexpr Clip kBusHorn2{"bus_horn_2", 1.0f, false};
inline constexpr Clip kTruckHorn1{"truck_horn_1", 1.3f, false};
inline constexpr Clip kTruckHorn2{"truck_horn_2", 1.2f, false};
inline constexpr Clip kMetalScrapeLoop{"metal_scrape_loop", 2.0f, true};
inline constexpr Clip kCoinLoop{"coin_loop", 1.5f, true};
inline constexpr Clip kExplosion{"explosion", 2.2f, false};
inline constexpr Clip kHit{"hit", 0.4f, false};
inline constexpr Clip kLevelUp{"level_up", 1.8f, false};
inline constexpr Clip kFeatureUnlock{"feature_unlock", 1.6f, false};
inline constexpr Clip kMissionReward{"mission_reward", 1.7f, false};
inline constexpr Clip kBuy{"buy", 0.9f, false};
// Loops although its name lacks the "_loop" ending that the scrape, coin and rain clips carry;
// like any looping clip it goes on until it is stopped.
inline constexpr Clip kMotorHorn{"motor_horn", 0.6f, true};
inline constexpr Clip kButtonClick{"button_click", 0.15f, false};
inline constexpr Clip kWheelieEnd{"wheelie_end", 0.5f, false};
inline constexpr Clip kRain{"rain_loop", 6.0f, true};
inline constexpr Clip kThunder1{"thunder_1", 3.0f, false};
inline constexpr Clip kThunder2{"thunder_2", 3.4f, false};
inline constexpr Clip kThunder3{"thunder_3", 2.8f, false};
inline constexpr Clip kUpgrade{"upgrade", 0.8f, false};
inline constexpr Clip kCoinAdd{"coin_add", 0.3f, false};
inline constexpr Clip kCoinSpawn{"coin_spawn", 0.4f, false};
inline constexpr Clip kApplause{"applause", 3.5f, false};
inline constexpr Clip kReadySetGo{"ready_set_go", 3.2f, false};
inline constexpr Clip kCameraTransition{"camera_transition", 0.7f, false};
inline constexpr Clip kMenuMusic{"menu_music", 95.0f, true};
// One pass lasts exactly one second, so the loop repeats once per second at normal pitch.
inline constexpr Clip kClockTick{"clock_tick", 1.0f, true};

// Buy sounds take turns over this many sources.
inline constexpr int kBuySourceCount = 3;

}  // namespace game::SoundClips
