/*
 * Fades each flare's visibility towards 1 or 0 by testing its line of sight from one camera.
 * UpdateAll picks the camera, gathers the occluders' world bounds once and passes that list to the
 * private InSight for the enabled flares. The public InSight gathers its own list, so calling it
 * for many flares repeats the scene search.
 */
#include "engine/render/LensFlare.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenDrawList.h"

namespace engine {

float LensFlare::PixelSize(int screenHeight) const {
    // Negative brightness gives size 0; brightness 1 on a screen 1000 pixels high gives 180.
    return std::max(0.0f, brightness) * 0.18f * static_cast<float>(screenHeight);
}

std::vector<LensFlare::Occluder> LensFlare::Occluders(const Camera& camera) {
    std::vector<Occluder> out;
    for (MeshRenderer* r : Object::FindObjectsOfType<MeshRenderer>()) {
        if (!r->enabled() || !r->visible || !r->mesh) continue;
        if (!camera.DrawsLayer(r->gameObject()->layer())) continue;
        out.push_back({r, r->worldBounds()});
    }
    return out;
}

bool LensFlare::InSight(const Camera& camera) const { return InSight(camera, Occluders(camera)); }

bool LensFlare::InSight(const Camera& camera, const std::vector<Occluder>& occluders) const {
    const Vector3 target = transform().position();
    const Vector3 screen = camera.WorldToScreenPoint(target);
    // Depth goes first, because a point behind the camera can still project to x and y inside the
    // screen.
    if (screen.z < camera.nearClipPlane || screen.z > camera.farClipPlane) return false;
    if (screen.x < 0 || screen.y < 0 || screen.x > static_cast<float>(ScreenDrawList::screenWidth) ||
        screen.y > static_cast<float>(ScreenDrawList::screenHeight))
        return false;
    const Vector3 eye = camera.ViewPosition();
    const Vector3 toTarget = target - eye;
    const float distance = toTarget.Magnitude();
    // At the eye there is no direction to normalise, so the flare counts as seen.
    if (distance < 1e-4f) return true;
    const Vector3 dir = toTarget / distance;
    const Transform& own = transform();
    for (const Occluder& o : occluders) {
        // A small margin, so the lamp's own housing just behind the glow does not hide it.
        const float hit = o.bounds.IntersectRay(eye, dir);
        // A negative hit is a miss. At distance 20 a box hides the flare only when hit before
        // 19.85.
        if (hit < 0.0f || hit >= distance * 0.995f - 0.05f) continue;
        const Transform& t = o.renderer->transform();
        if (&t == &own || t.IsChildOf(&own)) continue;
        return false;
    }
    return true;
}

void LensFlare::UpdateAll(float dt) {
    const Camera* camera = Camera::main();
    if (camera == nullptr) {
        // Without a main camera the last listed one serves; with none at all, every flare fades
        // out.
        const auto all = Camera::allCameras();
        if (!all.empty()) camera = all.back();
    }
    const auto flares = Object::FindObjectsOfType<LensFlare>();
    if (flares.empty()) return;
    // The occluders once a frame, not once a flare.
    const std::vector<Occluder> occluders = camera != nullptr ? Occluders(*camera) : std::vector<Occluder>{};
    for (LensFlare* f : flares) {
        const bool seen = f->enabled() && camera != nullptr && f->InSight(*camera, occluders);
        // With fadeSpeed 3 and dt 0.1 the step is 0.3. A negative fadeSpeed freezes the value, and
        // a disabled flare fades out gradually.
        f->visibility_ = Mathf::MoveTowards(f->visibility_, seen ? 1.0f : 0.0f, std::max(0.0f, f->fadeSpeed) * dt);
    }
}

}  // namespace engine
