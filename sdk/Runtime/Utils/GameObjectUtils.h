#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace MorvaneSDK::Utils {

class GameObjectUtils {
public:
    // Destroys, in list order, the object of every entry that is present and still alive, then
    // empties the list.
    template <class T>
    static void DestroyGameObjectsInListAndClear(std::vector<Engine::Handle<T>>& list) {
        for (const Engine::Handle<T>& entry : list)
            if (T* component = entry.Get()) Engine::Destroy(&component->gameObject());
        list.clear();
    }
    // The same for plain pointers: null entries are skipped; the others must be alive.
    template <class T>
    static void DestroyGameObjectsInListAndClear(std::vector<T*>& list) {
        for (T* component : list)
            if (component) Engine::Destroy(&component->gameObject());
        list.clear();
    }
};

}  // namespace MorvaneSDK::Utils
