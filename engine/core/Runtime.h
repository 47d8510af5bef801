#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/RuntimeSystem.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeKey.h"
#include "engine/routines/RoutineRunner.h"
#include "engine/time/Clocks.h"
#include "engine/time/Time.h"

namespace Engine {

class Component;
class GameObject;
class IUrlOpener;
class ObjectPool;
class PreferenceStore;
class Scene;
class Transform;

struct RuntimeOptions {
    // Where the preference store and the log file live; empty keeps preferences in memory only.
    std::filesystem::path dataDir;
    std::filesystem::path assetsDir = RICOLITH_ASSETS_DIR;
    std::uint64_t seed = 1;
    bool headless = true;
    bool openLogFile = false;
    float fixedDeltaTime = 0.02f;
    int maxFixedStepsPerFrame = 50;
    ApplicationInfo application;
    // Null: the system clocks. Not owned.
    IRealClock* realClock = nullptr;
    IWallClock* wallClock = nullptr;
    // Where Application::OpenURL hands its addresses. Null: they are only recorded, as tests and
    // headless runs need. Not owned.
    IUrlOpener* urlOpener = nullptr;
};

// The engine instance: scenes, objects, the frame step, clocks, routines, preferences. One
// exists at a time (the program's, or a test's); Runtime::Current reaches it.
//
// One Step(dt):
//   clocks advance (dt capped, then scaled) -> main-thread queue drained -> systems' BeginFrame
//   -> start pass -> fixed steps (systems' PhysicsStep, FixedUpdate, systems' AfterFixedUpdate)
//   -> Update -> routines -> LateUpdate -> systems' LateFrame -> Render -> timed destroys due
//   -> destroy flush -> pending scene change -> systems' EndFrame.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static Runtime* TryCurrent();

    void Step(float dt);
    bool InFrame() const { return inFrame_; }

    Scene& ActiveScene();
    // Objects kept across scene loads live here.
    Scene& PersistentScene();
    SceneManager& Scenes() { return scenes_; }
    RoutineRunner& Routines() { return routines_; }
    PreferenceStore& Prefs() { return *prefs_; }
    Engine::TimeState& TimeData() { return time_; }
    const RuntimeOptions& Options() const { return options_; }

    // Each phase runs over the systems in the order they were added. The engine's own come from
    // InstallStandardSystems, in frame order; add others after them, outside the frame's phases.
    template <class T>
    T& AddSystem(std::unique_ptr<T> system) {
        T& ref = *system;
        systems_.push_back(std::move(system));
        systemLookups_.clear();
        return ref;
    }
    // Looked for once for each type, then remembered until a system is added.
    template <class T>
    T* GetSystem() const {
        const void* key = detail::TypeKey<T>();
        for (const SystemLookup& l : systemLookups_)
            if (l.type == key) return static_cast<T*>(l.system);
        T* found = nullptr;
        for (const auto& s : systems_)
            if ((found = dynamic_cast<T*>(s.get()))) break;
        systemLookups_.push_back({key, found});
        return found;
    }
    // The system of type T. A runtime without it (the standard systems were not installed) is a
    // programming error: the process stops with a message naming T, in every build.
    template <class T>
    T& RequireSystem() const {
        if (T* t = GetSystem<T>()) return *t;
        MissingSystem(typeid(T));
    }
    const std::vector<std::unique_ptr<RuntimeSystem>>& Systems() const { return systems_; }

    // Marks for destruction at the end of this frame (at once outside a frame); with a delay,
    // after that many seconds of game time.
    void Destroy(GameObject* object, float delaySeconds = 0.0f);
    void Destroy(Component* component);
    void DontDestroyOnLoad(GameObject& object);
    // Object pools (see ObjectPool): Retire is Destroy that hands the object to the pool at the
    // flush instead of deleting it (it is deleted when the pool is gone by then); Revive brings a
    // kept object back under parent as a new one.
    void Retire(GameObject& object, ObjectPool& pool);
    // The same for each object in turn; for many, faster than one by one.
    void Retire(std::span<GameObject* const> objects, ObjectPool& pool);
    void Revive(GameObject& object, Transform* parent);

    // Components in creation order (nulls where one was removed).
    const std::vector<Component*>& AllComponents() const { return components_; }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    // Host notices: every live component gets them; pause and quit also save the preferences.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    // The loop ends after the current frame; the program's exit code is at least exitCode (a
    // program that cannot go on asks with a non-zero one).
    void RequestQuit(int exitCode = 0) {
        quitRequested_ = true;
        if (exitCode > quitExitCode_) quitExitCode_ = exitCode;
    }
    bool QuitRequested() const { return quitRequested_; }
    int QuitExitCode() const { return quitExitCode_; }
    bool IsFocused() const { return focused_; }
    bool IsPaused() const { return paused_; }
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    std::vector<std::string>& OpenedUrls() { return openedUrls_; }

