/*
 * Runs the consent routes on a real local server and reads their answers through the engine's HTTP
 * client. The fixture starts the server, installs the routes and offers a blocking Get; the tests
 * compare the normal answers first and then those that Script puts in their place.
 */
#include "tools/platform_server/ConsentRoutes.h"

#include <gtest/gtest.h>

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/http/HttpClient.h"
#include "engine/log/Log.h"
#include "tools/platform_server/PlatformServer.h"

namespace {

using Tools::ConsentRoutes;

class ConsentRoutesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsole(false);
        ASSERT_TRUE(server.Start());
        ConsentRoutes::Install(server);
    }
    Engine::HttpResponse Get(const std::string& path, bool credentials = true) {
        Engine::HttpRequest request = Engine::HttpRequest::Get(server.BaseUrl() + path);
        if (credentials) request.headers.emplace_back("Authorization", "Basic dTpw");
        std::optional<Engine::HttpResponse> received;
        // The answer arrives through a callback that runs during PollUntilIdle, which turns the
        // asynchronous send into a plain return value. Without an answer a default response is
        // returned.
        client.Send(request, [&](Engine::HttpResponse r) { received = std::move(r); });
        EXPECT_TRUE(client.PollUntilIdle(20.0));
        return received.value_or(Engine::HttpResponse{});
    }

    Tools::PlatformServer server;
    Engine::HttpClient client;
};

// Only the GDPR path is shown to demand credentials: without them it gives 401, while the
// California and text paths still answer.
TEST_F(ConsentRoutesTest, NormalAnswersAndTheGdprStatesCredentials) {
    EXPECT_EQ(Get(ConsentRoutes::GDPR_PATH).body, R"({"useGdpr":true})");
    EXPECT_EQ(Get(ConsentRoutes::GDPR_PATH, false).status, 401);
    EXPECT_EQ(Get(ConsentRoutes::CALIFORNIA_PATH, false).body, R"({"isCalifornia":false})");
    const auto texts = nlohmann::json::parse(Get(ConsentRoutes::TEXTS_PATH_MORVANE, false).body);
    EXPECT_EQ(texts["data"].size(), 4u);
}

TEST_F(ConsentRoutesTest, ModesScriptEachAnswer) {
    struct Case {
        const char* mode;
        int status;
        const char* body;  // null: not checked
    };
    // "contains" gives valid JSON that names the key only inside a message, and "broken" gives
    // JSON cut off in mid-value, both with status 200. "ok" equals the normal answer.
    const Case cases[] = {
        {"false", 200, R"({"isCalifornia":false})"},
        {"true", 200, R"({"isCalifornia":true})"},
        {"contains", 200, R"({"error":"isCalifornia is not available"})"},
        {"status:503", 503, nullptr},
        {"broken", 200, R"({"isCalifornia":tr)"},
        {"ok", 200, R"({"isCalifornia":false})"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(ConsentRoutes::Script(server, ConsentRoutes::CALIFORNIA_PATH, "isCalifornia", c.mode)) << c.mode;
        const auto answer = Get(ConsentRoutes::CALIFORNIA_PATH);
        EXPECT_EQ(answer.status, c.status) << c.mode;
        if (c.body) {
            EXPECT_EQ(answer.body, c.body) << c.mode;
        }
        // Each mode starts from an empty script, so no earlier step can answer for it.
        server.ClearAllScripts();
    }
    for (const char* bad : {"maybe", "status:99", "status:", "hang:-1", "hang:x", ""})
        EXPECT_FALSE(ConsentRoutes::Script(server, ConsentRoutes::GDPR_PATH, "useGdpr", bad)) << bad;
}

}  // namespace
