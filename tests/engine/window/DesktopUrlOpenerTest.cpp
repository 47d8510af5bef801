/*
 * Runs the opener against a small shell script that records its arguments, to show that an address
 * arrives whole and uninterpreted, and against a path that does not exist, to show that the
 * failure is logged.
 */
#include "engine/window/DesktopUrlOpener.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

namespace {

// A stand-in for xdg-open that writes how many arguments it got, then each on a line of its own.
std::filesystem::path WriteRecorder(const std::filesystem::path& dir) {
    const auto script = dir / "fake-opener";
    std::ofstream out(script);
    // The script writes to a temporary name and renames it when done, so whoever waits for the
    // final name finds the complete text.
    out << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" << (dir / "arguments.tmp").string() << "\"\n"
        << "mv \"" << (dir / "arguments.tmp").string() << "\" \"" << (dir / "arguments").string() << "\"\n";
    // Closing flushes the script and ends the write access; Linux refuses to execute a file that
    // is still open for writing.
    out.close();
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    return script;
}

// Polls because the opener's process runs on its own. After 20 seconds it gives up and returns an
// empty string, which fails the caller's comparison.
std::string WaitForFile(const std::filesystem::path& file) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!std::filesystem::exists(file) && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(DesktopUrlOpener, StartsTheOpenerWithTheAddressAsItsOneArgumentAndNoShell) {
    Testing::TempDir dir;
    const auto injected = dir.Path() / "injected";
    // Each of these would run a command if the address went through a shell.
    const std::string url = "https://example.org/?a=1&b=$(touch " + injected.string() + ")&c=`touch " +
                            injected.string() + "`;touch " + injected.string() + "|x'\"";
    {
        Engine::DesktopUrlOpener opener(WriteRecorder(dir.Path()).string());
        opener.Open(url);
        // The leading 1 is the argument count: splitting the address at its space would give a
        // higher number.
        EXPECT_EQ(WaitForFile(dir.Path() / "arguments"), "1\n" + url + "\n");
    }
    EXPECT_FALSE(std::filesystem::exists(injected));
}

TEST(DesktopUrlOpener, AMissingOpenerIsLoggedAndNothingElseHappens) {
    Testing::TempDir dir;
    Testing::LogCapture log;
    Engine::DesktopUrlOpener opener((dir.Path() / "no-such-opener").string());
    opener.Open("https://example.org/");
    EXPECT_TRUE(log.Contains("cannot start")) << log.All();
}

}  // namespace
