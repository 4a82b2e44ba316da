/*
 * Runs whole engine frames and follows one flare's visibility as its line of sight to the main
 * camera opens and closes. Each step starts from the visibility the previous one left, so the
 * order and the frame counts matter. The camera stays at the origin while the lamp, a truck and
 * the truck's visible flag change around it.
 */
#include "engine/render/LensFlare.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineFixture.h"

namespace {

using engine::Object;

class LensFlareTest : public testsupport::EngineFixture {};

TEST_F(LensFlareTest, AFlareFadesInWhenSeenAndOutWhenSomethingHidesIt) {
    Object* cam = Object::Create("Cam");
    cam->SetTag(engine::Camera::kMainCameraTag);
    cam->AddComponent<engine::Camera>();
    Object* lamp = Object::Create("Lamp");
    lamp->transform().SetPosition({0, 0, 30});
    auto* flare = lamp->AddComponent<engine::LensFlare>();
    flare->fadeSpeed = 2.0f;  // a full fade takes half a second
    // The lamp's own housing, right behind the glow, does not hide it.
    Object* housing = Object::Create("Housing");
    housing->transform().SetParent(&lamp->transform(), false);
    // The box is centred on the lamp, so its near face at z = 29.5 lies between camera and flare,
    // yet must not count as cover.
    housing->AddComponent<engine::MeshRenderer>()->mesh = engine::MeshFactory::Box({1, 1, 1});

    struct Step {
        const char* what;
        int frames;
        float visibility;
    };
    auto run = [](int frames) {
        // Each frame changes visibility by 2.0 * 0.05 = 0.1, so five frames give 0.5 and ten more
        // stop at exactly 1.
        for (int i = 0; i < frames; ++i) engine::Engine::Frame(0.05f);
    };
    run(5);
    EXPECT_NEAR(flare->visibility(), 0.5f, 1e-4f);
    run(10);
    EXPECT_EQ(flare->visibility(), 1.0f);

    Object* truck = Object::Create("Truck");
    truck->transform().SetPosition({0, 0, 15});
    auto* body = truck->AddComponent<engine::MeshRenderer>();
    // Six units deep around z = 15, the body spans z 12 to 18 and crosses the line to the lamp.
    body->mesh = engine::MeshFactory::Box({3, 3, 6});
    run(2);
    EXPECT_NEAR(flare->visibility(), 0.8f, 1e-4f);
    run(10);
    EXPECT_EQ(flare->visibility(), 0.0f);

    body->visible = false;  // what is not drawn hides nothing
    run(1);
    EXPECT_NEAR(flare->visibility(), 0.1f, 1e-4f);
    lamp->transform().SetPosition({0, 0, -30});  // behind the camera
    run(1);
    EXPECT_NEAR(flare->visibility(), 0.0f, 1e-4f);
}

}  // namespace
