/*
 * Checks the bridge between the identifier getters and the Android plug-in, with a scripted
 * plug-in in place of the real one. An ask carries the name of the bridge's game object; the
 * answer comes back frames later as a message to that name, and the bridge raises the event
 * belonging to the message. Finding or making the one receiver, keeping its name unique and
 * letting go of it between runs are therefore part of the same path.
 */
#include "kit/UserIdController/Base/UserIdAndroidPluginManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Scene.h"
#include "kit/UserIdController/UserIdGetters/GaidUserId.h"
#include "tests/kit/UserIdController/UserIdFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using OvKit::UserIdAndroidPluginManager;
namespace Plugin = Platform::GaidGetterPlugin;

class UserIdAndroidPluginManagerTest : public Testing::UserIdFixture {
protected:
    // Every event of the bridge, recorded as "Event(text)".
    void RecordEvents(UserIdAndroidPluginManager& bridge) {
        // Pairs each event with the name it is recorded under. The table ends with this function
        // while the handlers live on, which is why each handler keeps its own copy of the name.
        const std::pair<UserIdAndroidPluginManager::StringEvent*, std::string> events[] = {
            {&bridge.OnSubmitGaid, "OnSubmitGaid"},
            {&bridge.OnSubmitGaidError, "OnSubmitGaidError"},
            {&bridge.OnSubmitAppSetId, "OnSubmitAppSetId"},
            {&bridge.OnSubmitAppSetIdError, "OnSubmitAppSetIdError"},
            {&bridge.OnSubmitKindralData, "OnSubmitKindralData"},
            {&bridge.OnSubmitKindralError, "OnSubmitKindralError"},
        };
        for (const auto& [event, name] : events)
            event->Add([this, name = name](const std::string& text) { raised.push_back(name + "(" + text + ")"); });
    }
    std::vector<std::string> raised;
};

TEST_F(UserIdAndroidPluginManagerTest, MakesOneKeptReceiverNamedAfterItsInstanceId) {
    UserIdAndroidPluginManager* bridge = UserIdAndroidPluginManager::instance();
    ASSERT_NE(bridge, nullptr);
    const Engine::GameObject& object = bridge->gameObject();
    // The plug-in finds its receiver by name alone, so the instance id in the name keeps the
    // answer from reaching another object.
    EXPECT_EQ(object.Name(), "UserIdAndroidPluginManager_" + std::to_string(object.InstanceId()));
    // In the persistent scene the receiver outlives a change of scene, so an answer still under
    // way then finds it.
    EXPECT_EQ(&object.Scene(), &engine().Runtime().PersistentScene());
    EXPECT_EQ(UserIdAndroidPluginManager::instance(), bridge);

    bridge->PluginGetGaid();
    ASSERT_EQ(plugin.Calls().size(), 1u);
    EXPECT_EQ(plugin.Calls()[0].objectName, object.Name()) << "the plug-in answers to the receiver";
    EXPECT_EQ(plugin.Calls()[0].activity, "DesktopActivity");
}

TEST_F(UserIdAndroidPluginManagerTest, TakesTheFirstReceiverFoundInTheScenesUnchanged) {
    // The receivers must exist before instance() is first called, since it makes one of its own
    // only when it finds none. Of two it takes the one created first and leaves its name as it is.
    auto& first = engine().Scene().CreateObject("FirstReceiver").AddComponent<UserIdAndroidPluginManager>();
    engine().Scene().CreateObject("SecondReceiver").AddComponent<UserIdAndroidPluginManager>();
    EXPECT_EQ(UserIdAndroidPluginManager::instance(), &first);
    EXPECT_EQ(first.gameObject().Name(), "FirstReceiver");
    first.PluginGetContent();
    ASSERT_EQ(plugin.Calls().size(), 1u);
    EXPECT_EQ(plugin.Calls()[0].objectName, "FirstReceiver");
    EXPECT_EQ(plugin.Calls()[0].key, "key.userId");
}

