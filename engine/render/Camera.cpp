/*
 * Builds the camera's view and projection matrices and uses them to convert between world points
 * and screen pixels. Both matrices are computed afresh on each call, so changes to the fields,
 * transform or screen size count at once. WorldToScreenPoint and ScreenPointToRay share the same
 * matrices and pixel mapping, so a change to one needs its mirror in the other.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/render/ScreenDrawList.h"

namespace engine {

float Camera::aspect() const {
    const int h = std::max(1, ScreenDrawList::screenHeight);
    return static_cast<float>(std::max(1, ScreenDrawList::screenWidth)) / static_cast<float>(h);
}

Matrix4x4 Camera::projectionMatrix() const {
    const float nearPlane = std::max(nearClipPlane, 1e-4f);
    // Keeps the depth range from collapsing: near 0.3 with far 0.1 gives a far plane of 0.3003.
    const float farPlane = std::max(farClipPlane, nearPlane * 1.001f);
    return Matrix4x4::Perspective(std::clamp(fieldOfView, 0.01f, 179.0f), aspect(), nearPlane, farPlane);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    if (customWorldToCamera_) return *customWorldToCamera_;
    return Matrix4x4::Scale({1, 1, -1}) * transform().WorldToLocal();
}

Vector3 Camera::ViewPosition() const { return worldToCameraMatrix().Inverse().GetPosition(); }

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
    const Vector4 clip = projectionMatrix() * Vector4{view.x, view.y, view.z, 1.0f};
    const float w = std::fabs(clip.w) < 1e-12f ? 1e-12f : clip.w;
    const float ndcX = clip.x / w, ndcY = clip.y / w;
    return {(ndcX * 0.5f + 0.5f) * static_cast<float>(ScreenDrawList::screenWidth),
            (ndcY * 0.5f + 0.5f) * static_cast<float>(ScreenDrawList::screenHeight), -view.z};
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
    const float ndcX = screen.x / static_cast<float>(std::max(1, ScreenDrawList::screenWidth)) * 2.0f - 1.0f;
    const float ndcY = screen.y / static_cast<float>(std::max(1, ScreenDrawList::screenHeight)) * 2.0f - 1.0f;
    // Undoes view and projection together, so the ray starts on the near plane and not at the
    // camera's position. Pixel x 1440 of 1920 gives ndcX 0.5.
    const Matrix4x4 inverse = (projectionMatrix() * worldToCameraMatrix()).Inverse();
    const Vector3 nearPoint = inverse.MultiplyPoint({ndcX, ndcY, -1.0f});
    const Vector3 farPoint = inverse.MultiplyPoint({ndcX, ndcY, 1.0f});
    return {nearPoint, (farPoint - nearPoint).Normalized()};
}

Camera* Camera::main() {
    for (Camera* c : Object::FindObjectsOfType<Camera>())
        if (c->enabled() && c->gameObject()->CompareTag(kMainCameraTag)) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cams = Object::FindObjectsOfType<Camera>();
    std::erase_if(cams, [](Camera* c) { return !c->enabled(); });
    // Stable, so cameras of equal depth stay in the order they were found.
    std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cams;
}

}  // namespace engine
