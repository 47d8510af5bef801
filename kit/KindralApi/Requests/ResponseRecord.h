#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/json/Json.h"

namespace KindralApi::Requests {

// Why an answer could not be read into its record.
class ResponseFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Fills a nested record when the member is a JSON object; absent or null leaves it none, any
// other kind is logged and leaves it unchanged.
template <class T>
void ReadOptionalMember(const Engine::Json& object, const char* name, std::optional<T>& field) {
    const auto it = object.find(name);
    if (it == object.end() || it->is_null()) return;
    if (!it->is_object()) {
        Engine::Log::Warning("JSON member '{}' ignored: expected an object", name);
        return;
    }
    T value{};
    from_json(*it, value);
    field = std::move(value);
}

// The answer's body read into a new record by field name; members the body lacks keep the
// record's defaults. Throws ResponseFormatError when the body is not a JSON object. The message
// never quotes the body.
template <class TResponse>
TResponse ReadResponse(const std::string& body) {
    Engine::Json json;
    try {
        json = Engine::Json::parse(body);
    } catch (const Engine::Json::parse_error& e) {
        throw ResponseFormatError("not valid JSON (at byte " + std::to_string(e.byte) + ")");
    }
    if (!json.is_object()) throw ResponseFormatError("the answer is not a JSON object");
    TResponse record{};
    from_json(json, record);
    return record;
}

}  // namespace KindralApi::Requests

// Declares the JSON reading and writing of a record without fields.
#define KINDRAL_JSON_NO_FIELDS(Type)                                                \
    friend void to_json(nlohmann::json& json, const Type&) { json = nlohmann::json::object(); } \
    friend void from_json(const nlohmann::json&, Type&) {}
