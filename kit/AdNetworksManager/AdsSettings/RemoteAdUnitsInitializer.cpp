/*
 * Loads ad unit ids from up to two sources and writes them over the built-in settings. The
 * constructor queues RequestData behind the identifier getters; a failed or unparsable reply leads
 * to RequestFallbackData, and a failure there still sets isReady, with dataRemote left empty.
 * Results sit in a shared State that waiting callbacks hold only weakly, so destroying the
 * initializer turns late answers into no-ops. ApplySettings then copies the ids in, or returns the
 * settings untouched when no reply was stored.
 */
#include "kit/AdNetworksManager/AdsSettings/RemoteAdUnitsInitializer.h"

#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "kit/KindralApi/KindralApiDependencies.h"
#include "kit/OvUtils/Coroutines/ConditionWaitActionQueue.h"
#include "kit/OvUtils/Logger/OvLogger.h"
#include "kit/OvUtils/OvNetworking/OvWebRequest.h"
#include "kit/OvUtils/OvNetworking/UrlBuilder.h"
#include "kit/ScoreStatsSender/ScoreSenderUtils.h"

namespace OvKit::AdNetworks {

namespace {
constexpr const char* kFallbackHostDefault = "https://storage.vestrel.example";

// The reply's id, or the built-in one (with a log line) when the reply's is empty.
std::string IdOrBuiltIn(const std::string& remote, const std::string& builtIn, const char* field) {
    if (!remote.empty()) return remote;
    Engine::Log::Warning("RemoteAdUnits: the reply has no {}; the built-in id stays", field);
    return builtIn;
}
}  // namespace

// The initializer owns this through its shared_ptr; request callbacks lock it just while they run.
// isReady may be true with dataRemote empty, so readers must test both.
struct RemoteAdUnitsInitializer::State {
    std::optional<RemoteAdIdsData> dataRemote;
    bool isReady = false;
    bool isRequested = false;
};

RemoteAdUnitsInitializer::RemoteAdUnitsInitializer() : state_(std::make_shared<State>()) {
    Log("Initialize...");
    waitIdentifiers_ = std::make_unique<ConditionWaitActionQueue>(
        [] { return KindralApi::KindralApiDependencies::Current().isGettersDone(); });
    std::weak_ptr<State> weak = state_;
    waitIdentifiers_->InvokeOnReady([weak] {
        if (auto state = weak.lock()) RequestData(std::move(state));
    });
}

// Defined here because the header only forward-declares ConditionWaitActionQueue, and unique_ptr
// cannot delete an incomplete type.
RemoteAdUnitsInitializer::~RemoteAdUnitsInitializer() = default;

bool RemoteAdUnitsInitializer::IsReady() const { return state_->isReady; }

const std::optional<RemoteAdUnitsInitializer::RemoteAdIdsData>& RemoteAdUnitsInitializer::dataRemote() const {
    return state_->dataRemote;
}

// Marks the initializer ready without a reply; a request already under way goes on and can still
// fill dataRemote.
void RemoteAdUnitsInitializer::ConditionsMet() { state_->isReady = true; }

void RemoteAdUnitsInitializer::RequestData(std::shared_ptr<State> state) {
    // One platform request per State, however often the ready action runs.
    if (state->isRequested) return;
    state->isRequested = true;
    const auto& deps = KindralApi::KindralApiDependencies::Current();
    UrlBuilder::QueryData data{{"packageId", Engine::Application::Identifier()},
                               {"gameVersion", Engine::Application::Version()}};
    ScoreSenderUtils::Add(data, deps.getIdentifiers(true, false));
    ScoreSenderUtils::Add(data, deps.consentDataParams());
    const std::string url = UrlBuilder::Build(UrlBuilder::ApiBaseUrl(), PATH, data);
    Log("Request data...");
    std::weak_ptr<State> weak = state;
    OvWebRequest::Make(
        url,
        [weak](const std::string& body) {
            auto held = weak.lock();
            if (!held) return;
            // True means the ids are stored and isReady is set. A reply that arrived but does not
            // parse goes on to the fallback, just as a failed request does.
            if (OnDataRecieved(*held, body)) return;
            Log("Request data FAILED - request fallback...");
            RequestFallbackData(std::move(held));
        },
        [weak] {
            auto held = weak.lock();
            if (!held) return;
            Log("Request data FAILED - request fallback...");
            RequestFallbackData(std::move(held));
        })
        ->WithAuth()
        .Run();
}

std::string RemoteAdUnitsInitializer::FallbackUrl() {
    const std::string host = UrlBuilder::UsableBaseUrl(AdnetworksSettings::i().fallbackAdUnitIdsHost, kFallbackHostDefault);
    return host + "/" + FALLBACK_PATH_PREFIX + Engine::Application::Identifier() + ".json";
}

void RemoteAdUnitsInitializer::RequestFallbackData(std::shared_ptr<State> state) {
    Log("Request fallback data...");
    std::weak_ptr<State> weak = state;
    // Shared by a failed fallback request and a fallback body that does not parse. Setting isReady
    // here lets the waiting start-up go on with the built-in ids.
    const auto failed = [weak] {
        auto held = weak.lock();
        if (!held) return;
        Log("Fallback data retrieve FAILED - Initialize with default ads settings");
        held->isReady = true;
    };
    OvWebRequest::Make(
        FallbackUrl(),
        [weak, failed](const std::string& body) {
            auto held = weak.lock();
            if (!held) return;
            if (!OnDataRecieved(*held, body)) failed();
        },
        failed)
        ->Run();
}

std::optional<RemoteAdUnitsInitializer::RemoteAdIdsData> RemoteAdUnitsInitializer::Parse(const std::string& body) {
    auto json = Engine::JsonUtil::Parse(body, "RemoteAdUnits reply");
    if (!json || !json->is_object()) return std::nullopt;
    // Types are checked before from_json runs. An absent or null member passes, so {} is accepted,
    // while one member of another type, as in {"banner_ad_unit_id": 5}, rejects the whole record.
    for (const char* field : {"banner_ad_unit_id", "rewarded_ad_unit_id", "interstitial_ad_unit_id",
                              "interstitial_high_ad_unit_id", "interstitial_medium_ad_unit_id"}) {
        auto it = json->find(field);
        if (it != json->end() && !it->is_null() && !it->is_string()) {
            Engine::Log::Warning("RemoteAdUnits: {} is not a text", field);
            return std::nullopt;
        }
    }
    RemoteAdIdsData data;
    from_json(*json, data);
    return data;
}

bool RemoteAdUnitsInitializer::OnDataRecieved(State& state, const std::string& body) {
    Log("Data retrieved OK: " + body, true);
    auto parsed = Parse(body);
    if (!parsed) {
        Engine::Log::Warning("RemoteAdUnits: the answer is no ad unit id record");
        // The state is left as it was, so the caller can turn to its next step.
        return false;
    }
    state.dataRemote = std::move(parsed);
    state.isReady = true;
    return true;
}

AdNetworksSettings& RemoteAdUnitsInitializer::ApplySettings(AdNetworksSettings& settings) const {
    return state_->dataRemote ? Apply(*state_->dataRemote, settings) : settings;
}

AdNetworksSettings& RemoteAdUnitsInitializer::Apply(const RemoteAdIdsData& d, AdNetworksSettings& settings) {
    Log("$Apply RemoteIds: banner:" + d.banner_ad_unit_id + " inter_hi:" + d.interstitial_high_ad_unit_id +
            ", inter_med:" + d.interstitial_medium_ad_unit_id + ", inter:" + d.interstitial_ad_unit_id +
            " rewarded:" + d.rewarded_ad_unit_id,
        true);
    // SetIdetifier also makes the list this one id, whether it came from the reply or is the
    // built-in single id.
    settings.banner.SetIdetifier(IdOrBuiltIn(d.banner_ad_unit_id, settings.banner.IdentifierSingle(), "banner_ad_unit_id"));
    // Only when all three interstitial ids are empty do the built-in single id and list both stay;
    // one id is enough to rebuild the list.
    if (d.interstitial_ad_unit_id.empty() && d.interstitial_high_ad_unit_id.empty() &&
        d.interstitial_medium_ad_unit_id.empty()) {
        Engine::Log::Warning("RemoteAdUnits: the reply has no interstitial id; the built-in ids stay");
    } else {
        const std::string standard = IdOrBuiltIn(d.interstitial_ad_unit_id, settings.interstitial.IdentifierSingle(),
                                                 "interstitial_ad_unit_id");
        // The list order is high, medium, standard, and empty or repeated ids drop out. With high
        // h, no medium, no standard and built-in b, the list is [h, b] and the single id b.
        settings.interstitial.SetIdetifiers(
            {d.interstitial_high_ad_unit_id, d.interstitial_medium_ad_unit_id, standard}, standard);
    }
    settings.rewarded.SetIdetifier(
        IdOrBuiltIn(d.rewarded_ad_unit_id, settings.rewarded.IdentifierSingle(), "rewarded_ad_unit_id"));
    // Matters for the interstitial that kept its built-in list, which may still hold empty or
    // repeated ids; the banner and rewarded lists were just set to one id.
    settings.banner.CheckIdentifiersAndSet();
    settings.interstitial.CheckIdentifiersAndSet();
    settings.rewarded.CheckIdentifiersAndSet();
    Log("Set adSettings: " + settings.banner.IdentifierSingle() + " " + settings.interstitial.IdentifierSingle() + " " +
            settings.rewarded.IdentifierSingle(),
        true);
    return settings;
}

void RemoteAdUnitsInitializer::Log(const std::string& message, bool isSensitiveData) {
    OvLogger::Log("RemoteAdUnits: " + message, isSensitiveData);
}

}  // namespace OvKit::AdNetworks
