#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Delegate.h"

namespace Engine {

class Runtime;
class Scene;

// Scenes by name. A scene is a builder function that creates and wires its objects (what an
// editor would save as scene data). Loading replaces the active scene; objects kept across
// loads stay.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(Runtime& runtime) : runtime_(runtime) {}

    // loadFrames: how many frames an asynchronous load takes to reach 0.9.
    void Register(const std::string& name, Builder builder, int loadFrames = 3);
    bool Has(const std::string& name) const;

    // Outside a frame the scene is replaced at once; inside one, at the end of that frame.
    // An unknown name is logged and changes nothing.
    void LoadScene(const std::string& name);
    // Completes over the following frames; activation happens at the end of a frame.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // A load was asked for and has not completed.
    bool IsLoading() const;

    Scene& ActiveScene() const;

    // Called after a scene has been built, with it.
    void AddSceneLoaded(Delegate<void(Scene&)> callback);
    void RemoveSceneLoaded(const Delegate<void(Scene&)>& callback);

    // The runtime's end-of-frame step: advances asynchronous loads and performs pending ones.
    void EndOfFrame();

private:
    struct Entry {
        Builder builder;
        int loadFrames = 3;
        int buildIndex = 0;
    };
    struct PendingLoad {
        std::string name;
        std::shared_ptr<AsyncOperation> operation;  // null for a synchronous load
        int framesLeft = 0;
    };
    void Activate(const std::string& name);

    Runtime& runtime_;
    std::map<std::string, Entry> scenes_;
    std::vector<PendingLoad> pending_;
    std::vector<Delegate<void(Scene&)>> sceneLoaded_;
    int nextBuildIndex_ = 0;
};

}  // namespace Engine
