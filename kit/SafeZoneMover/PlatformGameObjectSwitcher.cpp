/*
 * Sets both variants once on waking; an unassigned one is skipped.
 */
#include "kit/SafeZoneMover/PlatformGameObjectSwitcher.h"

#include "engine/core/GameObject.h"

namespace OvKit {

void PlatformGameObjectSwitcher::Awake() {
    if (objAndroid) objAndroid->SetActive(true);
    if (objIos) objIos->SetActive(false);
}

}  // namespace OvKit
