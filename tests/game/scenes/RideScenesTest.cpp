// The ride scenes: eight of them, found by the names the ride selection builds, each holding the
// objects its parts place; and the loading scene that every way into and out of a ride goes
// through.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/resources/LoadingTexts.h"
#include "game/resources/RideSceneTexts.h"
#include "game/resources/RideTexts.h"
#include "game/resources/RideTypes.h"
#include "game/resources/SceneNames.h"
#include "game/resources/SceneTable.h"
#include "game/ride/bike/BikeController.h"
#include "game/ride/cameras/FollowCamera.h"
#include "game/ride/flow/RideOutcome.h"
#include "game/ride/hud/InGameUIManager.h"
#include "game/ride/results/GameOverManager.h"
#include "game/scenes/RideSceneBuilder.h"
#include "game/state/BikeManager.h"
#include "game/state/GameSettings.h"
#include "game/state/RideSettings.h"
#include "game/state/Utility.h"
#include "tests/support/ErrorLog.h"
#include "tests/support/GameFixture.h"

namespace game {
namespace {

using engine::Object;
using engine::SceneManager;

// Takes each test through the same path as the game: a scene is asked for, the loading scene
// becomes active, and frames run until another scene has replaced it. StartRide does all of this
// for a ride, while ReachNextScene does only the waiting, for tests that make the request
// themselves. Tests that loop over several rides call Quit after each one, because StartRide
// launches the game anew.
class RideScenesTest : public testsupport::GameFixture {
protected:
    // Start-up, then the ride of this location and time of day as the menu starts it.
    void StartRide(Location location, TimeOfDay time) {
        Launch();
        // The choice is written after Launch, so nothing start-up puts into the settings can
        // replace it, and before ReloadRideScene, which has to find it there.
        RideSettings::location = location;
        RideSettings::timeOfDay = time;
        Utility::ReloadRideScene();
        ReachNextScene();
    }
    static const engine::Scene& Active() { return SceneManager::GetActiveScene(); }
    // Frames until the loading screen has brought its scene in.
    static void ReachNextScene() {
        // The wait below ends as soon as the active scene is not the loading scene. Without this
        // check, a request that never left the old scene would count as an arrival at once.
        EXPECT_EQ(Active().buildIndex(), SceneTable::kLoadingSceneIndex);
        // The wait is limited to 30 frames of 1/60 s, half a second of game time. Whether the
        // right scene came is left to the caller's own check of the active scene.
        engine::HeadlessDriver::RunUntil([] { return Active().buildIndex() != SceneTable::kLoadingSceneIndex; },
                                         kLoadingFrames, 1.0f / 60.0f);
    }
    static constexpr int kLoadingFrames = 30;
};

TEST_F(RideScenesTest, EveryLocationAndTimeOfDayStartsItsOwnRideSceneThroughTheLoadingScene) {
    // Twelve rides are started, four locations at three times of day, but the set keeps only
    // distinct build indices, so 4 x 2 = 8 remain when noon and evening lead to the same scene.
    std::set<int> indices;
    for (const Location location : {Location::Highway, Location::Desert, Location::City, Location::Snow}) {
        for (const TimeOfDay time : {TimeOfDay::Noon, TimeOfDay::Evening, TimeOfDay::Night}) {
            SCOPED_TRACE(Utility::RideSceneName(location, time));
            StartRide(location, time);
            EXPECT_EQ(Active().name(), Utility::RideSceneName(location, time));
            EXPECT_TRUE(RideSceneBuilder::IsRideScene(Active().buildIndex()));
            indices.insert(Active().buildIndex());
            Quit();
        }
    }
    // Noon and evening share the day scene; the menu keeps build index 3 and the first scene 0.
    EXPECT_EQ(indices.size(), 8u);
    // Eight distinct indices could still include one that belongs to the menu or the first scene,
    // so both are ruled out by number as well.
    EXPECT_EQ(indices.count(SceneTable::kMenuSceneIndex), 0u);
    EXPECT_EQ(indices.count(SceneTable::kFirstSceneIndex), 0u);
    EXPECT_FALSE(RideSceneBuilder::IsRideScene(SceneTable::kMenuSceneIndex));
    EXPECT_FALSE(RideSceneBuilder::IsRideScene(SceneTable::kLoadingSceneIndex));
}

TEST_F(RideScenesTest, TheMenuIsTheSceneAtBuildIndexThree) {
    Launch();
    // Loading by index and then comparing the name ties the constant to the scene it stands for.
    // The assertion stops the test here on a failed load, before the name of some other scene is
    // compared.
    ASSERT_TRUE(SceneManager::LoadScene(SceneTable::kMenuSceneIndex));
    EXPECT_EQ(Active().name(), SceneNames::kMenuScene);
}

TEST_F(RideScenesTest, ARideSceneHoldsItsCamerasLightsDisplayAndResultsAndTheCityItsStreetLights) {
    struct Row {
        Location location;
        TimeOfDay time;
        bool streetLights;
    };
    // The snow night row shows that the lights belong to the city and not to darkness, and the
    // city evening row that they do not wait for the night scene.
    const Row rows[] = {
        {Location::Highway, TimeOfDay::Noon, false},
        {Location::City, TimeOfDay::Evening, true},
        {Location::City, TimeOfDay::Night, true},
        {Location::Snow, TimeOfDay::Night, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Utility::RideSceneName(row.location, row.time));
        StartRide(row.location, row.time);
        // One more frame after the arrival gives the new scene's components a turn before they are
        // looked up.
        engine::HeadlessDriver::Step(1.0f / 60.0f);
        const engine::Camera* main = engine::Camera::main();
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(main->gameObject()->name(), RideSceneTexts::kMainCameraObject);
        const Object* sky = Object::Find(RideSceneTexts::kSkyCameraObject);
        ASSERT_NE(sky, nullptr);
        ASSERT_NE(sky->GetComponent<engine::Camera>(), nullptr);
        // The sky is drawn first, the world over it.
        EXPECT_LT(sky->GetComponent<engine::Camera>()->depth, main->depth);
        const Object* sun = Object::Find(RideTexts::kMainLightName);
        ASSERT_NE(sun, nullptr);
        EXPECT_NE(sun->GetComponent<engine::Light>(), nullptr);
        // The display and the results, each with its manager.
        EXPECT_NE(InGameUIManager::Instance.Get(), nullptr);
        EXPECT_NE(GameOverManager::Instance.Get(), nullptr);
        const bool hasStreetLights = Object::Find(RideSceneTexts::kStreetLightObject) != nullptr;
        // Comparing the two flags checks both directions: a missing street light fails in the
        // city, and a stray one fails elsewhere.
        EXPECT_EQ(hasStreetLights, row.streetLights);
        Quit();
    }
}

TEST_F(RideScenesTest, EveryCatalogueBikeHasATemplateAtThePathTheRulesSpawnItFrom) {
    StartRide(Location::Desert, TimeOfDay::Noon);
    const BikeManager* bikes = BikeManager::GetInstance();
    // With an empty catalogue the loop would check nothing and the test would still pass.
    ASSERT_GT(bikes->GetBikeCount(), 0);
    for (int i = 0; i < bikes->GetBikeCount(); ++i) {
        const std::string path = std::string(RideTexts::kBikeTemplateFolder) + bikes->GetBikeAt(i)->templateName;
        SCOPED_TRACE(path);
        ASSERT_TRUE(engine::Templates::IsRegistered(path));
        const Object* bike = Object::Instantiate(path);
        ASSERT_NE(bike, nullptr);
        // The ride finds its bike by the player tag; the checkpoints react to its trigger volume's
        // layer; the rider and the cameras ride on it.
        EXPECT_TRUE(bike->CompareTag(RideTexts::kPlayerTag));
        const auto* controller = bike->GetComponent<BikeController>();
        ASSERT_NE(controller, nullptr);
        EXPECT_NE(bike->GetComponent<FollowCamera>(), nullptr);
        EXPECT_TRUE(controller->leftHandAnimator && controller->rightHandAnimator);
        EXPECT_TRUE(controller->engineSoundComponent && controller->lights.spotLight && controller->lights.tailLight);
        // Only direct children of the bike are searched, and colliders that are not triggers are
        // passed over. If several children have triggers, the last one is the one checked.
        const engine::Collider* volume = nullptr;
        for (const engine::Transform* child : bike->transform().children()) {
            const auto* collider = child->gameObject()->GetComponent<engine::Collider>();
            if (collider && collider->isTrigger()) volume = collider;
        }
        ASSERT_NE(volume, nullptr);
        EXPECT_EQ(volume->gameObject()->layer(), kBikeTriggerLayer);
        EXPECT_TRUE(volume->gameObject()->CompareTag(RideTexts::kPlayerTag));
    }
}

TEST_F(RideScenesTest, EachRideSceneStartsWithoutResultsSoARestartReachesItsOwn) {
    StartRide(Location::Highway, TimeOfDay::Noon);
    // The flag is raised during the first ride, so finding it lowered at the end shows that the
    // way into the second ride cleared it.
    RideOutcome::MarkResultsShown();
    Utility::ReloadRideScene();
    ReachNextScene();
    EXPECT_TRUE(RideSceneBuilder::IsRideScene(Active().buildIndex()));
    EXPECT_FALSE(RideOutcome::resultsShown);
}

TEST_F(RideScenesTest, TheLoadingSceneGoesOnToTheSceneAskedForAndToTheMenuWhenThatIsNoScene) {
    Launch();
    Utility::LoadSceneViaLoadingScreen(Utility::RideSceneName(Location::Snow, TimeOfDay::Night));
    ReachNextScene();
    EXPECT_EQ(Active().name(), Utility::RideSceneName(Location::Snow, TimeOfDay::Night));

    // The passes follow one another without a new launch: the first leaves from the snow ride, the
    // second from the menu the first one reached. The check at the start of ReachNextScene shows
    // that the second pass really entered the loading scene and did not just stay in the menu.
    for (const char* target : {"", "NoSuchScene"}) {
        SCOPED_TRACE(target);
        // A new log for each pass, created before the request, so texts()[0] is the first error of
        // this pass and not one left from the pass before.
        testsupport::ErrorLog errors;
        Utility::LoadSceneViaLoadingScreen(target);
        ReachNextScene();
        EXPECT_EQ(Active().name(), SceneNames::kMenuScene);
        ASSERT_FALSE(errors.texts().empty());
        // rfind with position 0 can match only at the start of the text, so this is a prefix test
        // and the message may go on after the known words.
        EXPECT_EQ(errors.texts()[0].rfind(LoadingTexts::kUnknownScene, 0), 0u) << errors.texts()[0];
    }
}

}  // namespace
}  // namespace game
