/*
 * Interface for a ball's response to collisions, with Dispose to end its work.
 */
#pragma once

namespace Engine {
struct Collision2D;
}

namespace Ricolith {

class IBallCollision {
public:
    virtual ~IBallCollision() = default;
    virtual void OnCollisionEntered(const Engine::Collision2D& collision) = 0;
    virtual void Dispose() = 0;
};

}  // namespace Ricolith
