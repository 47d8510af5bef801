/*
 * Picks the headless or the windowed host and returns its exit code, or 1 if the window cannot
 * open.
 */
#include "engine/window/HostOptions.h"

#include "engine/window/DesktopHost.h"
#include "engine/window/HeadlessHost.h"

namespace Engine {

int RunHost(Runtime& runtime, const HostOptions& options) {
    if (options.headless) return HeadlessHost(runtime, options).Run();
    DesktopHost host(runtime, options);
    if (!host.Open()) return 1;
    return host.Run();
}

}  // namespace Engine
