/*
 * Fills a runtime with the engine's systems by running one check-then-add step per system type.
 * The sequence of calls is the frame order, so moving a line changes what each system sees during
 * a frame. A system that was added beforehand is kept and stays at its earlier place. The headless
 * option changes how audio is opened and whether dialogs get a view; the list of systems is the
 * same either way.
 */
#include "engine/systems/StandardSystems.h"

#include <memory>

#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/dialogs/DialogOverlay.h"
#include "engine/dialogs/UiDialogView.h"
#include "engine/http/HttpSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/particles/ParticleSimulation.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"

namespace Engine {
namespace {

// Takes a factory rather than a finished object, so nothing is constructed, and no audio backend
// is opened, for a system the runtime already has.
template <class T, class Make>
void AddMissing(Runtime& runtime, Make make) {
    if (!runtime.GetSystem<T>()) runtime.AddSystem(make());
}

}  // namespace

void InstallStandardSystems(Runtime& runtime) {
    const bool headless = runtime.Options().headless;
    AddMissing<InputSystem>(runtime, [] { return std::make_unique<InputSystem>(); });
    AddMissing<HttpSystem>(runtime, [] { return std::make_unique<HttpSystem>(); });
    AddMissing<UiSystem>(runtime, [] { return std::make_unique<UiSystem>(); });
    AddMissing<Physics2DSystem>(runtime, [] { return std::make_unique<Physics2DSystem>(); });
    AddMissing<TweenManager>(runtime, [] { return std::make_unique<TweenManager>(); });
    AddMissing<AnimationSystem>(runtime, [] { return std::make_unique<AnimationSystem>(); });
    AddMissing<ParticleSimulation>(runtime, [] { return std::make_unique<ParticleSimulation>(); });
    AddMissing<AudioSystem>(runtime, [&] { return std::make_unique<AudioSystem>(AudioSystem::OpenBackend(headless)); });
    AddMissing<DialogOverlay>(runtime, [&] {
        auto dialogs = std::make_unique<DialogOverlay>();
        // A headless runtime still gets the overlay, so code that looks it up finds it, but no UI
        // view is attached.
        if (!headless) dialogs->SetView(std::make_unique<UiDialogView>());
        return dialogs;
    });
    AddMissing<RenderSystem>(runtime, [] { return std::make_unique<RenderSystem>(); });
}

}  // namespace Engine
