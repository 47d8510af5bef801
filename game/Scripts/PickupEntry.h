#pragma once

#include <string>

namespace Engine {
class Collider2D;
class Transform;
}  // namespace Engine

namespace Ricolith {
class Ball;
}

namespace Ricolith::Scripts {

// The ball whose collider entered a pickup (the collider's parent carries the tag "Ball"), or
// null for any other entry.
Ball* EnteringBall(const Engine::Collider2D& other);

// A copy of a floating-text template at the point's position, without rotation or parent.
void InstantiateTextAt(const std::string& templatePath, const Engine::Transform& at);

}  // namespace Ricolith::Scripts
