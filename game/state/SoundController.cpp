/*
 * Plays the game's sounds and holds two groups of audio sources, effects and music, each with a
 * shared volume, mute switch and fade. Awake registers the scene's named sources; others can join
 * later, and a joining source takes on the group's present state. A registered source sounds at
 * the group level times its own base volume, the group level being either the set volume or the
 * level a fade last wrote. A fade is a routine, at most one per group, that writes a new level
 * each frame. The play methods do nothing for a source the scene does not set.
 */
#include "game/state/SoundController.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/resources/SoundTexts.h"
#include "game/state/StartManager.h"

namespace game {

namespace {

// Volume units per second: a fade from 0.7 takes 0.28 s.
constexpr float kFadeRate = 2.5f;
// A fade-out ends once the level is at or below this; the sources keep the last level written.
constexpr float kFadeOutFloor = 0.02f;

// Volumes are 0..1; a value that is not a number (a damaged save) counts as silence.
float ClampVolume(float v) { return v > 0.0f ? std::min(v, 1.0f) : 0.0f; }

}  // namespace

// A Group is a set of pointers into this controller, so it can be passed by value and every copy
// still changes the same members. The fade routines keep such a copy across frames, so they must
// not outlive the controller. The values go by position, in the same order as in Music.
SoundController::Group SoundController::Effects() {
    return {&effectSources, &effectsVolume, &effectsMuted, &effectsFadeLevel, &effectsLevelFromFade_, &effectsFade_};
}

SoundController::Group SoundController::Music() {
    return {&musicSources, &musicVolume, &musicMuted, &musicFadeLevel, &musicLevelFromFade_, &musicFade_};
}

void SoundController::Awake() {
    if (engine::Object* zone = reverbZone.Get()) zone->SetActive(false);
    RegisterNamedSources();
}

void SoundController::RegisterNamedSources() {
    // The rows point at the source members, but the base volumes are read once, here. Changing a
    // volume field after Awake does not alter the entry already registered.
    const std::pair<const Source*, float> rows[] = {
        {&carCrash1Source, carCrash1Volume},
        {&carCrash2Source, carCrash2Volume},
        {&carCrash3Source, carCrash3Volume},
        {&carCrash4Source, carCrash4Volume},
        {&carImpact1Source, carImpact1Volume},
        {&carImpact2Source, carImpact2Volume},
        {&carImpact3Source, carImpact3Volume},
        {&trafficPass1Source, trafficPass1Volume},
        {&trafficPass2Source, trafficPass2Volume},
        {&trafficPass3Source, trafficPass3Volume},
        {&carHorn1Source, carHorn1Volume},
        {&carHorn2Source, carHorn2Volume},
        {&busHorn1Source, busHorn1Volume},
        {&busHorn2Source, busHorn2Volume},
        {&truckHorn1Source, truckHorn1Volume},
        {&truckHorn2Source, truckHorn2Volume},
        {&metalScrapeLoopSource, metalScrapeLoopVolume},
        {&coinLoopSource, coinLoopVolume},
        {&explosionSource, explosionVolume},
        {&hitSource, hitVolume},
        {&levelUpSource, levelUpVolume},
        {&featureUnlockSource, featureUnlockVolume},
        {&missionRewardSource, missionRewardVolume},
    };
    for (const auto& [source, base] : rows) Register(Effects(), source->Get(), base);
    // Every buy source, however many the scene sets: one left out would ignore mute and volume.
    for (const Source& buy : buySourceList) Register(Effects(), buy.Get(), buyVolume);
    const std::pair<const Source*, float> laterRows[] = {
        {&motorHornSource, motorHornVolume},
        {&buttonClickSource, buttonClickVolume},
        {&wheelieEndSource, wheelieEndVolume},
        {&rainSource, rainVolume},
        {&thunder1Source, thunder1Volume},
        {&thunder2Source, thunder2Volume},
        {&thunder3Source, thunder3Volume},
        {&upgradeSource, upgradeVolume},
        {&coinAddSource, coinAddVolume},
        {&coinSpawnSource, coinSpawnVolume},
        {&applauseSource, applauseVolume},
        {&readySetGoSource, readySetGoVolume},
        {&cameraTransitionSound, cameraTransitionVolume},
    };
    for (const auto& [source, base] : laterRows) Register(Effects(), source->Get(), base);
    Register(Music(), menuMusicSource.Get(), menuMusicVolume);
}

void SoundController::Register(Group group, engine::AudioSource* source, float baseVolume) {
    if (source == nullptr) return;  // not set in this scene: nothing to control
    // Clearing out destroyed sources on each registration keeps the list from growing with dead
    // entries when sources come and go.
    DropDeadSources(*group.sources);
    group.sources->emplace_back(Source(source), baseVolume);
    // Whenever it joins, the source follows the group from now on, so it must not keep playing
    // at full volume while the group is muted or faded out.
    source->mute = *group.muted;
    // With a group volume of 0.7 and a base of 0.5 the source starts at 0.35; if a fade has
    // brought the group to 0, it starts at 0.
    source->SetVolume(CurrentLevel(group) * baseVolume);
}

void SoundController::RegisterEffectSource(engine::AudioSource* source, float baseVolume) {
    Register(Effects(), source, baseVolume);
}

void SoundController::RegisterMusicSource(engine::AudioSource* source, float baseVolume) {
    Register(Music(), source, baseVolume);
}

// The flag is set by each fade write and cleared by SetGroupVolume. It stays set after a fade
// ends, so a source that joins a faded-out group gets the last faded level, not the set volume.
float SoundController::CurrentLevel(const Group& group) {
    return *group.levelFromFade ? *group.fadeLevel : *group.volume;
}

// Must run before any loop that calls through First() without a null test, as the volume, mute and
// stop loops do; a source destroyed since it was registered would otherwise be dereferenced as
// null.
void SoundController::DropDeadSources(std::vector<SourceEntry>& sources) {
    std::erase_if(sources, [](const SourceEntry& e) { return e.First().Get() == nullptr; });
}

void SoundController::WriteLevel(Group group, float level) {
    *group.levelFromFade = true;
    for (SourceEntry& e : *group.sources) {
        // A source can be destroyed while a fade is running, and the list is not cleaned between
        // its frames, so each entry is tested here.
        if (engine::AudioSource* s = e.First().Get()) s->SetVolume(level * e.Second());
    }
}

void SoundController::SetGroupVolume(Group group, float v) {
    DropDeadSources(*group.sources);
    *group.volume = ClampVolume(v);
    *group.levelFromFade = false;
    // Overwrites whatever level a fade left: at volume 0.8, a source with base 0.5 goes to 0.4.
    for (SourceEntry& e : *group.sources) e.First()->SetVolume(*group.volume * e.Second());
}

// Volume and fade level are left alone, so unmuting brings the group back at whatever level it has
// by then, including one reached by a fade that ran while it was muted.
void SoundController::SetGroupMuted(Group group, bool m) {
    DropDeadSources(*group.sources);
    *group.muted = m;
    for (SourceEntry& e : *group.sources) e.First()->mute = m;
}

void SoundController::SetEffectsVolume(float v) { SetGroupVolume(Effects(), v); }
void SoundController::SetMusicVolume(float v) { SetGroupVolume(Music(), v); }
void SoundController::SetEffectsMuted(bool m) { SetGroupMuted(Effects(), m); }
void SoundController::SetMusicMuted(bool m) { SetGroupMuted(Music(), m); }

// Stops playback only. Volumes, mute switches and running fades stay as they are, and a source
// played afterwards uses them.
void SoundController::StopAll(bool effects, bool music) {
    if (effects) {
        DropDeadSources(effectSources);
        for (SourceEntry& e : effectSources) e.First()->Stop();
    }
    if (music) {
        DropDeadSources(musicSources);
        for (SourceEntry& e : musicSources) e.First()->Stop();
    }
}

void SoundController::StartFade(Group group, float startLevel, engine::Routine routine) {
    // Two fades of one group would write against each other every frame (a pause and a quick
    // resume would leave the group stuck near silence): the newer one wins.
    if (*group.fade) StopRoutine(*group.fade);
    DropDeadSources(*group.sources);
    *group.fadeLevel = startLevel;
    *group.fade = StartRoutine(std::move(routine));
}

// The group's set volume is the starting level, so the length follows from it: at 0.35 a full fade
// takes about 0.14 s, half the time needed from 0.7.
void SoundController::FadeOut(Group group) { StartFade(group, *group.volume, FadeOutRoutine(group)); }

void SoundController::FadeIn(Group group) { StartFade(group, 0.0f, FadeInRoutine(group)); }

// The groups have separate fade levels and routines, so fading one does not disturb a fade of the
// other.
void SoundController::FadeOutAll() {
    FadeOut(Music());
    FadeOut(Effects());
}

void SoundController::FadeOutEffects() { FadeOut(Effects()); }

void SoundController::FadeInAll() {
    FadeIn(Music());
    FadeIn(Effects());
}

void SoundController::FadeInEffects() { FadeIn(Effects()); }

// The fades step with the game's clock, which runs in real time while the game is paused.
engine::Routine SoundController::FadeInRoutine(Group group) {
    // The volume is read again on every pass, so a change made during the fade moves the target.
    // The min lets the last step land exactly on the volume, which ends the loop. At volume 0 the
    // loop does not run and nothing is written.
    while (*group.fadeLevel < *group.volume) {
        *group.fadeLevel = std::min(*group.volume, *group.fadeLevel + StartManager::GetDeltaTime() * kFadeRate);
        WriteLevel(group, *group.fadeLevel);
        co_await engine::NextFrame{};
    }
}

engine::Routine SoundController::FadeOutRoutine(Group group) {
    // With frames of 0.02 s each step is 0.05, so a fade from 0.7 passes through 0.65 and 0.6 and
    // so on; the max keeps a long frame from writing a negative level. A group whose volume is
    // already at or below the floor skips the loop, and its sources are not written.
    while (*group.fadeLevel > kFadeOutFloor) {
        *group.fadeLevel = std::max(0.0f, *group.fadeLevel - StartManager::GetDeltaTime() * kFadeRate);
        WriteLevel(group, *group.fadeLevel);
        co_await engine::NextFrame{};
    }
}

// --- players ---

int SoundController::RandomIndex(int count) {
    return engine::Random::Stream(SoundTexts::kRandomStream).RangeInclusive(0, count - 1);
}

void SoundController::Play(const Source& source) {
    if (engine::AudioSource* s = source.Get()) s->Play();
}

// The pick is made before the source is looked at, so drawing a variant that the scene does not
// set plays nothing for that call. No previous pick is remembered, and the same variant can come
// up twice in a row.
void SoundController::PlayOneOf(std::initializer_list<const Source*> variants) {
    Play(*variants.begin()[RandomIndex(static_cast<int>(variants.size()))]);
}

void SoundController::PlayMenuMusic() { Play(menuMusicSource); }

void SoundController::PlayCrashSound() {
    PlayOneOf({&carCrash1Source, &carCrash2Source, &carCrash3Source, &carCrash4Source});
}

void SoundController::PlayImpactSound() { PlayOneOf({&carImpact1Source, &carImpact2Source, &carImpact3Source}); }

void SoundController::PlayTrafficPassSound() {
    PlayOneOf({&trafficPass1Source, &trafficPass2Source, &trafficPass3Source});
}

// There is no default branch: a value outside the three kinds plays nothing.
void SoundController::PlayVehicleHorn(VehicleKind kind) {
    switch (kind) {
        case VehicleKind::Car: PlayOneOf({&carHorn1Source, &carHorn2Source}); break;
        case VehicleKind::Bus: PlayOneOf({&busHorn1Source, &busHorn2Source}); break;
        case VehicleKind::Truck: PlayOneOf({&truckHorn1Source, &truckHorn2Source}); break;
    }
}

void SoundController::StartScrapeLoop() {
    // The isPlaying test lets callers repeat this while the scrape lasts without calling Play on a
    // loop that is already running.
    if (engine::AudioSource* s = metalScrapeLoopSource.Get(); s != nullptr && !s->isPlaying()) s->Play();
}

void SoundController::StopScrapeLoop() {
    if (engine::AudioSource* s = metalScrapeLoopSource.Get(); s != nullptr && s->isPlaying()) s->Stop();
}

void SoundController::PlayCoinLoop() { Play(coinLoopSource); }

void SoundController::PlayCountdownClip(std::shared_ptr<engine::AudioClip> clip) {
    if (engine::AudioSource* s = readySetGoSource.Get()) s->PlayOneShot(std::move(clip));
}

void SoundController::PlayCameraTransition() { Play(cameraTransitionSound); }

void SoundController::PlayBuySound() {
    // The early return also protects the arithmetic below, where a count of 0 would be a division
    // by zero.
    if (buySourceList.empty()) {
        engine::Log::Warning(SoundTexts::kNoBuySources);
        return;
    }
    const int count = static_cast<int>(buySourceList.size());
    // The index may have been left past the end by a shorter list; keep it in range.
    const int index = ((nextBuySourceIndex % count) + count) % count;
    Play(buySourceList[static_cast<std::size_t>(index)]);
    // Purchases step through the list in order. With 3 sources a stored index of 5 plays number 2
    // and leaves 0 for the next call; a stored -1 also becomes 2. An unset entry in the list is
    // silent but still uses up its turn.
    nextBuySourceIndex = (index + 1) % count;
}

void SoundController::PlayUpgrade() { Play(upgradeSource); }

void SoundController::PlayClockTick() { Play(clockTickSource); }

void SoundController::StopClockTick() {
    if (engine::AudioSource* s = clockTickSource.Get()) s->Stop();
}

// RegisterNamedSources does not put the clock tick in the effects group, so mute and volume are
// applied by hand here. With effects at 0.5, a factor of 0.8 and a base of 1 the tick is set to
// 0.4. A later change of the effects volume or mute reaches it through the next call of this
// method.
void SoundController::SetClockTickVolume(float factor) {
    if (engine::AudioSource* s = clockTickSource.Get()) {
        s->SetVolume(effectsMuted ? 0.0f : effectsVolume * factor * clockTickVolume);
    }
}

void SoundController::PlayButtonClick() { Play(buttonClickSource); }
void SoundController::PlayCoinAdd() { Play(coinAddSource); }
void SoundController::PlayCoinSpawn() { Play(coinSpawnSource); }
void SoundController::PlayBikeHorn() { Play(motorHornSource); }

void SoundController::StopBikeHorn() {
    if (engine::AudioSource* s = motorHornSource.Get()) s->Stop();
}

void SoundController::PlayWheelieEnd() { Play(wheelieEndSource); }
void SoundController::PlayRain() { Play(rainSource); }

void SoundController::PlayThunder() { PlayOneOf({&thunder1Source, &thunder2Source, &thunder3Source}); }

void SoundController::PlayApplause() { Play(applauseSource); }

}  // namespace game
