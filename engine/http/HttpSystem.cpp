/*
 * Reaches the HTTP client through the current runtime's registered HttpSystem.
 */
#include "engine/http/HttpSystem.h"

#include "engine/core/Runtime.h"

namespace Engine {

HttpClient& HttpSystem::Current() { return Runtime::Current().RequireSystem<HttpSystem>().Client(); }

}  // namespace Engine
