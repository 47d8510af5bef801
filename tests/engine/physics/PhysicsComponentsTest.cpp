/*
 * Runs small scenes through the engine harness and checks what game objects see of 2D physics:
 * callbacks, written-back positions, velocities, cast hits and ids. The fixture turns gravity off,
 * builds balls (a body with a circle) and boxes (a collider without a body), and lets journals
 * write into one shared log, so the log also shows the order of callbacks. A test changes
 * transforms or components, steps the harness or the runtime, then compares the component side
 * with the world side or with worked numbers. The pooling test stands apart: it builds a harness
 * per run and compares two whole runs.
 */
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/EngineHarness.h"

namespace {

using namespace Engine;

// Both callbacks write through the log pointer without checking it, so it must be set before the
// first step in which the object can touch something. Listen does this for the fixture's tests;
// the pooling test does it by hand.
struct Journal : Component {
    std::vector<std::string>* log = nullptr;
    std::string tag;
    Vector2 lastNormal;
    int fixedUpdates = 0;
    void FixedUpdate() override { ++fixedUpdates; }
    void OnCollisionEnter2D(const Collision2D& c) override {
        // Contact 0 is read without asking for a count, so a collision is taken to carry at least
        // one contact. The normal is kept apart from the log text so that tests can compare it
        // with a tolerance.
        lastNormal = c.GetContact(0).normal;
        log->push_back(tag + " hit " + c.gameObject->Name() + " after " + std::to_string(fixedUpdates) + " fixed");
    }
    void OnTriggerEnter2D(Collider2D& other) override { log->push_back(tag + " trigger " + other.gameObject().Name()); }
};

class PhysicsComponentsTest : public ::testing::Test {
protected:
    // The harness is a member and so exists before SetUp runs; the gravity set here therefore
    // lands in a running engine. Tests that need gravity set it again themselves.
    void SetUp() override { Physics2D::SetGravity({0, 0}); }
    // The body reference is taken before the collider is added and used after it, so adding a
    // component must not move those already on the object. With the radius of 0.1, a ball flying
    // right touches a face when its centre is 0.1 short of it.
    GameObject& Ball(const char* name, Vector2 at, Vector2 velocity) {
        GameObject& o = engine.Scene().CreateObject(name);
        o.transform().SetPosition(at);
        auto& rb = o.AddComponent<Rigidbody2D>();
        o.AddComponent<CircleCollider2D>().SetRadius(0.1f);
        rb.SetVelocity(velocity);
        return o;
    }
    // No Rigidbody2D is added, so a box moves only when a test sets its transform or that of a
    // parent. The size is the full width and height: {0.2, 4} at x = 1 has its left face at 0.9.
    GameObject& Box(const char* name, Vector2 at, Vector2 size, bool trigger = false) {
        GameObject& o = engine.Scene().CreateObject(name);
        o.transform().SetPosition(at);
        auto& box = o.AddComponent<BoxCollider2D>();
        box.SetSize(size);
        box.SetIsTrigger(trigger);
        return o;
    }
    // Journals of one test share the fixture's log, which makes the order of callbacks between
    // objects visible. The tag is copied into a string, so the caller's characters need not
    // outlive the call.
    Journal& Listen(GameObject& o, const char* tag) {
        auto& j = o.AddComponent<Journal>();
        j.log = &log;
        j.tag = tag;
        return j;
    }
    Testing::EngineHarness engine;
    std::vector<std::string> log;
};

TEST_F(PhysicsComponentsTest, CollisionReachesBothObjectsAfterTheStepWithOpposedNormals) {
    GameObject& ball = Ball("ball", {0, 0}, {10, 0});
    GameObject& wall = Box("wall", {1, 0}, {0.2f, 4});
    auto& jb = Listen(ball, "ball");
    auto& jw = Listen(wall, "wall");
    // The ball's edge starts 0.9 - 0.1 = 0.8 from the wall's face, which takes 0.08 s at 10 units
    // a second, so the limit of 60 is only reached if no collision is reported. Stopping at the
    // first entries keeps later steps from adding to the log.
    engine.StepUntil(60, [&] { return !log.empty(); });
    ASSERT_EQ(log.size(), 2u);
    // The first 13 characters are exactly "ball hit wall"; the count of fixed updates behind them
    // is left out of the comparison. Index 0 also fixes the order: the ball is told before the
    // wall.
    EXPECT_EQ(log[0].substr(0, 13), "ball hit wall");
    EXPECT_EQ(log[1].substr(0, 13), "wall hit ball");
    // Each side gets the normal that points toward itself: the ball stands left of the wall and
    // reads -1, the wall reads +1 for the same contact.
    EXPECT_NEAR(jb.lastNormal.x, -1.0f, 1e-5f);
    EXPECT_NEAR(jw.lastNormal.x, 1.0f, 1e-5f);
    EXPECT_LT(ball.GetComponent<Rigidbody2D>()->Velocity().x, 0.0f);
    EXPECT_NEAR(ball.GetComponent<Rigidbody2D>()->Velocity().Magnitude(), 10.0f, 1e-4f);
}

TEST_F(PhysicsComponentsTest, StandsStillAtTimeScaleZeroAndWritesPositionsBack) {
    GameObject& ball = Ball("ball", {0, 0}, {1, 0});
    Time::SetTimeScale(0.0f);
    engine.StepFrames(30);
    // Exact equality is meant: at time scale 0 not even a tiny movement may be written to the
    // transform.
    EXPECT_EQ(ball.transform().Position().x, 0.0f);
    Time::SetTimeScale(1.0f);
    engine.StepFrames(60);
    // 60 frames at 1 unit a second are expected to give about 1 unit. The tolerance of 0.03 leaves
    // room for one fixed step of 0.02 more or less, as frames and fixed steps need not end
    // together.
    EXPECT_NEAR(ball.transform().Position().x, 1.0f, 0.03f);
}

TEST_F(PhysicsComponentsTest, ObjectMovedByCodeIntoATriggerIsNoticed) {
    GameObject& bottom = Box("bottom", {0, -5}, {10, 0.5f}, true);
    GameObject& brick = Box("brick", {0, 0}, {1, 1});
    Listen(bottom, "bottom");
    engine.StepFrames(3);
    EXPECT_TRUE(log.empty());
    // The trigger covers y from -5.25 to -4.75. The brick, 1 high, now reaches from -5.1 to -4.1
    // and overlaps it by 0.35. Neither object has a Rigidbody2D, so the overlap must be found from
    // the changed transform alone.
    brick.transform().SetPosition({0, -4.6f});
    engine.StepFrames(3);
    // Comparing the whole log also shows that the frames spent overlapping after the enter add no
    // second entry.
    EXPECT_EQ(log, (std::vector<std::string>{"bottom trigger brick"}));
}

TEST_F(PhysicsComponentsTest, ChildColliderRidesItsParentsBody) {
    GameObject& ball = Ball("ball", {0, 0}, {0, 0});
    GameObject& child = engine.Scene().CreateObject("child", &ball.transform());
    child.transform().SetLocalPosition({0, 2});
    child.AddComponent<CircleCollider2D>().SetRadius(0.2f);
    // The child has no body of its own, so its collider must find the one on the parent. If it did
    // not, the shape would stay behind when the ball starts to move.
    EXPECT_EQ(child.GetComponent<CircleCollider2D>()->AttachedRigidbody(), ball.GetComponent<Rigidbody2D>());
    ball.GetComponent<Rigidbody2D>()->SetVelocity({3, 0});
    engine.StepFrames(60);
    EXPECT_NEAR(child.transform().Position().x, ball.transform().Position().x, 1e-4f);
    const auto bounds = child.GetComponent<CircleCollider2D>()->Bounds();
    // The parent moves along x only, so the local offset of 2 must still be there in the
    // collider's bounds after a second or so of flight.
    EXPECT_NEAR(bounds.Center().y, 2.0f, 1e-4f);
}

TEST_F(PhysicsComponentsTest, CircleCastReportsTheComponentAndRespectsTheMask) {
    // The name must be defined before GetMask looks it up. The box called other keeps its default
    // layer and stands nearer, with its left face at 2.75, so a cast that ignored the mask would
    // stop there instead of at the wall's face, 5 - 0.5 = 4.5.
    LayerMask::Define(9, "Wall");
    GameObject& wall = Box("wall", {5, 0}, {1, 4});
    wall.SetLayer(9);
    Box("other", {3, 0}, {0.5f, 4});
    const auto hit = Physics2D::CircleCast({0, 0}, 0.1f, {1, 0}, 20, LayerMask::GetMask({"Wall"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit.collider->gameObject(), &wall);
    EXPECT_NEAR(hit.point.x, 4.5f, 1e-4f);
    // Without a mask argument both boxes could be hit, but they lie to the right; a cast to the
    // left must come back as false.
    EXPECT_FALSE(Physics2D::CircleCast({0, 0}, 0.1f, {-1, 0}, 20));
}

TEST_F(PhysicsComponentsTest, DestroyedOrDisabledCollidersTouchNothing) {
    GameObject& ball = Ball("ball", {0, 0}, {10, 0});
    GameObject& wall = Box("wall", {1, 0}, {0.2f, 4});
    Listen(ball, "ball");
    wall.GetComponent<BoxCollider2D>()->SetEnabled(false);
    engine.StepFrames(12);
    EXPECT_TRUE(log.empty());
    // At 10 units a second the 12 frames carry the ball well past the wall's centre at x = 1. This
    // shows that the empty log comes from passing through and not from falling short of it.
    EXPECT_GT(ball.transform().Position().x, 1.0f);
    GameObject& far = Box("far", {4, 0}, {0.2f, 4});
    // The object is destroyed before any step has run with it, so it must not block even once. The
    // next 30 frames take the ball beyond x = 4.
    Destroy(&far);
    engine.StepFrames(30);
    EXPECT_TRUE(log.empty());
}

TEST_F(PhysicsComponentsTest, BodiesAndCollidersLeftAfterOthersGoStillMoveAndFollowTheirTransforms) {
    // Eight balls fly right; some go (in no particular order), then a wall is moved by code in
    // front of the rest: every ball left still moves, writes its position back and hits it.
    std::vector<GameObject*> balls;
    for (int i = 0; i < 8; ++i) {
        const std::string name = "ball" + std::to_string(i);
        balls.push_back(&Ball(name.c_str(), {0, static_cast<float>(i)}, {5, 0}));
        Listen(*balls.back(), name.c_str());
    }
    // The wall starts behind the balls and is 10 high around y = 3.5, from -1.5 to 8.5, so it
    // covers all eight rows. The rows are 1 apart and the radius is 0.1, so balls do not touch one
    // another.
    GameObject& wall = Box("wall", {-5, 3.5f}, {0.2f, 10});
    engine.StepFrames(2);
    // Destroying first, middle and last entries out of order leaves 1, 3 and 4. Any link between
    // the remaining bodies and their transforms that depended on the position in a list would now
    // show.
    for (int i : {5, 0, 6, 2, 7}) Destroy(balls[static_cast<std::size_t>(i)]);
    wall.transform().SetPosition({2, 3.5f});
    engine.StepFrames(30);
    std::vector<std::string> hits(log.begin(), log.end());
    // The order of the hits is not under test, so they are sorted first. The single-digit names
    // make text order the same as number order.
    std::sort(hits.begin(), hits.end());
    ASSERT_EQ(hits.size(), 3u) << ::testing::PrintToString(log);
    // Searching backwards from position 0 can only match at the start, so a result of 0 means
    // "begins with"; the fixed update count behind the prefix is ignored.
    EXPECT_EQ(hits[0].rfind("ball1 hit wall", 0), 0u);
    EXPECT_EQ(hits[1].rfind("ball3 hit wall", 0), 0u);
    EXPECT_EQ(hits[2].rfind("ball4 hit wall", 0), 0u);
    for (int i : {1, 3, 4}) EXPECT_LT(balls[static_cast<std::size_t>(i)]->transform().Position().x, 2.0f);
}

// While bodies fly (their poses written back every step), changes made by code still reach the
// world at the next step: each case changes something, steps once, and reads where the world has
// the probe collider.
TEST_F(PhysicsComponentsTest, ChangesMadeByCodeBetweenStepsReachTheWorld) {
    struct Case {
        const char* what;
        std::function<void(GameObject& ball, GameObject& child, GameObject& wall)> change;
        // The probe: the ball's child collider, or the wall.
        bool probeIsWall;
        // Expected bounds after two steps. Two steps at 3 a second give 2 * 0.02 * 3 = 0.12. The
        // teleport comes between them, so only one step is added to it: 5 + 0.06 = 5.06. Scaling
        // by 2 doubles both the child's offset, 2 to 4, and its diameter, 0.4 to 0.8.
        float centerX, centerY, width;
    };
    // The ball flies right at 3 a second from x = 0; a fixed step is 0.02 s; the child sits 2 above
    // the ball with radius 0.2; the wall (a box of 1 by 1 under a root at x = 10) has no body.
    const std::vector<Case> cases = {
        {"nothing", [](GameObject&, GameObject&, GameObject&) {}, false, 0.12f, 2.0f, 0.4f},
        {"ball teleported", [](GameObject& b, GameObject&, GameObject&) { b.transform().SetPosition({5, 0}); },
         false, 5.06f, 2.0f, 0.4f},
        {"child moved on its body", [](GameObject&, GameObject& c, GameObject&) { c.transform().SetLocalPosition({0, 3}); },
         false, 0.12f, 3.0f, 0.4f},
        {"ball scaled", [](GameObject& b, GameObject&, GameObject&) { b.transform().SetLocalScale({2, 2, 1}); },
         false, 0.12f, 4.0f, 0.8f},
        {"wall's parent moved", [](GameObject&, GameObject&, GameObject& w) {
             // Only the parent's transform is touched. The wall sits at local zero under it, so
             // its collider must follow to x = 20 although nothing on the wall itself was changed.
             w.transform().Parent()->SetPosition({20, 0});
         }, true, 20.0f, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& ball = Ball("ball", {0, 0}, {3, 0});
        GameObject& child = engine.Scene().CreateObject("child", &ball.transform());
        child.transform().SetLocalPosition({0, 2});
        child.AddComponent<CircleCollider2D>().SetRadius(0.2f);
        GameObject& root = engine.Scene().CreateObject("root");
        root.transform().SetPosition({10, 0});
        GameObject& wall = engine.Scene().CreateObject("wall", &root.transform());
        wall.AddComponent<BoxCollider2D>();
        // This first step brings the new objects into play and writes the ball's pose back once.
        // The change that follows thus comes on top of a pose written by physics, and must not be
        // mistaken for one or overwritten by it.
        engine.Runtime().Step(0.02f);
        c.change(ball, child, wall);
        engine.Runtime().Step(0.02f);
        // The two collider types are siblings, so one branch is cast to their common base to give
        // the conditional expression a single type.
        const Collider2D& probe = c.probeIsWall ? static_cast<Collider2D&>(*wall.GetComponent<BoxCollider2D>())
                                                : *child.GetComponent<CircleCollider2D>();
        // The world's own box, as the last step left it.
        const Bounds2D box = Physics2DSystem::Current().World().GetBounds(probe.Id());
        EXPECT_NEAR(box.Center().x, c.centerX, 1e-4f);
        EXPECT_NEAR(box.Center().y, c.centerY, 1e-4f);
        EXPECT_NEAR(box.Size().x, c.width, 1e-4f);
        Destroy(&ball);
        Destroy(&root);
    }
}

// Game code reads a body's velocity through its component every frame: whatever changed it, the
// world's step or a call, the component gives the value the world steps with, to the bit (a
// velocity set by code reaches the world at the next step).
TEST_F(PhysicsComponentsTest, VelocityReadsAsTheWorldHasItAfterEveryKindOfChange) {
    // Gravity is on here, unlike in the other fixture tests, so the crate's velocity changes in a
    // step without any call. The two balls get gravity scale 0 and change only by contacts and by
    // the cases below.
    Physics2D::SetGravity({0, -9.81f});
    GameObject& ball = Ball("ball", {0, 0}, {10, 0});
    ball.GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    // The gap between the balls is 0.6 - 0.2 = 0.4 and closes at 20 a second, so they meet after
    // 0.02 s. The first ball, sent back, then reaches the wall on its left within the 10 frames of
    // the first case.
    GameObject& other = Ball("other", {0.6f, 0}, {-10, 0});
    other.GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    Box("wall", {-1, 0}, {0.2f, 4});
    // A dynamic box is no ball: it falls by gravity alone.
    GameObject& crate = engine.Scene().CreateObject("crate");
    crate.transform().SetPosition({0, 5});
    auto& crateBody = crate.AddComponent<Rigidbody2D>();
    crate.AddComponent<BoxCollider2D>();
    auto& rb = *ball.GetComponent<Rigidbody2D>();
    const PhysicsWorld2D& world = Physics2DSystem::Current().World();

    // Comparing the bits instead of the values tells -0.0 from 0.0, which compare equal as floats,
    // and lets two identical NaN patterns count as the same. It needs a Vector2 of exactly 8
    // bytes, or bit_cast does not compile.
    auto same = [&](const Rigidbody2D& body) {
        const Vector2 seen = body.Velocity(), truth = world.GetVelocity(body.Id());
        return std::bit_cast<std::uint64_t>(seen) == std::bit_cast<std::uint64_t>(truth);
    };
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The cases are one sequence on the same body: each starts with the type, velocity and
    // simulated flag its predecessor left. "dynamic again", for example, needs the kinematic case
    // before it, so their order must be kept.
    const std::vector<Case> cases = {
        {"balls meet each other and the wall", [&] { engine.StepFrames(10); }},
        {"an impulse", [&] { rb.AddForce({0, 2}, ForceMode2D::Impulse); }},
        {"a force, then a step", [&] { rb.AddForce({50, 0}); engine.StepFrames(1); }},
        {"a velocity that is not finite", [&] { rb.SetVelocity({std::nanf(""), 1}); }},
        {"a negative zero", [&] { rb.SetVelocity({0, 0}); rb.SetVelocity({-0.0f, 0}); }},
        {"set twice before a step", [&] { rb.SetVelocity({1, 0}); rb.SetVelocity({0, 1}); }},
        {"set, then made kinematic", [&] {
             // The velocity is still waiting for a step when the type changes. The step then has
             // to hand the world {4, 0}, so the change of type may not drop it.
             rb.SetVelocity({4, 0});
             rb.SetBodyType(RigidbodyType2D::Kinematic);
             engine.Runtime().Step(0.02f);
             EXPECT_EQ(world.GetVelocity(rb.Id()), (Vector2{4, 0}));
         }},
        {"dynamic again", [&] { rb.SetBodyType(RigidbodyType2D::Dynamic); }},
        {"made static", [&] { rb.SetBodyType(RigidbodyType2D::Static); }},
        {"set while static", [&] { rb.SetVelocity({1, 1}); }},
        {"dynamic again and set", [&] { rb.SetBodyType(RigidbodyType2D::Dynamic); rb.SetVelocity({0, -3}); }},
        {"out of the simulation, stepped", [&] { rb.SetSimulated(false); engine.StepFrames(3); }},
        {"object off and on: still out of the simulation", [&] {
             // Switching the object off and on must not override the body's own flag, which the
             // previous case left at false.
             ball.SetActive(false);
             ball.SetActive(true);
             engine.StepFrames(3);
             EXPECT_FALSE(world.IsSimulated(rb.Id()));
         }},
        {"back in", [&] { rb.SetSimulated(true); engine.StepFrames(3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        // Read before the step, so that a body out of the simulation can be shown to keep its
        // value through it. For a simulated body the step may change it, and only the agreement
        // with the world is checked.
        const Vector2 set = rb.Velocity();
        engine.Runtime().Step(0.02f);
        if (!world.IsSimulated(rb.Id())) {
            EXPECT_EQ(rb.Velocity(), set);
        }
        EXPECT_TRUE(same(rb));
        EXPECT_TRUE(same(*other.GetComponent<Rigidbody2D>()));
        EXPECT_TRUE(same(crateBody));
    }
    EXPECT_EQ(world.IsSimulated(rb.Id()), true);
    EXPECT_LT(crateBody.Velocity().y, 0.0f);
    rb.SetVelocity({2, 0});
    // No step lies between the set and the read: the component must give the new value at once.
    EXPECT_EQ(rb.Velocity(), (Vector2{2, 0}));
}

// A body out of the simulation is moved by code without the world following each move; whatever
// brings it back (its flag, its object) or asks where it is finds it where its transform is, and
// shapes placed on it meanwhile sit where they should.
TEST_F(PhysicsComponentsTest, BodyOutOfTheSimulationIsFoundWhereItsTransformIs) {
    struct Case {
        const char* what;
        // A pair of actions: the first takes the body out of the simulation, the second undoes
        // exactly that. Both ways go through the same moves and the same expectations.
        std::function<void(GameObject& ball)> leave, come_back;
    };
    const std::vector<Case> cases = {
        {"by its flag", [](GameObject& b) { b.GetComponent<Rigidbody2D>()->SetSimulated(false); },
         [](GameObject& b) { b.GetComponent<Rigidbody2D>()->SetSimulated(true); }},
        {"by its object", [](GameObject& b) { b.SetActive(false); }, [](GameObject& b) { b.SetActive(true); }},
    };
    const PhysicsWorld2D& world = Physics2DSystem::Current().World();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& ball = Ball("ball", {0, 0}, {0, 0});
        auto& rb = *ball.GetComponent<Rigidbody2D>();
        GameObject& child = engine.Scene().CreateObject("child", &ball.transform());
        child.transform().SetLocalPosition({0, 2});
        auto& circle = child.AddComponent<CircleCollider2D>();
        circle.SetRadius(0.2f);
        engine.Runtime().Step(0.02f);
        c.leave(ball);
        // A step follows each move, so the world runs several times while the body is out and its
        // transform keeps changing.
        for (float x : {1.0f, 3.0f, 5.0f}) {
            ball.transform().SetPosition({x, 0});
            engine.Runtime().Step(0.02f);
        }
        // A shape resized and one added while the body is out.
        circle.SetRadius(0.3f);
        GameObject& side = engine.Scene().CreateObject("side", &ball.transform());
        side.transform().SetLocalPosition({1, 0});
        side.AddComponent<BoxCollider2D>();
        // A last move after the shapes were changed: their final places must be worked out from x
        // = 6, not from where the body was when they were resized or added.
        ball.transform().SetPosition({6, 0});
        engine.Runtime().Step(0.02f);
        // The body is still out here, so this read must itself find the transform's position.
        EXPECT_NEAR(rb.Position().x, 6.0f, 1e-5f);
        c.come_back(ball);
        // One step at 1 a second adds 0.02 to x = 6, hence 6.02 below. The side box, 1 to the
        // right, lands at 7.02, and the circle shows its new diameter of 2 * 0.3 = 0.6.
        rb.SetVelocity({1, 0});
        engine.Runtime().Step(0.02f);
        EXPECT_TRUE(world.IsSimulated(rb.Id()));
        EXPECT_NEAR(ball.transform().Position().x, 6.02f, 1e-4f);
        const Bounds2D onTop = world.GetBounds(circle.Id());
        EXPECT_NEAR(onTop.Center().x, 6.02f, 1e-4f);
        EXPECT_NEAR(onTop.Center().y, 2.0f, 1e-4f);
        EXPECT_NEAR(onTop.Size().x, 0.6f, 1e-4f);
        const Bounds2D beside = world.GetBounds(side.GetComponent<BoxCollider2D>()->Id());
        EXPECT_NEAR(beside.Center().x, 7.02f, 1e-4f);
        EXPECT_NEAR(beside.Center().y, 0.0f, 1e-4f);
        Destroy(&ball);
    }
}

TEST_F(PhysicsComponentsTest, LayerChangedAfterTheColliderWasMadeCountsAtTheNextStep) {
    LayerMask::Define(9, "Wall");
    GameObject& wall = Box("wall", {5, 0}, {1, 4});
    // The step in between makes sure the collider has been through the world with its old layer,
    // so the second step has to pass on a real change.
    engine.Runtime().Step(0.02f);
    wall.SetLayer(9);
    engine.Runtime().Step(0.02f);
    EXPECT_EQ(Physics2DSystem::Current().World().GetLayer(wall.GetComponent<BoxCollider2D>()->Id()), 9);
}

TEST_F(PhysicsComponentsTest, BodyMovedByCodeAndDestroyedBeforeTheNextStepLeavesNothingBehind) {
    GameObject& gone = Ball("gone", {0, 0}, {1, 0});
    GameObject& kept = Ball("kept", {0, 3}, {1, 0});
    engine.Runtime().Step(0.02f);
    gone.transform().SetPosition({4, 0});
    kept.transform().SetPosition({4, 3});
    // Both transforms have been changed and not yet stepped when one of the two objects goes. The
    // other's move must still arrive: 4 plus one step of 0.02 gives 4.02.
    Destroy(&gone);
    engine.Runtime().Step(0.02f);
    EXPECT_NEAR(kept.GetComponent<Rigidbody2D>()->Position().x, 4.02f, 1e-4f);
}

// The ids the world hands out decide the order in which it moves balls and reports contacts: a
// ball taken from a pool must come back with exactly the ids a newly built one would get, also
// when other bodies went in the same frame and others were made meanwhile.
TEST(PhysicsPooling, ABallTakenFromAPoolGetsTheIdsAndTheMovesOfANewlyBuiltOne) {
    struct Trace {
        std::vector<std::uint32_t> ids;  // index, generation of bodies and colliders, in order
        std::vector<std::string> hits;
        float x = 0.0f;
        bool operator==(const Trace&) const = default;
    };
    auto run = [](bool pooled) {
        Testing::EngineHarness engine;
        Physics2D::SetGravity({0, 0});
        auto& pool = engine.Scene().CreateObject("pool").AddComponent<ObjectPool>();
        Trace trace;
        auto ball = [&](const char* name) -> GameObject& {
            GameObject& o = engine.Scene().CreateObject(name);
            // The ball is put together while inactive and switched on last, so its body and the
            // collider on its child are activated together, as with an object that comes back from
            // a pool.
            o.SetActive(false);
            o.AddComponent<Rigidbody2D>();
            engine.Scene().CreateObject("collider", &o.transform()).AddComponent<CircleCollider2D>().SetRadius(0.1f);
            o.SetActive(true);
            return o;
        };
        auto wall = [&](const char* name, float x) -> GameObject& {
            GameObject& o = engine.Scene().CreateObject(name);
            o.transform().SetPosition({x, 0});
            o.AddComponent<BoxCollider2D>().SetSize({0.2f, 4});
            return o;
        };
        // A ball has its collider on a child and a wall has it on itself, so the search includes
        // children. A wall has no Rigidbody2D; its body id then comes from the collider's own
        // body.
        auto note = [&](GameObject& o) {
            const Collider2D& c = *o.GetComponentInChildren<Collider2D>();
            const BodyId body = c.AttachedRigidbody() ? c.AttachedRigidbody()->Id() : c.OwnBody();
            trace.ids.insert(trace.ids.end(), {body.index, body.generation, c.Id().index, c.Id().generation});
        };
        GameObject& a = ball("a");
        GameObject& b = ball("b");
        GameObject& first = wall("first", 3);
        // In one frame the first wall goes, then a: the world gets their ids back in that order.
        auto& j = b.AddComponent<Journal>();
        j.log = &trace.hits;
        j.tag = "b";
        engine.Step();
        Engine::Destroy(&first);
        if (pooled) pool.Keep(a);
        else Engine::Destroy(&a);
        engine.Step();
        GameObject& second = wall("second", 2);
        // The second wall is made before this ball in both runs, so ids are handed out in the same
        // order. The pool was given only one object.
        GameObject& c = pooled ? *pool.Take(nullptr) : ball("c");
        // At y = 0.5 the ball clears b, which rests at the origin: the two radii add up to 0.2.
        // Its only obstacle is the second wall, whose face at 1.9 it meets with its centre at 1.8.
        c.transform().SetPosition({0, 0.5f});
        c.GetComponent<Rigidbody2D>()->SetVelocity({10, 0});
        auto& jc = c.GetComponent<Journal>() ? *c.GetComponent<Journal>() : c.AddComponent<Journal>();
        jc.log = &trace.hits;
        jc.tag = "c";
        for (GameObject* o : {&b, &second, &c}) note(*o);
        engine.StepFrames(30);
        trace.x = c.transform().Position().x;
        return trace;
    };
    const Trace built = run(false);
    const Trace pooled = run(true);
    EXPECT_EQ(pooled.ids, built.ids);
    EXPECT_EQ(pooled.hits, built.hits);
    // Guards the comparison above, which two empty lists would also pass.
    ASSERT_EQ(built.hits.size(), 1u);
    EXPECT_EQ(built.hits[0].rfind("c hit second", 0), 0u);
    // Compared without a tolerance: equal ids should give equal moves down to the last bit.
    EXPECT_EQ(pooled.x, built.x);
}

}  // namespace
