#pragma once
// Names and tags of the objects that every ride scene holds from its builder (the objects of the
// ride's own components are named by their builders; RideTexts holds the ride's shared names).
namespace game::RideSceneTexts {

inline constexpr const char* kMainCameraObject = "MainCamera";
inline constexpr const char* kSkyCameraObject = "SkyCamera";
inline constexpr const char* kSkyLightObject = "SkyLight";
inline constexpr const char* kStreetLightObject = "StreetLight";
inline constexpr const char* kRoadObject = "Road";
inline constexpr const char* kTrafficObject = "Traffic";
inline constexpr const char* kWeatherObject = "Weather";
inline constexpr const char* kRulesObject = "RideRules";
inline constexpr const char* kFlowObject = "RideFlow";

}  // namespace game::RideSceneTexts
