#include "game/resources/BikeModels.h"

#include <string>

#include "engine/core/Log.h"
#include "game/resources/BikeRideTexts.h"
#include "game/resources/BikeTexts.h"

namespace game {

namespace {

using engine::Color;
using engine::Vector3;

// --- gearboxes -----------------------------------------------------------------------------------
// The engine turns at wheel rpm x ratio x 5.5 x 0.5, the wheel at 15 rpm per speed unit, so the
// top ratio of each box keeps the fastest bike that uses it, fully upgraded, just under the
// box's rev ceiling at its top speed; first gear pulls from the 20 km/h floor at 3500-4500 rpm.
constexpr float kSingleSmallRatios[] = {0.0f, 0.0f, 13.0f, 9.0f, 6.8f, 5.4f, 4.4f};
constexpr float kSingleLargeRatios[] = {0.0f, 0.0f, 12.0f, 8.4f, 6.3f, 4.9f, 3.95f};
constexpr float kParallelTwinRatios[] = {0.0f, 0.0f, 12.5f, 8.8f, 6.8f, 5.6f, 4.7f, 4.05f};
constexpr float kVTwinRatios[] = {0.0f, 0.0f, 9.0f, 6.4f, 4.9f, 3.9f, 3.05f};
constexpr float kTripleRatios[] = {0.0f, 0.0f, 10.0f, 7.2f, 5.6f, 4.6f, 3.9f, 3.3f};
constexpr float kInlineFourRatios[] = {0.0f, 0.0f, 11.0f, 7.9f, 6.2f, 5.1f, 4.2f, 3.5f};
constexpr float kVFourRatios[] = {0.0f, 0.0f, 11.0f, 8.0f, 6.3f, 5.2f, 4.4f, 3.75f};

// name, ratios, rev ceiling, idle, cylinders
constexpr BikeGearbox kSingleSmall{"single-small", kSingleSmallRatios, 10500.0f, 1300.0f, 1};
constexpr BikeGearbox kSingleLarge{"single-large", kSingleLargeRatios, 10000.0f, 1200.0f, 1};
constexpr BikeGearbox kParallelTwin{"parallel-twin", kParallelTwinRatios, 11500.0f, 1100.0f, 2};
constexpr BikeGearbox kVTwin{"v-twin", kVTwinRatios, 10000.0f, 1000.0f, 2};
constexpr BikeGearbox kTriple{"triple", kTripleRatios, 12500.0f, 1100.0f, 3};
constexpr BikeGearbox kInlineFour{"inline-four", kInlineFourRatios, 14000.0f, 1200.0f, 4};
constexpr BikeGearbox kVFour{"v-four", kVFourRatios, 14500.0f, 1200.0f, 4};

// --- chassis ---------------------------------------------------------------------------------------
// name, half width, front length, bend, handlebar about z,
// rear contact, front wheel, rear wheel, wheelie height and strafe per degree,
// third-person anchor and pitch, first-person anchor and pitch, headlight, tail light
constexpr BikeChassis kCommuter{"commuter", 0.42f, 1.0f, 2.2f, false,
                                Vector3{0.0f, 0.0f, -0.65f}, Vector3{0.0f, 0.3f, 0.68f}, Vector3{0.0f, 0.3f, -0.65f},
                                0.012f, 0.004f,
                                Vector3{0.0f, 2.0f, -4.6f}, 11.0f, Vector3{0.0f, 1.36f, -0.15f}, 6.0f,
                                Vector3{0.0f, 0.95f, 0.85f}, Vector3{0.0f, 0.8f, -0.95f}};
constexpr BikeChassis kNaked{"naked", 0.45f, 1.05f, 2.6f, false,
                             Vector3{0.0f, 0.0f, -0.7f}, Vector3{0.0f, 0.31f, 0.72f}, Vector3{0.0f, 0.31f, -0.7f},
                             0.014f, 0.005f,
                             Vector3{0.0f, 2.1f, -4.9f}, 10.0f, Vector3{0.0f, 1.34f, -0.12f}, 5.0f,
                             Vector3{0.0f, 0.98f, 0.9f}, Vector3{0.0f, 0.82f, -1.0f}};
constexpr BikeChassis kSport{"sport", 0.44f, 1.1f, 3.0f, true,
                             Vector3{0.0f, 0.0f, -0.72f}, Vector3{0.0f, 0.31f, 0.75f}, Vector3{0.0f, 0.31f, -0.72f},
                             0.016f, 0.006f,
                             Vector3{0.0f, 1.9f, -5.1f}, 9.0f, Vector3{0.0f, 1.24f, -0.05f}, 4.0f,
                             Vector3{0.0f, 0.9f, 1.0f}, Vector3{0.0f, 0.88f, -1.05f}};
constexpr BikeChassis kCruiser{"cruiser", 0.5f, 1.2f, 1.8f, false,
                               Vector3{0.0f, 0.0f, -0.8f}, Vector3{0.0f, 0.33f, 0.85f}, Vector3{0.0f, 0.33f, -0.8f},
                               0.01f, 0.003f,
                               Vector3{0.0f, 2.2f, -5.4f}, 11.0f, Vector3{0.0f, 1.28f, -0.25f}, 6.0f,
                               Vector3{0.0f, 0.92f, 1.05f}, Vector3{0.0f, 0.75f, -1.15f}};
constexpr BikeChassis kTourer{"tourer", 0.52f, 1.15f, 2.0f, false,
                              Vector3{0.0f, 0.0f, -0.78f}, Vector3{0.0f, 0.32f, 0.8f}, Vector3{0.0f, 0.32f, -0.78f},
                              0.011f, 0.004f,
                              Vector3{0.0f, 2.3f, -5.3f}, 11.0f, Vector3{0.0f, 1.42f, -0.2f}, 6.0f,
                              Vector3{0.0f, 1.0f, 1.0f}, Vector3{0.0f, 0.9f, -1.1f}};

// --- dashboards ------------------------------------------------------------------------------------
// name, analog speed (has, max, angle at 0, angle at max, mph), analog rpm (has, max, angles),
// digital speed, rpm, gear, label colours by day and by night
constexpr BikeDashboard kRoundClocks{"round-clocks", true, 160.0f, -130.0f, 130.0f, false,
                                     true, 12000.0f, -120.0f, 120.0f,
                                     false, false, true, Color::Hex(0x1A1A1A), Color::Hex(0xFF9A2E)};
constexpr BikeDashboard kTwinClocks{"twin-clocks", true, 220.0f, -135.0f, 135.0f, false,
                                    true, 13000.0f, -125.0f, 125.0f,
                                    false, false, true, Color::Hex(0x202020), Color::Hex(0xFFB347)};
constexpr BikeDashboard kSportCluster{"sport-cluster", false, 0.0f, 0.0f, 0.0f, false,
                                      true, 16000.0f, -140.0f, 110.0f,
                                      true, false, true, Color::Hex(0x101418), Color::Hex(0x7FE3FF)};
constexpr BikeDashboard kRetroMph{"retro-mph", true, 140.0f, -120.0f, 120.0f, true,
                                  false, 0.0f, 0.0f, 0.0f,
                                  false, false, true, Color::Hex(0x2A1E14), Color::Hex(0xFFD27A)};
constexpr BikeDashboard kFullDigital{"full-digital", false, 0.0f, 0.0f, 0.0f, false,
                                     false, 0.0f, 0.0f, 0.0f,
                                     true, true, true, Color::Hex(0x0C0C0C), Color::Hex(0x9DFF8A)};

namespace T = BikeTexts;

// One row per catalogue template, in catalogue order.
constexpr BikeModelRow kModels[] = {
    {T::kTemplateBike01, &kSingleSmall, &kCommuter, &kRoundClocks, true},
    {T::kTemplateBike02, &kSingleSmall, &kCommuter, &kRoundClocks, true},
    {T::kTemplateBike03, &kSingleLarge, &kCommuter, &kRetroMph, true},
    {T::kTemplateBike04, &kSingleLarge, &kNaked, &kRoundClocks, true},
    {T::kTemplateBike05, &kParallelTwin, &kNaked, &kTwinClocks, true},
    {T::kTemplateBike06, &kParallelTwin, &kNaked, &kTwinClocks, true},
    {T::kTemplateBike07, &kParallelTwin, &kTourer, &kTwinClocks, true},
    {T::kTemplateBike08, &kParallelTwin, &kSport, &kSportCluster, true},
    {T::kTemplateBike09, &kInlineFour, &kSport, &kSportCluster, true},
    {T::kTemplateBike10, &kVTwin, &kCruiser, &kRetroMph, true},
    {T::kTemplateBike11, &kTriple, &kNaked, &kTwinClocks, true},
    {T::kTemplateBike12, &kInlineFour, &kSport, &kSportCluster, true},
    {T::kTemplateBike13, &kVTwin, &kCruiser, &kRetroMph, true},
    {T::kTemplateBike14, &kTriple, &kTourer, &kFullDigital, true},
    {T::kTemplateBike15, &kInlineFour, &kSport, &kSportCluster, true},
    {T::kTemplateBike16, &kVFour, &kTourer, &kFullDigital, true},
    {T::kTemplateBike17, &kInlineFour, &kSport, &kFullDigital, true},
    {T::kTemplateBike18, &kTriple, &kNaked, &kFullDigital, true},
    {T::kTemplateBike19, &kVFour, &kSport, &kFullDigital, true},
    {T::kTemplateBike20, &kInlineFour, &kSport, &kFullDigital, true},
};

// Five gears spread like a small single's: what a bike rides on when its own table is unusable.
constexpr float kSafeRatios[] = {0.0f, 0.0f, 12.0f, 8.4f, 6.3f, 4.9f, 3.95f};

}  // namespace

std::span<const BikeModelRow> BikeModels::Rows() { return kModels; }

const BikeModelRow* BikeModels::Find(std::string_view templateName) {
    for (const BikeModelRow& row : kModels) {
        if (templateName == row.templateName) return &row;
    }
    return nullptr;
}

const BikeModelRow& BikeModels::FindOrFirst(std::string_view templateName) {
    if (const BikeModelRow* row = Find(templateName)) return *row;
    engine::Log::Warning(std::string(BikeRideTexts::kUnknownBikeModel) + std::string(templateName) +
                         BikeRideTexts::kUnknownBikeModelFallback);
    return kModels[0];
}

std::span<const float> BikeModels::SafeGearRatio() { return kSafeRatios; }

}  // namespace game
