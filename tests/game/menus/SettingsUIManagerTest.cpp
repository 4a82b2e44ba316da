// The ride's control layouts chosen by the control option, the throttle mode and the steering
// inversion, and the manual gear button.
#include "game/menus/SettingsUIManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/state/ControlSettings.h"
#include "support/GameFixture.h"

namespace {

using game::ControlSettings;
using game::SteeringInversion;
using game::ThrottleMode;

// Gives a real manager layouts made of empty objects: a container for each, with its four variants
// as children. The active flags of these parts are what the tests read.
class SettingsUIManagerTest : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::Object* object = engine::Object::Create("Settings");
        settings = object->AddComponent<game::SettingsUIManager>();
        for (game::ControllersObjs& layout : settings->controllersNew) {
            layout.parentObj = Make(object, true);
            // Every variant starts shown, so the first row of the table passes only if the manager
            // hides those that do not belong.
            layout.normal = Make(layout.parentObj.Get(), true);
            layout.autoThrottle = Make(layout.parentObj.Get(), true);
            layout.invert_Normal = Make(layout.parentObj.Get(), true);
            layout.invert_AutoThrottle = Make(layout.parentObj.Get(), true);
        }
        // Starts hidden, so that the check with manual gears sees the manager turn it on.
        settings->manualGearButton = Make(object, false);
    }
    static engine::Object* Make(engine::Object* parent, bool active) {
        engine::Object* child = engine::Object::Create("Part");
        child->transform().SetParent(&parent->transform());
        child->SetActive(active);
        return child;
    }
    // "layout.variant" of every variant shown, e.g. "1.invert_Normal".
    std::vector<std::string> ShownVariants() const {
        std::vector<std::string> shown;
        for (int i = 0; i < 3; ++i) {
            const game::ControllersObjs& l = settings->controllersNew[static_cast<std::size_t>(i)];
            const std::string prefix = std::to_string(i) + ".";
            // Reads the variant's own flag, whatever its container's state. The four are listed in
            // a fixed order, as the rows compare whole vectors.
            if (l.normal->activeSelf()) shown.push_back(prefix + "normal");
            if (l.autoThrottle->activeSelf()) shown.push_back(prefix + "autoThrottle");
            if (l.invert_Normal->activeSelf()) shown.push_back(prefix + "invert_Normal");
            if (l.invert_AutoThrottle->activeSelf()) shown.push_back(prefix + "invert_AutoThrottle");
        }
        return shown;
    }
    game::SettingsUIManager* settings = nullptr;
};

// AddComponent in SetUp is enough for Instance to be set; this test runs no frame.
TEST_F(SettingsUIManagerTest, TheCreatedManagerIsTheScenesInstance) {
    EXPECT_EQ(game::SettingsUIManager::Instance.Get(), settings);
}

// Options 0 and 1 pick layouts 0 and 1, options 2 to 4 pick layouts 0 to 2, and the two values
// outside that range, 5 and -1, show nothing. Within the layout, inversion and throttle choose the
// variant: option 4 inverted with auto throttle gives 2.invert_AutoThrottle.
TEST_F(SettingsUIManagerTest, OneVariantOfTheOptionsLayoutShows) {
    struct Row {
        int option;
        SteeringInversion inversion;
        ThrottleMode throttle;
        std::vector<std::string> shown;
    };
    using SI = SteeringInversion;
    using TM = ThrottleMode;
    const std::vector<Row> rows = {
        {0, SI::Normal, TM::Manual, {"0.normal"}},
        {0, SI::Normal, TM::Auto, {"0.autoThrottle"}},
        {1, SI::Invert, TM::Manual, {"1.invert_Normal"}},
        {1, SI::Invert, TM::Auto, {"1.invert_AutoThrottle"}},
        {2, SI::Normal, TM::Auto, {"0.autoThrottle"}},
        {3, SI::Normal, TM::Manual, {"1.normal"}},
        {4, SI::Invert, TM::Auto, {"2.invert_AutoThrottle"}},
        {5, SI::Normal, TM::Manual, {}},
        {-1, SI::Normal, TM::Manual, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.option);
        // Both settings are static and must be in place before the call below. The rows share one
        // manager, so each also has to clear what the row before left shown: option 5 would
        // otherwise still show the variant of option 4.
        ControlSettings::steeringInversion = row.inversion;
        ControlSettings::throttleMode = row.throttle;
        settings->ShowRideControls(row.option);
        EXPECT_EQ(ShownVariants(), row.shown);
        // The containers are left as they are.
        for (const game::ControllersObjs& layout : settings->controllersNew) EXPECT_TRUE(layout.parentObj->activeSelf());
    }
}

TEST_F(SettingsUIManagerTest, TheManualGearButtonShowsWithManualGears) {
    ControlSettings::gearMode = game::GearMode::Manual;
    settings->UpdateManualGearButton();
    EXPECT_TRUE(settings->manualGearButton->activeSelf());
    ControlSettings::gearMode = game::GearMode::Auto;
    settings->UpdateManualGearButton();
    EXPECT_FALSE(settings->manualGearButton->activeSelf());
    // Without the button there is nothing to do.
    settings->manualGearButton = nullptr;
    // Nothing is checked after this call: the test passes if it returns with the button field
    // null.
    settings->UpdateManualGearButton();
}

}  // namespace
