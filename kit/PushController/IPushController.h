/*
 * Separates the service reacting to focus changes from platform notification code.
 */
#pragma once

namespace OvKit {

class IPushController {
public:
    virtual ~IPushController() = default;
    virtual void Schedulle() = 0;
    virtual void Clean() = 0;
    virtual void Dispose() = 0;
};

}  // namespace OvKit
