/*
 * Keeps scene builders by name and turns load requests into a new active scene. A request made
 * inside a frame waits in pending_ until EndOfFrame reaches it; Activate then has the runtime
 * replace the scene and tells the callbacks. Only the front request advances, so one whose
 * operation holds back activation also holds up those behind it.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"

namespace Engine {

void SceneManager::Register(const std::string& name, Builder builder, int loadFrames) {
    // Registering a name again replaces its builder but keeps its build index. loadFrames is at
    // least 1 because EndOfFrame divides by it.
    auto it = scenes_.find(name);
    const int index = it != scenes_.end() ? it->second.buildIndex : nextBuildIndex_++;
    scenes_[name] = Entry{std::move(builder), std::max(1, loadFrames), index};
}

bool SceneManager::Has(const std::string& name) const { return scenes_.count(name) > 0; }

void SceneManager::LoadScene(const std::string& name) {
    if (!Has(name)) {
        Log::Error("Scene '{}' is not registered", name);
        return;
    }
    if (!runtime_.InFrame()) {
        Activate(name);
        return;
    }
    pending_.push_back({name, nullptr, 0});
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    if (!Has(name)) {
        Log::Error("Scene '{}' is not registered", name);
        op->Complete();
        return op;
    }
    pending_.push_back({name, op, scenes_[name].loadFrames});
    return op;
}

bool SceneManager::IsLoading() const { return !pending_.empty(); }

Scene& SceneManager::ActiveScene() const { return runtime_.ActiveScene(); }

void SceneManager::AddSceneLoaded(Delegate<void(Scene&)> callback) { sceneLoaded_.push_back(std::move(callback)); }

void SceneManager::RemoveSceneLoaded(const Delegate<void(Scene&)>& callback) {
    // Searched from the back, so of several equal callbacks the one added last goes.
    auto it = std::find(sceneLoaded_.rbegin(), sceneLoaded_.rend(), callback);
    if (it != sceneLoaded_.rend()) sceneLoaded_.erase(std::next(it).base());
}

void SceneManager::EndOfFrame() {
    if (pending_.empty()) return;
    // One load completes per frame, oldest first.
    PendingLoad& load = pending_.front();
    if (load.operation) {
        if (load.framesLeft > 0) {
            --load.framesLeft;
            // With loadFrames 3 the progress goes 0.3, 0.6, 0.9 over three frames; activation
            // comes on the fourth at the earliest.
            const int total = scenes_[load.name].loadFrames;
            load.operation->SetProgress(0.9f * static_cast<float>(total - load.framesLeft) / static_cast<float>(total));
            return;
        }
        if (!load.operation->AllowSceneActivation()) return;
    }
    // Taken out of the queue before Activate: a builder or callback may request another load, and
    // that push_back could invalidate the reference.
    PendingLoad done = std::move(load);
    pending_.erase(pending_.begin());
    Activate(done.name);
    if (done.operation) done.operation->Complete();
}

void SceneManager::Activate(const std::string& name) {
    const Entry& entry = scenes_[name];
    runtime_.ReplaceActiveScene(name, entry.buildIndex, entry.builder);
    // Copied, since a callback may add or remove entries during the loop.
    const auto callbacks = sceneLoaded_;
    for (const auto& c : callbacks)
        if (c) c(runtime_.ActiveScene());
}

}  // namespace Engine
