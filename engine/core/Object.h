#pragma once

#include <cstdint>
#include <string>

namespace Engine {

// Base of everything that lives in a scene (game objects and components). Each object owns a
// slot in a process-wide table; a Handle resolves through it, so a handle to a destroyed
// object reads as unassigned instead of dangling.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Unique for the process: never reused, even after the object is gone.
    std::uint64_t InstanceId() const { return (static_cast<std::uint64_t>(generation_) << 32) | slot_; }

    std::uint32_t Slot() const { return slot_; }
    std::uint32_t Generation() const { return generation_; }

    // Engine use (object pools): gives the object the identity of a new one, so that handles
    // taken before read as unassigned, as they would once the object was destroyed.
    void Renew();

protected:
    explicit Object(std::string name = {});

private:
    std::string name_;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

namespace detail {
// Live object in a slot with the given generation, or nullptr.
Object* ResolveObject(std::uint32_t slot, std::uint32_t generation);
}

// A weak reference to a scene object: null once the object has been destroyed (at the end of
// the frame in which Destroy was called). Main thread only.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* object)  // NOLINT: implicit, as assigning a reference does
    {
        if (object) {
            slot_ = object->Slot();
            generation_ = object->Generation();
        }
    }

    T* Get() const { return generation_ ? static_cast<T*>(detail::ResolveObject(slot_, generation_)) : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { slot_ = generation_ = 0; }

    // Equal when they name the same object, alive or not.
    bool operator==(const Handle& o) const { return slot_ == o.slot_ && generation_ == o.generation_; }
    bool Is(const T* object) const {
        return object ? (object->Slot() == slot_ && object->Generation() == generation_) : generation_ == 0;
    }

private:
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace Engine
