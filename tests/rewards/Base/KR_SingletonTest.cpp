/*
 * Checks how a singleton component registers itself on waking, removes later copies, unregisters
 * when destroyed and is set up again on demand. A small Manager class writes its set-up and
 * tear-down to a journal, with the object's name at that moment, so tests can check the order of
 * events and of the rename. Objects are created inactive and then activated, because waking starts
 * the registration. Destruction takes effect only when the engine steps.
 */
#include "rewards/Base/KR_Singleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

namespace Kindral::Testing {

// Outlives each test, so SetUp clears it.
std::vector<std::string> journal;

class Manager final : public Utils::KR_Singleton<Manager> {
protected:
    // The base runs first, yet the journal still gets the old name, so the rename must come after
    // this method returns.
    void InitSingleton() override {
        KR_Singleton::InitSingleton();
        journal.push_back("init " + gameObject().Name());
    }
    void DeInitSingleton() override {
        KR_Singleton::DeInitSingleton();
        journal.push_back("deinit " + gameObject().Name());
    }
};

}  // namespace Kindral::Testing

namespace {

using Kindral::Testing::journal;
using Kindral::Testing::Manager;

class KR_SingletonTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }

    // An object with a Manager that wakes only once the object is activated, so fields can be set first.
    Manager& Make(const std::string& name, bool permanent = false, Engine::Transform* parent = nullptr) {
        // The returned reference is short-lived for a second copy: that one destroys its object,
        // which is gone after the next step.
        Engine::GameObject& object = engine.Scene().CreateObject(name, parent);
        object.SetActive(false);
        Manager& manager = object.AddComponent<Manager>();
        manager._isPermanent = permanent;
        object.SetActive(true);
        return manager;
    }

    Testing::EngineHarness engine;
};

TEST_F(KR_SingletonTest, TheFirstRegistersAndIsRenamedAfterItsSetUpAndASecondCopyRemovesItself) {
    Testing::LogCapture log;
    Manager& first = Make("Booster");
    EXPECT_EQ(Manager::Instance(), &first);
    EXPECT_FALSE(Manager::IsDestroyed());
    EXPECT_EQ(first.gameObject().Name(), "ST_Booster");
    EXPECT_EQ(journal, (std::vector<std::string>{"init Booster"})) << "InitSingleton runs before the rename";
    EXPECT_TRUE(log.Contains("--Infrastructure-- ST_Booster init Kindral.Testing.Manager"));

    Manager& second = Make("Copy");
    // A handle turns false once its object is gone, whereas the plain reference to the copy would
    // dangle after the step.
    Engine::Handle<Engine::GameObject> secondObject = &second.gameObject();
    engine.Step();
    EXPECT_FALSE(secondObject) << "the second copy destroys its own object";
    EXPECT_EQ(Manager::Instance(), &first);
    EXPECT_EQ(first.gameObject().Name(), "ST_Booster");
    // Its destroy handler runs as every copy's does; only the registered one unregisters.
    EXPECT_EQ(journal, (std::vector<std::string>{"init Booster", "deinit Copy"}));
    EXPECT_FALSE(Manager::IsDestroyed());
}

TEST_F(KR_SingletonTest, ADestroyedInstanceUnregistersAndInstanceSafeSetsUpTheNextActiveOne) {
    Testing::LogCapture log;
    Manager& first = Make("A");
    Engine::Destroy(&first.gameObject());
    engine.Step();
    EXPECT_TRUE(Manager::IsDestroyed());
    EXPECT_EQ(Manager::Instance(), nullptr);
    // The object was renamed long before its end, so the tear-down sees "ST_A" where the set-up
    // saw "A".
    EXPECT_EQ(journal, (std::vector<std::string>{"init A", "deinit ST_A"}));
    EXPECT_TRUE(log.Contains("--Infrastructure-- Kindral.Testing.Manager destroyed"));
    EXPECT_EQ(Manager::InstanceSafe(), nullptr) << "no component left in the scenes";

    // A component woken while another was registered destroys its object; one on an inactive
    // object is not found either.
    Engine::GameObject& sleeping = engine.Scene().CreateObject("Sleeping");
    // Switched off before the component is added; otherwise it would wake at once and register.
    sleeping.SetActive(false);
    sleeping.AddComponent<Manager>();
    EXPECT_EQ(Manager::InstanceSafe(), nullptr);
    // Waking is enough to register, as no other instance holds the place; InstanceSafe is not
    // needed for it.
    sleeping.SetActive(true);
    EXPECT_EQ(Manager::Instance(), sleeping.GetComponent<Manager>());
    EXPECT_EQ(sleeping.Name(), "ST_Sleeping");

    // Unregistered without its object going: the next InstanceSafe sets the same one up again.
    Manager::Instance()->MarkDestroyed();
    EXPECT_TRUE(Manager::IsDestroyed());
    EXPECT_EQ(Manager::InstanceSafe(), sleeping.GetComponent<Manager>());
    // The whole set-up runs again, rename included, so the prefix is put before a name that
    // already has it.
    EXPECT_EQ(sleeping.Name(), "ST_ST_Sleeping");
    EXPECT_FALSE(Manager::IsDestroyed());
}

TEST_F(KR_SingletonTest, OnlyAPermanentRootObjectIsKeptAcrossSceneLoads) {
    Manager& root = Make("Root", true);
    EXPECT_TRUE(root.IsPermanent());
    // Being permanent means that the object has moved to the runtime's persistent scene, not just
    // that a flag is set.
    EXPECT_EQ(&root.gameObject().Scene(), &engine.Runtime().PersistentScene());
    // The root has to be gone first. While it is registered, the child below would count as a
    // second copy and remove itself.
    Engine::Destroy(&root.gameObject());
    engine.Step();

    Engine::GameObject& parent = engine.Scene().CreateObject("Parent");
    // Asks to be permanent, but sits under a parent, so the wish is not granted and the object
    // stays in its own scene.
    Manager& child = Make("Child", true, &parent.transform());
    EXPECT_FALSE(child.IsRootGameObject());
    EXPECT_FALSE(child.IsPermanent());
    EXPECT_NE(&child.gameObject().Scene(), &engine.Runtime().PersistentScene());
}

}  // namespace