    // Engine use.
    void RegisterComponent(Component& component);
    // Brings the frame list's note of whether the component gets frame calls up to date; called
    // whenever its enable notice, its Start or its destruction changes.
    void RefreshFrameEntry(Component& component);
    void ReplaceActiveScene(const std::string& name, int buildIndex, const SceneManager::Builder& builder);
    void FlushDestroyed();
    // Hooks and AddComponent run inside a hook scope; a Destroy outside a frame is immediate only
    // when no hook is running, else it waits for the next flush.
    void EnterHook() { ++hookDepth_; }
    void ExitHook() { --hookDepth_; }

private:
    // One entry of the frame list: the component and, so that a pass need not visit it, whether it
    // gets frame calls now and which of its frame hooks may do something.
    struct FrameEntry {
        Component* component = nullptr;
        std::uint8_t flags = 0;
    };
    enum : std::uint8_t {
        kFrameReady = 1,
        kHasFixedUpdate = 2,
        kHasUpdate = 4,
        kHasLateUpdate = 8,
    };
    // Calls the hook on every component of the frame list that is ready and has it.
    template <class Hook>
    void FramePass(std::uint8_t hookFlag, Hook hook);
    // Calls the notice on every active and enabled component of the frame list, started or not.
    template <class Hook>
    void NoticePass(Hook hook);
    void StartPass();
    template <class F>
    void ForEachSystem(F f);
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    void RetireNow(GameObject& object, ObjectPool& pool);
    // The object and everything under it, parents before children; give the list back when done.
    std::vector<GameObject*> Subtree(GameObject& object);
    void GiveBack(std::vector<GameObject*>&& buffer);
    void MarkDestroying(GameObject& object);
    // Marks the subtrees of the objects listed in order (extended with everything under them).
    void MarkSubtrees(std::vector<GameObject*>& order);
    // Visits every object of the subtrees of those listed in order, parents before children,
    // fetching the objects ahead of the visit (order is extended with what lies under them).
    template <class Visit>
    void WalkSubtrees(std::vector<GameObject*>& order, Visit visit);
    // Brings the subtrees of the objects to retire among the count entries of pendingDestroy_
    // from the given one into the cache.
    void PrefetchRetiring(std::size_t from, std::size_t count);
    // The hooks of a destruction over a subtree as Subtree lists it.
    void RunDestroyHooks(const std::vector<GameObject*>& order);
    // Closes up the component lists and the scenes' object lists once half of one is empty:
    // removals cost constant time each, whatever the number of objects.
    void CompactIfSparse();
    void Unlist(Component& component);
    [[noreturn]] static void MissingSystem(const std::type_info& type);

    RuntimeOptions options_;
    std::unique_ptr<SystemRealClock> systemRealClock_;
    std::unique_ptr<SystemWallClock> systemWallClock_;
    Engine::TimeState time_;
    RoutineRunner routines_;
    SceneManager scenes_;
    std::unique_ptr<PreferenceStore> prefs_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    std::vector<std::unique_ptr<RuntimeSystem>> systems_;
    struct SystemLookup {
        const void* type;  // the TypeKey looked for
        void* system;      // what was found, as that type; null when none
    };
    mutable std::vector<SystemLookup> systemLookups_;
    std::vector<Component*> components_;
    std::vector<FrameEntry> behaviours_;        // the components that get frame calls
    std::vector<Handle<Component>> unstarted_;  // waiting for their Start
    std::size_t removedComponents_ = 0;  // nulls in components_
    std::size_t removedBehaviours_ = 0;  // nulls in behaviours_
    struct PendingDestroy {
        Handle<Object> object;
        Handle<ObjectPool> pool;  // set for an object to retire
    };
    std::vector<PendingDestroy> pendingDestroy_;
    std::uint64_t registrations_ = 0;
    std::vector<GameObject*> subtreeBuffer_;
    std::vector<Component*> reviveBuffer_;
    struct TimedDestroy {
        Handle<GameObject> object;
        double at = 0.0;
    };
    std::vector<TimedDestroy> timedDestroy_;
    bool inFrame_ = false;
    int hookDepth_ = 0;
    bool quitRequested_ = false;
    int quitExitCode_ = 0;
    bool focused_ = true;
    bool paused_ = false;
    bool quitSent_ = false;
    int targetFrameRate_ = 60;
    std::vector<std::string> openedUrls_;
};

// Free forms of the object calls, on the current runtime.
void Destroy(GameObject* object, float delaySeconds = 0.0f);
void Destroy(Component* component);
void DontDestroyOnLoad(GameObject& object);
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return Runtime::Current().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Runtime::Current().FindObjectsOfType<T>(includeInactive);
}

}  // namespace Engine

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Engine {

template <class T>
T* Runtime::FindObjectOfType(bool includeInactive) const {
    for (Component* c : components_) {
        if (!c || c->IsDestroying()) continue;
        if (!includeInactive && !c->gameObject().ActiveInHierarchy()) continue;
        if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Runtime::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (Component* c : components_) {
        if (!c || c->IsDestroying()) continue;
        if (!includeInactive && !c->gameObject().ActiveInHierarchy()) continue;
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    return out;
}

}  // namespace Engine
