#pragma once
// A component that writes the trigger and collision callbacks it hears into a journal, as
// "<label>.TriggerEnter(<other object>)", "<label>.TriggerExit(...)", "<label>.CollisionEnter(...)",
// and can run a test's action inside them.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/CollisionListener.h"
#include "support/ProbeComponent.h"

namespace testsupport {

class CollisionRecorder : public engine::Component, public engine::CollisionListener {
public:
    CollisionRecorder(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    std::function<void(engine::Collider&)> onTriggerEnter;
    std::vector<engine::Collision> collisions;

    void OnTriggerEnter(engine::Collider& other) override {
        Note("TriggerEnter", other);
        if (onTriggerEnter) onTriggerEnter(other);
    }
    void OnTriggerExit(engine::Collider& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(const engine::Collision& c) override {
        Note("CollisionEnter", *c.collider);
        collisions.push_back(c);
    }

private:
    void Note(const char* what, engine::Collider& other) {
        journal_.Add(label_ + "." + what + "(" + other.gameObject()->name() + ")");
    }
    Journal& journal_;
    std::string label_;
};

}  // namespace testsupport
