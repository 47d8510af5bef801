#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/MulticastEvent.h"
#include "engine/json/Json.h"
#include "sdk/RemoteConfig/RemoteVariableDesc.h"

namespace MorvaneSDK::RemoteConfig {

// The SDK's game-config asset: copies remote values into value assets and four built-in fields,
// reading the app-services SDK's active configuration directly (no typed reads, no "_cached"
// entries), and keeps its own copy of each value under "Gamec_" + key (written only after Init,
// never flushed here). Before Init, and at every enabling, values are restored from those
// copies, or keep the asset's own where none exists. After Init a key the SDK does not hold
// reads as 0, "" or false, never as the asset's value. Main thread only.
class RemoteGameConfig final : public Engine::Asset {
public:
    static constexpr const char* PrefsPrefix = "Gamec_";

    // The first call after an enabling reads every value remotely, then raises the change event;
    // a later one only logs. A failure while reading is logged and ends the reading at that value.
    void Init();
    // Every value, restored or remote by the initialised state: the four fields, then the float,
    // text, int and bool descriptors, each list in its order; variables are written through their
    // own rules. Throws on a bool text the SDK's reading rejects.
    void ReadValues();
    // One value: restored (defaultValue when no copy exists) before Init, remote and stored after.
    template <class T>
        requires(std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                 std::is_same_v<T, std::string>)
    T GetValue(const std::string& variableName, T defaultValue);

    // Called at once when Init has run since the last enabling.
    void AddListener(const Engine::Action& callback);
    void RemoveListener(const Engine::Action& callback);

    bool IsGameAnalyticsEnabled() const { return _gameAnalyticsEnabled; }
    bool IsKRWelcomeRewardEnabled() const { return _krWelcomeRewardEnabled; }
    const std::string& BalanceId() const { return _balanceId; }
    const std::string& ApiBaseUrl() const { return _apiBaseUrl; }
    bool IsInitialized() const { return _initialized; }

    // The engine's enable and disable notices (loading runs OnEnable).
    void OnEnable();
    void OnDisable();

    // Asset data.
    bool _krWelcomeRewardEnabled = false;
    bool _gameAnalyticsEnabled = false;
    std::string _balanceId;
    // The asset data gives the rewards platform's production games endpoint.
    std::string _apiBaseUrl;
    std::vector<FloatRemoteVariableDesc> floatVariables;
    std::vector<StringRemoteVariableDesc> stringVariables;
    std::vector<IntRemoteVariableDesc> intVariables;
    std::vector<RemoteBooleanVariableDesc> booleanVariables;

    // "_krWelcomeRewardEnabled", "_gameAnalyticsEnabled", "_balanceId", "_apiBaseUrl", and the four
    // lists of {"name": remote key, "variable": the value asset's name}; then OnEnable runs.
    friend void from_json(const Engine::Json& j, RemoteGameConfig& config);

private:
    template <class TDesc>
    void ReadList(std::vector<TDesc>& descriptors);

    bool _initialized = false;
    Engine::MulticastEvent<> _changed;
};

}  // namespace MorvaneSDK::RemoteConfig
