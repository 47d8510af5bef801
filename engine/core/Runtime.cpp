#include "engine/core/Runtime.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"

namespace Engine {
namespace {
Runtime* current = nullptr;
}

Runtime& Runtime::Current() {
    assert(current && "no engine runtime exists");
    return *current;
}

Runtime* Runtime::TryCurrent() { return current; }

void Runtime::MissingSystem(const std::type_info& type) {
    const std::string what = "The runtime has no " + ShortTypeName(type) + "; install the standard systems first";
    Log::Error("{}", what);
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)), scenes_(*this) {
    assert(!current && "only one engine runtime at a time");
    current = this;
    if (!options_.realClock) {
        systemRealClock_ = std::make_unique<SystemRealClock>();
        options_.realClock = systemRealClock_.get();
    }
    if (!options_.wallClock) {
        systemWallClock_ = std::make_unique<SystemWallClock>();
        options_.wallClock = systemWallClock_.get();
    }
    time_.realClock = options_.realClock;
    time_.wallClock = options_.wallClock;
    time_.realStart = options_.realClock->Seconds();
    time_.fixedDeltaTime = options_.fixedDeltaTime;
    Time::Bind(&time_);
    Random::InitState(options_.seed);
    Resources::SetRoot(options_.assetsDir);

    if (!options_.dataDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options_.dataDir, ec);
        if (ec) Log::Error("Cannot create the data folder {}: {}", options_.dataDir.string(), ec.message());
        if (options_.openLogFile) Log::OpenFile(options_.dataDir / "ricolith.log");
        prefs_ = std::make_unique<PreferenceStore>(options_.dataDir / "prefs.sqlite");
    } else {
        prefs_ = std::make_unique<PreferenceStore>();
    }

    persistent_.reset(new Scene(*this, "DontDestroyOnLoad", -1));
    active_.reset(new Scene(*this, "Untitled", -1));
}

Runtime::~Runtime() {
    // Objects go first, through the normal destroy path so that their OnDisable and OnDestroy
    // hooks undo what they registered on process-wide assets; systems after them.
    inFrame_ = false;
    hookDepth_ = 0;
    for (Scene* scene : {active_.get(), persistent_.get()})
        for (GameObject* root : scene->RootObjects()) Destroy(root);
    FlushDestroyed();
    active_.reset();
    persistent_.reset();
    components_.clear();
    behaviours_.clear();
    unstarted_.clear();
    // A system's teardown may look others up: nothing found before it, or during it, is kept.
    systemLookups_.clear();
    systems_.clear();
    systemLookups_.clear();
    if (options_.openLogFile) Log::CloseFile();
    Time::Bind(nullptr);
    current = nullptr;
}

Scene& Runtime::ActiveScene() { return *active_; }
Scene& Runtime::PersistentScene() { return *persistent_; }

void Runtime::RegisterComponent(Component& component) {
    component.registration_ = ++registrations_;
    component.runtimeIndex_ = components_.size();
    components_.push_back(&component);
    if (component.frameCalls_) {
        component.behaviourIndex_ = behaviours_.size();
        behaviours_.push_back({&component, kHasFixedUpdate | kHasUpdate | kHasLateUpdate});
        unstarted_.emplace_back(&component);
        RefreshFrameEntry(component);
    }
}

void Runtime::RefreshFrameEntry(Component& c) {
    if (!c.frameCalls_ || c.behaviourIndex_ >= behaviours_.size()) return;
    FrameEntry& entry = behaviours_[c.behaviourIndex_];
    if (entry.component != &c) return;
    if (c.ReadyForFrameCalls()) entry.flags |= kFrameReady;
    else entry.flags &= static_cast<std::uint8_t>(~kFrameReady);
}

