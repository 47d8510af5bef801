#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"

namespace Engine {

// Plays named clips on its object, one at a time, on game time: the simple player for an
// object that only ever plays a clip by name ("brick_spawn"). Sampled every frame after
// LateUpdate; time counts from the frame Play is called in.
class Animation final : public Component {
public:
    Animation() = default;
    ~Animation() override;

    // Known by the clip's name, or by the name given; a second clip of a name replaces the first.
    void AddClip(std::shared_ptr<const AnimationClip> clip);
    void AddClip(std::shared_ptr<const AnimationClip> clip, std::string name);
    const AnimationClip* GetClip(std::string_view name) const;

    // Plays the clip from its start (restarting it when it plays); false, logged, when unknown.
    bool Play(std::string_view name);
    // The first clip added.
    bool Play();
    // Leaves the properties where they are.
    void Stop();
    bool IsPlaying() const { return playing_ >= 0; }
    bool IsPlaying(std::string_view name) const;
    // Seconds into the clip playing.
    float Time() const { return time_; }

    // Engine use: one frame step, seconds of game time.
    void Tick(float gameDelta);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    struct Entry {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
    };

    std::vector<Entry> clips_;
    int playing_ = -1;
    float time_ = 0.0f;
    std::int64_t playFrame_ = -1;  // time counts from the frame after
};

}  // namespace Engine
