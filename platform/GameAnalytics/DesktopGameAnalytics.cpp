/*
 * Turns analytics calls into JSON records and appends them to the shared log under one sink name.
 * Design, progression and resource events pass through Started and are dropped until Initialize
 * has succeeded. Custom dimensions, the user id and the advertising id switch skip that check, so
 * their records may come before the start record. The build should be set before Initialize,
 * because only the start record carries it.
 */
#include "platform/GameAnalytics/DesktopGameAnalytics.h"

#include "engine/crypto/Digest.h"
#include "engine/log/Log.h"
#include "platform/AnalyticsLog/AnalyticsLog.h"

namespace Platform::GameAnalytics {
namespace {

void Append(Engine::Json record) { AnalyticsLog::Append(DesktopGameAnalytics::SinkName, std::move(record)); }

Engine::Json FieldJson(const FieldValue& value) {
    // The explicit Json return type gives the visitor one result type for every alternative, as
    // std::visit requires. An empty field (monostate) is written as null, so its name still
    // appears in the record.
    return std::visit(
        [](const auto& v) -> Engine::Json {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>) return nullptr;
            else return v;
        },
        value);
}

}  // namespace

void DesktopGameAnalytics::SetBuildAllPlatforms(const std::string& build) {
    if (initialized_) Engine::Log::Warning("GameAnalytics: the build is set after Initialize; it applies from now on");
    build_ = build;
}

void DesktopGameAnalytics::Initialize() {
    if (initialized_) {
        Engine::Log::Warning("GameAnalytics: Initialize called again; ignored");
        return;
    }
    // Settings given to the constructor win over the current ones. They are fetched only once:
    // after a start refused for lack of keys, a later Initialize checks the same settings again.
    if (!settings_) settings_ = GameAnalyticsSettings::Current();
    if (!settings_->HasKeys()) {
        Engine::Log::Warning("GameAnalytics: no game key or secret key in the settings; the SDK does not start");
        return;
    }
    // Set only after the key check, so a refused start can be tried again, while a second call
    // after a successful one adds no second start record.
    initialized_ = true;
    Append({{"kind", "start"}, {"build", build_}});
}

// Only remembers the request for IsSubscribedToMediationImpressions; nothing is logged.
void DesktopGameAnalytics::SubscribeMediationImpressions() { subscribedImpressions_ = true; }

bool DesktopGameAnalytics::Started(const char* what, const std::string& name) const {
    if (initialized_) return true;
    Engine::Log::Warning("GameAnalytics: {} '{}' dropped: the SDK is not started", what, name);
    return false;
}

void DesktopGameAnalytics::NewDesignEvent(const std::string& eventName, const std::optional<CustomFields>& customFields,
                                          bool /*mergeFields: the desktop SDK has no global fields*/) {
    if (!Started("design event", eventName)) return;
    Engine::Json record = {{"kind", "design"}, {"name", eventName}};
    // No custom fields leaves "fields" out, while a given but empty set is written as an empty
    // object.
    if (customFields) {
        Engine::Json fields = Engine::Json::object();
        for (const auto& [name, value] : *customFields) fields[name] = FieldJson(value);
        record["fields"] = std::move(fields);
    }
    Append(std::move(record));
}

void DesktopGameAnalytics::NewProgressionEvent(GAProgressionStatus status, const std::string& progression01,
                                               const std::string& progression02, const std::string& progression03) {
    if (!Started("progression event", progression01)) return;
    Append({{"kind", "progression"},
            {"status", ProgressionStatusName(status)},
            {"progression01", progression01},
            {"progression02", progression02},
            {"progression03", progression03}});
}

void DesktopGameAnalytics::NewResourceEvent(GAResourceFlowType flowType, const std::string& currency, float amount,
                                            const std::string& itemType, const std::string& itemId) {
    if (!Started("resource event", currency)) return;
    Append({{"kind", "resource"},
            {"flow", ResourceFlowTypeName(flowType)},
            {"currency", currency},
            {"amount", amount},
            {"itemType", itemType},
            {"itemId", itemId}});
}

void DesktopGameAnalytics::SetCustomDimension(int slot, const std::string& value) {
    if (slot < 1 || slot > 3) {
        Engine::Log::Warning("GameAnalytics: there is no custom dimension {}", slot);
        return;
    }
    // Slots count from 1 and the array from 0, so slot 3 is kept at index 2. The range check above
    // keeps the index inside the array.
    dimensions_[static_cast<std::size_t>(slot - 1)] = value;
    Append({{"kind", "custom_dimension"}, {"slot", slot}, {"value", value}});
}

const std::string& DesktopGameAnalytics::CustomDimension(int slot) const {
    // The method returns a reference, so the empty text for an unknown slot has to be static to
    // outlive the call.
    static const std::string none;
    return slot >= 1 && slot <= 3 ? dimensions_[static_cast<std::size_t>(slot - 1)] : none;
}

void DesktopGameAnalytics::SetExternalUserId(const std::string& userId) {
    // Only the digest goes into the record. When digesting fails, the method returns without a
    // record, and the warning carries the error but not the id.
    const auto digest = Engine::Digest::Sha256Hex(userId);
    if (!digest) {
        Engine::Log::Warning("GameAnalytics: the user id could not be digested ({}); it is not kept", digest.Error());
        return;
    }
    Append({{"kind", "external_user_id"}, {"sha256", digest.Value()}});
}

void DesktopGameAnalytics::SetAdvertisingIdTracking(bool enabled) {
    // The switch starts as an empty optional, which differs from both true and false. The first
    // call is therefore logged even when it passes false, although IsAdvertisingIdTracking already
    // reported false; repeats of the same value are not.
    if (advertisingIdTracking_ == enabled) return;
    advertisingIdTracking_ = enabled;
    Append({{"kind", "advertising_id_tracking"}, {"enabled", enabled}});
}

}  // namespace Platform::GameAnalytics
