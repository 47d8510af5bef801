/*
 * Builds the chain of loaders for one ad kind and turns callbacks that carry an ad unit id into
 * three events without arguments. Loads and shows enter at the first loader, each loader is handed
 * its successor, and just the last one gets callbacks into this object, so the two failure events
 * stand for the end of the chain. The loaded event comes from the mediation SDK instead, filtered
 * by id. A per-frame timer logs the loaders' states and restarts a chain that has gone idle. The
 * SDK and the update relay hold pointers to this object, so they must be detached before it dies.
 */
#include "kit/AdNetworksManager/AdUnits/MultiAdUnit/AdRotator.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/time/Time.h"
#include "kit/OvUtils/Logger/OvLogger.h"
#include "kit/OvUtils/Singleton/MonoBehaviourEvents.h"
#include "platform/AdMediation/MediationSdk.h"

namespace OvKit::AdNetworks {
namespace {

using Platform::AdMediation::AdInfo;
using Platform::AdMediation::MediationSdk;
using LoadedEvent = Engine::MulticastEvent<const std::string&, const AdInfo&>;

// Bytes go in as unsigned char because std::tolower is undefined for negative values other than
// EOF, which bytes above 127 become where char is signed.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The separator goes before each id but the first: "a" and "b" with " > " give "a > b", and an
// empty list gives an empty string.
std::string Joined(const std::vector<std::string>& ids, const char* separator) {
    std::string out;
    for (std::size_t i = 0; i < ids.size(); ++i) out += (i ? separator : "") + ids[i];
    return out;
}

}  // namespace

AdRotator::AdRotator(const std::vector<std::string>& identifiers, AdUnitType type) : adType(type) {
    onAdLoaded_.Add([] {});
    onAdLoadFailed_.Add([] {});
    onAdDisplayFailed_.Add([] {});
    Log(fmt::format("Create x{} {} loaders.", identifiers.size(), ToString(adType)));
    Log("IDs to use: " + Joined(identifiers, " > "), true);
    // From the last id to the first, so that each loader is given its successor.
    loaders.resize(identifiers.size());
    AdLoader* next = nullptr;
    // The index is tested before it is decremented, so the unsigned counter cannot wrap inside the
    // body: three ids visit 2, 1, 0, and an empty list skips the loop.
    for (std::size_t i = identifiers.size(); i-- > 0;) {
        // The last loader has no successor and gets the two callbacks; the others get a successor
        // and empty functions. With a single id, the same loader is both first and last.
        const bool last = i + 1 == identifiers.size();
        loaders[i] = std::make_unique<AdLoader>(identifiers[i], adType, next,
                                                last ? std::function<void()>([this] { OnLatestAdLoadFailedCallback(); })
                                                     : std::function<void()>(),
                                                last ? std::function<void()>([this] { OnLatestAdDisplayFailedCallback(); })
                                                     : std::function<void()>());
        // The raw pointer stays good because each loader is a separate heap object owned by the
        // vector, which is not resized after this loop.
        next = loaders[i].get();
    }
    auto& sdk = MediationSdk::Callbacks();
    // Only these two kinds listen to the SDK, and only interstitials listen for the hide. Any
    // other kind gets just the update tick.
    if (adType == AdUnitType::interstitial) {
        Log("Subscribe inter events");
        sdk.Interstitial.OnAdLoadedEvent.Add(LoadedEvent::Callback::Bind<&AdRotator::OnAdLoaded>(this));
        sdk.Interstitial.OnAdHiddenEvent.Add(LoadedEvent::Callback::Bind<&AdRotator::OnAdHidden>(this));
    } else if (adType == AdUnitType::rewarded_video) {
        Log("Subscribe rewarded events");
        sdk.Rewarded.OnAdLoadedEvent.Add(LoadedEvent::Callback::Bind<&AdRotator::OnAdLoaded>(this));
    }
    MonoBehaviourEvents::OnUpdateEvent().Add(Engine::Action::Bind<&AdRotator::OnUpdate>(this));
    subscribed_ = true;
}

AdRotator::~AdRotator() { Unsubscribe(); }

// With no ids this returns silently and raises no failure event, unlike Show.
void AdRotator::Load() {
    if (loaders.empty()) return;
    Log("Load " + loaders.front()->Identifier() + "...");
    loaders.front()->Load();
}

void AdRotator::Show(const std::string& placements) {
    // An empty list fails at once, inside this call, so the owner must have its showing state set
    // before calling.
    if (loaders.empty()) {
        OnLatestAdDisplayFailedCallback();
        return;
    }
    Log("Show " + loaders.front()->Identifier() + "...");
    loaders.front()->Show(placements);
}

bool AdRotator::IsLoaded() const {
    return std::any_of(loaders.begin(), loaders.end(), [](const auto& l) { return l->IsLoaded(); });
}

// The test goes one way: a loader id "ABC123" matches "abc1", but a loader id "abc" does not match
// "abc123".
bool AdRotator::IsThisAdUnit(const std::string& adUnitId) const {
    const std::string wanted = Lower(adUnitId);
    return std::any_of(loaders.begin(), loaders.end(),
                       [&](const auto& l) { return Lower(l->Identifier()).find(wanted) != std::string::npos; });
}

// Unsubscribing comes first so that the update tick can't start loading again on disposed loaders.
// The loaders stay in the list until the rotator is destroyed.
void AdRotator::Dispose() {
    Log("Dispose");
    Unsubscribe();
    for (auto& loader : loaders) loader->Dispose();
}

// The SDK raises this for the ad units of the whole kind, so ids outside this chain are dropped
// here.
void AdRotator::OnAdLoaded(const std::string& adUnitId, const AdInfo&) {
    if (!IsThisAdUnit(adUnitId)) return;
    Log("Unit " + adUnitId + " loaded. Invoke OnAdLoadedEvent");
    onAdLoaded_.Invoke();
}

void AdRotator::OnAdHidden(const std::string& adUnitId, const AdInfo&) {
    if (!IsThisAdUnit(adUnitId)) return;
    Log("Unit " + adUnitId + " hidden. Do nothing");
}

// Loaders are re-enabled before the event goes out because a handler may call Load again from
// inside it, as the interstitial unit does; in the other order that load would meet a chain that
// is still disabled.
void AdRotator::OnLatestAdLoadFailedCallback() {
    Log("Failed (inv calback)");
    CheckResetCounters();
    onAdLoadFailed_.Invoke();
}

void AdRotator::OnLatestAdDisplayFailedCallback() {
    Log("Failed display (inv callback)");
    onAdDisplayFailed_.Invoke();
}

// The timer restarts from zero instead of keeping the remainder: 4.9 s plus a 0.2 s frame gives
// 5.1 s, one check runs and the extra 0.1 s is dropped. A very long frame therefore causes one
// check, not several.
void AdRotator::OnUpdate() {
    timer += Engine::Time::UnscaledDeltaTime();
    if (timer <= checkTime) return;
    timer = 0.0f;
    Log("Loaders status:");
    for (std::size_t i = 0; i < loaders.size(); ++i) {
        const AdLoader& l = *loaders[i];
        // The first state that holds wins, so a disabled loader is logged as disabled even if it
        // also reports an ad.
        const char* state = l.IsDisabled() ? "disabled" : l.IsLoaded() ? "loaded" : l.IsLoading() ? "loading" : "wait";
        Log(fmt::format("{}. Loader {} is {} Fails={}", i, l.Identifier(), state, l.CountersFail()));
    }
    CheckUnitsStatus();
}

// One loaded or loading loader is enough to leave the chain alone. Otherwise the reset must
// precede the load, so that a chain with all its loaders disabled is usable again when loading
// starts.
void AdRotator::CheckUnitsStatus() {
    const bool anyLoaded = IsLoaded();
    const bool anyLoading = std::any_of(loaders.begin(), loaders.end(), [](const auto& l) { return l->IsLoading(); });
    if (anyLoaded || anyLoading) return;
    Log("No loaders is loading! Fix: Load...");
    CheckResetCounters();
    Load();
}

void AdRotator::CheckResetCounters() {
    // std::all_of is true for an empty range, so without this test an empty list would count as
    // fully disabled.
    if (loaders.empty()) return;
    // A single enabled loader keeps the others disabled: with two of three disabled, nothing is
    // reset.
    if (!std::all_of(loaders.begin(), loaders.end(), [](const auto& l) { return l->IsDisabled(); })) return;
    Log("All loaders is disabled due to loading errors - re-enable it again!");
    for (auto& l : loaders) l->ReEnable();
}

void AdRotator::Unsubscribe() {
    // The flag makes a second call do nothing, so Dispose followed by the destructor detaches
    // once.
    if (!subscribed_) return;
    subscribed_ = false;
    auto& sdk = MediationSdk::Callbacks();
    // The callbacks are bound afresh here, so removal depends on them matching by method and
    // object. Both ad kinds are covered without looking at adType, which means Remove also runs
    // for handlers that were not added.
    sdk.Interstitial.OnAdLoadedEvent.Remove(LoadedEvent::Callback::Bind<&AdRotator::OnAdLoaded>(this));
    sdk.Interstitial.OnAdHiddenEvent.Remove(LoadedEvent::Callback::Bind<&AdRotator::OnAdHidden>(this));
    sdk.Rewarded.OnAdLoadedEvent.Remove(LoadedEvent::Callback::Bind<&AdRotator::OnAdLoaded>(this));
    MonoBehaviourEvents::OnUpdateEvent().Remove(Engine::Action::Bind<&AdRotator::OnUpdate>(this));
}

void AdRotator::Log(const std::string& msg, bool isSensitive) const {
    OvLogger::Log(std::string("AdLoader ") + ToString(adType) + ": " + msg, isSensitive);
}

}  // namespace OvKit::AdNetworks
