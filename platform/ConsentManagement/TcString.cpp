/*
 * Converts a consent core segment to and from its packed bit string in web-safe Base64. Encode
 * first checks the fields against their ranges, then appends them to a BitWriter. Decode turns the
 * characters back into bits and reads them through a BitReader in the same order. The fields carry
 * no names or markers, so the two sequences must match in order and width; a change to one needs
 * the same change in the other.
 */
#include "platform/ConsentManagement/TcString.h"

#include <array>
#include <cctype>

namespace Platform::ConsentManagement {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr int MaxVendorId = 0xFFFF;

class BitWriter {
public:
    // Writes the highest bit first, so Put(5, 4) appends 0101. Bits above the width are dropped
    // without notice, which is why Encode checks ranges beforehand.
    void Put(std::uint64_t value, int width) {
        for (int i = width - 1; i >= 0; --i) bits_.push_back(((value >> i) & 1u) != 0);
    }
    void PutBool(bool value) { bits_.push_back(value); }
    // Each letter becomes its distance from A in 6 bits: "e" is raised to "E", gives 4 and is
    // written as 000100. Anything but a letter would give a meaningless number, so callers pass
    // checked text.
    void PutLetters(const std::string& letters) {
        for (char c : letters) Put(static_cast<std::uint64_t>(std::toupper(static_cast<unsigned char>(c)) - 'A'), 6);
    }
    // One bit per id from 1 to width.
    void PutIdBits(const std::set<int>& ids, int width) {
        for (int id = 1; id <= width; ++id) PutBool(ids.count(id) != 0);
    }
    std::string ToBase64() const {
        // Works on a copy, so the writer's own bits stay unpadded.
        std::vector<bool> padded = bits_;
        while (padded.size() % 8 != 0) padded.push_back(false);
        std::string out;
        for (std::size_t i = 0; i < padded.size(); i += 6) {
            unsigned value = 0;
            // The last group may run past the padded bytes, and its absent bits count as zero. One
            // byte, for example, gives two characters: the first holds 6 bits, the second the
            // other 2 followed by four zeros.
            for (std::size_t j = 0; j < 6; ++j) value = (value << 1) | ((i + j < padded.size() && padded[i + j]) ? 1u : 0u);
            out.push_back(Alphabet[value]);
        }
        return out;
    }

private:
    std::vector<bool> bits_;
};

// Reads bits from the front and remembers failure. Reading past the end yields zeros and sets a
// flag that is never cleared, so callers can read many fields in a row and test Failed once
// afterwards.
class BitReader {
public:
    explicit BitReader(std::vector<bool> bits) : bits_(std::move(bits)) {}
    bool Failed() const { return failed_; }
    void Fail() { failed_ = true; }
    std::uint64_t Get(int width) {
        std::uint64_t value = 0;
        for (int i = 0; i < width; ++i) value = (value << 1) | (Bit() ? 1u : 0u);
        return value;
    }
    int GetInt(int width) { return static_cast<int>(Get(width)); }
    bool Bit() {
        if (pos_ >= bits_.size()) {
            failed_ = true;
            return false;
        }
        return bits_[pos_++];
    }
    std::string GetLetters() {
        std::string letters;
        for (int i = 0; i < 2; ++i) {
            const int v = GetInt(6);
            // Six bits can hold 0 to 63 but only 0 to 25 are letters. Other values become "?" and
            // don't fail the decoding.
            letters.push_back(v < 26 ? static_cast<char>('A' + v) : '?');
        }
        return letters;
    }
    std::set<int> GetIdBits(int width) {
        std::set<int> ids;
        for (int id = 1; id <= width; ++id)
            if (Bit()) ids.insert(id);
        return ids;
    }

private:
    std::vector<bool> bits_;
    std::size_t pos_ = 0;
    bool failed_ = false;
};

// Contiguous runs of ids, ascending.
std::vector<std::pair<int, int>> Runs(const std::set<int>& ids) {
    std::vector<std::pair<int, int>> runs;
    // The set iterates in ascending order, so comparing with the last run is enough: {1, 2, 3, 7}
    // gives (1, 3) and (7, 7).
    for (int id : ids) {
        if (!runs.empty() && runs.back().second + 1 == id) runs.back().second = id;
        else runs.emplace_back(id, id);
    }
    return runs;
}

void PutRangeEntries(BitWriter& w, const std::vector<std::pair<int, int>>& runs) {
    w.Put(runs.size(), 12);
    for (const auto& [first, last] : runs) {
        // The flag tells the reader whether a second id follows. A single id takes 1 + 16 = 17
        // bits, a run 1 + 16 + 16 = 33.
        w.PutBool(first != last);
        w.Put(static_cast<std::uint64_t>(first), 16);
        if (first != last) w.Put(static_cast<std::uint64_t>(last), 16);
    }
}

void PutVendorSection(BitWriter& w, const std::set<int>& ids) {
    // The largest id is also the length of the bit field. An empty set writes 0, then the flag for
    // the bit field, and no id bits.
    const int maxId = ids.empty() ? 0 : *ids.rbegin();
    w.Put(static_cast<std::uint64_t>(maxId), 16);
    const auto runs = Runs(ids);
    std::size_t rangeBits = 12;
    for (const auto& [first, last] : runs) rangeBits += first == last ? 17 : 33;
    // The 12 bits for the entry count are part of the comparison. The single id 1000 needs 12 + 17
    // = 29 bits as a range against 1000 as a bit field, so the range wins; {1, 2, 3} needs 45
    // against 3 and stays a bit field.
    const bool range = rangeBits < static_cast<std::size_t>(maxId);
    w.PutBool(range);
    if (range) PutRangeEntries(w, runs);
    else w.PutIdBits(ids, maxId);
}

std::set<int> GetRangeEntries(BitReader& r) {
    std::set<int> ids;
    const int entries = r.GetInt(12);
    // Stopping on failure keeps a cut-off text with a large entry count from running through all
    // its entries.
    for (int i = 0; i < entries && !r.Failed(); ++i) {
        const bool isRange = r.Bit();
        const int first = r.GetInt(16);
        const int last = isRange ? r.GetInt(16) : first;
        // Id 0 and backward ranges are refused. A read past the end gives zeros, so a missing
        // first id ends here as well.
        if (first < 1 || last < first) {
            r.Fail();
            break;
        }
        for (int id = first; id <= last; ++id) ids.insert(id);
    }
    return ids;
}

std::set<int> GetVendorSection(BitReader& r) {
    const int maxId = r.GetInt(16);
    // In the range form the largest id is read only to move past it; the entries alone decide the
    // result.
    if (r.Bit()) return GetRangeEntries(r);
    return r.GetIdBits(maxId);
}

bool Letters(const std::string& s) {
    return s.size() == 2 && std::isalpha(static_cast<unsigned char>(s[0])) && std::isalpha(static_cast<unsigned char>(s[1]));
}

bool IdsIn(const std::set<int>& ids, int first, int last) {
    // A set is sorted, so its first and last ids bound all the others. An empty set passes.
    return ids.empty() || (*ids.begin() >= first && *ids.rbegin() <= last);
}

std::string CheckRanges(const TcCoreSegment& s) {
    // The shift is done in 64 bits because the time fields are 36 bits wide, more than an int
    // usually holds. For width 12 the limit is 4096, so 4095 fits and 4096 doesn't.
    auto fits = [](std::int64_t v, int width) { return v >= 0 && v < (std::int64_t{1} << width); };
    if (!fits(s.version, 6)) return "version";
    if (!fits(s.created, 36) || !fits(s.lastUpdated, 36)) return "created or last-updated time";
    if (!fits(s.cmpId, 12) || !fits(s.cmpVersion, 12)) return "CMP id or version";
    if (!fits(s.consentScreen, 6)) return "consent screen";
    if (!Letters(s.consentLanguage)) return "consent language";
    if (!fits(s.vendorListVersion, 12)) return "vendor list version";
    if (!fits(s.tcfPolicyVersion, 6)) return "policy version";
    if (!IdsIn(s.specialFeatureOptIns, 1, 12)) return "special feature ids";
    if (!IdsIn(s.purposesConsent, 1, 24) || !IdsIn(s.purposesLITransparency, 1, 24)) return "purpose ids";
    if (!Letters(s.publisherCC)) return "publisher country code";
    if (!IdsIn(s.vendorConsents, 1, MaxVendorId) || !IdsIn(s.vendorLegitimateInterests, 1, MaxVendorId))
        return "vendor ids";
    if (!fits(static_cast<std::int64_t>(s.publisherRestrictions.size()), 12)) return "publisher restriction count";
    for (const auto& p : s.publisherRestrictions) {
        if (!fits(p.purposeId, 6) || p.restrictionType < 0 || p.restrictionType > 2 || !IdsIn(p.vendors, 1, MaxVendorId))
            return "publisher restriction";
    }
    return {};
}

std::optional<std::vector<bool>> WebSafeBits(std::string_view text) {
    std::vector<bool> bits;
    bits.reserve(text.size() * 6);
    for (char c : text) {
        const auto index = Alphabet.find(c);
        // The padding sign "=" and the "+" and "/" of ordinary Base64 are refused here too.
        if (index == std::string_view::npos) return std::nullopt;
        // The position in the alphabet is the 6-bit value, unpacked highest bit first to mirror
        // ToBase64.
        for (int i = 5; i >= 0; --i) bits.push_back(((index >> i) & 1u) != 0);
    }
    return bits;
}

}  // namespace

