#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Platform::ConsentManagement {

// One service of the ruleset as the user has decided on it.
struct ServiceConsent {
    std::string templateId;
    // The service's name as the ruleset shows it.
    std::string dataProcessor;
    bool status = false;
    bool isEssential = false;

    bool operator==(const ServiceConsent&) const = default;
};

// The answer of a successful initialisation.
struct ReadyStatus {
    // No decision is stored for the current ruleset version: the first layer should be shown.
    bool shouldCollectConsent = true;
    std::vector<ServiceConsent> consents;
};

enum class UserInteraction { AcceptAll, DenyAll, Granular, NoInteraction };

// The answer of the first layer when the user closes it.
struct ConsentUserResponse {
    UserInteraction userInteraction = UserInteraction::NoInteraction;
    std::vector<ServiceConsent> consents;
};

// Raised to the consent-updated subscribers after every stored change.
struct UpdatedConsentEvent {
    std::vector<ServiceConsent> consents;
};

// One IAB TCF vendor of the ruleset with the user's choice for it.
struct TCFVendor {
    int id = 0;
    std::string name;
    // No value: the user has not decided yet.
    std::optional<bool> consent;
    std::optional<bool> legitimateInterestConsent;
};

struct TCFData {
    // The IAB TCF v2 consent string (core segment); empty before the first decision.
    std::string tcString;
    std::vector<TCFVendor> vendors;
};

// The US Privacy data built from the stored decision.
struct CCPAData {
    int version = 1;
    std::optional<bool> noticeGiven;
    std::optional<bool> optedOut;
    std::optional<bool> lspact;
    // The four-character US Privacy string ("1YNN").
    std::string uspString;
};

enum class FirstLayerLayout { Sheet, Full, PopupCenter, PopupBottom };

// How the first layer is shown. Styles beyond the layout are the ruleset's.
struct BannerSettings {
    std::optional<FirstLayerLayout> firstLayerLayout;
    std::string variantName;
};

struct SdkOptions {
    bool consentMediation = false;
    bool debugMode = false;
};

// The tracking-authorisation status of the other platform.
enum class AuthorizationStatus { NotDetermined, Restricted, Denied, Authorized };

}  // namespace Platform::ConsentManagement