template <class Hook>
void Runtime::FramePass(std::uint8_t hookFlag, Hook hook) {
    // Components made during the pass join the next one. The entries hold all a pass needs to
    // pass a component by: the components it calls are the only ones it reads.
    const std::uint8_t wanted = kFrameReady | hookFlag;
    const std::size_t n = behaviours_.size();
    // The components and their transforms lie scattered in memory: each component is fetched
    // some entries ahead, its transform and companion (read through it) a few entries later.
    constexpr std::size_t kAhead = 8;
    for (std::size_t i = 0; i < n && i < behaviours_.size(); ++i) {
        if (i + kAhead < behaviours_.size() && (behaviours_[i + kAhead].flags & wanted) == wanted)
            behaviours_[i + kAhead].component->Prefetch();
        if (i + kAhead / 2 < behaviours_.size() && (behaviours_[i + kAhead / 2].flags & wanted) == wanted) {
            const Component& soon = *behaviours_[i + kAhead / 2].component;
            soon.transform().PrefetchPose();
            soon.PrefetchCompanion();
        }
        if ((behaviours_[i].flags & wanted) != wanted) continue;
        Component& c = *behaviours_[i].component;
        // The hook tells whether the component still has it (one not overridden stops here).
        if (!hook(c) && i < behaviours_.size() && behaviours_[i].component == &c)
            behaviours_[i].flags &= static_cast<std::uint8_t>(~hookFlag);
    }
}

template <class Hook>
void Runtime::NoticePass(Hook hook) {
    const std::size_t n = behaviours_.size();
    for (std::size_t i = 0; i < n && i < behaviours_.size(); ++i) {
        Component* c = behaviours_[i].component;
        if (!c || !c->IsActiveAndEnabled() || !c->enableNotified_) continue;
        hook(*c);
    }
}

template <class F>
void Runtime::ForEachSystem(F f) {
    // By index: a phase may add a system (it joins from the next phase on).
    for (std::size_t i = 0; i < systems_.size(); ++i) f(*systems_[i]);
}

void Runtime::StartPass() {
    // Only components that have not started are visited; one that is disabled stays pending.
    const std::size_t n = unstarted_.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = unstarted_[i].Get();
        if (!c || c->started_) continue;
        if (c->IsActiveAndEnabled() && c->enableNotified_) {
            c->RunStart();
            continue;
        }
        unstarted_[kept++] = unstarted_[i];
    }
    // Components registered during the pass were appended after n.
    for (std::size_t i = n; i < unstarted_.size(); ++i) unstarted_[kept++] = unstarted_[i];
    unstarted_.resize(kept);
}

void Runtime::Step(float dt) {
    assert(!inFrame_ && "Step inside Step");
    inFrame_ = true;
    if (dt < 0.0f) dt = 0.0f;

    time_.frameCount += 1;
    time_.unscaledDeltaTime = dt;
    time_.unscaledTime += dt;
    time_.deltaTime = std::min(dt, time_.maximumDeltaTime) * time_.timeScale;
    time_.gameTime += time_.deltaTime;

    MainThreadQueue::Drain();
    ForEachSystem([&](RuntimeSystem& s) { s.BeginFrame(); });

    StartPass();

    // Fixed steps catch up with game time; at time scale 0 there are none.
    int steps = 0;
    const double fixed = time_.fixedDeltaTime;
    while (time_.fixedTime + fixed <= time_.gameTime + 1e-9) {
        if (steps == options_.maxFixedStepsPerFrame) {
            time_.fixedTime = time_.gameTime;  // drop what cannot be caught up
            break;
        }
        time_.inFixedStep = true;
        ForEachSystem([&](RuntimeSystem& s) { s.PhysicsStep(time_.fixedDeltaTime); });
        FramePass(kHasFixedUpdate, [](Component& c) {
            c.RunFixedUpdate();
            return c.HandlesFixedUpdate();
        });
        ForEachSystem([&](RuntimeSystem& s) { s.AfterFixedUpdate(); });
        time_.inFixedStep = false;
        time_.fixedTime += fixed;
        ++steps;
    }

    FramePass(kHasUpdate, [](Component& c) {
        c.RunUpdate();
        return c.HandlesUpdate();
    });
    routines_.Tick();
    FramePass(kHasLateUpdate, [](Component& c) {
        c.RunLateUpdate();
        return c.HandlesLateUpdate();
    });
    ForEachSystem([&](RuntimeSystem& s) { s.LateFrame(); });
    ForEachSystem([&](RuntimeSystem& s) { s.Render(); });

    if (!timedDestroy_.empty()) {
        auto due = std::partition(timedDestroy_.begin(), timedDestroy_.end(),
                                  [&](const TimedDestroy& d) { return d.object && d.at > time_.gameTime; });
        std::vector<TimedDestroy> now(due, timedDestroy_.end());
        timedDestroy_.erase(due, timedDestroy_.end());
        for (auto& d : now)
            if (d.object) Destroy(d.object.Get());
    }
    FlushDestroyed();
    inFrame_ = false;
    scenes_.EndOfFrame();
    FlushDestroyed();
    ForEachSystem([&](RuntimeSystem& s) { s.EndFrame(); });
}

