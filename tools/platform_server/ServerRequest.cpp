/*
 * Looks up query and header values by a linear search that stops at the first match. Param and
 * Header return copies and give an empty string for an absent name, so callers that must tell
 * absent from empty use HasParam or HasHeader.
 */
#include "tools/platform_server/ServerRequest.h"

#include <algorithm>
#include <cctype>

namespace Tools {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // The casts are needed because std::tolower is undefined for negative char values.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Points into the request's own params, so it is valid only while they are unchanged; keys compare
// case-sensitively, unlike header names.
const std::string* FindParam(const ServerRequest& request, std::string_view key) {
    for (const auto& [name, value] : request.params)
        if (name == key) return &value;
    return nullptr;
}

const std::string* FindHeader(const ServerRequest& request, std::string_view key) {
    for (const auto& [name, value] : request.headers)
        if (SameIgnoringCase(name, key)) return &value;
    return nullptr;
}

}  // namespace

std::string ServerRequest::Param(std::string_view key) const {
    const std::string* value = FindParam(*this, key);
    return value ? *value : std::string();
}

bool ServerRequest::HasParam(std::string_view key) const { return FindParam(*this, key) != nullptr; }

std::string ServerRequest::Header(std::string_view name) const {
    const std::string* value = FindHeader(*this, name);
    return value ? *value : std::string();
}

bool ServerRequest::HasHeader(std::string_view name) const { return FindHeader(*this, name) != nullptr; }

}  // namespace Tools
