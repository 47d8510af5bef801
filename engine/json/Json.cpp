/*
 * Parses without exceptions: a syntax error yields a discarded value, which becomes a warning and
 * an empty optional.
 */
#include "engine/json/Json.h"

namespace Engine::JsonUtil {

std::optional<Json> Parse(std::string_view text, std::string_view what) {
    Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) {
        Log::Warning("{}: not valid JSON", what);
        return std::nullopt;
    }
    return json;
}

}  // namespace Engine::JsonUtil