void Runtime::Destroy(GameObject* object, float delaySeconds) {
    if (!object || object->destroying_) return;
    if (delaySeconds > 0.0f) {
        timedDestroy_.push_back({object, time_.gameTime + delaySeconds});
        return;
    }
    // Mark the whole subtree so that nothing of it runs again this frame.
    MarkDestroying(*object);
    pendingDestroy_.push_back({object, {}});
    if (!inFrame_ && hookDepth_ == 0) FlushDestroyed();
}

void Runtime::Retire(GameObject& object, ObjectPool& pool) {
    if (object.destroying_ || object.keeper_) return;
    MarkDestroying(object);
    pendingDestroy_.push_back({&object, &pool});
    if (!inFrame_ && hookDepth_ == 0) FlushDestroyed();
}

void Runtime::Retire(std::span<GameObject* const> objects, ObjectPool& pool) {
    // In groups, each marked in one walk over all its subtrees (which can fetch ahead across
    // objects) and, outside a frame, retired while what the walk touched is still in the cache.
    constexpr std::size_t kGroup = 64;
    const bool immediate = !inFrame_ && hookDepth_ == 0;
    std::vector<GameObject*> order = std::exchange(subtreeBuffer_, {});
    auto closeGroup = [&] {
        MarkSubtrees(order);
        order.clear();
        if (immediate) FlushDestroyed();
    };
    for (GameObject* object : objects) {
        if (!object || object->destroying_ || object->keeper_) continue;
        // Under one listed before it in this group: in a frame it goes with that one; at once, as
        // one by one, it leaves that one once it is kept, and is kept on its own.
        bool underListed = false;
        for (const Transform* t = object->transform_->Parent(); t && !underListed; t = t->Parent())
            underListed = t->gameObject().destroying_;
        if (underListed) {
            if (!immediate) continue;
            closeGroup();
            if (object->destroying_ || object->keeper_) continue;
        }
        object->destroying_ = true;
        order.push_back(object);
        pendingDestroy_.push_back({object, &pool});
        if (order.size() == kGroup) closeGroup();
    }
    if (!order.empty()) closeGroup();
    GiveBack(std::move(order));
}

void Runtime::Destroy(Component* component) {
    if (!component || component->destroying_) return;
    if (dynamic_cast<Transform*>(component) == &component->gameObject().transform()) {
        Log::Warning("A transform cannot be destroyed; destroy its object instead");
        return;
    }
    component->destroying_ = true;
    RefreshFrameEntry(*component);
    pendingDestroy_.push_back({component, {}});
    if (!inFrame_ && hookDepth_ == 0) FlushDestroyed();
}

void Runtime::FlushDestroyed() {
    // OnDestroy may destroy more; those go in the same flush. Objects to retire, many at once
    // when a pool takes a whole volley, are walked in groups ahead of their hooks, so that the
    // hooks find them in the cache.
    constexpr std::size_t kGroup = 64;
    for (std::size_t i = 0; i < pendingDestroy_.size(); ++i) {
        if (i % kGroup == 0 && pendingDestroy_.size() - i > 1) PrefetchRetiring(i, kGroup);
        Object* o = pendingDestroy_[i].object.Get();
        if (!o) continue;
        if (auto* go = dynamic_cast<GameObject*>(o)) {
            ObjectPool* pool = pendingDestroy_[i].pool.Get();
            if (pool && !pool->IsDestroying() && !pool->gameObject().IsDestroying()) RetireNow(*go, *pool);
            else DestroyNow(*go);
        } else if (auto* c = dynamic_cast<Component*>(o)) {
            DestroyNow(*c);
        }
    }
    pendingDestroy_.clear();
    CompactIfSparse();
}

void Runtime::DestroyNow(Component& c) {
    c.destroying_ = true;
    c.RunOnDisable();
    c.RunOnDestroy();
    routines_.StopAllOf(&c);
    Unlist(c);
    auto& list = c.gameObject_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) list.erase(it);
}

void Runtime::Unlist(Component& c) {
    if (c.runtimeIndex_ != Component::kUnlisted && components_[c.runtimeIndex_] == &c) {
        components_[c.runtimeIndex_] = nullptr;
        ++removedComponents_;
    }
    if (c.behaviourIndex_ != Component::kUnlisted && behaviours_[c.behaviourIndex_].component == &c) {
        behaviours_[c.behaviourIndex_] = {};
        ++removedBehaviours_;
    }
    c.runtimeIndex_ = c.behaviourIndex_ = Component::kUnlisted;
}

