#pragma once
// The enabled components of one kind, in the order they were enabled: a component adds itself
// in OnEnable and removes itself in OnDisable, and the UI walks the list once a frame. The
// version moves with every change to the list, for what is worked out from it.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

template <class T>
class EnabledList {
public:
    static const std::vector<T*>& Items() { return items(); }
    static std::uint64_t Version() { return version(); }
    static void Add(T* item) {
        items().push_back(item);
        ++version();
    }
    static void Remove(T* item) {
        std::erase(items(), item);
        ++version();
    }
    static void Clear() {
        items().clear();
        ++version();
    }

private:
    static std::vector<T*>& items() {
        static std::vector<T*> list;
        return list;
    }
    static std::uint64_t& version() {
        static std::uint64_t v = 0;
        return v;
    }
};

}  // namespace engine
