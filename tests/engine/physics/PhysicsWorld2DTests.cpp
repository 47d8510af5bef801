/*
 * Exercises the physics world directly through ids, without game objects. A helper scene without
 * gravity places boxes, edges and balls, steps by a fixed 0.02 s and hands back the events of the
 * step; tests then compare positions, velocities, normals and events with values worked out by
 * hand. The first part covers fast balls, energy and repeatability, followed by contacts,
 * triggers, forces and body types, casts and bounds, and at the end stale ids and refused input.
 * Numbers in the tests depend on the step and the ball radius defined at the top.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "tests/support/LogCapture.h"

using namespace Engine;

namespace {

// Many expected values are built on this step: at 500 units a second a ball covers 10 units in it,
// at 10 units a second 0.2.
constexpr float kStep = 0.02f;
constexpr float kBallRadius = 0.12f;
constexpr int kBallLayer = 8;

struct Made {
    BodyId body;
    ColliderId collider;
};

// Stored as centre and half size because the separation check measures from the centre and
// subtracts the half size per axis.
struct Rect {
    Vector2 center;
    Vector2 half;
};

// A world without gravity and helpers to place the shapes the game uses.
struct Scene {
    PhysicsWorld2D world;
    std::vector<Rect> solids;  // axis-aligned solid boxes, for the overlap checks below

    Scene() { world.SetGravity({0.0f, 0.0f}); }

    Made Box(Vector2 center, Vector2 size, float angle = 0.0f, bool trigger = false, int layer = 0,
             BodyType2D type = BodyType2D::Static) {
        BodyDef2D def;
        def.type = type;
        def.position = center;
        def.rotation = angle;
        const BodyId body = world.CreateBody(def);
        ColliderDef2D c;
        c.isTrigger = trigger;
        c.layer = layer;
        const ColliderId collider = world.CreateBox(body, c, size);
        // Rotated boxes and triggers are left out: the separation check only understands upright
        // boxes, and a trigger may be entered. The entry is a copy made at creation, so the list
        // is only right for boxes that are not moved afterwards.
        if (!trigger && angle == 0.0f) solids.push_back({center, size * 0.5f});
        return {body, collider};
    }

    // The body stays at its default pose at the origin, so the points can be given in world
    // coordinates.
    Made Edge(std::vector<Vector2> points) {
        BodyDef2D def;
        def.type = BodyType2D::Static;
        const BodyId body = world.CreateBody(def);
        return {body, world.CreateEdge(body, {}, points)};
    }

    // The body type is left at its default, which the moving balls here need to be dynamic. The
    // layer matters for the overlap casts: a ball on layer 1 is not found by a cast for layer 0.
    Made Ball(Vector2 position, Vector2 velocity, int layer = 0, float radius = kBallRadius) {
        BodyDef2D def;
        def.position = position;
        def.velocity = velocity;
        const BodyId body = world.CreateBody(def);
        ColliderDef2D c;
        c.layer = layer;
        return {body, world.CreateCircle(body, c, radius)};
    }

    // The portrait field of the game: walls around [-3.7, 3.7] x [-6, 6], 8 rows of 7 bricks of side 1.
    void Field(bool bricks) {
        // The walls are 1 thick, so their inner faces lie at 4.2 - 0.5 = 3.7 and 6.5 - 0.5 = 6.
        Box({-4.2f, 0.0f}, {1.0f, 14.0f});
        Box({4.2f, 0.0f}, {1.0f, 14.0f});
        Box({0.0f, 6.5f}, {9.4f, 1.0f});
        Box({0.0f, -6.5f}, {9.4f, 1.0f});
        if (!bricks) return;
        for (int row = 0; row < 8; ++row) {
            // Centres are 1.05 apart, which leaves gaps of 0.05 that a ball of diameter 0.24
            // cannot enter. The lowest row is at 5.4 - 7 * 1.05 = -1.95, so its underside is at
            // -2.45 and the space below it is free for the balls.
            for (int col = 0; col < 7; ++col) Box({-3.15f + 1.05f * col, 5.4f - 1.05f * row}, {1.0f, 1.0f});
        }
    }

    // Deepest overlap of a circle with the axis-aligned solids (negative: inside one).
    float Separation(Vector2 c, float r) const {
        // With no solids recorded this large start value is returned, which reads as "far from
        // everything".
        float worst = 1e9f;
        for (const Rect& s : solids) {
            // The distance beyond the box on each axis, cut off at 0, gives the vector to the
            // nearest point of the box. A circle at x = 1 with radius 0.12 beside a box of half
            // size 0.5 has d = 0.5 and a separation of 0.38.
            const Vector2 d{std::max(std::fabs(c.x - s.center.x) - s.half.x, 0.0f),
                            std::max(std::fabs(c.y - s.center.y) - s.half.y, 0.0f)};
            const bool inside = std::fabs(c.x - s.center.x) < s.half.x && std::fabs(c.y - s.center.y) < s.half.y;
            // Once the centre is inside, the result is -r however deep it lies, so a value of -r
            // means "at least this deep".
            worst = std::min(worst, inside ? -r : d.Magnitude() - r);
        }
        return worst;
    }

    // Fills a fresh event object right after the step, so a caller that uses nothing else to step
    // sees the events one step at a time.
    PhysicsEvents2D StepAndTake() {
        world.Step(kStep);
        PhysicsEvents2D events;
        world.TakeEvents(events);
        return events;
    }
};

// ---- swept motion

struct TunnelCase {
    const char* name;
    enum Kind { Wall, Brick, RotatedBrick, EdgeLine } kind;
    Vector2 start;
    Vector2 velocity;
    Vector2 expectedVelocity;
    Vector2 expectedNormal;
};

// The test framework finds this overload by the argument's type and prints the case name in
// failures instead of raw bytes.
void PrintTo(const TunnelCase& tc, std::ostream* os) { *os << tc.name; }

class PhysicsWorld2DTunnelling : public testing::TestWithParam<TunnelCase> {};

TEST_P(PhysicsWorld2DTunnelling, BallAtTenTimesTopSpeedBouncesOffAndNeverEndsInside) {
    const TunnelCase& tc = GetParam();
    Scene scene;
    Made obstacle;
    // The obstacles stay on layer 0, which the overlap cast further down relies on. Their near
    // sides differ: the thin wall's face is at 2.95, the edge at exactly 3, and the brick turned
    // by 45 degrees points a vertex at about 2.29 toward the ball.
    switch (tc.kind) {
        case TunnelCase::Wall: obstacle = scene.Box({3.0f, 0.0f}, {0.1f, 20.0f}); break;
        case TunnelCase::Brick: obstacle = scene.Box({3.0f, 3.0f}, {1.0f, 1.0f}); break;
        case TunnelCase::RotatedBrick: obstacle = scene.Box({3.0f, 0.0f}, {1.0f, 1.0f}, 45.0f); break;
        case TunnelCase::EdgeLine: obstacle = scene.Edge({{3.0f, -10.0f}, {3.0f, 10.0f}}); break;
    }
    // Layer 1 keeps the ball itself out of the casts below, which look for layer 0 only; otherwise
    // the cast at the ball's own position would find the ball.
    const Made ball = scene.Ball(tc.start, tc.velocity, 1);
    const float speed = tc.velocity.Magnitude();

    // 500 units/s moves the ball 10 units a step: the obstacle is crossed within the first step.
    const PhysicsEvents2D events = scene.StepAndTake();
    ASSERT_EQ(events.contacts.size(), 1u);
    EXPECT_EQ(events.contacts[0].otherCollider, obstacle.collider);
    EXPECT_NEAR(events.contacts[0].normal.x, tc.expectedNormal.x, 1e-4f);
    EXPECT_NEAR(events.contacts[0].normal.y, tc.expectedNormal.y, 1e-4f);
    const Vector2 v = scene.world.GetVelocity(ball.body);
    EXPECT_NEAR(v.x, tc.expectedVelocity.x, 1e-2f);
    EXPECT_NEAR(v.y, tc.expectedVelocity.y, 1e-2f);
    // Much tighter than the checks per component: at 500 this allows an error of 0.0005. A small
    // loss or gain per bounce would add up in a long game.
    EXPECT_NEAR(v.Magnitude(), speed, speed * 1e-6f);

    // Back on the side it came from, outside the obstacle, for good.
    for (int i = 0; i < 3; ++i) {
        const Vector2 p = scene.world.GetPosition(ball.body);
        // The way from the start to the ball must point along the normal. For the thin wall the
        // ball touches at 2.83 and has 10 - 2.83 = 7.17 left to go back, so it ends at x = -4.34,
        // behind its start.
        EXPECT_GT(Vector2::Dot(p - tc.start, tc.expectedNormal), 0.0f) << "step " << i;
        // A cast of length 0 serves as an overlap test. The radius is a little smaller than the
        // ball's, so mere touching within rounding is not taken for being inside.
        const auto hit = scene.world.CircleCast(p, kBallRadius * 0.999f, {1.0f, 0.0f}, 0.0f, 1u << 0);
        EXPECT_FALSE(hit.has_value()) << "inside a collider at step " << i;
        // Stepping comes last in the loop, so the first pass checks the position right after the
        // bounce.
        scene.world.Step(kStep);
    }
}

const float kInvSqrt2 = 0.70710678f;

INSTANTIATE_TEST_SUITE_P(
    Obstacles, PhysicsWorld2DTunnelling,
    testing::Values(
        TunnelCase{"ThinWall", TunnelCase::Wall, {0.0f, 0.0f}, {500.0f, 0.0f}, {-500.0f, 0.0f}, {-1.0f, 0.0f}},
        TunnelCase{"ThinWallSlanted", TunnelCase::Wall, {0.0f, 0.0f}, {400.0f, 300.0f}, {-400.0f, 300.0f}, {-1.0f, 0.0f}},
        TunnelCase{"BrickFace", TunnelCase::Brick, {0.0f, 3.2f}, {500.0f, 0.0f}, {-500.0f, 0.0f}, {-1.0f, 0.0f}},
        // Aimed exactly at the lower-left corner: the normal is the diagonal and the ball comes straight back.
        TunnelCase{"BrickCorner", TunnelCase::Brick, {0.0f, 0.0f}, {500.0f * kInvSqrt2, 500.0f * kInvSqrt2},
                   {-500.0f * kInvSqrt2, -500.0f * kInvSqrt2}, {-kInvSqrt2, -kInvSqrt2}},
        // Passing the corner so close that only the rounded corner of the swept shape is touched.
        TunnelCase{"BrickCornerGrazing", TunnelCase::Brick, {0.0f, 2.5f - kBallRadius * 0.5f}, {500.0f, 0.0f},
                   {-250.0f, -433.0127f}, {-0.8660254f, -0.5f}},
        TunnelCase{"RotatedBrickVertex", TunnelCase::RotatedBrick, {0.0f, 0.0f}, {500.0f, 0.0f}, {-500.0f, 0.0f},
                   {-1.0f, 0.0f}},
        TunnelCase{"RotatedBrickFace", TunnelCase::RotatedBrick, {0.0f, -0.3f}, {500.0f, 0.0f}, {0.0f, -500.0f},
                   {-kInvSqrt2, -kInvSqrt2}},
        TunnelCase{"EdgeChain", TunnelCase::EdgeLine, {0.0f, 0.0f}, {500.0f, 100.0f}, {-500.0f, 100.0f},
                   {-1.0f, 0.0f}}),
    [](const testing::TestParamInfo<TunnelCase>& info) { return info.param.name; });

TEST(PhysicsWorld2D, BallOverlappedByATeleportedBrickIsPushedOutAndBouncesBack) {
    // Shallow: the ball's edge is inside the brick; deep: its centre is.
    for (const float brickX : {0.55f, 0.1f}) {
        Scene scene;
        const Made brick = scene.Box({5.0f, 0.0f}, {1.0f, 1.0f}, 0.0f, false, 0, BodyType2D::Kinematic);
        const Made ball = scene.Ball({0.0f, 0.0f}, {5.0f, 0.0f}, 1);
        // The brick is moved before the first step, so no sweep of the ball can have stopped in
        // front of it; the step starts with the overlap already there.
        scene.world.SetPosition(brick.body, {brickX, 0.0f});
        const PhysicsEvents2D events = scene.StepAndTake();
        ASSERT_EQ(events.contacts.size(), 1u) << brickX;
        EXPECT_EQ(events.contacts[0].otherCollider, brick.collider);
        EXPECT_EQ(events.contacts[0].normal, (Vector2{-1.0f, 0.0f}));
        EXPECT_EQ(scene.world.GetVelocity(ball.body), (Vector2{-5.0f, 0.0f}));
        const Vector2 p = scene.world.GetPosition(ball.body);
        // The ball is first set against the face, one radius away, and then flies back for the
        // whole step: 5 * 0.02 = 0.1. For 0.55 this gives 0.05 - 0.12 - 0.1 = -0.17.
        EXPECT_NEAR(p.x, brickX - 0.5f - kBallRadius - 0.1f, 1e-5f);
        EXPECT_FALSE(scene.world.CircleCast(p, kBallRadius * 0.999f, {1.0f, 0.0f}, 0.0f, 1u << 0).has_value());
    }
}

TEST(PhysicsWorld2D, FastBallInANarrowWedgeStaysOutsideAndKeepsItsSpeed) {
    // Dozens of bounces a step near the apex run into the bound on rounds per step.
    Scene scene;
    // The chain has its tip at the origin and opens to the right with slopes of 0.1 and -0.1, so
    // the space between the sides is |y| < 0.1 * x.
    scene.Edge({{5.0f, 0.5f}, {0.0f, 0.0f}, {5.0f, -0.5f}});
    const Made ball = scene.Ball({4.0f, 0.01f}, {-500.0f, 0.0f}, 1);
    for (int i = 0; i < 50; ++i) {
        scene.world.Step(kStep);
        const Vector2 p = scene.world.GetPosition(ball.body);
        // A circle of radius 0.12 touches both sides when its centre is about 1.21 from the tip,
        // so a ball that stays outside them cannot come as near as 1.
        ASSERT_GT(p.x, 1.0f) << "step " << i;
        ASSERT_LT(std::fabs(p.y), 0.1f * p.x) << "step " << i;
        ASSERT_FALSE(scene.world.CircleCast(p, kBallRadius * 0.999f, {1.0f, 0.0f}, 0.0f, 1u << 0).has_value())
            << "step " << i;
        ASSERT_NEAR(scene.world.GetVelocity(ball.body).Magnitude(), 500.0f, 500.0f * 1e-6f);
        // The sides end at x = 5. Beyond that the ball is free and the bounds checked above no
        // longer mean anything.
        if (p.x > 5.0f) break;
    }
    EXPECT_GT(scene.world.GetVelocity(ball.body).x, 0.0f) << "turned back out of the wedge";
}

TEST(PhysicsWorld2D, KeepsEverySpeedOverTenThousandBouncesInTheBrickField) {
    Scene scene;
    scene.Field(true);
    // Balls that met would exchange speed, and the comparison of each ball with its own starting
    // speed at the end would fail for a good reason. They also may overlap freely this way.
    scene.world.IgnoreLayerCollision(kBallLayer, kBallLayer);
    std::vector<Made> balls;
    std::vector<float> speeds;
    for (int i = 0; i < 12; ++i) {
        // Speeds run from 150 to 480, that is 3 to 9.6 units a step, and the directions are spread
        // so that the balls do not share a path.
        const float speed = 150.0f + 30.0f * i;
        const Vector2 dir = Vector2{1.0f, 0.0f}.Rotated(17.0f + 29.0f * i);
        balls.push_back(scene.Ball({-3.0f + 0.5f * i, -4.5f}, dir * speed, kBallLayer));
        speeds.push_back(speed);
    }
    std::vector<int> bounces(balls.size(), 0);
    PhysicsEvents2D events;
    int steps = 0;
    // Waits for the ball with the fewest bounces, so the slowest also gets its 10000. The limit on
    // steps turns a ball that stops bouncing into a failure instead of an endless loop.
    while (*std::min_element(bounces.begin(), bounces.end()) < 10000) {
        ASSERT_LT(++steps, 60000) << "too few bounces";
        scene.world.Step(kStep);
        scene.world.TakeEvents(events);
        for (const ContactEvent2D& e : events.contacts) {
            for (std::size_t k = 0; k < balls.size(); ++k) {
                if (e.body == balls[k].body) ++bounces[k];
            }
        }
        for (std::size_t k = 0; k < balls.size(); ++k) {
            const Vector2 p = scene.world.GetPosition(balls[k].body);
            // The small allowance is for rounding when a ball touches a face. The limits on x and
            // y are needed as well: a ball that got out past the walls would have a good
            // separation.
            ASSERT_GT(scene.Separation(p, kBallRadius), -1e-4f) << "ball " << k << " inside at step " << steps;
            ASSERT_LT(std::fabs(p.x), 3.7f) << "ball " << k << " left the field at step " << steps;
            ASSERT_LT(std::fabs(p.y), 6.0f) << "ball " << k << " left the field at step " << steps;
        }
    }
    for (std::size_t k = 0; k < balls.size(); ++k) {
        // The tolerance is relative, 1e-5 of the ball's own speed over at least 10000 bounces, so
        // a steady drift of even a tiny part per bounce shows up.
        EXPECT_NEAR(scene.world.GetVelocity(balls[k].body).Magnitude(), speeds[k], speeds[k] * 1e-5f) << "ball " << k;
    }
}

TEST(PhysicsWorld2D, SameInputsGiveIdenticalRuns) {
    auto run = [](std::vector<float>& trace) {
        Scene scene;
        scene.Field(true);
        scene.Box({0.5f, -2.0f}, {0.6f, 0.6f}, 30.0f);
        std::vector<Made> balls;
        for (int i = 0; i < 30; ++i) {
            // These balls share layer 0 and do collide with one another. Neighbours start 0.2
            // apart with a diameter of 0.24, so they even begin 0.04 inside each other, which
            // makes the outcome depend on the order in which they are handled.
            balls.push_back(scene.Ball({-3.0f + 0.2f * i, -5.0f}, Vector2{0.0f, 1.0f}.Rotated(-60.0f + 4.0f * i) * 45.0f));
        }
        PhysicsEvents2D events;
        for (int s = 0; s < 400; ++s) {
            scene.world.Step(kStep);
            scene.world.TakeEvents(events);
            for (const ContactEvent2D& e : events.contacts) {
                // The collider indices are part of the trace, so a different order of contacts is
                // noticed even if the positions agree.
                trace.insert(trace.end(), {static_cast<float>(e.collider.index), static_cast<float>(e.otherCollider.index),
                                           e.normal.x, e.normal.y, e.point.x, e.point.y});
            }
        }
        for (const Made& b : balls) {
            const Vector2 p = scene.world.GetPosition(b.body), v = scene.world.GetVelocity(b.body);
            trace.insert(trace.end(), {p.x, p.y, v.x, v.y});
        }
    };
    std::vector<float> first, second;
    run(first);
    run(second);
    // The final states alone give 30 * 4 numbers; more than that means contacts were recorded too.
    ASSERT_GT(first.size(), 30u * 4u);
    // Exact equality of floats is intended: the runs must agree in every bit that a comparison can
    // see.
    EXPECT_EQ(first, second);
}

TEST(PhysicsWorld2D, GoldenBallPathThroughTheField) {
    Scene scene;
    scene.Field(true);
    scene.Box({-2.0f, -4.0f}, {0.5f, 0.5f}, 20.0f);
    const Made ball = scene.Ball({0.3f, -5.0f}, {7.0f, 31.0f});
    struct Golden {
        int step;
        Vector2 position;
    };
    // Step 25 follows by hand (two brick bottoms, two floor bounces, the right wall); the later
    // positions were recorded from this solver: a change there means the ball physics changed.
    const Golden golden[] = {{25, {3.36f, -2.74f}}, {100, {-3.11901522f, -5.15615082f}}, {400, {2.52531552f, -3.16889167f}}};
    // The count runs on from one entry to the next. Step 25 is 0.5 s: x would be 3.8, turns at 3.7
    // - 0.12 = 3.58 and ends at 3.36. In y the ball has 15.5 to go: 2.43 up to the bricks at
    // -2.57, three crossings of 3.31 to and from the floor at -5.88, and the last 3.14 up to
    // -2.74.
    int step = 0;
    for (const Golden& g : golden) {
        while (step < g.step) {
            scene.world.Step(kStep);
            ++step;
        }
        const Vector2 p = scene.world.GetPosition(ball.body);
        EXPECT_NEAR(p.x, g.position.x, 1e-4f) << "step " << g.step;
        EXPECT_NEAR(p.y, g.position.y, 1e-4f) << "step " << g.step;
    }
}

// ---- contacts

struct NormalCase {
    const char* name;
    Vector2 start;
    Vector2 velocity;
    Vector2 normal;
};

void PrintTo(const NormalCase& tc, std::ostream* os) { *os << tc.name; }

class PhysicsWorld2DContacts : public testing::TestWithParam<NormalCase> {};

TEST_P(PhysicsWorld2DContacts, ContactIsDeliveredAfterTheStepWithTheNormalTowardTheBall) {
    const NormalCase& tc = GetParam();
    Scene scene;
    const Made brick = scene.Box({0.0f, 0.0f}, {1.0f, 1.0f});
    const Made ball = scene.Ball(tc.start, tc.velocity);

    PhysicsEvents2D events;
    // Taking events before the first step must work and give nothing; creating overlapping-free
    // shapes alone reports no event.
    scene.world.TakeEvents(events);
    EXPECT_TRUE(events.Empty());

    // 1.03 units from touching at 10 units/s: the contact falls in the sixth step.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(scene.StepAndTake().Empty()) << "step " << i;
    events = scene.StepAndTake();
    ASSERT_EQ(events.contacts.size(), 1u);
    const ContactEvent2D& e = events.contacts[0];
    // The ball is reported as the first side and the brick as the other, so the normal, which
    // points toward the first side, is the ball's own outward direction.
    EXPECT_EQ(e.collider, ball.collider);
    EXPECT_EQ(e.body, ball.body);
    EXPECT_EQ(e.otherCollider, brick.collider);
    EXPECT_EQ(e.otherBody, brick.body);
    EXPECT_NEAR(e.normal.x, tc.normal.x, 1e-6f);
    EXPECT_NEAR(e.normal.y, tc.normal.y, 1e-6f);
    // On the brick's face, and the velocity is the one after the step.
    EXPECT_NEAR(Vector2::Dot(e.point, tc.normal), 0.5f, 1e-5f);
    EXPECT_EQ(e.velocity, scene.world.GetVelocity(ball.body));
    // The brick is static and therefore reports zero velocity.
    EXPECT_EQ(e.otherVelocity, Vector2{});
    EXPECT_GT(Vector2::Dot(e.velocity, tc.normal), 0.0f);
    // One bounce, one notice.
    EXPECT_TRUE(scene.StepAndTake().Empty());
}

// The starts are shifted along the face by at most 0.3, well within the half size of 0.5, so the
// flat face is hit and not a corner.
INSTANTIATE_TEST_SUITE_P(Faces, PhysicsWorld2DContacts,
                         testing::Values(NormalCase{"FromLeft", {-1.65f, 0.1f}, {10.0f, 0.0f}, {-1.0f, 0.0f}},
                                         NormalCase{"FromRight", {1.65f, -0.2f}, {-10.0f, 0.0f}, {1.0f, 0.0f}},
                                         NormalCase{"FromBelow", {0.3f, -1.65f}, {0.0f, 10.0f}, {0.0f, -1.0f}},
                                         NormalCase{"FromAbove", {0.0f, 1.65f}, {0.0f, -10.0f}, {0.0f, 1.0f}}),
                         [](const testing::TestParamInfo<NormalCase>& info) { return info.param.name; });

// In 20 steps a free ball covers 4 units, so when ignored, the first goes from -1 to 3. Otherwise
// they meet with centres 0.24 apart after 0.88 units each and fly back the remaining 3.12, to
// -3.24. Being equally heavy and head-on, they simply swap velocities.
TEST(PhysicsWorld2D, BallsPassThroughEachOtherWhenTheirLayerIgnoresItselfAndBounceOtherwise) {
    for (const bool ignore : {true, false}) {
        Scene scene;
        scene.world.IgnoreLayerCollision(8, 8, ignore);
        const Made a = scene.Ball({-1.0f, 0.0f}, {10.0f, 0.0f}, 8);
        const Made b = scene.Ball({1.0f, 0.0f}, {-10.0f, 0.0f}, 8);
        int contacts = 0;
        for (int i = 0; i < 20; ++i) contacts += static_cast<int>(scene.StepAndTake().contacts.size());
        if (ignore) {
            EXPECT_EQ(contacts, 0);
            EXPECT_GT(scene.world.GetPosition(a.body).x, 2.0f);
        } else {
            // The pair counts as one contact, not one for either ball.
            EXPECT_EQ(contacts, 1);
            EXPECT_LT(scene.world.GetPosition(a.body).x, -1.0f);
            EXPECT_FLOAT_EQ(scene.world.GetVelocity(a.body).x, -10.0f);
            EXPECT_FLOAT_EQ(scene.world.GetVelocity(b.body).x, 10.0f);
        }
    }
}

TEST(PhysicsWorld2D, IgnoredLayerPairAndDisabledColliderDoNotBlock) {
    Scene scene;
    const Made wall = scene.Box({2.0f, 0.0f}, {0.2f, 4.0f}, 0.0f, false, 3);
    const Made other = scene.Box({4.0f, 0.0f}, {0.2f, 4.0f});
    // Set as (0, 3) and read below as (3, 0): the order of the two layers must not matter.
    scene.world.IgnoreLayerCollision(0, 3);
    scene.world.SetEnabled(other.collider, false);
    const Made ball = scene.Ball({0.0f, 0.0f}, {20.0f, 0.0f});
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(scene.StepAndTake().Empty());
    // 20 units a second for 0.4 s is 8 units, the full unhindered way past both boxes at 2 and 4.
    EXPECT_NEAR(scene.world.GetPosition(ball.body).x, 8.0f, 1e-4f);
    EXPECT_TRUE(scene.world.GetIgnoreLayerCollision(3, 0));
    (void)wall;
}

TEST(PhysicsWorld2D, ColliderOnAnOffsetChildHitsWhereItIs) {
    Scene scene;
    scene.Box({2.0f, 0.0f}, {0.2f, 4.0f});
    BodyDef2D def;
    def.velocity = {10.0f, 0.0f};
    const BodyId ball = scene.world.CreateBody(def);
    ColliderDef2D c;
    // The circle sits half a unit ahead of its body, so the body's own position must not be used
    // for the hit.
    c.offset = {0.5f, 0.0f};
    scene.world.CreateCircle(ball, c, kBallRadius);
    // The circle meets the wall's face at x 1.9 when the body is at 1.9 - 0.5 - 0.12.
    for (int i = 0; i < 10; ++i) scene.world.Step(kStep);
    const Vector2 p = scene.world.GetPosition(ball);
    EXPECT_LT(scene.world.GetVelocity(ball).x, 0.0f);
    // The body travels 2 units in ten steps. It turns at 1.28 and goes back the remaining 0.72,
    // ending at 0.56.
    EXPECT_NEAR(p.x, 1.28f - (10.0f * 0.2f - 1.28f), 1e-4f);
}

// ---- triggers

TEST(PhysicsWorld2D, ColliderTeleportedIntoStaticTriggerEntersOnceAndExits) {
    // A static body can be moved by code as well, and must be noticed in the same way as a
    // kinematic one.
    for (const BodyType2D type : {BodyType2D::Kinematic, BodyType2D::Static}) {
        Scene scene;
        const Made trigger = scene.Box({0.0f, -6.0f}, {8.0f, 0.5f}, 0.0f, true);
        const Made brick = scene.Box({0.0f, -4.0f}, {1.0f, 1.0f}, 0.0f, false, 0, type);
        EXPECT_TRUE(scene.StepAndTake().triggers.empty());

        // The brick's underside goes to -6, while the trigger's upper edge is at -5.75: they
        // overlap by 0.25. The second move to -5.6 keeps an overlap of 0.35, and the third ends
        // it.
        scene.world.SetPosition(brick.body, {1.0f, -5.5f});
        PhysicsEvents2D events = scene.StepAndTake();
        ASSERT_EQ(events.triggers.size(), 1u);
        EXPECT_EQ(events.triggers[0].phase, TriggerPhase2D::Enter);
        EXPECT_EQ(events.triggers[0].trigger, trigger.collider);
        EXPECT_EQ(events.triggers[0].other, brick.collider);
        EXPECT_EQ(events.triggers[0].otherBody, brick.body);
        EXPECT_TRUE(events.contacts.empty());

        scene.world.SetPosition(brick.body, {1.5f, -5.6f});
        EXPECT_TRUE(scene.StepAndTake().triggers.empty()) << "still overlapping: no second enter";

        scene.world.SetPosition(brick.body, {1.5f, -2.0f});
        events = scene.StepAndTake();
        ASSERT_EQ(events.triggers.size(), 1u);
        EXPECT_EQ(events.triggers[0].phase, TriggerPhase2D::Exit);
    }
}

// The trigger is 0.05 thick and the ball jumps from 0 to 10, so it overlaps the trigger at neither
// end of the step. Only the path between them shows the crossing.
TEST(PhysicsWorld2D, FastBallCrossingAThinTriggerWithinOneStepIsNoticed) {
    Scene scene;
    const Made trigger = scene.Box({3.0f, 0.0f}, {0.05f, 4.0f}, 0.0f, true);
    const Made ball = scene.Ball({0.0f, 0.0f}, {500.0f, 0.0f});
    PhysicsEvents2D events = scene.StepAndTake();
    EXPECT_NEAR(scene.world.GetPosition(ball.body).x, 10.0f, 1e-4f) << "a trigger does not block";
    EXPECT_TRUE(events.contacts.empty());
    ASSERT_EQ(events.triggers.size(), 1u);
    EXPECT_EQ(events.triggers[0].phase, TriggerPhase2D::Enter);
    EXPECT_EQ(events.triggers[0].trigger, trigger.collider);
    EXPECT_EQ(events.triggers[0].other, ball.collider);
    // The enter is reported even though the ball is already beyond the trigger; the matching exit
    // follows one step later, so the two stay paired.
    events = scene.StepAndTake();
    ASSERT_EQ(events.triggers.size(), 1u);
    EXPECT_EQ(events.triggers[0].phase, TriggerPhase2D::Exit);
}

TEST(PhysicsWorld2D, TriggerOnAnIgnoredLayerIsNotNoticed) {
    Scene scene;
    scene.Box({3.0f, 0.0f}, {0.05f, 4.0f}, 0.0f, true, 5);
    scene.world.IgnoreLayerCollision(0, 5);
    scene.Ball({0.0f, 0.0f}, {500.0f, 0.0f});
    EXPECT_TRUE(scene.StepAndTake().Empty());
}

// ---- simulation switch, forces, body types

TEST(PhysicsWorld2D, BodyOutOfTheSimulationStandsStillAndTouchesNothing) {
    Scene scene;
    scene.world.SetGravity({0.0f, -9.81f});
    const Made trigger = scene.Box({0.0f, 0.0f}, {2.0f, 2.0f}, 0.0f, true);
    const Made ball = scene.Ball({0.0f, 0.5f}, {3.0f, 0.0f});
    // The ball starts inside the trigger, which reaches from -1 to 1, so the first step already
    // reports the enter that the later exit belongs to.
    ASSERT_EQ(scene.StepAndTake().triggers.size(), 1u);

    // Leaving the simulation ends the overlap although nothing has moved: the next step reports an
    // exit, and the steps after that nothing.
    scene.world.SetSimulated(ball.body, false);
    const Vector2 held = scene.world.GetPosition(ball.body);
    PhysicsEvents2D events = scene.StepAndTake();
    ASSERT_EQ(events.triggers.size(), 1u);
    EXPECT_EQ(events.triggers[0].phase, TriggerPhase2D::Exit);
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(scene.StepAndTake().Empty());
    // Exact equality although gravity is on and the ball had a velocity: no part of the step may
    // touch the position.
    EXPECT_EQ(scene.world.GetPosition(ball.body), held);
    EXPECT_FALSE(scene.world.CircleCast({-3.0f, 0.5f}, 0.1f, {1.0f, 0.0f}, 10.0f, 1u << 1).has_value());

    // Coming back counts as a new overlap, so a second enter is due, and the ball moves again.
    scene.world.SetSimulated(ball.body, true);
    events = scene.StepAndTake();
    EXPECT_NE(scene.world.GetPosition(ball.body), held);
    ASSERT_EQ(events.triggers.size(), 1u);
    EXPECT_EQ(events.triggers[0].trigger, trigger.collider);
    EXPECT_EQ(events.triggers[0].phase, TriggerPhase2D::Enter);
}

TEST(PhysicsWorld2D, ContinuousForceChangesVelocityByForceTimesStepOverMassForOneStep) {
    // A ball (swept path) and a box body (plain integration) follow the same rule.
    for (const bool ball : {true, false}) {
        PhysicsWorld2D world;
        world.SetGravity({0.0f, -10.0f});
        BodyDef2D def;
        def.mass = 2.0f;
        def.gravityScale = 0.5f;
        const BodyId body = world.CreateBody(def);
        if (ball) {
            world.CreateCircle(body, {}, 0.1f);
        } else {
            world.CreateBox(body, {}, {1.0f, 1.0f});
        }
        // The two forces add up to 400 before the step uses them; the second call must not replace
        // the first.
        world.AddForce(body, {300.0f, 0.0f});
        world.AddForce(body, {100.0f, 0.0f});
        world.Step(kStep);
        // 400 * 0.02 / 2 = 4 along x; gravity -10 * 0.5 * 0.02 = -0.1 along y.
        EXPECT_FLOAT_EQ(world.GetVelocity(body).x, 4.0f) << (ball ? "ball" : "box");
        EXPECT_FLOAT_EQ(world.GetVelocity(body).y, -0.1f);
        world.Step(kStep);
        EXPECT_FLOAT_EQ(world.GetVelocity(body).x, 4.0f) << "the force is cleared after its step";
        // Both steps move by the new velocity: 2 * 4 * 0.02 = 0.16. The first step thus updates
        // the velocity before the position; the other way round only the second step would count,
        // giving 0.08.
        EXPECT_NEAR(world.GetPosition(body).x, 2.0f * 4.0f * kStep, 1e-6f);
    }
}

TEST(PhysicsWorld2D, DyingBrickTurnedDynamicFallsAndSpinsThroughBalls) {
    Scene scene;
    scene.world.SetGravity({0.0f, -9.81f});
    const Made brick = scene.Box({0.0f, 0.0f}, {1.0f, 1.0f}, 0.0f, false, 0, BodyType2D::Kinematic);
    // The collider is switched off before the body becomes dynamic, so it blocks no ball. Its
    // shape still counts for the inertia: (1 + 1) / 12 = 1/6.
    scene.world.SetEnabled(brick.collider, false);
    scene.world.SetBodyType(brick.body, BodyType2D::Dynamic);
    // Unit square of mass 1: inertia 1/6.
    EXPECT_NEAR(scene.world.GetInertia(brick.body), 1.0f / 6.0f, 1e-6f);
    scene.world.AddTorque(brick.body, 100.0f);
    const Made ball = scene.Ball({-2.0f, 0.0f}, {40.0f, 0.0f});
    scene.world.SetGravityScale(ball.body, 0.0f);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(scene.StepAndTake().contacts.empty());
    // 100 * 0.02 / (1/6) = 12 radians per second.
    EXPECT_NEAR(scene.world.GetAngularVelocity(brick.body), 12.0f * Mathf::Rad2Deg, 1e-2f);
    // The velocity grows by 9.81 * 0.02 a step and is applied at once, so five steps give 15 *
    // 9.81 * 0.0004, about 0.059. The bound of 0.05 sits just below that.
    EXPECT_LT(scene.world.GetPosition(brick.body).y, -0.05f);
    // Five steps of 0.8 take the ball from -2 to 2, straight through the place of the brick at the
    // origin.
    EXPECT_GT(scene.world.GetPosition(ball.body).x, 1.9f);
}

TEST(PhysicsWorld2D, StaticBodyIgnoresVelocityAndSwitchingTypesAtRunTime) {
    PhysicsWorld2D world;
    world.SetGravity({});
    BodyDef2D def;
    def.type = BodyType2D::Kinematic;
    def.velocity = {1.0f, 0.0f};
    const BodyId body = world.CreateBody(def);
    world.CreateBox(body, {}, {1.0f, 1.0f});
    world.Step(0.5f);
    EXPECT_FLOAT_EQ(world.GetPosition(body).x, 0.5f);
    world.SetBodyType(body, BodyType2D::Static);
    // Turning static drops the velocity right away, without waiting for a step.
    EXPECT_EQ(world.GetVelocity(body), Vector2{});
    world.SetVelocity(body, {5.0f, 0.0f});
    world.Step(0.5f);
    EXPECT_FLOAT_EQ(world.GetPosition(body).x, 0.5f);
    // Back to dynamic, the body starts from zero velocity and moves only by the one set next: 2 *
    // 0.5 = 1 along y.
    world.SetBodyType(body, BodyType2D::Dynamic);
    world.SetVelocity(body, {0.0f, 2.0f});
    world.Step(0.5f);
    EXPECT_FLOAT_EQ(world.GetPosition(body).y, 1.0f);
}

// ---- casts and bounds

TEST(PhysicsWorld2D, CircleCastReportsTheFirstHitInTheMask) {
    Scene scene;
    const Made nearBox = scene.Box({3.0f, 0.0f}, {1.0f, 1.0f}, 0.0f, false, 2);
    const Made farBox = scene.Box({6.0f, 0.0f}, {1.0f, 1.0f}, 0.0f, false, 4);

    // The direction has length 2 on purpose. The distance must still come out in world units: the
    // face at 2.5 less the radius of 0.1 gives 2.4, and the fraction is that distance over the 40
    // asked for.
    auto hit = scene.world.CircleCast({0.0f, 0.0f}, 0.1f, {2.0f, 0.0f}, 40.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, nearBox.collider);
    EXPECT_EQ(hit->body, nearBox.body);
    EXPECT_NEAR(hit->distance, 2.4f, 1e-5f);
    EXPECT_NEAR(hit->fraction, 2.4f / 40.0f, 1e-6f);
    // The centroid is the circle's centre at the hit; the point is where it touches, one radius
    // further on.
    EXPECT_NEAR(hit->centroid.x, 2.4f, 1e-5f);
    EXPECT_NEAR(hit->point.x, 2.5f, 1e-5f);
    EXPECT_EQ(hit->normal, (Vector2{-1.0f, 0.0f}));

    // With only layer 4 in the mask the nearer box is passed over as if it were not there.
    hit = scene.world.CircleCast({0.0f, 0.0f}, 0.1f, {1.0f, 0.0f}, 40.0f, 1u << 4);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, farBox.collider);
    EXPECT_FALSE(scene.world.CircleCast({0.0f, 0.0f}, 0.1f, {1.0f, 0.0f}, 40.0f, 1u << 7).has_value());
    EXPECT_FALSE(scene.world.CircleCast({0.0f, 0.0f}, 0.1f, {1.0f, 0.0f}, 2.0f).has_value()) << "too short";
}

TEST(PhysicsWorld2D, CircleCastStartingInsideAColliderFollowsTheWorldSwitch) {
    Scene scene;
    const Made inside = scene.Box({0.0f, 0.0f}, {1.0f, 1.0f});
    const Made beyond = scene.Box({4.0f, 0.0f}, {1.0f, 1.0f});

    auto hit = scene.world.CircleCast({0.3f, 0.0f}, 0.1f, {1.0f, 0.0f}, 10.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, inside.collider);
    EXPECT_EQ(hit->distance, 0.0f);
    // The right face is the nearest to the start, yet the normal is -1: for a cast that begins
    // inside, it points against the cast direction.
    EXPECT_EQ(hit->normal, (Vector2{-1.0f, 0.0f}));

    // With the switch off, a collider the circle overlaps at the start is left out and the cast
    // goes on to the next. Its face is at 3.5, so the distance is 3.5 - 0.1 - 0.3 = 3.1.
    scene.world.SetQueriesStartInColliders(false);
    hit = scene.world.CircleCast({0.3f, 0.0f}, 0.1f, {1.0f, 0.0f}, 10.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, beyond.collider);
    EXPECT_NEAR(hit->distance, 3.1f, 1e-5f);

    // The trajectory preview's restart: from a bounce point, a hair inside the wall just left.
    hit = scene.world.CircleCast({-0.6f + 0.001f, 0.0f}, 0.1f, {-1.0f, 0.0f}, 10.0f);
    // The circle overlaps the box's left face by 0.001 and is cast away from it. Reporting that
    // overlap would end the cast at distance 0.
    EXPECT_FALSE(hit.has_value());
}

TEST(PhysicsWorld2D, CircleCastHitsTriggersAndBallsUnlessTurnedOff) {
    Scene scene;
    const Made trigger = scene.Box({2.0f, 0.0f}, {0.2f, 2.0f}, 0.0f, true);
    const Made ball = scene.Ball({4.0f, 0.0f}, {});
    auto hit = scene.world.CircleCast({0.0f, 0.0f}, 0.1f, {1.0f, 0.0f}, 10.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, trigger.collider);
    // The trigger, nearer with its face at 1.9, is now skipped and the ball behind it is found: 4
    // - 0.1 - 0.12 = 3.78.
    scene.world.SetQueriesHitTriggers(false);
    hit = scene.world.CircleCast({0.0f, 0.0f}, 0.1f, {1.0f, 0.0f}, 10.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, ball.collider);
    EXPECT_NEAR(hit->distance, 4.0f - 0.1f - kBallRadius, 1e-5f);
}

TEST(PhysicsWorld2D, BoundsFollowTheBodyAndTheColliderPose) {
    PhysicsWorld2D world;
    BodyDef2D def;
    def.type = BodyType2D::Static;
    def.position = {1.0f, 2.0f};
    // Turned by 90 degrees, the local offset (1, 0) points up, so box and circle are centred at
    // (1, 3). The box, 2 wide and 1 high, stands upright and covers 0.5 to 1.5 by 2 to 4. The
    // chain's last point (2, 1) turns to (-1, 2) and lands at (0, 4).
    def.rotation = 90.0f;
    const BodyId body = world.CreateBody(def);
    ColliderDef2D c;
    c.offset = {1.0f, 0.0f};
    const ColliderId box = world.CreateBox(body, c, {2.0f, 1.0f});
    const ColliderId circle = world.CreateCircle(body, c, 0.25f);
    const Vector2 chain[] = {{0.0f, 0.0f}, {2.0f, 0.0f}, {2.0f, 1.0f}};
    const ColliderId edge = world.CreateEdge(body, {}, chain);

    const Bounds2D b = world.GetBounds(box);
    EXPECT_NEAR(b.min.x, 0.5f, 1e-6f);
    EXPECT_NEAR(b.min.y, 2.0f, 1e-6f);
    EXPECT_NEAR(b.max.x, 1.5f, 1e-6f);
    EXPECT_NEAR(b.max.y, 4.0f, 1e-6f);
    EXPECT_NEAR(world.GetBounds(circle).Size().x, 0.5f, 1e-6f);
    EXPECT_NEAR(world.GetBounds(circle).Center().y, 3.0f, 1e-6f);
    const Bounds2D e = world.GetBounds(edge);
    EXPECT_NEAR(e.min.x, 0.0f, 1e-6f);
    EXPECT_NEAR(e.max.y, 4.0f, 1e-6f);

    // The collider's own 90 degrees add to the body's, 180 in all, so the width is 2 again. No
    // step is made: bounds must follow a change at once.
    world.SetLocalPose(box, {0.0f, 0.0f}, 90.0f);
    EXPECT_NEAR(world.GetBounds(box).Size().x, 2.0f, 1e-6f);
}

// ---- ids

TEST(PhysicsWorld2D, DestroyedIdsStayInvalidAfterTheirSlotsAreReused) {
    Testing::LogCapture log;
    PhysicsWorld2D world;
    const BodyId first = world.CreateBody();
    const ColliderId firstCollider = world.CreateCircle(first, {}, 1.0f);
    // The collider goes with its body, so both ids must turn invalid from this one call.
    world.DestroyBody(first);
    EXPECT_FALSE(world.IsValid(first));
    EXPECT_FALSE(world.IsValid(firstCollider));
    const BodyId second = world.CreateBody();
    const ColliderId secondCollider = world.CreateCircle(second, {}, 1.0f);
    // The slot is used again, so the index alone cannot tell the two bodies apart; the ids differ
    // in their generation.
    EXPECT_EQ(second.index, first.index);
    EXPECT_NE(second, first);
    EXPECT_NE(secondCollider, firstCollider);
    // Calls with the old ids must do nothing, and above all not reach the new body or collider
    // that now holds the slot.
    world.SetPosition(first, {5.0f, 5.0f});
    world.SetRadius(firstCollider, 3.0f);
    EXPECT_EQ(world.GetPosition(second), Vector2{});
    EXPECT_EQ(world.GetRadius(secondCollider), 1.0f);
    // Creating a shape on a dead body gives a null id and a log line instead of a collider.
    EXPECT_TRUE(world.CreateCircle(first, {}, 1.0f).IsNull());
    EXPECT_TRUE(log.Contains("its body does not exist"));
}

TEST(PhysicsWorld2D, NonFiniteInputIsRefusedWithALogLine) {
    Testing::LogCapture log;
    PhysicsWorld2D world;
    const BodyId body = world.CreateBody();
    world.CreateCircle(body, {}, 0.1f);
    world.SetVelocity(body, {1.0f, 0.0f});
    // A refused value leaves the one before it in place, so the velocity stays (1, 0) and the mass
    // stays 1.
    world.SetVelocity(body, {NAN, 0.0f});
    world.SetPosition(body, {INFINITY, 0.0f});
    world.SetMass(body, 0.0f);
    EXPECT_EQ(world.GetVelocity(body), (Vector2{1.0f, 0.0f}));
    EXPECT_EQ(world.GetMass(body), 1.0f);
    EXPECT_TRUE(log.Contains("non-finite velocity"));
    EXPECT_TRUE(log.Contains("non-finite position"));
    EXPECT_TRUE(log.Contains("mass must be above 0"));
    // One bad step length must not spoil the state: after a normal step the position still has to
    // be finite.
    world.Step(NAN);
    world.Step(kStep);
    EXPECT_TRUE(std::isfinite(world.GetPosition(body).x));
}

}  // namespace
