#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Testing {

// A 1080 × 1920 rectangle to hang elements on (no canvas scaling involved).
inline Engine::RectTransform& Board(Engine::Scene& scene) {
    Engine::GameObject& o = scene.CreateObjectWith<Engine::RectTransform>("Board");
    auto& r = static_cast<Engine::RectTransform&>(o.transform());
    r.SetSizeDelta({1080.0f, 1920.0f});
    return r;
}

// A centred image element of the given size under parent.
inline Engine::RectTransform& Element(Engine::Scene& scene, Engine::RectTransform& parent, const std::string& name,
                                      Engine::Vector2 size = {200.0f, 100.0f}) {
    Engine::GameObject& o = scene.CreateObjectWith<Engine::RectTransform>(name, &parent);
    auto& r = static_cast<Engine::RectTransform&>(o.transform());
    r.SetSizeDelta(size);
    o.AddComponent<Engine::Image>();
    return r;
}

inline float AlphaOf(Engine::RectTransform& r) { return r.gameObject().GetComponent<Engine::CanvasRenderer>()->GetAlpha(); }

}  // namespace Testing
