#pragma once

#include <any>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "sdk/Runtime/Events/GameEvents/GameEventBase.h"
#include "sdk/Runtime/Events/GameEvents/StackTraceEntry.h"
#include "sdk/Runtime/Utils/IStackTraceObject.h"

namespace MorvaneSDK::Events::Listeners {

// The base of the scene listeners: the debug settings the authoring tools show (nothing reads
// them at run time) and empty stack-trace hooks.
class DebuggableGameEventListener : public Engine::Component, public Utils::IStackTraceObject {
public:
    const std::vector<Game_Events::StackTraceEntry>& StackTraces() const override { return _stackTraces; }
    void AddStackTrace() override {}
    void AddStackTrace(const std::any& /*value*/) override {}

    // The listened event asset, for authoring tools.
    virtual Game_Events::GameEventBase<>* GetGameEvent() const = 0;

    bool _showDebugFields = false;
    bool _enableGizmoDebugging = true;
    Engine::Color _debugColor{0.0f, 1.0f, 1.0f, 1.0f};

protected:
    DebuggableGameEventListener() = default;

    template <class TResponse>
    void CreateDebugEntry(const TResponse& /*response*/) {}

private:
    std::vector<Game_Events::StackTraceEntry> _stackTraces;  // stays empty
};

}  // namespace MorvaneSDK::Events::Listeners
