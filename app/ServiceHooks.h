#pragma once

// The consent and identifier answers that modules below the kit's services read through hooks
// (the SDK's analytics, which cannot include the kit) or that the services give one another
// without including each other (the identifier service, the rewards client). Installed once at
// start-up, before the first service is created.
void InstallServiceHooks();
