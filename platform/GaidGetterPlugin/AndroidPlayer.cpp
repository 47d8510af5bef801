/*
 * Holds the current activity in one static slot that starts out as the desktop activity.
 * DesktopActivity returns the same shared object each time, so a reset restores the original
 * pointer, and a caller's shared_ptr keeps its activity alive after a swap.
 */
#include "platform/GaidGetterPlugin/AndroidPlayer.h"

namespace Platform::GaidGetterPlugin {
namespace {

std::shared_ptr<const AndroidActivity> DesktopActivity() {
    static const auto activity = std::make_shared<const AndroidActivity>(AndroidActivity{"DesktopActivity"});
    return activity;
}

std::shared_ptr<const AndroidActivity>& Current() {
    static std::shared_ptr<const AndroidActivity> current = DesktopActivity();
    return current;
}

}  // namespace

std::shared_ptr<const AndroidActivity> AndroidPlayer::currentActivity() { return Current(); }

void AndroidPlayer::SetCurrentActivity(std::shared_ptr<const AndroidActivity> activity) { Current() = std::move(activity); }

void AndroidPlayer::ResetCurrentActivity() { Current() = DesktopActivity(); }

}  // namespace Platform::GaidGetterPlugin
