#include "kit/FirebaseRemoteConfigController/RemoteValuesSource.h"

#include "kit/FirebaseInitializer/FirebaseInitializer.h"
#include "kit/FirebaseRemoteConfigController/FirebaseRemoteConfigController.h"
#include "kit/OvUtils/RemoteValues/RemoteValues.h"

namespace OvKit {

void RemoteValuesSource::Install() { RemoteValues::SetSource(this); }

bool RemoteValuesSource::IsUpdated() const { return FirebaseRemoteConfigController::IsUpdated; }

std::int64_t RemoteValuesSource::FetchStamp() const { return FirebaseRemoteConfigController::FetchTime.ticks; }

std::optional<std::string> RemoteValuesSource::FetchedText(const std::string& key) const {
    const FirebaseRemoteConfigController* controller = FirebaseRemoteConfigController::instance();
    if (!controller || controller->IsDefaultValue(key)) return std::nullopt;
    return controller->GetValue<std::string>(key, {});
}

bool RemoteValuesSource::IsServicesReady() const { return FirebaseServices::FirebaseInitializer::IsReady(); }

}  // namespace OvKit
