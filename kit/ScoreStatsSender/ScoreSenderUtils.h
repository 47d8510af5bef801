#pragma once

#include <cstdint>

#include "engine/time/DateTime.h"
#include "kit/OvUtils/OvNetworking/UrlBuilder.h"

namespace OvKit {

// Helpers shared by the platform requests that carry the player's identifiers.
class ScoreSenderUtils {
public:
    // Text pairs in their order, as the query builder takes them.
    using Dictionary = UrlBuilder::QueryData;

    // For each entry of add, in order: an existing key of d takes the new value in its place (the
    // first entry of that key, should there be several); any other entry is appended.
    static void Add(Dictionary& d, const Dictionary& add);
    // Whole seconds since 1970-01-01 00:00 UTC, truncated toward zero.
    static std::int64_t DatetimeToTimestamp(Engine::DateTime utc);
    // 1970-01-01 00:00 UTC plus the seconds.
    static Engine::DateTime TimestampToDatetime(std::int64_t seconds);
};

}  // namespace OvKit
