/*
 * Moves the singleton logo button to this component's anchor, when a button exists.
 */
#include "rewards/Logo/KR_LogoPlacer.h"

#include "rewards/Logo/KR_LogoButton.h"

namespace Kindral::KRLogo {

void KR_LogoPlacer::Update() {
    if (KR_LogoButton* logo = KR_LogoButton::InstanceSafe()) logo->PlaceAt(_position, _overrideHierarchy);
}

}  // namespace Kindral::KRLogo
