/*
 * Turns one scene object on and another off, with the component's own object standing in for an
 * unset one.
 */
#include "game/PlatformDependentGameobjectSwitcher/PlatformDependentGameobjectSwitcher.h"

#include "engine/core/GameObject.h"

namespace Ricolith {

void PlatformDependentGameobjectSwitcher::Awake() {
    // Tested before the gaps are filled: two unset pointers would otherwise both become this
    // object, and Set would end by hiding it.
    if (objAndroid == objIos) return;
    if (!objAndroid) objAndroid = &gameObject();
    if (!objIos) objIos = &gameObject();
    Set();
}

void PlatformDependentGameobjectSwitcher::Set() {
    if (objAndroid) objAndroid->SetActive(true);
    if (objIos) objIos->SetActive(false);
}

}  // namespace Ricolith
