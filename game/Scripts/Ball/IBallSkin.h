/*
 * Interface through which a ball's skin handling is told to stop.
 */
#pragma once

namespace Ricolith {

class IBallSkin {
public:
    virtual ~IBallSkin() = default;
    virtual void Dispose() = 0;
};

}  // namespace Ricolith
