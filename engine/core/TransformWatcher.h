#pragma once
// Hears of changes to the transforms it watches (Transform::AddWatcher), for code that mirrors
// poses elsewhere and must not look at what did not move (the physics world).
//
// A watcher is told when a watched transform goes stale: its world pose may have changed, by a
// change of its own, of one above it or of its place in the hierarchy. It is told once until the
// transform is read again (its pose, matrix or version), so it reads the transform when it takes
// the news; a transform that was stale when it began to be watched is read before its changes
// count. Each watch carries the watcher's own `cookie`.
namespace engine {

class Transform;

class TransformWatcher {
public:
    virtual void OnTransformChanged(Transform& transform, void* cookie) = 0;
    // The transform is being destroyed: the watch ends with it.
    virtual void OnTransformDestroyed(Transform& transform, void* cookie) = 0;

protected:
    ~TransformWatcher() = default;
};

}  // namespace engine
