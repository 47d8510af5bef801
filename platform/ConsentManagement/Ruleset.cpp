/*
 * Turns a ruleset id into a checked ruleset. Load reads the resource text and hands it to
 * FromJson, which parses it and runs Validate, so a ruleset returned by either has passed the same
 * range and uniqueness checks. The first check that fails ends the work, and its reason goes back
 * through the error text, which a success leaves untouched.
 */
#include "platform/ConsentManagement/Ruleset.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/resources/Resources.h"

namespace Platform::ConsentManagement {
namespace {

bool TwoLetters(const std::string& s) {
    // The casts matter because isalpha is undefined for negative char values, which non-ASCII
    // bytes can be.
    return s.size() == 2 && std::isalpha(static_cast<unsigned char>(s[0])) && std::isalpha(static_cast<unsigned char>(s[1]));
}

bool Within(int v, int first, int last) { return v >= first && v <= last; }

}  // namespace

bool Ruleset::IsValidId(const std::string& rulesetId) {
    // The empty id needs its own test, because all_of is true for an empty range.
    return !rulesetId.empty() && rulesetId.size() <= 64 &&
           std::all_of(rulesetId.begin(), rulesetId.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

std::optional<Ruleset> Ruleset::Load(const std::string& rulesetId, std::string& error) {
    // Checked before the path is built, so the id can't bring a slash or a dot into it.
    if (!IsValidId(rulesetId)) {
        error = "the ruleset id is empty or not letters, digits, '-' and '_'";
        return std::nullopt;
    }
    const auto text = Engine::Resources::LoadText(std::string(ResourceFolder) + "/" + rulesetId);
    if (!text) {
        error = "no ruleset '" + rulesetId + "'";
        return std::nullopt;
    }
    auto ruleset = FromJson(*text, error);
    // The comparison is exact, so a difference in letter case alone fails too. When FromJson has
    // failed, its own reason stays in error.
    if (ruleset && ruleset->rulesetId != rulesetId) {
        error = "the ruleset file '" + rulesetId + "' names another ruleset";
        return std::nullopt;
    }
    return ruleset;
}

std::optional<Ruleset> Ruleset::FromJson(const std::string& text, std::string& error) {
    Ruleset ruleset;
    if (!Engine::JsonUtil::FromJson(text, ruleset, "Consent ruleset")) {
        error = "the ruleset is not a JSON object of the expected shape";
        return std::nullopt;
    }
    if (std::string bad = ruleset.Validate(); !bad.empty()) {
        error = "the ruleset is invalid: " + bad;
        return std::nullopt;
    }
    return ruleset;
}

std::string Ruleset::Validate() const {
    if (!IsValidId(rulesetId)) return "rulesetId";
    if (version < 1) return "version";
    // 4095 is the largest value of a 12-bit field and 63 of a 6-bit one, the widths
    // TcString::Encode gives these fields.
    if (!Within(cmpId, 0, 4095) || !Within(cmpVersion, 0, 4095)) return "cmpId or cmpVersion";
    if (!Within(consentScreen, 0, 63)) return "consentScreen";
    // Either case passes, since the encoder turns letters into upper case.
    if (!TwoLetters(language)) return "language";
    if (!Within(vendorListVersion, 0, 4095)) return "vendorListVersion";
    if (!Within(tcfPolicyVersion, 0, 63)) return "tcfPolicyVersion";
    if (!TwoLetters(publisherCountryCode)) return "publisherCountryCode";
    std::set<std::string> templates;
    for (const auto& s : services) {
        if (s.templateId.empty() || s.name.empty()) return "a service without template id or name";
        if (!templates.insert(s.templateId).second) return "service template id " + s.templateId + " twice";
    }
    std::set<int> ids;
    for (const auto& v : vendors) {
        // Vendor ids are one-based and written in 16 bits, so the default id of 0 is refused.
        if (!Within(v.id, 1, 0xFFFF)) return "vendor id " + std::to_string(v.id);
        if (!ids.insert(v.id).second) return "vendor id " + std::to_string(v.id) + " twice";
        for (int p : v.purposes)
            if (!Within(p, 1, 24)) return "a purpose of vendor " + std::to_string(v.id);
        // Purpose 1 is never processed on legitimate interest.
        for (int p : v.legIntPurposes)
            if (!Within(p, 2, 24)) return "a legitimate-interest purpose of vendor " + std::to_string(v.id);
    }
    return {};
}

const RulesetService* Ruleset::FindService(const std::string& templateId) const {
    // The pointer leads into services and holds only while that vector is unchanged. Validate
    // refuses duplicate ids, so in a checked ruleset the first match is the only one.
    auto it = std::find_if(services.begin(), services.end(), [&](const RulesetService& s) { return s.templateId == templateId; });
    return it == services.end() ? nullptr : &*it;
}

}  // namespace Platform::ConsentManagement
