/*
 * Checks copying of objects, components and registered templates through Object::Instantiate. A
 * copy takes over settings, children and the enabled flag but has its own identity and lifecycle:
 * it is built whole, then woken before the call returns, and started in a frame. The journal
 * records callbacks and the error log records refusals, which give null and leave nothing behind.
 * Copied probes keep their label, so original and copy write the same entries, and tests clear the
 * journal at chosen moments to tell them apart.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "support/EngineFixture.h"
#include "support/ErrorLog.h"
#include "support/ProbeComponent.h"

namespace {

using engine::Engine;
using engine::LifecycleState;
using engine::Object;
using engine::Quaternion;
using engine::Ref;
using engine::SceneManager;
using engine::Templates;
using engine::Transform;
using engine::Vector3;
using testsupport::Journal;
using testsupport::ProbeComponent;

using Strings = std::vector<std::string>;

constexpr float kFrame = 0.02f;

// Allows for the rounding that comes with turning and scaling positions, where an exact comparison
// could fail.
void ExpectNear(const Vector3& got, const Vector3& want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

// Settings as a scene builder would set them, and a runtime counter a copy must not share.
class Powertrain : public engine::Component {
public:
    // Has to be written out, because declaring a copy constructor removes the implicit default one
    // that AddComponent<Powertrain>() relies on.
    Powertrain() = default;
    // Copies the settings; what happened to the original (its Awake) stays its own.
    Powertrain(const Powertrain& o) : Component(o), maxSpeed(o.maxSpeed), model(o.model), gears(o.gears) {}

    // The settings, each listed in the copy constructor above. One added here must be added there
    // too, or copies would silently get its default.
    float maxSpeed = 40.0f;
    std::string model = "plain";
    std::vector<int> gears = {1, 2, 3};
    // Left out of the copy constructor, so a copy begins at 0 whatever the original has counted.
    // The two flags below begin at false for the same reason.
    int awakes = 0;
    // What Awake found on its object: a sibling attached after it, and a child.
    bool sawSibling = false;
    bool sawChild = false;

protected:
    // Defined below Exhaust, since looking for that type needs its full definition.
    void Awake() override;
};

class Exhaust : public engine::Component {
public:
    float smoke = 0.5f;
};

// Records what is already in place when Awake runs. Both flags stay false if the object is woken
// before its later components and children have been attached.
void Powertrain::Awake() {
    ++awakes;
    sawSibling = gameObject()->GetComponent<Exhaust>() != nullptr;
    sawChild = transform().childCount() > 0;
}

// Holds something that has no meaning in a copy.
class SoundHandle : public engine::Component {
public:
    SoundHandle() = default;
    // Marks the type as one that cannot be copied. The unique_ptr would prevent copying by itself,
    // and this states it openly.
    SoundHandle(const SoundHandle&) = delete;
    std::unique_ptr<int> voice = std::make_unique<int>(7);
};

// A transform of its own kind (as the UI's), with a value of its own.
class PanelTransform : public Transform {
public:
    float width = 100.0f;
};

class InstantiateTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Made after the engine is set up and released before it is torn down, so the log's life
        // lies inside the engine's.
        log = std::make_unique<testsupport::ErrorLog>();
    }
    void TearDown() override {
        log.reset();
        EngineFixture::TearDown();
    }
    const Strings& errors() const { return log->texts(); }

    // A bike: root with settings, a disabled exhaust, and a wheel child with its own probe.
    Object* MakeBike() {
        // Gives each copied property a value of its own, so that a property lost in copying shows
        // up as a difference.
        Object* bike = Object::Create("Bike");
        bike->SetTag("Player");
        bike->SetLayer(8);
        bike->transform().SetLocalPosition({1, 2, 3});
        bike->transform().SetLocalScale({2, 2, 2});
        auto* e = bike->AddComponent<Powertrain>();
        e->maxSpeed = 62.0f;
        e->model = "sport";
        e->gears = {1, 2, 3, 4, 5, 6};
        // Disabled on purpose, to test that the flag is copied and that a disabled component wakes
        // without being enabled.
        bike->AddComponent<Exhaust>()->SetEnabled(false);
        bike->AddComponent<ProbeComponent>(journal, "bike");
        Object* wheel = Object::Create("FrontWheel");
        wheel->transform().SetParent(&bike->transform(), false);
        // With the bike at z = 3 and scaled by 2, the wheel's world z is 3 + 2 * 1.5 = 6.
        wheel->transform().SetLocalPosition({0, 0, 1.5f});
        wheel->AddComponent<ProbeComponent>(journal, "wheel");
        return bike;
    }

    // Compared before and after a refused copy, to find objects left behind.
    int ObjectsInActiveScene() const { return static_cast<int>(SceneManager::GetActiveScene().objects().size()); }

    Journal journal;
    std::unique_ptr<testsupport::ErrorLog> log;
};

TEST_F(InstantiateTest, CopiesValuesAndChildrenIntoNewComponents) {
    Object* bike = MakeBike();
    // A value that normal running would not give here, so a counter copied by mistake would read 6
    // after the copy's own Awake and not 1.
    bike->GetComponent<Powertrain>()->awakes = 5;  // runtime state of the original
    Object* copy = Object::Instantiate(bike);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, bike);

    EXPECT_EQ(copy->name(), "Bike");
    EXPECT_EQ(copy->tag(), "Player");
    EXPECT_EQ(copy->layer(), 8);
    EXPECT_EQ(copy->transform().localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(copy->transform().localScale(), Vector3(2, 2, 2));
    auto* e = copy->GetComponent<Powertrain>();
    ASSERT_NE(e, nullptr);
    EXPECT_NE(e, bike->GetComponent<Powertrain>());
    EXPECT_EQ(e->maxSpeed, 62.0f);
    EXPECT_EQ(e->model, "sport");
    EXPECT_EQ(e->gears, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // The copied component must point to its new object. A plain copy of the pointer would still
    // lead to the original.
    EXPECT_EQ(e->gameObject(), copy);
    EXPECT_EQ(e->awakes, 1);
    // The enabled setting comes along; identity and lifecycle do not.
    EXPECT_FALSE(copy->GetComponent<Exhaust>()->enabled());
    EXPECT_NE(e->creationSerial(), bike->GetComponent<Powertrain>()->creationSerial());
    ASSERT_EQ(copy->transform().childCount(), 1);
    Object* wheel = copy->transform().GetChild(0)->gameObject();
    EXPECT_EQ(wheel->name(), "FrontWheel");
    EXPECT_EQ(wheel->transform().localPosition(), Vector3(0, 0, 1.5f));
    ExpectNear(wheel->transform().position(), {1, 2, 6});  // under the copy's scale
    EXPECT_NE(wheel->GetComponent<ProbeComponent>(), nullptr);
    // The copy's wheel must hang under the copy, so the original still has just its one child.
    EXPECT_EQ(bike->transform().childCount(), 1);

    // Copies are independent of the original.
    e->gears.push_back(7);
    e->maxSpeed = 1.0f;
    EXPECT_EQ(bike->GetComponent<Powertrain>()->gears.size(), 6u);
    EXPECT_EQ(bike->GetComponent<Powertrain>()->maxSpeed, 62.0f);
    // The copy must hold nothing that dies with the original, so it is looked at again once a
    // frame has carried out the destruction.
    Object::Destroy(bike);
    Engine::Frame(kFrame);
    EXPECT_TRUE(copy->IsAlive());
    EXPECT_EQ(copy->GetComponent<Powertrain>()->gameObject(), copy);
}

TEST_F(InstantiateTest, PlacesTheCopyUnderItsParentOrWhereItIsTold) {
    struct Case {
        const char* name;
        bool withParent;
        bool withPose;
        // Under the parent, the quarter turn about y takes (1, 2, 3) to (3, 2, -1), and adding
        // (10, 0, 0) gives (13, 2, -1). A given position is a world position: read as a local one,
        // (5, 6, 7) would end up at (17, 6, -5).
        Vector3 expectedWorld;
    };
    // The original sits at local (1, 2, 3); the parent is at (10, 0, 0), turned 90 degrees about y.
    const std::vector<Case> cases = {
        {"at the root with its own values", false, false, {1, 2, 3}},
        {"under a parent, keeping its local values", true, false, {13, 2, -1}},
        {"at a world position", false, true, {5, 6, 7}},
        {"under a parent at a world position", true, true, {5, 6, 7}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        testsupport::ResetEngineState();
        Object* original = Object::Create("Cone");
        original->transform().SetLocalPosition({1, 2, 3});
        Object* parent = Object::Create("Lane");
        parent->transform().SetLocalPosition({10, 0, 0});
        parent->transform().SetLocalRotation(Quaternion::Euler({0, 90, 0}));
        Transform* p = tc.withParent ? &parent->transform() : nullptr;
        // Turns about another axis than the parent does, so a rotation wrongly applied on top of
        // the parent's would not match.
        const Quaternion turn = Quaternion::Euler({0, 0, 30});
        Object* copy = tc.withPose ? Object::Instantiate(original, Vector3(5, 6, 7), turn, p)
                                   : Object::Instantiate(original, p);
        ASSERT_NE(copy, nullptr);
        // Without a parent p is null, and the copy must then be at the root.
        EXPECT_EQ(copy->transform().parent(), p);
        ExpectNear(copy->transform().position(), tc.expectedWorld);
        if (tc.withPose) {
            EXPECT_NEAR(Quaternion::Angle(copy->transform().rotation(), turn), 0.0f, 1e-2f);
        }
        EXPECT_EQ(original->transform().parent(), nullptr);
    }
}

TEST_F(InstantiateTest, TheCopyWakesWhenWholeAndStartsOnItsFirstFrameLikeAnyNewObject) {
    Object* bike = MakeBike();
    // Gets the original's Start out of the way, so a Start seen later can only be the copy's.
    Engine::Frame(kFrame);  // the original is running
    journal.Clear();

    Object* copy = Object::Instantiate(bike);
    ASSERT_NE(copy, nullptr);
    // Awake and OnEnable before Instantiate returns; Awake saw the whole object.
    EXPECT_EQ(journal.entries(), (Strings{"bike.Awake", "bike.OnEnable", "wheel.Awake", "wheel.OnEnable"}));
    const auto* e = copy->GetComponent<Powertrain>();
    EXPECT_EQ(e->awakes, 1);
    EXPECT_TRUE(e->sawSibling);
    EXPECT_TRUE(e->sawChild);
    EXPECT_EQ(e->lifecycleState(), LifecycleState::Enabled);
    // A disabled copy wakes but is not enabled.
    EXPECT_EQ(copy->GetComponent<Exhaust>()->lifecycleState(), LifecycleState::Awake);

    journal.Clear();
    // Original and copy share the label "bike", so each per-frame callback is expected twice and
    // Start once.
    Engine::Frame(kFrame);
    // The copy starts before its first update; the original does not start again.
    EXPECT_EQ(journal.Matching("bike."), (Strings{"bike.Start", "bike.FixedUpdate", "bike.FixedUpdate",
                                                  "bike.Update", "bike.Update", "bike.LateUpdate", "bike.LateUpdate"}));
    EXPECT_EQ(journal.Count("wheel.Start"), 1);
}

TEST_F(InstantiateTest, CopiesMadeDuringAFrameAndCopiesOfInactiveObjectsWakeAsNewObjectsDo) {
    struct Case {
        const char* name;
        bool originalActive;
        Strings atCopy;       // the copy's callbacks before Instantiate returns
        // An active copy still starts in frame 1. An inactive one is activated between the frames
        // and so starts in frame 2.
        int copyStartFrame;   // the copy is made in frame 1's Update
    };
    const std::vector<Case> cases = {
        {"an active original: Start before the frame's LateUpdate", true,
         {"bike.Awake", "bike.OnEnable", "wheel.Awake", "wheel.OnEnable"}, 1},
        {"an inactive original: the copy sleeps until activated", false, {}, 2},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        testsupport::ResetEngineState();
        journal.Clear();
        Object* bike = MakeBike();
        // Switched off only after it was built, so the original has already woken, and its copy
        // still has to wake by itself.
        bike->SetActive(tc.originalActive);
        Object* copy = nullptr;
        auto* spawner = Object::Create("Spawner")->AddComponent<ProbeComponent>(journal, "spawner");
        spawner->onUpdate = [&](ProbeComponent&) {
            // The spawner is updated in the second frame too, and must not make another copy
            // there.
            if (copy) return;
            // Drops the original's own entries, its Start in this frame among them, so what
            // follows belongs to the copy.
            journal.Clear();
            copy = Object::Instantiate(bike);
            EXPECT_EQ(journal.entries(), tc.atCopy);
        };
        Engine::Frame(kFrame);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->activeSelf(), tc.originalActive);
        if (!tc.originalActive) {
            // Waking was put off at the copy and happens here, inside SetActive and not in the
            // next frame.
            copy->SetActive(true);
            EXPECT_EQ(journal.Count("bike.Awake"), 1);
        }
        Engine::Frame(kFrame);
        const auto* probe = copy->GetComponent<ProbeComponent>();
        EXPECT_EQ(probe->startFrame, tc.copyStartFrame);
        EXPECT_EQ(journal.Count("bike.Start"), 1);  // the copy's, once
    }
}

TEST_F(InstantiateTest, InstantiatingAComponentReturnsItsCounterpartOnTheCopy) {
    Object* bike = MakeBike();
    const auto* wheelProbe = bike->transform().GetChild(0)->gameObject()->GetComponent<ProbeComponent>();
    // Passing a component copies the object it sits on, and the result is the matching component
    // of the new object. The bike above the wheel is not copied.
    ProbeComponent* copied = Object::Instantiate(wheelProbe, Vector3(0, 0, 50), Quaternion::Identity());
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, wheelProbe);
    EXPECT_EQ(copied->label(), "wheel");
    // Only the wheel's own object is copied, and placed where asked.
    EXPECT_EQ(copied->gameObject()->name(), "FrontWheel");
    EXPECT_EQ(copied->transform().parent(), nullptr);
    ExpectNear(copied->transform().position(), {0, 0, 50});
    // The cast gives the template its type, which a bare nullptr could not.
    EXPECT_EQ(Object::Instantiate(static_cast<const ProbeComponent*>(nullptr)), nullptr);
}

TEST_F(InstantiateTest, ATransformOfItsOwnKindIsCopiedWithItsValues) {
    Object* panel = Object::Create("Panel");
    // Takes the place of the plain transform, as the component count of 1 at the end shows.
    auto* pt = panel->AddComponent<PanelTransform>();
    ASSERT_NE(pt, nullptr);
    pt->width = 320.0f;
    pt->SetLocalPosition({4, 5, 6});
    Object* copy = Object::Instantiate(panel);
    ASSERT_NE(copy, nullptr);
    // The transform is reached through its base type, so the cast tells whether the copy has kept
    // the derived kind.
    auto* copied = dynamic_cast<PanelTransform*>(&copy->transform());
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, pt);
    EXPECT_EQ(copied->width, 320.0f);
    EXPECT_EQ(copied->localPosition(), Vector3(4, 5, 6));
    EXPECT_EQ(copy->components().size(), 1u);
}

TEST_F(InstantiateTest, AComponentThatCannotBeCopiedRefusesTheWholeCopy) {
    Object* bike = MakeBike();
    // Deep in the hierarchy, so that a partial copy would already exist when it is reached.
    bike->transform().GetChild(0)->gameObject()->AddComponent<SoundHandle>();
    const int before = ObjectsInActiveScene();
    // Cleared so that an Awake from a partly made copy would show up in the last check.
    journal.Clear();
    EXPECT_EQ(Object::Instantiate(bike), nullptr);
    ASSERT_EQ(errors().size(), 1u);
    // The message must name the component that refused and the object asked for, though the
    // component sits on the wheel and not on the bike.
    EXPECT_NE(errors()[0].find("SoundHandle"), std::string::npos) << errors()[0];
    EXPECT_NE(errors()[0].find("Bike"), std::string::npos) << errors()[0];
    EXPECT_EQ(ObjectsInActiveScene(), before);
    EXPECT_TRUE(journal.entries().empty());
}

TEST_F(InstantiateTest, NothingToCopyGivesAnErrorAndNull) {
    // Unlike a search that finds nothing, a null original is reported: one error, and null
    // returned.
    EXPECT_EQ(Object::Instantiate(static_cast<const Object*>(nullptr)), nullptr);
    EXPECT_EQ(errors().size(), 1u);
}

class TemplateTest : public InstantiateTest {};

TEST_F(TemplateTest, ATemplateByPathIsBuiltWholeThenWoken) {
    // The builder receives an object that already exists and fills it in. Powertrain comes first
    // on purpose: its flags become true only if waking waits until the builder has returned.
    Templates::Register("Bikes/Bike01", [this](Object& bike) {
        // Awake of the first component must see what comes after it.
        bike.AddComponent<Powertrain>()->maxSpeed = 70.0f;
        bike.AddComponent<Exhaust>();
        bike.AddComponent<ProbeComponent>(journal, "bike");
        Object* wheel = Object::Create("Wheel");
        wheel->transform().SetParent(&bike.transform(), false);
    });
    ASSERT_TRUE(Templates::IsRegistered("Bikes/Bike01"));
    Object* parent = Object::Create("Grid");
    parent->transform().SetLocalPosition({0, 0, 100});
    // The position is in world space. Taken as local to the parent at z = 100, it would give z =
    // 220.
    Object* bike = Object::Instantiate("Bikes/Bike01", Vector3(3, 0, 120), Quaternion::Identity(), &parent->transform());
    ASSERT_NE(bike, nullptr);
    // The name comes from the last part of the path.
    EXPECT_EQ(bike->name(), "Bike01");
    EXPECT_EQ(bike->transform().parent(), &parent->transform());
    ExpectNear(bike->transform().position(), {3, 0, 120});
    const auto* e = bike->GetComponent<Powertrain>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->maxSpeed, 70.0f);
    EXPECT_EQ(e->awakes, 1);
    EXPECT_TRUE(e->sawSibling);
    EXPECT_TRUE(e->sawChild);
    // The probe's callbacks appear once, so the object was not woken a first time while it was
    // being built.
    EXPECT_EQ(journal.entries(), (Strings{"bike.Awake", "bike.OnEnable"}));
    Engine::Frame(kFrame);
    EXPECT_EQ(journal.Count("bike.Start"), 1);

    // Each instantiation builds a new object.
    Object* second = Object::Instantiate("Bikes/Bike01");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, bike);
    EXPECT_EQ(second->transform().parent(), nullptr);
    EXPECT_TRUE(errors().empty());
}

TEST_F(TemplateTest, TemplatesThatCannotBeBuiltGiveAClearErrorAndNull) {
    struct Case {
        const char* name;
        const char* path;
        const char* inError;
        bool madeNothing;  // the self-instantiating template is still made once, without the loop
    };
    // Adds a component before throwing, so there is something half-built that has to be removed.
    Templates::Register("Traffic/Broken", [](Object& o) {
        o.AddComponent<Exhaust>();
        throw std::runtime_error("no wheels");
    });
    // The inner call is refused with an error naming the path. Its result is ignored, so the outer
    // object is completed and returned.
    Templates::Register("Traffic/Loop", [](Object&) { Object::Instantiate("Traffic/Loop"); });
    const std::vector<Case> cases = {
        {"an unknown path", "Bikes/Nope", "Bikes/Nope", true},
        {"a builder that throws", "Traffic/Broken", "no wheels", true},
        {"a template that instantiates itself", "Traffic/Loop", "Traffic/Loop", false},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        // Makes errors()[0] the first error of this case and not of an earlier one.
        log->Clear();
        Object* made = Object::Instantiate(tc.path);
        ASSERT_FALSE(errors().empty());
        EXPECT_NE(errors()[0].find(tc.inError), std::string::npos) << errors()[0];
        EXPECT_EQ(made == nullptr, tc.madeNothing);
        // Nothing half-built can be found.
        EXPECT_EQ(Object::FindFirstObjectOfType<Exhaust>(), nullptr);
        // Plays a frame after each case, so that anything left over would get its chance to run.
        Engine::Frame(kFrame);
    }
}

TEST_F(TemplateTest, TemplatesOutliveSceneChangesAndGoWithAReset) {
    Templates::Register("Props/Cone", [](Object& o) { o.AddComponent<Exhaust>(); });
    // The scene's builder uses the template on each load, so a template lost at a scene change
    // would leave the second load without an Exhaust.
    SceneManager::RegisterScene("Ride", 0, [](engine::Scene&) { Object::Instantiate("Props/Cone"); });
    SceneManager::LoadScene("Ride");
    EXPECT_NE(Object::FindFirstObjectOfType<Exhaust>(), nullptr);
    SceneManager::LoadScene("Ride");
    // One and not two: the object from the first load went with its scene.
    EXPECT_EQ(Object::FindObjectsOfType<Exhaust>().size(), 1u);
    Templates::Unregister("Props/Cone");
    EXPECT_FALSE(Templates::IsRegistered("Props/Cone"));
    // Registered again, as the check after the reset would prove nothing about a path that was
    // already unregistered.
    Templates::Register("Props/Cone", [](Object&) {});
    testsupport::ResetEngineState();
    EXPECT_FALSE(Templates::IsRegistered("Props/Cone"));
}

}  // namespace
