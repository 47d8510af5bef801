/*
 * Keeps the process-wide list of live render components, which the constructor joins and the
 * destructor leaves in constant time through the component's stored index.
 */
#include "engine/render/RenderComponent.h"

#include <vector>

namespace Engine {
namespace {

struct Registry {
    std::vector<RenderComponent*> all;
    std::uint64_t next = 0;
};

Registry& TheRegistry() {
    // Never deleted, so components destroyed late in process exit still find it.
    static auto* registry = new Registry;
    return *registry;
}

}  // namespace

RenderComponent::RenderComponent() {
    Registry& r = TheRegistry();
    registryIndex_ = r.all.size();
    creationIndex_ = ++r.next;
    r.all.push_back(this);
}

RenderComponent::~RenderComponent() {
    // Swap-remove; the render system orders by creation index, not by position here.
    auto& all = TheRegistry().all;
    RenderComponent* last = all.back();
    // Changes nothing when this component is itself the last.
    all[registryIndex_] = last;
    last->registryIndex_ = registryIndex_;
    all.pop_back();
}

std::span<RenderComponent* const> RenderComponent::All() { return TheRegistry().all; }

}  // namespace Engine
