/*
 * Checks when two delegates compare equal and that a bound member function runs on its target.
 */
#include <gtest/gtest.h>

#include "engine/core/Delegate.h"

namespace {

struct Target {
    int calls = 0;
    void Hit() { ++calls; }
    void Other() {}
};

void FreeFunction() {}
void OtherFreeFunction() {}

TEST(Delegate, EqualityFollowsTargetAndFunction) {
    Target t1, t2;
    using D = Engine::Action;
    // Kept in a variable so that copies of one delegate can be compared; two delegates built from
    // separate lambda expressions differ even when the bodies match.
    const auto lambda = D([] {});
    struct Case {
        D a, b;
        bool equal;
    } cases[] = {
        {D::Bind<&Target::Hit>(&t1), D::Bind<&Target::Hit>(&t1), true},
        {D::Bind<&Target::Hit>(&t1), D::Bind<&Target::Hit>(&t2), false},
        {D::Bind<&Target::Hit>(&t1), D::Bind<&Target::Other>(&t1), false},
        {D(&FreeFunction), D(&FreeFunction), true},
        {D(&FreeFunction), D(&OtherFreeFunction), false},
        {lambda, lambda, true},
        {D([] {}), D([] {}), false},
        {D(), D(), true},
        {D(), lambda, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].a == cases[i].b, cases[i].equal) << "case " << i;
}

TEST(Delegate, CallsTheBoundMember) {
    Target t;
    // The target is held by address, so both calls count on t itself.
    auto d = Engine::Action::Bind<&Target::Hit>(&t);
    d();
    d();
    EXPECT_EQ(t.calls, 2);
    EXPECT_EQ(d.Target(), &t);
}

}  // namespace
