#pragma once
// Execution order of the ride's components within each frame phase (lower runs first; every
// other component runs at 0). The ride depends on it:
//   - on the scene's creation the head-up display takes its Instance before the ride rules write
//     their first texts to it;
//   - on the first frame the ride rules place the bike and choose the road block before the bike
//     reads the road, and the bike takes its stats before the traffic spawner sizes its budget;
//   - each frame the steering wheel writes its output before the input state is read, and the
//     input state is read before the bike moves;
//   - in the late phase the follow camera places the camera before the shake replaces its view.
namespace game::RideExecutionOrder {

inline constexpr int kInGameUIManager = -400;
inline constexpr int kSteeringWheel = -300;
inline constexpr int kPlayManager = -200;
inline constexpr int kGameInput = -150;
inline constexpr int kBikeController = -100;
inline constexpr int kTransportCorporation = -50;
inline constexpr int kFollowCamera = 100;
inline constexpr int kWobbleCamera = 110;

}  // namespace game::RideExecutionOrder