std::optional<std::string> TcString::Encode(const TcCoreSegment& s, std::string* error) {
    // Nothing is written until all checks pass, so a failure yields no partial text. The error
    // pointer may be null.
    if (const std::string bad = CheckRanges(s); !bad.empty()) {
        if (error) *error = "out of range: " + bad;
        return std::nullopt;
    }
    BitWriter w;
    w.Put(static_cast<std::uint64_t>(s.version), 6);
    w.Put(static_cast<std::uint64_t>(s.created), 36);
    w.Put(static_cast<std::uint64_t>(s.lastUpdated), 36);
    w.Put(static_cast<std::uint64_t>(s.cmpId), 12);
    w.Put(static_cast<std::uint64_t>(s.cmpVersion), 12);
    w.Put(static_cast<std::uint64_t>(s.consentScreen), 6);
    w.PutLetters(s.consentLanguage);
    w.Put(static_cast<std::uint64_t>(s.vendorListVersion), 12);
    w.Put(static_cast<std::uint64_t>(s.tcfPolicyVersion), 6);
    w.PutBool(s.isServiceSpecific);
    w.PutBool(s.useNonStandardTexts);
    w.PutIdBits(s.specialFeatureOptIns, 12);
    w.PutIdBits(s.purposesConsent, 24);
    w.PutIdBits(s.purposesLITransparency, 24);
    w.PutBool(s.purposeOneTreatment);
    w.PutLetters(s.publisherCC);
    PutVendorSection(w, s.vendorConsents);
    PutVendorSection(w, s.vendorLegitimateInterests);
    w.Put(s.publisherRestrictions.size(), 12);
    for (const auto& p : s.publisherRestrictions) {
        w.Put(static_cast<std::uint64_t>(p.purposeId), 6);
        w.Put(static_cast<std::uint64_t>(p.restrictionType), 2);
        // Restrictions use the range form without a flag or a largest id, which is why Decode
        // calls GetRangeEntries for them directly.
        PutRangeEntries(w, Runs(p.vendors));
    }
    return w.ToBase64();
}

