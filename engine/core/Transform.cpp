/*
 * Composes world poses on demand from local values and passes word of changes down the hierarchy.
 * A setter stores local values and goes through LocalChanged, which raises the version counts and
 * tells listeners; World later sees that the count differs from the one its cached pose was made
 * at and composes again. Listener counts, kept on each transform for itself and all below it, let
 * a change skip branches where nobody listens. Children that leave empty their slot in the
 * parent's list, so code that needs true sibling positions compacts the list first.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace Engine {

Transform::~Transform() {
    // Done while listeners_ still holds the count for this whole branch, which has to come off
    // every transform above.
    DetachFromParent();
    for (Transform* c : children_)
        if (c) {
            // Its changes go on counting up from where they stood under this transform.
            const std::uint64_t v = c->Version();
            c->parent_ = nullptr;
            c->version_ = v + 1;
        }
}

const Transform::WorldPose& Transform::World() const {
    // A parent's pose is checked first; its worldVersion_ is then its Version, and this
    // transform's Version is its own changes on top of that.
    const WorldPose* p = parent_ ? &parent_->World() : nullptr;
    // With version_ 2 under a parent composed at 4 this gives 6; a change in either makes it
    // differ from worldVersion_. Even an unchanged pose costs a walk up to the root.
    const std::uint64_t version = version_ + (parent_ ? parent_->worldVersion_ : 0);
    if (worldVersion_ == version) return world_;
    const float rotationBefore = world_.rotation;
    if (p) {
        // The local position is scaled, turned and then shifted by the parent's pose. Under a
        // parent at (10, 0), turned 90 degrees with scale 2, local (1, 0) becomes (2, 0), then (0,
        // 2), then (10, 2).
        const float x = localPosition_.x * p->scale.x, y = localPosition_.y * p->scale.y;
        world_.position = {p->position.x + x * p->cosine - y * p->sine, p->position.y + x * p->sine + y * p->cosine,
                           p->position.z + localPosition_.z * p->scale.z};
        // Degrees are simply added and not wrapped, so a world rotation can pass 360.
        world_.rotation = p->rotation + localRotation_;
        world_.scale = Vector3::Scale(p->scale, localScale_);
    } else {
        world_.position = localPosition_;
        world_.rotation = localRotation_;
        world_.scale = localScale_;
    }
    // The cosine and sine always belong to the rotation beside them (1 and 0 for the starting 0),
    // so a move that keeps the rotation keeps them too.
    if (std::bit_cast<std::uint32_t>(world_.rotation) != std::bit_cast<std::uint32_t>(rotationBefore)) {
        const float r = world_.rotation * Mathf::Deg2Rad;
        world_.cosine = std::cos(r);
        world_.sine = std::sin(r);
    }
    worldVersion_ = version;
    return world_;
}

void Transform::Changed(const TransformWatcher* mover, bool rescaled) {
    // Counted before anyone is told, so that a watcher reading the world pose from its callback
    // gets the new one.
    ++version_;
    TellWatchers({mover, nullptr});
    // A change of scale carries no origin, so followers below are told of it unless the watcher
    // they follow is the mover.
    NotifyChildren({mover, rescaled ? nullptr : this});
    if (hearsChanges_) OnTransformChanged();
}

// version_ stays as it is: Version already adds the counts of the transforms above.
void Transform::AncestorChanged(const Change& change) {
    TellWatchers(change);
    NotifyChildren(change);
    if (hearsChanges_) OnTransformChanged();
}

void Transform::TellWatchers(const Change& change) {
    // A watcher may stop watching when told.
    const std::size_t n = watcherCount_;
    // The count taken beforehand keeps watchers added by a callback out of this round; the second
    // test ends the loop when removals have shortened the list.
    for (std::size_t i = 0; i < n && i < watcherCount_; ++i) {
        const Watch& w = WatchAt(i);
        if (!Skips(change, w.follows)) w.watcher->OnWatchedTransformChanged();
    }
}

bool Transform::Skips(const Change& change, const TransformWatcher* follows) {
    if (!follows) return false;
    // Say a body watches the transform where the move began, and a shape on a child follows that
    // body. The shape is skipped, since its pose on the body is the same, while the body hears of
    // the move itself unless it made it.
    return follows == change.mover || (change.origin && change.origin->IsWatchedBy(follows));
}

bool Transform::IsWatchedBy(const TransformWatcher* watcher) const {
    for (std::size_t i = 0; i < watcherCount_; ++i)
        if (WatchAt(i).watcher == watcher) return true;
    return false;
}

void Transform::NotifyChildren(const Change& change) {
    if (!ListenedBelow()) return;
    // Only the shapes of the body making or taking the move below: their poses on it stay.
    if (Skips(change, FollowedBelow())) return;
    // Walked by index with the size read each time, because a callback may change the list; empty
    // slots are passed over.
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (Transform* c = children_[i]; c && c->listeners_ != 0) c->AncestorChanged(change);
}

void Transform::AddListeners(std::ptrdiff_t delta) {
    for (Transform* t = this; t; t = t->parent_) {
        // A negative delta wraps around in the unsigned cast and the sum wraps back: 3 plus the
        // cast of -1 gives 2.
        t->listeners_ += static_cast<std::uint32_t>(delta);
        // What is known of the followers goes stale all the way up, even for a delta of 0 that
        // only reports a changed follows.
        t->followedBelowKnown_ = false;
    }
}

const TransformWatcher* Transform::FollowedBelow() const {
    if (followedBelowKnown_) return followedBelow_;
    const TransformWatcher* common = nullptr;
    bool any = false, mixed = false;
    // Folds one listener into the answer. Two shapes following the same body leave that body as
    // common; one that follows nobody, or another body, makes the result null, and NotifyChildren
    // then cannot skip the branch as a whole.
    const auto join = [&](const TransformWatcher* follows) {
        if (!follows || (any && follows != common)) mixed = true;
        common = follows;
        any = true;
    };
    for (std::size_t i = 0; i < children_.size() && !mixed; ++i) {
        Transform* c = children_[i];
        if (!c || c->listeners_ == 0) continue;
        // A transform that hears its own changes follows nobody, so the branch can have no common
        // watcher.
        if (c->hearsChanges_) mixed = true;
        for (std::size_t k = 0; k < c->watcherCount_ && !mixed; ++k) join(c->WatchAt(k).follows);
        if (!mixed && c->ListenedBelow()) join(c->FollowedBelow());
    }
    followedBelow_ = mixed ? nullptr : common;
    followedBelowKnown_ = true;
    return followedBelow_;
}

void Transform::HearChanges() {
    // Counted once however often it is asked for, so listeners_ stays exact.
    if (hearsChanges_) return;
    hearsChanges_ = true;
    AddListeners(1);
}

void Transform::AddWatcher(TransformWatcher& watcher, const TransformWatcher* follows) {
    for (std::size_t i = 0; i < watcherCount_; ++i)
        if (Watch& w = WatchAt(i); w.watcher == &watcher) {
            w.follows = follows;
            AddListeners(0);  // what the ones above know of it is out of date
            return;
        }
    // The third watcher goes to moreWatchers_[0], in line with WatchAt(2).
    if (watcherCount_ < kInlineWatchers) inlineWatchers_[watcherCount_] = {&watcher, follows};
    else moreWatchers_.push_back({&watcher, follows});
    ++watcherCount_;
    AddListeners(1);
}

void Transform::RemoveWatcher(TransformWatcher& watcher) {
    for (std::size_t i = 0; i < watcherCount_; ++i) {
        if (WatchAt(i).watcher != &watcher) continue;
        // The others keep their order.
        for (std::size_t j = i; j + 1 < watcherCount_; ++j) WatchAt(j) = WatchAt(j + 1);
        // After the shift the last slot is the spare one: with three watchers it lies in
        // moreWatchers_, with two or fewer it is an inline slot to blank.
        if (watcherCount_ > kInlineWatchers) moreWatchers_.pop_back();
        else inlineWatchers_[watcherCount_ - 1] = {};
        --watcherCount_;
        AddListeners(-1);
        return;
    }
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const WorldPose& w = World();
    const Vector3 s = w.scale;
    const float c = w.cosine, sn = w.sine;
    const float x = local.x * s.x, y = local.y * s.y;
    const Vector3 p = w.position;
    return {p.x + x * c - y * sn, p.y + x * sn + y * c, p.z + local.z * s.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const WorldPose& w = World();
    const Vector3 s = w.scale;
    // The turn back by the world rotation: cosine unchanged, sine negated.
    const float c = w.cosine, sn = -w.sine;
    const Vector3 p = w.position;
    const float dx = world.x - p.x, dy = world.y - p.y;
    const float x = dx * c - dy * sn, y = dx * sn + dy * c;
    // The steps of TransformPoint undone in reverse order. For the parent at (10, 0), turned 90
    // degrees with scale 2, world (10, 2) gives the offset (0, 2), turned back (2, 0), then local
    // (1, 0). An axis of zero scale has no inverse and yields 0.
    return {s.x != 0 ? x / s.x : 0.0f, s.y != 0 ? y / s.y : 0.0f, s.z != 0 ? (world.z - p.z) / s.z : 0.0f};
}

// Turned only: neither scale nor position affects a direction.
Vector2 Transform::TransformDirection(Vector2 local) const { return local.Rotated(Rotation()); }

Vector3 Transform::Position() const { return World().position; }

void Transform::SetPosition(Vector3 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
    LocalChanged();
}

void Transform::SetPositionAndRotation(Vector3 world, float worldDegrees, const TransformWatcher* mover) {
    // The world rotation does not depend on the local position, nor the position on the rotation.
    const bool turns = Rotation() != worldDegrees;
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
    // An unchanged rotation is left alone, so repeated moves do not build up rounding from the
    // subtraction.
    if (turns) localRotation_ = parent_ ? worldDegrees - parent_->Rotation() : worldDegrees;
    // One call for both values, so listeners hear of the move once.
    LocalChanged(mover);
}

float Transform::Rotation() const { return World().rotation; }

void Transform::SetRotation(float worldDegrees) {
    localRotation_ = parent_ ? worldDegrees - parent_->Rotation() : worldDegrees;
    LocalChanged();
}

Vector3 Transform::LossyScale() const { return World().scale; }

Vector2 Transform::Right() const { return Vector2::Right().Rotated(Rotation()); }
Vector2 Transform::Up() const { return Vector2::Up().Rotated(Rotation()); }

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    Transform& parent = *parent_;
    if (listeners_ != 0) parent.AddListeners(-static_cast<std::ptrdiff_t>(listeners_));
    parent_ = nullptr;
    // Emptied rather than erased, so that the siblingSlot_ of the others still fits.
    parent.children_[siblingSlot_] = nullptr;
    ++parent.removedChildren_;
    // Of 8 children the first three to leave only empty their slots; the fourth makes half of them
    // empty and the list closes up to 4.
    if (parent.removedChildren_ == parent.children_.size()) {
        parent.children_.clear();
        parent.removedChildren_ = 0;
    } else if (parent.removedChildren_ * 2 >= parent.children_.size()) {
        parent.CompactChildren();
    }
}

void Transform::CompactChildren() const {
    if (removedChildren_ == 0) return;
    std::erase(children_, nullptr);
    removedChildren_ = 0;
    // Erasing shifted the children, and DetachFromParent relies on each one's slot number.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->siblingSlot_ = i;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // A parent from this transform's own branch would close a loop, and the walks up parent_ would
    // never end.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
    // World values and Version are read before detaching, while they still compose through the old
    // parent.
    const Vector3 worldPos = Position();
    const float worldRot = Rotation();
    const Vector3 worldScale = LossyScale();
    // If this is 10 and the new parent's Version is 4, version_ becomes 6; LocalChanged then
    // brings the sum to 11, so the cached pose is composed anew.
    const std::uint64_t version = Version();
    DetachFromParent();
    parent_ = parent;
    if (parent_) {
        siblingSlot_ = parent_->children_.size();
        parent_->children_.push_back(this);
        if (listeners_ != 0) parent_->AddListeners(static_cast<std::ptrdiff_t>(listeners_));
    }
    // Changes go on counting up from where they stood; the new parent's count from here on
    // (the subtraction wraps around, the sum in Version does not lose count).
    version_ = version - (parent_ ? parent_->Version() : 0);
    if (worldPositionStays) {
        localRotation_ = parent_ ? worldRot - parent_->Rotation() : worldRot;
        const Vector3 ps = parent_ ? parent_->LossyScale() : Vector3::One();
        // Under a parent scale of 0 no local scale can give the old world scale, so that value is
        // stored undivided.
        localScale_ = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                       ps.z != 0 ? worldScale.z / ps.z : worldScale.z};
        localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPos) : worldPos;
    }
    // Passed as a rescale, because a new parent can change the world scale and followers below
    // must then hear of it.
    LocalChanged(nullptr, true);
    gameObject().OnParentChanged();
}

Transform* Transform::GetChild(int index) const {
    CompactChildren();
    return index >= 0 && index < ChildCount() ? children_[static_cast<std::size_t>(index)] : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* c : Children()) {
        if (c->gameObject().Name() != head) continue;
        if (slash == std::string_view::npos) return c;
        // When the rest of the path is not found here, the search goes on to the next sibling of
        // the same name.
        if (Transform* t = c->Find(path.substr(slash + 1))) return t;
    }
    return nullptr;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return gameObject().RootIndex();
    parent_->CompactChildren();
    return static_cast<int>(siblingSlot_);
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    parent_->CompactChildren();
    auto& s = parent_->children_;
    s.erase(s.begin() + static_cast<std::ptrdiff_t>(siblingSlot_));
    // Clamped after the erase, so the largest index means last: of 3 children, index 5 becomes 2.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
    for (std::size_t i = 0; i < s.size(); ++i) s[i]->siblingSlot_ = i;
    // Order does not alter the pose, so Version rises but LocalVersion does not, and no watcher is
    // told.
    ++version_;
}

void Transform::SetAsLastSibling() {
    // The size may include empty slots; SetSiblingIndex compacts and clamps it.
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

}  // namespace Engine
