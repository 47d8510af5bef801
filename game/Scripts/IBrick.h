#pragma once

namespace Ricolith::Scripts {

// How the bricks-cleared watcher sees a brick.
class IBrick {
public:
    virtual ~IBrick() = default;
    virtual int Life() const = 0;
};

}  // namespace Ricolith::Scripts
