/*
 * Connects the button to a host type looked up by name on each access, so nothing here links
 * against that type. A failed lookup gives counts of 0 and ignores clicks. Escape takes the same
 * path as a click.
 */
#include "game/SmallComponents/BackToQuorvexButton.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "kit/OvUtils/Reflection/ReflectionHelper.h"

namespace Ricolith::Scripts::QuorvexAPI {

const Engine::ReflectedType* BackToQuorvexButton::quorvexBackButton() {
    return Engine::TypeRegistry::Instance().FindByFullName(HostTypeName);
}

int BackToQuorvexButton::globalClicksCount() {
    const auto* type = quorvexBackButton();
    return type ? OvKit::ReflectionHelper::GetValue<int>(type, "globalClicksCount", {}) : 0;
}

int BackToQuorvexButton::clicksToStopAnimation() {
    const auto* type = quorvexBackButton();
    return type ? OvKit::ReflectionHelper::GetValue<int>(type, "clicksToStopAnimation", {}) : 0;
}

void BackToQuorvexButton::Awake() {
    // The type test is needed because both counts read 0 without the type, and 0 >= 0 would stop
    // the animation. With it, the animation goes idle once the clicks reach the limit.
    if (quorvexBackButton() && globalClicksCount() >= clicksToStopAnimation()) StopAnimation();
}

void BackToQuorvexButton::StopAnimation() {
    if (auto* animator = GetComponent<Engine::Animator>()) animator->Play("idle");
}

void BackToQuorvexButton::OnClick() {
    if (const auto* type = quorvexBackButton()) OvKit::ReflectionHelper::Invoke(type, "OnClick", {}, {});
}

void BackToQuorvexButton::Update() {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) OnClick();
}

}  // namespace Ricolith::Scripts::QuorvexAPI
