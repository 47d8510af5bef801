/*
 * Tests the app services layer: reading config values, dependency checks, crash records, analytics
 * and messaging. The config tests are pure conversions. The others run an engine harness, because
 * tasks and the messaging token are delivered on later frames and the crash and analytics logs go
 * to the harness's data folder. Those logs are read back as one JSON object per line, and each
 * test uses a fresh temporary folder so that line counts are exact.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <thread>

#include "engine/json/Json.h"
#include "platform/AppServices/Analytics.h"
#include "platform/AppServices/AppServicesApp.h"
#include "platform/AppServices/ConfigValue.h"
#include "platform/AppServices/CrashReporter.h"
#include "platform/AppServices/Messaging.h"
#include "tests/support/EngineHarness.h"

namespace {

using namespace Platform::AppServices;

// A file that is missing gives an empty list, so callers assert the number of lines before
// indexing.
std::vector<Engine::Json> JsonLines(const std::filesystem::path& file) {
    std::vector<Engine::Json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(Engine::Json::parse(line));
    return lines;
}

// An empty text reads as false, but surrounding space is not trimmed: " true" is rejected. The
// error message must quote the offending text.
TEST(ConfigValue, BooleanReadingAcceptsItsWordsInAnyCaseAndRejectsTheRest) {
    for (const char* text : {"1", "true", "TRUE", "t", "Yes", "y", "ON"})
        EXPECT_TRUE(ConfigValue(text, ValueSource::RemoteValue).BooleanValue()) << text;
    for (const char* text : {"0", "false", "F", "no", "N", "Off", ""})
        EXPECT_FALSE(ConfigValue(text, ValueSource::RemoteValue).BooleanValue()) << text;
    for (const char* text : {"maybe", " true", "2", "yes!"}) {
        try {
            (void)ConfigValue(text, ValueSource::RemoteValue).BooleanValue();
            ADD_FAILURE() << "accepted " << text;
        } catch (const ConfigValueFormatError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("ConfigValue '") + text + "' is not a boolean value");
        }
    }
}

// Unlike the boolean reading, LongValue accepts surrounding spaces, and an empty text is an error
// rather than zero. The twenty-digit number is rejected because it does not fit in 64 bits; it
// must not wrap or be cut to the limit.
TEST(ConfigValue, NumberReadingsAreLocaleFreeAndRejectWhatIsNotANumber) {
    EXPECT_EQ(ConfigValue(" -42 ", ValueSource::RemoteValue).LongValue(), -42);
    EXPECT_EQ(ConfigValue("+7", ValueSource::RemoteValue).LongValue(), 7);
    EXPECT_DOUBLE_EQ(ConfigValue("2.5e1", ValueSource::RemoteValue).DoubleValue(), 25.0);
    for (const char* text : {"", "2.5", "seven", "1 2", "99999999999999999999"})
        EXPECT_THROW((void)ConfigValue(text, ValueSource::RemoteValue).LongValue(), ConfigValueFormatError) << text;
    for (const char* text : {"", "2,5", "abc", "inf"})
        EXPECT_THROW((void)ConfigValue(text, ValueSource::RemoteValue).DoubleValue(), ConfigValueFormatError) << text;
}

TEST(AppServicesApp, DependencyChecksAnswerOnLaterFramesInTheScriptedOrder) {
    Testing::EngineHarness engine;
    AppServicesApp::ScriptDependencyChecks(
        {AppServicesApp::DependencyAnswer::Status(DependencyStatus::UnavailableMissing),
         AppServicesApp::DependencyAnswer::Error("store unreachable")});
    std::vector<std::string> seen;
    // Result is read only when the task succeeded; otherwise the error text is recorded instead.
    const auto record = [&](const Task<DependencyStatus>& task) {
        seen.push_back(task.IsCompletedSuccessfully() ? std::string(DependencyStatusName(task.Result()))
                                                      : "error: " + task.Error());
    };
    const auto first = AppServicesApp::CheckAndFixDependenciesAsync();
    first.ContinueWithOnMainThread(record);
    EXPECT_FALSE(first.IsCompleted());
    // The first step completes the task and the second runs its continuation, so one check takes
    // two frames to reach seen.
    engine.Step();
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(seen.empty()) << "continuations run a frame after the task ends";
    engine.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"UnavailableMissing"}));

    AppServicesApp::CheckAndFixDependenciesAsync().ContinueWithOnMainThread(record);
    AppServicesApp::CheckAndFixDependenciesAsync().ContinueWithOnMainThread(record);
    engine.StepFrames(2);
    // Each check takes the next scripted answer. Two were scripted and three checks made, so the
    // last gets the default, Available.
    EXPECT_EQ(seen, (std::vector<std::string>{"UnavailableMissing", "error: store unreachable", "Available"}));
    EXPECT_EQ(AppServicesApp::DependencyCheckCount(), 3);
}

TEST(CrashReporterDeathTest, AnUncaughtExceptionIsRecordedAsFatalInTheDataFolder) {
    Testing::TempDir data;
    Testing::EngineHarness engine({.dataDir = data.Path()});
    ASSERT_TRUE(CrashReporter::Record("handled", false));
    // The death test runs this block in a child process. The exception is thrown on a separate
    // thread because there it ends in std::terminate, whereas one leaving the block itself would
    // be caught by the test framework and not count as a death.
    EXPECT_DEATH(
        {
            CrashReporter::SetReportUncaughtExceptionsAsFatal(true);
            std::thread([] { throw std::runtime_error("ball escaped the field"); }).join();
        },
        "");
    const auto lines = JsonLines(data.Path() / CrashReporter::LogFileName);
    // One line is the parent's handled record and the other the child's fatal one; both processes
    // write to the same folder.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FALSE(lines[0]["fatal"].get<bool>());
    EXPECT_TRUE(lines[1]["fatal"].get<bool>());
    EXPECT_EQ(lines[1]["reason"], "uncaught exception: ball escaped the field");
    EXPECT_FALSE(CrashReporter::ReportUncaughtExceptionsAsFatal()) << "switched on only in the child";
}

TEST(Analytics, EventsAndUserPropertiesAreAppendedAsJsonLinesAndTheUserIdOnlyAsADigest) {
    Testing::TempDir data;
    Testing::EngineHarness engine({.dataDir = data.Path()});
    Analytics::LogEvent("GameLoad");
    Analytics::LogEvent("ad_impression",
                        {{"ad_platform", std::string("desktop")}, {"value", 0.25}, {"count", std::int64_t{3}}});
    Analytics::SetUserProperty("dynamic_ads", "true");
    Analytics::SetUserId("user-1234");

    const auto lines = JsonLines(data.Path() / Analytics::LogFileName);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["name"], "GameLoad");
    EXPECT_TRUE(lines[0]["parameters"].empty());
    EXPECT_EQ(lines[1]["parameters"], Engine::Json::parse(R"({"ad_platform":"desktop","value":0.25,"count":3})"));
    EXPECT_EQ(lines[2]["kind"], "user_property");
    EXPECT_EQ(lines[2]["value"], "true");
    EXPECT_EQ(lines[3]["kind"], "user_id");
    // A SHA-256 digest is 32 bytes, hence 64 hexadecimal digits.
    EXPECT_EQ(lines[3]["sha256"].get<std::string>().size(), 64u);
    std::ifstream raw(data.Path() / Analytics::LogFileName);
    // Searches the raw text of the whole file, so the plain id would be found in whichever field
    // it appeared.
    const std::string all((std::istreambuf_iterator<char>(raw)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all.find("user-1234"), std::string::npos);
    for (const auto& line : lines) {
        EXPECT_TRUE(line.contains("time"));
        EXPECT_EQ(line["sink"], "app_services");
    }
}

TEST(Messaging, TheTokenComesOnceAFrameAfterTheFirstHandlerAndMessagesReachEveryHandler) {
    Testing::EngineHarness engine;
    std::vector<std::string> tokens;
    std::vector<std::string> messages;
    // The handlers are kept in named variables so that the same message handler can be passed to
    // RemoveMessageReceived later.
    Messaging::TokenHandler onToken = [&](const TokenReceivedEventArgs& e) { tokens.push_back(e.Token); };
    Messaging::MessageHandler onMessage = [&](const MessageReceivedEventArgs& e) {
        messages.push_back(e.message.MessageId);
    };
    Messaging::AddTokenReceived(onToken);
    Messaging::AddMessageReceived(onMessage);
    EXPECT_TRUE(tokens.empty());
    engine.Step();
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_FALSE(tokens[0].empty());

    // A second token handler must not make the token arrive again at the first, so tokens still
    // holds one entry two frames later.
    Messaging::AddTokenReceived([](const TokenReceivedEventArgs&) {});
    Messaging::DeliverMessage({"sender", "m-1", {}});
    engine.StepFrames(2);
    EXPECT_EQ(tokens.size(), 1u);
    EXPECT_EQ(messages, (std::vector<std::string>{"m-1"}));

    Messaging::RemoveMessageReceived(onMessage);
    Messaging::DeliverMessage({"sender", "m-2", {}});
    engine.Step();
    // The count stays at one because m-2 was delivered after the handler had been removed.
    EXPECT_EQ(messages.size(), 1u);
}

}  // namespace
