/*
 * Checks how transforms turn local position, rotation and scale into world values, and that no
 * remembered value goes stale when the hierarchy changes. The tests build small chains of objects,
 * change one link and read the result on another, often a descendant. Activity, version numbers
 * and watcher calls are tested in the same way. Several tables run their steps in order on the
 * same objects, so a row there depends on the rows before it. The order of reads matters too,
 * because a read fills the caches and lets a watcher hear of the next change. Matrices are checked
 * on their own at the end.
 */
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/TransformWatcher.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"
#include "support/ProbeComponent.h"

namespace {

using engine::Object;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// Compares axis by axis. A failure is reported at these lines and not at the call, so callers that
// loop over a table name the row with SCOPED_TRACE. Euler angles are compared to 1e-3 instead of
// the default.
void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

class TransformTest : public testsupport::EngineFixture {
protected:
    Transform& Make(const char* name) { return Object::Create(name)->transform(); }
};

TEST_F(TransformTest, WorldValuesComposeThroughParents) {
    struct Case {
        const char* name;
        Vector3 parentPos;
        Vector3 parentEuler;
        Vector3 parentScale;
        Vector3 childLocal;
        Vector3 expectedWorld;
    };
    // A parent scales the child's local point, then rotates it, then adds its own position. In the
    // yawed and scaled row (1, 0, 0) becomes (2, 0, 0), the yaw of 90 turns +x to -z and gives (0,
    // 0, -2), and adding (1, 2, 3) gives (1, 2, 1). Rotating before scaling would go unnoticed
    // there, as that scale is the same on each axis.
    const std::vector<Case> cases = {
        {"translation only", {1, 2, 3}, {0, 0, 0}, {1, 1, 1}, {1, 0, 0}, {2, 2, 3}},
        {"scaled parent", {1, 2, 3}, {0, 0, 0}, {2, 3, 4}, {1, 1, 1}, {3, 5, 7}},
        {"yawed parent", {1, 2, 3}, {0, 90, 0}, {1, 1, 1}, {1, 0, 0}, {1, 2, 2}},
        {"yawed and scaled", {1, 2, 3}, {0, 90, 0}, {2, 2, 2}, {1, 0, 0}, {1, 2, 1}},
        {"pitched parent", {0, 0, 0}, {90, 0, 0}, {1, 1, 1}, {0, 0, 5}, {0, -5, 0}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        Transform& parent = Make("P");
        Transform& child = Make("C");
        parent.SetLocalPosition(tc.parentPos);
        parent.SetLocalEulerAngles(tc.parentEuler);
        parent.SetLocalScale(tc.parentScale);
        ASSERT_TRUE(child.SetParent(&parent, false));
        child.SetLocalPosition(tc.childLocal);
        ExpectNear(child.position(), tc.expectedWorld);
        // The parent's point transform must give the same world point as a real child at that
        // local position, and its inverse must lead back to the local one.
        ExpectNear(parent.TransformPoint(tc.childLocal), tc.expectedWorld);
        ExpectNear(parent.InverseTransformPoint(tc.expectedWorld), tc.childLocal);
        // Setting the world position writes the local one that gives it.
        child.SetPosition({-4, 0.5f, 9});
        ExpectNear(child.position(), {-4, 0.5f, 9});
    }
}

TEST_F(TransformTest, WorldRotationAndDirections) {
    Transform& parent = Make("P");
    Transform& child = Make("C");
    child.SetParent(&parent);
    parent.SetEulerAngles({0, 90, 0});
    child.SetLocalEulerAngles({0, 45, 0});
    ExpectNear(child.eulerAngles(), {0, 135, 0}, 1e-3f);
    child.SetEulerAngles({0, 10, 0});
    // A world yaw of 10 under a parent at 90 needs a local yaw of -80, which reads back as 280.
    ExpectNear(child.localEulerAngles(), {0, 280, 0}, 1e-3f);
    ExpectNear(child.Forward(), Quaternion::Euler(0, 10, 0) * Vector3::Forward());
    parent.SetEulerAngles({0, 0, 0});
    // With the parent back at 0, the child's local yaw of 280 is also its world yaw. Forward was
    // read just before the parent turned, so a rotation still cached from then would fail here.
    ExpectNear(child.Forward(), Quaternion::Euler(0, 280, 0) * Vector3::Forward());
    ExpectNear(child.InverseTransformDirection(child.TransformDirection({1, 2, 3})), {1, 2, 3});
    // Rotate turns about the object's own axes.
    Transform& t = Make("T");
    t.SetLocalEulerAngles({0, 90, 0});
    // After the yaw of 90 it faces +x, and a pitch about its own x axis points it straight down. A
    // turn about the world's x axis would leave it facing +x, so the two cannot be confused.
    t.Rotate({90, 0, 0});
    ExpectNear(t.Forward(), {0, -1, 0});
}

TEST_F(TransformTest, LossyScaleMultipliesDownTheHierarchy) {
    Transform& a = Make("A");
    Transform& b = Make("B");
    Transform& c = Make("C");
    b.SetParent(&a, false);
    c.SetParent(&b, false);
    a.SetLocalScale({2, 2, 2});
    b.SetLocalScale({1, 3, 1});
    c.SetLocalScale({0.5f, 1, 4});
    // The scales multiply per axis: x is 2 * 1 * 0.5 = 1, y is 2 * 3 * 1 = 6 and z is 2 * 1 * 4 =
    // 8.
    ExpectNear(c.lossyScale(), {1, 6, 8});
}

TEST_F(TransformTest, SetParentKeepsWorldValuesOnlyWhenAskedTo) {
    for (const bool stays : {true, false}) {
        SCOPED_TRACE(stays ? "world position stays" : "local values stay");
        Transform& parent = Make("P");
        parent.SetLocalPosition({10, 0, 0});
        parent.SetLocalEulerAngles({0, 90, 0});
        parent.SetLocalScale({2, 2, 2});
        Transform& child = Make("C");
        child.SetLocalPosition({1, 2, 3});
        child.SetLocalEulerAngles({0, 30, 0});
        child.SetLocalScale({4, 4, 4});
        ASSERT_TRUE(child.SetParent(&parent, stays));
        EXPECT_EQ(child.parent(), &parent);
        // To keep the world values, SetParent has to recompute the local ones: a lossy scale of 4
        // under a parent scaled by 2 takes a local scale of 2. Otherwise the local values stay as
        // they are and the yaws add up, 90 + 30 = 120.
        if (stays) {
            ExpectNear(child.position(), {1, 2, 3});
            ExpectNear(child.eulerAngles(), {0, 30, 0}, 1e-3f);
            ExpectNear(child.lossyScale(), {4, 4, 4});
        } else {
            ExpectNear(child.localPosition(), {1, 2, 3});
            ExpectNear(child.localScale(), {4, 4, 4});
            ExpectNear(child.eulerAngles(), {0, 120, 0}, 1e-3f);
        }
        // And back to the root.
        const Vector3 world = child.position();
        // Without the second argument SetParent keeps the world values, so the position must hold
        // in both runs, whichever way the child was attached.
        ASSERT_TRUE(child.SetParent(nullptr));
        ExpectNear(child.position(), world);
        EXPECT_EQ(child.parent(), nullptr);
        EXPECT_TRUE(parent.children().empty());
    }
}

TEST_F(TransformTest, CyclesAreRefused) {
    Transform& a = Make("A");
    Transform& b = Make("B");
    Transform& c = Make("C");
    b.SetParent(&a);
    c.SetParent(&b);
    // c is already below a, so putting a under it would close a loop, and a walk up the parents
    // would have no end. A refused call returns false and leaves the parent as it was.
    EXPECT_FALSE(a.SetParent(&c));
    EXPECT_FALSE(a.SetParent(&a));
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(c.root(), &a);
    EXPECT_TRUE(c.IsChildOf(&a));
    EXPECT_FALSE(a.IsChildOf(&c));
}

TEST_F(TransformTest, ReparentingUnderAnInactiveObjectDisablesAndRestores) {
    testsupport::Journal journal;
    Object* off = Object::Create("Off");
    off->SetActive(false);
    Object* mover = Object::Create("Mover");
    mover->AddComponent<testsupport::ProbeComponent>(journal, "m");
    // Drops whatever adding the probe has logged, so that the check below can demand one OnDisable
    // and nothing else.
    journal.Clear();
    mover->transform().SetParent(&off->transform());
    EXPECT_FALSE(mover->activeInHierarchy());
    EXPECT_EQ(journal.entries(), std::vector<std::string>{"m.OnDisable"});
    mover->transform().SetParent(nullptr);
    EXPECT_TRUE(mover->activeInHierarchy());
    EXPECT_EQ(journal.Count("m.OnEnable"), 1);
    testsupport::ResetEngineState();  // before the journal goes
}

TEST_F(TransformTest, ActivityInTheHierarchyFollowsEveryChangeAboveAnObject) {
    // A chain Top > Middle > Leaf, asked before each change (so any remembered answer is stale).
    struct Case {
        const char* name;
        std::function<void(Object& top, Object& middle, Object& leaf, Object& other)> change;
        bool leafActive;
    };
    const std::vector<Case> cases = {
        {"nothing changed", [](Object&, Object&, Object&, Object&) {}, true},
        {"the top switched off", [](Object& top, Object&, Object&, Object&) { top.SetActive(false); }, false},
        {"the top off and on again",
         [](Object& top, Object&, Object&, Object&) {
             top.SetActive(false);
             top.SetActive(true);
         },
         true},
        {"the middle moved under an inactive object",
         [](Object&, Object& middle, Object&, Object& other) {
             other.SetActive(false);
             middle.transform().SetParent(&other.transform());
         },
         false},
        {"the leaf taken out from under an inactive top",
         [](Object& top, Object&, Object& leaf, Object&) {
             top.SetActive(false);
             leaf.transform().SetParent(nullptr);
         },
         true},
        {"the middle's plain transform replaced",
         [](Object& top, Object& middle, Object&, Object&) {
             top.SetActive(false);
             // The new transform has to take over both the parent and the children of the one it
             // replaces. If either link were lost, the leaf would no longer be under the inactive
             // top and would count as active.
             middle.AddComponent<engine::RectTransform>();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::ResetEngineState();
        Object* top = Object::Create("Top");
        Object* middle = Object::Create("Middle");
        Object* leaf = Object::Create("Leaf");
        Object* other = Object::Create("Other");
        middle->transform().SetParent(&top->transform());
        leaf->transform().SetParent(&middle->transform());
        ASSERT_TRUE(leaf->activeInHierarchy());
        ASSERT_TRUE(middle->activeInHierarchy());
        c.change(*top, *middle, *leaf, *other);
        EXPECT_EQ(leaf->activeInHierarchy(), c.leafActive);
        EXPECT_EQ(leaf->transform().isActiveAndEnabled(), c.leafActive);
    }
}

TEST_F(TransformTest, ChildrenFollowTheirParentIntoTheSurvivingScene) {
    Object* keeper = Object::Create("Keeper");
    Object::DontDestroyOnLoad(keeper);
    Object* child = Object::Create("Child");
    // Only the keeper was marked to survive a scene change. The child gets into that scene through
    // its parent, without a DontDestroyOnLoad call of its own.
    child->transform().SetParent(&keeper->transform());
    EXPECT_EQ(child->scene(), keeper->scene());
}

}  // namespace

namespace {

using engine::Matrix4x4;

class TransformCacheTest : public testsupport::EngineFixture {
protected:
    Transform& Make(const char* name) { return Object::Create(name)->transform(); }
};

TEST_F(TransformCacheTest, MovingAParentMovesEveryDescendantEvenAfterTheyWereRead) {
    Transform& root = Make("root");
    Transform& mid = Make("mid");
    Transform& leaf = Make("leaf");
    ASSERT_TRUE(mid.SetParent(&root, false));
    ASSERT_TRUE(leaf.SetParent(&mid, false));
    mid.SetLocalPosition({0, 0, 1});
    leaf.SetLocalPosition({0, 0, 1});
    ExpectNear(leaf.position(), {0, 0, 2});  // caches every level

    struct Step {
        const char* what;
        std::function<void()> change;
        Vector3 leafWorld;
    };
    // The steps build on each other. With the root at x = 5, its yaw of 90 turns the leaf's offset
    // (0, 0, 2) into (2, 0, 0), which gives x = 7. Scaling mid's z by 3 leaves mid itself at 1 but
    // puts the leaf 3 beyond it, so the offset becomes 4 and x becomes 9.
    const std::vector<Step> steps = {
        {"root moved", [&] { root.SetLocalPosition({5, 0, 0}); }, {5, 0, 2}},
        {"root turned", [&] { root.SetLocalEulerAngles({0, 90, 0}); }, {7, 0, 0}},
        {"mid scaled", [&] { mid.SetLocalScale({1, 1, 3}); }, {9, 0, 0}},
        {"root translated in world", [&] { root.Translate({0, 1, 0}, Transform::Space::World); }, {9, 1, 0}},
        {"leaf placed in world", [&] { leaf.SetPosition({0, 0, 0}); }, {0, 0, 0}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        // This read also fills the caches again, so the next step starts from remembered values
        // and shows whether its change clears them.
        ExpectNear(leaf.position(), s.leafWorld);
        // The matrix and the point transform agree with the hierarchy walk.
        ExpectNear(leaf.LocalToWorld().MultiplyPoint3x4({0, 0, 0}), s.leafWorld);
        ExpectNear(root.InverseTransformPoint(leaf.position()),
                   root.WorldToLocal().MultiplyPoint3x4(leaf.position()), 1e-3f);
    }
}

TEST_F(TransformCacheTest, NoStaleWorldValueAfterSetParentEitherWay) {
    for (const bool stays : {true, false}) {
        SCOPED_TRACE(stays ? "world stays" : "local stays");
        Transform& a = Make("a");
        Transform& b = Make("b");
        Transform& child = Make("child");
        a.SetLocalPosition({10, 0, 0});
        b.SetLocalPosition({0, 20, 0});
        b.SetLocalEulerAngles({0, 0, 90});
        child.SetLocalPosition({1, 0, 0});
        ASSERT_TRUE(child.SetParent(&a, stays));
        // With local values kept, the child is at 10 + 1 = 11 under a. Under b, which is turned by
        // 90 about z, its local (1, 0, 0) points along +y and gives (0, 20 + 1, 0). With world
        // values kept, it stays at (1, 0, 0) through all three calls.
        const Vector3 underA = stays ? Vector3{1, 0, 0} : Vector3{11, 0, 0};
        ExpectNear(child.position(), underA);
        ASSERT_TRUE(child.SetParent(&b, stays));
        ExpectNear(child.position(), stays ? underA : Vector3{0, 21, 0});
        ASSERT_TRUE(child.SetParent(nullptr, stays));
        ExpectNear(child.position(), stays ? underA : Vector3{1, 0, 0});
        // Moving the old parent afterwards no longer moves the child.
        const Vector3 before = child.position();
        b.SetLocalPosition({0, -50, 0});
        ExpectNear(child.position(), before);
    }
}

// A world version read at one time and again later must differ whenever the world pose may
// have changed in between, however the changes fell on transforms nobody read meanwhile; and
// the change count moves with every change.
TEST_F(TransformCacheTest, AWorldVersionMovesWheneverItsPoseMayHave) {
    Transform& root = Make("root");
    Transform& mid = Make("mid");
    Transform& leaf = Make("leaf");
    Transform& other = Make("other");
    ASSERT_TRUE(mid.SetParent(&root, false));
    ASSERT_TRUE(leaf.SetParent(&mid, false));
    Transform* const all[] = {&root, &mid, &leaf, &other};
    std::uint64_t seen[4];
    for (int i = 0; i < 4; ++i) seen[i] = all[i]->worldVersion();

    // Marks the steps that only read. A lambda has a type of its own, so target() below returns a
    // pointer for a std::function that holds this one and null for the others.
    const auto none = [] {};
    struct Step {
        const char* what;
        std::function<void()> change;
        bool read[4];   // root, mid, leaf, other: read after the change (the rest stay unread)
        bool moved[4];  // since that transform was last read
    };
    // The moved flags compare with that transform's own last read, not with the previous step. The
    // leaf is turned twice and its root moved before the fourth row reads it, which then shows one
    // difference; the fifth row shows none. Where read is false, the moved flag is not looked at.
    const std::vector<Step> steps = {
        {"leaf turned, only the root read", [&] { leaf.SetLocalEulerAngles({0, 30, 0}); },
         {true, false, false, false}, {false, false, false, false}},
        {"leaf turned again while unread", [&] { leaf.SetLocalEulerAngles({0, 60, 0}); },
         {false, false, false, false}, {false, false, false, false}},
        {"root moved, the leaf still unread", [&] { root.SetLocalPosition({1, 0, 0}); },
         {true, true, false, true}, {true, true, false, false}},
        {"the leaf read at last", none, {true, true, true, true}, {false, false, true, false}},
        {"all read again", none, {true, true, true, true}, {false, false, false, false}},
        {"mid scaled twice before a read",
         [&] {
             mid.SetLocalScale({2, 2, 2});
             mid.SetLocalScale({3, 3, 3});
         },
         {true, true, true, true}, {false, true, true, false}},
        {"root turned, then mid moved, only the leaf read",
         [&] {
             root.SetLocalEulerAngles({0, 90, 0});
             mid.SetLocalPosition({0, 0, 1});
         },
         {false, false, true, false}, {false, false, true, false}},
        {"root and mid read after their changes", none, {true, true, true, true}, {true, true, false, false}},
        {"other put under the leaf", [&] { ASSERT_TRUE(other.SetParent(&leaf, false)); },
         {true, true, true, true}, {false, false, false, true}},
        {"root moved: everything below follows", [&] { root.SetLocalPosition({0, 5, 0}); },
         {true, true, true, true}, {true, true, true, true}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        const std::uint64_t changesBefore = Transform::ChangeCount();
        s.change();
        const bool changed = s.change.target<decltype(none)>() == nullptr;  // not a read-only step
        // The count is shared by all transforms and must move even if the changed one has not been
        // read since its last change, as in the second row. Reads alone must leave it as it is.
        EXPECT_EQ(Transform::ChangeCount() != changesBefore, changed);
        for (int i = 0; i < 4; ++i) {
            if (!s.read[i]) continue;
            const std::uint64_t now = all[i]->worldVersion();
            EXPECT_EQ(now != seen[i], s.moved[i]) << all[i]->gameObject()->name();
            seen[i] = now;
            // Different transforms never share a version.
            for (int j = 0; j < i; ++j) {
                // seen[j] is from this step only if j was read in it. As j is below i, the outer
                // loop has already refreshed it.
                if (s.read[j]) {
                    EXPECT_NE(now, seen[j]);
                }
            }
        }
    }
}

// A watcher hears of every change that may have moved a watched transform, once until it reads
// the transform again, and never of a change that cannot have moved it.
class RecordingWatcher final : public engine::TransformWatcher {
public:
    // The cookie is the address of one of this watcher's own slots, so subtracting the start of
    // the array gives the index from 0 to 2. A cookie from anywhere else would make the
    // subtraction meaningless.
    void OnTransformChanged(Transform&, void* cookie) override { ++heard[static_cast<int*>(cookie) - slots]; }
    void OnTransformDestroyed(Transform&, void* cookie) override { ++gone[static_cast<int*>(cookie) - slots]; }
    // Only the addresses of these are used, as cookies; their values are not read.
    int slots[3] = {};
    int heard[3] = {};
    int gone[3] = {};
};

TEST_F(TransformCacheTest, AWatcherHearsOnceOfEveryChangeUntilItReadsAgain) {
    Transform& root = Make("root");
    Transform& mid = Make("mid");
    Transform& leaf = Make("leaf");
    Transform& other = Make("other");
    ASSERT_TRUE(mid.SetParent(&root, false));
    ASSERT_TRUE(leaf.SetParent(&mid, false));
    RecordingWatcher w;
    Transform* const watched[] = {&mid, &leaf, &other};
    for (int i = 0; i < 3; ++i) {
        watched[i]->AddWatcher(&w, &w.slots[i]);
        watched[i]->worldVersion();  // read: its next change is heard of
    }
    struct Step {
        const char* what;
        std::function<void()> change;
        int heard[3];  // mid, leaf, other
        bool read;     // the watcher reads its transforms afterwards
    };
    // A read by anyone lets a transform be heard of again. The watcher does not read after the
    // fourth row, yet the leaf's own position() call in the fifth is enough for its scaling to be
    // heard. In the second row nobody has read the leaf since the first, so its change stays
    // silent.
    const std::vector<Step> steps = {
        {"the leaf turned", [&] { leaf.SetLocalEulerAngles({0, 30, 0}); }, {0, 1, 0}, false},
        {"the leaf turned again, unread", [&] { leaf.SetLocalEulerAngles({0, 60, 0}); }, {0, 0, 0}, true},
        {"the root moved", [&] { root.SetLocalPosition({1, 0, 0}); }, {1, 1, 0}, true},
        {"the root read by someone else, then moved",
         [&] {
             root.position();
             root.SetLocalPosition({2, 0, 0});
         },
         {1, 1, 0}, false},
        {"the leaf read by someone else, then scaled",
         [&] {
             leaf.position();
             leaf.SetLocalScale({2, 2, 2});
         },
         {0, 1, 0}, true},
        {"other put under the leaf", [&] { ASSERT_TRUE(other.SetParent(&leaf, false)); }, {0, 0, 1}, true},
        {"mid scaled: everything below it heard", [&] { mid.SetLocalScale({3, 3, 3}); }, {1, 1, 1}, true},
        {"an unwatched transform moved", [&] { Make("far").SetLocalPosition({9, 9, 9}); }, {0, 0, 0}, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // This copies the counters only. The transforms were given the address of w, so calls go
        // on counting there, and the difference is what this step caused.
        const RecordingWatcher before = w;
        s.change();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(w.heard[i] - before.heard[i], s.heard[i]) << watched[i]->gameObject()->name();
        if (s.read) {
            for (Transform* t : watched) t->worldVersion();
        }
    }
    // A watch that ended hears nothing more; one that goes with its transform says so.
    leaf.RemoveWatcher(&w, &w.slots[1]);
    // The leaf was read after the last step, so a watch still in place would raise its count to 6.
    // The expected 5 come from rows one, three, four, five and seven.
    root.SetLocalPosition({5, 0, 0});
    EXPECT_EQ(w.heard[1], 5);
    Object::Destroy(other.gameObject());
    // The notice for other is checked only after the reset. The reset also has to come while w is
    // in scope, because mid is still registered with its address.
    engine::Engine::Reset();
    EXPECT_EQ(w.gone[2], 1);
    EXPECT_EQ(w.gone[1], 0);
}

// The scale version moves with a local scale of the transform or of one above it and with a new
// parent, and with nothing else.
TEST_F(TransformCacheTest, AScaleVersionMovesOnlyWithTheChainsScales) {
    Transform& root = Make("root");
    Transform& mid = Make("mid");
    Transform& leaf = Make("leaf");
    Transform& elsewhere = Make("elsewhere");
    ASSERT_TRUE(mid.SetParent(&root, false));
    ASSERT_TRUE(leaf.SetParent(&mid, false));
    struct Step {
        const char* what;
        std::function<void()> change;
        bool moves;
    };
    // Writing a scale counts even if the value is the same, as in the fourth row, while moving and
    // turning do not count. Once mid is under elsewhere, the chain above the leaf is mid and
    // elsewhere. A scale on elsewhere, which made no difference two rows earlier, now counts, and
    // one on the old root no longer does.
    const std::vector<Step> steps = {
        {"the root moved and turned",
         [&] {
             root.SetLocalPosition({1, 2, 3});
             root.SetLocalEulerAngles({0, 45, 0});
         },
         false},
        {"the leaf placed in the world", [&] { leaf.SetPosition({0, 5, 0}); }, false},
        {"the root scaled", [&] { root.SetLocalScale({2, 1, 1}); }, true},
        {"mid scaled to what it was", [&] { mid.SetLocalScale(mid.localScale()); }, true},
        {"the leaf scaled", [&] { leaf.SetLocalScale({1, 3, 1}); }, true},
        {"another transform scaled", [&] { elsewhere.SetLocalScale({4, 4, 4}); }, false},
        {"mid moved under another parent", [&] { ASSERT_TRUE(mid.SetParent(&elsewhere, false)); }, true},
        {"the new parent scaled", [&] { elsewhere.SetLocalScale({1, 1, 1}); }, true},
        {"the old root scaled", [&] { root.SetLocalScale({7, 7, 7}); }, false},
    };
    std::uint64_t seen = leaf.scaleVersion();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        const std::uint64_t now = leaf.scaleVersion();
        EXPECT_EQ(now != seen, s.moves);
        // Compares the next step with this one, so a single early change cannot make later rows
        // pass.
        seen = now;
    }
}

TEST_F(TransformCacheTest, LookAtRotateAndTranslateInOwnSpace) {
    Transform& t = Make("t");
    t.SetLocalPosition({1, 0, 1});
    t.LookAt({1, 0, 10});
    ExpectNear(t.Forward(), {0, 0, 1});
    // The target lies 10 along +x from (1, 0, 1), so forward becomes (1, 0, 0). The own-space step
    // of 2 along z that follows therefore ends at x = 3 and leaves z at 1.
    t.LookAt({11, 0, 1});
    ExpectNear(t.Forward(), {1, 0, 0});
    t.Translate({0, 0, 2});  // along its own forward
    ExpectNear(t.position(), {3, 0, 1});
    t.Rotate({0, 90, 0});  // yaw right once more: now facing -z
    ExpectNear(t.Forward(), {0, 0, -1});
    // The space argument makes this a turn about the world's up axis. Yaw takes -z to -x, which
    // completes the round from +z over +x and -z.
    t.Rotate(Vector3::Up(), 90.0f, Transform::Space::World);
    ExpectNear(t.Forward(), {-1, 0, 0});
}

// Uses plain TEST without the engine fixture, since matrices are built from values alone and touch
// no engine state.
TEST(Matrix4x4Test, TrsInverseAndProjection) {
    // The scale differs per axis and is joined with a rotation on all three axes, so an inverse
    // that handled only one of them, or undid them in the wrong order, would not give the
    // identity.
    const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 70, -30), {2, 0.5f, 4});
    const Matrix4x4 id = m * m.Inverse();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(id(r, c), r == c ? 1.0f : 0.0f, 1e-5f);
    ExpectNear(m.MultiplyPoint3x4({0, 0, 0}), {1, 2, 3});
    // A singular matrix has no inverse: the zero matrix, never NaNs.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).Inverse(), Matrix4x4::Zero());
    // Perspective: the near plane maps to depth -1, the far plane to +1 (view space looks down -z).
    const Matrix4x4 p = Matrix4x4::Perspective(60.0f, 16.0f / 9.0f, 0.5f, 100.0f);
    // A projection needs MultiplyPoint and not the 3x4 form used above, because its result has to
    // be divided by w. The 60 passed in is the full vertical angle, which is why the top edge
    // below is found with tan of 30: at distance 10 a height of about 5.77 maps to y = 1.
    EXPECT_NEAR(p.MultiplyPoint({0, 0, -0.5f}).z, -1.0f, 1e-5f);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, -100.0f}).z, 1.0f, 1e-4f);
    // The top edge of the view at distance d is at d * tan(30°).
    EXPECT_NEAR(p.MultiplyPoint({0, 10.0f * std::tan(30.0f * 3.14159265f / 180.0f), -10.0f}).y, 1.0f, 1e-4f);
}

}  // namespace
