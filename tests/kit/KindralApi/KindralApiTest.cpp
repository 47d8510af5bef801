/*
 * Runs the platform client against a local server and checks what it sends, when it sends it and
 * what it does with the answers. The client polls for consent, then identifiers, then remote
 * configuration, and only then makes its status call; calls queued behind the status run when it
 * ends, answered or failed. The user id from the answer replaces the app's own in later calls. The
 * fixture's fields feed the client through the dependency callbacks, so a test sets them before
 * StartClient and steps frames to move the client on.
 */
#include "kit/KindralApi/KindralApi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/crypto/Base64.h"
#include "engine/time/Time.h"
#include "kit/FirebaseRemoteConfigController/FirebaseRemoteConfigController.h"
#include "kit/KindralApi/KindralApiDependencies.h"
#include "kit/KindralApi/KindralApiSettings.h"
#include "kit/OvUtils/Cryptography/CryptographyHelper.h"
#include "kit/OvUtils/Cryptography/CryptographyHelperSettings.h"
#include "kit/OvUtils/OvNetworking/OvNetworkingSettings.h"
#include "sdk/RemoteConfig/RemoteConfigSource.h"
#include "tests/kit/KindralApi/KindralApiTestAccess.h"
#include "tests/kit/KindralApi/RewardsPlatformFixture.h"
#include "tests/kit/OvUtils/OvNetworking/NetworkFixture.h"
#include "tests/support/LogCapture.h"
#include "tools/platform_server/RewardsPlatformRoutes.h"

namespace {

using KindralApi::KindralApiDependencies;
using KindralApi::StatusResponse;
using Api = KindralApi::KindralApi;
using OvKit::FirebaseRemoteConfigController;
using Testing::FakeRemoteConfig;

// The client against the local platform server, with consent, identifiers and remote
// configuration under the test's control (all ready unless a test says otherwise).
class KindralApiTest : public Testing::NetworkFixture {
protected:
    // The order matters in two places. The key has to be in the settings before the credentials
    // are encoded with it, and the remote source, consent and identifiers have to be in place
    // before StartClient, since the client reads them as it runs. The default base address can't
    // be resolved, so the requests reach the local server only through the remote value.
    void SetUp() override {
        NetworkFixture::SetUp();
        Tools::RewardsPlatformRoutes::Options options;
        options.credentials = std::make_pair("svc-user", "svc-pass");
        options.statusUserId = statusUserId;
        Tools::RewardsPlatformRoutes::Install(server, options);

        OvKit::CryptographyHelperSettings::i().KEY = "TestKey12345";
        auto& net = OvKit::OvNetworkingSettings::i();
        net.apiBaseUrlDefault = "https://api.platform.invalid/games";
        net.authNameE = OvKit::CryptographyHelper::UselessEncode("svc-user").Value();
        net.authPassE = OvKit::CryptographyHelper::UselessEncode("svc-pass").Value();
        ::KindralApi::KindralApiSettings::i().requestTimeoutSeconds = 10;

        remote.Set("kr_api_base_url", server.BaseUrl());
        MorvaneSDK::RemoteConfig::RemoteConfigSource::Install(&remote);
        FirebaseRemoteConfigController::IsUpdated = true;

        KindralApiDependencies deps;
        // These callbacks capture the fixture and read its fields at the time of the call. A test
        // can therefore change consentSet, gettersDone or gaid in mid-run, and the two counters
        // show how far the client's polling has come.
        deps.isConsentSet = [this] {
            ++consentAsked;
            return consentSet;
        };
        deps.isGettersDone = [this] {
            ++gettersAsked;
            return gettersDone;
        };
        deps.gaid = [this] { return gaid; };
        deps.appSetId = [] { return std::string("set-id-3"); };
        deps.userId = [] { return std::string("app-user-9"); };
        KindralApiDependencies::Set(deps);
    }
    // The client goes first because it uses everything that is taken away after it. The
    // dependencies hold a pointer to this fixture and the remote source holds the address of its
    // member, so both are cleared before the fixture dies.
    void TearDown() override {
        ::KindralApi::KindralApiTestAccess::Destroy();
        KindralApiDependencies::Set({});
        MorvaneSDK::RemoteConfig::RemoteConfigSource::Install(nullptr);
        FirebaseRemoteConfigController::IsUpdated = false;
        Engine::Time::SetTimeScale(1.0f);
        NetworkFixture::TearDown();
    }