std::optional<TcCoreSegment> TcString::Decode(std::string_view tcString) {
    // Without a dot, find returns npos and substr keeps the whole text.
    const std::string_view core = tcString.substr(0, tcString.find('.'));
    auto bits = WebSafeBits(core);
    if (!bits || bits->empty()) return std::nullopt;
    BitReader r(std::move(*bits));
    TcCoreSegment s;
    s.version = r.GetInt(6);
    // The version is tested before the other fields because their layout is read as version 2.
    if (s.version != 2) return std::nullopt;
    s.created = static_cast<std::int64_t>(r.Get(36));
    s.lastUpdated = static_cast<std::int64_t>(r.Get(36));
    s.cmpId = r.GetInt(12);
    s.cmpVersion = r.GetInt(12);
    s.consentScreen = r.GetInt(6);
    // Letters come back in upper case, so a segment encoded with "en" decodes to "EN" and doesn't
    // compare equal to the original.
    s.consentLanguage = r.GetLetters();
    s.vendorListVersion = r.GetInt(12);
    s.tcfPolicyVersion = r.GetInt(6);
    s.isServiceSpecific = r.Bit();
    s.useNonStandardTexts = r.Bit();
    s.specialFeatureOptIns = r.GetIdBits(12);
    s.purposesConsent = r.GetIdBits(24);
    s.purposesLITransparency = r.GetIdBits(24);
    s.purposeOneTreatment = r.Bit();
    s.publisherCC = r.GetLetters();
    s.vendorConsents = GetVendorSection(r);
    s.vendorLegitimateInterests = GetVendorSection(r);
    const int restrictions = r.GetInt(12);
    for (int i = 0; i < restrictions && !r.Failed(); ++i) {
        TcCoreSegment::PublisherRestriction p;
        p.purposeId = r.GetInt(6);
        p.restrictionType = r.GetInt(2);
        p.vendors = GetRangeEntries(r);
        s.publisherRestrictions.push_back(std::move(p));
    }
    // This one test covers the reads above, since the failure flag stays set. Bits left over after
    // the last restriction are ignored, among them the zero padding.
    if (r.Failed()) return std::nullopt;
    return s;
}

std::int64_t TcString::Deciseconds(const Engine::DateTime& utc) {
    const std::int64_t ticks = utc.ticks - Engine::DateTime::UnixEpochTicks;
    const std::int64_t perDecisecond = Engine::DateTime::TicksPerSecond / 10;
    // Integer division rounds toward zero, so times before the epoch need the other branch to
    // round down: -1 tick gives -1, and exactly minus one decisecond gives -1 too.
    return ticks >= 0 ? ticks / perDecisecond : -((-ticks + perDecisecond - 1) / perDecisecond);
}

}  // namespace Platform::ConsentManagement
