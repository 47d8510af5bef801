#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace Engine {

// Told when a watched transform or one of its parents changes, or when its object's layer does
// (physics components keep their shapes in step this way instead of checking every transform).
class TransformWatcher {
public:
    virtual void OnWatchedTransformChanged() = 0;

protected:
    ~TransformWatcher() = default;
};

// Position, z rotation (degrees, counter-clockwise) and scale of an object, relative to its
// parent. World values are composed through the parent chain when first read after a change
// (of this transform or of a parent) and kept until the next one. A move reaches down the
// hierarchy only as far as someone below watches: the others notice it when next read.
class Transform : public Component {
public:
    Transform() { DisableFrameCalls(); }
    ~Transform() override;

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; LocalChanged(); }
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; LocalChanged(); }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        localScale_ = s;
        LocalChanged(nullptr, true);
    }

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    float Rotation() const;
    void SetRotation(float worldDegrees);
    Vector3 LossyScale() const;
    void Translate(Vector3 delta) { SetPosition(Position() + delta); }
    // Unit vectors of the local axes in the world.
    Vector2 Right() const;
    Vector2 Up() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector2 TransformDirection(Vector2 local) const;

    Transform* Parent() const { return parent_; }
    Transform& Root();
    // Keeps the world position when worldPositionStays (rotation and scale too, as far as they compose).
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(children_.size() - removedChildren_); }
    Transform* GetChild(int index) const;
    // In sibling order. Transient: valid until a child is added, removed or reordered.
    const std::vector<Transform*>& Children() const {
        CompactChildren();
        return children_;
    }
    // A direct child by name, or a path "a/b/c" of names.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& other) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Counts every change of position, rotation, scale or parent, of this transform or of one
    // above it; physics uses it to notice moves made by game code.
    std::uint64_t Version() const {
        std::uint64_t v = version_;
        for (const Transform* t = parent_; t; t = t->parent_) v += t->version_;
        return v;
    }
    // Asks for the fields a move and a read of the world pose use to be brought into the cache,
    // for a loop over many scattered transforms.
    void PrefetchPose() const {
        __builtin_prefetch(&version_);
        __builtin_prefetch(&localVersion_);
    }
    // The same for the list of children, in two steps: where the list is kept, then (once that
    // has arrived) the list itself.
    void PrefetchChildList() const { __builtin_prefetch(&children_); }
    void PrefetchChildren() const {
        if (!children_.empty()) __builtin_prefetch(children_.data());
    }
    // Counts changes of this transform's own local values and parent only (not moves of a parent).
    std::uint64_t LocalVersion() const { return localVersion_; }

    // Moves to a world pose at once, as SetPosition would, then SetRotation where the world
    // rotation differs. The watcher making the move (null: game code) and the watchers that follow
    // it are not told of it.
    void SetPositionAndRotation(Vector3 world, float worldDegrees, const TransformWatcher* mover = nullptr);

    // A watcher is told of every change until it is removed; each is listed once. One that
    // follows another (a shape carried by a body) is not told of the moves that other one makes,
    // nor, below it, of moves and turns of the transform the other watches (its pose on the other
    // stays; a change of scale is told); adding a listed watcher again sets whom it follows.
    void AddWatcher(TransformWatcher& watcher, const TransformWatcher* follows = nullptr);
    void RemoveWatcher(TransformWatcher& watcher);
    // Tells the watchers of this transform only (its object changed in a way they may care for).
    void NotifyWatchers(const TransformWatcher* mover = nullptr) { TellWatchers({mover, nullptr}); }

protected:
    // Called on every change of this transform or of one above it, once the transform has asked
    // for it with HearChanges (a subclass that overrides it asks in its constructor).
    virtual void OnTransformChanged() {}
    void HearChanges();

private:
    struct WorldPose {
        Vector3 position;
        float rotation = 0.0f;
        Vector3 scale;
        float cosine = 1.0f;  // of the world rotation
        float sine = 0.0f;
    };
    const WorldPose& World() const;
    // A change on its way down the hierarchy.
    struct Change {
        const TransformWatcher* mover;  // the watcher that made it; null for game code
        const Transform* origin;        // where it started; null when it changes the scale
    };
    void Changed(const TransformWatcher* mover, bool rescaled);
    // A change above: told only where this transform or one below it listens.
    void AncestorChanged(const Change& change);
    void TellWatchers(const Change& change);
    // Whether a watcher, or a transform that hears its changes, sits below this one.
    bool ListenedBelow() const { return listeners_ > watcherCount_ + (hearsChanges_ ? 1u : 0u); }
    void NotifyChildren(const Change& change);
    // Whether the change reaches a watcher that follows this one.
    static bool Skips(const Change& change, const TransformWatcher* follows);
    bool IsWatchedBy(const TransformWatcher* watcher) const;
    // The one watcher that every listener below this transform follows (the shapes under a body
    // follow the body), or null when some listener below hears every change.
    const TransformWatcher* FollowedBelow() const;
    // Adds to the count of listeners of this transform and of every one above it.
    void AddListeners(std::ptrdiff_t delta);
    void LocalChanged(const TransformWatcher* mover = nullptr, bool rescaled = false) {
        ++localVersion_;
        Changed(mover, rescaled);
    }
    void DetachFromParent();
    // A child that leaves only empties its slot; the slots close up, in order, when the children
    // are next read or once half of them are empty, so that a parent of thousands loses one
    // child in constant time.
    void CompactChildren() const;

    struct Watch {
        TransformWatcher* watcher = nullptr;
        const TransformWatcher* follows = nullptr;
    };
    // Most transforms have no watcher or one or two (a body and its shape): those sit in the
    // transform itself, the rest in a list.
    static constexpr std::size_t kInlineWatchers = 2;
    Watch& WatchAt(std::size_t i) { return i < kInlineWatchers ? inlineWatchers_[i] : moreWatchers_[i - kInlineWatchers]; }
    const Watch& WatchAt(std::size_t i) const {
        return i < kInlineWatchers ? inlineWatchers_[i] : moreWatchers_[i - kInlineWatchers];
    }

    // What a move and a read of the world pose touch comes first, together (about three cache
    // lines); the hierarchy's lists come after.
    std::uint64_t version_ = 0;  // this transform's own changes; Version adds those above
    mutable std::uint64_t worldVersion_ = ~0ull;  // the Version world_ was composed at
    Transform* parent_ = nullptr;
    mutable WorldPose world_;
    Vector3 localPosition_{};
    float localRotation_ = 0.0f;
    Vector3 localScale_{1.0f, 1.0f, 1.0f};
    std::uint32_t watcherCount_ = 0;
    // Watchers, and transforms that hear their changes, here and below.
    std::uint32_t listeners_ = 0;
    bool hearsChanges_ = false;
    mutable bool followedBelowKnown_ = false;
    mutable const TransformWatcher* followedBelow_ = nullptr;
    Watch inlineWatchers_[kInlineWatchers];
    std::uint64_t localVersion_ = 0;
    mutable std::vector<Transform*> children_;  // nulls where a child left, until compacted
    std::vector<Watch> moreWatchers_;
    mutable std::size_t removedChildren_ = 0;
    mutable std::size_t siblingSlot_ = 0;  // this transform's slot in its parent's children_
};

}  // namespace Engine

#include "engine/core/GameObject.h"