    Api& StartClient() {
        Api::InitializeService();
        return *Api::instance();
    }
    // Complete means ended, not succeeded: after a run of failed tries this is true as well, and
    // StatusResponse is then the shared empty answer. The long limit leaves room for five tries
    // with a two-second pause after each.
    bool WaitStatus(Api& api) {
        return StepUntilReal([&] { return api.IsStatusComplete(); }, 40.0);
    }
    std::vector<Tools::ServerRequest> StatusRequests() const { return server.RequestsTo("GET", "/android/status"); }
    // Builds the expected query in the order used by the status and unified id token calls.
    // Without idfa the whole parameter is left out, not sent empty. The values go in unescaped, so
    // this fits only identifiers that need no escaping.
    std::string Query(const std::string& userId, bool withIdfa = true) const {
        return "packageId=" + Engine::Application::Identifier() + "&userId=" + userId + (withIdfa ? "&idfa=ad-id-1" : "") +
               "&idfv=set-id-3&gameVersion=" + Engine::Application::Version();
    }

    std::string statusUserId = "platform-42";
    FakeRemoteConfig remote;
    bool consentSet = true;
    bool gettersDone = true;
    std::string gaid = "ad-id-1";
    int consentAsked = 0;
    int gettersAsked = 0;
};

TEST_F(KindralApiTest, StatusGoesOnceAfterConsentThenIdentifiersThenRemoteConfiguration) {
    consentSet = false;
    gettersDone = false;
    FirebaseRemoteConfigController::IsUpdated = false;
    Api& api = StartClient();
    bool initedAction = false;
    api.ExecuteWhenInited([&] { initedAction = true; });

    engine.StepFrames(5);
    EXPECT_GT(consentAsked, 0);
    EXPECT_EQ(gettersAsked, 0) << "the identifiers are asked only once consent is set";

    consentSet = true;
    engine.StepFrames(5);
    EXPECT_GT(gettersAsked, 0);

    gettersDone = true;
    // Two frames let the client move past the identifier step before the count is taken. If it
    // were still polling them, the ten frames that follow would raise the count.
    engine.StepFrames(2);
    const int asked = gettersAsked;
    engine.StepFrames(10);
    EXPECT_EQ(gettersAsked, asked) << "now it waits for remote configuration alone";
    EXPECT_FALSE(api.IsInited());
    EXPECT_FALSE(initedAction);
    EXPECT_TRUE(StatusRequests().empty());
    EXPECT_EQ(api.StatusResponse(), nullptr);

    FirebaseRemoteConfigController::IsUpdated = true;
    ASSERT_TRUE(WaitStatus(api));
    EXPECT_TRUE(api.IsInited());
    EXPECT_TRUE(initedAction);
    // Five seconds is longer than two retry pauses, so a repeated status call would have arrived
    // by now.
    engine.StepSeconds(5.0);
    const auto requests = StatusRequests();
    ASSERT_EQ(requests.size(), 1u) << "one status call per run";
    EXPECT_EQ(requests[0].target, "/android/status?" + Query("app-user-9"));
    EXPECT_EQ(requests[0].Header("Authorization"), "Basic " + Engine::Base64::Encode(std::string_view("svc-user:svc-pass")));
}

TEST_F(KindralApiTest, AwkwardIdentifiersReachTheServerEscapedByteForByte) {
    // Changing the field is enough here, as the callback from SetUp reads it when called. The
    // other two identifiers are returned as fixed strings, so their callbacks are replaced, and
    // this has to happen before the client starts.
    gaid = "00ab+cd/ef==";
    KindralApiDependencies deps = KindralApiDependencies::Current();
    deps.userId = [] { return std::string("Zoë & co=1 ?#%"); };
    deps.appSetId = [] { return std::string("~set-id._-"); };
    KindralApiDependencies::Set(deps);
    Api& api = StartClient();
    ASSERT_TRUE(WaitStatus(api));
    const auto requests = StatusRequests();
    ASSERT_EQ(requests.size(), 1u);
    // Escaping works on UTF-8 bytes: ë is the two bytes C3 AB and becomes %C3%AB. A space becomes
    // %20 rather than a plus sign, and a real plus becomes %2B, so a server that reads plus as a
    // space still gets the right value. The marks ~ . _ - are unreserved and stay as they are.
    EXPECT_EQ(requests[0].target, "/android/status?packageId=" + Engine::Application::Identifier() +
                                      "&userId=Zo%C3%AB%20%26%20co%3D1%20%3F%23%25&idfa=00ab%2Bcd%2Fef%3D%3D"
                                      "&idfv=~set-id._-&gameVersion=" + Engine::Application::Version());
    EXPECT_EQ(requests[0].Param("userId"), "Zoë & co=1 ?#%");
}

TEST_F(KindralApiTest, TheAnswerGivesLftAndAdVariantAndItsUserIdGoesToLaterCalls) {
    Api& api = StartClient();
    ASSERT_TRUE(WaitStatus(api));
    const StatusResponse* status = api.StatusResponse();
    ASSERT_NE(status, nullptr);
    // The empty answer is one shared object, so comparing addresses tells a failed status from an
    // answered one, even if an answer had blank fields.
    ASSERT_NE(status, &StatusResponse::Empty());
    EXPECT_EQ(status->lft, "1.25");
    ASSERT_TRUE(status->configuration.has_value());
    EXPECT_EQ(status->configuration->adVariant, "local");
    EXPECT_EQ(status->userId, "platform-42");

    int tokens = 0;
    api.UpdateUnifiedIdToken([&](const auto& r) { tokens += r.advertisingToken.empty() ? 0 : 1; }, nullptr);
    ASSERT_TRUE(StepUntilReal([&] { return tokens == 1; }));
    const auto token = server.RequestsTo("GET", "/unifiedid/token");
    ASSERT_EQ(token.size(), 1u);
    // The same query as for the status call, except that the answer's id has taken the place of
    // the app's.
    EXPECT_EQ(token[0].target, "/unifiedid/token?" + Query("platform-42"));
}

TEST_F(KindralApiTest, AFailedStatusRetriesTwoSecondsOfGameTimeApartThenGivesTheEmptyAnswer) {
    server.ScriptStatus("GET", "/android/status", 500);
    Testing::LogCapture log;
    Api& api = StartClient();
    std::vector<double> arrivals;
    double completed = -1.0;
    ASSERT_TRUE(StepUntilReal(
        [&] {
            // The wait condition also keeps the record: on each poll it stamps newly arrived
            // requests with the current game time, and it notes the moment of completion once. The
            // times are therefore exact to a frame, which is why the gaps below may be anything
            // from 2 up to 3 seconds.
            for (std::size_t n = StatusRequests().size(); arrivals.size() < n;) arrivals.push_back(Engine::Time::GameTime());
            if (api.IsStatusComplete() && completed < 0) completed = Engine::Time::GameTime();
            return api.IsStatusComplete();
        },
        40.0));
    ASSERT_EQ(arrivals.size(), 5u);
    for (std::size_t i = 1; i < arrivals.size(); ++i) {
        EXPECT_GE(arrivals[i] - arrivals[i - 1], 2.0);
        EXPECT_LT(arrivals[i] - arrivals[i - 1], 3.0);
    }
    // With the first try at second 0, the others come at about 2, 4, 6 and 8, and the failure is
    // reported at about 10.
    EXPECT_GE(completed - arrivals.back(), 2.0) << "the failure is reported after the last pause";
    EXPECT_EQ(api.StatusResponse(), &StatusResponse::Empty());
    EXPECT_EQ(api.StatusResponse()->lft, "");
    EXPECT_FALSE(api.StatusResponse()->configuration.has_value());
    // Five tries fail, but each of these two lines is logged once, not once per try.
    EXPECT_EQ(log.Count("[KindralApi] [OnCheckStatusErrorAndroid] error: [PerformGetRequestCoroutine] Error: HTTP 500"), 1);
    EXPECT_EQ(log.Count("[WebRequestHelper] [PerformGetRequestCoroutine] Error: HTTP 500"), 1);

    const std::string all = log.All();
    // The list holds the plain credentials, their encoded header form and the identifiers from the
    // query, because an error line that quoted the request's address or headers would reveal them.
    for (const std::string& secret : {std::string("svc-user"), std::string("svc-pass"), std::string("ad-id-1"),
                                      std::string("app-user-9"), std::string("set-id-3"),
                                      Engine::Base64::Encode(std::string_view("svc-user:svc-pass"))})
        EXPECT_EQ(all.find(secret), std::string::npos) << "a secret or identifier reached the log";
}

TEST_F(KindralApiTest, AHungOrUnreadableTryCountsAsFailedAndALaterOneIsTaken) {
    ::KindralApi::KindralApiSettings::i().requestTimeoutSeconds = 1;
    // The trailing 1 limits each script to one request, so try one hangs, try two gets a cut-off
    // body and try three gets the normal answer. The hang of 30 seconds is far longer than the
    // client's limit of 1 second, so it is the client that gives up.
    server.ScriptHang("GET", "/android/status", 30.0, 1);
    server.ScriptBrokenBody("GET", "/android/status", Tools::BrokenBody::TruncatedJson, 1);
    Api& api = StartClient();
    ASSERT_TRUE(WaitStatus(api));
    EXPECT_EQ(StatusRequests().size(), 3u);
    ASSERT_NE(api.StatusResponse(), &StatusResponse::Empty());
    EXPECT_EQ(api.StatusResponse()->lft, "1.25");
}

TEST_F(KindralApiTest, StatusWaitingIdentityCallsRunInOrderOnceItEndsWhateverItsOutcome) {
    for (const bool statusFails : {false, true}) {
        SCOPED_TRACE(statusFails ? "failed status" : "answered status");
        ::KindralApi::KindralApiTestAccess::Destroy();
        // The server outlives the first pass, so its request list and scripts are emptied; the
        // exact counts below would otherwise include the other outcome.
        server.ClearRequests();
        server.ClearAllScripts();
        if (statusFails) server.ScriptStatus("GET", "/android/status", 503);
        // Holds the status call back until everything is queued. Thirty frames later nothing may
        // have been sent or run.
        FirebaseRemoteConfigController::IsUpdated = false;
        Api& api = StartClient();
        // Plain actions around the calls show the queue's order; the calls' answers may come back
        // in either order.
        std::vector<std::string> journal;
        api.ExecuteOnStatusComplete([&] { journal.push_back("before"); });
        api.CheckUnifiedIdStatus([&](const auto&) { journal.push_back("unified"); }, [&](const std::string&) {});
        api.CheckLiveRampStatus([&](const auto&) { journal.push_back("ramp"); }, [&](const std::string&) {});
        api.ExecuteOnStatusComplete([&] {
            journal.push_back("after");
            EXPECT_EQ(server.RequestsTo("GET", "/rampid/status").size() + server.RequestsTo("GET", "/unifiedid/status").size(),
                      0u) << "both calls are sent from this very poll";
        });
        engine.StepFrames(30);
        EXPECT_TRUE(server.Requests().empty());
        EXPECT_TRUE(journal.empty());

        FirebaseRemoteConfigController::IsUpdated = true;
        ASSERT_TRUE(StepUntilReal([&] { return journal.size() == 4; }, 40.0));
        // The plain actions run within the poll that ends the status, while the answers need a
        // trip to the server, so "before" and "after" take the first two places although the two
        // calls were queued between them.
        EXPECT_EQ(std::vector<std::string>(journal.begin(), journal.begin() + 2), (std::vector<std::string>{"before", "after"}));
        EXPECT_EQ(server.RequestsTo("GET", "/unifiedid/status").size(), 1u);
        const auto ramp = server.RequestsTo("GET", "/rampid/status");
        ASSERT_EQ(ramp.size(), 1u);
        // The identity calls send the answer's user id, or the app's after a failed status.
        const std::string userId = statusFails ? "app-user-9" : "platform-42";
        // This call has its own parameter order, with gameVersion second and idfa last, so Query
        // can't be used for it.
        EXPECT_EQ(ramp[0].target, "/rampid/status?packageId=" + Engine::Application::Identifier() + "&gameVersion=" +
                                      Engine::Application::Version() + "&userId=" + userId + "&idfv=set-id-3&idfa=ad-id-1");
    }
}

TEST_F(KindralApiTest, WithoutAdvertisingConsentNoQueryCarriesIdfa) {
    gaid = "";
    Api& api = StartClient();
    ASSERT_TRUE(WaitStatus(api));
    int answered = 0;
    // A generic lambda, because each of the five calls passes its own response type.
    const auto count = [&](const auto&) { ++answered; };
    api.CheckUnifiedIdStatus(count, nullptr);
    api.UpdateUnifiedIdToken(count, nullptr);
    api.RefreshUnifiedIdToken(count, nullptr);
    api.CheckLiveRampStatus(count, nullptr);
    api.UpdateLiveRampHashedEmail(count, nullptr);
    ASSERT_TRUE(StepUntilReal([&] { return answered == 5; }));
    const auto requests = server.Requests();
    // Five identity calls plus the status call that came before them.
    ASSERT_EQ(requests.size(), 6u);
    for (const auto& r : requests) {
        EXPECT_FALSE(r.HasParam("idfa")) << r.path;
        EXPECT_EQ(r.Param("idfv"), "set-id-3") << r.path;
    }
    EXPECT_EQ(requests[0].target, "/android/status?" + Query("app-user-9", false));
}

TEST_F(KindralApiTest, ARemoteBaseAddressIsUsedOnlyWhenHttpsOrLoopback) {
    Api& api = StartClient();
    const std::string builtIn = "https://api.platform.invalid/games";
    const struct {
        std::string remote;
        std::string used;
    } cases[] = {
        {server.BaseUrl(), server.BaseUrl()},
        {"https://other.platform.test/games", "https://other.platform.test/games"},
        {"http://198.51.100.7/games", builtIn},
        {"http://api.platform.invalid/games", builtIn},
        {"ftp://127.0.0.1/games", builtIn},
        {"", builtIn},
    };
    // The address is looked up on each call, so a new remote value counts without a restart. Plain
    // http passes for the loopback server but not for the built-in host itself, and the ftp case
    // shows that a loopback host doesn't excuse a wrong scheme.
    for (const auto& c : cases) {
        remote.Set("kr_api_base_url", c.remote);
        EXPECT_EQ(api.ApiBaseUrl(), c.used) << c.remote;
    }
}

TEST_F(KindralApiTest, AConsentChangeRereadsTheIdentifiersButKeepsThePlatformUserId) {
    std::function<void()> consentChanged;
    KindralApiDependencies deps = KindralApiDependencies::Current();
    deps.gaid = [this] { return gaid; };
    // Plays the consent provider's part: it keeps the client's handler so that the test can raise
    // a change, and returns the function that disconnects it.
    deps.subscribeConsentChanged = [&](std::function<void()> handler) {
        consentChanged = std::move(handler);
        return std::function<void()>([&] { consentChanged = nullptr; });
    };
    KindralApiDependencies::Set(deps);
    Api& api = StartClient();
    ASSERT_TRUE(WaitStatus(api));
    ASSERT_TRUE(consentChanged);

    // The new value has to be there before the handler runs, since the handler is what makes the
    // client read the identifiers again.
    gaid = "";
    consentChanged();
    int answered = 0;
    api.UpdateLiveRampHashedEmail([&](const auto&) { ++answered; }, nullptr);
    ASSERT_TRUE(StepUntilReal([&] { return answered == 1; }));
    const auto hash = server.RequestsTo("GET", "/rampid/emailHash");
    ASSERT_EQ(hash.size(), 1u);
    EXPECT_FALSE(hash[0].HasParam("idfa"));
    // The app's own id callback still gives app-user-9, so rereading the identifiers must not
    // overwrite the id that came with the status answer.
    EXPECT_EQ(hash[0].Param("userId"), "platform-42");

    ::KindralApi::KindralApiTestAccess::Destroy();
    EXPECT_FALSE(consentChanged) << "the disposal disconnects the handler";
}

}  // namespace
