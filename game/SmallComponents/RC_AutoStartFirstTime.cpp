/*
 * Keeps a first-play flag in the preferences; the routine writes 1 only over a 0, so running it
 * again changes nothing.
 */
#include "game/SmallComponents/RC_AutoStartFirstTime.h"

#include "engine/prefs/PlayerPrefs.h"

namespace Ricolith {

int RC_AutoStartFirstTime::TimePlayed() { return Engine::PlayerPrefs::GetInt(PrefsKey, 0); }

Engine::Routine RC_AutoStartFirstTime::Wait(float delay) {
    co_await Engine::WaitForSeconds{delay, Engine::Clock::Game};
    if (TimePlayed() == 0) Engine::PlayerPrefs::SetInt(PrefsKey, 1);
}

}  // namespace Ricolith
