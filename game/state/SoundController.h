#pragma once
// Every sound of the game but the bike's engine: the menu music and the effect sounds.
//
// The sources are set on the component in the scene. They are sorted into two groups, effects
// and music; each group has a volume, a mute flag and a fade, and a registered source always
// plays at (group volume, or the fade's level) x its own base volume. The clock tick belongs to
// neither group. Other objects add their own sources with RegisterEffectSource; sources of
// objects that are gone are dropped from the groups.
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/resources/GameTypes.h"
#include "game/state/CreateSingleton.h"
#include "game/state/Pair.h"

namespace game {

class SoundController : public CreateSingleton<SoundController> {
public:
    using Source = engine::Ref<engine::AudioSource>;
    // First: the source; Second: its base volume.
    using SourceEntry = Pair<Source, float>;

    // --- group state (the values hold until the saved settings are loaded at start-up) ---
    float effectsVolume = 0.7f;
    bool effectsMuted = true;
    float musicVolume = 0.7f;
    bool musicMuted = true;
    std::vector<SourceEntry> effectSources;
    std::vector<SourceEntry> musicSources;
    float musicFadeLevel = 0.0f;
    float effectsFadeLevel = 0.0f;
    int nextBuySourceIndex = 0;
    std::vector<Source> buySourceList;
    // Switched off on creation; the road switches it on inside tunnels.
    engine::Ref<engine::Object> reverbZone;

    // --- named effect sources and their base volumes, in registration order ---
    Source carCrash1Source, carCrash2Source, carCrash3Source, carCrash4Source;
    float carCrash1Volume = 0.7f, carCrash2Volume = 0.6f, carCrash3Volume = 0.6f, carCrash4Volume = 0.6f;
    Source carImpact1Source, carImpact2Source, carImpact3Source;
    float carImpact1Volume = 1.0f, carImpact2Volume = 1.0f, carImpact3Volume = 1.0f;
    Source trafficPass1Source, trafficPass2Source, trafficPass3Source;
    float trafficPass1Volume = 1.0f, trafficPass2Volume = 1.0f, trafficPass3Volume = 1.0f;
    Source carHorn1Source, carHorn2Source;
    float carHorn1Volume = 1.0f, carHorn2Volume = 1.0f;
    Source busHorn1Source, busHorn2Source;
    float busHorn1Volume = 1.0f, busHorn2Volume = 1.0f;
    Source truckHorn1Source, truckHorn2Source;
    float truckHorn1Volume = 1.0f, truckHorn2Volume = 1.0f;
    Source metalScrapeLoopSource;
    float metalScrapeLoopVolume = 0.4f;
    Source coinLoopSource;
    float coinLoopVolume = 1.0f;
    Source explosionSource;
    float explosionVolume = 1.0f;
    Source hitSource;
    float hitVolume = 1.0f;
    Source levelUpSource;
    float levelUpVolume = 1.0f;
    Source featureUnlockSource;
    float featureUnlockVolume = 1.0f;
    Source missionRewardSource;
    float missionRewardVolume = 1.0f;
    // One base volume for every entry of buySourceList.
    float buyVolume = 0.8f;
    Source motorHornSource;
    float motorHornVolume = 1.0f;
    Source buttonClickSource;
    float buttonClickVolume = 0.5f;
    Source wheelieEndSource;
    float wheelieEndVolume = 1.0f;
    Source rainSource;
    float rainVolume = 1.0f;
    Source thunder1Source, thunder2Source, thunder3Source;
    float thunder1Volume = 1.0f, thunder2Volume = 1.0f, thunder3Volume = 1.0f;
    Source upgradeSource;
    float upgradeVolume = 0.5f;
    Source coinAddSource;
    float coinAddVolume = 1.0f;
    Source coinSpawnSource;
    float coinSpawnVolume = 1.0f;
    Source applauseSource;
    float applauseVolume = 1.0f;
    Source readySetGoSource;
    float readySetGoVolume = 1.0f;
    Source cameraTransitionSound;
    float cameraTransitionVolume = 1.0f;

    // --- the music group's source ---
    Source menuMusicSource;
    float menuMusicVolume = 1.0f;

    // --- in neither group: only SetClockTickVolume sets its volume ---
    Source clockTickSource;
    float clockTickVolume = 1.0f;

    // --- group operations ---
    void SetEffectsVolume(float v);
    void SetMusicVolume(float v);
    void SetEffectsMuted(bool m);
    void SetMusicMuted(bool m);
    void StopAll(bool effects, bool music);
    // Each fade replaces a fade of the same group that is still running.
    void FadeOutAll();
    void FadeOutEffects();
    void FadeInAll();
    void FadeInEffects();

    // Adds a source of another object to a group; it takes the group's current mute flag and
    // level at once.
    void RegisterEffectSource(engine::AudioSource* source, float baseVolume);
    void RegisterMusicSource(engine::AudioSource* source, float baseVolume);

    // --- players ("play" restarts a source that is already playing) ---
    void PlayMenuMusic();
    void PlayCrashSound();
    void PlayImpactSound();
    void PlayTrafficPassSound();
    void PlayVehicleHorn(VehicleKind kind);
    void StartScrapeLoop();
    void StopScrapeLoop();
    void PlayCoinLoop();
    // Plays the clip once on the countdown source, over whatever it plays.
    void PlayCountdownClip(std::shared_ptr<engine::AudioClip> clip);
    void PlayCameraTransition();
    // The buy sounds take turns, so quick purchases do not cut each other off.
    void PlayBuySound();
    void PlayUpgrade();
    void PlayClockTick();
    void StopClockTick();
    void SetClockTickVolume(float factor);
    void PlayButtonClick();
    void PlayCoinAdd();
    void PlayCoinSpawn();
    void PlayBikeHorn();
    void StopBikeHorn();
    void PlayWheelieEnd();
    void PlayRain();
    void PlayThunder();
    void PlayApplause();

protected:
    void Awake() override;

private:
    struct Group {
        std::vector<SourceEntry>* sources;
        float* volume;
        bool* muted;
        float* fadeLevel;
        // True while the level last written to the group's sources came from a fade.
        bool* levelFromFade;
        engine::RoutineHandle* fade;
    };
    Group Effects();
    Group Music();

    void RegisterNamedSources();
    void Register(Group group, engine::AudioSource* source, float baseVolume);
    void SetGroupVolume(Group group, float v);
    void SetGroupMuted(Group group, bool m);
    void StartFade(Group group, float startLevel, engine::Routine routine);
    // The level the group's sources play at now.
    static float CurrentLevel(const Group& group);
    static void WriteLevel(Group group, float level);
    static void DropDeadSources(std::vector<SourceEntry>& sources);
    static int RandomIndex(int count);
    static void Play(const Source& source);
    // Plays one of the variants, picked at random.
    static void PlayOneOf(std::initializer_list<const Source*> variants);

    void FadeIn(Group group);
    void FadeOut(Group group);
    engine::Routine FadeInRoutine(Group group);
    engine::Routine FadeOutRoutine(Group group);

    bool effectsLevelFromFade_ = false;
    bool musicLevelFromFade_ = false;
    engine::RoutineHandle effectsFade_;
    engine::RoutineHandle musicFade_;
};

}  // namespace game
