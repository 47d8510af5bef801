#pragma once

namespace Engine::detail {

// One address for each type, for telling types apart by comparing addresses instead of
// searching the class hierarchy at run time.
template <class T>
const void* TypeKey() {
    static const char key = 0;
    return &key;
}

}  // namespace Engine::detail
