/*
 * Checks how a camera maps world points to pixels and back, and which cameras are listed and
 * chosen as main. The first test fixes the screen at 800 by 400 so that expected pixels can be
 * worked out by hand. The second creates cameras out of depth order, then changes tags and active
 * states between lookups.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/render/ScreenDrawList.h"
#include "support/EngineFixture.h"

namespace {

using engine::Camera;
using engine::Object;
using engine::Vector3;

class CameraTest : public testsupport::EngineFixture {
protected:
    Camera* Make(const char* name, float depth, const Vector3& at) {
        Object* o = Object::Create(name);
        o->transform().SetPosition(at);
        auto* c = o->AddComponent<Camera>();
        c->depth = depth;
        return c;
    }
};

TEST_F(CameraTest, WorldPointsLandOnScreenPixelsAndRaysGoBackThroughThem) {
    engine::ScreenDrawList::screenWidth = 800;
    engine::ScreenDrawList::screenHeight = 400;
    Camera* cam = Make("Cam", 0, {0, 1, -10});
    cam->fieldOfView = 90.0f;  // at distance d the screen spans ±d vertically
    struct Case {
        Vector3 world;
        Vector3 screen;  // x, y pixels; z distance in front
    };
    // Half the height, 200 pixels, covers d units at distance d. The point at y 11 is 10 above the
    // camera and 10 away, so it lands at 200 + 200 = 400.
    const Case cases[] = {
        {{0, 1, 0}, {400, 200, 10}},   // straight ahead: the centre
        {{0, 11, 0}, {400, 400, 10}},  // top edge
        {{-20, 1, 0}, {0, 200, 10}},   // left edge (aspect 2)
        {{0, 1, -15}, {400, 200, -5}}, // behind the camera
    };
    for (const Case& c : cases) {
        const Vector3 s = cam->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-2f);
        EXPECT_NEAR(s.z, c.screen.z, 1e-3f);
    }
    const engine::Ray ray = cam->ScreenPointToRay({600, 300});
    // Solving origin.z + t * direction.z = 0 works wherever along its line the ray starts; here it
    // meets the plane near (10, 6, 0).
    const Vector3 hit = ray.GetPoint(-ray.origin.z / ray.direction.z);  // where it meets z = 0
    const Vector3 back = cam->WorldToScreenPoint(hit);
    EXPECT_NEAR(back.x, 600, 1e-2f);
    EXPECT_NEAR(back.y, 300, 1e-2f);

    // A matrix set by game code wins until it is reset.
    cam->SetWorldToCameraMatrix(engine::Matrix4x4::Scale({1, 1, -1}) * engine::Matrix4x4::Translate({0, -1, 20}));
    // The matrix shifts z from 0 to 20, then flips it to -20; view space looks along -z, so the
    // depth is 20.
    EXPECT_NEAR(cam->WorldToScreenPoint({0, 1, 0}).z, 20.0f, 1e-3f);  // seen from z = -20
    EXPECT_NEAR(cam->ViewPosition().z, -20.0f, 1e-4f);
    cam->ResetWorldToCameraMatrix();
    EXPECT_NEAR(cam->WorldToScreenPoint({0, 1, 0}).z, 10.0f, 1e-3f);
}

TEST_F(CameraTest, CamerasDrawByDepthAndTheMainOneIsFoundByTag) {
    Camera* main = Make("Main", 0, {});
    Camera* sky = Make("Sky", -1, {});
    Camera* overlay = Make("Overlay", 5, {});
    EXPECT_EQ(Camera::main(), nullptr);
    main->gameObject()->SetTag(Camera::kMainCameraTag);
    EXPECT_EQ(Camera::main(), main);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{sky, main, overlay}));
    overlay->SetEnabled(false);
    // A disabled component and an inactive object must both drop out of the lookups, even though
    // the tag stays set.
    main->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{sky}));
}

}  // namespace
