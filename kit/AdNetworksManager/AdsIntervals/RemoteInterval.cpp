/*
 * Gives one delay in seconds, either the built-in number or a remote float with that number as its
 * fallback. The constructor alone makes this choice, so changing isRemote or a key field
 * afterwards has no effect.
 */
#include "kit/AdNetworksManager/AdsIntervals/RemoteInterval.h"

namespace OvKit::AdNetworks {

RemoteInterval::RemoteInterval(std::string remoteKeyDefault, bool isRemoteSet, std::string remoteKeyCustomSet, float delaySet)
    : delay(delaySet),
      isRemote(isRemoteSet),
      remoteKeyCustom(std::move(remoteKeyCustomSet)),
      remote_key_default(std::move(remoteKeyDefault)) {
    if (isRemote) _delayRemote.emplace(remoteKeyCustom.empty() ? remote_key_default : remoteKeyCustom, delay);
}

float RemoteInterval::Delay() { return _delayRemote ? _delayRemote->Value() : delay; }

std::string RemoteInterval::remoteDelayKeyCurrent() const { return _delayRemote ? _delayRemote->Key() : std::string(); }

}  // namespace OvKit::AdNetworks
