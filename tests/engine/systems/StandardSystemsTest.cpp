/*
 * Checks the set of systems that a runtime gets from InstallStandardSystems: their order, that
 * they are installed explicitly, and how lookups behave without them. Tests start from a harness
 * with no standard systems, so what they find comes from their own install call. Some lookups
 * return null when the system is absent, while others stop the program with a message naming it.
 */
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeSystem.h"
#include "engine/core/TypeName.h"
#include "engine/dialogs/DialogOverlay.h"
#include "engine/http/HttpSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/particles/ParticleSimulation.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/systems/StandardSystems.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/EngineHarness.h"

namespace {

// Gives the runtime's systems in their stored order. typeid applied to a reference to the base
// class yields the dynamic type, so each name is that of the concrete system.
std::vector<std::string> SystemNames(const Engine::Runtime& runtime) {
    std::vector<std::string> names;
    for (const auto& system : runtime.Systems()) {
        const Engine::RuntimeSystem& s = *system;
        names.push_back(Engine::ShortTypeName(typeid(s)));
    }
    return names;
}

Testing::EngineHarness::Options Bare() {
    Testing::EngineHarness::Options o;
    o.standardSystems = false;
    return o;
}

TEST(StandardSystems, AreInstalledOnceInFrameOrder) {
    Testing::EngineHarness engine(Bare());
    Engine::InstallStandardSystems(engine.Runtime());
    // The second call must add nothing: the list below holds each of the ten names once.
    Engine::InstallStandardSystems(engine.Runtime());
    // Each phase runs over the systems in this order: input is sampled before HTTP completions and
    // the UI's pointer pass; the UI lays out before tweens, animators and particles step; drawing
    // comes last.
    EXPECT_EQ(SystemNames(engine.Runtime()),
              (std::vector<std::string>{"InputSystem", "HttpSystem", "UiSystem", "Physics2DSystem", "TweenManager",
                                        "AnimationSystem", "ParticleSimulation", "AudioSystem", "DialogOverlay",
                                        "RenderSystem"}));
}

TEST(StandardSystems, AreOnlyFoundNeverCreatedOnFirstUse) {
    Testing::EngineHarness engine(Bare());
    EXPECT_EQ(Engine::TweenManager::Current(), nullptr);
    EXPECT_EQ(Engine::AnimationSystem::Current(), nullptr);
    EXPECT_EQ(Engine::ParticleSimulation::Current(), nullptr);
    EXPECT_EQ(Engine::AudioSystem::Current(), nullptr);
    // TryCurrent is the lookup that allows for absence. Current on the same system ends the
    // program, as the death test below shows.
    EXPECT_EQ(Engine::Physics2DSystem::TryCurrent(), nullptr);
    // Running frames must not create a system behind the caller's back either.
    engine.StepFrames(2);
    EXPECT_TRUE(engine.Runtime().Systems().empty());

    Engine::InstallStandardSystems(engine.Runtime());
    EXPECT_EQ(&Engine::InputSystem::Current(), engine.Runtime().GetSystem<Engine::InputSystem>());
    EXPECT_EQ(&Engine::Physics2DSystem::Current(), engine.Runtime().GetSystem<Engine::Physics2DSystem>());
    EXPECT_EQ(Engine::TweenManager::Current(), engine.Runtime().GetSystem<Engine::TweenManager>());
    // Looked up by a base type: the first system added.
    EXPECT_EQ(engine.Runtime().GetSystem<Engine::RuntimeSystem>(), engine.Runtime().Systems().front().get());
}

TEST(StandardSystemsDeathTest, ASystemThatMustBeThereStopsTheProgramNamingIt) {
    // In this style the child process runs the test again from the start instead of carrying on
    // from a fork, which matters when other threads may be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* system;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*use)();
    };
    const Case cases[] = {
        {"InputSystem", [] { Engine::InputSystem::Current(); }},
        {"HttpSystem", [] { Engine::HttpSystem::Current(); }},
        {"Physics2DSystem", [] { Engine::Physics2DSystem::Current(); }},
        {"DialogOverlay", [] { Engine::DialogOverlay::Current(); }},
        {"RenderSystem", [] { Engine::RenderSystem::Current(); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.system);
        // The harness is built inside the statement, so it exists only in the child process that
        // is meant to die. The last argument is matched as a regular expression against the
        // child's error output.
        EXPECT_DEATH(
            {
                Testing::EngineHarness engine(Bare());
                k.use();
            },
            std::string("has no ") + k.system + "; install the standard systems");
    }
}

}  // namespace
