#pragma once
// Texts of the ride's world: the road, the traffic and the location look. Names of scene
// objects and templates, the climate and lighting preset names, and the messages the world's
// components log when the scene's data cannot be used as it stands. The roots of the road and
// the traffic, the sky camera and the sky light take the ride scene's names (RideSceneTexts).
namespace game::WorldTexts {

// --- scene objects -----------------------------------------------------------------------------
// A road piece's object: its group's name, this separator, its kind.
inline constexpr const char* kPieceNameSeparator = " / ";
inline constexpr const char* kPieceStraight = "Straight";
inline constexpr const char* kPieceLamps = "Lamps";
inline constexpr const char* kPieceSigns = "Signs";
inline constexpr const char* kPieceOverpass = "Overpass";
inline constexpr const char* kPieceLandmark = "Landmark";
inline constexpr const char* kPieceTunnelApproach = "Tunnel approach";
inline constexpr const char* kPieceTunnelEntry = "Tunnel entry";
inline constexpr const char* kPieceTunnelInside = "Tunnel";
inline constexpr const char* kPieceTunnelExit = "Tunnel exit";
inline constexpr const char* kLampPart = "Lamp";
inline constexpr const char* kStartApron = "Start apron";
inline constexpr const char* kGround = "Ground";

// --- traffic templates and their parts ---------------------------------------------------------
inline constexpr const char* kTrafficHatchback = "Traffic/Hatchback";
inline constexpr const char* kTrafficSedan = "Traffic/Sedan";
inline constexpr const char* kTrafficTaxi = "Traffic/Taxi";
inline constexpr const char* kTrafficSuv = "Traffic/Suv";
inline constexpr const char* kTrafficPickup = "Traffic/Pickup";
inline constexpr const char* kTrafficVan = "Traffic/Van";
inline constexpr const char* kTrafficCityBus = "Traffic/CityBus";
inline constexpr const char* kTrafficCoach = "Traffic/Coach";
inline constexpr const char* kTrafficBoxTruck = "Traffic/BoxTruck";
inline constexpr const char* kTrafficSemi = "Traffic/Semi";
inline constexpr const char* kLeftSignalPart = "LeftSignal";
inline constexpr const char* kRightSignalPart = "RightSignal";
inline constexpr const char* kLeftStopLightPart = "LeftStopLight";
inline constexpr const char* kRightStopLightPart = "RightStopLight";
inline constexpr const char* kLeftHeadLightPart = "LeftHeadLight";
inline constexpr const char* kRightHeadLightPart = "RightHeadLight";
inline constexpr const char* kFrontLampPart = "Front";
inline constexpr const char* kRearLampPart = "Rear";
inline constexpr const char* kShadowPart = "Shadow";
inline constexpr const char* kGlarePart = "Glare";
inline constexpr const char* kHornPart = "Horn";
inline constexpr const char* kBodyPart = "Body";
inline constexpr const char* kWheelPart = "Wheel";

// --- the location look's objects -------------------------------------------------------------
inline constexpr const char* kLookObject = "Look";
inline constexpr const char* kSkyObject = "Sky";
inline constexpr const char* kSunObject = "Sun";

// --- road ------------------------------------------------------------------------------------
inline constexpr const char* kNoRoadGroupsError = "Road: the scene has no road groups, so no road is laid";
inline constexpr const char* kEveryGroupHasTunnelError =
    "Road: every road group holds a tunnel, so the ride starts in a tunnel group";
inline constexpr const char* kNoRoadPiecesError = "Road: the road groups hold no piece to lay";
// Followed by the group's name.
inline constexpr const char* kPieceBackInViewError =
    "Road: a piece is laid again while it is still in view, leaving a gap, in group ";
inline constexpr const char* kNoPlayerBikeError = "No object with the player tag holds a bike";
// Follows kNoPlayerBikeError when the traffic gives up.
inline constexpr const char* kNoTrafficSuffix = ", so the ride has no traffic";

// --- traffic ---------------------------------------------------------------------------------
inline constexpr const char* kNoTrafficTemplatesError =
    "Traffic: the scene has no traffic templates, so the ride has no traffic";
inline constexpr const char* kSingleTrafficTemplateWarning =
    "Traffic: a single traffic template; it is built twice so that a parked vehicle can always be found";
// Followed by the template's path.
inline constexpr const char* kTrafficTemplateFailedError = "Traffic: no vehicle could be built from template ";
// Followed by the road-block name asked for.
inline constexpr const char* kUnknownRoadBlockError =
    "Traffic: no usable road block with this name, taking the scene's first usable one: ";
inline constexpr const char* kNoUsableRoadBlockError =
    "Traffic: the scene has no road block with lanes, so the ride has no traffic";

// --- climates and their lighting presets (a climate names its preset) ---------------------------
inline constexpr const char* kLightingHighwayNoon = "HighwayNoon";
inline constexpr const char* kLightingHighwayEvening = "HighwayEvening";
inline constexpr const char* kLightingHighwayNight = "HighwayNight";
inline constexpr const char* kLightingDesertNoon = "DesertNoon";
inline constexpr const char* kLightingDesertEvening = "DesertEvening";
inline constexpr const char* kLightingDesertNight = "DesertNight";
inline constexpr const char* kLightingCityNoon = "CityNoon";
inline constexpr const char* kLightingCityEvening = "CityEvening";
inline constexpr const char* kLightingCityNight = "CityNight";
inline constexpr const char* kLightingSnowNoon = "SnowNoon";
inline constexpr const char* kLightingSnowEvening = "SnowEvening";
inline constexpr const char* kLightingSnowNight = "SnowNight";

// --- location look ---------------------------------------------------------------------------
// Followed by the climate's name.
inline constexpr const char* kNoLightingPresetWarning =
    "Look: no lighting preset for this climate, using the location's default: ";
// Followed by the location's number.
inline constexpr const char* kNoClimateError = "Look: no climate for this time of day in location ";

}  // namespace game::WorldTexts
