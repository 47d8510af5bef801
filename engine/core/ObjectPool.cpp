/*
 * Holds retired objects for reuse: Keep passes them to the runtime, which calls Adopt once they
 * have left play, and Take sends one back through Revive.
 */
#include "engine/core/ObjectPool.h"

#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Engine {

ObjectPool::~ObjectPool() { Release(); }

void ObjectPool::Keep(GameObject& object) { Runtime::Current().Retire(object, *this); }
void ObjectPool::Keep(std::span<GameObject* const> objects) { Runtime::Current().Retire(objects, *this); }

GameObject* ObjectPool::Take(Transform* parent) {
    if (kept_.empty()) return nullptr;
    if (!ordered_) {
        // Falling address order puts the lowest address at the back. Later calls skip the sort
        // until Adopt clears ordered_.
        std::sort(kept_.begin(), kept_.end(), std::greater<>());
        ordered_ = true;
    }
    GameObject* object = kept_.back();
    kept_.pop_back();
    // Cleared before Revive, because its hooks may keep the object again and Retire ignores one
    // that has a keeper.
    object->keeper_ = nullptr;
    Runtime::Current().Revive(*object, parent);
    return object;
}

void ObjectPool::OnDestroy() {
    // With the pool's object its children go too; a pool taken off alone leaves nothing behind.
    const bool withObject = gameObject().IsDestroying();
    std::vector<GameObject*> kept = std::move(kept_);
    kept_.clear();
    for (GameObject* o : kept) {
        // Without a keeper, the object's destructor does not call back into this pool.
        o->keeper_ = nullptr;
        if (!withObject) Destroy(o);
    }
}

void ObjectPool::Adopt(GameObject& object) {
    object.keeper_ = this;
    kept_.push_back(&object);
    ordered_ = false;
}

void ObjectPool::Forget(GameObject& object) {
    object.keeper_ = nullptr;
    // next(it).base() is the forward iterator to the element found. Erasing it leaves the others
    // in order, so ordered_ still holds.
    if (auto it = std::find(kept_.rbegin(), kept_.rend(), &object); it != kept_.rend()) kept_.erase(std::next(it).base());
}

void ObjectPool::Release() {
    for (GameObject* o : kept_) o->keeper_ = nullptr;
    kept_.clear();
}

}  // namespace Engine
