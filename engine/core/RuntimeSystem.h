#pragma once

namespace Engine {

// An engine feature that the frame drives (input, physics, tweens, drawing, HTTP...). The
// runtime calls the phases of every system in the order the systems were added; the engine's
// own are added by InstallStandardSystems, in frame order, and reached through their Current.
class RuntimeSystem {
public:
    virtual ~RuntimeSystem() = default;
    // After the clocks advance and the main-thread queue is drained, before the start pass.
    virtual void BeginFrame() {}
    // Once per fixed step of game time, before FixedUpdate.
    virtual void PhysicsStep(float /*fixedDeltaTime*/) {}
    // Once per fixed step, after FixedUpdate: buffered physics notices go out here.
    virtual void AfterFixedUpdate() {}
    // After LateUpdate: tweens, animators, particles.
    virtual void LateFrame() {}
    virtual void Render() {}
    // After the destroy flush and any scene change.
    virtual void EndFrame() {}
};

}  // namespace Engine
