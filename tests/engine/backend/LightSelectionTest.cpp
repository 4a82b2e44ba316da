/*
 * Builds lights in a fresh scene and checks which ones LightSelection::Choose keeps for a camera
 * at the origin, and which bits MaskForLayer gives a layer. Make does the setup, and Choose reads
 * the active lights directly, so no frame has to run.
 */
#include "engine/backend/LightSelection.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "support/EngineFixture.h"

namespace {

using engine::Light;
using engine::LightSelection;
using engine::LightType;
using engine::Object;

class LightSelectionTest : public testsupport::EngineFixture {
protected:
    // The default mask of -1 has all bits set, so such a light reaches every layer.
    Light* Make(LightType type, float z, float range = 5.0f, int mask = -1) {
        Object* o = Object::Create("Light");
        o->transform().SetPosition({0, 0, z});
        auto* l = o->AddComponent<Light>();
        l->type = type;
        l->range = range;
        l->cullingMask = mask;
        return l;
    }
};

TEST_F(LightSelectionTest, TheEightLocalLightsNearestTheCameraAreChosen) {
    std::vector<Light*> far, near;
    for (int i = 0; i < 6; ++i) far.push_back(Make(LightType::Point, 100.0f + static_cast<float>(i)));
    for (int i = 0; i < 8; ++i) near.push_back(Make(i % 2 ? LightType::Spot : LightType::Point, 10.0f + static_cast<float>(i)));
    // A far light whose reach comes close counts as near.
    Light* wide = Make(LightType::Spot, 60.0f, 58.0f);
    Light* dark = Make(LightType::Point, 1.0f);
    dark->intensity = 0.0f;
    Light* sun = Make(LightType::Directional, 500.0f);
    const auto s = LightSelection::Choose(Light::ActiveLights(), {0, 0, 0});
    ASSERT_EQ(s.local.size(), 8u);
    // Measured as distance less range, the wide light is at 60 - 58 = 2 and the nearest of the
    // others at 10 - 5 = 5. It takes the first place and pushes out near[7].
    EXPECT_EQ(s.local[0], wide);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(s.local[static_cast<std::size_t>(i) + 1], near[static_cast<std::size_t>(i)]);
    ASSERT_EQ(s.directional.size(), 1u);
    EXPECT_EQ(s.directional[0], sun);
}

TEST_F(LightSelectionTest, EachLightOnlyLightsTheLayersOfItsMask) {
    Make(LightType::Directional, 0, 0, 1 << 0);        // the sun: default layer
    Make(LightType::Directional, 0, 0, 1 << 8);        // the sky light: sky layer only
    Make(LightType::Spot, 3, 5, (1 << 0) | (1 << 8));  // both
    const auto s = LightSelection::Choose(Light::ActiveLights(), {0, 0, 0});
    // Directional lights take the bits from 0 and local ones from 4, so layer 0 gets sun and spot:
    // 1 + 16 = 17.
    EXPECT_EQ(s.MaskForLayer(0), 0b1 | (1 << 4));
    EXPECT_EQ(s.MaskForLayer(8), 0b10 | (1 << 4));
    EXPECT_EQ(s.MaskForLayer(3), 0);
}

}  // namespace
