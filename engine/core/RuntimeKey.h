#pragma once
// A pass that only the object runtime can make. Object, Component, Transform, Scene and
// AsyncOperation offer the runtime a few narrow methods that take one (bind a component to its
// object, move an object between scenes, step a component's lifecycle state), instead of letting
// the runtime write their fields. Game code cannot make one, so it cannot call those methods.
namespace engine::detail {

class Lifecycle;
class SceneLoader;

class RuntimeKey {
    RuntimeKey() = default;
    friend class Lifecycle;
    friend class SceneLoader;
};

}  // namespace engine::detail
