#pragma once

#include <memory>

#include "engine/notifications/INotificationCenter.h"

namespace Engine {

// The process's notification center: the desktop one unless a test or platform sets another.
class Notifications {
public:
    static INotificationCenter& Current();
    static void Set(std::unique_ptr<INotificationCenter> center);
};

}  // namespace Engine
