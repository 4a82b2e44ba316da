/*
 * Fills the two start-up scenes with objects made in code. The first scene gets the start-up
 * object, the sound controller with its sources, the bike catalogue, the services and the debug
 * console, and last the screen that shows progress. The loading scene holds a screen of the same
 * build, run by another component. In both, the screen builder returns its canvas, bar and
 * percentage text, and the component that drives them is added to that canvas and given the other
 * two.
 */
#include "game/scenes/StartupScenes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/startup/Init.h"
#include "game/menus/startup/LoadScene.h"
#include "game/state/BikeCatalogue.h"
#include "game/resources/LoadingTexts.h"
#include "game/resources/SoundClips.h"
#include "game/resources/StartupTexts.h"
#include "game/scenes/DebugConsoleBuilder.h"
#include "game/scenes/LoadingScreenBuilder.h"
#include "game/scenes/ServicesBuilder.h"
#include "game/state/BikeManager.h"
#include "game/state/DontDestroyOnLoad.h"
#include "game/state/SoundController.h"
#include "game/state/StartManager.h"

namespace game {

namespace {

// Ties a field of SoundController to the clip its source plays. The field is a pointer to member,
// so one loop can fill differently named fields.
struct NamedSource {
    SoundController::Source SoundController::*field;
    SoundClips::Clip clip;
};

using SC = SoundController;
// A source field that has no row here is not filled by BuildSoundController. The buy sources are
// left out because they go into a list, not into a field of their own.
const NamedSource kNamedSources[] = {
    {&SC::carCrash1Source, SoundClips::kCarCrash1},
    {&SC::carCrash2Source, SoundClips::kCarCrash2},
    {&SC::carCrash3Source, SoundClips::kCarCrash3},
    {&SC::carCrash4Source, SoundClips::kCarCrash4},
    {&SC::carImpact1Source, SoundClips::kCarImpact1},
    {&SC::carImpact2Source, SoundClips::kCarImpact2},
    {&SC::carImpact3Source, SoundClips::kCarImpact3},
    {&SC::trafficPass1Source, SoundClips::kTrafficPass1},
    {&SC::trafficPass2Source, SoundClips::kTrafficPass2},
    {&SC::trafficPass3Source, SoundClips::kTrafficPass3},
    {&SC::carHorn1Source, SoundClips::kCarHorn1},
    {&SC::carHorn2Source, SoundClips::kCarHorn2},
    {&SC::busHorn1Source, SoundClips::kBusHorn1},
    {&SC::busHorn2Source, SoundClips::kBusHorn2},
    {&SC::truckHorn1Source, SoundClips::kTruckHorn1},
    {&SC::truckHorn2Source, SoundClips::kTruckHorn2},
    {&SC::metalScrapeLoopSource, SoundClips::kMetalScrapeLoop},
    {&SC::coinLoopSource, SoundClips::kCoinLoop},
    {&SC::explosionSource, SoundClips::kExplosion},
    {&SC::hitSource, SoundClips::kHit},
    {&SC::levelUpSource, SoundClips::kLevelUp},
    {&SC::featureUnlockSource, SoundClips::kFeatureUnlock},
    {&SC::missionRewardSource, SoundClips::kMissionReward},
    {&SC::motorHornSource, SoundClips::kMotorHorn},
    {&SC::buttonClickSource, SoundClips::kButtonClick},
    {&SC::wheelieEndSource, SoundClips::kWheelieEnd},
    {&SC::rainSource, SoundClips::kRain},
    {&SC::thunder1Source, SoundClips::kThunder1},
    {&SC::thunder2Source, SoundClips::kThunder2},
    {&SC::thunder3Source, SoundClips::kThunder3},
    {&SC::upgradeSource, SoundClips::kUpgrade},
    {&SC::coinAddSource, SoundClips::kCoinAdd},
    {&SC::coinSpawnSource, SoundClips::kCoinSpawn},
    {&SC::applauseSource, SoundClips::kApplause},
    {&SC::readySetGoSource, SoundClips::kReadySetGo},
    {&SC::cameraTransitionSound, SoundClips::kCameraTransition},
    {&SC::menuMusicSource, SoundClips::kMenuMusic},
    {&SC::clockTickSource, SoundClips::kClockTick},
};

// Makes a child object named after the clip and puts the source on it, so a sound can be found in
// the object tree by its clip's name.
engine::AudioSource* AddSource(engine::Object* parent, const SoundClips::Clip& clip) {
    engine::Object* child = engine::Object::Create(clip.name);
    child->transform().SetParent(&parent->transform());
    auto* source = child->AddComponent<engine::AudioSource>();
    source->clip = engine::AudioClip::Make(clip.name, clip.seconds);
    source->loop = clip.loop;
    return source;
}

void BuildSoundController() {
    engine::Object* object = engine::Object::Create(StartupTexts::kSoundControllerObject);
    object->AddComponent<DontDestroyOnLoad>();
    auto* sound = object->AddComponent<SoundController>();
    // The fields are filled only after AddComponent has returned, so code that runs while the
    // controller is being added can't count on them yet.
    for (const NamedSource& named : kNamedSources) sound->*named.field = AddSource(object, named.clip);
    // These are separate sources with the same clip, and their objects share one name, so only the
    // place in the list tells them apart. A count of zero leaves the list empty.
    for (int i = 0; i < SoundClips::kBuySourceCount; ++i) {
        sound->buySourceList.emplace_back(AddSource(object, SoundClips::kBuy));
    }
}

}  // namespace

// The scene argument is not used: objects are made through Object::Create, which takes no scene,
// so this has to be called while the first scene is the one being built.
void BuildFirstScene(engine::Scene&) {
    // The start-up object's loaders reach the sound controller and the catalogue, so both are
    // in this scene (created bare they would have no sources and no bikes).
    engine::Object* start = engine::Object::Create(StartupTexts::kStartManagerObject);
    // Added before the sound controller and the bikes exist, so whatever StartManager does while
    // it is being added can't find them; its loaders have to run later.
    start->AddComponent<StartManager>();

    BuildSoundController();

    engine::Object* bikes = engine::Object::Create(StartupTexts::kBikeManagerObject);
    bikes->AddComponent<DontDestroyOnLoad>();
    auto* manager = bikes->AddComponent<BikeManager>();
    // The catalogue needs both the object and the manager, so the manager component is added
    // first.
    BikeCatalogue::AddBikes(*bikes, *manager);

    // The online services' objects, and the template of their wait overlay.
    ServicesBuilder::Build();
    // Kept across scene changes; gone at once outside debug builds.
    DebugConsoleBuilder::Build();

    // On the screen's canvas, so that the screen goes as a whole with it.
    const LoadingScreenBuilder::Parts screen =
        LoadingScreenBuilder::Build(LoadingTexts::kFirstScreenObject, LoadingTexts::kFirstScreenCaption);
    // Init gets its bar and text after it has been added, so it can't use them while being added.
    auto* init = screen.canvas->AddComponent<Init>();
    init->loadingBar = screen.fill;
    init->loadPercentage = screen.percent;
}

void BuildLoadingScene(engine::Scene&) {
    const LoadingScreenBuilder::Parts screen =
        LoadingScreenBuilder::Build(LoadingTexts::kLoadingScreenObject, LoadingTexts::kLoadingCaption);
    auto* loading = screen.canvas->AddComponent<LoadScene>();
    // The same two parts as on the first screen, but LoadScene names its fields differently from
    // Init.
    loading->fillImage = screen.fill;
    loading->progressText = screen.percent;
}

}  // namespace game


