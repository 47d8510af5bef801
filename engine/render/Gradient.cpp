/*
 * Evaluates colour and alpha ramps and converts them to and from JSON. The constructors and
 * from_json hand their keys to SetKeys, which guarantees that both lists are sorted and non-empty;
 * Evaluate relies on that to search them and to read the last key without checks. Colour and alpha
 * are looked up separately by the same steps and joined at the end. JSON colours pass through
 * ParseColor when read and ColorToHex when written.
 */
#include "engine/render/Gradient.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace Engine {
namespace {

template <class Key>
void SortKeys(std::vector<Key>& keys) {
    // Stable, so keys with equal times keep the order they were given in. Two colour keys at 0.5
    // make a hard step: t = 0.5 takes the first, and just after it blending starts from the
    // second.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// Index of the first key at or after t, or size.
template <class Key>
std::size_t FirstAtOrAfter(const std::vector<Key>& keys, float t) {
    std::size_t i = 0;
    while (i < keys.size() && keys[i].time < t) ++i;
    return i;
}

// Accepts six or eight hex digits with or without '#', or an array of three or four numbers, where
// a missing alpha is 1. Anything else gives nullopt.
std::optional<Color> ParseColor(const Json& j) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (!s.empty() && s[0] == '#') s.erase(0, 1);
        if (s.size() != 6 && s.size() != 8) return std::nullopt;
        if (s.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return std::nullopt;
        // Cannot throw: the checks above leave only hex digits, at most eight, which fit in 32
        // bits.
        const unsigned long v = std::stoul(s, nullptr, 16);
        if (s.size() == 6) return Color::FromHex(static_cast<std::uint32_t>(v));
        // The first pair is the top byte: "#FF800040" gives red 255, green 128, blue 0, alpha 64.
        return Color::FromRgba8(static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                                static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v));
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        float c[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) return std::nullopt;
            c[i] = j[i].get<float>();
        }
        return Color{c[0], c[1], c[2], c[3]};
    }
    return std::nullopt;
}

std::string ColorToHex(Color c) {
    // Clamping keeps each channel to two digits, so '#', eight digits and the terminator exactly
    // fill buf. A channel of 0.5 is 127.5, rounded to 128 and written as 80.
    auto b = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    char buf[10];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", b(c.r), b(c.g), b(c.b), b(c.a));
    return buf;
}

}  // namespace

Gradient::Gradient() : Gradient({{Color::White(), 0.0f}, {Color::White(), 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}}) {}

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys, GradientMode mode)
    : mode_(mode) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

Gradient Gradient::FromTo(Color from, Color to) {
    return Gradient({{from, 0.0f}, {to, 1.0f}}, {{from.a, 0.0f}, {to.a, 1.0f}});
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
    // Evaluate calls back() on both lists, so neither may be empty.
    if (colorKeys_.empty()) colorKeys_.push_back({Color::White(), 0.0f});
    if (alphaKeys_.empty()) alphaKeys_.push_back({1.0f, 0.0f});
    SortKeys(colorKeys_);
    SortKeys(alphaKeys_);
}

Color Gradient::Evaluate(float t) const {
    if (std::isnan(t)) t = 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);

    Color rgb;
    const std::size_t ci = FirstAtOrAfter(colorKeys_, t);
    // Past the last key its colour holds; before the first key, the branch below holds the first
    // colour.
    if (ci == colorKeys_.size()) rgb = colorKeys_.back().color;
    else if (ci == 0 || mode_ == GradientMode::Fixed || colorKeys_[ci].time == t) rgb = colorKeys_[ci].color;
    else {
        const auto& a = colorKeys_[ci - 1];
        const auto& b = colorKeys_[ci];
        // Here a.time < t < b.time, so the divisor is above 0 even when other keys share a time.
        // Keys at 0.2 and 0.6 with t = 0.3 give a weight of 0.25.
        rgb = Color::Lerp(a.color, b.color, (t - a.time) / (b.time - a.time));
    }

    float alpha;
    const std::size_t ai = FirstAtOrAfter(alphaKeys_, t);
    if (ai == alphaKeys_.size()) alpha = alphaKeys_.back().alpha;
    else if (ai == 0 || mode_ == GradientMode::Fixed || alphaKeys_[ai].time == t) alpha = alphaKeys_[ai].alpha;
    else {
        const auto& a = alphaKeys_[ai - 1];
        const auto& b = alphaKeys_[ai];
        alpha = a.alpha + (b.alpha - a.alpha) * (t - a.time) / (b.time - a.time);
    }
    // The alpha stored in colour keys is replaced here; only the alpha keys decide opacity.
    return rgb.WithAlpha(alpha);
}

void from_json(const Json& json, Gradient& gradient) {
    if (!json.is_object()) {
        Log::Warning("Gradient: expected a JSON object");
        return;
    }
    // Works on copies so that an absent list keeps its present keys, while a given list replaces
    // them entirely.
    auto colorKeys = gradient.colorKeys_;
    auto alphaKeys = gradient.alphaKeys_;
    if (auto it = json.find("mode"); it != json.end() && it->is_string()) {
        const std::string mode = it->get<std::string>();
        if (mode == "Fixed") gradient.mode_ = GradientMode::Fixed;
        else if (mode == "Blend") gradient.mode_ = GradientMode::Blend;
        else Log::Warning("Gradient: unknown mode '{}' ignored", mode);
    }
    if (auto it = json.find("colorKeys"); it != json.end() && it->is_array()) {
        colorKeys.clear();
        for (const auto& k : *it) {
            auto color = k.is_object() && k.contains("color") ? ParseColor(k["color"]) : std::nullopt;
            // One bad key is logged and dropped without losing the rest. If none survive, SetKeys
            // supplies a white key.
            if (!color || !k.contains("time") || !k["time"].is_number()) {
                Log::Warning("Gradient: colour key {} ignored", k.dump());
                continue;
            }
            colorKeys.push_back({*color, k["time"].get<float>()});
        }
    }
    if (auto it = json.find("alphaKeys"); it != json.end() && it->is_array()) {
        alphaKeys.clear();
        for (const auto& k : *it) {
            if (!k.is_object() || !k.contains("alpha") || !k["alpha"].is_number() || !k.contains("time") ||
                !k["time"].is_number()) {
                Log::Warning("Gradient: alpha key {} ignored", k.dump());
                continue;
            }
            alphaKeys.push_back({k["alpha"].get<float>(), k["time"].get<float>()});
        }
    }
    // Goes through SetKeys because keys in the JSON may be in any order.
    gradient.SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void to_json(Json& json, const Gradient& gradient) {
    json = Json::object();
    json["mode"] = gradient.mode_ == GradientMode::Fixed ? "Fixed" : "Blend";
    json["colorKeys"] = Json::array();
    // Colours are written as eight hex digits, so channels are rounded to 1/255 steps and limited
    // to 0..1 on a round trip.
    for (const auto& k : gradient.colorKeys_) json["colorKeys"].push_back({{"color", ColorToHex(k.color)}, {"time", k.time}});
    json["alphaKeys"] = Json::array();
    for (const auto& k : gradient.alphaKeys_) json["alphaKeys"].push_back({{"alpha", k.alpha}, {"time", k.time}});
}

}  // namespace Engine
