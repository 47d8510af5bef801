/*
 * Checks how SendMessage finds an object by name and hands a method and an argument to the
 * receivers on it. The receivers here either note the argument, refuse the method or throw, and
 * the tests look at the returned bool, the notes and the captured log. Each test builds its own
 * engine, so names do not clash between tests.
 */
#include "engine/core/Messages.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

namespace {

// Takes "Note" only, recording the argument.
class NoteReceiver : public Engine::Component, public Engine::IMessageReceiver {
public:
    bool ReceiveMessage(const std::string& method, const std::string& argument) override {
        // False means the method is not known here. If no receiver takes it, SendMessage returns
        // false as well.
        if (method != "Note") return false;
        notes.push_back(argument);
        return true;
    }
    std::vector<std::string> notes;
};

class ThrowingReceiver : public Engine::Component, public Engine::IMessageReceiver {
public:
    bool ReceiveMessage(const std::string&, const std::string&) override { throw std::runtime_error("handler broke"); }
};

// Not a message receiver, so a send has to pass over it and go on to the components behind it.
class Plain : public Engine::Component {};

TEST(SendMessage, ReachesEveryReceiverOfTheFirstActiveObjectWithThatName) {
    Testing::EngineHarness engine;
    // Made first under the shared name, so it would be the one found if inactive objects counted.
    auto& hidden = engine.Scene().CreateObject("target");
    auto& hiddenReceiver = hidden.AddComponent<NoteReceiver>();
    hidden.SetActive(false);
    auto& first = engine.Scene().CreateObject("target");
    first.AddComponent<Plain>();
    auto& a = first.AddComponent<NoteReceiver>();
    auto& b = first.AddComponent<NoteReceiver>();
    auto& second = engine.Scene().CreateObject("target");
    auto& later = second.AddComponent<NoteReceiver>();

    EXPECT_TRUE(Engine::SendMessage("target", "Note", "v1"));

    EXPECT_TRUE(hiddenReceiver.notes.empty()) << "an inactive object is not found";
    EXPECT_EQ(a.notes, std::vector<std::string>{"v1"});
    EXPECT_EQ(b.notes, std::vector<std::string>{"v1"});
    EXPECT_TRUE(later.notes.empty()) << "only the first object with the name";
}

TEST(SendMessage, ReportsAMissingObjectOrMethodWithoutLoggingTheArgument) {
    Testing::EngineHarness engine;
    Testing::LogCapture log;
    auto& object = engine.Scene().CreateObject("target");
    object.AddComponent<NoteReceiver>();

    // Both arguments contain "secret", so one search of the whole log at the end covers both
    // failures.
    EXPECT_FALSE(Engine::SendMessage("nobody", "Note", "secret-1"));
    EXPECT_FALSE(Engine::SendMessage("target", "Unknown", "secret-2"));
    EXPECT_TRUE(log.Contains("nobody"));
    EXPECT_TRUE(log.Contains("Unknown"));
    EXPECT_EQ(log.All().find("secret"), std::string::npos);
}

TEST(SendMessage, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    Testing::EngineHarness engine;
    Testing::LogCapture log;
    auto& object = engine.Scene().CreateObject("target");
    // Added before the NoteReceiver, so the exception comes while that one is still waiting.
    object.AddComponent<ThrowingReceiver>();
    auto& a = object.AddComponent<NoteReceiver>();
    EXPECT_TRUE(Engine::SendMessage("target", "Note", "v1"));
    EXPECT_TRUE(log.Contains("handler broke"));
    EXPECT_EQ(a.notes, std::vector<std::string>{"v1"});
}

TEST(SendMessage, ADestroyedObjectNoLongerReceives) {
    Testing::EngineHarness engine;
    auto& object = engine.Scene().CreateObject("target");
    object.AddComponent<NoteReceiver>();
    // Outside a frame the object goes at once, so no Step is needed before sending.
    Engine::Destroy(&object);
    EXPECT_FALSE(Engine::SendMessage("target", "Note", "x"));
}

}  // namespace
