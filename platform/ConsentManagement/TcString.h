#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/DateTime.h"

namespace Platform::ConsentManagement {

// The core segment of an IAB TCF v2 consent string: the fields in their order and widths, big
// endian, numbered from the left. Sets hold one-based ids.
struct TcCoreSegment {
    struct PublisherRestriction {
        int purposeId = 0;
        // 0 not allowed, 1 consent required, 2 legitimate interest required.
        int restrictionType = 0;
        std::set<int> vendors;
        bool operator==(const PublisherRestriction&) const = default;
    };

    int version = 2;
    // Deciseconds since the Unix epoch, UTC.
    std::int64_t created = 0;
    std::int64_t lastUpdated = 0;
    int cmpId = 0;
    int cmpVersion = 0;
    int consentScreen = 0;
    // Two letters A-Z (ISO 639-1 in upper case).
    std::string consentLanguage = "EN";
    int vendorListVersion = 0;
    int tcfPolicyVersion = 4;
    bool isServiceSpecific = true;
    bool useNonStandardTexts = false;
    std::set<int> specialFeatureOptIns;   // 1..12
    std::set<int> purposesConsent;        // 1..24
    std::set<int> purposesLITransparency; // 1..24
    bool purposeOneTreatment = false;
    // Two letters A-Z (ISO 3166-1 alpha-2 in upper case).
    std::string publisherCC = "AA";
    std::set<int> vendorConsents;            // 1..65535
    std::set<int> vendorLegitimateInterests; // 1..65535
    std::vector<PublisherRestriction> publisherRestrictions;

    bool operator==(const TcCoreSegment&) const = default;
};

// Encodes and decodes the core segment as the web-safe Base64 text the framework defines: the
// bits padded with zeros to whole bytes, then Base64 with "-" and "_" and without "=". Each
// vendor section takes the bit field or the range form, whichever is shorter (the bit field on a
// tie).
class TcString {
public:
    // Nothing (and the reason) when a field is out of its range.
    static std::optional<std::string> Encode(const TcCoreSegment& segment, std::string* error = nullptr);
    // The core segment of a TC string (the text before the first "."); nothing when it is not
    // web-safe Base64, ends early, or is not of version 2.
    static std::optional<TcCoreSegment> Decode(std::string_view tcString);

    // Deciseconds since the Unix epoch of a UTC date-time, rounded down.
    static std::int64_t Deciseconds(const Engine::DateTime& utc);
};

}  // namespace Platform::ConsentManagement
