#pragma once

namespace Tools {

// Creates, as the program's bootstrap would, the kit services that the gameplay scene calls into
// (the ads facade, native popups, the score sender, the early interstitial), for programs that
// run the gameplay scene without the program's start-up. Once per process, as the bootstrap.
void StartGameplayServices();

}  // namespace Tools
