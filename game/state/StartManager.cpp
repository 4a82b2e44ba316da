#include "game/state/StartManager.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/resources/StartupTexts.h"
#include "game/state/GameSettings.h"
#include "game/state/Utility.h"

namespace game {

namespace {
engine::Ref<StartManager> current;
constexpr float kPausedStepCap = 0.1f;
constexpr int kTargetFrameRate = 60;
}  // namespace

float StartManager::GetDeltaTime() {
    if (Utility::IsPaused()) return std::min(frameRealDelta, kPausedStepCap);
    return engine::Time::deltaTime;
}

StartManager* StartManager::Current() { return current.Get(); }

void StartManager::ResetToClassDefaults() {
    frameRealDelta = 0.0f;
    gameInitialized = false;
    current.Reset();
}

void StartManager::Awake() {
    // One start-up object per run. A second one (a scene that carries its own copy) keeps
    // neither the clock nor the loaders: running them again would overwrite state that changed
    // since launch with what was last saved.
    if (StartManager* first = current.Get(); first != nullptr && first != this) {
        // Destroying it also keeps its Start and Update from running.
        engine::Log::Warning(StartupTexts::kDuplicateStartManager);
        engine::Object::Destroy(this);
        return;
    }
    current = this;
    engine::Object::DontDestroyOnLoad(gameObject());
    GameSettings::InitializeGame();
    lastRealTime = engine::Time::realtimeSinceStartup;
    engine::Application::targetFrameRate = kTargetFrameRate;
}

void StartManager::Start() {
    // Not flushed: it reaches storage with the next save made elsewhere.
    engine::PlayerPrefs::SetInt(StartupTexts::kFreshLaunchKey, 1);
}

void StartManager::Update() {
    const float now = engine::Time::realtimeSinceStartup;
    frameRealDelta = now - lastRealTime;
    lastRealTime = now;
    GameSettings::playTime += GetDeltaTime();
}

}  // namespace game
