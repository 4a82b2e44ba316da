#pragma once
// The enabled components of one kind, in the order they were enabled: a component adds itself
// in OnEnable and removes itself in OnDisable, and the UI walks the list once a frame.
#include <algorithm>
#include <vector>

namespace engine {

template <class T>
class EnabledList {
public:
    static const std::vector<T*>& Items() { return items(); }
    static void Add(T* item) { items().push_back(item); }
    static void Remove(T* item) { std::erase(items(), item); }
    static void Clear() { items().clear(); }

private:
    static std::vector<T*>& items() {
        static std::vector<T*> list;
        return list;
    }
};

}  // namespace engine
