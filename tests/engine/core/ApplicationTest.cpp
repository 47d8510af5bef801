/*
 * Checks which addresses the application hands on to a URL opener and which it refuses. The opener
 * used here only stores what it gets, and the harness receives it through its options. Accepted
 * addresses are compared with both the opener's list and the application's own record, and the log
 * is read for the refusals.
 */
#include "engine/core/Application.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/IUrlOpener.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

namespace {

struct RecordingOpener final : Engine::IUrlOpener {
    void Open(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string> opened;
};

TEST(Application, OpenURLHandsOnlyHttpHttpsAndMailtoAddressesToTheOpener) {
    struct Case {
        std::string url;
        bool opened;
    };
    const Case cases[] = {
        {"https://play.example/store/apps/details?id=com.ricolith.game", true},
        {"http://example.org/", true},
        {"HTTPS://Example.org/Path?q=1#top", true},
        {"", false},
        {"market://details?id=com.ricolith.game", false},
        {"itms-apps://apps.example/app/id1", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"ftp://example.org/file", false},
        {"httpx://example.org/", false},
        {"http:/example.org/", false},
        {"https://", false},
        {"https:///path", false},
        {"mailto:support@kindral.example?subject=User%20Support&body=ID%3A%20", true},
        {"MAILTO:support@kindral.example", true},
        {"mailto:", false},
        {"mailto:?subject=x", false},
        {"mailto:-o/etc/passwd", false},
        {"mailto:support@kindral.example?subject=a b", false},
        // The opener must never read an address as an option or as two.
        {"--help", false},
        {"-h https://example.org/", false},
        {"https://example.org/a b", false},
        {"https://example.org/\nhttps://other.example/", false},
        {"https://example.org/\t", false},
    };
    // Declared before the harness, which is given its address, so it is destroyed after it.
    RecordingOpener opener;
    Testing::EngineHarness::Options options;
    options.urlOpener = &opener;
    Testing::EngineHarness engine(options);
    Testing::LogCapture log;
    std::vector<std::string> expected;
    int refused = 0;
    for (const Case& c : cases) {
        Engine::Application::OpenURL(c.url);
        if (c.opened) expected.push_back(c.url);
        else ++refused;
        EXPECT_EQ(opener.opened, expected) << c.url;
        EXPECT_EQ(Engine::Application::OpenedUrls(), expected) << c.url;
    }
    // One log line per refusal, 20 for this table of 25.
    EXPECT_EQ(log.Count("Open URL refused"), refused);
    EXPECT_EQ(log.All().find("etc/passwd"), std::string::npos) << "addresses stay out of the log";
}

// With default options OpenURL still keeps the accepted address in the record.
TEST(Application, WithoutAnOpenerAddressesAreOnlyRecorded) {
    Testing::EngineHarness engine;
    Engine::Application::OpenURL("https://example.org/page");
    EXPECT_EQ(Engine::Application::OpenedUrls(), std::vector<std::string>{"https://example.org/page"});
}

}  // namespace