std::vector<GameObject*> Runtime::Subtree(GameObject& object) {
    // The buffer is handed out and taken back, so that no walk of a flush allocates once warm; a
    // walk inside another (a hook that destroys or pools objects) gets a buffer of its own.
    std::vector<GameObject*> order = std::exchange(subtreeBuffer_, {});
    order.push_back(&object);
    for (std::size_t i = 0; i < order.size(); ++i)
        for (Transform* child : order[i]->transform().Children()) order.push_back(&child->gameObject());
    return order;
}

void Runtime::GiveBack(std::vector<GameObject*>&& buffer) {
    buffer.clear();
    if (buffer.capacity() > subtreeBuffer_.capacity()) subtreeBuffer_ = std::move(buffer);
}

void Runtime::MarkDestroying(GameObject& object) {
    std::vector<GameObject*> order = std::exchange(subtreeBuffer_, {});
    order.push_back(&object);
    MarkSubtrees(order);
    GiveBack(std::move(order));
}

void Runtime::MarkSubtrees(std::vector<GameObject*>& order) {
    WalkSubtrees(order, [this](GameObject& o) {
        o.destroying_ = true;
        for (const auto& c : o.components_) RefreshFrameEntry(*c);
    });
}

template <class Visit>
void Runtime::WalkSubtrees(std::vector<GameObject*>& order, Visit visit) {
    // Breadth first over every listed subtree at once. The objects lie scattered in memory and
    // each step reads through the last: an object is fetched some entries ahead, its transform
    // and component list a few entries later, its children's list and components nearer still.
    constexpr std::size_t kAhead = 8;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i + kAhead < order.size()) order[i + kAhead]->Prefetch();
        if (i + kAhead / 2 < order.size()) {
            const GameObject& soon = *order[i + kAhead / 2];
            soon.transform_->PrefetchChildList();
            if (!soon.components_.empty()) __builtin_prefetch(soon.components_.data());
        }
        if (i + kAhead / 4 < order.size()) {
            const GameObject& next = *order[i + kAhead / 4];
            next.transform_->PrefetchChildren();
            for (const auto& c : next.components_) __builtin_prefetch(c.get());
        }
        GameObject* o = order[i];
        for (Transform* child : o->transform().Children()) order.push_back(&child->gameObject());
        visit(*o);
    }
}

void Runtime::PrefetchRetiring(std::size_t from, std::size_t count) {
    std::vector<GameObject*> order = std::exchange(subtreeBuffer_, {});
    for (std::size_t i = from; i < std::min(pendingDestroy_.size(), from + count); ++i) {
        if (pendingDestroy_[i].pool.Is(nullptr)) continue;
        if (auto* go = dynamic_cast<GameObject*>(pendingDestroy_[i].object.Get())) order.push_back(go);
    }
    WalkSubtrees(order, [](GameObject&) {});
    GiveBack(std::move(order));
}

void Runtime::RunDestroyHooks(const std::vector<GameObject*>& order) {
    // OnDisable for everything, then OnDestroy: parents before children, components in order.
    for (GameObject* o : order) {
        o->destroying_ = true;
        for (std::size_t k = 0; k < o->components_.size(); ++k) {
            Component& c = *o->components_[k];
            c.destroying_ = true;
            c.RunOnDisable();
        }
    }
    for (GameObject* o : order)
        for (std::size_t k = 0; k < o->components_.size(); ++k) o->components_[k]->RunOnDestroy();
}

void Runtime::DestroyNow(GameObject& object) {
    // Hooks first, for the whole subtree (parents before children), then deletion bottom-up.
    std::vector<GameObject*> order = Subtree(object);
    RunDestroyHooks(order);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        GameObject* o = *it;
        for (auto& c : o->components_) {
            routines_.StopAllOf(c.get());
            Unlist(*c);
        }
        auto owned = o->scene_->Release(*o);
        owned.reset();
    }
    GiveBack(std::move(order));
}

