#pragma once
// A camera: what part of the world is drawn, and how. Cameras draw in order of `depth`, lowest
// first (the sky camera before the main one); each draws the layers in its culling mask.
//
// View space looks down -z, as OpenGL's does: the world-to-camera matrix is
// Scale(1, 1, -1) × the camera transform's world-to-local matrix, unless game code sets its own
// (then it stays until ResetWorldToCameraMatrix).
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class CameraClearFlags {
    Skybox,      // RenderSettings::skybox, or the background colour when there is none
    SolidColor,  // the background colour
    Depth,       // keep the colour of cameras drawn before, clear depth only
    Nothing
};

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
public:
    // The tag that marks the main camera.
    static constexpr const char* kMainCameraTag = "MainCamera";
    // Every layer.
    static constexpr int kEverything = -1;

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor = Color::Hex(0x314D79);
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    int cullingMask = kEverything;  // bit n draws layer n
    float depth = 0.0f;

    // Width over height of what the camera draws into (the screen).
    float aspect() const;
    Matrix4x4 projectionMatrix() const;
    Matrix4x4 worldToCameraMatrix() const;
    void SetWorldToCameraMatrix(const Matrix4x4& m) { customWorldToCamera_ = m; }
    void ResetWorldToCameraMatrix() { customWorldToCamera_.reset(); }
    // Where the camera is in the world (from the world-to-camera matrix, so a set matrix counts).
    Vector3 ViewPosition() const;

    bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask & (1 << layer)) != 0; }

    // Screen pixels (origin bottom-left) and, in z, the distance in front of the camera in world
    // units (negative behind it).
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // The ray from the camera through a screen pixel.
    Ray ScreenPointToRay(const Vector2& screen) const;

    // The first enabled camera tagged as the main camera on an active object, or null.
    static Camera* main();
    // Enabled cameras of active objects, by depth (then creation order).
    static std::vector<Camera*> allCameras();

private:
    std::optional<Matrix4x4> customWorldToCamera_;
};

}  // namespace engine
