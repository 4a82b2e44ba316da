#pragma once
// Weak handles to engine objects and components.
//
// A `Ref<T>` reads as null once the object or component it names has been destroyed (at the
// end of the frame in which Destroy was called, or when its scene was unloaded), so managers
// can keep static references to instances of a scene that is gone.
#include <memory>
#include <type_traits>

namespace engine {

// Base of everything that can be destroyed and referred to weakly.
class EngineObject {
public:
    EngineObject() : alive_(std::make_shared<char>(0)) {}
    EngineObject& operator=(const EngineObject&) = delete;
    virtual ~EngineObject() = default;

    // False once destroyed (after the destroy flush).
    bool IsAlive() const { return alive_ != nullptr; }
    std::weak_ptr<char> AliveToken() const { return alive_; }

protected:
    // A copy is a new thing with a life of its own: handles to the original do not name it.
    EngineObject(const EngineObject&) : EngineObject() {}
    void MarkDead() { alive_.reset(); }

private:
    std::shared_ptr<char> alive_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p) {
        if (p) token_ = p->AliveToken();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return (ptr_ && !token_.expired()) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { ptr_ = nullptr; token_.reset(); }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<char> token_;
};

}  // namespace engine
