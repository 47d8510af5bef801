#pragma once

#include <string>

#include "kit/OvUtils/Singleton/SingletonMonoless.h"

namespace OvKit {

// The hooks for the other mobile platform's audio problems around full-screen ads; on this
// platform they do nothing.
class IosCompabilityController final : public SingletonMonoless<IosCompabilityController> {
    friend class OvKit::SingletonMonoless<IosCompabilityController>;

public:
    static void StopAudio() {}
    static void StartAudio() {}

private:
    IosCompabilityController() = default;
    static void Log(const std::string& msg);
};

}  // namespace OvKit
