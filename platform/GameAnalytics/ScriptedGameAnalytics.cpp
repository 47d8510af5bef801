#include "platform/GameAnalytics/ScriptedGameAnalytics.h"

#include <fmt/format.h>

#include "platform/GameAnalytics/GameAnalytics.h"

namespace Platform::GameAnalytics {
namespace {

std::string FieldText(const FieldValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) return "null";
            else if constexpr (std::is_same_v<V, std::string>) return v;
            else return fmt::format("{}", v);
        },
        value);
}

}  // namespace

ScriptedGameAnalytics::ScriptedGameAnalytics() { GameAnalytics::Use(this); }

ScriptedGameAnalytics::~ScriptedGameAnalytics() {
    if (&GameAnalytics::Sdk() == this) GameAnalytics::Use(nullptr);
}

void ScriptedGameAnalytics::SetBuildAllPlatforms(const std::string& build) { calls_.push_back("build " + build); }
void ScriptedGameAnalytics::Initialize() { calls_.push_back("initialize"); }
void ScriptedGameAnalytics::SubscribeMediationImpressions() { calls_.push_back("subscribe_mediation_impressions"); }

void ScriptedGameAnalytics::NewDesignEvent(const std::string& eventName, const std::optional<CustomFields>& customFields,
                                           bool mergeFields) {
    std::string line = "design " + eventName;
    if (customFields) {
        line += " {";
        for (std::size_t i = 0; i < customFields->size(); ++i) {
            if (i) line += ", ";
            line += (*customFields)[i].first + "=" + FieldText((*customFields)[i].second);
        }
        line += "}";
    }
    if (mergeFields) line += " merged";
    calls_.push_back(std::move(line));
}

void ScriptedGameAnalytics::NewProgressionEvent(GAProgressionStatus status, const std::string& progression01,
                                                const std::string& progression02, const std::string& progression03) {
    calls_.push_back(fmt::format("progression {} {}|{}|{}", ProgressionStatusName(status), progression01, progression02,
                                 progression03));
}

void ScriptedGameAnalytics::NewResourceEvent(GAResourceFlowType flowType, const std::string& currency, float amount,
                                             const std::string& itemType, const std::string& itemId) {
    calls_.push_back(
        fmt::format("resource {} {} {} {} {}", ResourceFlowTypeName(flowType), currency, amount, itemType, itemId));
}

void ScriptedGameAnalytics::SetCustomDimension(int slot, const std::string& value) {
    calls_.push_back(fmt::format("dimension{} {}", slot, value));
}

void ScriptedGameAnalytics::SetExternalUserId(const std::string& userId) { calls_.push_back("external_user_id " + userId); }

void ScriptedGameAnalytics::SetAdvertisingIdTracking(bool enabled) {
    calls_.push_back(std::string("advertising_id_tracking ") + (enabled ? "on" : "off"));
}

std::vector<std::string> ScriptedGameAnalytics::CallsStartingWith(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const auto& call : calls_)
        if (call.rfind(prefix, 0) == 0) found.push_back(call);
    return found;
}

}  // namespace Platform::GameAnalytics
