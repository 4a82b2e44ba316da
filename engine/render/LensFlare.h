#pragma once
// A glow sprite over a light: head lamps, street lamps, the sun. It is drawn on top of the
// scene at its object's position as seen by the main camera, as large as its brightness, and
// fades in and out at `fadeSpeed` (visibility per second) as it comes into view or is hidden
// behind something drawn (or leaves the screen).
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/Bounds.h"
#include "engine/render/Texture.h"

namespace engine {

class Camera;
class MeshRenderer;

class LensFlare : public Component {
public:
    float brightness = 1.0f;
    float fadeSpeed = 3.0f;
    Color color = Color::White();
    std::shared_ptr<const Texture> texture;  // null: a soft round glow

    // 0 hidden .. 1 fully shown.
    float visibility() const { return visibility_; }
    // Size on screen in pixels for a screen this many pixels high.
    float PixelSize(int screenHeight) const;

    // Whether the flare would be seen by the camera now: in front of it, on screen, and with no
    // drawn mesh (other than its own object's and its children's) in between.
    bool InSight(const Camera& camera) const;
    // Something drawn that can hide a flare: its world bounds, taken once per frame.
    struct Occluder {
        const MeshRenderer* renderer;
        Bounds bounds;
    };
    // The drawn meshes the camera sees, with their world bounds.
    static std::vector<Occluder> Occluders(const Camera& camera);
    // Fades every flare towards its sight of the main camera by dt seconds (the render module
    // calls this each frame).
    static void UpdateAll(float dt);

private:
    bool InSight(const Camera& camera, const std::vector<Occluder>& occluders) const;
    float visibility_ = 0.0f;
};

}  // namespace engine
