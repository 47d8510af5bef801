#pragma once

#include <string>
#include <vector>

#include "kit/ConfigManager/SerializableSettings.h"

namespace OvKit {

// Values of the in-house consent provider and the consent widgets that a deployment sets.
struct GdprConsentSettings : SerializableSettings<GdprConsentSettings> {
    static constexpr const char* FieldName = "gdprConsentSettings";
    // The application's company name; the maker's own texts and wording are used when it contains
    // "morvane" in any letter case.
    std::string companyName;
    // Hosts (scheme and host, no trailing "/") of the maker's and the other publisher's texts files.
    std::string morvaneTextsHost;
    std::string kqeTextsHost;
    // Host of the maker's privacy-policy page (its path is "privacy-policy").
    std::string privacyPolicyHost;
    // Of the default texts.
    std::string contactEmail;
    std::string publisherName;
    // The default texts' privacy-policy links: the publisher, then AppLovin, Google, Unity Ads,
    // Fyber, Facebook, Firebase (its analytics terms), AdColony, InMobi, Vungle and ironSource.
    std::vector<std::string> partnerLinks;
    ENGINE_JSON_RECORD(GdprConsentSettings, companyName, morvaneTextsHost, kqeTextsHost, privacyPolicyHost, contactEmail,
                       publisherName, partnerLinks)

    bool IsMor() const;
};

}  // namespace OvKit
