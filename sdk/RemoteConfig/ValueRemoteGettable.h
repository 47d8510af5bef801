#pragma once

#include <optional>
#include <string>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "sdk/RemoteConfig/FirebaseRemoteCachedValue.h"

namespace MorvaneSDK::RemoteConfig {

// A settings field that is a plain value or, when _isRemote, the remote key _keyRemote with that
// value as its code default. The first three fields are settings data; the cached value is made
// on the first remote read and is not part of the data.
template <class T>
class ValueRemoteGettable {
public:
    ValueRemoteGettable() = default;
    ValueRemoteGettable(T value, bool isRemote, std::string keyRemote)
        : _value(std::move(value)), _isRemote(isRemote), _keyRemote(std::move(keyRemote)) {}

    T Value() {
        if (!_isRemote) return _value;
        if (_keyRemote.empty()) {
            Engine::Log::Error("No remote key '{}'!", _keyRemote);
            return _value;
        }
        if (!_cachedValue) _cachedValue.emplace(_keyRemote, _value);
        return _cachedValue->Value();
    }

    T _value{};
    bool _isRemote = false;
    std::string _keyRemote;

    ENGINE_JSON_RECORD(ValueRemoteGettable, _value, _isRemote, _keyRemote)

private:
    std::optional<FirebaseRemoteCachedValue<T>> _cachedValue;
};

}  // namespace MorvaneSDK::RemoteConfig
