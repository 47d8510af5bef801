/*
 * Owns the process's one notification center in a function-local static, and builds the desktop
 * one when Current finds the slot empty.
 */
#include "engine/notifications/Notifications.h"

#include "engine/notifications/DesktopNotificationCenter.h"

namespace Engine {
namespace {
std::unique_ptr<INotificationCenter>& Slot() {
    static std::unique_ptr<INotificationCenter> center;
    return center;
}
}  // namespace

INotificationCenter& Notifications::Current() {
    if (!Slot()) Slot() = std::make_unique<DesktopNotificationCenter>();
    return *Slot();
}

// Destroys the previous center, so references taken from Current before this dangle. Passing null
// makes the next Current build a new desktop center.
void Notifications::Set(std::unique_ptr<INotificationCenter> center) { Slot() = std::move(center); }

}  // namespace Engine