void Runtime::RetireNow(GameObject& object, ObjectPool& pool) {
    // The hooks of a destruction, in the same order; then, instead of the deletion, each
    // component forgets its life (it starts over from Awake when taken back out).
    std::vector<GameObject*> order = Subtree(object);
    RunDestroyHooks(order);
    for (GameObject* o : order) {
        for (auto& c : o->components_) {
            routines_.StopAllOf(c.get());
            Unlist(*c);
            c->awoken_ = c->started_ = c->enableNotified_ = c->destroying_ = false;
            c->Renew();
        }
        o->destroying_ = false;
        o->Renew();
        // Inactive, with nothing left to tell: every component had its OnDisable above.
        o->activeInHierarchy_ = false;
    }
    GiveBack(std::move(order));
    object.activeSelf_ = false;
    object.transform().SetParent(&pool.transform(), false);
    pool.Adopt(object);
}

void Runtime::Revive(GameObject& object, Transform* parent) {
    // Listed again as a new object's components are, in the order they were first added.
    std::vector<GameObject*> order = Subtree(object);
    std::vector<Component*>& components = reviveBuffer_;
    components.clear();
    for (GameObject* o : order)
        for (auto& c : o->components_) components.push_back(c.get());
    GiveBack(std::move(order));
    std::sort(components.begin(), components.end(),
              [](const Component* a, const Component* b) { return a->registration_ < b->registration_; });
    for (Component* c : components)
        if (c->runtimeIndex_ == Component::kUnlisted) RegisterComponent(*c);  // one added meanwhile is listed
    components.clear();
    EnterHook();
    struct Scope {
        Runtime& r;
        ~Scope() { r.ExitHook(); }
    } scope{*this};
    object.transform().SetParent(parent, false);
    object.SetActive(true);
}

void Runtime::CompactIfSparse() {
    if (removedComponents_ > 0 && removedComponents_ * 2 >= components_.size()) {
        std::erase(components_, nullptr);
        removedComponents_ = 0;
        for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->runtimeIndex_ = i;
    }
    if (removedBehaviours_ > 0 && removedBehaviours_ * 2 >= behaviours_.size()) {
        std::erase_if(behaviours_, [](const FrameEntry& e) { return e.component == nullptr; });
        removedBehaviours_ = 0;
        for (std::size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i].component->behaviourIndex_ = i;
    }
    for (Scene* s : {persistent_.get(), active_.get()})
        if (s) s->CompactIfSparse();
}

void Runtime::DontDestroyOnLoad(GameObject& object) {
    GameObject& root = object.transform().Root().gameObject();
    if (root.scene_ == persistent_.get()) return;
    Scene& from = *root.scene_;
    std::vector<GameObject*> subtree{&root};
    for (std::size_t i = 0; i < subtree.size(); ++i)
        for (Transform* child : subtree[i]->transform().Children()) subtree.push_back(&child->gameObject());
    for (GameObject* o : subtree) persistent_->Adopt(from.Release(*o));
    if (!inFrame_) CompactIfSparse();
}

void Runtime::ReplaceActiveScene(const std::string& name, int buildIndex, const SceneManager::Builder& builder) {
    // The old scene's objects are destroyed (their hooks run) before the new one is built.
    for (GameObject* root : active_->RootObjects()) Destroy(root);
    const bool wasInFrame = inFrame_;
    inFrame_ = false;
    FlushDestroyed();
    active_.reset(new Scene(*this, name, buildIndex));
    if (builder) {
        try {
            builder(*active_);
        } catch (const std::exception& e) {
            Log::Error("Building scene '{}' failed: {}", name, e.what());
        }
    }
    FlushDestroyed();
    inFrame_ = wasInFrame;
}

void Runtime::SendApplicationPause(bool paused) {
    paused_ = paused;
    NoticePass([&](Component& c) { c.RunApplicationPause(paused); });
    if (paused) prefs_->Save();
}

void Runtime::SendApplicationFocus(bool focused) {
    focused_ = focused;
    NoticePass([&](Component& c) { c.RunApplicationFocus(focused); });
}

void Runtime::SendApplicationQuit() {
    if (quitSent_) return;
    quitSent_ = true;
    NoticePass([](Component& c) { c.RunApplicationQuit(); });
    prefs_->Save();
}

void Destroy(GameObject* object, float delaySeconds) { Runtime::Current().Destroy(object, delaySeconds); }
void Destroy(Component* component) { Runtime::Current().Destroy(component); }
void DontDestroyOnLoad(GameObject& object) { Runtime::Current().DontDestroyOnLoad(object); }

}  // namespace Engine
