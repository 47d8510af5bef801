#pragma once

#include <string>
#include <utility>

#include "engine/json/Json.h"

namespace MorvaneSDK::Variables {

// A scene named in authored data: its name, its index in the build's scene list (-1 when it
// is not in the list) and whether that entry is enabled.
class SceneInfo {
public:
    SceneInfo() = default;
    explicit SceneInfo(std::string sceneName, int sceneIndex = -1, bool isSceneEnabled = false)
        : _sceneName(std::move(sceneName)), _sceneIndex(sceneIndex), _isSceneEnabled(isSceneEnabled) {}

    const std::string& SceneName() const { return _sceneName; }
    int SceneIndex() const { return _sceneIndex; }
    void SceneIndex(int index) { _sceneIndex = index; }
    bool IsSceneInBuildSettings() const { return _sceneIndex != -1; }
    bool IsSceneEnabled() const { return _isSceneEnabled; }
    void IsSceneEnabled(bool enabled) { _isSceneEnabled = enabled; }

    std::string ToString() const { return _sceneName; }

    ENGINE_JSON_RECORD(SceneInfo, _sceneName, _sceneIndex, _isSceneEnabled)

private:
    std::string _sceneName;
    int _sceneIndex = -1;
    bool _isSceneEnabled = false;
};

}  // namespace MorvaneSDK::Variables
