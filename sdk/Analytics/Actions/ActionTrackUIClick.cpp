/*
 * Passes the scene's uiName to the event tracker as a click.
 */
#include "sdk/Analytics/Actions/ActionTrackUIClick.h"

#include "sdk/Analytics/MorvaneEventTracker.h"

namespace MorvaneSDK::Analytics {

void ActionTrackUIClick::Do() { MorvaneEventTracker::UIClick(uiName); }

}  // namespace MorvaneSDK::Analytics
