/*
 * Gives each object a table slot and a generation number, the pair by which handles find it again.
 * Construction takes a freed slot or appends one, and destruction clears it for reuse.
 */
#include "engine/core/Object.h"

#include <cassert>
#include <vector>

namespace Engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
};

struct ObjectTable {
    std::vector<Slot> slots{Slot{}};  // slot 0 is never used
    std::vector<std::uint32_t> free;
    std::uint32_t nextGeneration = 1;
};

ObjectTable& Table() {
    static ObjectTable table;
    return table;
}

}  // namespace

Object::Object(std::string name) : name_(std::move(name)) {
    auto& t = Table();
    if (t.free.empty()) {
        slot_ = static_cast<std::uint32_t>(t.slots.size());
        t.slots.push_back({});
    } else {
        slot_ = t.free.back();
        t.free.pop_back();
    }
    // The counter is shared by all slots: if slot 3 held generation 7 and is reused with 12, a
    // handle holding (3, 7) resolves to null.
    generation_ = t.nextGeneration++;
    t.slots[slot_] = {this, generation_};
}

void Object::Renew() {
    auto& t = Table();
    generation_ = t.nextGeneration++;
    // The slot stays and only the generation changes, which is enough to make older handles fail
    // the comparison in ResolveObject.
    t.slots[slot_].generation = generation_;
}

Object::~Object() {
    auto& t = Table();
    assert(t.slots[slot_].object == this);
    t.slots[slot_] = {};
    t.free.push_back(slot_);
}

namespace detail {
Object* ResolveObject(std::uint32_t slot, std::uint32_t generation) {
    auto& t = Table();
    if (slot >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[slot];
    return s.generation == generation ? s.object : nullptr;
}
}  // namespace detail

}  // namespace Engine
