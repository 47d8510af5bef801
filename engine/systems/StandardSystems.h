#pragma once

namespace Engine {

class Runtime;

// Adds the engine's frame-driven features, in the one frame order (each phase runs over the
// systems in the order they were added):
//   input -> HTTP -> UI -> physics -> tweens -> animators -> particles -> audio -> dialogs -> drawing
// so that at the start of a frame the input is sampled, then HTTP completions run, then the UI
// handles the pointer, then the audio backend's clock moves; physics steps at fixed steps; after
// LateUpdate the UI lays out its canvases, then tweens, animators and particles step; drawing comes
// last, with no renderer until the host sets its own. Nothing is created on first use: each
// system's Current only finds it. Call it right after making the runtime; it adds only the
// systems the runtime lacks, so a second call adds nothing.
void InstallStandardSystems(Runtime& runtime);

}  // namespace Engine
