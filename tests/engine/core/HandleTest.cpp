#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "tests/support/EngineHarness.h"

namespace {

class Marker : public Engine::Component {};

TEST(Handle, ReadsAsUnassignedAfterDestructionAndNeverResolvesToALaterObject) {
    Testing::EngineHarness engine;
    auto& a = engine.Scene().CreateObject("a");
    auto& marker = a.AddComponent<Marker>();
    Engine::Handle<Engine::GameObject> ha(&a);
    Engine::Handle<Marker> hm(&marker);
    EXPECT_EQ(ha.Get(), &a);
    EXPECT_EQ(hm.Get(), &marker);

    Engine::Destroy(&a);
    EXPECT_FALSE(ha);
    EXPECT_FALSE(hm);

    // The freed slot is reused, but the old handle stays unassigned.
    auto& b = engine.Scene().CreateObject("b");
    EXPECT_FALSE(ha);
    EXPECT_NE(Engine::Handle<Engine::GameObject>(&b), ha);
}

TEST(Handle, DefaultHandleIsEmpty) {
    Engine::Handle<Engine::GameObject> h;
    EXPECT_FALSE(h);
    EXPECT_EQ(h.Get(), nullptr);
}

TEST(Transform, ComposesParentTransformsAndKeepsWorldPositionWhenReparented) {
    Testing::EngineHarness engine;
    auto& parent = engine.Scene().CreateObject("p");
    parent.transform().SetLocalPosition({10, 0});
    parent.transform().SetLocalRotation(90);
    parent.transform().SetLocalScale({2, 2, 1});
    auto& child = engine.Scene().CreateObject("c", &parent.transform());
    child.transform().SetLocalPosition({1, 0});
    const auto world = child.transform().Position();
    EXPECT_NEAR(world.x, 10.0f, 1e-5f);
    EXPECT_NEAR(world.y, 2.0f, 1e-5f);

    child.transform().SetParent(nullptr);
    EXPECT_NEAR(child.transform().Position().x, 10.0f, 1e-5f);
    EXPECT_NEAR(child.transform().Position().y, 2.0f, 1e-5f);
    EXPECT_NEAR(child.transform().Rotation(), 90.0f, 1e-5f);
    EXPECT_NEAR(child.transform().LossyScale().x, 2.0f, 1e-5f);
}

TEST(Transform, FindsChildrenByPathAndKeepsSiblingOrder) {
    Testing::EngineHarness engine;
    auto& root = engine.Scene().CreateObject("root");
    auto& a = engine.Scene().CreateObject("a", &root.transform());
    auto& b = engine.Scene().CreateObject("b", &root.transform());
    engine.Scene().CreateObject("deep", &a.transform());
    EXPECT_EQ(root.transform().Find("a/deep")->gameObject().Name(), "deep");
    EXPECT_EQ(root.transform().Find("missing"), nullptr);
    b.transform().SetAsFirstSibling();
    EXPECT_EQ(root.transform().GetChild(0), &b.transform());
    EXPECT_EQ(a.transform().GetSiblingIndex(), 1);
}

}  // namespace
