/*
 * Keeps the registered modules and runs them phase by phase. Registering or unregistering rebuilds
 * one sorted list per frame phase, so running a phase just walks a ready list. Each access goes
 * through Get(), which brings in the built-in modules the first time. Calls into a module's
 * RunPhase and Reset are guarded, so one that throws is logged and the next still runs.
 */
#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Module.h"

namespace engine {

namespace detail {
// Defined with the list of built-in modules (engine/BuiltinModules.cpp).
void RegisterBuiltinModules();
}  // namespace detail

namespace {

struct Registry {
    std::vector<Module*> modules;  // registration order
    std::vector<Module*> byPhase[static_cast<int>(FramePhase::Count)];
    bool builtinsRegistered = false;

    // Phases() and Order() are read only here, so a module that changes its answer is not moved
    // until the next registration or removal.
    void Rebuild() {
        for (auto& list : byPhase) list.clear();
        for (Module* m : modules)
            for (int p = 0; p < static_cast<int>(FramePhase::Count); ++p)
                if (m->Phases() & PhaseBit(static_cast<FramePhase>(p))) byPhase[p].push_back(m);
        // The stable sort keeps registration order among equals: A, B, C with orders 5, 0, 5 run
        // as B, A, C.
        for (auto& list : byPhase)
            std::stable_sort(list.begin(), list.end(), [](Module* a, Module* b) { return a->Order() < b->Order(); });
    }
};

Registry& Get() {
    static Registry registry;
    if (!registry.builtinsRegistered) {
        // Set before the call: Register() comes back through Get(), which would otherwise start
        // registering the built-ins again without end.
        registry.builtinsRegistered = true;
        detail::RegisterBuiltinModules();
    }
    return registry;
}

void Guarded(Module* m, const char* what, void (*fn)(Module*, FramePhase), FramePhase phase) {
    try {
        fn(m, phase);
    } catch (const std::exception& e) {
        Log::Exception(std::string(what) + " of module '" + std::string(m->Name()) + "' threw: " + e.what());
    } catch (...) {
        Log::Exception(std::string(what) + " of module '" + std::string(m->Name()) + "' threw");
    }
}

}  // namespace

void Modules::Register(Module& module) {
    Registry& r = Get();
    if (std::find(r.modules.begin(), r.modules.end(), &module) != r.modules.end()) return;
    r.modules.push_back(&module);
    r.Rebuild();
}

void Modules::Unregister(Module& module) {
    Registry& r = Get();
    std::erase(r.modules, &module);
    r.Rebuild();
}

bool Modules::IsRegistered(std::string_view name) {
    for (Module* m : Get().modules)
        if (m->Name() == name) return true;
    return false;
}

void Modules::RunPhase(FramePhase phase) {
    // A copy: a module may register another while it runs.
    const std::vector<Module*> list = Get().byPhase[static_cast<int>(phase)];
    for (Module* m : list) Guarded(m, "A phase", [](Module* mod, FramePhase p) { mod->RunPhase(p); }, phase);
}

void Modules::ResetAll() {
    const std::vector<Module*> list = Get().modules;
    // Last registered goes first. The phase argument is only a filler here, since the reset lambda
    // ignores it.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        Guarded(*it, "Reset", [](Module* mod, FramePhase) { mod->Reset(); }, FramePhase::Count);
}

}  // namespace engine
