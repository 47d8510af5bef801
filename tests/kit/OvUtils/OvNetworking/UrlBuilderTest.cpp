/*
 * Checks how addresses are put together and which addresses the kit accepts. UrlBuilder escapes
 * the query, joins it to an endpoint and a base address, and takes that base from the remote
 * value, the stored copy or the settings, in that order. An address that did not come from the
 * settings must pass IsUsableBaseUrl, or the built-in one is used. The last test covers a separate
 * question, namely which addresses may receive the kit's own credentials.
 */
#include "kit/OvUtils/OvNetworking/UrlBuilder.h"

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "kit/OvUtils/OvNetworking/OvNetworkingSettings.h"
#include "tests/kit/OvUtils/RemoteValues/ScriptedRemoteSource.h"
#include "tests/kit/support/KitState.h"
#include "tests/support/EngineHarness.h"

namespace {

using OvKit::UrlBuilder;

TEST(UrlBuilder, BuildsPathAndQuery) {
    EXPECT_EQ(UrlBuilder::Build("B", "get/x", UrlBuilder::QueryData{}), "B/get/x");
    EXPECT_EQ(UrlBuilder::Build("B", "get/x", std::nullopt), "B/get/x");
    // "b" is empty and drops out together with its separator, so no "&&" or "b=" is left behind.
    EXPECT_EQ(UrlBuilder::Build("B", "get/x", UrlBuilder::QueryData{{"a", "1"}, {"b", ""}, {"c", "x y"}}),
              "B/get/x?a=1&c=x%20y");
    // With the first entry dropped, "a" must follow the "?" directly, without a stray "&".
    EXPECT_EQ(UrlBuilder::Build("B", "get/x", UrlBuilder::QueryData{{"b", ""}, {"a", "1"}}), "B/get/x?a=1");
    // Every trailing "?" goes, the endpoint's own included.
    EXPECT_EQ(UrlBuilder::Build("B", "get/x??", UrlBuilder::QueryData{}), "B/get/x");
}

TEST(UrlBuilder, ParamsStringTable) {
    struct Case {
        std::optional<UrlBuilder::QueryData> data;
        // Asks for a leading "&", for adding the result to a query that already has entries.
        bool append;
        const char* expected;
    };
    // The "&" appears only when something follows it, so a list whose values are all missing or
    // empty gives an empty text even with append set. Escaping works on UTF-8 bytes: the four
    // Cyrillic letters become eight escapes. Letters, digits and ~-._ stay as they are, while
    // *'()! are escaped. The entries are not sorted, so "z" stays ahead of "a".
    const Case cases[] = {
        {std::nullopt, true, ""},
        {UrlBuilder::QueryData{}, true, ""},
        {UrlBuilder::QueryData{{"k", "v"}}, true, "&k=v"},
        {UrlBuilder::QueryData{{"k", "v"}}, false, "k=v"},
        {UrlBuilder::QueryData{{"k", std::nullopt}, {"e", ""}}, true, ""},
        {UrlBuilder::QueryData{{"v", "a+b/c=d&e"}}, false, "v=a%2Bb%2Fc%3Dd%26e"},
        {UrlBuilder::QueryData{{"v", "é"}}, false, "v=%C3%A9"},
        {UrlBuilder::QueryData{{"ключ", "~-._AZaz09*'()!"}}, false, "%D0%BA%D0%BB%D1%8E%D1%87=~-._AZaz09%2A%27%28%29%21"},
        {UrlBuilder::QueryData{{"z", "2"}, {"a", "1"}}, false, "z=2&a=1"},
    };
    for (const auto& c : cases) EXPECT_EQ(UrlBuilder::ToParamsString(c.data, c.append), c.expected);
}

TEST(UrlBuilder, BaseUrlComesFromRemoteThenCacheThenSettings) {
    Testing::EngineHarness engine;
    Testing::KitState kit;
    OvKit::OvNetworkingSettings::i().apiBaseUrlDefault = "https://default.example/games";
    EXPECT_EQ(UrlBuilder::ApiBaseUrl(), "https://default.example/games");
    // The stored copy lives under the remote key with "_cached" added; writing it by hand stands
    // for a value left by an earlier run.
    Engine::PlayerPrefs::SetString("kr_api_base_url_cached", "https://cached.example/games");
    EXPECT_EQ(UrlBuilder::ApiBaseUrl(), "https://cached.example/games");
    EXPECT_EQ(UrlBuilder::Build("get/x", UrlBuilder::QueryData{{"a", "1"}}), "https://cached.example/games/get/x?a=1");

    Testing::ScriptedRemoteSource remote;
    remote.Fetch({{"kr_api_base_url", "https://remote.example/games"}});
    EXPECT_EQ(UrlBuilder::ApiBaseUrl(), "https://remote.example/games");
    // Reading the fetched address also replaced the stored copy, so a later start without a fetch
    // would use it.
    EXPECT_EQ(Engine::PlayerPrefs::GetString("kr_api_base_url_cached"), "https://remote.example/games");

    // A remote (or cached) address that is neither https nor loopback gives the built-in one.
    remote.Fetch({{"kr_api_base_url", "http://cached.example/games"}});
    // The fallback is the settings' address and not the https one fetched before it.
    EXPECT_EQ(UrlBuilder::ApiBaseUrl(), "https://default.example/games");
}

TEST(UrlBuilder, OnlyHttpsOrLoopbackAddressesMayStandForTheBuiltInBase) {
    const struct {
        const char* url;
        bool usable;
    } cases[] = {
        {"https://api.platform.test/games", true},
        {"HTTPS://API.platform.test", true},
        {"https://api.platform.test:8443/games", true},
        {"http://127.0.0.1:8080", true},
        {"http://127.8.9.10/games", true},
        {"http://localhost:9000/games", true},
        {"http://[::1]:9000", true},
        {"http://api.platform.test/games", false},
        {"http://192.168.1.2/games", false},
        {"http://127.0.0.1.evil.example/", false},
        {"http://user@127.0.0.1/", false},
        {"https://", false},
        {"ftp://127.0.0.1/", false},
        {"api.platform.test/games", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(UrlBuilder::IsUsableBaseUrl(c.url), c.usable) << c.url;
    // The first argument is returned if it is usable, otherwise the second.
    EXPECT_EQ(UrlBuilder::UsableBaseUrl("http://x.example", "https://d.example"), "https://d.example");
    EXPECT_EQ(UrlBuilder::UsableBaseUrl("https://x.example", "https://d.example"), "https://x.example");
}

}  // namespace

namespace {

// The kit's own credentials go only to the platform's host (or a listed one) over https, and to
// loopback for local runs: a remote base URL cannot send them elsewhere.
TEST(OvNetworkingSettings, KitCredentialsGoOnlyToTrustedHosts) {
    // A local object instead of the shared settings, so the hosts set here do not affect other
    // tests.
    OvKit::OvNetworkingSettings settings;
    settings.apiBaseUrlDefault = "https://api.platform.test/games";
    // Written in mixed case on purpose: the lower-case address in the table must still match it.
    settings.trustedAuthHosts = {"User.Platform.Test"};
    // The decision rests on the parsed scheme and host. A listed name inside the query, in front
    // of an "@" or as the start of a longer host does not count, and an explicit port 443 does no
    // harm. Plain http passes for loopback but not for the platform's host.
    const struct {
        const char* url;
        bool trusted;
    } cases[] = {
        {"https://api.platform.test/games/android/status?x=1", true},
        {"https://API.platform.test:443/games", true},
        {"http://api.platform.test/games", false},
        {"https://user.platform.test/vestrel/location/gdprState", true},
        {"https://api.platform.test.evil.example/games", false},
        {"https://evil.example/?next=https://api.platform.test", false},
        {"https://api.platform.test@evil.example/", false},
        {"http://127.0.0.1:8080/config", true},
        {"http://localhost/x", true},
        {"ftp://api.platform.test/", false},
        {"not a url", false},
    };
    for (const auto& c : cases) EXPECT_EQ(settings.IsTrustedForCredentials(c.url), c.trusted) << c.url;
}

}  // namespace
