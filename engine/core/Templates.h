#pragma once
// Templates: objects the game makes by resource path ("Bikes/Bike01"). Scene builders (or
// start-up code) register a builder under a path; Object::Instantiate(path, ...) then makes a
// new object named after the path's last part, lets the builder fill it (components, values,
// children), places it, and wakes its components like those of any new object: Awake and
// OnEnable once the whole object is built, in execution order, and Start on its first frame.
//
//   Templates::Register("Bikes/Bike01", [](Object& bike) {
//       bike.AddComponent<BikeController>()->maxSpeed = 62.0f;
//       Object* wheel = Object::Create("FrontWheel");
//       wheel->transform().SetParent(&bike.transform(), false);
//   });
//   Object* bike = Object::Instantiate("Bikes/Bike01", spawnPoint, Quaternion::Identity());
//
// The registry outlives scene changes; Engine::Reset clears it.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Object;

class Templates {
public:
    using Builder = std::function<void(Object& root)>;

    // Registers (or replaces) the template at a path.
    static void Register(std::string path, Builder builder);
    static bool IsRegistered(std::string_view path);
    static void Unregister(std::string_view path);
    // Forgets every template.
    static void Clear();
};

}  // namespace engine
