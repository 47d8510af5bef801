/*
 * Waits for the app-services SDK, then turns on fatal reporting and sets the ready flag. The
 * queued action shares ownership of the flag, so writing it stays valid after the initializer is
 * destroyed.
 */
#include "kit/FirebaseCrashlytics/FirebaseCrashlyticsInitializer.h"

#include "kit/FirebaseInitializer/FirebaseInitializer.h"
#include "platform/AppServices/AppServicesApp.h"
#include "platform/AppServices/CrashReporter.h"

namespace OvKit::FirebaseServices {

FirebaseCrashlyticsInitializer::FirebaseCrashlyticsInitializer() {
    FirebaseInitializer::ExecuteOnReady([ready = ready_] { OnInitializedFirebase(*ready); });
}

void FirebaseCrashlyticsInitializer::OnInitializedFirebase(bool& ready) {
    (void)Platform::AppServices::AppServicesApp::DefaultInstance();
    Platform::AppServices::CrashReporter::SetReportUncaughtExceptionsAsFatal(true);
    ready = true;
}

}  // namespace OvKit::FirebaseServices
