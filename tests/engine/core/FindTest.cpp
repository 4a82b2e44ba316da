/*
 * Checks the searches for objects and components by type, tag and name. Results come in a fixed
 * order, the persistent scene before the active one and creation order within each, and leave out
 * what is inactive or asked to be destroyed. The first tests compare with lists written by hand.
 * The last makes random changes and compares each answer with a slow walk over the loaded scenes,
 * which serves as the reference. That walk finds the persistent scene through the anchor object,
 * so Prepare has to run before it and again after an engine reset.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "support/EngineFixture.h"

namespace {

using engine::Component;
using engine::Engine;
using engine::Object;
using engine::Ref;
using engine::SceneManager;

using Strings = std::vector<std::string>;

constexpr float kFrame = 0.02f;

// Steering, implemented by some components of unrelated kinds.
class Steerable {
public:
    // Makes the class polymorphic, which dynamic_cast needs to get from a Steerable back to the
    // Component it is part of.
    virtual ~Steerable() = default;
};

class Vehicle : public Component {};
class Truck : public Vehicle, public Steerable {};
class Cone : public Component {};
// Steerable but not a Vehicle, so a search by interface and a search by base class give different
// answers.
class Handlebar : public Component, public Steerable {};

// Names of the objects that the found components are on, in the order found.
template <class T>
Strings Owners(const std::vector<T*>& found) {
    // T may be an interface such as Steerable that does not derive from Component, hence the
    // dynamic_cast across to the other base. The result is used unchecked, so each pointer passed
    // in must belong to a component.
    Strings names;
    for (T* c : found) names.push_back(dynamic_cast<Component*>(c)->gameObject()->name());
    return names;
}

Strings Names(const std::vector<Object*>& objects) {
    Strings names;
    for (Object* o : objects) names.push_back(o->name());
    return names;
}

class FindTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Separate from SetUp so that a test which resets the engine between its cases can call it
        // again.
        Prepare();
    }
    // An object kept across scenes (it tells where the persistent scene is) and an empty scene.
    void Prepare() {
        anchor = Object::Create("Anchor");
        // Moves the anchor into the persistent scene. From then on anchor->scene() names that
        // scene, and the anchor survives each LoadScene.
        Object::DontDestroyOnLoad(anchor);
        SceneManager::RegisterScene("Ride", 0, [](engine::Scene&) {});
    }

    // The loaded scenes in find order, and what a walk over all their objects finds.
    std::vector<engine::Scene*> LoadedScenes() const { return {anchor->scene(), &SceneManager::GetActiveScene()}; }

    // The reference answer for a search by type: scenes in find order, then objects, then the
    // components of each object in their own order. An object with two matching components
    // contributes two entries.
    template <class T>
    std::vector<T*> WalkForType() const {
        std::vector<T*> found;
        for (engine::Scene* scene : LoadedScenes())
            for (const auto& o : scene->objects()) {
                // The whole chain of parents counts, not just the object's own flag. A pending
                // destroy hides the object at once, before a frame has carried it out.
                if (o->isDestroyRequested() || !o->activeInHierarchy()) continue;
                for (const auto& c : o->components())
                    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyRequested()) found.push_back(t);
            }
        return found;
    }

    // The same walk for whole objects, with the predicate testing the tag or the name. It is asked
    // last, so it sees only objects that are active and not about to go.
    std::vector<Object*> WalkForObjects(const std::function<bool(const Object&)>& which) const {
        std::vector<Object*> found;
        for (engine::Scene* scene : LoadedScenes())
            for (const auto& o : scene->objects())
                if (!o->isDestroyRequested() && o->activeInHierarchy() && which(*o)) found.push_back(o.get());
        return found;
    }

    Object* anchor = nullptr;
};

TEST_F(FindTest, ByTypeFindsDerivedTypesAndInterfacesInSceneThenCreationOrder) {
    Object::Create("Car")->AddComponent<Vehicle>();
    Object* truck = Object::Create("Truck");
    truck->AddComponent<Truck>();
    Object::Create("Cone")->AddComponent<Cone>();
    Object* bike = Object::Create("Bike");
    // Two components on one object: the Handlebar answers to Steerable and the Vehicle to Vehicle,
    // so Bike appears once in each of those lists.
    bike->AddComponent<Handlebar>();
    bike->AddComponent<Vehicle>();
    // Made last, but kept across scenes: the persistent scene comes first.
    Object* kept = Object::Create("Kept");
    kept->AddComponent<Truck>();
    Object::DontDestroyOnLoad(kept);

    EXPECT_EQ(Owners(Object::FindObjectsOfType<Vehicle>()), (Strings{"Kept", "Car", "Truck", "Bike"}));
    EXPECT_EQ(Owners(Object::FindObjectsOfType<Steerable>()), (Strings{"Kept", "Truck", "Bike"}));
    EXPECT_EQ(Owners(Object::FindObjectsOfType<Cone>()), (Strings{"Cone"}));
    // Asking for the base class also finds the Truck on the kept object, both in the global search
    // and in GetComponent.
    EXPECT_EQ(Object::FindFirstObjectOfType<Vehicle>(), kept->GetComponent<Vehicle>());
    EXPECT_EQ(Object::FindFirstObjectOfType<Handlebar>(), bike->GetComponent<Handlebar>());
    // The Steerable part of a Truck is a second base with an address of its own, so the expected
    // pointer is converted to the same type before comparing.
    EXPECT_EQ(Object::FindFirstObjectOfType<Steerable>(), dynamic_cast<Steerable*>(kept->GetComponent<Truck>()));
    // Every object's transform, in the same order.
    EXPECT_EQ(Owners(Object::FindObjectsOfType<engine::Transform>()),
              (Strings{"Anchor", "Kept", "Car", "Truck", "Cone", "Bike"}));
}

TEST_F(FindTest, TheTypeIndexFollowsDeactivationDestructionAndSceneChanges) {
    struct Case {
        const char* name;
        // Receives the three objects freshly made, in creation order, each with one Vehicle.
        std::function<void(Object* car, Object* truck, Object* bike)> change;
        Strings expected;  // owners of the vehicles found afterwards
    };
    const std::vector<Case> cases = {
        {"nothing changes", [](Object*, Object*, Object*) {}, {"Car", "Truck", "Bike"}},
        {"a deactivated object is not found", [](Object* car, Object*, Object*) { car->SetActive(false); },
         {"Truck", "Bike"}},
        {"nor one under an inactive parent",
         [](Object* car, Object* truck, Object*) {
             // The truck stays active itself and is hidden only through its new parent, which
             // leaves Bike alone.
             truck->transform().SetParent(&car->transform());
             car->SetActive(false);
         },
         {"Bike"}},
        {"reactivated, it is found again in its place",
         [](Object* car, Object*, Object*) {
             // The order follows creation, not activation. If reactivating appended to the end,
             // Car would come last.
             car->SetActive(false);
             car->SetActive(true);
         },
         {"Car", "Truck", "Bike"}},
        {"asked to be destroyed, it is not found at once",
         [](Object*, Object* truck, Object*) { Object::Destroy(truck); }, {"Car", "Bike"}},
        {"a destroyed component goes, its object stays",
         [](Object*, Object*, Object* bike) {
             // Removes the Vehicle only. The frame carries the request out, and Bike must still be
             // missing afterwards.
             Object::Destroy(bike->GetComponent<Vehicle>());
             Engine::Frame(kFrame);
         },
         {"Car", "Truck"}},
        {"destroyed at the frame's end",
         [](Object* car, Object*, Object*) {
             Object::Destroy(car);
             Engine::Frame(kFrame);
         },
         {"Truck", "Bike"}},
        {"a scene change keeps only what was kept",
         [](Object*, Object*, Object* bike) {
             Object::DontDestroyOnLoad(bike);
             // Called between frames, the change is complete when LoadScene returns: car and truck
             // are gone without another frame.
             SceneManager::LoadScene("Ride");
         },
         {"Bike"}},
        {"objects of the new scene come after the kept ones",
         [](Object* car, Object*, Object*) {
             // Kept objects move to the persistent scene, so Car precedes NewCar because of its
             // scene as well as its age.
             Object::DontDestroyOnLoad(car);
             SceneManager::LoadScene("Ride");
             Object::Create("NewCar")->AddComponent<Vehicle>();
         },
         {"Car", "NewCar"}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        testsupport::ResetEngineState();
        // The reset takes the anchor with it, so the anchor and the empty scene are set up afresh
        // for each case.
        Prepare();
        Object* car = Object::Create("Car");
        car->AddComponent<Vehicle>();
        Object* truck = Object::Create("Truck");
        truck->AddComponent<Vehicle>();
        Object* bike = Object::Create("Bike");
        bike->AddComponent<Vehicle>();
        tc.change(car, truck, bike);
        EXPECT_EQ(Owners(Object::FindObjectsOfType<Vehicle>()), tc.expected);
        // The search for one object must agree with the front of the full list, and must give null
        // where that list is empty.
        auto* first = Object::FindFirstObjectOfType<Vehicle>();
        EXPECT_EQ(first ? first->gameObject()->name() : "", tc.expected.empty() ? "" : tc.expected.front());
    }
}

TEST_F(FindTest, ByTagAndByNameFollowChanges) {
    Object* a = Object::Create("Car");
    a->SetTag("Traffic");
    Object* b = Object::Create("Truck");
    b->SetTag("Traffic");
    Object* c = Object::Create("Bike");
    c->SetTag("Player");
    EXPECT_EQ(Names(Object::FindGameObjectsWithTag("Traffic")), (Strings{"Car", "Truck"}));
    EXPECT_EQ(Object::FindWithTag("Player"), c);
    EXPECT_EQ(Object::FindWithTag("Police"), nullptr);
    EXPECT_TRUE(Object::FindGameObjectsWithTag("Police").empty());

    // Three changes that each affect the "Traffic" list: one object leaves by its tag, one by
    // deactivation, and one joins. Only Bike remains.
    a->SetTag("Parked");
    b->SetActive(false);
    c->SetTag("Traffic");
    EXPECT_EQ(Names(Object::FindGameObjectsWithTag("Traffic")), (Strings{"Bike"}));
    EXPECT_EQ(Object::FindWithTag("Parked"), a);
    EXPECT_EQ(Object::FindWithTag("Player"), nullptr);
    b->SetActive(true);
    // No frame runs in between, so the request alone must take Bike out of the result.
    Object::Destroy(c);
    EXPECT_EQ(Names(Object::FindGameObjectsWithTag("Traffic")), (Strings{"Truck"}));

    a->SetName("Taxi");
    EXPECT_EQ(Object::Find("Car"), nullptr);
    EXPECT_EQ(Object::Find("Taxi"), a);
    // Two active objects now share a name. The one created first is found, until deactivating it
    // lets the second through.
    Object* second = Object::Create("Taxi");
    EXPECT_EQ(Object::Find("Taxi"), a);
    a->SetActive(false);
    EXPECT_EQ(Object::Find("Taxi"), second);
}

// Random changes of every kind; after each, the indexes answer what a walk over every loaded
// object answers.
TEST_F(FindTest, TheIndexesAgreeWithAWalkOverEveryObjectAfterAnyChange) {
    const Strings names = {"Car", "Truck", "Cone"};
    const Strings tags = {"Untagged", "Traffic", "Player"};
    // A fixed seed makes the sequence the same on each run, so a failing step number can be
    // reached again.
    std::mt19937 random(20240611u);
    // Gives a number from 0 to n - 1. n must be above zero, or the remainder is undefined.
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    std::vector<Ref<Object>> made;
    // Forgets objects that are gone before picking one at random. It returns null when none is
    // left, and the changes below then do nothing while the comparisons still run.
    auto anyLive = [&]() -> Object* {
        std::erase_if(made, [](const Ref<Object>& r) { return !r; });
        return made.empty() ? nullptr : made[static_cast<std::size_t>(pick(static_cast<int>(made.size())))].Get();
    };
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"create", [&] { made.push_back(Object::Create(names[static_cast<std::size_t>(pick(3))])); }},
        {"add a vehicle", [&] { if (Object* o = anyLive()) o->AddComponent<Vehicle>(); }},
        {"add a truck", [&] { if (Object* o = anyLive()) o->AddComponent<Truck>(); }},
        {"add a handlebar", [&] { if (Object* o = anyLive()) o->AddComponent<Handlebar>(); }},
        {"toggle active", [&] { if (Object* o = anyLive()) o->SetActive(!o->activeSelf()); }},
        {"destroy an object", [&] { if (Object* o = anyLive()) Object::Destroy(o); }},
        {"destroy a component", [&] {
             // Takes the component added last, and leaves an object alone when it has just one, so
             // that its transform stays.
             if (Object* o = anyLive(); o && o->components().size() > 1) Object::Destroy(o->components().back().get());
         }},
        {"reparent", [&] {
             // The two picks are independent, so the new parent may be the object itself or one of
             // its own children. One time in three the object is moved to the root instead.
             Object* o = anyLive();
             Object* p = anyLive();
             if (o && p) o->transform().SetParent(pick(3) == 0 ? nullptr : &p->transform());
         }},
        {"keep across scenes", [&] { if (Object* o = anyLive()) Object::DontDestroyOnLoad(o); }},
        {"retag", [&] { if (Object* o = anyLive()) o->SetTag(tags[static_cast<std::size_t>(pick(3))]); }},
        {"rename", [&] { if (Object* o = anyLive()) o->SetName(names[static_cast<std::size_t>(pick(3))]); }},
        {"instantiate", [&] { if (Object* o = anyLive()) made.push_back(Object::Instantiate(o)); }},
        {"frame", [&] { Engine::Frame(kFrame); }},
        {"change scene", [&] { SceneManager::LoadScene("Ride"); }},
    };
    // With 14 kinds of change, 600 steps give each about 43 turns. The loop ends at the first
    // failure, as a wrong index would go on failing and bury the step that caused it.
    for (int step = 0; step < 600 && !HasFailure(); ++step) {
        const auto& [what, change] = changes[static_cast<std::size_t>(pick(static_cast<int>(changes.size())))];
        SCOPED_TRACE(std::to_string(step) + ": " + what);
        change();
        // Compares pointers and their order, not just which objects were found.
        EXPECT_EQ(Object::FindObjectsOfType<Vehicle>(), WalkForType<Vehicle>());
        EXPECT_EQ(Object::FindObjectsOfType<Steerable>(), WalkForType<Steerable>());
        EXPECT_EQ(Object::FindObjectsOfType<engine::Transform>(), WalkForType<engine::Transform>());
        const auto vehicles = WalkForType<Vehicle>();
        EXPECT_EQ(Object::FindFirstObjectOfType<Vehicle>(), vehicles.empty() ? nullptr : vehicles.front());
        for (const std::string& tag : tags)
            EXPECT_EQ(Object::FindGameObjectsWithTag(tag), WalkForObjects([&](const Object& o) { return o.tag() == tag; }))
                << tag;
        for (const std::string& name : names) {
            // Names repeat often, as three are shared by all the objects made, so this also checks
            // which of several namesakes is returned.
            const auto named = WalkForObjects([&](const Object& o) { return o.name() == name; });
            EXPECT_EQ(Object::Find(name), named.empty() ? nullptr : named.front()) << name;
        }
    }
}

}  // namespace
