#pragma once
// The game's scenes: names, build indices and builders.
namespace engine { class Scene; }

namespace game {

// Registers every scene of the game with the scene manager (safe to call again).
void RegisterGameScenes();

// The scene the game starts in.
int FirstSceneBuildIndex();

// Every static state class of the game back to its class defaults, as at the start of the
// process (the engine and the store are the caller's): for tests and benchmarks that play the
// game again in one process.
void ResetGameState();

// Builds the first scene: the start-up object, the sound controller, the bike catalogue and the
// debug console, all four kept across scene changes.
void BuildFirstScene(engine::Scene& scene);

}  // namespace game
