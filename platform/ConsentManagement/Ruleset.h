#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace Platform::ConsentManagement {

// The texts of the first layer, in the ruleset's language.
struct RulesetTexts {
    std::string title = "Privacy Settings";
    std::string message;
    std::string acceptAll = "Accept All";
    std::string denyAll = "Deny All";
    std::string save = "Save Choices";
    std::string servicesHeading = "Services";
    std::string vendorsHeading = "IAB TCF vendors";
    std::string essential = "Always active";
    std::string doNotSell = "Do not sell or share my personal information";
    ENGINE_JSON_RECORD(RulesetTexts, title, message, acceptAll, denyAll, save, servicesHeading, vendorsHeading, essential,
                       doNotSell)
};

// A data processor the user decides on; an essential one is always granted.
struct RulesetService {
    std::string templateId;
    std::string name;
    bool essential = false;
    ENGINE_JSON_RECORD(RulesetService, templateId, name, essential)
};

// A vendor of the IAB Global Vendor List with the purposes it declares.
struct RulesetVendor {
    int id = 0;
    std::string name;
    // Purposes it processes on consent.
    std::vector<int> purposes;
    // Purposes it processes on legitimate interest.
    std::vector<int> legIntPurposes;
    ENGINE_JSON_RECORD(RulesetVendor, id, name, purposes, legIntPurposes)
};

// What the consent platform is configured to ask: the services, the vendors and the values of
// the consent string. Loaded from the resource "ConsentManagement/<rulesetId>"
// (assets/ConsentManagement/<rulesetId>.json). A new version asks every user again.
struct Ruleset {
    static constexpr const char* ResourceFolder = "ConsentManagement";

    std::string rulesetId;
    int version = 1;
    int cmpId = 0;
    int cmpVersion = 0;
    int consentScreen = 1;
    // ISO 639-1, two letters.
    std::string language = "en";
    int vendorListVersion = 0;
    int tcfPolicyVersion = 4;
    // ISO 3166-1 alpha-2 of the publisher.
    std::string publisherCountryCode = "AA";
    bool isServiceSpecific = true;
    bool purposeOneTreatment = false;
    // The publisher signed the Limited Service Provider Agreement.
    bool lspaCovered = false;
    RulesetTexts texts;
    std::vector<RulesetService> services;
    std::vector<RulesetVendor> vendors;

    ENGINE_JSON_RECORD(Ruleset, rulesetId, version, cmpId, cmpVersion, consentScreen, language, vendorListVersion,
                       tcfPolicyVersion, publisherCountryCode, isServiceSpecific, purposeOneTreatment, lspaCovered, texts,
                       services, vendors)

    // Letters, digits, "-" and "_" only: the id also names the stored-consent file.
    static bool IsValidId(const std::string& rulesetId);
    // Nothing, and the reason, when the id is not valid, the file is missing or broken, or a value
    // is out of range.
    static std::optional<Ruleset> Load(const std::string& rulesetId, std::string& error);
    static std::optional<Ruleset> FromJson(const std::string& text, std::string& error);
    // Empty when every value fits the consent string and the ids are unique.
    std::string Validate() const;

    const RulesetService* FindService(const std::string& templateId) const;
};

}  // namespace Platform::ConsentManagement
