#pragma once
// Pointers kept sorted by where their objects come in find order, for the runtime's find
// indexes. Inserting at the end (the usual case: new objects come last) is cheap; erasing leaves
// a hole that keeps its key, so the order holds, and the holes are closed once they are many.
#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::detail {

// Find order: the scene (older scenes first), the object's place in its scene's creation order,
// and the component's place on the object (its transform first, then creation order).
struct FindKey {
    std::uint64_t scene = 0;
    std::uint64_t object = 0;
    std::uint64_t component = 0;
    auto operator<=>(const FindKey&) const = default;
};

template <class T>
class OrderedRefs {
public:
    struct Entry {
        FindKey key;
        T* item;  // null: a hole
    };

    void Insert(const FindKey& key, T* item) {
        if (entries_.empty() || entries_.back().key < key) {
            entries_.push_back({key, item});
            return;
        }
        auto at = std::upper_bound(entries_.begin(), entries_.end(), key,
                                   [](const FindKey& k, const Entry& e) { return k < e.key; });
        entries_.insert(at, {key, item});
    }

    // False when the item was not there under this key.
    bool Erase(const FindKey& key, const T* item) {
        auto it = std::lower_bound(entries_.begin(), entries_.end(), key,
                                   [](const Entry& e, const FindKey& k) { return e.key < k; });
        for (; it != entries_.end() && it->key == key; ++it) {
            if (it->item != item) continue;
            it->item = nullptr;
            ++holes_;
            if (holes_ > kHolesBeforeCompacting && holes_ * 2 > entries_.size()) Compact();
            return true;
        }
        return false;
    }

    bool empty() const { return holes_ == entries_.size(); }

    // The first entry, in find order, whose item passes; null when none does.
    template <class Pass>
    const Entry* First(Pass pass) const {
        for (const Entry& e : entries_)
            if (e.item != nullptr && pass(e.item)) return &e;
        return nullptr;
    }

    template <class Pass>
    void Collect(Pass pass, std::vector<Entry>& out) const {
        for (const Entry& e : entries_)
            if (e.item != nullptr && pass(e.item)) out.push_back(e);
    }

    void Clear() {
        entries_.clear();
        holes_ = 0;
    }

private:
    static constexpr std::size_t kHolesBeforeCompacting = 16;

    void Compact() {
        std::erase_if(entries_, [](const Entry& e) { return e.item == nullptr; });
        holes_ = 0;
    }

    std::vector<Entry> entries_;
    std::size_t holes_ = 0;
};

}  // namespace engine::detail
