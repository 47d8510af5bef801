#include "engine/http/HttpSystem.h"

#include "engine/core/Runtime.h"

namespace Engine {

HttpClient& HttpSystem::Current() {
    Runtime& runtime = Runtime::Current();
    if (auto* system = runtime.GetSystem<HttpSystem>()) return system->Client();
    return runtime.AddSystem(std::make_unique<HttpSystem>()).Client();
}

}  // namespace Engine
