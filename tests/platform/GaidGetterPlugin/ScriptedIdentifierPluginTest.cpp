/*
 * Drives the scripted plug-in through the static calls of GaidGetter and ContentReader, which
 * reach it because the fixture installs it as the current IdentifierPlugin. A test scripts answers
 * for a kind of call, makes calls, steps frames and compares what the recorder on "receiver" got.
 * The plug-in also keeps a list of the calls themselves, which includes those it never answers.
 */
#include "platform/GaidGetterPlugin/ScriptedIdentifierPlugin.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "platform/GaidGetterPlugin/ContentReader.h"
#include "platform/GaidGetterPlugin/GaidGetter.h"
#include "platform/GaidGetterPlugin/IdentifierPlugin.h"
#include "tests/platform/GaidGetterPlugin/AnswerRecorder.h"
#include "tests/support/EngineHarness.h"

namespace {

namespace Plugin = Platform::GaidGetterPlugin;
using Plugin::IdentifierCall;
using Plugin::ScriptedAnswer;
using Testing::AnswerRecorder;

class ScriptedIdentifierPluginTest : public ::testing::Test {
protected:
    // The installed plug-in is static state that would outlast the test, so it is taken out here.
    // The plugin reference must not be used afterwards.
    void TearDown() override { Plugin::IdentifierPlugin::Set(nullptr); }

    Testing::EngineHarness engine;  // 1/60 s frames
    AnswerRecorder& recorder = engine.Scene().CreateObject("receiver").AddComponent<AnswerRecorder>();
    // Install takes over the object and returns a reference of its own type, through which the
    // tests script it.
    Plugin::ScriptedIdentifierPlugin& plugin =
        Plugin::IdentifierPlugin::Install(std::make_unique<Plugin::ScriptedIdentifierPlugin>());
    Plugin::AndroidActivity activity{"test"};
};

TEST_F(ScriptedIdentifierPluginTest, AnswersEachCallAsScriptedAndTheLastAnswerStays) {
    // The frame limits are inclusive. An answer timed in frames must hit one exact frame; the one
    // timed in seconds gets a small range, as 0.5 s is 30 frames and the wait begins only after
    // the first frame.
    struct Case {
        const char* what;
        ScriptedAnswer answer;
        const char* method;  // null: no answer at all
        int firstFrame, lastFrame;  // frames after the call
    };
    const Case cases[] = {
        {"a value on the next frame", ScriptedAnswer::Value("v1"), "SubmitGaid", 1, 1},
        {"an error some frames later", ScriptedAnswer::Error("broken", 4), "SubmitGaidError", 4, 4},
        // 0.5 s of real time after the first frame: about 30 frames of 1/60 s more.
        {"a value after real time", ScriptedAnswer::Value("v2").AfterRealSeconds(0.5), "SubmitGaid", 30, 32},
        {"never", ScriptedAnswer::Never(), nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        recorder.answers.clear();
        // All cases share one plug-in, so this also shows that a new answer replaces the one
        // before.
        plugin.Always(IdentifierCall::GetGaid, c.answer);
        const std::int64_t asked = Engine::Time::FrameCount();
        for (int call = 0; call < 2; ++call) Plugin::GaidGetter::GetGaid(activity, "receiver");
        // One second, well past the latest limit of 32 frames, so silence in the "never" case is
        // not just a late answer.
        engine.StepFrames(60);
        if (!c.method) {
            EXPECT_TRUE(recorder.answers.empty());
            continue;
        }
        ASSERT_EQ(recorder.answers.size(), 2u) << "one answer per call, the same for both";
        for (const auto& answer : recorder.answers) {
            EXPECT_EQ(answer.method, c.method);
            EXPECT_EQ(answer.argument, c.answer.text);
            EXPECT_GE(answer.frame, asked + c.firstFrame);
            EXPECT_LE(answer.frame, asked + c.lastFrame);
        }
    }
}

TEST_F(ScriptedIdentifierPluginTest, CallsTakeTheirKindsAnswersInTurnAndAreRecorded) {
    // Two answers serve three GetValue calls: the error, then user-1, then user-1 again because
    // the last one stays. The GetAppSetId call in between uses up none of them.
    plugin.Script(IdentifierCall::GetValue,
                  {ScriptedAnswer::Error("not installed"), ScriptedAnswer::Value("user-1")});
    plugin.Always(IdentifierCall::GetAppSetId, ScriptedAnswer::Value("set-1"));
    Plugin::ContentReader::GetValue(activity, "receiver", Plugin::RewardsUserIdKey);
    Plugin::GaidGetter::GetAppSetId(activity, "receiver");
    Plugin::GaidGetter::GetGaid(activity, "receiver");  // nothing scripted: never answered
    Plugin::ContentReader::GetValue(activity, "receiver", Plugin::RewardsUserIdKey);
    Plugin::ContentReader::GetValue(activity, "receiver", Plugin::RewardsUserIdKey);
    engine.StepFrames(3);

    std::vector<std::string> got;
    for (const auto& a : recorder.answers) got.push_back(a.method + "(" + a.argument + ")");
    EXPECT_EQ(got, (std::vector<std::string>{"SubmitKindralError(not installed)", "SubmitAppSetId(set-1)",
                                             "SubmitKindralData(user-1)", "SubmitKindralData(user-1)"}));
    // Five calls but four answers: the unscripted GetGaid, at index 2, is recorded all the same.
    ASSERT_EQ(plugin.Calls().size(), 5u);
    EXPECT_EQ(plugin.Calls()[2].call, IdentifierCall::GetGaid);
    EXPECT_EQ(plugin.Calls()[0].key, "key.userId");
    EXPECT_EQ(plugin.Calls()[0].objectName, "receiver");
    EXPECT_EQ(plugin.Calls()[0].activity, "test");
    EXPECT_EQ(plugin.CountOf(IdentifierCall::GetValue), 3);
}

}  // namespace
