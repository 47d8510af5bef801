/*
 * Answers the kit's questions about remote values by forwarding to static state of the
 * remote-configuration controller and the app-services initializer, so it keeps no state of its
 * own.
 */
#include "kit/FirebaseRemoteConfigController/RemoteValuesSource.h"

#include "kit/FirebaseInitializer/FirebaseInitializer.h"
#include "kit/FirebaseRemoteConfigController/FirebaseRemoteConfigController.h"
#include "kit/OvUtils/RemoteValues/RemoteValues.h"

namespace OvKit {

void RemoteValuesSource::Install() { RemoteValues::SetSource(this); }

bool RemoteValuesSource::IsUpdated() const { return FirebaseRemoteConfigController::IsUpdated; }

bool RemoteValuesSource::IsServicesReady() const { return FirebaseServices::FirebaseInitializer::IsReady(); }

}  // namespace OvKit
