/*
 * Runs the consent flow on the desktop: it loads a ruleset and the decision stored for it, opens
 * the banner, and turns the banner's answer into a stored decision and the two privacy strings.
 * ruleset_, store_ and decision_ are set together by a successful Initialize, and the later
 * queries read from them. Callbacks go out through delivery_, so they do not run inside the call
 * that caused them. ShowFirstLayer needs an earlier successful Initialize, while the data queries
 * answer with empty data or nullopt without one.
 */
#include "platform/ConsentManagement/DesktopConsentPlatform.h"

#include <cctype>
#include <set>

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "platform/ConsentManagement/UsPrivacyString.h"

namespace Platform::ConsentManagement {
namespace {

// Gives the text kept in StoredDecision::interaction. The switch has no default, so a compiler can
// warn when an enumerator is added and not handled here.
const char* InteractionName(UserInteraction interaction) {
    switch (interaction) {
        case UserInteraction::AcceptAll: return "AcceptAll";
        case UserInteraction::DenyAll: return "DenyAll";
        case UserInteraction::Granular: return "Granular";
        case UserInteraction::NoInteraction: break;
    }
    return "NoInteraction";
}

std::string Upper(std::string s) {
    // std::toupper is undefined for negative values, which a plain char can hold for non-ASCII
    // bytes, hence the cast to unsigned char.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

DesktopConsentPlatform::DesktopConsentPlatform(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {}

DesktopConsentPlatform::~DesktopConsentPlatform() = default;

void DesktopConsentPlatform::Initialize(const std::string& rulesetId, const SdkOptions& options, ReadyCallback onReady,
                                        ErrorCallback onError) {
    std::string error;
    auto ruleset = Ruleset::Load(rulesetId, error);
    // A failed load returns before any member is touched, so a ruleset from an earlier successful
    // call stays in use.
    if (!ruleset) {
        Engine::Log::Warning("[ConsentPlatform] Initialisation failed: {}", error);
        delivery_.Post([onError, error] {
            if (onError) onError(error);
        });
        return;
    }
    // A repeated call with the same id keeps the ruleset, store and decision already held, and the
    // copy just read is dropped. With another id the store is built first, because the move on the
    // next line empties the local ruleset.
    if (!ruleset_ || ruleset_->rulesetId != ruleset->rulesetId) {
        store_ = std::make_unique<ConsentStore>(dataFolder_, ruleset->rulesetId);
        ruleset_ = std::move(ruleset);
        decision_ = store_->Load();
        // The file is found by its name, but its content may name another ruleset, for example
        // after being copied. Such a decision does not count.
        if (decision_ && decision_->rulesetId != ruleset_->rulesetId) decision_.reset();
    }
    if (options.debugMode)
        Engine::Log::Info("[ConsentPlatform] Ruleset {} version {}: {} services, {} vendors", ruleset_->rulesetId,
                          ruleset_->version, ruleset_->services.size(), ruleset_->vendors.size());
    ReadyStatus status{ShouldCollectConsent(), Consents()};
    delivery_.Post([onReady, status] {
        if (onReady) onReady(status);
    });
}

bool DesktopConsentPlatform::ShouldCollectConsent() const {
    // Needs ruleset_ to be set. Any difference in version asks again, so a decision on version 3
    // does not hold for version 4, nor the reverse. The loops then catch an entry added without a
    // new version number.
    if (!decision_ || decision_->rulesetVersion != ruleset_->version) return true;
    for (const auto& service : ruleset_->services)
        if (!decision_->services.count(service.templateId)) return true;
    for (const auto& vendor : ruleset_->vendors)
        if (!decision_->vendors.count(std::to_string(vendor.id))) return true;
    return false;
}

// Builds the switch positions from the current ruleset, so stored ids that it no longer names drop
// out. An essential service is on even if the stored decision says off; anything else without a
// stored answer is off.
BannerChoices DesktopConsentPlatform::StoredChoices() const {
    BannerChoices choices;
    for (const auto& service : ruleset_->services) {
        bool on = service.essential;
        if (decision_) {
            const auto it = decision_->services.find(service.templateId);
            on = service.essential || (it != decision_->services.end() && it->second);
        }
        choices.services[service.templateId] = on;
    }
    for (const auto& vendor : ruleset_->vendors) {
        bool on = false;
        if (decision_) {
            const auto it = decision_->vendors.find(std::to_string(vendor.id));
            on = it != decision_->vendors.end() && it->second;
        }
        choices.vendors[vendor.id] = on;
    }
    choices.doNotSell = decision_ && decision_->doNotSell;
    return choices;
}

std::vector<ServiceConsent> DesktopConsentPlatform::Consents() const {
    const BannerChoices choices = StoredChoices();
    std::vector<ServiceConsent> consents;
    for (const auto& service : ruleset_->services)
        consents.push_back({service.templateId, service.name, choices.services.at(service.templateId), service.essential});
    return consents;
}

void DesktopConsentPlatform::ShowFirstLayer(const BannerSettings&, DismissCallback onDismiss) {
    if (!ruleset_) {
        Engine::Log::Warning("[ConsentPlatform] The first layer was asked for before initialisation; nothing is shown");
        return;
    }
    // Callers that ask while a banner is open share it. Their callbacks queue here, and TakeAnswer
    // hands the one answer to them all.
    waitingOnBanner_.push_back(std::move(onDismiss));
    if (banner_) return;
    // A banner outliving this platform answers nobody.
    banner_ = &FirstLayerBanner::Open(*ruleset_, StoredChoices(),
                                      [this, alive = delivery_.Token()](UserInteraction interaction,
                                                                        const BannerChoices& choices) {
                                          if (!alive.expired()) TakeAnswer(interaction, choices);
                                      });
}

void DesktopConsentPlatform::TakeAnswer(UserInteraction interaction, const BannerChoices& answered) {
    BannerChoices choices = answered;
    // Essential services are forced on here too, so the stored decision does not depend on the
    // banner having done it.
    for (const auto& service : ruleset_->services)
        if (service.essential) choices.services[service.templateId] = true;

    const std::int64_t now = TcString::Deciseconds(Engine::Time::UtcNow());
    StoredDecision decision;
    decision.rulesetId = ruleset_->rulesetId;
    decision.rulesetVersion = ruleset_->version;
    // The first decision's time survives later changes. A change ten minutes after it leaves
    // created as it was and sets updated 6000 deciseconds later. After ClearUserSession there is
    // no decision, so created starts again.
    decision.created = decision_ ? decision_->created : now;
    decision.updated = now;
    decision.interaction = InteractionName(interaction);
    for (const auto& [id, on] : choices.services) decision.services[id] = on;
    for (const auto& [id, on] : choices.vendors) decision.vendors[std::to_string(id)] = on;
    decision.doNotSell = choices.doNotSell;
    std::string error;
    // If encoding fails, the error is logged and the decision is still stored, with tcString left
    // empty.
    if (auto tc = TcString::Encode(BuildTcSegment(*ruleset_, interaction, choices, decision.created, decision.updated), &error))
        decision.tcString = *tc;
    else
        Engine::Log::Error("[ConsentPlatform] No consent string could be built: {}", error);
    decision.uspString = UsPrivacyString::Build(true, decision.doNotSell, ruleset_->lspaCovered);
    // decision_ must be set before Consents() runs below, since that reads it. It is also set
    // whatever Save returns, so after a failed write the choice still holds for this run.
    decision_ = decision;
    store_->Save(decision);
    Engine::Log::Info("[ConsentPlatform] The user's choice is stored");

    ConsentUserResponse response{interaction, Consents()};
    std::vector<DismissCallback> waiting;
    // Swapping empties the queue, so each callback is answered once and a later ShowFirstLayer
    // starts a new list.
    waiting.swap(waitingOnBanner_);
    delivery_.Post([waiting, response] {
        for (const auto& callback : waiting)
            if (callback) callback(response);
    });
    UpdatedConsentEvent event{response.consents};
    std::vector<UpdateCallback> subscribers;
    // The callbacks are copied now, in the order of their ids. Unsubscribing between this point
    // and the delivery does not stop this event.
    for (const auto& [id, callback] : subscribers_) subscribers.push_back(callback);
    delivery_.Post([subscribers, event] {
        for (const auto& callback : subscribers)
            if (callback) callback(event);
    });
}

TcCoreSegment DesktopConsentPlatform::BuildTcSegment(const Ruleset& ruleset, UserInteraction interaction,
                                                     const BannerChoices& choices, std::int64_t created,
                                                     std::int64_t updated) {
    TcCoreSegment s;
    s.created = created;
    s.lastUpdated = updated;
    s.cmpId = ruleset.cmpId;
    s.cmpVersion = ruleset.cmpVersion;
    s.consentScreen = ruleset.consentScreen;
    s.consentLanguage = Upper(ruleset.language);
    s.vendorListVersion = ruleset.vendorListVersion;
    s.tcfPolicyVersion = ruleset.tcfPolicyVersion;
    s.isServiceSpecific = ruleset.isServiceSpecific;
    s.purposeOneTreatment = ruleset.purposeOneTreatment;
    s.publisherCC = Upper(ruleset.publisherCountryCode);
    const bool objects = interaction == UserInteraction::DenyAll;
    // Take a vendor 7 with purposes 1 and 3 and legitimate-interest purpose 2. Accepting all
    // records consent for 7, 1 and 3 and legitimate interest for 7 and 2. Saving with its switch
    // off leaves only the legitimate interest, and denying all records nothing. A vendor missing
    // from the choices counts as switched off.
    for (const auto& vendor : ruleset.vendors) {
        const auto it = choices.vendors.find(vendor.id);
        const bool consented = interaction == UserInteraction::AcceptAll ||
                               (interaction != UserInteraction::DenyAll && it != choices.vendors.end() && it->second);
        if (consented) {
            s.vendorConsents.insert(vendor.id);
            s.purposesConsent.insert(vendor.purposes.begin(), vendor.purposes.end());
        }
        if (!objects && !vendor.legIntPurposes.empty()) {
            s.vendorLegitimateInterests.insert(vendor.id);
            s.purposesLITransparency.insert(vendor.legIntPurposes.begin(), vendor.legIntPurposes.end());
        }
    }
    return s;
}

void DesktopConsentPlatform::ClearUserSession(std::function<void()> onSuccess, ErrorCallback onError) {
    // Without a store nothing was kept, which counts as success. If the file cannot be removed,
    // decision_ stays too, so the running session goes on matching what is on disk.
    const bool cleared = !store_ || store_->Clear();
    if (cleared) decision_.reset();
    delivery_.Post([cleared, onSuccess, onError] {
        if (cleared && onSuccess) onSuccess();
        if (!cleared && onError) onError("the stored consent could not be removed");
    });
}

IConsentPlatform::SubscriptionId DesktopConsentPlatform::SubscribeOnConsentUpdated(UpdateCallback callback) {
    // Ids count up and are not handed out again after an unsubscribe, so an old id cannot remove
    // somebody else's subscription.
    const SubscriptionId id = nextSubscription_++;
    subscribers_[id] = std::move(callback);
    return id;
}

void DesktopConsentPlatform::UnsubscribeOnConsentUpdated(SubscriptionId id) { subscribers_.erase(id); }

void DesktopConsentPlatform::GetTCFData(TcfCallback callback) {
    TCFData data;
    if (ruleset_) {
        if (decision_) data.tcString = decision_->tcString;
        // The vendor flags are read back from the string itself, so they agree with the tcString
        // handed out beside them. Without a decision, or when the string does not decode, both
        // flags stay nullopt, which means unknown and not refused.
        const auto segment = decision_ ? TcString::Decode(decision_->tcString) : std::nullopt;
        for (const auto& vendor : ruleset_->vendors) {
            TCFVendor v{vendor.id, vendor.name, std::nullopt, std::nullopt};
            if (segment) {
                v.consent = segment->vendorConsents.count(vendor.id) != 0;
                v.legitimateInterestConsent = segment->vendorLegitimateInterests.count(vendor.id) != 0;
            }
            data.vendors.push_back(std::move(v));
        }
    }
    delivery_.Post([callback, data] {
        if (callback) callback(data);
    });
}

std::optional<CCPAData> DesktopConsentPlatform::GetUSPData() const {
    if (!ruleset_) return std::nullopt;
    CCPAData data;
    // Notice counts as given only once a decision exists, so it turns false again after
    // ClearUserSession. The string is rebuilt from these three values and not taken from the
    // stored decision.
    data.noticeGiven = decision_.has_value();
    data.optedOut = decision_ && decision_->doNotSell;
    data.lspact = ruleset_->lspaCovered;
    data.uspString = UsPrivacyString::Build(data.noticeGiven, data.optedOut, data.lspact);
    return data;
}

}  // namespace Platform::ConsentManagement
