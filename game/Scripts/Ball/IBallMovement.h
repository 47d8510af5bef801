/*
 * Interface for launching and moving a ball, which also receives the frame and physics step calls
 * of its two bases.
 */
#pragma once

#include "game/Scripts/GenericInterface/IFixedUpdateListener.h"
#include "game/Scripts/GenericInterface/IUpdateListener.h"

namespace Ricolith {

class IBallMovement : public IUpdateListener, public IFixedUpdateListener {
public:
    virtual bool IsSpeedUp() const = 0;
    virtual void Shoot(float shootDirection) = 0;
    virtual void Dispose() = 0;
};

}  // namespace Ricolith
