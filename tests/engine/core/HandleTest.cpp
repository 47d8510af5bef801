/*
 * Covers the scene side of the engine: handles to objects, component lookup, transforms with their
 * parents, children and watchers, and the order of objects in a scene. Each test builds a small
 * hierarchy in a harness, changes it and reads the result back. Much of it concerns state that can
 * go stale, such as handles after destruction, world values read before a change above, and lists
 * that lose entries in mixed orders. Tables of cases get a new engine per case, except in the
 * watcher test, whose steps build on each other.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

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

    // Destroying the object also ends its component, so both handles turn false without being
    // touched.
    Engine::Destroy(&a);
    EXPECT_FALSE(ha);
    EXPECT_FALSE(hm);

    // The freed slot is reused, but the old handle stays unassigned.
    auto& b = engine.Scene().CreateObject("b");
    EXPECT_FALSE(ha);
    // A handle to b must differ from the old one although b may sit in the same slot, so comparing
    // the slot alone would not be enough.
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
    // The local point (1, 0) is scaled to (2, 0), turned 90 degrees to (0, 2) and moved by the
    // parent's (10, 0), giving (10, 2).
    const auto world = child.transform().Position();
    EXPECT_NEAR(world.x, 10.0f, 1e-5f);
    EXPECT_NEAR(world.y, 2.0f, 1e-5f);

    // Without a second argument SetParent keeps the world pose, so the child takes over rotation
    // 90 and scale 2 as its own.
    child.transform().SetParent(nullptr);
    EXPECT_NEAR(child.transform().Position().x, 10.0f, 1e-5f);
    EXPECT_NEAR(child.transform().Position().y, 2.0f, 1e-5f);
    EXPECT_NEAR(child.transform().Rotation(), 90.0f, 1e-5f);
    EXPECT_NEAR(child.transform().LossyScale().x, 2.0f, 1e-5f);
}

TEST(Transform, WorldValuesReadBeforeAChangeUpAboveFollowIt) {
    // A grandchild's world values are read, then something above it changes; the next read must
    // show the change. Expected values: grandparent at (1, 0) turned 90 degrees and scaled 2,
    // parent at local (1, 0), grandchild at local (0, 1), before the change.
    struct Case {
        const char* what;
        std::function<void(Engine::Transform& grand, Engine::Transform& parent)> change;
        Engine::Vector3 position;
        float rotation;
    };
    // At the start the grandchild is at (1, 1) in the grandparent's space, which is scaled to (2,
    // 2), turned to (-2, 2) and moved to (-1, 2). With the grandparent at (5, 5) the last step
    // gives (3, 7) instead. The parent leaves with its local values kept, so the grandchild lands
    // at (1, 1) with no rotation.
    const Case cases[] = {
        {"nothing", [](Engine::Transform&, Engine::Transform&) {}, {-1, 2, 0}, 90},
        {"the grandparent moves", [](Engine::Transform& g, Engine::Transform&) { g.SetPosition({5, 5, 0}); }, {3, 7, 0}, 90},
        {"the grandparent turns back", [](Engine::Transform& g, Engine::Transform&) { g.SetRotation(0); }, {3, 2, 0}, 0},
        {"the grandparent shrinks", [](Engine::Transform& g, Engine::Transform&) { g.SetLocalScale({1, 1, 1}); }, {0, 1, 0}, 90},
        {"the parent turns", [](Engine::Transform&, Engine::Transform& p) { p.SetLocalRotation(90); }, {1, 0, 0}, 180},
        {"the parent leaves", [](Engine::Transform&, Engine::Transform& p) { p.SetParent(nullptr, false); }, {1, 1, 0}, 0},
    };
    for (const Case& c : cases) {
        Testing::EngineHarness engine;
        auto& grand = engine.Scene().CreateObject("g");
        grand.transform().SetLocalPosition({1, 0, 0});
        grand.transform().SetLocalRotation(90);
        grand.transform().SetLocalScale({2, 2, 1});
        auto& parent = engine.Scene().CreateObject("p", &grand.transform());
        parent.transform().SetLocalPosition({1, 0, 0});
        auto& child = engine.Scene().CreateObject("c", &parent.transform());
        child.transform().SetLocalPosition({0, 1, 0});
        (void)child.transform().Position();
        (void)parent.transform().Rotation();
        // The reads just above come before the change, so a world value remembered from them and
        // not renewed would fail the checks below.
        c.change(grand.transform(), parent.transform());
        const Engine::Vector3 at = child.transform().Position();
        EXPECT_NEAR(at.x, c.position.x, 1e-4f) << c.what;
        EXPECT_NEAR(at.y, c.position.y, 1e-4f) << c.what;
        EXPECT_NEAR(child.transform().Rotation(), c.rotation, 1e-4f) << c.what;
        // The child's own origin taken to world space must be its position, which checks the point
        // conversion against the position read.
        const Engine::Vector3 back = child.transform().TransformPoint({});
        EXPECT_NEAR(back.x, at.x, 1e-4f) << c.what;
        EXPECT_NEAR(back.y, at.y, 1e-4f) << c.what;
    }
}

TEST(Transform, PlacingAChildAtAWorldPointHoldsAfterItsParentMovesOrTurns) {
    // The parent starts at (1, 0) turned 90 degrees and scaled 2; after each change, a child put
    // at a world point must read back that point, its world rotation what was asked, and its
    // local position what the parent's pose makes of it.
    struct Case {
        const char* what;
        std::function<void(Engine::Transform& parent)> change;
        Engine::Vector3 local;  // of the child put at world (3, 4) turned 30 degrees
    };
    // The local position is the world offset from the parent, turned back and divided by the
    // scale. With nothing changed, (3, 4) less (1, 0) is (2, 4); turned back 90 degrees it is (4,
    // -2), and halved it is (2, -1).
    const Case cases[] = {
        {"nothing", [](Engine::Transform&) {}, {2, -1, 0}},
        {"the parent moves", [](Engine::Transform& p) { p.SetPosition({3, 0, 0}); }, {2, 0, 0}},
        {"the parent moves, then turns back", [](Engine::Transform& p) {
             p.SetPosition({3, 0, 0});
             (void)p.Position();
             // Comes after a read of the moved pose, so the turn must renew values that have just
             // been worked out.
             p.SetRotation(0);
         }, {0, 2, 0}},
        {"the parent turns half round", [](Engine::Transform& p) { p.SetRotation(180); }, {-1, -2, 0}},
    };
    for (const Case& c : cases) {
        Testing::EngineHarness engine;
        auto& parent = engine.Scene().CreateObject("p");
        parent.transform().SetLocalPosition({1, 0, 0});
        parent.transform().SetLocalRotation(90);
        parent.transform().SetLocalScale({2, 2, 1});
        auto& child = engine.Scene().CreateObject("c", &parent.transform());
        (void)child.transform().Position();
        c.change(parent.transform());
        child.transform().SetPosition({3, 4, 0});
        // Turning the child must not shift it, as its position is checked after both calls.
        child.transform().SetRotation(30);
        EXPECT_NEAR(child.transform().LocalPosition().x, c.local.x, 1e-4f) << c.what;
        EXPECT_NEAR(child.transform().LocalPosition().y, c.local.y, 1e-4f) << c.what;
        EXPECT_NEAR(child.transform().Position().x, 3.0f, 1e-4f) << c.what;
        EXPECT_NEAR(child.transform().Position().y, 4.0f, 1e-4f) << c.what;
        EXPECT_NEAR(child.transform().Rotation(), 30.0f, 1e-4f) << c.what;
    }
}

// Not final, because Derived builds on it and gives lookups by base type something to find.
class Base : public Engine::Component {};
class Derived final : public Base {};
class Other final : public Engine::Component {};
class Unused final : public Engine::Component {};

TEST(GameObject, FindsComponentsByExactAndBaseTypeInTheOrderTheyWereAdded) {
    Testing::EngineHarness engine;
    auto& o = engine.Scene().CreateObject("o");
    auto& base = o.AddComponent<Base>();
    auto& first = o.AddComponent<Derived>();
    auto& other = o.AddComponent<Other>();
    auto& second = o.AddComponent<Derived>();
    EXPECT_EQ(o.GetComponent<Derived>(), &first);
    EXPECT_EQ(o.GetComponent<Base>(), &base);
    EXPECT_EQ(o.GetComponent<Other>(), &other);
    EXPECT_EQ(o.GetComponent<Unused>(), nullptr);
    EXPECT_EQ(o.GetComponents<Derived>(), (std::vector<Derived*>{&first, &second}));
    EXPECT_EQ(o.GetComponents<Base>(), (std::vector<Base*>{&base, &first, &second}));
    // The transform is found first among all components, so it stands ahead of those added later.
    EXPECT_EQ(o.GetComponent<Engine::Component>(), &o.transform());
    EXPECT_EQ(o.GetComponent<Engine::Transform>(), &o.transform());
    // Through a component, and after one of them has gone.
    EXPECT_EQ(other.GetComponent<Derived>(), &first);
    Engine::Destroy(&first);
    // With first gone the lookup moves on to the next Derived instead of returning null or the
    // destroyed one.
    EXPECT_EQ(o.GetComponent<Derived>(), &second);
    EXPECT_EQ(o.GetComponent<Base>(), &base);
}

// Counts the notices it gets.
struct CountingWatcher : Engine::TransformWatcher {
    int told = 0;
    void OnWatchedTransformChanged() override { ++told; }
};

TEST(Transform, WatchersAreToldOfMovesAboveThemForAsLongAsTheyAreAboveThem) {
    // Two roots; a middle object under the first, a watched leaf under it, and an unwatched
    // sibling of the leaf. Each step changes the hierarchy, then says whether a move of each root
    // reaches the watcher, and the leaf's version never stands still or goes back.
    Testing::EngineHarness engine;
    auto& first = engine.Scene().CreateObject("first");
    auto& second = engine.Scene().CreateObject("second");
    auto& middle = engine.Scene().CreateObject("middle", &first.transform());
    auto& leaf = engine.Scene().CreateObject("leaf", &middle.transform());
    auto& sibling = engine.Scene().CreateObject("sibling", &middle.transform());
    // These moves raise the second root's version over the first one's. A leaf that took its
    // version straight from above would then go back when the middle returns to the first root.
    for (int i = 0; i < 5; ++i) second.transform().SetLocalPosition({static_cast<float>(i), 0, 0});
    auto& part = engine.Scene().CreateObject("part", &leaf.transform());
    // The watcher is the one whose own moves are marked by passing its address. The other two are
    // added as followers of it, shape on the same transform and partShape on a child.
    CountingWatcher watcher, shape, partShape;
    leaf.transform().AddWatcher(watcher);
    leaf.transform().AddWatcher(shape, &watcher);
    leaf.transform().AddWatcher(watcher);  // listed once
    part.transform().AddWatcher(partShape, &watcher);

    struct Step {
        const char* what;
        std::function<void()> change;
        bool firstReaches, secondReaches;
        // Set where the change gives the leaf a new ancestor, so its version has to rise at once,
        // before a root moves.
        bool reparents;
    };
    // The steps run in order on one hierarchy, each starting from where the last one left it.
    const Step steps[] = {
        {"as built", [] {}, true, false, false},
        {"the middle moves under the second root, whose version is higher",
         [&] { middle.transform().SetParent(&second.transform()); }, false, true, true},
        {"the middle comes back", [&] { middle.transform().SetParent(&first.transform(), false); }, true, false, true},
        {"the leaf leaves for the second root", [&] { leaf.transform().SetParent(&second.transform()); }, false, true, true},
        {"the watcher stops watching", [&] { leaf.transform().RemoveWatcher(watcher); }, false, false, false},
        {"it watches again, under the middle", [&] {
             leaf.transform().AddWatcher(watcher);
             leaf.transform().SetParent(&middle.transform());
         }, true, false, true},
    };
    std::uint64_t version = leaf.transform().Version();
    for (const Step& step : steps) {
        step.change();
        if (step.reparents) {
            EXPECT_GT(leaf.transform().Version(), version) << step.what;
        }
        version = leaf.transform().Version();
        const int before = watcher.told;
        first.transform().SetLocalPosition(first.transform().LocalPosition() + Engine::Vector3{1, 0, 0});
        EXPECT_EQ(watcher.told - before, step.firstReaches ? 1 : 0) << step.what;
        second.transform().SetLocalPosition(second.transform().LocalPosition() + Engine::Vector3{1, 0, 0});
        // The notice from the first root's move is taken off, which leaves what the second root's
        // move caused.
        EXPECT_EQ(watcher.told - before - (step.firstReaches ? 1 : 0), step.secondReaches ? 1 : 0) << step.what;
        EXPECT_GT(leaf.transform().Version(), version) << step.what << ": a move above counts";
        version = leaf.transform().Version();
        // The unwatched one is not told, and still reads where its parent went.
        EXPECT_NEAR(sibling.transform().Position().x, middle.transform().Position().x, 1e-5f) << step.what;
        // The ones that follow the watcher are told of every move but the watcher's own; the one
        // below, whose pose on the watched transform stays, only of a change of scale there.
        const int shapeBefore = shape.told, partBefore = partShape.told;
        // Passing the watcher as the source of the change keeps its followers from being told, yet
        // the version of the part below still has to rise, because its world position did change.
        leaf.transform().SetPositionAndRotation({9, 9, 0}, 0, &watcher);
        EXPECT_EQ(shape.told, shapeBefore) << step.what;
        EXPECT_EQ(partShape.told, partBefore) << step.what;
        EXPECT_GT(part.transform().Version(), version) << step.what;
        // (Once the watcher has left the leaf, every change reaches the one below.)
        const bool watched = step.firstReaches || step.secondReaches;
        leaf.transform().SetLocalPosition({1, 1, 0});
        leaf.transform().SetLocalRotation(45);
        EXPECT_EQ(shape.told, shapeBefore + 2) << step.what;
        EXPECT_EQ(partShape.told, partBefore + (watched ? 0 : 2)) << step.what;
        leaf.transform().SetLocalScale({2, 2, 1});
        leaf.transform().SetLocalScale({1, 1, 1});
        // Scale and rotation are back at 1 and 0 here, so the 45 degrees of the next step are a
        // real change again and counted.
        leaf.transform().SetLocalRotation(0);
        // While the leaf is watched, only the two scale changes count for the part. Otherwise all
        // five do: position, rotation, scale twice and rotation again.
        EXPECT_EQ(partShape.told, partBefore + (watched ? 2 : 5)) << step.what;
        version = leaf.transform().Version();
    }
    // Once one below hears everything, the watcher's own moves reach it.
    CountingWatcher listener;
    // Added without naming a watcher to follow, so the marked move of the leaf is told to it;
    // after its removal the same kind of move is not.
    part.transform().AddWatcher(listener);
    leaf.transform().SetPositionAndRotation({2, 2, 0}, 0, &watcher);
    EXPECT_EQ(listener.told, 1);
    part.transform().RemoveWatcher(listener);
    leaf.transform().SetPositionAndRotation({3, 3, 0}, 0, &watcher);
    EXPECT_EQ(listener.told, 1);
    // The part keeps its place on the leaf, so it reads the leaf's x of 3 although its listener is
    // gone.
    EXPECT_NEAR(part.transform().Position().x, 3.0f, 1e-5f);
}

TEST(Transform, FindsChildrenByPathAndKeepsSiblingOrder) {
    Testing::EngineHarness engine;
    auto& root = engine.Scene().CreateObject("root");
    auto& a = engine.Scene().CreateObject("a", &root.transform());
    auto& b = engine.Scene().CreateObject("b", &root.transform());
    engine.Scene().CreateObject("deep", &a.transform());
    // A slash in the path goes down one level; a name that is not found gives null.
    EXPECT_EQ(root.transform().Find("a/deep")->gameObject().Name(), "deep");
    EXPECT_EQ(root.transform().Find("missing"), nullptr);
    b.transform().SetAsFirstSibling();
    EXPECT_EQ(root.transform().GetChild(0), &b.transform());
    EXPECT_EQ(a.transform().GetSiblingIndex(), 1);
}

TEST(Transform, ChildrenLeavingInAnyOrderKeepTheOthersInSiblingOrder) {
    // Ten children 0..9 under one parent; the listed ones leave (destroyed, or moved to another
    // parent), in the order given. Past half of them gone the list closes up on the way.
    struct Case {
        std::vector<int> leaving;
        bool destroy;
    };
    // Where destroy is false the children move to the other parent instead. The fifth case leaves
    // 2, 4, 5 and 7 behind, and the last leaves none.
    const Case cases[] = {
        {{}, false},
        {{0}, true},
        {{9}, false},
        {{3, 4, 5}, true},
        {{8, 1, 6, 3, 0, 9}, false},
        {{1, 3, 5, 7, 9, 0, 2, 4, 6, 8}, true},
    };
    for (const Case& c : cases) {
        Testing::EngineHarness engine;
        auto& parent = engine.Scene().CreateObject("parent");
        auto& other = engine.Scene().CreateObject("other");
        std::vector<Engine::GameObject*> children;
        for (int i = 0; i < 10; ++i) children.push_back(&engine.Scene().CreateObject(std::to_string(i), &parent.transform()));
        for (int i : c.leaving) {
            Engine::GameObject* child = children[static_cast<std::size_t>(i)];
            if (c.destroy) Engine::Destroy(child);
            else child->transform().SetParent(&other.transform());
        }
        std::vector<std::string> expected;
        for (int i = 0; i < 10; ++i)
            if (std::find(c.leaving.begin(), c.leaving.end(), i) == c.leaving.end()) expected.push_back(std::to_string(i));
        const std::string label = ::testing::PrintToString(c.leaving);
        ASSERT_EQ(parent.transform().ChildCount(), static_cast<int>(expected.size())) << label;
        // The children are read once by index and once by iteration, and both must give the same
        // order.
        std::vector<std::string> byIndex, byList;
        for (int i = 0; i < parent.transform().ChildCount(); ++i) {
            Engine::Transform* child = parent.transform().GetChild(i);
            byIndex.push_back(child->gameObject().Name());
            EXPECT_EQ(child->GetSiblingIndex(), i) << label;
        }
        for (Engine::Transform* child : parent.transform().Children()) byList.push_back(child->gameObject().Name());
        EXPECT_EQ(byIndex, expected) << label;
        EXPECT_EQ(byList, expected) << label;
        if (!c.destroy) {
            EXPECT_EQ(other.transform().ChildCount(), static_cast<int>(c.leaving.size())) << label;
        }
        // With no child left there is no last one to look up or reorder.
        if (expected.empty()) continue;
        EXPECT_EQ(parent.transform().Find(expected.back()), parent.transform().GetChild(static_cast<int>(expected.size()) - 1));
        // Reordering and adding still work on the closed-up list.
        Engine::Transform* last = parent.transform().GetChild(static_cast<int>(expected.size()) - 1);
        last->SetAsFirstSibling();
        // A new child goes to the end. With 3, 4 and 5 gone seven remain, so after 9 has moved to
        // the front the new one gets index 7.
        auto& added = engine.Scene().CreateObject("new", &parent.transform());
        EXPECT_EQ(parent.transform().GetChild(0), last) << label;
        EXPECT_EQ(added.transform().GetSiblingIndex(), static_cast<int>(expected.size())) << label;
        EXPECT_EQ(last->GetSiblingIndex(), 0) << label;
    }
}

TEST(Scene, ObjectsDestroyedInAnyOrderLeaveTheOthersInCreationOrder) {
    Testing::EngineHarness engine;
    std::vector<Engine::GameObject*> objects;
    for (int i = 0; i < 12; ++i) objects.push_back(&engine.Scene().CreateObject(std::to_string(i)));
    // Counted beforehand, so the check below holds whatever else the scene contains.
    const std::size_t before = engine.Scene().ObjectCount();
    // Enough to close up the lists, in an order that is neither the creation order nor its reverse.
    for (int i : {7, 2, 11, 0, 5, 9, 3}) Engine::Destroy(objects[static_cast<std::size_t>(i)]);
    EXPECT_EQ(engine.Scene().ObjectCount(), before - 7);
    std::vector<std::string> roots;
    // Only names of up to two characters are taken, which fits this test's 0 to 11; a root with a
    // longer name is left out of the comparison.
    for (Engine::GameObject* o : engine.Scene().RootObjects())
        if (o->Name().size() <= 2) roots.push_back(o->Name());
    EXPECT_EQ(roots, (std::vector<std::string>{"1", "4", "6", "8", "10"}));
    // Creation must still append at the end after the list has lost entries.
    objects.push_back(&engine.Scene().CreateObject("12"));
    EXPECT_EQ(engine.Scene().RootObjects().back(), objects.back());
}

}  // namespace
