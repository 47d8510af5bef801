#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

class GameObject;

// Keeps objects taken out of play so that they can be used again without being built again.
//
// Keep works as Destroy: the object and its children are marked at once (nothing of them runs
// again this frame, and they get no physics notices), and at the end of the frame their
// components get OnDisable and OnDestroy and leave the engine's lists; handles to them read as
// unassigned from then on. Instead of being deleted, the object goes, inactive, under this
// pool's object. Take brings the object kept last back under a parent as if it had just been
// made: its components join the engine's lists at the end, in the order they were first added,
// get Awake and OnEnable there and then and Start in the next start pass, and it has a new
// identity. What a component holds in its own fields stays as its last use left it.
//
// Kept objects go with the pool's object; when only the pool goes, they are destroyed.
class ObjectPool final : public Component {
public:
    ObjectPool() { DisableFrameCalls(); }
    ~ObjectPool() override;

    void Keep(GameObject& object);
    // Keep for each object in turn; for many, faster than one by one.
    void Keep(std::span<GameObject* const> objects);
    // The object kept last, active under parent; nullptr when none is kept yet.
    GameObject* Take(Transform* parent);
    // Objects kept now (not those still on their way, until the end of the frame).
    std::size_t Count() const { return kept_.size(); }

protected:
    void OnDestroy() override;

private:
    friend class GameObject;
    friend class Runtime;
    // Runtime: the object has left play and is this pool's now; or it is gone.
    void Adopt(GameObject& object);
    void Forget(GameObject& object);
    void Release();

    std::vector<GameObject*> kept_;
    bool ordered_ = true;
};

}  // namespace Engine
