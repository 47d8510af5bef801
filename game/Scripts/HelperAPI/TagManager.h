#pragma once

#include <string>

namespace Engine {
class GameObject;
}

namespace Ricolith {

class TagManager {
public:
    // The value of the object's Tag component; the empty text without one (or without an object).
    static const std::string& GetTag(const Engine::GameObject* object);
};

}  // namespace Ricolith
