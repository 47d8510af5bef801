/*
 * Keeps a list of named clips and plays one at a time, with the playing clip held as an index into
 * that list and -1 for none. Play sets the index and rewinds the time; each Tick then advances the
 * time, samples the clip onto the object and clears the index when a non-looping clip ends.
 * Entries are replaced but never removed, so the index stays valid.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/log/Log.h"

namespace Engine {

Animation::~Animation() = default;

void Animation::Awake() {
    if (AnimationSystem* system = AnimationSystem::Current()) system->Register(*this);
}

void Animation::OnDisable() { Stop(); }

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) return;
    // Copied out first, because the clip pointer is moved away in the call below.
    std::string name = clip->Name();
    AddClip(std::move(clip), std::move(name));
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
    if (!clip) return;
    for (Entry& e : clips_) {
        if (e.name == name) {
            // Replacing in place keeps the index and the time, so a clip that is playing continues
            // in its replacement from the same moment.
            e.clip = std::move(clip);
            return;
        }
    }
    clips_.push_back({std::move(name), std::move(clip)});
}

const AnimationClip* Animation::GetClip(std::string_view name) const {
    for (const Entry& e : clips_)
        if (e.name == name) return e.clip.get();
    return nullptr;
}

bool Animation::Play(std::string_view name) {
    for (std::size_t i = 0; i < clips_.size(); ++i) {
        if (clips_[i].name != name) continue;
        playing_ = static_cast<int>(i);
        time_ = 0.0f;
        playFrame_ = Engine::Time::FrameCount();
        return true;
    }
    Log::Warning("Animation on '{}': no clip '{}' to play", gameObject().Name(), name);
    return false;
}

bool Animation::Play() {
    if (clips_.empty()) {
        Log::Warning("Animation on '{}': no clip to play", gameObject().Name());
        return false;
    }
    return Play(clips_.front().name);
}

void Animation::Stop() { playing_ = -1; }

bool Animation::IsPlaying(std::string_view name) const {
    return playing_ >= 0 && clips_[static_cast<std::size_t>(playing_)].name == name;
}

void Animation::Tick(float gameDelta) {
    if (playing_ < 0 || !IsActiveAndEnabled() || IsDestroying()) return;
    // After Play in frame 10, a Tick in that frame samples time 0; the one in frame 11 adds its
    // delta, so the first pose is not skipped.
    if (Engine::Time::FrameCount() != playFrame_) time_ += gameDelta;
    // Keep the clip alive through the sample: a setter may replace it.
    const std::shared_ptr<const AnimationClip> clip = clips_[static_cast<std::size_t>(playing_)].clip;
    const bool finished = !clip->IsLooping() && time_ + 1e-5f >= clip->Length();  // float frame times
    const int playing = playing_;
    clip->Sample(gameObject(), time_);
    // A setter may have started another clip or called Stop during the sample; the comparison
    // leaves that choice standing.
    if (finished && playing_ == playing) playing_ = -1;
}

}  // namespace Engine
