#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Vector3.h"
#include "engine/resources/Resources.h"
#include "sdk/Runtime/Utils/IPoolable.h"

namespace MorvaneSDK::Utils {

// A pool of scene objects made from a template (a registered template path whose root carries a
// T). When created it makes poolSize instances under its own transform, inactive. Create reuses
// the instance returned last, or makes a new one when none is left; ReturnToPool (also handed to
// every instance) takes one back. The pool never destroys instances and never limits their
// number; an instance destroyed by someone else is dropped from the stock.
template <class T>
class GameObjectPool : public Engine::Component {
public:
    // Empty stack: a new instance at the world pose given, under parent, as the template left it.
    // Otherwise the top instance, moved under parent (keeping its world pose), then placed at the
    // pose given relative to parent, reset and activated. Rotation in degrees about z.
    T* Create(Engine::Vector3 position, float rotation, Engine::Transform* parent) {
        while (!pool.empty()) {
            Engine::Handle<T> top = pool.back();
            pool.pop_back();
            T* instance = top.Get();
            if (!instance) continue;
            Engine::Transform& t = instance->gameObject().transform();
            t.SetParent(parent, true);
            t.SetLocalPosition(position);
            t.SetLocalRotation(rotation);
            instance->ResetToDefaults();
            instance->gameObject().SetActive(true);
            return instance;
        }
        T* instance = Make(parent);
        if (!instance) return nullptr;
        Engine::Transform& t = instance->gameObject().transform();
        t.SetPosition(position);
        t.SetRotation(rotation);
        return instance;
    }

    // obj must be a T (a caller error otherwise: logged, nothing changes).
    void ReturnToPool(IPoolable* obj) {
        T* instance = dynamic_cast<T*>(obj);
        if (!instance) {
            Engine::Log::Error("GameObjectPool: returned object is not of the pool's kind");
            return;
        }
        instance->gameObject().transform().SetParent(&transform(), true);
        instance->gameObject().SetActive(false);
        pool.push_back(instance);
    }

    std::size_t Stock() const { return pool.size(); }

    std::string prefab;  // template path of the instances
    int poolSize = 0;

protected:
    virtual const std::string& Prefab() const { return prefab; }

    void Awake() override {
        for (int i = 0; i < poolSize; ++i) {
            T* instance = Make(&transform());
            if (!instance) return;
            Engine::Transform& t = instance->gameObject().transform();
            t.SetPosition(Engine::Vector3::Zero());
            t.SetRotation(0.0f);
            pool.push_back(instance);
            instance->gameObject().SetActive(false);
        }
    }

    std::vector<Engine::Handle<T>> pool;  // the stock; the back is the top

private:
    T* Make(Engine::Transform* parent) {
        Engine::GameObject* root = Engine::Instantiate(Prefab(), parent);
        if (!root) return nullptr;
        T* instance = root->GetComponent<T>();
        if (!instance) {
            Engine::Log::Error("GameObjectPool: template '{}' has no component of the pool's kind", Prefab());
            return nullptr;
        }
        instance->AttachPool(Engine::Delegate<void(IPoolable*)>::template Bind<&GameObjectPool::ReturnToPool>(this));
        return instance;
    }
};

}  // namespace MorvaneSDK::Utils
