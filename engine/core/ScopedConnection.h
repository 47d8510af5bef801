#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

// Keeps one entry in a callback list for as long as it lives: destroying the connection,
// assigning another to it or calling Disconnect takes the entry out of the list. A connection
// that outlives its list does nothing when it goes. Subscribers hold one as a member in place of
// a hand-written removal in their destructor. Move-only; main thread only.
class ScopedConnection {
public:
    ScopedConnection() = default;
    // For callback lists: `list` expires when the list goes; `remove` takes the entry out.
    ScopedConnection(std::weak_ptr<const void> list, std::function<void()> remove)
        : list_(std::move(list)), remove_(std::move(remove)) {}
    ~ScopedConnection() { Disconnect(); }

    ScopedConnection(ScopedConnection&& other) noexcept
        : list_(std::move(other.list_)), remove_(std::exchange(other.remove_, nullptr)) {}
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            list_ = std::move(other.list_);
            remove_ = std::exchange(other.remove_, nullptr);
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;

    // Takes the entry out now (nothing when already out or when the list is gone).
    void Disconnect() {
        auto remove = std::exchange(remove_, nullptr);
        const bool listAlive = !list_.expired();
        list_.reset();
        if (remove && listAlive) remove();
    }
    // True until Disconnect, a reassignment or the list's end. An entry that the list dropped by
    // itself (a removal by callback, a clear) still reads as connected.
    bool Connected() const { return remove_ && !list_.expired(); }

private:
    std::weak_ptr<const void> list_;
    std::function<void()> remove_;
};

// The part of a callback list that its connections watch to know whether the list still exists.
// A copy of a list is another list: it gets a lifetime of its own, and the entries it copied stay
// in it as plain entries.
class ConnectionLifetime {
public:
    ConnectionLifetime() = default;
    ConnectionLifetime(const ConnectionLifetime&) {}
    ConnectionLifetime& operator=(const ConnectionLifetime&) { return *this; }

    std::weak_ptr<const void> Watch() const {
        if (!alive_) alive_ = std::make_shared<char>();
        return alive_;
    }
    // A process-wide number naming one connected entry (never 0).
    static std::uint64_t NextEntryId() {
        static std::uint64_t next = 0;
        return ++next;
    }

private:
    mutable std::shared_ptr<const char> alive_;
};

}  // namespace Engine
