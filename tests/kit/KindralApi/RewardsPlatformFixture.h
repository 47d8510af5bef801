/*
 * Prepares the process-wide state that code talking to the rewards platform depends on. SetUp
 * installs the platform's routes on the local server, points the networking settings at it with
 * matching credentials, and then installs the fake remote configuration and the dependency
 * callbacks. Both of these refer back to members of the fixture, so a test steers the code by
 * changing fields, and TearDown must detach them before the fixture is destroyed.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/crypto/Base64.h"
#include "engine/time/Time.h"
#include "kit/FirebaseRemoteConfigController/FirebaseRemoteConfigController.h"
#include "kit/KindralApi/KindralApiDependencies.h"
#include "kit/OvUtils/Cryptography/CryptographyHelper.h"
#include "kit/OvUtils/Cryptography/CryptographyHelperSettings.h"
#include "kit/OvUtils/OvNetworking/OvNetworkingSettings.h"
#include "sdk/RemoteConfig/RemoteConfigSource.h"
#include "tests/kit/OvUtils/OvNetworking/NetworkFixture.h"
#include "tools/platform_server/RewardsPlatformRoutes.h"
#include "tools/platform_server/ScoreSignatureCheck.h"

namespace Testing {

// Remote configuration as the cached values read it: updated or not, with a few texts.
class FakeRemoteConfig final : public MorvaneSDK::RemoteConfig::IRemoteConfigSource {
public:
    // Read from the process-wide flag, not from this object, so a test that clears the flag makes
    // this source report itself as not updated too.
    bool IsRemoteConfigUpdated() const override { return OvKit::FirebaseRemoteConfigController::IsUpdated; }
    Engine::DateTime RemoteConfigFetchTime() const override { return Engine::DateTime::FromTicks(stamp); }
    bool IsDefaultValue(const std::string& key) const override { return !texts.count(key); }
    bool GetBool(const std::string& key, bool d) const override {
        const auto it = texts.find(key);
        // A stored text counts as true when it is exactly "true". Any other stored text, "1" or
        // "True" for example, gives false even if the default is true.
        return it == texts.end() ? d : it->second == "true";
    }
    int GetInt(const std::string& key, int d) const override {
        const auto it = texts.find(key);
        // A stored text must start with a number: std::stoi throws on "abc" and reads "12x" as 12.
        // The default covers a missing key, not a bad text.
        return it == texts.end() ? d : std::stoi(it->second);
    }
    float GetFloat(const std::string& key, float d) const override {
        const auto it = texts.find(key);
        return it == texts.end() ? d : std::stof(it->second);
    }
    std::string GetString(const std::string& key, const std::string& d) const override {
        const auto it = texts.find(key);
        return it == texts.end() ? d : it->second;
    }
    // Each call moves the fetch time on by one tick, even if the value is the same. Writing to
    // texts directly would change the value under an unchanged fetch time.
    void Set(const std::string& key, std::string value) {
        texts[key] = std::move(value);
        ++stamp;
    }

    std::map<std::string, std::string> texts;
    std::int64_t stamp = 1;
};

// The rewards platform's local server with its Basic pair and signature checks, the kit's
// settings pointing at it, remote configuration updated, and consent and identifiers under the
// test's control (set and present unless a test says otherwise). TearDown puts the process-wide
// seams back; a derived fixture ends its services before calling it.
class RewardsPlatformFixture : public NetworkFixture {
protected:
    RewardsPlatformFixture() = default;
    explicit RewardsPlatformFixture(EngineHarness::Options options) : NetworkFixture(std::move(options)) {}

    void SetUp() override {
        NetworkFixture::SetUp();
        Tools::RewardsPlatformRoutes::Options options;
        options.credentials = std::make_pair("svc-user", "svc-pass");
        // The routes and the fixture share one check object, so a test can look at signatures
        // after the server has used it.
        options.scoreSignatures = signatures;
        Tools::RewardsPlatformRoutes::Install(server, options);

        // Set before the two UselessEncode calls below, so that neither value is encoded while
        // another key is in place.
        OvKit::CryptographyHelperSettings::i().KEY = "TestKey12345";
        auto& net = OvKit::OvNetworkingSettings::i();
        net.apiBaseUrlDefault = server.BaseUrl();
        // The same pair as in options.credentials, held here in encoded form. If the two drift
        // apart, the kit's requests no longer carry what the routes expect; BasicPair repeats the
        // pair once more.
        net.authNameE = OvKit::CryptographyHelper::UselessEncode("svc-user").Value();
        net.authPassE = OvKit::CryptographyHelper::UselessEncode("svc-pass").Value();

        MorvaneSDK::RemoteConfig::RemoteConfigSource::Install(&remote);
        OvKit::FirebaseRemoteConfigController::IsUpdated = true;
        InstallDependencies();
    }
    void TearDown() override {
        // Drops the callbacks that captured this fixture. The next step does the same for the
        // pointer to remote; either would dangle once the fixture is gone.
        KindralApi::KindralApiDependencies::Set({});
        MorvaneSDK::RemoteConfig::RemoteConfigSource::Install(nullptr);
        OvKit::FirebaseRemoteConfigController::IsUpdated = false;
        Engine::Time::SetTimeScale(1.0f);
        NetworkFixture::TearDown();
    }

    // The fields below, read at every call.
    void InstallDependencies() {
        KindralApi::KindralApiDependencies deps;
        deps.isConsentSet = [this] { return consentSet; };
        deps.isGettersDone = [this] { return gettersDone; };
        deps.gaid = [this] { return gaid; };
        deps.userId = [this] { return userId; };
        deps.appSetId = [this] { return appSetId; };
        deps.consentDataParams = [this] {
            // Three outcomes: no consent gives no pairs at all, consent with an identifier gives
            // c_adv "true", and consent with an empty gaid gives c_adv "false".
            return consentSet ? KindralApi::KindralApiDependencies::Pairs{{"c_adv", gaid.empty() ? "false" : "true"}}
                              : KindralApi::KindralApiDependencies::Pairs{};
        };
        KindralApi::KindralApiDependencies::Set(deps);
    }

    static std::string BasicPair() { return "Basic " + Engine::Base64::Encode(std::string_view("svc-user:svc-pass")); }

    // The keys of a request's query, in the order sent.
    static std::vector<std::string> Keys(const Tools::ServerRequest& request) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : request.params) keys.push_back(key);
        return keys;
    }

    std::shared_ptr<Tools::ScoreSignatureCheck> signatures = std::make_shared<Tools::ScoreSignatureCheck>();
    FakeRemoteConfig remote;
    bool consentSet = true;
    bool gettersDone = true;
    std::string gaid = "ad-id-1";
    std::string userId = "app-user-9";
    std::string appSetId = "set-id-3";
};

}  // namespace Testing
