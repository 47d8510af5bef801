/*
 * Finds the table row for a stored consent by trying ever looser tests, and falls back to a row
 * that counts as advertising. Each test goes through the whole table before the next begins, so an
 * exact name in the last row beats a template id match in the first. The returned references point
 * to static rows and stay valid after the call.
 */
#include "kit/ConsentPlatform/DataProcessorTable.h"

#include <algorithm>
#include <cctype>

#include "kit/OvUtils/Logger/OvLogger.h"

namespace OvKit {
namespace {

void Log(const std::string& msg) { OvLogger::Log("[USERCENTRICS]: " + msg, false, false); }

}  // namespace

// Row order matters for fragment matching, where the first hit wins. "facebook sdk" has to stand
// before "facebook", since every name that contains the longer fragment contains the shorter one
// too.
const std::vector<DataProvider>& DataProcessorTable::dataProviders() {
    static const std::vector<DataProvider> rows = {
        {"Admob", "r7rvuoyDz", true, "admob"},
        {"Amazon Mobile Ads", "1dArEN3cO", true, "amazon"},
        {"AppLovin", "fHczTMzX8", true, "applovin"},
        {"AppLovin Max SDK", "v324c3_9o", true, "max sdk"},
        {"Facebook Audience Network", "ax0Nljnj2szF_r", true, "audience"},
        {"Facebook SDK", "ocv9HNX_g", true, "facebook sdk"},
        {"Facebook", "1XvFW-Y2k", true, "facebook"},
        {"AdColony", "J64M6DKwx", true, "adcolony"},
        {"InMobi", "ykdq8J5a9MExGT", true, "inmobi"},
        {"Fyber", "H17alcVo_iZ7", true, "fyber"},
        {"Google Ads", "S1_9Vsuj-Q", true, "google ads"},
        {"ironSource", "9dchbL797", true, "ironsource"},
        {"Liftoff", "EMD3qUMa8", true, "liftoff"},
        {"Mintegral SDK", "E6AgqirYV", true, "mintegral"},
        {"Pangle SDK", "HWSNU_Ll1", true, "pangle"},
        {"Unity Ads", "hpb62D82I", true, "unity ads"},
        {"Verve HyBid (PubNative)", "5bv4OvSwoXKh-G", true, "verve"},
        {"Vungle", "jk3jF2tpw", true, "vungle"},
        {"Yahoo", "HDgHqlS_c", true, "yahoo"},
        {"Usercentrics Consent Management Platform", "H1Vl5NidjWX", false, "usercentrics consent"},
        {"Kindral", "", false, "kindral"},
        {"Firebase", "42vRvlulK96R-F", false, "firebase"},
        {"Flurry Analytics", "X5abD8nSKYLKSi", false, "flurry analytics"},
    };
    return rows;
}

// isAds is true, so a processor nobody has listed is treated as advertising and not as exempt from
// the advertising rules.
const DataProvider& DataProcessorTable::defaultProviderAds() {
    static const DataProvider row{"", "", true, ""};
    return row;
}

// Kept in lower case, because they are searched for in a name that has already been lowered.
const std::vector<std::string>& DataProcessorTable::possibleAdsPartnames() {
    static const std::vector<std::string> words = {
        "adcolony", "applovin", "bidmachine", "chartboost", "criteo",     "csj",    "dt exchange", "admob",  "ad manager",
        "hyprmx",   "inmobi",   "ironsource", "line",       "maio",       "mintegral", "mobilefuse", "mytarget", "nend",
        "ogury",    "smaato",   "tapjoy",     "tencent",    "pangle",     "unity ads", "verve",      "liftoff",  "yandex"};
    return words;
}

std::string DataProcessorTable::Lower(const std::string& text) {
    std::string lower = text;
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes outside ASCII.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

const DataProvider& DataProcessorTable::GetDataProvider(const Platform::ConsentManagement::ServiceConsent& consent) {
    const auto& rows = dataProviders();
    // Compares the name exactly, including case; a name that differs only in case can still be
    // caught by the later tests.
    for (const auto& row : rows)
        if (row.name == consent.dataProcessor) return row;
    // The empty template of the rewards firm's row matches a service without a template id.
    for (const auto& row : rows)
        if (row.templateId == consent.templateId) return row;
    const std::string name = Lower(consent.dataProcessor);
    for (const auto& row : rows) {
        // An empty fragment would be found in every name and end the search at its row, so such
        // rows are passed over. With an unlisted template id, "Unity Ads Bidding" is lowered to
        // "unity ads bidding", contains "unity ads" and gets that row.
        if (!row.partname.empty() && name.find(row.partname) != std::string::npos) {
            Log("Warning: " + consent.dataProcessor);
            return row;
        }
    }
    const auto& words = possibleAdsPartnames();
    // These are substring tests, so a short word can hit inside a longer one: "Online Maps"
    // contains "line". That affects only the log prefix.
    const bool looksLikeAds =
        std::any_of(words.begin(), words.end(), [&](const std::string& w) { return name.find(w) != std::string::npos; }) ||
        name.find("ads") != std::string::npos || name.find("monetiz") != std::string::npos ||
        name.find("adverti") != std::string::npos;
    // Both outcomes return the same row: "Chartboost" is logged as a warning and "Crash Reports"
    // as not found, yet each is treated as advertising.
    Log((looksLikeAds ? "Warning: " : "Not found ") + consent.dataProcessor);
    return defaultProviderAds();
}

}  // namespace OvKit
