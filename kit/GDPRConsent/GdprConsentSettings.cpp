/*
 * Checks the configured company name on a lowered copy, leaving the setting itself unchanged.
 */
#include "kit/GDPRConsent/GdprConsentSettings.h"

#include <algorithm>
#include <cctype>

namespace OvKit {

bool GdprConsentSettings::IsMor() const {
    std::string lower = companyName;
    // The unsigned char parameter keeps bytes above 127 from reaching std::tolower as negative
    // values.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("morvane") != std::string::npos;
}

}  // namespace OvKit
