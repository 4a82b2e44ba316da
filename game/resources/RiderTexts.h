#pragma once
// Texts of the rider: the figure's object names, the points on the bike that it holds on to, its
// cries and the random stream that picks them.
namespace game::RiderTexts {

// --- the figure ------------------------------------------------------------------------------------
// The rider's root object, under the bike.
inline constexpr const char* kRiderName = "Rider";
// The two lean targets the rider's body follows (children of the rider's root).
inline constexpr const char* kRootPositionTargetName = "RootPositionTarget";
inline constexpr const char* kSplineTargetName = "SplineTarget";
// The bones the lean moves (the figure's table names the others).
inline constexpr const char* kHipsName = "Hips";
inline constexpr const char* kSpineName = "Spine";
// The head's sound source, under the head bone.
inline constexpr const char* kHeadAudioName = "HeadAudio";

// --- the points on the bike the hands and feet hold (children of the bike) --------------------------
inline constexpr const char* kRightGripName = "RightGrip";
inline constexpr const char* kLeftGripName = "LeftGrip";
inline constexpr const char* kRightPegName = "RightPeg";
inline constexpr const char* kLeftPegName = "LeftPeg";
// Where the rider sits.
inline constexpr const char* kSeatName = "Seat";

// --- cries -----------------------------------------------------------------------------------------
// Random stream for the choice among the cries.
inline constexpr const char* kCryRandomStream = "rider-cries";

}  // namespace game::RiderTexts
