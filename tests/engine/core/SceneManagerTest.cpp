/*
 * Checks how loading a scene replaces the active one, at once outside a frame and at the end of
 * the frame inside one. The fixture registers two scenes by name, each with a function that fills
 * it. The tests follow the active scene's name, the objects that survive and the progress of an
 * asynchronous load.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "tests/support/EngineHarness.h"

namespace {

// Shared by all CountsDestroy components, so SetUp has to reset it for each test.
int destroyed = 0;
class CountsDestroy : public Engine::Component {
protected:
    void OnDestroy() override { ++destroyed; }
};

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        destroyed = 0;
        auto& scenes = engine.Runtime().Scenes();
        scenes.Register("first", [](Engine::Scene& s) { s.CreateObject("one").AddComponent<CountsDestroy>(); });
        scenes.Register("second", [](Engine::Scene& s) { s.CreateObject("two"); }, 4);
    }
    Testing::EngineHarness engine;
};

TEST_F(SceneManagerTest, SynchronousLoadReplacesTheSceneAndKeepsPersistentObjects) {
    auto& scenes = engine.Runtime().Scenes();
    scenes.LoadScene("first");
    EXPECT_EQ(engine.Scene().Name(), "first");
    auto& kept = engine.Scene().CreateObject("kept");
    // Moves the object to the persistent scene, out of reach of the next load.
    Engine::DontDestroyOnLoad(kept);
    Engine::Handle<Engine::GameObject> hk(&kept);

    scenes.LoadScene("second");
    EXPECT_EQ(engine.Scene().Name(), "second");
    // The one from "first", which went with its scene.
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(hk);
    EXPECT_EQ(&hk->Scene(), &engine.Runtime().PersistentScene());
}

TEST_F(SceneManagerTest, LoadInsideAFrameHappensAtItsEnd) {
    struct Loader : Engine::Component {
        bool done = false;
        void Update() override {
            // The loader survives the load, so without the flag it would ask for the scene again
            // in every frame.
            if (done) return;
            done = true;
            Engine::Runtime::Current().Scenes().LoadScene("second");
            sceneDuringFrame = Engine::Runtime::Current().ActiveScene().Name();
        }
        std::string sceneDuringFrame;
    };
    auto& loaderObject = engine.Scene().CreateObject("loader");
    // Needed so that the loader, and the name it recorded, can still be read after its first scene
    // is gone.
    Engine::DontDestroyOnLoad(loaderObject);
    auto& loader = loaderObject.AddComponent<Loader>();
    engine.Step();
    EXPECT_EQ(loader.sceneDuringFrame, "Untitled");
    EXPECT_EQ(engine.Scene().Name(), "second");
}

TEST_F(SceneManagerTest, AsynchronousLoadReportsProgressAndWaitsForActivation) {
    auto op = engine.Runtime().Scenes().LoadSceneAsync("second");
    op->SetAllowSceneActivation(false);
    EXPECT_TRUE(engine.Runtime().Scenes().IsLoading());
    float last = 0.0f;
    for (int i = 0; i < 4; ++i) {
        engine.Step();
        // Progress must rise in each of the four frames, not just by the end.
        EXPECT_GT(op->Progress(), last);
        last = op->Progress();
    }
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    engine.StepFrames(3);
    EXPECT_FALSE(op->IsDone()) << "held at 0.9 until activation is allowed";
    EXPECT_NE(engine.Scene().Name(), "second");

    bool completed = false;
    // Added before activation is allowed, while the operation is still unfinished. The next Step
    // both activates the scene and calls it.
    op->OnCompleted([&] { completed = true; });
    op->SetAllowSceneActivation(true);
    engine.Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(completed);
    EXPECT_EQ(engine.Scene().Name(), "second");
    EXPECT_FALSE(engine.Runtime().Scenes().IsLoading());
}

TEST_F(SceneManagerTest, UnknownSceneIsRefused) {
    engine.Runtime().Scenes().LoadScene("first");
    engine.Runtime().Scenes().LoadScene("nope");
    EXPECT_EQ(engine.Scene().Name(), "first");
    // An unknown name gives an operation that is already done, so a caller waiting on it does not
    // wait forever.
    EXPECT_TRUE(engine.Runtime().Scenes().LoadSceneAsync("nope")->IsDone());
}

}  // namespace
