#pragma once

#include <string>
#include <type_traits>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "sdk/RemoteConfig/CachedRemoteEntry.h"
#include "sdk/RemoteConfig/RemoteConfigSource.h"

namespace MorvaneSDK::RemoteConfig {

// A remote key with a code default whose last fetched value survives restarts in the key's
// "_cached" preference entry. Value: until this run's first successful fetch, the entry left by
// an earlier run (or by a real-time update), else the code default; after it, the fetched value
// (the code default when the key is absent remotely), taken again on the first read after each
// change of the fetch time and written back, with a flush of the store, at every refresh.
// Reading never fails and never waits. Main thread only; objects are not shared.
template <class T>
class FirebaseRemoteCachedValue {
    static_assert(std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                      std::is_same_v<T, std::string>,
                  "remote values are bool, int, float or text");

public:
    FirebaseRemoteCachedValue(std::string key, T defValue)
        : _key(std::move(key)),
          _prefsKey(CachedRemoteEntry::PrefsKey(_key)),
          _defaultValue(std::move(defValue)),
          _lastUpdate(Engine::Time::LocalNow()) {}

    T Value() {
        IRemoteConfigSource* source = RemoteConfigSource::Current();
        if (source && source->IsRemoteConfigUpdated() && _lastUpdate.ticks != source->RemoteConfigFetchTime().ticks)
            SetData();
        if (IsSet) return _value;
        if (IsDataSaved()) return DataSaved();
        return _defaultValue;
    }

    // One refresh from the source; nothing without one.
    void SetData() {
        IRemoteConfigSource* source = RemoteConfigSource::Current();
        if (!source) return;
        if constexpr (std::is_same_v<T, bool>)
            _value = source->GetBool(_key, _defaultValue);
        else if constexpr (std::is_same_v<T, int>)
            _value = source->GetInt(_key, _defaultValue);
        else if constexpr (std::is_same_v<T, float>)
            _value = source->GetFloat(_key, _defaultValue);
        else
            _value = source->GetString(_key, _defaultValue);
        IsDefault = source->IsDefaultValue(_key);
        _lastUpdate = source->RemoteConfigFetchTime();
        SetDataSaved(_value);
        IsSet = true;
    }

    bool IsDataSaved() const { return CachedRemoteEntry::Exists(_prefsKey); }
    // The entry in this reader's kind; see CachedRemoteEntry.
    T DataSaved() const {
        if constexpr (std::is_same_v<T, bool>)
            return CachedRemoteEntry::ReadBool(_prefsKey);
        else if constexpr (std::is_same_v<T, int>)
            return CachedRemoteEntry::ReadInt(_prefsKey);
        else if constexpr (std::is_same_v<T, float>)
            return CachedRemoteEntry::ReadFloat(_prefsKey);
        else
            return CachedRemoteEntry::ReadString(_prefsKey);
    }
    // Writes the entry and flushes the store.
    void SetDataSaved(const T& value) const {
        CachedRemoteEntry::Write(_prefsKey, value);
        Engine::PlayerPrefs::Save();
    }

    const std::string& Key() const { return _key; }
    const T& DefaultValue() const { return _defaultValue; }

    // False until the first refresh, then true for the object's life.
    bool IsSet = false;
    // False until the first refresh; then whether the key was absent remotely at the last refresh.
    bool IsDefault = false;

private:
    std::string _key;
    std::string _prefsKey;
    T _defaultValue;
    T _value{};
    // The local time of construction, then the fetch time of the last refresh.
    Engine::DateTime _lastUpdate;
};

}  // namespace MorvaneSDK::RemoteConfig
