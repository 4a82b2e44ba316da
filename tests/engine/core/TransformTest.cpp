#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "support/EngineFixture.h"
#include "support/ProbeComponent.h"

namespace {

using engine::Object;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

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
        parent.localPosition = tc.parentPos;
        parent.SetLocalEulerAngles(tc.parentEuler);
        parent.localScale = tc.parentScale;
        ASSERT_TRUE(child.SetParent(&parent, false));
        child.localPosition = tc.childLocal;
        ExpectNear(child.position(), tc.expectedWorld);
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
    ExpectNear(child.localEulerAngles(), {0, 280, 0}, 1e-3f);
    ExpectNear(child.Forward(), Quaternion::Euler(0, 10, 0) * Vector3::Forward());
    parent.SetEulerAngles({0, 0, 0});
    ExpectNear(child.Forward(), Quaternion::Euler(0, 280, 0) * Vector3::Forward());
    ExpectNear(child.InverseTransformDirection(child.TransformDirection({1, 2, 3})), {1, 2, 3});
    // Rotate turns about the object's own axes.
    Transform& t = Make("T");
    t.SetLocalEulerAngles({0, 90, 0});
    t.Rotate({90, 0, 0});
    ExpectNear(t.Forward(), {0, -1, 0});
}

TEST_F(TransformTest, LossyScaleMultipliesDownTheHierarchy) {
    Transform& a = Make("A");
    Transform& b = Make("B");
    Transform& c = Make("C");
    b.SetParent(&a, false);
    c.SetParent(&b, false);
    a.localScale = {2, 2, 2};
    b.localScale = {1, 3, 1};
    c.localScale = {0.5f, 1, 4};
    ExpectNear(c.lossyScale(), {1, 6, 8});
}

TEST_F(TransformTest, SetParentKeepsWorldValuesOnlyWhenAskedTo) {
    for (const bool stays : {true, false}) {
        SCOPED_TRACE(stays ? "world position stays" : "local values stay");
        Transform& parent = Make("P");
        parent.localPosition = {10, 0, 0};
        parent.SetLocalEulerAngles({0, 90, 0});
        parent.localScale = {2, 2, 2};
        Transform& child = Make("C");
        child.localPosition = {1, 2, 3};
        child.SetLocalEulerAngles({0, 30, 0});
        child.localScale = {4, 4, 4};
        ASSERT_TRUE(child.SetParent(&parent, stays));
        EXPECT_EQ(child.parent(), &parent);
        if (stays) {
            ExpectNear(child.position(), {1, 2, 3});
            ExpectNear(child.eulerAngles(), {0, 30, 0}, 1e-3f);
            ExpectNear(child.lossyScale(), {4, 4, 4});
        } else {
            ExpectNear(child.localPosition, {1, 2, 3});
            ExpectNear(child.localScale, {4, 4, 4});
            ExpectNear(child.eulerAngles(), {0, 120, 0}, 1e-3f);
        }
        // And back to the root.
        const Vector3 world = child.position();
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
    journal.Clear();
    mover->transform().SetParent(&off->transform());
    EXPECT_FALSE(mover->activeInHierarchy());
    EXPECT_EQ(journal.entries(), std::vector<std::string>{"m.OnDisable"});
    mover->transform().SetParent(nullptr);
    EXPECT_TRUE(mover->activeInHierarchy());
    EXPECT_EQ(journal.Count("m.OnEnable"), 1);
    testsupport::ResetEngineState();  // before the journal goes
}

TEST_F(TransformTest, ChildrenFollowTheirParentIntoTheSurvivingScene) {
    Object* keeper = Object::Create("Keeper");
    Object::DontDestroyOnLoad(keeper);
    Object* child = Object::Create("Child");
    child->transform().SetParent(&keeper->transform());
    EXPECT_EQ(child->scene(), keeper->scene());
}

}  // namespace
