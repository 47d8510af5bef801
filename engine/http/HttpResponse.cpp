/*
 * Gives each HttpError a fixed text and looks response headers up with a linear scan that ignores
 * case.
 */
#include "engine/http/HttpResponse.h"

#include <algorithm>
#include <cctype>

namespace Engine {

std::string_view HttpErrorName(HttpError error) {
    switch (error) {
        case HttpError::None: return "none";
        case HttpError::Timeout: return "time-out";
        case HttpError::Connection: return "connection";
        case HttpError::Cancelled: return "cancelled";
        case HttpError::Status: return "status";
        case HttpError::TooLarge: return "too large";
        case HttpError::InvalidRequest: return "invalid request";
    }
    // Reached only by a value outside the enumeration; the switch has no default, so compilers can
    // warn about an enumerator without a case.
    return "none";
}

std::string HttpResponse::Header(std::string_view name) const {
    const auto sameName = [name](const std::string& candidate) {
        // Passing both end iterators makes lengths count, so "Content" does not match
        // "Content-Type". std::tolower is undefined for negative values, hence the casts.
        return std::equal(candidate.begin(), candidate.end(), name.begin(), name.end(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    };
    for (const auto& [key, value] : headers)
        if (sameName(key)) return value;
    return {};
}

}  // namespace Engine
