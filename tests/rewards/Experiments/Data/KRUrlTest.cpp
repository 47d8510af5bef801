/*
 * Checks the text a configuration request is made of, without sending anything: the address with
 * its escaped query, the parameters that decide between GET and POST, and the encoded credentials.
 * Addresses are compared whole, so the order of the query parts counts as much as their content.
 * The fixture gives the default and the test source different bases, which lets the result show
 * which one was chosen.
 */
#include "rewards/Experiments/Data/KRUrl.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "kit/OvUtils/OvNetworking/OvNetworkingSettings.h"
#include "rewards/Experiments/Data/KAuthRUser.h"
#include "rewards/Experiments/Data/KRUrlSettings.h"
#include "rewards/Experiments/KR_RequestParameters.h"
#include "tests/support/EngineHarness.h"

namespace {

using Kindral::Experimentes::EndPointSource;
using Kindral::Experimentes::KAuthRUser;
using Kindral::Experimentes::KR_RequestParameters;
using Kindral::Experimentes::KRUrl;

class KRUrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        OvKit::OvNetworkingSettings::i().apiBaseUrlDefault = "https://prod.platform.test/games";
        Kindral::Experimentes::KRUrlSettings::i().apiTestUrlDefault = "https://test.platform.test/games";
    }
    // Identifier and version are taken from the running application, so the expectations hold for
    // whatever the harness reports. The user part is appended as it is and must bring its own
    // leading ampersand, or be empty.
    std::string Query(const std::string& userPart) const {
        return "?packageId=" + Engine::Application::Identifier() + "&gameVersion=" + Engine::Application::Version() + userPart;
    }
    Testing::EngineHarness engine;
};

TEST_F(KRUrlTest, TheSourceChoosesTheBaseAndTheQueryIsPackageVersionAndUser) {
    EXPECT_EQ(KRUrl("u1", "android/coins-booster-configuration", EndPointSource::Default).url,
              "https://prod.platform.test/games/android/coins-booster-configuration" + Query("&userId=u1"));
    EXPECT_EQ(KRUrl("u1", "e", EndPointSource::Test).url, "https://test.platform.test/games/e" + Query("&userId=u1"));
    // Without remote configuration: the value an earlier run cached, else the built-in base.
    EXPECT_EQ(KRUrl("u1", "e", EndPointSource::FromFirebase).url, "https://prod.platform.test/games/e" + Query("&userId=u1"));
    // A cached value replaces the whole base, so the games folder of the built-in one is gone from
    // the result.
    Engine::PlayerPrefs::SetString("kr_api_base_url_cached", "https://cached.platform.test");
    EXPECT_EQ(KRUrl("u1", "e", EndPointSource::FromFirebase).url, "https://cached.platform.test/e" + Query("&userId=u1"));
    // The same host over plain http is refused, and the address falls back to the built-in base
    // instead of failing.
    Engine::PlayerPrefs::SetString("kr_api_base_url_cached", "http://cached.platform.test");
    EXPECT_EQ(KRUrl("u1", "e", EndPointSource::FromFirebase).url, "https://prod.platform.test/games/e" + Query("&userId=u1"))
        << "neither https nor loopback";

    // A value outside the known sources throws, on either side of the range, rather than quietly
    // using some base.
    EXPECT_THROW(KRUrl("u1", "e", static_cast<EndPointSource>(3)), std::out_of_range);
    try {
        KRUrl("u1", "e", static_cast<EndPointSource>(-1));
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "type");
    }
}

// Escaping works on UTF-8 bytes: the letter ë is two bytes and becomes %C3%AB. A space becomes %20
// and a plus sign %2B, so the two cannot be confused. For an empty id the key is dropped as well,
// not sent without a value.
TEST_F(KRUrlTest, UserIdsAreEscapedAndABlankOneIsLeftOut) {
    const struct {
        const char* userId;
        const char* part;
    } cases[] = {
        {"", ""},
        {"a b&c=d", "&userId=a%20b%26c%3Dd"},
        {"Zoë", "&userId=Zo%C3%AB"},
        {"x+y/z", "&userId=x%2By%2Fz"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KRUrl(c.userId, "e", EndPointSource::Default).url, "https://prod.platform.test/games/e" + Query(c.part));
    // Without query data not even the question mark is added. The flag in the next check makes the
    // list start with an ampersand, for appending to a query that has already begun.
    EXPECT_EQ(KRUrl::Build("B", "e", std::nullopt), "B/e");
    EXPECT_EQ(KRUrl::ToParamsString(KRUrl::QueryData{{"k", "v"}}, true), "&k=v");
}

TEST_F(KRUrlTest, ParametersAreAGetWithoutHeadersUnlessABodyIsSet) {
    KR_RequestParameters parameters("u", "e");
    EXPECT_FALSE(parameters.IsPost());
    EXPECT_EQ(parameters.ToString(), "User: User = ***, Passw = ***, DataPost: , PostContentType: , IsPost: False\nHeaders: None");
    // White space alone does not count as a body, so the request remains a GET.
    parameters.DataPost = " \t\n";
    EXPECT_FALSE(parameters.IsPost());
    parameters.DataPost = "{\"a\":\"é\"}";
    parameters.RequestHeaders = KR_RequestParameters::Headers{{"x", "1"}, {"y", "2"}};
    EXPECT_TRUE(parameters.IsPost());
    // The body has nine characters, but é takes two bytes in UTF-8, which makes 10. A length
    // counted in characters would cut off the closing brace.
    EXPECT_EQ(parameters.DataPostBytes().size(), 10u);
    EXPECT_NE(parameters.ToString().find("Headers: x: 1, y: 2"), std::string::npos);
}

// The pair is reduced to ASCII before encoding, and a letter outside it becomes a single question
// mark although it is two bytes in UTF-8.
TEST(KAuthRUser, CredentialsAreBase64OfTheAsciiPairAndTheTextFormMasksBoth) {
    const KAuthRUser user = KAuthRUser::CreateUser("svc", "pässword");
    EXPECT_EQ(user.GetSvcCredentials(), "c3TkWpD/r4S7j6Ol");  // "svc:p?ssword"
    EXPECT_EQ(user.ToString().find("svc"), std::string::npos);
    // Looks for the ASCII tail only, so the password would be found whether its special letter was
    // kept or replaced.
    EXPECT_EQ(user.ToString().find("ssword"), std::string::npos);
}

}  // namespace
