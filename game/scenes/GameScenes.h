#pragma once
// The game's scenes: names, build indices and builders.
namespace game {

// Registers every scene of the game with the scene manager (safe to call again).
void RegisterGameScenes();

// The scene the game starts in.
int FirstSceneBuildIndex();

// Every static state class of the game back to its class defaults, as at the start of the
// process (the engine and the store are the caller's): for tests and benchmarks that play the
// game again in one process.
void ResetGameState();

}  // namespace game
