/*
 * Checks the kit's network helpers against a test server: the wait for a connection, the blocking
 * fetches and the file downloader that works across frames. The blocking calls hand back their
 * result directly, while FileDownloader needs the engine stepped until DownloadCompleted turns
 * true, so its tests wait through StepUntilReal. The fixture supplies the server, the engine and
 * Url(), which turns a path into an address on that server. A path with no route or script, such
 * as /missing, is answered with 404 and serves as the failing case.
 */
#include "kit/OvUtils/OvNetworking/OvNetworking.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "kit/OvUtils/OvNetworking/FileDownloader.h"
#include "kit/OvUtils/OvNetworking/OvNetworkingSettings.h"
#include "tests/kit/OvUtils/OvNetworking/NetworkFixture.h"

namespace {

using OvKit::OvNetworking;

class OvNetworkingTest : public Testing::NetworkFixture {};

TEST_F(OvNetworkingTest, WaitRunsAtOnceWhenOnlineElseAtTheFirstPollEveryFiveSeconds) {
    std::vector<std::string> ran;
    OvNetworking::WaitInternetConnection([&] { ran.push_back("now"); });
    EXPECT_EQ(ran, (std::vector<std::string>{"now"}));

    // From here the engine reports no network whatever the machine has, so both callbacks must
    // queue up and later run in the order they were added.
    Engine::Network::SetReachabilityOverride(false);
    OvNetworking::WaitInternetConnection([&] { ran.push_back("a"); });
    OvNetworking::WaitInternetConnection([&] { ran.push_back("b"); });
    engine.StepSeconds(60.0);
    EXPECT_EQ(ran.size(), 1u) << "the wait ended without a network";
    Engine::Network::SetReachabilityOverride(true);
    // The two steps add up to 5.1 s, just over one polling interval, so a poll falls within them
    // wherever the 60 s offline stretch left the timer.
    engine.StepSeconds(4.9);
    engine.StepSeconds(0.2);
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "a", "b"}));
}

TEST_F(OvNetworkingTest, BlockingHelpersSendTheUserAgentAndReturnTheBody) {
    // Echoes the User-Agent back in the body, so each helper's return value shows which agent it
    // sent.
    server.Route("GET", "/file", [](const Tools::ServerRequest& r) {
        return Tools::ServerAnswer::Json("agent:" + r.Header("User-Agent"));
    });
    EXPECT_EQ(OvNetworking::GetWWW(Url("/file")), std::string("agent:") + OvNetworking::USER_AGENT);
    // DownloadString sends no agent of its own, unlike GetWWW, so nothing follows the colon.
    EXPECT_EQ(OvNetworking::DownloadString(Url("/file")), "agent:");
    EXPECT_EQ(OvNetworking::Download(Url("/missing")).status, 404);

    Testing::TempDir dir;
    const auto path = (dir.Path() / "saved.txt").string();
    ASSERT_TRUE(OvNetworking::SaveLinkToFile(Url("/file"), path));
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), std::string("agent:") + OvNetworking::USER_AGENT);
    EXPECT_FALSE(OvNetworking::SaveLinkToFile(Url("/missing"), (dir.Path() / "missing.txt").string()));
}

TEST_F(OvNetworkingTest, FileDownloaderWritesTheFileAndReportsOnce) {
    server.Route("GET", "/file", [](const Tools::ServerRequest&) { return Tools::ServerAnswer::Json("payload"); });
    Testing::TempDir dir;
    const auto path = (dir.Path() / "file.bin").string();
    OvKit::FileDownloader downloader;
    int progressReports = 0;
    std::vector<OvKit::FileDownloader::Completion> done;
    downloader.DownloadFile(Url("/file"), path, [&](const OvKit::FileDownloader::Progress& p) {
        ++progressReports;
        // "payload" is 7 bytes long, and the whole body arrives in one report.
        EXPECT_EQ(p.bytesReceived, 7u);
    },
                            [&](const OvKit::FileDownloader::Completion& c) { done.push_back(c); });
    // Even a quick answer is not seen until the engine steps, so the flag must still be false
    // here.
    EXPECT_FALSE(downloader.DownloadCompleted());
    ASSERT_TRUE(StepUntilReal([&] { return downloader.DownloadCompleted(); }));
    ASSERT_EQ(done.size(), 1u);
    EXPECT_TRUE(done[0].error.empty());
    EXPECT_EQ(progressReports, 1);
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "payload");

    // Reuses the same downloader with no progress callback. The wait below depends on DownloadFile
    // clearing the completed flag from the first download.
    downloader.DownloadFile(Url("/missing"), path, nullptr, [&](const OvKit::FileDownloader::Completion& c) { done.push_back(c); });
    ASSERT_TRUE(StepUntilReal([&] { return downloader.DownloadCompleted(); }));
    ASSERT_EQ(done.size(), 2u);
    EXPECT_FALSE(done[1].error.empty());
}

}  // namespace

namespace {

TEST_F(OvNetworkingTest, DownloadsLongerThanTheSettingFailWithoutWritingTheFile) {
    auto& settings = OvKit::OvNetworkingSettings::i();
    const int cap = settings.maxAnswerBytes;
    settings.maxAnswerBytes = 4096;
    server.ScriptEndlessBody("GET", "/endless");
    // One byte over the limit of 4096, while /endless never finishes at all: the limit must stop
    // both a body that ends just past it and one that has no end.
    server.ScriptBody("GET", "/long", std::string(4097, 'x'), "application/octet-stream");
    Testing::TempDir dir;
    for (const char* path : {"/endless", "/long"}) {
        SCOPED_TRACE(path);
        const auto file = dir.Path() / "file.bin";
        OvKit::FileDownloader downloader;
        int progressReports = 0;
        std::vector<OvKit::FileDownloader::Completion> done;
        downloader.DownloadFile(Url(path), file.string(), [&](const OvKit::FileDownloader::Progress&) { ++progressReports; },
                                [&](const OvKit::FileDownloader::Completion& c) { done.push_back(c); });
        ASSERT_TRUE(StepUntilReal([&] { return downloader.DownloadCompleted(); }));
        ASSERT_EQ(done.size(), 1u);
        // The error text has to quote the limit in force, so that a reader of the message can tell
        // which setting stopped the download.
        EXPECT_NE(done[0].error.find("4096"), std::string::npos) << done[0].error;
        EXPECT_EQ(progressReports, 0);
        EXPECT_FALSE(std::filesystem::exists(file));

        // The blocking helper must obey the same limit and also leave no partial file behind.
        EXPECT_FALSE(OvNetworking::SaveLinkToFile(Url(path), file.string()));
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    settings.maxAnswerBytes = cap;
}

}  // namespace
