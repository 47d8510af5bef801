/*
 * Holds the fixed table of remote keys, each with its kind and default text, and answers lookups
 * on it. Find scans the table in order, and KindOf goes through Find, so a key that belongs to a
 * family gets the family's kind. The table is a compile-time constant, so the span and the
 * pointers handed out stay valid for the whole process. Defaults are kept as text whatever the
 * kind, and nothing here parses them.
 */
#include "sdk/RemoteConfig/RemoteKeyTable.h"

#include <optional>

namespace MorvaneSDK::RemoteConfig {
namespace {

using K = RemoteKind;
// Marks a row that has no default text here, so readers of codeDefault must test it before use.
constexpr std::optional<std::string_view> FromSettings = std::nullopt;

// Exact keys must stay unique, because Find returns the first exact row and a second one would
// never be reached. Rows that omit the last field are exact keys.
constexpr RemoteKey Keys[] = {
    // Kit services.
    {"no_internet_connection_popup_on_start_enabled", K::Bool, "false"},
    {"no_internet_connection_popup_on_score_send_frequency", K::Int, "0"},
    {"notification_title", K::String, FromSettings},  // the product name
    {"notification_text", K::String, "Don't miss your bonus!"},
    {"notification_night_from", K::Int, "22"},
    {"notification_night_to", K::Int, "12"},
    {"notification_timeshow_first", K::Int, "5"},
    {"notification_timeshow", K::Int, "48"},
    {"rate_review_show_percentage", K::Int, "100"},
    {"rate_review_delay", K::Int, FromSettings},
    {"rate_review_matches_required", K::Int, FromSettings},
    {"native_review_enabled", K::Bool, FromSettings},
    {"kr_api_base_url", K::String, FromSettings},
    // Game.
    {"one_more_chance_is_button", K::Bool, "false"},
    {"tutorial_starting_ammo", K::Int, "3"},
    {"tutorial_new_map", K::String,
     "0,7,3,3,8,3,3 : 0,0,5,4,4,4,4 : 4,0,c,2,2,2,5 : 5,0,0,5,4,4,+ : 0,1,+,0,0,2,0 : 5,5,5,5,5,5,5"},
    {"internet_blocker", K::Bool, "false"},
    {"ads_rv_extra_balls_count", K::Int, FromSettings},
    {"use_saved_progress_on_mainmenu", K::Bool, FromSettings},
    {"show_undo_button", K::Bool, "false"},
    {"max_aim_angle", K::Float, FromSettings},
    {"preloader_scene_id", K::Int, FromSettings},
    {"fastforward_speed", K::Int, "100"},
    {"trajectory_line_count", K::Int, FromSettings},
    // Analytics and the game-config asset.
    {"game_analytics_enabled", K::Bool, "false"},
    {"amplitude_enabled", K::Bool, "false"},
    {"game_analytics_custom_dimension_01", K::String, ""},
    {"game_analytics_custom_dimension_02", K::String, ""},
    {"game_analytics_custom_dimension_03", K::String, ""},
    {"skin_name", K::String, "default"},
    {"level_balance_id", K::String, FromSettings},
    {"kr_welcome_reward_enabled", K::Bool, FromSettings},
    // Consent and the rewards platform.
    {"pre_consent_body", K::String,
     "Please give consent on the next page in order to enjoy the full benefits of Kindral"},
    {"score_submit_throttle_time", K::Float, FromSettings},
    {"vpn_check_skip", K::Bool, "false"},
    {"vpn_check_send_analytics", K::Bool, "true"},
    // Ads.
    {"ads_dynamic_ad_units_enabled", K::Bool, "true"},
    {"unified_id_enabled", K::Bool, "false"},
    {"liveramp_enabled", K::Bool, "true"},
    {"liveramp_config_id", K::String, ""},
    {"early_inter", K::Bool, "true"},
    {"early_interstitial_delay", K::Int, FromSettings},
    {"early_behaviour_type", K::Int, "0"},
    {"inter_delay", K::Float, FromSettings},
    {"first_inter_delay", K::Float, FromSettings},
    {"adShowCounterResetHour", K::Int, "-1"},
    {"adShowTimeReset", K::Int, "3"},
    {"adShowCap_", K::Int, "999999", true},
    {"adShowCap_banner", K::Int, "999999"},
    {"adShowCap_inter", K::Int, "999999"},
    {"adShowCap_rewarded", K::Int, "999999"},
    {"adShowCap_universal", K::Int, "999999"},
    {"adloader_time_wait_load", K::Float, "4"},
    {"adloader_retries_limit", K::Int, "3"},
    {"amazon_banner_width", K::Int, "320"},
    {"amazon_banner_height", K::Int, "50"},
    {"amazon_inter_width", K::Int, "320"},
    {"amazon_inter_height", K::Int, "480"},
    {"amazon_rewarded_width", K::Int, "320"},
    {"amazon_rewarded_height", K::Int, "480"},
    {"ad_free_time", K::Int, "0"},
    {"app_resume_interstitial", K::Bool, FromSettings},
};

}  // namespace

// Family rows are included, so a caller walking the span must check isPrefix before taking a key
// as a complete name.
std::span<const RemoteKey> RemoteKeyTable::All() { return Keys; }

// For example, "adShowCap_banner" gives its own row although the family "adShowCap_" comes
// earlier, "adShowCap_x1" gives the family row, and the bare "adShowCap_" gives null.
const RemoteKey* RemoteKeyTable::Find(std::string_view key) {
    const RemoteKey* family = nullptr;
    for (const RemoteKey& entry : Keys) {
        // Returning here drops a family found earlier, which is how an exact row wins whatever the
        // row order. Letter case counts.
        if (!entry.isPrefix && entry.key == key) return &entry;
        // The strict size test demands at least one character after the family name.
        if (entry.isPrefix && key.size() > entry.key.size() && key.substr(0, entry.key.size()) == entry.key &&
            (!family || entry.key.size() > family->key.size()))
            family = &entry;
    }
    // Reached only when no row matched exactly; null when no family matched either.
    return family;
}

std::optional<RemoteKind> RemoteKeyTable::KindOf(std::string_view key) {
    const RemoteKey* entry = Find(key);
    // The explicit optional gives both branches a common type, which a bare kind and nullopt lack.
    return entry ? std::optional<RemoteKind>(entry->kind) : std::nullopt;
}

}  // namespace MorvaneSDK::RemoteConfig
