#pragma once

#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "game/Scripts/Settings/SaneRange.h"
#include "sdk/RemoteConfig/FirebaseRemoteCachedValue.h"

namespace Ricolith {

// A cached remote value that the game uses only within a sane range: a value outside it (fetched
// now or cached by an earlier run) reads as the default, with one warning for each value refused
// in a row, however often it is read.
template <class T>
class RangedRemoteValue {
public:
    // The default must lie in the range.
    RangedRemoteValue(std::string key, T defaultValue, SaneRange<T> range)
        : remote_(std::move(key), defaultValue), range_(range) {}

    T Value() {
        const T value = remote_.Value();
        if (range_.Contains(value)) {
            refused_.reset();
            return value;
        }
        if (!refused_ || !Same(*refused_, value)) {
            refused_ = value;
            Engine::Log::Warning("Remote value \"{}\" {} is outside {}; the default {} is used", Key(), value,
                                 range_.Describe(), remote_.DefaultValue());
        }
        return remote_.DefaultValue();
    }

    const std::string& Key() const { return remote_.Key(); }

private:
    // NaN equals NaN here, so that a NaN is reported once.
    static bool Same(T a, T b) {
        if constexpr (std::is_floating_point_v<T>)
            if (std::isnan(a) && std::isnan(b)) return true;
        return a == b;
    }

    MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<T> remote_;
    SaneRange<T> range_;
    std::optional<T> refused_;
};

}  // namespace Ricolith
