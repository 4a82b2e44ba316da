#pragma once
// A component that writes each lifecycle callback it receives into a journal, as
// "<label>.<Callback>", and can run a test's action inside any of them.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace testsupport {

class Journal {
public:
    void Add(std::string entry) { entries_.push_back(std::move(entry)); }
    const std::vector<std::string>& entries() const { return entries_; }
    void Clear() { entries_.clear(); }
    // Entries that start with the prefix, in order.
    std::vector<std::string> Matching(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& e : entries_)
            if (e.rfind(prefix, 0) == 0) out.push_back(e);
        return out;
    }
    // Entries that end with the suffix, in order.
    std::vector<std::string> Ending(const std::string& suffix) const {
        std::vector<std::string> out;
        for (const auto& e : entries_)
            if (e.size() >= suffix.size() && e.compare(e.size() - suffix.size(), suffix.size(), suffix) == 0)
                out.push_back(e);
        return out;
    }
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(entries_.begin(), entries_.end(), entry));
    }
    // Position of the first occurrence, or -1.
    int IndexOf(const std::string& entry) const {
        auto it = std::find(entries_.begin(), entries_.end(), entry);
        return it == entries_.end() ? -1 : static_cast<int>(it - entries_.begin());
    }

private:
    std::vector<std::string> entries_;
};

class ProbeComponent : public engine::Component {
public:
    using Action = std::function<void(ProbeComponent&)>;

    ProbeComponent(Journal& journal, std::string label, int order = 0)
        : journal_(journal), label_(std::move(label)), order_(order) {}

    int ExecutionOrder() const override { return order_; }
    const std::string& label() const { return label_; }

    // Actions run after the callback is written down.
    Action onAwake, onEnable, onStart, onFixedUpdate, onUpdate, onLateUpdate, onDisable, onDestroy;
    std::function<void(ProbeComponent&, bool)> onPause;
    // Frame in which Start ran (0: not yet).
    int startFrame = 0;

protected:
    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", onEnable); }
    void Start() override {
        startFrame = engine::Time::frameCount;
        Note("Start", onStart);
    }
    void FixedUpdate() override { Note("FixedUpdate", onFixedUpdate); }
    void Update() override { Note("Update", onUpdate); }
    void LateUpdate() override { Note("LateUpdate", onLateUpdate); }
    void OnDisable() override { Note("OnDisable", onDisable); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }
    void OnApplicationPause(bool paused) override {
        journal_.Add(label_ + (paused ? ".Pause" : ".Resume"));
        if (onPause) onPause(*this, paused);
    }

private:
    void Note(const char* what, const Action& action) {
        journal_.Add(label_ + "." + what);
        if (action) action(*this);
    }

    Journal& journal_;
    std::string label_;
    int order_;
};

}  // namespace testsupport
