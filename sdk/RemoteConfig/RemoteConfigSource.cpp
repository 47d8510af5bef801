/*
 * Keeps one plain pointer, null until Install is called, so callers of Current must test it.
 */
#include "sdk/RemoteConfig/RemoteConfigSource.h"

namespace MorvaneSDK::RemoteConfig {
namespace {
IRemoteConfigSource* installed = nullptr;
}

void RemoteConfigSource::Install(IRemoteConfigSource* source) { installed = source; }
IRemoteConfigSource* RemoteConfigSource::Current() { return installed; }

}  // namespace MorvaneSDK::RemoteConfig
