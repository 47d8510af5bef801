/*
 * Checks the coding of consent decisions into TC strings and back, and the short US privacy
 * string. Known example strings fix the exact text, while round trips over many generated segments
 * show that no field is lost. Further tests look at the length, to see that the shorter of two
 * vendor forms is chosen, and at input that must be refused in either direction. Segments are
 * compared as a whole, so a field a test leaves alone must also come back with its default.
 */
#include "platform/ConsentManagement/TcString.h"

#include <gtest/gtest.h>

#include <numeric>

#include "platform/ConsentManagement/UsPrivacyString.h"

namespace {

using Platform::ConsentManagement::TcCoreSegment;
using Platform::ConsentManagement::TcString;

// Both ends are included, so Range(100, 120) holds 21 ids. If first is greater than last, the set
// is empty.
std::set<int> Range(int first, int last) {
    std::set<int> ids;
    for (int id = first; id <= last; ++id) ids.insert(id);
    return ids;
}

// Core segments of the framework's own example strings, decoded bit by bit by hand (the second
// also carries a publisher segment after the ".", which is not part of the core).
struct Example {
    const char* text;
    // What Encode must return for the expected segment: the text up to the first ".", or all of it
    // if there is none.
    const char* core;
    TcCoreSegment expected;
};

std::vector<Example> Examples() {
    TcCoreSegment globalScope;
    // Times are in deciseconds, so this is 1582243059.3 seconds.
    globalScope.created = 15822430593;
    globalScope.lastUpdated = 15822430593;
    globalScope.cmpId = 27;
    globalScope.vendorListVersion = 15;
    globalScope.tcfPolicyVersion = 2;
    globalScope.isServiceSpecific = false;
    globalScope.purposesConsent = {1, 2, 3};
    globalScope.vendorConsents = {2, 6, 8};
    globalScope.vendorLegitimateInterests = {2, 6, 8};

    TcCoreSegment serviceSpecific;
    serviceSpecific.created = 12286442577;
    serviceSpecific.lastUpdated = 13262154134;
    serviceSpecific.cmpId = 21;
    serviceSpecific.cmpVersion = 7;
    serviceSpecific.consentScreen = 2;
    serviceSpecific.vendorListVersion = 23;
    serviceSpecific.tcfPolicyVersion = 2;
    serviceSpecific.isServiceSpecific = true;
    serviceSpecific.specialFeatureOptIns = {2};
    serviceSpecific.purposesConsent = {1, 3, 9, 10};
    serviceSpecific.purposesLITransparency = {3, 4, 5, 8, 9, 10};
    serviceSpecific.publisherCC = "KM";
    serviceSpecific.vendorConsents = {2,  3,  6,  7,  8,  10, 12, 13, 14, 15, 16, 21, 25, 27, 30,  31,  34,  35, 37,
                                      38, 39, 42, 43, 49, 52, 54, 55, 56, 57, 59, 60, 63, 64, 65, 66,  67,  68,  69, 73,
                                      74, 76, 78, 83, 86, 87, 89, 90, 92, 96, 99, 100, 106, 109, 110, 114, 115};
    serviceSpecific.vendorLegitimateInterests = {1, 9, 26, 27, 30, 36, 37, 43, 86, 97, 110, 113};

    // No purposes and no vendors: covers the string whose vendor sections hold no ids.
    TcCoreSegment empty;
    empty.created = 15852468875;
    empty.lastUpdated = 15852468875;
    empty.vendorListVersion = 23;
    empty.tcfPolicyVersion = 2;
    empty.isServiceSpecific = false;

    return {
        {"COvFyGBOvFyGBAbAAAENAPCAAOAAAAAAAAAAAEEUACCKAAA", "COvFyGBOvFyGBAbAAAENAPCAAOAAAAAAAAAAAEEUACCKAAA", globalScope},
        {"CLcVDxRMWfGmWAVAHCENAXCkAKDAADnAABRgA5mdfCKZuYJez-NQm0TBMYA4oCAAGQYIAAAAAAEAIAEgAA.argAC0gAAAAAAAAAAAA",
         "CLcVDxRMWfGmWAVAHCENAXCkAKDAADnAABRgA5mdfCKZuYJez-NQm0TBMYA4oCAAGQYIAAAAAAEAIAEgAA", serviceSpecific},
        {"COw4XqLOw4XqLAAAAAENAXCAAAAAAAAAAAAAAAAAAAAA", "COw4XqLOw4XqLAAAAAENAXCAAAAAAAAAAAAAAAAAAAAA", empty},
    };
}

TEST(TcString, DecodesTheFrameworksExampleStringsAndEncodesThemBackToTheSameText) {
    for (const Example& example : Examples()) {
        SCOPED_TRACE(example.text);
        const auto decoded = TcString::Decode(example.text);
        ASSERT_TRUE(decoded.has_value());
        // Decode gets the full text, including a publisher segment if there is one, and must still
        // return just the core.
        EXPECT_EQ(*decoded, example.expected);
        // An equal text also proves that the encoder picks the same vendor form as the example,
        // which comparing decoded values would not show.
        EXPECT_EQ(TcString::Encode(example.expected), example.core);
    }
}

TEST(TcString, EveryPurposeVendorAndTimeToTheDecisecondSurvivesTheRoundTrip) {
    const Engine::DateTime created = Engine::DateTime::FromCivil(2026, 6, 15, 12, 0, 0)->AddTicks(3'456'789);
    TcCoreSegment base;
    base.created = TcString::Deciseconds(created);
    base.lastUpdated = base.created + 1;
    // 4095 is the largest value of a 12-bit field and 63 of a 6-bit one, so a field written too
    // narrow would lose bits here.
    base.cmpId = 4095;
    base.cmpVersion = 4095;
    base.consentScreen = 63;
    base.consentLanguage = "DE";
    base.vendorListVersion = 4095;
    base.publisherCC = "CY";
    EXPECT_EQ(base.created % 10, 3) << "0.3456789 s after the minute, rounded down to deciseconds";

    // Vendor sets that take the bit field (dense), the range form (long runs, one high id) and none.
    const std::vector<std::set<int>> vendorSets = {
        {}, {1}, {2, 4, 6, 8, 10, 755}, Range(1, 500), {65535}, {97, 333, 755, 793}, Range(100, 120)};
    // 24 purposes with 7 vendor sets make 168 segments, each written and read back.
    for (int purpose = 1; purpose <= 24; ++purpose) {
        for (const auto& vendors : vendorSets) {
            SCOPED_TRACE(testing::Message() << "purpose " << purpose << ", " << vendors.size() << " vendors");
            TcCoreSegment s = base;
            s.purposesConsent = {purpose};
            // Runs opposite to the consent purpose, from 24 down to 1. The two are never equal,
            // because their sum is odd, so mixing up the two fields would be noticed.
            s.purposesLITransparency = {25 - purpose};
            // Stays within 1 to 12: purpose 11 gives 12, purpose 12 gives 1, and each feature
            // turns up twice over the loop.
            s.specialFeatureOptIns = {1 + purpose % 12};
            s.vendorConsents = vendors;
            // Takes the highest id of the consent set, or 3 if that set is empty, so that the
            // second section is filled even when the first is not.
            s.vendorLegitimateInterests = vendors.empty() ? std::set<int>{3} : std::set<int>{*vendors.rbegin()};
            // With periods of two and three, the two flags go through all four combinations within
            // six purposes.
            s.isServiceSpecific = purpose % 2 == 0;
            s.purposeOneTreatment = purpose % 3 == 0;
            const auto text = TcString::Encode(s);
            ASSERT_TRUE(text.has_value());
            // Decode returns an optional, and an empty one is never equal to a segment, so a
            // failed decoding fails here as well.
            EXPECT_EQ(TcString::Decode(*text), s);
        }
    }
    TcCoreSegment everything = base;
    everything.purposesConsent = Range(1, 24);
    everything.purposesLITransparency = Range(2, 24);
    everything.specialFeatureOptIns = Range(1, 12);
    // Uses the three restriction types 0, 1 and 2 with a run plus a single id, with no vendors at
    // all, and with the highest vendor id.
    everything.publisherRestrictions = {{2, 1, {97, 98, 99, 755}}, {7, 0, {}}, {10, 2, {65535}}};
    EXPECT_EQ(TcString::Decode(*TcString::Encode(everything)), everything);
}

TEST(TcString, EachVendorSectionTakesTheShorterForm) {
    TcCoreSegment s;
    // Length with both vendor sections empty; the limits below are what one filled section may add
    // to it.
    const std::size_t none = TcString::Encode(s)->size();
    // The range form needs 12 + 17 (or 33) bits where the bit field would need 65535 (or 500).
    for (const std::set<int>& ids : {std::set<int>{65535}, Range(1, 500)}) {
        s.vendorConsents = ids;
        // Each character holds 6 bits. The longer case adds 12 + 33 = 45 bits, which fit into 8
        // characters, while 500 bits of bit field would take over 80.
        EXPECT_LE(TcString::Encode(s)->size(), none + 8);
    }
    // Eight dense ids: eight bits of bit field, where ranges would take 12 + 4 * 17.
    s.vendorConsents = {2, 4, 6, 8};
    // Eight bits take at most 2 more characters; the 80 bits of the range form would take at least
    // 13.
    EXPECT_LE(TcString::Encode(s)->size(), none + 2);
}

TEST(TcString, RefusesWhatTheFormatCannotHold) {
    struct Case {
        const char* what;
        void (*change)(TcCoreSegment&);
    };
    // Most cases lie just past a limit that the round trips above reach: purpose 25 after 24,
    // vendor 65536 after 65535, cmp 4096 after 4095, restriction type 3 after 2. The time is 2 to
    // the power of 36, the first value that needs a 37th bit.
    const Case cases[] = {
        {"language", [](TcCoreSegment& s) { s.consentLanguage = "E1"; }},
        {"country", [](TcCoreSegment& s) { s.publisherCC = "DEU"; }},
        {"purpose 25", [](TcCoreSegment& s) { s.purposesConsent = {25}; }},
        {"purpose 0", [](TcCoreSegment& s) { s.purposesLITransparency = {0}; }},
        {"vendor 0", [](TcCoreSegment& s) { s.vendorConsents = {0}; }},
        {"vendor 65536", [](TcCoreSegment& s) { s.vendorLegitimateInterests = {65536}; }},
        {"time", [](TcCoreSegment& s) { s.created = std::int64_t{1} << 36; }},
        {"cmp", [](TcCoreSegment& s) { s.cmpId = 4096; }},
        {"restriction type", [](TcCoreSegment& s) { s.publisherRestrictions = {{1, 3, {}}}; }},
    };
    for (const Case& c : cases) {
        // A default segment can be encoded, so a refusal must come from the one change made to it.
        TcCoreSegment s;
        c.change(s);
        std::string error;
        EXPECT_FALSE(TcString::Encode(s, &error).has_value()) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(TcString, DecodingGarbageGivesNothing) {
    const std::string good = *TcString::Encode(TcCoreSegment{});
    // Among these are texts with "+" and "=", which the URL-safe alphabet of the format does not
    // contain, and a good string cut off after 20 characters, so that its fields end too early.
    for (const std::string& text : {std::string{}, std::string{"COvF+yGB"}, std::string{"C==="}, good.substr(0, 20),
                                   std::string{"BOEFEAyOEFEAyAHABDENAI4AAAB9vABAASA"}}) {
        EXPECT_FALSE(TcString::Decode(text).has_value()) << text;
    }
}

TEST(UsPrivacyString, FourCharactersOfVersionNoticeOptOutAndAgreement) {
    using Platform::ConsentManagement::UsPrivacyString;
    // A value that is not known becomes "-", which is different from N for false. The order is
    // notice, opt-out, agreement, after the version 1: true, true, false gives "1YYN".
    EXPECT_EQ(UsPrivacyString::Build(std::nullopt, std::nullopt, std::nullopt), "1---");
    EXPECT_EQ(UsPrivacyString::Build(true, false, false), "1YNN");
    EXPECT_EQ(UsPrivacyString::Build(true, true, false), "1YYN");
    EXPECT_EQ(UsPrivacyString::Build(false, false, true), "1NNY");
}

}  // namespace
