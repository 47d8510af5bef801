/*
 * Builds tweens for common transform properties and forwards kills and queries to the current
 * tween manager. Each helper wraps a getter and a setter in lambdas and passes them to Make, which
 * creates the value tween and hands it to Start for registration. Calls that end or count tweens
 * return 0 when there is no manager, so they can be made during shutdown.
 */
#include "engine/tween/Tween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

namespace Engine {

// Takes ownership of the tween. Duration and target are set before Add, so the manager receives it
// fully configured.
TweenRef Tween::Start(std::unique_ptr<TweenCore> tween, float duration, const Object* target) {
    TweenManager* manager = TweenManager::Current();
    // The tween is destroyed on return and the caller gets an empty reference; the setter is not
    // called, so the value stays as it was.
    if (!manager) {
        Log::Error("A tween was made without a tween manager (no runtime, or its standard systems are not installed); it will not run");
        return {};
    }
    tween->Settings().duration = duration;
    tween->SetTarget(target);
    return manager->Add(std::move(tween));
}

Tweener<Vector3> Tween::Scale(Transform& t, Vector3 end, float duration) {
    // The lambdas hold a reference to the transform itself, not a copy. Passing it as the target
    // as well is what ties the tween to its lifetime; without that, the setter could run on a
    // destroyed transform.
    return Make<Vector3>(&t, [&t] { return t.LocalScale(); }, [&t](Vector3 v) { t.SetLocalScale(v); }, end,
                         duration);
}

Tweener<Vector3> Tween::Scale(Transform& t, float end, float duration) {
    return Scale(t, Vector3{end, end, end}, duration);
}

Tweener<Vector3> Tween::LocalMove(Transform& t, Vector3 end, float duration) {
    return Make<Vector3>(&t, [&t] { return t.LocalPosition(); }, [&t](Vector3 v) { t.SetLocalPosition(v); }, end,
                         duration);
}

Tweener<float> Tween::LocalMoveX(Transform& t, float end, float duration) {
    return Make<float>(
        &t, [&t] { return t.LocalPosition().x; },
        [&t](float x) {
            // Reads the whole position again on each write and replaces one axis, so an X tween
            // and a Y tween, or other code moving y and z, can work on the same transform
            // together.
            Vector3 p = t.LocalPosition();
            p.x = x;
            t.SetLocalPosition(p);
        },
        end, duration);
}

Tweener<float> Tween::LocalMoveY(Transform& t, float end, float duration) {
    return Make<float>(
        &t, [&t] { return t.LocalPosition().y; },
        [&t](float y) {
            Vector3 p = t.LocalPosition();
            p.y = y;
            t.SetLocalPosition(p);
        },
        end, duration);
}

Tweener<Vector3> Tween::Move(Transform& t, Vector3 end, float duration) {
    // Reads and writes world position, so if a parent moves meanwhile the object still heads for
    // the same world point, unlike LocalMove.
    return Make<Vector3>(&t, [&t] { return t.Position(); }, [&t](Vector3 v) { t.SetPosition(v); }, end, duration);
}

Tweener<float> Tween::Rotate(Transform& t, float endDegrees, float duration) {
    // No shortest way is chosen: from a reading of 350 to an end of 10 the value runs back through
    // 340 degrees. Pass 370 to go forward by 20.
    return Make<float>(&t, [&t] { return t.Rotation(); }, [&t](float d) { t.SetRotation(d); }, endDegrees,
                       duration);
}

Tweener<float> Tween::LocalRotate(Transform& t, float endDegrees, float duration) {
    return Make<float>(&t, [&t] { return t.LocalRotation(); }, [&t](float d) { t.SetLocalRotation(d); },
                       endDegrees, duration);
}

// For alphas that AlphaTarget cannot reach. The target is not read or written here; it serves for
// lifetime and for Kill, so whatever the two functions capture must live at least as long as it
// does.
Tweener<float> Tween::Fade(const Object& target, std::function<float()> getAlpha, std::function<void(float)> setAlpha,
                           float endAlpha, float duration) {
    return Make<float>(&target, std::move(getAlpha), std::move(setAlpha), endAlpha, duration);
}

int Tween::Kill(const Object& target, bool complete) {
    TweenManager* m = TweenManager::Current();
    return m ? m->KillTarget(target, complete) : 0;
}

// Wider than Kill, which matches just the one object passed: use this to stop a game object's
// tweens whichever of its components they animate.
int Tween::KillOn(const GameObject& object, bool complete) {
    TweenManager* m = TweenManager::Current();
    return m ? m->KillOn(object, complete) : 0;
}

int Tween::KillById(std::string_view id, bool complete) {
    TweenManager* m = TweenManager::Current();
    return m ? m->KillById(id, complete) : 0;
}

int Tween::KillAll(bool complete) {
    TweenManager* m = TweenManager::Current();
    return m ? m->KillAll(complete) : 0;
}

bool Tween::IsTweening(const Object& target) {
    TweenManager* m = TweenManager::Current();
    return m && m->IsTweening(target);
}

int Tween::ActiveCount() {
    TweenManager* m = TweenManager::Current();
    return m ? m->ActiveCount() : 0;
}

}  // namespace Engine
