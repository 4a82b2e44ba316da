#pragma once
// Base of the managers that other code reaches as the one instance of their type.
//
// GetInstance returns the cached instance; else the first active T in the loaded scenes; else a
// new object named after T with a T added. The cache reads as absent once its object is
// destroyed (a scene change), and the next call finds or creates a new one.
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

// The unqualified type name of T ("SoundController"), used to name created managers.
std::string ShortTypeName(const std::type_info& type);

template <class T>
class CreateSingleton : public engine::Component {
public:
    static T* GetInstance() {
        if (T* cached = instance.Get()) return cached;
        if (T* found = engine::Object::FindFirstObjectOfType<T>()) {
            instance = found;
            return found;
        }
        engine::Object* obj = engine::Object::Create(ShortTypeName(typeid(T)));
        T* created = obj->AddComponent<T>();
        instance = created;
        return created;
    }

    // The cached instance, without finding or creating one (may be null).
    static T* CachedInstance() { return instance.Get(); }

protected:
    static inline engine::Ref<T> instance;
};

}  // namespace game
