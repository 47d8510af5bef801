/*
 * Settles which ad configuration the user is reported under and decides whether ads may play yet.
 * OnStart runs a routine that polls until the services, identifiers, remote config and status
 * answer are all there. Run then takes the variant, and SetAdvariant stores the resulting value,
 * sets it as an analytics user property and starts a new remote config fetch. A return to the
 * foreground repeats this once the last check is old enough. Outside reads go through a
 * replaceable table of callbacks.
 */
#include "kit/AdNetworksManager/AdsIntervals/Onboarding.h"

#include "engine/core/Component.h"
#include "engine/time/Time.h"
#include "kit/FirebaseRemoteConfigController/FirebaseRemoteConfigController.h"
#include "kit/KindralApi/KindralApi.h"
#include "kit/OvUtils/Coroutines/Coroutines.h"
#include "kit/OvUtils/Logger/OvLogger.h"
#include "kit/OvUtils/Prefs/PlayerPrefsManager.h"
#include "kit/UserIdController/UserIdController.h"
#include "platform/AppServices/Analytics.h"

namespace OvKit::AdNetworks {

namespace {

std::string OrEmpty(const std::optional<std::string>& text) { return text ? *text : std::string(); }

Onboarding::Dependencies Defaults() {
    Onboarding::Dependencies d;
    d.servicesExist = [] {
        return UserIdController::instance() && FirebaseRemoteConfigController::instance() &&
               KindralApi::KindralApi::instance();
    };
    d.isGettersDone = [] {
        const UserIdController* ids = UserIdController::instance();
        return ids && ids->IsGettersDone();
    };
    d.isRemoteConfigUpdated = [] { return FirebaseRemoteConfigController::IsUpdated; };
    d.statusResponse = []() -> const KindralApi::StatusResponse* {
        const KindralApi::KindralApi* api = KindralApi::KindralApi::instance();
        return api ? api->StatusResponse() : nullptr;
    };
    d.userId = [] {
        const UserIdController* ids = UserIdController::instance();
        return ids ? OrEmpty(ids->UserId()) : std::string();
    };
    d.appSetId = [] {
        const UserIdController* ids = UserIdController::instance();
        return ids ? OrEmpty(ids->AppSetId()) : std::string();
    };
    d.adFreeTime = [] {
        const FirebaseRemoteConfigController* config = FirebaseRemoteConfigController::instance();
        return config ? config->GetValue<int>(Onboarding::REMOTE_AD_FREE_TIME, 0) : 0;
    };
    d.fetchRemoteConfig = [] {
        if (FirebaseRemoteConfigController* config = FirebaseRemoteConfigController::instance())
            Coroutines::StartCoroutine(config->FetchDataAsyncRoutine());
    };
    return d;
}

Onboarding::Dependencies& Installed() {
    static Onboarding::Dependencies installed = Defaults();
    return installed;
}

}  // namespace

void Onboarding::Dependencies::Set(Dependencies dependencies) {
    // Gaps are filled from the defaults, not from the table in place, so a second Set does not
    // keep entries of the first.
    const Dependencies defaults = Defaults();
    if (!dependencies.servicesExist) dependencies.servicesExist = defaults.servicesExist;
    if (!dependencies.isGettersDone) dependencies.isGettersDone = defaults.isGettersDone;
    if (!dependencies.isRemoteConfigUpdated) dependencies.isRemoteConfigUpdated = defaults.isRemoteConfigUpdated;
    if (!dependencies.statusResponse) dependencies.statusResponse = defaults.statusResponse;
    if (!dependencies.userId) dependencies.userId = defaults.userId;
    if (!dependencies.appSetId) dependencies.appSetId = defaults.appSetId;
    if (!dependencies.adFreeTime) dependencies.adFreeTime = defaults.adFreeTime;
    if (!dependencies.fetchRemoteConfig) dependencies.fetchRemoteConfig = defaults.fetchRemoteConfig;
    Installed() = std::move(dependencies);
}

const Onboarding::Dependencies& Onboarding::Dependencies::Current() { return Installed(); }

Onboarding::Onboarding(Engine::Component* host) : _monoProvider(host) {
    // Counted at construction, so with one object per run Launches() already includes this run and
    // is 1 during the first.
    PlayerPrefsManager::SetInt(LAUNCHES, Launches() + 1);
}

Onboarding::~Onboarding() {
    // The routine holds a raw pointer to this object, so it has to stop before the object goes.
    if (Engine::Component* host = _monoProvider.Get(); host && checkRoutine) host->StopRoutine(checkRoutine);
}

int Onboarding::Launches() const { return PlayerPrefsManager::GetInt(LAUNCHES, 0); }

// Without a stored stamp the default is now, so NeedCheck sees about zero seconds elapsed.
Engine::DateTime Onboarding::LastCheck() const { return PlayerPrefsManager::GetDateTime(LASTCHECK, Engine::Time::UtcNow()); }

std::string Onboarding::LastAdConfig() const { return PlayerPrefsManager::GetString(AD_CONFIG_PREF, ""); }

int Onboarding::adFreeTime() const { return Dependencies::Current().adFreeTime(); }

// From the second launch on ads may play at once. In the first, with an ad-free time of 120, they
// are refused at 120 s of real time and allowed just after.
bool Onboarding::CanPlayAd() const { return Launches() > 1 || Engine::Time::RealTime() - adFreeTime() > 0.0; }

bool Onboarding::NeedCheck() const {
    return Engine::Time::UtcNow().SecondsSince(LastCheck()) >= CHECK_INTERVAL_SECONDS;
}

void Onboarding::OnStart() {
    Engine::Component* host = _monoProvider.Get();
    if (!host) {
        Log("no host for the wait");
        return;
    }
    // Keeps to one wait at a time; two of them would each end in a Run.
    if (checkRoutine) host->StopRoutine(checkRoutine);
    checkRoutine = host->StartRoutine(WaitDependencies(this));
}

Engine::Routine Onboarding::WaitDependencies(Onboarding* self) {
    // Set assigns into this same table, so entries replaced during the wait are used from the next
    // poll.
    const auto& d = Dependencies::Current();
    while (!d.servicesExist() || !d.isGettersDone() || !d.isRemoteConfigUpdated() || !d.statusResponse())
        co_await Engine::WaitForSeconds{POLL_SECONDS, Engine::Clock::Game};
    // Cleared before Run, so that neither a later OnStart nor the destructor tries to stop a
    // routine that is past its wait.
    self->checkRoutine = {};
    self->Run();
}

void Onboarding::OnPause(bool pause) {
    if (!pause && NeedCheck()) OnStart();
}

void Onboarding::OnDestroy() { checkRoutine = {}; }

void Onboarding::Run() {
    const auto& d = Dependencies::Current();
    std::optional<std::string> variant;
    // Without both identifiers the check stamp is not moved and the variant stays unset, but
    // SetAdvariant still runs and reports a value.
    if (!d.userId().empty() && !d.appSetId().empty()) {
        PlayerPrefsManager::SetDateTime(LASTCHECK, Engine::Time::UtcNow());
        const KindralApi::StatusResponse* status = d.statusResponse();
        variant = status && status->configuration ? status->configuration->adVariant : std::string();
    }
    SetAdvariant(variant);
}

std::string Onboarding::AdConfigValue(const std::string& last, const std::optional<std::string>& adVariant) {
    std::string value = last.empty() ? "NotOnboarded" : last;
    // Marks a variant that did not come again: a stored "ad_config_b" without a new variant
    // becomes "OnboardedWithad_config_b". That no longer starts with "ad_config", so a further
    // pass keeps it instead of adding the prefix twice.
    if (last.rfind("ad_config", 0) == 0) value = "OnboardedWith" + last;
    // A variant from the status wins over whatever was stored; an empty one counts as none.
    if (adVariant && !adVariant->empty()) value = "ad_config_" + *adVariant;
    return value;
}

void Onboarding::SetAdvariant(const std::optional<std::string>& adVariant) {
    const std::string value = AdConfigValue(LastAdConfig(), adVariant);
    PlayerPrefsManager::SetString(AD_CONFIG_PREF, value);
    Platform::AppServices::Analytics::SetUserProperty(AD_CONFIG, value);
    Log("ad_configuration = " + value);
    // Started last, when the new property has already been set.
    Dependencies::Current().fetchRemoteConfig();
}

void Onboarding::DeleteUserProp() {
    // The stored preference is not touched, so the next SetAdvariant still builds on it.
    Platform::AppServices::Analytics::SetUserProperty(AD_CONFIG, "NotOnboarded");
    Dependencies::Current().fetchRemoteConfig();
}

void Onboarding::Log(const std::string& message) { OvLogger::Log("Onboarding: " + message); }

}  // namespace OvKit::AdNetworks