TEST_F(UserIdAndroidPluginManagerTest, EachAnswerRaisesTheEventOfItsName) {
    plugin.Always(Call::GetGaid, Answer::Value("ad-1"));
    plugin.Always(Call::GetAppSetId, Answer::Error("no set id"));
    // This answer takes two frames, which puts it last although it is asked for first below.
    plugin.Always(Call::GetValue, Answer::Value("user-1", 2));
    UserIdAndroidPluginManager& bridge = *UserIdAndroidPluginManager::instance();
    RecordEvents(bridge);
    bridge.PluginGetContent();
    bridge.PluginGetGaid();
    bridge.PluginGetAppset();
    // Nothing is raised during the asks themselves; answers arrive with the frames that follow.
    EXPECT_TRUE(raised.empty());
    engine().StepFrames(3);
    EXPECT_EQ(raised, (std::vector<std::string>{"OnSubmitGaid(ad-1)", "OnSubmitAppSetIdError(no set id)",
                                                "OnSubmitKindralData(user-1)"}));

    raised.clear();
    const std::string name = bridge.gameObject().Name();
    // These are the three events the scripted answers did not raise, sent by name as the plug-in
    // would. Together both halves cover all six.
    for (const char* method : {"SubmitGaidError", "SubmitAppSetId", "SubmitKindralError"})
        EXPECT_TRUE(Engine::SendMessage(name, method, "t"));
    // An unknown method name is reported as not received and, as the list below shows, raises no
    // event.
    EXPECT_FALSE(bridge.ReceiveMessage("SubmitSomethingElse", "t"));
    EXPECT_EQ(raised, (std::vector<std::string>{"OnSubmitGaidError(t)", "OnSubmitAppSetId(t)",
                                                "OnSubmitKindralError(t)"}));
}

TEST_F(UserIdAndroidPluginManagerTest, WithoutAnActivityEveryAskFailsAtOnce) {
    Testing::LogCapture log;
    Plugin::AndroidPlayer::SetCurrentActivity(nullptr);
    UserIdAndroidPluginManager& bridge = *UserIdAndroidPluginManager::instance();
    RecordEvents(bridge);
    bridge.PluginGetGaid();
    bridge.PluginGetAppset();
    bridge.PluginGetContent();
    // No frame is stepped, so the three errors are raised within the asks, in the order of the
    // calls. A handler must be added before asking or it misses them.
    EXPECT_EQ(raised, (std::vector<std::string>{"OnSubmitGaidError(No parent activity specified)",
                                                "OnSubmitAppSetIdError(No parent activity specified)",
                                                "OnSubmitKindralError(No parent activity specified)"}));
    EXPECT_TRUE(plugin.Calls().empty());
    EXPECT_TRUE(log.Contains("No parent activity specified"));

    // The failure is not remembered: the next ask looks for the activity again.
    Plugin::AndroidPlayer::ResetCurrentActivity();
    bridge.PluginGetGaid();
    EXPECT_EQ(plugin.Calls().size(), 1u) << "a wrapper is made once the player has an activity";
}

TEST_F(UserIdAndroidPluginManagerTest, AGetterDisposedTakesNoMoreAnswersAndLeavesOtherHandlers) {
    UserIdAndroidPluginManager& bridge = *UserIdAndroidPluginManager::instance();
    RecordEvents(bridge);
    OvKit::GaidUserId getter;
    // One handler belongs to the recorder above, the other was added by the getter when it was
    // constructed.
    EXPECT_EQ(bridge.OnSubmitGaid.Count(), 2u);
    getter.Dispose();
    EXPECT_EQ(bridge.OnSubmitGaid.Count(), 1u);
    EXPECT_EQ(bridge.OnSubmitGaidError.Count(), 1u);
    // The recorder still hears the answer while the getter stays unset, so Dispose removed the
    // getter's own handlers and no others.
    bridge.SubmitGaid("ad-1");
    EXPECT_FALSE(getter.IsSet());
    EXPECT_EQ(raised, std::vector<std::string>{"OnSubmitGaid(ad-1)"});
}

// The receiver is kept between calls within a run, so a restart must drop it. Otherwise the second
// ask would name an object that went with the first run, and its answer would reach nobody.
TEST_F(UserIdAndroidPluginManagerTest, ALaterRunGetsAReceiverAndAWrapperOfItsOwn) {
    const std::string firstName = UserIdAndroidPluginManager::instance()->gameObject().Name();
    UserIdAndroidPluginManager::instance()->PluginGetGaid();
    Restart();
    UserIdAndroidPluginManager::instance()->PluginGetGaid();
    // The scripted plug-in keeps its record across the restart, so both runs can be compared in
    // one list.
    ASSERT_EQ(plugin.Calls().size(), 2u);
    EXPECT_NE(plugin.Calls()[1].objectName, firstName);
    EXPECT_EQ(plugin.Calls()[1].objectName, UserIdAndroidPluginManager::instance()->gameObject().Name());
}

}  // namespace
