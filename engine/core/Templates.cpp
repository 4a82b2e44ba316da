/*
 * Keeps one map from path to builder for the whole program and turns a path into an object by
 * passing the builder it finds to Instantiator::Build. A path stays on the Building stack for as
 * long as its builder runs, and a nested request for the same path is refused by looking there.
 * Neither container is locked, so registering and instantiating must not overlap across threads.
 */
#include "engine/core/Templates.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/Instantiator.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Built on first call, so a Register made during static initialisation finds it ready. The
// transparent std::less<> lets a string_view be looked up without making a string.
std::map<std::string, Templates::Builder, std::less<>>& Registry() {
    static std::map<std::string, Templates::Builder, std::less<>> registry;
    return registry;
}

// Paths whose builders are running now (a builder may instantiate other templates).
std::vector<std::string>& Building() {
    static std::vector<std::string> building;
    return building;
}
}  // namespace

void Templates::Register(std::string path, Builder builder) {
    if (!builder) {
        Log::Error("The template '" + path + "' was registered without a builder; it was not registered");
        return;
    }
    Registry().insert_or_assign(std::move(path), std::move(builder));
}

bool Templates::IsRegistered(std::string_view path) { return Registry().count(path) != 0; }

void Templates::Unregister(std::string_view path) {
    auto& registry = Registry();
    if (auto it = registry.find(path); it != registry.end()) registry.erase(it);
}

void Templates::Clear() { Registry().clear(); }

namespace detail {
Object* InstantiateTemplate(std::string_view path, const Placement& at) {
    const auto& registry = Registry();
    const auto it = registry.find(path);
    if (it == registry.end()) {
        Log::Error("No template is registered at '" + std::string(path) + "'");
        return nullptr;
    }
    auto& building = Building();
    // Longer loops are caught too: if A builds B and B asks for A, the stack holds A, B and that
    // inner request gets null.
    if (std::find(building.begin(), building.end(), path) != building.end()) {
        Log::Error("The template '" + std::string(path) + "' instantiates itself; it was not built again");
        return nullptr;
    }
    // A copy: the builder may register or unregister templates while it runs.
    const Templates::Builder builder = it->second;
    building.emplace_back(path);
    Object* made = Instantiator::Build(path, builder, at);
    building.pop_back();
    return made;
}
}  // namespace detail

}  // namespace engine
